/*
 * Passes each record on to LineFile with the path given at construction.
 */
#include "adapter_link/core/TrafficFile.h"

#include "platform/core/LineFile.h"

TrafficFile::TrafficFile(QString path) : m_path(std::move(path)) {}

void TrafficFile::append(const QString& record) const
{
    LineFile::appendLine(m_path, record);
}
