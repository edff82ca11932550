#pragma once

#include "platform/AfxTypes.h"

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

class CWnd;

// A routing table is data: one static table per window class, each entry naming a message
// (for commands: a notification code and a control id or id range) and a member handler of
// that class. A window searches its own table first, then its base class's, then falls back
// to the default processing. Entries are made only through `Route<T>`, whose factories
// accept exactly the handler signature each message needs, so a wrong handler cannot compile.

class MessageMap {
public:
    explicit constexpr MessageMap(const MessageMap* base) : m_base(base) {}
    MessageMap(const MessageMap&) = delete;
    MessageMap& operator=(const MessageMap&) = delete;

    const MessageMap* Base() const { return m_base; }

    // Runs the matching handler on `target`, which is an object of the table's class.
    virtual bool Dispatch(CWnd& target, const MSG& msg, LRESULT& result) const = 0;

protected:
    ~MessageMap() = default;

private:
    const MessageMap* m_base;
};

template <class T>
class MessageEntry {
public:
    using Plain = void (T::*)();
    using Indexed = void (T::*)(int index);
    using Timer = void (T::*)(UINT_PTR timerId);
    using SysCommand = void (T::*)(UINT commandId, LPARAM lParam);
    using IconQuery = HICON (T::*)();
    using Mouse = void (T::*)(UINT flags, CPoint point);

    bool Matches(const MSG& msg) const {
        if (msg.message != m_message) {
            return false;
        }
        if (m_message != WM_COMMAND) {
            return true;
        }
        const int id = static_cast<short>(LOWORD(msg.wParam));
        return HIWORD(msg.wParam) == m_code && id >= m_firstId && id <= m_lastId;
    }

    LRESULT Invoke(T& target, const MSG& msg) const {
        struct Call {
            T& target;
            const MSG& msg;
            int index;
            LRESULT operator()(Plain h) const { return (target.*h)(), 0; }
            LRESULT operator()(Indexed h) const { return (target.*h)(index), 0; }
            LRESULT operator()(Timer h) const { return (target.*h)(msg.wParam), 0; }
            LRESULT operator()(SysCommand h) const {
                return (target.*h)(static_cast<UINT>(msg.wParam), msg.lParam), 0;
            }
            LRESULT operator()(IconQuery h) const {
                return reinterpret_cast<LRESULT>((target.*h)());
            }
            LRESULT operator()(Mouse h) const {
                return (target.*h)(static_cast<UINT>(msg.wParam),
                                   CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam))),
                       0;
            }
        };
        const int index = static_cast<short>(LOWORD(msg.wParam)) - m_firstId;
        return std::visit(Call{target, msg, index}, m_handler);
    }

private:
    template <class>
    friend struct Route;
    using Handler = std::variant<Plain, Indexed, Timer, SysCommand, IconQuery, Mouse>;

    MessageEntry(UINT message, UINT code, int firstId, int lastId, Handler handler)
        : m_message(message),
          m_code(code),
          m_firstId(firstId),
          m_lastId(lastId),
          m_handler(handler) {}

    UINT m_message;
    UINT m_code;
    int m_firstId;
    int m_lastId;
    Handler m_handler;
};

template <class T>
struct Route {
    using Entry = MessageEntry<T>;

    // A click on control `id`.
    static Entry Clicked(int id, typename Entry::Plain h) {
        return {WM_COMMAND, BN_CLICKED, id, id, h};
    }
    // A click on any control from `firstId` to `lastId`; the handler gets id - firstId.
    static Entry ClickedRange(int firstId, int lastId, typename Entry::Indexed h) {
        return {WM_COMMAND, BN_CLICKED, firstId, lastId, h};
    }
    // The selection of list `id` moved to another row; or the user chose another item of
    // drop-down list `id` (CBN_SELCHANGE is the same code).
    static Entry SelChange(int id, typename Entry::Plain h) {
        return {WM_COMMAND, LBN_SELCHANGE, id, id, h};
    }
    // A row of list `id` was double-clicked.
    static Entry DblClk(int id, typename Entry::Plain h) {
        return {WM_COMMAND, LBN_DBLCLK, id, id, h};
    }
    static Entry Paint(typename Entry::Plain h) { return {WM_PAINT, 0, 0, 0, h}; }
    static Entry Destroy(typename Entry::Plain h) { return {WM_DESTROY, 0, 0, 0, h}; }
    static Entry Timer(typename Entry::Timer h) { return {WM_TIMER, 0, 0, 0, h}; }
    static Entry SysCommand(typename Entry::SysCommand h) { return {WM_SYSCOMMAND, 0, 0, 0, h}; }
    static Entry QueryDragIcon(typename Entry::IconQuery h) {
        return {WM_QUERYDRAGICON, 0, 0, 0, h};
    }
    // The left button pressed, the pointer moved (with or without a button) and the left button
    // let go, over the client area or anywhere while the window has the capture.
    static Entry LButtonDown(typename Entry::Mouse h) { return {WM_LBUTTONDOWN, 0, 0, 0, h}; }
    static Entry MouseMove(typename Entry::Mouse h) { return {WM_MOUSEMOVE, 0, 0, 0, h}; }
    static Entry LButtonUp(typename Entry::Mouse h) { return {WM_LBUTTONUP, 0, 0, 0, h}; }
};

template <class T>
class MessageMapOf final : public MessageMap {
public:
    // A table with no base table to search after it.
    MessageMapOf(std::nullptr_t, std::initializer_list<MessageEntry<T>> entries)
        : MessageMap(nullptr), m_entries(entries) {}
    // Chained to a base class's table. Any other table would run its handlers on an object
    // of the wrong class, so it does not fit here.
    template <class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
        MessageMapOf(const MessageMapOf<Base>* base, std::initializer_list<MessageEntry<T>> entries)
        : MessageMap(base), m_entries(entries) {}

    bool Dispatch(CWnd& target, const MSG& msg, LRESULT& result) const override {
        for (const MessageEntry<T>& entry : m_entries) {
            if (entry.Matches(msg)) {
                result = entry.Invoke(static_cast<T&>(target), msg);
                return true;
            }
        }
        return false;
    }

private:
    std::vector<MessageEntry<T>> m_entries;
};
