#include "tester/windows/log_rows.h"

#include <utility>

#include <QFont>
#include <QPalette>
#include <QTextDocument>

namespace corvana {
namespace {

QColor ColourOf(qint32 level) {
    switch (level) {
        case LogLevel::Error:
            return {255, 0, 0};
        case LogLevel::SevereWarning:
        case LogLevel::Warning:
            return {255, 128, 0};
        case LogLevel::Detail:
            return QPalette().color(QPalette::Active, QPalette::Highlight);
        case LogLevel::Todo:
            return {0, 0, 255};
        default:
            return QPalette().color(QPalette::Active, QPalette::Text);
    }
}

QFont FontOf(qint32 level) {
    QFont font;
    font.setBold(level == LogLevel::Error || level == LogLevel::SevereWarning);
    return font;
}

QString TextOf(const LogLine& line, int column) {
    if (column == LogRows::Type) return line.type;
    if (column == LogRows::Time) return line.time.toString(u"HH:mm:ss");
    return QString(line.text).replace("\r\n", " ").replace('\n', ' ');
}

}  // namespace

void LogRows::Add(const LogLine& line, qint32 lineCountMax) {
    waiting_.append(line);
    lineCountMax_ = lineCountMax;
}

void LogRows::Publish() {
    if (waiting_.isEmpty()) return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(waiting_.size()) - 1);
    rows_.append(std::exchange(waiting_, {}));
    endInsertRows();

    const int excess = rowCount() - lineCountMax_;
    if (lineCountMax_ == 0 || excess <= 0) return;
    beginRemoveRows({}, 0, excess - 1);
    rows_.remove(0, excess);
    endRemoveRows();
}

void LogRows::Clear() {
    beginResetModel();
    rows_ = {};
    waiting_ = {};
    endResetModel();
}

int LogRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant LogRows::data(const QModelIndex& index, int role) const {
    if (!hasIndex(index.row(), index.column())) return {};
    const LogLine& line = rows_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return TextOf(line, index.column());
        case Qt::ForegroundRole:
            return ColourOf(line.level);
        case Qt::FontRole:
            return FontOf(line.level);
        case Qt::ToolTipRole:
            return Qt::convertFromPlainText(line.text, Qt::WhiteSpaceNormal);
        default:
            return {};
    }
}

QVariant LogRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QStringList{"Type", "Description", "Time"}.value(section);
}

}  // namespace corvana
