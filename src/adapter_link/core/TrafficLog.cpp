/*
 * Puts requests and replies through one function into the list and then the file, and signals once
 * both calls are done.
 */
#include "adapter_link/core/TrafficLog.h"

namespace {
const QChar kRequestArrow(0x2190);
}

TrafficLog::TrafficLog(TrafficListModel& list, TrafficFile file, QObject* parent)
    : QObject(parent), m_list(list), m_file(std::move(file))
{
}

void TrafficLog::recordRequest(const QString& command)
{
    // The arrow is all that marks a record as a request.
    record(kRequestArrow + command);
}

void TrafficLog::recordReply(const QString& reply)
{
    record(reply);
}

void TrafficLog::clearList()
{
    m_list.clear();
}

void TrafficLog::record(const QString& text)
{
    m_list.append(text);
    m_file.append(text);
    emit recorded();
}
