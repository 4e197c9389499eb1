#pragma once
// The balance view of the front desk's working list ("Upd. total"): before the
// list loads, the room meters' consumption is charged to the folios of in-house
// guests (each row in a unit of its own, the heat meter's "NUL" file written once
// that unit has committed), the list is loaded with each person's folio balance,
// and an arrival list gets each person's missing deposit. Once filled, the
// folio's close keeps single rows up to date (UpdateSaldo).
//
// Deposits: the procedure GetDepositumDiff (reference, guest); with divided
// deposits a person row shows the head's difference and its own (with the guest
// sharing its address) apart; a hostel shows a guest in house its folio balance,
// a guest not yet in house the stay's price less discount, commission and payments.

#include "core/Currency.h"
#include "frontdesk/multipurpose/MultiPurposeXX.h"

#include <QString>

#include <functional>

namespace vendrix {

class TDbState;

class TMultiPurposeBalances {
public:
    explicit TMultiPurposeBalances(TMultiPurposeXX& AList);

    // The name the consumption units are named after (the window's class).
    QString UnitName = QStringLiteral("TformMultiPurposeNew");
    // The hotel customer number the energy folio is charged for (-1: the folio's own).
    int FolioHotelCustomerNumber = -1;
    std::function<void(const QString& AText)> BeginProgress;
    std::function<void()> EndProgress;
    // The row's room number in the shared room list; 0 or less when not found.
    std::function<int(int ARoomId)> RoomNumberOf;
    // The person's folio balance (0 without a folio).
    std::function<TCurrency(int AReferenceNumber, int AGuestNumber)> FolioBalance;
    // The person's missing deposit (GetDepositDiff).
    std::function<TCurrency(int AReferenceNumber, int AGuestNumber)> DepositDiff;

    // The balance view (sbUpdateSaldo down): the consumption, the load with
    // balances and the deposits. Up: the list is loaded without balances.
    void UpdateTotals();
    bool BalanceUpdated() const { return FBalanceUpdated; }

    struct TColumns {
        bool SpecTotalPrice = false;
        bool DepositumDiff = false;
        bool DepositumDiffSub = false;
    };
    TColumns ShowBalanceColumns() const;

    // The person's balance into SpecTotalPrice (ALocate: of the person's row, else
    // of the current one); only once the view has been filled.
    void UpdateSaldo(int AReferenceNumber, int AGuestNumber, bool ALocate);
    TCurrency GetDepositDiff(int AReferenceNumber, int AGuestNumber);

private:
    void ChargeConsumption();
    void FillDeposit();
    TMultiPurposeXX& FList;
    bool FBalanceUpdated = false;
};

} // namespace vendrix
