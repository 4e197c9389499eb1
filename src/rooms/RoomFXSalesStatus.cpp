// What a room plan shows for the two halves of a room's day, and the notes of
// the bookings behind them.

#include "rooms/RoomFX.h"

#include "data/sets/BaseQuery.h"
#include "types/ReservationStatus.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

namespace vendrix {

namespace {

// A head row takes its stay from its line, a person from its own row.
const QString kSalesBookings = QStringLiteral(
    "/*TRoomFX.GetSalesStatus%1*/SELECT R.GuestNumber, R.Status, R.ReferenceNumber,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.ArrivalDate ELSE R.ArrivalDate END AS ArrivalDate1,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.DepartureDate ELSE R.DepartureDate END AS DepartureDate1,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.ArrivalTime ELSE R.ArrivalTime END AS ArrivalTime1,"
    " CASE WHEN R.GuestNumber = 0 THEN RL.DepartureTime ELSE R.DepartureTime END AS DepartureTime1%2"
    " FROM Reservations R"
    " INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber"
    " INNER JOIN ReservationRoomline RL ON RL.LineNumber = X.LineNumber%3"
    " WHERE RL.RoomNumber = :RoomNumber AND R.Status < 6"
    " AND ((R.GuestNumber = 0 AND RL.ArrivalDate <= :Day AND RL.DepartureDate >= :Day)"
    " OR (R.GuestNumber > 0 AND R.ArrivalDate <= :Day AND R.DepartureDate >= :Day))"
    " ORDER BY ArrivalDate1, ArrivalTime1, R.ReferenceNumber, R.GuestNumber");

QString SalesBookingsStatement(bool AIncludeNotes)
{
    if (!AIncludeNotes)
        return kSalesBookings.arg(QString(), QString(), QString());
    QString joins;
    for (int page = 1; page <= 3; ++page)
        joins += QStringLiteral(" LEFT JOIN ReservationNotes N%1 ON N%1.ReferenceNumber = R.ReferenceNumber"
                                " AND N%1.GuestNumber = R.GuestNumber AND N%1.NotePage = %1")
                     .arg(page);
    return kSalesBookings.arg(QStringLiteral("WithNotes"),
                              QStringLiteral(", N1.Text AS Note1, N2.Text AS Note2, N3.Text AS Note3"), joins);
}

// The half raised by a booking's reservation status, never lowered.
void SalesRaise(TSalesStatus& AStatus, int AReservationStatus)
{
    TSalesStatus raised = AStatus;
    switch (AReservationStatus) {
    case rsTentative:
        raised = ssTentative;
        break;
    case rsConfirmed:
        raised = ssConfirmed;
        break;
    case rsProvisional:
        raised = ssProvisional;
        break;
    case rsGuaranteed:
        raised = ssGuaranteed;
        break;
    case rsInhouse:
        raised = ssInhouse;
        break;
    default:
        break;
    }
    if (raised > AStatus)
        AStatus = raised;
}

// A booking that makes up a half from before the day, or one that arrives on it.
void SalesApplyToHalf(TSalesStatus& AStatus, int AReference, int AReservationStatus, bool AOutForServiceShown)
{
    if (AReference == TRoomMarker::OutOfOrder)
        AStatus = ssOutOfOrder;
    else if (AReference == TRoomMarker::Available)
        AStatus = ssAvailable;
    else if (AReference == TRoomMarker::OutForService && AOutForServiceShown)
        AStatus = ssOutForService;
    else
        SalesRaise(AStatus, AReservationStatus);
}

} // namespace

bool TRoomFX::GetSalesStatus(const QDateTime& ADate, bool AIncludeNotes, int ARoomNumber, TSalesStatus& AStatusMorning,
                             TSalesStatus& AStatusEvening, QString& AEveningNote1, QString& AEveningNote2,
                             QString& AEveningNote3, QString& AMorningNote1, QString& AMorningNote2,
                             QString& AMorningNote3)
{
    AStatusMorning = ssAvailable;
    AStatusEvening = ssAvailable;
    const QString day = ADate.date().toString(QStringLiteral("yyyyMMdd"));
    TBaseQuery q;
    q.SetCommand(SalesBookingsStatement(AIncludeNotes));
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    q.CommandParams().Set(QStringLiteral("Day"), day);
    q.Open();
    if (q.Eof())
        return true;
    const bool outForServiceShown = THotelSetupTX::SettingBool(hsOOSDecreaseVacantRooms, 0)
                                    && THotelSetupTX::SettingBool(hsOutForServiceEnabled, 0);
    QString* morning[] = {&AMorningNote1, &AMorningNote2, &AMorningNote3};
    QString* evening[] = {&AEveningNote1, &AEveningNote2, &AEveningNote3};
    for (; !q.Eof(); q.Next()) {
        const int status = q.FieldValue(1).toInt();
        const int reference = q.FieldValue(2).toInt();
        const QString arrival = q.FieldValue(3).toString();
        const QString departure = q.FieldValue(4).toString();
        QString notes[3];
        if (AIncludeNotes)
            for (int page = 0; page < 3; ++page)
                notes[page] = q.FieldValue(7 + page).toString();
        if (arrival < day && departure >= day) {
            SalesApplyToHalf(AStatusMorning, reference, status, outForServiceShown);
            for (int page = 0; page < 3; ++page)
                *morning[page] += notes[page];
        }
        if (arrival == day) {
            SalesApplyToHalf(AStatusEvening, reference, status, outForServiceShown);
            for (int page = 0; page < 3; ++page)
                *evening[page] += notes[page];
        }
        if (departure > day && arrival <= day) {
            SalesRaise(AStatusEvening, status);
            if (reference == TRoomMarker::OutOfOrder)
                AStatusEvening = ssOutOfOrder;
            else if (reference == TRoomMarker::OutForService)
                AStatusEvening = ssOutForService;
            for (int page = 0; page < 3; ++page)
                if (evening[page]->isEmpty())
                    *evening[page] = notes[page];
        }
    }
    return true;
}

} // namespace vendrix
