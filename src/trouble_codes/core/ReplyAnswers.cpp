/*
 * Sorts the lines of a reply into answers with a small state machine. ReplyAnswers feeds the words
 * of each line to AnswerCutter, which starts an answer at a count line or a plain byte line and
 * appends numbered frames to the open one. finish must come last, so that the final frames are cut
 * to their count too.
 */
#include "trouble_codes/core/ReplyAnswers.h"

#include "platform/core/HexDigit.h"
#include "platform/core/ReplyLines.h"

#include <algorithm>
#include <optional>

namespace {

bool isByteText(const QString& word)
{
    return word.size() == 2 && IsHexText(word);
}

bool areBytes(const QStringList& words)
{
    return std::all_of(words.begin(), words.end(), isByteText);
}

std::optional<int> byteCount(const QStringList& words)
{
    // A byte text has two digits, so a lone word of three cannot be one: "00A" is a count of 10.
    if (words.size() != 1 || words.at(0).size() != 3 || !IsHexText(words.at(0)))
        return std::nullopt;
    return words.at(0).toInt(nullptr, 16);
}

bool isFrameLine(const QStringList& words)
{
    if (words.isEmpty())
        return false;
    const QString& prefix = words.at(0);
    return prefix.size() == 2 && IsHexText(prefix.left(1)) && prefix.at(1) == QLatin1Char(':')
        && areBytes(words.mid(1));
}

// The words of a line; a prompt glued to its last byte is dropped.
QStringList lineWords(QString line)
{
    if (line.endsWith(QLatin1Char('>')))
        line.chop(1);
    return LineWords(line);
}

class AnswerCutter {
public:
    void addLine(const QStringList& words)
    {
        if (const std::optional<int> count = byteCount(words)) {
            closeFrames();
            openFrames(*count);
        } else if (isFrameLine(words)) {
            // Frames without a count line open an answer that has no count, so closeFrames leaves
            // it whole.
            if (!m_framesOpen)
                openFrames(std::nullopt);
            m_answers.last() << words.mid(1);
        } else {
            // Every other line ends the open frames, even a status word or a line without words.
            closeFrames();
            // areBytes is true for no words at all, so the empty test keeps blank lines from
            // becoming answers.
            if (!words.isEmpty() && areBytes(words))
                m_answers << words;
        }
    }

    QList<QStringList> finish()
    {
        closeFrames();
        return m_answers;
    }

private:
    void openFrames(std::optional<int> count)
    {
        m_answers << QStringList();
        m_framesOpen = true;
        m_frameByteCount = count;
    }

    void closeFrames()
    {
        // With a count of 10 and frames of 6 and 7 bytes, the 13 joined bytes are cut to 10; an
        // answer shorter than its count stays as it is.
        if (m_framesOpen && m_frameByteCount && m_answers.last().size() > *m_frameByteCount)
            m_answers.last() = m_answers.last().mid(0, *m_frameByteCount);
        m_framesOpen = false;
    }

    // While m_framesOpen is true, the last entry is the answer being joined.
    QList<QStringList> m_answers;
    bool m_framesOpen = false;
    std::optional<int> m_frameByteCount;
};

} // namespace

QList<QStringList> ReplyAnswers(const QString& reply)
{
    AnswerCutter cutter;
    for (const QString& line : ReplyLines(reply))
        cutter.addLine(lineWords(line));
    return cutter.finish();
}
