#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>

namespace corvana {

/// The rows behind a grid. A Null cell is an invalid QVariant. Which row is current is the view's business.
///
/// A column's size limits what is entered, never what is loaded: a longer text that came from the settings file or from
/// a plug-in is held whole, so that showing it in a grid cannot change it.
class Recordset : public QAbstractTableModel {
public:
    static constexpr qsizetype TextSize = 255;

    struct Column {
        QString name;
        QMetaType::Type type = QMetaType::QString;
        qsizetype size = TextSize;  ///< In characters.
        bool nullable = false;
        bool locked = false;  ///< The grid does not open its own editor there.
        bool centred = false;
    };

    explicit Recordset(QList<Column> columns) : columns_(std::move(columns)) {}

    /// Throws for a cell that does not exist.
    QVariant Value(int row, int column) const;
    /// The cell as text; empty when it is Null.
    QString FieldValueOrEmpty(int row, int column) const { return Value(row, column).toString(); }

    /// Appends a row; columns beyond the cells given are Null.
    void LoadRow(QVariantList cells);
    void LoadValue(int row, int column, const QVariant& value);

    /// Enters a value, in a locked column too. One that the column cannot hold is reported and refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    virtual bool IsLocked(int /*row*/, int column) const { return columns_[column].locked; }

private:
    bool Holds(const QModelIndex& index) const;
    void RequireCell(int row, int column) const;

    QList<Column> columns_;
    QList<QVariantList> rows_;
};

}  // namespace corvana
