#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A private folder for the file-based targets, on a memory file system when there is one so
// that thousands of runs a second stay possible. It lives as long as the fuzzer process.
inline const QString& FuzzFolder() {
    static QTemporaryDir folder(QDir("/dev/shm").exists()
                                    ? QStringLiteral("/dev/shm/vexlet-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/vexlet-fuzz-XXXXXX"));
    static const QString path = folder.path() + QLatin1Char('/');
    return path;
}

inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void WriteFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// A broken promise of the code under test: stop here so libFuzzer keeps the input.
inline void FuzzCheck(bool holds) {
    if (!holds)
        std::abort();
}
