#pragma once

#include "support/RecordFixture.h"

#include <QFile>
#include <QStringList>
#include <QTest>

// A class of 42, as long as names grow: surnames and given names in kana, two in kanji, one in
// katakana, one a long foreign name, in 出席番号 order.
inline QStringList ClassOfFortyTwo() {
    QStringList names;
    const QStringList surnames{"あおき", "いとう", "うえだ",   "えんどう", "おおた",
                               "かとう", "きむら", "くどう",   "こばやし", "さとう",
                               "しみず", "すずき", "せきぐち", "たかはし"};
    for (const QString& given : {"はると", "ゆいな", "そうた"}) {
        for (const QString& surname : surnames) {
            names << surname + u' ' + given;
        }
    }
    names.resize(38);
    names << "佐藤 花子"
          << "高橋 陽翔"
          << "ハルト"
          << "キャサリン・ジョーンズ";
    return names;
}

// `names` read into the fixture's record as a class list, in their order.
inline void ReadClassList(RecordFixture& fixture, const QStringList& names) {
    const QString path = fixture.folder.filePath(QStringLiteral("名簿.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(names.join(u'\n').toUtf8());
    file.close();
    const PracticeRecord::ClassListImport read =
        fixture.record->ImportClassListFile(path.toStdString());
    QVERIFY2(!read.refusal, read.refusal ? read.refusal->c_str() : "");
}
