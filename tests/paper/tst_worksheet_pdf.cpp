#include "support/PdfTools.h"

#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/Worksheet.h"
#include "core/WorksheetLayout.h"
#include "paper/WorksheetPages.h"
#include "clock/ClockStyle.h"
#include "platform/CPaperDC.h"
#include "platform/CPrintDialog.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kDpi = 100;
constexpr double kTenthsOfMmPerInch = 254.0;
constexpr int kDark = 110;  // a channel below this is ink

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// What a problem asks the child to do, the known times as the sheet writes them, and the
// unknown as the solver finds it from them, written as the answer page writes it into its
// boxes. A clock to set is answered by the hands drawn in, which no text shows. A time to find
// has the start and the end under their clocks, by their names.
struct Expected {
    QString first;
    QStringList known;
    QString answer;
};

Expected ExpectedOf(const PracticeProblem& problem) {
    const LessonTimes& given = problem.times;
    const QString shown = Text(ClockTimeText(given.startHour, given.startMinute));
    switch (problem.kind) {
        case PracticeKind::Read:
            return {Squeezed(QString::fromUtf8(kReadClockPrompt)), {}, shown};
        case PracticeKind::Set:
            return {QStringLiteral("はりをかこう。"), {shown}, {}};
        case PracticeKind::Find:
            break;
    }
    const QString start =
        QStringLiteral("はじまり") + Text(ClockTimeText(given.startHour, given.startMinute));
    const QString elapsed = QStringLiteral("かかった時間") +
                            Text(DurationText(given.elapsedHours, given.elapsedMinutes));
    const QString end =
        QStringLiteral("おわり") + Text(ClockTimeText(given.endHour, given.endMinute));
    LessonTimes solved;
    switch (problem.unknown) {
        case QuantityEnd:
            solved = {given.startHour,    given.startMinute,   0, 0,
                      given.elapsedHours, given.elapsedMinutes};
            SolveEnd(solved);
            return {
                QStringLiteral("おわりの時こくをかこう。"),
                {start, elapsed, QStringLiteral("おわり")},
                QStringLiteral("%1時%2分").arg(ClockHour(solved.endHour)).arg(solved.endMinute)};
        case QuantityElapsed:
            solved = {
                given.startHour, given.startMinute, DialHour(given.endHour), given.endMinute, 0, 0};
            SolveElapsed(solved);
            return {QStringLiteral("かかった時間をかこう。"),
                    {start, end},
                    QStringLiteral("かかった時間%1時間%2分")
                        .arg(solved.elapsedHours)
                        .arg(solved.elapsedMinutes)};
        default:
            solved = {0,
                      0,
                      DialHour(given.endHour),
                      given.endMinute,
                      given.elapsedHours,
                      given.elapsedMinutes};
            SolveStart(solved);
            return {QStringLiteral("はじまりの時こくをかこう。"),
                    {elapsed, end, QStringLiteral("はじまり")},
                    QStringLiteral("%1時%2分")
                        .arg(ClockHour(solved.startHour))
                        .arg(solved.startMinute)};
    }
}

QString WritePdf(const QTemporaryDir& dir, const WorksheetRequest& request, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    return WriteWorksheetPdf(request, path.toStdString()) ? QString() : path;
}

// Where the A4 page lands on paper of another size: scaled alike both ways and centred.
struct PageOnPaper {
    PageOnPaper() = default;
    explicit PageOnPaper(const QSizeF& paperMm) {
        const QSizeF paper = paperMm * 10;
        scale = std::min(paper.width() / kSheetWidth, paper.height() / kSheetHeight);
        left = (paper.width() - kSheetWidth * scale) / 2;
        top = (paper.height() - kSheetHeight * scale) / 2;
    }
    double scale = 1;
    double left = 0;  // tenths of a millimetre
    double top = 0;
};

QPoint Pixel(double tenthsX, double tenthsY, const PageOnPaper& page = {}) {
    return QPoint(static_cast<int>((page.left + tenthsX * page.scale) * kDpi / kTenthsOfMmPerInch),
                  static_cast<int>((page.top + tenthsY * page.scale) * kDpi / kTenthsOfMmPerInch));
}

bool IsInk(QRgb pixel) {
    return qRed(pixel) < kDark && qGreen(pixel) < kDark && qBlue(pixel) < kDark;
}

bool IsGreen(QRgb pixel) {
    return qGreen(pixel) > 100 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}

// The point at `fraction` of the way from a clock's centre to its box's edge, at `minutes`
// on the dial (0 to 60, clockwise from twelve).
QPoint OnClock(const SheetClock& clock, double minutes, double fraction,
               const PageOnPaper& page = {}) {
    const double half = clock.box.width / 2.0;
    const double angle = minutes / 60.0 * 2 * M_PI;
    return Pixel(clock.box.left + half + std::sin(angle) * half * fraction,
                 clock.box.top + half - std::cos(angle) * half * fraction, page);
}

// Any ink within a pixel of `point`: a thin stroke may fall between two samples.
bool InkNear(const QImage& image, QPoint point) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (IsInk(image.pixel(point + QPoint(dx, dy)))) {
                return true;
            }
        }
    }
    return false;
}

// The first hour, 0 to 11, without its mark on the circle the clock's box holds; -1 when every
// hour has one, as on a round face.
int HourWithoutAMark(const QImage& image, const SheetClock& clock, const PageOnPaper& page = {}) {
    for (int hour = 0; hour < 12; ++hour) {
        bool mark = false;
        for (double reach = 0.94; reach <= 1.06 && !mark; reach += 0.01) {
            mark = InkNear(image, OnClock(clock, hour * 5, reach, page));
        }
        if (!mark) {
            return hour;
        }
    }
    return -1;
}

double DialDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 60.0);
    return std::min(d, 60.0 - d);
}

int GreenPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += IsGreen(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

QRect PixelRect(const SheetBox& box) {
    return QRect(Pixel(box.left, box.top), Pixel(box.Right(), box.Bottom()) - QPoint(1, 1));
}

WorksheetRequest Request(int level, int count, int pages, std::uint32_t seed) {
    WorksheetRequest request;
    request.level = level;
    request.problemsPerPage = count;
    request.pages = pages;
    request.seed = seed;
    return request;
}

}  // namespace

Q_DECLARE_METATYPE(WorksheetRequest)

class WorksheetPdfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textHoldsTheProblemsAndTheSolversAnswers_data();
    void textHoldsTheProblemsAndTheSolversAnswers();
    void dayRulerOnTheAnswerPages_data();
    void dayRulerOnTheAnswerPages();
    void clockIsDrawnWhereTheLayoutPutsIt_data();
    void clockIsDrawnWhereTheLayoutPutsIt();
    void sameNumberPrintsTheSameSheet();
    void printerGetsTheChosenPagesOnItsPaper_data();
    void printerGetsTheChosenPagesOnItsPaper();
    void fileThatCannotBeWrittenLeavesNothing_data();
    void fileThatCannotBeWrittenLeavesNothing();

private:
    QTemporaryDir m_dir;
};

void WorksheetPdfTest::textHoldsTheProblemsAndTheSolversAnswers_data() {
    QTest::addColumn<WorksheetRequest>("request");
    QTest::newRow("level 1, 6 problems, 1 page, clocks to read and set") << Request(1, 6, 1, 41);
    QTest::newRow("level 3, 8 problems, 2 pages") << Request(3, 8, 2, 41);
    QTest::newRow("level 4, 12 problems, 1 page, clocks at any minute") << Request(4, 12, 1, 7);
    QTest::newRow("level 7, 12 problems, 1 page, the start asked") << Request(7, 12, 1, 7);
    QTest::newRow("level 8, 12 problems, 3 pages, any of the three") << Request(8, 12, 3, 2026);
    WorksheetRequest withoutAnswers = Request(2, 6, 2, 5);
    withoutAnswers.answerPages = false;
    QTest::newRow("level 2, no answer pages") << withoutAnswers;
}

void WorksheetPdfTest::textHoldsTheProblemsAndTheSolversAnswers() {
    QFETCH(WorksheetRequest, request);
    const QString pdf = WritePdf(m_dir, request, "text.pdf");
    QVERIFY(!pdf.isEmpty());
    const int answerPages = request.answerPages ? request.pages : 0;
    QCOMPARE(PdfPageCount(pdf), request.pages + answerPages);
    const auto sheet = DealWorksheet(request);
    int number = 1;
    for (int page = 0; page < request.pages; ++page) {
        const QString problems = Squeezed(PdfPageText(pdf, page + 1));
        QVERIFY(problems.contains(QStringLiteral("とけいのれんしゅうレベル%1").arg(request.level)));
        QVERIFY(problems.contains(QStringLiteral("なまえ")));
        QVERIFY(!problems.contains(QStringLiteral("こたえ")));
        const QString answers =
            request.answerPages ? Squeezed(PdfPageText(pdf, request.pages + page + 1)) : QString();
        for (const PracticeProblem& problem : sheet[page]) {
            const Expected expected = ExpectedOf(problem);
            const QString tag = QStringLiteral("(%1)").arg(number++);
            // Every problem starts with what to do.
            QVERIFY2(problems.contains(tag + expected.first), qPrintable(tag + expected.first));
            for (const QString& known : expected.known) {
                QVERIFY2(problems.contains(known), qPrintable(tag + known));
            }
            if (request.answerPages) {
                QVERIFY2(answers.contains(expected.answer), qPrintable(tag + expected.answer));
                for (const QString& known : expected.known) {
                    QVERIFY2(answers.contains(known), qPrintable(tag + known));
                }
            }
        }
    }
}

// Where a problem tells 午前 from 午後, its answer is explained on the day ruler, 正午 marked
// on it; elsewhere on the time ruler, which has no 正午.
void WorksheetPdfTest::dayRulerOnTheAnswerPages_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("wholeDay");
    QTest::newRow("level 8, past twelve without halves") << 8 << false;
    QTest::newRow("level 10, from a morning start to an afternoon end") << 10 << true;
    QTest::newRow("level 11, across 正午 or midnight") << 11 << true;
}

void WorksheetPdfTest::dayRulerOnTheAnswerPages() {
    QFETCH(int, level);
    QFETCH(bool, wholeDay);
    const WorksheetRequest request = Request(level, 6, 1, 41);
    const QString pdf = WritePdf(m_dir, request, "day.pdf");
    QVERIFY(!pdf.isEmpty());
    const QString answers = Squeezed(PdfPageText(pdf, 2));
    qsizetype dayRulers = 0;
    qsizetype rulers = 0;
    const auto sheet = DealWorksheet(request);
    for (const PracticeProblem& problem : sheet.front()) {
        rulers += problem.kind == PracticeKind::Find;
        dayRulers += problem.kind == PracticeKind::Find && TellsDayHalf(problem);
    }
    QCOMPARE(dayRulers > 0, wholeDay);
    // Every ruler has its total; a day ruler 正午 at least once and the ends of its day.
    QCOMPARE(answers.count(QStringLiteral("ぜんぶで")), rulers);
    QVERIFY2(answers.count(QStringLiteral("正午")) >= dayRulers, qPrintable(answers));
    QCOMPARE(answers.contains(QStringLiteral("正午")), wholeDay);
}

void WorksheetPdfTest::clockIsDrawnWhereTheLayoutPutsIt_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answers");
    // Level 3 finds the end on a pair of clocks; level 1 reads and sets one clock; level 6's
    // faces have no numerals.
    for (const int level : {3, 1, 6}) {
        for (const int count : kWorksheetProblemCounts) {
            QTest::addRow("level %d, %d problems, the problems' page", level, count)
                << level << count << false;
            QTest::addRow("level %d, %d problems, the answers' page", level, count)
                << level << count << true;
        }
    }
}

void WorksheetPdfTest::clockIsDrawnWhereTheLayoutPutsIt() {
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(bool, answers);
    const WorksheetRequest request = Request(level, count, 1, 41);
    const QString pdf = WritePdf(m_dir, request, "pixels.pdf");
    QVERIFY(!pdf.isEmpty());
    const QImage image = PdfPageImage(pdf, answers ? 2 : 1, kDpi);
    QVERIFY(!image.isNull());
    const SheetPage page =
        LayOutSheetPage(request, DealWorksheet(request).front(), 0, answers, &CPaperDC::TextWidth);
    for (const SheetCell& cell : page.cells) {
        for (const SheetClock& clock : cell.clocks) {
            // Measured in the paper's own font, the faces are as large as the grid asks.
            QVERIFY(answers || clock.box.width >= SheetGridOf(count).smallestFace);
            // The face: a mark at every hour on the box's inscribed circle, the middle empty
            // wherever no hand points.
            const int unmarked = HourWithoutAMark(image, clock);
            QVERIFY2(unmarked < 0,
                     qPrintable(QStringLiteral("no mark at %1 o'clock").arg(unmarked)));
            const double minuteAt = clock.minute;
            const double hourAt = (clock.hour % 12) * 5 + clock.minute / 12.0;
            if (!clock.hands) {
                for (double minutes = 0; minutes < 60; minutes += 7.5) {
                    QVERIFY(!InkNear(image, OnClock(clock, minutes, 0.5)));
                }
                continue;
            }
            // The hands: the minute hand reaches nearly to the marks, or on a face with the
            // numerals nearly to them; the hour hand a third of the way.
            using Fractions = std::array<double, 3>;
            const Fractions alongMinuteHand =
                clock.numerals ? Fractions{0.3, 0.45, 0.55} : Fractions{0.3, 0.5, 0.7};
            for (const double along : alongMinuteHand) {
                QVERIFY2(InkNear(image, OnClock(clock, minuteAt, along)),
                         qPrintable(QStringLiteral("minute hand at %1").arg(minuteAt)));
            }
            QVERIFY2(InkNear(image, OnClock(clock, hourAt, 0.3)),
                     qPrintable(QStringLiteral("hour hand at %1").arg(hourAt)));
            if (clock.trace) {
                continue;  // the spiral fills the dial
            }
            // Away from both hands, the face is empty.
            for (double minutes = 0; minutes < 60; minutes += 2.5) {
                if (DialDistance(minutes, minuteAt) > 6 && DialDistance(minutes, hourAt) > 6) {
                    QVERIFY2(!InkNear(image, OnClock(clock, minutes, 0.6)),
                             qPrintable(QStringLiteral("ink at %1").arg(minutes)));
                }
            }
        }
        // The spiral, in the screen's green, only on the answers' end clock.
        QCOMPARE(GreenPixels(image, PixelRect(cell.clocks[0].box)), 0);
        if (cell.clocks.size() == 2) {
            const int green = GreenPixels(image, PixelRect(cell.clocks[1].box));
            QVERIFY2(answers ? green > 0 : green == 0, qPrintable(QString::number(green)));
        }
    }
}

void WorksheetPdfTest::sameNumberPrintsTheSameSheet() {
    const WorksheetRequest request = Request(5, 12, 2, 41);
    const QString first = WritePdf(m_dir, request, "first.pdf");
    const QString again = WritePdf(m_dir, request, "again.pdf");
    WorksheetRequest next = request;
    next.seed = 42;
    const QString other = WritePdf(m_dir, next, "other.pdf");
    for (int page = 1; page <= 4; ++page) {
        const QString text = PdfPageText(first, page);
        QVERIFY(!text.isEmpty());
        QCOMPARE(PdfPageText(again, page), text);
    }
    QVERIFY(PdfPageText(other, 1) != PdfPageText(first, 1));
}

void WorksheetPdfTest::printerGetsTheChosenPagesOnItsPaper_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QList<int>>("pages");
    const int a4 = QPageSize::A4;
    const int letter = QPageSize::Letter;
    QTest::newRow("A4, every page") << a4 << QList<int>{};
    QTest::newRow("A4, pages 2 to 3") << a4 << QList<int>{2, 3};
    QTest::newRow("Letter, every page") << letter << QList<int>{};
    QTest::newRow("Letter, the answers: pages 3 to 4") << letter << QList<int>{3, 4};
    QTest::newRow("Letter, pages 1 and 4") << letter << QList<int>{1, 4};
}

// The print dialog's printer, here one that prints into a file, gets the pages chosen in the
// dialog as the PDF holds them, on its own paper: an A4 page on Letter is made smaller alike
// both ways and centred, so the faces stay round.
void WorksheetPdfTest::printerGetsTheChosenPagesOnItsPaper() {
    QFETCH(int, paper);
    QFETCH(QList<int>, pages);
    const WorksheetRequest request = Request(3, 8, 2, 12);
    const QString file = WritePdf(m_dir, request, "file.pdf");
    const QString printed = m_dir.filePath(QStringLiteral("printed.pdf"));
    QFile::remove(printed);
    CPrintDialog printDialog;
    QPrinter& printer = printDialog.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    const QPageSize paperSize(static_cast<QPageSize::PageSizeId>(paper));
    printer.setPageSize(paperSize);
    QPageRanges ranges;
    for (const int page : pages) {
        ranges.addPage(page);
    }
    printer.setPageRanges(ranges);
    CPaperDC dc(&PaperColour);
    QVERIFY(dc.CreatePrinterDC(printDialog, WorksheetTitle(request).c_str()));
    QVERIFY(PrintWorksheet(dc, request));

    const QList<int> expected = pages.isEmpty() ? QList<int>{1, 2, 3, 4} : pages;
    QCOMPARE(PdfPageCount(printed), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(Squeezed(PdfPageText(printed, i + 1)), Squeezed(PdfPageText(file, expected[i])));
    }
    QCOMPARE(PdfPageSizePoints(printed).toSize(), paperSize.sizePoints());

    const bool answers = expected.front() > request.pages;
    const int pageIndex = (expected.front() - 1) % request.pages;
    const SheetPage layout = LayOutSheetPage(request, DealWorksheet(request)[pageIndex], pageIndex,
                                             answers, &CPaperDC::TextWidth);
    const QImage image = PdfPageImage(printed, 1, kDpi);
    const PageOnPaper onPaper(paperSize.size(QPageSize::Millimeter));
    for (const SheetCell& cell : layout.cells) {
        for (const SheetClock& clock : cell.clocks) {
            const int unmarked = HourWithoutAMark(image, clock, onPaper);
            QVERIFY2(unmarked < 0,
                     qPrintable(QStringLiteral("no mark at %1 o'clock").arg(unmarked)));
        }
    }
}

void WorksheetPdfTest::fileThatCannotBeWrittenLeavesNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("a folder that does not exist") << QStringLiteral("no such folder/sheet.pdf");
    QTest::newRow("a folder that is a file") << QStringLiteral("plain file/sheet.pdf");
    QTest::newRow("a name that is a folder") << QStringLiteral("a folder");
}

void WorksheetPdfTest::fileThatCannotBeWrittenLeavesNothing() {
    QFETCH(QString, path);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain file")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("kept");
    plain.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a folder")));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(WriteWorksheetPdf(Request(1, 6, 1, 1), dir.filePath(path).toStdString()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("kept"));
    QVERIFY(QDir(dir.filePath(QStringLiteral("a folder"))).isEmpty());
}

QTEST_MAIN(WorksheetPdfTest)
#include "tst_worksheet_pdf.moc"
