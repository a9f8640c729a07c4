#include "adapter_link/core/TrafficListModel.h"

#include <algorithm>

namespace {
// The string's header and its allocation's bookkeeping, and its place in the list.
constexpr qsizetype kBytesPerRecord = 64;
}

TrafficListModel::TrafficListModel(int capacity, qsizetype byteBudget, QObject* parent)
    : QAbstractListModel(parent), m_capacity(std::max(capacity, 2)), m_byteBudget(std::max<qsizetype>(byteBudget, 1))
{
}

int TrafficListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant TrafficListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_records[static_cast<size_t>(index.row())];
    return {};
}

qsizetype TrafficListModel::bytesHeldBy(const QString& record)
{
    return kBytesPerRecord + std::max(record.size(), record.capacity()) * qsizetype(sizeof(QChar));
}

void TrafficListModel::append(const QString& record)
{
    QString kept = record;
    // A decoded reply may be built with room to spare, up to twice its length; the list
    // keeps it for long, so it keeps only the text.
    if (kept.capacity() > kept.size())
        kept.squeeze();
    const qsizetype bytes = bytesHeldBy(kept);
    const int drop = rowsToDropFor(bytes);
    if (drop > 0)
        dropOldest(drop);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_records.push_back(std::move(kept));
    m_heldBytes += bytes;
    endInsertRows();
}

// Over either bound, a tenth of it goes at once, so that the next records fit without
// dropping again.
int TrafficListModel::rowsToDropFor(qsizetype incomingBytes) const
{
    int drop = 0;
    if (rowCount() >= m_capacity)
        drop = std::max(1, m_capacity / 10);
    if (m_heldBytes + incomingBytes > m_byteBudget) {
        const qsizetype keep = std::max<qsizetype>(0, m_byteBudget - m_byteBudget / 10 - incomingBytes);
        drop = std::max(drop, oldestRowsHolding(m_heldBytes - keep));
    }
    return std::min(drop, rowCount());
}

// How many of the oldest rows together hold at least the given bytes; all of them
// when they do not.
int TrafficListModel::oldestRowsHolding(qsizetype bytes) const
{
    int rows = 0;
    for (auto it = m_records.cbegin(); it != m_records.cend() && bytes > 0; ++it, ++rows)
        bytes -= bytesHeldBy(*it);
    return rows;
}

void TrafficListModel::clear()
{
    beginResetModel();
    m_records.clear();
    m_heldBytes = 0;
    endResetModel();
}

QString TrafficListModel::record(int row) const
{
    return m_records.at(static_cast<size_t>(row));
}

void TrafficListModel::dropOldest(int count)
{
    beginRemoveRows(QModelIndex(), 0, count - 1);
    for (auto it = m_records.cbegin(); it != m_records.cbegin() + count; ++it)
        m_heldBytes -= bytesHeldBy(*it);
    m_records.erase(m_records.begin(), m_records.begin() + count);
    endRemoveRows();
}
