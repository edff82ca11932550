/*
 * Resolves a string id to static text by scanning a constant table; callers must handle nullptr,
 * the result for an id not listed.
 */
#include "platform/Resources.h"
#include "res/resource.h"

namespace {

struct StringResource {
    UINT id;
    const char* text;
};

constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "バージョン情報 Plumora(&A)..."},
    {IDP_SOCKETS_INIT_FAILED, "Windows ソケットの初期化に失敗しました。"},
};

}  // namespace

const char* FindStringResource(UINT id) {
    for (const StringResource& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
