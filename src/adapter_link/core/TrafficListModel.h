#pragma once

#include <QAbstractListModel>
#include <QString>
#include <deque>

// The records of the traffic list. A long polling run adds two records per request
// without end, and an adapter gone mad sends long replies as fast as the line goes, so
// the list keeps only the newest records that fit both its record count and its byte
// budget; the traffic file keeps every one. The newest record always stays, even one
// larger than the budget. Dropping happens in blocks so that adding a record costs the
// same however many the list holds.
class TrafficListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kDefaultCapacity = 200000;
    // Far more than a polling run's records take before the count is reached, and far
    // less than a flood of long replies would take up to it.
    static constexpr qsizetype kDefaultByteBudget = 32 * 1024 * 1024;

    explicit TrafficListModel(int capacity = kDefaultCapacity, qsizetype byteBudget = kDefaultByteBudget,
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(const QString& record);
    void clear();

    QString record(int row) const;
    int capacity() const { return m_capacity; }
    qsizetype byteBudget() const { return m_byteBudget; }
    // The memory that the records kept take, as counted against the budget.
    qsizetype heldBytes() const { return m_heldBytes; }
    static qsizetype bytesHeldBy(const QString& record);

private:
    int rowsToDropFor(qsizetype incomingBytes) const;
    int oldestRowsHolding(qsizetype bytes) const;
    void dropOldest(int count);

    std::deque<QString> m_records;
    int m_capacity;
    qsizetype m_byteBudget;
    qsizetype m_heldBytes = 0;
};
