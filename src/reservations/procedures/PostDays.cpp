/*
 * Brings a guest's folio up to date for a range of days. The charges due are collected from the
 * stay nights and the booked hall and table lines, reduced by what the folios already hold, and
 * the remainder is posted as one batch on one folio. A repeated run finds the earlier postings by
 * product and original day and adds nothing, so these two values must be written just as they are
 * searched. The cancellation fee is handled last, by a procedure of its own.
 */
#include "reservations/procedures/PostDays.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/StoredProc.h"
#include "folio/procedures/FindFolioNumber.h"
#include "folio/procedures/PostingModel.h"
#include "numbers/IdentityFX.h"
#include "reservations/procedures/StayNights.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"
#include "wares/WareTL.h"

#include <map>
#include <utility>
#include <vector>

namespace vendrix {

using namespace PostingModel;

namespace {

// Serves as the registered procedure name and also names the procedure to the posting model and in
// refusals.
const QString kPostDays = QStringLiteral("PostDays");

// The stay-night columns come first, so Adults and Status follow at kStayNightColumnCount and one
// after it. A column inserted before them would shift both reads in PostDays.
const QString kRow = QStringLiteral("/*PostDays.Row*/SELECT %1, Adults, COALESCE(Status, 0) FROM Reservations"
                                    " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest")
                         .arg(QLatin1String(kStayNightColumns));
// The order matters because only the first row is used: the product's earliest ware link decides
// the ware it is posted with.
const QString kWare = QStringLiteral(
    "/*PostDays.Ware*/SELECT WareNumber FROM ProductWareXtab WHERE ProductNumber = :pProduct"
    " ORDER BY ProductWareXtabID");
// An empty TableBooking counts as 0 and makes the line a hall line; an empty TableStatus does not
// exclude it.
const QString kLines = QStringLiteral(
    "/*PostDays.Lines*/SELECT ArrivalDate, ProductNumber, TotalPrice, Price FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :pReference AND GuestNo = :pGuest AND COALESCE(TableBooking, 0) = :pTables"
    " AND COALESCE(TableStatus, 0) NOT IN (7, 8) ORDER BY ArrivalDate, ReservationConfLineNumber");
// The fee is recognised by its ware and ware group, not by a product or day, so one found on a
// folio of this guest counts whenever it was posted.
const QString kFeePosted = QStringLiteral(
    "/*PostDays.FeePosted*/SELECT COUNT(*) FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " INNER JOIN Ware W ON W.WareNumber = T.WareNumber INNER JOIN Waregroups WG ON WG.WareGroupNumber = "
    "W.WareGroupNumber"
    " WHERE F.ReferenceNumber = :pReference AND F.GuestNumber = :pGuest AND W.SortNumber = 1 AND WG.Payment = :pFee"
    " AND T.MovedDeleted = 0");
// The day is a half-open range, from its start to before the next day, so a line with a time of
// day in OriginalDate is found too. Lines flagged in MovedDeleted do not count, which lets their
// charge be posted again.
const QString kPosted = QStringLiteral(
    "/*PostDays.Posted*/SELECT COUNT(*) FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " WHERE F.ReferenceNumber = :pReference AND F.GuestNumber = :pGuest AND T.ProductNumber = :pProduct"
    " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.OriginalDate >= :pDay AND T.OriginalDate < :pNextDay");

// A charge due on a day: a night of the stay, or a hall or table line booked
// for that day.
struct TDayCharge {
    QDate Day;
    int Product = 0;
    TCurrency Price;
};

// The guest's hall lines (ATables false) or table lines (true) that begin within
// the range, each at its total (its price when no total is stored); cancelled
// and no-show lines are not charged.
std::vector<TDayCharge> LinesOf(TDbState& AState, const TSqlParams& ARowParams, bool ATables, const QDate& AFrom,
                                const QDate& ATo)
{
    TBaseQuery lines(&AState);
    lines.SetCommand(kLines);
    // The assignment replaces the whole parameter set, so pTables has to be set after it.
    lines.CommandParams() = ARowParams;
    lines.CommandParams().Set(QStringLiteral("pTables"), ATables ? 1 : 0);
    lines.Open();
    std::vector<TDayCharge> charges;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const QDate day = StayDateOf(lines.FieldValue(0));
        const int product = lines.FieldValue(1).toInt();
        // Lines without a readable day or a product are passed over, as those outside the range
        // are; both ends of the range belong to it.
        if (!day.isValid() || day < AFrom || day > ATo || product <= 0)
            continue;
        const QVariant total = lines.FieldValue(2);
        // Only a missing total falls back to the price: an empty total with a price of 45 charges
        // 45, but a stored total of 0 stays 0 and the next test drops the line.
        const TCurrency price = TCurrency::VarToCurrencyDef(total.isNull() ? lines.FieldValue(3) : total, {});
        if (price != TCurrency())
            charges.push_back({day, product, price});
    }
    return charges;
}

// The charges of AWanted not yet on the guest's folios: of each product and day,
// as many as the folios do not hold yet.
std::vector<TDayCharge> NotYetPosted(TDbState& AState, const TSqlParams& ARowParams,
                                     const std::vector<TDayCharge>& AWanted)
{
    const TSqlDialect& dialect = AState.Dialect();
    // Holds per day and product the postings not yet matched with a wanted charge. The folios are
    // asked once per key; after that the count is only used up.
    std::map<std::pair<QDate, int>, int> posted;
    std::vector<TDayCharge> missing;
    for (const TDayCharge& charge : AWanted) {
        // The price is not part of the key, so a charge whose price has changed since it was
        // posted still counts as posted.
        const auto key = std::make_pair(charge.Day, charge.Product);
        auto found = posted.find(key);
        if (found == posted.end()) {
            TSqlParams params = ARowParams;
            params.Set(QStringLiteral("pProduct"), charge.Product);
            params.Set(QStringLiteral("pDay"), dialect.DateParam(charge.Day));
            params.Set(QStringLiteral("pNextDay"), dialect.DateParam(charge.Day.addDays(1)));
            found = posted.emplace(key, Scalar(AState, kPosted, params).toInt()).first;
        }
        // Each posting covers one charge. If product 12 is wanted twice on a day and the folios
        // hold it once, the first charge uses up that posting and the second is missing.
        if (found->second > 0)
            --found->second;
        else
            missing.push_back(charge);
    }
    return missing;
}

// Posts the guest's charges from one day to another: the nights of the stay
// (unless only the day products are asked for), the hall lines' day products
// (with DayProduct or ChargeAllDayProducts), the table lines (ChargeTables) and,
// for a cancelled or no-show guest, the cancellation fee (ChargeCancellationFee).
// What the guest's folios already hold is not posted again.
int PostDays(TDbState& AState, TProcParams& AParams)
{
    const int reference = IntParam(AParams, QStringLiteral("ReferenceNumber"));
    const int guest = IntParam(AParams, QStringLiteral("GuestNumber"));
    const QDate from = StayDateOf(AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value);
    const QDate to = StayDateOf(AParams.ParamByName(QStringLiteral("PostToDateStr")).Value);
    // DayProduct leaves the nights out and includes the hall lines; ChargeAllDayProducts adds the
    // hall lines to the nights.
    const bool dayProductsOnly = AParams.ParamByName(QStringLiteral("DayProduct")).AsBoolean();
    const bool dayProducts = dayProductsOnly || AParams.ParamByName(QStringLiteral("ChargeAllDayProducts")).AsBoolean();
    const bool tables = AParams.ParamByName(QStringLiteral("ChargeTables")).AsBoolean();
    const bool cancellationFee = AParams.ParamByName(QStringLiteral("ChargeCancellationFee")).AsBoolean();
    // An unreadable or reversed range ends the run without an error, even before the reservation
    // is looked up.
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    TSqlParams rowParams = Params(QStringLiteral("pReference"), reference);
    rowParams.Set(QStringLiteral("pGuest"), guest);
    TBaseQuery row(&AState);
    row.SetCommand(kRow);
    row.CommandParams() = rowParams;
    row.Open();
    if (row.IsEmpty())
        Refuse(kPostDays, QStringLiteral("there is no reservation %1/%2").arg(reference).arg(guest));
    const int adults = row.FieldValue(kStayNightColumnCount).toInt();
    const int status = row.FieldValue(kStayNightColumnCount + 1).toInt();
    std::vector<TDayCharge> wanted;
    // The nights are read from the open row, so it may be closed only after this loop.
    if (!dayProductsOnly)
        for (const TStayNight& night : StayNightsOf(row, 0))
            if (night.Day >= from && night.Day <= to)
                wanted.push_back({night.Day, night.Product, night.Price});
    row.Close();
    if (dayProducts)
        for (const TDayCharge& charge : LinesOf(AState, rowParams, false, from, to))
            wanted.push_back(charge);
    if (tables)
        for (const TDayCharge& charge : LinesOf(AState, rowParams, true, from, to))
            wanted.push_back(charge);
    const std::vector<TDayCharge> missing = NotYetPosted(AState, rowParams, wanted);
    const bool feeDue = cancellationFee && (status == rsCancelled || status == rsNoShow);
    // With nothing due, the run ends before a folio is looked up or a transaction number is drawn.
    if (missing.empty() && !feeDue)
        return 0;

    TPostingModel model(AState, kPostDays);
    TFolioPlace place;
    place.ReferenceNumber = reference;
    place.GuestNumber = guest;
    place.UserIDNumber = IntParam(AParams, QStringLiteral("UserIDNumber"));
    const int department = IntParam(AParams, QStringLiteral("FK_TurnoverDepartment"));
    // A folio is demanded only when there are charges to post, so a run that owes nothing but the
    // fee is not refused here.
    if (!missing.empty()) {
        const int folio = FindFolioNumber(AState, place);
        if (folio <= 0)
            Refuse(kPostDays, QStringLiteral("the reservation %1/%2 has no folio").arg(reference).arg(guest));
        const int hotel = model.FolioHotel(folio);
        // One time stamp serves the number draw and the whole batch.
        const QDateTime now = QDateTime::currentDateTime();
        // Draws a block of consecutive numbers, one per charge: three charges from 500 take 500,
        // 501 and 502. The whole block is checked before the first line is posted.
        const int firstGtn = TIdentityFX::GetNext(idtGlobalTransaction, int(missing.size()), -1, -1, now, nullptr);
        for (int i = 0; i < int(missing.size()); ++i)
            model.CheckUnused(firstGtn + i);
        int gtn = firstGtn;
        for (const TDayCharge& charge : missing) {
            const int wareNumber = Scalar(AState, kWare, Params(QStringLiteral("pProduct"), charge.Product)).toInt();
            if (wareNumber <= 0)
                Refuse(kPostDays, QStringLiteral("the product %1 has no ware").arg(charge.Product));
            const TWare ware = model.Ware(wareNumber);
            TCommon common;
            common.GTN = gtn++;
            common.Hotel = hotel;
            common.Guest = guest;
            common.Ware = ware.Number;
            common.Currency = ware.CountryNumber;
            common.User = place.UserIDNumber;
            common.Department = department;
            common.When = now;
            // The day the charge is for, while When is the time of posting. NotYetPosted searches
            // by this day and by the product set below; with today's date here, the next run would
            // not recognise the charge and would post it again.
            common.OriginalDate = charge.Day.startOfDay();
            common.Product = charge.Product;
            common.PaxAdult = adults;
            model.PostLines(common, folio, ware, ware, ptNotDefined, 1, charge.Price, false, true, 0, false, ware.Name);
        }
        // Checked once after the whole batch.
        model.CheckBalances();
    }
    // The fee goes on once: a folio that holds a line of the fee's ware has it.
    TSqlParams feeParams = rowParams;
    feeParams.Set(QStringLiteral("pFee"), int(wgtFee));
    // The flag is tested first, so the folios are searched for a fee only when the guest's status
    // and the caller ask for one.
    if (feeDue && Scalar(AState, kFeePosted, feeParams).toInt() == 0) {
        TExtStoredProc fee(QStringLiteral("ChargeAndCalcCancellationFee"), &AState);
        fee.ParamByName(QStringLiteral("ReferenceNumber")).Value = reference;
        fee.ParamByName(QStringLiteral("GuestNumber")).Value = guest;
        fee.ParamByName(QStringLiteral("UserIDNumber")).Value = place.UserIDNumber;
        fee.ParamByName(QStringLiteral("FirstAddressNumber")).Value = 0;
        fee.ParamByName(QStringLiteral("AllGuestNumbers")).Value = false;
        fee.ParamByName(QStringLiteral("IgnoreReservationStatuses")).Value = false;
        fee.ParamByName(QStringLiteral("IncludeOutOfHouse")).Value = false;
        fee.ExecProc();
    }
    return 0;
}

TProcParam In(const char* AName, TFieldType AType)
{
    return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
}

} // namespace

void RegisterPostDays()
{
    // PostDays reads its parameters by these names, so a renamed one has to be changed in both
    // places.
    TStoredProcRegistry::Register(kPostDays,
                                  {In("ReferenceNumber", ftInteger), In("GuestNumber", ftInteger),
                                   In("DayProduct", ftBoolean), In("PostFromDateStr", ftString),
                                   In("PostToDateStr", ftString), In("UserIDNumber", ftInteger),
                                   In("FK_TurnoverDepartment", ftInteger), In("ChargeAllDayProducts", ftBoolean),
                                   In("ChargeCancellationFee", ftBoolean), In("ChargeTables", ftBoolean)},
                                  &PostDays);
}

} // namespace vendrix
