#pragma once
// "Edit item" of a requestor: its company name and its code at the central
// channel service, chosen from the 35 known codes ("?" first) or typed.

#include "dialogs/LookupEditDialog.h"

class QComboBox;
class QLineEdit;

namespace vendrix {

class TOTARequestorLookupEditDialog : public TLookupEditDialog {
    Q_OBJECT
public:
    explicit TOTARequestorLookupEditDialog(QWidget* AOwner = nullptr);

    void UpdateFromData() override;
    // An edit changed: write it into the row and show the controls again.
    void ControlChanged();

    QLineEdit* CompanyNameEdit() const { return FCompanyNameEdit; }
    QComboBox* IDCombo() const { return FIDCombo; }

private:
    QLineEdit* FCompanyNameEdit;
    QComboBox* FIDCombo;
    bool FReading = false;
};

} // namespace vendrix
