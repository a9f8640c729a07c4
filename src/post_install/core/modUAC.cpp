#include "post_install/core/modUAC.h"

#include <QStringList>

namespace {

const QString kPolicyKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System");
const QString kEnableLua = QStringLiteral("EnableLUA");
constexpr int kNumberSize = 4;
constexpr int kWaitStepMs = 5;

const char* const kComponents[] = {"msstdfmt.dll", "tabctl32.ocx", "mscomm32.ocx", "mscomctl.ocx"};

std::optional<QByteArray> readEnableLua(Registry& registry)
{
    const std::optional<Registry::Key> key = registry.openKey(Registry::Root::LocalMachine, kPolicyKey);
    if (!key)
        return std::nullopt;
    std::optional<QByteArray> data = registry.queryValue(*key, kEnableLua);
    registry.closeKey(*key);
    return data;
}

// The value is read into a zeroed 4-byte number, low byte first, whatever its registry
// type says; a longer value does not fit and the read fails.
std::optional<quint32> asFourByteNumber(const QByteArray& data)
{
    if (data.size() > kNumberSize)
        return std::nullopt;
    quint32 number = 0;
    for (int i = 0; i < data.size(); ++i)
        number |= quint32(quint8(data.at(i))) << (8 * i);
    return number;
}

// Each component is taken out of the registration and put back, so that a stale or
// broken entry is replaced by the file that is there now.
QStringList registrationCommands()
{
    QStringList commands;
    for (const char* component : kComponents) {
        commands << QStringLiteral("regsvr32 /u /s %1").arg(QLatin1String(component))
                 << QStringLiteral("regsvr32 /s %1").arg(QLatin1String(component));
    }
    return commands;
}

// A command that has ended has no window left to bring forward; that is the only sign
// of its end the setup looks for.
void waitForTask(ProcessLauncher& processes, ProcessLauncher::TaskId task, const EventPump& pumpEvents,
                 const SleepFn& sleep)
{
    for (;;) {
        const bool stillThere = processes.activate(task);
        pumpEvents();
        if (!stillThere)
            return;
        sleep(kWaitStepMs);
    }
}

}

bool IsUACEnabled(Registry& registry)
{
    const std::optional<QByteArray> data = readEnableLua(registry);
    if (!data)
        return false;
    const std::optional<quint32> number = asFourByteNumber(*data);
    return number && *number == 1;
}

void RegisterComponents(ProcessLauncher& processes, const EventPump& pumpEvents, const SleepFn& sleep)
{
    for (const QString& command : registrationCommands()) {
        const std::optional<ProcessLauncher::TaskId> task = processes.start(command, WindowState::MinimizedFocus);
        if (!task)
            return;
        pumpEvents();
        waitForTask(processes, *task, pumpEvents, sleep);
    }
}
