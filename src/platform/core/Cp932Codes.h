#pragma once

#include "platform/core/IconvConverter.h"

#include <QByteArray>
#include <QHash>

#include <array>
#include <bitset>

// Which bytes of CP932 text are characters, as the converter reads them, and which
// two-byte codes are twins: codes that read as the same character as another code (the
// kanji of rows ED and EE, which rows FA to FC hold again, and symbols of rows 87, EE and
// FA found in another of those rows or in row 81). Writing the character gives its
// usual code, so each other code is known here by its character and its rank: 1 for the
// first twin of that character in code order, 2 for the next. Taken from the
// converter's own tables, so it always agrees with them.
class Cp932Codes
{
public:
    // `decoder` reads CP932 into UTF-32LE, `encoder` writes it back.
    Cp932Codes(IconvConverter& decoder, IconvConverter& encoder);

    // The first twin code at or after `from`, which begins a character, walking the
    // characters as the converter reads them; -1 when there is none. `*rank` is its rank.
    qsizetype nextTwin(const QByteArray& bytes, qsizetype from, int* rank) const;
    // The twin code of `character` with `rank`; empty when there is none.
    QByteArray twin(char32_t character, int rank) const;

private:
    static quint16 pair(uchar lead, uchar trail);
    static quint64 key(char32_t character, int rank);

    std::array<bool, 256> m_single{};
    std::bitset<0x10000> m_pair;
    std::array<bool, 256> m_twinLead{};
    QHash<quint16, int> m_rank;
    QHash<quint64, quint16> m_twin;
};
