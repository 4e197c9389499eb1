// The selections of the unattended jobs on a database (system date 2024-06-10):
// pre-charging by arrival and by creation day, the long-stay pre-billing and its
// procedure, automatic check-in and check-out, the capture of online payments
// and the calls of the follow-ups' deposit procedures.

#include "SelectionsFixture.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/InvoiceAutoSettingDef.h"
#include "schema/defs/OnlinePaymentDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/ReservationOnlinePaymentXtabDef.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

// Each test books a handful of reservations that differ in one property, runs one selection of
// TReservationFX and compares the numbers it returns. The pattern is the same throughout: a Select
// method prepares the query, Open runs it, and the rows are read until Eof; Keys and References do
// the last two steps and close the query again. The dates are worked out from the fixed system
// date, so a change to it would shift most of the expected sets. The last test replaces database
// procedures with bodies of its own and checks what passes through them.
class JobSelections : public TSelectionsTest {
protected:
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.InvoiceAutoSetting(), &c.RecurringPatternSpecified(),
                                                     &c.OnlinePayment(), &c.ReservationOnlinePaymentXtab()})
            db.CreateTable(*def);
    }

    // A reservation head of the hotel (1: customer 101, 2: 102) with its own room
    // line (the reference's number), arriving on ALineArrival by the line and on
    // AArrival by its row.
    struct TBooking {
        // Also serves as the number of the room line, so no two bookings of a test may share it.
        int Reference;
        int Type = 0;
        int Hotel = 1;
        int Status = 0;
        QString Arrival = QStringLiteral("20240612");
        // Kept apart from Arrival because some selections go by the room line and others by the
        // reservation's row.
        QString LineArrival = QStringLiteral("20240612");
        QString Departure = QStringLiteral("20240615");
        QString DepartureTime = QString();
    };
    // The room line has to exist before its departure time can be set, and it belongs to the
    // booking only through the Link at the end.
    void Booking(const TBooking& ABooking)
    {
        Main(ABooking.Reference, ABooking.Type, ABooking.Hotel);
        AddRow({ABooking.Reference, 0, ABooking.Arrival, "", ABooking.Departure, ABooking.DepartureTime, 0, 0, 0,
                ABooking.Status});
        Line({ABooking.Reference, ABooking.LineArrival, ABooking.Departure});
        // Line takes dates only, so the time is added here; the row and the line then hold the
        // same one.
        Set(QStringLiteral("UPDATE ReservationRoomline SET DepartureTime = '%1' WHERE LINENUMBER = %2")
                .arg(ABooking.DepartureTime)
                .arg(ABooking.Reference));
        Link(ABooking.Reference, 0, ABooking.Reference);
    }

    // Expects that a Select method has already been called on the query. It is closed again at the
    // end, and repeated rows fall together in the set.
    static TKeys Keys(TReservationFX& AQuery)
    {
        AQuery.Open();
        TKeys keys;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            keys.insert({AQuery.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                         AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt()});
        AQuery.Close();
        return keys;
    }
    // Drops the guest number, so several persons of one reservation count once.
    static std::set<int> References(TReservationFX& AQuery)
    {
        std::set<int> references;
        for (const auto& [reference, guest] : Keys(AQuery))
            references.insert(reference);
        return references;
    }
};

TEST_F(JobSelections, PreChargeByArrivalAndByCreationDay)
{
    // 1 and 2 arrive on the 12th (2 a walk-in of hotel 2, provisional); 3 on the
    // 11th; 4 a group head whose name list is still missing. By creation: 1
    // created on the 8th reaching the 13th by its line, 5 at midnight of the 8th,
    // 6 on the 9th, 2 late on the 8th but arriving too early.
    Booking({1, 0, 1, 0, "20240612", "20240613"});
    Booking({2, 2, 2, 1});
    Booking({3, 0, 1, 0, "20240611", "20240614"});
    // Type 1 without any persons. It arrives on the 12th like 1 and 2 and even matches the type
    // list "0, 1", yet it is not selected.
    Booking({4, 1});
    Booking({5, 0, 1, 0, "20240615", "20240615", "20240618"});
    Booking({6, 0, 1, 0, "20240615", "20240615", "20240618"});
    CreatedAt(1, QDateTime(QDate(2024, 6, 8), QTime(10, 0)));
    // The last second of the 8th still belongs to that day; what keeps 2 out is its arrival on the
    // 12th.
    CreatedAt(2, QDateTime(QDate(2024, 6, 8), QTime(23, 59, 59)));
    CreatedAt(3, QDateTime(QDate(2024, 6, 7), QTime(12, 0)));
    CreatedAt(5, QDateTime(QDate(2024, 6, 8), QTime(0, 0)));
    CreatedAt(6, QDateTime(QDate(2024, 6, 9), QTime(0, 0)));

    struct Case {
        const char* Name;
        const char* Types;
        const char* Statuses;
        int Hotel;
        std::set<int> Selected;
    };
    // The arrival is that of the row: 1 is selected for the 12th although its line starts on the
    // 13th. Empty lists do not filter, blanks within a list are accepted, and hotel 0 or -1 stands
    // for any hotel. Otherwise the hotel is given by its customer number: 102 is hotel 2.
    const Case byArrival[] = {
        {"no filters", "", "", 0, {1, 2}}, {"status list", "", "1", 0, {2}},    {"type list", "0, 1", "", 0, {1}},
        {"the hotel", "", "", 102, {2}},   {"both lists", "2", "0,1", -1, {2}},
    };
    for (const Case& c : byArrival) {
        TReservationFX q;
        q.SelectForPreCharge(QDate(2024, 6, 12), QString::fromLatin1(c.Types), QString::fromLatin1(c.Statuses),
                             c.Hotel);
        EXPECT_EQ(References(q), c.Selected) << c.Name;
    }
    // Two days back from the 10th is the 8th, from midnight up to but not including midnight of
    // the 9th, so 5 is in and 6 is out. Three days ahead is the 13th, and here the room line
    // counts: 1 qualifies by its line although its row says the 12th. The only booking of type 2
    // arrives too early.
    const Case byCreation[] = {
        {"created two days back, arriving three days ahead", "", "", 0, {1, 5}},
        {"and of hotel 101", "", "", 101, {1, 5}},
        {"and of type 2", "2", "", 0, {}},
    };
    for (const Case& c : byCreation) {
        TReservationFX q;
        q.SelectForPreChargeCreate(2, QString::fromLatin1(c.Types), QString::fromLatin1(c.Statuses), c.Hotel, 3);
        EXPECT_EQ(References(q), c.Selected) << c.Name;
    }

    TReservationFX refused;
    // The lists arrive as text, and one that holds more than numbers is refused with an exception
    // while the selection is being set up, before any query is opened.
    EXPECT_ANY_THROW(refused.SelectForPreCharge(QDate(2024, 6, 12), QStringLiteral("1; DELETE"), QString(), 0));
}

TEST_F(JobSelections, LongStayPreBillingEndsTheFirstPeriod)
{
    struct TSetting {
        int Id;
        int Type;
        int CompareDays;
        int NotificationDays;
        int PreBill;
        int Pattern;
    };
    // Type 0 counts days from the arrival, and type 1 takes its dates from a pattern. All persons
    // arrive on 12 June. Setting 1: 7 days are not more than the notice of 7, so the period is
    // doubled, 12 + 14 = 26 June. Setting 2: 30 days exceed the notice of 5, so one period is
    // enough, 12 July. Setting 5 does not pre-bill and must not be listed.
    const TSetting settings[] = {
        {1, 0, 7, 7, 1, 0}, {2, 0, 30, 5, 1, 0}, {3, 1, 0, 2, 1, 9}, {4, 1, 0, 2, 1, 8}, {5, 0, 7, 3, 0, 0},
    };
    // SendSMS alternates with the number, and settings with and without it are expected alike: it
    // plays no part in this selection.
    for (const TSetting& s : settings)
        db.Exec("INSERT INTO InvoiceAutoSetting (Id, InvoiceType, ArrivalCompDays, NotificationDays, PreBill, SendSMS,"
                " FK_RecurringPattern) VALUES (:i, :t, :c, :n, :p, :sms, :pat)",
                P({{"i", s.Id},
                   {"t", s.Type},
                   {"c", s.CompareDays},
                   {"n", s.NotificationDays},
                   {"p", s.PreBill},
                   {"sms", s.Id % 2},
                   {"pat", s.Pattern}}));
    // Pattern 9 has a date before arrival + 2 days and one after; pattern 8 only
    // one before.
    const std::pair<int, QDate> dates[] = {{9, QDate(2024, 6, 13)}, {9, QDate(2024, 6, 17)}, {8, QDate(2024, 6, 13)}};
    for (const auto& [pattern, date] : dates)
        db.Exec("INSERT INTO RecurringPatternSpecified (FK_RecurringPatternId, StartDateTime, Deleted)"
                " VALUES (:p, :d, 0)",
                P({{"p", pattern}, {"d", db.Dialect().DateTimeParam(QDateTime(date, QTime(0, 0)))}}));
    Main(10);
    AddRow({10, 0, "20240612", "", "20240812"});
    for (int guest = 1; guest <= 5; ++guest) {
        AddRow({10, guest, "20240612", "", "20240812"});
        // Each person gets the setting with the same number. The head, guest 0, gets none and is
        // therefore not listed.
        Set(QStringLiteral("UPDATE Reservations SET FK_InvoiceAutoSettingId = %1 WHERE GuestNumber = %1").arg(guest));
    }

    TReservationFX q;
    q.SelectForPreChargeLongStay(QDate(2024, 6, 12), QString(), QString(), 0);
    q.Open();
    std::map<int, QVariant> ends;
    for (q.First(); !q.Eof(); q.Next())
        ends[q.FieldByName(QStringLiteral("GuestNumber")).toInt()] = q.FieldByName(QStringLiteral("DepartureDate"));
    q.Close();
    // Checked before the lookups below, since reading a missing guest from the map would add an
    // empty entry.
    ASSERT_EQ(ends.size(), 4U) << "only the pre-billing settings";
    EXPECT_EQ(ends[1].toString(), QStringLiteral("20240626")) << "compare days within the notice: twice";
    EXPECT_EQ(ends[2].toString(), QStringLiteral("20240712")) << "compare days past the notice: once";
    EXPECT_EQ(ends[3].toString(), QStringLiteral("20240617")) << "the pattern's first date after the notice";
    EXPECT_TRUE(ends[4].isNull()) << "a pattern without such a date";

    struct Case {
        int Guest;
        bool Selected;
    };
    // The second form of the selection takes one person by reference and guest, and applies the
    // same rule: setting 1 pre-bills, setting 5 does not.
    for (const Case& c : {Case{1, true}, Case{5, false}}) {
        TReservationFX one;
        one.SelectForPreChargeLongStay(10, c.Guest);
        const TKeys expected = c.Selected ? TKeys{{10, c.Guest}} : TKeys{};
        EXPECT_EQ(Keys(one), expected) << c.Guest;
    }
}

TEST_F(JobSelections, TheLongStayProcedureListsInvoicesDueWithinTheNotice)
{
    struct Case {
        const char* Name;
        const char* Arrival;
        const char* Departure;
        int CompareDays;
        int NotificationDays;
        const char* Due; // empty: not listed
    };
    // The system date is the 10th; every seventh day after arrival is due.
    const Case cases[] = {
        {"due in five days, notice five", "20240601", "20240701", 7, 5, "20240615"},
        {"due in five days, notice three", "20240601", "20240701", 7, 3, ""},
        {"due today", "20240603", "20240701", 7, 0, "20240610"},
        {"due on the departure", "20240601", "20240615", 7, 7, ""},
        {"arriving later: its first invoice", "20240611", "20240701", 7, 8, "20240618"},
    };
    Main(30);
    AddRow({30, 0, "20240601", "", "20240701"});
    // The guest number is the position of the case, counted from 1. The loop at the end counts the
    // same way, so both have to go through the cases in the same order.
    int guest = 0;
    for (const Case& c : cases) {
        ++guest;
        db.Exec("INSERT INTO InvoiceAutoSetting (Id, InvoiceType, ArrivalCompDays, NotificationDays, PreBill, SendSMS)"
                " VALUES (:i, 0, :c, :n, 1, 1)",
                P({{"i", guest}, {"c", c.CompareDays}, {"n", c.NotificationDays}}));
        AddRow({30, guest, c.Arrival, "", c.Departure});
        Set(QStringLiteral("UPDATE Reservations SET FK_InvoiceAutoSettingId = %1 WHERE GuestNumber = %1").arg(guest));
    }
    TReservationFX q;
    q.SelectVeskLongStayReservations(0);
    q.Open();
    std::map<int, QString> due;
    for (q.First(); !q.Eof(); q.Next())
        due[q.FieldByName(QStringLiteral("GuestNumber")).toInt()] = q.FieldByName(QStringLiteral("InvoiceDate"))
                                                                        .toString();
    guest = 0;
    for (const Case& c : cases) {
        ++guest;
        // Looks before it reads: a guest who was not listed gives an empty text, which is what a
        // case that is not due expects.
        EXPECT_EQ(due.count(guest) ? due[guest] : QString(), QString::fromLatin1(c.Due)) << c.Name;
    }
}

TEST_F(JobSelections, AutomaticCheckInLeavesOutPaidOverriddenAndUnfinished)
{
    // Arriving on the 12th: 20 owes by method 3, 21 paid by method 4, 22 owes by
    // method 5 (overrides the balance check), 23 owes while being created, 24 in
    // house, 25 paid in advance. 26 was created on the 8th and arrives on the 14th.
    for (int reference : {20, 21, 22, 23, 24, 25})
        Booking({reference, 0, 1, reference == 24 ? 5 : 0});
    Booking({26, 0, 1, 0, "20240614", "20240614"});
    CreatedAt(26, QDateTime(QDate(2024, 6, 8), QTime(9, 0)));
    const std::pair<int, int> methods[] = {{20, 3}, {21, 4}, {22, 5}, {23, 3}, {25, 3}, {26, 3}};
    for (const auto& [reference, method] : methods)
        Set(QStringLiteral("UPDATE Reservations SET METHODOFPAYMENT = %1 WHERE ReferenceNumber = %2")
                .arg(method)
                .arg(reference));
    // Removes 23 from all cases although it arrives on the right day and owes money.
    Set("UPDATE ReservationMain SET CreationInProgress = 1 WHERE REFERENCENUMBER = 23");
    // 25 has a negative balance, money paid in advance, which must not count as unpaid.
    const std::pair<int, double> owed[] = {{20, 50}, {21, 0}, {22, 80}, {23, 10}, {25, -20}, {26, 5}};
    for (const auto& [reference, amount] : owed)
        Owes(reference, reference, 0, amount);
    // Set for customer hotel 101, the one the case for unpaid balances asks for; that is how
    // method 5 takes 22 out of its result.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsPaymentMethodsOverrideBalanceCheck, QStringLiteral("5"), 101));

    struct Case {
        const char* Name;
        bool FindNotPaid;
        int DaysBeforeArrival;
        const char* Methods;
        int Hotel;
        std::set<int> Selected;
    };
    // The methods "-1" stand for no choice of method. Of those arriving, 21 owes nothing, 25 is in
    // credit and 22 pays by an overriding method, which leaves 20 as the only unpaid one. With an
    // empty method text the request for unpaid balances has no effect, and 21 and 25 are listed
    // again. In the last case the days count from the system date, 10 + 3 = 13, and not from the
    // 12th that is passed in; the booking must also have been created two days back, on the 8th.
    const Case cases[] = {
        {"everyone arriving", false, 0, "-1", 0, {20, 21, 22, 25}},
        {"only unpaid balances of methods that do not override", true, 0, "-1", 101, {20}},
        {"the methods asked for", false, 0, "4,5", 0, {21, 22}},
        {"no methods", true, 0, "", 0, {20, 21, 22, 25}},
        {"another hotel", false, 0, "-1", 102, {}},
        {"created two days back arriving from the 13th", false, 3, "-1", 0, {26}},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        q.SelectAutoCheckinReservations(QDate(2024, 6, 12), c.Hotel, c.FindNotPaid, c.DaysBeforeArrival,
                                        QString::fromLatin1(c.Methods), 2);
        EXPECT_EQ(References(q), c.Selected) << c.Name;
    }
}

TEST_F(JobSelections, AutomaticCheckOutByTimeByDaysBackAndByHoursOverMidnight)
{
    // In house: departing on the 10th at 10:00 (41), 12:00 (42), 22:00 (43),
    // 23:00 (44), on the 11th at 00:30 (45) and 02:00 (46), on the 8th (47), 9th
    // (48) and 7th (49); 50 of type 8, 51 of type 2, both on the 10th at 09:00.
    struct TDeparture {
        int Reference;
        const char* Date;
        const char* Time;
        int Type;
    };
    const TDeparture departures[] = {
        {41, "20240610", "10:00", 0}, {42, "20240610", "12:00", 0}, {43, "20240610", "22:00", 0},
        {44, "20240610", "23:00", 0}, {45, "20240611", "00:30", 0}, {46, "20240611", "02:00", 0},
        {47, "20240608", "15:00", 0}, {48, "20240609", "18:00", 0}, {49, "20240607", "10:00", 0},
        {50, "20240610", "09:00", 8}, {51, "20240610", "09:00", 2},
    };
    // All are in house (status 5) since the 5th, so the departure and the type are what tells them
    // apart.
    for (const TDeparture& d : departures)
        Booking({d.Reference, d.Type, 1, 5, "20240605", "20240605", QString::fromLatin1(d.Date),
                 QString::fromLatin1(d.Time)});
    const QDate today(2024, 6, 10);
    struct Case {
        const char* Name;
        QTime DepartureTime;
        int DaysBack;
        int Hours;
        QDateTime Now;
        std::set<int> Selected;
    };
    // Each way of asking has its own window. By 11:00, the time applies to the current day alone:
    // going two days back adds 47 and 48 although they leave at 15:00 and 18:00, but not 49 from
    // the 7th. By hours, the window starts at Now: 22:30 plus three hours ends at 01:30 on the
    // 11th, so 45 at 00:30 is in, 46 at 02:00 is out and 43 at 22:00 has already passed. With
    // neither a time nor hours, the whole day counts.
    const Case cases[] = {
        {"by 11:00", QTime(11, 0), 0, 0, {}, {41, 50, 51}},
        {"by 11:00 and two days back", QTime(11, 0), 2, 0, {}, {41, 47, 48, 50, 51}},
        {"within three hours from 22:30", {}, 0, 3, QDateTime(today, QTime(22, 30)), {44, 45}},
        {"within two hours from 08:30", {}, 0, 2, QDateTime(today, QTime(8, 30)), {41, 50, 51}},
        {"the whole day", {}, 0, 0, {}, {41, 42, 43, 44, 50, 51}},
    };
    // Takes the case as its argument so that the first one can be run again under other settings
    // below.
    const auto run = [&](const Case& c) {
        TReservationFX q;
        q.SelectAutoCheckoutReservations(today, 101, c.DepartureTime, c.DaysBack, c.Hours, c.Now);
        return References(q);
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c), c.Selected) << c.Name;

    // Until this point no types were set and all were taken; now 41, of type 0, drops out.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsVeskCheckoutResType, QStringLiteral("2, 8"), 101));
    EXPECT_EQ(run(cases[0]), (std::set<int>{50, 51})) << "the types set";
    // A setting that is present but empty is not the same as none: it allows no type, so nothing
    // is checked out.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsVeskCheckoutResType, QString(), 101));
    EXPECT_EQ(run(cases[0]), std::set<int>{}) << "set to no type";
}

TEST_F(JobSelections, CaptureTakesLinkedPersonsThatOwe)
{
    // Arriving on the 12th: 60 and 61 linked to online payments, 61 has paid, 62
    // owes without a link, 63 linked but in house.
    for (int reference : {60, 61, 62, 63})
        Booking({reference, 0, 1, reference == 63 ? 5 : 0});
    const std::pair<int, double> owed[] = {{60, 120.5}, {61, 0}, {62, 40}, {63, 10}};
    for (const auto& [reference, amount] : owed)
        Owes(reference, reference, 0, amount);
    for (int reference : {60, 61, 63}) {
        // The payment takes the reservation's number as its own, which lets the link below bind
        // one value for both sides.
        db.Exec("INSERT INTO OnlinePayment (Id, OnlinePaymentId) VALUES (:i, :p)",
                P({{"i", reference}, {"p", QStringLiteral("pay-%1").arg(reference)}}));
        db.Exec("INSERT INTO ReservationOnlinePaymentXtab (FK_ReferenceNumber, FK_GuestNumber, FK_OnlinePaymentId)"
                " VALUES (:r, 0, :r)",
                P({{"r", reference}}));
    }
    TReservationFX q;
    q.SelectReservationsCapture(QDate(2024, 6, 12));
    q.Open();
    // Each of the other three misses one condition: 61 owes nothing, 62 has no link, 63 is already
    // in house. One row therefore shows that all three conditions are applied together.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 60);
    EXPECT_EQ(q.FieldByName(QStringLiteral("OnlinePaymentId")).toString(), QStringLiteral("pay-60"));
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("BalanceAmount")).toDouble(), 120.5);
    // The hotel is reported by its customer number, 101 for hotel 1.
    EXPECT_EQ(q.FieldByName(QStringLiteral("FkCustomerHotel")).toInt(), 101);
}

TEST_F(JobSelections, TheDepositRulesAreTheFollowUpsProcedures)
{
    // Bodies standing in for the follow-ups' procedures.
    QList<QVariantList> calls;
    // The body returns the new status as RuleNumber. An 8 passed in has to come back as 8, which
    // shows that the argument reached the procedure and that its row reached the query.
    TStoredProcRegistry::Register(
        QStringLiteral("DepositCalc"),
        {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
         TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0},
         TProcParam{QStringLiteral("NewStatus"), ftInteger, ptInput, 0}},
        [](TDbState&, TProcParams& AParams) {
            AParams.ResultRows = std::make_shared<TRowSet>();
            AParams.ResultRows->SetFields({TFieldDef{QStringLiteral("ReferenceNumber"), ftInteger, 0},
                                           TFieldDef{QStringLiteral("RuleNumber"), ftInteger, 0}});
            const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
            AParams.ResultRows->LoadRow({reference, AParams.ParamByName(QStringLiteral("NewStatus")).AsInteger()});
            // Moves to the first row after loading, so that a reader starts at the beginning.
            AParams.ResultRows->First();
            return 0;
        },
        true);
    // This one gives back no rows, so the test has to record the arguments to see that it was
    // called.
    TStoredProcRegistry::Register(
        QStringLiteral("CancelDepositOnReservation"),
        {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
         TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0},
         TProcParam{QStringLiteral("InclDoneDeposit"), ftBoolean, ptInput, false},
         TProcParam{QStringLiteral("UserIDNumber"), ftInteger, ptInput, 0}},
        [&calls](TDbState&, TProcParams& AParams) {
            calls << QVariantList{AParams.ParamByName(QStringLiteral("ReferenceNumber")).Value,
                                  AParams.ParamByName(QStringLiteral("GuestNumber")).Value,
                                  AParams.ParamByName(QStringLiteral("InclDoneDeposit")).Value,
                                  AParams.ParamByName(QStringLiteral("UserIDNumber")).Value};
            return 0;
        },
        true);

    TReservationFX q;
    // Opened and read like the other selections, although its rows come from a procedure and not
    // from a statement.
    q.SelectDepositCalc(70, 1, 8);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 70);
    EXPECT_EQ(q.FieldByName(QStringLiteral("RuleNumber")).toInt(), 8);
    {
        // The call works in the caller's unit of work and takes its state, so the caller commits.
        TXStateGuard work(QStringLiteral("JobSelections.CancelDeposit"));
        TReservationFX::CancelDepositOnReservation(work.State(), 70, 1, false, 7);
        work.Commit();
    }
    ASSERT_EQ(calls.size(), 1);
    // All four values are compared in order, so reference, guest or user number passed in the
    // wrong place would show.
    EXPECT_EQ(calls.first(), (QVariantList{70, 1, false, 7}));
    // The registry outlives the test, while the second body refers to the local list of calls.
    // Both have to be removed before the list goes out of scope, and later tests then do not find
    // these bodies.
    TStoredProcRegistry::Unregister(QStringLiteral("DepositCalc"));
    TStoredProcRegistry::Unregister(QStringLiteral("CancelDepositOnReservation"));
}

} // namespace

} // namespace vendrix
