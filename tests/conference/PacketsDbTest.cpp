// The packets on a database: which packet a product uses for each part of a stay
// on a day (the newest row wins, a row without a packet never does), the ware
// link groups' rules, the packet list with its name search, the packet report's
// sums and hotel filter against a recount, the hotels of a packet, and a packet
// copied with its items and their links.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/arrangements/PacketFX.h"
#include "conference/procedures/PacketProcedures.h"
#include "customers/procedures/CustomerFunctions.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "products/PostProductFX.h"
#include "products/ProductPricePacketFX.h"
#include "rooms/RoomFXReads.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/PacketDef.h"
#include "schema/defs/PacketItem_NewDef.h"
#include "schema/defs/PacketItem_NewDepartmentXTabDef.h"
#include "schema/defs/PacketItem_NewRoomTypeXTabDef.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WareLinkGroupDef.h"
#include "schema/defs/WaregroupsDef.h"

#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Seeds packets, their items, departments and product links with plain SQL, then compares what the
// packet classes return with expected lists, or with sums recounted in C++. The fixture's Add
// helpers write the rows, and its two static readers open a prepared query, flatten it into a list
// and close it again. Packet number 0 in a link row means that no packet is chosen. A packet
// reaches a hotel only through its items: item, department link, department, hotel number. Tests
// that change data do so in a TXStateGuard and commit before they read the result.
QVariant Day(int AMonth, int ADay, int AHour = 0)
{
    return RoomTimeStamp(QDateTime(QDate(2024, AMonth, ADay), QTime(AHour, 0)));
}

class Packets : public THallsTest {
protected:
    // The base set-up has to run first, because it prepares the database these further tables go
    // into. The two hotel-list functions are used from within SQL, so each engine gets them its
    // own way: PostgreSQL by running their CREATE text, SQLite by registering them on the open
    // connection.
    void SetUp() override
    {
        THallsTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Packet(), &c.PacketItem_New(), &c.PacketItem_NewDepartmentXTab(), &c.PacketItem_NewRoomTypeXTab(),
                 &c.ProductPricePacket(), &c.WareLinkGroup(), &c.Departments(), &c.Ware(), &c.Waregroups()})
            db.CreateTable(*def);
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction* f : {&GetPacketNumberHotelsStrFunction(), &IsHotelInHotelListFunction()})
                db.Exec(f->PostgreSQLCreate);
        else
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
    }

    // The dates are variants so that a test can store a time of day with them. Passing 0 as
    // APacket writes a row that names no packet.
    void AddLink(int APacket, int AProduct, TPacketType AType, const QVariant& AStart, const QVariant& AEnd)
    {
        db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
                " VALUES (:p, :r, :t, :s, :e)",
                P({{"p", APacket}, {"r", AProduct}, {"t", int(AType)}, {"s", AStart}, {"e", AEnd}}));
    }

    void AddPacket(int ANumber, const QString& AText, bool ADeleted = false)
    {
        // The deletion mark is a date, not a flag: a deleted packet gets 1 January and an active
        // one NULL. The text is also stored as the description.
        db.Exec("INSERT INTO Packet (PacketNumber, Text, Description, MarkAsdeleted) VALUES (:n, :t, :t, :d)",
                P({{"n", ANumber}, {"t", AText}, {"d", ADeleted ? Day(1, 1) : QVariant()}}));
    }

    // An item of ware 50 (group 5) with a department link of type 1 when ADepartment > 0.
    void AddItem(int ANumber, int APacket, const QString& APrice, int ADebType, int ADepartment = 0)
    {
        // The item number is stored as the sort number too, so items come back in the order of
        // their numbers when sorted by either.
        db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, Time, PriceOverwrite, DebType,"
                " SortNumber) VALUES (:n, :p, 50, '12:00', :v, :d, :n)",
                P({{"n", ANumber}, {"p", APacket}, {"v", APrice}, {"d", ADebType}}));
        // An item without a department link belongs to no hotel, which the hotel filters below
        // depend on.
        if (ADepartment > 0)
            db.Exec("INSERT INTO PacketItem_NewDepartmentXTab (PacketItemNumber, FK_Department, Type)"
                    " VALUES (:n, :d, 1)",
                    P({{"n", ANumber}, {"d", ADepartment}}));
    }

    void AddWare()
    {
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 1, 0)");
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Arrangement, Payment)"
                " VALUES (50, 'Lunch', 5, 1, 0, 0)");
        // Department 1 of hotel 1, department 2 of hotel 2.
        db.Exec("INSERT INTO Departments (PK_Department, Name, HotelNumber) VALUES (1, 'Kitchen', 1), (2, 'Bar', 2)");
    }

    // "hotel:checked" per row.
    static QStringList Checked(TPacketFX& AQuery)
    {
        AQuery.Open();
        QStringList out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << QStringLiteral("%1:%2")
                       .arg(AQuery.FieldByName(QStringLiteral("HotelNumber")).toInt())
                       .arg(AQuery.FieldByName(QStringLiteral("Checked")).toInt());
        AQuery.Close();
        return out;
    }

    // Keeps the order of the query's rows, so a comparison with a list checks the sorting as well
    // as the selection. Closing at the end means a caller that goes on with the same query has to
    // open it again.
    static QList<int> Numbers(TPacketFX& AQuery)
    {
        AQuery.Open();
        QList<int> out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << AQuery.FieldByName(QStringLiteral("PacketNumber")).toInt();
        AQuery.Close();
        return out;
    }
};

TEST_F(Packets, TheNewestRowWithAPacketDecidesEachPartOfTheDay)
{
    AddLink(10, 5, ptStay, Day(1, 1), Day(1, 31));
    AddLink(11, 5, ptStay, Day(1, 10), Day(1, 20));
    AddLink(0, 5, ptStay, Day(1, 15), Day(1, 15));       // newest, but no packet
    AddLink(20, 5, ptArrival, Day(1, 5, 14), Day(1, 5)); // times of day do not count
    AddLink(30, 6, ptDeparture, Day(1, 1), Day(12, 31));
    struct Case {
        TPacketType Type;
        int Product;
        QDate Date;
        int Packet;
    };
    // For stays, 12 January lies in both spans and the newer packet 11 wins. On the 15th the row
    // with packet 0 is skipped and 11 still applies. The 20th is the inclusive last day of packet
    // 11, so the 21st falls back to 10, and 1 February is past both. Types do not stand in for
    // each other: an arrival on the 12th finds 0 although stays have a packet that day.
    for (const Case& c :
         {Case{ptArrival, 5, {2024, 1, 5}, 20}, Case{ptStay, 5, {2024, 1, 5}, 10}, Case{ptStay, 5, {2024, 1, 12}, 11},
          Case{ptStay, 5, {2024, 1, 15}, 11}, Case{ptStay, 5, {2024, 1, 20}, 11}, Case{ptStay, 5, {2024, 1, 21}, 10},
          Case{ptStay, 5, {2024, 2, 1}, 0}, Case{ptArrival, 5, {2024, 1, 12}, 0},
          Case{ptDeparture, 6, {2024, 6, 1}, 30}, Case{ptStay, 9, {2024, 1, 12}, 0}}) {
        EXPECT_EQ(TProductPricePacketFX::GetPacketNumberByType(c.Type, c.Product, c.Date), c.Packet)
            << int(c.Type) << " " << c.Product << " " << c.Date.toString().toStdString();
        // The same lookup with the arguments in another order and the type as a plain int; it has
        // to agree with the first one in every case.
        EXPECT_EQ(TPostProductFX::GetPacketNumberByType(c.Product, c.Date, int(c.Type)), c.Packet) << "charge form";
    }
    struct Three {
        QDate Date;
        int Arrival, Stay, Departure;
    };
    for (const Three& t :
         {Three{{2024, 1, 5}, 20, 10, 0}, Three{{2024, 1, 15}, 0, 11, 0}, Three{{2024, 3, 1}, 0, 0, 0}}) {
        // Starting from -1 shows that each output is really written, since a day without a packet
        // must give 0. The call returns true even when all three are 0, as on 1 March.
        int arrival = -1, stay = -1, departure = -1;
        EXPECT_TRUE(TProductPricePacketFX::GetPacketNumberByType(5, t.Date, arrival, stay, departure));
        EXPECT_EQ((QList<int>{arrival, stay, departure}), (QList<int>{t.Arrival, t.Stay, t.Departure}))
            << t.Date.toString().toStdString();
    }
}

TEST_F(Packets, AProductsPacketsAndAPacketsProducts)
{
    AddLink(10, 5, ptStay, Day(1, 1), Day(1, 31));
    AddLink(10, 5, ptArrival, Day(1, 1), Day(1, 31));
    AddLink(10, 7, ptStay, Day(1, 1), Day(1, 31));
    AddLink(0, 8, ptStay, Day(1, 1), Day(1, 31));
    EXPECT_TRUE(TProductPricePacketFX::HasPacketsAssigned(5));
    EXPECT_FALSE(TProductPricePacketFX::HasPacketsAssigned(8)) << "packet 0 is none";
    EXPECT_FALSE(TProductPricePacketFX::HasPacketsAssigned(9));
    // The list has one entry per link row, not per product: product 5 is linked for stay and for
    // arrival and so appears twice.
    EXPECT_EQ(TProductPricePacketFX::GetProductNumberCSV(10), "5,5,7");
    EXPECT_EQ(TProductPricePacketFX::GetProductNumberCSV(12), QString());
}

TEST_F(Packets, AGroupHasARuleOnlyWithAPatternAboveZero)
{
    // No Id is given here, and the cases below count on 1, 2 and 3 in the order of the rows. The
    // sort numbers run the other way, so finding Id 3 first proves the sorting.
    db.Exec("INSERT INTO WareLinkGroup (Name, SortNumber, FK_RecurringPatternId) VALUES ('none', 3, NULL),"
            " ('zero', 2, 0), ('weekly', 1, 4)");
    TXStateGuard work(QStringLiteral("Packets.Groups"));
    struct Case {
        int Group;
        bool Rule;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{9, false}})
        EXPECT_EQ(TWareLinkGroupFX::HasWareLinkRule(work.State(), c.Group), c.Rule) << c.Group;
    // Reading the shared list before the update matters: only then does the last check show that
    // the change made it load again.
    TWareLinkGroupFX& shared = TWareLinkGroupFX::Shared();
    EXPECT_EQ(shared.Properties().Id(), 3) << "ordered by SortNumber";
    // Replaces pattern 4 by 7 in the groups that use it, here group 3.
    TWareLinkGroupFX::UpdateRecurring(work.State(), 4, 7);
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FK_RecurringPatternId FROM WareLinkGroup WHERE Id = 3")), 7);
    EXPECT_EQ(TWareLinkGroupFX::Shared().Properties().FK_RecurringPatternId(), 7) << "read again";
}

TEST_F(Packets, TheListSearchesNamesAndHidesDeletedPackets)
{
    AddPacket(1, QStringLiteral("Lunch"));
    AddPacket(2, QStringLiteral("O'Brien dinner"));
    AddPacket(3, QStringLiteral("Late lunch"), true);
    AddPacket(4, QStringLiteral("Breakfast"));
    AddPacket(5, QStringLiteral("Tea 50%"));
    AddPacket(6, QStringLiteral("Toast 50"));
    struct Case {
        const char* Search;
        bool Wildcards;
        bool Deleted;
        QList<int> Packets;
    };
    // Lists are sorted by text, so Breakfast (4) comes first and Toast 50 (6) last. Without the
    // wildcard flag the search matches the start of the name, whatever its case: "lu" finds Lunch.
    // With the flag the pattern has to cover the whole name: "*50" finds Toast 50 but not Tea 50%,
    // which needs "*50%". If "T_a" reached LIKE unescaped, it would match both Tea and Toast. A
    // leading "*" works with the flag off too.
    for (const Case& c :
         {Case{"", false, false, {4, 1, 2, 5, 6}}, Case{"*", false, false, {4, 1, 2, 5, 6}},
          Case{"", false, true, {4, 3, 1, 2, 5, 6}},
          // A typed "%" or "_" is the character itself; "*" and "?" are the wildcards.
          Case{"tea 50%", false, false, {5}}, Case{"T%", false, false, {}}, Case{"T_a", false, false, {}},
          Case{"T?a *", true, false, {5}}, Case{"*50", true, false, {6}}, Case{"*50%", true, false, {5}},
          Case{"lu", false, false, {1}}, Case{"o'b", false, false, {2}}, Case{"*lunch", true, true, {3, 1}},
          Case{"*lunch", false, false, {1}}, Case{"x'; DROP TABLE Packet; --", false, false, {}}}) {
        TPacketFX packets;
        packets.OpenPackets(c.Deleted, QString::fromUtf8(c.Search), c.Wildcards);
        EXPECT_EQ(Numbers(packets), c.Packets) << c.Search << " " << c.Wildcards;
    }
    TPacketFX packets;
    packets.OpenPackets(true, QString(), false);
    packets.Open();
    // Unlike the list's search, Find compares the whole name, though without regard to case:
    // "Lunc" finds nothing. A successful Find or FindNumber moves the current row, which
    // Properties then reads.
    EXPECT_TRUE(packets.Find(QStringLiteral("late LUNCH")));
    EXPECT_EQ(packets.Properties().PacketNumber(), 3);
    EXPECT_TRUE(packets.FindNumber(4));
    EXPECT_EQ(packets.Properties().Text(), "Breakfast");
    EXPECT_FALSE(packets.FindNumber(9));
    EXPECT_FALSE(packets.Find(QStringLiteral("Lunc")));
    // ExistsPacket ignores spaces around the name, whereas GetPacketNumber below does not.
    EXPECT_TRUE(TPacketFX::ExistsPacket(QStringLiteral("  Lunch ")));
    EXPECT_FALSE(TPacketFX::ExistsPacket(QStringLiteral("Dinner")));
    EXPECT_EQ(TPacketFX::GetPacketNumber(QStringLiteral("Breakfast")), 4);
    EXPECT_EQ(TPacketFX::GetPacketNumber(QStringLiteral(" Breakfast")), 0) << "as passed";
    EXPECT_EQ(TPacketFX::GetPacketNameFromPacketNumber(2), "O'Brien dinner");
    EXPECT_EQ(TPacketFX::GetPacketNameFromPacketNumber(9), QString());

    // The shared list includes the deleted packet, hence 6. Numbers closes the query it walks, so
    // the shared one is opened again before the search.
    EXPECT_EQ(Numbers(TPacketFX::Shared()).size(), 6);
    TPacketFX& shared = TPacketFX::Shared();
    shared.Open();
    ASSERT_TRUE(shared.FindNumber(3));
    EXPECT_TRUE(shared.Properties().MarkAsdeleted().isValid());
    {
        // The inner block ends the guard's work before the shared list is asked for again.
        TXStateGuard work(QStringLiteral("Packets.Enable"));
        TPacketFX::EnablePacket(work.State(), 3);
        work.Commit();
    }
    TPacketFX& again = TPacketFX::Shared();
    ASSERT_TRUE(again.FindNumber(3));
    EXPECT_FALSE(again.Properties().MarkAsdeleted().isValid()) << "the shared packets are read again";
}

TEST_F(Packets, TheReportSumsThePricedItemsOfTheHotelsAsked)
{
    AddWare();
    AddPacket(1, QStringLiteral("Half board"));
    AddPacket(2, QStringLiteral("Bar"));
    AddPacket(3, QStringLiteral("Empty"));
    AddPacket(4, QStringLiteral("Gone"), true);
    struct Item {
        int Number, Packet;
        const char* Price;
        int DebType, Department;
    };
    // Types 2, 6 and 9 stay out of the sums. Packet 1 comes to 100.50 + 9.75 = 110.25, leaving out
    // 40.25 and 7; packet 2 comes to 12, leaving out 30; the deleted packet 4 comes to 5.
    const std::vector<Item> items{{1, 1, "100.50", 0, 1}, {2, 1, "40.25", 2, 0}, {3, 1, "9.75", 1, 0},
                                  {4, 1, "7", 6, 0},      {5, 2, "30", 9, 2},    {6, 2, "12", 3, 2},
                                  {7, 4, "5", 0, 1}};
    for (const Item& i : items)
        AddItem(i.Number, i.Packet, QString::fromLatin1(i.Price), i.DebType, i.Department);
    // Adds up the items in C++ from the array above, so the expected sum owes nothing to the
    // report's SQL. It takes no hotel, because the hotel filter is not meant to change a packet's
    // sum.
    auto recount = [&](int APacket) {
        double sum = 0;
        for (const Item& i : items)
            if (i.Packet == APacket && i.DebType != 2 && i.DebType != 6 && i.DebType != 9)
                sum += QString::fromLatin1(i.Price).toDouble();
        return sum;
    };
    struct Case {
        const char* Hotels;
        bool Deleted;
        QList<int> Packets;
    };
    // Rows are sorted by text: Bar (2), Gone (4), Half board (1). Packet 3 has no items and never
    // shows up. The hotels decide which packets are listed, not which items count: for hotel 1
    // only item 1 has a matching department, yet packet 1 still shows its full 110.25. An empty
    // hotel text means no filter, and a space after the comma is accepted.
    for (const Case& c : {Case{"", false, {2, 1}}, Case{"", true, {2, 4, 1}}, Case{"1", false, {1}},
                          Case{"2, 3", false, {2}}, Case{"1,2", true, {2, 4, 1}}, Case{"3", false, {}}}) {
        TPacketFX report;
        report.SelectForPackageReport(QString::fromLatin1(c.Hotels), false, QStringLiteral("Text"), c.Deleted);
        report.Open();
        QList<int> packets;
        for (report.First(); !report.Eof(); report.Next()) {
            const int packet = report.FieldByName(QStringLiteral("PacketNumber")).toInt();
            packets << packet;
            EXPECT_NEAR(report.FieldByName(QStringLiteral("Pris")).toDouble(), recount(packet), 0.0001) << packet;
        }
        EXPECT_EQ(packets, c.Packets) << c.Hotels << " " << c.Deleted;
    }
    TPacketFX specified;
    // With the second argument true there is a row for each item, including items of the types
    // left out of the sum, and each row carries the total of its whole packet. Sorting by
    // PriceOverwrite is allowed in this form.
    specified.SelectForPackageReport(QString(), true, QStringLiteral("PacketNumber DESC, PriceOverwrite"), false);
    specified.Open();
    QList<int> rows;
    for (specified.First(); !specified.Eof(); specified.Next()) {
        rows << specified.FieldByName(QStringLiteral("PacketNumber")).toInt();
        EXPECT_NEAR(specified.FieldByName(QStringLiteral("Pris")).toDouble(),
                    recount(specified.FieldByName(QStringLiteral("PacketNumber")).toInt()), 0.0001);
    }
    EXPECT_EQ(rows, (QList<int>{2, 2, 1, 1, 1, 1})) << "one row per item of the active packets";

    TPacketFX list;
    list.OpenPackets(true, QString(), false);
    list.Open();
    for (const auto& [packet, count] : {std::pair{1, 4}, {2, 2}, {3, 0}}) {
        // The count is taken for the current row, so the packet has to be found first. It includes
        // items of every debtor type: 4 for packet 1, although only two of them are summed.
        ASSERT_TRUE(list.FindNumber(packet));
        EXPECT_EQ(list.GetPacketItemCount(), count) << packet;
    }

    TPacketFX hotels;
    // Passing 0 asks for all packets. Items without a department add no row, and neither does
    // packet 3, which has no items.
    hotels.SelectHotelNumbers(0);
    hotels.Open();
    EXPECT_EQ(hotels.RecordCount(), 3) << "packets 1, 2 and the deleted 4, one hotel each";

    // The order text becomes part of the SQL, so anything but known columns with a valid direction
    // is refused by the select call itself, before the query is opened. PriceOverwrite, accepted
    // above for rows per item, is refused here because a row stands for a whole packet.
    for (const char* order :
         {"Text; DELETE FROM Packet", "Text, (SELECT 1)", "Nonsense", "Text sideways", "PriceOverwrite"}) {
        TPacketFX bad;
        EXPECT_THROW(bad.SelectForPackageReport(QString(), false, QString::fromLatin1(order), false), EOrvantaException)
            << order;
    }
    TPacketFX bad;
    EXPECT_THROW(bad.SelectForPackageReport(QStringLiteral("1) OR (1=1"), false, QString(), false), EOrvantaException);
}

TEST_F(Packets, APacketsHotelsAreThoseOfItsItemsDepartments)
{
    // Packet 1 in hotel 1, packet 2 in hotels 1 and 2, packet 3 in none.
    AddWare();
    AddPacket(1, QStringLiteral("A"));
    AddPacket(2, QStringLiteral("B"));
    AddPacket(3, QStringLiteral("C"));
    AddItem(11, 1, QStringLiteral("1"), 0, 1);
    AddItem(21, 2, QStringLiteral("1"), 0, 1);
    AddItem(22, 2, QStringLiteral("1"), 0, 2);
    AddItem(31, 3, QStringLiteral("1"), 0);
    struct Case {
        const char* Hotels;
        TBooleanFunction Function;
        QList<int> Packets;
    };
    // bfOR keeps packets in at least one of the hotels, bfAND those in all of them, and bfNOT
    // those in none. For "1,2" with bfAND only packet 2 remains, as packet 1 lacks hotel 2. Packet
    // 3, which has no hotel, passes each bfNOT case, and also the empty list, which does not
    // filter.
    for (const Case& c :
         {Case{"", bfOR, {1, 2, 3}}, Case{"1", bfOR, {1, 2}}, Case{"2,3", bfOR, {2}}, Case{"1,2", bfAND, {2}},
          Case{"2", bfAND, {2}}, Case{"2", bfNOT, {1, 3}}, Case{"1,2", bfNOT, {3}}}) {
        TPacketFX packets;
        packets.SelectWithHotels(QString::fromLatin1(c.Hotels), false, c.Function, QString(), QString(), false);
        EXPECT_EQ(Numbers(packets), c.Packets) << c.Hotels << " " << int(c.Function);
    }
    TPacketFX packets;
    EXPECT_THROW(packets.SelectWithHotels(QStringLiteral("1 OR 1=1"), false, bfOR, QString(), QString(), false),
                 EOrvantaException);
    struct Column {
        const char* Fields;
        bool Hotels;
    };
    for (const Column& c : {Column{"", true}, Column{"Text;hotels;Description", true}, Column{"Hotels;Text", false}}) {
        TPacketFX list;
        // The name "B" narrows the list to packet 2, whose two items lie in different hotels; the
        // Hotels column joins these as "1,2".
        list.SelectWithHotels(QString(), false, bfOR, QStringLiteral("B"), QString::fromLatin1(c.Fields), false);
        list.Open();
        ASSERT_EQ(list.RecordCount(), 1) << c.Fields;
        EXPECT_EQ(list.FieldExists(QStringLiteral("Hotels")), c.Hotels) << c.Fields;
        if (c.Hotels) {
            EXPECT_EQ(list.FieldByName(QStringLiteral("Hotels")).toString(), "1,2");
        }
    }

    // Hotel customers 10, 20, 30 with hotel numbers 1, 2, 3.
    TPacketFX hotels;
    hotels.SelectWithHotelsChecked(QStringLiteral("1,3"));
    EXPECT_EQ(Checked(hotels), (QStringList{"1:1", "2:0", "3:1"}));
    hotels.SelectWithHotelsChecked(QString());
    EXPECT_EQ(Checked(hotels), (QStringList{"1:0", "2:0", "3:0"}));
    // This form gives one row per hotel, checked when at least one item of the packet has a
    // department there. Packet 2 therefore checks hotels 1 and 2, and packet 3 none.
    hotels.SelectWithHotelsCheckedFromPacket(2);
    EXPECT_EQ(Checked(hotels), (QStringList{"1:1", "2:1", "3:0"}));
    hotels.SelectWithHotelsCheckedFromPacket(3);
    EXPECT_EQ(Checked(hotels), (QStringList{"1:0", "2:0", "3:0"}));
    hotels.SelectWithHotelsChecked(1);
    EXPECT_EQ(Checked(hotels), (QStringList{"1:1", "2:0", "3:0"}));
    // The overload with a number looks at each item separately. Item 21 checks hotel 1 and item 22
    // does not, and for hotel 2 it is the reverse, so both hotels appear once unchecked and once
    // checked.
    hotels.SelectWithHotelsChecked(2);
    EXPECT_EQ(Checked(hotels), (QStringList{"1:0", "1:1", "2:0", "2:1", "3:0"})) << "each item's department";
    AddLink(1, 5, ptStay, Day(1, 1), Day(1, 31));
    AddLink(3, 5, ptArrival, Day(1, 1), Day(1, 31));
    // Goes from the product through its links to the packets and on to their hotels, whatever the
    // link's type. Packet 3 is linked as well but has no department, so only hotel 1 from packet 1
    // is checked.
    hotels.SelectWithHotelsCheckedFromProduct(5);
    EXPECT_EQ(Checked(hotels), (QStringList{"1:1", "2:0", "3:0"}));
}

TEST_F(Packets, ACopiedPacketTakesItsItemsWithTheirLinksUnderNewNumbers)
{
    AddWare();
    AddPacket(70, QStringLiteral("Day meeting"));
    AddPacket(80, QStringLiteral("Existing"));
    AddItem(1, 70, "10", 1, 1);
    AddItem(2, 70, "20", 2, 2);
    db.Exec("INSERT INTO PacketItem_NewRoomTypeXTab (PacketItemNumber, RoomTypeNumber) VALUES (2, 4)");
    // What a packet holds: "ware:price:debtor type:departments:room types" per item.
    auto items = [&](int APacket) {
        QStringList out;
        // The item number is read to find the links but left out of the result, since a copy gets
        // new numbers and must still compare equal. Sorting by sort number first keeps the copied
        // items in the order of the originals.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT I.PacketItemNumber, I.WareNumber, I.PriceOverwrite, I.DebType,"
                                             " I.Time FROM PacketItem_New I WHERE I.PacketNumber = %1"
                                             " ORDER BY I.SortNumber, I.PacketItemNumber")
                                  .arg(APacket));
        while (q.next()) {
            const int item = q.value(0).toInt();
            QStringList departments;
            QSqlQuery d = db.Exec(QStringLiteral("SELECT FK_Department, Type FROM PacketItem_NewDepartmentXTab"
                                                 " WHERE PacketItemNumber = %1 ORDER BY FK_Department")
                                      .arg(item));
            while (d.next())
                departments << QStringLiteral("%1/%2").arg(d.value(0).toInt()).arg(d.value(1).toInt());
            QStringList rooms;
            QSqlQuery r = db.Exec(
                QStringLiteral("SELECT RoomTypeNumber FROM PacketItem_NewRoomTypeXTab WHERE PacketItemNumber = %1")
                    .arg(item));
            while (r.next())
                rooms << r.value(0).toString();
            // Item 2 ends in "2/1:4": department 2 with link type 1, then room type 4. Going
            // through TCurrency writes the price alike whether the engine returns money or a plain
            // number.
            out << QStringLiteral("%1:%2:%3:%4:%5:%6")
                       .arg(q.value(1).toInt())
                       .arg(TCurrency::VarToCurrencyDef(q.value(2), {}).ToString())
                       .arg(q.value(3).toInt())
                       .arg(q.value(4).toString())
                       .arg(departments.join(u','), rooms.join(u','));
        }
        return out;
    };
    const QStringList original = items(70);
    // CopyPacket takes its source from the list's current row, hence the search for packet 70
    // first. A failed ASSERT_TRUE leaves only this lambda, not the test around it.
    auto copy = [&](int ADest, int AItem, const QString& AName) {
        TPacketFX packets;
        packets.OpenPackets(true, QString(), false);
        packets.Open();
        ASSERT_TRUE(packets.FindNumber(70));
        TXStateGuard work(QStringLiteral("PacketsTest.Copy"));
        packets.CopyPacket(work.State(), ADest, AItem, AName, AName + QStringLiteral(" copied"));
        work.Commit();
    };
    // Item 0 means all items. Packet 90 does not exist yet, so it is created with the name passed
    // in.
    copy(90, 0, QStringLiteral("Day meeting 2"));
    EXPECT_EQ(items(90), original);
    EXPECT_EQ(TPacketFX::GetPacketNameFromPacketNumber(90), QStringLiteral("Day meeting 2"));
    EXPECT_EQ(items(70), original) << "the original keeps its items";
    const QList<int> numbers = [&] {
        QList<int> n;
        QSqlQuery q = db.Exec("SELECT PacketItemNumber FROM PacketItem_New ORDER BY PacketItemNumber");
        while (q.next())
            n << q.value(0).toInt();
        return n;
    }();
    EXPECT_EQ(QSet<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << "every item has its own number";
    // One item into a packet that exists: its name stays.
    copy(80, 2, QStringLiteral("Ignored"));
    // The snapshot is sorted, so index 1 is item 2, the one with the room type; item 1 must not
    // come along.
    EXPECT_EQ(items(80), QStringList{original.at(1)});
    EXPECT_EQ(TPacketFX::GetPacketNameFromPacketNumber(80), QStringLiteral("Existing"));
    // Refusals write nothing.
    struct TRefusal {
        const char* Why;
        int Dest;
        int Item;
    };
    // Packet 95 does not exist and is used nowhere else, so any item found under it afterwards
    // could only come from the refused copy.
    for (const TRefusal& r : {TRefusal{"into itself", 70, 0}, TRefusal{"no destination", 0, 0},
                              TRefusal{"an item of another packet", 95, 99}}) {
        SCOPED_TRACE(r.Why);
        TPacketFX packets;
        packets.OpenPackets(true, QString(), false);
        packets.Open();
        ASSERT_TRUE(packets.FindNumber(70));
        TXStateGuard work(QStringLiteral("PacketsTest.Refused"));
        EXPECT_ANY_THROW(packets.CopyPacket(work.State(), r.Dest, r.Item, QStringLiteral("X"), QString()));
        // Ends the work of this case before the next one opens its own.
        work.Rollback();
    }
    EXPECT_TRUE(items(95).isEmpty());
    EXPECT_EQ(items(70), original);
}

} // namespace

} // namespace vendrix
