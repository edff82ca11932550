#include "LessonTestSupport.h"
#include "clock/ClockDrawing.h"
#include "clock/ClockStyle.h"
#include "core/DayTime.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "platform/ControlText.h"
#include "support/MessageBoxRecorder.h"

#include <QObject>
#include <QTest>
#include <QWidget>

#include <optional>
#include <variant>

Q_DECLARE_METATYPE(PracticeProblem)

namespace {

const QString kRight = QStringLiteral("せいかい！");
const QString kHalfMissing = QStringLiteral("「午前」か「午後」も 入力しましょう。");

// 午前10時25分 to 午後1時15分, 2時間50分 across 正午: the end asked.
PracticeProblem AcrossNoon(TimeQuantity unknown) {
    return {unknown, {10, 25, 13, 15, 2, 50}, PracticeKind::Find, DayHalf::Morning};
}

// "1時間15分は なん分？": 75 minutes, all in the minutes.
PracticeProblem ToMinutesProblem() {
    return {QuantityElapsed, {1, 15, 0, 0, 0, 75}, PracticeKind::ToMinutes};
}

// "よる 7時は 午前かな、午後かな？"
PracticeProblem EveningSeven() {
    return {QuantityStart, {7, 0, 7, 0, 0, 0}, PracticeKind::WhichHalf, DayHalf::Afternoon};
}

// The same times, no half told: a level-8 problem as the lesson has always posed it.
PracticeProblem WithoutHalves() {
    return {QuantityEnd, {10, 25, 13, 15, 2, 50}};
}

bool IsShown(const LessonDialogProbe& dialog, int id) {
    return dialog.GetDlgItem(id)->isVisibleTo(dialog.GetSafeHwnd());
}

// The words beside the start's and the end's hour, "-" where the field is not there.
QString Halves(const LessonDialogProbe& dialog) {
    const auto half = [&](int id) {
        return IsShown(dialog, id) ? FieldText(dialog, id) : QStringLiteral("-");
    };
    return half(IDC_START_HALF) + QLatin1Char('/') + half(IDC_END_HALF);
}

// The sign's tint square in the canvas, in the panel at `panelX`'s corner.
std::optional<COLORREF> SignTint(const LessonDialogProbe& dialog, int panelX) {
    const int left = panelX + kPanelSize - kDayHalfSignSize - 8;
    std::optional<COLORREF> tint;
    for (const DrawItem& item : dialog.ClientCanvas().Items()) {
        const auto* fill = std::get_if<FillItem>(&item);
        if (fill && fill->x == left && fill->width == kDayHalfSignSize &&
            fill->height == kDayHalfSignSize) {
            tint = fill->color;
        }
    }
    return tint;
}

bool CanvasHasText(const LessonDialogProbe& dialog, const QString& text) {
    for (const DrawItem& item : dialog.ClientCanvas().Items()) {
        const auto* drawn = std::get_if<TextItem>(&item);
        if (drawn && QString::fromStdString(drawn->text) == text) {
            return true;
        }
    }
    return false;
}

}  // namespace

class DayLessonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The keys are there only while the answer is a half; the fields beside the hours while
    // a problem tells the halves at all. The free lesson and the earlier levels never see them.
    void keysAndFieldsShownOnlyWhenTold_data() {
        QTest::addColumn<std::optional<PracticeProblem>>("problem");
        QTest::addColumn<bool>("keys");
        QTest::addColumn<QString>("halves");
        QTest::newRow("the free lesson") << std::optional<PracticeProblem>() << false << "-/-";
        QTest::newRow("no half told") << std::optional(WithoutHalves()) << false << "-/-";
        QTest::newRow("the end across 正午 asked")
            << std::optional(AcrossNoon(QuantityEnd)) << true << "午前/";
        QTest::newRow("the start asked")
            << std::optional(AcrossNoon(QuantityStart)) << true << "/午後";
        QTest::newRow("the time taken asked, both halves given")
            << std::optional(AcrossNoon(QuantityElapsed)) << false << "午前/午後";
        QTest::newRow("which half") << std::optional(EveningSeven()) << true << "/";
        QTest::newRow("a length") << std::optional(ToMinutesProblem()) << false << "-/-";
    }
    void keysAndFieldsShownOnlyWhenTold() {
        QFETCH(std::optional<PracticeProblem>, problem);
        QFETCH(bool, keys);
        QFETCH(QString, halves);
        auto dialog = CreateQuietLesson();
        if (problem) {
            dialog->PosePracticeProblem(*problem);
        } else {
            dialog->Click(IDC_STEP1_BEGIN);
        }
        QCOMPARE(IsShown(*dialog, IDC_HALF_MORNING), keys);
        QCOMPARE(IsShown(*dialog, IDC_HALF_AFTERNOON), keys);
        QCOMPARE(Halves(*dialog), halves);
        if (keys) {
            QCOMPARE(FieldText(*dialog, IDC_HALF_MORNING), QStringLiteral("午前"));
            QCOMPARE(FieldText(*dialog, IDC_HALF_AFTERNOON), QStringLiteral("午後"));
        }
        // Step (1) puts the free lesson back as it was.
        dialog->Click(IDC_STEP1_BEGIN);
        QVERIFY(!IsShown(*dialog, IDC_HALF_MORNING));
        QCOMPARE(Halves(*dialog), QStringLiteral("-/-"));
    }

    // A key writes its half beside the hour the keys go to, the last one pressed kept; an
    // answer without it is refused with what is missing and judged once it is there.
    void halfKeyedForTheAnswer() {
        auto dialog = CreateQuietLesson();
        dialog->PosePracticeProblem(AcrossNoon(QuantityEnd));
        MessageBoxRecorder boxes;
        dialog->Click(IDC_HOUR_0 + 1);
        dialog->Click(IDC_MINUTE_0 + 15);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts(), QStringList{kHalfMissing});
        QVERIFY(!dialog->m_practice.state.IsJudged());

        dialog->Click(IDC_HALF_MORNING);
        QCOMPARE(Halves(*dialog), QStringLiteral("午前/午前"));
        dialog->Click(IDC_HALF_AFTERNOON);
        QCOMPARE(Halves(*dialog), QStringLiteral("午前/午後"));
        boxes.Clear();
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts(), QStringList{kRight});
        // Explained on the day ruler, not the time ruler.
        QVERIFY(CanvasHasText(*dialog, QStringLiteral("正午")));
        QVERIFY(CanvasHasText(*dialog, QStringLiteral("ぜんぶで 2時間50分")));
    }

    // A sign tells the half only of a time the problem gives, or once it is judged.
    void signsGiveNothingAway_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<bool>("startSign");
        QTest::addColumn<bool>("endSign");
        QTest::newRow("the end asked, its hands at the start")
            << AcrossNoon(QuantityEnd) << true << true;
        QTest::newRow("the start asked") << AcrossNoon(QuantityStart) << false << true;
        QTest::newRow("the time taken asked") << AcrossNoon(QuantityElapsed) << true << true;
        QTest::newRow("no half told") << WithoutHalves() << false << false;
        QTest::newRow("which half") << EveningSeven() << false << false;
    }
    void signsGiveNothingAway() {
        QFETCH(PracticeProblem, problem);
        QFETCH(bool, startSign);
        QFETCH(bool, endSign);
        auto dialog = CreateQuietLesson();
        dialog->ClientCanvas().Clear();
        dialog->PosePracticeProblem(problem);
        const std::optional<COLORREF> start = SignTint(*dialog, kLeftPanelX);
        const std::optional<COLORREF> end = SignTint(*dialog, kRightPanelX);
        QCOMPARE(start.has_value(), startSign);
        QCOMPARE(end.has_value(), endSign);
        if (start) {
            QCOMPARE(*start, DayHalfTint(DayHalf::Morning));
        }
        if (end && problem.unknown != QuantityEnd) {
            QCOMPARE(*end, DayHalfTint(DayHalf::Afternoon));
        }
    }

    // A question in words is written large under the clocks until it is judged, then the
    // ruler explains it: a half on the day ruler, a length on the time ruler broken at 60.
    void wordProblemsAnswered_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("explained");
        QTest::newRow("which half, by its key alone")
            << EveningSeven() << QList<int>{IDC_HALF_AFTERNOON} << "正午";
        QTest::newRow("minutes into hours and minutes")
            << PracticeProblem(QuantityElapsed, {0, 80, 0, 0, 1, 20},
                               PracticeKind::ToHoursAndMinutes)
            << QList<int>{IDC_HOUR_0 + 1, IDC_MINUTE_0 + 20} << "ぜんぶで 1時間20分";
        QTest::newRow("hours and minutes into minutes")
            << ToMinutesProblem() << QList<int>{IDC_MINUTE_0 + 7, IDC_MINUTE_0 + 5}
            << "ぜんぶで 1時間15分";
        QTest::newRow("two lengths added")
            << PracticeProblem(QuantityElapsed, {1, 20, 0, 50, 2, 10}, PracticeKind::AddLengths)
            << QList<int>{IDC_HOUR_0 + 2, IDC_MINUTE_0 + 10} << "ぜんぶで 2時間10分";
    }
    void wordProblemsAnswered() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QList<int>, keys);
        QFETCH(QString, explained);
        auto dialog = CreateQuietLesson();
        dialog->PosePracticeProblem(problem);
        const QString question = QString::fromStdString(PracticePrompt(problem));
        QVERIFY(CanvasHasText(*dialog, question));
        MessageBoxRecorder boxes;
        for (const int key : keys) {
            dialog->Click(key);
        }
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts(), QStringList{kRight});
        QVERIFY(!CanvasHasText(*dialog, question));
        QVERIFY(CanvasHasText(*dialog, explained));
        // A repaint draws the same again.
        dialog->Invalidate();
        QTRY_VERIFY(!dialog->IsUpdatePending());
        QVERIFY(CanvasHasText(*dialog, explained));
        QVERIFY(!CanvasHasText(*dialog, question));
    }

    // Where the answer is a count of minutes that may pass 59, the minute keys' digits go one
    // after another, up to three; one more starts the count afresh.
    void minutesCountedKeyByKey_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("count");
        QTest::newRow("75") << QList<int>{7, 5} << "75";
        QTest::newRow("135") << QList<int>{1, 3, 5} << "135";
        QTest::newRow("a key of two digits") << QList<int>{1, 20} << "120";
        QTest::newRow("a fourth digit starts afresh") << QList<int>{1, 3, 5, 2} << "2";
        QTest::newRow("two keys of two digits") << QList<int>{12, 34} << "34";
    }
    void minutesCountedKeyByKey() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, count);
        auto dialog = CreateQuietLesson();
        dialog->PosePracticeProblem(ToMinutesProblem());
        for (const int key : keys) {
            dialog->Click(IDC_MINUTE_0 + key);
        }
        QCOMPARE(FieldText(*dialog, IDC_ELAPSED_MINUTES), count);
    }
};

QTEST_MAIN(DayLessonTest)
#include "tst_day_lesson.moc"
