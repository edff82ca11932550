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
