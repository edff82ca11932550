/*
 * Resolves an icon id to a table entry holding its image paths in the Qt resource system; an id
 * not in the table yields nullptr.
 */
#include "platform/Resources.h"
#include "res/resource.h"

namespace {

constexpr const char* kIconSizes[] = {
    ":/plumora/16/io.github.plumora.Plumora.png",
    ":/plumora/32/io.github.plumora.Plumora.png",
    ":/plumora/256/io.github.plumora.Plumora.png",
};

constexpr IconTemplate kIcons[] = {
    {IDR_MAINFRAME, kIconSizes},
};

}  // namespace

const IconTemplate* FindIconTemplate(UINT id) {
    for (const IconTemplate& icon : kIcons) {
        if (icon.id == id) {
            return &icon;
        }
    }
    return nullptr;
}
