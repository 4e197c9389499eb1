/*
 * Runs the read-only reports on hall and table bookings and supplies the SQL function that two of
 * them call. A procedure here takes its inputs from the TProcParams, binds them to one fixed
 * SELECT on the caller's state and leaves a row set in ResultRows. Three of them hand the query's
 * rows on unchanged through RowsOf, while the manager report adds its lines up in memory first.
 * IsHallTypeInList exists as a C++ callback for SQLite and as a CREATE FUNCTION text for
 * PostgreSQL, and the two have to give the same answers. The schedule and free-table statements
 * need that function in the database before they run.
 */
#include "conference/procedures/HallReportProcedures.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/Currency.h"
#include "core/NumberList.h"
#include "data/SqlFunctions.h"
#include "data/sets/BaseQuery.h"

#include <QMap>
#include <sqlite3.h>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("HallReportProcedures");

// The list as the bound text the statements compare with: the numbers it holds.
QString ListParam(const QString& AList, const QString& AProcedure)
{
    const QString list = AList.trimmed();
    // A blank list and a list that is exactly "-1" both become the empty text, which InBoundList
    // reads as no filter. A "-1" among other numbers gets no such treatment and goes through the
    // number check like the rest.
    if (list.isEmpty() || list == QLatin1String("-1"))
        return QStringLiteral("");
    return CheckedNumberList(list, kClass, AProcedure);
}

// Whether the column's number is one of the bound list's (an empty list: any).
QString InBoundList(const QString& AColumn, const QString& AParam)
{
    // Commas are put around the list and around the number so that whole numbers match and not
    // parts of them: the list "1,12" becomes ",1,12,", in which 12 is found and 2 is not. The
    // match needs the commas directly beside the digits. A NULL column gives NULL here, so such a
    // row drops out as soon as a list is given. The parameter is named twice but bound once.
    return QStringLiteral("(:%2 = '' OR ',' || :%2 || ',' LIKE '%,' || CAST(%1 AS VARCHAR(12)) || ',%')")
        .arg(AColumn, AParam);
}

// Every column of the query's rows, copied into the procedure's result.
std::shared_ptr<TRowSet> RowsOf(TBaseQuery& AQuery)
{
    // The query must already be open and stand on its first row, because the loop below reads
    // forward from where it is and leaves it at its end. Names and types come from the query
    // itself, so an alias in the SELECT is the column name the report's reader sees, and renaming
    // one changes the result.
    auto rows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields;
    for (int i = 0; i < AQuery.FieldCount(); ++i)
        fields << AQuery.FieldDefs(i);
    rows->SetFields(fields);
    // With no rows the loop is skipped and the result still has its columns.
    for (; !AQuery.Eof(); AQuery.Next()) {
        QVariantList values;
        for (int i = 0; i < AQuery.FieldCount(); ++i)
            values << AQuery.FieldValue(i);
        rows->LoadRow(values);
    }
    // Loading is finished before the set is put back on its first row, so that the receiver starts
    // reading at the top.
    rows->First();
    return rows;
}

// ------------------------------------------------------------ OfficeHotelManagerReservation

const QString kManagerLines =
    QStringLiteral("/*OfficeHotelManagerReservation.Lines*/SELECT RM.HotelNumber, R.MARKETSEGMENT, SG.Text,"
                   " (COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0) + COALESCE(L.Children2, 0))"
                   " * COALESCE(NULLIF(L.NumberOfRooms, 0), 1), L.TotalPrice"
                   " FROM ReservationConferenceLine L"
                   " INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                   " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = L.ReferenceNumber"
                   " LEFT JOIN Segments SG ON SG.Number = R.MARKETSEGMENT"
                   " WHERE L.ReferenceNumber > 0 AND R.Status <= 5 AND COALESCE(L.SchemePattern, 0) = 0"
                   " AND (COALESCE(L.TableBooking, 0) = 0 OR COALESCE(L.TableStatus, 0) < 7)"
                   " AND L.ArrivalDate <= :LastDay AND L.DepartureDate >= :FirstDay AND ")
    + InBoundList(QStringLiteral("RM.HotelNumber"), QStringLiteral("Hotels")) + QStringLiteral(" AND ")
    + InBoundList(QStringLiteral("R.MARKETSEGMENT"), QStringLiteral("Segments"))
    + QStringLiteral(" ORDER BY RM.HotelNumber, R.MARKETSEGMENT, L.ReservationConfLineNumber");

// The statement returns one row per hall line and the summing happens here, by column position: 0
// hotel, 1 segment, 2 segment text, 3 persons, 4 price. A change to the SELECT list must be
// followed in the loop below. Persons are multiplied by the units, with 0 or NULL units taken as
// one: 2 adults and 1 child on 0 units give 3, on 2 units 6.
int OfficeHotelManagerReservation(TDbState& AState, TProcParams& AParams)
{
    const QString procedure = QStringLiteral("OfficeHotelManagerReservation");
    const bool bySegment = AParams.ParamByName(QStringLiteral("AGroupBySegment")).AsBoolean();
    TBaseQuery q(&AState);
    q.SetCommand(kManagerLines);
    // The days are bound as trimmed text and compared with the lines' day texts, which works
    // because 'yyyymmdd' sorts as text in date order. The test is an overlap with both ends
    // included: a line from 20240110 to 20240112 still counts in a period starting on 20240112.
    q.CommandParams() = HallParams(
        {{QStringLiteral("FirstDay"), AParams.ParamByName(QStringLiteral("AStartDate")).AsString().trimmed()},
         {QStringLiteral("LastDay"), AParams.ParamByName(QStringLiteral("AEndDate")).AsString().trimmed()},
         {QStringLiteral("Hotels"),
          ListParam(AParams.ParamByName(QStringLiteral("AHotelNumberStr")).AsString(), procedure)},
         {QStringLiteral("Segments"),
          ListParam(AParams.ParamByName(QStringLiteral("ASegmentCSV")).AsString(), procedure)}});
    // One row of the report in the making. The segment is kept as the QVariant that was read, so a
    // NULL segment is shown as NULL although its key in the map is 0.
    struct TSum {
        QVariant Segment;
        QVariant SegmentText;
        int Lines = 0;
        qint64 Pax = 0;
        TCurrency Total;
    };
    // Keyed by hotel and segment. QMap iterates in key order, so the rows come out by hotel and
    // then by segment without a sort.
    QMap<std::pair<int, int>, TSum> sums;
    for (q.Open(); !q.Eof(); q.Next()) {
        // Without grouping, the lines of a hotel share the key (hotel, 0) and fall into one row.
        // With grouping, a NULL segment also turns into 0, so lines without a segment and lines
        // with segment 0 are added together.
        const int segment = bySegment ? q.FieldValue(1).toInt() : 0;
        // Indexing the map creates a zeroed sum the first time a key turns up; the later lines of
        // that key add to the same entry.
        TSum& sum = sums[{q.FieldValue(0).toInt(), segment}];
        if (bySegment) {
            // Set again on each line of the group, so the last line read decides which segment
            // value and text are shown.
            sum.Segment = q.FieldValue(1);
            sum.SegmentText = q.FieldValue(2);
        }
        ++sum.Lines;
        sum.Pax += q.FieldValue(3).toLongLong();
        sum.Total += TCurrency::VarToCurrencyDef(q.FieldValue(4), TCurrency());
    }
    auto rows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields{TFieldDef{QStringLiteral("HotelNumber"), ftInteger, 0}};
    // The two segment columns exist only when grouping was asked for: six columns with it, four
    // without. The same condition guards the values further down, and both lists must keep the
    // same order, since values are matched to fields by position.
    if (bySegment)
        fields << TFieldDef{QStringLiteral("Segment"), ftInteger, 0}
               << TFieldDef{QStringLiteral("SegmentText"), ftString, 50};
    fields << TFieldDef{QStringLiteral("LineCount"), ftInteger, 0} << TFieldDef{QStringLiteral("Pax"), ftLargeint, 0}
           << TFieldDef{QStringLiteral("TotalPrice"), ftBCD, 0};
    rows->SetFields(fields);
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        QVariantList values{it.key().first};
        if (bySegment)
            values << it->Segment << it->SegmentText;
        // The total goes in as a TCurrency wrapped in a QVariant, so it is not turned into a
        // floating-point number on the way.
        values << it->Lines << it->Pax << QVariant::fromValue(it->Total);
        rows->LoadRow(values);
    }
    rows->First();
    AParams.ResultRows = rows;
    return 0;
}

// ------------------------------------------------------------ GenerateHallScheduleDataSet

const QString kScheduleLines =
    QStringLiteral("/*GenerateHallScheduleDataSet.Lines*/SELECT H.ConferenceRoomNumber, H.Number AS HallNumber,"
                   " H.Name AS HallName, L.ReservationConfLineNumber, L.ReferenceNumber, L.GuestNo,"
                   " RA.LASTNAME AS LastName, L.ArrivalDate || ' ' || L.ArrivalTime AS ArrivalDateTime,"
                   " L.DepartureDate || ' ' || L.DepartureTime AS DepartureDateTime"
                   " FROM ConferenceRooms H"
                   " INNER JOIN ReservationConferenceLine L ON L.ConferenceRoomNumber = H.ConferenceRoomNumber"
                   " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
                   " LEFT JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = L.ReferenceNumber"
                   " AND RAX.GUESTNUMBER = 0 AND RAX.AddressTypeNumber = 1"
                   " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                   " WHERE COALESCE(H.Istable, 0) = 0 AND COALESCE(H.MarkAsDeleted, 0) = 0"
                   " AND IsHallTypeInList(H.ConferenceRoomTypeNumber, :Types) = 1"
                   " AND COALESCE(L.SchemePattern, 0) = 0"
                   " AND (L.TableStatus IS NULL OR L.TableStatus NOT IN (7, 8))"
                   " AND (R.Status IS NULL OR R.Status NOT IN (7, 8)) AND ")
    + HallOverlapCondition(QStringLiteral("L."))
    + QStringLiteral(" ORDER BY H.Number, L.ArrivalDate, L.ArrivalTime, L.ReservationConfLineNumber");

// The reservation is joined with a LEFT JOIN and its status may be NULL, so that lines without a
// reservation, such as the blocking lines with reference 0 or -2, stay in the schedule. Turning
// that into an inner join or a plain status test would make blocked halls look free.
int GenerateHallScheduleDataSet(TDbState& AState, TProcParams& AParams)
{
    const QDateTime start = AParams.ParamByName(QStringLiteral("StartDateTime")).Value.toDateTime();
    // A negative number of minutes is taken as 0; otherwise it would move the start of the window
    // forward and hide lines that are already running.
    const int before = qMax(0, AParams.ParamByName(QStringLiteral("MinutesBeforeArrival")).AsInteger());
    TBaseQuery q(&AState);
    q.SetCommand(kScheduleLines);
    // The type list goes straight to IsHallTypeInList, for which an empty list holds no type. Here
    // an empty list therefore gives an empty schedule, while an empty list in the manager report
    // means no filter.
    q.CommandParams() = HallParams(
        {{QStringLiteral("Types"), AParams.ParamByName(QStringLiteral("HallTypeNumberList")).AsString()}});
    // The span has to be bound after the assignment above, which replaces the whole parameter set.
    // A start of 14:00 with 30 minutes gives the window 13:30 to 23:59. The end is taken from the
    // start as passed in, not from the shifted one: 00:10 less 30 minutes begins at 23:40 on the
    // day before and still ends at 23:59 on the day of the start.
    THallSpan::Of(start.addSecs(-60 * before), QDateTime(start.date(), QTime(23, 59))).Bind(q.CommandParams());
    q.Open();
    AParams.ResultRows = RowsOf(q);
    return 0;
}

// ------------------------------------------------------------ OnlineAvailableTables

// The tables of the start's day, not deleted, of the hotel (or none) when 0 or
// more, of the type when above 0 and of the listed types when given, seating
// APax (their TableMaxPax, else their Pax), on which no open table booking
// overlaps the span.
const QString kAvailableTables =
    QStringLiteral("/*OnlineAvailableTables.Tables*/SELECT T.* FROM ConferenceRooms T"
                   " WHERE T.Istable = 1 AND COALESCE(T.MarkAsDeleted, 0) = 0"
                   " AND SUBSTR(CAST(T.TableDate AS VARCHAR(30)), 1, 10) = :Day"
                   " AND (:Hotel < 0 OR T.HotelNumber IS NULL OR T.HotelNumber = :Hotel)"
                   " AND (:Type <= 0 OR T.ConferenceRoomTypeNumber = :Type)"
                   " AND (COALESCE(:Types, '') = '' OR IsHallTypeInList(T.ConferenceRoomTypeNumber, :Types) = 1)"
                   " AND COALESCE(NULLIF(T.TableMaxPax, 0), T.Pax, 0) >= :Pax"
                   " AND NOT EXISTS (SELECT 1 FROM ReservationConferenceLine L"
                   " WHERE L.ConferenceRoomNumber = T.ConferenceRoomNumber AND L.TableBooking = 1"
                   " AND COALESCE(L.TableStatus, 0) < 6 AND ")
    + HallOverlapCondition(QStringLiteral("L.")) + QStringLiteral(") ORDER BY T.Number, T.ChairNumber");

// The day of the tables comes from the start alone, so a span running past midnight is still
// answered with the tables dated on the day it starts. The end matters only for the overlap with
// existing bookings.
int OnlineAvailableTables(TDbState& AState, TProcParams& AParams)
{
    const QDateTime start = AParams.ParamByName(QStringLiteral("AStartDateTime")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("AEndDateTime")).Value.toDateTime();
    TBaseQuery q(&AState);
    q.SetCommand(kAvailableTables);
    // The day is written with dashes because the statement compares it with the first ten
    // characters of TableDate, unlike the 'yyyymmdd' texts on the lines. The type list is trimmed
    // so that a list of blanks counts as empty, which this statement takes as no filter.
    q.CommandParams() = HallParams(
        {{QStringLiteral("Day"), start.date().toString(QStringLiteral("yyyy-MM-dd"))},
         {QStringLiteral("Hotel"), AParams.ParamByName(QStringLiteral("AHotelNumber")).AsInteger()},
         {QStringLiteral("Type"), AParams.ParamByName(QStringLiteral("AType")).AsInteger()},
         {QStringLiteral("Types"), AParams.ParamByName(QStringLiteral("ATypes")).AsString().trimmed()},
         {QStringLiteral("Pax"), AParams.ParamByName(QStringLiteral("APax")).AsInteger()}});
    // Added to the set assigned above; it fills the parameters that HallOverlapCondition puts into
    // the NOT EXISTS part.
    THallSpan::Of(start, end).Bind(q.CommandParams());
    q.Open();
    AParams.ResultRows = RowsOf(q);
    return 0;
}

// ------------------------------------------------------------ HallBookingDataExport

const QString kExport = QStringLiteral(
    "/*HallBookingDataExport.Lines*/SELECT L.*, R.Status AS ReservationStatus, GA.LASTNAME AS LastName,"
    " GA.FIRSTNAME AS FirstName, CA.LASTNAME AS CompanyName, P.ProductName"
    " FROM ReservationConferenceLine L"
    " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
    " LEFT JOIN ReservationAddressXTab GX ON GX.REFERENCENUMBER = L.ReferenceNumber AND GX.GUESTNUMBER = 0"
    " AND GX.AddressTypeNumber = 1"
    " LEFT JOIN ReservationAddress GA ON GA.AddressNumber = GX.ADDRESSNUMBER"
    " LEFT JOIN ReservationAddressXTab CX ON CX.REFERENCENUMBER = L.ReferenceNumber AND CX.GUESTNUMBER = 0"
    " AND CX.AddressTypeNumber = 2"
    " LEFT JOIN ReservationAddress CA ON CA.AddressNumber = CX.ADDRESSNUMBER"
    " LEFT JOIN Products P ON P.ProductNumber = L.ProductNumber"
    " ORDER BY L.ReservationConfLineNumber");

// Takes no parameters and has no WHERE, so the whole line table is read into memory. The outer
// joins keep lines that lack a reservation, an address or a product, with NULL in those columns.
// One row per line holds as long as a head has one address link of each type at most.
int HallBookingDataExport(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(kExport);
    q.Open();
    AParams.ResultRows = RowsOf(q);
    return 0;
}

// ------------------------------------------------------------ IsHallTypeInList

// The list's numbers, quotes and spaces around them ignored.
bool InList(qint64 AType, const QString& AList)
{
    // The item is trimmed, stripped of its quotes and trimmed again, so blanks outside and inside
    // the quotes both go: " ' 5' " becomes "5".
    for (const QString& item : AList.split(QLatin1Char(','))) {
        QString number = item.trimmed();
        number.remove(QLatin1Char('\''));
        bool ok = false;
        // The conversion returns 0 on failure, so without the ok test type 0 would be found in an
        // empty list or in one holding a word. The call stands left of the && because it is what
        // sets ok.
        if (number.trimmed().toLongLong(&ok) == AType && ok)
            return true;
    }
    return false;
}

// The argument count is left unnamed because the function is registered with exactly two
// arguments, so both entries of the array exist.
void SQLiteIsHallTypeInList(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // A NULL type or list answers 0 and not NULL, the same as the ELSE branch of the PostgreSQL
    // text, so that a hall without a type simply does not match.
    if (sqlite3_value_type(AArgv[0]) == SQLITE_NULL || sqlite3_value_type(AArgv[1]) == SQLITE_NULL) {
        sqlite3_result_int(AContext, 0);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(AArgv[1]));
    sqlite3_result_int(AContext, InList(sqlite3_value_int64(AArgv[0]), QString::fromUtf8(text)) ? 1 : 0);
}

// The callback serves SQLite and the text creates the same function on PostgreSQL. A change to
// one, for example in how quotes or blanks are treated, has to be made in the other as well, or
// the reports differ between the databases. The pattern lets through whole numbers with an
// optional minus sign, and other items match nothing.
const TSqlFunction kIsHallTypeInList{
    QStringLiteral("IsHallTypeInList"), 2, &SQLiteIsHallTypeInList,
    QStringLiteral("/*IsHallTypeInList.Create*/CREATE OR REPLACE FUNCTION IsHallTypeInList(AType INTEGER,"
                   " AList VARCHAR) RETURNS INTEGER LANGUAGE sql IMMUTABLE AS $body$"
                   " SELECT CASE WHEN $1 IS NOT NULL AND EXISTS (SELECT 1 FROM"
                   " unnest(string_to_array(replace(COALESCE($2, ''), '''', ''), ',')) AS item(n)"
                   " WHERE btrim(item.n) ~ '^-?[0-9]+$' AND CAST(btrim(item.n) AS BIGINT) = $1) THEN 1 ELSE 0 END"
                   " $body$")};

} // namespace

// Returns a reference to the definition registered below; the object is a constant of this file
// and lives as long as the program.
const TSqlFunction& IsHallTypeInListFunction()
{
    return kIsHallTypeInList;
}

// The parameter names are the strings that the procedures look up with ParamByName, so a rename
// has to be made in both places.
void RegisterHallReportProcedures()
{
    TSqlFunctionRegistry::Register(kIsHallTypeInList);
    TStoredProcRegistry::Register(QStringLiteral("OfficeHotelManagerReservation"),
                                  {TProcParam{QStringLiteral("AStartDate"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AEndDate"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AHotelNumberStr"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AGroupBySegment"), ftBoolean, ptInput, false},
                                   TProcParam{QStringLiteral("ASegmentCSV"), ftString, ptInput, QString()}},
                                  &OfficeHotelManagerReservation, true);
    TStoredProcRegistry::Register(QStringLiteral("GenerateHallScheduleDataSet"),
                                  {TProcParam{QStringLiteral("StartDateTime"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("HallTypeNumberList"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("MinutesBeforeArrival"), ftInteger, ptInput, 0}},
                                  &GenerateHallScheduleDataSet, true);
    TStoredProcRegistry::Register(QStringLiteral("HallBookingDataExport"), {}, &HallBookingDataExport, true);
    // The starting values are the ones that switch a filter off in the statement: hotel -1, type 0
    // and an empty type list, while 0 persons is met by any table with no negative seat count.
    // Hotel 0 would not do, since it limits the result to hotel 0 and tables without a hotel.
    TStoredProcRegistry::Register(QStringLiteral("OnlineAvailableTables"),
                                  {TProcParam{QStringLiteral("AStartDateTime"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AEndDateTime"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AHotelNumber"), ftInteger, ptInput, -1},
                                   TProcParam{QStringLiteral("AType"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("APax"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("ATypes"), ftString, ptInput, QString()}},
                                  &OnlineAvailableTables, true);
}

} // namespace vendrix
