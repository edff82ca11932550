#include "platform/Resources.h"
#include "res/resource.h"

#include <map>
#include <string>

namespace {

struct AccessibleName {
    int id;
    const char* name;
    // A label whose every change a listener should hear without asking. Not the tick counter:
    // it changes with every tick, several times a second, and would drown everything else.
    bool announcesChanges = false;
};

// Controls whose own text does not tell a listener which one they are: the empty time fields,
// the prompts, the counter's bare number, and buttons that share a text with others.
constexpr AccessibleName kNames[] = {
    {IDC_START_HOUR, "はじまり 時"},
    {IDC_START_MINUTE, "はじまり 分"},
    {IDC_ELAPSED_HOURS, "かかった時間 時間"},
    {IDC_ELAPSED_MINUTES, "かかった時間 分"},
    {IDC_END_HOUR, "おわり 時"},
    {IDC_END_MINUTE, "おわり 分"},
    {IDC_SOLVE_START, "はじまりを もとめる"},
    {IDC_SOLVE_ELAPSED, "かかった時間を もとめる"},
    {IDC_SOLVE_END, "おわりを もとめる"},
    {IDC_INPUT_START, "はじまりを入力"},
    {IDC_INPUT_ELAPSED, "かかった時間を入力"},
    {IDC_INPUT_END, "おわりを入力"},
    {IDC_CLEAR_HOUR, "時をけす"},
    {IDC_CLEAR_MINUTE, "分をけす"},
    {IDC_SOLVE_PROMPT, "もとめるもの"},
    {IDC_INPUT_PROMPT, "入力するもの"},
    {IDC_TICK_COUNTER, "かぞえたかず"},
    {IDC_PRACTICE_SCORE, "てんすう", true},
    {IDC_START_DIAL, "はじまりの とけい"},
    {IDC_END_DIAL, "おわりの とけい"},
    // The half keys are named before the dialog writes their texts.
    {IDC_HALF_MORNING, "午前"},
    {IDC_HALF_AFTERNOON, "午後"},
    {IDC_START_HALF, "はじまり 午前か午後"},
    {IDC_END_HALF, "おわり 午前か午後"},
    {IDC_CHILD_NAME, "なまえ"},
    {IDC_CHILDNAME_LIST, "なまえの いちらん"},
    {IDC_CHILDNAME_EDIT, "あたらしい なまえ"},
    {IDC_RECORD_CHILDREN, "子どもごとの記録"},
    {IDC_RECORD_SKILLS, "選んだ子の、問題の種類ごとの記録"},
    {IDC_RECORD_CHART, "日ごとの正解と不正解のグラフ"},
    {IDC_RECORD_MISTAKES, "選んだ子の間違いの内訳"},
    {IDC_RECORD_LEVEL, "新しいレベル"},
    {IDC_GATE_ANSWER, "計算の答え"},
    {IDC_PARENT_COMMENT, "保護者の方へのひとこと"},
    {IDC_CHILD_CHANGE_NAME, "新しい名前"},
    {IDC_WORKSHEET_LEVEL, "レベル"},
    {IDC_WORKSHEET_PROBLEMS, "1ページの問題の数"},
    {IDC_WORKSHEET_PAGES, "ページ数"},
    {IDC_WORKSHEET_NUMBER, "プリントの番号"},
    {IDC_LEVELS_WHOSE, "設定する相手"},
    {IDC_LEVELS_LOWEST, "いちばん低いレベル"},
    {IDC_LEVELS_HIGHEST, "いちばん高いレベル"},
    {IDC_SERVER_HOW, "つなぎ方"},
    {IDC_SERVER_SERVICE, "サービス名"},
    {IDC_SERVER_HOST, "ホスト"},
    {IDC_SERVER_PORT, "ポート"},
    {IDC_SERVER_DATABASE, "データベース"},
    {IDC_SERVER_USER, "利用者名"},
    {IDC_SERVER_PASSWORD, "パスワード"},
};

// A clock that can move takes the keys a keyboard dial takes.
// True of both clocks a child sets: ↑ and ↓ take a geared short hand to the next numeral, and
// one the child places apart from the minute hand to the next mark.
constexpr const char* kDialHelp =
    "←と →で ながいはり、↑と ↓で みじかいはりが うごくよ。ページアップと ページダウンで "
    "ながいはりが 5分、ホームで 12時に なるよ。";

// Both keypads show the same numbers: key n of a pad is named n and the pad's unit.
struct KeypadNames {
    int firstId;
    int lastId;
    const char* unit;
};

constexpr KeypadNames kKeypads[] = {
    {IDC_HOUR_0, IDC_HOUR_11, "時"},
    {IDC_MINUTE_0, IDC_MINUTE_59, "分"},
};

std::map<int, std::string> KeyNames() {
    std::map<int, std::string> names;
    for (const KeypadNames& pad : kKeypads) {
        for (int id = pad.firstId; id <= pad.lastId; ++id) {
            names.emplace(id, std::to_string(id - pad.firstId) + pad.unit);
        }
    }
    return names;
}

const AccessibleName* FindEntry(int controlId) {
    for (const AccessibleName& entry : kNames) {
        if (entry.id == controlId) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const char* FindAccessibleName(int controlId) {
    if (const AccessibleName* entry = FindEntry(controlId)) {
        return entry->name;
    }
    static const std::map<int, std::string> keyNames = KeyNames();
    const auto key = keyNames.find(controlId);
    return key != keyNames.end() ? key->second.c_str() : nullptr;
}

bool AnnouncesTextChanges(int controlId) {
    const AccessibleName* entry = FindEntry(controlId);
    return entry && entry->announcesChanges;
}

const char* FindAccessibleHelp(int controlId) {
    return controlId == IDC_START_DIAL || controlId == IDC_END_DIAL ? kDialHelp : nullptr;
}
