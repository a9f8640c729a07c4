#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Cuts a raw reply into the answers of the control units, each the texts of its bytes in
// order. The adapter (headers off, its default) ends every line with a carriage return
// (and a line feed when those are on) and separates bytes by single blanks, with an
// optional blank before the line end:
// - a line of byte texts (two hex digits each) is one answer;
// - a line of three hex digits is the byte count of a multi-frame answer whose frames
//   follow as numbered lines "0: ...", "1: ...", ..., wrapping after "F:"; the frames are
//   joined into one answer and cut to the byte count, which drops the padding of the last
//   frame. Numbered frames without a count line form one answer as they stand.
// A prompt that ends a line of bytes is not part of the line. Every other line (the echo
// of a command word, "SEARCHING...", "NO DATA", the prompt alone) is no answer. Frames of
// several units that arrive interleaved are not told apart.
QList<QStringList> ReplyAnswers(const QString& reply);
