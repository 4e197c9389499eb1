/*
 * Works out how much of one product's capacity the booked room lines take over a period, and
 * registers that as a stored procedure. The body turns its inputs into a hotel set and a day span,
 * reads the product's limits with one query and the overlapping lines with a second, and sums
 * rooms and persons in memory. The hotel filter is applied while the rows are read, not in the
 * SQL. Both queries run on the state handed in, and the results go back through the output
 * parameters.
 */
#include "products/procedures/CapacityProcedures.h"

#include "core/CodeTexts.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

namespace vendrix {

namespace {

const char* const kProduct =
    "/*GetUsedPaxOnProduct.Product*/SELECT MaxPax, MaxRooms FROM Products WHERE ProductNumber = :ProductNumber";

// Days are texts 'yyyymmdd'; a line shares a night with the period when it
// arrives before the period's end day and departs after its first day, and a
// line of one day when that day lies in the period.
const char* const kLines =
    "/*GetUsedPaxOnProduct.Lines*/SELECT L.NumberOfRooms, L.Adults, L.Children1, L.Children2, RT.HotelNumber"
    " FROM ReservationRoomline L LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = L.BookedTypeNumber"
    " WHERE :ProductNumber IN (L.ProductNumber, L.ProductNumber2, L.ProductNumber3, L.ProductNumber4)"
    " AND L.LINENUMBER <> :RoomLineNumber AND COALESCE(L.StatusRL, 0) NOT IN (:Cancelled, :NoShow)"
    " AND L.ArrivalDate < :EndDay"
    " AND (L.DepartureDate > :FirstDay OR (L.DepartureDate = L.ArrivalDate AND L.ArrivalDate >= :FirstDay))";

// Zero-padded with the year first, so comparing these texts in SQL orders them as the days
// themselves.
QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// Empty parts are skipped and repeats collapse: "12, 15,,12" gives 12 and 15. A part of blanks
// only is not empty, so "12, " raises just as a word would.
QSet<int> Hotels(const QString& AHotelNumbers)
{
    QSet<int> hotels;
    for (const QString& part : AHotelNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int hotel = part.trimmed().toInt(&ok);
        if (!ok)
            throw EOrvantaException(QStringLiteral("GetUsedPaxOnProduct"), QString(),
                                    QStringLiteral("Hotel number \"%1\" is not a number").arg(part.trimmed()));
        hotels.insert(hotel);
    }
    return hotels;
}

int GetUsedPaxOnProduct(TDbState& AState, TProcParams& AParams)
{
    const int product = AParams.ParamByName(QStringLiteral("ProductNumber")).AsInteger();
    const QSet<int> hotels = Hotels(AParams.ParamByName(QStringLiteral("HotelNumbers")).AsString());
    const QDate first = AParams.ParamByName(QStringLiteral("ArrivalDate")).Value.toDateTime().date();
    // The end day is exclusive. A period from the 10th to the 10th, or one with no later end,
    // becomes the 10th to the 11th, so it still holds the 10th; a line that departs on the 10th
    // stays outside it.
    QDate end = AParams.ParamByName(QStringLiteral("DepartureDate")).Value.toDateTime().date();
    if (end <= first)
        end = first.addDays(1);

    int maxPax = 0;
    int maxRooms = 0;
    TBaseQuery products(&AState);
    products.SetCommand(QString::fromLatin1(kProduct));
    products.CommandParams().Set(QStringLiteral("ProductNumber"), product);
    products.Open();
    if (!products.Eof()) {
        maxPax = products.FieldValue(0).toInt();
        maxRooms = products.FieldValue(1).toInt();
    }

    int persons = 0;
    int rooms = 0;
    TBaseQuery lines(&AState);
    lines.SetCommand(QString::fromLatin1(kLines));
    TSqlParams& p = lines.CommandParams();
    p.Set(QStringLiteral("ProductNumber"), product);
    p.Set(QStringLiteral("RoomLineNumber"), AParams.ParamByName(QStringLiteral("RoomLineNumber")).AsInteger());
    p.Set(QStringLiteral("Cancelled"), int(rsCancelled));
    p.Set(QStringLiteral("NoShow"), int(rsNoShow));
    p.Set(QStringLiteral("EndDay"), Day(end));
    p.Set(QStringLiteral("FirstDay"), Day(first));
    lines.Open();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // A line without a matching room type reads as hotel 0 here, so a filled hotel list drops
        // it and an empty list counts it.
        if (!hotels.isEmpty() && !hotels.contains(lines.FieldValue(4).toInt()))
            continue;
        // An empty or zero room count still takes one room. The persons are per room: 3 rooms with
        // 2 adults and 1 child add 3 rooms and 9 persons.
        const int lineRooms = qMax(1, lines.FieldValue(0).toInt());
        rooms += lineRooms;
        persons += lineRooms
                   * (lines.FieldValue(1).toInt() + lines.FieldValue(2).toInt() + lines.FieldValue(3).toInt());
    }
    // May go below zero when the product is overbooked: a MaxPax of 10 with 12 persons gives -2.
    AParams.ParamByName(QStringLiteral("AvailablePax")).Value = maxPax - persons;
    AParams.ParamByName(QStringLiteral("UsedRooms")).Value = rooms;
    AParams.ParamByName(QStringLiteral("MaxPax")).Value = maxPax;
    AParams.ParamByName(QStringLiteral("MaxRooms")).Value = maxRooms;
    return 0;
}

TProcParam In(const char* AName, TFieldType AType)
{
    return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
}

TProcParam Out(const char* AName)
{
    return TProcParam{QString::fromLatin1(AName), ftInteger, ptOutput, {}};
}

} // namespace

// The names given here are the ones the body looks up with ParamByName, so a rename has to be made
// in both places.
void RegisterCapacityProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("GetUsedPaxOnProduct"),
                                  {In("HotelNumbers", ftString), In("ProductNumber", ftInteger),
                                   In("ArrivalDate", ftDateTime), In("DepartureDate", ftDateTime),
                                   In("RoomLineNumber", ftInteger), Out("AvailablePax"), Out("UsedRooms"),
                                   Out("MaxPax"), Out("MaxRooms")},
                                  &GetUsedPaxOnProduct);
}

} // namespace vendrix
