/*
 * Answers the partner interfaces' export calls by building a result set in memory and handing it
 * back through the procedure's parameters. The two exports of room lines share one query, opened
 * by OpenLines, and address its columns by name through LineColumn; the export of persons has its
 * own statement. The line exports have a variable width: the longest stay must be known before the
 * fields are set, and shorter stays are padded with empty values. Values are loaded by position,
 * so field definitions and row building have to keep the same order.
 */
#include "reservations/procedures/PartnerExports.h"

#include "core/Currency.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QDate>

#include <algorithm>

namespace vendrix {

namespace {

// A bound time stamp (the engine's text or a date-time) as its day.
QDate DayOf(const QVariant& AValue)
{
    // A date-time is tested first and loses its time of day, so a period given as 5 March 14:30
    // still starts with 5 March.
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate();
    // The first ten characters are the ISO day: "2024-03-05 00:00:00" is cut to "2024-03-05". Text
    // in another form gives an invalid date.
    return QDate::fromString(AValue.toString().left(10), Qt::ISODate);
}

QString DayText(const QDate& ADate)
{
    // The room lines store their dates as text in this form; year, month and day in that order
    // make a text comparison equal to a date comparison.
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The order here fixes the column positions in the query of OpenLines and the field order of
// Xelo's result. A column added here therefore also appears in Xelo's rows, typed by the naming
// rules there.
const char* const kLineColumns[] = {"ArrivalDate",
                                    "DepartureDate",
                                    "Adults",
                                    "Children1",
                                    "Children2",
                                    "BookedTypeNumber",
                                    "NumberOfRooms",
                                    "Price",
                                    "TotalPrice",
                                    "ProductNumber",
                                    "ProductNumber2",
                                    "ProductNumber3",
                                    "ProductNumber4",
                                    "Day2",
                                    "Day3",
                                    "Day4",
                                    "FirstPrice2",
                                    "FirstPrice3",
                                    "FirstPrice4",
                                    "PriceOverwritten",
                                    "PriceOverwritten2",
                                    "PriceOverwritten3",
                                    "PriceOverwritten4"};

// The hotel's lines staying in the period: the reference, the lowest person,
// the line number and the line columns above.
void OpenLines(TBaseQuery& AQuery, const TProcParams& AParams)
{
    // The same prefixed list goes into SELECT and GROUP BY, since each selected column that is not
    // aggregated has to be grouped.
    QStringList columns;
    for (const char* column : kLineColumns)
        columns << QStringLiteral("RL.") + QLatin1String(column);
    // Grouping by line number turns a line shared by several guests into one row. The status
    // filter works before the grouping: if guest 1 is cancelled and guest 2 is not, the line is
    // still listed, with guest 2 as its lowest person. References of 0 and below belong to room
    // markers, not to bookings, and are left out.
    AQuery.SetCommand(QStringLiteral("/*Tarnix.Lines*/SELECT MIN(R.ReferenceNumber), MIN(R.GuestNumber),"
                                     " RL.LINENUMBER, ")
                      + columns.join(QStringLiteral(", "))
                      + QStringLiteral(" FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab RLX"
                                       " ON RLX.LINENUMBER = RL.LINENUMBER INNER JOIN Reservations R"
                                       " ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
                                       " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = R.ReferenceNumber"
                                       " WHERE RM.FkCustomerHotel = :Hotel AND R.ReferenceNumber > 0"
                                       " AND R.Status NOT IN (7, 8) AND RL.ArrivalDate <= :LastDay"
                                       " AND RL.DepartureDate >= :FirstDay GROUP BY RL.LINENUMBER, ")
                      + columns.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY RL.LINENUMBER"));
    AQuery.CommandParams().Set(QStringLiteral("Hotel"),
                               AParams.ParamByName(QStringLiteral("AHotelCustomerNumber")).AsInteger());
    // The time stamps are reduced to the stored text form before binding; otherwise the comparison
    // with the text columns would not follow the calendar.
    AQuery.CommandParams().Set(QStringLiteral("FirstDay"),
                               DayText(DayOf(AParams.ParamByName(QStringLiteral("AFromDate")).Value)));
    AQuery.CommandParams().Set(QStringLiteral("LastDay"),
                               DayText(DayOf(AParams.ParamByName(QStringLiteral("AToDate")).Value)));
    AQuery.Open();
}

// The line column's index in the query of OpenLines.
int LineColumn(const char* AName)
{
    // The names are compared as texts with qstrcmp, because comparing the pointers would not
    // reliably match equal literals.
    const auto at = std::find_if(std::begin(kLineColumns), std::end(kLineColumns),
                                 [&](const char* AColumn) { return qstrcmp(AColumn, AName) == 0; });
    // The three columns before the list are reference, person and line number, so ArrivalDate is
    // at 3 and Adults at 5. A name that is not in the list gives an index past the last column, so
    // callers must pass listed names only.
    return 3 + static_cast<int>(at - std::begin(kLineColumns));
}

QDate LineDay(const QVariant& AValue)
{
    // An empty or malformed text yields an invalid date, which LineNights and Tarnix test for
    // before they calculate with it.
    return QDate::fromString(AValue.toString(), QStringLiteral("yyyyMMdd"));
}

// The nights of the current line (none when a date is missing or the departure
// is not after the arrival).
int LineNights(const TBaseQuery& AQuery)
{
    const QDate arrival = LineDay(AQuery.FieldValue(LineColumn("ArrivalDate")));
    const QDate departure = LineDay(AQuery.FieldValue(LineColumn("DepartureDate")));
    // From 20240301 to 20240304 gives 3 nights. A departure before the arrival would give a
    // negative count, which is raised to 0.
    return arrival.isValid() && departure.isValid() ? int(std::max<qint64>(arrival.daysTo(departure), 0)) : 0;
}

// These names serve twice: with "Total" in front for the sums and with the day number behind for
// the daily columns. The loops to 6 and the width of 8 values per day in Tarnix depend on there
// being six of them.
const char* const kTarnixRevenues[] = {
    "RevenueRoom", "RevenueDaymeeting", "RevenueHalls", "RevenueHallsInclPackage", "RevenueRestaurant", "RevenueOther"};

// Collects the rows first and defines the fields afterwards, because the number of day columns is
// known only when the last line has been read.
int Tarnix(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    OpenLines(q, AParams);
    struct TLineRow {
        QList<QVariant> Fixed;
        QList<QVariant> Days; // StayDate, RateCode and the six revenues per day
    };
    QList<TLineRow> rows;
    int longest = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        TLineRow row;
        // Reference and person go out as text; the field width of 11 holds a 32-bit number with
        // its sign.
        row.Fixed << QString::number(q.FieldValue(0).toInt()) << QString::number(q.FieldValue(1).toInt());
        // This sequence must match the field definitions below, from ArrivalDate to Day4; only the
        // first two of these columns are texts there.
        for (const char* column : {"ArrivalDate", "DepartureDate", "ProductNumber", "ProductNumber2", "ProductNumber3",
                                   "ProductNumber4", "Day2", "Day3", "Day4"})
            row.Fixed << q.FieldValue(LineColumn(column));
        // The six totals are a currency value of zero, not empty, unlike the revenues of the
        // single days.
        for (int i = 0; i < 6; ++i)
            row.Fixed << QVariant::fromValue(TCurrency());
        // The row is appended only at the end of the loop, so the current size plus one numbers
        // the rows from 1.
        row.Fixed << int(rows.size()) + 1;
        // Without a valid arrival there is no day to count from, and the line gets only its fixed
        // columns. With a valid arrival but no usable departure the nights are 0, which leaves one
        // day, the arrival itself.
        const QDate arrival = LineDay(q.FieldValue(LineColumn("ArrivalDate")));
        // Every day of the stay, its departure day included.
        const int days = arrival.isValid() ? LineNights(q) + 1 : 0;
        // The period of day n (1-based): the last used period starting on or before it.
        const int starts[] = {1, q.FieldValue(LineColumn("Day2")).toInt(), q.FieldValue(LineColumn("Day3")).toInt(),
                              q.FieldValue(LineColumn("Day4")).toInt()};
        // Indexed by the same period number as starts, so both arrays must keep the same order.
        const char* products[] = {"ProductNumber", "ProductNumber2", "ProductNumber3", "ProductNumber4"};
        for (int day = 1; day <= days; ++day) {
            // With Day2 = 3 and Day3 = 0 in a stay of four days, days 1 and 2 take the first
            // product and days 3 and 4 the second. A start of 0, also the result of an empty
            // column, marks a period that is not used and is passed over.
            int period = 0;
            for (int p = 1; p < 4; ++p)
                if (starts[p] >= 1 && starts[p] <= day)
                    period = p;
            // Day 1 is the arrival, hence the offset of day - 1.
            row.Days << arrival.addDays(day - 1) << QString::number(q.FieldValue(LineColumn(products[period])).toInt());
            // The empty revenues still take their places, so that each day fills exactly eight
            // values and the next day starts at the right column.
            for (int i = 0; i < 6; ++i)
                row.Days << QVariant();
        }
        // Stays 0 when no line is found; the result then has the fixed columns and no rows.
        longest = std::max(longest, days);
        rows << row;
    }
    AParams.ResultRows = std::make_shared<TRowSet>();
    // Eighteen fixed fields in all: these four, the seven numbers, the six totals and num.
    // TLineRow::Fixed supplies its values in the same order.
    QList<TFieldDef> fields{
        TFieldDef{QStringLiteral("BookingCode"), ftString, 11}, TFieldDef{QStringLiteral("BookingCode2"), ftString, 11},
        TFieldDef{QStringLiteral("ArrivalDate"), ftString, 8}, TFieldDef{QStringLiteral("DepartureDate"), ftString, 8}};
    for (const char* column :
         {"ProductNumber", "ProductNumber2", "ProductNumber3", "ProductNumber4", "Day2", "Day3", "Day4"})
        fields << TFieldDef{QLatin1String(column), ftInteger, 0};
    for (const char* revenue : kTarnixRevenues)
        fields << TFieldDef{QStringLiteral("Total") + QLatin1String(revenue), ftCurrency, 0};
    fields << TFieldDef{QStringLiteral("num"), ftInteger, 0};
    // The columns are numbered from 1 and grouped by day, not by kind, as the values in
    // TLineRow::Days are.
    for (int day = 1; day <= longest; ++day) {
        fields << TFieldDef{QStringLiteral("StayDate%1").arg(day), ftDate, 0}
               << TFieldDef{QStringLiteral("RateCode%1").arg(day), ftString, 50};
        for (const char* revenue : kTarnixRevenues)
            fields << TFieldDef{QLatin1String(revenue) + QString::number(day), ftCurrency, 0};
    }
    AParams.ResultRows->SetFields(fields);
    for (TLineRow& row : rows) {
        // Fills a shorter stay up to the common width. With a longest stay of 5 days, a line of 3
        // days has 24 values and gets 16 empty ones.
        while (row.Days.size() < 8 * longest)
            row.Days << QVariant();
        AParams.ResultRows->LoadRow(row.Fixed + row.Days);
    }
    AParams.ResultRows->First();
    return 0;
}

// Reads the opened query twice, first for the longest stay and then for the rows, so that the
// fields can be set in between without keeping the lines in memory.
int Xelo(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    OpenLines(q, AParams);
    // Counts nights, so the departure day gets no columns here: a stay from 1 to 4 March needs
    // three groups, where Tarnix needs four.
    int longest = 0;
    for (q.First(); !q.Eof(); q.Next())
        longest = std::max(longest, LineNights(q));
    AParams.ResultRows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields{TFieldDef{QStringLiteral("BookingCode"), ftString, 11},
                            TFieldDef{QStringLiteral("GuestNumber"), ftInteger, 0}};
    for (const char* column : kLineColumns) {
        const QString name = QLatin1String(column);
        // The type follows from the column name: names ending in "Date" are eight-character texts.
        const bool text = name.endsWith(QLatin1String("Date"));
        // The PriceOverwritten columns contain "Price" too, but are not amounts; without the
        // exclusion they would be converted to currency instead of being passed on as integers.
        const bool money = name.contains(QLatin1String("Price")) && !name.startsWith(QLatin1String("PriceOverwritten"));
        fields << TFieldDef{name, text ? ftString : money ? ftCurrency : ftInteger, text ? 8 : 0};
    }
    fields << TFieldDef{QStringLiteral("TotalRoomRevenue"), ftCurrency, 0}
           << TFieldDef{QStringLiteral("TotalAdditionalRevenue"), ftCurrency, 0}
           << TFieldDef{QStringLiteral("num"), ftInteger, 0};
    // A day's columns for every night of the longest stay listed.
    for (int night = 1; night <= longest; ++night)
        fields << TFieldDef{QStringLiteral("StayDate%1").arg(night), ftDate, 0}
               << TFieldDef{QStringLiteral("RoomRevenue%1").arg(night), ftCurrency, 0}
               << TFieldDef{QStringLiteral("AdditionalRevenue%1").arg(night), ftCurrency, 0};
    AParams.ResultRows->SetFields(fields);
    int number = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // The reference is a text and the person a number here, while Tarnix gives both as text.
        QList<QVariant> row{QString::number(q.FieldValue(0).toInt()), q.FieldValue(1).toInt()};
        for (int i = 0; i < int(std::size(kLineColumns)); ++i) {
            // The list column i sits at 3 + i in the query but at 2 + i in the fields, because the
            // line number is read and not exported. An empty price stays empty and does not become
            // zero.
            const QVariant value = q.FieldValue(3 + i);
            // Money as money on every engine.
            row << (fields.at(2 + i).DataType == ftCurrency && !value.isNull()
                        ? QVariant::fromValue(TCurrency::VarToCurrencyDef(value, TCurrency()))
                        : value);
        }
        // Both totals are zero amounts; num is raised before it is used, so the first row carries
        // 1.
        row << QVariant::fromValue(TCurrency()) << QVariant::fromValue(TCurrency()) << ++number;
        // Only the width is filled: date and both revenues of each night stay empty, also for
        // nights within the stay.
        for (int i = 0; i < 3 * longest; ++i)
            row << QVariant();
        AParams.ResultRows->LoadRow(row);
    }
    AParams.ResultRows->First();
    return 0;
}

// Builds one row for each linked address of the requested type, so a person without such an
// address does not appear. A reservation that matches nothing gives the full field list without
// rows.
int KVBRelationManager(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    // Optional details are read by subqueries instead of joins, so a missing product, note or room
    // does not drop the person, and LIMIT 1 keeps several room lines or notes from multiplying the
    // row. The room type comes from the booked type and needs no assigned room; the room number is
    // taken from the first line that has one. Of several notes on page 1, the one with the highest
    // hotel number wins. COALESCE keeps one empty person count from emptying the whole sum.
    q.SetCommand(QStringLiteral(
        "/*KVBRelationManager.Persons*/SELECT A.FIRSTNAME, A.LASTNAME, A.EMAIL, R.ArrivalDate, R.DepartureDate,"
        " R.ReservationCreateDate, COALESCE(R.Adults, 0) + COALESCE(R.Children1, 0) + COALESCE(R.Children2, 0),"
        " R.GUESTTYPE, (SELECT RT.Type FROM ReservationRoomLineXTab FX INNER JOIN ReservationRoomline FL"
        " ON FL.LINENUMBER = FX.LINENUMBER INNER JOIN RoomTypes RT ON RT.RoomTypeNumber = FL.BookedTypeNumber"
        " WHERE FX.ReferenceNumber = R.ReferenceNumber AND FX.GuestNumber = R.GuestNumber"
        " ORDER BY FL.LINENUMBER LIMIT 1), (SELECT P.ProductName FROM Products P"
        " WHERE P.ProductNumber = R.ProductNumber), (SELECT CC.Text FROM CampaignCodes CC"
        " WHERE CC.PK_CampaignCode = R.FK_CampaignCode), A.ADDRESS1, A.ADDRESS2, A.ADDRESS3, A.ZIPCODE, A.CITY,"
        " (SELECT C.CountryName FROM Countries C WHERE C.CountryNumber = A.CountryNumber), A.PHONE, A.Cell, A.LINK,"
        " (SELECT M.ReservationType FROM ReservationMain M WHERE M.REFERENCENUMBER = R.ReferenceNumber),"
        " (SELECT N.Text FROM ReservationNotes N WHERE N.ReferenceNumber = R.ReferenceNumber"
        " AND N.GuestNumber = R.GuestNumber AND N.NotePage = 1 ORDER BY N.FK_HotelCustomerNumber DESC LIMIT 1),"
        " (SELECT PC.Text FROM PurposeCodes PC WHERE PC.PurposeCodeNumber = R.PURPOSECODE),"
        " (SELECT PS.Text FROM PointOfSales PS WHERE PS.Number = R.POINTOFSALE),"
        " (SELECT S.Text FROM Segments S WHERE S.Number = R.MARKETSEGMENT),"
        " (SELECT RM.Number FROM ReservationRoomLineXTab RX INNER JOIN ReservationRoomline RL"
        " ON RL.LINENUMBER = RX.LINENUMBER INNER JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"
        " WHERE RX.ReferenceNumber = R.ReferenceNumber AND RX.GuestNumber = R.GuestNumber"
        " ORDER BY RL.LINENUMBER LIMIT 1),"
        " (SELECT CA.LASTNAME FROM ReservationAddressXTab CX INNER JOIN ReservationAddress CA"
        " ON CA.AddressNumber = CX.ADDRESSNUMBER AND CA.ADDRESSTYPE = 2 WHERE CX.REFERENCENUMBER = R.ReferenceNumber"
        " AND CX.GUESTNUMBER = R.GuestNumber ORDER BY CA.AddressNumber LIMIT 1)"
        " FROM Reservations R INNER JOIN ReservationAddressXTab X"
        " ON X.REFERENCENUMBER = R.ReferenceNumber AND X.GUESTNUMBER = R.GuestNumber INNER JOIN ReservationAddress A"
        " ON A.AddressNumber = X.ADDRESSNUMBER AND A.ADDRESSTYPE = :AddressType"
        " WHERE R.ReferenceNumber = :Reference AND (:Guest < 0 OR R.GuestNumber = :Guest)"
        " ORDER BY R.GuestNumber, A.AddressNumber"));
    q.CommandParams().Set(QStringLiteral("Reference"),
                          AParams.ParamByName(QStringLiteral("AReferenceNumber")).AsInteger());
    // A negative number switches the guest filter off and lists the whole reservation; 0 is a
    // guest number like the others.
    q.CommandParams().Set(QStringLiteral("Guest"), AParams.ParamByName(QStringLiteral("AGuestNumber")).AsInteger());
    q.CommandParams().Set(QStringLiteral("AddressType"),
                          AParams.ParamByName(QStringLiteral("AAddressType")).AsInteger());
    q.Open();
    AParams.ResultRows = std::make_shared<TRowSet>();
    // The first 27 fields follow the SELECT list column by column; a change in one has to be made
    // in the other at the same position.
    AParams.ResultRows->SetFields({TFieldDef{QStringLiteral("FirstName"), ftString, 50},
                                   TFieldDef{QStringLiteral("LastName"), ftString, 50},
                                   TFieldDef{QStringLiteral("Email"), ftString, 100},
                                   TFieldDef{QStringLiteral("ArrivalDate"), ftString, 8},
                                   TFieldDef{QStringLiteral("DepartureDate"), ftString, 8},
                                   TFieldDef{QStringLiteral("CreatedDate"), ftDateTime, 0},
                                   TFieldDef{QStringLiteral("Pax"), ftInteger, 0},
                                   TFieldDef{QStringLiteral("GuestType"), ftInteger, 0},
                                   TFieldDef{QStringLiteral("RoomType"), ftString, 10},
                                   TFieldDef{QStringLiteral("ProductName"), ftString, 50},
                                   TFieldDef{QStringLiteral("CampaignCodeText"), ftString, 50},
                                   TFieldDef{QStringLiteral("Address1"), ftString, 100},
                                   TFieldDef{QStringLiteral("Address2"), ftString, 100},
                                   TFieldDef{QStringLiteral("Address3"), ftString, 100},
                                   TFieldDef{QStringLiteral("ZipCode"), ftString, 10},
                                   TFieldDef{QStringLiteral("CityOverwrite"), ftString, 50},
                                   TFieldDef{QStringLiteral("CountryName"), ftString, 30},
                                   TFieldDef{QStringLiteral("Phone"), ftString, 255},
                                   TFieldDef{QStringLiteral("Cell"), ftString, 255},
                                   TFieldDef{QStringLiteral("Link"), ftInteger, 0},
                                   TFieldDef{QStringLiteral("ReservationType"), ftInteger, 0},
                                   TFieldDef{QStringLiteral("ReceptionNote"), ftMemo, 0},
                                   TFieldDef{QStringLiteral("PurposeCodeName"), ftString, 50},
                                   TFieldDef{QStringLiteral("POSName"), ftString, 30},
                                   TFieldDef{QStringLiteral("SegmentName"), ftString, 30},
                                   TFieldDef{QStringLiteral("VisualRoomNumber"), ftString, 10},
                                   TFieldDef{QStringLiteral("CompanyName"), ftString, 60},
                                   TFieldDef{QStringLiteral("GuestCompanyName"), ftString, 60}});
    for (q.First(); !q.Eof(); q.Next()) {
        QList<QVariant> row;
        // The company's name serves as the guest's company too.
        // A missing value (no room line, no note) stays empty on every engine.
        for (int i = 0; i < 28; ++i) {
            // The query has 27 columns, 0 to 26. Field 27, GuestCompanyName, has none of its own
            // and reads column 26 again.
            const QVariant value = q.FieldValue(i == 27 ? 26 : i);
            row << (value.isNull() ? QVariant() : value);
        }
        AParams.ResultRows->LoadRow(row);
    }
    AParams.ResultRows->First();
    return 0;
}

// Shared by the procedures that go through OpenLines, which looks these parameters up by name; a
// name changed here must be changed there as well.
std::vector<TProcParam> ExportParams()
{
    return {TProcParam{QStringLiteral("AHotelCustomerNumber"), ftInteger, ptInput, 0},
            TProcParam{QStringLiteral("AFromDate"), ftDateTime, ptInput, {}},
            TProcParam{QStringLiteral("AToDate"), ftDateTime, ptInput, {}}};
}

} // namespace

void RegisterPartnerExports()
{
    // Both Tarnix names lead to the same function and so give identical results.
    TStoredProcRegistry::Register(QStringLiteral("Tarnix"), ExportParams(), &Tarnix, true);
    TStoredProcRegistry::Register(QStringLiteral("TarnixVer2"), ExportParams(), &Tarnix, true);
    TStoredProcRegistry::Register(QStringLiteral("Xelo"), ExportParams(), &Xelo, true);
    TStoredProcRegistry::Register(QStringLiteral("KVBRelationManager"),
                                  {TProcParam{QStringLiteral("AReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("AGuestNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("AAddressType"), ftInteger, ptInput, 1},
                                   TProcParam{QStringLiteral("ARoomHallInfo"), ftInteger, ptInput, 0}},
                                  &KVBRelationManager, true);
}

} // namespace vendrix
