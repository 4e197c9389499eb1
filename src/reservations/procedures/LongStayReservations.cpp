/*
 * Lists the persons whose advance invoice falls due soon, working out each one's next invoice date
 * in code. One query brings the persons with their settings; the date then comes from counting
 * days after arrival or from a recurrence pattern, which takes a further query per person. Both
 * ways give a date on or after the system date, or an invalid one that drops the person.
 */
#include "reservations/procedures/LongStayReservations.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

// Text that is empty or not in this form gives an invalid date, which the caller has to test for.
QDate DateOf(const QVariant& AText)
{
    return QDate::fromString(AText.toString(), QStringLiteral("yyyyMMdd"));
}

// The first date of the pattern on or after the day; none when there is none.
QDate FirstPatternDate(TDbState& AState, int APattern, const QDate& AFrom)
{
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*VeskLongStayGetReservations.Pattern*/SELECT P.StartDateTime"
                                " FROM RecurringPatternSpecified P WHERE P.FK_RecurringPatternId = :Pattern"
                                " AND COALESCE(P.Deleted, 0) = 0 AND P.StartDateTime >= :From"
                                " ORDER BY P.StartDateTime LIMIT 1"));
    q.CommandParams().Set(QStringLiteral("Pattern"), APattern);
    // Starts at midnight, so an entry at any time of that day still counts. The dialect puts the
    // moment into the form the engine compares.
    q.CommandParams().Set(QStringLiteral("From"), AState.Dialect().DateTimeParam(QDateTime(AFrom, QTime(0, 0))));
    q.Open();
    return q.Eof() ? QDate() : q.FieldValue(0).toDateTime().date();
}

int VeskLongStayGetReservations(TDbState& AState, TProcParams& AParams)
{
    const int hotel = AParams.ParamByName(QStringLiteral("AHotelCustomerNumber")).AsInteger();
    // The hotel's own date, which need not be the calendar's.
    const QDate today = THotelSetupTX::SystemDateGet();
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    out.SetFields({TFieldDef{QStringLiteral("ReferenceNumber"), ftInteger, 0},
                   TFieldDef{QStringLiteral("GuestNumber"), ftInteger, 0},
                   TFieldDef{QStringLiteral("InvoiceDate"), ftString, 8},
                   TFieldDef{QStringLiteral("SendSMS"), ftBoolean, 0}});
    TBaseQuery q(&AState);
    // The inner join leaves out persons without an invoice setting or whose setting does not bill
    // in advance.
    q.SetCommand(QStringLiteral("/*VeskLongStayGetReservations.Persons*/SELECT R.ReferenceNumber, R.GuestNumber,"
                                " R.ArrivalDate, R.DepartureDate, S.InvoiceType, S.ArrivalCompDays,"
                                " S.NotificationDays, S.SendSMS, S.FK_RecurringPattern FROM Reservations R"
                                " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = R.ReferenceNumber"
                                " INNER JOIN InvoiceAutoSetting S ON S.Id = R.FK_InvoiceAutoSettingId AND S.PreBill = 1"
                                " WHERE R.ReferenceNumber > 0 AND R.Status < 6"
                                " AND (:Hotel <= 0 OR RM.FkCustomerHotel = :Hotel)"
                                " ORDER BY R.ReferenceNumber, R.GuestNumber"));
    q.CommandParams().Set(QStringLiteral("Hotel"), hotel);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QDate arrival = DateOf(q.FieldValue(2));
        const QDate departure = DateOf(q.FieldValue(3));
        if (!arrival.isValid())
            continue;
        QDate next;
        // Type 0 counts days from arrival; any other value goes to the pattern.
        if (q.FieldValue(4).toInt() == 0) {
            const int every = q.FieldValue(5).toInt();
            // Also keeps a zero out of the division below; without an interval the date stays
            // invalid and the person is skipped.
            if (every > 0) {
                // Rounds the days since arrival up to a whole interval. With 7 days, 10 past gives
                // (10 + 6) / 7 = 2, so day 14, and 14 past gives day 14 again, due today. The
                // minimum of 1 makes the first invoice fall on day 7, not on the arrival itself,
                // also when the arrival is still ahead.
                const qint64 past = std::max<qint64>(arrival.daysTo(today), 1);
                next = arrival.addDays((past + every - 1) / every * every);
            }
        } else {
            next = FirstPatternDate(AState, q.FieldValue(8).toInt(), today);
        }
        // A date on the departure day is too late, while a missing departure sets no end. With 3
        // notification days, an invoice 3 days ahead is listed and one 4 days ahead is not yet.
        if (!next.isValid() || (departure.isValid() && next >= departure)
            || today.daysTo(next) > q.FieldValue(6).toInt())
            continue;
        // By position, in the order of SetFields.
        out.LoadRow({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), next.toString(QStringLiteral("yyyyMMdd")),
                     q.FieldValue(7).toInt() != 0});
    }
    out.First();
    return 0;
}

} // namespace

void RegisterLongStayReservations()
{
    // Left out, the hotel is 0, which the query takes as all hotels.
    TStoredProcRegistry::Register(QStringLiteral("VeskLongStayGetReservations"),
                                  {TProcParam{QStringLiteral("AHotelCustomerNumber"), ftInteger, ptInput, 0}},
                                  &VeskLongStayGetReservations, true);
}

} // namespace vendrix
