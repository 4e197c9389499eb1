#pragma once
// The first base of the suite's main windows: it only notes its own end in the log.

#include "forms/FormOrvanta.h"

namespace vendrix {

class TFormMainFront : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormMainFront(QWidget* AOwner = nullptr);
    ~TFormMainFront() override;
};

} // namespace vendrix
