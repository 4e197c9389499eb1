/*
 * Reads and writes follow-ups with their links to users, category groups, categories and rooms,
 * and supplies the lists to choose from. The SQL stands in constants at the top; the methods bind
 * parameters by name and read columns by position, so a statement and its method must change
 * together. Reads of one follow-up accept a state and the writes require one, while the choice
 * lists open their queries without. Insert fills in defaults for values not given, whereas Update
 * leaves those columns alone. Links are written by separate calls that need the follow-up's
 * number, so for a new one Insert comes first.
 */
#include "customers/followup/FollowUpBoxFX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Read takes the columns by position, 0 for FollowUpNumber to 14 for UserCreated; a new column
// belongs at the end, or the indexes there must move too.
const QString kRead = QStringLiteral(
    "/*TFollowUpBoxFX.Read*/SELECT FollowUpNumber, Type, State, Priority, Note, Date, DepositAmount, HotelNumber,"
    " Shownname, Deviation, CreatedBy, CreatedDate, CompletedDate, CompletedBy, UserCreated FROM FollowUp"
    " WHERE FollowUpNumber = :Number");
// The order matters because GuestOf takes the first row only: of several linked guests, the one
// with the lowest reference number, then the lowest guest number.
const QString kGuestOf = QStringLiteral(
    "/*TFollowUpBoxFX.GuestOf*/SELECT ReferenceNumber, GuestNumber FROM ReservationFollowUpXTab"
    " WHERE FollowUpNumber = :Number ORDER BY ReferenceNumber, GuestNumber");
const QString kLinkedUsers = QStringLiteral(
    "/*TFollowUpBoxFX.LinkedUsers*/SELECT UserIDNumber FROM PersonalFollowUpXTab WHERE FollowUpNumber = :Number"
    " ORDER BY UserIDNumber");
const QString kLinkedGroups = QStringLiteral(
    "/*TFollowUpBoxFX.LinkedCategoryGroups*/SELECT CategoryGroupNumber FROM FollowupCategoryGroupXTab"
    " WHERE FollowupNumber = :Number ORDER BY CategoryGroupNumber");
const QString kLinkedCategories = QStringLiteral(
    "/*TFollowUpBoxFX.LinkedCategories*/SELECT CategoryNumber FROM FollowupCategoryXTab"
    " WHERE FollowupNumber = :Number ORDER BY CategoryNumber");
const QString kLinkedRooms = QStringLiteral(
    "/*TFollowUpBoxFX.LinkedRooms*/SELECT FK_RoomNumber FROM FollowupRoomsXtab WHERE FK_FollowupNumber = :Number"
    " ORDER BY FK_RoomNumber");
// A user whose MarkAsDeleted is NULL counts as not deleted.
const QString kUsers = QStringLiteral(
    "/*TFollowUpBoxFX.Users*/SELECT UserIDNumber, UserIDCode FROM Personel WHERE ActivePerson = 1"
    " AND COALESCE(MarkAsDeleted, 0) <> 1 AND UserTypeNumber = 1 ORDER BY UserIDCode, UserIDNumber");
const QString kDepartments = QStringLiteral("/*TFollowUpBoxFX.Departments*/SELECT PK_Department, Name FROM Departments "
                                            "ORDER BY DepartmentNumber, PK_Department");
// With AllTypes at 1 the type has no effect, yet it must still be bound.
const QString kGroups = QStringLiteral(
    "/*TFollowUpBoxFX.CategoryGroups*/SELECT GroupNumber, GText FROM CategoryGroup"
    " WHERE (:AllTypes = 1 OR Type = :Type) AND COALESCE(MarkAsDeleted, 0) = 0 ORDER BY GText, GroupNumber");
const QString kCategories = QStringLiteral("/*TFollowUpBoxFX.Categories*/SELECT CategoryNumber, Text FROM Category"
                                           " WHERE COALESCE(MarkAsDeleted, 0) = 0 ORDER BY Text, CategoryNumber");
const QString kCategoriesOfGroup = QStringLiteral(
    "/*TFollowUpBoxFX.CategoriesOfGroups*/SELECT DISTINCT CategoryNumber FROM CategoryXTabCategoryGroup"
    " WHERE GroupNumber = :Group ORDER BY CategoryNumber");
const QString kUsersOfGroup = QStringLiteral(
    "/*TFollowUpBoxFX.UsersOfGroups*/SELECT FK_UserIdNumber FROM CategoryGroupPersonnelXTab"
    " WHERE FK_CategoryGroupNumber = :Group ORDER BY FK_UserIdNumber");
// A hotel number below 1 lifts the filter and gives the rooms of all hotels.
const QString kRooms = QStringLiteral("/*TFollowUpBoxFX.RoomsOfHotel*/SELECT RoomNumber, Number FROM Rooms"
                                      " WHERE (:Hotel < 1 OR HotelNumber = :Hotel) ORDER BY Number, RoomNumber");
const QString kWantedDepositWare = QStringLiteral(
    "/*TFollowUpBoxFX.WantedDepositWareExists*/SELECT COUNT(*) FROM Ware WHERE Payment = :Payment");
const QString kGuest = QStringLiteral(
    "/*TFollowUpBoxFX.GuestStatusAndCurrency*/SELECT Status, Currency FROM Reservations"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");
const QString kCurrencyProduct = QStringLiteral(
    "/*TFollowUpBoxFX.CurrencyProduct*/SELECT CurrencyProduct FROM Countries WHERE CountryNumber = :Country");
// RETURNING hands back the generated number as a result row, so Insert runs this with Open()
// instead of ExecSQL().
const QString kInsert = QStringLiteral(
    "/*TFollowUpBoxFX.Insert*/INSERT INTO FollowUp (Type, HotelNumber, Date, Priority, Note, State, Shownname,"
    " CompletedDate, CompletedBy, DepositAmount, Deviation, UserCreated, CreatedBy, CreatedDate)"
    " VALUES (:Type, :HotelNumber, :Date, :Priority, :Note, :State, :Shownname, :CompletedDate, :CompletedBy,"
    " :DepositAmount, :Deviation, :UserCreated, :CreatedBy, :CreatedDate) RETURNING FollowUpNumber");
// Each column keeps its stored value unless its flag is 1.
const QString kUpdate = QStringLiteral(
    "/*TFollowUpBoxFX.Update*/UPDATE FollowUp SET"
    " Type = CASE WHEN :SetType = 1 THEN :Type ELSE Type END,"
    " HotelNumber = CASE WHEN :SetHotelNumber = 1 THEN :HotelNumber ELSE HotelNumber END,"
    " Date = CASE WHEN :SetDate = 1 THEN :Date ELSE Date END,"
    " Priority = CASE WHEN :SetPriority = 1 THEN :Priority ELSE Priority END,"
    " Note = CASE WHEN :SetNote = 1 THEN :Note ELSE Note END,"
    " State = CASE WHEN :SetState = 1 THEN :State ELSE State END,"
    " Shownname = CASE WHEN :SetShownname = 1 THEN :Shownname ELSE Shownname END,"
    " CompletedDate = CASE WHEN :SetCompletedDate = 1 THEN :CompletedDate ELSE CompletedDate END,"
    " CompletedBy = CASE WHEN :SetCompletedBy = 1 THEN :CompletedBy ELSE CompletedBy END,"
    " DepositAmount = CASE WHEN :SetDepositAmount = 1 THEN :DepositAmount ELSE DepositAmount END,"
    " Deviation = CASE WHEN :SetDeviation = 1 THEN :Deviation ELSE Deviation END"
    " WHERE FollowUpNumber = :Number");
const QString kUnlinkUser = QStringLiteral(
    "/*TFollowUpBoxFX.UnlinkUser*/DELETE FROM PersonalFollowUpXTab WHERE FollowUpNumber = :Number"
    " AND UserIDNumber = :User");
const QString kLinkGroup = QStringLiteral(
    "/*TFollowUpBoxFX.LinkCategoryGroup*/INSERT INTO FollowupCategoryGroupXTab (FollowupNumber, CategoryGroupNumber)"
    " VALUES (:Number, :Item)");
const QString kLinkCategory = QStringLiteral(
    "/*TFollowUpBoxFX.LinkCategory*/INSERT INTO FollowupCategoryXTab (FollowupNumber, CategoryNumber)"
    " VALUES (:Number, :Item)");
const QString kLinkRoom = QStringLiteral(
    "/*TFollowUpBoxFX.LinkRoom*/INSERT INTO FollowupRoomsXtab (FK_FollowupNumber, FK_RoomNumber)"
    " VALUES (:Number, :Item)");

// Runs one of the linked-number queries: the SQL needs a :Number parameter and its value in the
// first column. No links give an empty list.
QList<int> Numbers(const QString& ASql, int ANumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.Open();
    QList<int> out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldValue(0).toInt();
    return out;
}

// Expects the key in column 0 and the text to show in column 1, with command and parameters
// already set. The rows keep the order of the SQL, and the text loses its outer blanks.
QList<TFollowUpBoxItem> Items(TBaseQuery& AQuery)
{
    AQuery.Open();
    QList<TFollowUpBoxItem> out;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
        out << TFollowUpBoxItem{AQuery.FieldValue(0).toInt(), AQuery.FieldValue(1).toString().trimmed()};
    return out;
}

// The members of every group of the list, each once, in the order met.
QList<int> MembersOfGroups(const QString& ASql, const QList<int>& AGroups)
{
    QList<int> out;
    // One query per group, so an empty list of groups runs none. The test on the result removes
    // members that several groups share: if the first group has 3 and 5 and the second 1 and 3,
    // the result is 3, 5, 1, which is not sorted overall.
    for (int group : AGroups) {
        TBaseQuery q;
        q.SetCommand(ASql);
        q.CommandParams().Set(QStringLiteral("Group"), group);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            if (!out.contains(q.FieldValue(0).toInt()))
                out << q.FieldValue(0).toInt();
    }
    return out;
}

// No amount becomes NULL, which keeps it apart from an amount of zero.
QVariant Money(const TSqlDialect& ADialect, const std::optional<TCurrency>& AValue)
{
    return AValue ? ADialect.CurrencyParam(*AValue) : QVariant();
}

// An invalid date and time becomes NULL. Insert and Update both rely on this, the latter to clear
// a stored date.
QVariant When(const TSqlDialect& ADialect, const QDateTime& AValue)
{
    return AValue.isValid() ? ADialect.DateTimeParam(AValue) : QVariant();
}

// Serves the three link statements, which must therefore all name their parameters :Number and
// :Item, whatever their columns are called.
void Link(TDbState* AState, const QString& ASql, int ANumber, int AItem)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.CommandParams().Set(QStringLiteral("Item"), AItem);
    q.ExecSQL();
}

} // namespace

// Gives nullopt when no follow-up has the number, so callers can tell that from a row with empty
// values.
std::optional<TFollowUpBoxRow> TFollowUpBoxFX::Read(int ANumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kRead);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TFollowUpBoxRow row;
    row.Number = q.FieldValue(0).toInt();
    row.Type = static_cast<TFollowUpType>(q.FieldValue(1).toInt());
    row.State = static_cast<TFollowUpState>(q.FieldValue(2).toInt());
    // NULL is tested here because toInt() would turn it into 0 without a trace. Shownname below
    // gets 1 for NULL in the same way, the value Insert also uses when none is given.
    row.Priority = q.FieldValue(3).isNull() ? int(fupNone) : q.FieldValue(3).toInt();
    row.Note = q.FieldValue(4).toString();
    row.Date = q.FieldValue(5).toDateTime();
    // A NULL amount is not assigned, so it is not turned into a zero deposit.
    if (!q.FieldValue(6).isNull())
        row.DepositAmount = TCurrency::VarToCurrencyDef(q.FieldValue(6), TCurrency());
    row.HotelNumber = q.FieldValue(7).toInt();
    row.Shownname = q.FieldValue(8).isNull() ? 1 : q.FieldValue(8).toInt();
    row.Deviation = q.FieldValue(9).toBool();
    row.CreatedBy = q.FieldValue(10).toInt();
    row.CreatedDate = q.FieldValue(11).toDateTime();
    // An unfinished follow-up with NULL in these columns gives an invalid date and 0 as the user.
    row.CompletedDate = q.FieldValue(12).toDateTime();
    row.CompletedBy = q.FieldValue(13).toInt();
    row.UserCreated = q.FieldValue(14).toBool();
    return row;
}

// The pair is reference number, then guest number; nullopt means the follow-up is linked to no
// guest.
std::optional<std::pair<int, int>> TFollowUpBoxFX::GuestOf(int ANumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kGuestOf);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return std::pair{q.FieldValue(0).toInt(), q.FieldValue(1).toInt()};
}

QList<int> TFollowUpBoxFX::LinkedUsers(int ANumber, TDbState* AState)
{
    return Numbers(kLinkedUsers, ANumber, AState);
}

QList<int> TFollowUpBoxFX::LinkedCategoryGroups(int ANumber, TDbState* AState)
{
    return Numbers(kLinkedGroups, ANumber, AState);
}

QList<int> TFollowUpBoxFX::LinkedCategories(int ANumber, TDbState* AState)
{
    return Numbers(kLinkedCategories, ANumber, AState);
}

QList<int> TFollowUpBoxFX::LinkedRooms(int ANumber, TDbState* AState)
{
    return Numbers(kLinkedRooms, ANumber, AState);
}

QList<TFollowUpBoxItem> TFollowUpBoxFX::Users()
{
    TBaseQuery q;
    q.SetCommand(kUsers);
    return Items(q);
}

// Sorted by DepartmentNumber, but the item carries PK_Department as its number.
QList<TFollowUpBoxItem> TFollowUpBoxFX::Departments()
{
    TBaseQuery q;
    q.SetCommand(kDepartments);
    return Items(q);
}

// AGroupType matters only while AAllTypes is false.
QList<TFollowUpBoxItem> TFollowUpBoxFX::CategoryGroups(int AGroupType, bool AAllTypes)
{
    TBaseQuery q;
    q.SetCommand(kGroups);
    q.CommandParams().Set(QStringLiteral("AllTypes"), AAllTypes ? 1 : 0);
    q.CommandParams().Set(QStringLiteral("Type"), AGroupType);
    return Items(q);
}

QList<TFollowUpBoxItem> TFollowUpBoxFX::Categories()
{
    TBaseQuery q;
    q.SetCommand(kCategories);
    return Items(q);
}

// The numbers come in the order of the given groups, unlike Categories(), which sorts by text.
QList<int> TFollowUpBoxFX::CategoriesOfGroups(const QList<int>& AGroups)
{
    return MembersOfGroups(kCategoriesOfGroup, AGroups);
}

QList<int> TFollowUpBoxFX::UsersOfGroups(const QList<int>& AGroups)
{
    return MembersOfGroups(kUsersOfGroup, AGroups);
}

QList<TFollowUpBoxItem> TFollowUpBoxFX::RoomsOfHotel(int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(kRooms);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    return Items(q);
}

bool TFollowUpBoxFX::WantedDepositWareExists()
{
    TBaseQuery q;
    q.SetCommand(kWantedDepositWare);
    q.CommandParams().Set(QStringLiteral("Payment"), 11); // ptWantedDeposit
    q.Open();
    // COUNT(*) gives one row even when nothing matches, so no test for an empty result is needed.
    return q.FieldValue(0).toInt() > 0;
}

// The guest is found by both numbers together. The pair holds the status first and the currency
// second, both as plain integers; a NULL in either reads as 0.
std::optional<std::pair<int, int>> TFollowUpBoxFX::GuestStatusAndCurrency(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(kGuest);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return std::pair{q.FieldValue(0).toInt(), q.FieldValue(1).toInt()};
}

TCurrency TFollowUpBoxFX::CurrencyProduct(int ACountryNumber)
{
    // Numbers below 1 are answered without a query. An unknown country or a NULL product gives the
    // same default TCurrency, so the caller cannot tell these cases apart.
    if (ACountryNumber < 1)
        return {};
    TBaseQuery q;
    q.SetCommand(kCurrencyProduct);
    q.CommandParams().Set(QStringLiteral("Country"), ACountryNumber);
    q.Open();
    return q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

// Writes a complete row: a value missing in AWrite gets a default here, since a new row has no
// stored value to keep. The creator and the creation time come from the arguments, not from
// AWrite.
int TFollowUpBoxFX::Insert(TDbState* AState, const TFollowUpBoxWrite& AWrite, int ACreatedBy, const QDateTime& ACreated)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery q(AState);
    q.SetCommand(kInsert);
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("Type"), int(AWrite.Type.value_or(futNone)));
    p.Set(QStringLiteral("HotelNumber"), AWrite.HotelNumber.value_or(0));
    // Without a date the follow-up is dated at its creation. A date that is given but invalid is
    // still used and becomes NULL through When.
    p.Set(QStringLiteral("Date"), When(dialect, AWrite.Date.value_or(ACreated)));
    p.Set(QStringLiteral("Priority"), AWrite.Priority.value_or(fupNone));
    p.Set(QStringLiteral("Note"), AWrite.Note.value_or(QString()));
    p.Set(QStringLiteral("State"), int(AWrite.State.value_or(fusNew)));
    p.Set(QStringLiteral("Shownname"), AWrite.Shownname.value_or(1));
    p.Set(QStringLiteral("CompletedDate"), When(dialect, AWrite.CompletedDate.value_or(QDateTime())));
    // NULL when no user is given, where a 0 would look like a user number.
    p.Set(QStringLiteral("CompletedBy"), AWrite.CompletedBy ? QVariant(*AWrite.CompletedBy) : QVariant());
    // The amount is optional twice over: the outer level says whether one was given, the inner
    // whether it has a value. For a new row both empty cases end as NULL.
    p.Set(QStringLiteral("DepositAmount"), Money(dialect, AWrite.DepositAmount.value_or(std::nullopt)));
    p.Set(QStringLiteral("Deviation"), dialect.BooleanParam(AWrite.Deviation.value_or(false)));
    // Fixed to true for each row inserted here; Update has no column for it, so it stays as set.
    p.Set(QStringLiteral("UserCreated"), dialect.BooleanParam(true));
    p.Set(QStringLiteral("CreatedBy"), ACreatedBy);
    p.Set(QStringLiteral("CreatedDate"), When(dialect, ACreated));
    q.Open();
    // A missing row and a number below 1 are treated alike: the exception keeps the caller from
    // linking users or rooms to a follow-up without a valid number.
    const int number = q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
    if (number < 1)
        throw EOrvantaException(QStringLiteral("TFollowUpBoxFX"), QStringLiteral("Insert"),
                                QStringLiteral("The new follow-up's number was not returned"));
    return number;
}

// Changes only the columns whose value is present in AWrite. If only Note is given, SetNote is 1
// and the other flags are 0, so the rest of the row keeps its values. A number that matches no row
// changes nothing and raises no error here.
void TFollowUpBoxFX::Update(TDbState* AState, int ANumber, const TFollowUpBoxWrite& AWrite)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery q(AState);
    q.SetCommand(kUpdate);
    TSqlParams& p = q.CommandParams();
    // Binds a flag and a value from one name: "Note" fills :SetNote and :Note. The name must match
    // kUpdate exactly, and values not given are bound too because the statement names them all;
    // with the flag at 0 the fallback is never stored.
    const auto set = [&p](const char* AName, bool AGiven, const QVariant& AValue) {
        p.Set(QStringLiteral("Set") + QLatin1String(AName), AGiven ? 1 : 0);
        p.Set(QLatin1String(AName), AValue);
    };
    set("Type", AWrite.Type.has_value(), int(AWrite.Type.value_or(futNone)));
    set("HotelNumber", AWrite.HotelNumber.has_value(), AWrite.HotelNumber.value_or(0));
    set("Date", AWrite.Date.has_value(), When(dialect, AWrite.Date.value_or(QDateTime())));
    set("Priority", AWrite.Priority.has_value(), AWrite.Priority.value_or(0));
    set("Note", AWrite.Note.has_value(), AWrite.Note.value_or(QString()));
    set("State", AWrite.State.has_value(), int(AWrite.State.value_or(fusNone)));
    set("Shownname", AWrite.Shownname.has_value(), AWrite.Shownname.value_or(0));
    set("CompletedDate", AWrite.CompletedDate.has_value(), When(dialect, AWrite.CompletedDate.value_or(QDateTime())));
    set("CompletedBy", AWrite.CompletedBy.has_value(), AWrite.CompletedBy.value_or(0));
    set("DepositAmount", AWrite.DepositAmount.has_value(), Money(dialect, AWrite.DepositAmount.value_or(std::nullopt)));
    set("Deviation", AWrite.Deviation.has_value(), dialect.BooleanParam(AWrite.Deviation.value_or(false)));
    p.Set(QStringLiteral("Number"), ANumber);
    q.ExecSQL();
}

// Removes this user's link only; the follow-up and its other users stay.
void TFollowUpBoxFX::UnlinkUser(TDbState* AState, int ANumber, int AUser)
{
    TBaseQuery q(AState);
    q.SetCommand(kUnlinkUser);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.CommandParams().Set(QStringLiteral("User"), AUser);
    q.ExecSQL();
}

// Adds one link on the caller's state and leaves existing ones alone, so a whole selection takes
// one call per group.
void TFollowUpBoxFX::LinkCategoryGroup(TDbState* AState, int ANumber, int AGroup)
{
    Link(AState, kLinkGroup, ANumber, AGroup);
}

void TFollowUpBoxFX::LinkCategory(TDbState* AState, int ANumber, int ACategory)
{
    Link(AState, kLinkCategory, ANumber, ACategory);
}

void TFollowUpBoxFX::LinkRoom(TDbState* AState, int ANumber, int ARoom)
{
    Link(AState, kLinkRoom, ANumber, ARoom);
}

} // namespace vendrix
