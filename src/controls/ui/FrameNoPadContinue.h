#pragma once
// The number pad with a "Continue..." toggle in its bottom row, between "+/-" and
// "CANCEL". The toggle may be up or down; what it means is the owning dialog's.

#include "controls/ui/FrameNoPad.h"

namespace vendrix {

class TFrameNoPadContinue : public TFrameNoPad {
    Q_OBJECT
public:
    explicit TFrameNoPadContinue(QWidget* AOwner = nullptr);

    QPushButton* sbContinue() const { return FContinue; }

private:
    QPushButton* FContinue;
};

} // namespace vendrix
