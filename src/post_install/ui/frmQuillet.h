#pragma once

#include "post_install/core/PlatformNames.h"
#include "post_install/core/QuilletSystem.h"

#include <QDialog>
#include <memory>

class frmSplash;

// The setup's start-up window. It is never shown: its Form_Load is the whole run, which
// shows the splash, registers the components or makes the shortcuts as the system
// requires, starts Vantorq and closes both windows again.
class frmQuillet : public QDialog {
    Q_OBJECT
public:
    // `programFolder` is the folder Vantorq is started from and the shortcuts point at.
    frmQuillet(QuilletSystem system, PlatformNames names, QString programFolder, QWidget* parent = nullptr);
    ~frmQuillet() override;

    // The whole run; false when Vantorq could not be started, which the user has been
    // told by then.
    bool Form_Load();

    QString GetOSVersion();

    // The splash of the run in hand; null before Form_Load.
    frmSplash* splash() const { return m_splash.get(); }

    // The text of the box shown when Vantorq cannot be started by `command`.
    static QString cannotStartText(const QString& command);

private:
    void showSplash();
    void CreateShortcuts();
    bool startVantorq();

    QuilletSystem m_system;
    PlatformNames m_names;
    QString m_programFolder;
    std::unique_ptr<frmSplash> m_splash;
};
