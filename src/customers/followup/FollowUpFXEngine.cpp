// The follow-up engine's statements: state changes, deletions with every link,
// the counts that keep an automatic follow-up from being made twice and the
// room-line guests a log entry is linked to.

#include "customers/followup/FollowUpFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Every link of a follow-up, then the row; the images go before their links name them no more.
const char* const kDeletes[] = {
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM ReservationFollowUpXTab WHERE FollowUpNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM PersonalFollowUpXTab WHERE FollowUpNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM CustomerXTABFollowUP WHERE FollowupNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM FollowupRoomsXtab WHERE FK_FollowupNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM FollowupCategoryGroupXTab WHERE FollowupNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM FollowupCategoryXTab WHERE FollowupNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM FollowupDepartmentXtab WHERE FK_FollowupNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM FollowupFollowupXTab"
    " WHERE FK_FollowupNumber = :Number OR FK_FollowupNumberSub = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM Image"
    " WHERE Id IN (SELECT FKImageId FROM ImageXTab WHERE FKFollowupNumber = :Number)",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM ImageXTab WHERE FKFollowupNumber = :Number",
    "/*TFollowUPFX.DeleteWithLinks*/DELETE FROM FollowUp WHERE FollowUpNumber = :Number",
};

// The two link tables that hold a follow-up's categories, cleared here while the follow-up itself
// stays. Both tables are in kDeletes as well, so a further category link table belongs in both
// lists.
const char* const kCategoryDeletes[] = {
    "/*TFollowUPFX.DeleteCategoryLinks*/DELETE FROM FollowupCategoryGroupXTab WHERE FollowupNumber = :Number",
    "/*TFollowUPFX.DeleteCategoryLinks*/DELETE FROM FollowupCategoryXTab WHERE FollowupNumber = :Number",
};

// COUNT(*) gives one row even when nothing matches, so an unknown number comes back as 0 and not
// as an empty result.
const QString kStateOf = QStringLiteral(
    "/*TFollowUPFX.Exists*/SELECT COUNT(*) FROM FollowUp WHERE FollowUpNumber = :Number");

const QString kSetState = QStringLiteral(
    "/*TFollowUPFX.SetState*/UPDATE FollowUp SET State = :State WHERE FollowUpNumber = :Number");

const QString kSetType = QStringLiteral(
    "/*TFollowUPFX.SetType*/UPDATE FollowUp SET Type = :Type WHERE FollowUpNumber = :Number");

// Writes the state, the user and the moment in one statement, so the three columns change together
// or not at all.
const QString kSetCompleted = QStringLiteral(
    "/*TFollowUPFX.SetStateCompleted*/UPDATE FollowUp SET State = :State, CompletedBy = :User,"
    " CompletedDate = :When WHERE FollowUpNumber = :Number");

// The types come as a bit mask with one bit per type value. With only bit 5 set the mask is 32: a
// follow-up of type 5 gives 32 >> 5 = 1, whose lowest bit is 1, and matches; type 4 gives 32 >> 4
// = 2, lowest bit 0, and is left out. A new state that counts as open has to be added to the fixed
// list 0, 1, 2.
const QString kOpenOfGuest = QStringLiteral(
    "/*TFollowUPFX.OpenOfGuest*/SELECT F.FollowUpNumber FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest AND F.State IN (0, 1, 2)"
    " AND ((CAST(:Types AS BIGINT) >> F.Type) & 1) = 1 ORDER BY F.FollowUpNumber");

// LIKE compares the whole note. Without a wildcard in the message the note has to match it from
// start to end; a % or _ inside the message works as a wildcard.
const QString kCountLike = QStringLiteral(
    "/*TFollowUPFX.CountByMessage*/SELECT COUNT(*) AS Counter FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest AND F.Note LIKE :Message");

const QString kCountKind = QStringLiteral(
    "/*TFollowUPFX.CountByKind*/SELECT COUNT(*) AS Counter FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest AND F.Type = :Type"
    " AND F.SubType = :SubType");

// Goes over all guests of the reservation, so a follow-up linked to two of them counts twice.
// AnyMaker = 1 switches the maker test off; at 0 a follow-up counts when its UserCreated is 0 or
// null.
const QString kCountOfReservation = QStringLiteral(
    "/*TFollowUPFX.CountOfReservation*/SELECT COUNT(*) AS Counter FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND F.Type = :Type"
    " AND (:AnyMaker = 1 OR COALESCE(F.UserCreated, 0) = 0)");

// A null RuleNumber fails the test just as 0 does, so follow-ups without a rule stay out of the
// count.
const QString kCountRuled = QStringLiteral(
    "/*TFollowUPFX.CountByRule*/SELECT COUNT(*) AS Counter FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest AND F.RuleNumber > 0");

// The two masks work in opposite ways: the type's bit has to be set, the state's bit has to be
// clear. With states 3 and 4 excluded the mask is 24: state 3 gives 24 >> 3 = 3, lowest bit 1, and
// is dropped, while state 1 gives 24 >> 1 = 12, lowest bit 0, and is counted.
const QString kCountOfUser = QStringLiteral(
    "/*TFollowUPFX.CountOfUser*/SELECT COUNT(*) AS Counter FROM FollowUp F"
    " INNER JOIN PersonalFollowUpXTab PXT ON PXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE PXT.UserIDNumber = :User AND ((CAST(:Types AS BIGINT) >> F.Type) & 1) = 1"
    " AND F.Date < :To AND ((CAST(:States AS BIGINT) >> F.State) & 1) = 0");

// Type and sub type are fixed in the text, so an entry stored under another pair is not found by
// this check.
const QString kCancelLogged = QStringLiteral(
    "/*TFollowUPFX.CancellationLogged*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest AND F.Type = 5 AND F.SubType = 3");

// The guest and every other guest of the first room line the guest is on.
const QString kLineGuests = QStringLiteral(
    "/*TFollowUPFX.GuestsOnFirstLine*/SELECT DISTINCT ReferenceNumber, GuestNumber"
    " FROM ReservationRoomLineXTab WHERE LINENUMBER = (SELECT MIN(LINENUMBER) FROM ReservationRoomLineXTab"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest) ORDER BY ReferenceNumber, GuestNumber");

const QString kReservationLinks = QStringLiteral(
    "/*TFollowUPFX.GuestsOfReservationLines*/SELECT GuestNumber FROM ReservationRoomLineXTab"
    " WHERE ReferenceNumber = :Reference ORDER BY LINENUMBER, GuestNumber");

// Opens the query itself, so the command and its parameters have to be set before the call. The
// empty check keeps the first field from being read where there is no row.
int Count(TBaseQuery& AQuery)
{
    AQuery.Open();
    return AQuery.IsEmpty() ? 0 : AQuery.FieldValue(0).toInt();
}

// Each statement gets a query of its own, so nothing bound for one is carried into the next. The
// statements in both delete lists have to call their parameter Number, since no other name is
// bound.
int RunFor(TDbState* AState, const char* ASql, int AFollowupNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QString::fromLatin1(ASql));
    q.CommandParams().Set(QStringLiteral("Number"), AFollowupNumber);
    return q.ExecSQL();
}

} // namespace

bool TFollowUPFX::Exists(TDbState* AState, int AFollowupNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kStateOf);
    q.CommandParams().Set(QStringLiteral("Number"), AFollowupNumber);
    return Count(q) > 0;
}

void TFollowUPFX::SetState(TDbState* AState, int AFollowupNumber, TFollowUpState AFollowupState, int ACompletedBy,
                           const QDateTime& ACompletedDate)
{
    TBaseQuery q(AState);
    // Number and State occur in both statements and are bound before one is chosen; this relies on
    // SetCommand keeping the values already set.
    q.CommandParams().Set(QStringLiteral("Number"), AFollowupNumber);
    q.CommandParams().Set(QStringLiteral("State"), int(AFollowupState));
    // User number 0 counts as a completing user. With a negative number the plain update runs,
    // which leaves an earlier CompletedBy and CompletedDate in the row.
    if (ACompletedBy >= 0) {
        q.SetCommand(kSetCompleted);
        q.CommandParams().Set(QStringLiteral("User"), ACompletedBy);
        q.CommandParams().Set(QStringLiteral("When"), AState->Dialect().DateTimeParam(ACompletedDate));
    } else {
        q.SetCommand(kSetState);
    }
    q.ExecSQL();
}

// Changes the type alone; state, sub type and links stay as they were. No row count is handed
// back, so a caller that must know whether the number is there has to ask Exists.
void TFollowUPFX::SetType(TDbState* AState, int AFollowupNumber, TFollowUpType AType)
{
    TBaseQuery q(AState);
    q.SetCommand(kSetType);
    q.CommandParams().Set(QStringLiteral("Number"), AFollowupNumber);
    q.CommandParams().Set(QStringLiteral("Type"), int(AType));
    q.ExecSQL();
}

std::vector<int> TFollowUPFX::OpenOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                          TFollowUpTypeSet ATypes)
{
    TBaseQuery q(AState);
    q.SetCommand(kOpenOfGuest);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Types"), FollowUpTypeMask(ATypes));
    q.Open();
    std::vector<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers.push_back(q.FieldValue(0).toInt());
    return numbers;
}

// Runs the list from top to bottom, with the follow-up row last. The result adds up the rows of
// all statements, links and images included: one follow-up with two guest links and one user link
// gives 4, so it is not a count of follow-ups.
int TFollowUPFX::DeleteWithLinks(TDbState* AState, int AFollowupNumber)
{
    int rows = 0;
    for (const char* sql : kDeletes)
        rows += RunFor(AState, sql, AFollowupNumber);
    return rows;
}

void TFollowUPFX::DeleteCategoryLinks(TDbState* AState, int AFollowupNumber)
{
    for (const char* sql : kCategoryDeletes)
        RunFor(AState, sql, AFollowupNumber);
}

int TFollowUPFX::CountByMessage(int AReferenceNumber, int AGuestNumber, const QString& AMessage)
{
    TBaseQuery q;
    q.SetCommand(kCountLike);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Message"), AMessage);
    return Count(q);
}

int TFollowUPFX::CountByKind(int AReferenceNumber, int AGuestNumber, TFollowUpType AType, TFollowUpSubType ASubType)
{
    TBaseQuery q;
    q.SetCommand(kCountKind);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Type"), int(AType));
    q.CommandParams().Set(QStringLiteral("SubType"), int(ASubType));
    return Count(q);
}

// AOnlyEngineMade is turned round into AnyMaker: true binds 0 and keeps the maker test, false
// binds 1 and lets follow-ups made by users count too.
int TFollowUPFX::CountOfReservation(int AReferenceNumber, TFollowUpType AType, bool AOnlyEngineMade)
{
    TBaseQuery q;
    q.SetCommand(kCountOfReservation);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Type"), int(AType));
    q.CommandParams().Set(QStringLiteral("AnyMaker"), AOnlyEngineMade ? 0 : 1);
    return Count(q);
}

int TFollowUPFX::CountByRule(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(kCountRuled);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    return Count(q);
}

int TFollowUPFX::CountOfUser(int AUserIdNumber, TFollowUpTypeSet ATypes, TFollowUpStateSet AExcludedStates,
                             const QDate& ADate)
{
    TBaseQuery q;
    q.SetCommand(kCountOfUser);
    q.CommandParams().Set(QStringLiteral("User"), AUserIdNumber);
    q.CommandParams().Set(QStringLiteral("Types"), FollowUpTypeMask(ATypes));
    q.CommandParams().Set(QStringLiteral("States"), FollowUpStateMask(AExcludedStates));
    // The bound is midnight after ADate and the statement compares with <, so the whole of ADate
    // is counted. For 9 March it is 10 March 00:00, which takes in 9 March 23:59.
    q.CommandParams().Set(QStringLiteral("To"),
                          q.State()->Dialect().DateTimeParam(QDateTime(ADate.addDays(1), QTime(0, 0))));
    return Count(q);
}

bool TFollowUPFX::CancellationLogged(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kCancelLogged);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    return Count(q) > 0;
}

std::vector<std::pair<int, int>> TFollowUPFX::GuestsOnFirstLine(TDbState* AState, int AReferenceNumber,
                                                                int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLineGuests);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    std::vector<std::pair<int, int>> guests;
    for (q.First(); !q.Eof(); q.Next())
        guests.emplace_back(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    return guests;
}

std::vector<int> TFollowUPFX::GuestsOfReservationLines(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kReservationLinks);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.Open();
    std::vector<int> guests;
    for (q.First(); !q.Eof(); q.Next())
        guests.push_back(q.FieldValue(0).toInt());
    return guests;
}

} // namespace vendrix
