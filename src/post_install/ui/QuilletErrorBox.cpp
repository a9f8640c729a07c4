/*
 * Hands out a function that blocks until its box is dismissed.
 */
#include "post_install/ui/QuilletErrorBox.h"

#include <QMessageBox>

ErrorMessageFn quilletErrorBox()
{
    return [](const QString& text) { QMessageBox::critical(nullptr, QStringLiteral("Quillet"), text); };
}
