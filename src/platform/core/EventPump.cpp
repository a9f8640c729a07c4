/*
 * Runs the Qt events already pending and returns without waiting.
 */
#include "platform/core/EventPump.h"

#include <QCoreApplication>

EventPump defaultEventPump()
{
    return [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
}
