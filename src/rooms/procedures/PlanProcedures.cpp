/*
 * Supplies the room plans' two reads: a room's sub-types as one text, callable from SQL, and the
 * out-of-order and out-for-service lines of a period. The function exists in two forms, a SQLite
 * callback that runs its own statement and a PostgreSQL definition, and both must give the same
 * text. The procedure binds its checked parameters to one statement and copies the rows into a row
 * set, joining date and time columns into one moment. RegisterPlanProcedures makes both known to
 * the registries.
 */
#include "rooms/procedures/PlanProcedures.h"

#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/procedures/LinePeriod.h"
#include "wares/procedures/SQLiteRows.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("PlanProcedures");

// ------------------------------------------------------------ GetSubTypesTextAsCSV

const char* const kSubTypesTextSQLite =
    "/*GetSubTypesTextAsCSV*/SELECT COALESCE(group_concat(Text, ','), '') FROM (SELECT S.Text"
    " FROM RoomRoomSubTypeXTab X INNER JOIN RoomSubTypes S ON S.RoomSubTypeNumber = X.SubTypeNumber"
    " WHERE X.RoomNumber = ?1 ORDER BY S.SortNumber, S.Text, S.RoomSubTypeNumber)";

// The statement is an aggregate without GROUP BY, so a room with no sub-types, or one that does
// not exist, still gives one row, with ''. The order comes from the sorted inner select, as
// group_concat is given none itself.
void SubTypesTextSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    bool given = false;
    SQLiteEachRowBound(
        AContext, QByteArray(kSubTypesTextSQLite),
        [&](sqlite3_stmt* statement) { sqlite3_bind_value(statement, 1, AArgv[0]); },
        [&](sqlite3_stmt* statement) {
            if (!given)
                sqlite3_result_value(AContext, sqlite3_column_value(statement, 0));
            given = true;
        });
}

// Both forms sort by the same three keys; the sub-type number comes last and settles equal sort
// numbers and texts. A change to a join, filter or key belongs in both.
const TSqlFunction kSubTypesText{
    QStringLiteral("GetSubTypesTextAsCSV"), 1, &SubTypesTextSQLite,
    QStringLiteral("/*GetSubTypesTextAsCSV.Create*/CREATE OR REPLACE FUNCTION GetSubTypesTextAsCSV(ARoom INTEGER)"
                   " RETURNS TEXT LANGUAGE sql STABLE AS $body$ SELECT COALESCE(string_agg(S.Text, ','"
                   " ORDER BY S.SortNumber, S.Text, S.RoomSubTypeNumber), '')"
                   " FROM RoomRoomSubTypeXTab X INNER JOIN RoomSubTypes S ON S.RoomSubTypeNumber = X.SubTypeNumber"
                   " WHERE X.RoomNumber = ARoom $body$")};

// ------------------------------------------------------------ GetOutOfOrder

const QString kOutOfOrderLines = QStringLiteral(
    "/*GetOutOfOrder*/SELECT RM.RoomNumber, RM.Number, RM.RoomTypeNumber, RL.LineNumber, RL.ArrivalDate,"
    " RL.ArrivalTime, RL.DepartureDate, RL.DepartureTime, COALESCE(N.Note, '') AS Note, X.ReferenceNumber"
    " FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber AND X.ReferenceNumber IN (0, -2)"
    " INNER JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"
    " LEFT JOIN InUseNoteXTAB NX ON NX.ObjectNumber = RL.LineNumber AND NX.ObjectType = 0"
    " LEFT JOIN InUseNote N ON N.NoteNumber = NX.NoteNumber"
    " WHERE " ROOM_LINE_START " <= :Last AND " ROOM_LINE_END " >= :First"
    " AND (:Types = '' OR ',' || :Types || ',' LIKE '%,' || CAST(RM.RoomTypeNumber AS VARCHAR(12)) || ',%')"
    " ORDER BY RM.RoomNumber, RL.LineNumber");

// Reads a line's date and time by the rule of ROOM_LINE_START, so that the moments shown agree
// with the ones compared: '20240510' with '14:30' gives 10 May 2024 14:30, with '' midnight.
QDateTime LineMoment(const QVariant& ADate, const QVariant& ATime)
{
    const QString time = ATime.toString().trimmed();
    return QDateTime(QDate::fromString(ADate.toString().left(8), QStringLiteral("yyyyMMdd")),
                     time.isEmpty() ? QTime(0, 0) : QTime::fromString(time, QStringLiteral("HH:mm")));
}

int GetOutOfOrder(TDbState& AState, TProcParams& AParams)
{
    const TProcParam& types = AParams.ParamByName(QStringLiteral("ARoomTypeCSV"));
    TBaseQuery q(&AState);
    q.SetCommand(kOutOfOrderLines);
    // Bound as a text that is never NULL: an empty list means every type.
    const QString list = types.IsNull() ? QString()
                                        : CheckedNumberList(types.AsString(), kClass, QStringLiteral("GetOutOfOrder"));
    // A null text would make both tests on :Types NULL and drop the rows. The statement puts
    // commas round the list and the type number, so that with '1,12' type 12 is found as ',12,'
    // and type 2 is not.
    q.CommandParams().Set(QStringLiteral("Types"), list.isEmpty() ? QStringLiteral("") : list);
    // The format has to be the one of the line macros, as the statement compares texts: with fixed
    // widths, text order is time order.
    const auto moment = [&](const char* AName) {
        return AParams.ParamByName(QLatin1String(AName)).Value.toDateTime().toString(QStringLiteral("yyyyMMdd HH:mm"));
    };
    // The bounds cross over: a line's end is held against First and its start against Last.
    q.CommandParams().Set(QStringLiteral("First"), moment("AStartDate"));
    q.CommandParams().Set(QStringLiteral("Last"), moment("AEndDate"));
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields(
        {TFieldDef{QStringLiteral("RoomNumber"), ftInteger, 0}, TFieldDef{QStringLiteral("Number"), ftInteger, 0},
         TFieldDef{QStringLiteral("RoomTypeNumber"), ftInteger, 0},
         TFieldDef{QStringLiteral("LineNumber"), ftInteger, 0}, TFieldDef{QStringLiteral("ArrivalDate"), ftDateTime, 0},
         TFieldDef{QStringLiteral("DepartureDate"), ftDateTime, 0}, TFieldDef{QStringLiteral("Note"), ftString, 255},
         TFieldDef{QStringLiteral("Kind"), ftInteger, 0}});
    // Ten columns become eight fields in the order of SetFields: columns 4 and 5 make the arrival,
    // 6 and 7 the departure, and the link's reference number becomes Kind.
    for (q.Open(); !q.Eof(); q.Next())
        rows->LoadRow({q.FieldValue(0), q.FieldValue(1), q.FieldValue(2), q.FieldValue(3),
                       LineMoment(q.FieldValue(4), q.FieldValue(5)), LineMoment(q.FieldValue(6), q.FieldValue(7)),
                       q.FieldValue(8).toString(), q.FieldValue(9)});
    AParams.ResultRows = rows;
    return 0;
}

} // namespace

const TSqlFunction& GetSubTypesTextAsCSVFunction()
{
    return kSubTypesText;
}

void RegisterPlanProcedures()
{
    TSqlFunctionRegistry::Register(kSubTypesText);
    TStoredProcRegistry::Register(QStringLiteral("GetOutOfOrder"),
                                  {TProcParam{QStringLiteral("ARoomTypeCSV"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AStartDate"), ftTimeStamp, ptInput, {}},
                                   TProcParam{QStringLiteral("AEndDate"), ftTimeStamp, ptInput, {}},
                                   TProcParam{QStringLiteral("AMode"), ftInteger, ptInput, 0}},
                                  &GetOutOfOrder, true);
}

} // namespace vendrix
