/*
 * Writes and reads whole test files, and turns a failure to open or write one into an exception.
 */
#include "support/test_files.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvana::test {

QString TempFolder::Write(const QString& name, const QByteArray& bytes) const {
    WriteBytes(Path(name), bytes);
    return Path(name);
}

QByteArray TempFolder::Read(const QString& name) const {
    return ReadBytes(Path(name));
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QFile buffers what it is given, so a full disk may show only at the flush. A short write
    // counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

}  // namespace corvana::test
