#include "platform/Resources.h"
#include "res/resource.h"

#include <array>
#include <string>
#include <vector>

namespace {

using enum ControlKind;

constexpr const char* kDialogFont = "MS UI Gothic";
constexpr int kDialogFontPoints = 9;

// Keypads follow a grid rule: key n of a pad sits in column n mod columns, row n div columns.
struct KeypadRule {
    int firstId;
    int count;
    int columns;
    int left, top;
    int keySize;
};

constexpr KeypadRule kHourKeys{IDC_HOUR_0, 12, 3, 520, 30, 20};
constexpr KeypadRule kMinuteKeys{IDC_MINUTE_0, 60, 5, 520, 160, 12};

const char* KeyText(int n) {
    static const std::array<std::string, 60> texts = [] {
        std::array<std::string, 60> numbers;
        for (int i = 0; i < 60; ++i) {
            numbers[i] = std::to_string(i);
        }
        return numbers;
    }();
    return texts.at(n).c_str();
}

void AddKeypad(std::vector<ControlTemplate>& controls, const KeypadRule& pad) {
    for (int n = 0; n < pad.count; ++n) {
        controls.push_back({PushButton, pad.firstId + n, KeyText(n),
                            pad.left + pad.keySize * (n % pad.columns),
                            pad.top + pad.keySize * (n / pad.columns), pad.keySize, pad.keySize});
    }
}

std::vector<ControlTemplate> LessonControls() {
    std::vector<ControlTemplate> c = {
        {PushButton, IDC_SOLVE_START, "←これを求める", 64, 7, 51, 13},
        {PushButton, IDC_SOLVE_ELAPSED, "←これを求める", 205, 7, 51, 13},
        {PushButton, IDC_SOLVE_END, "←これを求める", 319, 7, 51, 13},
        {ReadOnlyEdit, IDC_SOLVE_PROMPT, "", 421, 8, 69, 12},
        {ReadOnlyEdit, IDC_START_HOUR, "", 31, 28, 20, 15},
        {ReadOnlyEdit, IDC_START_MINUTE, "", 65, 28, 20, 15},
        {ReadOnlyEdit, IDC_ELAPSED_HOURS, "", 159, 28, 20, 15},
        {ReadOnlyEdit, IDC_ELAPSED_MINUTES, "", 200, 28, 20, 15},
        {ReadOnlyEdit, IDC_END_HOUR, "", 288, 28, 20, 15},
        {ReadOnlyEdit, IDC_END_MINUTE, "", 322, 28, 20, 15},
        {PushButton, IDC_INPUT_START, "←これを入力", 97, 28, 43, 13},
        {PushButton, IDC_INPUT_ELAPSED, "←これを入力", 231, 28, 43, 13},
        {PushButton, IDC_INPUT_END, "←これを入力", 353, 28, 43, 13},
        {ReadOnlyEdit, IDC_INPUT_PROMPT, "", 421, 28, 69, 12},
        {Label, IDC_STATIC, "ここで「時」を入力", 524, 20, 52, 8},
    };
    AddKeypad(c, kHourKeys);
    c.push_back({PushButton, IDC_CLEAR_HOUR, "「時」をけす", 520, 110, 60, 20});
    c.push_back({Label, IDC_STATIC, "ここで「分」を入力", 524, 150, 52, 8});
    AddKeypad(c, kMinuteKeys);
    c.insert(
        c.end(),
        {
            {PushButton, IDC_CLEAR_MINUTE, "「分」をけす", 520, 304, 60, 20},
            {PushButton, IDC_STEP1_BEGIN, "(1)はじめにおしましょう。", 10, 332, 90, 25},
            {PushButton, IDC_STEP2_DRAW_HANDS, "(2)はりをかいてみましょう。", 110, 332, 90, 25},
            {PushButton, IDC_STEP3_MOVE_HANDS, "(3)はりをうごかしましょう。", 210, 332, 90, 25},
            {PushButton, IDC_STEP4_WHAT_HAPPENS, "(4)なにがおきるかな？", 310, 332, 90, 25},
            {DefaultPushButton, IDOK, "おしまい", 520, 342, 37, 14},
            {Label, IDC_STATIC, "はじまり", 32, 10, 23, 11},
            {Label, IDC_STATIC, "おわり", 292, 10, 21, 11},
            {Label, IDC_STATIC, "時", 53, 31, 8, 11},
            {Label, IDC_STATIC, "分", 86, 31, 8, 11},
            {Label, IDC_STATIC, "時", 310, 32, 8, 11},
            {Label, IDC_STATIC, "分", 343, 32, 8, 11},
            {Label, IDC_STATIC, "かかった時間", 159, 10, 39, 11},
            {Label, IDC_STATIC, "時間", 181, 32, 15, 11},
            {Label, IDC_STATIC, "分", 221, 32, 8, 11},
            {RightAlignedLabel, IDC_TICK_COUNTER, "0", 560, 346, 27, 8},
            {PushButton, IDC_PRACTICE, "れんしゅうもんだい", 410, 332, 100, 25},
            // Empty until the first problem; room for the score's second line to wrap.
            {WrappingLabel, IDC_PRACTICE_SCORE, "", 448, 46, 71, 25},
            // Over the two clock faces the canvas draws (x 80 and 500, y 130, 300 pixels).
            {Dial, IDC_START_DIAL, "", 42, 76, 158, 177},
            {Dial, IDC_END_DIAL, "", 263, 76, 158, 177},
        });
    return c;
}

constexpr ControlTemplate kAboutControls[] = {
    {Icon, IDC_STATIC, nullptr, 14, 14, 21, 20, IDR_MAINFRAME},
    {NoPrefixLabel, IDC_STATIC, "Plumora, Version 1.0", 42, 14, 114, 8},
    {Label, IDC_STATIC, "Copyright (C) 2026 Plumora", 42, 26, 114, 8},
    {DefaultPushButton, IDOK, "OK", 113, 41, 50, 14},
};

// For the adult who prints: plain, polite Japanese, but for the texts the sheet itself uses.
constexpr ControlTemplate kWorksheetControls[] = {
    {Label, IDC_STATIC, "レベル", 10, 11, 80, 10},
    {DropDownList, IDC_WORKSHEET_LEVEL, "", 95, 8, 60, 14},
    {Label, IDC_STATIC, "1ページの問題の数", 10, 29, 80, 10},
    {DropDownList, IDC_WORKSHEET_PROBLEMS, "", 95, 26, 60, 14},
    {Label, IDC_STATIC, "ページ数", 10, 47, 80, 10},
    {DropDownList, IDC_WORKSHEET_PAGES, "", 95, 44, 60, 14},
    {CheckBox, IDC_WORKSHEET_ANSWERS, "こたえのページも", 10, 63, 150, 12},
    {CheckBox, IDC_WORKSHEET_NAME_LINE, "名前を書く欄を付ける", 10, 78, 150, 12},
    {Label, IDC_STATIC, "プリントの番号", 10, 97, 80, 10},
    {Edit, IDC_WORKSHEET_NUMBER, "", 95, 94, 60, 14},
    {WrappingLabel, IDC_STATIC, "同じ番号で、同じ問題をもう一度印刷できます。", 10, 112, 180, 18},
    {PushButton, IDC_WORKSHEET_SAVE_PDF, "PDFにほぞん…", 10, 136, 60, 16},
    {PushButton, IDC_WORKSHEET_PRINT, "いんさつ…", 75, 136, 60, 16},
    {PushButton, IDCANCEL, "閉じる", 140, 136, 50, 16},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(UINT id) {
    static const std::vector<ControlTemplate> lessonControls = LessonControls();
    static const DialogTemplate templates[] = {
        {IDD_ABOUTBOX, "バージョン情報 Plumora", 170, 62, kDialogFont, kDialogFontPoints,
         kAboutControls},
        {IDD_PLUMORA_DIALOG, "Kelvora！！", 594, 364, kDialogFont, kDialogFontPoints,
         lessonControls},
        {IDD_WORKSHEET, "プリント", 200, 160, kDialogFont, kDialogFontPoints, kWorksheetControls},
    };
    for (const DialogTemplate& tmpl : templates) {
        if (tmpl.id == id) {
            return &tmpl;
        }
    }
    return nullptr;
}
