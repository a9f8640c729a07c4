/*
 * Shows questions, warnings and notices as modal Qt boxes, and wraps that in a function that code
 * without widgets can call. A call returns once the box is closed, but events go on running
 * meanwhile, so the caller's state may change during it.
 */
#include "platform/ui/QtMessageBox.h"

#include <QMessageBox>
#include <QPointer>

MsgAnswer showQtMessageBox(QWidget* parent, MsgKind kind, const QString& text)
{
    switch (kind) {
    case MsgKind::Question: {
        const auto answer = QMessageBox::question(parent, kApplicationTitle, text,
                                                  QMessageBox::Yes | QMessageBox::No,
                                                  QMessageBox::Yes);
        // Enter gives Yes, the default button; Escape or closing the box gives No.
        return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    case MsgKind::Warning:
        QMessageBox::warning(parent, kApplicationTitle, text);
        return MsgAnswer::Ok;
    case MsgKind::Notice:
        QMessageBox::information(parent, kApplicationTitle, text);
        return MsgAnswer::Ok;
    }
    return MsgAnswer::Ok;
}

MessageBoxFn qtMessageBox(QWidget* parent)
{
    // The returned function may outlive the window. The pointer then turns null and the box opens
    // without a parent instead of using a deleted one.
    QPointer<QWidget> guardedParent(parent);
    return [guardedParent](MsgKind kind, const QString& text) {
        return showQtMessageBox(guardedParent.data(), kind, text);
    };
}
