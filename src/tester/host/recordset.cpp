#include "tester/host/recordset.h"

#include <utility>

#include "foundation/attempt.h"

namespace corvana {
namespace {

constexpr char ObjectName[] = "Recordset";

/// The value in the form in which the column keeps it. The error never quotes it, for it may be a password.
QVariant Admit(const Recordset::Column& column, QVariant value) {
    if (!value.isValid() && column.nullable) return value;
    if (!value.convert(QMetaType(column.type))) throw Errors::TypeMismatch(ObjectName);
    if (column.type == QMetaType::QString && value.toString().size() > column.size) {
        throw Error(Errors::Overflow().Number(), ObjectName,
                    QString("The text is too long for the column \"%1\" (at most %2 characters)")
                        .arg(column.name, QString::number(column.size)));
    }
    return value;
}

}  // namespace

QVariant Recordset::Value(int row, int column) const {
    RequireCell(row, column);
    return rows_[row][column];
}

void Recordset::LoadRow(QVariantList cells) {
    cells.resize(columns_.size());
    beginInsertRows({}, rowCount(), rowCount());
    rows_.append(std::move(cells));
    endInsertRows();
}

void Recordset::LoadValue(int row, int column, const QVariant& value) {
    if (Value(row, column) == value) return;
    rows_[row][column] = value;
    emit dataChanged(index(row, column), index(row, column));
}

bool Recordset::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !Holds(index)) return false;
    // An editor that is opened and left hands back what it was given, however long that was.
    if (value == Value(index.row(), index.column())) return true;
    return Attempt(ObjectName, "setData",
                   [&] { LoadValue(index.row(), index.column(), Admit(columns_[index.column()], value)); });
}

bool Recordset::removeRows(int row, int count, const QModelIndex& parent) {
    if (row < 0 || count < 1 || count > rowCount(parent) - row) return false;
    beginRemoveRows({}, row, row + count - 1);
    rows_.remove(row, count);
    endRemoveRows();
    return true;
}

int Recordset::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int Recordset::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant Recordset::data(const QModelIndex& index, int role) const {
    if (!Holds(index)) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Value(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && columns_[index.column()].centred) return int{Qt::AlignCenter};
    return {};
}

QVariant Recordset::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return columns_[section].name;
}

Qt::ItemFlags Recordset::flags(const QModelIndex& index) const {
    if (!Holds(index)) return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, !IsLocked(index.row(), index.column()));
}

bool Recordset::Holds(const QModelIndex& index) const {
    return index.model() == this && hasIndex(index.row(), index.column());
}

void Recordset::RequireCell(int row, int column) const {
    if (!hasIndex(row, column)) throw Errors::SubscriptOutOfRange(ObjectName);
}

}  // namespace corvana
