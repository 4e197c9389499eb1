#pragma once
// "Choose Reservationstatuses": the statuses a list or report takes into account,
// one tick per status. The caller sets the ticked (and, optionally, the default)
// statuses, shows it modally and reads the ticked statuses back after OK; closing
// it leaves them as the caller gave them. Nothing is read or written.

#include "forms/FormOrvanta.h"
#include "core/SystemCL.h"
#include "types/ReservationStatus.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vendrix {

class TResSelectStatusForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TResSelectStatusForm(QWidget* AOwner = nullptr);

    TReservationStatusSet CheckedButtons;
    TReservationStatusSet EnabledButtons;
    TReservationStatusSet DefaultCheckedButtons() const { return FDefault; }
    // A set that is not empty enables "&Default"; an empty one later keeps it.
    void SetDefaultCheckedButtons(TReservationStatusSet AValue);

    // The module that shows the dialog colours its caption panel.
    TProgramPart UsedBy() const { return FUsedBy; }
    void SetUsedBy(TProgramPart AValue);
    QLabel* pnlCaption() const { return FCaption; }
    // A caption panel in the fixed colours of the module that shows a dialog.
    static void ColourCaption(QLabel* ACaption, TProgramPart AUsedBy);
    // The translated name of a status, as the list shows it.
    static QString StatusName(TReservationStatus AStatus);

    // Ticks and enables the items by the sets (a show does it too).
    void ShowButtons();
    QListWidget* RzCheckList1() const { return FList; }
    QPushButton* bbAll() const { return FAll; }
    QPushButton* bbNone() const { return FNone; }
    QPushButton* bbDefault() const { return FDefaultButton; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbClose() const { return FClose; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Tick(const std::function<bool(TReservationStatus)>& AWhen);
    void OKClick();

    TReservationStatusSet FDefault;
    TProgramPart FUsedBy = ppVendrix;
    QLabel* FCaption = nullptr;
    QListWidget* FList = nullptr;
    QPushButton* FAll = nullptr;
    QPushButton* FNone = nullptr;
    QPushButton* FDefaultButton = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FClose = nullptr;
};

} // namespace vendrix
