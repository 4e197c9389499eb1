/*
 * Turns booked stays into statistics rows, one per person and night, with price, VAT and rooms.
 * Other code reaches the figures through a service point, which answers an empty list until the
 * install function puts the real one in. That function limits the period to the system day
 * onwards, reads the stays that touch it, splits each into nights and adds the room lines covering
 * each night. Two further functions supply SQL fragments for use inside larger statements.
 */
#include "reservations/procedures/MISBookedFigures.h"

#include "core/CodeTexts.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/procedures/ProductVatRates.h"
#include "reservations/procedures/StayNights.h"

namespace vendrix {

namespace {

// The function given here lets a caller ask for figures before the installation and simply get no
// rows.
TServicePoint<TMISBookedFigures> bookedFigures("reservations: booked figures of the statistics", "reservations",
                                               [](TDbState*, const QDate&, const QDate&) {
                                                   return QList<TMISBookedRow>();
                                               });

const QString kProcedure = QStringLiteral("GenerateTurnoverMIS");

const QString kSystemDay = QStringLiteral("/*ReservationBookedFigures.SystemDate*/SELECT MAX(SystemDate) FROM System");
// A stay touches the period when it arrives by the last day and departs after the first, since the
// departure day is not a night. The columns are read by position: ten of the row, fourteen that
// StayNightsOf works on, then the owner mark.
const QString kStays =
    QStringLiteral("/*ReservationBookedFigures.Stays*/SELECT R.ReferenceNumber, R.GuestNumber, COALESCE(R.Status, 0),"
                   " COALESCE(R.Adults, 0), COALESCE(R.Children1, 0), COALESCE(R.Children2, 0),"
                   " COALESCE(R.MARKETSEGMENT, 0), COALESCE(R.POINTOFSALE, 0), COALESCE(M.HOTELNUMBER, 0),"
                   " COALESCE(M.FkCustomerHotel, 0), %1 FROM Reservations R INNER JOIN ReservationMain M"
                   " ON M.ReferenceNumber = R.ReferenceNumber WHERE R.Status IN (:AConfirmed, :AProvisional,"
                   " :AGuaranteed, :AWaitinglist, :ATentative, :AInhouse) AND R.ArrivalDate <= :AToDay AND "
                   "R.DepartureDate > :AFromDay"
                   " ORDER BY R.ReferenceNumber, R.GuestNumber")
        .arg(QStringLiteral("R.ArrivalDate, R.DepartureDate, R.Day2, R.Day3, R.Day4, R.ProductNumber,"
                            " R.ProductNumber2, R.ProductNumber3, R.ProductNumber4, R.TotalPrice1, R.TotalPrice2,"
                            " R.TotalPrice3, R.TotalPrice4, R.TotalPrice, %1")
                 .arg(OwnerStaySQL(QStringLiteral("R.ReferenceNumber"), QStringLiteral("R.GuestNumber"))));
// The order matters: the first line read decides the room type of all the stay's rows.
const QString kRoomLines = QStringLiteral(
    "/*ReservationBookedFigures.RoomLines*/SELECT RL.ArrivalDate, RL.DepartureDate, COALESCE(RL.NumberOfRooms, 0),"
    " COALESCE(RL.BookedTypeNumber, 0) FROM ReservationRoomLineXTab X INNER JOIN ReservationRoomline RL"
    " ON RL.LINENUMBER = X.LINENUMBER WHERE X.ReferenceNumber = :ARef AND X.GuestNumber = :AGuest"
    " ORDER BY RL.LINENUMBER");

// Must equal the number of columns before R.ArrivalDate in kStays; the owner column is counted
// from it, at 24. A column added in front without changing this shifts every later read.
constexpr int kStayColumn = 10;
// After the stay's fourteen columns.
constexpr int kOwnerColumn = kStayColumn + 14;

// Departure is the first day the rooms are no longer used.
struct TRoomLine {
    QDate Arrival;
    QDate Departure;
    int Rooms = 0;
};

} // namespace

// Hands out a reference to the one shared service point, so an installation is seen by all who
// call through it.
TServicePoint<TMISBookedFigures>& BookedFigures()
{
    return bookedFigures;
}

// The rows come by reference, guest and night. Both ends of the period are included.
QList<TMISBookedRow> ReservationBookedFigures(TDbState* AState, const QDate& AFromDate, const QDate& AToDate)
{
    QList<TMISBookedRow> rows;
    // Without a state or a proper period the answer is an empty list, not an error.
    if (!AState || !AFromDate.isValid() || !AToDate.isValid() || AToDate < AFromDate)
        return rows;
    TBaseQuery system(AState);
    system.SetCommand(kSystemDay);
    system.Open();
    const QDate systemDay = system.Eof() ? QDate() : StayDateOf(system.FieldValue(0));
    // Days before the system day are left out: a period from 1 March with the system day at 10
    // March starts on the 10th. If it ends before that, there is nothing to report, and without a
    // valid system day the requested start stands.
    const QDate from = systemDay.isValid() && systemDay > AFromDate ? systemDay : AFromDate;
    if (AToDate < from)
        return rows;

    TBaseQuery stays(AState);
    stays.SetCommand(kStays);
    TSqlParams& p = stays.CommandParams();
    p.Set(QStringLiteral("AConfirmed"), int(rsConfirmed));
    p.Set(QStringLiteral("AProvisional"), int(rsProvisional));
    p.Set(QStringLiteral("AGuaranteed"), int(rsGuaranteed));
    p.Set(QStringLiteral("AWaitinglist"), int(rsWaitinglist));
    p.Set(QStringLiteral("ATentative"), int(rsTentative));
    p.Set(QStringLiteral("AInhouse"), int(rsInhouse));
    // The shortened start, not AFromDate, so stays that ended before the system day are not even
    // read.
    p.Set(QStringLiteral("AFromDay"), from.toString(QStringLiteral("yyyyMMdd")));
    p.Set(QStringLiteral("AToDay"), AToDate.toString(QStringLiteral("yyyyMMdd")));
    stays.Open();

    // Created once, outside the loop, and used for all stays.
    TProductVatRates rates(*AState, kProcedure);

    for (stays.First(); !stays.Eof(); stays.Next()) {
        // Holds what is the same for every night of the stay; each night below starts from a copy.
        TMISBookedRow base;
        base.ReferenceNumber = stays.FieldValue(0).toInt();
        base.GuestNumber = stays.FieldValue(1).toInt();
        base.ReservationStatus = stays.FieldValue(2).toInt();
        base.Adult = stays.FieldValue(3).toInt();
        base.Children1 = stays.FieldValue(4).toInt();
        base.Children2 = stays.FieldValue(5).toInt();
        base.SegmentNumber = stays.FieldValue(6).toInt();
        base.PointOfSaleNumber = stays.FieldValue(7).toInt();
        const int hotel = stays.FieldValue(8).toInt();
        base.HotelCustomerNumber = stays.FieldValue(9).toInt();
        base.OwnerReservation = stays.FieldValue(kOwnerColumn).toInt() == 1;
        // Only when the main row has no hotel customer is it looked up from the hotel number. It
        // is needed further down for the VAT rate.
        if (base.HotelCustomerNumber <= 0)
            TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, base.HotelCustomerNumber);
        base.Arrival = StayDateOf(stays.FieldValue(kStayColumn));
        std::vector<TStayNight> nights = StayNightsOf(stays, kStayColumn);
        // The query matched whole stays, so nights outside the period are still among them. Of the
        // nights 8 to 12, a period from 10 to 11 keeps two.
        std::erase_if(nights, [&](const TStayNight& ANight) { return ANight.Day < from || ANight.Day > AToDate; });
        // Leaves before the room lines are queried for a stay that would give no row.
        if (nights.empty())
            continue;

        QList<TRoomLine> lines;
        TBaseQuery roomLines(AState);
        roomLines.SetCommand(kRoomLines);
        roomLines.CommandParams().Set(QStringLiteral("ARef"), base.ReferenceNumber);
        roomLines.CommandParams().Set(QStringLiteral("AGuest"), base.GuestNumber);
        roomLines.Open();
        for (roomLines.First(); !roomLines.Eof(); roomLines.Next()) {
            // Taken from the first line even if that line does not cover every night.
            if (lines.isEmpty())
                base.RoomTypeNumber = roomLines.FieldValue(3).toInt();
            lines << TRoomLine{StayDateOf(roomLines.FieldValue(0)), StayDateOf(roomLines.FieldValue(1)),
                               roomLines.FieldValue(2).toInt()};
        }

        for (const TStayNight& night : nights) {
            TMISBookedRow row = base;
            row.Day = night.Day;
            row.ProductNumber = night.Product;
            row.AccountNumber = rates.Account(night.Product);
            row.Price = night.Price;
            // The price includes its VAT; the rate depends on the night's own product, which can
            // change during the stay.
            row.VatOfPrice = VatOfGross(night.Price, rates.Rate(night.Product, base.HotelCustomerNumber));
            // A line from 10 to 13 March counts for the nights of the 10th, 11th and 12th. Lines
            // of 1 and 2 rooms that both cover a night give 3.
            for (const TRoomLine& line : lines)
                if (line.Arrival <= night.Day && night.Day < line.Departure)
                    row.Rooms += line.Rooms;
            rows << row;
        }
    }
    return rows;
}

QString OwnerStaySQL(const QString& AReferenceNumber, const QString& AGuestNumber)
{
    // Gives 1 when an address of type 1 on the row links to the customer of a room on one of its
    // lines. EXISTS keeps several lines or addresses from multiplying the outer rows. The test for
    // a link above 0 stops an address without one from matching a room whose customer is 0. Both
    // arguments go in as SQL expressions, so they may name columns of the outer query.
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM ReservationAddressXTab OAX INNER JOIN ReservationAddress OA"
                          " ON OA.AddressNumber = OAX.ADDRESSNUMBER INNER JOIN ReservationRoomLineXTab OLX"
                          " ON OLX.ReferenceNumber = OAX.REFERENCENUMBER AND OLX.GuestNumber = OAX.GUESTNUMBER"
                          " INNER JOIN ReservationRoomline OL ON OL.LineNumber = OLX.LineNumber"
                          " INNER JOIN Rooms ORM ON ORM.RoomNumber = OL.RoomNumber"
                          " WHERE OAX.REFERENCENUMBER = %1 AND OAX.GUESTNUMBER = %2 AND OAX.AddressTypeNumber = 1"
                          " AND COALESCE(OA.LINK, 0) > 0 AND OA.LINK = ORM.CustomerNumber) THEN 1 ELSE 0 END")
        .arg(AReferenceNumber, AGuestNumber);
}

QString NotWaitingListSQL(const QString& AAlias)
{
    // Starts with AND, so it has to follow a condition. The -1 keeps rows without a status, which
    // a comparison with NULL would drop; a waiting-list row stays only if it has a folio.
    return QStringLiteral(" AND (COALESCE(%1.ReservationStatus, -1) <> %2 OR %1.FolioNumber IS NOT NULL)")
        .arg(AAlias)
        .arg(int(rsWaitinglist));
}

void InstallMISBookedFigures()
{
    // From here on, calls through the service point reach the reservations' figures.
    bookedFigures.Install(&ReservationBookedFigures);
}

} // namespace vendrix
