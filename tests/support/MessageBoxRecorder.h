#pragma once

#include "platform/core/MessageBox.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

// Stands in for the message box: records every box and answers it at once,
// Yes to a question unless told otherwise.
class MessageBoxRecorder {
public:
    struct Shown {
        MsgKind kind;
        QString text;
    };

    MessageBoxFn function();

    void answerNext(MsgAnswer answer);
    // Runs while the box would be on screen, before it is answered.
    void onShow(std::function<void(const Shown&)> hook);

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    QQueue<MsgAnswer> m_answers;
    std::function<void(const Shown&)> m_hook;
};
