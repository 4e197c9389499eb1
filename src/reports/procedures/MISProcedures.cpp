/*
 * Fills MISTable with turnover per day and answers the statistics procedures from it.
 * GenerateTurnoverMIS clears a period, writes the posted lines and adds the rows BookedFigures()
 * returns; the export procedures sum both kinds through MISTableView and leave their rows in
 * AParams.ResultRows. So CreateMISViews has to run before an export, and a period has to be
 * generated before it shows fresh figures. MISTable keeps its days as yyyyMMdd text, which lets
 * plain text comparison put them in order. RegisterMISProcedures makes the procedures callable by
 * name, along with IsDayRoom and a set of report names that throw.
 */
#include "reports/procedures/MISProcedures.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/SqlFunctions.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "folio/store/TaxAmountFX.h"
#include "reservations/procedures/MISBookedFigures.h"

#include <QDateTime>
#include <QStringList>
#include <sqlite3.h>

namespace vendrix {

const char* const kMISObjectsMigration = "MIS_OBJECTS";

namespace {

const QString kClass = QStringLiteral("MISProcedures");

// Brings a day parameter to the yyyyMMdd text that MISTable.DateStamp is compared with. Callers
// may pass a date, a date with time or a text, because some procedures declare their days as
// ftString and others as ftDateTime. An empty or null value gives an empty text, which
// GenerateTurnoverMIS tests for.
QString Day(const QVariant& AValue)
{
    // The time of day is dropped here, so a QDateTime of 5 March 2024 14:30 becomes 20240305. An
    // invalid date becomes an empty text.
    if (AValue.metaType().id() == QMetaType::QDateTime || AValue.metaType().id() == QMetaType::QDate)
        return AValue.toDate().toString(QStringLiteral("yyyyMMdd"));
    const QString text = AValue.toString().trimmed();
    // A dash in the fifth place marks the yyyy-MM-dd form: "2024-03-05 14:30" is cut to its first
    // ten characters and becomes 20240305. A text of that form that is no real date, such as
    // 2024-13-01, gives an empty text.
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-'))
        return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("yyyyMMdd"));
    // Other text is taken to start with yyyyMMdd already, so "20240305 1430" gives 20240305.
    // Nothing checks here that the eight characters are digits.
    return text.left(8);
}

// Reads a comma separated number parameter for use in an IN list. The list becomes part of the
// statement's text and not a bound parameter, so it has to pass CheckedNumberList before
// OptionalIn sees it; AProcedure is handed over with it to name the caller.
QString List(const TProcParams& AParams, const char* AName, const char* AProcedure)
{
    return CheckedNumberList(AParams.ParamByName(QLatin1String(AName)).AsString(), kClass, QLatin1String(AProcedure),
                             true);
}

// An empty list means no restriction, so the condition is left out altogether; IN () would be a
// syntax error in PostgreSQL. With the column C.HotelNumber and the list 1,2 the result is " AND
// C.HotelNumber IN (1,2)". The leading AND means the statement must already have a WHERE.
QString OptionalIn(const QString& AColumn, const QString& AList)
{
    return AList.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, AList);
}

// The days of two parameters as the 'yyyymmdd' texts the rows keep.
TSqlParams Days(const TProcParams& AParams, const char* AFrom, const char* ATo, const char* AFromAs, const char* AToAs)
{
    // The procedure's parameter names and the statement's differ, AStartDate becoming AStartDay
    // for example, so each caller names both. The names given as AFromAs and AToAs must be the
    // ones its SQL uses after the colon.
    TSqlParams days;
    days.Set(QLatin1String(AFromAs), Day(AParams.ParamByName(QLatin1String(AFrom)).Value));
    days.Set(QLatin1String(AToAs), Day(AParams.ParamByName(QLatin1String(ATo)).Value));
    return days;
}

// The rows the sold figures count: no provision, nothing booked on the waiting list.
const QString kSoldRows = QStringLiteral(" AND COALESCE(M.WareType, 0) NOT IN (10,11,12,13,14,15,16,17,18)")
                          + NotWaitingListSQL(QStringLiteral("M"));

// The rows of a select as the procedure's result, with the columns named.
std::shared_ptr<TRowSet> Rows(TDbState& AState, const QString& ASql, const TSqlParams& AParams,
                              const QList<TFieldDef>& AFields)
{
    // Values are read by position, not by name, so AFields must follow the order of the select's
    // columns and must not be longer than it. The whole result is copied into memory, so the
    // returned rows no longer depend on the query, which ends with this call.
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    for (const auto& item : AParams)
        q.CommandParams().Set(item.first, item.second);
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields(AFields);
    for (q.Open(); !q.Eof(); q.Next()) {
        QVariantList values;
        for (int i = 0; i < AFields.size(); ++i)
            values << q.FieldValue(i);
        rows->LoadRow(values);
    }
    return rows;
}

// These three helpers build the field definitions for Rows(). The size counts for text fields
// only, where it is the width of the column: 8 for a yyyyMMdd day, 6 for a month.
TFieldDef Text(const char* AName, int ASize = 50)
{
    return TFieldDef{QLatin1String(AName), ftString, ASize};
}

TFieldDef Whole(const char* AName)
{
    return TFieldDef{QLatin1String(AName), ftInteger, 0};
}

// Amounts use ftBCD, a decimal type, so that sums of money are not carried as binary fractions.
TFieldDef Money(const char* AName)
{
    return TFieldDef{QLatin1String(AName), ftBCD, 0};
}

// Revenue without VAT, with package, booked and posted.
const QString kRevenue = QStringLiteral("COALESCE(M.ActualPriceInclPackageExVat, 0) +"
                                        " COALESCE(M.BookedPriceInclPackageExVat, 0)");
// Posted and booked rooms are added because a MISTable row written by GenerateTurnoverMIS fills
// one side and sets the other to 0. The COALESCE on each part matters: in SQL a single NULL would
// turn the whole sum into NULL. Like kRevenue and kPersons, the text needs MISTable or its view
// under the alias M.
const QString kRooms = QStringLiteral("COALESCE(M.ActualNumberOfRooms, 0) + COALESCE(M.BookedNumberOfRooms, 0)");
// Adults and both groups of children count as one person each, whether posted or booked.
const QString kPersons = QStringLiteral(
    "COALESCE(M.ActualAdult, 0) + COALESCE(M.ActualChildren1, 0) + COALESCE(M.ActualChildren2, 0) +"
    " COALESCE(M.BookedAdult, 0) + COALESCE(M.BookedChildren1, 0) + COALESCE(M.BookedChildren2, 0)");

// ------------------------------------------------------------ IsDayRoom

bool DayRoom(const QString& AArrival, const QString& ADeparture, const QString& ADay)
{
    // A day room arrives and leaves on the same day, and that day is the one asked about. Arrival
    // and departure on 20240305 give true for 20240305 and false for 20240306; an empty arrival is
    // false even when all three texts are empty.
    return !AArrival.isEmpty() && AArrival == ADeparture && AArrival == ADay;
}

// sqlite3_value_text returns a null pointer for an SQL NULL, which becomes an empty text here.
// Cutting to eight characters drops a time that follows a yyyyMMdd day, as LEFT(..., 8) does in
// the PostgreSQL body.
QString SQLiteText(sqlite3_value* AValue)
{
    const unsigned char* text = sqlite3_value_text(AValue);
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)).trimmed().left(8) : QString();
}

void IsDayRoomSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // Arguments 0, 2 and 4 are the arrival date, the departure date and the day. Arguments 1 and 3
    // are the times, which do not affect the answer but keep their places in the signature.
    sqlite3_result_int(AContext, DayRoom(SQLiteText(AArgv[0]), SQLiteText(AArgv[2]), SQLiteText(AArgv[4])) ? 1 : 0);
}

// One definition carries both engines: the C++ callback for SQLite and the CREATE FUNCTION text
// for PostgreSQL. A change to the rule has to be made in DayRoom and in the SQL body alike, or the
// engines would answer differently. A NULL departure makes the SQL comparison NULL, so CASE falls
// to 0, just as the callback answers 0.
const TSqlFunction kIsDayRoom{
    QStringLiteral("IsDayRoom"), 5, &IsDayRoomSQLite,
    QStringLiteral("/*IsDayRoom.Create*/CREATE OR REPLACE FUNCTION IsDayRoom(AArrivalDate TEXT, AArrivalTime TEXT,"
                   " ADepartureDate TEXT, ADepartureTime TEXT, ADay TEXT) RETURNS INTEGER LANGUAGE sql IMMUTABLE AS"
                   " $body$ SELECT CASE WHEN COALESCE(TRIM(AArrivalDate), '') <> '' AND LEFT(TRIM(AArrivalDate), 8) ="
                   " LEFT(TRIM(ADepartureDate), 8) AND LEFT(TRIM(AArrivalDate), 8) = LEFT(TRIM(ADay), 8) THEN 1 ELSE 0"
                   " END $body$")};

// ------------------------------------------------------------ GenerateTurnoverMIS

// The posted figures: per day, hotel, reservation guest, folio, ware, account,
// product and package link the shown lines that are not payments and were not
// moved or deleted, a debit positive; a package part's amounts as package.
int GenerateTurnoverMIS(TDbState& AState, TProcParams& AParams)
{
    const TSqlDialect& dialect = AState.Dialect();
    // The period is settled in two steps. First the parameters are read as days; then the system
    // date replaces them or fills the gap, and a missing or reversed end is corrected. The later
    // statements see only from and to.
    QString from = Day(AParams.ParamByName(QStringLiteral("CalcMISFromDate")).Value);
    QString to = Day(AParams.ParamByName(QStringLiteral("CalcMISToDate")).Value);
    // With CalcSystemDateOnly the period is the system day alone and the dates passed in are
    // ignored. Without it, the system date only stands in for an empty start, and an end that was
    // passed in is kept.
    if (AParams.ParamByName(QStringLiteral("CalcSystemDateOnly")).AsBoolean() || from.isEmpty()) {
        TBaseQuery system(&AState);
        system.SetCommand(QStringLiteral("/*GenerateTurnoverMIS.SystemDate*/SELECT MAX(SystemDate) FROM System"));
        system.Open();
        // MAX without GROUP BY returns one row even from an empty table, with NULL in it, so an
        // empty System table leads to an empty text here as well.
        const QString systemDay = system.Eof() ? QString() : system.FieldValue(0).toString().trimmed();
        if (AParams.ParamByName(QStringLiteral("CalcSystemDateOnly")).AsBoolean())
            from = to = systemDay;
        else
            from = systemDay;
    }
    // An end that is missing or earlier than the start shrinks the period to the start day:
    // 20240510 to 20240501 becomes 20240510 alone. Text comparison is enough because yyyyMMdd
    // sorts like the dates.
    if (to.isEmpty() || to < from)
        to = from;
    TSqlParams period;
    period.Set(QStringLiteral("AFromDay"), from);
    period.Set(QStringLiteral("AToDay"), to);
    // Runs one statement with the period bound. It sets AFromDay and AToDay for every statement it
    // is given, so both the clearing and the insert work on exactly the same days; the delete must
    // come first, or it would remove the rows just written.
    const auto run = [&](const QString& ASql) {
        TBaseQuery q(&AState);
        q.SetCommand(ASql);
        for (const auto& item : period)
            q.CommandParams().Set(item.first, item.second);
        q.ExecSQL();
    };
    // A row marked read-only stays as it is.
    run(QStringLiteral("/*GenerateTurnoverMIS.Clear*/DELETE FROM MISTable WHERE DateStamp BETWEEN :AFromDay AND :AToDay"
                       " AND COALESCE(ReadOnly, 0) = 0"));
    // The expression that turns the transaction's date into day text comes from the dialect, since
    // the engines format dates differently. It is used both for the DayText column and for the
    // period condition, so a line is selected and stored under the same day.
    const QString day = dialect.DayTextSQL(QStringLiteral("T.DateStamp"));
    // A credit is turned negative, so a charge of 100 and its credit of 100 sum to 0 in the same
    // group.
    const QString price = QStringLiteral("(CASE WHEN T.Debit = 1 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END)");
    const QString vat = QStringLiteral("COALESCE(%1, 0)").arg(TaxAmountSQL(dialect, QStringLiteral("T")));
    // A line with a product link number above 0 is part of a package. This test decides whether
    // its amounts go to the package columns or the price columns, never to both, so the two can be
    // added later without counting a line twice.
    const QString package = QStringLiteral("COALESCE(T.ProductWareLinkNumber, 0) > 0");
    const QString pieces = QStringLiteral("(CASE WHEN T.Debit = 1 THEN T.Pieces ELSE -T.Pieces END)");
    // Only a product line that is not a package part counts rooms and persons. Otherwise a stay
    // with breakfast and parking as package parts would count its room three times.
    const QString stay = QStringLiteral("COALESCE(T.ProductNumber, 0) > 0 AND NOT (%1)").arg(package);
    // The room type booked on the guest's first room line.
    const QString roomType = QStringLiteral("COALESCE((SELECT RL.BookedTypeNumber FROM ReservationRoomLineXTab X"
                                            " INNER JOIN ReservationRoomline RL ON RL.LineNumber = X.LineNumber"
                                            " WHERE X.ReferenceNumber = F.ReferenceNumber AND X.GuestNumber ="
                                            " F.GuestNumber ORDER BY RL.LineNumber%1), 0)")
                                 .arg(dialect.RowLimitSQL(QStringLiteral("1")));
    // The inner select works out each line's day, sign and package split, and the outer one groups
    // and sums. The left joins keep lines without a folio or reservation, with reference and guest
    // 0, while a ware must have a group that is not a payment. ValueType becomes 1 for lines with
    // a product and 5 for the rest. The first arg call fills %1 to %9 and the second the three
    // lowest markers left, %10 to %12, so new markers need care with both calls. ReadOnly is
    // written as 0 so that the next run can replace the row.
    run(QStringLiteral(
            "/*GenerateTurnoverMIS.Actual*/INSERT INTO MISTable (DateStamp, HotelCustomerNumber, ReferenceNumber,"
            " GuestNumber, FolioNumber, AccountNumber, WareNumber, WareGroupNumber, WareType, ProductNumber,"
            " ProductWareLinkNumber, DepartmentNumber, ValueType, IsPackage, SegmentNumber, PointOfSaleNumber,"
            " RoomTypeNumber, ReservationStatus, OwnerReservation, CorrectionDeleted, CorrectionMoved, ReadOnly,"
            " ActualWareCount, ActualPrice, ActualVatOfPrice, ActualPackage, ActualVatOfPackage, ActualNumberOfRooms,"
            " ActualAdult, ActualChildren1, ActualChildren2, BookedWareCount, BookedPrice, BookedVatOfPrice,"
            " BookedPackage, BookedVatOfPackage, BookedNumberOfRooms, BookedAdult, BookedChildren1, BookedChildren2)"
            " SELECT L.DayText, L.HotelCustomerNumber, L.ReferenceNumber, L.GuestNumber, L.FolioNumber,"
            " L.AccountNumber, L.WareNumber, L.WareGroupNumber, L.WareType, L.ProductNumber, L.ProductWareLinkNumber,"
            " L.DepartmentNumber, CASE WHEN COALESCE(L.ProductNumber, 0) > 0 THEN 1 ELSE 5 END, L.IsPackage,"
            " L.SegmentNumber, L.PointOfSaleNumber, L.RoomTypeNumber, L.ReservationStatus, L.OwnerReservation, 0, 0,"
            " 0, SUM(L.Pieces),"
            " %1, %2, %3, %4, SUM(L.Rooms), SUM(L.Adult), SUM(L.Children1), SUM(L.Children2),"
            " 0, 0, 0, 0, 0, 0, 0, 0, 0"
            " FROM (SELECT %5 AS DayText, T.HotelCustomerNumber, COALESCE(F.ReferenceNumber, 0) AS ReferenceNumber,"
            " COALESCE(F.GuestNumber, 0) AS GuestNumber, T.FolioNumber, T.AccountNumber, T.WareNumber,"
            " W.WareGroupNumber, W.Type AS WareType, T.ProductNumber, COALESCE(T.ProductWareLinkNumber, 0) AS"
            " ProductWareLinkNumber, T.FK_DepartmentNumber AS DepartmentNumber, CASE WHEN %6 THEN 1 ELSE 0 END AS"
            " IsPackage, COALESCE(R.MarketSegment, 0) AS SegmentNumber, COALESCE(R.PointOfSale, 0) AS"
            " PointOfSaleNumber, %11 AS RoomTypeNumber, R.Status AS ReservationStatus, %12 AS OwnerReservation,"
            " %7 AS Pieces,"
            " CASE WHEN %6 THEN 0 ELSE %8 END AS Price, CASE WHEN %6 THEN 0 ELSE %9 END AS Vat,"
            " CASE WHEN %6 THEN %8 ELSE 0 END AS Package, CASE WHEN %6 THEN %9 ELSE 0 END AS PackageVat,"
            " CASE WHEN %10 THEN %7 ELSE 0 END AS Rooms, CASE WHEN %10 THEN COALESCE(T.PAXadult, 0) ELSE 0 END AS"
            " Adult, CASE WHEN %10 THEN COALESCE(T.PAXchild1, 0) ELSE 0 END AS Children1,"
            " CASE WHEN %10 THEN COALESCE(T.PAXchild2, 0) ELSE 0 END AS Children2"
            " FROM Transactions T INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
            " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber AND WG.Payment <> 1"
            " LEFT JOIN Folios F ON F.FolioNumber = T.FolioNumber"
            " LEFT JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber AND R.GuestNumber = F.GuestNumber"
            " WHERE T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND %5 BETWEEN :AFromDay AND :AToDay) L"
            " GROUP BY L.DayText, L.HotelCustomerNumber, L.ReferenceNumber, L.GuestNumber, L.FolioNumber,"
            " L.AccountNumber, L.WareNumber, L.WareGroupNumber, L.WareType, L.ProductNumber,"
            " L.ProductWareLinkNumber, L.DepartmentNumber, L.IsPackage, L.SegmentNumber, L.PointOfSaleNumber,"
            " L.RoomTypeNumber, L.ReservationStatus, L.OwnerReservation")
            .arg(dialect.MoneySumSQL(QStringLiteral("L.Price")), dialect.MoneySumSQL(QStringLiteral("L.Vat")),
                 dialect.MoneySumSQL(QStringLiteral("L.Package")), dialect.MoneySumSQL(QStringLiteral("L.PackageVat")),
                 day, package, pieces, price, vat)
            .arg(stay, roomType,
                 OwnerStaySQL(QStringLiteral("COALESCE(F.ReferenceNumber, 0)"),
                              QStringLiteral("COALESCE(F.GuestNumber, 0)"))));
    // The booked figures of the days, as the reservations know them.
    for (const TMISBookedRow& row : BookedFigures().Get()(&AState, QDate::fromString(from, QStringLiteral("yyyyMMdd")),
                                                          QDate::fromString(to, QStringLiteral("yyyyMMdd")))) {
        // Each booked row is inserted as it comes, without grouping, next to the posted rows of
        // the same day. The posted columns are all 0 and BookedWareCount is 1, so the sums over
        // both sides stay correct. As the clearing above removed the earlier rows not marked
        // read-only, a repeated run does not pile them up.
        TBaseQuery insert(&AState);
        insert.SetCommand(QStringLiteral(
            "/*GenerateTurnoverMIS.Booked*/INSERT INTO MISTable (DateStamp, HotelCustomerNumber, ReferenceNumber,"
            " GuestNumber, ProductNumber, WareNumber, AccountNumber, ValueType, IsPackage, SegmentNumber,"
            " PointOfSaleNumber, RoomTypeNumber,"
            " ReservationStatus, OwnerReservation, CorrectionDeleted, CorrectionMoved, ReadOnly, ActualWareCount,"
            " ActualPrice, ActualVatOfPrice, ActualPackage, ActualVatOfPackage, ActualNumberOfRooms, ActualAdult,"
            " ActualChildren1, ActualChildren2, BookedWareCount, BookedPrice, BookedVatOfPrice, BookedPackage,"
            " BookedVatOfPackage, BookedNumberOfRooms, BookedAdult, BookedChildren1, BookedChildren2)"
            " VALUES (:ADay, :AHotel, :ARef, :AGuest, :AProduct, :AWare, :AAccount, :AValueType, :APackageRow,"
            " :ASegment, :APointOfSale,"
            " :ARoomType, :AStatus, :AOwner, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, :APrice, :AVat, :APackage,"
            " :APackageVat, :ARooms, :AAdult, :AChildren1, :AChildren2)"));
        TSqlParams& p = insert.CommandParams();
        p.Set(QStringLiteral("ADay"), row.Day.toString(QStringLiteral("yyyyMMdd")));
        p.Set(QStringLiteral("AHotel"), row.HotelCustomerNumber);
        p.Set(QStringLiteral("ARef"), row.ReferenceNumber);
        p.Set(QStringLiteral("AGuest"), row.GuestNumber);
        p.Set(QStringLiteral("AProduct"), row.ProductNumber);
        // A booked row may have no ware or account. NULL is stored then and not 0, so the column
        // does not point to a number that does not exist.
        p.Set(QStringLiteral("AWare"), row.WareNumber > 0 ? QVariant(row.WareNumber) : QVariant());
        p.Set(QStringLiteral("AAccount"), row.AccountNumber > 0 ? QVariant(row.AccountNumber) : QVariant());
        p.Set(QStringLiteral("AValueType"), row.ValueType);
        p.Set(QStringLiteral("APackageRow"), row.IsPackage ? 1 : 0);
        p.Set(QStringLiteral("ASegment"), row.SegmentNumber);
        p.Set(QStringLiteral("APointOfSale"), row.PointOfSaleNumber);
        p.Set(QStringLiteral("ARoomType"), row.RoomTypeNumber);
        p.Set(QStringLiteral("AStatus"), row.ReservationStatus);
        p.Set(QStringLiteral("AOwner"), row.OwnerReservation ? 1 : 0);
        // Amounts go through the dialect's CurrencyParam so that they are stored in the form the
        // engine's money columns expect, the same form MoneySumSQL sums later.
        p.Set(QStringLiteral("APrice"), dialect.CurrencyParam(row.Price));
        p.Set(QStringLiteral("AVat"), dialect.CurrencyParam(row.VatOfPrice));
        p.Set(QStringLiteral("APackage"), dialect.CurrencyParam(row.Package));
        p.Set(QStringLiteral("APackageVat"), dialect.CurrencyParam(row.VatOfPackage));
        p.Set(QStringLiteral("ARooms"), row.Rooms);
        p.Set(QStringLiteral("AAdult"), row.Adult);
        p.Set(QStringLiteral("AChildren1"), row.Children1);
        p.Set(QStringLiteral("AChildren2"), row.Children2);
        insert.ExecSQL();
    }
    return 0;
}

// ------------------------------------------------------------ export procedures

int Revenue(TDbState& AState, TProcParams& AParams)
{
    // ValueType 1 goes to RoomRevenue and everything else to OtherRevenue, so the two always add
    // up to TotalRevenue. Both days are included. A day without matching rows does not appear at
    // all, rather than appearing with 0.
    const TSqlDialect& d = AState.Dialect();
    const TSqlParams p = Days(AParams, "AStartDate", "AEndDate", "AStartDay", "AEndDay");
    AParams.ResultRows = Rows(
        AState,
        QStringLiteral("/*Revenue*/SELECT C.HotelNumber, M.DateStamp, %1 AS RoomRevenue, %2 AS OtherRevenue,"
                       " %3 AS TotalRevenue FROM MISTableView M INNER JOIN Customer C ON C.CustomerNumber ="
                       " M.HotelCustomerNumber WHERE M.DateStamp BETWEEN :AStartDay AND :AEndDay")
                .arg(d.MoneySumSQL(QStringLiteral("CASE WHEN M.ValueType = 1 THEN %1 ELSE 0 END").arg(kRevenue)),
                     d.MoneySumSQL(QStringLiteral("CASE WHEN M.ValueType = 1 THEN 0 ELSE %1 END").arg(kRevenue)),
                     d.MoneySumSQL(kRevenue))
            + OptionalIn(QStringLiteral("C.HotelNumber"), List(AParams, "AHotelNumberStr", "Revenue")) + kSoldRows
            + QStringLiteral(" GROUP BY C.HotelNumber, M.DateStamp ORDER BY C.HotelNumber, M.DateStamp"),
        p,
        {Whole("HotelNumber"), Text("DateStamp", 8), Money("RoomRevenue"), Money("OtherRevenue"),
         Money("TotalRevenue")});
    return 0;
}

int SoldRoom(TDbState& AState, TProcParams& AParams)
{
    // Only rows of ValueType 1 count here, so RoomRevenue agrees with the column of that name in
    // Revenue for the same days and hotels. The plain rows are built first in either case; the HQ
    // Plus form is derived from them.
    const TSqlDialect& d = AState.Dialect();
    const TSqlParams p = Days(AParams, "AStartDate", "AEndDate", "AStartDay", "AEndDay");
    const auto rows = Rows(
        AState,
        QStringLiteral("/*SoldRoom*/SELECT C.HotelNumber, M.DateStamp, SUM(%1) AS RoomsSold, SUM(%2) AS Persons,"
                       " %3 AS RoomRevenue FROM MISTableView M INNER JOIN Customer C ON C.CustomerNumber ="
                       " M.HotelCustomerNumber WHERE M.ValueType = 1 AND M.DateStamp BETWEEN :AStartDay AND :AEndDay")
                .arg(kRooms, kPersons, d.MoneySumSQL(kRevenue))
            + OptionalIn(QStringLiteral("C.HotelNumber"), List(AParams, "AHotelNumberStr", "SoldRoom")) + kSoldRows
            + QStringLiteral(" GROUP BY C.HotelNumber, M.DateStamp ORDER BY C.HotelNumber, M.DateStamp"),
        p, {Whole("HotelNumber"), Text("DateStamp", 8), Whole("RoomsSold"), Whole("Persons"), Money("RoomRevenue")});
    // The plain form hands out the rows as selected, with the day as yyyyMMdd and the number of
    // persons.
    if (!AParams.ParamByName(QStringLiteral("AAsHQPlus")).AsBoolean()) {
        AParams.ResultRows = rows;
        return 0;
    }
    // The HQ Plus form: the day as yyyy-mm-dd and the average rate per sold room.
    auto hq = std::make_shared<TRowSet>();
    // This form leaves out the persons and puts the date first. The loop below reads the plain
    // rows by position: 0 hotel, 1 day, 2 rooms sold, 4 revenue, so a change to the select's
    // columns must be followed here.
    hq->SetFields(
        {Text("Date", 10), Whole("HotelNumber"), Whole("RoomsSold"), Money("RoomRevenue"), Money("AverageRate")});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int sold = rows->FieldValue(2).toInt();
        const TCurrency revenue = TCurrency::VarToCurrencyDef(rows->FieldValue(4), TCurrency());
        // A day can have revenue but no sold rooms; the average is 0 then, which avoids dividing
        // by zero. Otherwise it is rounded to a multiple of 100 units in whole numbers: 1000000
        // units over 3 rooms give 333333, plus 50 is 333383, and dividing and multiplying by 100
        // leaves 333300.
        const TCurrency average = sold == 0 ? TCurrency()
                                            : TCurrency::FromUnits((revenue.Units() / sold + 50) / 100 * 100);
        hq->LoadRow({QDate::fromString(rows->FieldValue(1).toString(), QStringLiteral("yyyyMMdd"))
                         .toString(QStringLiteral("yyyy-MM-dd")),
                     rows->FieldValue(0), sold, QVariant::fromValue(revenue), QVariant::fromValue(average)});
    }
    AParams.ResultRows = hq;
    return 0;
}

int MISBookedPerDay(TDbState& AState, TProcParams& AParams)
{
    const TSqlDialect& d = AState.Dialect();
    // The end day is not included here, unlike in Revenue, SoldRoom and OTAInsight: from 20240501
    // to 20240503 covers the 1st and 2nd only, and equal days give no rows. The amounts come from
    // BookedPriceInclPackage and so contain VAT, while the other exports use kRevenue without it.
    const TSqlParams p = Days(AParams, "AFromDate", "AToDate", "AFromDay", "AToDay");
    AParams.ResultRows = Rows(
        AState,
        QStringLiteral(
            "/*MISBookedPerDay*/SELECT M.HotelCustomerNumber, M.DateStamp, SUM(COALESCE(M.BookedNumberOfRooms,"
            " 0)) AS BookedRooms, SUM(COALESCE(M.BookedAdult, 0) + COALESCE(M.BookedChildren1, 0) +"
            " COALESCE(M.BookedChildren2, 0)) AS BookedPersons, %1 AS BookedRevenue FROM MISTableView M"
            " WHERE M.DateStamp >= :AFromDay AND M.DateStamp < :AToDay")
                .arg(d.MoneySumSQL(QStringLiteral("COALESCE(M.BookedPriceInclPackage, 0)")))
            + OptionalIn(QStringLiteral("M.HotelCustomerNumber"),
                         List(AParams, "AHotelCustomerNumberCSV", "MISBookedPerDay"))
            + kSoldRows
            + QStringLiteral(
                " GROUP BY M.HotelCustomerNumber, M.DateStamp ORDER BY M.HotelCustomerNumber, M.DateStamp"),
        p,
        {Whole("HotelCustomerNumber"), Text("DateStamp", 8), Whole("BookedRooms"), Whole("BookedPersons"),
         Money("BookedRevenue")});
    return 0;
}

int OTAInsight(TDbState& AState, TProcParams& AParams)
{
    const TSqlDialect& d = AState.Dialect();
    // Like SoldRoom but split by room type as well, with both days included. The two hotel lists
    // filter different columns, the hotel number and the customer number; when both are given a
    // row has to satisfy both.
    const TSqlParams p = Days(AParams, "AFromDate", "AToDate", "AFromDay", "AToDay");
    AParams.ResultRows = Rows(
        AState,
        QStringLiteral("/*OTAInsight*/SELECT C.HotelNumber, M.DateStamp, M.RoomTypeNumber, SUM(%1) AS RoomsSold,"
                       " %2 AS Revenue FROM MISTableView M INNER JOIN Customer C ON C.CustomerNumber ="
                       " M.HotelCustomerNumber WHERE M.ValueType = 1 AND M.DateStamp BETWEEN :AFromDay AND :AToDay")
                .arg(kRooms, d.MoneySumSQL(kRevenue))
            + OptionalIn(QStringLiteral("C.HotelNumber"), List(AParams, "AHotelNumberCSV", "OTAInsight"))
            + OptionalIn(QStringLiteral("M.HotelCustomerNumber"),
                         List(AParams, "AHotelCustomerNumberCSV", "OTAInsight"))
            + kSoldRows
            + QStringLiteral(" GROUP BY C.HotelNumber, M.DateStamp, M.RoomTypeNumber ORDER BY C.HotelNumber,"
                             " M.DateStamp, M.RoomTypeNumber"),
        p, {Whole("HotelNumber"), Text("DateStamp", 8), Whole("RoomTypeNumber"), Whole("RoomsSold"), Money("Revenue")});
    return 0;
}

// The order book: the days from the hotel's system date on.
const QString kFromSystemDate = QStringLiteral(" WHERE M.DateStamp >= (SELECT MAX(S.SystemDate) FROM System S)");

int OrderBookSaleReport(TDbState& AState, TProcParams& AParams)
{
    // The first six characters of the day are the month, so 20240517 counts under 202405. There is
    // no end day, and the month of the system date holds only its days from that date on. The
    // empty parameter set is enough because the start comes from a subquery.
    AParams.ResultRows = Rows(
        AState,
        QStringLiteral("/*OrderBookSaleReport*/SELECT SUBSTR(M.DateStamp, 1, 6) AS Month, SUM(%1) AS Rooms,"
                       " SUM(%2) AS Persons, %3 AS Revenue FROM MISTableView M")
                .arg(kRooms, kPersons, AState.Dialect().MoneySumSQL(kRevenue))
            + kFromSystemDate + kSoldRows
            + QStringLiteral(" GROUP BY SUBSTR(M.DateStamp, 1, 6) ORDER BY SUBSTR(M.DateStamp, 1, 6)"),
        {}, {Text("Month", 6), Whole("Rooms"), Whole("Persons"), Money("Revenue")});
    return 0;
}

// The order book by an address of the reservation: the company of the
// reservation head (address type 2) or the guest's own contact (type 1).
int OrderBookByAddress(TDbState& AState, TProcParams& AParams, bool ACompany)
{
    // For the company, guest number 0 ties each row of a reservation to the address of its head,
    // so all its guests count for the head's company. For the contact, the row's own guest number
    // is used, so each guest counts under their own address.
    const QString guest = ACompany ? QStringLiteral("0") : QStringLiteral("M.GuestNumber");
    // A contact reads "Berg, Anna", or just "Berg" without a first name, so no comma is left
    // dangling. The COALESCE keeps a NULL last name from turning the whole text into NULL.
    const QString name = ACompany
                             ? QStringLiteral("COALESCE(A.LASTNAME, '')")
                             : QStringLiteral(
                                 "COALESCE(A.LASTNAME, '') || CASE WHEN COALESCE(A.FIRSTNAME, '') <> '' THEN ', ' ||"
                                 " A.FIRSTNAME ELSE '' END");
    // The inner joins leave out rows whose reservation has no address of the wanted type, so the
    // totals can be lower than those of OrderBookSaleReport. Grouping uses link and name together:
    // addresses without a link share number 0 but stay apart by name. The first arg call fills %1
    // to %6, and the second puts the address type into %7.
    AParams.ResultRows = Rows(
        AState,
        QStringLiteral("/*OrderBookByAddress*/SELECT COALESCE(A.LINK, 0) AS %1Number, %2 AS %1Name, SUM(%3) AS Rooms,"
                       " SUM(%4) AS Persons, %5 AS Revenue FROM MISTableView M INNER JOIN ReservationAddressXTab X ON"
                       " X.ReferenceNumber = M.ReferenceNumber AND X.GuestNumber = %6 AND X.AddressTypeNumber = %7"
                       " INNER JOIN ReservationAddress A ON A.AddressNumber = X.AddressNumber")
                .arg(ACompany ? QStringLiteral("Company") : QStringLiteral("Contact"), name, kRooms, kPersons,
                     AState.Dialect().MoneySumSQL(kRevenue), guest)
                .arg(ACompany ? 2 : 1)
            + kFromSystemDate + kSoldRows
            + QStringLiteral(" GROUP BY COALESCE(A.LINK, 0), %1 ORDER BY %1, COALESCE(A.LINK, 0)").arg(name),
        {},
        {Whole(ACompany ? "CompanyNumber" : "ContactNumber"), Text(ACompany ? "CompanyName" : "ContactName", 100),
         Whole("Rooms"), Whole("Persons"), Money("Revenue")});
    return 0;
}

// A report procedure whose report this module does not run.
TStoredProcFunction NotAvailable(const QString& AName)
{
    // The lambda keeps its own copy of the name, since it is stored in the registry and runs long
    // after this function has returned. Calling such a procedure raises an exception with its name
    // instead of returning an empty result that could pass for a report without figures.
    return [AName](TDbState&, TProcParams&) -> int {
        throw EOrvantaException(AName, QStringLiteral("Run"), QStringLiteral("not available in this module"));
    };
}

// Builds an input parameter with no value set.
TProcParam In(const char* AName, TFieldType AType)
{
    return TProcParam{QLatin1String(AName), AType, ptInput, {}};
}

// Turns a short list of names and types into parameter definitions, keeping the order in which
// they are written.
std::vector<TProcParam> Inputs(std::initializer_list<std::pair<const char*, TFieldType>> AParams)
{
    std::vector<TProcParam> params;
    for (const auto& [name, type] : AParams)
        params.push_back(In(name, type));
    return params;
}

} // namespace

// Builds the two views over MISTable again from scratch. It can be run repeatedly because it drops
// them first. PostgreSQL fixes the columns of M.* when a view is created, so after MISTable gains
// a column the views have to be created anew to show it.
void CreateMISViews(TDbState& AState)
{
    const QString origin = QStringLiteral("/*MISProcedures.CreateViews*/");
    AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS MISTablePackSum"));
    AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS MISTableView"));
    QStringList derived;
    // The same six columns are derived for the posted and the booked side. With price 100, package
    // 20, VAT of price 10 and VAT of package 2, PriceInclPackage is 120, PriceInclPackageExVat
    // 108, PriceExPackageExVat 90 and OnlyPackageExVat 18. The stored amounts therefore contain
    // VAT. NULL parts count as 0, so one missing amount does not blank the others.
    for (const char* kind : {"Actual", "Booked"}) {
        const QString k = QLatin1String(kind);
        const QString price = QStringLiteral("COALESCE(M.%1Price, 0)").arg(k);
        const QString package = QStringLiteral("COALESCE(M.%1Package, 0)").arg(k);
        const QString priceVat = QStringLiteral("COALESCE(M.%1VatOfPrice, 0)").arg(k);
        const QString packageVat = QStringLiteral("COALESCE(M.%1VatOfPackage, 0)").arg(k);
        derived << QStringLiteral("%1 + %2 AS %3PriceInclPackage").arg(price, package, k)
                << QStringLiteral("%1 AS %2PriceExPackage").arg(price, k)
                << QStringLiteral("%1 AS %2OnlyPackage").arg(package, k)
                << QStringLiteral("%1 + %2 - %3 - %4 AS %5PriceInclPackageExVat")
                       .arg(price, package, priceVat, packageVat, k)
                << QStringLiteral("%1 - %2 AS %3PriceExPackageExVat").arg(price, priceVat, k)
                << QStringLiteral("%1 - %2 AS %3OnlyPackageExVat").arg(package, packageVat, k);
    }
    // The derived columns follow those of the table, so the exports can read both through the
    // alias M. kRevenue relies on the names made here: renaming a suffix above breaks the exports
    // when they run, not when they are compiled.
    AState.Execute(origin
                   + QStringLiteral("CREATE VIEW MISTableView AS SELECT M.*, %1 FROM MISTable M")
                         .arg(derived.join(QStringLiteral(", "))));
    AState.Execute(origin
                   + QStringLiteral("CREATE VIEW MISTablePackSum AS SELECT ProductWareLinkNumber,"
                                    " SUM(COALESCE(ActualPrice, 0)) AS PackageSum, SUM(COALESCE(ActualVatOfPrice, 0))"
                                    " AS PackageVatOfSum FROM MISTable WHERE IsPackage = 1 GROUP BY"
                                    " ProductWareLinkNumber"));
}

// Returns the same definition that RegisterMISProcedures registers, by reference to an object that
// lives as long as the program.
const TSqlFunction& IsDayRoomFunction()
{
    return kIsDayRoom;
}

void RegisterMISProcedures()
{
    // The declared parameter names must match those the procedures read with ParamByName, since
    // nothing ties them together at compile time. The final true is passed for the procedures that
    // hand back ResultRows; GenerateTurnoverMIS writes to MISTable and goes without it.
    TSqlFunctionRegistry::Register(kIsDayRoom);
    TStoredProcRegistry::Register(QStringLiteral("GenerateTurnoverMIS"),
                                  Inputs({{"DayProduct", ftBoolean},
                                          {"SameVAT", ftBoolean},
                                          {"GetVATFrom", ftInteger},
                                          {"CalcMISFromDate", ftString},
                                          {"CalcSystemDateOnly", ftBoolean},
                                          {"CalcOnlyChangedReservations", ftBoolean},
                                          {"CalcMISToDate", ftString}}),
                                  &GenerateTurnoverMIS);
    TStoredProcRegistry::Register(
        QStringLiteral("Revenue"),
        Inputs({{"AHotelNumberStr", ftString}, {"AStartDate", ftString}, {"AEndDate", ftString}}), &Revenue, true);
    TStoredProcRegistry::Register(QStringLiteral("SoldRoom"),
                                  Inputs({{"AHotelNumberStr", ftString},
                                          {"AStartDate", ftString},
                                          {"AEndDate", ftString},
                                          {"AAsHQPlus", ftBoolean}}),
                                  &SoldRoom, true);
    TStoredProcRegistry::Register(
        QStringLiteral("MISBookedPerDay"),
        Inputs({{"AFromDate", ftDateTime}, {"AToDate", ftDateTime}, {"AHotelCustomerNumberCSV", ftString}}),
        &MISBookedPerDay, true);
    TStoredProcRegistry::Register(QStringLiteral("OTAInsight"),
                                  Inputs({{"AHotelNumberCSV", ftString},
                                          {"AHotelCustomerNumberCSV", ftString},
                                          {"AFromDate", ftDateTime},
                                          {"AToDate", ftDateTime}}),
                                  &OTAInsight, true);
    TStoredProcRegistry::Register(QStringLiteral("OrderBookSaleReport"), {}, &OrderBookSaleReport, true);
    // The company and contact reports share OrderBookByAddress; the small lambdas fix its last
    // argument, because a registered procedure takes only the state and the parameters.
    TStoredProcRegistry::Register(
        QStringLiteral("OrderBookCompanyReport"), {},
        [](TDbState& AState, TProcParams& AParams) { return OrderBookByAddress(AState, AParams, true); }, true);
    TStoredProcRegistry::Register(
        QStringLiteral("OrderBookContactReport"), {},
        [](TDbState& AState, TProcParams& AParams) { return OrderBookByAddress(AState, AParams, false); }, true);
    // The report procedures no report of this module runs.
    const auto unavailable = [](const char* AName, std::vector<TProcParam> AParams) {
        // The names are registered with their full parameter lists, so a call finds the procedure
        // and then gets the exception from NotAvailable.
        TStoredProcRegistry::Register(QLatin1String(AName), std::move(AParams), NotAvailable(QLatin1String(AName)),
                                      true);
    };
    unavailable("MISDeletedReport", Inputs({{"AHotelCustomerNumberCSV", ftString},
                                            {"ASegmentNumberCSV", ftString},
                                            {"ACountryNumberCSV", ftString},
                                            {"ARefNumberCSV", ftString},
                                            {"AResStatusCSV", ftString},
                                            {"AFromDate", ftDateTime},
                                            {"AToDate", ftDateTime},
                                            {"AInclVAT", ftBoolean},
                                            {"AInclPackage", ftBoolean},
                                            {"AInclFolioAmount", ftBoolean},
                                            {"ABasedOnArrival", ftBoolean},
                                            {"AIncludeProvision", ftBoolean},
                                            {"AExcludeRefNumbers", ftBoolean}}));
    // Both month reports take the same parameters, except that the history form has ARunDate as
    // its fourth, between the number lists and the period. That makes nine parameters without
    // history and ten with it.
    const auto month = [](bool AHistory) {
        std::vector<TProcParam> params = Inputs(
            {{"AHotelCustomerNumberCSV", ftString}, {"AHotelNumberCSV", ftString}, {"ASegmentNumberCSV", ftString}});
        if (AHistory)
            params.push_back(In("ARunDate", ftDateTime));
        for (TProcParam& p : Inputs({{"AFromDate", ftDateTime},
                                     {"AToDate", ftDateTime},
                                     {"AInclVAT", ftBoolean},
                                     {"AInclPackage", ftBoolean},
                                     {"AMISValueType", ftString},
                                     {"AInclCorrection", ftBoolean}}))
            params.push_back(p);
        return params;
    };
    unavailable("MISMonthReport", month(false));
    unavailable("MISMonthReportHistory", month(true));
    unavailable("KeyFigureReport", Inputs({{"AHotelCustomerNumberCSV", ftString},
                                           {"AFromDate", ftString},
                                           {"AToDate", ftString},
                                           {"AInclVAT", ftBoolean},
                                           {"AInclPackage", ftBoolean},
                                           {"AIncludeProvision", ftBoolean},
                                           {"AInclCorrection", ftBoolean},
                                           {"ABudget", ftBoolean}}));
    unavailable("HotelmanagerSegments2", Inputs({{"rundate", ftString},
                                                 {"HotelNumberStr", ftString},
                                                 {"InclVat", ftBoolean},
                                                 {"InclPackage", ftBoolean},
                                                 {"inclKorr", ftBoolean},
                                                 {"ooo", ftBoolean},
                                                 {"incldaymeeting", ftBoolean},
                                                 {"AReportOwnerReservation", ftInteger},
                                                 {"AInclNUL", ftBoolean},
                                                 {"AInclEmpty", ftBoolean},
                                                 {"AIncludeProvision", ftBoolean}}));
    unavailable("OfficeHotelManager", Inputs({{"AYear", ftInteger},
                                              {"AHotelNumberStr", ftString},
                                              {"AInclVat", ftBoolean},
                                              {"AInclPackage", ftBoolean},
                                              {"AGroupBySegment", ftBoolean},
                                              {"ASegmentCSV", ftString},
                                              {"AIncludeProvision", ftBoolean}}));
}

} // namespace vendrix
