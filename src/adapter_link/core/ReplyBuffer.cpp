/*
 * Gathers the reads of one reply until the prompt arrives.
 */
#include "adapter_link/core/ReplyBuffer.h"

#include <utility>

ReplyBuffer::ReplyBuffer(qsizetype capacity, Spill spill) : m_capacity(capacity), m_spill(std::move(spill))
{
}

bool ReplyBuffer::take(const QByteArray& chunk)
{
    // With 65000 bytes held of 65536, a read of 1000 spills the 65000 and keeps the 1000.
    if (m_bytes.size() + chunk.size() > m_capacity) {
        m_overflowed = true;
        m_spill(std::exchange(m_bytes, {}));
    }
    m_bytes.append(chunk);
    return chunk.contains('>');
}
