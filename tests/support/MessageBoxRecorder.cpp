/*
 * Hands out a callback that records each box, runs the hook and answers from a first-in, first-out
 * queue. The callback holds this object's address, so the recorder must outlive it.
 */
#include "support/MessageBoxRecorder.h"

#include <QStringList>

MessageBoxFn MessageBoxRecorder::function()
{
    return [this](MsgKind kind, const QString& text) {
        m_shown.append({kind, text});
        if (m_hook)
            m_hook(m_shown.last());
        // The hook has run by now, so it can queue the answer to the very box it was shown.
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        return kind == MsgKind::Question ? MsgAnswer::Yes : MsgAnswer::Ok;
    };
}

void MessageBoxRecorder::answerNext(MsgAnswer answer)
{
    m_answers.enqueue(answer);
}

void MessageBoxRecorder::onShow(std::function<void(const Shown&)> hook)
{
    m_hook = std::move(hook);
}

QStringList MessageBoxRecorder::texts() const
{
    QStringList result;
    for (const auto& box : m_shown)
        result << box.text;
    return result;
}
