#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The data bytes of a service 01 reply, read from its reply tokens: token 0 is the
// response code and token 1 the PID echo, A to D are the first two characters of tokens 2
// to 5, AB is the first four characters of token 2 joined to token 3 and CD likewise of
// tokens 4 and 5, each made a number by HexToLong of "&h" and those characters. Whatever
// the tokens hold gives a number (text that is no hex byte reads 0 or shifts the bytes).
//
// A token that the reply does not have gives nullopt instead of failing: a decoder whose
// value would come from beyond the reply has no reading, just as when its guard fails.
class DataBytes
{
public:
    explicit DataBytes(QStringList tokens);

    std::optional<qint32> A() const;
    std::optional<qint32> B() const;
    std::optional<qint32> C() const;
    std::optional<qint32> D() const;
    std::optional<qint32> AB() const;
    std::optional<qint32> CD() const;

    std::optional<QString> token(int index) const;

private:
    std::optional<qint32> byteAt(int tokenIndex) const;
    std::optional<qint32> pairAt(int firstTokenIndex) const;

    QStringList m_tokens;
};
