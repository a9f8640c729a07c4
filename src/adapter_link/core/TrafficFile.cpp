#include "adapter_link/core/TrafficFile.h"

#include "platform/core/Cp932.h"
#include "platform/core/WriteAccess.h"

#include <QFile>

TrafficFile::TrafficFile(QString path) : m_path(std::move(path)) {}

void TrafficFile::append(const QString& record) const
{
    if (!WriteAccess::mayWrite(m_path))
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(Cp932::encode(record) + QByteArrayLiteral("\r\n"));
}
