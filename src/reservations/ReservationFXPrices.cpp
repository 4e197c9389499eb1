// The prices, fees, discounts and credit of a reservation, and the day price of
// its room booking lines.

#include "reservations/ReservationFX.h"

#include "core/ServicePoint.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// What a payment may take on credit when nothing limits it.
constexpr double kUnlimitedCredit = 99999999;
// The folio manager's kinds of credit maximum.
constexpr int kCreditUnused = 0;
constexpr int kCreditYesNo = 2;

// The first row of a procedure's result, or nothing.
QVariant FirstRowValue(TExtStoredProc& AProc, const QString& AColumn)
{
    AProc.ExecProc();
    const std::shared_ptr<TRowSet>& rows = AProc.ResultRows();
    if (!rows || rows->RecordCount() == 0)
        return QVariant();
    rows->First();
    return rows->FieldByName(AColumn);
}

// A room booking line's or reservation row's stay and periods as priced.
struct TPricedRow {
    QDate Arrival;
    QDate Departure;
    int Day[5] = {};     // Day2..Day4 at 2..4
    int Product[5] = {}; // periods 1..4
    // HandSet and HandSetPrice run over periods 1..4 like Product. Slot 0 stays unfilled in these
    // arrays so that the index equals the number of the period.
    bool HandSet[5] = {};
    TCurrency HandSetPrice[5];
    // All persons or only the paying ones, depending on what ReadRow was told.
    int Adults = 0, Children1 = 0, Children2 = 0;
    int RoomType = 0;
};

// One price period cut out of a row. To is the first day of the next period, or the departure for
// the last one, so it equals the From of the period that follows.
struct TPeriod {
    int Product = 0;
    bool HandSet = false;
    TCurrency HandSetPrice;
    QDate From;
    QDate To;
};

// The period of the row that covers ADate; a date on a period's first day
// belongs to that period.
TPeriod PeriodOf(const TPricedRow& ARow, const QDate& ADate)
{
    const auto period = [&](int AIndex, const QDate& AFrom, const QDate& ATo) {
        return TPeriod{ARow.Product[AIndex], ARow.HandSet[AIndex], ARow.HandSetPrice[AIndex], AFrom, ATo};
    };
    // Day2..Day4 give the day of the stay on which periods 2..4 begin, and 0 means that there is
    // no such period. With none set, the whole stay is period 1.
    if (ARow.Day[2] + ARow.Day[3] + ARow.Day[4] < 1)
        return period(1, ARow.Arrival, ARow.Departure);
    // The arrival is day 1, hence the minus 1: arrival on 10 March and a Day2 of 4 make period 2
    // begin on 13 March.
    const auto start = [&](int AIndex) { return ARow.Arrival.addDays(ARow.Day[AIndex] - 1); };
    // The tests go upwards, each relying on the ones before, so the start days have to rise. With
    // arrival on 10 March, departure on the 20th, Day2 = 4 and Day3 = 8, the 12th falls in period
    // 1 (10th to 13th), the 13th in period 2 (13th to 17th) and the 17th in period 3, which runs
    // to the departure.
    if (ARow.Day[2] > 0 && ADate < start(2))
        return period(1, ARow.Arrival, start(2));
    if (ARow.Day[3] == 0 || ADate < start(3))
        return period(2, start(2), ARow.Day[3] == 0 ? ARow.Departure : start(3));
    if (ARow.Day[4] == 0 || ADate < start(4))
        return period(3, start(3), ARow.Day[4] == 0 ? ARow.Departure : start(4));
    return period(4, start(4), ARow.Departure);
}

// Any other format gives an invalid date. For the arrival this means that DayPrice passes the row
// over.
QDate StoredDate(const QVariant& AValue)
{
    return QDate::fromString(AValue.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

TPricedRow ReadRow(TBaseQuery& AQuery, bool APaying)
{
    TPricedRow row;
    row.Arrival = StoredDate(AQuery.FieldByName(QStringLiteral("ArrivalDate")));
    row.Departure = StoredDate(AQuery.FieldByName(QStringLiteral("DepartureDate")));
    const QString product = QStringLiteral("ProductNumber");
    const QString flag = QStringLiteral("PriceOverwritten");
    for (int p = 1; p <= 4; ++p) {
        // Period 1 uses the plain column names and periods 2 to 4 add their number. Its price is
        // in Price, while theirs are in FirstPrice2 to FirstPrice4. It also has no Day column,
        // because it begins on the arrival.
        const QString suffix = p == 1 ? QString() : QString::number(p);
        if (p > 1)
            row.Day[p] = AQuery.FieldByName(QStringLiteral("Day") + suffix).toInt();
        row.Product[p] = AQuery.FieldByName(product + suffix).toInt();
        row.HandSet[p] = AQuery.FieldByName(flag + suffix).toBool();
        row.HandSetPrice[p] = TCurrency::VarToCurrencyDef(
            AQuery.FieldByName(p == 1 ? QStringLiteral("Price") : QStringLiteral("FirstPrice") + suffix), TCurrency());
    }
    // The prefix turns Adults into PaysAdults and the children's columns likewise. The statement
    // must select those columns whenever APaying is true.
    const QString pays = APaying ? QStringLiteral("Pays") : QString();
    row.Adults = AQuery.FieldByName(pays + QStringLiteral("Adults")).toInt();
    row.Children1 = AQuery.FieldByName(pays + QStringLiteral("Children1")).toInt();
    row.Children2 = AQuery.FieldByName(pays + QStringLiteral("Children2")).toInt();
    row.RoomType = AQuery.FieldByName(QStringLiteral("BookedTypeNumber")).toInt();
    return row;
}

// The sum over the rows of the statement; AHandSetTimes times a hand-set price.
TCurrency DayPrice(const QString& ASql, const TSqlParams& AParams, bool APaying, const QDate& ADate, int ANumberOfRooms,
                   int AHandSetTimes, TPersonTypeSet APersonTypeSet, int& AProductNumber)
{
    TBaseQuery q;
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    TCurrency sum;
    for (q.First(); !q.Eof(); q.Next()) {
        const TPricedRow row = ReadRow(q, APaying);
        const TPeriod period = PeriodOf(row, ADate);
        // Set for each row, even one that is passed over below. The caller thus gets the product
        // of the last row, which the ORDER BY of the statement decides, and keeps its own value
        // when there are no rows.
        AProductNumber = period.Product;
        // A date outside the period's window costs nothing, priced by hand or not.
        if (!period.From.isValid() || ADate < period.From || ADate > period.To)
            continue;
        // A price set by hand replaces the calculated one, and the number of persons and the
        // person types don't matter. 500 with AHandSetTimes 2 adds 1000.
        if (period.HandSet) {
            sum += period.HandSetPrice * AHandSetTimes;
            continue;
        }
        TExtStoredProc proc(QStringLiteral("ProductPricesDay"));
        // The procedure is given the window of the period and not the whole stay, together with
        // the product of that same period.
        proc.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(period.From, QTime(0, 0));
        proc.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(period.To, QTime(0, 0));
        proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = ANumberOfRooms;
        proc.ParamByName(QStringLiteral("OldProductNumber")).Value = period.Product;
        // A person type outside the set goes in as 0 persons, which lets a caller price the adults
        // or one group of children by themselves.
        proc.ParamByName(QStringLiteral("AdultPax")).Value = APersonTypeSet.Contains(ptAdult) ? row.Adults : 0;
        proc.ParamByName(QStringLiteral("Child1Pax")).Value = APersonTypeSet.Contains(ptChild1) ? row.Children1 : 0;
        proc.ParamByName(QStringLiteral("Child2Pax")).Value = APersonTypeSet.Contains(ptChild2) ? row.Children2 : 0;
        proc.ParamByName(QStringLiteral("PriceDate")).Value = QDateTime(ADate, QTime(0, 0));
        proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = row.RoomType;
        proc.ParamByName(QStringLiteral("AGetPackage")).Value = false;
        proc.ExecProc();
        // Both amounts are output parameters and can only be read after ExecProc().
        sum += proc.GetParamAsCurrency(QStringLiteral("Addon"))
               + proc.GetParamAsCurrency(QStringLiteral("CalcPriceDay"));
    }
    return sum;
}

// %1 is the table alias, since room lines and reservation rows share these column names. ReadRow
// fetches the values by name, so a column added or renamed there has to be changed here as well.
const QString kPeriodColumns = QStringLiteral(
    "%1.ArrivalDate, %1.DepartureDate, %1.Day2, %1.Day3, %1.Day4, %1.ProductNumber, %1.ProductNumber2,"
    " %1.ProductNumber3, %1.ProductNumber4, %1.PriceOverwritten, %1.PriceOverwritten2, %1.PriceOverwritten3,"
    " %1.PriceOverwritten4, %1.Price, %1.FirstPrice2, %1.FirstPrice3, %1.FirstPrice4");

} // namespace

// AMaxAmount is both input and output. Without the check at transfer, or with an unused maximum,
// it becomes unlimited; the yes/no kind makes it unlimited or 0 according to AHavingCredit. For
// other kinds the incoming amount decides: 250 stays 250 and gives true, 0 gives false.
bool TReservationFX::HasCredit(double& AMaxAmount, bool ACheckCreditAtTransfer, int ACreditMaxTypes, bool AHavingCredit)
{
    if (!ACheckCreditAtTransfer)
        AMaxAmount = kUnlimitedCredit;
    else if (ACreditMaxTypes == kCreditYesNo)
        AMaxAmount = AHavingCredit ? kUnlimitedCredit : 0;
    else if (ACreditMaxTypes == kCreditUnused)
        AMaxAmount = kUnlimitedCredit;
    // A money credit keeps the maximum the payment carries.
    return AMaxAmount > 0;
}

void TReservationFX::SelectReservationTotalPrice(int AReferenceNumber, int AGuestNumber)
{
    // Whatever this set had open is closed and its statement discarded, so don't call this on a
    // set whose rows are still needed.
    Close();
    ClearSQL(false);
    TWareFX& fee = TWareFX::SharedCancellationFee();
    // An empty fee set counts as a fixed amount. With a TotalPrice of 800 and a
    // CancellationPercent of 25, the percentage gives 800 + 25 * 800 / 100 = 1000 and the fixed
    // amount 800 + 25 = 825. The cast to FLOAT keeps the fraction in the division.
    const bool percent = !fee.Client().IsEmpty() && fee.Client().FieldByName(QStringLiteral("PriceInPercent")).toBool();
    // The fee is added either way: a percentage of the total, or the amount.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectReservationTotalPrice"),
                    QStringLiteral("SELECT COALESCE(TotalPrice, 0) + CAST(COALESCE(CancellationPercent, 0) AS FLOAT)")
                        + (percent ? QStringLiteral(" * COALESCE(TotalPrice, 0) / 100") : QString())
                        + QStringLiteral(" AS TotalPrice") + QStringLiteral(" FROM Reservations") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"));
    SetOrderBySQL(QString());
    Properties().SetReferenceNumber(AReferenceNumber);
    Properties().SetGuestNumber(AGuestNumber);
    // Comes last, when all parts and both numbers are in place; opening the set is left to the
    // caller.
    CreateSQL();
}

TCurrency TReservationFX::GetReservationTotalPrice(int AReferenceNumber, int AGuestNumber)
{
    // Works on a set of its own, because SelectReservationTotalPrice closes the set it is called
    // on. A missing reservation gives a default TCurrency, the same as the start value of the sums
    // in this file.
    TReservationFX q;
    q.SelectReservationTotalPrice(AReferenceNumber, AGuestNumber);
    q.Open();
    return q.IsEmpty() ? TCurrency() : TCurrency::FromDouble(q.FieldByName(QStringLiteral("TotalPrice")).toDouble());
}

TCurrency TReservationFX::GetReservationTotalPriceExVAT(int AReferenceNumber, int AGuestNumber, bool AIncludeDiscount)
{
    TExtStoredProc proc(QStringLiteral("GetPriceByAccountGroup4Reservation"));
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("DiscountInc")).Value = AIncludeDiscount;
    proc.ExecProc();
    TCurrency sum;
    // Adds up price less tax over all rows: 100 with 20 tax and 50 with 10 tax give 120. A price
    // or tax that can't be read as an amount falls back to the default, and a missing row set
    // leaves the sum at its start value.
    if (const std::shared_ptr<TRowSet>& rows = proc.ResultRows())
        for (rows->First(); !rows->Eof(); rows->Next())
            sum += TCurrency::VarToCurrencyDef(rows->FieldByName(QStringLiteral("Price")), TCurrency())
                   - TCurrency::VarToCurrencyDef(rows->FieldByName(QStringLiteral("Tax")), TCurrency());
    return sum;
}

double TReservationFX::GetTotalPriceFromReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                                    int AFirstAddressNumber, int AIgnoreStatus, int AIncludeOutOfHouse)
{
    // Without a state the answer is 0 and the procedure isn't called.
    // GetCancellationFeeFromReservation has no such test and hands AXState on as it is.
    if (!AXState)
        return 0;
    TExtStoredProc proc(QStringLiteral("GetTotalPriceFromReservation"), AXState);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("FirstAddressNumber")).Value = AFirstAddressNumber;
    proc.ParamByName(QStringLiteral("IgnoreStatus")).Value = AIgnoreStatus;
    proc.ParamByName(QStringLiteral("IncludeOutOfHouse")).Value = AIncludeOutOfHouse;
    return FirstRowValue(proc, QStringLiteral("TotalPrice")).toDouble();
}

double TReservationFX::GetCancellationFeeFromReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                                         int AFirstAddressNumber, int AIgnoreStatus)
{
    TExtStoredProc proc(QStringLiteral("GetCancellationFeeFromReservation"), AXState);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("FirstAddressNumber")).Value = AFirstAddressNumber;
    proc.ParamByName(QStringLiteral("IgnoreStatus")).Value = AIgnoreStatus;
    // A result without rows reads as a fee of 0, so 0 doesn't tell whether a fee was found.
    return FirstRowValue(proc, QStringLiteral("Fee")).toDouble();
}

TCurrency TReservationFX::DepositumDiff(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TReservationFX.DepositumDiff*/SELECT DepositumDiff(:ReferenceNumber, :GuestNumber, 0)"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.Open();
    // The difference is worked out by the database function. A value that can't be read as an
    // amount gives the same default as a missing row.
    return q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

TCurrency TReservationFX::GetOwnerDiscountRate(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    // The reservation row names the type of address whose discount applies, and the join picks the
    // addresses of that type linked to the same person. If there are several, the lowest address
    // number wins.
    q.SetCommand(QStringLiteral("/*TReservationFX.GetOwnerDiscountRate*/SELECT RA.OwnerDiscountRate"
                                " FROM ReservationAddressXTab RAX INNER JOIN Reservations R"
                                " ON R.ReferenceNumber = :ReferenceNumber AND R.GuestNumber = :GuestNumber"
                                " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                                " AND RA.ADDRESSTYPE = R.DiscountCustomerType"
                                " WHERE RAX.REFERENCENUMBER = R.ReferenceNumber AND RAX.GUESTNUMBER = R.GuestNumber"
                                " ORDER BY RA.AddressNumber LIMIT 1"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.Open();
    return q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

TCurrency TReservationFX::ExtrasCalculate(int AReferenceNumber)
{
    TBaseQuery q;
    // Rows with status 7 and above are left out, while the row with guest number 0 is included if
    // its status allows. The overload for one guest number makes no such test.
    q.SetCommand(QStringLiteral("/*TReservationFX.ExtrasCalculate*/SELECT GuestNumber FROM Reservations"
                                " WHERE ReferenceNumber = :ReferenceNumber AND Status < 7"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.Open();
    TCurrency sum;
    // Each row is calculated on its own through ArrangementExtras, the same way the other overload
    // goes, so a change there shows in both.
    for (q.First(); !q.Eof(); q.Next())
        sum += TReservationExtras::ArrangementExtras.Get()(AReferenceNumber, q.FieldValue(0).toInt());
    return sum;
}

TCurrency TReservationFX::ExtrasCalculate(int AReferenceNumber, int AGuestNumber)
{
    return TReservationExtras::ArrangementExtras.Get()(AReferenceNumber, AGuestNumber);
}

TCurrency TReservationFX::GetProvisionRate(int AReferenceNumber, int AGuestNumber, int ASplitBillNumber,
                                           int AUserIdNumber)
{
    TExtStoredProc proc(QStringLiteral("GetProvisionRateNEW"));
    proc.ParamByName(QStringLiteral("AReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("AGuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("ASplitBillNumber")).Value = ASplitBillNumber;
    proc.ParamByName(QStringLiteral("AUserIdNumber")).Value = AUserIdNumber;
    proc.ExecProc();
    // The rate comes back in an output parameter and is read as an integer, so only whole numbers
    // get through here.
    return TCurrency::FromInt(proc.ParamByName(QStringLiteral("AProvisionRate")).AsInteger());
}

TCurrency TReservationFX::GetRoomDiscountRate(int AReferenceNumber, int AGuestNumber, int ASplitBillNumber,
                                              TAddressType& AAddressType)
{
    TExtStoredProc proc(QStringLiteral("GetRoomDiscountRate"));
    proc.ParamByName(QStringLiteral("AReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("AGuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("ASplitBillNumber")).Value = ASplitBillNumber;
    proc.ExecProc();
    // The type comes from the procedure as a number and is cast without a check, so the values of
    // TAddressType have to agree with those it returns. The caller's variable is overwritten on
    // every call.
    AAddressType = static_cast<TAddressType>(proc.ParamByName(QStringLiteral("AAddressType")).AsInteger());
    return TCurrency::FromInt(proc.ParamByName(QStringLiteral("ARoomDiscountRate")).AsInteger());
}

TCurrency TReservationFX::GetProductDayPriceFromReservation(int AReservationRoomLineNumber, const QDate& ADate,
                                                            int ANumberOfRooms, TPersonTypeSet APersonTypeSet,
                                                            int& AProductNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("LineNumber"), AReservationRoomLineNumber);
    // The room line's select list has no Pays columns, so APaying has to be false and all persons
    // count. A price set by hand applies per room, which is why ANumberOfRooms is passed a second
    // time: 500 for 3 rooms gives 1500.
    return DayPrice(QStringLiteral("/*TReservationFX.GetProductDayPriceFromReservation*/SELECT ")
                        + kPeriodColumns.arg(QStringLiteral("RL"))
                        + QStringLiteral(", RL.Adults, RL.Children1, RL.Children2, RL.BookedTypeNumber"
                                         " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"
                                         " ON X.LINENUMBER = RL.LINENUMBER WHERE RL.LINENUMBER = :LineNumber"
                                         " ORDER BY X.ReferenceNumber, X.GuestNumber"),
                    params, false, ADate, ANumberOfRooms, ANumberOfRooms, APersonTypeSet, AProductNumber);
}

TCurrency TReservationFX::GetProductDayPriceFromReservation(int AReferenceNumber, int AGuestNumber, const QDate& ADate,
                                                            int ANumberOfRooms, TPersonTypeSet APersonTypeSet,
                                                            int& AProductNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("GuestNumber"), AGuestNumber);
    // Guest number 0 takes all rows of the reservation and counts all their persons, while a
    // single person is priced by the Pays columns. A price set by hand counts once per row,
    // whatever the number of rooms. With several room lines the lowest booked type is used, and
    // AProductNumber ends up as that of the highest guest number.
    return DayPrice(
        QStringLiteral("/*TReservationFX.GetProductDayPriceFromReservation*/SELECT ")
            + kPeriodColumns.arg(QStringLiteral("R"))
            + QStringLiteral(", R.Adults, R.Children1, R.Children2, R.PaysAdults, R.PaysChildren1, R.PaysChildren2,"
                             " (SELECT MIN(RL.BookedTypeNumber) FROM ReservationRoomline RL"
                             " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
                             " WHERE X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber)"
                             " AS BookedTypeNumber FROM Reservations R WHERE R.ReferenceNumber = :ReferenceNumber"
                             " AND (:GuestNumber = 0 OR R.GuestNumber = :GuestNumber) ORDER BY R.GuestNumber"),
        params, AGuestNumber > 0, ADate, ANumberOfRooms, 1, APersonTypeSet, AProductNumber);
}

} // namespace vendrix
