#pragma once
// "Copy profile": the values of the card's customer to copy to a linked
// customer, and the types to copy down to; the choice is held by its controller.

#include "customers/card/CopyProfile.h"
#include "forms/FormOrvanta.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vendrix {

class TCopyProfileForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TCopyProfileForm(QWidget* AOwner = nullptr);

    TCopyProfileXX& XX() { return FXX; }
    // Applies Uplink and the two types to the boxes.
    void SetUp(bool AUplink, TChosenType AFrom, TChosenType ATo, const QString& AFromName);

    QLabel* pnlCaption;
    // By profile position (1..18); [10] is unused, the notes have two boxes.
    std::array<QCheckBox*, TCopyProfileXX::kValueCount + 1> cbValue{};
    QCheckBox* cbAppend;
    QCheckBox* cbReplace;
    QGroupBox* gbCopyTo;
    std::array<QCheckBox*, TCopyProfileXX::kTargetTypes> cbCopyTo{};
    QPushButton* btnSelectAll;
    QPushButton* btnClearAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void Show();
    void Ok();
    TCopyProfileXX FXX;
    bool FFilling = false;
};

} // namespace vendrix
