#pragma once
// The list dialog of code tables valid for a period: the manager filters rows
// outside their period; "Show all" lifts the filter while the dialog is open.
// Rows outside the period are drawn in the button-face colour and cannot be
// chosen with OK.

#include "dialogs/LookupListDialog.h"

class QCheckBox;

namespace vendrix {

class TImplementedFilterBaseMX;

class TLookupListPeriodDialog : public TLookupListDialog {
    Q_OBJECT
public:
    explicit TLookupListPeriodDialog(QWidget* AOwner = nullptr);
    // Turns the manager's filter on again.
    ~TLookupListPeriodDialog() override;

    TImplementedFilterBaseMX* FilterMX() const;
    QCheckBox* ShowAllCheck() const { return FShowAllCheck; }
    void ShowAllCheckClick();

    // Whether the master dataset's row ARow lies within its period; every row in
    // the base.
    virtual bool CheckFiltration(int ARow);

protected:
    void InitFromXX() override;
    void UpdateControls() override;

private:
    void FormDestroy();
    QCheckBox* FShowAllCheck;
};

} // namespace vendrix
