/*
 * Maps each control kind to the function that makes its window, filled by registration and read at
 * creation.
 */
#include "platform/ControlClasses.h"

#include <map>

namespace {

std::map<ControlKind, ControlWindowMaker>& RegisteredClasses() {
    // Built on first use, so a registration during static initialisation finds it ready.
    static std::map<ControlKind, ControlWindowMaker> classes;
    return classes;
}

}  // namespace

void AfxRegisterControlClass(ControlKind kind, ControlWindowMaker make) {
    RegisteredClasses()[kind] = make;
}

QWidget* AfxCreateControlWindow(ControlKind kind, const QString& text, QWidget* parent) {
    const auto& classes = RegisteredClasses();
    const auto it = classes.find(kind);
    return it != classes.end() ? it->second(text, parent) : nullptr;
}
