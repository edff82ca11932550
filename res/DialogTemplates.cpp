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
            // Empty while no child's name is chosen.
            {NoPrefixLabel, IDC_CHILD_NAME, "", 448, 46, 71, 10},
            // Empty until the first problem; room for the score's second line to wrap.
            {WrappingLabel, IDC_PRACTICE_SCORE, "", 448, 58, 71, 25},
            // Over the two clock faces the canvas draws (x 80 and 500, y 130, 300 pixels).
            {Dial, IDC_START_DIAL, "", 42, 76, 158, 177},
            {Dial, IDC_END_DIAL, "", 263, 76, 158, 177},
            // Only while a time of day is told with 午前 or 午後: the keys under the hour keys,
            // and the half beside each hour field, left of it. Their texts are the core's.
            {PushButton, IDC_HALF_MORNING, "", 520, 131, 30, 17, 0, true},
            {PushButton, IDC_HALF_AFTERNOON, "", 550, 131, 30, 17, 0, true},
            {Label, IDC_START_HALF, "", 17, 31, 13, 11, 0, true},
            {Label, IDC_END_HALF, "", 275, 31, 13, 11, 0, true},
        });
    return c;
}

constexpr ControlTemplate kAboutControls[] = {
    {Icon, IDC_STATIC, nullptr, 14, 14, 21, 20, IDR_MAINFRAME},
    {NoPrefixLabel, IDC_STATIC, "Plumora, Version 1.0", 42, 14, 114, 8},
    {Label, IDC_STATIC, "Copyright (C) 2026 Plumora", 42, 26, 114, 8},
    {DefaultPushButton, IDOK, "OK", 113, 41, 50, 14},
};

// The child picks its own name or adds it; the texts are the child's. The list holds a class
// of 42 and the nameless row in three columns of fifteen, at the dialog's natural size and
// zoomed down for a netbook alike.
constexpr ControlTemplate kChildNameControls[] = {
    {Label, IDC_STATIC, "じぶんの なまえを えらんでね。", 7, 7, 310, 10},
    {MultiColumnListBox, IDC_CHILDNAME_LIST, "", 7, 19, 310, 240},
    {Label, IDC_STATIC, "なまえが なければ、入力して「ついか」。", 7, 264, 310, 10},
    {Edit, IDC_CHILDNAME_EDIT, "", 7, 276, 150, 14},
    {PushButton, IDC_CHILDNAME_ADD, "ついか", 161, 276, 36, 14},
    {WrappingLabel, IDC_CHILDNAME_MESSAGE, "", 7, 294, 310, 18},
    {DefaultPushButton, IDOK, "これにする", 203, 316, 55, 14},
    {PushButton, IDCANCEL, "やめる", 262, 316, 55, 14},
};

// The teacher's page: every child, then the selected child's skills, mistakes and days.
constexpr ControlTemplate kRecordControls[] = {
    {Label, IDC_RECORD_CHILDREN_LABEL,
     "子どもごとの記録（行を選ぶと、下にその子の内訳が出ます。見出しを押すと並べかえます）", 7, 5,
     340, 10},
    {ReportList, IDC_RECORD_CHILDREN,
     "名前\t問題数\t正解数\t最近20問の正答率\t今のレベル\t最後に練習した日", 7, 16, 340, 124},
    {Label, IDC_RECORD_SKILLS_LABEL, "選んだ子の、問題の種類ごとの記録", 7, 145, 340, 10},
    {ReportList, IDC_RECORD_SKILLS, "問題の種類\t問題数\t正解数\t間違いの内訳（多い順）", 7, 156,
     340, 66},
    {Label, IDC_RECORD_MISTAKES_LABEL, "選んだ子の間違いの内訳（多い順）", 7, 227, 340, 10},
    {ReadOnlyMultilineEdit, IDC_RECORD_MISTAKES, "", 7, 238, 340, 42},
    {BarChart, IDC_RECORD_CHART, "日ごとの正解と不正解", 353, 5, 240, 275},
    {PushButton, IDC_RECORD_CSV_CHILD, "この子を CSV に書き出す…", 7, 286, 110, 14},
    {PushButton, IDC_RECORD_CSV_ALL, "全員を CSV に書き出す…", 121, 286, 110, 14},
    {PushButton, IDC_RECORD_IMPORT, "CSV を読み込む…", 235, 286, 112, 14},
    {PushButton, IDC_RECORD_PDF_CHILD, "この子のまとめを PDF に…", 7, 302, 110, 14},
    {PushButton, IDC_RECORD_PDF_ALL, "全員のまとめを PDF に…", 121, 302, 110, 14},
    {PushButton, IDC_RECORD_CLASS_LIST, "名簿を読み込む…", 235, 302, 112, 14},
    {PushButton, IDC_RECORD_PARENT_PAGE, "保護者向けのページを PDF に…", 7, 334, 110, 14},
    {PushButton, IDC_RECORD_REVIEW, "ふくしゅうを作る…", 121, 318, 110, 14},
    // The levels there are come from the level table, when the page opens.
    {Label, IDC_RECORD_LEVEL_LABEL, "", 353, 288, 66, 10},
    {Edit, IDC_RECORD_LEVEL, "", 421, 286, 20, 14},
    {PushButton, IDC_RECORD_SET_LEVEL, "レベルを変える…", 445, 286, 70, 14},
    {PushButton, IDC_RECORD_DELETE, "この子の記録を消す…", 353, 302, 110, 14},
    {PushButton, IDC_RECORD_CLASS_VIEW, "クラス全体を見る…", 7, 318, 110, 14},
    {PushButton, IDC_RECORD_PRACTICE_LEVELS, "練習の設定…", 235, 318, 112, 14},
    {PushButton, IDC_RECORD_SCHOOL_SERVER, "学校のサーバー…", 121, 334, 110, 14},
    // Where the page's figures come from: the school's server, or this machine's record.
    {Label, IDC_RECORD_SOURCE, "", 235, 336, 302, 10},
    {DefaultPushButton, IDOK, "閉じる", 543, 302, 50, 14},
    {PushButton, IDC_RECORD_RENAME, "名前を変える…", 353, 318, 110, 14},
    {PushButton, IDC_RECORD_MERGE, "記録をまとめる…", 467, 318, 110, 14},
};

// As the page grows, the lists on the left take three fifths of the width and share the
// height; the chart takes the rest; the buttons keep to the bottom, and to the right edge on the
// right.
constexpr ControlLayout kRecordLayout[] = {
    {IDC_RECORD_CHILDREN_LABEL, 0, 0, 60, 0},
    {IDC_RECORD_CHILDREN, 0, 0, 60, 50},
    {IDC_RECORD_SKILLS_LABEL, 0, 50, 60, 0},
    {IDC_RECORD_SKILLS, 0, 50, 60, 20},
    {IDC_RECORD_MISTAKES_LABEL, 0, 70, 60, 0},
    {IDC_RECORD_MISTAKES, 0, 70, 60, 30},
    {IDC_RECORD_CHART, 60, 0, 40, 100},
    {IDC_RECORD_CSV_CHILD, 0, 100, 0, 0},
    {IDC_RECORD_CSV_ALL, 0, 100, 0, 0},
    {IDC_RECORD_IMPORT, 0, 100, 0, 0},
    {IDC_RECORD_PDF_CHILD, 0, 100, 0, 0},
    {IDC_RECORD_PDF_ALL, 0, 100, 0, 0},
    {IDC_RECORD_CLASS_LIST, 0, 100, 0, 0},
    {IDC_RECORD_REVIEW, 0, 100, 0, 0},
    {IDC_RECORD_LEVEL_LABEL, 60, 100, 0, 0},
    {IDC_RECORD_LEVEL, 60, 100, 0, 0},
    {IDC_RECORD_SET_LEVEL, 60, 100, 0, 0},
    {IDC_RECORD_DELETE, 60, 100, 0, 0},
    {IDC_RECORD_PARENT_PAGE, 0, 100, 0, 0},
    {IDC_RECORD_CLASS_VIEW, 0, 100, 0, 0},
    {IDC_RECORD_PRACTICE_LEVELS, 0, 100, 0, 0},
    {IDC_RECORD_RENAME, 0, 100, 0, 0},
    {IDC_RECORD_MERGE, 0, 100, 0, 0},
    {IDC_RECORD_SCHOOL_SERVER, 0, 100, 0, 0},
    {IDC_RECORD_SOURCE, 0, 100, 0, 0},
    // The window's own button, in the corner.
    {IDOK, 100, 100, 0, 0},
};

// The class at a glance: a cell per child and kind of problem, the selected cell's mistakes, and
// the selected child's or the class's weeks. The grid's kinds and the texts that name the
// record's thresholds are filled in when the view opens.
constexpr ControlTemplate kClassViewControls[] = {
    {Label, IDC_CLASS_GRID_LABEL, "", 7, 5, 606, 10},
    {ReportGrid, IDC_CLASS_GRID, "名前", 7, 16, 606, 200},
    {Label, IDC_CLASS_LEGEND, "", 7, 220, 606, 10},
    {Label, IDC_CLASS_MISTAKES_LABEL, "選んだセルの間違い（多い順）", 7, 236, 240, 10},
    {ReadOnlyMultilineEdit, IDC_CLASS_MISTAKES, "", 7, 247, 240, 129},
    {NoPrefixLabel, IDC_CLASS_TREND_LABEL, "", 253, 236, 220, 10},
    {Label, IDC_CLASS_TREND_SKILL_LABEL, "問題の種類:", 477, 236, 42, 10},
    {DropDownList, IDC_CLASS_TREND_SKILL, "", 521, 233, 92, 14},
    {BarChart, IDC_CLASS_TREND_CHART, "", 253, 250, 360, 126},
    {DefaultPushButton, IDOK, "閉じる", 563, 382, 50, 14},
};

// The grid takes the growth's height but for what the mistakes and the chart take.
constexpr ControlLayout kClassViewLayout[] = {
    {IDC_CLASS_GRID_LABEL, 0, 0, 100, 0},
    {IDC_CLASS_GRID, 0, 0, 100, 60},
    {IDC_CLASS_LEGEND, 0, 60, 100, 0},
    {IDC_CLASS_MISTAKES_LABEL, 0, 60, 0, 0},
    {IDC_CLASS_MISTAKES, 0, 60, 40, 40},
    {IDC_CLASS_TREND_LABEL, 40, 60, 60, 0},
    {IDC_CLASS_TREND_SKILL_LABEL, 100, 60, 0, 0},
    {IDC_CLASS_TREND_SKILL, 100, 60, 0, 0},
    {IDC_CLASS_TREND_CHART, 40, 60, 60, 40},
    {IDOK, 100, 100, 0, 0},
};

// What the class, or one child, practises. The levels' labels name the levels there are, and
// the choice of whose setting it is lists the selected child, when the box opens.
constexpr ControlTemplate kPracticeLevelsControls[] = {
    {Label, IDC_STATIC, "設定する相手:", 7, 9, 70, 10},
    {DropDownList, IDC_LEVELS_WHOSE, "", 80, 7, 133, 14},
    {WrappingLabel, IDC_LEVELS_NOTE, "", 7, 25, 206, 20},
    {Label, IDC_LEVELS_LOWEST_LABEL, "", 7, 51, 120, 10},
    {Edit, IDC_LEVELS_LOWEST, "", 130, 49, 24, 14},
    {Label, IDC_LEVELS_HIGHEST_LABEL, "", 7, 69, 120, 10},
    {Edit, IDC_LEVELS_HIGHEST, "", 130, 67, 24, 14},
    {WrappingLabel, IDC_STATIC,
     "2つを同じレベルにすると、そのレベルだけを練習します。子どもには、今のレベルだけが見えます"
     "。",
     7, 86, 206, 20},
    {CheckBox, IDC_LEVELS_MOVES, "レベルを自動で上げ下げする", 7, 109, 206, 12},
    {DefaultPushButton, IDOK, "OK", 106, 128, 52, 14},
    {PushButton, IDCANCEL, "キャンセル", 161, 128, 52, 14},
};

// The school's server, named as the database's own tools name one. The introduction, which
// says whether PLUMORA_SERVER decides, and the password file's name are filled in when the box
// opens.
constexpr ControlTemplate kSchoolServerControls[] = {
    {WrappingLabel, IDC_SERVER_INTRO, "", 7, 7, 246, 28},
    {Label, IDC_STATIC, "つなぎ方:", 7, 42, 60, 10},
    {DropDownList, IDC_SERVER_HOW, "", 70, 40, 183, 14},
    {Label, IDC_STATIC, "サービス名:", 7, 60, 60, 10},
    {Edit, IDC_SERVER_SERVICE, "", 70, 58, 183, 14},
    {Label, IDC_STATIC, "ホスト:", 7, 78, 60, 10},
    {Edit, IDC_SERVER_HOST, "", 70, 76, 120, 14},
    {Label, IDC_STATIC, "ポート:", 194, 78, 26, 10},
    {Edit, IDC_SERVER_PORT, "", 222, 76, 31, 14},
    {Label, IDC_STATIC, "データベース:", 7, 96, 60, 10},
    {Edit, IDC_SERVER_DATABASE, "", 70, 94, 183, 14},
    {Label, IDC_STATIC, "利用者名:", 7, 114, 60, 10},
    {Edit, IDC_SERVER_USER, "", 70, 112, 183, 14},
    {Label, IDC_STATIC, "パスワード:", 7, 132, 60, 10},
    {PasswordEdit, IDC_SERVER_PASSWORD, "", 70, 130, 183, 14},
    {WrappingLabel, IDC_SERVER_PASSFILE, "", 7, 148, 246, 18},
    {PushButton, IDC_SERVER_TRY, "つないでみる", 7, 170, 60, 14},
    {WrappingLabel, IDC_SERVER_RESULT, "", 71, 170, 182, 38},
    {WrappingLabel, IDC_STATIC,
     "答えを送る設定は、次にプログラムを始めたときから使われます。記録のページは、次に開いたときか"
     "ら"
     "サーバーを読みます。",
     7, 212, 246, 18},
    {DefaultPushButton, IDOK, "保存する", 146, 234, 52, 14},
    {PushButton, IDCANCEL, "キャンセル", 201, 234, 52, 14},
};

// Before a change to the record: a question for the adult, in the adult's words.
constexpr ControlTemplate kGrownUpGateControls[] = {
    {WrappingLabel, IDC_STATIC, "大人の方が操作してください。次の計算の答えを入力してください。", 7,
     7, 170, 20},
    {Label, IDC_GATE_QUESTION, "", 7, 31, 90, 12},
    {Edit, IDC_GATE_ANSWER, "", 100, 29, 77, 14},
    {WrappingLabel, IDC_GATE_MESSAGE, "", 7, 47, 170, 10},
    {DefaultPushButton, IDOK, "OK", 70, 61, 52, 14},
    {PushButton, IDCANCEL, "キャンセル", 125, 61, 52, 14},
};

// The teacher's line for a child's parents, before the page is saved.
constexpr ControlTemplate kParentCommentControls[] = {
    {WrappingLabel, IDC_STATIC,
     "保護者の方へのひとことを入力してください（なくてもかまいません）。ページの最後に載ります。",
     7, 7, 236, 20},
    {Edit, IDC_PARENT_COMMENT, "", 7, 30, 236, 14},
    {DefaultPushButton, IDOK, "次へ…", 136, 50, 52, 14},
    {PushButton, IDCANCEL, "キャンセル", 191, 50, 52, 14},
};

// Before a child is renamed, or merged into another: the child, and its new name or the child
// to merge into (the dialog shows the one it asks for, and sets the labels).
constexpr ControlTemplate kChildChangeControls[] = {
    {Label, IDC_CHILD_CHANGE_FROM_LABEL, "", 7, 9, 60, 10},
    {NoPrefixLabel, IDC_CHILD_CHANGE_FROM, "", 70, 9, 163, 10},
    {Label, IDC_CHILD_CHANGE_TO_LABEL, "", 7, 28, 60, 10},
    {DropDownList, IDC_CHILD_CHANGE_INTO, "", 70, 25, 163, 14, 0, true},
    {Edit, IDC_CHILD_CHANGE_NAME, "", 70, 25, 163, 14, 0, true},
    {DefaultPushButton, IDOK, "次へ", 128, 46, 52, 14},
    {PushButton, IDCANCEL, "キャンセル", 183, 46, 52, 14},
};

// For the adult who prints: plain, polite Japanese, but for the texts the sheet itself uses.
constexpr ControlTemplate kWorksheetControls[] = {
    {Label, IDC_STATIC, "レベル", 10, 11, 80, 10},
    {DropDownList, IDC_WORKSHEET_LEVEL, "", 95, 8, 95, 14},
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
        {IDD_CHILDNAME, "なまえ", 324, 337, kDialogFont, kDialogFontPoints, kChildNameControls},
        {IDD_RECORD, "きろく（先生・保護者の方へ）", 600, 352, kDialogFont, kDialogFontPoints,
         kRecordControls},
        {IDD_CLASS_VIEW, "クラス全体の記録", 620, 400, kDialogFont, kDialogFontPoints,
         kClassViewControls},
        {IDD_GROWNUP_GATE, "大人の方の確認", 184, 82, kDialogFont, kDialogFontPoints,
         kGrownUpGateControls},
        {IDD_CHILD_CHANGE, "", 240, 66, kDialogFont, kDialogFontPoints, kChildChangeControls},
        {IDD_WORKSHEET, "プリント", 200, 160, kDialogFont, kDialogFontPoints, kWorksheetControls},
        {IDD_PARENT_COMMENT, "保護者向けのページ", 250, 71, kDialogFont, kDialogFontPoints,
         kParentCommentControls},
        {IDD_PRACTICE_LEVELS, "練習の設定", 220, 149, kDialogFont, kDialogFontPoints,
         kPracticeLevelsControls},
        {IDD_SCHOOL_SERVER, "学校のサーバー", 260, 255, kDialogFont, kDialogFontPoints,
         kSchoolServerControls},
    };
    for (const DialogTemplate& tmpl : templates) {
        if (tmpl.id == id) {
            return &tmpl;
        }
    }
    return nullptr;
}

const DialogLayout* FindDialogLayout(UINT id) {
    static const DialogLayout layouts[] = {
        {IDD_RECORD, kRecordLayout},
        {IDD_CLASS_VIEW, kClassViewLayout},
    };
    for (const DialogLayout& layout : layouts) {
        if (layout.dialogId == id) {
            return &layout;
        }
    }
    return nullptr;
}
