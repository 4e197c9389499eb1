// The grid of an allotment on a database: one row per date with the held, free
// and sold rooms per room type, what counts as sold, the weekday names and ISO
// weeks, the notes, and the save of typed free rooms back into lines.

#include "AllotmentsFixture.h"
#include "data/XState.h"
#include "rooms/allotments/AllotmentLineManagementMX.h"
#include "schema/defs/AllotmentHotelNoteDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The tests load a period with RefreshData, move to a date with Find, change fields of that row
// and write them back with ApplyData. Find and the master dataset share one position, so every
// read or edit of a cell needs the right date found first.
class AllotmentsGrid : public TAllotmentsTest {
protected:
    void SetUp() override
    {
        TAllotmentsTest::SetUp();
        // The grid's notes come from these two tables, which the shared fixture does not create.
        db.CreateTable(OrvantaDef().AllotmentHotelNote());
        db.CreateTable(OrvantaDef().RoomBookingStatusYield());
    }

    // The grid's columns of a date: RTT, RTF and RTS of a room type.
    QList<int> Cells(TAllotmentLineManagementMX& AManager, int AType, int ADay)
    {
        // EXPECT and not ASSERT, because a GoogleTest ASSERT cannot be used in a function that
        // returns a value. After a failed Find the cells are still read, from whatever row is
        // current.
        EXPECT_TRUE(AManager.FX().Find(Day(ADay))) << ADay;
        TBasicClient& grid = *AManager.GetMasterDataset();
        // The column names end in the room type's number: type 2 would have RTT2, RTF2 and RTS2.
        return {grid.FieldByName(QStringLiteral("RTT%1").arg(AType)).toInt(),
                grid.FieldByName(QStringLiteral("RTF%1").arg(AType)).toInt(),
                grid.FieldByName(QStringLiteral("RTS%1").arg(AType)).toInt()};
    }

    // Types AFree as the free rooms of a room type on a date.
    static void Type(TAllotmentLineManagementMX& AManager, int ADay, int AType, int AFree)
    {
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(AManager.FX().Find(Day(ADay)));
        TBasicClient& grid = *AManager.GetMasterDataset();
        // The row is opened for editing, the cell and the Modified flag are set together, and Post
        // stores both in the grid. The database is not written until ApplyData.
        grid.Edit();
        grid.SetFieldByName(QStringLiteral("RTF%1").arg(AType), AFree);
        grid.SetFieldByName(QStringLiteral("Modified"), true);
        grid.Post();
    }

    // Runs load, edit and save in one unit of work and commits only when ApplyData succeeds. The
    // grid covers 10 to 12 January, so AEdit can type on those three dates alone.
    bool Save(bool ACopyMode, const std::function<void(TAllotmentLineManagementMX&)>& AEdit)
    {
        TXStateGuard work(QStringLiteral("AllotmentsGrid.Save"));
        // The manager works on the guard's state, which puts its writes into the unit that is
        // committed below.
        TAllotmentLineManagementMX manager(work.State());
        EXPECT_TRUE(manager.RefreshData(1, 10, Day(20240110), Day(20240112)));
        AEdit(manager);
        const bool saved = manager.ApplyData(ACopyMode);
        if (saved)
            work.Commit();
        return saved;
    }

    int Initial(int AType, const char* ADay)
    {
        // There is no condition on the allotment, so this works while allotment 1 is the only one
        // with lines. As with Held, -1 means no line.
        return Scalar(QStringLiteral("SELECT InitialCount FROM AllotmentLines WHERE RoomTypeNumber = %1"
                                     " AND DateStamp = '%2'")
                          .arg(AType)
                          .arg(QLatin1String(ADay)));
    }
};

TEST_F(AllotmentsGrid, ARowPerDateWithTheHeldFreeAndSoldRooms)
{
    // BED gets a line on the 11th alone, so the grid has dates where one type holds rooms and the
    // other does not.
    AddLine(1, bedType, "20240111", 2);
    AddBooking(1, 0, doubleType, 0, "20240110", "20240111");   // confirmed
    AddBooking(1, 2, doubleType, 0, "20240110", "20240111");   // guaranteed
    AddBooking(1, 3, doubleType, 0, "20240110", "20240111");   // waiting list
    AddBooking(1, 7, doubleType, 0, "20240110", "20240111");   // cancelled
    AddBooking(1, 8, doubleType, 0, "20240110", "20240111");   // no-show
    AddBooking(1, 1, bedType, 101, "20240110", "20240112", 2); // allocated to a DBL room
    TAllotmentLineManagementMX manager;
    ASSERT_TRUE(manager.RefreshData(1, 10, Day(20240109), Day(20240113)));
    // Both ends count, and the 9th and 13th get a row although no line exists there.
    EXPECT_EQ(manager.NumberOfRecords(), 5);
    struct Case {
        const char* What;
        int Type, Day;
        QList<int> Expected; // held, free, sold
    };
    // DBL on the 10th: one confirmed, one guaranteed and two rooms allocated to DBL make 4 sold,
    // leaving 5 - 4 = 1 free. On the 11th just the two allocated rooms remain, so 5 - 2 = 3. BED
    // sells nothing, as its booking counts under the type of room 101.
    const Case cases[] = {
        {"a date without lines", doubleType, 20240109, {0, 0, 0}},
        {"a date without lines, the other type", bedType, 20240113, {0, 0, 0}},
        {"confirmed, guaranteed and the allocated type sold", doubleType, 20240110, {5, 1, 4}},
        {"the allocated booking only", doubleType, 20240111, {5, 3, 2}},
        {"booked type with no sale of its own", bedType, 20240111, {2, 2, 0}},
        {"no booking", doubleType, 20240112, {5, 5, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cells(manager, c.Type, c.Day), c.Expected) << c.What;
    EXPECT_EQ(manager.GetSoldAllotments(doubleType, Day(20240110)), 4);
    EXPECT_EQ(manager.GetFreeAllotments(doubleType, Day(20240111)), 3);
    EXPECT_EQ(manager.GetFreeAllotments(doubleType, Day(20240201)), 0) << "a date outside the grid";
    // The total is worked out for the current row, so the date is found first. On the 10th DBL has
    // 1 free and BED has no line.
    ASSERT_TRUE(manager.FX().Find(Day(20240110)));
    EXPECT_EQ(manager.CalcTotalFreeAllotments(), 1);
    EXPECT_EQ(manager.FX().TotalFreeAllotments(), 0) << "hsShowFreeAllotmentsPerHotel off";
    // The answer is that of the 10th, the row the grid stands on; DBL sold over the whole grid is
    // 6.
    EXPECT_EQ(manager.GetCurrentCount(1, doubleType), 4);
    // Over the grid's dates: 4 on the 10th and 2 on the 11th.
    EXPECT_EQ(manager.GetCurrentCountForAllRoomtypes(1, 10), 6);
    // 17 held is 15 of DBL plus 2 of BED, and 6 are sold, so 11 remain.
    EXPECT_EQ(TAllotmentLineManagementMX::GetFreeAllotmentsForAllRoomTypes(1, 10, Day(20240109), Day(20240113)),
              17 - 6);
}

TEST_F(AllotmentsGrid, TheDaysAreNamedInTheUsersLanguageWithTheirIsoWeek)
{
    TAllotmentLineManagementMX manager;
    // The two days lie on either side of a week's end, and the second already belongs to the first
    // ISO week of the next year.
    ASSERT_TRUE(manager.RefreshData(1, 10, Day(20241229), Day(20241230)));
    TBasicClient& grid = *manager.GetMasterDataset();
    grid.First();
    // Days are numbered from Monday as 1, so Sunday is 7.
    EXPECT_EQ(grid.FieldByName(QStringLiteral("DayNo")).toInt(), 7);
    EXPECT_EQ(grid.FieldByName(QStringLiteral("WeekDay")).toString(), QStringLiteral("Sunday"));
    EXPECT_EQ(grid.FieldByName(QStringLiteral("WeekNo")).toInt(), 52);
    grid.Next();
    EXPECT_EQ(grid.FieldByName(QStringLiteral("WeekDay")).toString(), QStringLiteral("Monday"));
    // An ISO week belongs to the year of its Thursday, here 2 January 2025.
    EXPECT_EQ(grid.FieldByName(QStringLiteral("WeekNo")).toInt(), 1) << "30 December 2024 is in week 1 of 2025";
}

TEST_F(AllotmentsGrid, TheFreeAllotmentsPerHotelAreSummedWhenTheSettingIsOn)
{
    // The setting is switched on before the manager loads the grid. With it off, the same total
    // stays 0, as the first grid test shows.
    THotelSetupTX::SetSettingBool(hsShowFreeAllotmentsPerHotel, true, 0);
    AddLine(1, bedType, "20240110", 2);
    TAllotmentLineManagementMX manager;
    ASSERT_TRUE(manager.RefreshData(1, 10, Day(20240110), Day(20240110)));
    // 5 free of DBL and 2 of BED on the one date loaded.
    EXPECT_EQ(manager.FX().TotalFreeAllotments(), 7);
}

TEST_F(AllotmentsGrid, TheSaveTurnsTypedFreeRoomsIntoLines)
{
    AddBooking(1, 1, doubleType, 0, "20240110", "20240111", 2);
    AddLine(1, bedType, "20240112", 3);
    // The five entries cover a line with bookings, a line without, a new line, a zero where no
    // line exists and a lowered line.
    ASSERT_TRUE(Save(false, [this](TAllotmentLineManagementMX& m) {
        Type(m, 20240110, doubleType, 0); // 2 booked: the line keeps them
        Type(m, 20240111, doubleType, 0); // nothing booked: the line goes
        Type(m, 20240111, bedType, 4);    // a new line
        Type(m, 20240110, bedType, 0);    // no line, nothing typed: nothing written
        Type(m, 20240112, bedType, 1);    // an existing line without bookings
    }));
    // The save stores free plus sold rooms: 0 typed and 2 booked give 2. Storing the typed 0 alone
    // would leave the bookings without rooms.
    EXPECT_EQ(Initial(doubleType, "20240110"), 2);
    // The whole result is in InitialCount, so no change is left to be added on top of it.
    EXPECT_EQ(Scalar("SELECT TotalChange FROM AllotmentLines WHERE DateStamp = '20240110' AND RoomTypeNumber = "
                     + QString::number(doubleType)),
              0);
    // -1 means the line is gone, which differs from a line of 0.
    EXPECT_EQ(Initial(doubleType, "20240111"), -1);
    EXPECT_EQ(Initial(bedType, "20240111"), 4);
    EXPECT_EQ(Initial(bedType, "20240110"), -1);
    EXPECT_EQ(Initial(bedType, "20240112"), 1);
    EXPECT_EQ(Initial(doubleType, "20240112"), 5) << "an untouched column of a typed row keeps its rooms";
    // The second save loads the grid afresh and types zero on an existing line and on a date
    // without one. The normal mode above deletes or skips these; copy mode must write both.
    ASSERT_TRUE(Save(true, [this](TAllotmentLineManagementMX& m) {
        Type(m, 20240112, doubleType, 0);
        Type(m, 20240110, bedType, 0);
    }));
    EXPECT_EQ(Initial(doubleType, "20240112"), 0) << "copy mode writes 0";
    EXPECT_EQ(Initial(bedType, "20240110"), 0) << "copy mode writes a new line of 0";
}

TEST_F(AllotmentsGrid, ClearingADateTypesZeroInEveryRoomType)
{
    ASSERT_TRUE(Save(false, [](TAllotmentLineManagementMX& m) {
        ASSERT_TRUE(m.FX().Find(Day(20240111)));
        // Clearing works on the current row, which is why the date is found first and the 10th
        // keeps its rooms.
        m.ClearAllRoomtypes();
    }));
    EXPECT_EQ(Initial(doubleType, "20240111"), -1);
    EXPECT_EQ(Initial(doubleType, "20240110"), 5);
}

TEST_F(AllotmentsGrid, AWriteThatAffectsNoRowStopsTheSave)
{
    // The BED line has to exist already, so that the save updates it and meets the trigger, which
    // does not react to inserts.
    AddLine(1, bedType, "20240110", 1);
    // The database skips every update of a BED line.
    if (TTestDatabase::UsePostgres()) {
        // In PostgreSQL a BEFORE row trigger that returns NULL skips the row without an error, so
        // the affected row count is the only sign.
        db.Exec(
            "CREATE OR REPLACE FUNCTION SkipRow() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NULL; END $$");
        db.Exec(QStringLiteral("CREATE TRIGGER SkipBed BEFORE UPDATE ON AllotmentLines FOR EACH ROW"
                               " WHEN (NEW.RoomTypeNumber = %1) EXECUTE FUNCTION SkipRow()")
                    .arg(bedType));
    } else {
        // RAISE(IGNORE) does the same in SQLite: the row is left as it was and the statement
        // reports no error.
        db.Exec(QStringLiteral("CREATE TRIGGER SkipBed BEFORE UPDATE ON AllotmentLines WHEN NEW.RoomTypeNumber = %1"
                               " BEGIN SELECT RAISE(IGNORE); END")
                    .arg(bedType));
    }
    // The helper Save is not used here, because the test has to look inside the unit of work after
    // the save has failed.
    TXStateGuard work(QStringLiteral("AllotmentsGrid.Stop"));
    TAllotmentLineManagementMX manager(work.State());
    ASSERT_TRUE(manager.RefreshData(1, 10, Day(20240110), Day(20240112)));
    // The edits cover the blocked cell, another cell and a note on the same row, and a cell on the
    // next row. This shows that the save finishes the failing row and then stops.
    Type(manager, 20240110, bedType, 2);
    Type(manager, 20240110, doubleType, 3);
    ASSERT_TRUE(manager.FX().Find(Day(20240110)));
    manager.FX().SetHotelDateNote(QStringLiteral("Fair opens"));
    Type(manager, 20240111, doubleType, 4);
    EXPECT_FALSE(manager.ApplyData(false));
    // Reads on the guard's own state and so sees writes that are not committed. Without a row it
    // answers a null QVariant, which toInt turns into 0.
    const auto inUnit = [&](const QString& ASql) {
        TBaseQuery q(work.State());
        q.SetCommand(ASql);
        q.Open();
        return q.Eof() ? QVariant() : q.FieldValue(0);
    };
    EXPECT_EQ(inUnit(QStringLiteral("SELECT InitialCount FROM AllotmentLines WHERE DateStamp = '20240110'"
                                    " AND RoomTypeNumber = %1")
                         .arg(doubleType))
                  .toInt(),
              3)
        << "the row's other room type is written";
    EXPECT_EQ(inUnit(QStringLiteral("SELECT Note FROM AllotmentHotelNote")).toString(), QStringLiteral("Fair opens"))
        << "the row's note is saved";
    // 4 was typed for the 11th, but the line still holds the fixture's 5.
    EXPECT_EQ(inUnit(QStringLiteral("SELECT InitialCount FROM AllotmentLines WHERE DateStamp = '20240111'"
                                    " AND RoomTypeNumber = %1")
                         .arg(doubleType))
                  .toInt(),
              5)
        << "the following rows are not touched";
}

TEST_F(AllotmentsGrid, TheNotesOfTheHotelAndTheAllotment)
{
    // This table's DateStamp is written as a date with a time, unlike the eight digits of the
    // allotment lines.
    db.Exec("INSERT INTO RoomBookingStatusYield (DateStamp, HotelNumber, SalesNote) VALUES"
            " ('2024-01-11 00:00:00', 1, 'Trade fair')");
    ASSERT_TRUE(Save(false, [](TAllotmentLineManagementMX& m) {
        ASSERT_TRUE(m.FX().Find(Day(20240112)));
        m.FX().SetHotelDateNote(QStringLiteral("Late arrivals"));
    }));
    // A new manager reads the notes back from the database, so the check does not depend on the
    // grid that was edited.
    TAllotmentLineManagementMX manager;
    ASSERT_TRUE(manager.RefreshData(1, 10, Day(20240110), Day(20240112)));
    TBasicClient& grid = *manager.GetMasterDataset();
    ASSERT_TRUE(manager.FX().Find(Day(20240111)));
    EXPECT_EQ(grid.FieldByName(QStringLiteral("Note")).toString(), QStringLiteral("Trade fair"));
    EXPECT_EQ(grid.FieldByName(QStringLiteral("FieldNote")).toString(), QStringLiteral("Trade fair"));
    ASSERT_TRUE(manager.FX().Find(Day(20240112)));
    EXPECT_EQ(manager.FX().HotelDateNote(), QStringLiteral("Late arrivals"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentHotelNote"), 1) << "empty notes are not stored";
    TAllotmentLineManagementMX all;
    // Hotel -1 loads the grid for all hotels. The note belongs to one hotel and date, so its
    // column is missing there.
    ASSERT_TRUE(all.RefreshData(1, -1, Day(20240110), Day(20240112)));
    EXPECT_FALSE(all.GetMasterDataset()->FieldExists(QStringLiteral("HotelDateNote"))) << "a grid of every hotel";
}

} // namespace

} // namespace vendrix
