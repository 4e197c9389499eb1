/*
 * Serves the restaurant tables overview with two result sets of the same shape: the tables of a
 * business day with their bookings, and the bookings that have no table yet. kColumns holds two
 * SQL expressions per column, one for each case, and Select turns one side of it into a SELECT
 * list. TablesDatasetStatement adds the joins, the day window and the filters; TablesOfDay binds
 * the parameters, runs the statement and converts the values by position with ProcedureValue,
 * which the kitchen procedure uses as well. The two registered procedures differ in one flag,
 * AOfTable, passed down through these steps.
 */
#include "restaurant/procedures/TablesProcedures.h"

#include "core/Currency.h"
#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "restaurant/RestaurantDay.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kAllocated = QStringLiteral("GetVendrixTablesDataset");
const QString kUnAllocated = QStringLiteral("GetVendrixTablesDatasetUnAllocated");

// A column of the result: its name and type, and what the statement reads for
// it with a table (T) and without one.
struct TTablesColumn {
    const char* Name;
    TFieldType Type;
    // May use the alias T, which exists only in the statement of the tables. L, CT, R, A, F and FO
    // are available on both sides.
    const char* OfTable;
    // May use the alias M, the reservation's main record, which only the statement without tables
    // joins; T must not appear here.
    const char* WithoutTable;
};

// The hotel's name: its sales channel customer (type 7).
constexpr const char* kHotelNameOfTable =
    "(SELECT HC.LASTNAME FROM Customer HC WHERE HC.CustomerTypeNumber = 7 AND COALESCE(HC.MARKASDELETED, 0) = 0"
    " AND HC.HotelNumber = T.HotelNumber ORDER BY HC.CustomerNumber LIMIT 1)";
// A booking without a table has no T to take the hotel from, so its reservation's hotel is used.
// Where several customers match, the lowest customer number wins.
constexpr const char* kHotelNameOfLine =
    "(SELECT HC.LASTNAME FROM Customer HC WHERE HC.CustomerTypeNumber = 7 AND COALESCE(HC.MARKASDELETED, 0) = 0"
    " AND HC.HotelNumber = M.HOTELNUMBER ORDER BY HC.CustomerNumber LIMIT 1)";
// The booking guest's first room of the reservation (number and name only when
// the overview shows them: {ROOMNUMBER} and {ROOMNAME} turn to NULL otherwise)
// and the first room line's product.
constexpr const char* kRoomNumber =
    "{ROOMNUMBER}(SELECT RO.Number FROM ReservationRoomLineXTab RX"
    " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
    " INNER JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
    " WHERE RX.ReferenceNumber = L.ReferenceNumber AND RX.GuestNumber = COALESCE(L.GuestNo, 0)"
    " ORDER BY RL.ScreenLine LIMIT 1)";
// Joins and sorts exactly like kRoomNumber, so that the name and the number describe the same
// room. Keep the two in step when changing either.
constexpr const char* kRoomName =
    "{ROOMNAME}(SELECT RO.Name FROM ReservationRoomLineXTab RX"
    " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
    " INNER JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
    " WHERE RX.ReferenceNumber = L.ReferenceNumber AND RX.GuestNumber = COALESCE(L.GuestNo, 0)"
    " ORDER BY RL.ScreenLine LIMIT 1)";
// Carries no placeholder, so it is read whatever the overview shows. It does not join Rooms: a
// room line that has no room assigned still gives its product, while kRoomNumber skips that line
// and takes the next one with a room.
constexpr const char* kRoomProduct =
    "(SELECT P.ProductName FROM ReservationRoomLineXTab RX"
    " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
    " INNER JOIN Products P ON P.ProductNumber = RL.ProductNumber"
    " WHERE RX.ReferenceNumber = L.ReferenceNumber AND RX.GuestNumber = COALESCE(L.GuestNo, 0)"
    " ORDER BY RL.ScreenLine LIMIT 1)";
// The booking guest's note pages; {HOTELKEY} narrows them to the reservation's
// hotel when notes are kept per hotel.
constexpr const char* kNote1 = "(SELECT MAX(N.Text) FROM ReservationNotes N WHERE N.ReferenceNumber = L.ReferenceNumber"
                               " AND N.GuestNumber = COALESCE(L.GuestNo, 0) AND N.NotePage = 1{HOTELKEY})";
// MAX without a GROUP BY returns one row in any case, so several notes on a page cannot make the
// subselect fail; the text that sorts highest is taken, and null when the page has none.
constexpr const char* kNote2 = "(SELECT MAX(N.Text) FROM ReservationNotes N WHERE N.ReferenceNumber = L.ReferenceNumber"
                               " AND N.GuestNumber = COALESCE(L.GuestNo, 0) AND N.NotePage = 2{HOTELKEY})";
constexpr const char* kNote3 = "(SELECT MAX(N.Text) FROM ReservationNotes N WHERE N.ReferenceNumber = L.ReferenceNumber"
                               " AND N.GuestNumber = COALESCE(L.GuestNo, 0) AND N.NotePage = 3{HOTELKEY})";
// Looks at the same three pages under the same {HOTELKEY} as the note columns, so the star agrees
// with the notes shown. Without an ELSE the column is null when no page has text.
constexpr const char* kNoteExists =
    "CASE WHEN EXISTS (SELECT 1 FROM ReservationNotes N WHERE N.ReferenceNumber = L.ReferenceNumber"
    " AND N.GuestNumber = COALESCE(L.GuestNo, 0) AND N.NotePage BETWEEN 1 AND 3"
    " AND COALESCE(N.Text, '') <> ''{HOTELKEY}) THEN '*' END";
// A booking at an open folio that sent a call note to the kitchen.
constexpr const char* kActiveKitchenNote =
    "CASE WHEN FO.OpenFolio = 1 AND EXISTS (SELECT 1 FROM KitchenStatement KS"
    " WHERE KS.FolioNumber = FO.FolioNumber AND COALESCE(KS.KitchenNoteNumber, 0) > 0) THEN 1 ELSE 0 END";
// The booking guest's arrangement lines of the day, one "time text" per line.
constexpr const char* kArrangementLineText =
    "CASE WHEN L.ReferenceNumber IS NULL THEN NULL ELSE"
    " GetArrangementLineText(CAST(:Day AS VARCHAR(8)), L.ReferenceNumber, COALESCE(L.GuestNo, 0)) END";

// A booking that reaches past midnight: the guest's lines of the next date as well.
constexpr const char* kArrangementLineText2 =
    "CASE WHEN L.ReferenceNumber IS NULL OR COALESCE(L.DepartureDate, '') <= CAST(:Day AS VARCHAR(8)) THEN NULL ELSE"
    " GetArrangementLineText(CAST(:NextDay AS VARCHAR(8)), L.ReferenceNumber, COALESCE(L.GuestNo, 0)) END";

// The summed columns come in the order Balance, Adults, Children1, Children2,
// IsOpenTable: the overview's group rows take the sums by position.
const TTablesColumn kColumns[] = {
    {"Index", ftInteger, "0", "0"},
    {"DoNotShow", ftBoolean, "0", "0"},
    {"ConferenceRoomNumber", ftInteger, "T.ConferenceRoomNumber", "NULL"},
    {"ConfRoomID", ftInteger, "T.ConferenceRoomNumber", "NULL"},
    {"Number", ftInteger, "T.Number", "NULL"},
    {"TableNumber", ftInteger, "T.Number", "NULL"},
    {"ChairNumber", ftInteger, "COALESCE(T.ChairNumber, 0)", "0"},
    {"TableName", ftString, "T.Name", "NULL"},
    {"TableDate", ftString, "SUBSTR(CAST(T.TableDate AS VARCHAR(30)), 1, 10)", "NULL"},
    {"HotelNumber", ftInteger, "T.HotelNumber", "M.HOTELNUMBER"},
    {"HotelName", ftString, kHotelNameOfTable, kHotelNameOfLine},
    {"ConferenceRoomTypeNumber", ftInteger, "T.ConferenceRoomTypeNumber", "L.BookedConferenceRoomTypeNumber"},
    {"Type", ftString, "CT.Type", "CT.Type"},
    {"Color", ftInteger, "T.Color", "NULL"},
    {"TablePax", ftInteger, "T.Pax", "NULL"},
    {"CollectsConferenceRoomNumber", ftInteger, "NULL", "NULL"},
    {"Status", ftInteger, "L.TableStatus", "L.TableStatus"},
    {"TableBooking", ftInteger, "L.TableBooking", "L.TableBooking"},
    {"ProductNumber", ftInteger, "L.ProductNumber", "L.ProductNumber"},
    {"PackageNumber", ftInteger, "L.PackageNumber", "L.PackageNumber"},
    {"ReservationConfLineNumber", ftInteger, "L.ReservationConfLineNumber", "L.ReservationConfLineNumber"},
    {"TableStatus", ftInteger, "L.TableStatus", "L.TableStatus"},
    {"Smoker", ftString,
     "CASE WHEN L.ReservationConfLineNumber IS NULL THEN NULL WHEN COALESCE(L.Smoker, 0) = 0"
     " THEN 'No' ELSE 'Yes' END",
     "CASE WHEN COALESCE(L.Smoker, 0) = 0 THEN 'No' ELSE 'Yes' END"},
    {"Balance", ftBCD, "NULL", "NULL"},
    {"Name", ftString, "A.LASTNAME", "A.LASTNAME"},
    {"ReferenceNumber", ftInteger, "L.ReferenceNumber", "L.ReferenceNumber"},
    {"GuestNo", ftInteger, "L.GuestNo", "L.GuestNo"},
    {"Adults", ftInteger, "L.Adults", "L.Adults"},
    {"Children1", ftInteger, "L.Children1", "L.Children1"},
    {"Children2", ftInteger, "L.Children2", "L.Children2"},
    {"ArrivalTime", ftString, "L.ArrivalTime", "L.ArrivalTime"},
    {"DepartureTime", ftString, "L.DepartureTime", "L.DepartureTime"},
    {"ArrivalDate", ftString, "L.ArrivalDate", "L.ArrivalDate"},
    {"DepartureDate", ftString, "L.DepartureDate", "L.DepartureDate"},
    {"RoomNumber", ftString, kRoomNumber, kRoomNumber},
    {"RoomName", ftString, kRoomName, kRoomName},
    {"GuestType", ftString, "R.GUESTTYPE", "R.GUESTTYPE"},
    {"Text", ftString, "R.GUESTTYPE", "R.GUESTTYPE"},
    {"CountryCode", ftString, "A.COUNTRYCODE", "A.COUNTRYCODE"},
    {"FolioNumber", ftInteger, "F.FolioNumber", "F.FolioNumber"},
    {"Note1", ftString, kNote1, kNote1},
    {"Note2", ftString, kNote2, kNote2},
    {"Note3", ftString, kNote3, kNote3},
    {"Text_1", ftString, kNote1, kNote1},
    {"Text_2", ftString, kNote2, kNote2},
    {"Text_3", ftString, kNote3, kNote3},
    {"NoteExists", ftString, kNoteExists, kNoteExists},
    {"Plenum", ftBoolean, "COALESCE(L.Plenum, CT.IsPlenum)", "L.Plenum"},
    {"IsOpenTable", ftInteger, "CASE WHEN FO.OpenFolio = 1 THEN 1 ELSE 0 END",
     "CASE WHEN FO.OpenFolio = 1 THEN 1 ELSE 0 END"},
    {"Segment", ftString, "R.MARKETSEGMENT", "R.MARKETSEGMENT"},
    {"PointOfSale", ftString, "R.POINTOFSALE", "R.POINTOFSALE"},
    {"PurposeCode", ftString, "R.PURPOSECODE", "R.PURPOSECODE"},
    {"Roomproduct", ftString, kRoomProduct, kRoomProduct},
    {"PHONE", ftString, "A.PHONE", "A.PHONE"},
    {"Cell", ftString, "A.Cell", "A.Cell"},
    {"ActiveKitchenNote", ftInteger, kActiveKitchenNote, kActiveKitchenNote},
    {"ArrangementLineText", ftString, kArrangementLineText, kArrangementLineText},
    {"ArrangementLineText2", ftString, kArrangementLineText2, kArrangementLineText2},
    {"LastKitchenNote", ftString, "NULL", "NULL"},
    {"LastKitchenStatement", ftInteger, "NULL", "NULL"},
    {"LastKitchenTime", ftDateTime, "NULL", "NULL"},
};

// Texts that may be long (the notes, the arrangement text) keep their length.
int ColumnSize(const TTablesColumn& AColumn)
{
    // Size matters for strings alone; the other types pass 0.
    if (AColumn.Type != ftString)
        return 0;
    const QLatin1String name(AColumn.Name);
    // The prefixes decide. "Note" covers Note1 to Note3 and also NoteExists, while "Text_" with
    // its underscore takes in Text_1 to Text_3 and leaves the plain Text column at 100. A new long
    // text column needs a matching name or a further test here, or it gets 100.
    return name.startsWith(QLatin1String("Note")) || name.startsWith(QLatin1String("Text_"))
                   || name.startsWith(QLatin1String("ArrangementLineText"))
               ? 8000
               : 100;
}

// The booking lines of the business day: from the day start on the day to the
// day start the next morning, in the given statuses.
const QString kLineOfDay = QStringLiteral(" AND COALESCE(L.TableBooking, 0) = 1 AND L.ReferenceNumber > 0"
                                          " AND ((L.ArrivalDate = :Day AND L.ArrivalTime >= :DayStart)"
                                          " OR (L.ArrivalDate = :NextDay AND L.ArrivalTime < :DayStart))"
                                          " AND COALESCE(L.TableStatus, 0) IN (%1)");

// Left joins throughout, so a booking without an address or a folio keeps its row. The name, phone
// and guest type come from guest 0 of the reservation, whereas the note, room and arrangement
// expressions follow the line's own GuestNo. In the statement of the tables this must come after
// kLineOfDay, whose leading AND continues the join condition of L.
const QString kGuest = QStringLiteral(
    " LEFT JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber AND R.GuestNumber = 0"
    " LEFT JOIN ReservationAddressXTab AX ON AX.REFERENCENUMBER = L.ReferenceNumber AND AX.GUESTNUMBER = 0"
    " AND AX.AddressTypeNumber = 1"
    " LEFT JOIN ReservationAddress A ON A.AddressNumber = AX.ADDRESSNUMBER"
    " LEFT JOIN FolioRestResTableChairsXTab F ON F.RestaurantReservationNumber = L.ReservationConfLineNumber"
    " LEFT JOIN Folios FO ON FO.FolioNumber = F.FolioNumber");

// Builds the SELECT list from one side of kColumns and resolves the placeholders in it. AOrigin
// becomes a leading SQL comment that names the statement. AOfTable must fit the FROM clause the
// caller appends, since it decides whether T or M is used.
QString Select(const QString& AOrigin, bool AOfTable, const TTablesShownColumns& AChoice)
{
    // Each note subselect gets this condition in place of {HOTELKEY}. It looks the hotel up
    // through ReservationMain by itself, because the statement of the tables has no M to refer to.
    const QString hotelKey = AChoice.NotesPerHotel ? QStringLiteral(
                                 " AND N.FK_HotelCustomerNumber = (SELECT HM.FkCustomerHotel"
                                 " FROM ReservationMain HM WHERE HM.REFERENCENUMBER = L.ReferenceNumber)")
                                                   : QString();
    QStringList columns;
    for (const TTablesColumn& column : kColumns) {
        QString expression = QLatin1String(AOfTable ? column.OfTable : column.WithoutTable);
        // A hidden column turns into NULL rather than being left out, since dropping it would
        // shift every later column against kColumns. The placeholder must stand at the very start
        // of the expression for this test to find it.
        if ((expression.startsWith(QLatin1String("{ROOMNUMBER}")) && !AChoice.ShowRoomNumber)
            || (expression.startsWith(QLatin1String("{ROOMNAME}")) && !AChoice.ShowRoomName))
            expression = QStringLiteral("NULL");
        // For a shown column just the marker goes and the subselect behind it stays.
        expression.remove(QStringLiteral("{ROOMNUMBER}"));
        expression.remove(QStringLiteral("{ROOMNAME}"));
        expression.replace(QStringLiteral("{HOTELKEY}"), hotelKey);
        // Columns are named by position: the third one becomes "T.ConferenceRoomNumber AS C2". The
        // reader fetches by index, so these names need not match kColumns. An expression must not
        // contain a percent sign followed by a digit, or the second arg() would take it for a
        // placeholder.
        columns << QStringLiteral("%1 AS C%2").arg(expression).arg(columns.size());
    }
    return QStringLiteral("/*%1*/SELECT ").arg(AOrigin) + columns.join(QStringLiteral(", "));
}

// Gives an empty string when the list has -1 as one of its entries, which the callers take as no
// filter. The comparison is by whole entry: "3,-1,7" means all, "3,-10" does not.
QString NumbersOrAll(const QString& AList, const QString& AMethod)
{
    const QString numbers = CheckedNumberList(AList, kAllocated, AMethod, true);
    return numbers.split(QLatin1Char(',')).contains(QStringLiteral("-1")) ? QString() : numbers;
}

} // namespace

QString TablesDatasetStatement(bool AOfTable, const QString& AStatusCSV, const QString& ATypeNumbers,
                               const QString& AHotelNumberCSV, const TTablesShownColumns& AChoice)
{
    // Goes through CheckedNumberList alone, not NumbersOrAll, so -1 among the statuses is an
    // ordinary value and does not stand for all of them.
    const QString statuses = CheckedNumberList(AStatusCSV, kAllocated, QStringLiteral("StatusCSV"), true);
    const QString types = NumbersOrAll(ATypeNumbers, QStringLiteral("TypeNumbers"));
    const QString hotels = NumbersOrAll(AHotelNumberCSV, QStringLiteral("HotelNumberCSV"));
    // Without statuses the condition becomes IN (-1), which keeps the SQL valid and matches just a
    // status of -1. A line with a null status counts as status 0. The window follows the business
    // day: with a day start of 06:00, a booking at 01:30 on the next date still belongs to this
    // day, and one at 07:00 does not.
    const QString lines = kLineOfDay.arg(statuses.isEmpty() ? QStringLiteral("-1") : statuses);
    if (AOfTable) {
        // The booking conditions sit in the ON clause of the left join to L, not in the WHERE.
        // Moved to the WHERE they would reject the null booking columns of a free table, and
        // tables without a booking would vanish from the overview.
        QString sql = Select(QStringLiteral("GetVendrixTablesDataset.Tables"), true, AChoice)
                      + QStringLiteral(" FROM ConferenceRooms T"
                                       " LEFT JOIN ConferenceRoomTypes CT"
                                       " ON CT.ConferenceRoomTypeNumber = T.ConferenceRoomTypeNumber"
                                       " LEFT JOIN ReservationConferenceLine L"
                                       " ON L.ConferenceRoomNumber = T.ConferenceRoomNumber")
                      + lines + kGuest
                      + QStringLiteral(" WHERE T.Istable = 1 AND COALESCE(T.MarkAsDeleted, 0) = 0"
                                       " AND SUBSTR(CAST(T.TableDate AS VARCHAR(30)), 1, 10) = :TableDay");
        // Type and hotel belong to the table here, so they go into the WHERE and restrict the
        // tables themselves.
        if (!types.isEmpty())
            sql += QStringLiteral(" AND T.ConferenceRoomTypeNumber IN (%1)").arg(types);
        if (!hotels.isEmpty())
            sql += QStringLiteral(" AND T.HotelNumber IN (%1)").arg(hotels);
        // The bookings of one table or chair come together in time order; ConferenceRoomNumber
        // separates tables that share a number. The date sorts before the time, so a booking at
        // 01:00 after midnight follows one at 23:00.
        return sql
               + QStringLiteral(" ORDER BY T.Number, T.ChairNumber, T.ConferenceRoomNumber, L.ArrivalDate,"
                                " L.ArrivalTime, L.ReservationConfLineNumber");
    }
    // Starts from the booking lines, so the same kLineOfDay text is a real filter in the WHERE
    // this time. The COALESCE accepts both a null and a 0 table number as not assigned.
    QString sql = Select(QStringLiteral("GetVendrixTablesDatasetUnAllocated.Lines"), false, AChoice)
                  + QStringLiteral(" FROM ReservationConferenceLine L"
                                   " LEFT JOIN ConferenceRoomTypes CT"
                                   " ON CT.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
                                   " LEFT JOIN ReservationMain M ON M.REFERENCENUMBER = L.ReferenceNumber")
                  + kGuest + QStringLiteral(" WHERE COALESCE(L.ConferenceRoomNumber, 0) = 0") + lines;
    // With no table to ask, the type is the one that was booked and the hotel is the
    // reservation's.
    if (!types.isEmpty())
        sql += QStringLiteral(" AND L.BookedConferenceRoomTypeNumber IN (%1)").arg(types);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND M.HOTELNUMBER IN (%1)").arg(hotels);
    return sql + QStringLiteral(" ORDER BY L.ArrivalDate, L.ArrivalTime, L.ReservationConfLineNumber");
}

// Brings a database value to the type its column declares, so that callers do not depend on how
// the driver delivers it. ftDateTime has no case of its own and comes back as text, like the
// strings.
QVariant ProcedureValue(const QVariant& AValue, TFieldType AType)
{
    if (AValue.isNull() || !AValue.isValid())
        return QVariant();
    switch (AType) {
    case ftInteger:
        return AValue.toInt();
    case ftBoolean:
        // The text "true" converts to the integer 0, so it needs its own comparison. 1 and "1"
        // pass the first test; the comparison with "true" is case-sensitive.
        return AValue.toInt() != 0 || AValue.toString() == QLatin1String("true");
    case ftFloat:
        return AValue.toDouble();
    case ftBCD:
        return QVariant::fromValue(TCurrency::VarToCurrencyDef(AValue, TCurrency()));
    default:
        return AValue.toString();
    }
}

namespace {

// The shared body of both procedures. It fills AParams.ResultRows with one row per row of the
// statement and returns 0; AOfTable has to agree with the parameter set the procedure was
// registered with.
int TablesOfDay(TDbState& AState, TProcParams& AParams, bool AOfTable)
{
    // Any time of day in StartDate is dropped; the business day is chosen by date alone.
    const QDate day = AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime().date();
    QList<TFieldDef> fields;
    for (const TTablesColumn& column : kColumns)
        fields << TFieldDef{QLatin1String(column.Name), column.Type, ColumnSize(column)};
    // AParams shares ownership of the row set, so the reference stays valid while the rows are
    // loaded and the caller can read them afterwards.
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    out.SetFields(fields);
    TTablesShownColumns choice;
    choice.ShowRoomNumber = AParams.ParamByName(QStringLiteral("ShowRoomNumber")).Value.toBool();
    choice.ShowRoomName = AParams.ParamByName(QStringLiteral("ShowRoomName")).Value.toBool();
    // Comes from the hotel setup and not from a parameter, so the caller cannot choose it.
    choice.NotesPerHotel = THotelSetupTX::SettingBool(hsNotesPerHotel, 0);
    TBaseQuery q(&AState);
    q.SetCommand(TablesDatasetStatement(AOfTable, AParams.ParamByName(QStringLiteral("StatusCSV")).AsString(),
                                        AParams.ParamByName(QStringLiteral("TypeNumbers")).AsString(),
                                        AParams.ParamByName(QStringLiteral("HotelNumberCSV")).AsString(), choice));
    // Written without separators, as the booking lines are compared with it as text; in this form
    // text order is also date order, which the DepartureDate test of ArrangementLineText2 relies
    // on.
    q.CommandParams().Set(QStringLiteral("Day"), day.toString(QStringLiteral("yyyyMMdd")));
    // addDays() carries over the end of a month or year, which adding 1 to the text would not.
    q.CommandParams().Set(QStringLiteral("NextDay"), day.addDays(1).toString(QStringLiteral("yyyyMMdd")));
    q.CommandParams().Set(QStringLiteral("DayStart"), RestaurantDayStart());
    // Bound for the tables alone, as the other statement has no :TableDay. It has dashes because
    // it is compared with the first ten characters of TableDate cast to text.
    if (AOfTable)
        q.CommandParams().Set(QStringLiteral("TableDay"), day.toString(QStringLiteral("yyyy-MM-dd")));
    q.Open();
    const int count = static_cast<int>(std::size(kColumns));
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList values;
        values.reserve(count);
        // Relies on Select having written one expression per entry of kColumns in the same order,
        // hidden ones included.
        for (int i = 0; i < count; ++i)
            values << ProcedureValue(q.FieldValue(i), kColumns[i].Type);
        out.LoadRow(values);
    }
    // Loading is done, so the cursor goes back to the first row for the caller.
    out.First();
    return 0;
}

// The names must match those TablesOfDay asks for. SeatingCSV is added at the end, which keeps the
// position of the others equal in both procedures.
std::vector<TProcParam> Params(bool AOfTable)
{
    std::vector<TProcParam> params = {TProcParam{QStringLiteral("StartDate"), ftDateTime, ptInput, QVariant()},
                                      TProcParam{QStringLiteral("CheckHalls"), ftBoolean, ptInput, false},
                                      TProcParam{QStringLiteral("StatusCSV"), ftString, ptInput, QString()},
                                      TProcParam{QStringLiteral("TypeNumbers"), ftString, ptInput, QString()},
                                      TProcParam{QStringLiteral("HotelNumberCSV"), ftString, ptInput, QString()},
                                      TProcParam{QStringLiteral("WareNumber"), ftInteger, ptInput, 0},
                                      TProcParam{QStringLiteral("ShowRoomNumber"), ftBoolean, ptInput, false},
                                      TProcParam{QStringLiteral("ShowRoomName"), ftBoolean, ptInput, false}};
    if (AOfTable)
        params.push_back(TProcParam{QStringLiteral("SeatingCSV"), ftString, ptInput, QString()});
    return params;
}

} // namespace

QStringList TablesDatasetColumns()
{
    QStringList names;
    for (const TTablesColumn& column : kColumns)
        names << QLatin1String(column.Name);
    return names;
}

void RegisterTablesProcedures()
{
    // The registry calls a function of state and parameters only, so the small lambdas here and
    // below supply the AOfTable flag. It must equal the one given to Params().
    TStoredProcRegistry::Register(
        kAllocated, Params(true),
        [](TDbState& AState, TProcParams& AParams) { return TablesOfDay(AState, AParams, true); }, true);
    TStoredProcRegistry::Register(
        kUnAllocated, Params(false),
        [](TDbState& AState, TProcParams& AParams) { return TablesOfDay(AState, AParams, false); }, true);
}

} // namespace vendrix
