#pragma once

#include "core/PracticeRecord.h"

#include <QString>

#include <memory>
#include <string>

// The folder the record's file lives in: $PLUMORA_DATA_DIR when it is set (tests, kiosks),
// otherwise the program's data place that QStandardPaths gives.
QString PracticeRecordFolder();

// The program's record in that folder, sending to the school's server that $PLUMORA_SERVER
// names (a libpq connection string or service name), when it is set, else to the one
// `keptServerSetting` names (the teacher's page sets it up); never null, even when nothing can
// be recorded (its notice then says why).
std::unique_ptr<PracticeRecord> OpenPracticeRecord(const std::string& keptServerSetting = {});
