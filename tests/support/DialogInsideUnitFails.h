#pragma once
// In the test programs a dialog that would wait for a person inside a unit of work
// fails the running test, naming the unit and the dialog (the program logs it).
// The test mains install it once, before TServicePointReset::Install(), so that
// every test keeps it.

#include "core/Dialog.h"

#include <gtest/gtest.h>

namespace vendrix {

inline void FailTestsOnDialogInsideUnit()
{
    TDialog::SetDialogInsideUnit([](const QString& AUnit, const QString& ATitle) {
        ADD_FAILURE() << "Dialog \"" << ATitle.toStdString() << "\" shown inside unit of work \"" << AUnit.toStdString()
                      << "\"";
    });
}

} // namespace vendrix
