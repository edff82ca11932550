/*
 * Decides where the practice record is kept and which server setting it gets, then builds the SQL
 * record from both. Environment variables are read afresh at each call.
 */
#include "record/OpenPracticeRecord.h"

#include "core/ServerForm.h"
#include "record/SqlPracticeRecord.h"

#include <QStandardPaths>

QString PracticeRecordFolder() {
    const QString overridden = qEnvironmentVariable("PLUMORA_DATA_DIR");
    // A variable set to nothing counts as unset.
    if (!overridden.isEmpty()) {
        return overridden;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::unique_ptr<PracticeRecord> OpenPracticeRecord(const std::string& keptServerSetting) {
    return std::make_unique<SqlPracticeRecord>(
        PracticeRecordFolder(),
        QString::fromStdString(ServerSettingInForce(
            qEnvironmentVariable("PLUMORA_SERVER").toStdString(), keptServerSetting)));
}
