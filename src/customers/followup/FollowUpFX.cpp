/*
 * Counts and looks up rows of the FollowUp table, sets name-list follow-ups done and inserts
 * follow-ups that are already done. Each query method picks one of the statement texts at the top,
 * puts in a type list where the text has %1, binds its values and, for a number, reads the first
 * column through FirstInt. Day ranges are half-open: the callers of BindDays pass the day after
 * the last wanted one. The methods that take a TDbState hand it to their query or row, so the
 * caller decides which state they work on; the others build their query without one.
 */
#include "customers/followup/FollowUpFX.h"

#include "core/OrvantaException.h"
#include "customers/followup/TodoRulesSMX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Given to the base class by the constructor and named in the exception InsertDone throws.
const QString kClass = QStringLiteral("TFollowUPFX");

// The open follow-ups of one user, due from :From up to, not including, :To; %1
// the list of types. The user's links are walked and each follow-up looked up
// by its number, however many follow-ups the other users have: as a join the
// planner may take a scan of every follow-up for the cheaper road.
const QString kUserCount = QStringLiteral(
    "/*TFollowUPFX.ShowActiveFollowUpCount*/SELECT COUNT(*) FROM PersonalFollowUpXTab PF"
    " WHERE PF.UserIDNumber = :User AND (SELECT 1 FROM FollowUp F WHERE F.FollowUpNumber = PF.FollowUpNumber"
    " AND F.State NOT IN (3, 4, 5) AND (:AnyHotel = 1 OR F.HotelNumber = :Hotel)"
    " AND F.Type IN (%1) AND F.Date >= :From AND F.Date < :To) = 1");

// The same over every user; :AllDays = 1 leaves the due date alone.
const QString kAllUsersCount = QStringLiteral(
    "/*TFollowUPFX.ShowActiveFollowUpCountAll*/SELECT COUNT(F.FollowUpNumber) FROM FollowUp F"
    " WHERE F.State NOT IN (3, 4, 5) AND (:AnyHotel = 1 OR F.HotelNumber = :Hotel)"
    " AND F.Type IN (%1)"
    " AND (:AllDays = 1 OR (F.Date >= :From AND F.Date < :To))");

// The open follow-ups of a type due from :From up to, not including, :To, once
// for each user link.
const QString kTypeCountPerUser = QStringLiteral(
    "/*TFollowUPFX.ShowActiveFaxCount*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN PersonalFollowUpXTab PF ON PF.FollowUpNumber = F.FollowUpNumber"
    " WHERE F.Type = :Type AND F.State NOT IN (3, 4, 5) AND F.Date >= :From AND F.Date < :To");

// The guest's newest follow-up: when it was made and by whom.
const QString kNewestOfGuest = QStringLiteral(
    "/*TFollowUPFX.GetReservationLastModified*/SELECT F.CreatedDate, P.UserIDCode FROM ReservationFollowUpXTab X"
    " INNER JOIN FollowUp F ON F.FollowUpNumber = X.FollowUpNumber"
    " LEFT OUTER JOIN Personel P ON P.UserIDNumber = F.CreatedBy"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest"
    " ORDER BY F.FollowUpNumber DESC LIMIT 1");

// States is a bit mask with bit n standing for state n. The shift brings the row's own state to
// the lowest bit: with states 0 and 3 wanted the mask is 9, so state 3 gives 9 >> 3 = 1 and
// counts, while state 1 gives 9 >> 1 = 4, whose lowest bit is 0, and does not.
const QString kSubTodos = QStringLiteral(
    "/*TFollowUPFX.GetNumberOfSubTodos*/SELECT COUNT(*) FROM FollowupFollowupXTab X"
    " INNER JOIN FollowUp F ON F.FollowUpNumber = X.FK_FollowupNumberSub"
    " WHERE X.FK_FollowupNumber = :Master AND F.Type = 19 AND ((CAST(:States AS BIGINT) >> F.State) & 1) = 1");

// State 5 still counts here, unlike in the open counts above, which leave out 3, 4 and 5.
const QString kExistingDeposits = QStringLiteral(
    "/*TFollowUPFX.CheckExistingDeposits*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest AND F.Type IN (1, 9, 15)"
    " AND F.State NOT IN (3, 4)");

const QString kRuleOfFollowUp = QStringLiteral(
    "/*TFollowUPFX.GetChangeToStatusOnPayment*/SELECT RuleNumber FROM FollowUp"
    " WHERE FollowUpNumber = :Number");

// The test on State keeps rows that are already done from being written again, so a repeated call
// changes nothing.
const QString kNameListDone = QStringLiteral(
    "/*TFollowUPFX.UpdateNameListStatus*/UPDATE FollowUp SET State = 3 WHERE Type = 14 AND State <> 3"
    " AND FollowUpNumber IN (SELECT X.FollowUpNumber FROM ReservationFollowUpXTab X"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = :Guest)");

// The types as the counts list them; no type matches -1.
QString TypeList(TFollowUpTypeSet ATypes)
{
    const QString list = FollowUpTypesCSV(ATypes);
    // An empty set would leave "IN ()", which many databases reject. With -1 the statement stays
    // valid and the count is 0: here an empty set means no type, not every type.
    return list.isEmpty() ? QStringLiteral("-1") : list;
}

// Opens the query itself, so text and parameters must be set before the call. No row also gives 0,
// which the caller cannot tell from a stored 0.
int FirstInt(TBaseQuery& AQuery)
{
    AQuery.Open();
    return AQuery.IsEmpty() ? 0 : AQuery.FieldValue(0).toInt();
}

void BindHotel(TBaseQuery& AQuery, int AHotelNumber)
{
    // -1 stands for any hotel: AnyHotel = 1 makes the OR true for every row. Hotel is bound all
    // the same, because the statement names it.
    AQuery.CommandParams().Set(QStringLiteral("AnyHotel"), AHotelNumber == -1 ? 1 : 0);
    AQuery.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
}

void BindDays(TBaseQuery& AQuery, const QDate& AFrom, const QDate& ATo)
{
    const TSqlDialect& dialect = AQuery.State()->Dialect();
    // Both bounds are midnights. For 10 May alone the caller passes 10 May and 11 May, so a
    // follow-up due at 23:59 on the 10th is in and one due at 00:00 on the 11th is out.
    AQuery.CommandParams().Set(QStringLiteral("From"), dialect.DateTimeParam(QDateTime(AFrom, QTime(0, 0))));
    AQuery.CommandParams().Set(QStringLiteral("To"), dialect.DateTimeParam(QDateTime(ATo, QTime(0, 0))));
}

// TReservationStatus rsGuaranteed.
constexpr int kGuaranteed = 2;

// Before every due date a follow-up can have.
const QDate kEarliest(1900, 1, 1);

// The position carries the meaning: the entry at index n - 1 belongs to rule n. The order and the
// length of ten must stay in step with the range check in GetChangeToStatusOnPayment.
const TSetting kChangeStatusTo[] = {hsDeposit1ChangeStatusTo, hsDeposit2ChangeStatusTo, hsDeposit3ChangeStatusTo,
                                    hsDeposit4ChangeStatusTo, hsDeposit5ChangeStatusTo, hsDeposit6ChangeStatusTo,
                                    hsDeposit7ChangeStatusTo, hsDeposit8ChangeStatusTo, hsDeposit9ChangeStatusTo,
                                    hsDeposit10ChangeStatusTo};

// The text ends up in the Note of the stored log row, so a changed wording applies to new entries
// while existing rows keep the old one. A number outside 1 to 5 is logged as "Unknown" instead of
// failing.
QString LogText(int AReservationAction)
{
    switch (AReservationAction) {
    case 1:
        return QStringLiteral("Created");
    case 2:
        return QStringLiteral("Changed");
    case 3:
        return QStringLiteral("Cancelled");
    case 4:
        return QStringLiteral("Moved from another hotel");
    case 5:
        return QStringLiteral("Moved to another hotel");
    default:
        return QStringLiteral("Unknown");
    }
}

// The guest's newest follow-up's creation moment and creator's code; false when
// the guest has none.
bool NewestOfGuest(int AReferenceNumber, int AGuestNumber, QDateTime& ACreated, QString& AUserCode)
{
    TBaseQuery q;
    q.SetCommand(kNewestOfGuest);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    // Both output arguments stay as the caller set them when there is no row; the two callers rely
    // on this for their defaults.
    if (q.IsEmpty())
        return false;
    ACreated = q.FieldValue(0).toDateTime();
    // The outer join keeps a follow-up whose creator has no Personel row; the code is then empty
    // although the result is true.
    AUserCode = q.FieldValue(1).toString();
    return true;
}

} // namespace

TFollowUPFX::TFollowUPFX(TDbState* AState) : TBaseFollowUpFX(AState, kClass) {}

int TFollowUPFX::ShowActiveFollowUpCount(const QDate& ASystemDate, int AUserIdNumber, TFollowUpTypeSet AFilterTypes,
                                         int AHotelNumber, const QDate& AUntilDate, bool AOnlyOnDate)
{
    const QDate day = AUntilDate.isValid() ? AUntilDate : ASystemDate;
    TBaseQuery q;
    // A link whose follow-up fails a condition gets NULL from the inner SELECT, and NULL = 1 is
    // not true, so it is not counted.
    q.SetCommand(kUserCount.arg(TypeList(AFilterTypes)));
    q.CommandParams().Set(QStringLiteral("User"), AUserIdNumber);
    BindHotel(q, AHotelNumber);
    // With 10 May as the day, AOnlyOnDate counts from 10 May up to 11 May; without it the range
    // starts at kEarliest, so overdue follow-ups are included.
    BindDays(q, AOnlyOnDate ? day : kEarliest, day.addDays(1));
    return FirstInt(q);
}

int TFollowUPFX::ShowActiveFollowUpCount(TFollowUpTypeSet AFilterTypes, int AHotelNumber, const QDate& ADate,
                                         TFollowUpShowState AShowState)
{
    TBaseQuery q;
    q.SetCommand(kAllUsersCount.arg(TypeList(AFilterTypes)));
    BindHotel(q, AHotelNumber);
    // With fussAll the date test is skipped altogether, so follow-ups without a due date count
    // too; the other two modes leave those out.
    q.CommandParams().Set(QStringLiteral("AllDays"), AShowState == fussAll ? 1 : 0);
    // Bound for fussAll as well, since the statement names From and To even when AllDays makes
    // them irrelevant.
    BindDays(q, AShowState == fussDate ? ADate : kEarliest, ADate.addDays(1));
    return FirstInt(q);
}

int TFollowUPFX::ShowActiveFaxCount(const QDate& ASystemDate)
{
    TBaseQuery q;
    // The inner join yields a row per user link: a fax assigned to three users adds 3, one
    // assigned to nobody adds 0.
    q.SetCommand(kTypeCountPerUser);
    q.CommandParams().Set(QStringLiteral("Type"), int(futFAX));
    BindDays(q, kEarliest, ASystemDate.addDays(1));
    return FirstInt(q);
}

int TFollowUPFX::GetNumberOfSubTodos(int AMasterFollowupNumber, TFollowUpStateSet AFollowUpStateSet)
{
    TBaseQuery q;
    q.SetCommand(kSubTodos);
    q.CommandParams().Set(QStringLiteral("Master"), AMasterFollowupNumber);
    // An empty set gives mask 0, which matches no state, so the count is 0.
    q.CommandParams().Set(QStringLiteral("States"), FollowUpStateMask(AFollowUpStateSet));
    return FirstInt(q);
}

int TFollowUPFX::CheckExistingDeposits(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kExistingDeposits);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    return FirstInt(q);
}

int TFollowUPFX::GetChangeToStatusOnPayment(int AFollowupNumber)
{
    TBaseQuery q;
    q.SetCommand(kRuleOfFollowUp);
    q.CommandParams().Set(QStringLiteral("Number"), AFollowupNumber);
    const int rule = FirstInt(q);
    // Keeps the array index below within bounds. A follow-up that does not exist reads as rule 0
    // and so ends here too.
    if (rule < 1 || rule > 10)
        return kGuaranteed;
    // Rules count from 1 and the array from 0: rule 3 reads index 2, hsDeposit3ChangeStatusTo.
    return THotelSetupTX::SettingInt(kChangeStatusTo[rule - 1], 0);
}

int TFollowUPFX::GetDepositRules()
{
    int count = 0;
    // Rule numbers start at 1, so the upper bound is inclusive.
    for (int rule = 1; rule <= TTodoRulesSMX::kRuleCount; ++rule)
        count += TTodoRulesSMX::Rule(rule).DepositType ? 1 : 0;
    return count;
}

QDateTime TFollowUPFX::GetReservationLastModifiedDateTime(int AReferenceNumber, int AGuestNumber)
{
    QDateTime created;
    QString code;
    // A newest follow-up without a valid creation moment is treated like none at all, and the
    // system time is returned.
    if (NewestOfGuest(AReferenceNumber, AGuestNumber, created, code) && created.isValid())
        return created;
    return THotelSetupTX::SystemDateTimeGet();
}

QString TFollowUPFX::GetReservationLastModifiedUsername(int AReferenceNumber, int AGuestNumber)
{
    QDateTime created;
    QString code;
    // The result can be ignored because code stays empty when the guest has no follow-up.
    NewestOfGuest(AReferenceNumber, AGuestNumber, created, code);
    return code;
}

bool TFollowUPFX::UpdateNameListStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kNameListDone);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.ExecSQL();
    // True also when no row matched, so the result does not tell whether anything was changed.
    return true;
}

int TFollowUPFX::ReservationLogAdd(TDbState* AState, int AReservationAction, int AUserIdNumber, int AHotelNumber,
                                   const QDateTime& ASystemDateTime)
{
    // The system time passed in becomes both the due and the creation moment of the entry.
    return InsertDone(AState, ASystemDateTime, futLogReservation, fustChanged, LogText(AReservationAction),
                      AUserIdNumber, AHotelNumber);
}

// Writes the follow-up row alone, without links to a guest or user; a caller that needs them uses
// the returned number.
int TFollowUPFX::InsertDone(TDbState* AState, const QDateTime& AWhen, TFollowUpType AType, TFollowUpSubType ASubType,
                            const QString& ANote, int AUserIdNumber, int AHotelNumber)
{
    TFollowUPFX row(AState);
    // Puts the row in insert mode before its fields are set; ExecSQL then writes them, and only
    // after that is there an identity to read.
    row.Insert();
    TFollowUpAccess& p = row.Properties();
    p.SetDate(AWhen);
    p.SetCreatedDate(AWhen);
    p.SetType_(AType);
    p.SetPriority(fupNone);
    p.SetState(fusDone);
    p.SetNote(ANote);
    p.SetCreatedBy(AUserIdNumber);
    p.SetUserCreated(false);
    p.SetSubType(ASubType);
    p.SetOverWritten(false);
    p.SetHotelNumber(AHotelNumber);
    row.ExecSQL();
    qint64 number = 0;
    // The insert has already run when this throws, so undoing the row is left to whoever controls
    // AState.
    if (!row.GetIdentity(number))
        throw EOrvantaException(kClass, QStringLiteral("InsertDone"),
                                QStringLiteral("Error getting identity from FollowUp!"));
    // Follow-up numbers are int throughout this class, so the 64-bit identity has to fit in one.
    return int(number);
}

} // namespace vendrix
