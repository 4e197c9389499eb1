/*
 * Builds SQL functions that turn a ware's links or a VAT value into a result, each in one form for
 * SQLite and one for PostgreSQL. The link lists come from one table of selects: on SQLite a
 * callback runs the select and joins the rows in C++, on PostgreSQL the same select goes into the
 * body of a created function that aggregates them. The VAT function is written separately for each
 * engine with a shared number pattern, defaults and warning text, so a change to the logic of one
 * form must be made in the other too.
 */
#include "wares/procedures/WareLinkStrings.h"

#include "core/Log.h"
#include "settings/SettingsTable.h"
#include "wares/procedures/SQLiteRows.h"

#include <QRegularExpression>
#include <QStringList>

namespace vendrix {

namespace {

// One link-list function: a select of the column v (text) and the order columns
// o1, o2 of the ware's links. Arguments are written {1}, {2}, … and become ?n on
// SQLite and $n on PostgreSQL. Separator: "," always (-1), nothing (-2), or ","
// when the argument of that (zero-based) index is not 0.
struct TLinkList {
    const char* Name;
    const char* Arguments; // the PostgreSQL argument list
    int ArgumentCount;
    const char* Select;
    int Separator;
};

// A row's position is the N of its SQLite callback. The selects with a LEFT OUTER JOIN keep a link
// whose target row is gone: it gives an empty text, or for rooms the stored key, so names and keys
// stay equal in number. The department select drops such a link. It also sorts by key after the
// character, which fixes the order of departments with the same character; the other lists need no
// second order column and give 0. Weekdays are limited to one digit each, so they can be read back
// without a separator.
const TLinkList kLists[] = {
    {"GetWareDepartmentString",
     "AWareNumber INTEGER, ALinkType INTEGER, AKeys INTEGER, ASeparated INTEGER, AHotelNumber INTEGER", 5,
     "/*GetWareDepartmentString.Select*/SELECT CAST(CASE WHEN {3} <> 0 THEN CAST(d.PK_Department AS VARCHAR(20)) ELSE d.DepartmentNumber END"
     " AS VARCHAR(50)) AS v, d.DepartmentNumber AS o1, d.PK_Department AS o2"
     " FROM WareDepartmentsXtab x INNER JOIN Departments d ON d.PK_Department = x.FK_Department"
     " WHERE x.WareNumber = {1} AND x.Type = {2} AND ({5} = -1 OR d.HotelNumber = {5})",
     3},
    {"GetWareHallString", "AWareNumber INTEGER, AKeys INTEGER", 2,
     "/*GetWareHallString.Select*/SELECT CAST(CASE WHEN {2} <> 0 THEN CAST(x.FK_HallNumber AS VARCHAR(20)) ELSE COALESCE(c.Name, '') END"
     " AS VARCHAR(50)) AS v, x.FK_HallNumber AS o1, 0 AS o2"
     " FROM WareHallXTab x LEFT OUTER JOIN ConferenceRooms c ON c.ConferenceRoomNumber = x.FK_HallNumber"
     " WHERE x.FK_WareNumber = {1}",
     -1},
    {"GetWareRoomString", "AWareNumber INTEGER, AKeys INTEGER", 2,
     "/*GetWareRoomString.Select*/SELECT CAST(CASE WHEN {2} <> 0 THEN x.FK_RoomNumber ELSE COALESCE(r.Number, x.FK_RoomNumber) END"
     " AS VARCHAR(20)) AS v, x.FK_RoomNumber AS o1, 0 AS o2"
     " FROM WareRoomXTab x LEFT OUTER JOIN Rooms r ON r.RoomNumber = x.FK_RoomNumber"
     " WHERE x.FK_WareNumber = {1}",
     -1},
    {"GetWareRoomTypeString", "AWareNumber INTEGER, AKeys INTEGER", 2,
     "/*GetWareRoomTypeString.Select*/SELECT CAST(CASE WHEN {2} <> 0 THEN CAST(x.FK_RoomTypeNumber AS VARCHAR(20)) ELSE COALESCE(t.Text, '') END"
     " AS VARCHAR(50)) AS v, x.FK_RoomTypeNumber AS o1, 0 AS o2"
     " FROM WareRoomTypeXTab x LEFT OUTER JOIN RoomTypes t ON t.RoomTypeNumber = x.FK_RoomTypeNumber"
     " WHERE x.FK_WareNumber = {1}",
     -1},
    {"GetWareWeekDayString", "AWareNumber INTEGER", 1,
     "/*GetWareWeekDayString.Select*/SELECT CAST(x.WeekDayNumber AS VARCHAR(2)) AS v, x.WeekDayNumber AS o1, 0 AS o2"
     " FROM wareweekdayxtab x WHERE x.FK_WareNumber = {1} AND x.WeekDayNumber BETWEEN 0 AND 6",
     -2},
    {"GetWareKeycardAddonString", "AWareNumber INTEGER", 1,
     "/*GetWareKeycardAddonString.Select*/SELECT CAST(COALESCE(x.KeyCardDescription, '') AS VARCHAR(100)) AS v, x.FK_IntKeyCardAddons AS o1, 0 AS o2"
     " FROM WareIntKeyCardAddonsXtab x WHERE x.FK_WareNumber = {1}",
     -1},
    {"GetOnlineBookTypesForWare", "AWareNumber INTEGER", 1,
     "/*GetOnlineBookTypesForWare.Select*/SELECT CAST(COALESCE(t.Name, '') AS VARCHAR(50)) AS v, x.OnlineBookTypeNumber AS o1, 0 AS o2"
     " FROM OnlineBookTypeWareXTab x LEFT OUTER JOIN OnlineBookType t ON t.OnLineBookTypeNumber = x.OnlineBookTypeNumber"
     " WHERE x.WareNumber = {1}",
     -1},
    {"GetOnlineBookTypeKeysForWare", "AWareNumber INTEGER", 1,
     "/*GetOnlineBookTypeKeysForWare.Select*/SELECT CAST(x.OnlineBookTypeNumber AS VARCHAR(20)) AS v, x.OnlineBookTypeNumber AS o1, 0 AS o2"
     " FROM OnlineBookTypeWareXTab x WHERE x.WareNumber = {1}",
     -1},
};
constexpr int kListCount = static_cast<int>(sizeof(kLists) / sizeof(kLists[0]));

// Replaces every occurrence of a mark, so an argument used twice stays one parameter: with "?" as
// AMark both {5} in the department select become ?5.
QString Placed(const char* AText, int ACount, const QString& AMark)
{
    QString text = QString::fromLatin1(AText);
    for (int i = ACount; i >= 1; --i)
        text.replace(QStringLiteral("{%1}").arg(i), AMark + QString::number(i));
    return text;
}

// The list is a template argument because SQLite gets a plain function pointer: each N makes a
// callback of its own that knows its row of kLists. A NULL ware number matches no row and so gives
// an empty text.
template <int N>
void SQLiteLinkList(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    const TLinkList& list = kLists[N];
    // Each instance of the template has its own static, so the text is built once per list and
    // reused by later calls.
    static const QByteArray sql =
        (QStringLiteral("/*SQLiteLinkList.List*/SELECT l.v FROM (") + Placed(list.Select, list.ArgumentCount, QStringLiteral("?"))
         + QStringLiteral(") l ORDER BY l.o1, l.o2"))
            .toUtf8();
    QStringList items;
    const bool ok = SQLiteEachRowBound(
        AContext, sql,
        [&](sqlite3_stmt* statement) {
            // SQLite numbers parameters from 1, AArgv from 0. All arguments are bound, even one
            // the select does not name: the department list has no ?4, but its ?5 makes parameter
            // 4 exist.
            for (int i = 0; i < AArgc; ++i)
                sqlite3_bind_value(statement, i + 1, AArgv[i]);
        },
        [&](sqlite3_stmt* row) {
            // NULL values are left out, as string_agg does on PostgreSQL. An empty text stays an
            // item, so A, an empty name and B give "A,,B".
            if (sqlite3_column_type(row, 0) != SQLITE_NULL)
                items << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
        });
    if (!ok)
        return;
    // For the department list Separator is 3, so the fourth argument decides; NULL there counts as
    // 0 and the items run together.
    const bool separated = list.Separator == -1 || (list.Separator >= 0 && sqlite3_value_int(AArgv[list.Separator]) != 0);
    const QByteArray text = items.join(separated ? QStringLiteral(",") : QString()).toUtf8();
    // SQLite must take its own copy, since text is destroyed when this function returns.
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The separator becomes an SQL expression inside string_agg: the department list's zero-based
// index 3 turns into a CASE on $4. string_agg gives NULL when there is no row, so COALESCE makes
// that the empty text the SQLite form returns.
QString PostgreSQLLinkList(const TLinkList& AList)
{
    QString separator = QStringLiteral("','");
    if (AList.Separator == -2)
        separator = QStringLiteral("''");
    else if (AList.Separator >= 0)
        separator = QStringLiteral("CASE WHEN $%1 <> 0 THEN ',' ELSE '' END").arg(AList.Separator + 1);
    return QStringLiteral("/*PostgreSQLLinkList.Create*/CREATE OR REPLACE FUNCTION %1(%2) RETURNS VARCHAR LANGUAGE sql STABLE AS $body$"
                          " SELECT CAST(COALESCE(string_agg(l.v, %3 ORDER BY l.o1, l.o2), '') AS VARCHAR)"
                          " FROM (%4) l $body$")
        .arg(QLatin1String(AList.Name), QLatin1String(AList.Arguments), separator,
             Placed(AList.Select, AList.ArgumentCount, QStringLiteral("$")));
}

template <int... N>
std::vector<TSqlFunction> LinkListFunctions(std::integer_sequence<int, N...>)
{
    return {TSqlFunction{QLatin1String(kLists[N].Name), kLists[N].ArgumentCount, &SQLiteLinkList<N>,
                         PostgreSQLLinkList(kLists[N])}...};
}

// The stored rate of a VAT value, else its default; 0 outside 1 to 5. Stored rates
// may be written with a decimal comma. A rate that is no plain decimal number
// ("25%", "1.234,50") counts as 0 on both engines, with a warning naming the
// setting (on PostgreSQL a LOG line in the server's log, which no client sees).
constexpr int kVatValues = 5;
// A rate once its comma is a point; the same pattern on both engines.
const char* const kVatNumber = "^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$";
const char* const kVatWarning = "The VAT setting %1 holds \"%2\", which is no number; its percentage counts as 0";

// AValue must be 1 to 5, and the five VAT settings must follow one another in SettingData: value 3
// reads the entry two after hsVATValue1.
QString VatDefault(int AValue)
{
    QString text = QString::fromUtf8(SettingData[hsVATValue1 + AValue - 1].Default);
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

void SQLiteGetVatPercent(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    const int value = sqlite3_value_type(AArgv[0]) == SQLITE_NULL ? 0 : sqlite3_value_int(AArgv[0]);
    if (value < 1 || value > kVatValues) {
        sqlite3_result_double(AContext, 0);
        return;
    }
    // The setting is read through another SQL function, so GetHotelSetupKeyValue must exist on the
    // same connection when this runs.
    static const QByteArray sql = QByteArrayLiteral("/*GetVatPercent.Setting*/SELECT GetHotelSetupKeyValue(?1, 0)");
    const QByteArray key = QByteArrayLiteral("VATValue") + QByteArray::number(value);
    QString text;
    const bool ok = SQLiteEachRowBound(
        AContext, sql,
        [&](sqlite3_stmt* statement) {
            sqlite3_bind_text(statement, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        },
        [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) != SQLITE_NULL)
                text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))).trimmed();
        });
    if (!ok)
        return;
    // A setting that is missing, NULL or only blanks leaves the text empty and falls back to the
    // default.
    if (text.isEmpty())
        text = VatDefault(value);
    static const QRegularExpression number(QString::fromLatin1(kVatNumber));
    const QString rate = QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
    if (!number.match(rate).hasMatch()) {
        Log().Add(letWarning, QStringLiteral("GetVatPercent"),
                  QString::fromLatin1(kVatWarning).arg(QString::fromLatin1(key), text));
        sqlite3_result_double(AContext, 0);
        return;
    }
    sqlite3_result_double(AContext, rate.toDouble());
}

// The defaults are written into the function's text as a CASE, so a changed default reaches
// PostgreSQL only when the function is created again.
QString PostgreSQLGetVatPercent()
{
    QStringList defaults;
    for (int value = 1; value <= kVatValues; ++value)
        defaults << QStringLiteral("WHEN %1 THEN '%2'").arg(value).arg(VatDefault(value));
    // RAISE fills bare % marks in order, so the setting's name must stay before its value in the
    // warning text.
    QString warning = QString::fromLatin1(kVatWarning);
    warning.replace(QLatin1String("%1"), QLatin1String("%")).replace(QLatin1String("%2"), QLatin1String("%"));
    return QStringLiteral(
               "/*GetVatPercent.Create*/CREATE OR REPLACE FUNCTION GetVatPercent(AVATValueNumber INTEGER) RETURNS DOUBLE PRECISION"
               " LANGUAGE plpgsql STABLE AS $body$"
               " DECLARE stored TEXT;"
               " BEGIN"
               " IF AVATValueNumber IS NULL OR AVATValueNumber NOT BETWEEN 1 AND %1 THEN RETURN 0; END IF;"
               " stored := COALESCE(NULLIF(TRIM(GetHotelSetupKeyValue('VATValue' || AVATValueNumber, 0)), ''),"
               " CASE AVATValueNumber %2 END);"
               " IF REPLACE(stored, ',', '.') ~ '%3' THEN RETURN CAST(REPLACE(stored, ',', '.') AS DOUBLE PRECISION); END IF;"
               " RAISE LOG '%4', 'VATValue' || AVATValueNumber, stored;"
               " RETURN 0;"
               " END $body$")
        .arg(kVatValues)
        .arg(defaults.join(QLatin1Char(' ')), QString::fromLatin1(kVatNumber), warning);
}

} // namespace

std::vector<TSqlFunction> WareLinkStringFunctions()
{
    std::vector<TSqlFunction> functions = LinkListFunctions(std::make_integer_sequence<int, kListCount>{});
    functions.push_back(TSqlFunction{QStringLiteral("GetVatPercent"), 1, &SQLiteGetVatPercent, PostgreSQLGetVatPercent()});
    return functions;
}

} // namespace vendrix
