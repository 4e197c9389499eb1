/*
 * Adds a checkable button to the bottom row that the base constructor has already filled.
 */
#include "controls/ui/FrameNoPadContinue.h"

#include <QGridLayout>
#include <QPushButton>

namespace vendrix {

TFrameNoPadContinue::TFrameNoPadContinue(QWidget* AOwner) : TFrameNoPad(AOwner)
{
    FContinue = MakeButton(this, "sbContinue", tr("Continue..."), 0);
    FContinue->setCheckable(true);
    // 25 % "+/-", 37.5 % "Continue...", 37.5 % "CANCEL".
    QGridLayout* bottom = BottomRow();
    // "CANCEL" has to leave column 1 before the toggle takes it; removing it from the layout keeps
    // the button alive.
    bottom->removeWidget(btnCancel());
    bottom->addWidget(FContinue, 0, 1);
    bottom->addWidget(btnCancel(), 0, 2);
    bottom->setColumnStretch(0, 2);
    bottom->setColumnStretch(1, 3);
    bottom->setColumnStretch(2, 3);
}

} // namespace vendrix
