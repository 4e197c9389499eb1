#pragma once
// "Filter Orderbook": the reservation statuses an order book lists, one tick per
// status filter, and two further switches (corrections, disabled segments). The
// caller sets the ticked values (and, optionally, the defaults), shows it modally
// and reads them back after OK; closing it leaves them as the caller gave them.
// Nothing is read or written.

#include "core/SystemCL.h"
#include "forms/FormOrvanta.h"
#include "reservations/ReservationTL.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vendrix {

class TResStatusFilterSelectForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TResStatusFilterSelectForm(QWidget* AOwner = nullptr);

    TReservationStatusFilterSet ResFilterCheckedButtons;
    TReservationStatusFilterSet ResFilterEnabledButtons;
    bool CorrectionFilterCheckedButton = false;
    bool IncludeDisabledSegmentsFilterCheckedButton = false;
    bool DefaultCorrectionFilterCheckedButton = false;
    bool DefaultIncludeDisabledSegmentsFilterCheckedButton = false;
    TReservationStatusFilterSet DefaultResFilterCheckedButtons() const { return FDefault; }
    // A set that is not empty enables "&Default"; an empty one later keeps it.
    void SetDefaultResFilterCheckedButtons(TReservationStatusFilterSet AValue);
    TProgramPart UsedBy() const { return FUsedBy; }
    void SetUsedBy(TProgramPart AValue);

    // Ticks and enables the items by the values (a show does it too).
    void ShowButtons();
    QListWidget* RzCheckList1() const { return FList; }
    QListWidget* RzCheckList2() const { return FMisc; }
    QPushButton* bbAll() const { return FAll; }
    QPushButton* bbNone() const { return FNone; }
    QPushButton* bbDefault() const { return FDefaultButton; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbClose() const { return FClose; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Tick(const std::function<bool(TReservationStatusFilter)>& AWhen, bool ACorrections, bool ADisabled);
    void OKClick();

    TReservationStatusFilterSet FDefault;
    TProgramPart FUsedBy = ppVendrix;
    QLabel* FCaption = nullptr;
    QListWidget* FList = nullptr;
    QListWidget* FMisc = nullptr;
    QPushButton* FAll = nullptr;
    QPushButton* FNone = nullptr;
    QPushButton* FDefaultButton = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FClose = nullptr;
};

} // namespace vendrix
