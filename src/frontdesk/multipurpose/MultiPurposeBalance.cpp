/*
 * Fills the balance view of the list: it charges metered consumption to guests in house, reloads
 * the list and then writes the deposit differences into the loaded rows. UpdateTotals fixes that
 * order, because the balances should include the new charges and the deposits need rows to go
 * into. FBalanceUpdated is the shared switch: until UpdateTotals has set it, UpdateSaldo changes
 * nothing and GetDepositDiff returns zero. The methods walk the list by moving the cursor of its
 * row set, so the current row is a different one after a call.
 */
#include "frontdesk/multipurpose/MultiPurposeBalance.h"

#include "core/Decimal.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "wares/WareTL.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "folio/controller/RoomMeters.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "reservations/ReservationFX.h"
#include "rooms/RoomFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

TMultiPurposeBalances::TMultiPurposeBalances(TMultiPurposeXX& AList) : FList(AList)
{
    // These functions are defaults that can be replaced after construction. Here an id that is not
    // positive gives 0 without a lookup, and ChargeConsumption skips such a row.
    RoomNumberOf = [](int ARoomId) { return ARoomId > 0 ? TRoomFX::GetRoomNumberFromRoomID(ARoomId) : 0; };
    FolioBalance = [](int AReferenceNumber, int AGuestNumber) {
        TCurrency balance;
        return TFolioFX::GetBalance(balance, AReferenceNumber, AGuestNumber) ? balance : TCurrency();
    };
    // The function holds this object's address, so it must not be called after the object is gone.
    DepositDiff = [this](int AReferenceNumber, int AGuestNumber) {
        return GetDepositDiff(AReferenceNumber, AGuestNumber);
    };
}

void TMultiPurposeBalances::UpdateTotals()
{
    if (!FList.Controls.UpdateSaldo) {
        FList.LoadPlanData();
        return;
    }
    const int hotel = FList.HotelCustomerNumber;
    const bool consumption = THotelSetupTX::SettingBool(hsUpdateTotalChargeConsumption, hotel);
    const bool deposits = THotelSetupTX::SettingBool(hsShowDepositOnArrivalPlan, hotel)
                          && FList.FunctionMode() == mpfmArrival;
    std::shared_ptr<IRoomMeters> meters = TRoomMeters::Get();
    // Consumption counts only if at least one kind of meter is enabled. The flag is set before any
    // work, since GetDepositDiff would otherwise return zero for each row that FillDeposit asks
    // about.
    if ((consumption && (meters->HeatEnabled() || meters->EnergyEnabled())) || deposits) {
        FBalanceUpdated = true;
        if (BeginProgress)
            BeginProgress(QCoreApplication::translate("vendrix::TMultiPurposeBalances", "Updating total..."));
        try {
            if (consumption)
                ChargeConsumption();
        } catch (...) {
            // The progress display is closed here as well, or it would stay open when a charge
            // throws.
            if (EndProgress)
                EndProgress();
            throw;
        }
        if (EndProgress)
            EndProgress();
    }
    // Loaded after the charging, so that the rows show balances with the new consumption in them.
    FList.LoadPlanData();
    if (deposits)
        FillDeposit();
}

void TMultiPurposeBalances::ChargeConsumption()
{
    // The list as it was loaded last: its rows name the guests to charge.
    TRowSet& rows = FList.Rows();
    if (!rows.Active())
        return;
    std::shared_ptr<IRoomMeters> meters = TRoomMeters::Get();
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        const int room = RoomNumberOf(rows.FieldByName(QStringLiteral("SpecRoomNumberID")).toInt());
        if (room <= 0 || rows.FieldByName(QStringLiteral("Status")).toInt() != int(rsInhouse))
            continue;
        const int reference = rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const int guest = rows.FieldByName(QStringLiteral("GuestNumber")).toInt();
        // Each charged row has its own unit, opened after the skip test. If the third guest fails,
        // the charges of the first two stay committed and the exception ends the loop.
        TXStateGuard unit(UnitName + QStringLiteral(".bbUpdateSaldoClick"));
        // The meters and the room are captured by value because the function runs after the
        // commit, outside this statement. A disabled heat meter is not asked to post.
        if (meters->HeatEnabled() && meters->PostHeatAndZero(unit.State(), room, -1, 0, guest))
            unit.State()->AfterCommit([meters, room] { meters->CreateNulFile(room); });
        if (meters->EnergyEnabled()) {
            // The charge names the product and split bill that decide the folio, so it has to be
            // fetched before the folio and the posting.
            const TEnergyCharge charge = meters->EnergyCharge(reference, guest);
            const int folio = TFolioFX::GetVeradineFolioNumber(unit.State(), reference, guest, charge.ProductNumber,
                                                               charge.SplitBillNumber);
            meters->PostEnergy(unit.State(), room, folio, FolioHotelCustomerNumber);
        }
        unit.Commit();
    }
}

void TMultiPurposeBalances::FillDeposit()
{
    TRowSet& rows = FList.Rows();
    const int hotel = FList.HotelCustomerNumber;
    const bool hostel = THotelSetupTX::SettingBool(hsIsRidIzavud, hotel);
    const bool divided = THotelSetupTX::SettingBool(hsDivideDepositInMainAndSubRes, hotel);
    // The sub column is optional and is merely left out when missing, whereas without
    // DepositumDiff there is nothing to fill.
    const bool sub = rows.FieldIndex(QStringLiteral("DepositumDiffSub")) >= 0;
    if (rows.FieldIndex(QStringLiteral("DepositumDiff")) < 0)
        return;
    TLoginSMX* login = GetLoginSMX();
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        const int reference = rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const int guest = rows.FieldByName(QStringLiteral("GuestNumber")).toInt();
        const int status = rows.FieldByName(QStringLiteral("Status")).toInt();
        if (hostel) {
            TCurrency diff;
            if (status < int(rsInhouse)) {
                const int split = 0;
                const TCurrency total = TReservationFX::GetReservationTotalPrice(reference, guest);
                const TCurrency extras = TReservationFX::ExtrasCalculate(reference, guest);
                TAddressType addressType{};
                const TCurrency discountRate = TReservationFX::GetRoomDiscountRate(reference, guest, split,
                                                                                   addressType);
                // Without a signed-in user the provision rate is asked for with user number 0.
                const TCurrency provisionRate = TReservationFX::GetProvisionRate(
                    reference, guest, split, login && login->SignedIn() ? login->UserIDNumber() : 0);
                TTransactionFX payments;
                payments.GetTotalPaymentAmount(TWareGroupTypeSet{wgtpayment}, reference, guest);
                payments.Open();
                // No payment row and a value that cannot be converted both count as nothing paid.
                const TCurrency paid = payments.IsEmpty()
                                           ? TCurrency()
                                           : TCurrency::VarToCurrencyDef(payments.FieldValue(0), TCurrency());
                // Both rates are read with four decimals, so 100000 units are 10 percent, and both
                // apply to the room total without extras. With a total of 1000, extras of 200, 10
                // percent discount, 5 percent provision and 300 paid, the result is 1000 + 200 -
                // 100 - 50 - 300 = 750.
                diff = total + extras - total.Percent(TDecimal::FromParts(discountRate.Units(), 4))
                       - total.Percent(TDecimal::FromParts(provisionRate.Units(), 4)) - paid;
            } else {
                diff = FolioBalance(reference, guest);
            }
            rows.Edit();
            rows.SetFieldByName(QStringLiteral("DepositumDiff"), QVariant::fromValue(diff));
            rows.Post();
        } else if (!divided) {
            rows.Edit();
            rows.SetFieldByName(QStringLiteral("DepositumDiff"), QVariant::fromValue(DepositDiff(reference, guest)));
            rows.Post();
        } else if (guest > 0) {
            // Divided deposits are written on person rows only; a row with guest number 0 stays as
            // loaded. With 100 missing for the guest, 50 for the one sharing the address and 400
            // for guest 0, DepositumDiff shows 400 and DepositumDiffSub 150. A negative number
            // means nobody shares the address.
            TCurrency own = DepositDiff(reference, guest);
            const int shared = TReservationAddressXTabFX::GetCorrespondingGuestNumberByAddressNumber(reference, guest);
            if (shared >= 0)
                own = own + DepositDiff(reference, shared);
            rows.Edit();
            rows.SetFieldByName(QStringLiteral("DepositumDiff"), QVariant::fromValue(DepositDiff(reference, 0)));
            if (sub)
                rows.SetFieldByName(QStringLiteral("DepositumDiffSub"), QVariant::fromValue(own));
            rows.Post();
        }
    }
}

TMultiPurposeBalances::TColumns TMultiPurposeBalances::ShowBalanceColumns() const
{
    // All three start as false, so outside an arrival list, or with the deposit setting off, both
    // deposit columns stay hidden whatever the button says.
    TColumns c;
    const bool down = FList.Controls.UpdateSaldo;
    c.SpecTotalPrice = down;
    if (THotelSetupTX::SettingBool(hsShowDepositOnArrivalPlan, FList.HotelCustomerNumber)
        && FList.FunctionMode() == mpfmArrival) {
        c.DepositumDiff = down;
        c.DepositumDiffSub = down
                             && THotelSetupTX::SettingBool(hsDivideDepositInMainAndSubRes, FList.HotelCustomerNumber);
    }
    return c;
}

void TMultiPurposeBalances::UpdateSaldo(int AReferenceNumber, int AGuestNumber, bool ALocate)
{
    TRowSet& rows = FList.Rows();
    if (!FBalanceUpdated || !rows.Active() || rows.RecordCount() == 0)
        return;
    // A person who is not in the list is no error; the list is left as it is.
    if (ALocate && !rows.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {AReferenceNumber, AGuestNumber}))
        return;
    if (rows.FieldIndex(QStringLiteral("SpecTotalPrice")) < 0)
        return;
    rows.Edit();
    // The ids are read from the row itself, so without ALocate the two arguments have no effect
    // and the current row gets its own balance.
    rows.SetFieldByName(QStringLiteral("SpecTotalPrice"),
                        QVariant::fromValue(FolioBalance(rows.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                                                         rows.FieldByName(QStringLiteral("GuestNumber")).toInt())));
    rows.Post();
}

TCurrency TMultiPurposeBalances::GetDepositDiff(int AReferenceNumber, int AGuestNumber)
{
    if (!FBalanceUpdated || !THotelSetupTX::SettingBool(hsShowDepositOnArrivalPlan, FList.HotelCustomerNumber))
        return TCurrency();
    TExtStoredProc proc(QStringLiteral("GetDepositumDiff"));
    proc.ParamByName(QStringLiteral("ref")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ExecProc();
    const std::shared_ptr<TRowSet> result = proc.Params().ResultRows;
    // A procedure that returns no rows counts as no missing deposit, as does a value in the first
    // field that cannot be converted.
    if (!result || !result->Active() || result->RecordCount() == 0)
        return TCurrency();
    result->SetRecNo(0);
    return TCurrency::VarToCurrencyDef(result->FieldValue(0), TCurrency());
}

} // namespace vendrix
