// The customer's order book on both engines: the rows MadeOrderBook builds from
// the folio store's billed sale lines, the links, the key figures, the detail
// view with its bonus rows, the sales report, the top list and moving turnover.

#include "customers/CustomerDbFixture.h"
#include "customers/orderbook/CustomerOrderBookFX.h"
#include "customers/services/FolioStoreService.h"
#include "customers/services/OrderBookBonusPoints.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <map>

namespace vendrix {

namespace {

// Builds order book rows from billed sale lines, or inserts them by hand, and checks what
// TCustomerOrderBookFX reads out of them. Two fakes, installed with TServiceInstall, take the
// place of the folio store and the bonus points; a test fills their lists, and the order book code
// fetches from there. Build runs MadeOrderBook over the faked lines, while AddRow skips that step
// and writes to CustomerOrdreBook directly for the tests that only read or move rows.
class TOrderBookFolioStore : public TNoFolioStoreService {
public:
    QList<TBilledSaleLine> Lines;
    QList<TBilledSaleLine> BilledSaleLines(TDbState&, int ACustomerNumber, const QDate& AFromDay) override
    {
        QList<TBilledSaleLine> lines;
        // A line counts for its customer and for its contact person. An invalid day sets no lower
        // limit, as a full rebuild needs; a valid one is itself included.
        for (const TBilledSaleLine& line : Lines)
            if ((line.CustomerNumber == ACustomerNumber || line.ContactpersonCustomerNumber == ACustomerNumber)
                && (!AFromDay.isValid() || line.Day >= AFromDay))
                lines << line;
        return lines;
    }
};

// Rows ignores the customer, the days and the list it is given, so the order in which the view
// shows the bonus rows is the view's own doing. The total is a fixed 42, unrelated to the rows.
class TFakeBonusPoints : public TNoOrderBookBonusPoints {
public:
    QList<TOrderBookBonusRow> BonusRows;
    TCurrency CustomerTotal(int) override { return TCurrency::FromInt(42); }
    QList<TOrderBookBonusRow> Rows(int, const QDate&, const QDate&, const QList<int>&) override { return BonusRows; }
};

// AUnits are ten-thousandths: Money(10000) is 1 and Money(8000) is 0.8, whereas
// TCurrency::FromInt(2) is a whole 2.
TCurrency Money(int AUnits)
{
    return TCurrency::FromUnits(AUnits);
}

// Adds what the order book rows refer to: three customers of type 1, segment 1 and reservation
// 500. Billed lines come from Line and hand-made rows from AddRow; Rows and Count read the table
// with SQL of their own.
class OrderBookStore : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        for (int n : {1001, 1002, 1003})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME)"
                                   " VALUES (%1, 1, 'Last%1', 'First%1')")
                        .arg(n));
        db.Exec("INSERT INTO Segments (Number, Text, MarkAsDeleted) VALUES (1, 'Business', 0)");
        // Two adults and one child make the 3 persons expected of a room row, and the arrival on 1
        // March puts the stay on that day's row.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT, Adults, Children1,"
                " Children2, ArrivalDate, DepartureDate) VALUES (500, 1, 0, 1, 2, 1, 0, '20260301', '20260304')");
    }
    // The reference and guest must match the reservation made in SetUp, from which status, segment
    // and persons are taken. The contact person is left at its default; a test that needs one sets
    // it afterwards.
    static TBilledSaleLine Line(int AFolio, int ABill, const QDate& ADay, int AWareGroupType, int AMis,
                                bool ADayMeeting, int ANetUnits, int ACustomer = 1001)
    {
        TBilledSaleLine line;
        line.CustomerNumber = ACustomer;
        line.ReferenceNumber = 500;
        line.GuestNumber = 1;
        line.FolioNumber = AFolio;
        line.InvoiceNumber = ABill;
        line.Day = ADay;
        line.WareGroupType = AWareGroupType;
        line.MisType = AMis;
        line.DayMeeting = ADayMeeting;
        line.Net = Money(ANetUnits);
        return line;
    }
    void Build(const QDate& AFrom, int ACustomer = 1001)
    {
        TXStateGuard state(QStringLiteral("OrderBookStore.Build"));
        // ASSERT_TRUE leaves just this helper, not the test that called it; the commit is then
        // skipped.
        ASSERT_TRUE(TCustomerOrderBookFX::MadeOrderBook(state.State(), AFrom, ACustomer));
        state.Commit();
    }
    // Every row, as text, in a fixed order.
    QStringList Rows()
    {
        TBaseQuery q;
        q.SetCommand("SELECT CustomerNumber, FolioNumber, InvoiceNumber, WarePayment, WareType, DateForValue,"
                     " ReservationStatus, SegmentNumber, TurnOverRooms, TurnOverHalls, TurnOverDaymeetings,"
                     " TurnOverRestaurant, TurnOverOther, NumberOfNightRooms, NumberOfPaxRooms, NumberOfStaysRooms"
                     " FROM CustomerOrdreBook ORDER BY DateForValue, FolioNumber, WarePayment, WareType,"
                     " CustomerNumber");
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList values;
            // Fields 8 to 12 are the five turnover columns, TurnOverRooms to TurnOverOther. They
            // go through TCurrency so that both engines give the same text for the same amount; a
            // change to the select list must move these two limits.
            for (int i = 0; i < q.FieldCount(); ++i)
                values << (i >= 8 && i <= 12 ? TCurrency::VarToCurrencyDef(q.FieldValue(i), {}).ToString()
                                             : q.FieldValue(i).toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Besides the given values a row gets segment 1, TurnOverOther 1, 2 persons and 1 stay, which
    // the key figure test counts on. ARoomUnits are ten-thousandths: 12345670 is written as
    // 1234.5670.
    void AddRow(int ACustomer, const QString& ADay, int AStatus, int ANights, int ARoomUnits, int AContact = 0,
                int AHotel = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerOrdreBook (CustomerNumber, ContactpersonCustomerNumber,"
                               " HotelCustomerNumber, DateForValue, ReservationStatus, SegmentNumber, Correction,"
                               " ReadOnly, TurnOverRooms, TurnOverOther, NumberOfNightRooms, NumberOfPaxRooms,"
                               " NumberOfStaysRooms) VALUES (%1, %2, %3, '%4', %5, 1, 0, 0, %6, 1, %7, 2, 1)")
                    .arg(ACustomer)
                    .arg(AContact)
                    .arg(AHotel)
                    .arg(ADay)
                    .arg(AStatus)
                    .arg(QString::number(ARoomUnits / 10000.0, 'f', 4))
                    .arg(ANights));
    }
    int Count(const QString& AWhere)
    {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT COUNT(*) FROM CustomerOrdreBook WHERE ") + AWhere);
        q.Open();
        return q.FieldValue(0).toInt();
    }
};

} // namespace

TEST_F(OrderBookStore, RebuildingGivesTheSameRowsAndTheTurnoverOfTheBilledLines)
{
    auto store = std::make_shared<TOrderBookFolioStore>();
    const QDate d1(2026, 3, 1), d2(2026, 3, 2);
    // The first two lines agree in folio, bill, types and day and become one row of 125; the other
    // five differ in at least one of these, which makes six rows from seven lines.
    store->Lines = {Line(10, 1, d1, 2, 0, false, 1000000),     Line(10, 1, d1, 2, 0, false, 250000),
                    Line(10, 1, d1, 3, 0, false, 400000),      Line(10, 1, d2, 0, 2, false, 123456),
                    Line(10, 1, d2, 0, 1, true, 70001),        Line(11, 2, d2, 0, 1, false, 33333),
                    Line(11, 2, d2, 7, 0, false, 500000, 1002)};
    // Belongs to customer 1002 and reaches the order book of 1001 through the contact person
    // alone.
    store->Lines.last().ContactpersonCustomerNumber = 1001;
    TServiceInstall<TFolioStoreService, IFolioStoreService> installed(store);

    Build(QDate());
    const QStringList first = Rows();
    // A second build must replace the rows of the first; if it added to them, the list would grow
    // to twelve.
    Build(QDate());
    EXPECT_EQ(Rows(), first);
    // One row per folio, bill, ware-group type, MIS type and day.
    EXPECT_EQ(first.size(), 6);

    // The recount: the nets of the lines per turnover kind, for the customer as
    // customer or contact person.
    std::map<QString, TCurrency> expected;
    for (const TBilledSaleLine& line : store->Lines) {
        // The order of the questions matters: the ware-group type decides first, then the day
        // meeting, then MIS type 2. Rooms come to 100 + 25 + 50 = 175 and halls to 40; the line of
        // 70001 units would be other turnover if it were not a day meeting.
        const QString kind = line.WareGroupType == 2 || line.WareGroupType == 7   ? QStringLiteral("TurnOverRooms")
                             : line.WareGroupType == 3 || line.WareGroupType == 8 ? QStringLiteral("TurnOverHalls")
                             : line.DayMeeting   ? QStringLiteral("TurnOverDaymeetings")
                             : line.MisType == 2 ? QStringLiteral("TurnOverRestaurant")
                                                 : QStringLiteral("TurnOverOther");
        expected[kind] += line.Net;
    }
    for (const auto& [kind, sum] : expected) {
        TBaseQuery q;
        // The contact person is part of the condition because the 50 on customer 1002's row are in
        // the expected sum for rooms.
        q.SetCommand(QStringLiteral("SELECT %1 FROM CustomerOrdreBook WHERE CustomerNumber = 1001"
                                    " OR ContactpersonCustomerNumber = 1001")
                         .arg(kind));
        q.Open();
        TCurrency total;
        for (q.First(); !q.Eof(); q.Next())
            total += TCurrency::VarToCurrencyDef(q.FieldValue(0), {});
        EXPECT_EQ(total, sum) << kind.toStdString();
    }
    // The reservation guest's status, segment and persons; a night per room row
    // and the stay on the arrival day.
    EXPECT_EQ(Count("WarePayment = 2 AND NumberOfNightRooms = 1 AND NumberOfPaxRooms = 3 AND NumberOfStaysRooms = 1"
                    " AND ReservationStatus = 0 AND SegmentNumber = 1"),
              1);

    // From a day on only that day's rows are made again; day 0 rebuilds all.
    AddRow(1001, "20260115", 0, 1, 10000);
    Build(d2);
    // The January row survives because it lies before d2, and the rows of 1 March stay too: 6 + 1
    // = 7. The full rebuild below removes it, as no billed line stands behind it.
    EXPECT_EQ(Count("DateForValue = '20260115'"), 1);
    EXPECT_EQ(Rows().size(), 7);
    Build(QDate());
    EXPECT_EQ(Rows(), first);
}

TEST_F(OrderBookStore, LinksAndWhoHasAnOrderBook)
{
    // Starts as "x" so that the empty list must have come from the call, which answers true even
    // without links.
    QString links = QStringLiteral("x");
    ASSERT_TRUE(TCustomerOrderBookFX::GetOrderBookCustomerLinks(1001, links));
    EXPECT_EQ(links, QString());
    AddRow(1001, "20260310", 0, 1, 10000);
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    EXPECT_TRUE(TCustomerOrderBookFX::CustomerHasOrderBook(1001, from, to, {}, {}, false));
    EXPECT_TRUE(TCustomerOrderBookFX::CustomersExistsInOrderBook({1001}));
    EXPECT_FALSE(TCustomerOrderBookFX::CustomersExistsInOrderBook({1002, 1003}));

    // A linked customer's rows count for the customer.
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (1002, 1001, 0)");
    ASSERT_TRUE(TCustomerOrderBookFX::GetOrderBookCustomerLinks(1002, links));
    EXPECT_EQ(links, QStringLiteral("1001"));
    // Customer 1002 has no row of its own; the link to 1001 is what gives it an order book.
    EXPECT_TRUE(TCustomerOrderBookFX::CustomerHasOrderBook(1002, from, to, {}, {}, false));
    // Days are a half-open range: the last day is included, the next is not.
    EXPECT_TRUE(TCustomerOrderBookFX::CustomerHasOrderBook(1001, from, QDate(2026, 3, 10), {}, {}, false));
    EXPECT_FALSE(TCustomerOrderBookFX::CustomerHasOrderBook(1001, from, QDate(2026, 3, 9), {}, {}, false));
    // Empty lists set no limit; a list with the one value 2 leaves this row out.
    EXPECT_FALSE(TCustomerOrderBookFX::CustomerHasOrderBook(1001, from, to, {2}, {}, false));
}

TEST_F(OrderBookStore, TentativeCountsButTheWaitingListNever)
{
    // Status 4 is tentative and counts on request; 3 is the waiting list and stays out even then;
    // 0 counts without being asked for.
    struct {
        int Status;
        bool IncludeTentative;
        bool Has;
    } const cases[] = {{4, true, true}, {4, false, false}, {3, true, false}, {3, false, false}, {0, false, true}};
    for (const auto& c : cases) {
        db.Exec("DELETE FROM CustomerOrdreBook");
        AddRow(1001, "20260310", c.Status, 1, 10000);
        EXPECT_EQ(TCustomerOrderBookFX::CustomerHasOrderBook(1001, QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {},
                                                             c.IncludeTentative),
                  c.Has)
            << c.Status << " " << c.IncludeTentative;
    }
}

TEST_F(OrderBookStore, TheDetailViewWithoutStatusesShowsOnlyTheBonusRows)
{
    AddRow(1001, "20260310", 0, 1, 10000);
    auto bonus = std::make_shared<TFakeBonusPoints>();
    // Given with the later day first, so that 2 March in first place below shows that the view
    // sorts them.
    bonus->BonusRows = {{QDate(2026, 3, 12), 0, 10, Money(50000)}, {QDate(2026, 3, 2), 0, 11, Money(20000)}};
    TServiceInstall<TOrderBookBonusPoints, IOrderBookBonusPoints> installed(bonus);

    TCustomerOrderBookFX q;
    TOrderBookFilterRec filter;
    q.SelectCustomerOrderBookDetailView(1001, QStringLiteral("2026"), {}, {}, filter);
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.GetAsString("DateForValue"), "20260302");
    EXPECT_EQ(q.GetAsCurrency("BonusPoints"), Money(20000));

    // With status 0 the order book's own row of 10 March joins in and falls between the bonus rows
    // of the 2nd and the 12th.
    filter.ReservationStatusList = QStringLiteral("0");
    q.SelectCustomerOrderBookDetailView(1001, QStringLiteral("2026"), {}, {}, filter);
    ASSERT_EQ(q.RecordCount(), 3);
    q.First();
    q.Next();
    EXPECT_EQ(q.GetAsString("DateForValue"), "20260310");
    EXPECT_EQ(q.GetAsCurrency("TurnOverRooms"), Money(10000));
    EXPECT_EQ(q.GetAsString("Segment"), "Business");
    EXPECT_EQ(q.CustomerTotalBonusPoints(1001), TCurrency::FromInt(42));

    // The statuses come as text, so one that is more than a list of numbers must end in an
    // exception.
    filter.ReservationStatusList = QStringLiteral("0) OR (1=1");
    EXPECT_ANY_THROW(q.SelectCustomerOrderBookDetailView(1001, QStringLiteral("2026"), {}, {}, filter));
}

TEST_F(OrderBookStore, TheKeyFiguresAreLastYearsPerMonth)
{
    // The rows are dated relative to the system date, so the test does not depend on the year it
    // runs in.
    const int lastYear = THotelSetupTX::SystemDateGet().year() - 1;
    AddRow(1001, QString::number(THotelSetupTX::SystemDateGet().year()) + "0110", 0, 1, 10000);
    EXPECT_EQ(TCustomerOrderBookFX::GetEssentials(1001), TEssentials{});

    AddRow(1001, QString::number(lastYear) + "0305", 0, 2, 30000);
    AddRow(1001, QString::number(lastYear) + "0320", 1, 1, 15000);
    AddRow(1001, QString::number(lastYear) + "0321", 3, 5, 99999); // waiting list: left out
    const TEssentials values = TCustomerOrderBookFX::GetEssentials(1001);
    TEssentials expected{};
    // Five blocks of twelve months, with March at index 2 of each. Room turnover is 3 + 1.5 = 4.5;
    // the second block adds the TurnOverOther of 1 that both rows carry, giving 6.5; then nights 2
    // + 1 = 3, persons 2 + 2 = 4 and stays 1 + 1 = 2.
    expected[2] = Money(45000);
    expected[12 + 2] = Money(45000) + TCurrency::FromInt(2);
    expected[24 + 2] = TCurrency::FromInt(3);
    expected[36 + 2] = TCurrency::FromInt(4);
    expected[48 + 2] = TCurrency::FromInt(2);
    EXPECT_EQ(values, expected);
}

TEST_F(OrderBookStore, ACorporatesKeyFiguresTakeInItsLinkedCompanies)
{
    const QString lastYear = QString::number(THotelSetupTX::SystemDateGet().year() - 1);
    // The type number makes the difference: 1004 is of type 4 and takes in the linked 1005 of type
    // 2, but not 1001, which is of type 1.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME) VALUES (1004, 4, 'Corporate')");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME) VALUES (1005, 2, 'Company')");
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (1004, 1005, 0)");
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (1004, 1001, 0)");
    AddRow(1005, lastYear + "0410", 0, 2, 20000);
    AddRow(1001, lastYear + "0411", 0, 1, 70000); // a linked private customer: not the corporate's
    const TEssentials values = TCustomerOrderBookFX::GetEssentials(1004);
    EXPECT_EQ(values[3], Money(20000));
    EXPECT_EQ(values[24 + 3], TCurrency::FromInt(2));
    // The company itself has its own row only.
    EXPECT_EQ(TCustomerOrderBookFX::GetEssentials(1005)[3], Money(20000));
}

TEST_F(OrderBookStore, TheSalesReportTakesStatusMinusOneForAnEmptyList)
{
    // Nights of 1, 2 and 4 tell from a sum which rows went into it.
    AddRow(1001, "20260305", -1, 1, 10000);
    AddRow(1001, "20260306", 0, 2, 20000);
    AddRow(1001, "20260307", 4, 4, 40000);
    struct {
        QList<int> Tentative, Main;
        int TentativeNights, MainNights;
    } const cases[] = {{{}, {}, 1, 1}, {{4}, {}, 4, 1}, {{}, {0}, 1, 2}, {{4}, {0}, 4, 2}};
    for (const auto& c : cases) {
        TCustomerOrderBookFX q;
        q.SelectForSalesReport(QDate(2026, 1, 1), QDate(2026, 12, 31), {}, {1001}, true, true, false, TCurrency(),
                               c.Tentative, c.Main, false, false);
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.GetAsInteger("NumberOfRoomsTentativ"), c.TentativeNights);
        EXPECT_EQ(q.GetAsInteger("NumberOfRooms"), c.MainNights);
        EXPECT_EQ(q.GetAsString("CustomerName"), "First1001 Last1001");
    }
    // The VAT factor and thousands are exact.
    TCustomerOrderBookFX q;
    AddRow(1001, "20260308", 0, 1, 12345670);
    q.SelectForSalesReport(QDate(2026, 1, 1), QDate(2026, 12, 31), {}, {1001}, true, true, false, Money(8000), {}, {0},
                           false, false);
    // (2 + 1234.567) * 0.8
    EXPECT_EQ(q.GetAsCurrency("RoomTurnover"), Money(9892536));
    // A factor of zero leaves the amount alone, or the result would be 0; the last argument turns
    // 1236.567 into thousands, and 1 comes out without decimals.
    q.SelectForSalesReport(QDate(2026, 1, 1), QDate(2026, 12, 31), {}, {1001}, true, true, false, TCurrency(), {}, {0},
                           false, true);
    EXPECT_EQ(q.GetAsCurrency("RoomTurnover"), TCurrency::FromInt(1));
}

TEST_F(OrderBookStore, MovingTurnoverMovesEveryRow)
{
    AddRow(1001, "20260305", 0, 1, 10000);
    // Status 7 is moved like status 0; the row after it names 1001 just as contact person and
    // keeps its customer 1002.
    AddRow(1001, "20260306", 7, 1, 10000);
    AddRow(1002, "20260306", 0, 1, 10000, 1001);
    {
        TXStateGuard state(QStringLiteral("OrderBookStore.Move"));
        TCustomerOrderBookFX::MoveTurnover(*state.State(), 1001, 1003);
        state.Commit();
    }
    EXPECT_EQ(Count("CustomerNumber = 1001 OR ContactpersonCustomerNumber = 1001"), 0);
    EXPECT_EQ(Count("CustomerNumber = 1003"), 2);
    EXPECT_EQ(Count("ContactpersonCustomerNumber = 1003"), 1);
}

TEST_F(OrderBookStore, TheTopListOrdersByItsOwnColumnsOnly)
{
    AddRow(1001, "20260305", 0, 1, 10000);
    AddRow(1002, "20260305", 0, 3, 50000);
    AddRow(1003, "20260305", 0, 2, 30000);
    TCustomerOrderBookFX q;
    TOrderBookTopListFilter filter;
    filter.ReservationStatuses = {0};
    // The range starts at 2 nights, and the zero as upper limit means none, since 1002 with 3
    // nights stays in. Customer 1001 with 1 night falls out.
    filter.Ranges = {{QStringLiteral("NumberOfNightRooms"), TCurrency::FromInt(2), TCurrency()}};
    q.SelectCustomerOrderBookTopList(filter, QDate(2026, 1, 1), QDate(2026, 12, 31),
                                     {{QStringLiteral("TurnOverRooms"), sortDescending}}, 0, false, 0, false, false,
                                     TCurrency(), false);
    // The top list needs this call after its selection, whereas the detail view and the sales
    // report are read straight after theirs.
    q.Open();
    QList<int> customers;
    for (q.First(); !q.Eof(); q.Next())
        customers << q.GetAsInteger("CustomerNumber");
    EXPECT_EQ(customers, (QList<int>{1002, 1003}));

    // LASTNAME is a column of the Customer table but not one this list may be sorted by.
    EXPECT_ANY_THROW(q.SelectCustomerOrderBookTopList(filter, {}, {}, {{QStringLiteral("LASTNAME"), sortAscending}}, 0,
                                                      false, 0, false, false, TCurrency(), false));
    // A column name cannot be a bound parameter, so a range that names an unknown column must be
    // refused.
    filter.Ranges = {{QStringLiteral("1; DROP TABLE Customer"), TCurrency(), TCurrency()}};
    EXPECT_ANY_THROW(
        q.SelectCustomerOrderBookTopList(filter, {}, {}, {}, 0, false, 0, false, false, TCurrency(), false));
}

} // namespace vendrix
