// The links of room lines to reservation rows, the lines as letters and name-list
// bills read them, the rooms' procedure with the VAT of their products, and the readers the program installs for
// the payment entry, the customer register and the posting call.

#include "RoomLinesFixture.h"
#include "customers/services/ReservationHeadService.h"
#include "data/sets/BaseQuery.h"
#include "folio/manager/BookingHotelsFX.h"
#include "reservations/RegisterReservations.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "reservations/roomlines/RoomLineFX.h"
#include "rooms/RegisterRooms.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/ProductWareXtabDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/HotelSetupTX.h"
#include "wares/RoomLookups.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RoomLinesLinks : public TRoomLinesTest {
protected:
    // Opens the query itself, so the selection and the order must be set before the call. The
    // query stays open afterwards, at its end.
    QList<int> Guests(TReservationRoomLineXTabFX& AQuery)
    {
        AQuery.Open();
        QList<int> guests;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            guests << AQuery.Properties().GuestNumber();
        return guests;
    }
};

TEST_F(RoomLinesLinks, TheGuestsOfALine)
{
    AddLine({1});
    AddLine({2});
    Link(500, 0, 1);
    Link(500, 1, 1);
    Link(500, 2, 2);
    EXPECT_EQ(TReservationRoomLineXTabFX::GetAnotherGuestOnSameRoomLine(2, 2), -1) << "a lone guest";
    EXPECT_EQ(TReservationRoomLineXTabFX::GetAnotherGuestOnSameRoomLine(1, 1), 0);
    EXPECT_EQ(TReservationRoomLineXTabFX::GetLineNumber(500, 2), 2);
    EXPECT_EQ(TReservationRoomLineXTabFX::GetLineNumber(500, 7), 0);
    // Starting at -1 shows that the lookup writes both values even for an unknown line, where they
    // become 0.
    int reference = -1;
    int guest = -1;
    TReservationRoomLineXTabFX::LineNumberToReferenceAndGuestNumber(1, reference, guest);
    EXPECT_EQ(QPair(reference, guest), QPair(500, 0));
    TReservationRoomLineXTabFX::LineNumberToReferenceAndGuestNumber(9, reference, guest);
    EXPECT_EQ(QPair(reference, guest), QPair(0, 0));

    // The query comes back already open, so the loop starts with First and no Open; the unique_ptr
    // makes the caller its owner.
    const std::unique_ptr<TReservationRoomLineXTabFX> linked = TReservationRoomLineXTabFX::Linked(500, 1);
    QList<int> together;
    for (linked->First(); !linked->Eof(); linked->Next())
        together << linked->Properties().GuestNumber();
    EXPECT_EQ(together, (QList<int>{0, 1})) << "the person and the head on its line";

    TReservationRoomLineXTabFX all;
    // As in the selections of the lines, -1 takes every guest of the reservation, while 0 further
    // down takes the head alone.
    all.SelectByReservationNumber(500, -1);
    all.SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber"));
    EXPECT_EQ(Guests(all), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(all.ReservationFind(500, 2));
    EXPECT_FALSE(all.ReservationFind(500, 3));
    TReservationRoomLineXTabFX head;
    head.SelectByReservationNumber(500, 0);
    EXPECT_EQ(Guests(head), QList<int>{0});
}

TEST_F(RoomLinesLinks, OthersOnTheLineByTheirStatus)
{
    AddLine({1});
    AddRow(500, 0, 1);
    AddRow(500, 1, 5);
    Link(500, 0, 1);
    Link(500, 1, 1);
    struct Case {
        int Guest;
        const char* Statuses;
        bool Exists;
    };
    // The person asking is left out of the search: guest 1 has status 5 itself, yet asking for 5
    // on its behalf finds nobody, while the head asking for 5 finds guest 1. The statuses are
    // passed as a comma-separated list.
    const Case cases[] = {{0, "5", true}, {0, "1,2", false}, {1, "1,2", true}, {1, "5", false}};
    for (const Case& c : cases)
        EXPECT_EQ(
            TReservationRoomLineXTabFX::ExistsOthersWithSameLineNumberAndStatus(c.Guest, 1, QLatin1String(c.Statuses)),
            c.Exists)
            << c.Guest << " " << c.Statuses;
    TReservationRoomLineXTabFX info;
    info.SelectLinkedExtendedInfo(1);
    // The order has to use RLX, the alias this selection gives the links.
    info.SetOrderBySQL(QStringLiteral("ORDER BY RLX.GuestNumber"));
    info.Open();
    QList<int> statuses;
    for (info.First(); !info.Eof(); info.Next())
        statuses << info.FieldByName(QStringLiteral("Status")).toInt();
    EXPECT_EQ(statuses, (QList<int>{1, 5}));
}

TEST_F(RoomLinesLinks, APersonsCountIsAskedAgainOnlyLive)
{
    AddLine({1});
    AddLine({2});
    Link(500, 1, 1);
    // The last argument says whether to ask the database anew. With false, a count held from the
    // same person's previous call may answer.
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(500, 1, false), 1);
    // The number of statements run shows where an answer came from: if it does not move, no SQL
    // was sent.
    const quint64 before = TBaseQuery::StatementsRun();
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(500, 1, false), 1);
    EXPECT_EQ(TBaseQuery::StatementsRun(), before) << "the held count answers";
    Link(500, 1, 2);
    // A new link does not reach the held count, which stays at 1 until a live call reads 2. Code
    // that has just written links must therefore ask live.
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(500, 1, false), 1) << "the new link is not seen";
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(500, 1, true), 2);
    // The held count belongs to one person; for guest 2 the answer is 0, not the count held for
    // guest 1.
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(500, 2, false), 0) << "another person is asked";
    EXPECT_TRUE(TReservationRoomLineXTabFX::RoomlineOnResExists(500, 1));
    EXPECT_FALSE(TReservationRoomLineXTabFX::RoomlineOnResExists(501, 0));
    // Without a guest the count covers the whole reservation: the two links of guest 1.
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(500), 2);
    EXPECT_EQ(TReservationRoomLineXTabFX::GetCount(501), 0);
}

TEST_F(RoomLinesLinks, TheSortOrderSettingOrdersTheLinksByArrival)
{
    // The lines arrive on 10, 2 and 6 May, so the order by arrival, guests 2, 3, 1, differs from
    // that by line or guest number, which would both give 1, 2, 3.
    AddLine({1, 11, QVariant(), "20240510"});
    AddLine({2, 11, QVariant(), "20240502"});
    AddLine({3, 11, QVariant(), "20240506"});
    Link(500, 1, 1);
    Link(500, 2, 2);
    Link(500, 3, 3);
    StoreGlobal(hsRoomLineSortOrder, 1);
    // Settings are held in memory; they are dropped here so that the query below sees the value
    // just stored.
    THotelSetupTX::CacheClear(true);
    TReservationRoomLineXTabFX q;
    q.SelectByReservationNumber(500, -1);
    EXPECT_EQ(Guests(q), (QList<int>{2, 3, 1}));
}

TEST_F(RoomLinesLinks, MovingAPersonToAnotherLineAndTheHotelFilter)
{
    AddLine({1, 11});
    AddLine({2, 21});
    Link(500, 0, 1);
    Link(500, 1, 1);
    {
        TXStateGuard work(QStringLiteral("RoomLines.Move"));
        TReservationRoomLineXTabFX::UpdateLineNumber(work.State(), 500, 1, 2);
        work.Commit();
    }
    EXPECT_EQ(TReservationRoomLineXTabFX::GetLineNumber(500, 1), 2);
    TReservationRoomLineXTabFX hotel2;
    hotel2.SelectByReservationNumber(500, -1);
    // Neither line has a room, so the hotel follows from the booked type: 21 belongs to hotel 2.
    // Guest 1 is found there because of the move.
    hotel2.SelectBySearchHotelNumber(2);
    EXPECT_EQ(Guests(hotel2), QList<int>{1});
}

TEST_F(RoomLinesLinks, TheProductChangerListsThePersonsStayingTonight)
{
    // If this row's date in 2099 were used, every stay below would be over and all the cases would
    // come out empty.
    db.Exec("INSERT INTO System (Number, SystemDate) VALUES (2, '20990101')"); // the first row counts
    db.Exec("UPDATE System SET SystemDate = '20240503' WHERE Number = 1");
    // The last value is the first product, 9; products 2, 3 and 4 come from AddLine.
    AddLine({1, 11, QVariant(), "20240501", "", "20240505", "", 0, 0, 0, 1, 1, 9});
    AddLine({2, 11, QVariant(), "20240504", "", "20240506", "", 0, 0, 0, 1, 1, 9}); // arrives later
    AddLine({3, 11, QVariant(), "20240501", "", "20240505", "", 0, 0, 0, 1, 1, 1}); // product 3 in period 3
    AddLine({4, 11, QVariant(), "20240501", "", "20240505", "", 0, 0, 0, 1, 1, 9});
    AddRow(600, 1, 5);
    AddRow(500, 1, 1);
    AddRow(500, 2, 1);
    AddRow(500, 3, 7); // cancelled
    Link(600, 1, 1);
    Link(500, 1, 3);
    Link(500, 2, 2);
    Link(500, 3, 4);
    struct Case {
        int Product;
        QList<QPair<int, int>> Rows;
    };
    const Case cases[] = {{9, {{600, 1}}}, {3, {{500, 1}, {600, 1}}}, {8, {}}};
    for (const Case& c : cases) {
        TReservationRoomLineXTabFX q;
        q.SelectForProductChanger(c.Product);
        q.Open();
        QList<QPair<int, int>> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.append({q.Properties().ReferenceNumber(), q.Properties().GuestNumber()});
        EXPECT_EQ(rows, c.Rows) << c.Product;
    }
}

// ------------------------------------------------------------------ letters and bills

class RoomLinesLetters : public TRoomLinesTest {};

TEST_F(RoomLinesLetters, TheCountOfOtherPersonsOnTheReservation)
{
    AddLine({1});
    Link(500, 1, 1);
    // This count leaves out the guest's own links, unlike the one of TReservationRoomLineXTabFX,
    // which counts them. With the head and guest 2 added it becomes 2.
    EXPECT_EQ(TRoomLinesFX::GetCount(500, 1), 0) << "only the guest's own rows";
    Link(500, 0, 1);
    Link(500, 2, 1);
    EXPECT_EQ(TRoomLinesFX::GetCount(500, 1), 2);
    EXPECT_EQ(TRoomLinesFX::GetCount(500, 0), 2);
    EXPECT_EQ(TRoomLinesFX::GetCount(501, 0), 0);
}

TEST_F(RoomLinesLetters, TheJoinedLinesFoldEqualStaysAndLeaveOutCancelledRows)
{
    AddLine({1, 11, 101, "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 1, 1, 100, 400});
    AddLine({2, 11, 102, "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 2, 1, 100, 400});
    AddLine({3, 12, QVariant(), "20240502", "14:00", "20240505", "11:00", 0, 0, 0, 1, 3, 1, 80, 240});
    AddLine({4, 12, QVariant(), "20240502", "14:00", "20240505", "11:00", 0, 0, 0, 1, 4, 1, 80, 240});
    AddLine({5, 12, QVariant(), "20240502", "14:00", "20240505", "11:00", 0, 0, 0, 1, 5, 1, 80, 240});
    AddRow(500, 0, 1);
    AddRow(500, 1, 7);
    AddRow(500, 2, 8);
    for (int line : {1, 2, 3})
        Link(500, 0, line);
    Link(500, 1, 4); // cancelled
    Link(500, 2, 5); // no-show
    TRoomLinesFX q;
    q.SelectJoined(500, 0, true);
    q.Open();
    // The defaulted comparison lets whole lists of rows be compared in a single check.
    struct TRow {
        int Rooms;
        int Type;
        double Total;
        bool operator==(const TRow&) const = default;
    };
    QList<TRow> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.append({q.FieldByName(QStringLiteral("NumberOfRooms")).toInt(),
                     q.FieldByName(QStringLiteral("BookedTypeNumber")).toInt(),
                     q.FieldByName(QStringLiteral("TotalPrice")).toDouble()});
    // The recount of what was booked on the live rows: two doubles at 400, one single at 240.
    EXPECT_EQ(rows, (QList<TRow>{{2, 11, 400.0 + 400.0}, {1, 12, 240.0}}));
    // The loop has run past the last row, so the query goes back to the first, the doubles, before
    // more columns are read.
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("VatTotal")).toDouble(), 100.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ArrivalDate")).toDate(), QDate(2024, 5, 1));
}

TEST_F(RoomLinesLetters, APersonsProductsAfterTheFirstAreItsOwn)
{
    AddLine({1, 11, 101});
    AddRow(500, 1, 1);
    Link(500, 1, 1);
    Link(500, 0, 1);
    struct Case {
        int Guest;
        QList<int> Products;
    };
    // Guest 1 takes its first product from the line, 1 and not the 11 of its own row, and the
    // other three from its own row. The head has no reservation row in this test and gets the
    // line's four.
    const Case cases[] = {{1, {1, 12, 13, 14}}, {0, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        TRoomLinesFX q;
        q.SelectForProduct(500, c.Guest);
        q.Open();
        ASSERT_FALSE(q.Eof()) << c.Guest;
        QList<int> products;
        for (const char* column : {"ProductNumber", "ProductNumber2", "ProductNumber3", "ProductNumber4"})
            products << q.FieldByName(QLatin1String(column)).toInt();
        EXPECT_EQ(products, c.Products) << c.Guest;
        EXPECT_EQ(q.FieldByName(QStringLiteral("DepartureDate")).toDate(), QDate(2024, 5, 5));
        q.Next();
        EXPECT_TRUE(q.Eof()) << c.Guest;
    }
}

TEST_F(RoomLinesLetters, TheLetterLinesWithTheirNamesTranslatedWhereAsked)
{
    AddLine({1, 11, 101});
    AddLine({2, 12, QVariant(), "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 2});
    Link(500, 0, 1);
    Link(500, 0, 2);
    // In these rows type 11 holds the texts of a room and type 10 the name of a room type, so
    // object number 11 is a room type here and 101 a room. Booked type 12 gets no translation.
    db.Exec("INSERT INTO Translation (CountryNumber, ObjectNumber, Type, Name, Description1, Description2) VALUES"
            " (45, 101, 11, 'Havudsigt', 'Hjørneværelse', 'Stille'), (45, 11, 10, 'Dobbelt', '', '')");
    struct Case {
        int Country;
        QStringList Room; // RoomName, RoomDescription, RoomNotes, RoomTypeName, BookedTypeName of line 1
        QString SecondBookedType;
    };
    const Case cases[] = {
        {0, {"Sea view", "Corner room", "Quiet", "Double", "Double"}, "Single"},
        {45, {"Havudsigt", "Hjørneværelse", "Stille", "Dobbelt", "Dobbelt"}, "Single"},
        {46, {"Sea view", "Corner room", "Quiet", "Double", "Double"}, "Single"}, // no translation
    };
    for (const Case& c : cases) {
        TRoomLineFX q;
        q.SelectLetterExtended(500, 0, c.Country, 0);
        q.SetOrderBySQL(QStringLiteral("ORDER BY RRL.LINENUMBER"));
        q.Open();
        // Asserted, not just expected, because the reads below need both rows to be there.
        ASSERT_EQ(q.RecordCount(), 2) << c.Country;
        QStringList names;
        for (const char* column : {"RoomName", "RoomDescription", "RoomNotes", "RoomTypeName", "BookedTypeName"})
            names << q.FieldByName(QLatin1String(column)).toString();
        EXPECT_EQ(names, c.Room) << c.Country;
        EXPECT_EQ(q.FieldByName(QStringLiteral("Number")).toInt(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ArrivalDateConverted")).toDate(), QDate(2024, 5, 1));
        q.Next();
        EXPECT_EQ(q.FieldByName(QStringLiteral("BookedTypeName")).toString(), c.SecondBookedType) << c.Country;
    }
    TRoomLineFX singles;
    singles.SelectLetterExtended(500, 0, 0, 12);
    singles.Open();
    EXPECT_EQ(singles.RecordCount(), 1) << "the booked type asked";
    TRoomLineFX own;
    own.SelectByReference(500, 0);
    own.Open();
    EXPECT_EQ(own.RecordCount(), 2);
}

TEST_F(RoomLinesLetters, TheRoomsProcedureGivesOneRowPerLine)
{
    RegisterReservations();
    // Products 1 (line 1) and 11 (the person's) are sold with ware 1, whose
    // account takes VAT rate 1: 25 % in hotel customer 10; product 3 (line 2) has
    // no ware.
    const TOrvantaDef& c = OrvantaDef();
    // The product, ware and account tables are not part of the fixture, so they are created here
    // before their rows go in.
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&c.Accounts(), &c.Ware(), &c.Waregroups(), &c.ProductWareXtab()})
        db.CreateTable(*def);
    // The rate is stored for hotel customer 10 alone; the reservation's head below names that
    // customer, and so the 25 % applies to its lines.
    ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, 25, 10));
    db.Exec("INSERT INTO Accounts (AccountNumber, AccountText, TurnOverGroupNumber, VatAccountNumber, VATValueNumber)"
            " VALUES (3010, 'Lodging', 1, 2700, 1), (2700, 'VAT', 0, 0, 0)");
    db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (1, 'Rooms', 0, 1)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, Type, Arrangement, Payment, SortNumber,"
            " ResultAccountNumber) VALUES (1, 'Night', 1, 0, 0, 0, 1, 3010)");
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (1, 1), (11, 1)");
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel)"
            " VALUES (500, 0, 1, 10)");
    AddLine({1, 11, 101, "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 1, 1, 100, 400});
    // Three nights of two rooms at 150 make the 900 given as the total.
    AddLine({2, 21, QVariant(), "20240502", "14:00", "20240505", "11:00", 0, 0, 0, 2, 2, 3, 150, 900});
    AddRow(500, 0, 1);
    AddRow(500, 1, 1, "20240501", "20240503", 90, 180);
    Link(500, 0, 1);
    Link(500, 0, 2);
    Link(500, 1, 1);
    struct TRow {
        int Room;
        QString Type;
        int Nights;
        int Rooms;
        double Price;
        double Total;
        double VatPercent;
        double Vat;
        bool operator==(const TRow&) const = default;
    };
    struct Case {
        int Guest;
        QList<TRow> Rows;
    };
    // Nights and totals recounted from the stays booked: 4 nights at 100; 3 nights
    // of two suites at 150; the person's own 2 nights at 90. The VAT is the 25 %
    // held in a total that includes it.
    const auto vat = [](double AGross) { return std::round(AGross * 25 / 125 * 100) / 100; };
    const Case cases[] = {
        {0, {{1, "DBL", 4, 1, 100, 4 * 100, 25, vat(4 * 100)}, {0, "SUI", 3, 2, 150, 3 * 2 * 150, 0, 0}}},
        {1, {{1, "DBL", 2, 1, 90, 2 * 90, 25, vat(2 * 90)}}},
        {5, {}},
    };
    for (const Case& c : cases) {
        TRoomLineFX q;
        // The guest number picks one person's links: 0 gives the head's two lines and not those of
        // the whole reservation, which would add a third row.
        q.RoomLinesVATSpec(500, c.Guest);
        q.Open();
        QList<TRow> rows;
        for (q.First(); !q.Eof(); q.Next()) {
            rows.append({q.FieldByName(QStringLiteral("Room")).toInt(),
                         q.FieldByName(QStringLiteral("RoomType")).toString(),
                         q.FieldByName(QStringLiteral("Nights")).toInt(),
                         q.FieldByName(QStringLiteral("NumberOfRooms")).toInt(),
                         q.GetAsCurrency(QStringLiteral("Price")).ToDouble(),
                         q.GetAsCurrency(QStringLiteral("TotalPrice")).ToDouble(),
                         q.GetAsCurrency(QStringLiteral("VatPercent")).ToDouble(),
                         q.GetAsCurrency(QStringLiteral("VatAmount")).ToDouble()});
        }
        EXPECT_EQ(rows, c.Rows) << c.Guest;
    }
}

// ------------------------------------------------------------------ the program's readers

class RoomLinesReaders : public TRoomLinesTest {};

TEST_F(RoomLinesReaders, ThePaymentEntryTheCustomerRegisterAndThePostingReadTheLines)
{
    // As the program starts: the rooms first, then the reservations.
    RegisterRooms();
    RegisterReservations();
    AddLine({1, 11, 101});
    // The two rooms lie in different hotels, so a mix-up of guests or lines shows in the room
    // numbers and hotels below.
    AddLine({2, 21, 201});
    Link(500, 0, 1);
    Link(500, 1, 1);
    Link(500, 2, 2);
    Link(600, 0, 2);
    // Reservation 500 has a hotel number but no hotel customer, 700 has both, and 600 gets no head
    // at all although it has a line. The hotel cases below rest on these differences.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel, HOTELNUMBER)"
            " VALUES (500, 0, 0, 1), (700, 0, 30, 3)");
    // The payment entry shows the visible number of the guest's room.
    EXPECT_EQ(TRoomLookups::GuestRoomNumber(500, 1), 1);
    EXPECT_EQ(TRoomLookups::GuestRoomNumber(500, 2), 7);
    EXPECT_EQ(TRoomLookups::GuestRoomNumber(500, 3), 0) << "no line";

    const std::optional<TReservationHead> head = TReservationHeadService::Get()->Head(500);
    // Asserted because the optional is dereferenced in the next checks.
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->ReferenceNumber, 500);
    EXPECT_EQ(head->HotelNumber, 1);
    EXPECT_FALSE(TReservationHeadService::Get()->Head(501).has_value());
    // Here the answer is the room's key 201, where the payment entry gave the visible number 7 for
    // the same guest.
    EXPECT_EQ(TReservationHeadService::Get()->StayRoomId(500, 2, atGuest), 201);

    struct Case {
        int Reference;
        int Hotel;
    };
    const Case reservations[] = {
        {500, 10}, // the head's hotel number
        {700, 30}, // the head's hotel customer
        {600, 20}, // no head: the hotel of its line
        {800, 0},
    };
    for (const Case& c : reservations)
        EXPECT_EQ(TBookingHotels::Get()->ReservationHotel(c.Reference), c.Hotel) << c.Reference;
    // Room 201 belongs to hotel 2, whose hotel customer is 20; an unknown room gives 0.
    EXPECT_EQ(TBookingHotels::Get()->RoomHotel(201), 20);
    EXPECT_EQ(TBookingHotels::Get()->RoomHotel(999), 0);
}

} // namespace

} // namespace vendrix
