/*
 * Runs a separate program under a chosen locale and compares the button texts it prints with an
 * expected list. A Japanese locale is first built in a temporary folder, which each run is pointed
 * to through LOCPATH, so the machine need not have that locale installed. The language is set in
 * the child's environment only, leaving the test's own process unchanged.
 */
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The toolkit's own dialogs (the file and print boxes, Yes and No, the question before a file
// is replaced) speak the session's language: a program started in a Japanese session shows
// Japanese buttons, one started in another shows the toolkit's English.
class ToolkitTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_locales.isValid());
        QProcess localedef;
        // The output name contains a slash, so localedef writes a folder there instead of adding
        // to the system's locale archive.
        localedef.start(
            QStringLiteral("localedef"),
            {QStringLiteral("-i"), QStringLiteral("ja_JP"), QStringLiteral("-f"),
             QStringLiteral("UTF-8"), m_locales.filePath(QStringLiteral("ja_JP.UTF-8"))});
        QVERIFY2(localedef.waitForFinished(60'000) && localedef.exitCode() == 0,
                 "cannot build the ja_JP.UTF-8 locale: localedef comes with the package locales");
    }

    void standardButtonsSpeakTheSessionsLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("ja_JP.UTF-8")
            << QStringLiteral("ja_JP.UTF-8")
            << QStringList{"Cancel\tキャンセル", "Yes\tはい(&Y)", "No\tいいえ(&N)", "Save\t保存"};
        QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8")
                                 << QStringList{"Cancel\tCancel", "Yes\t&Yes", "No\t&No",
                                                "Save\tSave"};
    }

    void standardButtonsSpeakTheSessionsLanguage() {
        QFETCH(QString, lang);
        QFETCH(QStringList, buttons);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These take precedence over LANG, so one inherited from the tester's session would
        // override the row's language.
        for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LC_ALL"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LANG"), lang);
        environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PLUMORA_TOOLKIT_TEXTS), {});
        QVERIFY(program.waitForFinished(60'000));
        QCOMPARE(program.exitCode(), 0);
        // Order counts as well as text; skipping empty parts drops the piece after the last
        // newline.
        QCOMPARE(
            QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            buttons);
    }

private:
    // A member, so the built locale lasts through every row and is deleted with the test object.
    QTemporaryDir m_locales;
};

QTEST_GUILESS_MAIN(ToolkitTextsTest)
#include "tst_toolkit_texts.moc"
