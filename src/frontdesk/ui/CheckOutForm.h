#pragma once
// The check-out dialogs over the check-out controller (TCheckOutXX): "Check-Out []"
// at an early check-out (TfrmCheckOut) and its twin the pre-charge drives
// (TfrmCheckOutDBX), one base with the twin's differences as overrides. The rows
// before and after, the guest-leaves and guest-pays buttons, the pickers limited to
// the system date and the booked departure, the note of page 1 and "&Continue",
// which shows the controller's messages only after its work has ended.

#include "folio/controller/PreChargeForm.h"
#include "forms/FormOrvanta.h"
#include "frontdesk/commands/CheckOutXX.h"

#include <QMap>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vendrix {

class TDbState;

class TCheckOutFormBase : public TFormOrvanta {
    Q_OBJECT
public:
    TCheckOutFormBase(QWidget* AOwner, TDbState* AXState);

    TCheckOutXX& XX() { return FXX; }
    void SetReferenceNumber(int AValue);
    void SetGuestNumber(int AValue);
    void SetUsedBy(TProgramPart AValue);
    void SetUseFormAs(TUseCheckoutFormAs AValue);
    // Reads the stay; false (the user told) when it cannot be read.
    bool InitSearch();
    // The choices without showing; Continue() then runs what "&Continue" runs.
    void InitPreChargeData();
    // "&Continue": true when the dialog closed with OK.
    bool Continue();
    // Shows the dialog; true after a Continue that ended with OK.
    bool Execute();

    QLabel* pnlCaption() const { return FCaption; }
    QTableWidget* sgBefore() const { return FBefore; }
    QTableWidget* sgAfter() const { return FAfter; }
    QToolButton* LeaveButton(TCheckoutOptions AOption) const { return FLeave.value(AOption); }
    QToolButton* PayButton(TCheckoutOptions AOption) const { return FPay.value(AOption); }
    QToolButton* spbtnChargeTables() const { return FChargeTables; }
    QDateEdit* dtpGuestLeavesUntilDate() const { return FLeaveDate; }
    QDateEdit* dtpUntilDate() const { return FPayDate; }
    QPushButton* SaveButton() const { return FContinue; }
    QPushButton* CancelButton() const { return FCancel; }
    QPlainTextEdit* Memo() const { return FMemo; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void Refresh();

private:
    void Retranslate();
    void UpdateCaption();
    void PaintCells();
    void EnlargeNote();

    TCheckOutXX FXX;
    TProgramPart FUsedBy = ppReception;
    QString FCaptionText;
    QLabel* FCaption;
    QLabel* FCustomerName;
    QLabel* FOptionsTitle;
    QLabel* FBeforeTitle;
    QLabel* FAfterTitle;
    QLabel* FPreChargeMemo;
    QMap<TCheckoutOptions, QToolButton*> FLeave;
    QMap<TCheckoutOptions, QToolButton*> FPay;
    QToolButton* FChargeTables;
    QCheckBox* FPayAllocated;
    QDateEdit* FLeaveDate;
    QDateEdit* FPayDate;
    QTableWidget* FBefore;
    QTableWidget* FAfter;
    QPlainTextEdit* FMemo;
    QPushButton* FContinue;
    QPushButton* FCancel;
};

// "Check-Out []": the early check-out of a reservation guest.
class TfrmCheckOut : public TCheckOutFormBase {
    Q_OBJECT
public:
    explicit TfrmCheckOut(QWidget* AOwner = nullptr, TDbState* AXState = nullptr);
};

// The twin the pre-charge drives: "Precharge reservation".
class TfrmCheckOutDBX : public TCheckOutFormBase {
    Q_OBJECT
public:
    explicit TfrmCheckOutDBX(QWidget* AOwner = nullptr, TDbState* AXState = nullptr);
};

} // namespace vendrix
