#pragma once

#include <QMainWindow>
#include <functional>

class ChartPage;
class CommSettingsPage;
class DataSettingsPage;
class LiveDataPage;
class MSComm;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class TroubleCodePage;

// The one main window: its frame, tabs, menus, timers and the serial port. The
// subsystems attach their handlers to the controls it exposes.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    enum Tab { TabLiveData = 0, TabTroubleCodes = 1, TabChart = 2, TabDataSettings = 3, TabComm = 4 };

    // endProcess ends the program at once; tests put a recorder in its place.
    explicit frmMain(MSComm& port, std::function<void()> endProcess = {}, QWidget* parent = nullptr);

    static constexpr int kClientWidthTwips = 11895;
    static constexpr int kClientHeightTwips = 6585;

    QTabWidget* SSTab1 = nullptr;
    LiveDataPage* liveData = nullptr;
    TroubleCodePage* troubleCodes = nullptr;
    ChartPage* chart = nullptr;
    DataSettingsPage* dataSettings = nullptr;
    CommSettingsPage* comm = nullptr;

    QMenu* MInit = nullptr;
    QAction* Melmauto = nullptr;
    QMenu* MHelo = nullptr;
    QAction* MHelpMain = nullptr;
    QAction* MBar1 = nullptr;
    QAction* MVersionInfo = nullptr;

    QTimer* timAquire = nullptr;
    QTimer* timPicture = nullptr;
    QTimer* timConnected = nullptr;

    QLabel* picConnecting = nullptr;
    QLabel* picConnected = nullptr;

    MSComm& MSComm1;

    int tab() const;
    void setTab(int index);

signals:
    // The program is about to end: the last chance to record what it holds.
    void unloading();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTabs(QWidget* client);
    void buildMenus();
    void buildTimers();
    void buildImageStores(QWidget* client);
    void QueryUnload();

    std::function<void()> m_endProcess;
};
