/*
 * Writes the page for parents as a PDF and reads it back, both as text and as an image. Reports
 * are built from generated attempts, tallied by day and joined with a comment; the texts expected
 * on the page are then worked out from the same report. So these tests show that the page holds
 * what the report holds, not that the report's own figures are right. A second test makes the
 * writing fail and checks that the earlier file is left as it was.
 */
#include "core/RecordKeys.h"
#include "support/FileSizeLimit.h"
#include "support/PdfTools.h"
#include "support/PractisedChild.h"
#include "teacher/ParentPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// 2026-12-17, a Thursday, the day the page is made.
constexpr int kToday = 20'804;
// The generated attempts are placed by UTC days, so an offset of zero puts each one in the day it
// was made for. The tallies and the report are given the same rule and so cannot disagree about a
// day.
const LocalDayOf kUtcDay = LocalDayAtOffset(0);

const std::string kLongComment =
    "二学期は、毎日のように時計の練習に取り組みました。とくに時計を読む問題はほとんど"
    "まちがえなくなり、友だちに教える場面も見られました。冬休みには、ご家庭でも出かける前や"
    "食事の時間に、時計を見る機会を作っていただけるとうれしいです。";
const std::string kHebrewName = "\u05E9\u05E8\u05D4";

ParentReport Report(const std::string& child, const std::vector<PracticeAttempt>& attempts,
                    const std::string& comment) {
    return MakeParentReport(child, attempts, DaysOf(attempts, kUtcDay), kUtcDay, kToday, comment);
}

// Expected texts pass through the same Squeezed as the text read from the PDF, so both sides are
// compared in one form. The length is passed along because a string_view need not end in a null.
QString Text(std::string_view utf8) {
    return Squeezed(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Every text the page should hold, as drawn.
QStringList PageTexts(const ParentReport& report) {
    // The headings are expected whatever the report holds; a part with nothing to list is expected
    // to show its own sentence instead, added further down.
    QStringList texts{Text(ParentPeriodText(report)), Text(kParentChartHeading),
                      Text(kParentMasteredHeading),   Text(kParentWorkingOnHeading),
                      Text(kParentMistakesHeading),   Text(kParentHomeHeading)};
    for (const WeekTally& week : report.weeks) {
        texts << Text(WeekText(week.firstDay));
    }
    for (const auto* kinds : {&report.mastered, &report.workingOn}) {
        for (const ParentReportKind& kind : *kinds) {
            texts << Text(ParentKindText(kind));
        }
    }
    // Advice for home is expected only for the kinds still being worked on, one piece for each.
    for (const ParentReportKind& kind : report.workingOn) {
        texts << Text(HomePracticeText(kind));
    }
    for (const HintCount& mistake : report.mistakes) {
        texts << Text(ParentMistakeText(mistake));
    }
    if (const std::optional<std::string> few = ParentFewAnswersText(report)) {
        texts << Text(*few);
    }
    if (!report.comment.empty()) {
        texts << Text(kParentCommentHeading) << Text(report.comment);
    }
    if (report.mastered.empty()) {
        texts << Text(kParentNothingYet);
    }
    if (report.mistakes.empty()) {
        texts << Text(kParentNoMistakes);
    }
    if (report.workingOn.empty()) {
        texts << Text(kParentNothingToPractise);
    }
    return texts;
}

// Dark pixels right of `fromX`, where the page's right margin begins.
bool InkRightOf(const QImage& page, int fromX) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = fromX; x < page.width(); ++x) {
            // qGray runs from 0 for black to 255 for white, so faint smoothing at the edge of a
            // letter does not count as ink.
            if (qGray(page.pixel(x, y)) < 160) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Lets a whole report be a column of test data. It has to stand at global scope, outside the
// unnamed namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ParentReport)

class ParentPdfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPartReadsBack_data();
    void everyPartReadsBack();
    void fullDiskKeepsTheOldPage();
};

void ParentPdfTest::everyPartReadsBack_data() {
    QTest::addColumn<ParentReport>("report");
    // 14 weeks of 5 school days with 6 problems each, and the 2 extra on the last day: 422
    // attempts.
    QTest::newRow("a term of practice and a comment that wraps")
        << Report("はると", PractisedChild("はると", kToday, 14, 6), kLongComment);
    QTest::newRow("a year of practice, no comment")
        << Report("ゆい", PractisedChild("ゆい", kToday, 52, 10), "");
    // The last attempt is 120 days, just over 17 weeks, before the day the page is made.
    QTest::newRow("not practised in the chart's weeks")
        << Report("そら", PractisedChild("そら", kToday - 120, 4, 3), "");
    QTest::newRow("never practised") << Report("あおい", {}, "よくがんばりました。");
    QTest::newRow("a name written right to left")
        << Report(kHebrewName, PractisedChild(kHebrewName, kToday, 3, 5), "");
}

// Each part of the page reads back whole, on one A4 page, nothing in the margin: the title
// whatever the name's direction, the period, each week's name under the chart, every kind, every
// mistake and every piece of advice the report holds, and the teacher's line.
void ParentPdfTest::everyPartReadsBack() {
    QFETCH(ParentReport, report);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parents.pdf"));
    // An empty result means the page was written; otherwise it holds the reason, which becomes the
    // test's message.
    const std::optional<std::string> failure = WriteParentPagePdf(report, path.toStdString());
    QVERIFY2(!failure, failure ? failure->c_str() : "");
    QCOMPARE(PdfPageCount(path), 1);
    // A4 is 210 by 297 mm; at 72 points to 25.4 mm that is 595.28 by 841.89, rounded to whole
    // points.
    QCOMPARE(PdfPageSizePoints(path).toSize(), QSize(595, 842));
    const QString text = Squeezed(PdfTextAsDrawn(path));
    QVERIFY2(text.contains(QStringLiteral("さんの時計の練習")), qPrintable(text.left(60)));
    // The text is read in the order it is drawn, so a name running right to left is not held to an
    // exact beginning; for it only the rest of the title is checked, above.
    if (report.child != kHebrewName) {
        QVERIFY(text.startsWith(Text(report.child + " さんの時計の練習")));
    }
    for (const QString& expected : PageTexts(report)) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    // Checks both ways: the loop above only finds texts that should be there, while this also
    // fails if the heading is printed over an empty comment.
    QCOMPARE(text.contains(Text(kParentCommentHeading)), !report.comment.empty());

    constexpr int kDpi = 50;
    constexpr double kRightMarginMm = 12;
    const QImage image = PdfPageImage(path, 1, kDpi);
    QVERIFY(!image.isNull());
    // (210 - 12) / 25.4 * 50 is 389.8, cut to 389: every column from there to the right edge has
    // to be free of ink.
    QVERIFY(!InkRightOf(image, static_cast<int>((210 - kRightMarginMm) / 25.4 * kDpi)));
}

// The disk fills while the page is written: the page printed last month stays, and the teacher
// is told why.
void ParentPdfTest::fullDiskKeepsTheOldPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parents.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last month's page");
    old.close();
    std::optional<std::string> failure;
    {
        // The inner block ends the limit's life straight after the write, so the checks that
        // follow run without it.
        const FileSizeLimit limit(4000);
        failure = WriteParentPagePdf(
            Report("はると", PractisedChild("はると", kToday, 14, 6), kLongComment),
            path.toStdString());
    }
    QVERIFY(failure);
    QCOMPARE(QString::fromStdString(*failure), QStringLiteral("空き容量が足りません。"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("last month's page"));
    // Hidden files are listed too, so a half-written file left beside the page would be noticed
    // even under a name starting with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("parents.pdf")});
}

QTEST_MAIN(ParentPdfTest)
#include "tst_parent_pdf.moc"
