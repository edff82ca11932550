#pragma once

#include "res/resource.h"
#include "support/LessonDialogProbe.h"

#include <QString>
#include <QStringList>

#include <map>

// Everything a handler could change that the child can see or that a later handler reads:
// the lesson members, the texts of the bound fields and how the dialog ended. Comparing
// two snapshots shows exactly which effects an event had, and that it had no others.
class LessonSnapshot {
public:
    static LessonSnapshot Take(const LessonDialogProbe& dialog) {
        LessonSnapshot s;
        auto number = [&s](const char* name, int value) {
            s.m_values[name] = QString::number(value);
        };
        auto text = [&s](const char* name, const CString& value) {
            s.m_values[name] = QString::fromUtf8(value.GetString());
        };
        number("m_nTicks", dialog.m_nTicks);
        number("m_bStarted", dialog.m_bStarted);
        number("m_nStage", dialog.m_nStage);
        number("m_nSolveFor", dialog.m_nSolveFor);
        number("m_nInputTarget", dialog.m_nInputTarget);
        number("m_nStartHour", dialog.m_nStartHour);
        number("m_nStartMinute", dialog.m_nStartMinute);
        number("m_nEndHour", dialog.m_nEndHour);
        number("m_nEndMinute", dialog.m_nEndMinute);
        number("m_nElapsedHours", dialog.m_nElapsedHours);
        number("m_nElapsedMinutes", dialog.m_nElapsedMinutes);
        number("m_nAnimHour", dialog.m_nAnimHour);
        number("m_nAnimMinute", dialog.m_nAnimMinute);
        text("m_strStartHour", dialog.m_strStartHour);
        text("m_strStartMinute", dialog.m_strStartMinute);
        text("m_strEndHour", dialog.m_strEndHour);
        text("m_strEndMinute", dialog.m_strEndMinute);
        text("m_strElapsedHours", dialog.m_strElapsedHours);
        text("m_strElapsedMinutes", dialog.m_strElapsedMinutes);
        text("m_strSolvePrompt", dialog.m_strSolvePrompt);
        text("m_strInputPrompt", dialog.m_strInputPrompt);
        for (int id :
             {IDC_TICK_COUNTER, IDC_START_HOUR, IDC_START_MINUTE, IDC_END_HOUR, IDC_END_MINUTE,
              IDC_ELAPSED_HOURS, IDC_ELAPSED_MINUTES, IDC_SOLVE_PROMPT, IDC_INPUT_PROMPT}) {
            s.m_values[FieldKey(id)] = QString::fromUtf8(dialog.GetDlgItemText(id).GetString());
        }
        number("result", dialog.GetModalResult());
        return s;
    }

    static std::string FieldKey(int id) { return "field " + std::to_string(id); }

    // Applies "name=value;name=value" changes; an empty value is an empty text.
    LessonSnapshot With(const QString& changes) const {
        LessonSnapshot s = *this;
        for (const QString& change : changes.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype eq = change.indexOf(u'=');
            s.m_values[change.left(eq).toStdString()] = change.mid(eq + 1);
        }
        return s;
    }

    // The names whose values differ, with both values, for a readable failure.
    QStringList Differences(const LessonSnapshot& other) const {
        QStringList out;
        for (const auto& [name, value] : m_values) {
            const auto it = other.m_values.find(name);
            const QString theirs =
                it == other.m_values.end() ? QStringLiteral("<none>") : it->second;
            if (value != theirs) {
                out << QStringLiteral("%1: %2 -> %3")
                           .arg(QString::fromStdString(name), value, theirs);
            }
        }
        for (const auto& [name, value] : other.m_values) {
            if (!m_values.count(name)) {
                out << QStringLiteral("%1: <none> -> %2").arg(QString::fromStdString(name), value);
            }
        }
        return out;
    }

private:
    std::map<std::string, QString> m_values;
};
