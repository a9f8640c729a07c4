#include "post_install/ui/frmQuillet.h"

#include "main_window/ui/AppImages.h"
#include "platform/ui/Twips.h"
#include "post_install/core/CreateShortcuts.h"
#include "post_install/core/GetOSVersion.h"
#include "post_install/core/modUAC.h"
#include "post_install/ui/frmSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

frmQuillet::frmQuillet(QuilletSystem system, PlatformNames names, QString programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_system(std::move(system)),
      m_names(std::move(names)),
      m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("frmQuillet"));
    setWindowTitle(QStringLiteral("Quillet"));
    setWindowIcon(AppImages::applicationIcon());
    Twips::move(this, 45, 330);
    setFixedSize(Twips::toPixels(840), Twips::toPixels(30));
}

frmQuillet::~frmQuillet() = default;

// The version is asked twice on purpose: the registration and the shortcuts are decided
// apart, and the policy value is read whatever the version.
bool frmQuillet::Form_Load()
{
    showSplash();
    const bool isVista = GetOSVersion() == kVistaVersion;
    const bool uacOn = IsUACEnabled(m_system.registry);
    if (isVista && !uacOn)
        RegisterComponents(m_system.processes, m_system.pumpEvents, m_system.sleep);
    if (GetOSVersion() != kVistaVersion)
        CreateShortcuts();
    const bool started = startVantorq();
    m_splash->Unload();
    close();
    return started;
}

QString frmQuillet::GetOSVersion()
{
    return ::GetOSVersion(m_system.version);
}

namespace {
constexpr int kExposeWaitMs = 500;
}

QString frmQuillet::cannotStartText(const QString& command)
{
    return QStringLiteral("Vantorq を起動できませんでした。\n%1").arg(command);
}

// The splash must be on the screen, painted, before the work begins. A window system
// may only take a paint once it has exposed the window, which takes its events; the
// user's clicks and keys are left waiting, as they are until the registration lets
// events run.
void frmQuillet::showSplash()
{
    m_splash = std::make_unique<frmSplash>();
    m_splash->show();
    m_splash->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (m_splash->windowHandle() && !m_splash->windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    m_splash->repaint();
}

void frmQuillet::CreateShortcuts()
{
    ::CreateShortcuts(m_system, m_names, m_programFolder);
}

// The folder is followed by a separator even when it ends in one already, and the started
// Vantorq is left to itself.
bool frmQuillet::startVantorq()
{
    const QString command = m_programFolder + m_names.separator + m_names.programCommand;
    if (m_system.processes.start(command, WindowState::NormalFocus))
        return true;
    m_system.showError(cannotStartText(command));
    return false;
}
