#pragma once

#include <QString>
#include <QStringList>

// The adapter's raw reply split at every single blank, numbered from 0. Two blanks in a
// row give an empty token between them; carriage returns, the echo, status words and the
// ">" prompt stay inside the tokens they touch. An empty reply gives no tokens at all
// (not one empty token), so "token 0 exists" means the reply had some text.
QStringList ReplyTokens(const QString& reply);
