#pragma once

#include <QByteArray>
#include <functional>

// The bytes of one reply as the reads bring them, held up to a fixed size: a line that
// floods without a prompt cannot make a request hold more than that. What would not fit
// is not dropped: the bytes held so far are handed on first, and holding starts again.
class ReplyBuffer {
public:
    using Spill = std::function<void(const QByteArray&)>;

    // A read never brings more than `capacity` bytes.
    ReplyBuffer(qsizetype capacity, Spill spill);

    // Adds what one read brought; true when that read holds the prompt. Only the new
    // bytes are searched, never what came before.
    bool take(const QByteArray& chunk);

    // Bytes had to be handed on: what is held is no longer the adapter's whole reply.
    bool overflowed() const { return m_overflowed; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    qsizetype m_capacity;
    Spill m_spill;
    bool m_overflowed = false;
};
