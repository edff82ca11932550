#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <variant>

// The bytes of the file at `path`, which names it as the system does, byte for byte (a name in
// another system's encoding is still that file), up to `limit` bytes and one past it, so that
// a pipe or a device, which has no size to ask for beforehand, is known to be too large too.
// Or the system's reason it could not be read.
std::variant<QByteArray, QString> ReadWholeFile(const std::string& path, qint64 limit);

// `path` as a message shows it.
QString ShownPath(const std::string& path);
