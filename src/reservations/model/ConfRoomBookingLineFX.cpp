/*
 * Runs five single-number lookups through one helper, FirstInteger, which binds the named values,
 * opens a query for that call alone and hands back one integer. Nothing is kept between calls.
 * Four of the lookups pass a null state; only SchemePattern reads on the state its caller gives.
 */
#include "reservations/model/ConfRoomBookingLineFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kHallScreenNumber = QStringLiteral(
    "/*TConfRoomBookingLineFX.HallLinkNumber*/SELECT Number FROM ConferenceRooms WHERE ConferenceRoomNumber = :Hall");
// Several halls may share a number; the ordering makes the lowest key win. With keys 7 and 12 both
// on number 3, the answer is 7. A null Istable counts as not a table.
const QString kHallKey = QStringLiteral(
    "/*TConfRoomBookingLineFX.SetHallLinkNumber*/SELECT ConferenceRoomNumber FROM ConferenceRooms"
    " WHERE Number = :Number AND (Istable IS NULL OR Istable = 0) ORDER BY ConferenceRoomNumber");
const QString kParticipants = QStringLiteral("/*TConfRoomBookingLineFX.NameListCreated*/SELECT COUNT(*)"
                                             " FROM ReservationMeetingXTab WHERE ReservationConfLineNumber = :Line");
const QString kParticipantOfGuest = QStringLiteral(
    "/*TConfRoomBookingLineFX.IsExistsNamelistEntry*/SELECT COUNT(*) FROM ReservationMeetingXTab"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");
// COALESCE makes a null pattern 0, the same answer FirstInteger gives for a missing line.
const QString kSchemePattern = QStringLiteral(
    "/*TConfRoomBookingLineFX.GenerateArrangement_*/SELECT COALESCE(SchemePattern, 0)"
    " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :Line");

// Reads only the first column of the first row. No row gives 0, so callers can't tell a missing
// row from a stored 0.
int FirstInteger(TDbState* AState, const QString& AStatement, const QList<std::pair<QString, QVariant>>& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(name, value);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

} // namespace

int TConfRoomBookingLineFX::HallScreenNumber(int AHallKey)
{
    return FirstInteger(nullptr, kHallScreenNumber, {{QStringLiteral("Hall"), AHallKey}});
}

int TConfRoomBookingLineFX::HallKeyOfScreenNumber(int AScreenNumber)
{
    return FirstInteger(nullptr, kHallKey, {{QStringLiteral("Number"), AScreenNumber}});
}

int TConfRoomBookingLineFX::ParticipantCount(int ALineNumber)
{
    return FirstInteger(nullptr, kParticipants, {{QStringLiteral("Line"), ALineNumber}});
}

bool TConfRoomBookingLineFX::ParticipantExists(int AReferenceNumber, int AGuestNumber)
{
    return FirstInteger(nullptr, kParticipantOfGuest,
                        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}})
           > 0;
}

int TConfRoomBookingLineFX::SchemePattern(TDbState* AState, int ALineNumber)
{
    return FirstInteger(AState, kSchemePattern, {{QStringLiteral("Line"), ALineNumber}});
}

} // namespace vendrix
