#pragma once

#include <QStringList>

// The number of the last reply token that looks like a hex byte: at least two characters,
// and the first two are "00" or read as a hex number above zero (leading hex digits, blanks,
// tabs and line feeds skipped). 0 when none does. Only the last such token matters, so an
// adapter word early in the reply ("Co" of "ComPort Timeout") does not make it usable, while
// the trailing "\r\r>" never counts. Below 2 the reply carries no data byte.
int LastDataPosition(const QStringList& tokens);
