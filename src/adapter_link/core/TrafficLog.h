#pragma once

#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"

#include <QObject>

// Both records of the traffic: the on-screen list and the traffic file, in step.
class TrafficLog : public QObject {
    Q_OBJECT
public:
    TrafficLog(TrafficListModel& list, TrafficFile file, QObject* parent = nullptr);

    // A request record: the arrow and the command as sent.
    void recordRequest(const QString& command);
    // A reply record: the reply text as returned, carriage returns and all.
    void recordReply(const QString& reply);

    // Emptied by every connect; the file is never shortened.
    void clearList();

    TrafficListModel& list() { return m_list; }
    const TrafficFile& file() const { return m_file; }

signals:
    // The newest record is in the list and the file: the view brings it into sight.
    void recorded();

private:
    void record(const QString& text);

    TrafficListModel& m_list;
    TrafficFile m_file;
};
