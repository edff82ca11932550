#pragma once

#include "platform/AfxTypes.h"

#include <span>

// The program's resources, defined as data under res/ and looked up by id, as the
// class library looks them up in the executable's resource section.

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    ReadOnlyEdit,
    Label,
    NoPrefixLabel,  // ampersands shown literally
    RightAlignedLabel,
    WrappingLabel,  // lines broken between words to fit its width, as a static text does
    Icon,
    Dial,          // a clock face drawn on the canvas that the user can set
    Edit,          // a field the user types into
    PasswordEdit,  // a field whose typed text is shown as dots
    CheckBox,      // checked or not, with its text beside it
    DropDownList,  // one of a list, chosen; the list is filled by the dialog
    ListBox,       // one column of texts to pick from
    // Texts to pick from in columns, in a larger type, found by typing their first letters
    MultiColumnListBox,
    ReportList,  // rows of columns; the text holds the column headings, separated by tabs
    ReportGrid,  // a report list whose cells are chosen one at a time, not its rows
    ReadOnlyMultilineEdit,  // a text the dialog sets, lines wrapped to its width, scrolled
    BarChart,               // bars of counts per category; the text is the chart's title
};

struct ControlTemplate {
    ControlKind kind;
    int id;
    const char* text;  // for an icon control: unused, the icon comes from `iconId`
    int x, y, cx, cy;  // dialog units
    UINT iconId = 0;
    // Created without being shown, as a control without WS_VISIBLE: the dialog shows it when
    // it is wanted.
    bool hidden = false;
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    int cx, cy;  // dialog units
    const char* fontFace;
    int fontPoints;
    std::span<const ControlTemplate> controls;
};

// How a control follows a resizable dialog as it grows, in percent of the growth: moved right
// and down, made wider and taller. A dialog with a layout can be resized from its template's
// size up; one without keeps that size.
struct ControlLayout {
    int id;
    int moveX, moveY, sizeX, sizeY;
};

struct DialogLayout {
    UINT dialogId;
    std::span<const ControlLayout> controls;
};

// The program's own icon is installed as a vector image for the desktop; the window takes the
// fixed sizes, which are all a window icon is ever asked for.
struct IconTemplate {
    UINT id;
    std::span<const char* const> sizes;  // resource paths of the fixed-size PNG images
};

// Each returns nullptr for an id the program does not have.
const DialogTemplate* FindDialogTemplate(UINT id);
const DialogLayout* FindDialogLayout(UINT id);
const char* FindStringResource(UINT id);
const IconTemplate* FindIconTemplate(UINT id);
// The name a screen reader says for control `controlId` where the control's own text would
// not tell which one it is; nullptr where that text is its name.
const char* FindAccessibleName(int controlId);
// Whether a screen reader is told of each change of the text of label `controlId` unasked;
// every named label's spoken name carries its text either way.
bool AnnouncesTextChanges(int controlId);
// How control `controlId` is worked from the keyboard, for a screen reader's help; nullptr for a
// control worked as every control of its kind is.
const char* FindAccessibleHelp(int controlId);
