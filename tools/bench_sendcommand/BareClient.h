#pragma once

#include <QByteArray>
#include <QString>

// The least a program can do to talk to the adapter: a raw line, write, then poll and
// read until the prompt. The yardstick that the request road is measured against.
class BareClient {
public:
    explicit BareClient(const QString& device);
    ~BareClient();
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Sends the command and CR; the reply up to and including ">", empty on failure
    // or when nothing came for a second.
    QByteArray roundTrip(const QByteArray& command);

    // What the program must also do for every record: open the file for appending,
    // write the record's bytes, close it. False when the record was not written.
    static bool appendRecord(const QByteArray& path, const QByteArray& bytes);

private:
    int m_fd = -1;
};
