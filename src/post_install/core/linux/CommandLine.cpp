/*
 * Separates a command line into program and arguments even when an unquoted program path contains
 * blanks. parse tries longer and longer beginnings of the line and takes the first that can be
 * run; a line that starts with a quote, or has no such beginning, is split by Qt's quoting rules.
 */
#include "post_install/core/linux/CommandLine.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool isRunnable(const QString& program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        // A folder can count as executable too, so without isFile the search could stop at a
        // folder "/opt/my" in "/opt/my app/run".
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

CommandLine splitAtBlanks(const QString& line)
{
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words};
}

}

CommandLine CommandLine::parse(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('"')))
        return splitAtBlanks(trimmed);
    // The end of the line counts as a blank, so the whole line is tried last. "/opt/my app/run -x"
    // is tried as "/opt/my", then as "/opt/my app/run", leaving "-x" as the argument.
    for (int end = 0; end <= trimmed.size(); ++end) {
        if (end < trimmed.size() && !trimmed.at(end).isSpace())
            continue;
        const QString program = trimmed.left(end);
        if (!program.isEmpty() && isRunnable(program))
            return {program, QProcess::splitCommand(trimmed.mid(end))};
    }
    return splitAtBlanks(trimmed);
}
