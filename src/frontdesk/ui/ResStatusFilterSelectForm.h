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
    // For windows that know the dialog only by its registered name: the sets as
    // their bits (bit p: filter position p).
    Q_PROPERTY(qulonglong ResFilterCheckedBits READ ResFilterCheckedBits WRITE SetResFilterCheckedBits)
    Q_PROPERTY(
        qulonglong DefaultResFilterCheckedBits READ DefaultResFilterCheckedBits WRITE SetDefaultResFilterCheckedBits)
    Q_PROPERTY(bool CorrectionFilterCheckedButton MEMBER CorrectionFilterCheckedButton)
    Q_PROPERTY(bool IncludeDisabledSegmentsFilterCheckedButton MEMBER IncludeDisabledSegmentsFilterCheckedButton)
    Q_PROPERTY(bool DefaultCorrectionFilterCheckedButton MEMBER DefaultCorrectionFilterCheckedButton)
    Q_PROPERTY(
        bool DefaultIncludeDisabledSegmentsFilterCheckedButton MEMBER DefaultIncludeDisabledSegmentsFilterCheckedButton)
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
    qulonglong ResFilterCheckedBits() const { return ResFilterCheckedButtons.Bits(); }
    void SetResFilterCheckedBits(qulonglong AValue) { ResFilterCheckedButtons = FromBits(AValue); }
    qulonglong DefaultResFilterCheckedBits() const { return FDefault.Bits(); }
    void SetDefaultResFilterCheckedBits(qulonglong AValue) { SetDefaultResFilterCheckedButtons(FromBits(AValue)); }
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
    static TReservationStatusFilterSet FromBits(qulonglong AValue)
    {
        TReservationStatusFilterSet set;
        for (int i = 0; i <= int(rsfNoShow); ++i)
            if (AValue & (qulonglong(1) << i))
                set.Include(TReservationStatusFilter(i));
        return set;
    }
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
