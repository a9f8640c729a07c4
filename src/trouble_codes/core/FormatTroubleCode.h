#pragma once

#include <QString>

// The standard form of a four-character raw code: the top two bits of the first hex digit
// give the system letter (P, C, B, U) and its lower two bits the first digit (0 to 3); the
// other characters follow as they came, lower-case hex letters included. So 0131 gives
// P0131, 4123 gives C0123, 9A12 gives B1A12 and DA12 gives U1A12.
// A raw code whose first character is not a hex digit (such as a carriage return from a
// joined token) is returned as it is; an empty raw code gives "".
QString FormatTroubleCode(const QString& raw);
