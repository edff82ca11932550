#pragma once

#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/TimeUnits.h"
#include "res/resource.h"
#include "support/LessonDialogProbe.h"

#include <QTest>

#include <memory>

// A freshly created lesson dialog, shown without a modal loop of its own.
inline std::unique_ptr<LessonDialogProbe> CreateLessonDialog() {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    return dialog;
}

// Keys 1:00 as the posed problem's answer, which at the first level may be right or wrong. A
// clock to set takes no keys: it is answered where its hands stand.
inline void KeyAnAnswer(LessonDialogProbe& dialog) {
    if (dialog.m_practice.state.Problem().kind == PracticeKind::Set) {
        return;
    }
    dialog.Click(IDC_HOUR_0 + 1);
    dialog.Click(IDC_MINUTE_0);
}

// Gives `answer` to the posed problem as a child would, without pressing (2): on the hour and
// minute keys, or for a clock to set with the keyboard on its dial: Home, then an hour for each
// up arrow and a step of the level's for each right arrow. `answer.minute` must lie on a step.
// A short hand the child places is taken by the up arrows to the mark nearest where the geared
// hand would stand at the answer.
inline void GiveAnswer(LessonDialogProbe& dialog, PracticeAnswer answer) {
    if (dialog.m_practice.state.Problem().kind != PracticeKind::Set) {
        dialog.Click(IDC_HOUR_0 + answer.hour);
        dialog.Click(IDC_MINUTE_0 + answer.minute);
        return;
    }
    QWidget* dial = dialog.GetDlgItem(dialog.MovableDial());
    // The dial takes keys only with the focus, in the active window.
    dial->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dial->window()));
    dial->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dial, Qt::Key_Home);
    const int ups =
        dialog.m_movableClock.hourHand
            ? (answer.hour * kMinutesPerHour + answer.minute + kHourHandMarkMinutes / 2) /
                  kHourHandMarkMinutes
            : answer.hour;
    for (int up = 0; up < ups; ++up) {
        QTest::keyClick(dial, Qt::Key_Up);
    }
    for (int minute = 0; minute < answer.minute; minute += dialog.m_movableClock.step) {
        QTest::keyClick(dial, Qt::Key_Right);
    }
}
