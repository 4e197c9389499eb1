// The room booking lines of a reservation in memory, on both engines: what a
// closed or NULL line reads, which writes are taken, the shared line held once per
// person, new lines and their places, deleting and renumbering, and the order in
// which lines and links are written.

#include "RoomBookingLineFixture.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"

#include <functional>
#include <vector>

namespace vendrix {

namespace {

// Each test changes rows or settings by SQL first and then calls Open, which loads one reservation
// into memory inside the fixture's unit of work. Later changes mostly go through Edit or Insert, a
// setter and Post, and stay in memory until Save applies and commits them; only then do Stored and
// Scalar look at the tables. Settings are read through a cache, so a changed setting needs
// CacheClear before the set is opened. Where a test opens a set per case, it drops the set first
// and then the unit of work the set was built on.
class RoomBookingLine : public TRoomBookingLineTest {};

TEST_F(RoomBookingLine, AClosedSetReadsItsFixedDefaults)
{
    // A stored setting counts only once the cache is cleared. StatusRL below then answers
    // rsGuaranteed although no row is open.
    StoreGlobal(hsDefaultResStatus, int(rsGuaranteed));
    THotelSetupTX::CacheClear(true);
    TRoomBookingLine closed;
    struct Case {
        const char* Name;
        int Read;
        int Expected;
    };
    // The empty answer is not the same for every getter: ScreenLine, BookedTypeNumber and
    // ProductNumber give -1, while the line, room and day numbers give 0. Callers that test for
    // "nothing there" depend on this difference.
    const Case cases[] = {
        {"ScreenLine", closed.ScreenLine(), -1},
        {"BookedTypeNumber", closed.BookedTypeNumber(), -1},
        {"ProductNumber", closed.ProductNumber(), -1},
        {"LineNumber", closed.LineNumber(), 0},
        {"RoomNumber", closed.RoomNumber(), 0},
        {"Day2", closed.Day(2), 0},
        {"SendState", int(closed.SendState()), int(rView)},
        {"StatusRL follows the set-up", int(closed.StatusRL()), int(rsGuaranteed)},
        {"Count", closed.Count(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Read, c.Expected) << c.Name;
    EXPECT_FALSE(closed.GotoScreenLine(0));
    EXPECT_FALSE(closed.GotoGuest(0));
}

TEST_F(RoomBookingLine, OpeningWithoutAnythingToLoadIsRefused)
{
    // No reference number is set, so Open leaves the set inactive without throwing, and the record
    // count can still be asked.
    TRoomBookingLine nothing;
    nothing.Open();
    EXPECT_FALSE(nothing.Active());
    EXPECT_EQ(nothing.LineRecordCount(), 0);
}

TEST_F(RoomBookingLine, ALineOfTwoPersonsIsHeldTwiceAndEitherReachesIt)
{
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.Active());
    EXPECT_EQ(set.RecordCount(), 4);
    EXPECT_EQ(set.LineRecordCount(), 4) << "line 3 once for each of its two persons";
    struct Case {
        int Guest;
        int Line;
        int ScreenLine;
    };
    for (const Case& c : {Case{1, 3, 3}, Case{2, 3, 3}, Case{0, 1, 1}}) {
        ASSERT_TRUE(set.GotoGuest(c.Guest)) << c.Guest;
        EXPECT_EQ(set.LineNumber(), c.Line) << c.Guest;
        EXPECT_EQ(set.ScreenLine(), c.ScreenLine) << c.Guest;
        EXPECT_EQ(set.GuestNumber(), c.Guest);
    }
    EXPECT_FALSE(set.GotoGuest(9));
    ASSERT_TRUE(set.GotoScreenLine(2)) << "the argument is a line number";
    EXPECT_EQ(set.LineNumber(), 2);
    // Four parts for four held records: the room of the shared line is not merged into one entry.
    EXPECT_EQ(set.GetRoomNumbersAsCSV().split(QLatin1Char(',')).size(), 4);
}

TEST_F(RoomBookingLine, NullColumnsReadAsTheirDefaults)
{
    db.Exec("UPDATE ReservationRoomline SET StatusRL = NULL, ProductNumber = NULL, BookedTypeNumber = NULL,"
            " RoomNumber = NULL WHERE LINENUMBER = 1");
    db.Exec("UPDATE ReservationRoomline SET StatusRL = 5 WHERE LINENUMBER = 2");
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    EXPECT_EQ(set.StatusRL(), rsNone);
    EXPECT_EQ(set.ProductNumber(), 0);
    // The same stored NULL reads as 0 or as -1 depending on this flag, which takes effect on the
    // open set without loading it again.
    set.ProductNumberNullIsNulProduct = true;
    EXPECT_EQ(set.ProductNumber(), -1) << "no rate product";
    EXPECT_EQ(set.GetRealHotelNumber(), -1) << "neither room nor room type";
    ASSERT_TRUE(set.GotoScreenLine(2));
    EXPECT_EQ(set.StatusRL(), rsInhouse);
    EXPECT_EQ(set.GetRealHotelNumber(), 1) << "the booked room type's hotel";
}

// All zero writes happen in one edit, and after the save each column must hold NULL and not 0.
// RoomNumber gets -3 to show that a negative number ends the same way.
TEST_F(RoomBookingLine, AZeroIsWrittenAsNull)
{
    struct Case {
        QString Column;
        std::function<void(TRoomBookingLine&)> Write;
    };
    std::vector<Case> cases = {
        {"BookedTypeNumber", [](TRoomBookingLine& l) { l.SetBookedTypeNumber(0); }},
        {"ProductNumber", [](TRoomBookingLine& l) { l.SetProductNumber(0); }},
        {"FK_ReservationGroup", [](TRoomBookingLine& l) { l.SetReservationGroup(0); }},
        {"RoomNumber", [](TRoomBookingLine& l) { l.SetRoomNumber(-3); }},
    };
    // For period 1 only the two prices and the bill number are added: its product is the plain
    // ProductNumber listed above, and the day columns tested start with Day2. The lambdas capture
    // k by value because they run after this loop has ended.
    for (int k = 1; k <= 4; ++k) {
        const QString n = QString::number(k);
        cases.push_back({"FirstPrice" + n, [k](TRoomBookingLine& l) { l.SetFirstPrice(k, TCurrency()); }});
        cases.push_back({"TotalPrice" + n, [k](TRoomBookingLine& l) { l.SetPeriodTotalPrice(k, TCurrency()); }});
        cases.push_back({"SplitBillNumber" + n, [k](TRoomBookingLine& l) { l.SetSplitBillNumber(k, 0); }});
        if (k == 1)
            continue;
        cases.push_back({"ProductNumber" + n, [k](TRoomBookingLine& l) { l.SetPeriodProductNumber(k, 0); }});
        cases.push_back({"Day" + n, [k](TRoomBookingLine& l) { l.SetDay(k, 0); }});
    }
    QStringList filled;
    // Filling the columns with 3 beforehand makes a NULL found later the work of the setter and
    // not a leftover. Whole names are compared, so ProductNumber is left out while ProductNumber2
    // to ProductNumber4 are filled.
    for (const Case& c : cases)
        if (c.Column != QLatin1String("RoomNumber") && c.Column != QLatin1String("BookedTypeNumber")
            && c.Column != QLatin1String("ProductNumber"))
            filled << c.Column + QStringLiteral(" = 3");
    db.Exec(QStringLiteral("UPDATE ReservationRoomline SET %1 WHERE LINENUMBER = 1").arg(filled.join(", ")));
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    set.Edit();
    for (const Case& c : cases)
        c.Write(set);
    set.Post();
    Save();
    for (const Case& c : cases)
        EXPECT_TRUE(Stored(1, c.Column).isNull()) << c.Column.toStdString();
}

TEST_F(RoomBookingLine, WritesOutsideEditAreIgnored)
{
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    set.SetAdults(5);
    set.SetPrice(Money(1));
    set.SetScreenLine(9);
    set.SetKeyPinCode(QStringLiteral("1234"));
    set.SetArrivalDate(QDate(2024, 6, 1));
    EXPECT_EQ(set.Adults(), 2);
    EXPECT_EQ(set.Price(), Money(100));
    EXPECT_EQ(set.ScreenLine(), 1);
    EXPECT_EQ(set.ArrivalDate(), QDate(2024, 5, 1));
    // This covers the key code too, which is not read back above: a setter called while browsing
    // must not even mark the row as changed.
    EXPECT_FALSE(set.UpdatesPending());
    EXPECT_FALSE(set.RoomLineStayChanged()) << "an ignored write changes nothing the price depends on";
}

TEST_F(RoomBookingLine, TimesAreWrittenAsTwentyFourHourTextAndReadAsTimes)
{
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    set.Edit();
    // One date and time goes into two text columns, ArrivalDate and ArrivalTime. The single-digit
    // hour of the departure shows the padding: 9:05 is stored as 09:05.
    set.SetArrival(QDateTime(QDate(2024, 5, 2), QTime(15, 30)));
    set.SetDepartureTime(QTime(9, 5));
    set.Post();
    EXPECT_EQ(set.Arrival(), QDateTime(QDate(2024, 5, 2), QTime(15, 30)));
    EXPECT_EQ(set.DepartureTime(), QTime(9, 5));
    Save();
    EXPECT_EQ(Stored(1, QStringLiteral("ArrivalDate")).toString(), QStringLiteral("20240502"));
    EXPECT_EQ(Stored(1, QStringLiteral("ArrivalTime")).toString(), QStringLiteral("15:30"));
    EXPECT_EQ(Stored(1, QStringLiteral("DepartureTime")).toString(), QStringLiteral("09:05"));
}

// Reservation 700 has no lines, yet the set is active because a reference number was given. Insert
// fills in the place, the link and the send state itself. The first line is posted before the
// second Insert, so place 2 is counted from memory, with nothing saved yet.
TEST_F(RoomBookingLine, NewLinesTakeTheNextPlaceWithAHeadLink)
{
    TRoomBookingLine& set = Open(700);
    ASSERT_TRUE(set.Active());
    for (int place : {1, 2}) {
        set.Insert();
        EXPECT_EQ(set.ScreenLine(), place);
        EXPECT_EQ(set.GuestNumber(), 0);
        EXPECT_EQ(set.ReferenceNumber(), 700);
        EXPECT_EQ(set.SendState(), rInsert);
        set.SetBookedTypeNumber(11);
        set.SetNumberOfRooms(1);
        set.SetArrivalDate(QDate(2024, 5, 1));
        set.SetDepartureDate(QDate(2024, 5, 3));
        set.Post();
    }
    Save();
    // The fixture's counter starts at 5000, so the two inserts draw 5000 and 5001. The test never
    // sets a number, and the links must carry the same ones as their lines.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomLineXTab WHERE ReferenceNumber = 700 AND GuestNumber = 0"
                     " AND LINENUMBER IN (5000, 5001)"),
              2);
    EXPECT_EQ(Stored(5000, QStringLiteral("ScreenLine")).toInt(), 1);
    EXPECT_EQ(Stored(5001, QStringLiteral("ScreenLine")).toInt(), 2);
    EXPECT_EQ(Stored(5001, QStringLiteral("Adults")).toInt(), 0) << "no guests written: 0, not NULL";
}

TEST_F(RoomBookingLine, DeletingTheSecondHeadLineMovesTheThirdUp)
{
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(2));
    set.Delete();
    Save();
    // Stored returns an empty value when it finds no row, so a null line number here means that
    // the row is gone.
    EXPECT_TRUE(Stored(2, QStringLiteral("LINENUMBER")).isNull());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomLineXTab WHERE LINENUMBER = 2"), 0);
    EXPECT_EQ(Stored(3, QStringLiteral("ScreenLine")).toInt(), 2);
    EXPECT_EQ(Stored(1, QStringLiteral("ScreenLine")).toInt(), 1);
}

TEST_F(RoomBookingLine, RowsWithoutALineNumberAreNeverWritten)
{
    TRoomBookingLine& set = Open(500);
    // The rows are appended straight to the two client tables, past Insert, which would have drawn
    // a number for them.
    TBasicClient& links = set.qLineCrossTable().Client();
    links.Append();
    links.SetFieldByName(QStringLiteral("ReferenceNumber"), 500);
    links.SetFieldByName(QStringLiteral("GuestNumber"), 4);
    links.Post();
    TBasicClient& rows = set.qLineTable().Client();
    rows.Append();
    rows.SetFieldByName(QStringLiteral("ScreenLine"), 4);
    rows.Post();
    Save();
    // Five links and four lines are what the fixture stored, reservation 600 included. Neither
    // appended row was written, and the save went through without an exception.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomLineXTab"), 5);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomline"), 4);
}

TEST_F(RoomBookingLine, LinesAreWrittenBeforeTheirLinksAndLinksRemovedBeforeTheirLines)
{
    // A refused write stops the apply there; what the set wrote before it stays in
    // the caller's unit of work, which commits it.
    {
        TRoomBookingLine& set = Open(700);
        set.Insert();
        // Its number is taken: the new line cannot be stored.
        set.qLineTable().Client().SetFieldByName(QStringLiteral("LINENUMBER"), 1);
        set.qLineCrossTable().Client().SetFieldByName(QStringLiteral("LINENUMBER"), 1);
        set.Post();
        EXPECT_ANY_THROW(set.ApplyUpdates());
        // The set is dropped before its unit of work ends. The commit after the failure is
        // deliberate: a rollback would also remove whatever was written before the refused row,
        // and the order could no longer be seen.
        lines.reset();
        work->Commit();
        work.reset();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationRoomLineXTab WHERE ReferenceNumber = 700"), 0)
            << "the link waits for its line";
    }
    {
        TRoomBookingLine& set = Open(600);
        ASSERT_TRUE(set.GotoScreenLine(10));
        TBasicClient& links = set.qLineCrossTable().Client();
        // The link now names a row the database does not have: its removal is refused.
        links.ReplaceValue(links.FieldIndex(QStringLiteral("ReferenceNumber")), 600, 601);
        set.Delete();
        EXPECT_ANY_THROW(set.ApplyUpdates());
        lines.reset();
        work->Commit();
        work.reset();
        EXPECT_EQ(Stored(10, QStringLiteral("LINENUMBER")).toInt(), 10) << "the line waits for its links' removal";
    }
}

TEST_F(RoomBookingLine, EditingWithoutDecimalsCutsThePricesToWholeUnits)
{
    db.Exec("UPDATE ReservationRoomline SET Price = 99.5, TotalPrice = 398.75, FirstPrice2 = 0.5"
            " WHERE LINENUMBER = 1");
    struct Case {
        int Decimals;
        TCurrency Price;
        TCurrency Total;
    };
    // Edit itself does the cut, before any setter is called. It drops the decimals and does not
    // round: 398.75 becomes 398, not 399. With two decimals the amounts stay as stored and the
    // line is not marked as changed.
    for (const Case& c : {Case{0, Money(99), Money(398)}, Case{2, Money(99.5), Money(398.75)}}) {
        ChangeGlobal(TSettingsTable::Record(hsNumberOfDecimalsInPrices).SearchKey, QString::number(c.Decimals));
        THotelSetupTX::CacheClear(true);
        TRoomBookingLine& set = Open(500);
        ASSERT_TRUE(set.GotoScreenLine(1));
        set.Edit();
        EXPECT_EQ(set.Price(), c.Price) << c.Decimals;
        EXPECT_EQ(set.TotalPrice(), c.Total) << c.Decimals;
        EXPECT_EQ(set.RoomLineStayChanged(), c.Decimals == 0) << "a cut price is a changed price";
        // Cancelling and then dropping the uncommitted unit of work leaves 99.5 and 398.75 in the
        // table for the second case.
        set.Cancel();
        lines.reset();
        work.reset();
    }
}

// The cut stores what cutting every amount stores: a whole amount as it was, a
// period amount that comes to 0 (cut or stored) as NULL, a missing price or
// total as 0.
TEST_F(RoomBookingLine, TheCutWithoutDecimalsStoresEveryAmountAsCutting)
{
    ChangeGlobal(TSettingsTable::Record(hsNumberOfDecimalsInPrices).SearchKey, QStringLiteral("0"));
    THotelSetupTX::CacheClear(true);
    db.Exec("UPDATE ReservationRoomline SET Price = 100, TotalPrice = NULL, FirstPrice1 = 120, FirstPrice2 = 0.5,"
            " FirstPrice3 = 0, FirstPrice4 = NULL, TotalPrice1 = 480.25, TotalPrice2 = 0 WHERE LINENUMBER = 1");
    TRoomBookingLine& set = Open(500);
    ASSERT_TRUE(set.GotoScreenLine(1));
    set.Edit();
    // TotalPrice1 is cut from 480.25 to 480 in the same edit, so a cut period amount alone does
    // not mark the line.
    EXPECT_FALSE(set.RoomLineStayChanged()) << "a whole price is not changed by the cut";
    set.Post();
    Save();
    struct Case {
        const char* Column;
        QVariant Stored;
    };
    for (const Case& c : {Case{"Price", 100}, Case{"TotalPrice", 0}, Case{"FirstPrice1", 120},
                          Case{"FirstPrice2", QVariant()}, Case{"FirstPrice3", QVariant()},
                          Case{"FirstPrice4", QVariant()}, Case{"TotalPrice1", 480}, Case{"TotalPrice2", QVariant()}}) {
        const QVariant stored = Stored(1, QLatin1String(c.Column));
        // Whether the value is null is compared first, because a null variant converts to 0.0 and
        // could not be told from a stored 0.
        EXPECT_EQ(stored.isNull(), c.Stored.isNull()) << c.Column;
        if (!c.Stored.isNull()) {
            EXPECT_EQ(stored.toDouble(), c.Stored.toDouble()) << c.Column;
        }
    }
}

// The line's own setting wins, with 0 meaning that it has none. After that, having a product or
// not decides which of the two global settings is asked. In the cases with 0 those two settings
// are opposite, so asking the wrong one gives the wrong answer.
TEST_F(RoomBookingLine, TheNameListSettingFollowsTheSetUpWhenTheLineHasNone)
{
    struct Case {
        const char* Name;
        QVariant Setting;
        QVariant Product;
        bool PerPerson;
        bool NullProductPerPerson;
        TNameListSetting Expected;
    };
    const Case cases[] = {
        {"the line's own", 2, 1, true, true, nlsNameListPerRoomHall},
        {"a product: the set-up", 0, 1, true, false, nlsNameListPerPerson},
        {"a product, set-up per room", 0, 1, false, true, nlsNameListPerRoomHall},
        {"no product: its own set-up", 0, QVariant(), false, true, nlsNameListPerPerson},
        {"no product, per room", 0, QVariant(), true, false, nlsNameListPerRoomHall},
    };
    StoreGlobal(hsNameListReservationPerPerson, 0);
    StoreGlobal(hsNULLProductNameListReservationPerPerson, 0);
    for (const Case& c : cases) {
        db.Exec("UPDATE ReservationRoomline SET NameListSetting = :s, ProductNumber = :p WHERE LINENUMBER = 2",
                P({{"s", c.Setting}, {"p", c.Product}}));
        ChangeGlobal(TSettingsTable::Record(hsNameListReservationPerPerson).SearchKey, c.PerPerson ? "1" : "0");
        ChangeGlobal(TSettingsTable::Record(hsNULLProductNameListReservationPerPerson).SearchKey,
                     c.NullProductPerPerson ? "1" : "0");
        // The cache is cleared after both settings have changed and before the set is opened, or a
        // case could still see the values of the one before it.
        THotelSetupTX::CacheClear(true);
        TRoomBookingLine& set = Open(500);
        // The flag belongs to the set, and each case opens a new one.
        set.ProductNumberNullIsNulProduct = true;
        ASSERT_TRUE(set.GotoScreenLine(2));
        EXPECT_EQ(set.NameListSetting(), c.Expected) << c.Name;
        lines.reset();
        work.reset();
    }
}

TEST_F(RoomBookingLine, LinksAreMadeAndDroppedOnlyWhileBrowsing)
{
    TRoomBookingLine& set = Open(500);
    // The arguments are reference, guest and line. Both calls work on the links in memory, so the
    // record count follows at once without a save.
    EXPECT_TRUE(set.CreateNewLink(500, 3, 1));
    EXPECT_EQ(set.RecordCount(), 5);
    EXPECT_TRUE(set.DropLink(500, 3, 1));
    EXPECT_FALSE(set.DropLink(500, 3, 1)) << "gone already";
    EXPECT_EQ(set.RecordCount(), 4);
    // A link the set refuses is taken back: nothing unposted is left.
    set.qLineCrossTable().Client().AddIndex(QStringLiteral("Once"),
                                            QStringLiteral("ReferenceNumber;GuestNumber;LINENUMBER"), QString(), true);
    set.qLineCrossTable().Client().SetIndexName(QStringLiteral("Once"));
    EXPECT_FALSE(set.CreateNewLink(500, 1, 3)) << "guest 1 is on line 3 already";
    // Browse state shows that the refused link was cancelled and not left half entered.
    EXPECT_EQ(set.qLineCrossTable().Client().State(), dsBrowse);
    EXPECT_EQ(set.RecordCount(), 4);
    set.Edit();
    EXPECT_FALSE(set.CreateNewLink(500, 5, 1)) << "not while editing";
    set.Cancel();
}

} // namespace

} // namespace vendrix
