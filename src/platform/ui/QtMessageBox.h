#pragma once

#include "platform/core/MessageBox.h"

class QWidget;

// The real message box: modal, titled with the application's name.
MsgAnswer showQtMessageBox(QWidget* parent, MsgKind kind, const QString& text);

MessageBoxFn qtMessageBox(QWidget* parent);
