#pragma once
// "Manage items" of the project codes: the codes by name; codes outside their
// period are greyed and cannot be chosen unless "Show all" lists them.

#include "dialogs/LookupListPeriodDialog.h"

namespace vendrix {

class TProjectCodesXX;

class TProjectCodeLookupListDialog : public TLookupListPeriodDialog {
    Q_OBJECT
public:
    explicit TProjectCodeLookupListDialog(QWidget* AOwner = nullptr);
    TProjectCodesXX* XX() const;

    int KeyValue() override;
    // A negative key moves to the first row; a key the list does not hold raises.
    void SetKeyValue(int AValue) override;
    bool CheckFiltration(int ARow) override;

protected:
    void InitFromXX() override;
    TLookupEditDialog* CreateEditDialog() override;
};

} // namespace vendrix
