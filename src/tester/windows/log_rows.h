#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "foundation/log_view.h"

namespace corvana {

/// The rows of the debug list. New lines wait until Publish, since telling a view costs more the longer it is.
class LogRows final : public QAbstractTableModel {
public:
    enum Column : int { Type, Description, Time, ColumnCount };

    void Add(const LogLine& line, qint32 lineCountMax);
    /// Appends the waiting lines, and drops the oldest rows beyond the cap that came with the last one.
    void Publish();
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<LogLine> rows_;
    QList<LogLine> waiting_;
    qint32 lineCountMax_ = 0;
};

}  // namespace corvana
