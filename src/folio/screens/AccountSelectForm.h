#pragma once
// The dialog in which a user ticks several ledger accounts: the active accounts of
// the types the caller sets, in one column per 23 accounts begun (250 pixels
// each), with "Select all" and "Deselect all" below them. The caller hands in the
// ticked accounts as a comma list and reads them back after "&Ok"; "&Cancel"
// leaves the caller's list as it was.

#include "folio/store/AccountSelection.h"
#include "forms/FormOrvanta.h"

class QGroupBox;
class QListWidgetItem;
class QPushButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TAccountSelectForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TAccountSelectForm(QWidget* AOwner = nullptr);

    TAccountTypes AccountTypes;
    QString CheckedAccountCSV() const { return FCheckedAccountCSV; }
    void SetCheckedAccountCSV(const QString& AValue) { FCheckedAccountCSV = AValue; }

    // Reads the accounts and ticks the caller's; showing the form does it once.
    void LoadAccounts();

    TOrvantaCheckListBox* clbAccounts() const { return FList; }
    QPushButton* btnOk() const { return FOk; }
    QPushButton* btnCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void ItemChanged(QListWidgetItem* AItem);
    void Fill();
    void Close(int AResult);

    TAccountSelection FSelection;
    QString FCheckedAccountCSV;
    bool FLoaded = false;
    bool FFilling = false;
    QGroupBox* FGroup = nullptr;
    TOrvantaCheckListBox* FList = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
};

} // namespace vendrix
