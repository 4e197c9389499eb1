/*
 * Records which objects a user worked with in the RecentlyUsedObjects table, lists them newest
 * first, and trims the table. The list methods only prepare a statement and its criteria on this
 * object; the rows come when the caller opens it. Recording a use goes straight to the caller's
 * connection instead: on a server as one combined statement, in process as a locate followed by an
 * update or an insert, both kept prepared. Clean-up runs fixed deletes that spare rows with status
 * 1. The in-memory removal works on rows already loaded and so needs an open list.
 */
#include "recent/RecentlyUsedObjectFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/PreparedStatement.h"
#include "data/XState.h"
#include "data/sets/LiteStatement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <initializer_list>
#include <set>
#include <utility>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TRecentlyUsedObjectFX");
const QString kLocateName = QStringLiteral("TRecentlyUsedObjectFX_Locate");

// Lists of at most this many rows; the invoice list looks at the user's last
// kInvoiceWindow rows of the kind.
constexpr int kListLimit = 20;
// The limit counts rows before they are grouped by text, so the invoice list is often much
// shorter: 100 rows that carry only 12 different texts give at most 12 entries.
constexpr int kInvoiceWindow = 100;
// Clean-up keeps per kind and user this many rows (all kinds) or, for one kind,
// kKeepOfOneKind.
constexpr int kKeepPerKind = 20;
// Half of what the clean-up of all kinds keeps, so a clean-up of one kind cuts deeper into that
// kind than the general one does.
constexpr int kKeepOfOneKind = 10;
// A customer search without a customer type.
constexpr int kChosenTypeNotDefined = 9;
// The oldest time a locate without a day accepts.
const QDateTime kAnyDay(QDate(1900, 1, 1), QTime(0, 0));

// The start of the day a use is counted in; any day without one.
QDateTime DayStart(const QDate& ADay)
{
    // An invalid day falls back to a time so old that the DateTimeStamp condition no longer
    // narrows the search in practice.
    return ADay.isValid() ? ADay.startOfDay() : kAnyDay;
}

// The first n characters of a text, never ending in the first half of a
// surrogate pair (which the database would refuse or mangle).
QString Cut(const QString& AText, int AN)
{
    // Expects a width of at least 1, because the character at AN - 1 is looked at below.
    if (AText.size() <= AN)
        return AText;
    // Example with a width of 3: "ab" followed by a surrogate pair has 4 code units, and the one
    // at index 2 is the first half of the pair. The width drops to 2 and "ab" is left, so the
    // result can be one shorter than the width but never longer.
    if (AText.at(AN - 1).isHighSurrogate())
        --AN;
    return AText.left(AN);
}

// Recording a use runs these two or three statements, kept prepared on the
// caller's connection: the locate (the user's newest row of the object from that
// day on) and the change of the found row or the insert of a new one. An empty
// text is bound as NULL, which keeps the stored text.
const QString kLocateSQL = QStringLiteral(
    "/*TRecentlyUsedObjectFX.SelectObject*/SELECT RUO.* FROM RecentlyUsedObjects RUO\n"
    "WHERE ObjectTypeNumber = :ObjectTypeNumber AND ObjectNumber = :ObjectNumber\n"
    "  AND UserIDNumber = :UserIDNumber AND DateTimeStamp >= :DateTimeStamp\n"
    "  AND (:ObjectNumber2 = 0 OR ObjectNumber2 = :ObjectNumber2)\n"
    "ORDER BY RecentlyUsedObjectNumber DESC LIMIT 1");
// The same row for a use to find: its number only, so that the driver describes
// one column on each run rather than the whole row.
const QString kLocateNumberSQL = QStringLiteral(
    "/*TRecentlyUsedObjectFX.Add*/SELECT RUO.RecentlyUsedObjectNumber FROM RecentlyUsedObjects RUO\n"
    "WHERE ObjectTypeNumber = :ObjectTypeNumber AND ObjectNumber = :ObjectNumber\n"
    "  AND UserIDNumber = :UserIDNumber AND DateTimeStamp >= :DateTimeStamp\n"
    "  AND (:ObjectNumber2 = 0 OR ObjectNumber2 = :ObjectNumber2)\n"
    "ORDER BY RecentlyUsedObjectNumber DESC LIMIT 1");
// Moves the time stamp of the found row but leaves its RecentlyUsedObjectNumber alone. The lists
// sort by that number, so an object used again on the same day keeps its place in them.
const QString kUseFoundSQL = QStringLiteral(
    "/*TRecentlyUsedObjectFX.Add*/UPDATE RecentlyUsedObjects SET DateTimeStamp = :DateTimeStamp,"
    " UserIDNumber = :UserIDNumber, Status = :Status, ObjectString = COALESCE(:ObjectString, ObjectString),"
    " ObjectString2 = COALESCE(:ObjectString2, ObjectString2)"
    " WHERE RecentlyUsedObjectNumber = :RecentlyUsedObjectNumber");
const QString kUseNewSQL = QStringLiteral(
    "/*TRecentlyUsedObjectFX.Add*/INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, ObjectNumber, ObjectNumber2,"
    " DateTimeStamp, UserIDNumber, Status, ObjectString, ObjectString2) VALUES (:ObjectTypeNumber, :ObjectNumber,"
    " :ObjectNumber2, :DateTimeStamp, :UserIDNumber, :Status, :ObjectString, :ObjectString2)");

// On a server the same use is one statement (outside a unit of work a unit of
// its own whose commit does not wait for the disk: a use lost with a crashed
// server costs nothing): the newest row found is changed, else a row added.
const QString kUseAloneSQL = QStringLiteral(
    "/*TRecentlyUsedObjectFX.Add*/WITH F AS (SELECT RUO.RecentlyUsedObjectNumber FROM RecentlyUsedObjects RUO"
    " WHERE ObjectTypeNumber = :ObjectTypeNumber AND ObjectNumber = :ObjectNumber AND UserIDNumber = :UserIDNumber"
    " AND DateTimeStamp >= :DayStart ORDER BY RecentlyUsedObjectNumber DESC LIMIT 1),"
    " U AS (UPDATE RecentlyUsedObjects SET DateTimeStamp = :DateTimeStamp, UserIDNumber = :UserIDNumber,"
    " Status = :Status, ObjectString = COALESCE(:ObjectString, ObjectString),"
    " ObjectString2 = COALESCE(:ObjectString2, ObjectString2)"
    " WHERE RecentlyUsedObjectNumber IN (SELECT RecentlyUsedObjectNumber FROM F) RETURNING 1)"
    " INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, ObjectNumber, ObjectNumber2, DateTimeStamp, UserIDNumber,"
    " Status, ObjectString, ObjectString2) SELECT :ObjectTypeNumber, :ObjectNumber, :ObjectNumber2,"
    " CAST(:DateTimeStamp AS TIMESTAMP), :UserIDNumber, :Status, CAST(:ObjectString AS VARCHAR),"
    " CAST(:ObjectString2 AS VARCHAR) WHERE NOT EXISTS (SELECT 1 FROM U)");

// Several uses in one statement on a server, as kUseAloneSQL records each: the
// uses are the rows of V in their order (Ord), each finds the user's newest row of
// its object from the day on, changes it or adds one. The objects are distinct,
// so that no row is found twice.
QString UsesAloneSQL(int ACount)
{
    // Builds one row of V for each use. With ACount 2 the rows name :Kind0, :Object0, :Text0,
    // :Second0 with Ord 0, and :Kind1 to :Second1 with Ord 1. ACount must be at least 1, since
    // VALUES needs a row. The casts give each column a type even where every bound text is NULL.
    QStringList uses;
    for (int i = 0; i < ACount; ++i)
        uses << QStringLiteral("(CAST(:Kind%1 AS INTEGER), CAST(:Object%1 AS INTEGER), CAST(:Text%1 AS VARCHAR),"
                               " CAST(:Second%1 AS VARCHAR), %1)")
                    .arg(i);
    // F adds to each use the number of the row it found, or NULL. U changes the found rows and
    // returns their Ord; a NULL matches no row, so that use is missing from U and the final INSERT
    // adds it. With three uses of which only Ord 1 is found, U returns 1 and the uses 0 and 2 are
    // inserted, in that order. The second number is written as 0, so uses that have one must not
    // come here.
    return QStringLiteral(
               "/*TRecentlyUsedObjectFX.AddAll*/WITH V (ObjectTypeNumber, ObjectNumber, ObjectString, ObjectString2,"
               " Ord) AS (VALUES %1), F AS (SELECT V.*, (SELECT RUO.RecentlyUsedObjectNumber FROM"
               " RecentlyUsedObjects RUO WHERE RUO.ObjectTypeNumber = V.ObjectTypeNumber AND RUO.ObjectNumber ="
               " V.ObjectNumber AND RUO.UserIDNumber = :UserIDNumber AND RUO.DateTimeStamp >= :DayStart ORDER BY"
               " RUO.RecentlyUsedObjectNumber DESC LIMIT 1) AS Found FROM V),"
               " U AS (UPDATE RecentlyUsedObjects R SET DateTimeStamp = :DateTimeStamp, UserIDNumber = :UserIDNumber,"
               " Status = 0, ObjectString = COALESCE(F.ObjectString, R.ObjectString),"
               " ObjectString2 = COALESCE(F.ObjectString2, R.ObjectString2) FROM F"
               " WHERE R.RecentlyUsedObjectNumber = F.Found RETURNING F.Ord)"
               " INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, ObjectNumber, ObjectNumber2, DateTimeStamp,"
               " UserIDNumber, Status, ObjectString, ObjectString2) SELECT F.ObjectTypeNumber, F.ObjectNumber, 0,"
               " CAST(:DateTimeStamp AS TIMESTAMP), :UserIDNumber, 0, F.ObjectString, F.ObjectString2 FROM F"
               " WHERE NOT EXISTS (SELECT 1 FROM U WHERE U.Ord = F.Ord) ORDER BY F.Ord")
        .arg(uses.join(QStringLiteral(", ")));
}

using TKeptParams = std::initializer_list<std::pair<QString, QVariant>>;

// Raises a failed kept statement as EDbError, with the statement's text after the message, parted
// by a carriage return. It does not return, so callers need no path after it.
[[noreturn]] void RaiseKept(TDbState* AState, const QString& AText, const QString& ANativeCode, const QString& ASql)
{
    // A first EDbError is built only to have the error classified; the one thrown next carries the
    // resulting code beside the native one.
    const int code = TBaseQuery::GetSQLErrorCode(AState, EDbError(AText, ANativeCode));
    throw EDbError(QStringLiteral("%1: %2\r%3").arg(kClass, AText, ASql), ANativeCode, code);
}

// Runs a kept statement with its values: true when it gave a row, whose first
// column (a number) is then in AFirst. On SQLite the engine's own calls run it
// (TLiteRun), as the driver would describe the result and copy the bound values
// on every run. A database error is raised classified, naming the statement.
bool RunKept(TDbState* AState, const QString& ASql, TKeptParams AParams, QVariant* AFirst = nullptr)
{
    // Kept per connection under the SQL text, so a text that varies from call to call would gain
    // nothing here. It is taken by reference: the query and its placeholder table stay with the
    // connection for the next run.
    TDbState::TPreparedStatement& kept = AState->PreparedStatement(ASql);
    QSqlQuery& q = *kept.Query;
    // Without an SQLite statement behind the query this is null and the driver path below runs.
    if (sqlite3_stmt* const lite = SQLiteStatementOf(q)) {
        TLiteRun run(lite, &kept.LitePlaceholders);
        // Binding stops at the first value that TLiteRun does not take. The block is then left
        // without a step having run, and the driver path binds all values afresh, so the statement
        // still runs only once.
        if (std::all_of(AParams.begin(), AParams.end(),
                        [&](const auto& AParam) { return run.Bind(AParam.first, AParam.second); })) {
            const bool row = run.Step();
            // Checked before the row count and the row are used, since a failed step also gives no
            // row and would otherwise look like a locate that found nothing.
            if (run.Failed())
                RaiseKept(AState, run.ErrorText(), run.ErrorCode(), ASql);
            AState->LastRowCount = run.Changes();
            // AFirst is written only when there is a row; otherwise the caller's value stays as it
            // was. The first column is read as a 64-bit integer, so a kept statement that returns
            // something must put a number first.
            if (row && AFirst)
                *AFirst = QVariant(qlonglong(run.Int64(0)));
            return row;
        }
    }
    for (const auto& [name, value] : AParams)
        q.bindValue(name, value);
    if (!q.exec()) {
        // The error is copied before finish() resets the query, as its text and native code are
        // needed for the exception afterwards.
        const QSqlError error = q.lastError();
        q.finish();
        RaiseKept(AState, error.text(), error.nativeErrorCode(), q.lastQuery());
    }
    // The row count and the first value have to be read before finish(), which gives up the
    // result.
    AState->LastRowCount = q.numRowsAffected();
    // Only a SELECT gives a row here. For an update or an insert the result is false even though
    // it succeeded; a failure is told by the exception, not by the return value.
    const bool row = q.next();
    if (row && AFirst)
        *AFirst = q.value(0);
    // Ends the result but keeps the statement prepared, so that no open cursor is left on the
    // connection between uses.
    q.finish();
    return row;
}

// A text to bind: NULL when empty, else cut to the column's width.
QVariant TextParam(const QString& AText, int ASize)
{
    // The NULL still has the string type. It matters for the update, where COALESCE keeps the
    // stored text on NULL; an empty string bound as such would overwrite it.
    return AText.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(Cut(AText, ASize));
}

// Runs one fixed statement of the clean-up on AState.
void RunCleanUpStatement(TDbState* AState, const QString& AStatement, int AObjectType, int AKeep = 0,
                         const QString& AObjectString = QString())
{
    // A fresh object on the caller's state, so the delete runs on the same connection as the
    // savepoint that CleanUp may have opened. All three values are set each time, whichever of
    // them the statement names.
    TRecentlyUsedObjectFX query(AState);
    query.SelectSQL().Add(kClass, QStringLiteral("CleanUp"), AStatement);
    query.Params().Set(QStringLiteral("ObjectTypeNumber"), AObjectType);
    query.Params().Set(QStringLiteral("KeepCount"), AKeep);
    query.Params().Set(QStringLiteral("ObjectString"), AObjectString);
    query.ExecSQL();
}

// Rows of open folios (status 1) are spared by every statement of the clean-up.
const QString kRowsOfGoneUsers = QStringLiteral(
    "/*TRecentlyUsedObjectFX.RowsOfGoneUsers*/DELETE FROM RecentlyUsedObjects WHERE COALESCE(Status, 0) <> 1"
    " AND NOT UserIDNumber IN (SELECT UserIDNumber FROM Personel)");
// For staff rows ObjectNumber is itself a user number, so it is compared with Personel too. The
// statement above looks only at the user who did the using, not at the staff member who was looked
// at.
const QString kStaffRowsOfGoneUsers = QStringLiteral(
    "/*TRecentlyUsedObjectFX.StaffRowsOfGoneUsers*/DELETE FROM RecentlyUsedObjects WHERE ObjectTypeNumber = "
    ":ObjectTypeNumber AND COALESCE(Status, 0) <> 1"
    " AND NOT ObjectNumber IN (SELECT UserIDNumber FROM Personel)");
// Rows are numbered from 1, newest first, for each pair of kind and user. With KeepCount 20 and 23
// rows, positions 21 to 23 go. Rows with status 1 are spared only in the outer condition: they
// still take a position, so one among the newest 20 counts towards the 20, and one at position 22
// stays as an extra row.
const QString kBeyondNewestPerKindAndUser = QStringLiteral(
    "/*TRecentlyUsedObjectFX.BeyondNewestPerKindAndUser*/DELETE FROM RecentlyUsedObjects WHERE COALESCE(Status, 0) <> "
    "1 AND RecentlyUsedObjectNumber IN ("
    " SELECT RecentlyUsedObjectNumber FROM ("
    "  SELECT RecentlyUsedObjectNumber, ROW_NUMBER() OVER (PARTITION BY ObjectTypeNumber, UserIDNumber"
    " ORDER BY RecentlyUsedObjectNumber DESC) AS Position FROM RecentlyUsedObjects) Ranked"
    " WHERE Position > :KeepCount)");
// The inner condition already narrows the rows to one kind, so numbering them per user is enough.
// It has to stand inside the ranking: without it rows of other kinds would use up positions and
// too many rows of this kind would be deleted.
const QString kBeyondNewestOfKindPerUser = QStringLiteral(
    "/*TRecentlyUsedObjectFX.BeyondNewestOfKindPerUser*/DELETE FROM RecentlyUsedObjects WHERE ObjectTypeNumber = "
    ":ObjectTypeNumber AND COALESCE(Status, 0) <> 1"
    " AND RecentlyUsedObjectNumber IN ("
    " SELECT RecentlyUsedObjectNumber FROM ("
    "  SELECT RecentlyUsedObjectNumber, ROW_NUMBER() OVER (PARTITION BY UserIDNumber"
    " ORDER BY RecentlyUsedObjectNumber DESC) AS Position FROM RecentlyUsedObjects"
    "  WHERE ObjectTypeNumber = :ObjectTypeNumber) Ranked"
    " WHERE Position > :KeepCount)");
// Takes the rows of all users that carry the text, not just those of one user. The comparison is
// for the whole text, so it finds only what is equal to the text as it was stored, after any cut
// to the column's width.
const QString kRowsWithText = QStringLiteral("/*TRecentlyUsedObjectFX.RowsWithText*/DELETE FROM RecentlyUsedObjects "
                                             "WHERE ObjectTypeNumber = :ObjectTypeNumber AND COALESCE(Status, 0) <> 1"
                                             " AND ObjectString = :ObjectString");

// Hides, in the opened rows, every row that matches the row at index keep,
// except that row; gives the index the kept row has afterwards.
template <typename TMatch>
int HideMatching(TRowSet& ARows, int AKeep, int AFrom, const TMatch& AMatches)
{
    // The index moves on only past a row that stays. After a delete the next row has moved up to
    // the same index, and stepping on would skip it. A deleted row before the kept one moves that
    // one up as well, so AKeep is lowered with it; an AKeep of -1 spares no row.
    int i = AFrom;
    while (i < ARows.RecordCount()) {
        if (i == AKeep) {
            ++i;
            continue;
        }
        ARows.SetRecNo(i);
        if (!AMatches(ARows)) {
            ++i;
            continue;
        }
        ARows.Delete();
        if (i < AKeep)
            --AKeep;
    }
    return AKeep;
}

// The rows a business object shows: its client when that is open, else its result.
TRowSet& ShownRows(TExtQuery& AQuery)
{
    // HasClient() is asked first so that Client() is not called on an object without one.
    if (AQuery.HasClient() && AQuery.Client().Active())
        return AQuery.Client();
    return AQuery.Result();
}

// Lets the in-memory removal change a loaded, read-only result.
struct TWritableRows {
    // Remembers the flag and puts it back in the destructor, so the rows are read-only again also
    // when a removal is left early by an exception.
    explicit TWritableRows(TRowSet& ARows) : Rows(ARows), Was(ARows.ReadOnly) { ARows.ReadOnly = false; }
    ~TWritableRows() { Rows.ReadOnly = Was; }
    TRowSet& Rows;
    bool Was;
};

} // namespace

TRecentlyUsedObjectFX::TRecentlyUsedObjectFX(TDbState* AState) : TBaseRecentlyUsedObjectsFX(AState, kClass) {}

// ------------------------------------------------------------------------- lists

void TRecentlyUsedObjectFX::OpenList(const QString& AMethod, const QString& AColumns, const QString& AJoin,
                                     TRecentlyUsedObjectTypes AType, int AUserIdNumber, int ALimit)
{
    // Prepares the list without opening it. The object may have served another list before, so its
    // result, values and SQL are cleared first; a criterion left over from an earlier call would
    // narrow the new list too.
    Close();
    ClearValues(true);
    ClearSQL(true);
    // The criteria need the alias because joined tables share column names with this one: Personel
    // has a UserIDNumber and Reservations a Status.
    TableDef()->PrefixAllAttr(QStringLiteral("RUO"));
    SelectSQL().Add(ClassName(), AMethod,
                    QStringLiteral("SELECT ") + AColumns + QStringLiteral(" FROM ")
                        + Dialect().TableName(TableDef()->TableName) + QStringLiteral(" RUO") + GetTableHintSQL());
    if (!AJoin.isEmpty())
        SelectSQL().Add(AJoin);
    Properties().SetObjectTypeNumber(AType);
    Properties().SetUserIDNumber(AUserIdNumber);
    // The row number stands for age: the highest is the row added last. A limit of 0 or less
    // leaves the list unlimited, as the staff list asks for.
    QString order = QStringLiteral("ORDER BY RUO.RecentlyUsedObjectNumber DESC");
    if (ALimit > 0)
        order += QStringLiteral(" LIMIT %1").arg(ALimit);
    SetOrderBySQL(order);
}

void TRecentlyUsedObjectFX::OpenReservations(int AUserIdNumber)
{
    // Reservation and guest must both match, which is why uses of this kind carry a second number.
    // The reservation's status gets a name of its own, since RUO.* already brings a Status column.
    // Uses whose reservation is gone fall out of the join before the limit counts, so older uses
    // can fill their places.
    OpenList(QStringLiteral("OpenReservations"),
             QStringLiteral("RUO.*, R.Status AS ReservationStatus, R.AltResNo, R.GroupName, R.ArrivalDate, "
                            "R.DepartureDate"),
             QStringLiteral("  INNER JOIN Reservations R") + GetTableHintSQL()
                 + QStringLiteral("ON R.ReferenceNumber=RUO.ObjectNumber AND R.GuestNumber=RUO.ObjectNumber2"),
             recentReservations, AUserIdNumber, kListLimit);
}

void TRecentlyUsedObjectFX::OpenCustomers(int AUserIdNumber, bool AIncludeDeletedCustomers, int ASearchType)
{
    // The join adds no columns; it only drops uses whose customer is no longer in the table, and
    // leaving it out keeps them. The type must be set after OpenList, which clears all values. A
    // type of 3 looks for the text "3", while a negative type or 9 leaves the list open to all
    // types.
    OpenList(QStringLiteral("OpenCustomers"), QStringLiteral("RUO.*"),
             AIncludeDeletedCustomers ? QString()
                                      : QStringLiteral("INNER JOIN Customer") + GetTableHintSQL()
                                            + QStringLiteral("ON Customer.CustomerNumber=RUO.ObjectNumber"),
             recentCustomers, AUserIdNumber, kListLimit);
    // The customer type is stored as text in the second text column.
    if (ASearchType >= 0 && ASearchType != kChosenTypeNotDefined)
        Properties().SetObjectString2(QString::number(ASearchType));
}

void TRecentlyUsedObjectFX::OpenProducts(int AUserIdNumber)
{
    // The table hint stands directly between the alias P and the word ON, so its text has to bring
    // the space that parts the two. The other joins in these lists rely on the same.
    OpenList(QStringLiteral("OpenProducts"), QStringLiteral("RUO.*, P.Description, P.ProductDate, P.ProductEndDate"),
             QStringLiteral("  INNER JOIN Products P") + GetTableHintSQL()
                 + QStringLiteral("ON P.ProductNumber=RUO.ObjectNumber"),
             recentProducts, AUserIdNumber, kListLimit);
}

void TRecentlyUsedObjectFX::OpenPackets(int AUserIdNumber)
{
    OpenList(QStringLiteral("OpenPackets"), QStringLiteral("RUO.*, P.Description"),
             QStringLiteral("  INNER JOIN Packet P") + GetTableHintSQL()
                 + QStringLiteral("ON P.PacketNumber=RUO.ObjectNumber"),
             RecentPackets, AUserIdNumber, kListLimit);
}

void TRecentlyUsedObjectFX::OpenAllotments(int AUserIdNumber)
{
    OpenList(QStringLiteral("OpenAllotments"),
             QStringLiteral("RUO.*, A.Description, A.ReleaseDays, A.StartDate, A.EndDate"),
             QStringLiteral("  INNER JOIN Allotments A") + GetTableHintSQL()
                 + QStringLiteral("ON A.AllotmentNumber=RUO.ObjectNumber"),
             RecentAllotments, AUserIdNumber, kListLimit);
}

void TRecentlyUsedObjectFX::OpenYieldFilters(int AUserIdNumber)
{
    OpenList(QStringLiteral("OpenYieldFilters"), QStringLiteral("RUO.*, Y.FilterTypeNumber"),
             QStringLiteral("  INNER JOIN Yield Y") + GetTableHintSQL()
                 + QStringLiteral("ON Y.YieldNumber=RUO.ObjectNumber"),
             RecentYieldFilters, AUserIdNumber, kListLimit);
}

void TRecentlyUsedObjectFX::OpenStaff(int AUserIdNumber, bool AIncludeDeleted)
{
    // With the left join a use whose staff member is gone stays in the list, with both names NULL,
    // so a caller that includes deleted staff must expect that.
    OpenList(
        QStringLiteral("OpenStaff"), QStringLiteral("RUO.*, P.FirstName, P.LastName"),
        QStringLiteral("  %1 JOIN Personel P").arg(AIncludeDeleted ? QStringLiteral("LEFT") : QStringLiteral("INNER"))
            + GetTableHintSQL() + QStringLiteral("ON P.UserIDNumber = RUO.ObjectNumber"),
        RecentPersonel, AUserIdNumber, 0);
}

void TRecentlyUsedObjectFX::OpenBetweenTypes(TRecentlyUsedObjectTypes AStartType, TRecentlyUsedObjectTypes AEndType,
                                             int AUserIdNumber)
{
    // Uses the class's own select, which has no RUO alias; the prefix is therefore emptied, as an
    // earlier list on this object may have set it. Both ends of the range are included, and a
    // start type above the end type finds nothing. No order or limit is set here.
    Close();
    ClearValues(true);
    ClearSQL(true);
    TableDef()->PrefixAllAttr(QString());
    Properties().SetUserIDNumber(AUserIdNumber);
    WhereSQL().Add(QStringLiteral("AND ObjectTypeNumber BETWEEN :StartType AND :EndType"));
    Params().Set(QStringLiteral("StartType"), int(AStartType));
    Params().Set(QStringLiteral("EndType"), int(AEndType));
}

void TRecentlyUsedObjectFX::SelectInvoice(TRecentlyUsedObjectTypes AObjectType, int AUserIdNumber)
{
    Close();
    ClearValues(true);
    ClearSQL(true);
    const QString table = Dialect().TableName(TableDef()->TableName);
    // Shows each text once, by its newest row. If the user's rows are 50 "A", 49 "B" and 48 "A",
    // Max gives 50 and 49, and 48 is left out. The innermost select bounds the work to the user's
    // latest rows of the kind. The join to Folios applies after that choice: when the folio of row
    // 50 is gone, "A" is missing rather than shown by row 48.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectInvoice"),
                    QStringLiteral("SELECT RUO.* FROM %1 RUO%2").arg(table, GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Folios F%1ON F.FolioNumber=RUO.ObjectNumber").arg(GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("WHERE RUO.RecentlyUsedObjectNumber IN ("));
    SelectSQL().Add(QStringLiteral("  SELECT Max(RecentlyUsedObjectNumber) FROM %1%2").arg(table, GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("  WHERE RecentlyUsedObjectNumber IN ("));
    SelectSQL().Add(QStringLiteral("    SELECT RecentlyUsedObjectNumber FROM %1%2").arg(table, GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("    WHERE ObjectTypeNumber= :ObjectTypeNumber  AND UserIDNumber= :UserIDNumber"));
    SelectSQL().Add(QStringLiteral("    ORDER BY RecentlyUsedObjectNumber DESC LIMIT %1").arg(kInvoiceWindow));
    SelectSQL().Add(QStringLiteral("    )"));
    SelectSQL().Add(QStringLiteral("  GROUP BY ObjectString)"));
    // The criteria only fill the statement's own parameters.
    Properties().SetObjectTypeNumber(AObjectType);
    Properties().SetUserIDNumber(AUserIdNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY RUO.RecentlyUsedObjectNumber DESC"));
}

void TRecentlyUsedObjectFX::SelectObject(TRecentlyUsedObjectTypes AObjectType, int AUserIdNumber, int AObjectNumber,
                                         int AObjectNumber2, const QDate& ADay)
{
    Close();
    ClearValues(true);
    ClearSQL(true);
    SelectSQL().SetLines(kLocateSQL.split(QLatin1Char('\n')));
    // The criteria only fill the statement's own parameters.
    Properties().SetObjectTypeNumber(AObjectType);
    Properties().SetUserIDNumber(AUserIdNumber);
    Properties().SetObjectNumber(AObjectNumber);
    // A second number of 0 makes the statement accept any stored one, so a zero or negative
    // argument means that it does not matter.
    Properties().SetObjectNumber2(AObjectNumber2 > 0 ? AObjectNumber2 : 0);
    Properties().SetDateTimeStamp(DayStart(ADay));
}

// ------------------------------------------------------------------------ writing

void TRecentlyUsedObjectFX::Add(TDbState* AState, TRecentlyUsedObjectTypes AType, const QDateTime& ATimeStamp,
                                int AUserNumber, int AStatus, int AObjectNumber, int AObjectNumber2,
                                const QString& AObjectString, const QString& AObjectString2)
{
    // Checked before the connection, as a row without an object number could not be joined to
    // anything in the lists.
    if (AObjectNumber == 0)
        throw EOrvantaException(kClass, QStringLiteral("Add"),
                                QStringLiteral("No ObjectNumber specified which is a requirement!"));
    if (!AState || !AState->Writeable())
        throw EOrvantaException(kClass, QStringLiteral("Add"), QStringLiteral("Do not use ReadOnly connection!"));
    const TSqlDialect& dialect = AState->Dialect();

    const QVariant objectString = TextParam(AObjectString, ObjectStringSize);
    const QVariant objectString2 = TextParam(AObjectString2, ObjectString2Size);
    // A use with a second number (a reservation's guest) always adds a row. On
    // a server the one statement also serves inside a unit of work: it finds a
    // use recorded earlier in the same unit.
    if (AObjectNumber2 == 0 && !dialect.InProcess()) {
        // Uses are counted per calendar day of the time stamp. A use at 14:10 finds one made at
        // 09:00 the same day and changes that row; a first use on the next day finds none from
        // that day on and adds a row.
        const QDate day = ATimeStamp.date();
        AState->RunUnflushedAlone(kUseAloneSQL, {{QStringLiteral(":ObjectTypeNumber"), int(AType)},
                                                 {QStringLiteral(":ObjectNumber"), AObjectNumber},
                                                 {QStringLiteral(":ObjectNumber2"), 0},
                                                 {QStringLiteral(":UserIDNumber"), AUserNumber},
                                                 {QStringLiteral(":DayStart"), dialect.DateTimeParam(DayStart(day))},
                                                 {QStringLiteral(":DateTimeStamp"), dialect.DateTimeParam(ATimeStamp)},
                                                 {QStringLiteral(":Status"), AStatus},
                                                 {QStringLiteral(":ObjectString"), objectString},
                                                 {QStringLiteral(":ObjectString2"), objectString2}});
        return;
    }
    // The locate reads inside the caller's unit of work, so that a use recorded
    // earlier in it is found.
    const QDate day = ATimeStamp.date();
    // Filled only when the locate gives a row, and then the key of the row to change.
    QVariant foundNumber;
    const bool located = RunKept(AState, kLocateNumberSQL,
                                 {{QStringLiteral(":ObjectTypeNumber"), int(AType)},
                                  {QStringLiteral(":ObjectNumber"), AObjectNumber},
                                  {QStringLiteral(":UserIDNumber"), AUserNumber},
                                  {QStringLiteral(":DateTimeStamp"), dialect.DateTimeParam(DayStart(day))},
                                  {QStringLiteral(":ObjectNumber2"), AObjectNumber2 > 0 ? AObjectNumber2 : 0}},
                                 &foundNumber);
    const QVariant stamp = dialect.DateTimeParam(ATimeStamp);
    // A use with a second number (a reservation's guest) always adds a row.
    if (located && AObjectNumber2 == 0)
        RunKept(AState, kUseFoundSQL,
                {{QStringLiteral(":RecentlyUsedObjectNumber"), foundNumber},
                 {QStringLiteral(":DateTimeStamp"), stamp},
                 {QStringLiteral(":UserIDNumber"), AUserNumber},
                 {QStringLiteral(":Status"), AStatus},
                 {QStringLiteral(":ObjectString"), objectString},
                 {QStringLiteral(":ObjectString2"), objectString2}});
    else
        RunKept(AState, kUseNewSQL,
                {{QStringLiteral(":ObjectTypeNumber"), int(AType)},
                 {QStringLiteral(":ObjectNumber"), AObjectNumber},
                 {QStringLiteral(":ObjectNumber2"), AObjectNumber2},
                 {QStringLiteral(":DateTimeStamp"), stamp},
                 {QStringLiteral(":UserIDNumber"), AUserNumber},
                 {QStringLiteral(":Status"), AStatus},
                 {QStringLiteral(":ObjectString"), objectString},
                 {QStringLiteral(":ObjectString2"), objectString2}});
}

// Records several uses with one time stamp and status 0, in one statement where that is possible
// and one by one otherwise. An empty list does nothing, and does not even look at the connection.
void TRecentlyUsedObjectFX::AddAll(TDbState* AState, const QDateTime& ATimeStamp, int AUserNumber,
                                   const std::vector<TRecentUse>& AUses)
{
    if (AUses.empty())
        return;
    // The loop stops at the first use that the combined statement cannot take: one with a second
    // number, without an object number, or repeating an object. The set is then smaller than the
    // list. With three uses whose second repeats the first it holds 1 object, and 1 differs from
    // 3.
    std::set<std::pair<int, int>> objects;
    for (const TRecentUse& use : AUses)
        if (use.Number2 != 0 || use.Number == 0 || !objects.insert({int(use.Type), use.Number}).second)
            break;
    // One by one, Add raises its own errors for a missing or read-only connection or an object
    // number of 0; uses before the faulty one have been run by then. Repeated objects also work
    // this way, since each use finds the row of the one before.
    if (AUses.size() == 1 || objects.size() != AUses.size() || !AState || !AState->Writeable()
        || AState->Dialect().InProcess()) {
        for (const TRecentUse& use : AUses)
            Add(AState, use.Type, ATimeStamp, AUserNumber, 0, use.Number, use.Number2, use.Text, use.Text2);
        return;
    }
    const TSqlDialect& dialect = AState->Dialect();
    const QDate day = ATimeStamp.date();
    QList<std::pair<QString, QVariant>> params{{QStringLiteral(":UserIDNumber"), AUserNumber},
                                               {QStringLiteral(":DayStart"), dialect.DateTimeParam(DayStart(day))},
                                               {QStringLiteral(":DateTimeStamp"), dialect.DateTimeParam(ATimeStamp)}};
    // The index in the names must run as in UsesAloneSQL, from 0 without gaps, and the number of
    // uses passed to it must be the same, so that each placeholder gets its value.
    for (int i = 0; i < int(AUses.size()); ++i) {
        const TRecentUse& use = AUses[size_t(i)];
        params << std::pair{QStringLiteral(":Kind%1").arg(i), QVariant(int(use.Type))}
               << std::pair{QStringLiteral(":Object%1").arg(i), QVariant(use.Number)}
               << std::pair{QStringLiteral(":Text%1").arg(i), TextParam(use.Text, ObjectStringSize)}
               << std::pair{QStringLiteral(":Second%1").arg(i), TextParam(use.Text2, ObjectString2Size)};
    }
    AState->RunUnflushedAlone(UsesAloneSQL(int(AUses.size())), params);
}

void TRecentlyUsedObjectFX::Add(TDbState* AState, TRecentlyUsedObjectTypes AType, int AUserNumber,
                                const QDateTime& ATimeStamp, const QString& AObjectString, int AObjectNumber,
                                const QString& AObjectString2, int AObjectNumber2)
{
    // Passes the values on by position to the overload with another argument order, with status 0.
    Add(AState, AType, ATimeStamp, AUserNumber, 0, AObjectNumber, AObjectNumber2, AObjectString, AObjectString2);
}

void TRecentlyUsedObjectFX::Update(TDbState* AState, TRecentlyUsedObjectTypes AType, const QDateTime& ATimeStamp,
                                   int AUserNumber, int AStatus, int AObjectNumber, const QString& AObjectString)
{
    Q_UNUSED(ATimeStamp)
    Q_UNUSED(AUserNumber)
    TRecentlyUsedObjectFX rows(AState);
    // The kind and object number are set before Edit() to say which rows are meant; the values set
    // after it are the new ones. An empty text is not set, so the stored one stays.
    rows.Properties().SetObjectTypeNumber(AType);
    rows.Properties().SetObjectNumber(AObjectNumber);
    rows.Edit();
    rows.Properties().SetStatus(AStatus);
    if (!AObjectString.isEmpty())
        rows.Properties().SetObjectString(Cut(AObjectString, ObjectStringSize));
    rows.ExecSQL();
}

// Trims in one of three ways: all kinds, the rows of one kind with a given text, or the oldest
// rows of one kind. A database failure is logged and told by false, so that a failed trim does not
// stop the caller's work.
bool TRecentlyUsedObjectFX::CleanUp(TDbState* AState, const QString& AObjectString,
                                    TRecentlyUsedObjectTypes AObjectType)
{
    // Under a savepoint a failed statement takes only the trim back with it: the
    // caller's unit of work stays usable on both engines.
    const bool nested = AState && AState->InTransaction();
    try {
        if (nested)
            AState->NestedTran().BeginTran();
        // Tested first, so a text given together with recentAll has no effect.
        if (AObjectType == recentAll) {
            RunCleanUpStatement(AState, kRowsOfGoneUsers, recentAll);
            // Runs before the ranking below, so that rows of staff who are gone do not take up
            // places among the 20 kept.
            RunCleanUpStatement(AState, kStaffRowsOfGoneUsers, RecentPersonel);
            RunCleanUpStatement(AState, kBeyondNewestPerKindAndUser, recentAll, kKeepPerKind);
        } else if (!AObjectString.isEmpty()) {
            RunCleanUpStatement(AState, kRowsWithText, AObjectType, 0, AObjectString);
        } else {
            RunCleanUpStatement(AState, kBeyondNewestOfKindPerUser, AObjectType, kKeepOfOneKind);
        }
        if (nested)
            AState->NestedTran().Commit();
        return true;
    } catch (const Exception& e) {
        DataLogError(kClass + QStringLiteral(".CleanUp"), e.Message(), QStringLiteral("ObjectTypeNumber"),
                     {int(AObjectType)});
        if (nested) {
            try {
                AState->NestedTran().Rollback();
            } catch (const Exception&) {
                // The unit of work is lost; its owner learns it at commit.
            }
        }
        return false;
    }
}

// ------------------------------------------------------------- in-memory removal

void TRecentlyUsedObjectFX::DeleteDublicateObjects()
{
    // The first row of each object stays, and in a list sorted newest first that is the latest
    // use. Rows 7, 3, 7, 3 become 7, 3.
    TRowSet& rows = ShownRows(*this);
    if (!rows.Active())
        return;
    TWritableRows writable(rows);
    const int numberField = rows.FieldIndex(QStringLiteral("ObjectNumber"));
    const int textField = rows.FieldIndex(QStringLiteral("ObjectString"));
    for (int k = 0; k < rows.RecordCount(); ++k) {
        rows.SetRecNo(k);
        const qint64 number = rows.FieldValue(numberField).toLongLong();
        const QString text = rows.FieldValue(textField).toString();
        // The index can go down, because a row without an object number is matched by text alone
        // and may remove rows before it. With (5, "A") and (0, "A") the first pass removes
        // nothing; the second removes row 0, the kept row moves to index 0, and the loop goes on
        // behind it.
        k = HideMatching(rows, k, 0, [&](const TRowSet& r) {
            return number >= 1 ? r.FieldValue(numberField).toLongLong() == number
                               : r.FieldValue(textField).toString() == text;
        });
    }
    rows.First();
}

void TRecentlyUsedObjectFX::DeleteDublicateObjects(TRecentlyUsedObjectTypes AObjectType, const QString& AObjectString)
{
    // Takes out all rows of the kind with this text from the current row on. None is kept, and
    // rows before the current one are not looked at.
    TRowSet& rows = ShownRows(*this);
    if (!rows.Active() || rows.IsEmpty())
        return;
    TWritableRows writable(rows);
    const int typeField = rows.FieldIndex(QStringLiteral("ObjectTypeNumber"));
    const int textField = rows.FieldIndex(QStringLiteral("ObjectString"));
    const int from = rows.RecNo();
    HideMatching(rows, -1, from, [&](const TRowSet& r) {
        return r.FieldValue(typeField).toInt() == AObjectType && r.FieldValue(textField).toString() == AObjectString;
    });
    // Puts the cursor back where it was, or on the last row when the list became shorter. Starting
    // at index 3 of 5 rows, with the last two removed, 3 rows are left and the cursor goes to
    // index 2.
    if (!rows.IsEmpty())
        rows.SetRecNo(std::min(from, rows.RecordCount() - 1));
}

// -------------------------------------------------------------------------- hotel

void TRecentlyUsedObjectFX::WriteRecentlyUsedHotel(int AHotelNumber, int AUserIdNumber)
{
    // Works in a unit of its own. The early return below leaves it without Commit(), as only
    // reading was done by then.
    TXStateGuard work(kClass + QStringLiteral(".WriteRecentlyUsedHotel"));
    TRecentlyUsedObjectFX hotels(work.State());
    hotels.OpenList(QStringLiteral("WriteRecentlyUsedHotel"), QStringLiteral("RUO.*"), QString(), RecentHotels,
                    AUserIdNumber, 1);
    hotels.Open();
    // The same hotel again writes nothing, so the row keeps its older time stamp. A row whose
    // ObjectNumber is NULL does not count as a match and gets the hotel below.
    if (!hotels.IsEmpty() && !hotels.GetIsNull(QStringLiteral("ObjectNumber"))
        && hotels.Properties().ObjectNumber() == AHotelNumber)
        return;

    // A second object does the writing, because the first still holds the row whose key is needed.
    // A user's newest hotel row is changed in place, so repeated calls do not add further rows.
    TRecentlyUsedObjectFX row(work.State());
    if (hotels.IsEmpty()) {
        row.Insert();
        row.Properties().SetObjectTypeNumber(RecentHotels);
        row.Properties().SetUserIDNumber(AUserIdNumber);
    } else {
        row.Properties().SetRecentlyUsedObjectNumber(hotels.Properties().RecentlyUsedObjectNumber());
        row.Edit();
    }
    row.Properties().SetObjectNumber(AHotelNumber);
    row.Properties().SetDateTimeStamp(QDateTime::currentDateTime());
    row.ExecSQL();
    work.Commit();
}

int TRecentlyUsedObjectFX::GetRecentlyUsedHotel(int AUserIdNumber)
{
    TRecentlyUsedObjectFX hotels;
    hotels.OpenList(QStringLiteral("GetRecentlyUsedHotel"), QStringLiteral("RUO.*"), QString(), RecentHotels,
                    AUserIdNumber, 1);
    hotels.Open();
    // Gives -1 both when the user has no hotel row and when its number is NULL, so callers must
    // test for it before using the result as a hotel number.
    if (hotels.IsEmpty() || hotels.GetIsNull(QStringLiteral("ObjectNumber")))
        return -1;
    return hotels.Properties().ObjectNumber();
}

} // namespace vendrix
