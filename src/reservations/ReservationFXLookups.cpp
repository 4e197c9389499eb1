// The single answers about one reservation or person: existence, one column's
// value, the alternative number, the room line, the hotel, whether a room may be
// used, who else is in house on the line, external references and the dates.

#include "reservations/ReservationFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// Starts with a blank so that it can follow the table name directly; callers append further
// conditions or an ORDER BY. The column names carry no alias, which suits statements over a single
// table.
QString RowWhere(int AReferenceNumber, int AGuestNumber)
{
    return QStringLiteral(" WHERE ReferenceNumber = %1 AND GuestNumber = %2").arg(AReferenceNumber).arg(AGuestNumber);
}

// A null state means reading through the default state, so a caller that works in a state of its
// own has to pass it along to read through it.
TDbState* ReadState(TDbState* AState)
{
    return AState ? AState : TXState::GetDefaultState();
}

// The first value of the statement; none without a row.
QVariant FirstValue(TDbState* AState, const QString& ASql)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(ASql);
    q.Open();
    // Callers test isValid() to learn whether a row was found, so a missing row must stay an
    // invalid QVariant and not turn into 0 or an empty text.
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

QVariant Column(TDbState* AState, const char* AMethod, const char* AColumn, int AReferenceNumber, int AGuestNumber)
{
    return FirstValue(AState, QStringLiteral("/*TReservationFX.%1*/SELECT %2 FROM Reservations")
                                      .arg(QLatin1String(AMethod), QLatin1String(AColumn))
                                  + RowWhere(AReferenceNumber, AGuestNumber));
}

// A missing row and a NULL both yield ADefault. A text that is not a number yields 0 instead,
// because that is how toInt() reports failure.
int IntOr(const QVariant& AValue, int ADefault)
{
    return AValue.isValid() && !AValue.isNull() ? AValue.toInt() : ADefault;
}

// The stay dates of the rows the WHERE lines pick, as moments; AFirst the earliest.
QDateTime Moment(TDbState* AState, const QString& AOrigin, const QString& ADate, const QString& ATime,
                 const QString& AWhere, bool AFirst)
{
    TBaseQuery q(ReadState(AState));
    // Without a time column the date is selected twice, which keeps the statement at two columns;
    // the second one is then ignored.
    q.SetCommand(QStringLiteral("/*TReservationFX.%1*/SELECT %2, %3 FROM Reservations ")
                     .arg(AOrigin, ADate, ATime.isEmpty() ? ADate : ATime)
                 + AWhere);
    q.Open();
    QDateTime found;
    for (q.First(); !q.Eof(); q.Next()) {
        const QDateTime moment = StayMoment(q.FieldValue(0).toString(),
                                            ATime.isEmpty() ? QString() : q.FieldValue(1).toString());
        // Rows without a valid moment are passed over, so one undated row doesn't hide the others.
        // The first valid moment is taken as it is, later ones only if they beat it: 5 and 3
        // January give the 3rd with AFirst and the 5th without.
        if (moment.isValid() && (!found.isValid() || (AFirst ? moment < found : moment > found)))
            found = moment;
    }
    // Still invalid when no row matched or none had a usable date.
    return found;
}

// Narrows the dates to the row with guest number 0. No leading blank is needed, since the
// statement in Moment ends with one.
QString HeadOf(int AReferenceNumber)
{
    return QStringLiteral("WHERE ReferenceNumber = %1 AND GuestNumber = 0").arg(AReferenceNumber);
}

// Takes the rows of all guest numbers, so a person's own dates can decide the result.
QString AllOf(int AReferenceNumber)
{
    return QStringLiteral("WHERE ReferenceNumber = %1").arg(AReferenceNumber);
}

// Uses startOfDay() because a day on which the clocks change at midnight may not begin at 00:00.
// An invalid moment stays invalid.
QDateTime DateOnly(const QDateTime& AMoment)
{
    return AMoment.isValid() ? AMoment.date().startOfDay() : QDateTime();
}

} // namespace

// Selecting the constant 1 makes the answer depend on the row alone, whatever its columns hold.
bool TReservationFX::ReservationExists(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return FirstValue(AState, QStringLiteral("/*TReservationFX.ReservationExists*/SELECT 1 FROM Reservations")
                                  + RowWhere(AReferenceNumber, AGuestNumber))
        .isValid();
}

bool TReservationFX::IsCommited(int AReferenceNumber, int AGuestNumber)
{
    // Numbers below 1 count as committed without asking the database.
    if (AReferenceNumber < 1)
        return true;
    // A row whose ArrivalDate is NULL or empty doesn't count, so a reservation can exist for
    // ReservationExists and still not be committed here. COUNT returns a row even when nothing
    // matches, which gives 0. In the SQL text this statement is labelled SelectCount.
    return FirstValue(nullptr,
                      QStringLiteral("/*TReservationFX.SelectCount*/SELECT COUNT(*) AS ResCount FROM Reservations")
                          + RowWhere(AReferenceNumber, AGuestNumber)
                          + QStringLiteral(" AND COALESCE(ArrivalDate, '') <> ''"))
               .toInt()
           > 0;
}

// A missing row reads as not locked, because toBool() of an invalid value is false.
bool TReservationFX::IsLockedForExternalUpdate(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Column(AState, "IsLockedForExternalUpdate", "LockedForExternalUpdate", AReferenceNumber, AGuestNumber)
        .toBool();
}

// 0 stands for a missing row as well as for an unset segment, so the result can't serve as a test
// for existence.
int TReservationFX::GetMarketSegment(int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(nullptr, "GetMarketSegment", "MARKETSEGMENT", AReferenceNumber, AGuestNumber), 0);
}

int TReservationFX::GetMethodOfPayment(int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(nullptr, "GetMethodOfPayment", "METHODOFPAYMENT", AReferenceNumber, AGuestNumber), 0);
}

bool TReservationFX::GetSendToOTA(int AReferenceNumber, int AGuestNumber)
{
    return Column(nullptr, "GetSendToOTA", "SendToOTA", AReferenceNumber, AGuestNumber).toBool();
}

int TReservationFX::GetPayingAdults(int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(nullptr, "GetPayingAdults", "PaysAdults", AReferenceNumber, AGuestNumber), 0);
}

int TReservationFX::GetProductNumber(int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(nullptr, "GetProductNumber", "ProductNumber", AReferenceNumber, AGuestNumber), 0);
}

// The answer for none is -1 here and in GetCurrencyNumber, which keeps a stored 0 distinguishable
// from no value.
int TReservationFX::GetTemplateNumber(int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(nullptr, "GetTemplateNumber", "TemplateNumber", AReferenceNumber, AGuestNumber), -1);
}

QString TReservationFX::GetGroupName(int AReferenceNumber, int AGuestNumber)
{
    return Column(nullptr, "GetGroupName", "GroupName", AReferenceNumber, AGuestNumber).toString();
}

int TReservationFX::GetCurrencyNumber(int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(nullptr, "GetCurrencyNumber", "Currency", AReferenceNumber, AGuestNumber), -1);
}

// Without a row the result is an invalid QDateTime, so test isValid() before calculating with it.
QDateTime TReservationFX::GetReservationCreateDateTime(int AReferenceNumber, int AGuestNumber)
{
    return Column(nullptr, "GetReservationCreateDateTime", "ReservationCreateDate", AReferenceNumber, AGuestNumber)
        .toDateTime();
}

int TReservationFX::RequestorID(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return IntOr(Column(AState, "RequestorID", "RequestorID", AReferenceNumber, AGuestNumber), 0);
}

// False covers a failed read as well as a missing row and therefore doesn't prove that the
// reservation is absent. True can come with an empty text, as the result follows the validity of
// the value and not its length.
bool TReservationFX::GetAltResNoFromReferenceGuestNumber(int AReferenceNumber, int AGuestNumber, QString& AAltResNo)
{
    AAltResNo.clear();
    try {
        const QVariant value = Column(nullptr, "GetAltResNoFromReferenceGuestNumber", "AltResNo", AReferenceNumber,
                                      AGuestNumber);
        AAltResNo = value.toString();
        return value.isValid();
    } catch (const std::exception&) {
        return false;
    }
}

bool TReservationFX::GetReferenceGuestNumberFromAltResNo(const QString& AAltResNo, int& AReferenceNumber,
                                                         int& AGuestNumber, TReservationStatus& AStatus)
{
    // Both numbers are -1 whenever the result is false. AStatus is left untouched then, so it may
    // only be read after true.
    AReferenceNumber = -1;
    AGuestNumber = -1;
    // An empty text would otherwise match rows whose AltResNo is stored empty.
    if (AAltResNo.isEmpty())
        return false;
    try {
        TBaseQuery q(TXState::GetDefaultState());
        // Several rows may share one alternative number; the order makes the lowest reference
        // number win, then the lowest guest number. Of 1002/1, 1001/2 and 1001/0 the answer is
        // 1001/0.
        q.SetCommand(QStringLiteral("/*TReservationFX.GetReferenceGuestNumberFromAltResNo*/SELECT ReferenceNumber,"
                                    " GuestNumber, Status FROM Reservations WHERE AltResNo = :AltResNo"
                                    " ORDER BY ReferenceNumber, GuestNumber"));
        q.CommandParams().Set(QStringLiteral("AltResNo"), AAltResNo);
        q.Open();
        if (q.IsEmpty())
            return false;
        AReferenceNumber = q.FieldValue(0).toInt();
        AGuestNumber = q.FieldValue(1).toInt();
        // The stored number is cast without a check, so the values of TReservationStatus have to
        // match those in the column.
        AStatus = static_cast<TReservationStatus>(q.FieldValue(2).toInt());
        return true;
    } catch (const std::exception& e) {
        // A database failure is thrown on here with the method's name in front, whereas
        // GetAltResNoFromReferenceGuestNumber and GetLineNumberFromResNoGuestNo turn it into
        // false.
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("Error in TReservationFX.GetReferenceGuestNumberFromAltResNo: ")
                                    + QString::fromUtf8(e.what()));
    }
}

bool TReservationFX::GetLineNumberFromResNoGuestNo(int AReferenceNumber, int AGuestNumber, int& ALineNumber)
{
    ALineNumber = -1;
    try {
        const QVariant line = FirstValue(
            nullptr, QStringLiteral("/*TReservationFX.GetLineNumberFromResNoGuestNo*/SELECT"
                                    " LineNumber FROM ReservationRoomLineXTab")
                         + RowWhere(AReferenceNumber, AGuestNumber) + QStringLiteral(" ORDER BY LineNumber"));
        ALineNumber = IntOr(line, -1);
        return line.isValid();
    } catch (const std::exception&) {
        return false;
    }
}

// The hotel is found by reference number alone, in ReservationMain. 0 means that there is no such
// reservation or that it has no hotel set.
int TReservationFX::HotelNumberFromReferenceNumber(int AReferenceNumber)
{
    return IntOr(
        FirstValue(nullptr, QStringLiteral("/*TReservationFX.HotelNumberFromReferenceNumber*/SELECT HotelNumber"
                                           " FROM ReservationMain WHERE ReferenceNumber = %1")
                                .arg(AReferenceNumber)),
        0);
}

bool TReservationFX::CanUseRoom(int AReferenceNumber, int, int ARoomKeyNumber)
{
    // With mixed resources enabled the hotels are not compared and the room is not looked up.
    if (THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0))
        return true;
    const QVariant room = FirstValue(nullptr,
                                     QStringLiteral("/*TReservationFX.CanUseRoom*/SELECT HotelNumber FROM Rooms"
                                                    " WHERE RoomNumber = %1")
                                         .arg(ARoomKeyNumber));
    // The room has to be found first: a missing room would read as hotel 0 and so match a
    // reservation whose hotel is unknown, which is 0 too.
    return room.isValid() && IntOr(room, 0) == HotelNumberFromReferenceNumber(AReferenceNumber);
}

bool TReservationFX::AnyGuestsInHouseInSameRoom(int AReferenceNumber, int AGuestNumber)
{
    return FirstValue(nullptr,
                      QStringLiteral("/*TReservationFX.AnyGuestsInHouseInSameRoom*/SELECT 1"
                                     " FROM ReservationRoomLineXTab RLX INNER JOIN Reservations R"
                                     " ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
                                     " WHERE R.Status = 5 AND NOT (R.ReferenceNumber = %1 AND R.GuestNumber = %2)"
                                     " AND RLX.LineNumber IN (SELECT LineNumber FROM ReservationRoomLineXTab"
                                     " WHERE ReferenceNumber = %1 AND GuestNumber = %2)")
                          .arg(AReferenceNumber)
                          .arg(AGuestNumber))
        .isValid();
}

bool TReservationFX::SideHouseEnabled()
{
    return THotelSetupTX::SettingBool(hsSideHouseEnabled, 0);
}

// The result is true even if nothing was found, so callers have to look at AExternalRef, which is
// empty then.
bool TReservationFX::ExternalRef(int AReferenceNumber, int AGuestNumber, const QString& AQualifier,
                                 QString& AExternalRef)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TReservationFX.ExternalRef*/SELECT GetReservationExternalReference(%1, %2,"
                                " :Qualifier)")
                     .arg(AReferenceNumber)
                     .arg(AGuestNumber));
    q.CommandParams().Set(QStringLiteral("Qualifier"), AQualifier);
    q.Open();
    AExternalRef = q.IsEmpty() ? QString() : q.FieldValue(0).toString();
    return true;
}

// Each value is read by its own statement, so one can be filled while the other is empty.
bool TReservationFX::ExternalRefAndLeg(int AReferenceNumber, int AGuestNumber, QString& AConfirmation, QString& ALeg)
{
    ExternalRef(AReferenceNumber, AGuestNumber, QStringLiteral("CONFIRMATION"), AConfirmation);
    ExternalRef(AReferenceNumber, AGuestNumber, QStringLiteral("LEG"), ALeg);
    return true;
}

bool TReservationFX::ExternalRefLegCancel(int AReferenceNumber, int AGuestNumber, QString& AConfirmation, QString& ALeg,
                                          QString& ACancel)
{
    ExternalRefAndLeg(AReferenceNumber, AGuestNumber, AConfirmation, ALeg);
    ExternalRef(AReferenceNumber, AGuestNumber, QStringLiteral("CANCEL"), ACancel);
    return true;
}

int TReservationFX::GetGuestLink(TDbState* AState, int AReferenceNumber, int AGuestNumber, QString& AMailAddress)
{
    TBaseQuery q(ReadState(AState));
    // With several guest addresses the lowest address number wins, and link and mail address both
    // come from that row. A link of 0 there is returned even if a later address has one.
    q.SetCommand(QStringLiteral("/*TReservationFX.GetGuestLink*/ SELECT COALESCE(RA.Link, 0), COALESCE(RA.EMail, '')"
                                " FROM ReservationAddress RA INNER JOIN ReservationAddressXTab RAX"
                                " ON RAX.AddressNumber = RA.AddressNumber WHERE RA.AddressType = %1"
                                " AND RAX.ReferenceNumber = %2 AND RAX.GuestNumber = %3 ORDER BY RA.AddressNumber")
                     .arg(int(atGuest))
                     .arg(AReferenceNumber)
                     .arg(AGuestNumber));
    q.Open();
    AMailAddress = q.IsEmpty() ? QString() : q.FieldValue(1).toString();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// Recognises the reservation by the opening words of a follow-up note. Whoever changes that
// wording where the notes are written has to change the pattern too, or the answer becomes false
// for new reservations.
bool TReservationFX::IsReservationCreatedInVendrix(int AReferenceNumber, int AGuestNumber)
{
    return FirstValue(nullptr, QStringLiteral("/*TReservationFX.IsReservationCreatedInVendrix*/SELECT F.Note"
                                              " FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                                              " ON X.FollowUpNumber = F.FollowUpNumber WHERE F.Type = 5"
                                              " AND X.ReferenceNumber = %1 AND X.GuestNumber = %2"
                                              " AND F.Note LIKE 'Created (Table%'")
                                   .arg(AReferenceNumber)
                                   .arg(AGuestNumber))
        .isValid();
}

// Reads the row with guest number 0 alone and tests no status.
QDateTime TReservationFX::GetFirstActiveArrivalDate(TDbState* AState, int AReferenceNumber)
{
    return Moment(AState, QStringLiteral("GetFirstActiveArrivalDate"), QStringLiteral("ArrivalDate"), QString(),
                  HeadOf(AReferenceNumber), true);
}

QDateTime TReservationFX::GetLastActiveDepartureDate(TDbState* AState, int AReferenceNumber)
{
    return Moment(AState, QStringLiteral("GetLastActiveDepartureDate"), QStringLiteral("DepartureDate"), QString(),
                  HeadOf(AReferenceNumber), false);
}

// Persons count here too: if row 0 arrives on 5 January and a person on the 3rd, this gives the
// 3rd, while GetFirstActiveArrivalDate gives the 5th.
QDateTime TReservationFX::GetFirstArrivalDate(TDbState* AState, int AReferenceNumber)
{
    return Moment(AState, QStringLiteral("GetFirstArrivalDate"), QStringLiteral("ArrivalDate"), QString(),
                  AllOf(AReferenceNumber), true);
}

// Adds the time but looks at row 0 only, so the day can be later than that of GetFirstArrivalDate.
QDateTime TReservationFX::GetFirstArrivalDatetime(TDbState* AState, int AReferenceNumber)
{
    return Moment(AState, QStringLiteral("GetFirstArrivalDatetime"), QStringLiteral("ArrivalDate"),
                  QStringLiteral("ArrivalTime"), HeadOf(AReferenceNumber), true);
}

QDateTime TReservationFX::GetLastDepartureDatetime(TDbState* AState, int AReferenceNumber)
{
    return Moment(AState, QStringLiteral("GetLastDepartureDatetime"), QStringLiteral("DepartureDate"),
                  QStringLiteral("DepartureTime"), HeadOf(AReferenceNumber), false);
}

// Covers all persons, unlike GetLastDepartureDatetime. The statement is labelled
// SelectLastDepartureDate, which helps when searching for it in a trace.
QDateTime TReservationFX::GetLastDepartureDate(TDbState* AState, int AReferenceNumber)
{
    return Moment(AState, QStringLiteral("SelectLastDepartureDate"), QStringLiteral("DepartureDate"), QString(),
                  AllOf(AReferenceNumber), false);
}

QDateTime TReservationFX::GetFirstHallDateOnReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(ReadState(AState));
    // Lines without a guest number count as belonging to guest number 0. MIN returns a row even
    // when no line matches; its NULL then goes on as an empty text.
    q.SetCommand(QStringLiteral("/*TReservationFX.GetFirstHallDateOnReservation*/SELECT MIN(ArrivalDate)"
                                " FROM ReservationConferenceLine WHERE ReferenceNumber = %1"
                                " AND COALESCE(GuestNo, 0) = %2")
                     .arg(AReferenceNumber)
                     .arg(AGuestNumber));
    q.Open();
    return q.IsEmpty() ? QDateTime() : DateOnly(StayMoment(q.FieldValue(0).toString(), QString()));
}

bool TReservationFX::GetReservationStartEnd(int AReferenceNumber, int AGuestNumber, QDateTime& AArrivalDate,
                                            QDateTime& ADepartureDate)
{
    TBaseQuery q(TXState::GetDefaultState());
    // For guest number 0 the dates come from the room line, for a person from their own row. The
    // joins require a room line in both cases, so a person without one gets false although their
    // row may have dates.
    q.SetCommand(QStringLiteral("/*TReservationFX.GetReservationStartEnd*/SELECT CASE WHEN r.GuestNumber = 0 THEN"
                                " rr.ArrivalDate ELSE r.ArrivalDate END, CASE WHEN r.GuestNumber = 0 THEN"
                                " rr.DepartureDate ELSE r.DepartureDate END FROM ReservationRoomLine rr"
                                " INNER JOIN ReservationRoomLineXTab rlx ON rlx.LineNumber = rr.LineNumber"
                                " AND rlx.ReferenceNumber = %1 AND rlx.GuestNumber = %2 INNER JOIN Reservations r"
                                " ON r.ReferenceNumber = rlx.ReferenceNumber AND r.GuestNumber = rlx.GuestNumber"
                                " ORDER BY rr.LineNumber")
                     .arg(AReferenceNumber)
                     .arg(AGuestNumber));
    q.Open();
    // Reset before the test for rows, so that false leaves no earlier dates with the caller.
    AArrivalDate = QDateTime();
    ADepartureDate = QDateTime();
    if (q.IsEmpty())
        return false;
    AArrivalDate = DateOnly(StayMoment(q.FieldValue(0).toString(), QString()));
    ADepartureDate = DateOnly(StayMoment(q.FieldValue(1).toString(), QString()));
    return true;
}

} // namespace vendrix
