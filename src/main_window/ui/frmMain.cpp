/*
 * Builds the main window: a client area of fixed size with the tab pages, two hidden picture
 * holders, the menus and the timers. The window decides little itself; other objects reach its
 * public controls, connect to its actions and timers, and switch pages through setTab(). Closing
 * it is the program's exit: listeners are told first, then the port is closed, then the process is
 * ended through a function that can be replaced at construction.
 */
#include "main_window/ui/frmMain.h"

#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/ChartPage.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "main_window/ui/AppImages.h"
#include "platform/core/MSComm.h"
#include "platform/ui/Twips.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>

namespace {
constexpr int kTabHeightTwips = 6495;

// Destructors and exit handlers are skipped as well, so whatever has to be released must be
// released in QueryUnload() before this is called.
void endAtOnce()
{
    // Nothing is saved at exit and no further event may run: leave without
    // unwinding the window system.
    std::_Exit(0);
}
}

// The port is kept by reference and must outlive the window. An empty endProcess selects the
// immediate exit.
frmMain::frmMain(MSComm& port, std::function<void()> endProcess, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      MSComm1(port),
      m_endProcess(endProcess ? std::move(endProcess) : std::function<void()>(endAtOnce))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vantorq"));
    setWindowIcon(AppImages::applicationIcon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips::toPixels(kClientWidthTwips), Twips::toPixels(kClientHeightTwips));
    setCentralWidget(client);

    // The client widget must exist first, since the tabs and picture holders are its children.
    buildTabs(client);
    buildImageStores(client);
    buildMenus();
    buildTimers();

    // A fixed single border: the window takes the size of its client area and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMain::buildTabs(QWidget* client)
{
    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Twips::place(SSTab1, 0, 0, kClientWidthTwips, kTabHeightTwips);

    // Created without a parent: adding them as tabs below gives them to the tab widget, which then
    // deletes them.
    liveData = new LiveDataPage;
    troubleCodes = new TroubleCodePage;
    chart = new ChartPage;
    dataSettings = new DataSettingsPage;
    comm = new CommSettingsPage;

    // The order of these calls fixes each page's index, and setTab(), tab() and the Tab constants
    // work with that index. A page inserted or moved here needs the constants changed to match.
    SSTab1->addTab(liveData, QStringLiteral("リアルタイムデータ"));
    SSTab1->addTab(troubleCodes, QStringLiteral("チェックエンジンランプ"));
    SSTab1->addTab(chart, QStringLiteral("チャート"));
    SSTab1->addTab(dataSettings, QStringLiteral("データ処理設定"));
    SSTab1->addTab(comm, QStringLiteral("通信設定"));
    SSTab1->setCurrentIndex(TabLiveData);

    // The live data page starts with the connecting banner.
    liveData->picConnect->setPixmap(AppImages::connectingBanner());
    comm->Picture3->setPixmap(AppImages::connectedBanner());
    troubleCodes->Picture1[0]->setPixmap(AppImages::lampLit());
    troubleCodes->Picture1[1]->setPixmap(AppImages::lampUnlit());
}

void frmMain::buildImageStores(QWidget* client)
{
    // Below the visible part of the client area: they only hold the banner images.
    picConnecting = new QLabel(client);
    picConnecting->setObjectName(QStringLiteral("picConnecting"));
    picConnecting->setPixmap(AppImages::connectingBanner());
    // The client area has a fixed height and clips its children, so a label placed 120 twips below
    // its bottom edge is never visible although it is not hidden.
    Twips::place(picConnecting, 0, kClientHeightTwips + 120, 3840, 960);

    picConnected = new QLabel(client);
    picConnected->setObjectName(QStringLiteral("picConnected"));
    picConnected->setPixmap(AppImages::connectedBanner());
    // Starts at 4080, 240 twips to the right of the first holder's end at 3840.
    Twips::place(picConnected, 4080, kClientHeightTwips + 120, 3840, 960);
}

void frmMain::buildMenus()
{
    MInit = menuBar()->addMenu(QStringLiteral("ELM327の初期化(&O)"));
    MInit->setObjectName(QStringLiteral("MInit"));
    Melmauto = MInit->addAction(QStringLiteral("接続時にELM327のプロトコルを自動検出に設定(&P)"));
    Melmauto->setObjectName(QStringLiteral("Melmauto"));
    Melmauto->setCheckable(true);
    // Ticked from the start; the start-up sequence clears it only when the settings file says Off,
    // so a missing entry leaves it on.
    Melmauto->setChecked(true);

    MHelo = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    MHelo->setObjectName(QStringLiteral("MHelo"));
    MHelpMain = MHelo->addAction(QStringLiteral("目次とキーワード(&C)"));
    MHelpMain->setObjectName(QStringLiteral("MHelpMain"));
    MBar1 = MHelo->addSeparator();
    MBar1->setObjectName(QStringLiteral("MBar1"));
    MVersionInfo = MHelo->addAction(QStringLiteral("バージョン情報(&A)"));
    MVersionInfo->setObjectName(QStringLiteral("MVersionInfo"));
}

void frmMain::buildTimers()
{
    // The timers are only configured here and none is started; that is left to the code that uses
    // them. The window owns them, and the object name matches the member.
    auto makeTimer = [this](const char* name, int interval, Qt::TimerType type) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(interval);
        timer->setTimerType(type);
        return timer;
    };
    // A precise timer keeps to the millisecond as far as the system can, which matters at 5 ms.
    // The coarse ones may drift by about 5 percent, some 50 ms in 1000, which lets the system
    // group its wake-ups.
    timAquire = makeTimer("timAquire", 5, Qt::PreciseTimer);
    timPicture = makeTimer("timPicture", 1000, Qt::CoarseTimer);
    timConnected = makeTimer("timConnected", 1000, Qt::CoarseTimer);
}

int frmMain::tab() const
{
    return SSTab1->currentIndex();
}

void frmMain::setTab(int index)
{
    SSTab1->setCurrentIndex(index);
}

// The event is accepted first because the default end of process does not return. With a
// replacement that does return, the window then closes normally.
void frmMain::closeEvent(QCloseEvent* event)
{
    // The close is never refused, whatever asked for it.
    event->accept();
    QueryUnload();
}

// The order matters: directly connected listeners finish their work during the emit, while the
// port has not yet been closed here, and nothing after the last call can be relied on to run.
void frmMain::QueryUnload()
{
    emit unloading();
    // The port is the one thing held open between events; files are opened and
    // closed within each record.
    MSComm1.setPortOpen(false);
    m_endProcess();
}
