/*
 * Maintains the table CustomerOrdreBook and reports from it. One procedure rebuilds a customer's
 * rows from the billed sale lines of the folio store and another moves rows to a different
 * customer number; two selections sum the rows per period or per customer, and one lists a
 * customer's links. The selections share the condition builder and the figure list, whose order
 * ties SQL columns, result fields and row positions together. All procedures work on the state
 * passed in and are reached through the registration at the end.
 */
#include "customers/procedures/OrderBookProcedures.h"

#include "core/Decimal.h"
#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "core/StringTokens.h"
#include "customers/services/FolioStoreService.h"
#include "customers/services/OrderBookBonusPoints.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "types/SortOrder.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <map>
#include <tuple>

namespace vendrix {

namespace OrderBook {

// The order is binding: field definitions, SQL columns and value lists are all built by walking
// this list and are matched by position. Each name is also a column of CustomerOrdreBook, so a new
// figure needs that column and a value in the INSERT of MadeOrderBook().
const QStringList& Figures()
{
    static const QStringList figures{QStringLiteral("TurnOverRooms"),
                                     QStringLiteral("NumberOfNightRooms"),
                                     QStringLiteral("NumberOfPaxRooms"),
                                     QStringLiteral("NumberOfStaysRooms"),
                                     QStringLiteral("NumberOfCXLRooms"),
                                     QStringLiteral("NumberOfNoShowRooms"),
                                     QStringLiteral("TurnOverDaymeetings"),
                                     QStringLiteral("NumberOfPaxDaymeetings"),
                                     QStringLiteral("NumberOfStaysDaymeetings"),
                                     QStringLiteral("TurnOverHalls"),
                                     QStringLiteral("NumberOfHalls"),
                                     QStringLiteral("NumberOfPaxHalls"),
                                     QStringLiteral("TurnOverRestaurant"),
                                     QStringLiteral("TurnOverOther"),
                                     QStringLiteral("BonusPoints")};
    return figures;
}

// The figures that add up to TurnOverTotal. BonusPoints is held as currency too but is no turnover
// and stays out. A name must also stand in Figures(), because the total is built while walking
// that list.
const QStringList& Turnovers()
{
    static const QStringList turnovers{QStringLiteral("TurnOverRooms"), QStringLiteral("TurnOverDaymeetings"),
                                       QStringLiteral("TurnOverHalls"), QStringLiteral("TurnOverRestaurant"),
                                       QStringLiteral("TurnOverOther")};
    return turnovers;
}

// The kind of a figure is decided by its name alone. TurnOverTotal is caught by the prefix as
// well; a new count must therefore not begin with "TurnOver".
bool IsMoney(const QString& AFigure)
{
    return AFigure.startsWith(QLatin1String("TurnOver")) || AFigure == QLatin1String("BonusPoints");
}

// Has to match the field order of the top list: 0 is the number, 1 the name, 2 to 16 the fifteen
// figures and 17 the total. Ranges and sort orders address a row by these positions.
QStringList TopListColumns()
{
    return QStringList{QStringLiteral("CustomerNumber"), QStringLiteral("CustomerName")} + Figures()
           + QStringList{QStringLiteral("TurnOverTotal")};
}

} // namespace OrderBook

namespace {

using namespace OrderBook;

const QString kTable = QStringLiteral("CustomerOrdreBook");

// The result is written into an IN list as text and not bound, so each list from the caller has to
// pass this check first.
QString Checked(const TProcParams& AParams, const char* AName, const QString& AProcedure)
{
    return CheckedNumberList(AParams.ParamByName(QLatin1String(AName)).AsString(), AProcedure, QStringLiteral("Run"),
                             true);
}

// An empty text gives an invalid date, which the selections take as "no bound".
QDate Day(const QString& AText)
{
    return QDate::fromString(AText.trimmed(), QStringLiteral("yyyyMMdd"));
}

// The fixed eight digits make text order the same as date order, on which the comparisons with
// DateForValue rely: '20240131' sorts before '20240201'.
QString DayText(const QDate& ADay)
{
    return ADay.toString(QStringLiteral("yyyyMMdd"));
}

// Gives a variant of one fixed type per figure, with NULL as zero. Later code asks for the type of
// the variant to choose between currency and integer addition, so a currency figure must not slip
// through as a plain number.
QVariant Figure(const QString& AName, const QVariant& AValue)
{
    if (IsMoney(AName))
        return QVariant::fromValue(TCurrency::VarToCurrencyDef(AValue, TCurrency()));
    return AValue.isNull() ? QVariant(0) : QVariant(AValue.toInt());
}

// Has to choose the type by the same test as Figure(), or the values would not fit their fields.
TFieldDef FigureField(const QString& AName)
{
    return TFieldDef{AName, IsMoney(AName) ? ftBCD : ftInteger, 0};
}

TFieldDef Whole(const char* AName)
{
    return TFieldDef{QLatin1String(AName), ftInteger, 0};
}

// ------------------------------------------------------------ links

QList<int> LinksOf(TDbState& AState, int ACustomerNumber)
{
    TBaseQuery q(&AState);
    // The inner join drops links to customers that are missing, and the condition drops those
    // marked as deleted. Only direct links are returned; the links of a linked customer are not
    // followed.
    q.SetCommand(QStringLiteral("/*FindOrderBookCustomerLinks*/SELECT L.CustomerLinkNumber FROM CustomerLinks L"
                                " INNER JOIN Customer C ON C.CustomerNumber = L.CustomerLinkNumber"
                                " WHERE L.CustomerNumber = :pCustomer AND COALESCE(C.MARKASDELETED, 0) = 0"
                                " ORDER BY L.CustomerLinkNumber"));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.Open();
    QList<int> links;
    for (q.First(); !q.Eof(); q.Next())
        links << q.FieldValue(0).toInt();
    return links;
}

int FindOrderBookCustomerLinks(TDbState& AState, TProcParams& AParams)
{
    AParams.ResultRows = std::make_shared<TRowSet>(QList<TFieldDef>{Whole("CustomerNumber")});
    for (int link : LinksOf(AState, AParams.ParamByName(QStringLiteral("CustomerNumber")).AsInteger()))
        AParams.ResultRows->LoadRow({link});
    return 0;
}

// ------------------------------------------------------------ MadeOrderBook

struct TRowKey {
    // One row of the order book stands for one combination of these fields. Tie() has to name each
    // of them: a field left out would let the map treat two different keys as equal and add their
    // sums together.
    int Customer, Contact, Hotel, Reference, Guest, Folio, Invoice, WareGroupType, MisType;
    QDate Day;
    auto Tie() const
    {
        return std::tie(Customer, Contact, Hotel, Reference, Guest, Folio, Invoice, WareGroupType, MisType, Day);
    }
    bool operator<(const TRowKey& AOther) const { return Tie() < AOther.Tie(); }
};

// The flags record that a line of the group was seen, which the sums can't tell: lines of 80 and
// -80 leave Rooms at 0, yet HasRooms is true and the row still counts its night.
struct TRowSums {
    TCurrency Rooms, Daymeetings, Halls, Restaurant, Other;
    bool HasRooms = false, HasDaymeetings = false, HasHalls = false;
};

// The defaults stand for a sale without a reservation. Its rows are stored with status -1, so the
// selections return them only when -1 is in the status list.
struct TGuest {
    int Status = -1;
    int Segment = 0;
    int Pax = 0;
    QDate Arrival;
};

// Works on a query whose statement the caller has already set, so it can be run again with new
// parameters; it is closed before they change. A reference of 0 or less is answered without asking
// the database.
TGuest GuestOf(TBaseQuery& AQuery, int AReference, int AGuest)
{
    TGuest guest;
    if (AReference <= 0)
        return guest;
    AQuery.Close();
    AQuery.CommandParams().Set(QStringLiteral("pReference"), AReference);
    AQuery.CommandParams().Set(QStringLiteral("pGuest"), AGuest);
    AQuery.Open();
    if (AQuery.IsEmpty())
        return guest;
    // A reservation found without a status gets the same -1 as a missing one.
    guest.Status = AQuery.FieldValue(0).isNull() ? -1 : AQuery.FieldValue(0).toInt();
    guest.Segment = AQuery.FieldValue(1).toInt();
    guest.Pax = AQuery.FieldValue(2).toInt();
    guest.Arrival = Day(AQuery.FieldValue(3).toString());
    return guest;
}

// Rebuilds in three steps: read and sum the sale lines, delete the rows written by earlier runs,
// insert one row per key. The delete and the inserts use the same customer and start day as the
// read, so the replaced range is the range read. No transaction is opened here; the steps belong
// to whatever the caller has running on the state.
int MadeOrderBook(TDbState& AState, TProcParams& AParams)
{
    const QString fromText = AParams.ParamByName(QStringLiteral("CalcOrderBookFromDate")).AsString().trimmed();
    const QDate from = Day(fromText);
    // An empty text is a valid request for all days. A text that can't be read has to stop here,
    // because its invalid date would look the same further down and widen the delete to all days.
    if (!fromText.isEmpty() && !from.isValid())
        throw EOrvantaException(QStringLiteral("MadeOrderBook"), QStringLiteral("Run"),
                                QStringLiteral("MadeOrderBook: '%1' is no date").arg(fromText));
    // In spite of its name this input decides whose rows are read and deleted.
    const int customer = AParams.ParamByName(QStringLiteral("DebugCustomerNumber")).AsInteger();

    // Summed per row first: the store's lines come in folio order.
    std::map<TRowKey, TRowSums> rows;
    for (const TBilledSaleLine& line : TFolioStoreService::Get()->BilledSaleLines(AState, customer, from)) {
        // The first line of a key creates zero sums, so each key gets a row even when its lines
        // cancel out.
        TRowSums& sums = rows[TRowKey{line.CustomerNumber, line.ContactpersonCustomerNumber, line.HotelCustomerNumber,
                                      line.ReferenceNumber, line.GuestNumber, line.FolioNumber, line.InvoiceNumber,
                                      line.WareGroupType, line.MisType, line.Day}];
        // The order of the tests matters: the ware group type is asked before the day meeting
        // flag, and MisType last. A line of type 3 with DayMeeting set counts as a hall, and a day
        // meeting line with MisType 2 does not reach the restaurant.
        if (line.WareGroupType == 2 || line.WareGroupType == 7) {
            sums.Rooms += line.Net;
            sums.HasRooms = true;
        } else if (line.WareGroupType == 3 || line.WareGroupType == 8) {
            sums.Halls += line.Net;
            sums.HasHalls = true;
        } else if (line.DayMeeting) {
            sums.Daymeetings += line.Net;
            sums.HasDaymeetings = true;
        } else if (line.MisType == 2) {
            sums.Restaurant += line.Net;
        } else {
            sums.Other += line.Net;
        }
    }

    TBaseQuery remove(&AState);
    // Rows marked ReadOnly or Correction survive the rebuild. The INSERT below writes 0 into both
    // columns, which is what lets the next run find and replace its rows. Rows where the customer
    // is only the contact person are removed too.
    remove.SetCommand(QStringLiteral(
        "/*MadeOrderBook.Remove*/DELETE FROM CustomerOrdreBook WHERE (CustomerNumber = :pCustomer"
        " OR ContactpersonCustomerNumber = :pCustomer) AND COALESCE(ReadOnly, 0) = 0 AND COALESCE(Correction, 0) = 0"
        " AND (:pAllDays = 1 OR DateForValue >= :pFromDay)"));
    remove.CommandParams().Set(QStringLiteral("pCustomer"), customer);
    // With no start day, pAllDays = 1 makes the day condition true for all rows; pFromDay is bound
    // all the same because the statement names it.
    remove.CommandParams().Set(QStringLiteral("pAllDays"), from.isValid() ? 0 : 1);
    remove.CommandParams().Set(QStringLiteral("pFromDay"), from.isValid() ? DayText(from) : QString());
    remove.ExecSQL();

    TBaseQuery guests(&AState);
    guests.SetCommand(
        QStringLiteral("/*MadeOrderBook.Guest*/SELECT R.Status, COALESCE(R.MARKETSEGMENT, 0), COALESCE(R.Adults, 0) +"
                       " COALESCE(R.Children1, 0) + COALESCE(R.Children2, 0), R.ArrivalDate FROM Reservations R"
                       " WHERE R.ReferenceNumber = :pReference AND R.GuestNumber = :pGuest"));
    // Several keys can share a guest, so each reservation is read once. The default for a missing
    // one is kept too and not looked up again.
    QHash<QPair<int, int>, TGuest> known;
    TBaseQuery insert(&AState);
    insert.SetCommand(QStringLiteral(
        "/*MadeOrderBook.Insert*/INSERT INTO CustomerOrdreBook (CustomerNumber, ContactpersonCustomerNumber,"
        " HotelCustomerNumber, ReferenceNumber, GuestNumber, FolioNumber, InvoiceNumber, WarePayment, WareType,"
        " DateForValue, ReservationStatus, SegmentNumber, Correction, ReadOnly, BonusPoints, TurnOverRooms,"
        " TurnOverDaymeetings, TurnOverHalls, TurnOverRestaurant, TurnOverOther, NumberOfNightRooms,"
        " NumberOfCXLRooms, NumberOfNoShowRooms, NumberOfPaxRooms, NumberOfStaysRooms, NumberOfPaxDaymeetings,"
        " NumberOfStaysDaymeetings, NumberOfHalls, NumberOfPaxHalls) VALUES (:pCustomer, :pContact, :pHotel,"
        " :pReference, :pGuest, :pFolio, :pInvoice, :pWarePayment, :pWareType, :pDay, :pStatus, :pSegment, 0, 0,"
        " :pBonus, :pRooms, :pDaymeetings, :pHalls, :pRestaurant, :pOther, :pNights, :pCXL, :pNoShow, :pPaxRooms,"
        " :pStaysRooms, :pPaxDaymeetings, :pStaysDaymeetings, :pHallCount, :pPaxHalls)"));
    TSqlParams& p = insert.CommandParams();
    const TSqlDialect& dialect = AState.Dialect();
    for (const auto& [key, sums] : rows) {
        const QPair<int, int> guestKey{key.Reference, key.Guest};
        if (!known.contains(guestKey))
            known.insert(guestKey, GuestOf(guests, key.Reference, key.Guest));
        const TGuest guest = known.value(guestKey);
        // A stay is counted on the day of arrival only. With one room row per day, a stay of three
        // nights gives nights 1, 1, 1 and stays 1, 0, 0, so that the sums are 3 nights and 1 stay.
        const bool arrival = guest.Arrival.isValid() && guest.Arrival == key.Day;
        const int night = sums.HasRooms ? 1 : 0;
        p.Set(QStringLiteral("pCustomer"), key.Customer);
        p.Set(QStringLiteral("pContact"), key.Contact);
        p.Set(QStringLiteral("pHotel"), key.Hotel);
        p.Set(QStringLiteral("pReference"), key.Reference);
        p.Set(QStringLiteral("pGuest"), key.Guest);
        p.Set(QStringLiteral("pFolio"), key.Folio);
        p.Set(QStringLiteral("pInvoice"), key.Invoice);
        p.Set(QStringLiteral("pWarePayment"), key.WareGroupType);
        p.Set(QStringLiteral("pWareType"), key.MisType);
        p.Set(QStringLiteral("pDay"), DayText(key.Day));
        p.Set(QStringLiteral("pStatus"), guest.Status);
        p.Set(QStringLiteral("pSegment"), guest.Segment);
        // Stored as zero; the top list takes its bonus points from TOrderBookBonusPoints instead.
        p.Set(QStringLiteral("pBonus"), dialect.CurrencyParam(TCurrency()));
        p.Set(QStringLiteral("pRooms"), dialect.CurrencyParam(sums.Rooms));
        p.Set(QStringLiteral("pDaymeetings"), dialect.CurrencyParam(sums.Daymeetings));
        p.Set(QStringLiteral("pHalls"), dialect.CurrencyParam(sums.Halls));
        p.Set(QStringLiteral("pRestaurant"), dialect.CurrencyParam(sums.Restaurant));
        p.Set(QStringLiteral("pOther"), dialect.CurrencyParam(sums.Other));
        // A row's night goes into exactly one of the three counters. Status 7 gives 0, 1, 0 for
        // nights, CXL and no-show, status 8 gives 0, 0, 1, and other statuses give 1, 0, 0.
        // Without a room line all three are 0.
        p.Set(QStringLiteral("pNights"), guest.Status == 7 || guest.Status == 8 ? 0 : night);
        p.Set(QStringLiteral("pCXL"), guest.Status == 7 ? night : 0);
        p.Set(QStringLiteral("pNoShow"), guest.Status == 8 ? night : 0);
        // The number of persons is repeated on each row, so the sum grows with the days: 2 persons
        // on three daily rows make 6.
        p.Set(QStringLiteral("pPaxRooms"), sums.HasRooms ? guest.Pax : 0);
        p.Set(QStringLiteral("pStaysRooms"), sums.HasRooms && arrival ? 1 : 0);
        p.Set(QStringLiteral("pPaxDaymeetings"), sums.HasDaymeetings ? guest.Pax : 0);
        p.Set(QStringLiteral("pStaysDaymeetings"), sums.HasDaymeetings && arrival ? 1 : 0);
        p.Set(QStringLiteral("pHallCount"), sums.HasHalls ? 1 : 0);
        p.Set(QStringLiteral("pPaxHalls"), sums.HasHalls ? guest.Pax : 0);
        insert.ExecSQL();
    }
    return 0;
}

// ------------------------------------------------------------ the selections

// The rows' conditions shared by the selections; every value bound or written
// from numbers.
struct TSelection {
    QString Customers; // empty: every customer
    QDate From, To;    // invalid: no bound
    QString Segments, Hotels, Statuses;
    bool Correction = false;
};

// Builds the text and binds the days it names in one pass, so AParams has to belong to the query
// that runs the text. The table must carry the alias B in that statement.
QString WhereSQL(const TSelection& ASelection, TSqlParams& AParams)
{
    // Statuses must not be empty, as IN () would be left; both selections return before calling
    // this when the list is empty.
    QString where = QStringLiteral(" WHERE B.ReservationStatus IN (%1)").arg(ASelection.Statuses);
    // A row belongs to a customer both as customer and as contact person; arg() fills both places
    // of %1.
    if (!ASelection.Customers.isEmpty())
        where += QStringLiteral(" AND (B.CustomerNumber IN (%1) OR B.ContactpersonCustomerNumber IN (%1))")
                     .arg(ASelection.Customers);
    if (ASelection.From.isValid()) {
        where += QStringLiteral(" AND B.DateForValue >= :pFromDay");
        AParams.Set(QStringLiteral("pFromDay"), DayText(ASelection.From));
    }
    if (ASelection.To.isValid()) {
        where += QStringLiteral(" AND B.DateForValue < :pToDay");
        // The last day is included by comparing with the day after it: a DateTo of 20240131
        // becomes < '20240201'.
        AParams.Set(QStringLiteral("pToDay"), DayText(ASelection.To.addDays(1)));
    }
    if (!ASelection.Segments.isEmpty())
        where += QStringLiteral(" AND B.SegmentNumber IN (%1)").arg(ASelection.Segments);
    if (!ASelection.Hotels.isEmpty())
        where += QStringLiteral(" AND B.HotelCustomerNumber IN (%1)").arg(ASelection.Hotels);
    // A NULL correction mark counts as no correction. With the flag set, corrections are added to
    // the normal rows and do not replace them.
    if (!ASelection.Correction)
        where += QStringLiteral(" AND COALESCE(B.Correction, 0) = 0");
    return where;
}

// One sum per figure in the order of Figures(), as FiguresOf() reads them by position. Currency
// goes through the dialect, while counts use a plain SUM.
QString FigureSumsSQL(const TSqlDialect& ADialect)
{
    QStringList sums;
    for (const QString& figure : Figures()) {
        const QString column = QStringLiteral("COALESCE(B.%1, 0)").arg(figure);
        sums << (IsMoney(figure) ? ADialect.MoneySumSQL(column) : QStringLiteral("SUM(%1)").arg(column))
                    + QStringLiteral(" AS ") + figure;
    }
    return sums.join(QStringLiteral(", "));
}

// The figures of the current row of AQuery from column AFirst on, and the total.
QVariantList FiguresOf(const TBaseQuery& AQuery, int AFirst)
{
    QVariantList values;
    TCurrency total;
    for (int i = 0; i < Figures().size(); ++i) {
        // The value is converted before it is added to the total, so a NULL counts as zero in
        // both. The returned list has sixteen entries, the total last.
        values << Figure(Figures().at(i), AQuery.FieldValue(AFirst + i));
        if (Turnovers().contains(Figures().at(i)))
            total += values.last().value<TCurrency>();
    }
    values << QVariant::fromValue(total);
    return values;
}

// Describes the list made by FiguresOf(): the figures in order, then the total.
QList<TFieldDef> FigureFields()
{
    QList<TFieldDef> fields;
    for (const QString& figure : Figures())
        fields << FigureField(figure);
    fields << FigureField(QStringLiteral("TurnOverTotal"));
    return fields;
}

// Reads the single rows and groups them in memory. SpecifyBy chooses the period: 1 months, 2
// weeks, 3 each row by itself, any other value whole years.
int SelectCustomerOrderBook(TDbState& AState, TProcParams& AParams)
{
    const QString name = QStringLiteral("SelectCustomerOrderBook");
    const int customer = AParams.ParamByName(QStringLiteral("CustomerNumber")).AsInteger();
    const int specifyBy = AParams.ParamByName(QStringLiteral("SpecifyBy")).AsInteger();
    const auto yearSort = static_cast<TSortOrder>(AParams.ParamByName(QStringLiteral("YearSort")).AsInteger());
    TSelection selection;
    // The turnover of directly linked customers is shown together with the customer's own.
    selection.Customers = TString::IntegerArrayToStr(QList<int>{customer} + LinksOf(AState, customer));
    selection.From = Day(AParams.ParamByName(QStringLiteral("DateFrom")).AsString());
    selection.To = Day(AParams.ParamByName(QStringLiteral("DateTo")).AsString());
    selection.Segments = Checked(AParams, "Segments", name);
    selection.Hotels = Checked(AParams, "Hotels", name);
    selection.Statuses = Checked(AParams, "ReservationStatuses", name);
    selection.Correction = AParams.ParamByName(QStringLiteral("Correction")).AsBoolean();

    QList<TFieldDef> fields{Whole("Year"),
                            Whole("Month"),
                            Whole("Week"),
                            TFieldDef{QStringLiteral("DateForValue"), ftString, 8},
                            Whole("HotelCustomerNumber"),
                            Whole("ReferenceNumber"),
                            Whole("GuestNumber"),
                            Whole("FolioNumber"),
                            Whole("InvoiceNumber"),
                            Whole("WarePayment"),
                            Whole("WareType"),
                            Whole("ReservationStatus"),
                            Whole("SegmentNumber")};
    fields << FigureFields();
    // Set before the early return, so a caller without statuses still gets the columns, only no
    // rows.
    AParams.ResultRows = std::make_shared<TRowSet>(fields);
    if (selection.Statuses.isEmpty())
        return 0;

    TBaseQuery q(&AState);
    const QString origin = QStringLiteral(
        "/*SelectCustomerOrderBook*/SELECT B.DateForValue, B.HotelCustomerNumber, B.ReferenceNumber, B.GuestNumber,"
        " B.FolioNumber, B.InvoiceNumber, B.WarePayment, B.WareType, B.ReservationStatus, B.SegmentNumber, ");
    QStringList figures;
    for (const QString& figure : Figures())
        figures << QStringLiteral("B.") + figure;
    // WhereSQL() runs while the argument is being put together, so the day parameters are already
    // bound when SetCommand() is entered.
    q.SetCommand(origin + figures.join(QStringLiteral(", ")) + QStringLiteral(" FROM CustomerOrdreBook B")
                 + WhereSQL(selection, q.CommandParams())
                 + QStringLiteral(" ORDER BY B.DateForValue, B.ReferenceNumber, B.FolioNumber, B.InvoiceNumber,"
                                  " B.GuestNumber, B.WarePayment, B.WareType"));
    q.Open();
    // The periods in order: (year, month, week) of each row, summed.
    using TPeriod = std::tuple<int, int, int, int>; // year, month, week, row
    std::map<TPeriod, QVariantList> periods;
    int row = 0;
    for (q.First(); !q.Eof(); q.Next(), ++row) {
        const QDate day = Day(q.FieldValue(0).toString());
        // weekNumber() also gives the year the ISO week belongs to, which can differ from the
        // calendar year: 20241230 lies in week 1 of 2025 and is summed there when weeks are asked
        // for.
        int weekYear = day.year();
        const int week = day.weekNumber(&weekYear);
        // Parts that don't matter are 0, so rows of one period share a key. The day 20240315 gives
        // (2024, 0, 0, 0) for years, (2024, 3, 0, 0) for months and (2024, 0, 11, 0) for weeks.
        // With 3 the row number keeps each key different and nothing is merged.
        TPeriod period{specifyBy == 2 ? weekYear : day.year(), specifyBy == 1 || specifyBy == 3 ? day.month() : 0,
                       specifyBy == 2 || specifyBy == 3 ? week : 0, specifyBy == 3 ? row : 0};
        QVariantList values = FiguresOf(q, 10);
        QVariantList head;
        // A summed period has no single folio or guest, so these ten columns are filled with an
        // empty text and zeros. They are kept in place so that the figures begin at index 10 in
        // either case.
        if (specifyBy == 3) {
            for (int i = 0; i < 10; ++i)
                head << (i == 0 ? q.FieldValue(0) : QVariant(q.FieldValue(i).toInt()));
        } else {
            head = {QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0};
        }
        auto found = periods.find(period);
        if (found == periods.end()) {
            periods.emplace(period, head + values);
            continue;
        }
        // The stored list has the ten head values in front of the figures, hence the offset; the
        // variant's type decides between currency and integer addition.
        for (int i = 0; i < values.size(); ++i) {
            QVariant& sum = found->second[10 + i];
            sum = sum.canConvert<TCurrency>() && values.at(i).userType() == qMetaTypeId<TCurrency>()
                      ? QVariant::fromValue(sum.value<TCurrency>() + values.at(i).value<TCurrency>())
                      : QVariant(sum.toInt() + values.at(i).toInt());
        }
    }
    // The map is already in ascending order. Only the year is compared when sorting downwards, and
    // the stable sort keeps the months or weeks of a year ascending: 2023/12, 2024/1, 2024/2
    // becomes 2024/1, 2024/2, 2023/12.
    std::vector<std::pair<TPeriod, QVariantList>> ordered(periods.begin(), periods.end());
    if (yearSort == sortDescending)
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& A, const auto& B) { return std::get<0>(A.first) > std::get<0>(B.first); });
    // Three period numbers, ten head values and sixteen figure values make up the 29 fields
    // declared above.
    for (const auto& [period, values] : ordered)
        AParams.ResultRows->LoadRow(QVariantList{std::get<0>(period), std::get<1>(period), std::get<2>(period)}
                                    + values);
    return 0;
}

// ------------------------------------------------------------ the top list

int TopListColumn(const QString& AName, const QString& AProcedure)
{
    // The index is valid for the finished rows of the top list. Names are matched exactly apart
    // from blanks around them, and an unknown one stops the procedure instead of dropping the
    // condition.
    const int index = TopListColumns().indexOf(AName.trimmed());
    if (index < 0)
        throw EOrvantaException(AProcedure, QStringLiteral("Run"),
                                QStringLiteral("%1: '%2' is no column of the top list").arg(AProcedure, AName));
    return index;
}

struct TRange {
    int Column;
    TCurrency From, To; // 0: no bound
};

// Checks ranges and orders before any query, sums per customer in SQL, then works in memory:
// linked customers, names and type, bonus points, factor and thousands, ranges, sorting, cut. The
// order counts, since ranges and sorting see the amounts as they are returned and the cut must
// come last.
int SelectCustomerOrderBookTopList(TDbState& AState, TProcParams& AParams)
{
    const QString name = QStringLiteral("SelectCustomerOrderBookTopList");
    const auto text = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsString(); };
    const auto number = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsInteger(); };
    const auto flag = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsBoolean(); };
    const auto bad = [&](const QString& APiece) {
        return EOrvantaException(name, QStringLiteral("Run"),
                                 QStringLiteral("%1: '%2' is not understood").arg(name, APiece));
    };
    QList<TRange> ranges;
    // Each piece has the form column:from:to. "TurnOverTotal:1000:0" asks for a total of 1000 or
    // more, as 0 leaves that side open.
    for (const QString& piece : text("Ranges").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char(':'));
        if (parts.size() != 3)
            throw bad(piece);
        const auto from = TCurrency::FromString(parts.at(1).trimmed());
        const auto to = TCurrency::FromString(parts.at(2).trimmed());
        if (!from || !to)
            throw bad(piece);
        ranges << TRange{TopListColumn(parts.at(0), name), *from, *to};
    }
    QList<QPair<int, TSortOrder>> orders;
    for (const QString& piece : text("OrderBy").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char(':'));
        // The second part is cast to TSortOrder below, so nothing but 1 and 2 may pass. Earlier
        // pieces take precedence when sorting.
        if (parts.size() != 2
            || (parts.at(1).trimmed() != QLatin1String("1") && parts.at(1).trimmed() != QLatin1String("2")))
            throw bad(piece);
        orders << qMakePair(TopListColumn(parts.at(0), name), static_cast<TSortOrder>(parts.at(1).trimmed().toInt()));
    }

    TSelection selection;
    selection.From = Day(text("DateFrom"));
    selection.To = Day(text("DateTo"));
    selection.Segments = Checked(AParams, "Segments", name);
    selection.Hotels = Checked(AParams, "Hotels", name);
    selection.Statuses = Checked(AParams, "ReservationStatuses", name);
    selection.Correction = flag("Corrections");

    QList<TFieldDef> fields{Whole("CustomerNumber"), TFieldDef{QStringLiteral("CustomerName"), ftString, 120}};
    fields << FigureFields();
    AParams.ResultRows = std::make_shared<TRowSet>(fields);
    if (selection.Statuses.isEmpty())
        return 0;

    TBaseQuery q(&AState);
    // selection.Customers stays empty, so all customers are summed. Grouping is by CustomerNumber
    // alone; a contact person gets no share of rows stored under another customer.
    q.SetCommand(QStringLiteral("/*SelectCustomerOrderBookTopList*/SELECT B.CustomerNumber, ")
                 + FigureSumsSQL(q.StateDialect()) + QStringLiteral(" FROM CustomerOrdreBook B")
                 + WhereSQL(selection, q.CommandParams()) + QStringLiteral(" GROUP BY B.CustomerNumber"));
    q.Open();
    QMap<int, QVariantList> sums;
    for (q.First(); !q.Eof(); q.Next())
        sums.insert(q.FieldValue(0).toInt(), FiguresOf(q, 1));

    // Both lists come from FiguresOf() and so agree in length and in type at each position.
    const auto add = [](QVariantList& ATo, const QVariantList& AFrom) {
        for (int i = 0; i < ATo.size(); ++i)
            ATo[i] = ATo.at(i).userType() == qMetaTypeId<TCurrency>()
                         ? QVariant::fromValue(ATo.at(i).value<TCurrency>() + AFrom.at(i).value<TCurrency>())
                         : QVariant(ATo.at(i).toInt() + AFrom.at(i).toInt());
    };
    if (number("IncludeDownLinks") != 0) {
        // The additions read from this copy, so a customer receives the linked customers' own
        // figures and never sums already raised. With A 100 linked to B 50 and B linked to C 20, A
        // becomes 150 and B 70, whatever the order of the loop.
        const QMap<int, QVariantList> own = sums;
        for (auto it = sums.begin(); it != sums.end(); ++it)
            for (int link : LinksOf(AState, it.key()))
                if (own.contains(link))
                    add(it.value(), own.value(link));
    }

    // The customers of the type, with their names.
    const int type = number("CustomerTypeNumber");
    TBaseQuery customers(&AState);
    // The -1 keeps the IN list from being empty when there are no sums.
    customers.SetCommand(
        QStringLiteral("/*SelectCustomerOrderBookTopList.Customers*/SELECT C.CustomerNumber, C.FIRSTNAME, C.LASTNAME,"
                       " C.CustomerTypeNumber FROM Customer C WHERE C.CustomerNumber IN (%1)")
            .arg(sums.isEmpty() ? QStringLiteral("-1") : TString::IntegerArrayToStr(sums.keys())));
    customers.Open();
    QHash<int, QString> names;
    for (customers.First(); !customers.Eof(); customers.Next()) {
        // A customer left out here has no entry in names, and the result loop below skips it;
        // names is thus the type filter as well as the source of the text.
        if (type > 0 && customers.FieldValue(3).toInt() != type)
            continue;
        const QString first = customers.FieldValue(1).toString().trimmed();
        const QString last = customers.FieldValue(2).toString().trimmed();
        names.insert(customers.FieldValue(0).toInt(), first.isEmpty() ? last : first + QLatin1Char(' ') + last);
    }

    // Zero, the default, means no conversion and not a multiplication by zero.
    const TCurrency factor = AParams.ParamByName(QStringLiteral("VATParam")).AsCurrency();
    const bool thousands = flag("AmountsInThousands");
    const bool bonus = flag("IncludeBonusPoints");
    std::vector<QVariantList> result;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        if (!names.contains(it.key()))
            continue;
        QVariantList row{it.key(), names.value(it.key())};
        row += it.value();
        const int bonusColumn = 2 + int(Figures().indexOf(QStringLiteral("BonusPoints")));
        // The summed column is replaced in any case: by the customer's total from the bonus point
        // service, or by zero when bonus points were not asked for. Points of linked customers
        // added above are therefore not kept.
        row[bonusColumn] = QVariant::fromValue(bonus ? TOrderBookBonusPoints::Get()->CustomerTotal(it.key())
                                                     : TCurrency());
        for (int i = 2; i < row.size(); ++i) {
            const QString column = TopListColumns().at(i);
            // Counts and bonus points are neither multiplied nor divided; only amounts are,
            // TurnOverTotal included.
            if (!column.startsWith(QLatin1String("TurnOver")))
                continue;
            TCurrency amount = row.at(i).value<TCurrency>();
            // The factor's units are read with four decimals: 8400 units become 0.84.
            if (factor != TCurrency())
                amount = amount.Mul(TDecimal::FromParts(factor.Units(), 4));
            // Each column is rounded by itself, so the total can differ from the sum of the
            // columns shown: two amounts of 1400 become 1 and 1, but their total of 2800 becomes
            // 3.
            if (thousands)
                amount = amount.Div(TDecimal(1000)).Round(0);
            row[i] = QVariant::fromValue(amount);
        }
        bool inside = true;
        for (const TRange& range : ranges) {
            // Counts are raised to currency so that one comparison serves both kinds of figure.
            const QVariant& value = row.at(range.Column);
            const TCurrency amount = value.userType() == qMetaTypeId<TCurrency>() ? value.value<TCurrency>()
                                                                                  : TCurrency::FromInt(value.toInt());
            // Both limits are inclusive and a row has to meet all ranges. The amounts are already
            // converted here, so with AmountsInThousands a lower limit of 10 stands for 10
            // thousand.
            if ((range.From > TCurrency() && amount < range.From) || (range.To > TCurrency() && amount > range.To))
                inside = false;
        }
        if (inside)
            result.push_back(row);
    }
    // A and B come from the same column and so have the same type; testing A is enough.
    const auto less = [](const QVariant& A, const QVariant& B) {
        if (A.userType() == qMetaTypeId<TCurrency>())
            return A.value<TCurrency>() < B.value<TCurrency>();
        if (A.userType() == QMetaType::QString)
            return A.toString().localeAwareCompare(B.toString()) < 0;
        return A.toInt() < B.toInt();
    };
    // The first column that differs decides. Equal values must go on to the next column, and full
    // equality must return false to keep this a valid strict order. The stable sort then leaves
    // such rows in customer number order, as they came from the map.
    std::stable_sort(result.begin(), result.end(), [&](const QVariantList& A, const QVariantList& B) {
        for (const auto& [column, order] : orders) {
            if (less(A.at(column), B.at(column)))
                return order == sortAscending;
            if (less(B.at(column), A.at(column)))
                return order == sortDescending;
        }
        return false;
    });
    // Zero or less returns all rows.
    const int top = number("TopList");
    for (size_t i = 0; i < result.size() && (top <= 0 || int(i) < top); ++i)
        AParams.ResultRows->LoadRow(result[i]);
    return 0;
}

// ------------------------------------------------------------ MoveTurnOver

int MoveTurnOver(TDbState& AState, TProcParams& AParams)
{
    // The old number can stand in either column, so each gets its own update. There is no test for
    // ReadOnly or Correction: such rows move too. Rows already under the new number stay beside
    // the moved ones and are not merged.
    for (const QString& column : {QStringLiteral("CustomerNumber"), QStringLiteral("ContactpersonCustomerNumber")}) {
        TBaseQuery q(&AState);
        q.SetCommand(
            QStringLiteral("/*MoveTurnOver*/UPDATE CustomerOrdreBook SET %1 = :pNew WHERE %1 = :pOld").arg(column));
        q.CommandParams().Set(QStringLiteral("pOld"), AParams.ParamByName(QStringLiteral("Old")).AsInteger());
        q.CommandParams().Set(QStringLiteral("pNew"), AParams.ParamByName(QStringLiteral("New")).AsInteger());
        q.ExecSQL();
    }
    return 0;
}

TProcParam In(const char* AName, TFieldType AType, const QVariant& ADefault = {})
{
    return {QLatin1String(AName), AType, ptInput, ADefault};
}

} // namespace

// Names and defaults here have to agree with what the handlers ask for by name. The procedures
// that fill ResultRows pass true as the last argument; the two that change the table leave it out.
void RegisterOrderBookProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("MadeOrderBook"),
                                  {In("CalcOrderBookFromDate", ftString, QString()),
                                   In("DebugCustomerNumber", ftInteger, 0), In("DebugReferenceNumber", ftInteger, -1),
                                   In("DebugGuestNumber", ftInteger, -1)},
                                  &MadeOrderBook);
    TStoredProcRegistry::Register(QStringLiteral("FindOrderBookCustomerLinks"), {In("CustomerNumber", ftInteger, 0)},
                                  &FindOrderBookCustomerLinks, true);
    TStoredProcRegistry::Register(QStringLiteral("SelectCustomerOrderBook"),
                                  {In("CustomerNumber", ftInteger, 0), In("DateFrom", ftString, QString()),
                                   In("DateTo", ftString, QString()), In("SpecifyBy", ftInteger, 0),
                                   In("YearSort", ftInteger, 0), In("Segments", ftString, QString()),
                                   In("Hotels", ftString, QString()), In("ReservationStatuses", ftString, QString()),
                                   In("Correction", ftBoolean, false)},
                                  &SelectCustomerOrderBook, true);
    TStoredProcRegistry::Register(
        QStringLiteral("SelectCustomerOrderBookTopList"),
        {In("CustomerTypeNumber", ftInteger, 0), In("DateFrom", ftString, QString()), In("DateTo", ftString, QString()),
         In("Segments", ftString, QString()), In("ReservationStatuses", ftString, QString()),
         In("TopList", ftInteger, 0), In("Ranges", ftString, QString()), In("OrderBy", ftString, QString()),
         In("Hotels", ftString, QString()), In("IncludeBonusPoints", ftBoolean, false),
         In("IncludeDownLinks", ftInteger, 0), In("Corrections", ftBoolean, false),
         In("IncludeExpiredBonusPoints", ftBoolean, false), In("VATParam", ftBCD, QVariant::fromValue(TCurrency())),
         In("AmountsInThousands", ftBoolean, false)},
        &SelectCustomerOrderBookTopList, true);
    TStoredProcRegistry::Register(QStringLiteral("MoveTurnOver"), {In("Old", ftInteger, 0), In("New", ftInteger, 0)},
                                  &MoveTurnOver);
}

} // namespace vendrix
