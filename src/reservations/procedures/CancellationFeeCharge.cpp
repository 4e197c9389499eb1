/*
 * Answers the stay total and the cancellation fee of one guest or of a whole reservation, and
 * posts each fee on a guest folio on the way. The registered procedure first reads the matching
 * rows into a list, then works through them: price, fee, folio, posting. The two sums part company
 * by design of the loop: the total takes in each row whose status qualifies, the charged amount
 * just those rows for which a posting was made. All calls run on the caller's state, and nothing
 * is committed here.
 */
#include "reservations/procedures/CancellationFeeCharge.h"

#include "core/CodeTexts.h"
#include "core/Currency.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "reservations/ReservationFX.h"
#include "wares/WareFX.h"

#include <QList>

namespace vendrix {

namespace {

// With AllGuests = 1 the guest condition holds for every row, so the GuestNumber parameter no
// longer matters. Null statuses and hotel numbers arrive as 0.
const QString kRows = QStringLiteral(
    "/*ChargeAndCalcCancellationFee.Rows*/SELECT R.GuestNumber, COALESCE(R.Status, 0),"
    " COALESCE(M.HotelNumber, 0)"
    " FROM Reservations R INNER JOIN ReservationMain M ON M.ReferenceNumber = R.ReferenceNumber"
    " WHERE R.ReferenceNumber = :ReferenceNumber AND (:AllGuests = 1 OR R.GuestNumber = :GuestNumber)"
    " ORDER BY R.GuestNumber");

int ChargeAndCalcCancellationFee(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    const int user = AParams.ParamByName(QStringLiteral("UserIDNumber")).AsInteger();
    const int firstAddress = AParams.ParamByName(QStringLiteral("FirstAddressNumber")).AsInteger();
    const bool allGuests = AParams.ParamByName(QStringLiteral("AllGuestNumbers")).AsBoolean();
    const bool ignoreStatuses = AParams.ParamByName(QStringLiteral("IgnoreReservationStatuses")).AsBoolean();
    const bool includeOutOfHouse = AParams.ParamByName(QStringLiteral("IncludeOutOfHouse")).AsBoolean();

    struct TRow {
        int Guest = 0;
        int Status = 0;
    };
    // The rows are collected first so that the query is destroyed before the loop below runs
    // further work on the same state.
    QList<TRow> rows;
    int hotel = 0;
    {
        TBaseQuery q(&AState);
        q.SetCommand(kRows);
        q.CommandParams().Set(QStringLiteral("ReferenceNumber"), reference);
        q.CommandParams().Set(QStringLiteral("GuestNumber"), guest);
        q.CommandParams().Set(QStringLiteral("AllGuests"), allGuests ? 1 : 0);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            rows << TRow{q.FieldValue(0).toInt(), q.FieldValue(1).toInt()};
            // Every row belongs to the same reference number and so repeats the same hotel; with
            // no rows it stays 0.
            hotel = q.FieldValue(2).toInt();
        }
    }

    int hotelCustomer = 0;
    TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, hotelCustomer);
    TWareFX& feeWare = TWareFX::SharedCancellationFee();
    // Without a fee ware the number is 0, which stops posting further down but still lets the stay
    // total add up.
    const int ware = feeWare.Client().IsEmpty() ? 0
                                                : feeWare.Client().FieldByName(QStringLiteral("WareNumber")).toInt();
    TCurrency total;
    TCurrency charged;
    for (const TRow& row : rows) {
        const bool asked = ignoreStatuses || row.Status == rsCancelled || row.Status == rsNoShow;
        if (!asked)
            continue;
        // Added before the fee is looked at. Example: a cancelled row of 200 with fee 50 and a
        // no-show of 100 with fee 0 give a total of 300 and a charged amount of 50.
        total = total
                + TCurrency::FromDouble(TReservationFX::GetTotalPriceFromReservation(
                    &AState, reference, row.Guest, firstAddress, 1, includeOutOfHouse ? 1 : 0));
        const TCurrency fee = TCurrency::FromDouble(
            TReservationFX::GetCancellationFeeFromReservation(&AState, reference, row.Guest, firstAddress, 1));
        if (fee <= TCurrency() || ware <= 0)
            continue;
        // A folio number below 1 means there is nowhere to post; the row is passed over and its
        // fee stays out of the charged amount.
        const int folio = TFolioFX::FindFolioNumberSP(&AState, reference, row.Guest, user, ware, 0, true, firstAddress,
                                                      0);
        if (folio < 1)
            continue;
        TTransactionFX::OnlinePostExt(&AState, ware, hotelCustomer, folio, 1, fee, QString(), user);
        charged = charged + fee;
    }
    AParams.ParamByName(QStringLiteral("TotalAmount")).Value = QVariant::fromValue(total);
    AParams.ParamByName(QStringLiteral("CancellationFeeAmount")).Value = QVariant::fromValue(charged);
    return 0;
}

} // namespace

// The names and types listed here are the ones the procedure reads and writes by name, so both
// places have to change together.
void RegisterCancellationFeeCharge()
{
    auto in = [](const char* AName, TFieldType AType) {
        return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
    };
    auto out = [](const char* AName) { return TProcParam{QString::fromLatin1(AName), ftBCD, ptOutput, {}}; };
    TStoredProcRegistry::Register(
        QStringLiteral("ChargeAndCalcCancellationFee"),
        {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger), in("FK_Department", ftInteger),
         in("UserIDNumber", ftInteger), in("CountryNumber", ftInteger), in("AllGuestNumbers", ftBoolean),
         in("FirstAddressNumber", ftInteger), in("IgnoreReservationStatuses", ftBoolean),
         in("IncludeOutOfHouse", ftBoolean), out("TotalAmount"), out("CancellationFeeAmount")},
        &ChargeAndCalcCancellationFee);
}

} // namespace vendrix
