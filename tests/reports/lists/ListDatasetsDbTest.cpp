// What the reservation list dataset selects by: the status and reservation-type
// lists, number lists that must be whole numbers before any statement runs, and
// arrival-time limits read the workstation's way but compared as the stored
// "HH:mm" texts; a stored date without a time is that day at midnight.

#include "ListFixture.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "reports/engine/ListFieldDefs.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/LogOrvantaDef.h"

namespace vendrix {

namespace {

// Gives these tests a suite name of their own; the set-up and the helpers they call come from
// TListTest.
class ListDatasets : public TListTest {};

// Starts from invariant settings, so the short time format is the one thing a case varies and the
// machine's locale plays no part.
TFormatSettings Times(const char* AShortTimeFormat)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.ShortTimeFormat = QLatin1String(AShortTimeFormat);
    return fs;
}

} // namespace

// Both lists open with -1 even when nothing is switched on, so neither is ever an empty text. Each
// switch adds its number, joined by a comma and a blank: confirmed and in house give "-1, 0, 5".
TEST_F(ListDatasets, TheStatusAndTypeListsAreMinusOneAndTheSwitchesThatAreOn)
{
    struct Case {
        const char* Why;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*Switch)(TMemQueryTable&);
        const char* Statuses;
        const char* Types;
    } const cases[] = {
        {"nothing on", [](TMemQueryTable&) {}, "-1", "-1"},
        {"confirmed and in house, groups",
         [](TMemQueryTable& A) { A.IncludeConfirmed = A.IncludeInHouse = A.IncludeGroups = true; }, "-1, 0, 5",
         "-1, 1"},
        {"the last of each", [](TMemQueryTable& A) { A.IncludeNoShow = A.IncludeOther2 = true; }, "-1, 8", "-1, 7"},
        {"all",
         [](TMemQueryTable& A) {
             A.IncludeConfirmed = A.IncludeProvisional = A.IncludeGuaranteed = A.IncludeWaitinglist =
                 A.IncludeTentativ = A.IncludeInHouse = A.IncludeOutOfHouse = A.IncludeXCancelled = A.IncludeNoShow =
                     true;
             A.IncludeSingle = A.IncludeGroups = A.IncludeWalkin = A.IncludeConference = A.IncludeMeetings =
                 A.IncludeDayroom = A.IncludeOther1 = A.IncludeOther2 = true;
         },
         "-1, 0, 1, 2, 3, 4, 5, 6, 7, 8", "-1, 0, 1, 2, 3, 4, 5, 6, 7"},
    };
    for (const Case& c : cases) {
        // A new table for each case, since a case only turns switches on and would otherwise
        // inherit those of the case before.
        TMemQueryTable list;
        c.Switch(list);
        EXPECT_EQ(list.BuildStatusesList(), QLatin1String(c.Statuses)) << c.Why;
        EXPECT_EQ(list.BuildTypesList(), QLatin1String(c.Types)) << c.Why;
    }
    // Nothing switched on lists nothing.
    Group();
    // Reservation 42 exists, but both lists hold only -1, so no row matches. The dataset still
    // opens: Active is true with zero records, which differs from a list that was refused.
    TMemQueryTable list;
    list.QueryType = qtNameList;
    list.ReferenceNumberStr = QStringLiteral("42");
    list.DoIt();
    EXPECT_TRUE(list.Active());
    EXPECT_EQ(list.RecordCount(), 0);
    EXPECT_FALSE(list.AnyData());
}

TEST_F(ListDatasets, ANumberListThatIsNotWholeNumbersStopsTheListBeforeAnyStatement)
{
    Group();
    struct Case {
        // A pointer to member lets one loop put the bad value into a different property each time;
        // Name is the spelling expected in the message.
        QString TMemQueryTable::*Property;
        const char* Name;
        const char* Value;
    } const cases[] = {
        {&TMemQueryTable::ReferenceNumberStr, "ReferenceNumberStr", "1,2;DROP"},
        {&TMemQueryTable::HotelNumbers, "HotelNumbers", "1) OR (1=1"},
        {&TMemQueryTable::Products, "Products", "5,x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemQueryTable list;
        AllKinds(list);
        list.*c.Property = QLatin1String(c.Value);
        // Read after Group() and right before DoIt(), so the set-up's own statements don't count.
        // The counter belongs to this thread.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        try {
            list.DoIt();
            // Records the failure without leaving the test, so the checks below and the remaining
            // cases still run.
            ADD_FAILURE() << "the list ran";
        } catch (const EOrvantaException& e) {
            // Only the end of the message is compared, which leaves room for a prefix. Both texts
            // go into one arg() call, so a percent sign in the value can't be taken for a
            // placeholder.
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("%1 must be a list of whole numbers, not \"%2\".")
                                                 .arg(QLatin1String(c.Name), QLatin1String(c.Value))))
                << e.Message().toStdString();
        }
        EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "no statement ran";
        EXPECT_FALSE(list.AnyData());
    }
    // Ranges and blanks are whole numbers too.
    TMemQueryTable list;
    AllKinds(list);
    // The leading blank is skipped and 40-42 includes its upper end: the three records are the
    // three guests of reservation 42.
    list.ReferenceNumberStr = QStringLiteral(" 40-42, 7");
    list.DoIt();
    EXPECT_EQ(list.RecordCount(), 3);
}

TEST_F(ListDatasets, ArrivalTimeLimitsAreReadTheWorkstationsWayAndComparedAsStoredTimes)
{
    // Persons of 42 arriving at 09:00, 09:30, 10:00 (Aas, Berg, Dahl), 14:30 and 15:00.
    Group();
    // These updates go by guest number alone; the list below is narrowed to reservation 42, so
    // other reservations don't matter.
    Set(QStringLiteral("UPDATE Reservations SET ArrivalTime = '09:00' WHERE GuestNumber = 1"));
    Set(QStringLiteral("UPDATE Reservations SET ArrivalTime = '09:30' WHERE GuestNumber = 2"));
    Set(QStringLiteral("UPDATE Reservations SET ArrivalTime = '10:00' WHERE GuestNumber = 3"));
    Person(42, 4, 2, QStringLiteral("Dan"), QStringLiteral("Eng"), QStringLiteral("20240610"), QStringLiteral("14:30"));
    Person(42, 5, 2, QStringLiteral("Eli"), QStringLiteral("Fogh"), QStringLiteral("20240610"),
           QStringLiteral("15:00"));
    // Before is the latest arrival and After the earliest, both inclusive: 09:30 to 10:00 keeps
    // guests 2 and 3. The Bound texts are the limits after reading, empty for no limit. That is
    // the outcome for 23:59 or 00:00 as the latest, 00:00 as the earliest, and empty or unreadable
    // text. The padded hour matters because texts are compared: "9:30" sorts after "10:00",
    // "09:30" before it.
    struct Case {
        const char* Why;
        const char* Format;
        const char* Before;
        const char* After;
        const char* BoundBefore;
        const char* BoundAfter;
        const char* Guests;
    } const cases[] = {
        {"a one-digit hour", "H:mm", "9:30", "00:00", "09:30", "", "42/1 42/2"},
        {"an afternoon on a 12-hour clock", "h:mm AP", "23:59", "2:30 PM", "", "14:30", "42/4 42/5"},
        {"a 24-hour time on a 12-hour clock", "h:mm AP", "10:00", "9:30", "10:00", "09:30", "42/2 42/3"},
        {"no limits: empty, unreadable", "H:mm", "", "x", "", "", "42/1 42/2 42/3 42/4 42/5"},
        {"midnight as the latest", "H:mm", "00:00", "", "", "", "42/1 42/2 42/3 42/4 42/5"},
    };
    for (const Case& c : cases) {
        TMemQueryTable list;
        AllKinds(list);
        list.ReferenceNumberStr = QStringLiteral("42");
        // Set ahead of the limits because it decides how they are read: "2:30 PM" becomes "14:30"
        // under "h:mm AP".
        list.FormatSettings = Times(c.Format);
        list.SetArrivalTime(QLatin1String(c.Before));
        list.SetArrivalTimeAfter(QLatin1String(c.After));
        EXPECT_EQ(list.ArrivalTimeLimit(), QLatin1String(c.BoundBefore)) << c.Why;
        EXPECT_EQ(list.ArrivalTimeAfterLimit(), QLatin1String(c.BoundAfter)) << c.Why;
        list.DoIt();
        // Rows gives one text per record with the fields joined by a slash, so the comparison
        // checks the order of the guests as well.
        const QStringList guests = Rows(list, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber")});
        EXPECT_EQ(guests.join(QLatin1Char(' ')), QLatin1String(c.Guests)) << c.Why;
    }
}

TEST_F(ListDatasets, AStoredDateWithoutATimeIsThatDayAtMidnight)
{
    Group();
    // Guest 1 has an empty arrival time and guest 2 a NULL one; both must give midnight. Guest 3
    // stays untouched and shows that a stored time, 14:00, is kept.
    Set(QStringLiteral("UPDATE Reservations SET ArrivalTime = '' WHERE GuestNumber = 1"));
    Set(QStringLiteral("UPDATE Reservations SET ArrivalTime = NULL, DepartureTime = '' WHERE GuestNumber = 2"));
    TMemQueryTable list;
    AllKinds(list);
    list.ReferenceNumberStr = QStringLiteral("42");
    list.DoIt();
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("ArrivalDateTime"),
                          QStringLiteral("DepartureDateTime")}),
              (QStringList{QStringLiteral("1/2024-06-10T00:00:00.000/2024-06-12T11:00:00.000"),
                           QStringLiteral("2/2024-06-10T00:00:00.000/2024-06-12T00:00:00.000"),
                           QStringLiteral("3/2024-06-10T14:00:00.000/2024-06-12T11:00:00.000")}));
}

TEST_F(ListDatasets, AHallRowGetsTheArrangementTimesOfItsWareLinkGroups)
{
    const TOrvantaDef& c = OrvantaDef();
    for (const TTableDef* def : std::initializer_list<const TTableDef*>{
             &c.ArrangementLines(), &c.ArrangementReservationsXtab(), &c.HotelSetupValue(), &c.HotelSetupValueXTab(),
             &c.LogOrvanta(), &c.HotelSetupLog()})
        db.CreateTable(*def);
    // Course 42 holds 43: coffee (link group 1) at 09:00 for 42, lunch (group 7)
    // at 12:30 for a guest of 43, and a lunch of another day.
    Course(42, 42);
    Course(42, 43);
    Set(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                       " SortNumber, Arrangement, WareLinkNumber) VALUES (31, 1, 0, 0, 'Coffee', 31, 1, 1),"
                       " (32, 1, 0, 0, 'Lunch', 32, 1, 7)"));
    Set(QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareNumber) VALUES"
                       " (1, '20240610', '09:00', 31), (2, '20240610', '12:30', 32), (3, '20240611', '13:00', 32)"));
    Set(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                       " PlusProductLineNumber) VALUES (1, 42, 0, 0), (2, 43, 2, 0), (3, 42, 0, 0)"));
    QList<TFieldDef> hall;
    // The group numbers become part of the field names, WareLinkGroupTime1 and WareLinkGroupTime7,
    // so they must match the groups given to ShowTimeForWareLinkSL below.
    DefineHallListFields(hall, false, {QStringLiteral("1"), QStringLiteral("7")});
    struct Case {
        const char* Why;
        bool OwnCourses;
        // With the setting off, group 7 finds nothing and stays empty, hence the two slashes in
        // "09:00//09:00". With it on, lunch is read after coffee and 12:30 also ends up in the
        // last field.
        const char* Times; // groups 1 and 7, then the last read
    } const cases[] = {
        {"the reservation's own lines", false, "09:00//09:00"},
        {"with the hotel's own courses, its sub reservations' too", true, "09:00/12:30/12:30"},
    };
    for (const Case& c : cases) {
        // Written in both cases, so the first doesn't lean on a default. A failed write ends the
        // test, as the times would then say nothing about the setting.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, c.OwnCourses,
                                                  GetLoginSMX()->HotelCustomerNumber()));
        TMemQueryTable list;
        list.SetFields(hall);
        list.ShowTimeForWareLinkSL = {QStringLiteral("1"), QStringLiteral("7")};
        // The row is built by hand without DoIt(): the times go into the record being appended, so
        // the call has to stand between Append and Post.
        list.Append();
        list.SetWareLinkGroupTimes(42, 5, QDate(2024, 6, 10).startOfDay());
        list.Post();
        EXPECT_EQ(Rows(list, {QStringLiteral("WareLinkGroupTime1"), QStringLiteral("WareLinkGroupTime7"),
                              QStringLiteral("WareLinkGroupTime")}),
                  QStringList{QLatin1String(c.Times)})
            << c.Why;
    }
}

} // namespace vendrix
