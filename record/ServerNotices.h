#pragma once

#include "core/ServerConnection.h"
#include "record/ServerErrors.h"

#include <QString>

// What an adult is told about the school's server, each once, in the box the lesson shows for
// the record's notices. `detail` is the server's or the driver's own message.
QString ServerFaultNotice(ServerFault fault, const QString& detail);
// PLUMORA_SERVER could not be read as a server's setting: the answers stay on this machine.
QString ServerSettingNotice(ServerSettingRule rule);
// Why, and what to write instead.
QString ServerSettingRuleText(ServerSettingRule rule);

// The teacher's page reads the class from the server, which does not keep `what` ("CSV を読み
// 込めません"): refused, never done on this machine alone.
QString ServerPageRefusal(const QString& what);
// A child the server does not have yet: a machine adds it with its first answer sent.
QString ServerChildMissingNotice();

// "つないでみる": what the setting's user may do with the server.
QString ServerReachedAsTeacherNotice(const QString& className);
QString ServerReachedAsClassroomNotice(const QString& className);
// The teacher's page: the user teaches no class on the server.
QString ServerNotATeacherNotice();
// The password file, which the program never overwrites when it cannot read it.
QString PassFileUnreadableNotice(const QString& path, const QString& reason);
QString PassFileNotWrittenNotice(const QString& path, const QString& reason);
