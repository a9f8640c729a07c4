#pragma once

#include "main_window/ui/frmAbout.h"

#include <QObject>
#include <QPointer>

class frmMain;

// The Help menu: the help file at its table of contents, and the one About box.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    // openUrl hands a file or web address to the desktop; tests record it instead.
    HelpMenu(frmMain& window, frmAbout::OpenUrl openUrl, QObject* parent = nullptr);

    void MHelpMain_Click();
    void MVersionInfo_Click();

    frmAbout* aboutBox() const { return m_about.data(); }

private:
    frmMain& m_window;
    frmAbout::OpenUrl m_openUrl;
    QPointer<frmAbout> m_about;
};
