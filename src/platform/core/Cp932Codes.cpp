/*
 * Probes the converters with one- and two-byte codes and keeps the answers in tables, so that
 * later scans need no conversion. The constructor fills the tables; nextTwin() then walks text
 * with them and reports a twin's rank, and twin() turns a character and rank back into the code.
 * If either converter is not open, the tables stay empty and no twin is found.
 */
#include "platform/core/Cp932Codes.h"

#include <QtEndian>

namespace {
constexpr int kWideWidth = 4;

// The one character that `code` reads as, in UTF-32LE; empty when it is not exactly one.
QByteArray oneCharacter(IconvConverter& decoder, const QByteArray& code)
{
    // Without this flag a bad byte followed by a plain letter would still leave four bytes and
    // pass as one character.
    bool unreadable = false;
    const QByteArray wide = decoder.convert(code, 1, [&](const QByteArray&) {
        unreadable = true;
        return QByteArray();
    });
    return unreadable || wide.size() != kWideWidth ? QByteArray() : wide;
}
}

Cp932Codes::Cp932Codes(IconvConverter& decoder, IconvConverter& encoder)
{
    if (!decoder.isOpen() || !encoder.isOpen())
        return;
    for (int b = 0; b <= 0xFF; ++b)
        m_single[static_cast<size_t>(b)] = !oneCharacter(decoder, QByteArray(1, static_cast<char>(b))).isEmpty();
    QHash<char32_t, int> twinsSoFar;
    const auto question = [](const QByteArray&) { return QByteArrayLiteral("?"); };
    for (int lead = 0; lead <= 0xFF; ++lead) {
        if (m_single[static_cast<size_t>(lead)])
            continue;
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const QByteArray code = QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail);
            const QByteArray wide = oneCharacter(decoder, code);
            if (wide.isEmpty())
                continue;
            // Ordinary pairs are recorded too, since nextTwin() must step over them as a whole.
            m_pair.set(pair(lead, trail));
            // The code that encoding gives back is the usual one and gets no rank.
            if (encoder.convert(wide, kWideWidth, question) == code)
                continue;
            const char32_t character = qFromLittleEndian<quint32>(wide.constData());
            const int rank = ++twinsSoFar[character];
            m_rank.insert(pair(lead, trail), rank);
            m_twin.insert(key(character, rank), pair(lead, trail));
            m_twinLead[static_cast<size_t>(lead)] = true;
        }
    }
}

quint16 Cp932Codes::pair(uchar lead, uchar trail)
{
    return static_cast<quint16>(lead << 8 | trail);
}

quint64 Cp932Codes::key(char32_t character, int rank)
{
    // The rank fills the low eight bits: U+2252 with rank 1 gives 0x225201.
    return static_cast<quint64>(character) << 8 | static_cast<quint64>(rank);
}

// A byte that begins no character is read alone, as the converter skips it.
qsizetype Cp932Codes::nextTwin(const QByteArray& bytes, qsizetype from, int* rank) const
{
    qsizetype at = from;
    while (at < bytes.size()) {
        const auto lead = static_cast<uchar>(bytes[at]);
        // A lead byte at the very end has no trail, so it is passed over alone.
        if (m_single[lead] || at + 1 == bytes.size()) {
            ++at;
            continue;
        }
        const auto trail = static_cast<uchar>(bytes[at + 1]);
        if (!m_pair.test(pair(lead, trail))) {
            ++at;
            continue;
        }
        if (m_twinLead[lead]) {
            *rank = m_rank.value(pair(lead, trail), 0);
            if (*rank > 0)
                return at;
        }
        // Skipping both bytes keeps a trail byte from being taken for the lead of the next pair.
        at += 2;
    }
    return -1;
}

QByteArray Cp932Codes::twin(char32_t character, int rank) const
{
    const auto found = m_twin.constFind(key(character, rank));
    if (found == m_twin.constEnd())
        return QByteArray();
    return QByteArray(1, static_cast<char>(*found >> 8)) + static_cast<char>(*found & 0xFF);
}
