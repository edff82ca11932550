#pragma once

#include "platform/CString.h"

// Parts of the program that only some users need live in libraries of their own, installed
// beside the class library, and are loaded the first time they are asked for. A loaded library
// stays loaded until the program ends, so what it handed out stays valid.
struct LibraryModule;
using HMODULE = LibraryModule*;
using FARPROC = void (*)();

// The program's library `name` as the build names it ("plumora_teacher"), loaded from the
// folder the class library was loaded from; nullptr when it cannot be, with the file and the
// system's reason on standard error. Asking again returns the same module.
HMODULE AfxLoadLibrary(const char* name);
// The file AfxLoadLibrary loads for `name`, for a message that names it.
CString AfxLibraryPath(const char* name);
// The C function `procName` the module exports; nullptr, said on standard error, when it has
// none or the module is null.
FARPROC GetProcAddress(HMODULE module, const char* procName);

// What a part's library hands out through its one entry, `extern "C" const Part* entry()`;
// nullptr when the library or its entry cannot be found.
template <typename Part>
const Part* AfxLoadPart(const char* library, const char* entry) {
    using Entry = const Part* (*)();
    const auto handOut = reinterpret_cast<Entry>(GetProcAddress(AfxLoadLibrary(library), entry));
    return handOut ? handOut() : nullptr;
}
