#pragma once

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// Real input through the X server's XTEST extension: the pointer moves, the button and the
// keys go down and up as a person's would, and the window system delivers them to whichever
// window is there, not the test to a widget of its choice.
namespace xtest {

inline Display* XDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

inline bool Available() {
    int event = 0, error = 0, major = 0, minor = 0;
    Display* display = XDisplay();
    return display && XTestQueryExtension(display, &event, &error, &major, &minor);
}

// A left click at `global`, in the screen's pixels.
inline void ClickAt(QPoint global) {
    Display* display = XDisplay();
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// Clicks the middle of `button` and waits until the toolkit has delivered the click.
inline bool Click(QAbstractButton* button, int timeoutMs = 5000) {
    bool clicked = false;
    QPointer<QAbstractButton> guard(button);
    const auto connection =
        QObject::connect(button, &QAbstractButton::clicked, button, [&clicked] { clicked = true; });
    ClickAt(button->mapToGlobal(button->rect().center()));
    const bool arrived = QTest::qWaitFor([&clicked] { return clicked; }, timeoutMs);
    if (guard) {
        QObject::disconnect(connection);
    }
    return arrived;
}

// A key pressed and released, `keysym` as X names it (XK_F11, XK_Return, XK_Escape).
inline void PressKey(KeySym keysym) {
    Display* display = XDisplay();
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

// A key that types `keysym` though no key of the keyboard has it (a kana on a keyboard laid
// out for letters): a key with nothing on it is given the keysym for the press, as xdotool does,
// and given back once `typed` says the press has arrived. False when the keyboard has no key
// to spare or the press did not arrive.
inline bool PressUnmappedKey(KeySym keysym, const std::function<bool()>& typed,
                             int timeoutMs = 5000) {
    Display* display = XDisplay();
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int perCode = 0;
    KeySym* mapping = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode),
                                          maxCode - minCode + 1, &perCode);
    int spare = 0;
    for (int code = maxCode; code >= minCode && spare == 0; --code) {
        const KeySym* symbols = mapping + (code - minCode) * perCode;
        if (std::all_of(symbols, symbols + perCode, [](KeySym s) { return s == NoSymbol; })) {
            spare = code;
        }
    }
    XFree(mapping);
    if (spare == 0) {
        return false;
    }
    KeySym given[] = {keysym, keysym};
    XChangeKeyboardMapping(display, spare, 2, given, 1);
    XSync(display, False);
    // The toolkit reads the new mapping from the server's notice of it before the key comes.
    QTest::qWait(100);
    XTestFakeKeyEvent(display, static_cast<unsigned>(spare), True, CurrentTime);
    XTestFakeKeyEvent(display, static_cast<unsigned>(spare), False, CurrentTime);
    XFlush(display);
    const bool arrived = QTest::qWaitFor(typed, timeoutMs);
    KeySym none[] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display, spare, 2, none, 1);
    XSync(display, False);
    return arrived;
}

}  // namespace xtest
