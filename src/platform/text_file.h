#pragma once

// The contents of ordinary files. Every failure is an Error whose description names the file and the reason.

#include <functional>

#include <QByteArrayView>
#include <QString>

namespace corvana::FileSystem {

inline constexpr QStringView LineEnd = u"\r\n";

QString ReadTextFile(const QString& path);
/// Writes UTF-8. A file that is there, read-only or not, is replaced whole or not at all.
void WriteTextFile(const QString& path, const QString& text);
/// Creates a missing file. An existing one keeps its code page for as long as that can hold the text.
void AppendToTextFile(const QString& path, const QString& text);
/// Fails when anything of that name exists.
void CreateEmptyFile(const QString& path);

/// Replaces the target as WriteTextFile does.
void CopyFileTo(const QString& source, const QString& target);
void ReadInChunks(const QString& path, qsizetype chunkSize, const std::function<void(QByteArrayView)>& take);

}  // namespace corvana::FileSystem
