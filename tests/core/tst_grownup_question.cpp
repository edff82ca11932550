#include "core/GrownUpQuestion.h"

#include <QObject>
#include <QTest>

#include <cstdint>
#include <set>

namespace {

constexpr int kQuestionsDealt = 2000;

bool IsTwoDigitsNotTens(int factor) {
    return factor >= 10 && factor <= 99 && factor % 10 != 0;
}

}  // namespace

class GrownUpQuestionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every question multiplies two two-digit numbers that are no multiples of ten, and no
    // question has the answer of the one just before it.
    void questionsAreTwoDigitProductsEachNew_data() {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 0") << quint32{0};
        QTest::newRow("seed 7") << quint32{7};
        QTest::newRow("largest seed") << quint32{0xFFFFFFFF};
    }

    void questionsAreTwoDigitProductsEachNew() {
        QFETCH(quint32, seed);
        GrownUpQuestions questions(seed);
        GrownUpQuestion previous;
        std::set<int> factors;
        for (int i = 0; i < kQuestionsDealt; ++i) {
            const GrownUpQuestion question = questions.Next();
            QVERIFY2(IsTwoDigitsNotTens(question.left) && IsTwoDigitsNotTens(question.right),
                     QuestionText(question).c_str());
            QVERIFY(question.Answer() != previous.Answer());
            factors.insert(question.left);
            previous = question;
        }
        // Every factor there is comes up: the questions are not a short list to learn.
        QCOMPARE(factors.size(), std::size_t{81});
    }

    // The same seed deals the same questions, so a test knows the answer; another does not.
    void seedDecidesTheQuestions_data() {
        QTest::addColumn<quint32>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same seed") << quint32{20261216} << true;
        QTest::newRow("another seed") << quint32{20261217} << false;
    }

    void seedDecidesTheQuestions() {
        QFETCH(quint32, other);
        QFETCH(bool, same);
        GrownUpQuestions first(20261216);
        GrownUpQuestions second(other);
        bool allEqual = true;
        for (int i = 0; i < 10; ++i) {
            allEqual = allEqual && first.Next() == second.Next();
        }
        QCOMPARE(allEqual, same);
    }

    void questionTextShowsTheProductAsked_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::newRow("37 × 48") << 37 << 48 << QStringLiteral("37 × 48 = ?");
        QTest::newRow("11 × 99") << 11 << 99 << QStringLiteral("11 × 99 = ?");
    }

    void questionTextShowsTheProductAsked() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(QuestionText({left, right})), text);
    }
};

QTEST_MAIN(GrownUpQuestionTest)
#include "tst_grownup_question.moc"
