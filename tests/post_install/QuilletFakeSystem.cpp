/*
 * Stands in for the Windows services that a QuilletSystem bundles: version, registry, process
 * start, window activation, folders, files and shortcuts. One object implements them all over
 * in-memory sets and maps that a test can change, and appends most calls to one shared list, so
 * the order across services can be checked. Hooks run during starts, events and error messages,
 * letting a test change the state midway.
 */
#include "QuilletFakeSystem.h"

namespace {

QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('\\')));
}

QString stateName(WindowState state)
{
    return state == WindowState::MinimizedFocus ? QStringLiteral("minimized") : QStringLiteral("normal");
}

}

QuilletFakeSystem::QuilletFakeSystem()
{
    // The starting state is an installed program: both shortcuts and their folders exist. The
    // policy key exists without values, so opening it succeeds and querying EnableLUA finds
    // nothing.
    folders = {desktop, programs, programs + QStringLiteral("\\Vantorq")};
    files = {desktopLink(), menuLink()};
    registryKeys[kPolicyKey] = {};
}

QString QuilletFakeSystem::desktopLink() const
{
    return desktop + QStringLiteral("\\Vantorq.lnk");
}

QString QuilletFakeSystem::menuLink() const
{
    return programs + QStringLiteral("\\Vantorq\\Vantorq.lnk");
}

QByteArray QuilletFakeSystem::dword(quint32 value)
{
    QByteArray data;
    // Lowest byte first, as Windows stores a DWORD: 1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        data.append(char((value >> (8 * i)) & 0xFF));
    return data;
}

void QuilletFakeSystem::setEnableLua(std::optional<QByteArray> data)
{
    if (data)
        registryKeys[kPolicyKey][QStringLiteral("EnableLUA")] = *data;
    else
        registryKeys[kPolicyKey].remove(QStringLiteral("EnableLUA"));
}

QStringList QuilletFakeSystem::startedCommands() const
{
    QStringList commands;
    // Turns "Shell setup.exe | normal" back into "setup.exe": the part before the bar, less the
    // six characters of "Shell " and the blank at the end.
    for (const QString& call : callsStartingWith(QStringLiteral("Shell ")))
        commands << call.section(QLatin1Char('|'), 0, 0).mid(6).trimmed();
    return commands;
}

QStringList QuilletFakeSystem::callsStartingWith(const QString& prefix) const
{
    QStringList found;
    for (const QString& call : calls) {
        if (call.startsWith(prefix))
            found << call;
    }
    return found;
}

QuilletSystem QuilletFakeSystem::system()
{
    // The fake is passed once for each of seven interfaces, and the callbacks capture this, so it
    // must outlive the returned system.
    return {*this, *this, *this, *this, *this, *this, *this,
            [this](int ms) { calls << QStringLiteral("Sleep %1").arg(ms); },
            [this] {
                calls << QStringLiteral("DoEvents");
                if (onEvents)
                    onEvents();
            },
            [this](const QString& text) {
                calls << QStringLiteral("MsgBox ") + text;
                if (onError)
                    onError(text);
            }};
}

std::optional<OsVersionRecord> QuilletFakeSystem::versionInfo()
{
    calls << QStringLiteral("GetVersionEx");
    return version;
}

std::optional<Registry::Key> QuilletFakeSystem::openKey(Root, const QString& path)
{
    const QString fullPath = QStringLiteral("HKLM\\") + path;
    calls << QStringLiteral("RegOpenKeyEx ") + fullPath;
    if (!registryKeys.contains(fullPath))
        return std::nullopt;
    const Key key = m_nextKey++;
    m_keys[key] = fullPath;
    ++m_openKeys;
    return key;
}

std::optional<QByteArray> QuilletFakeSystem::queryValue(Key key, const QString& name)
{
    calls << QStringLiteral("RegQueryValueEx ") + name;
    const QMap<QString, QByteArray> values = registryKeys.value(m_keys.value(key));
    if (!m_keys.contains(key) || !values.contains(name))
        return std::nullopt;
    return values.value(name);
}

void QuilletFakeSystem::closeKey(Key key)
{
    calls << QStringLiteral("RegCloseKey");
    // Only a key that is still open lowers the count, so closing one twice cannot hide another
    // left open.
    if (m_keys.remove(key))
        --m_openKeys;
}

std::optional<ProcessLauncher::TaskId> QuilletFakeSystem::start(const QString& commandLine, WindowState state)
{
    // Failed starts are counted too, so failingStart is the zero-based position among all starts.
    const int index = m_starts++;
    const bool fails = index == failingStart;
    calls << QStringLiteral("Shell %1 | %2%3").arg(commandLine, stateName(state),
                                                   fails ? QStringLiteral(" | failed") : QString());
    // Runs for a failing start as well, after the call is recorded and before the caller gets its
    // result.
    if (onStart)
        onStart(commandLine);
    if (fails)
        return std::nullopt;
    const TaskId task = 100 + index;
    m_activations[task] = 0;
    return task;
}

bool QuilletFakeSystem::activate(TaskId task)
{
    // The check for a known task comes first because operator[] would add an unknown one. With
    // activationsPerTask at 2, a task answers true, true and then false, as if its window had
    // closed.
    const bool running = m_activations.contains(task) && m_activations[task]++ < activationsPerTask;
    calls << QStringLiteral("AppActivate %1 = %2").arg(task).arg(running ? "true" : "false");
    return running;
}

QString QuilletFakeSystem::specialFolder(const QString& name)
{
    if (name == QLatin1String("Desktop"))
        return desktop;
    if (name == QLatin1String("Programs"))
        return programs;
    return QString();
}

QString QuilletFakeSystem::expand(const QString& text)
{
    QString result = text;
    // Names match in any case, and a name missing from the environment keeps its percent signs.
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        result.replace(QLatin1Char('%') + it.key() + QLatin1Char('%'), it.value(), Qt::CaseInsensitive);
    return result;
}

bool QuilletFakeSystem::deleteFile(const QString& path)
{
    calls << QStringLiteral("DeleteFile ") + path;
    if (undeletable.contains(path))
        return false;
    // False as well when the file was not there.
    return files.remove(path);
}

bool QuilletFakeSystem::save(const ShortcutProperties& shortcut)
{
    calls << QStringLiteral("Save %1 | %2 | %3 | %4")
                 .arg(shortcut.path, shortcut.targetPath, shortcut.workingDirectory)
                 .arg(shortcut.windowStyle);
    // Saving does not create folders: the shortcut's folder must already exist. The attempt has
    // been recorded by now, even if it is refused.
    if (!folders.contains(folderOf(shortcut.path)) || unsavable.contains(shortcut.path))
        return false;
    files.insert(shortcut.path);
    saved << shortcut;
    return true;
}
