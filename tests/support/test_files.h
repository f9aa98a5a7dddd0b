#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace corvana::test {

/// A folder that is removed with all it holds.
class TempFolder {
public:
    QString Path() const { return folder_.path(); }
    QString Path(const QString& name) const { return folder_.filePath(name); }

    /// Writes a file, making the folders on its way, and gives its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir folder_;
};

/// Both throw when they cannot do it.
void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

}  // namespace corvana::test
