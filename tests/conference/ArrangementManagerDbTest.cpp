// The arrangement manager on both engines: one day's lines edited in its rows and
// written only when the caller hands it a unit of work, the lines and
// departments it writes and logs, and the selects of one department and one day.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingLog.h"
#include "wares/WareDepartmentsXtabFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the wine's departments to the shared arrangement data and wraps the manager's working
// cycle: Load reads a day, NewRow fills a row in memory and Apply writes it. The tests rely on
// these being separate steps, as they check the database in between.
class ArrangementManager : public TArrangementTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the inserts below need its database.
        TArrangementTest::SetUp();
        // The wine is served by departments 1 and 2 of hotel 1 and 9 of hotel 2.
        for (int department : {1, 2, 9})
            db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (52, :d, :t)",
                    P({{"d", department}, {"t", int(dtService)}}));
    }

    // The manager on person 1's lines of 11 January in hotel 1.
    void Load(TArrangementUtilsMX& AManager, int AGuest = 1, const QDate& ADay = QDate(2024, 1, 11))
    {
        // The four keys select the rows, so they are set before LoadData reads them. Guest 0
        // stands for the head of the reservation, as the delete test uses it.
        AManager.SetReferencenumber(kReference);
        AManager.SetGuestNumber(AGuest);
        AManager.SetShowDate(ADay.startOfDay());
        AManager.SetHotelNumber(1);
        AManager.LoadData();
    }

    // The defaults describe a row that ApplyData accepts, so a test changes just the field it is
    // about and a refusal can be traced to that field.
    struct TRow {
        QString WareText = QStringLiteral("Wine");
        // This and the group's sort number go together: both empty or both filled, otherwise the
        // row is not written.
        QString WareSort;
        QString GroupSort;
        // 0 makes the row an extra. Another number marks it as a packet's line, which the manager
        // does not write.
        QVariant PacketItem = 0;
        // Given without a leading zero on purpose: the saved time is expected as "09:15".
        QString Time = QStringLiteral("9:15");
        QString DepartureTime;
        int Pieces = 2;
    };

    // A row as TRow() gives it with AChange made.
    template <typename TChange>
    static TRow Row(TChange AChange)
    {
        // Works on a fresh copy of the defaults, so changes do not leak from one case to the next.
        TRow row;
        AChange(row);
        return row;
    }

    // Fills a row between NewLine, which starts it, and PostLine, which ends the edit. The ware is
    // fixed at 52 and the price at 8.0, so totals follow from the pieces: 3 pieces cost 24.0. The
    // database is not touched.
    static void NewRow(TArrangementUtilsMX& AManager, const TRow& ARow)
    {
        AManager.NewLine();
        TBasicClient& rows = AManager.MasterDataSet()->Client();
        rows.SetFieldByName(QStringLiteral("WareText"), ARow.WareText);
        rows.SetFieldByName(QStringLiteral("WareNumber"), 52);
        rows.SetFieldByName(QStringLiteral("WareSortNumber"), ARow.WareSort);
        rows.SetFieldByName(QStringLiteral("GroupSortNumber"), ARow.GroupSort);
        rows.SetFieldByName(QStringLiteral("PacketItemNumber"), ARow.PacketItem);
        rows.SetFieldByName(QStringLiteral("Time"), ARow.Time);
        rows.SetFieldByName(QStringLiteral("DepartureTime"), ARow.DepartureTime);
        rows.SetFieldByName(QStringLiteral("Pieces"), ARow.Pieces);
        rows.SetFieldByName(QStringLiteral("Price"), 8.0);
        AManager.PostLine();
    }

    void Apply(TArrangementUtilsMX& AManager)
    {
        // The manager opens no unit of work of its own; it writes with the state it is handed
        // here.
        InUnit([&](TDbState* AState) { AManager.ApplyData(AState); });
    }

    // Takes the highest number for the newest line, so it is meaningful right after a write. If
    // nothing was written, it gives an older line's number.
    int NewestLine() { return Scalar(QStringLiteral("SELECT MAX(ArrangementLineNumber) FROM ArrangementLines")); }
    int Lines() { return Count(QStringLiteral("ArrangementLines")); }

    QList<int> DepartmentsOf(int ALine)
    {
        // Sorted by number, so that results can be compared with a literal list whatever order the
        // links were written in.
        QSqlQuery q = db.Exec("SELECT FK_DepartmentNumber FROM ArrangementLineDepartmentXTab"
                              " WHERE FK_ArrangementLineNumber = :l ORDER BY FK_DepartmentNumber",
                              P({{"l", ALine}}));
        QList<int> departments;
        while (q.next())
            departments << q.value(0).toInt();
        return departments;
    }

    QVariant Column(int ALine, const char* AColumn)
    {
        // A column name cannot be a bound parameter, so it goes into the text and just the line
        // number is bound. AColumn must therefore be a literal from the test.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM ArrangementLines WHERE ArrangementLineNumber = :l")
                                  .arg(QLatin1String(AColumn)),
                              P({{"l", ALine}}));
        // A missing line gives an invalid QVariant, which isNull() also reports as null. To test
        // for a stored NULL, the caller has to know that the line exists.
        return q.next() ? q.value(0) : QVariant();
    }
};

TEST_F(ArrangementManager, ANewExtraIsWrittenOnceAtApplyDataWithItsPersonAndDepartments)
{
    TArrangementUtilsMX manager;
    Load(manager);
    ASSERT_EQ(manager.MasterDataSet()->Client().RecordCount(), 1); // the room-bound extra of the day
    NewRow(manager, TRow());
    // The fixture's four lines are still the only ones, although the new row has already been
    // posted.
    EXPECT_EQ(Lines(), 4) << "nothing is written before ApplyData";
    Apply(manager);
    ASSERT_EQ(Lines(), 5);
    const int line = NewestLine();
    // The row was given no date: it takes the day the manager shows, 11 January, stored as
    // yyyymmdd.
    EXPECT_EQ(Column(line, "Date").toString(), QStringLiteral("20240111"));
    EXPECT_EQ(Column(line, "Time").toString(), QStringLiteral("09:15"));
    EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1 AND ReferenceNumber"
                                   " = 100 AND GuestNumber = 1 AND PlusProductLineNumber = 1")
                        .arg(line)),
              1);
    // The service departments of the wine in hotel 1, not the one of hotel 2.
    EXPECT_EQ(DepartmentsOf(line), (QList<int>{1, 2}));

    // Saved again: the same line, no second person row.
    TBasicClient& rows = manager.MasterDataSet()->Client();
    // The new number can be found in the rows without reloading, so ApplyData wrote it back.
    // Without that, the second save would not know its line and would insert a sixth one.
    ASSERT_TRUE(rows.Locate(QStringLiteral("ArrangementLineNumber"), {line}));
    // The row must be in edit mode before a field is set, and PostLine closes the edit before
    // Apply.
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("Pieces"), 3);
    manager.PostLine();
    Apply(manager);
    EXPECT_EQ(Lines(), 5);
    EXPECT_EQ(Column(line, "Pieces").toInt(), 3);
    // The total is worked out again on the update: 3 pieces at 8.0.
    EXPECT_EQ(Column(line, "TotalPrice").toDouble(), 24.0);
    EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1").arg(line)), 1);

    // The rows read back as saved.
    TArrangementUtilsMX again;
    // A second manager reads from the database, so this checks what was stored and not what the
    // first one still holds in memory.
    Load(again);
    ASSERT_TRUE(again.MasterDataSet()->Client().Locate(QStringLiteral("ArrangementLineNumber"), {line}));
    // Trimmed, so that padding around the stored text does not matter.
    EXPECT_EQ(again.MasterDataSet()->Client().FieldByName(QStringLiteral("WareText")).toString().trimmed(),
              QStringLiteral("Wine"));
}

TEST_F(ArrangementManager, ARowIsWrittenOnlyWhenFilledCorrectlyAndNeverAPacketLine)
{
    struct Case {
        const char* Name;
        TRow Row;
        bool Written;
    };
    // Covers the pair of sort numbers in its four combinations, of which the two half-filled ones
    // are refused, then a row without text and a packet's line.
    const Case cases[] = {
        {"both sort numbers empty", TRow(), true},
        {"both sort numbers given", Row([](TRow& r) {
             r.WareSort = QStringLiteral("12");
             r.GroupSort = QStringLiteral("3");
         }),
         true},
        {"only the ware's sort number", Row([](TRow& r) { r.WareSort = QStringLiteral("12"); }), false},
        {"only the group's sort number", Row([](TRow& r) { r.GroupSort = QStringLiteral("3"); }), false},
        {"no ware text", Row([](TRow& r) { r.WareText.clear(); }), false},
        {"a packet item's line", Row([](TRow& r) { r.PacketItem = 5; }), false},
    };
    for (const Case& c : cases) {
        // A new manager per case, so that a refused row left in memory cannot be written along
        // with the next one.
        TArrangementUtilsMX manager;
        Load(manager);
        // Counted per case, because accepted rows stay in the table: after the first two cases it
        // holds two lines more.
        const int before = Lines();
        NewRow(manager, c.Row);
        Apply(manager);
        EXPECT_EQ(Lines() - before, c.Written ? 1 : 0) << c.Name;
    }
}

TEST_F(ArrangementManager, TheDepartureTimeIsWrittenAsHoursAndMinutesAndMidnightAsNone)
{
    struct Case {
        const char* Name;
        bool Setting;
        QString Departure;
        // An invalid QVariant stands for an expected NULL in the column.
        QVariant Stored;
    };
    // "9:30" is padded to "09:30". "00:00" counts as no departure time, so a real departure at
    // midnight cannot be stored. With the setting off, even a valid 10:30 is left out.
    const Case cases[] = {
        {"a time", true, QStringLiteral("9:30"), QStringLiteral("09:30")},
        {"midnight", true, QStringLiteral("00:00"), QVariant()},
        {"the setting off", false, QStringLiteral("10:30"), QVariant()},
    };
    for (const Case& c : cases) {
        // Set before the manager is created and loaded, and anew in each case, so that no case
        // depends on what the previous one left.
        THotelSetupTX::SetSettingBool(hsUseDepTimeInArrangement, c.Setting, 0);
        TArrangementUtilsMX manager;
        Load(manager);
        NewRow(manager, Row([&](TRow& r) { r.DepartureTime = c.Departure; }));
        Apply(manager);
        // These rows are extras that are filled correctly, so a line is written in each case and
        // the newest one is its own.
        const QVariant stored = Column(NewestLine(), "DepartureTime");
        if (c.Stored.isValid())
            EXPECT_EQ(stored.toString(), c.Stored.toString()) << c.Name;
        else
            EXPECT_TRUE(stored.isNull()) << c.Name << ": " << stored.toString().toStdString();
    }
}

TEST_F(ArrangementManager, ADeletedRowTakesItsLineWithEveryLinkAtApplyDataAndAPacketLineStays)
{
    TArrangementUtilsMX manager;
    Load(manager);
    ASSERT_TRUE(manager.MasterDataSet()->Client().Locate(QStringLiteral("ArrangementLineNumber"), {RoomExtra}));
    // Takes the row out of the manager's rows alone; the line is still in the table until
    // ApplyData, as the next two checks show.
    manager.DeleteLine();
    EXPECT_EQ(manager.MasterDataSet()->Client().RecordCount(), 0);
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(RoomExtra)), 1);
    Apply(manager);
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(RoomExtra)), 0);
    // The person, room, department and hall links go with it.
    EXPECT_EQ(LinksOf(RoomExtra), 0);

    TArrangementUtilsMX head;
    // The packet line belongs to the head and to 10 January, so it needs its own load with guest
    // 0.
    Load(head, 0, QDate(2024, 1, 10));
    ASSERT_TRUE(head.MasterDataSet()->Client().Locate(QStringLiteral("ArrangementLineNumber"), {Packet}));
    head.DeleteLine();
    // DeleteLine leaves a packet's line in the rows without an error, so the later ApplyData has
    // nothing to delete.
    EXPECT_EQ(head.MasterDataSet()->Client().RecordCount(), 1);
    Apply(head);
    EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(Packet)), 1);
}

TEST_F(ArrangementManager, SaveDepartmentsLogsTheDepartmentsTakenOffAndForgetsTheChosenOnes)
{
    // The head's packet line is delivered by departments 1 and 5; users took 1
    // and 2 off it earlier.
    Department(FreePacket, 1);
    Department(FreePacket, 5);
    // Puts 1 and 2 in the log of departments taken off, so that the save below has entries to
    // clear.
    InUnit([&](TDbState* AState) {
        for (int department : {1, 2})
            TArrangementUtilsMX::LogUserDeletedArrangementLineDepartment(AState, kReference, 0, FreePacket, department);
    });
    ASSERT_EQ(Count(QStringLiteral("ArrangementLinesDepDeleted")), 2);
    InUnit([&](TDbState* AState) {
        // "12" is read digit by digit as departments 1 and 2. The links go from {1, 5} to {1, 2}.
        // In the log, the entries of 1 and 2 disappear because they are chosen again, and 5 is
        // added because it was taken off.
        TArrangementUtilsMX::SaveDepartments(AState, kReference, 0, FreePacket, QStringLiteral("12"), 1);
    });
    EXPECT_EQ(DepartmentsOf(FreePacket), (QList<int>{1, 2}));
    {
        QSqlQuery q = db.Exec("SELECT FK_DepartmentNumber, LineNumber, Date, WareNumber, PacketItemNumber"
                              " FROM ArrangementLinesDepDeleted");
        // The select has no filter, so the single row proves both halves: 5 was logged and the two
        // earlier entries are gone.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 5);
        EXPECT_EQ(q.value(1).toInt(), FreePacket);
        // Date, ware and packet item are not passed to SaveDepartments; they come from the line
        // itself.
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("20240111"));
        EXPECT_EQ(q.value(3).toInt(), 51);
        EXPECT_EQ(q.value(4).toInt(), 6);
        EXPECT_FALSE(q.next());
    }

    // An empty string, or a line of no number, changes nothing.
    InUnit([&](TDbState* AState) {
        // Blanks count as empty, so this call cannot be used to clear a line's departments.
        // TArrangementLineDepartmentXtabFX::SaveDepartments differs: there an empty list removes
        // them.
        TArrangementUtilsMX::SaveDepartments(AState, kReference, 0, FreePacket, QStringLiteral("  "), 1);
        TArrangementUtilsMX::SaveDepartments(AState, kReference, 0, 0, QStringLiteral("5"), 1);
    });
    EXPECT_EQ(DepartmentsOf(FreePacket), (QList<int>{1, 2}));
    // A department of another hotel is skipped.
    InUnit([&](TDbState* AState) {
        // 5 is in hotel 1, the last argument, and 9 in hotel 2. The rest of the list is still
        // saved and replaces {1, 2}, so skipping one number does not cancel the call.
        TArrangementUtilsMX::SaveDepartments(AState, kReference, 0, FreePacket, QStringLiteral("59"), 1);
    });
    EXPECT_EQ(DepartmentsOf(FreePacket), (QList<int>{5}));
}

TEST_F(ArrangementManager, InsertUpdateArrangementLineWritesNoneForNumbersBelowOne)
{
    struct Case {
        const char* Name;
        int ExDepartment;
        int Hall;
        QVariant StoredExDepartment;
        QVariant StoredHall;
    };
    const Case cases[] = {
        {"none", 0, 0, QVariant(), QVariant()},
        {"given", 2, 7, 2, 7},
    };
    for (const Case& c : cases) {
        // A fresh set of parameters has no line number yet, which makes the first call an insert.
        // The call writes the new number back into it.
        TArrangementLineParams line;
        line.ReferenceNumber = kReference;
        line.GuestNumber = 2;
        line.Date = QStringLiteral("20240112");
        line.Time = QStringLiteral("12:00");
        line.WareNumber = 52;
        line.WareText = QStringLiteral("Wine");
        line.Pieces = 2;
        line.Price = 7.5;
        line.FK_ExDepartment = c.ExDepartment;
        line.HallNumber = c.Hall;
        line.Departments = QStringLiteral("1");
        line.HotelNumber = 1;
        InUnit([&](TDbState* AState) {
            // The state belongs to the unit of work that is running, so it is set again in the
            // second unit and not kept from this one.
            line.State = AState;
            TArrangementUtilsMX::InsertUpdateArrangementLine(line);
        });
        ASSERT_GT(line.ArrangementLineNumber, 0) << c.Name;
        const int number = line.ArrangementLineNumber;
        // Both columns follow the same rule: 0 is stored as NULL, while 2 and 7 are stored as
        // given.
        for (const auto& [column, expected] :
             {std::pair{"FK_ExDepartment", c.StoredExDepartment}, std::pair{"HallNumber", c.StoredHall}}) {
            const QVariant stored = Column(number, column);
            if (expected.isValid())
                EXPECT_EQ(stored.toInt(), expected.toInt()) << c.Name << " " << column;
            else
                EXPECT_TRUE(stored.isNull()) << c.Name << " " << column;
        }
        // 2 pieces at 7.5.
        EXPECT_EQ(Column(number, "TotalPrice").toDouble(), 15.0) << c.Name;
        EXPECT_EQ(DepartmentsOf(number), QList<int>{1}) << c.Name;
        // Updated: the same line and person row.
        line.Pieces = 4;
        // The same parameters now carry the number from the insert, so this call updates that
        // line: the number stays and the person row is not doubled.
        InUnit([&](TDbState* AState) {
            line.State = AState;
            TArrangementUtilsMX::InsertUpdateArrangementLine(line);
        });
        EXPECT_EQ(line.ArrangementLineNumber, number) << c.Name;
        EXPECT_EQ(Column(number, "Pieces").toInt(), 4) << c.Name;
        EXPECT_EQ(Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1 AND GuestNumber"
                                       " = 2 AND PlusProductLineNumber = 1")
                            .arg(number)),
                  1)
            << c.Name;
    }
}

TEST_F(ArrangementManager, AUserDeletedLineIsRecordedOncePerBookingLineLink)
{
    RoomLink(RoomExtra, 7001, 0);
    InUnit([&](TDbState* AState) {
        TArrangementUtilsMX::LogUserDeletedArrangementLine(AState, RoomExtra);
        TArrangementUtilsMX::LogUserDeletedArrangementLine(AState, FreeExtra); // no booking line
    });
    QSqlQuery q = db.Exec("SELECT LineNumber, ReferenceNumber, GuestNumber, Date, WareNumber, Pieces, Time,"
                          " LastUpdDateStamp FROM ArrangementLinesDeleted ORDER BY LineNumber");
    for (int bookingLine : {7000, 7001}) {
        ASSERT_TRUE(q.next());
        // LineNumber holds the booking line and not the arrangement line, which is why a line
        // without a booking line, such as FreeExtra, leaves no record.
        EXPECT_EQ(q.value(0).toInt(), bookingLine);
        EXPECT_EQ(q.value(1).toInt(), kReference);
        EXPECT_EQ(q.value(2).toInt(), 1);
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("20240111"));
        EXPECT_EQ(q.value(4).toInt(), 52);
        EXPECT_EQ(q.value(5).toInt(), 1);
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("23:00"));
        EXPECT_FALSE(q.value(7).isNull());
    }
    // No third record: logging FreeExtra wrote nothing.
    EXPECT_FALSE(q.next());
}

TEST_F(ArrangementManager, TheCurrentLinesAreLoggedOnlyWithLineLogging)
{
    // Runs the logging with the setting on or off and returns the text of each posted entry, its
    // lines joined by line breaks so that one contains() can search the whole entry.
    const auto logged = [&](bool ALogging) {
        THotelSetupTX::SetSettingBool(hsEnableArrangementLineLogging, ALogging, 0);
        TRecordingLog log;
        // The global log is a bare pointer and the recording log is local to this lambda. The
        // previous one has to be put back before the lambda returns, or the global pointer would
        // dangle.
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);
        InUnit([&](TDbState* AState) { TArrangementUtilsMX::LogCurrentArrangementLines(AState, kReference, 0); });
        SetGlobalLog(previous);
        QStringList entries;
        for (size_t entry = 0; entry < log.Posted.size(); ++entry) {
            EXPECT_EQ(log.Posted.at(entry)->MethodName,
                      QStringLiteral("TArrangementUtilsMX.LogCurrentArrangementLines"));
            entries << log.Lines(entry).StringList.join(QLatin1Char('\n'));
        }
        return entries;
    };
    EXPECT_TRUE(logged(false).isEmpty());
    const QStringList entries = logged(true);
    // One entry for the room lines and one for the hall lines, in that order; the checks below go
    // by position.
    ASSERT_EQ(entries.size(), 2);
    // Every person row of the reservation's lines; the shared extra with its department.
    EXPECT_TRUE(entries.at(0).contains(QStringLiteral(" *** ROOMLINE ArrangementLines - START ***")));
    // Pins the column order and the empty columns, so a new or moved column in the log breaks it.
    // The total 24.00 is 3 pieces at 8.00. Although guest 0 was passed, the row of person 2 is
    // there.
    EXPECT_TRUE(entries.at(0).contains(
        QStringLiteral("100, 2, %1, 20240112, 0, 02:30, 8.00, 3, Ware, , 52, , , , , , , , , , 0, 24.00, Deps:\"2\"")
            .arg(FreeExtra)))
        << entries.at(0).toStdString();
    // The head's hall line carries the room-bound extra.
    EXPECT_TRUE(entries.at(1).contains(QStringLiteral("%1, 20240111, , 23:00").arg(RoomExtra)))
        << entries.at(1).toStdString();
    EXPECT_TRUE(entries.at(1).contains(QStringLiteral(" *** HALLINES ArrangementLines - END ***")));
}

TEST_F(ArrangementManager, OneDepartmentsAndOneDaysSelects)
{
    // The wine is a table-booking ware of department 1; the head's packet line
    // of 11 January is delivered by department 2.
    db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (52, 1, :t)",
            P({{"t", int(dtTableBooking)}}));
    Department(FreePacket, 2);
    // Opens whatever select it is given on a new query and returns the line numbers in the order
    // delivered, so the comparisons below also test the sorting.
    const auto lines = [](auto ASelect) {
        TArrangementLineFX q;
        ASelect(q);
        q.Open();
        QList<int> found;
        for (; !q.Eof(); q.Next())
            found << q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
        return found;
    };
    struct Case {
        const char* Name;
        int Guest;
        // -1 turns the department test off. 0 does not: it is compared like another number and
        // finds nothing.
        int Department;
        QList<int> Lines;
    };
    // Guest 0 also returns person 1's RoomExtra, while guest 1 leaves FreePacket out. Department 2
    // does not find RoomExtra, although the set-up lists its ware there as dtService: that type
    // does not count here.
    const Case cases[] = {
        {"every department", 0, -1, {FreePacket, RoomExtra}},
        {"the table-booking ware's department", 0, 1, {RoomExtra}},
        {"the packet line's department", 0, 2, {FreePacket}},
        {"department 0 still tests", 0, 0, {}},
        {"one person", 1, -1, {RoomExtra}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines([&](TArrangementLineFX& q) {
                      q.SelectForArrangementVendrix(kReference, c.Guest, QDate(2024, 1, 11), c.Department);
                  }),
                  c.Lines)
            << c.Name;

    // Sold by a department, in the day's order: 01:00 after 22:00 with the day
    // starting at 05:00; a line without a selling department is left out.
    THotelSetupTX::SetSetting(hsArr24HoursStarts, QStringLiteral("05:00"), 0);
    const int late = AddLine({"20240112", "22:00", 52, 8.0, 1, 0});
    Person(late, 1);
    // Both lines get selling department 1. FreeExtra also keeps its link to department 2, which
    // the last of these selects depends on.
    db.Exec("UPDATE ArrangementLines SET FK_ExDepartment = 1 WHERE ArrangementLineNumber IN (:a, :b)",
            P({{"a", late}, {"b", FreeExtra}}));
    db.Exec("UPDATE ArrangementLines SET Time = '01:00' WHERE ArrangementLineNumber = :a", P({{"a", FreeExtra}}));
    EXPECT_EQ(
        lines([&](TArrangementLineFX& q) { q.SelectWithDepartment(kReference, 1, 1, QStringLiteral("20240112")); }),
        (QList<int>{late, FreeExtra}));
    // An empty date sets no limit on the day; here it gives the same two lines.
    EXPECT_EQ(lines([&](TArrangementLineFX& q) { q.SelectWithDepartment(kReference, 1, 1, QString()); }),
              (QList<int>{late, FreeExtra}));
    EXPECT_EQ(lines([&](TArrangementLineFX& q) { q.SelectWithDepartment(kReference, 1, 2, QString()); }),
              (QList<int>{FreeExtra}))
        << "a department link counts beside the selling department";

    // The plan of a booking from 11 January 18:00 to 12 January 02:00: 11 January's lines.
    EXPECT_EQ(lines([&](TArrangementLineFX& q) {
                  // RoomExtra at 23:00 lies in the span. FreeExtra, now at 01:00 on 12 January,
                  // does too by the clock but is not returned: the plan goes by the day on which
                  // the booking starts.
                  q.SelectForTablebookingPlan(kReference, 1, QDateTime(QDate(2024, 1, 11), QTime(18, 0)),
                                              QDateTime(QDate(2024, 1, 12), QTime(2, 0)));
              }),
              QList<int>{RoomExtra});
}

} // namespace

} // namespace vendrix
