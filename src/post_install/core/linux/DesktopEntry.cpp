/*
 * Builds the text of a desktop entry from a shortcut. The target passes through two layers of
 * escaping in a fixed order: execValue quotes it as one argument, then stringValue escapes that
 * result as it does the name and the working directory. A backslash in the target is therefore
 * doubled twice and stands as four in the file.
 */
#include "post_install/core/linux/DesktopEntry.h"

#include <QFileInfo>

namespace DesktopEntry {

namespace {

const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
const QString kEscapedInQuotes = QStringLiteral("\"`$\\");

bool needsQuotes(const QString& argument)
{
    // An empty argument must be written as "" or it would vanish from the command.
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument) {
        if (kReserved.contains(c))
            return true;
    }
    return false;
}

QString quoted(const QString& argument)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (kEscapedInQuotes.contains(c))
            result += QLatin1Char('\\');
        result += c;
    }
    return result + QLatin1Char('"');
}

// Escapes of every string value of the file, applied after the Exec quoting.
QString stringValue(const QString& value)
{
    QString result;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': result += QStringLiteral("\\\\"); break;
        case '\n': result += QStringLiteral("\\n"); break;
        case '\t': result += QStringLiteral("\\t"); break;
        case '\r': result += QStringLiteral("\\r"); break;
        default: result += c;
        }
    }
    // Blanks right after "=" are dropped by readers, so a leading one is written as \s.
    if (result.startsWith(QLatin1Char(' ')))
        result.replace(0, 1, QStringLiteral("\\s"));
    return result;
}

}

QString execValue(const QString& program)
{
    QString argument = needsQuotes(program) ? quoted(program) : program;
    if (!program.contains(QLatin1Char('%')))
        return argument;
    // Some launchers look for the program named by the first word before they turn "%%"
    // back into "%", and find none; a first word without "%" runs it for them.
    if (!needsQuotes(program))
        argument = quoted(program);
    // For example /opt/50%/app becomes env "/opt/50%%/app".
    return QStringLiteral("env ") + argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString text(const ShortcutProperties& shortcut)
{
    // One arg call fills all three places at once, so a "%2" inside a path is not taken for a
    // place to fill.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Path=%3\n"
                          "Terminal=false\n")
        .arg(stringValue(QFileInfo(shortcut.path).completeBaseName()),
             stringValue(execValue(shortcut.targetPath)), stringValue(shortcut.workingDirectory));
}

}
