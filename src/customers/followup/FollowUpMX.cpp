/*
 * Writes follow-ups and log entries for reservation guests and customers, changes the state of
 * existing ones and counts them. The SQL sits in TFollowUPFX and the link classes; the choice of
 * user, hotel, time and note is made here. A log entry is built in a fixed order: the follow-up
 * row first, because its number is needed next, then the links to guests or customer that carry
 * that number. Row and links use the caller's TDbState and are not committed here, so they stand
 * or fall with the caller's unit of work.
 */
#include "customers/followup/FollowUpMX.h"

#include "core/OrvantaException.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "data/DbState.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QLocale>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

const QString kClass = QString::fromLatin1(TFollowUpMX::kClassName);

int LoginUser()
{
    return THotelSetupMX::CurrentUser().UserIdNumber;
}

// Gives 0 both when there is no login object and when nobody is signed in, so a log entry can
// still be written without a session.
int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelNumber() : 0;
}

// The short format follows the default locale of the running program, and the result ends up in
// stored notes. The text is for reading, not for parsing back into a date.
QString Day(const QDate& ADate)
{
    return QLocale().toString(ADate, QLocale::ShortFormat);
}

} // namespace

// The text is translated when it is asked for, and the log methods store it as the note, so an
// entry keeps the language of the session that wrote it. Numbers outside 1 to 5, including the 0
// that TCreateResFollowupParams starts with, give "Unknown".
QString TFollowUpMX::ActionText(int AReservationAction)
{
    switch (AReservationAction) {
    case 1:
        return QCoreApplication::translate("TFollowUpMX", "Created");
    case 2:
        return QCoreApplication::translate("TFollowUpMX", "Changed");
    case 3:
        return QCoreApplication::translate("TFollowUpMX", "Cancelled");
    case 4:
        return QCoreApplication::translate("TFollowUpMX", "Moved from another hotel");
    case 5:
        return QCoreApplication::translate("TFollowUpMX", "Moved to another hotel");
    default:
        return QCoreApplication::translate("TFollowUpMX", "Unknown");
    }
}

void TFollowUpMX::UpdateFollowupState(TDbState* AState, int AFollowupNumber, TFollowUpState AFollowupState)
{
    if (!TFollowUPFX::Exists(AState, AFollowupNumber))
        return;
    // Done and cancelled are the two completing states. Every other state passes -1 and an invalid
    // date instead of a user and a time.
    const bool completes = AFollowupState == fusDone || AFollowupState == fusCanclled;
    TFollowUPFX::SetState(AState, AFollowupNumber, AFollowupState, completes ? LoginUser() : -1,
                          completes ? THotelSetupTX::SystemDateTimeGet() : QDateTime());
}

bool TFollowUpMX::CancelActiveFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                       TFollowUpTypeSet AFollowUpTypeSet)
{
    // The numbers are collected once before the loop, so changing states does not disturb the
    // iteration. Going through UpdateFollowupState records who cancelled and when on each of them.
    for (const int number : TFollowUPFX::OpenOfGuest(AState, AReferenceNumber, AGuestNumber, AFollowUpTypeSet))
        UpdateFollowupState(AState, number, fusCanclled);
    return true;
}

bool TFollowUpMX::DeleteFollowup(TDbState* AState, int AFollowupNumber)
{
    TFollowUPFX::DeleteWithLinks(AState, AFollowupNumber);
    return true;
}

bool TFollowUpMX::DeleteCategoryXTab(TDbState* AState, int AFollowupNumber)
{
    TFollowUPFX::DeleteCategoryLinks(AState, AFollowupNumber);
    return true;
}

int TFollowUpMX::GetFollowUpCount(TFollowUpTypeSet AFollowUpTypeSet, TFollowUpShowState AShowState, const QDate& ADate,
                                  int AHotelNumber, int AUserIdNumber)
{
    // AShowState counts only for -1, meaning every user. For a single user it is ignored, and
    // ADate is passed both as the first argument and as the later date argument.
    if (AUserIdNumber == -1)
        return TFollowUPFX::ShowActiveFollowUpCount(AFollowUpTypeSet, AHotelNumber, ADate, AShowState);
    return TFollowUPFX::ShowActiveFollowUpCount(ADate, AUserIdNumber, AFollowUpTypeSet, AHotelNumber, ADate, false);
}

int TFollowUpMX::GetFollowUpCount(int AReferenceNumber, int AGuestNumber, const QString& AFollowUpMessage)
{
    return TFollowUPFX::CountByMessage(AReferenceNumber, AGuestNumber, AFollowUpMessage);
}

int TFollowUpMX::GetFollowUpCount(int AReferenceNumber, int AGuestNumber, TFollowUpType AFollowupType,
                                  TFollowUpSubType AFollowupSubType)
{
    return TFollowUPFX::CountByKind(AReferenceNumber, AGuestNumber, AFollowupType, AFollowupSubType);
}

int TFollowUpMX::GetFollowUpCount(int AReferenceNumber, TFollowUpType AFollowupType, bool AUserCreated)
{
    return TFollowUPFX::CountOfReservation(AReferenceNumber, AFollowupType, AUserCreated);
}

int TFollowUpMX::GetFollowUpCount(int AReferenceNumber, int AGuestNumber)
{
    return TFollowUPFX::CountByRule(AReferenceNumber, AGuestNumber);
}

int TFollowUpMX::GetFollowUpCount(int AUserIdNumber, TFollowUpTypeSet ATypes, TFollowUpStateSet AExcludedStates,
                                  const QDate& ADate)
{
    return TFollowUPFX::CountOfUser(AUserIdNumber, ATypes, AExcludedStates, ADate);
}

bool TFollowUpMX::CreateReservationFollowUp(const TCreateResFollowupParams& AParams)
{
    TDbState* state = AParams.AState;
    // Only action 3, the cancellation, is checked for an earlier entry. Calling again with any
    // other action adds another row. A repeated cancellation also answers true, so the caller
    // cannot tell it from a new entry.
    if (AParams.AReservationAction == 3) {
        // Read on the caller's state, so a cancellation earlier in its unit counts.
        if (TFollowUPFX::CancellationLogged(state, AParams.AReferenceNumber, AParams.AGuestNumber))
            return true;
    }
    // Taken once, so the date and the created date of the entry are identical.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    TFollowUPFX row(state);
    row.Insert();
    TFollowUpAccess& p = row.Properties();
    p.SetDate(now);
    p.SetCreatedDate(now);
    p.SetType_(AParams.AFollowupType);
    p.SetPriority(fupNone);
    // A log entry is stored as already done, since it reports something that has happened and
    // leaves nothing to do.
    p.SetState(fusDone);
    p.SetNote(AParams.ANote.isEmpty() ? ActionText(AParams.AReservationAction) : AParams.ANote);
    // User 0 falls back to the signed-in user, but hotel 0 below is stored as given: only a
    // negative hotel number falls back to the signed-in hotel.
    p.SetCreatedBy(AParams.ALoginUserIdNumber >= 1 ? AParams.ALoginUserIdNumber : LoginUser());
    p.SetUserCreated(false);
    p.SetSubType(AParams.AFollowupSubType);
    p.SetOverWritten(false);
    p.SetHotelNumber(AParams.ALoginHotelNumber >= 0 ? AParams.ALoginHotelNumber : LoginHotel());
    p.SetReservationStatus(int(TReservationFX::GetStatus(AParams.AReferenceNumber, AParams.AGuestNumber)));
    if (AParams.AAddDetailedLog)
        p.SetReservationLog(QStringLiteral("Reservations:"));
    p.SetSubType2(AParams.AFollowupSubType2);
    row.ExecSQL();
    // The links below need the number of the row just inserted. Without it the method raises, so
    // that no link is written with number 0.
    qint64 identity = 0;
    if (!row.GetIdentity(identity))
        throw EOrvantaException(kClass, QStringLiteral("CreateReservationFollowUp"),
                                QStringLiteral("Error getting identity from FollowUp!"));
    const int number = int(identity);

    // The caller's guest always comes first and is linked even when the room line lookup returns
    // nothing. That lookup can return the same guest again, so he is left out there. For guest 2
    // and a line holding 1, 2 and 3, the links are made in the order 2, 1, 3.
    std::vector<std::pair<int, int>> guests{{AParams.AReferenceNumber, AParams.AGuestNumber}};
    if (AParams.AAllLinked && AParams.AGuestNumber != 0) {
        for (const auto& guest : TFollowUPFX::GuestsOnFirstLine(state, AParams.AReferenceNumber, AParams.AGuestNumber))
            if (guest != guests.front())
                guests.push_back(guest);
    }
    for (const auto& [reference, guest] : guests)
        TReservationFollowUpXTabFX::ReservationLogAdd(state, reference, guest, number);
    // Runs last, when the row has its number and its guest links are in place.
    if (AParams.AAddDetailedLog)
        TReservationFX::UpdateDetailedReservationLog(state, AParams.AReferenceNumber, AParams.AGuestNumber, number);
    return true;
}

int TFollowUpMX::ReservationLogCreate(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AReservationAction)
{
    // Checked outside the try block, so this message reaches the caller as it is and is not
    // wrapped a second time.
    if (!AState || !AState->InTransaction())
        throw EOrvantaException(kClass, QStringLiteral("ReservationLogCreate"),
                                QStringLiteral("AState must be in a transaction!"));
    try {
        const int number = TFollowUPFX::ReservationLogAdd(AState, AReservationAction, LoginUser(), LoginHotel(),
                                                          THotelSetupTX::SystemDateTimeGet());
        TReservationFollowUpXTabFX::ReservationLogAdd(AState, AReferenceNumber, AGuestNumber, number);
        // The catch below turns a failure of either write into an exception naming this method.
        // The original exception type is lost and only its message is kept.
        return number;
    } catch (const std::exception& e) {
        throw EOrvantaException(kClass, QStringLiteral("ReservationLogCreate"), QString::fromUtf8(e.what()));
    }
}

bool TFollowUpMX::CreateReservationFollowUpGroup(TDbState* AState, int AReferenceNumber, int AReservationAction,
                                                 const QDate& ASystemDate)
{
    if (AReferenceNumber < 1)
        return false;
    const std::vector<int> guests = TFollowUPFX::GuestsOfReservationLines(AState, AReferenceNumber);
    // The day is the caller's system date and the time is this machine's clock. It is built once,
    // so all entries of the group share one timestamp.
    const QDateTime when(ASystemDate, QTime::currentTime());
    // Each guest gets a follow-up row of his own rather than a link to a shared one: three guests
    // give three rows and three links. A reservation without guests writes nothing and still
    // answers true.
    for (const int guest : guests) {
        const int number = TFollowUPFX::InsertDone(AState, when, futLogReservation, fustChanged,
                                                   ActionText(AReservationAction), LoginUser(), LoginHotel());
        TReservationFollowUpXTabFX::ReservationLogAdd(AState, AReferenceNumber, guest, number);
    }
    return true;
}

bool TFollowUpMX::CreateReservationFollowupOnChangedDates(TDbState* AState, const QDate& AOldArrivalDate,
                                                          const QDate& AOldDepartureDate, const QDate& ANewArrivalDate,
                                                          const QDate& ANewDepartureDate, int AReferenceNumber,
                                                          int AGuestNumber)
{
    const bool arrival = AOldArrivalDate != ANewArrivalDate;
    const bool departure = AOldDepartureDate != ANewDepartureDate;
    if (!arrival && !departure)
        return true;
    // Each part added below starts with its own space, so one or both can follow the colon. If
    // only the departure moved, the note reads "Changed: Departuredate from ... to ...".
    QString note = QStringLiteral("Changed:");
    if (arrival)
        note += QStringLiteral(" Arrivaldate from %1 to %2").arg(Day(AOldArrivalDate), Day(ANewArrivalDate));
    if (departure)
        note += QStringLiteral(" Departuredate from %1 to %2").arg(Day(AOldDepartureDate), Day(ANewDepartureDate));
    TCreateResFollowupParams params;
    params.AState = AState;
    params.AReferenceNumber = AReferenceNumber;
    params.AGuestNumber = AGuestNumber;
    // The note is never empty here, so the action's text is not used. Since the action is not 3,
    // the check for an earlier cancellation is skipped and every change of dates gets its own
    // entry.
    params.AReservationAction = 1;
    params.ANote = note;
    return CreateReservationFollowUp(params);
}

bool TFollowUpMX::CreateCustomerFollowUp(TDbState* AState, const QDateTime& ASystemDateTime, int ACustomerNumber,
                                         const QString& ANote, int AHotelNumber, int AUserIdNumber)
{
    // Negative numbers are skipped as well as 0, and the answer is still true. True therefore does
    // not prove that an entry was written.
    if (ACustomerNumber <= 0)
        return true;
    // User and hotel are passed on as given; unlike in CreateReservationFollowUp, nothing falls
    // back to the signed-in user.
    const int number = TFollowUPFX::InsertDone(AState, ASystemDateTime, futCustomer, fustNone, ANote, AUserIdNumber,
                                               AHotelNumber);
    TCustomerXTABFollowUpFX::Add(AState, ACustomerNumber, number);
    return true;
}

} // namespace vendrix
