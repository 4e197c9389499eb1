// The statements of the automatic follow-ups: the rule filter's reads, the
// insert of a made follow-up with its user links, the counts that keep it from
// being made twice (on the caller's state, so that what its unit made counts),
// and the reads of a guest's wanted deposits, their postings and room lines.

#include "core/OrvantaException.h"
#include "customers/followup/FollowUpFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TFollowUPFX");

// A line without a guest number counts as guest 0, so asking for guest 0 finds the lines stored
// with 0 and those stored with NULL. DISTINCT gives each hall type once, however many lines book
// it.
const QString kHallTypes = QStringLiteral(
    "/*TFollowUPFX.HallTypesOfGuest*/SELECT DISTINCT BookedConferenceRoomTypeNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = :Guest");

// RETURNING makes the insert yield a row, which is why InsertAutomatic runs it with Open and not
// with ExecSQL. Each name in VALUES has its own Set call there, so a column added here needs one
// too.
const QString kInsert = QStringLiteral(
    "/*TFollowUPFX.InsertAutomatic*/INSERT INTO FollowUp (Date, Type, Priority, State, Note, CreatedDate,"
    " CreatedBy, UserCreated, SubType, OverWritten, HotelNumber, Shownname, RuleNumber, DepositAmount, CompletedBy)"
    " VALUES (:Date, :Type, :Priority, :State, :Note, :CreatedDate, :CreatedBy, :UserCreated, :SubType,"
    " :OverWritten, :HotelNumber, :Shownname, :RuleNumber, :DepositAmount, :CompletedBy) RETURNING FollowUpNumber");

const QString kLinkUser = QStringLiteral(
    "/*TFollowUPFX.LinkUser*/INSERT INTO PersonalFollowUpXTab (FollowUpNumber, UserIDNumber) VALUES (:Number, :User)");

// This link row is what ties a follow-up to a reservation. The counts and the deposit reads below
// all join through it, so a follow-up that is inserted but not yet linked stays invisible to them.
const QString kLinkGuest = QStringLiteral(
    "/*TFollowUPFX.LinkGuest*/INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber)"
    " VALUES (:Number, :Reference, :Guest)");

// The message is used as a LIKE pattern: without wildcards it has to match the whole note, while a
// % or _ in it matches more than itself. The state is not looked at, so a completed or cancelled
// follow-up still counts.
const QString kCountLikeOn = QStringLiteral(
    "/*TFollowUPFX.CountByMessageOn*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest AND F.Note LIKE :Message");

// There is no guest in the condition, so a follow-up linked to another guest of the same
// reservation counts as well. Link rows are counted, which means one follow-up linked to two
// guests gives 2; the result suits a test for more than zero.
const QString kCountTypeOfReservation = QStringLiteral(
    "/*TFollowUPFX.CountTypeOfReservation*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND F.Type = :Type");

// Matches by the stored rule number and not by the text, so the count still holds after the
// wording of a rule or of a note has changed.
const QString kCountRuleOn = QStringLiteral(
    "/*TFollowUPFX.CountWithRule*/SELECT COUNT(*) FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest AND F.RuleNumber = :Rule");

// The guest's follow-ups in the states of the mask, of the types of the mask, with
// an amount when asked, by due date.
const QString kOfGuest = QStringLiteral(
    "/*TFollowUPFX.DepositsOfGuest*/SELECT F.FollowUpNumber, F.Type, F.State, F.UserCreated,"
    " COALESCE(F.RuleNumber, -1), F.DepositAmount, F.Date, F.Note FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest"
    " AND ((CAST(:States AS BIGINT) >> F.State) & 1) = 1 AND ((CAST(:Types AS BIGINT) >> F.Type) & 1) = 1"
    " AND (:OnlyDeposits = 0 OR F.DepositAmount > 0) AND (:OnlyRules = 0 OR F.RuleNumber > 0)"
    " ORDER BY F.Date, F.FollowUpNumber");

// The guest's follow-ups that a rule made (a rule number set), in any state
// but those of the mask, by due date; the columns of kOfGuest.
const QString kDepositRules = QStringLiteral(
    "/*TFollowUPFX.SelectDepositRules*/SELECT F.FollowUpNumber, F.Type, F.State, F.UserCreated,"
    " COALESCE(F.RuleNumber, -1), F.DepositAmount, F.Date, F.Note FROM FollowUp F"
    " INNER JOIN ReservationFollowUpXTab RXT ON RXT.FollowUpNumber = F.FollowUpNumber"
    " WHERE RXT.ReferenceNumber = :Reference AND RXT.GuestNumber = :Guest AND F.RuleNumber IS NOT NULL"
    " AND ((CAST(:ExcludedStates AS BIGINT) >> F.State) & 1) = 0 ORDER BY F.Date, F.FollowUpNumber");

// The rows of a statement of kOfGuest's columns.
std::vector<TGuestDeposit> ReadDeposits(TBaseQuery& AQuery)
{
    // Runs the statement itself, so the caller hands over a query with its command and parameters
    // set but not yet opened. Fields are read by position: a statement passed here has to keep the
    // column order number, type, state, user-created, rule, amount, date, note.
    AQuery.Open();
    std::vector<TGuestDeposit> out;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        TGuestDeposit d;
        d.Number = AQuery.FieldValue(0).toInt();
        d.Type = static_cast<TFollowUpType>(AQuery.FieldValue(1).toInt());
        d.State = static_cast<TFollowUpState>(AQuery.FieldValue(2).toInt());
        d.UserCreated = AQuery.FieldValue(3).toInt() != 0;
        // The statements replace a NULL rule number by -1, so -1 here tells a follow-up without a
        // rule from one with a number.
        d.RuleNumber = AQuery.FieldValue(4).toInt();
        // A NULL amount becomes a default TCurrency, so the caller can't tell a missing amount
        // from that default.
        d.Amount = TCurrency::VarToCurrencyDef(AQuery.FieldValue(5), TCurrency());
        d.Date = AQuery.FieldValue(6).toDateTime();
        d.Note = AQuery.FieldValue(7).toString();
        out.push_back(d);
    }
    return out;
}

const QString kSetDeposit = QStringLiteral(
    "/*TFollowUPFX.SetDeposit*/UPDATE FollowUp SET DepositAmount = :Amount, Note = :Note, Date = :Date"
    " WHERE FollowUpNumber = :Number");

// The order by transaction number matters because WantedDepositPosting reads the first row only:
// with several matching postings, the one with the lowest number is taken.
const QString kWantedPosting = QStringLiteral(
    "/*TFollowUPFX.WantedDepositPosting*/SELECT T.FolioNumber, T.PriceOverwrite FROM Transactions T"
    " WHERE T.Payment = 11 AND T.Debit = :Debit AND T.MovedDeleted = :Moved AND T.DepositfollowupNumber = :Number"
    " ORDER BY T.TransactionNumber");

// Guest number 0 picks the lines linked to the reservation's head. The IN subquery keeps a line
// that is linked more than once from being summed more than once, which a join would do. Without
// matching lines SUM is NULL and becomes 0, while MIN stays NULL.
const QString kHeadRoomLines = QStringLiteral(
    "/*TFollowUPFX.HeadRoomLines*/SELECT COALESCE(SUM(L.NumberOfRooms), 0), MIN(L.ArrivalDate)"
    " FROM ReservationRoomline L WHERE L.LINENUMBER IN (SELECT X.LINENUMBER FROM ReservationRoomLineXTab X"
    " WHERE X.ReferenceNumber = :Reference AND X.GuestNumber = 0)");

const QString kAddressTypes = QStringLiteral(
    "/*TFollowUPFX.AddressTypesOfGuest*/SELECT DISTINCT AddressTypeNumber FROM ReservationAddressXTab"
    " WHERE REFERENCENUMBER = :Reference AND GUESTNUMBER = :Guest");

// Expects a query that is filled but not opened, with the count in its first column; no row at all
// reads as 0.
int CountOn(TBaseQuery& AQuery)
{
    AQuery.Open();
    return AQuery.Eof() ? 0 : AQuery.FieldValue(0).toInt();
}

} // namespace

// Gives the booked conference room types as a list without duplicates, empty when the guest has no
// such lines. RulePassesFilter compares it with the hall types of a rule.
QList<int> TFollowUPFX::HallTypesOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kHallTypes);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    QList<int> out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldValue(0).toInt();
    return out;
}

// Writes the follow-up row alone and returns its new number. The caller has to pass that number to
// LinkGuest and LinkUser on the same state, since no link is made here.
int TFollowUPFX::InsertAutomatic(TDbState* AState, const TAutoFollowUp& ARow)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery q(AState);
    q.SetCommand(kInsert);
    TSqlParams& p = q.CommandParams();
    // An invalid date is stored as NULL, so a follow-up without a due date is possible.
    p.Set(QStringLiteral("Date"), ARow.Date.isValid() ? dialect.DateTimeParam(ARow.Date) : QVariant());
    p.Set(QStringLiteral("Type"), int(ARow.Type));
    p.Set(QStringLiteral("Priority"), ARow.Priority);
    p.Set(QStringLiteral("State"), int(ARow.State));
    p.Set(QStringLiteral("Note"), ARow.Note);
    p.Set(QStringLiteral("CreatedDate"),
          ARow.CreatedDate.isValid() ? dialect.DateTimeParam(ARow.CreatedDate) : QVariant());
    p.Set(QStringLiteral("CreatedBy"), ARow.CreatedBy);
    p.Set(QStringLiteral("UserCreated"), dialect.BooleanParam(false));
    // Zero is a value of its own here; only a negative subtype stands for none and is stored as
    // NULL. CompletedBy below follows the same rule.
    p.Set(QStringLiteral("SubType"), ARow.SubType >= 0 ? QVariant(ARow.SubType) : QVariant());
    p.Set(QStringLiteral("OverWritten"), dialect.BooleanParam(ARow.OverWritten));
    p.Set(QStringLiteral("HotelNumber"), ARow.HotelNumber);
    p.Set(QStringLiteral("Shownname"), ARow.Shownname);
    p.Set(QStringLiteral("RuleNumber"), ARow.RuleNumber);
    // An amount that was never set is stored as NULL, a set amount of zero as zero. Reads that ask
    // for deposits only want more than 0 and so leave out both.
    p.Set(QStringLiteral("DepositAmount"),
          ARow.DepositAmount.has_value() ? dialect.CurrencyParam(*ARow.DepositAmount) : QVariant());
    p.Set(QStringLiteral("CompletedBy"), ARow.CompletedBy >= 0 ? QVariant(ARow.CompletedBy) : QVariant());
    // The new number comes back from the insert itself.
    q.Open();
    const qint64 identity = q.IsEmpty() ? 0 : q.FieldValue(0).toLongLong();
    // No returned row gives 0 and ends here too. Raising keeps the caller from linking guests and
    // users to a number that does not exist.
    if (identity < 1)
        throw EOrvantaException(kClass, QStringLiteral("InsertAutomatic"),
                                QStringLiteral("Error getting identity from FollowUp!"));
    return int(identity);
}

void TFollowUPFX::LinkUser(TDbState* AState, int AFollowUpNumber, int AUserIdNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLinkUser);
    q.CommandParams().Set(QStringLiteral("Number"), AFollowUpNumber);
    q.CommandParams().Set(QStringLiteral("User"), AUserIdNumber);
    q.ExecSQL();
}

void TFollowUPFX::LinkGuest(TDbState* AState, int AFollowUpNumber, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLinkGuest);
    q.CommandParams().Set(QStringLiteral("Number"), AFollowUpNumber);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.ExecSQL();
}

int TFollowUPFX::CountByMessageOn(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& AMessage)
{
    TBaseQuery q(AState);
    q.SetCommand(kCountLikeOn);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Message"), AMessage);
    return CountOn(q);
}

// Asks for the whole reservation, so that a follow-up of this type is found whichever guest it was
// linked to.
int TFollowUPFX::CountTypeOfReservation(TDbState* AState, int AReferenceNumber, TFollowUpType AType)
{
    TBaseQuery q(AState);
    q.SetCommand(kCountTypeOfReservation);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Type"), int(AType));
    return CountOn(q);
}

int TFollowUPFX::CountWithRule(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ARuleNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kCountRuleOn);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Rule"), ARuleNumber);
    return CountOn(q);
}

// Every condition has to hold, and the rows come by due date, then by number, so follow-ups of the
// same date keep a stable order.
std::vector<TGuestDeposit> TFollowUPFX::DepositsOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                        TFollowUpStateSet AStates, TFollowUpTypeSet ATypes,
                                                        bool AOnlyDeposits, bool AOnlyRules)
{
    TBaseQuery q(AState);
    q.SetCommand(kOfGuest);
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Reference"), AReferenceNumber);
    p.Set(QStringLiteral("Guest"), AGuestNumber);
    // The SQL shifts the mask right by the row's state and tests the lowest bit. With mask 5
    // (binary 101), state 2 gives 5 >> 2 = 1 and passes, state 1 gives 5 >> 1 = 2, whose lowest
    // bit is 0, and drops out. A mask of 0 therefore selects nothing; the type mask works alike.
    p.Set(QStringLiteral("States"), FollowUpStateMask(AStates));
    p.Set(QStringLiteral("Types"), FollowUpTypeMask(ATypes));
    // The flags go in as 1 or 0 because the SQL compares them with 0: at 0 the condition is true
    // for every row and the amount or rule is not looked at.
    p.Set(QStringLiteral("OnlyDeposits"), AOnlyDeposits ? 1 : 0);
    p.Set(QStringLiteral("OnlyRules"), AOnlyRules ? 1 : 0);
    return ReadDeposits(q);
}

// Works the other way round from DepositsOfGuest: the mask names the states to leave out, so a
// mask of 0 leaves out none. Neither type nor amount is tested, so rule follow-ups without a
// deposit come back too.
std::vector<TGuestDeposit> TFollowUPFX::SelectDepositRules(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                           TFollowUpStateSet AExcludeStateSet)
{
    TBaseQuery q(AState);
    q.SetCommand(kDepositRules);
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Reference"), AReferenceNumber);
    p.Set(QStringLiteral("Guest"), AGuestNumber);
    p.Set(QStringLiteral("ExcludedStates"), FollowUpStateMask(AExcludeStateSet));
    return ReadDeposits(q);
}

// Replaces amount, note and due date together; a caller that wants to change one of them has to
// pass the current values of the other two. State, rule number and links stay as they are.
void TFollowUPFX::SetDeposit(TDbState* AState, int AFollowUpNumber, const TCurrency& AAmount, const QString& ANote,
                             const QDateTime& ADate)
{
    TBaseQuery q(AState);
    q.SetCommand(kSetDeposit);
    q.CommandParams().Set(QStringLiteral("Amount"), AState->Dialect().CurrencyParam(AAmount));
    q.CommandParams().Set(QStringLiteral("Note"), ANote);
    q.CommandParams().Set(QStringLiteral("Date"), AState->Dialect().DateTimeParam(ADate));
    q.CommandParams().Set(QStringLiteral("Number"), AFollowUpNumber);
    q.ExecSQL();
}

// Looks for the debit posting, not moved or deleted, that carries this follow-up's number. On
// false both output arguments keep what the caller put in them.
bool TFollowUPFX::WantedDepositPosting(TDbState* AState, int AFollowUpNumber, int& AFolioNumber, TCurrency& APrice)
{
    TBaseQuery q(AState);
    q.SetCommand(kWantedPosting);
    q.CommandParams().Set(QStringLiteral("Debit"), AState->Dialect().BooleanParam(true));
    q.CommandParams().Set(QStringLiteral("Moved"), AState->Dialect().BooleanParam(false));
    q.CommandParams().Set(QStringLiteral("Number"), AFollowUpNumber);
    q.Open();
    if (q.Eof())
        return false;
    AFolioNumber = q.FieldValue(0).toInt();
    APrice = TCurrency::VarToCurrencyDef(q.FieldValue(1), TCurrency());
    return true;
}

QList<int> TFollowUPFX::AddressTypesOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kAddressTypes);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    QList<int> out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldValue(0).toInt();
    return out;
}

// Returns the number of rooms and the earliest arrival of the head's room lines. Without such
// lines that is 0 and an invalid date, so the date has to be checked before it is used.
std::pair<int, QDate> TFollowUPFX::HeadRoomLines(TDbState* AState, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kHeadRoomLines);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.Open();
    if (q.Eof())
        return {0, QDate()};
    // The arrival is read as text such as "20240315", which becomes 15 March 2024. Text in this
    // form sorts in date order, so MIN finds the earliest day. A NULL reads as empty text and
    // gives an invalid date.
    return {q.FieldValue(0).toInt(), QDate::fromString(q.FieldValue(1).toString(), QStringLiteral("yyyyMMdd"))};
}

} // namespace vendrix
