// The reservation lists of batch jobs and checks: persons departing in a period,
// the rows of a hotel, the reservations a product change touches, heads left
// below in house while their persons are in, and group reservations whose name
// list is still missing. Dates are written 'yyyymmdd' and bound; number lists
// are checked (CheckedNumberList).

#include "core/NumberList.h"
#include "reservations/ReservationFX.h"
#include "reservations/selections/SelectionTextFX.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");

QString Day(const QDate& ADate)
{
    // Gives the text form in which the stay dates are stored, so that comparing texts also
    // compares days.
    return SelectionDay(ADate);
}

} // namespace

QString TReservationFX::ProductPeriodsCondition(const QString& ARow, const QString& AProductNumberCSV, bool AUsePo,
                                                const QString& AMethod)
{
    // The list goes into the statement as text, not as a parameter, so it has to pass the number
    // check first.
    const QString products = CheckedNumberList(AProductNumberCSV, kClass, AMethod, true);
    // No product: no row, rather than a statement the engine refuses.
    if (products.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList periods;
    for (int period = 1; period <= 4; ++period) {
        // The first period's columns carry no number: ProductNumber, then ProductNumber2 to
        // ProductNumber4. PriceOverwritten follows the same pattern.
        const QString suffix = period == 1 ? QString() : QString::number(period);
        QString test = QStringLiteral("%1.ProductNumber%2 IN (%3)").arg(ARow, suffix, products);
        // With AUsePo a period counts only while its price is not overwritten, and NULL counts as
        // not overwritten. The flag is tested per period: a row whose second price is overwritten
        // can still match through its third product.
        if (AUsePo)
            test = QStringLiteral("(%1 AND COALESCE(%2.PriceOverwritten%3, 0) = 0)").arg(test, ARow, suffix);
        periods << test;
    }
    // The outer brackets keep the ORs together when a caller puts AND before the condition.
    return QStringLiteral("(") + periods.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

void TReservationFX::SelectByDepartureDate(const QDate& AFromDate, const QDate& AToDate)
{
    // Both end days are included. The text begins with AND, so it continues a WHERE that must
    // already be in the statement.
    WhereSQL().Add(QStringLiteral("AND Reservations.DepartureDate BETWEEN :DepartureFrom AND :DepartureTo"));
    Params().Set(QStringLiteral("DepartureFrom"), Day(AFromDate));
    Params().Set(QStringLiteral("DepartureTo"), Day(AToDate));
}

void TReservationFX::SelectByHotel(int AHotelNumber)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByHotel"),
                    QStringLiteral("SELECT Reservations.ReferenceNumber, Reservations.GuestNumber FROM Reservations")
                        + hint + QStringLiteral(" INNER JOIN ReservationMain") + hint
                        + QStringLiteral(" ON Reservations.ReferenceNumber = ReservationMain.ReferenceNumber"
                                         " WHERE (ReservationMain.HotelNumber = %1)")
                              .arg(AHotelNumber));
    // The hotel condition is part of the select text, so conditions and order collected earlier
    // are dropped here.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
}

void TReservationFX::SelectForLastUpdDateStampUpdate(const QString& AProductNumberCSV, const QDate&, bool AUsePo)
{
    // DISTINCT gives a reservation once, however many of its persons or periods match. Stays that
    // arrived before the system date are left out.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForLastUpdDateStampUpdate"),
                    QStringLiteral("SELECT DISTINCT Reservations.ReferenceNumber FROM Reservations") + GetTableHintSQL()
                        + QStringLiteral(" WHERE Reservations.ArrivalDate >= :SystemDate AND ")
                        + ProductPeriodsCondition(QStringLiteral("Reservations"), AProductNumberCSV, AUsePo,
                                                  QStringLiteral("SelectForLastUpdDateStampUpdate")));
    WhereSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY Reservations.ReferenceNumber"));
    CreateSQL();
    Params().Set(QStringLiteral("SystemDate"), Day(THotelSetupTX::SystemDateGet()));
}

void TReservationFX::SelectMissingMainResCheckin(int AReferenceNumber)
{
    const QString hint = GetTableHintSQL();
    // A reference of 0 or below checks all reservations. A head at status 2 with one person at 5
    // and another at 7 is listed; with both persons at 7 it is not. EXISTS keeps it to one row
    // however many persons are in.
    SelectSQL().Add(
        QStringLiteral("/*TReservationFX.SelectMissingMainResCheckin*/SELECT R1.ReferenceNumber FROM Reservations R1")
        + hint + QStringLiteral(" WHERE ")
        + (AReferenceNumber > 0 ? QStringLiteral("R1.ReferenceNumber = %1 AND ").arg(AReferenceNumber) : QString())
        + QStringLiteral("R1.GuestNumber = 0 AND R1.Status < 5 AND EXISTS (SELECT 1 FROM Reservations R2") + hint
        + QStringLiteral(" WHERE R2.ReferenceNumber = R1.ReferenceNumber AND R2.GuestNumber > 0"
                         " AND R2.Status IN (5, 6))"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
}

void TReservationFX::SelectMissingNameListBase(int AHotelCustomerNumber)
{
    const QString hint = GetTableHintSQL();
    // A line still linked to guest 0 is what marks the missing name list. The hotel comes from the
    // booked room type, and as these are inner joins, a line without a known booked type drops
    // out. DISTINCT folds a reservation with three such lines into one row.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectMissingNameListBase"),
        QStringLiteral("SELECT DISTINCT rlx.ReferenceNumber, rlx.GuestNumber FROM ReservationRoomLineXTab rlx") + hint
            + QStringLiteral(" INNER JOIN ReservationRoomline rl") + hint
            + QStringLiteral(" ON rl.LINENUMBER = rlx.LINENUMBER INNER JOIN Reservations r") + hint
            + QStringLiteral(" ON r.ReferenceNumber = rlx.ReferenceNumber AND r.GuestNumber = rlx.GuestNumber"
                             " AND r.Status IN (0, 1, 2, 4) INNER JOIN RoomTypes rt")
            + hint + QStringLiteral(" ON rt.RoomTypeNumber = rl.BookedTypeNumber INNER JOIN Customer c") + hint
            + QStringLiteral(" ON c.HotelNumber = rt.HotelNumber AND c.CustomerNumber = %1"
                             " WHERE rlx.GuestNumber = 0 AND rlx.ReferenceNumber > 0")
                  .arg(AHotelCustomerNumber));
    // The select text ends inside its WHERE, so callers add conditions that start with AND and
    // then call CreateSQL themselves. They must call this first, since a condition added before it
    // would be cleared.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
}

void TReservationFX::SelectMissingNameListArrival(const QDate& ADate, int AHotelCustomerNumber)
{
    SelectMissingNameListBase(AHotelCustomerNumber);
    // The line's own arrival day is tested here, not the one in the Reservations row.
    WhereSQL().Add(QStringLiteral("AND rl.ArrivalDate = :ArrivalDate"));
    CreateSQL();
    Params().Set(QStringLiteral("ArrivalDate"), Day(ADate));
}

void TReservationFX::SelectMissingNameListCreate(const QDate& ADate, int AHotelCustomerNumber, int ADaysBeforeArrival)
{
    SelectMissingNameListBase(AHotelCustomerNumber);
    // With a system date of 10 March and 3 days, arrivals from 13 March on are listed. At 0 or
    // below neither the condition nor its parameter is set; the two tests must stay alike.
    if (ADaysBeforeArrival > 0)
        WhereSQL().Add(QStringLiteral("AND rl.ArrivalDate >= :EarliestArrival"));
    // The creation day from its midnight to the next.
    WhereSQL().Add(
        QStringLiteral("AND r.ReservationCreateDate >= :CreatedFrom AND r.ReservationCreateDate < :CreatedTo"));
    CreateSQL();
    if (ADaysBeforeArrival > 0)
        Params().Set(QStringLiteral("EarliestArrival"),
                     Day(THotelSetupTX::SystemDateGet().addDays(ADaysBeforeArrival)));
    // For 5 March the bounds are 5 March 00:00, included, and 6 March 00:00, excluded, so a
    // booking made at 23:59:59 still counts and one made at midnight belongs to the next day.
    Params().Set(QStringLiteral("CreatedFrom"), Dialect().DateTimeParam(QDateTime(ADate, QTime(0, 0))));
    Params().Set(QStringLiteral("CreatedTo"), Dialect().DateTimeParam(QDateTime(ADate.addDays(1), QTime(0, 0))));
}

} // namespace vendrix
