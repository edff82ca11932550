#include "platform/IconResource.h"

#include "platform/Resources.h"

#include <QCoreApplication>

#include <map>
#include <memory>

namespace {

std::map<UINT, std::unique_ptr<IconResource>>& IconCache() {
    static std::map<UINT, std::unique_ptr<IconResource>> cache;
    return cache;
}

}  // namespace

HICON AfxLoadIcon(UINT id) {
    auto& cache = IconCache();
    if (const auto it = cache.find(id); it != cache.end()) {
        return it->second.get();
    }
    const IconTemplate* tmpl = FindIconTemplate(id);
    if (!tmpl) {
        return nullptr;
    }
    if (cache.empty()) {
        // Icons hold pixmaps, which must go before the application object does.
        qAddPostRoutine([] { IconCache().clear(); });
    }
    auto resource = std::make_unique<IconResource>();
    resource->icon.addFile(QString::fromUtf8(tmpl->scalable));
    for (const char* path : tmpl->sizes) {
        resource->icon.addFile(QString::fromUtf8(path));
    }
    return cache.emplace(id, std::move(resource)).first->second.get();
}

QIcon IconOf(HICON icon) {
    return icon ? icon->icon : QIcon();
}
