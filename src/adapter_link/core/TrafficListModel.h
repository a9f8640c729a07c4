#pragma once

#include <QAbstractListModel>
#include <QString>
#include <deque>

// The records of the traffic list. A long polling run adds two records per request
// without end, so the list keeps only the newest `capacity` records; the traffic file
// keeps every one. Dropping happens in blocks so that adding a record costs the same
// however many the list holds.
class TrafficListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kDefaultCapacity = 200000;

    explicit TrafficListModel(int capacity = kDefaultCapacity, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(const QString& record);
    void clear();

    QString record(int row) const;
    int capacity() const { return m_capacity; }

private:
    void dropOldest(int count);

    std::deque<QString> m_records;
    int m_capacity;
};
