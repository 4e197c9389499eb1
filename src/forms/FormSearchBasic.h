#pragma once
// The base of the small pick lists (printers, in-house rooms, wares): a child
// window whose grids switch to large text and tall rows while it is zoomed.

#include "forms/FormChild.h"

namespace vendrix {

class TFormSearchBasic : public TFormChild {
    Q_OBJECT
public:
    explicit TFormSearchBasic(QWidget* AOwner = nullptr);
    // The child base's zoom, then every grid of the form: 18-point text and
    // 36-pixel rows zoomed, 9 points and 18 pixels not.
    void SetZoomed(bool AValue) override;
};

} // namespace vendrix
