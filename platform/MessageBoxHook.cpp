/*
 * Keeps one hook for the whole process in a function-local static, built empty on first use.
 */
#include "platform/MessageBoxHook.h"

#include <utility>

namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

const MessageBoxHook& CurrentMessageBoxHook() {
    return Hook();
}
