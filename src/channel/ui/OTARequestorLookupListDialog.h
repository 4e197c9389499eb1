#pragma once
// "Manage items" of the requestors: each requestor's company name and code,
// added and changed in the requestor's edit dialog.

#include "dialogs/LookupListDialog.h"

namespace vendrix {

class TOTARequestorLookupListDialog : public TLookupListDialog {
    Q_OBJECT
public:
    explicit TOTARequestorLookupListDialog(QWidget* AOwner = nullptr);

    // The requestor of the current row.
    int KeyValue() override;
    // A negative key moves to the first row; a key the list does not hold raises.
    void SetKeyValue(int AValue) override;

protected:
    void InitFromXX() override;
    TLookupEditDialog* CreateEditDialog() override;
};

} // namespace vendrix
