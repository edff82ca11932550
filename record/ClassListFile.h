#pragma once

#include "core/ClassList.h"

#include <QString>

#include <variant>

// Why a class list's file gave no names.
struct ClassListFileRefusal {
    // For the adult who chose the file.
    QString message;
    // The file could not be read at all, rather than refused for what it holds.
    bool unreadable = false;
};

// The names of the class list at `path`, in its order and normalized, or why there are none.
// The file is UTF-8 (with or without a byte order mark), UTF-16 with one, or Shift_JIS as
// Japanese spreadsheets write it. `path` names the file as the system does, byte for byte.
std::variant<std::vector<std::string>, ClassListFileRefusal> ReadClassListFile(
    const std::string& path);
