/*
 * Prices the stored room lines of coming stays again and writes back those whose prices moved. The
 * lines are first read whole into TLine records; each is then copied, priced period by period and
 * compared with the record it came from. A changed line goes to the table and, with its old and
 * new amounts, into the result rows. All statements run on the caller's state, and nothing here
 * commits.
 */
#include "reservations/procedures/RecalculateResPrices.h"

#include "core/Currency.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "data/sets/StoredProc.h"
#include "reservations/RatePricing.h"
#include "settings/HotelSetupTX.h"

#include <array>
#include <vector>

namespace vendrix {

namespace {

// ReadLine takes the columns by position, so a column added or moved here must be followed there.
// The link to guest 0 is the one joined, so the links of the other guests do not bring the same
// line again. The dates are compared as yyyyMMdd text, which sorts in date order.
const QString kLines = QStringLiteral(
    "/*RecalculateResPrices.Select*/SELECT RL.LINENUMBER, X.ReferenceNumber, X.GuestNumber, RL.ArrivalDate,"
    " RL.DepartureDate, RL.BookedTypeNumber, RL.NumberOfRooms, RL.Adults, RL.Children1, RL.Children2,"
    " RL.ProductNumber, RL.ProductNumber2, RL.ProductNumber3, RL.ProductNumber4, RL.Day2, RL.Day3, RL.Day4,"
    " RL.PriceOverwritten, RL.PriceOverwritten2, RL.PriceOverwritten3, RL.PriceOverwritten4, RL.Price,"
    " RL.FirstPrice1, RL.FirstPrice2, RL.FirstPrice3, RL.FirstPrice4, RL.TotalPrice, RL.TotalPrice1,"
    " RL.TotalPrice2, RL.TotalPrice3, RL.TotalPrice4, M.HOTELNUMBER, P.ProductName"
    " FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = RL.LINENUMBER"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = X.ReferenceNumber"
    " LEFT JOIN Products P ON P.ProductNumber = RL.ProductNumber"
    " WHERE X.GuestNumber = 0 AND RL.ArrivalDate >= :Today AND R.Status IN (0, 1, 2, 3, 4)"
    " AND (:AnyProduct = 1 OR RL.ProductNumber = :ProductNumber OR RL.ProductNumber2 = :ProductNumber"
    " OR RL.ProductNumber3 = :ProductNumber OR RL.ProductNumber4 = :ProductNumber)"
    " ORDER BY X.ReferenceNumber, RL.LINENUMBER");

// Ten amounts are set on every update, so the fields that a line does not use must hold the values
// read, or they would be overwritten with zeros.
const QString kUpdate = QStringLiteral(
    "/*RecalculateResPrices.Update*/UPDATE ReservationRoomline SET Price = :Price, FirstPrice1 = :FirstPrice1,"
    " FirstPrice2 = :FirstPrice2, FirstPrice3 = :FirstPrice3, FirstPrice4 = :FirstPrice4, TotalPrice = :TotalPrice,"
    " TotalPrice1 = :TotalPrice1, TotalPrice2 = :TotalPrice2, TotalPrice3 = :TotalPrice3,"
    " TotalPrice4 = :TotalPrice4 WHERE LINENUMBER = :LineNumber");

// A room line as it is priced: the period 1 fields are its own when it has
// one period only.
struct TLine {
    int LineNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QDate Arrival;
    QDate Departure;
    int RoomType = 0;
    int Rooms = 0;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    std::array<int, 4> Product{};
    // The day of the stay, counted from 1, on which a period starts. Entry 0 stays 0, as the first
    // period starts on arrival; a value below 1 in a later entry means that there is no such
    // period.
    std::array<int, 4> Day{};
    std::array<bool, 4> Overwritten{};
    TCurrency Price;
    std::array<TCurrency, 4> First{};
    TCurrency Total;
    std::array<TCurrency, 4> PeriodTotal{};
    int HotelNumber = -1;
    QString ProductName;

    // A second period decides where the prices live: with one, in First and PeriodTotal by period;
    // without one, in Price and Total, and the period fields are only carried along.
    bool Periods() const { return Day[1] >= 1; }
    TCurrency ArrivalPrice() const { return Periods() ? First[0] : Price; }
};

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

TLine ReadLine(TBaseQuery& AQuery)
{
    const auto value = [&AQuery](int AIndex) { return AQuery.FieldValue(AIndex); };
    TLine line;
    line.LineNumber = value(0).toInt();
    line.ReferenceNumber = value(1).toInt();
    line.GuestNumber = value(2).toInt();
    line.Arrival = QDate::fromString(value(3).toString(), QStringLiteral("yyyyMMdd"));
    line.Departure = QDate::fromString(value(4).toString(), QStringLiteral("yyyyMMdd"));
    line.RoomType = value(5).toInt();
    // A missing or zero room count is taken as one room; otherwise the total of an overwritten
    // period, which multiplies by it, would become 0.
    line.Rooms = std::max(1, value(6).toInt());
    line.Adults = value(7).toInt();
    line.Children1 = value(8).toInt();
    line.Children2 = value(9).toInt();
    for (int p = 0; p < 4; ++p) {
        line.Product[p] = value(10 + p).toInt();
        // Only Day2 to Day4 are stored, in columns 14 to 16, so p = 1 reads 13 + 1.
        line.Day[p] = p == 0 ? 0 : value(13 + p).toInt();
        line.Overwritten[p] = value(17 + p).toBool();
        line.First[p] = Money(value(22 + p));
        line.PeriodTotal[p] = Money(value(27 + p));
    }
    line.Price = Money(value(21));
    line.Total = Money(value(26));
    // A missing hotel number becomes -1, which keeps it apart from a stored 0.
    line.HotelNumber = value(31).isNull() ? -1 : value(31).toInt();
    line.ProductName = value(32).toString();
    return line;
}

// The line priced again as a line is priced period by period.
TLine Repriced(TDbState& AState, const TLine& AOld)
{
    TLine line = AOld;
    const auto pricing = TRatePricing::Get();
    TCurrency sum;
    for (int p = 0; p < 4; ++p) {
        if (p > 0 && line.Day[p] < 1)
            break;
        const QDate start = line.Arrival.addDays(p == 0 ? 0 : line.Day[p] - 1);
        const bool last = p == 3 || line.Day[p + 1] < 1;
        // A period ends on the day the next one starts, and the last one on departure. With 7
        // nights and Day2 = 4, period 1 runs from arrival to arrival + 3, which is 3 nights, and
        // period 2 from there to departure, which is 4 nights. An unreadable date gives 0 nights.
        const QDate end = last ? line.Departure : line.Arrival.addDays(line.Day[p + 1] - 1);
        const int nights = start.isValid() && end.isValid() ? int(start.daysTo(end)) : 0;
        const bool periods = line.Periods();
        // These are references into the line, so the assignments below change the fields that hold
        // this period's prices.
        TCurrency& first = periods ? line.First[p] : line.Price;
        TCurrency& total = periods ? line.PeriodTotal[p] : line.Total;
        // The day price stays as entered and only the total follows the stay: 80.00 for 3 nights
        // and 2 rooms gives 480.00.
        if (line.Overwritten[p]) {
            total = first * nights * line.Rooms;
        } else if (nights > 0 && line.Product[p] > 0) {
            TProductCalcPriceRecord request;
            request.ArrivalDate = start;
            request.NumberOfDays = nights;
            request.RoomTypeNumber = line.RoomType;
            request.NumberOfRooms = line.Rooms;
            request.AdultPax = line.Adults;
            request.Child1Pax = line.Children1;
            request.Child2PAX = line.Children2;
            request.ExternalProductNumber = line.Product[p];
            request.HotelNumber = line.HotelNumber;
            // The pricing fills these locals and they are copied only on success, so a failed call
            // cannot leave half a result in the line.
            TCurrency newFirst;
            TCurrency newTotal;
            bool force = false;
            if (pricing->CalculatePrices(&AState, request, newTotal, newFirst, force)) {
                first = newFirst;
                total = newTotal;
            }
        }
        // A period that was not priced again adds its stored total, so the sum still covers the
        // whole stay.
        sum += total;
    }
    line.Total = sum;
    return line;
}

void Write(TDbState& AState, const TLine& ALine)
{
    TBaseQuery update(&AState);
    update.SetCommand(kUpdate);
    TSqlParams& params = update.CommandParams();
    params.Set(QStringLiteral("Price"), AState.Dialect().CurrencyParam(ALine.Price));
    params.Set(QStringLiteral("TotalPrice"), AState.Dialect().CurrencyParam(ALine.Total));
    for (int p = 0; p < 4; ++p) {
        params.Set(QStringLiteral("FirstPrice%1").arg(p + 1), AState.Dialect().CurrencyParam(ALine.First[p]));
        params.Set(QStringLiteral("TotalPrice%1").arg(p + 1), AState.Dialect().CurrencyParam(ALine.PeriodTotal[p]));
    }
    params.Set(QStringLiteral("LineNumber"), ALine.LineNumber);
    update.ExecSQL();
}

// LoadRow in RecalculateResPrices passes its values by position, so the order of these fields and
// of that list must stay the same.
std::shared_ptr<TRowSet> ResultRows()
{
    const auto field = [](const char* AName, TFieldType AType) {
        TFieldDef def;
        def.Name = QLatin1String(AName);
        def.DataType = AType;
        return def;
    };
    return std::make_shared<TRowSet>(QList<TFieldDef>{
        field("ReferenceNumber", ftInteger), field("GuestNumber", ftInteger), field("LineNumber", ftInteger),
        field("OldArrivalPrice", ftFloat), field("OldTotalPrice", ftFloat), field("NewArrivalPrice", ftFloat),
        field("NewTotalPrice", ftFloat), field("Descrip", ftString)});
}

int RecalculateResPrices(TDbState& AState, TProcParams& AParams)
{
    const int product = AParams.ParamByName(QStringLiteral("TheProductNumber")).AsInteger();
    // The lines are collected and the query goes out of scope before the first update, so the
    // table is not changed under an open read of it.
    std::vector<TLine> lines;
    {
        TBaseQuery q(&AState);
        q.SetCommand(kLines);
        q.CommandParams().Set(QStringLiteral("Today"),
                              THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd")));
        // With -1 the flag alone lets each line through, and the product comparisons no longer
        // matter.
        q.CommandParams().Set(QStringLiteral("AnyProduct"), product == -1 ? 1 : 0);
        q.CommandParams().Set(QStringLiteral("ProductNumber"), product);
        q.Open();
        for (; !q.Eof(); q.Next())
            lines.push_back(ReadLine(q));
    }
    AParams.ResultRows = ResultRows();
    for (const TLine& old : lines) {
        const TLine line = Repriced(AState, old);
        // Compares the arrival price rather than Price, because with several periods the first
        // day's price is in First[0].
        if (line.ArrivalPrice() == old.ArrivalPrice() && line.Total == old.Total)
            continue;
        Write(AState, line);
        AParams.ResultRows->LoadRow({line.ReferenceNumber, line.GuestNumber, line.LineNumber,
                                     old.ArrivalPrice().ToDouble(), old.Total.ToDouble(),
                                     line.ArrivalPrice().ToDouble(), line.Total.ToDouble(), line.ProductName});
    }
    return 0;
}

} // namespace

void RegisterRecalculateResPrices()
{
    TStoredProcRegistry::Register(QStringLiteral("RecalculateResPrices"),
                                  {{QStringLiteral("TheProductNumber"), ftInteger, ptInput, 0}}, &RecalculateResPrices);
}

} // namespace vendrix
