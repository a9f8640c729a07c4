#pragma once

#include "platform/core/IconvConverter.h"

#include <QByteArray>
#include <QHash>

#include <array>

// The two-byte codes of CP932 that read as the same character as another code: the
// kanji of the NEC-selected IBM extensions and their IBM extension twins, NEC's row 13
// symbols found again among the IBM extensions, and a few symbols of the JIS rows. Writing
// the character gives its usual code, so each other code, a twin, is known here by its
// character and its rank: 1 for the first twin of that character in code order, 2 for
// the next. Taken from the converter's own tables, so it always agrees with them.
class Cp932Twins
{
public:
    // `decoder` reads CP932 into UTF-32LE, `encoder` writes it back.
    Cp932Twins(IconvConverter& decoder, IconvConverter& encoder);

    // The rank of the twin code lead, trail; 0 when the code is no twin.
    int rank(uchar lead, uchar trail) const;
    // The twin code of `character` with `rank`; empty when there is none.
    QByteArray code(char32_t character, int rank) const;
    // False when no byte of `bytes` can begin a twin.
    bool mayHoldTwin(const QByteArray& bytes) const;

private:
    static quint16 pair(uchar lead, uchar trail);
    static quint64 key(char32_t character, int rank);

    QHash<quint16, int> m_rank;
    QHash<quint64, quint16> m_code;
    std::array<bool, 256> m_lead{};
};
