#include "platform/AfxLoadLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

struct LibraryModule {
    QLibrary library;
};

namespace {

// Any address inside this library, to ask the dynamic loader where it was loaded from.
const char kInsideThisLibrary = 0;

// The program's libraries are installed together, and built together in the build tree; the
// one the loader found this library in holds the others, whatever the executable's place.
QString LibraryFolder() {
    Dl_info info{};
    if (dladdr(&kInsideThisLibrary, &info) == 0 || !info.dli_fname) {
        return QString();
    }
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

std::map<std::string, std::unique_ptr<LibraryModule>>& LoadedModules() {
    static std::map<std::string, std::unique_ptr<LibraryModule>> loaded;
    return loaded;
}

void SayLoadFault(const QString& reason) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(reason));
}

}  // namespace

CString AfxLibraryPath(const char* name) {
    const QString file = QStringLiteral("lib%1.so").arg(QString::fromUtf8(name));
    return CString(QDir(LibraryFolder()).filePath(file).toUtf8().constData());
}

HMODULE AfxLoadLibrary(const char* name) {
    auto& loaded = LoadedModules();
    if (const auto it = loaded.find(name); it != loaded.end()) {
        return it->second.get();
    }
    auto module = std::make_unique<LibraryModule>();
    module->library.setFileName(QString::fromUtf8(AfxLibraryPath(name).GetString()));
    if (!module->library.load()) {
        SayLoadFault(module->library.errorString());
        return nullptr;
    }
    return loaded.emplace(name, std::move(module)).first->second.get();
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
    if (!module) {
        return nullptr;
    }
    const FARPROC proc = module->library.resolve(procName);
    if (!proc) {
        SayLoadFault(module->library.errorString());
    }
    return proc;
}
