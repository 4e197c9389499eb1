/*
 * Fills the booking query's client dataset for two exports: the query is opened, the export list
 * is taken from the column names, and then each row gets numbered day columns and summed totals
 * before it is posted. TXelo walks the nights and prices each one through a stored procedure
 * unless its price was set by hand; TTarnix walks the days and takes amounts from a statistics
 * query reopened for each guest. Both gather a guest's amounts in a hash keyed by day before the
 * day loop, and share the helpers for days, price periods and column lookup. GetTarnixDataSet2
 * only opens its rows.
 */
#include "reports/BookingExports.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "core/Currency.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "reports/MISTableFX.h"
#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"

#include <QHash>

#include <array>
#include <memory>

namespace vendrix {

namespace {

// A stay's day as the procedures give it: a date, a time stamp or 'yyyymmdd'.
QDate DayOf(const QVariant& AValue)
{
    // Typed dates are taken directly, so that only other values go through the text parsing below;
    // a time of day is dropped.
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate();
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    const QString text = AValue.toString();
    // The compact form is tried on the first eight characters. An ISO text fails there because of
    // its hyphens and is read from its first ten characters, which cuts off any time. An empty or
    // unreadable text ends as an invalid date, which the day loops test for in the arrival.
    const QDate compact = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    return compact.isValid() ? compact : QDate::fromString(text.left(10), Qt::ISODate);
}

// The key form of a day in the hashes below: amounts stored for a day are found again only if
// their key is spelled in the same eight digits.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

TCurrency CurrencyOf(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

// The day's column: a missing one fails the run with its name.
int DayColumn(const TDataSet& ARows, const QString& APrefix, int ADay)
{
    return ExportColumn(ARows, APrefix + QString::number(ADay));
}

// The price period of day AD of a stay arriving AArrival (1 to 4, 0 for a stay
// without periods): Day2..Day4 count from 1 = the arrival day, 0 is no period.
int PeriodOf(const QDate& AArrival, const QDate& AD, int ADay2, int ADay3, int ADay4)
{
    // Example: arrival on the 10th, Day2 = 3, Day3 = 5, Day4 = 0. The 10th and 11th give 1, the
    // 12th and 13th give 2, and days from the 14th on give 3. The first boundary later than AD
    // decides, so the start days are expected in rising order. A Day3 or Day4 of 0 means the
    // period before it runs on to the end of the stay.
    if (ADay2 + ADay3 + ADay4 <= 0)
        return 0;
    if (ADay2 > 0 && AD < AArrival.addDays(ADay2 - 1))
        return 1;
    if (ADay3 == 0 || AD < AArrival.addDays(ADay3 - 1))
        return 2;
    if (ADay4 == 0 || AD < AArrival.addDays(ADay4 - 1))
        return 3;
    return 4;
}

// Periods 0 and 1 share the plain column name, so a stay without periods reads the same columns as
// a first period: "ProductNumber" for 0 and 1, "ProductNumber3" for 3.
QString Numbered(const char* AName, int APeriod)
{
    return APeriod <= 1 ? QLatin1String(AName) : QLatin1String(AName) + QString::number(APeriod);
}

// A null field reads as 0, which PeriodOf takes as "no such period".
int IntOf(const TDataSet& ARows, const char* AName)
{
    return ARows.FieldByName(QLatin1String(AName)).toInt();
}

} // namespace

int ExportColumn(const TDataSet& ADataSet, const QString& AName)
{
    // A negative index means the name is unknown. Stopping here keeps it from reaching FieldValue
    // or SetFieldValue.
    const int index = ADataSet.FieldIndex(AName);
    if (index < 0)
        throw Exception(QStringLiteral("%1: Field '%2' not found").arg(ADataSet.DataSetClassName(), AName));
    return index;
}

QString ExportFieldsBeforeMarker(const TDataSet& ADataSet, const QStringList& ADayPrefixes)
{
    QStringList fields;
    bool afterMarker = false;
    for (const QString& name : ADataSet.FieldNames()) {
        // The whole name is compared, so a column such as NumberOfRooms is not mistaken for the
        // marker. The marker itself is not listed, and without one all columns are.
        if (name.compare(QLatin1String("num"), Qt::CaseInsensitive) == 0) {
            afterMarker = true;
            continue;
        }
        if (!afterMarker)
            fields << name;
        else
            for (const QString& prefix : ADayPrefixes)
                if (name.startsWith(prefix, Qt::CaseInsensitive)) {
                    fields << name;
                    // One matching prefix is enough; going on could list a column twice where
                    // prefixes overlap.
                    break;
                }
    }
    return fields.join(QLatin1Char(','));
}

// ------------------------------------------------------------------ Xelo

void TXelo::GetXeloDataSet(TReservationFX& AExtQuery, int AHotelCustomerNumber, const QDate& AFromDate,
                           const QDate& AToDate)
{
    // Emptied first, so that a select or open that raises does not leave the list of an earlier
    // run behind.
    FFieldsListCSV.clear();
    AExtQuery.SelectForXelo(AHotelCustomerNumber, AFromDate, AToDate);
    TBasicClient& rows = AExtQuery.Client();
    rows.Open();
    // The names must begin with a prefix: TotalRoomRevenue does not begin with RoomRevenue, so the
    // totals are exported only where they stand before the marker.
    FFieldsListCSV = ExportFieldsBeforeMarker(
        rows, {QStringLiteral("StayDate"), QStringLiteral("RoomRevenue"), QStringLiteral("AdditionalRevenue")});
    // One day-price call for the whole run.
    TExtStoredProc dayPrice(QStringLiteral("ProductPricesDay"));
    TArrangementLineFX extras;
    // Looked up once ahead of the loop, so a missing total column raises before any row is edited.
    const int totalRoom = ExportColumn(rows, QStringLiteral("TotalRoomRevenue"));
    const int totalAdditional = ExportColumn(rows, QStringLiteral("TotalAdditionalRevenue"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        // The guest's extras, read once and found per night by their day.
        QHash<QString, TCurrency> extrasPerDay;
        extras.SelectExtrasPerDate(rows.FieldByName(QStringLiteral("BookingCode")).toInt(), IntOf(rows, "GuestNumber"));
        extras.Open();
        // Inserting a day again replaces its amount, so this counts on one row per day. DayOf and
        // DayText bring the date to the key form that the night loop asks for.
        for (extras.First(); !extras.Eof(); extras.Next())
            extrasPerDay.insert(DayText(DayOf(extras.FieldByName(QStringLiteral("Date")))),
                                CurrencyOf(extras.FieldByName(QStringLiteral("TotalPrice"))));
        extras.Close();

        const QDate arrival = DayOf(rows.FieldByName(QStringLiteral("ArrivalDate")));
        const QDate departure = DayOf(rows.FieldByName(QStringLiteral("DepartureDate")));
        const int day2 = IntOf(rows, "Day2"), day3 = IntOf(rows, "Day3"), day4 = IntOf(rows, "Day4");
        // The sums start from what the rows already hold in the total columns, not from zero; the
        // nights are added to that.
        TCurrency roomSum = CurrencyOf(rows.FieldValue(totalRoom));
        TCurrency additionalSum = CurrencyOf(rows.FieldValue(totalAdditional));
        int n = 0;
        // The departure day is not a night: arrival on the 10th and departure on the 13th give n =
        // 1 to 3. An invalid arrival skips the loop; adding days to it would stay invalid, and d
        // would never reach the departure.
        for (QDate d = arrival; arrival.isValid() && d < departure; d = d.addDays(1)) {
            ++n;
            const int period = PeriodOf(arrival, d, day2, day3, day4);
            // The period's own arrival and departure, as the day price asks them.
            QDate from = arrival, to = departure;
            // A period's departure is the first day of the next one. With arrival on the 10th,
            // departure on the 16th, Day2 = 3 and Day3 = 5, period 2 runs from the 12th to the
            // 14th. A last period keeps the stay's own departure, and period 0 keeps both dates.
            switch (period) {
            case 1:
                to = arrival.addDays(day2 - 1);
                break;
            case 2:
                from = arrival.addDays(day2 - 1);
                to = day3 == 0 ? departure : arrival.addDays(day3 - 1);
                break;
            case 3:
                from = arrival.addDays(day3 - 1);
                to = day4 == 0 ? departure : arrival.addDays(day4 - 1);
                break;
            case 4:
                from = arrival.addDays(day4 - 1);
                break;
            default:
                break;
            }
            const int product = rows.FieldByName(Numbered("ProductNumber", period)).toInt();
            const bool handSet = rows.FieldByName(Numbered("PriceOverwritten", period)).toBool();
            // The first period's hand-set price stands in Price; the later ones are in FirstPrice2
            // to FirstPrice4.
            const TCurrency handSetPrice = CurrencyOf(
                rows.FieldByName(period <= 1 ? QStringLiteral("Price") : Numbered("FirstPrice", period)));
            TCurrency revenue;
            // A hand-set price is per room, so 95.00 for 2 rooms gives 190.00 and the procedure is
            // not called. Otherwise the night is priced only if it lies within the period's dates;
            // if not, revenue keeps its default.
            if (handSet)
                revenue = handSetPrice * IntOf(rows, "NumberOfRooms");
            else if (from <= d && to >= d) {
                // The same procedure object serves all nights and rows, so each input is set again
                // before ExecProc; one left out would keep the value of the previous call.
                dayPrice.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(from, QTime(0, 0));
                dayPrice.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(to, QTime(0, 0));
                dayPrice.ParamByName(QStringLiteral("NumberOfRooms")).Value = IntOf(rows, "NumberOfRooms");
                dayPrice.ParamByName(QStringLiteral("OldProductNumber")).Value = product;
                dayPrice.ParamByName(QStringLiteral("AdultPax")).Value = IntOf(rows, "Adults");
                dayPrice.ParamByName(QStringLiteral("Child1Pax")).Value = IntOf(rows, "Children1");
                dayPrice.ParamByName(QStringLiteral("Child2Pax")).Value = IntOf(rows, "Children2");
                dayPrice.ParamByName(QStringLiteral("PriceDate")).Value = QDateTime(d, QTime(0, 0));
                dayPrice.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = IntOf(rows, "BookedTypeNumber");
                dayPrice.ParamByName(QStringLiteral("AGetPackage")).Value = false;
                dayPrice.ExecProc();
                revenue = dayPrice.GetParamAsCurrency(QStringLiteral("CalcPriceDay"))
                          + dayPrice.GetParamAsCurrency(QStringLiteral("Addon"));
            }
            // A night without extras yields a default amount, which is still written to its
            // column.
            const TCurrency additional = extrasPerDay.value(DayText(d));
            // n counts from the arrival, not from AFromDate, so StayDate1 is the arrival day even
            // when the stay began before the period asked for.
            rows.SetFieldValue(DayColumn(rows, QStringLiteral("StayDate"), n), d);
            rows.SetFieldValue(DayColumn(rows, QStringLiteral("RoomRevenue"), n), QVariant::fromValue(revenue));
            rows.SetFieldValue(DayColumn(rows, QStringLiteral("AdditionalRevenue"), n),
                               QVariant::fromValue(additional));
            roomSum += revenue;
            additionalSum += additional;
        }
        rows.SetFieldValue(totalRoom, QVariant::fromValue(roomSum));
        rows.SetFieldValue(totalAdditional, QVariant::fromValue(additionalSum));
        rows.Post();
    }
    // The loop leaves the dataset at its end; this puts it back on the first row for whoever reads
    // it next.
    rows.First();
}

// ------------------------------------------------------------------ Tarnix

void TTarnix::GetTarnixDataSet(TReservationFX& AExtQuery, int AHotelCustomerNumber, const QDate& AFromDate,
                               const QDate& AToDate)
{
    // The position in this list is the index used in totals, perDay and sums. The ValueType switch
    // below writes by these numbers, so a change of order here must be made there too.
    static const char* const kKinds[] = {"RevenueRoom",       "RevenueDaymeeting",
                                         "RevenueHalls",      "RevenueHallsInclPackage",
                                         "RevenueRestaurant", "RevenueOther"};
    FFieldsListCSV.clear();
    AExtQuery.SelectForTarnix(AHotelCustomerNumber, AFromDate, AToDate);
    TBasicClient& rows = AExtQuery.Client();
    rows.Open();
    // The prefix RevenueHalls also matches the RevenueHallsInclPackage columns, so five revenue
    // prefixes cover the six kinds.
    FFieldsListCSV = ExportFieldsBeforeMarker(
        rows, {QStringLiteral("StayDate"), QStringLiteral("RateCode"), QStringLiteral("RevenueRoom"),
               QStringLiteral("RevenueDaymeeting"), QStringLiteral("RevenueHalls"), QStringLiteral("RevenueRestaurant"),
               QStringLiteral("RevenueOther")});
    std::array<int, 6> totals{};
    for (int k = 0; k < 6; ++k)
        totals[static_cast<size_t>(k)] = ExportColumn(rows, QStringLiteral("Total") + QLatin1String(kKinds[k]));
    // One statement for the run, opened again for each reservation guest.
    std::unique_ptr<TMISTableFX> mis;
    TProductFX& products = TProductFX::Shared();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        // Made at the first row, so a run without rows sets up no statistics query. The dates and
        // the provision setting hold for the whole run; only the guest's codes change between
        // openings.
        if (!mis) {
            mis = std::make_unique<TMISTableFX>();
            mis->SelectForTarnixReport(AHotelCustomerNumber, AFromDate, AToDate,
                                       THotelSetupTX::SettingBool(hsIncludeProvisionInMIS, 0));
        }
        mis->SetTarnixGuest(rows.FieldByName(QStringLiteral("BookingCode")).toInt(),
                            rows.FieldByName(QStringLiteral("BookingCode2")).toInt());
        mis->Open();
        // The guest's amounts by day, each day's value types as its rows set them.
        QHash<QString, std::array<TCurrency, 6>> perDay;
        for (mis->First(); !mis->Eof(); mis->Next()) {
            // The DateStamp text is used as the key unchanged, so it has to be in the yyyyMMdd
            // form that DayText gives for the lookup below. The operator creates the day's entry
            // on its first row.
            std::array<TCurrency, 6>& day = perDay[mis->GetAsString(QStringLiteral("DateStamp"))];
            const TCurrency exPackage = mis->GetAsCurrency(QStringLiteral("AmountExPackExVAT"));
            // ValueType is not the index: 2 fills both hall kinds (2 and 3), the second from the
            // amount that does not leave out the package, and 3 goes to day meetings (1). Amounts
            // are assigned, not added, so a second row of the same day and type replaces the
            // first. Other types are ignored.
            switch (mis->GetAsInteger(QStringLiteral("ValueType"))) {
            case 1:
                day[0] = exPackage;
                break;
            case 2:
                day[2] = exPackage;
                day[3] = mis->GetAsCurrency(QStringLiteral("AmountExVAT"));
                break;
            case 3:
                day[1] = exPackage;
                break;
            case 4:
                day[4] = exPackage;
                break;
            case 5:
                day[5] = exPackage;
                break;
            default:
                break;
            }
        }
        mis->Close();

        const QDate arrival = DayOf(rows.FieldByName(QStringLiteral("ArrivalDate")));
        const QDate departure = DayOf(rows.FieldByName(QStringLiteral("DepartureDate")));
        const int day2 = IntOf(rows, "Day2"), day3 = IntOf(rows, "Day3"), day4 = IntOf(rows, "Day4");
        std::array<TCurrency, 6> sums;
        for (int k = 0; k < 6; ++k)
            sums[static_cast<size_t>(k)] = CurrencyOf(rows.FieldValue(totals[static_cast<size_t>(k)]));
        int n = 0;
        // Unlike the nights of TXelo, the departure day counts: arrival on the 10th and departure
        // on the 13th give n = 1 to 4, so one more set of day columns is needed.
        for (QDate d = arrival; arrival.isValid() && d <= departure; d = d.addDays(1)) {
            ++n;
            const int period = PeriodOf(arrival, d, day2, day3, day4);
            const int product = rows.FieldByName(Numbered("ProductNumber", period)).toInt();
            rows.SetFieldValue(DayColumn(rows, QStringLiteral("StayDate"), n), d);
            const int rateCode = DayColumn(rows, QStringLiteral("RateCode"), n);
            // Without a product, or with one that is not found, the rate code column keeps what
            // the row already held.
            if (product > 0 && products.Locate(QStringLiteral("ProductNumber"), {product}))
                rows.SetFieldValue(rateCode, products.GetAsString(QStringLiteral("ProductName")));
            // A day without statistics yields default amounts, so its columns are filled all the
            // same.
            const std::array<TCurrency, 6> amounts = perDay.value(DayText(d));
            for (int k = 0; k < 6; ++k) {
                rows.SetFieldValue(DayColumn(rows, QLatin1String(kKinds[k]), n),
                                   QVariant::fromValue(amounts[static_cast<size_t>(k)]));
                sums[static_cast<size_t>(k)] += amounts[static_cast<size_t>(k)];
            }
        }
        for (int k = 0; k < 6; ++k)
            rows.SetFieldValue(totals[static_cast<size_t>(k)], QVariant::fromValue(sums[static_cast<size_t>(k)]));
        rows.Post();
    }
    rows.First();
}

void TTarnix::GetTarnixDataSet2(TReservationFX& AExtQuery, int AHotelCustomerNumber, const QDate& AFromDate,
                                const QDate& AToDate)
{
    // The list stays empty, which stands for all columns.
    FFieldsListCSV.clear();
    AExtQuery.SelectForTarnix2(AHotelCustomerNumber, AFromDate, AToDate);
    AExtQuery.Client().Open();
}

} // namespace vendrix
