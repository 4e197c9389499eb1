#pragma once
// The twin of TFormOrvanta for the skinned forms: the same colours and document
// window operations, a switch for the form's style sheets and the stacking of the
// slide toggles of a settings page.

#include "forms/FormOrvanta.h"

class QScrollArea;

namespace vendrix {

class TFormOrvanta_W10 : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormOrvanta_W10(QWidget* AOwner = nullptr);

    bool SkinEnabled() const { return FSkinEnabled; }
    // Off removes the style sheets of every control of the form.
    void SetSkinEnabled(bool AValue);
    // After loading: without skin every control but the push buttons loses its
    // style sheet.
    void Loaded();

    // Stacks the visible slide toggles of AForm in AScrollBox (not those in a group
    // box) below the topmost one: 4 pixels apart, 20 before one with
    // DoubleSpaceBefore. Fewer than two stay where they are.
    static void ArrangeSlideToggles(QWidget* AForm, QScrollArea* AScrollBox);

private:
    bool FSkinEnabled = false;
};

} // namespace vendrix
