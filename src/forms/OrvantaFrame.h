#pragma once
// The base of the system's frames: the colours of the running program part for
// its labels that carry the property "ModuleColor".

#include "core/SystemCL.h"

#include <QFrame>

namespace vendrix {

class TOrvantaFrame : public QFrame {
    Q_OBJECT
public:
    explicit TOrvantaFrame(QWidget* AOwner = nullptr);

    TColor BackgroundColor() const { return FBackgroundColor; }
    TColor TextColor() const { return FTextColor; }
    virtual void ApplyModuleColors();

private:
    TColor FBackgroundColor = 0;
    TColor FTextColor = 0;
};

} // namespace vendrix
