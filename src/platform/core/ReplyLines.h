#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lines of an adapter reply: split at carriage returns and line feeds, empty lines
// (the blank line before the prompt) left out. The prompt ">" stays on the line it ends.
QStringList ReplyLines(const QString& reply);

// The blank-separated words of one line, runs of blanks counting as one.
QStringList LineWords(const QString& line);

// True when the first words are the header words, compared without regard to case
// ({"41", "0c", "1A"} begins with {"41", "0C"}).
bool WordsBeginWith(const QStringList& words, const QStringList& header);

// The same for the words of a line.
bool LineBeginsWith(const QString& line, const QStringList& header);

// The first line of the reply that begins with the header words, without its line end;
// lines before it ("SEARCHING...", "BUS INIT: ...OK", another unit's other answer) are
// passed over. Nullopt when no line does: a status word, a negative response, an answer
// to another request, a time-out or nothing at all.
std::optional<QString> FirstLineBeginningWith(const QString& reply, const QStringList& header);
