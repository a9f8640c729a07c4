#include "live_data/core/DataBytes.h"

#include "live_data/core/HexToLong.h"

#include <utility>

namespace {

const QString kHexPrefix = QStringLiteral("&h");

} // namespace

DataBytes::DataBytes(QStringList tokens)
    : m_tokens(std::move(tokens))
{
}

std::optional<qint32> DataBytes::A() const
{
    return byteAt(2);
}

std::optional<qint32> DataBytes::B() const
{
    return byteAt(3);
}

std::optional<qint32> DataBytes::C() const
{
    return byteAt(4);
}

std::optional<qint32> DataBytes::D() const
{
    return byteAt(5);
}

std::optional<qint32> DataBytes::AB() const
{
    return pairAt(2);
}

std::optional<qint32> DataBytes::CD() const
{
    return pairAt(4);
}

std::optional<QString> DataBytes::token(int index) const
{
    if (index < 0 || index >= m_tokens.size())
        return std::nullopt;
    return m_tokens.at(index);
}

std::optional<qint32> DataBytes::byteAt(int tokenIndex) const
{
    const std::optional<QString> text = token(tokenIndex);
    if (!text)
        return std::nullopt;
    return HexToLong(kHexPrefix + text->left(2));
}

// The characters are cut from the joined texts as they stand, so a first token of other
// than two characters shifts the bytes; that is how these replies have always been read.
std::optional<qint32> DataBytes::pairAt(int firstTokenIndex) const
{
    const std::optional<QString> high = token(firstTokenIndex);
    const std::optional<QString> low = token(firstTokenIndex + 1);
    if (!high || !low)
        return std::nullopt;
    return HexToLong(kHexPrefix + (*high + *low).left(4));
}
