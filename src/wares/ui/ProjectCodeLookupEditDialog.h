#pragma once
// "Edit item" of a project code: its name, number and colour of the palette, and
// its validity. "OK" needs a name and a number.

#include "dialogs/LookupEditPeriodDialog.h"

class QComboBox;
class QLineEdit;

namespace vendrix {

class TProjectCodeLookupEditDialog : public TLookupEditPeriodDialog {
    Q_OBJECT
public:
    explicit TProjectCodeLookupEditDialog(QWidget* AOwner = nullptr);

    void UpdateFromData() override;
    // An edit changed: write it into the row and show the controls again.
    void ControlChanged();

    QLineEdit* NameEdit() const { return FNameEdit; }
    QLineEdit* NumberEdit() const { return FNumberEdit; }
    QComboBox* ColorCombo() const { return FColorCombo; }

protected:
    void UpdateControls() override;

private:
    QLineEdit* FNameEdit;
    QLineEdit* FNumberEdit;
    QComboBox* FColorCombo;
    bool FReading = false;
};

} // namespace vendrix
