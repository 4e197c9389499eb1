// A reservation person's hall lines (the reservation model's TConfRoomBookingLine)
// on both engines, with the hall services and procedures the program registers:
// whether a hall is free by the one rule, the procedures IsHallAvailable and
// UpdateSchemeBooking, the columns' write rules and closed values, the product
// notes that go with their lines, and the totals.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "data/XState.h"
#include "reservations/model/ConfRoomBookingLine.h"
#include "schema/defs/NotesDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationMeetingXTabDef.h"
#include "settings/HotelSetupTX.h"
#include "types/HallTypeResourceType.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A Wednesday five days after the system date of 5 January 2024, so spans on it are not cut off by
// the rule for days already past.
const QDate kDay1(2024, 1, 10);

QDateTime At(const QDate& ADay, int AHour, int AMinute = 0)
{
    return QDateTime(ADay, QTime(AHour, AMinute));
}

// Hall lines of plain reservations, without the course rows of TCourseTest; the few further tables
// that the lines touch are created here.
class HallBookingLine : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        RegisterConference();
        db.CreateTable(OrvantaDef().Notes());
        db.CreateTable(OrvantaDef().ReservationMeetingXTab());
        db.CreateTable(OrvantaDef().ReservationMain());
        db.CreateTable(OrvantaDef().ReservationReservationXtab());
        // New notes are numbered from 800, well above the numbers 11 to 14 that a test gives its
        // own notes, so a note made by the code under test can be told by its number.
        TIdentityFX::CreateIdentity(idtNotes, -1, 800, nullptr);
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        // The last digit of a reference repeats its status: 100 is open, 107 cancelled and 108 a
        // no-show.
        AddReservation(100, 0);
        AddReservation(107, 7);
        AddReservation(108, 8);
    }

    // Opens the lines of one person, whose reference and guest are set before Open because they
    // choose the rows. A null state serves for reading, while tests that save pass the state of
    // their work. The lines are declared after that work and so are destroyed before it.
    std::unique_ptr<TConfRoomBookingLine> Open(TDbState* AState, int AReference = 100, int AGuest = 0)
    {
        auto lines = std::make_unique<TConfRoomBookingLine>(AState);
        lines->SetReferenceNumber(AReference);
        lines->SetGuestNumber(AGuest);
        lines->Open();
        return lines;
    }

    // Reads through the test's own connection, so a change made in a work is looked up after its
    // commit. The column name becomes part of the SQL text.
    QVariant LineColumn(int ALine, const QString& AColumn)
    {
        return Value(QStringLiteral("SELECT %1 FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %2")
                         .arg(AColumn)
                         .arg(ALine));
    }

    // Stores the text as both the plain and the RTF contents and then points the line to the note.
    // The line has to exist already; otherwise the UPDATE changes no row and the note stays
    // without a line.
    void AddNote(int ALine, int ANote, const QString& AText)
    {
        db.Exec("INSERT INTO Notes (NoteNumber, PlainContents, RTFContents) VALUES (:n, :t, :t)",
                P({{"n", ANote}, {"t", AText}}));
        db.Exec("UPDATE ReservationConferenceLine SET ProductNoteNumber = :n WHERE ReservationConfLineNumber = :l",
                P({{"n", ANote}, {"l", ALine}}));
    }
};

} // namespace

TEST_F(HallBookingLine, AHallIsFreeByTheOneRuleForTheLinesOfAPerson)
{
    using TLine = THallsTest::TLine;
    const QString d1 = QStringLiteral("20240110");
    // The last three fields have defaults, so that a case names them only where its rule depends
    // on them.
    struct Case {
        const char* Name;
        QList<TLine> Lines;
        QDateTime Start;
        QDateTime End;
        bool Free;
        QStringList Numbers;
        int ExtraMinutes = 0;
        QVariant AllowedBookTimes = QVariant();
        int ConfLineID = 0;
    };
    // Numbers lists the lines found in the way and is not the same as the answer: with three
    // bookings allowed, two overlapping lines are reported and the hall is still free. An
    // allowance of 0 works like 1. The extra minutes widen the span: a line ending at 11:40 is 20
    // minutes from a start at 12:00, less than the 30 asked for, so it blocks. Equal ends are
    // refused without a line being named.
    const std::vector<Case> cases = {
        {"a span wholly before the system date",
         {{1, 1, 100, "20240103", "10:00", "20240103", "12:00"}},
         At(QDate(2024, 1, 3), 9),
         At(QDate(2024, 1, 3), 13),
         true,
         {}},
        {"equal ends", {}, At(kDay1, 12), At(kDay1, 12), false, {}},
        {"a line ending 20 minutes before, 30 minutes apart",
         {{1, 1, 100, d1, "10:00", d1, "11:40"}},
         At(kDay1, 12),
         At(kDay1, 13),
         false,
         {"1"},
         30},
        {"two lines where three are allowed", {{1, 1}, {2, 1}}, At(kDay1, 11), At(kDay1, 13), true, {"1", "2"}, 0, 3},
        {"one line where one is allowed", {{1, 1}}, At(kDay1, 11), At(kDay1, 13), false, {"1"}, 0, 1},
        {"one line where the hall says 0", {{1, 1}}, At(kDay1, 11), At(kDay1, 13), false, {"1"}, 0, 0},
        {"a cancelled reservation's line", {{1, 1, 107}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a no-show reservation's line", {{1, 1, 108}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"an out-for-service row", {{1, 1, -2}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a scheme master line",
         {{1, 1, 100, d1, "10:00", d1, "12:00", QVariant(), 1}},
         At(kDay1, 11),
         At(kDay1, 13),
         true,
         {}},
        {"a line linked under the line asked about",
         {{1, 1, 100, d1, "10:00", d1, "12:00", QVariant(), QVariant(), 9}},
         At(kDay1, 11),
         At(kDay1, 13),
         true,
         {},
         0,
         QVariant(),
         9},
    };
    for (const Case& c : cases) {
        // The cases reuse line and hall number 1, so the rows of the case before have to go first.
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("DELETE FROM ConferenceRooms");
        db.Exec("DELETE FROM ConferenceroomsXTab");
        AddHall(1, 1, 1, c.AllowedBookTimes);
        for (const TLine& line : c.Lines)
            AddLine(line);
        // Neither opened nor given a state: this question is answered from the database and not
        // from loaded lines.
        TConfRoomBookingLine lines;
        // The entry put in beforehand must be gone afterwards, which shows that the call replaces
        // the list and does not append to it.
        QStringList numbers{QStringLiteral("left over")};
        EXPECT_EQ(lines.IsConferenceRoomAvailable(1, c.ConfLineID, c.Start, c.End, numbers, c.ExtraMinutes), c.Free)
            << c.Name;
        EXPECT_EQ(numbers, c.Numbers) << c.Name;
    }
}

TEST_F(HallBookingLine, ASpanBegunBeforeTodayIsExaminedFromTodayAtMidnight)
{
    for (const TSystemDateCase& c : SystemDateCases()) {
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("DELETE FROM ConferenceRooms");
        db.Exec("DELETE FROM ConferenceroomsXTab");
        AddHall(1, 1);
        AddLine(c.Line);
        TConfRoomBookingLine lines;
        QStringList numbers;
        EXPECT_EQ(lines.IsConferenceRoomAvailable(1, 0, c.Start, c.End, numbers, 0), c.Free) << c.Name;
        EXPECT_EQ(numbers, c.Free ? QStringList() : QStringList{QStringLiteral("1")}) << c.Name;
    }
}

TEST_F(HallBookingLine, TheHallProceduresAnswerForTheOpenLines)
{
    AddHall(1, 1);
    AddHall(2, 2);
    AddLine({1, 1});
    // Reference -2 marks an out-for-service row instead of a reservation.
    AddLine({2, 2, -2});
    struct Case {
        const char* Name;
        int Hall;
        int Line;
        QDateTime Start;
        QDateTime End;
        bool Available;
        bool OutForService;
    };
    // Under a locale whose long time format is not "HH:mm" the times still compare.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The line asked about does not block itself, and a span starting at 12:00, when the line
    // ends, does not overlap it. An out-for-service row leaves the hall available and shows only
    // in the second answer, so a caller who needs both facts has to ask both questions.
    for (const Case& c : {Case{"another line on the hall", 1, 0, At(kDay1, 11), At(kDay1, 13), false, false},
                          Case{"the line asked about", 1, 1, At(kDay1, 11), At(kDay1, 13), true, false},
                          Case{"after the line", 1, 0, At(kDay1, 12), At(kDay1, 14), true, false},
                          Case{"out for service", 2, 0, At(kDay1, 9, 30), At(kDay1, 10, 30), true, true},
                          Case{"after the service", 2, 0, At(kDay1, 12, 0), At(kDay1, 13), true, false}}) {
        const auto lines = Open(nullptr);
        // Checked first because a component that is not open answers false to both questions, as
        // the end of this test shows.
        ASSERT_TRUE(lines->Active());
        EXPECT_EQ(lines->IsHallAvailable(c.Hall, c.Line, c.Start, c.End), c.Available) << c.Name;
        EXPECT_EQ(lines->IsHallOutForService(c.Hall, c.Line, c.Start, c.End), c.OutForService) << c.Name;
    }
    // The default locale holds for the whole process, so it is set to C before other tests run.
    QLocale::setDefault(QLocale::c());
    // The same kinds of question answer true on open lines: hall 1 is available from 12:00 to
    // 14:00 and hall 2 is out of service in the morning. A false from a closed component therefore
    // says nothing about the hall.
    TConfRoomBookingLine closed;
    EXPECT_FALSE(closed.IsHallAvailable(1, 0, At(kDay1, 12), At(kDay1, 14))) << "closed";
    EXPECT_FALSE(closed.IsHallOutForService(2, 0, At(kDay1, 9), At(kDay1, 11))) << "closed";
}

TEST_F(HallBookingLine, SchemeLinesAreMadeFromThePatternBetweenTheLinesDays)
{
    AddHall(1, 1);
    // Days holds the expected dates. The week days are digits counted from Monday as 1, so "15" is
    // Monday and Friday: from Wednesday 10 January that gives the 12th, 15th, 19th and 22nd, and
    // the next Friday lies after the last day, the 24th. The last day itself counts, as the 24th
    // shows for every other week. An exception makes no lines.
    struct Case {
        const char* Name;
        int Pattern;
        QString WeekDays;
        QString LastDay;
        QStringList Days;
    };
    // From Wednesday 10 January 2024.
    for (const Case& c :
         {Case{"daily", spDaily, {}, "20240112", {"20240110", "20240111", "20240112"}},
          Case{"every other day", spOtherDay, {}, "20240114", {"20240110", "20240112", "20240114"}},
          Case{"Mondays and Fridays", spWeekly, "15", "20240124", {"20240112", "20240115", "20240119", "20240122"}},
          Case{"every other week on its day", spOtherWeek, {}, "20240124", {"20240110", "20240124"}},
          Case{"an exception", spException, {}, "20240124", {}}}) {
        db.Exec("DELETE FROM ReservationConferenceLine");
        AddLine({1, 1, 100, "20240110", "10:00", c.LastDay, "12:00", QVariant(), c.Pattern});
        // Left from before: a scheme line of the master, and another line's.
        AddLine({2, 1, 100, "20240101", "10:00", "20240101", "12:00", QVariant(), QVariant(), 1});
        AddLine({3, 1, 100, "20240101", "10:00", "20240101", "12:00", QVariant(), QVariant(), 7});
        db.Exec("UPDATE ReservationConferenceLine SET SchemeWeekDays = :w WHERE ReservationConfLineNumber = 1",
                P({{"w", c.WeekDays}}));
        {
            TXStateGuard work(QStringLiteral("HallBookingLine"));
            const auto lines = Open(work.State());
            // The lines linked to master 1 are replaced, not added to: the old line of 1 January
            // is missing from the expected days, even for the exception, where nothing new is
            // made.
            lines->UpdateSchemeBooking(work.State(), 1, 4);
            work.Commit();
        }
        QStringList days;
        QList<int> numbers;
        QSqlQuery q = db.Exec("SELECT ArrivalDate, DepartureDate, ArrivalTime, ReservationConfLineNumber"
                              " FROM ReservationConferenceLine WHERE LinkLineNumber = 1 ORDER BY ArrivalDate");
        while (q.next()) {
            days << q.value(0).toString();
            // The master runs over several days, but a line made from it arrives and departs on
            // the same day.
            EXPECT_EQ(q.value(1).toString(), q.value(0).toString()) << c.Name << ": one day each";
            EXPECT_EQ(q.value(2).toString(), QStringLiteral("10:00")) << c.Name;
            numbers << q.value(3).toInt();
        }
        EXPECT_EQ(days, c.Days) << c.Name;
        // The numbers follow the dates without a gap, which holds because the lines take them from
        // one block reserved together.
        for (int i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers.at(i), numbers.first() + i) << c.Name << ": numbered from the block reserved";
        // The exception makes no lines, and first() must not be called on an empty list.
        if (!numbers.isEmpty()) {
            EXPECT_GE(numbers.first(), 5000) << c.Name;
        }
        EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE LinkLineNumber = 7"),
                  QList<int>{3})
            << c.Name << ": another line's linked line stays";
    }
}

TEST_F(HallBookingLine, ColumnsAreWrittenByTheirRules)
{
    AddHall(1, 1);
    AddLine({1, 1});
    AddLine({2, 1, 100, "20240110", "13:00", "20240110", "15:00", 5});
    // Stored is what the database column must hold and Read with ReadBack what the component
    // answers. They are kept apart because a NULL column reads back as 0 or as an empty text.
    struct Case {
        const char* Name;
        std::function<void(TConfRoomBookingLine&)> Write;
        const char* Column;
        QVariant Stored;
        std::function<QVariant(TConfRoomBookingLine&)> Read;
        QVariant ReadBack;
    };
    const auto price = [](TConfRoomBookingLine& L) { return QVariant(L.FirstDayPrice().ToDouble()); };
    const auto product = [](TConfRoomBookingLine& L) { return QVariant(L.ProductNumber()); };
    // For the product, -1 is a value of its own ("no product") and is stored, while 0 and -2 are
    // stored as NULL and read as 0. The cases write to the same line one after another without a
    // reset, so each starts from what the one before left.
    const std::vector<Case> cases = {
        {"a first-day price of 0", [](auto& L) { L.SetFirstDayPrice(TCurrency()); }, "Price", QVariant(), price, 0.0},
        {"a first-day price", [](auto& L) { L.SetFirstDayPrice(TCurrency::FromInt(250)); }, "Price", 250.0, price,
         250.0},
        {"no product (-1)", [](auto& L) { L.SetProductNumber(-1); }, "ProductNumber", -1, product, -1},
        {"product 0", [](auto& L) { L.SetProductNumber(0); }, "ProductNumber", QVariant(), product, 0},
        {"product -2", [](auto& L) { L.SetProductNumber(-2); }, "ProductNumber", QVariant(), product, 0},
        {"product 12", [](auto& L) { L.SetProductNumber(12); }, "ProductNumber", 12, product, 12},
        {"no packet", [](auto& L) { L.SetPacketNumber(0); }, "PackageNumber", QVariant(),
         [](auto& L) { return QVariant(L.PacketNumber()); }, 0},
        {"a link below 1", [](auto& L) { L.SetLinkLineNumber(0); }, "LinkLineNumber", QVariant(),
         [](auto& L) { return QVariant(L.LinkLineNumber()); }, 0},
        {"no scheme pattern", [](auto& L) { L.SetSchemePattern(spNotDefined); }, "SchemePattern", QVariant(),
         [](auto& L) { return QVariant(int(L.SchemePattern())); }, 0},
        {"an empty set-up note", [](auto& L) { L.SetTableSetupNote(QString()); }, "TableSetupNote", QVariant(),
         [](auto& L) { return QVariant(L.TableSetupNote()); }, QString()},
        {"a time of day", [](auto& L) { L.SetArrivalTime(QTime(9, 5)); }, "ArrivalTime", QStringLiteral("09:05"),
         [](auto& L) { return QVariant(L.ArrivalTime()); }, QTime(9, 5)},
    };
    // The American long time format is not "HH:mm", so the stored "09:05" shows that the time is
    // written independently of the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        {
            TXStateGuard work(QStringLiteral("HallBookingLine"));
            const auto lines = Open(work.State());
            ASSERT_TRUE(lines->find(1)) << c.Name;
            c.Write(*lines); // not being edited: the column stays
            EXPECT_FALSE(lines->UpdatesPending()) << c.Name;
            // The same write now takes effect because the line is being edited. Post keeps it in
            // the component, where it can be read back at once; ApplyUpdates sends it to the
            // database and the commit makes it lasting.
            lines->Edit();
            c.Write(*lines);
            lines->Post();
            EXPECT_EQ(c.Read(*lines), c.ReadBack) << c.Name;
            lines->ApplyUpdates();
            work.Commit();
        }
        const QVariant stored = LineColumn(1, QString::fromLatin1(c.Column));
        // NULL is checked on its own, because as text it would equal an empty string. Prices are
        // compared as numbers, since a driver may write 250 and 250.0 differently; the rest is
        // compared as text, whatever type the driver returns.
        if (c.Stored.isNull())
            EXPECT_TRUE(stored.isNull()) << c.Name << ": " << stored.toString().toStdString();
        else if (c.Stored.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.Stored.toDouble()) << c.Name;
        else
            EXPECT_EQ(stored.toString(), c.Stored.toString()) << c.Name;
    }
    QLocale::setDefault(QLocale::c());

    const auto lines = Open(nullptr);
    ASSERT_TRUE(lines->find(1));
    EXPECT_EQ(lines->TableStatus(), rsConfirmed) << "no status reads as an open booking";
    ASSERT_TRUE(lines->find(2));
    EXPECT_EQ(lines->TableStatus(), rsInhouse);
    EXPECT_FALSE(lines->GotoScreenLine(0));
    EXPECT_EQ(lines->ReservationConferenceLineNumber(), 2) << "GotoScreenLine(0) does not move";
    // The argument is a screen line and not a line number; a successful call moves the current
    // line.
    EXPECT_TRUE(lines->GotoScreenLine(1));
    EXPECT_EQ(lines->ReservationConferenceLineNumber(), 1);
    EXPECT_EQ(lines->RecordCount(), 2);

    // Closed: the fixed values, and what was written kept in the component.
    TConfRoomBookingLine closed;
    struct Fixed {
        const char* Name;
        int Value;
        int Expected;
    };
    // Three setters are called while closed, but only the adults read back as written, 3. The
    // children and the product answer with their fixed closed values, 0 and -1.
    closed.SetAdults(3);
    closed.SetChildren2(4);
    closed.SetProductNumber(7);
    for (const Fixed& f :
         {Fixed{"BookedHallTypeNumber", closed.BookedHallTypeNumber(), -1},
          Fixed{"ProductNumber", closed.ProductNumber(), -1}, Fixed{"PacketNumber", closed.PacketNumber(), -1},
          Fixed{"TableSetupNumber", closed.TableSetupNumber(), -1},
          Fixed{"ConferenceroomNumber", closed.ConferenceroomNumber(), 0},
          Fixed{"ProductNoteNumber", closed.ProductNoteNumber(), -1}, Fixed{"Children2", closed.Children2(), 0},
          Fixed{"Adults", closed.Adults(), 3}, Fixed{"Count", closed.Count(), 0},
          Fixed{"RecordCount", closed.RecordCount(), -1}})
        EXPECT_EQ(f.Value, f.Expected) << f.Name;
    EXPECT_TRUE(closed.GotoScreenLine(1) == false) << "no reservation to open";
}

TEST_F(HallBookingLine, NotesGoWithTheirLinesOnly)
{
    AddHall(1, 1);
    for (int line : {1, 2, 3, 4})
        AddLine({line, 1, 100, "20240110", QStringLiteral("%1:00").arg(8 + line, 2, 10, QLatin1Char('0'))});
    AddNote(1, 11, QStringLiteral("Flip chart"));
    AddNote(2, 12, QStringLiteral("Projector"));
    AddNote(3, 13, QStringLiteral("Coffee"));
    AddNote(4, 14, QStringLiteral("Lunch"));
    {
        TXStateGuard work(QStringLiteral("HallBookingLine"));
        const auto lines = Open(work.State());
        ASSERT_TRUE(lines->find(2));
        EXPECT_EQ(lines->ProductNote().PlainText, QStringLiteral("Projector"));
        // Two lines deleted before saving: each takes its own note.
        ASSERT_TRUE(lines->find(1));
        // Both deletions wait in the component until ApplyUpdates, by which time the current line
        // is a different one. Each deleted line must therefore remember its own note number.
        lines->Delete();
        ASSERT_TRUE(lines->find(4));
        lines->Delete();
        // Clearing a note's text clears the line's reference and deletes the note.
        ASSERT_TRUE(lines->find(2));
        // No Edit comes before it: unlike the column setters tested above, SetProductNote takes
        // effect without one, and Post then keeps the change.
        lines->SetProductNote({});
        lines->Post();
        lines->ApplyUpdates();
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine ORDER BY 1"), (QList<int>{2, 3}));
    EXPECT_EQ(Ints("SELECT NoteNumber FROM Notes ORDER BY 1"), (QList<int>{13}));
    EXPECT_TRUE(LineColumn(2, QStringLiteral("ProductNoteNumber")).isNull());
    {
        // A new note for a line without one; the other line's note untouched.
        TXStateGuard work(QStringLiteral("HallBookingLine"));
        // Opened anew in a second work, so the component starts from what was committed and not
        // from its earlier state.
        const auto lines = Open(work.State());
        ASSERT_TRUE(lines->find(2));
        // The second text is the plain one, as the check of PlainContents below shows.
        lines->SetProductNote({QStringLiteral("{Water}"), QStringLiteral("Water")});
        lines->Post();
        lines->ApplyUpdates();
        work.Commit();
    }
    const int note = LineColumn(2, QStringLiteral("ProductNoteNumber")).toInt();
    // The number comes from the series that SetUp starts at 800, which shows that a new note was
    // made and not an old one reused.
    EXPECT_GE(note, 800);
    EXPECT_EQ(Value(QStringLiteral("SELECT PlainContents FROM Notes WHERE NoteNumber = %1").arg(note)).toString(),
              QStringLiteral("Water"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PlainContents FROM Notes WHERE NoteNumber = 13")).toString(),
              QStringLiteral("Coffee"));
}

TEST_F(HallBookingLine, TotalsDaysAndNameListsOfTheLines)
{
    AddHall(1, 1);
    // Hall 2 carries the screen number 7. The two differ so that the test can tell which of them
    // HallLinkNumber returns.
    AddHall(2, 7);
    AddLine({1, 1, 100, "20240101", "10:00", "20240103", "06:00"});
    AddLine({2, 1, 100, "20240101", "10:00", "20240103", "08:00", QVariant(), QVariant(), QVariant(), 1});
    db.Exec("UPDATE ReservationConferenceLine SET Adults = 2, Children1 = 1, Children2 = 1, NumberOfRooms = 2");
    db.Exec("UPDATE ReservationConferenceLine SET Plenum = 1, Adults = 5, HallLinkNumber = 2"
            " WHERE ReservationConfLineNumber = 2");
    db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber)"
            " VALUES (100, 3, 2)");
    ASSERT_TRUE(THotelSetupTX::SetSettingTime(hsArr24HoursStarts, QTime(7, 0), 0));
    TXStateGuard work(QStringLiteral("HallBookingLine"));
    // Both kinds of line: the table booking is line 2.
    auto lines = std::make_unique<TConfRoomBookingLine>(work.State());
    lines->SetReferenceNumber(100);
    lines->SetGuestNumber(0);
    // Set before Open because it decides which rows are loaded, which is why the Open helper is
    // not used here.
    lines->LoadHallsAndTables = true;
    lines->Open();
    ASSERT_EQ(lines->Count(), 2);
    ASSERT_TRUE(lines->find(1));
    EXPECT_EQ(lines->GetTotalPax(), 4 * 2 + 7 * 2);
    EXPECT_EQ(lines->GetPlenumPax(), 7 * 2);
    EXPECT_EQ(lines->GetPlenumDepartureTime(), QTime(8, 0));
    EXPECT_EQ(lines->GetTableArrivalDate(), QDate(2024, 1, 1));
    EXPECT_EQ(lines->ReservationConferenceLineNumber(), 1) << "the totals do not move the lines";
    EXPECT_EQ(lines->NumberOfDays(), 1) << "departing before the day starts";
    EXPECT_EQ(lines->HallLinkNumber(), 0);
    EXPECT_FALSE(lines->NameListCreated());
    ASSERT_TRUE(lines->find(2));
    EXPECT_EQ(lines->NumberOfDays(), 2) << "departing after the day starts";
    // The column holds hall 2, but the getter answers with that hall's screen number, 7.
    EXPECT_EQ(lines->HallLinkNumber(), 7) << "told by the hall's screen number";
    EXPECT_TRUE(lines->NameListCreated());
    EXPECT_TRUE(lines->IsExistsNamelistEntry(3));
    EXPECT_FALSE(lines->IsExistsNamelistEntry(4));
    lines->Edit();
    // The setter takes a screen number as well. An unknown one leaves the link as it was, while 0
    // removes it.
    lines->SetHallLinkNumber(1);
    EXPECT_EQ(lines->HallLinkNumber(), 1);
    lines->SetHallLinkNumber(99);
    EXPECT_EQ(lines->HallLinkNumber(), 1) << "no hall numbered 99: unchanged";
    lines->SetHallLinkNumber(0);
    EXPECT_EQ(lines->HallLinkNumber(), 0);
    // Drops the edit, and the work is not committed either, so the link changes stay out of the
    // database.
    lines->Cancel();
}

TEST_F(HallBookingLine, ANewLineTakesItsNumberFromTheRoomLineSeries)
{
    AddHall(1, 1);
    TXStateGuard work(QStringLiteral("HallBookingLine"));
    const auto lines = Open(work.State());
    ASSERT_TRUE(lines->Active());
    ASSERT_EQ(lines->Count(), 0);
    // The number is already given out by Insert, before anything is posted, so other rows can
    // refer to the line early.
    lines->Insert();
    const int number = lines->IdentityValue();
    EXPECT_GE(number, 5000);
    EXPECT_EQ(lines->ReservationConferenceLineNumber(), number);
    lines->SetConferenceroomNumber(1);
    lines->Post();
    // Post clears the identity value. Code that needs the new number has to fetch it between
    // Insert and Post, as done here, or read it from the line.
    EXPECT_EQ(lines->IdentityValue(), 0);
    // Posted is not yet saved: the row waits in the component until ApplyUpdates.
    EXPECT_TRUE(lines->UpdatesPending());
    lines->ApplyUpdates();
    work.Commit();
    // The test set only the hall. The reference 100 comes from the one the component was opened
    // with.
    EXPECT_EQ(LineColumn(number, QStringLiteral("ReferenceNumber")).toInt(), 100);
    EXPECT_EQ(LineColumn(number, QStringLiteral("ConferenceRoomNumber")).toInt(), 1);
}

} // namespace vendrix
