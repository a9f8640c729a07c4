/*
 * Builds two look-up tables that mirror each other: rank by two-byte code, and code by character
 * and rank. The constructor fills both in one pass, so rank() and code() undo each other for a
 * given character. If either converter is not open, the tables stay empty and no code counts as a
 * twin.
 */
#include "platform/core/Cp932Twins.h"

#include <QtEndian>

#include <algorithm>

namespace {
constexpr int kWideWidth = 4;
}

Cp932Twins::Cp932Twins(IconvConverter& decoder, IconvConverter& encoder)
{
    if (!decoder.isOpen() || !encoder.isOpen())
        return;
    QHash<char32_t, int> twinsSoFar;
    const auto question = [](const QByteArray&) { return QByteArrayLiteral("?"); };
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const char code[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            QByteArray wide;
            if (decoder.convertOne(code, sizeof code, kWideWidth, &wide) != sizeof code)
                continue;
            if (encoder.convert(wide, kWideWidth, question) == QByteArray(code, sizeof code))
                continue;
            const char32_t character = qFromLittleEndian<quint32>(wide.constData());
            // A new entry starts at 0, so the first twin gets 1; the ascending loops make ranks
            // follow code order.
            const int rank = ++twinsSoFar[character];
            m_rank.insert(pair(lead, trail), rank);
            m_code.insert(key(character, rank), pair(lead, trail));
            m_lead[static_cast<size_t>(lead)] = true;
        }
    }
}

quint16 Cp932Twins::pair(uchar lead, uchar trail)
{
    return static_cast<quint16>(lead << 8 | trail);
}

quint64 Cp932Twins::key(char32_t character, int rank)
{
    return static_cast<quint64>(character) << 8 | static_cast<quint64>(rank);
}

int Cp932Twins::rank(uchar lead, uchar trail) const
{
    return m_rank.value(pair(lead, trail), 0);
}

QByteArray Cp932Twins::code(char32_t character, int rank) const
{
    const auto found = m_code.constFind(key(character, rank));
    if (found == m_code.constEnd())
        return QByteArray();
    const char bytes[2] = {static_cast<char>(*found >> 8), static_cast<char>(*found & 0xFF)};
    return QByteArray(bytes, 2);
}

bool Cp932Twins::mayHoldTwin(const QByteArray& bytes) const
{
    // Bytes are tested without regard to their place, so a trail byte can match too: true means
    // only that a twin is possible.
    return std::any_of(bytes.begin(), bytes.end(),
                       [this](char b) { return m_lead[static_cast<uchar>(b)]; });
}
