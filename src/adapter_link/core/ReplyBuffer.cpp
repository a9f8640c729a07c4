#include "adapter_link/core/ReplyBuffer.h"

#include <algorithm>

ReplyBuffer::ReplyBuffer(qsizetype capacity) : m_capacity(capacity) {}

bool ReplyBuffer::take(const QByteArray& chunk)
{
    const qsizetype room = m_capacity - m_bytes.size();
    if (chunk.size() > room)
        m_overflowed = true;
    m_bytes.append(chunk.constData(), std::min(room, chunk.size()));
    return chunk.contains('>');
}
