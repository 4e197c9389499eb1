/*
 * Answers a result set with one row per room line of a reservation row, computing nights and VAT
 * in code from what a single select returns. The guest number decides which form of the select is
 * built; the loop reads its columns by position, so both forms must keep the same order. The hotel
 * is looked up once before the loop, because the VAT rate of each line depends on it.
 */
#include "reservations/procedures/GetRooms.h"

#include "core/Currency.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/procedures/ProductVatRates.h"

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GETROOMS");

// The stay and the prices come from the person's row for a guest above 0.
QString RoomsSelect(bool APerson)
{
    // This alias fills each %1 below, so stay, prices and product come from one table together and
    // the column positions stay the same in both forms.
    const QString s = APerson ? QStringLiteral("R") : QStringLiteral("RL");
    QString select = QStringLiteral(
                         "/*GETROOMS.Rooms*/SELECT RL.LINENUMBER, COALESCE(RMS.Number, 0), COALESCE(RT.Type, ''),"
                         " %1.ArrivalDate, %1.DepartureDate, RL.NumberOfRooms, %1.Price, %1.TotalPrice,"
                         " COALESCE(%1.ProductNumber, 0) FROM ReservationRoomline RL"
                         " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LINENUMBER = RL.LINENUMBER"
                         " AND RLX.ReferenceNumber = :ReferenceNumber AND RLX.GuestNumber = :GuestNumber")
                         .arg(s);
    // Without this join the alias R would be unknown. Its key is reference and guest, so a line
    // linked to several persons still takes the values of the one asked for.
    if (APerson)
        select += QStringLiteral(" INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber"
                                 " AND R.GuestNumber = RLX.GuestNumber");
    // Left joins keep a line that has no room allocated or no known type; the COALESCE calls in
    // the select then give 0 and an empty text.
    return select
           + QStringLiteral(" LEFT JOIN Rooms RMS ON RMS.RoomNumber = RL.RoomNumber"
                            " LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber"
                            " ORDER BY RL.ScreenLine, RL.LINENUMBER");
}

// The second argument is the amount used when the value does not convert, so a missing price does
// not stop the procedure.
TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

TFieldDef Column(const char* AName, TFieldType AType, int ASize = 0)
{
    return TFieldDef{QLatin1String(AName), AType, ASize};
}

int GetRooms(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    // Made and given its fields before the query runs, so a reservation without lines answers an
    // empty set that still has its columns.
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    out.SetFields({Column("LineNumber", ftInteger), Column("Room", ftInteger), Column("RoomType", ftString, 10),
                   Column("Nights", ftInteger), Column("NumberOfRooms", ftInteger), Column("Price", ftBCD),
                   Column("TotalPrice", ftBCD), Column("VatPercent", ftBCD), Column("VatAmount", ftBCD)});
    const int hotelCustomer = ReservationHotelCustomer(AState, reference);
    // One rates object serves all the lines of the call.
    TProductVatRates rates(AState, kName);
    TBaseQuery q(&AState);
    q.SetCommand(RoomsSelect(guest > 0));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), reference);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), guest);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QDateTime arrival = StayMoment(q.FieldValue(3).toString(), QString());
        const QDateTime departure = StayMoment(q.FieldValue(4).toString(), QString());
        // Counts calendar days, not hours: 10 March to 13 March gives 3 nights. If either date
        // cannot be read the count is 0, and the line is still listed.
        const int nights = arrival.isValid() && departure.isValid()
                               ? static_cast<int>(arrival.date().daysTo(departure.date()))
                               : 0;
        // The line's VAT is its first product's rate in the reservation's hotel,
        // the part of the line's total that a posting books as VAT.
        const TCurrency total = Money(q.FieldValue(7));
        const TCurrency rate = rates.Rate(q.FieldValue(8).toInt(), hotelCustomer);
        // The total already includes the VAT, so at 9 percent a total of 109 holds 9.
        const TCurrency vat = VatOfGross(total, rate);
        // LoadRow takes the values by position, so this order must follow that of SetFields above.
        // The amounts are a type of the program's own and need fromValue to go into a QVariant.
        out.LoadRow({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toString(), nights,
                     q.FieldValue(5).toInt(), QVariant::fromValue(Money(q.FieldValue(6))), QVariant::fromValue(total),
                     QVariant::fromValue(rate), QVariant::fromValue(vat)});
    }
    // Puts the set back on its first row for whoever reads it next.
    out.First();
    return 0;
}

} // namespace

void RegisterGetRooms()
{
    // GuestNumber defaults to 0, so a caller that leaves it out gets the head's lines.
    TStoredProcRegistry::Register(kName,
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0}},
                                  &GetRooms, true);
}

} // namespace vendrix
