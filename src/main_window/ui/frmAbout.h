/*
 * Declares the About box, whose widgets are public members so that other code can reach them
 * directly.
 */
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QUrl;

// The About box: product name, version, where news of the program is found, a notice.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    using OpenUrl = std::function<void(const QUrl&)>;

    // The opener is called with the web address on each click of the link, so it must not be
    // empty.
    explicit frmAbout(OpenUrl openUrl, QWidget* parent = nullptr);

    // The box is the parent of these widgets and deletes them with itself; nobody else may own
    // them, and the pointers end with the box.
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QFrame*, 2> Line1{};
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

    static QColor linkColour();
    static QColor pointedLinkColour();

protected:
    // Installed on the box itself as well as on its children.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLabels();
    void buildLineAndButton();
    void Label2_Click();
    void setLinkColour(const QColor& colour);

    OpenUrl m_openUrl;
};
