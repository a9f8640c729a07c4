#pragma once

#include <QString>

// The traffic file: every record appended as CP932 text and CR LF. The file is opened
// and closed for each record so that it is complete on disk even if the program is
// ended abruptly; a record that cannot be written is lost without notice.
class TrafficFile {
public:
    explicit TrafficFile(QString path);

    void append(const QString& record) const;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};
