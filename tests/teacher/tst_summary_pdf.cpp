/*
 * Writes record summaries to a PDF in a temporary directory, then reads the file back as drawn
 * text and as page images to check what a reader would see. Small builders make the summaries, and
 * a data function feeds them one at a time to the read-back test. That test compares squeezed text
 * on both sides, then scans rendered pages for ink in the right margin. A second test writes over
 * an existing file under a size limit and expects the old bytes to survive.
 */
#include "support/FileSizeLimit.h"
#include "support/PdfTools.h"
#include "teacher/RecordSummaryPages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Same order as the cells in a child's row; the tests hand these headings to the writer and later
// look for them in the PDF.
const Row kChildHeadings{"名前", "問題数", "正解数", "最近の正答率", "レベル", "最後の練習日"};
const Row kSkillHeadings{"問題の種類", "問題数", "正解数", "まちがいのヒント"};

// Forty characters, the longest name a child may have.
const std::string kLongName =
    "じゅげむじゅげむごこうのすりきれかいじゃりすいぎょのすいぎょうまつ"
    "うんらいまつふうらいまつ";
// Shown as はると, spelled backwards behind an override; and a name read right to left.
const std::string kOverriddenName = "\u202Eとるは";
const std::string kHebrewName = "\u05E9\u05E8\u05D4";
const std::string kSkillsHeading = " の問題の種類ごとの記録";

const std::string kManyMistakes =
    "60分でくり上げわすれ: 7回、分のたしひきのまちがい: 5回、時のよみまちがい: 4回、"
    "みじかいはりとながいはりのとりちがえ: 3回、ひきざんのくり下げわすれ: 2回、"
    "時間と時こくのとりちがえ: 1回";

// The figures agree with each other: 80 + 40 = 120 questions, 61 + 36 = 97 correct, and 97/120
// rounds to 81%.
RecordSummaryChild Practised(const std::string& name) {
    return {{name, "120", "97", "81%（97/120問）", "8", "2026-12-17"},
            {{"おわりの時こくをもとめる", "80", "61", kManyMistakes},
             {"はじまりの時こくをもとめる", "40", "36", "なし"}}};
}

// The empty skills list is what the test takes to mean that no skills section may appear.
RecordSummaryChild NotPractised(const std::string& name) {
    return {{name, "0", "0", "-", "1", "-"}, {}};
}

RecordSummary Summary(std::optional<std::string> child, std::vector<RecordSummaryChild> children) {
    return {std::move(child), kChildHeadings, kSkillHeadings, std::move(children)};
}

// Expected strings get the same squeezing as the text read from the PDF, so the two can be
// compared directly.
QString Text(const std::string& utf8) {
    return Squeezed(QString::fromStdString(utf8));
}

// Any dark pixel right of `fromX`, where the page's right margin begins.
bool InkRightOf(const QImage& page, int fromX) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = fromX; x < page.width(); ++x) {
            // qGray runs from 0 (black) to 255 (white), so paper and pale tints of 160 or more
            // don't count as ink.
            if (qGray(page.pixel(x, y)) < 160) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Lets the test data table carry a summary through QVariant; it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(RecordSummary)

class SummaryPdfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCellReadsBackWhole_data();
    void everyCellReadsBackWhole();
    void fullDiskKeepsTheOldSummary();
};

void SummaryPdfTest::everyCellReadsBackWhole_data() {
    QTest::addColumn<RecordSummary>("summary");
    QTest::newRow("one child with the longest name and many kinds of mistake")
        << Summary(kLongName, {Practised(kLongName)});
    QTest::newRow("everyone, one not practised yet")
        << Summary(std::nullopt, {Practised("はると"), NotPractised("ゆい")});
    QTest::newRow("names written right to left, one behind an override") << Summary(
        std::nullopt, {Practised(kOverriddenName), Practised(kHebrewName), NotPractised("そら")});
    QTest::newRow("no child at all") << Summary(std::nullopt, {});
}

// Every cell of every table reads back whole, however long, and nothing runs into the margin;
// the words after a name read in their order whatever direction the name has; a child that
// has not practised is its row of the children's table and no more.
void SummaryPdfTest::everyCellReadsBackWhole() {
    QFETCH(RecordSummary, summary);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.pdf"));
    const std::optional<std::string> failure = WriteRecordSummaryPdf(summary, path.toStdString());
    QVERIFY2(!failure, failure ? failure->c_str() : "");
    const QString text = Squeezed(PdfTextAsDrawn(path));
    QVERIFY2(!text.isEmpty(), "no text read back");

    const QString title = QStringLiteral("時計の練習の記録（");
    QVERIFY2(text.startsWith(title), qPrintable(text.left(40)));
    if (summary.children.empty()) {
        QVERIFY(text.contains(QStringLiteral("まだ記録がありません。")));
    }
    for (const RecordSummaryChild& child : summary.children) {
        const std::string& name = child.row.front();
        // Drawn order can differ from stored order for these two names, so neither the name cell
        // nor the heading containing it is compared.
        const bool readsLeftToRight = name != kOverriddenName && name != kHebrewName;
        for (const std::string& cell : child.row) {
            // Compares addresses, not values, so just the name cell is skipped and a later cell
            // with equal text would still be checked.
            if (&cell != &child.row.front() || readsLeftToRight) {
                QVERIFY2(text.contains(Text(cell)), cell.c_str());
            }
        }
        if (readsLeftToRight) {
            // Works both ways: the heading must be there with skills and absent without them.
            QCOMPARE(text.contains(Text(name + kSkillsHeading)), !child.skills.empty());
        }
        for (const Row& skill : child.skills) {
            for (const std::string& cell : skill) {
                QVERIFY2(text.contains(Text(cell)), cell.c_str());
            }
        }
    }
    // The words around a name keep their order, whatever the name's direction.
    const int sections = static_cast<int>(
        std::count_if(summary.children.begin(), summary.children.end(),
                      [](const RecordSummaryChild& child) { return !child.skills.empty(); }));
    // Leaves the name out, so right-to-left names are covered too; the row with two practised
    // children and one unpractised expects 2.
    QCOMPARE(static_cast<int>(text.count(Text(kSkillsHeading))), sections);
    // Headings are required just where their table is expected; their absence otherwise is not
    // checked.
    for (const auto& [headings, shown] : {std::pair{kChildHeadings, !summary.children.empty()},
                                          std::pair{kSkillHeadings, sections > 0}}) {
        for (const std::string& heading : headings) {
            QVERIFY2(!shown || text.contains(Text(heading)), heading.c_str());
        }
    }

    constexpr int kDpi = 50;
    constexpr double kRightMarginMm = 12;
    for (int page = 1; page <= PdfPageCount(path); ++page) {
        const QImage image = PdfPageImage(path, page, kDpi);
        QVERIFY(!image.isNull());
        // 210 - 12 = 198 mm, which at 50 dpi is 389.76 and truncates to pixel column 389.
        const int marginX = static_cast<int>((210 - kRightMarginMm) / 25.4 * kDpi);
        QVERIFY2(!InkRightOf(image, marginX), qPrintable(QStringLiteral("page %1").arg(page)));
    }
}

// The disk fills while the summary is written: the summary of last week stays, and the
// teacher is told why.
void SummaryPdfTest::fullDiskKeepsTheOldSummary() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last week's summary");
    old.close();
    std::optional<std::string> failure;
    {
        // Scoped so that the limit object is gone before the old file is read back.
        const FileSizeLimit limit(4000);
        failure =
            WriteRecordSummaryPdf(Summary(std::nullopt, {Practised("はると")}), path.toStdString());
    }
    QVERIFY(failure);
    QCOMPARE(QString::fromStdString(*failure), QStringLiteral("空き容量が足りません。"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("last week's summary"));
    // Hidden files are listed too, so a partly written temporary file left behind would fail the
    // test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("summary.pdf")});
}

QTEST_MAIN(SummaryPdfTest)
#include "tst_summary_pdf.moc"
