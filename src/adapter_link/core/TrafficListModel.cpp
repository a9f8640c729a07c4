#include "adapter_link/core/TrafficListModel.h"

#include <algorithm>

TrafficListModel::TrafficListModel(int capacity, QObject* parent)
    : QAbstractListModel(parent), m_capacity(std::max(capacity, 2))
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

void TrafficListModel::append(const QString& record)
{
    if (static_cast<int>(m_records.size()) >= m_capacity)
        dropOldest(std::max(1, m_capacity / 10));
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_records.push_back(record);
    endInsertRows();
}

void TrafficListModel::clear()
{
    beginResetModel();
    m_records.clear();
    endResetModel();
}

QString TrafficListModel::record(int row) const
{
    return m_records.at(static_cast<size_t>(row));
}

void TrafficListModel::dropOldest(int count)
{
    count = std::min(count, rowCount());
    beginRemoveRows(QModelIndex(), 0, count - 1);
    m_records.erase(m_records.begin(), m_records.begin() + count);
    endRemoveRows();
}
