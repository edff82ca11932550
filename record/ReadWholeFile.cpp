/*
 * Reads a file through a descriptor opened with the path's raw bytes, giving its content or an
 * error text, and turns such paths into text for messages.
 */
#include "record/ReadWholeFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

std::variant<QByteArray, QString> ReadWholeFile(const std::string& path, qint64 limit) {
    // The toolkit's own names are Unicode, which not every name on a disk is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    QFile file;
    // The QFile owns the descriptor only once this succeeds; until then it must be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    QByteArray bytes = file.read(limit + 1);
    // A failed read can return an empty array just as an empty file does, so the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    return bytes;
}

QString ShownPath(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}
