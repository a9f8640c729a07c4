#pragma once

#include <QByteArray>

// The bytes of one reply as the reads bring them, kept up to a fixed size: a line that
// floods without a prompt cannot make a request hold more than that.
class ReplyBuffer {
public:
    explicit ReplyBuffer(qsizetype capacity);

    // Adds what one read brought, as far as there is room; true when that read holds
    // the prompt. Only the new bytes are searched, never what came before.
    bool take(const QByteArray& chunk);

    // Bytes had to be dropped: the reply is no longer what the adapter sent.
    bool overflowed() const { return m_overflowed; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    qsizetype m_capacity;
    bool m_overflowed = false;
};
