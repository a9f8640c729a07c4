/*
 * Opens the help file and the About box from the window's Help actions, which must exist before
 * this object is built.
 */
#include "main_window/ui/HelpMenu.h"

#include "main_window/ui/frmMain.h"
#include "platform/core/ProgramFolder.h"

#include <QAction>
#include <QUrl>

HelpMenu::HelpMenu(frmMain& window, frmAbout::OpenUrl openUrl, QObject* parent)
    : QObject(parent), m_window(window), m_openUrl(std::move(openUrl))
{
    connect(m_window.MHelpMain, &QAction::triggered, this, [this] { MHelpMain_Click(); });
    connect(m_window.MVersionInfo, &QAction::triggered, this, [this] { MVersionInfo_Click(); });
}

void HelpMenu::MHelpMain_Click()
{
    // Whatever the desktop opens help files with; nothing of ours to report if none.
    m_openUrl(QUrl::fromLocalFile(programFile(QStringLiteral("Vantorq.chm"))));
}

void HelpMenu::MVersionInfo_Click()
{
    // The box deletes itself when closed, which turns the guarded pointer null, so the next click
    // builds a new one. While it is open, a click only brings it forward.
    if (!m_about) {
        m_about = new frmAbout(m_openUrl, &m_window);
        m_about->show();
    }
    m_about->raise();
    m_about->activateWindow();
}
