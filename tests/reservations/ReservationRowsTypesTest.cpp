// The reservations' values without a database: the status and type lists of the
// settings, the orderings of the records, the status filters as lists and texts,
// an emptied address copy and the stay's moments and rate-product periods.

#include "core/Translation.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationKL.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/ReservationTL.h"
#include "reservations/RoomBookingLineRec.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Each entry of the comma list is judged by itself: what is no number, or a number that may not be
// listed, is dropped without losing its neighbours.
TEST(ReservationRowsTypes, StatusAndTypeListsKeepOnlyTheNumbersTheyMayList)
{
    struct Case {
        const char* Text;
        TReservationStatusSet Statuses;
    };
    // The entry x must be dropped and not read as 0: a failed conversion in Qt gives 0, and 0 is
    // rsConfirmed, as the case " 0 , 4 ,5" shows. That case also has blanks around its numbers,
    // and a 5 that may not be listed.
    const Case statuses[] = {
        {"1,3,7", {rsProvisional, rsWaitinglist}}, // 7 is no status that may be listed
        {"-1", {}},
        {"", {}},
        {"2,x,4", {rsGuaranteed, rsTentative}},
        {" 0 , 4 ,5", {rsConfirmed, rsTentative}},
        {"-2,1", {rsProvisional}},
    };
    for (const Case& c : statuses)
        EXPECT_EQ(CSVToReservationStatusSet(QString::fromUtf8(c.Text)), c.Statuses) << c.Text;

    struct TypeCase {
        const char* Text;
        TReservationTypeSet Types;
    };
    // Unlike the status list, the type list keeps its "none" member: 8 gives rtNone, while 9 and
    // -1 are dropped.
    const TypeCase types[] = {
        {"0,8,9", {rtSingle, rtNone}},
        {"-1", {}},
        {"2,y,5", {rtWalkIn, rtDayRoom}},
    };
    for (const TypeCase& c : types)
        EXPECT_EQ(CSVToReservationTypeSet(QString::fromUtf8(c.Text)), c.Types) << c.Text;
}

TEST(ReservationRowsTypes, TheRecordsOrderByTheirKeysAlone)
{
    struct Case {
        TReservationInfo Left;
        TReservationInfo Right;
        int Result;
    };
    // The reference decides before the guest: 6/0 comes after 5/9 although its guest number is
    // smaller. The results are compared as exactly -1, 0 and 1, not just by their sign.
    const Case cases[] = {
        {{5, 1, 10}, {5, 1, 20}, 0}, // the hotel is not compared
        {{5, 1, 10}, {5, 2, 10}, -1},
        {{6, 0, 10}, {5, 9, 10}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareReservationInfo(c.Left, c.Right), c.Result)
            << c.Left.ReferenceNumber << "/" << c.Left.GuestNumber << " to " << c.Right.ReferenceNumber << "/"
            << c.Right.GuestNumber;
    // The first field decides alone here; the second would give the opposite order.
    EXPECT_EQ(CompareRoomlineInfo({3, 101, {}, {}}, {4, 100, {}, {}}), -1);
    EXPECT_EQ(CompareHistoryRecord({"a", "b", "x"}, {"a", "b", "y"}), 0) << "the reason is not compared";
    // "B" comes before "b" by character code; a comparison without regard to case would give 0.
    EXPECT_EQ(CompareHistoryRecord({"a", "B", ""}, {"a", "b", ""}), -1) << "case-sensitive";
    EXPECT_EQ(CompareHistoryRecord({"b", "", ""}, {"a", "z", ""}), 1);
}

// The filter has a member for "no status", so its members stand one above the statuses: rsfNone
// becomes -1 and rsfConfirmed becomes 0.
TEST(ReservationRowsTypes, AStatusFilterStandsForTheStatusBelowIt)
{
    struct Case {
        TReservationStatusFilterSet Filter;
        const char* Statuses;
        const char* Text;
    };
    // Numbers are joined by a comma alone, texts by a comma and a blank. An empty filter gives an
    // empty list, but the text keeps its heading.
    const Case cases[] = {
        {{rsfNone, rsfInhouse}, "-1,5", "Reservation status criteria: No status, Inhouse"},
        {{rsfConfirmed, rsfTentative}, "0,4", "Reservation status criteria: Confirmed, Tentative"},
        {{rsfNoShow, rsfCancelled}, "7,8", "Reservation status criteria: X-Cancelled, Noshow"},
        {{}, "", "Reservation status criteria: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TReservationFX::ConvertReservationStatusFilterToString(c.Filter), QString::fromUtf8(c.Statuses));
        EXPECT_EQ(TReservationFX::ConvertReservationStatusFilterToTextString(c.Filter), QString::fromUtf8(c.Text));
    }
}

TEST(ReservationRowsTypes, AClearedAddressCopyHoldsNothing)
{
    TAddressInfo info;
    // Every value set here differs from what a cleared record holds; a field left at its default
    // would pass even if Clear forgot it. A field added to this check needs both a value here and
    // an expectation below.
    info.AddressNumber = 12;
    info.AddressType = atAgency;
    info.LastName = QStringLiteral("Berg");
    info.EMail = QStringLiteral("berg@example.org");
    info.ProvisionType = ptBill;
    info.ProvisionRate = TCurrency::FromDouble(12.5);
    info.DayOfPayment = 3;
    info.SendReminder = true;
    info.Clear();
    EXPECT_EQ(info.AddressNumber, 0);
    EXPECT_EQ(info.AddressType, atNone);
    EXPECT_TRUE(info.LastName.isEmpty());
    EXPECT_TRUE(info.EMail.isEmpty());
    EXPECT_EQ(info.ProvisionType, ptNone);
    EXPECT_EQ(info.ProvisionRate, TCurrency());
    EXPECT_EQ(info.DayOfPayment, 0);
    EXPECT_FALSE(info.SendReminder);
}

// The date decides whether there is a moment at all, the time only refines it: a missing or
// unreadable time falls back to midnight, a missing or unreadable date gives an invalid QDateTime
// whatever the time says.
TEST(ReservationRowsTypes, AStoredStayMomentIsMidnightWithoutATimeAndNoneWithoutADate)
{
    struct Case {
        const char* Date;
        const char* Time;
        QDateTime Moment;
    };
    // An hour of one digit is accepted, but a date of seven digits is not.
    const Case cases[] = {
        {"20240601", "14:00", QDateTime(QDate(2024, 6, 1), QTime(14, 0))},
        {"20240601", "", QDateTime(QDate(2024, 6, 1), QTime(0, 0))},      // never the day before
        {"20240601", "xx:yy", QDateTime(QDate(2024, 6, 1), QTime(0, 0))}, // unreadable
        {"20240601", "9:05", QDateTime(QDate(2024, 6, 1), QTime(9, 5))},
        {"", "14:00", QDateTime()},
        {"2024061", "14:00", QDateTime()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StayMoment(QString::fromUtf8(c.Date), QString::fromUtf8(c.Time)), c.Moment)
            << c.Date << " " << c.Time;
    // Writing pads where reading is lenient: month, day, hour and minute have two digits each, so
    // a time read from "9:05" would be written as "09:05".
    const QDateTime moment(QDate(2024, 2, 3), QTime(7, 5));
    EXPECT_EQ(StayDateText(moment), QStringLiteral("20240203"));
    EXPECT_EQ(StayTimeText(moment), QStringLiteral("07:05"));
}

// A period takes its start from its day number and the arrival time, and its end from the next
// period's start, so the two leave no gap. The last period ends at the departure's own time.
TEST(ReservationRowsTypes, APeriodEndsWhereTheNextStartsOrOnDeparture)
{
    const QDateTime arrival(QDate(2024, 6, 1), QTime(14, 0));
    const QDateTime departure(QDate(2024, 6, 8), QTime(10, 0));
    struct Case {
        const char* Name;
        // Days of the stay counted from 1 on the arrival date; 0 means that the period does not
        // exist.
        int Day2, Day3, Day4;
        int Period;
        QDateTime Start;
        QDateTime End;
    };
    // With days 2, 4 and 6 and an arrival on 1 June at 14:00, period 3 starts three days later, on
    // 4 June at 14:00, and ends on 6 June at 14:00, where period 4 begins. Only an end on
    // departure has the time 10:00.
    const Case cases[] = {
        {"period 1 up to day 3", 3, 0, 0, 1, arrival, QDateTime(QDate(2024, 6, 3), QTime(14, 0))},
        {"period 1 of a single-period stay", 0, 0, 0, 1, arrival, departure},
        {"period 2 up to departure", 3, 0, 0, 2, QDateTime(QDate(2024, 6, 3), QTime(14, 0)), departure},
        {"period 3 up to day 6", 2, 4, 6, 3, QDateTime(QDate(2024, 6, 4), QTime(14, 0)),
         QDateTime(QDate(2024, 6, 6), QTime(14, 0))},
        {"period 4 up to departure", 2, 4, 6, 4, QDateTime(QDate(2024, 6, 6), QTime(14, 0)), departure},
    };
    for (const Case& c : cases) {
        TStayPeriods periods{arrival, departure, c.Day2, c.Day3, c.Day4};
        EXPECT_EQ(periods.PeriodStart(c.Period), c.Start) << c.Name;
        EXPECT_EQ(periods.PeriodEnd(c.Period), c.End) << c.Name;
    }
    // A default-built record has no arrival to count from, so the start is an invalid QDateTime.
    EXPECT_FALSE(TStayPeriods{}.PeriodStart(2).isValid()) << "no arrival, no period";
}

// The position in the column list is the column's identity: the cases below and the three column
// sets refer to columns by index, so inserting or moving a column shifts them all.
TEST(ReservationRowsTypes, TheSearchListColumnsAndWhichOfThemAreShown)
{
    const std::vector<TColumnProperty>& columns = TReservationKL::ReservationColumns();
    // Fatal, because the cases below index the list without a check of their own.
    ASSERT_EQ(static_cast<int>(columns.size()), kReservationColumnCount);
    struct Case {
        int Index;
        const char* FieldName;
        const char* Caption;
        int Width;
        TSortOrder SortOrder;
        bool LockedWidth;
        const char* LookUpForreignKey; // empty: no lookup
    };
    const Case cases[] = {
        {0, "Hotel", "Hotel", 96, sortNone, false, "HotelNumber"},
        {1, "ReferenceNumber", "Ref.", 57, sortAscending, false, ""},
        {3, "Status", "St.", 22, sortNone, true, ""},
        {4, "LASTNAME", "Last Name", 96, sortNone, false, ""},
        {13, "Room", "Room", 50, sortNone, false, "RoomNumber"},
        {15, "ConfRoom", "Hall", 50, sortNone, false, "ConferenceRoomNumber"},
        {19, "Segment", "Segment", 112, sortNone, false, "MARKETSEGMENT"},
        {21, "Allotment", "Allotment", 80, sortNone, false, "AllotmentNumber"},
        {29, "CreatedDate", "Created", 90, sortNone, true, ""},
        {37, "GroupName", "Serial no.", 90, sortNone, false, ""},
        {38, "DoAnonymize", "A", 30, sortNone, false, ""},
    };
    for (const Case& c : cases) {
        const TColumnProperty& column = columns[c.Index];
        EXPECT_TRUE(column.Field.isEmpty()) << c.Index;
        EXPECT_EQ(column.FieldName, QString::fromUtf8(c.FieldName)) << c.Index;
        EXPECT_EQ(column.Caption, QString::fromUtf8(c.Caption)) << c.Index;
        EXPECT_EQ(column.Width, c.Width) << c.Index;
        EXPECT_EQ(column.SortOrder, c.SortOrder) << c.Index;
        EXPECT_EQ(column.LockedWidth, c.LockedWidth) << c.Index;
        // The flag must agree with the key name: a column is a lookup exactly when the case names
        // a foreign key.
        EXPECT_EQ(column.LookUp, *c.LookUpForreignKey != 0) << c.Index;
        EXPECT_EQ(column.LookUpForreignKey, QString::fromUtf8(c.LookUpForreignKey)) << c.Index;
    }
    // Walks all columns, so a lookup that no case above samples, such as 14 or 20, is covered too.
    QList<int> lookups;
    for (int i = 0; i < kReservationColumnCount; ++i)
        if (columns[i].LookUp)
            lookups << i;
    EXPECT_EQ(lookups, (QList<int>{0, 13, 14, 15, 19, 20, 21}));

    // Turns a set into a list of indexes, so that a failure prints the columns and not a row of
    // bits.
    const auto members = [](const TReservationColumnSet& ASet) {
        QList<int> list;
        for (int i = 0; i < kReservationColumnCount; ++i)
            if (ASet.test(i))
                list << i;
        return list;
    };
    EXPECT_EQ(ReservationColumnsAvailable().count(), 38u);
    EXPECT_FALSE(ReservationColumnsAvailable().test(37)) << "the serial number is no search column";
    // Column 37, GroupName, is in neither the available nor the default set, while 38 is in both
    // the list above and this one.
    EXPECT_EQ(members(ReservationColumnsDefault()),
              (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 32, 33, 34, 35, 36, 38}));
    // All seven of these are default columns as well.
    EXPECT_EQ(members(ReservationColumnsChainOnly()), (QList<int>{8, 9, 32, 33, 34, 35, 36}));
}

} // namespace

TEST(ReservationRowsTypes, TheCaptionTablesAndWhichOfThemFollowTheLanguage)
{
    using K = QStringList;
    // Calls the entry function for 0 up to ACount - 1, so each text's place in the list is the
    // number of its enumeration member. Reordering an enumeration or a table therefore fails here.
    const auto table = [](int ACount, const std::function<QString(int)>& AEntry) {
        QStringList texts;
        for (int i = 0; i < ACount; ++i)
            texts << AEntry(i);
        return texts;
    };
    const auto sales = [&] {
        return table(9, [](int i) { return TReservationKL::SalesStatusCaption(TSalesStatus(i)); });
    };
    // These texts are the English ones and are read before the language is changed further down.
    EXPECT_EQ(sales(), (K{"Available", "OutOfOrder", "Departure", "Tentative", "Confirmed", "Provisional", "Guaranteed",
                          "Inhouse", "OutForService"}));
    EXPECT_EQ(table(9, [](int i) { return TReservationKL::SalesStatusDotImage(TSalesStatus(i)); }),
              (K{"dotAvailable", "dotOutOfOrder", "dotOutOfHouse", "dotTentative", "dotConfirmed", "dotProvisional",
                 "dotGuaranteed", "dotInhouse", "dotOutForService"}));
    EXPECT_EQ(table(6, [](int i) { return TReservationKL::ReservationActionCaption(TReservationAction(i)); }),
              (K{"Unknown", "Created", "Changed", "Cancelled", "Moved from another hotel", "Moved to another hotel"}));
    EXPECT_EQ(table(9, [](int i) { return TReservationKL::ReservationTypeName(TReservationType(i)); }),
              (K{"Single", "Group", "Walkin", "Conference", "Meeting", "Dayroom", "Other1", "Other2", "None"}));
    EXPECT_EQ(table(8, [](int i) { return TReservationKL::AddressTypeName(TAddressType(i)); }),
              (K{"", "Guest", "Company", "Agency", "Agent", "CompanyCorp", "Customer", "SalesChannel"}));
    // Captions differ from the names above only where a name is written as one word: "CompanyCorp"
    // becomes "Company Corp." and "SalesChannel" becomes "Sales Channel".
    EXPECT_EQ(table(8, [](int i) { return TReservationKL::AddressTypeCaption(TAddressType(i)); }),
              (K{"", "Guest", "Company", "Agency", "Agent", "Company Corp.", "Customer", "Sales Channel"}));
    // Takes a plain number with an order of its own: an agent is 6 here but 4 among the address
    // types. 0, 9 and 10 have no caption and give an empty text.
    EXPECT_EQ(table(11, [](int i) { return TReservationKL::CustomerTypeCaption(i); }),
              (K{"", "Guest", "Company", "Agency", "Company Corp.", "Agency Corp.", "Agent", "Sales Channel",
                 "Contact Person", "", ""}));
    EXPECT_EQ(table(5, [](int i) { return TReservationKL::ProvisionTypeName(TProvisionType(i)); }),
              (K{"None", "Netto", "Bill", "Account", "Restaurant"}));
    EXPECT_EQ(table(5, [](int i) { return TReservationKL::PatientErrorMessage(TPatientErrorCode(i)); }),
              (K{"None", "No service found", "CPR-NR. is wrong or not found", "Empty name returned", "Unknown error"}));
    EXPECT_EQ(table(9, [](int i) { return TReservationKL::SchemePatternCode(TSchemePattern(i)); }),
              (K{"Not Defined", "D", "2D", "W", "2W", "M", "Y", "E", "C"}));
    EXPECT_EQ(table(9, [](int i) { return TReservationKL::SchemePatternName(TSchemePattern(i)); }),
              (K{"Not Defined", "Daily", "Every second day", "Weekly", "Every second week", "Monthly", "Yearly",
                 "Exception", "Cancellation"}));

    // The sales statuses are read again when the language changes; the fixed names
    // never are.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TLocalization::SetSetup({QString(), dir.filePath("Languages"), QStringLiteral("vendrix")});
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageDanish, true), TLocalization::lcDone);
    // The reload must follow the language change, since it reads the texts of the language in
    // force at that moment.
    TReservationKL::ReloadTexts();
    EXPECT_EQ(TReservationKL::SalesStatusCaption(ssAvailable), QStringLiteral("Ledig"));
    // The action captions follow the language as well, while the address type name below stays
    // English.
    EXPECT_EQ(TReservationKL::ReservationActionCaption(raCreate), QStringLiteral("Oprettet"));
    EXPECT_EQ(TReservationKL::AddressTypeName(atCompany), QStringLiteral("Company"));
    // Switches back through the same two steps, which also leaves English in force for tests that
    // run later in the same process.
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish, true), TLocalization::lcDone);
    TReservationKL::ReloadTexts();
    EXPECT_EQ(TReservationKL::SalesStatusCaption(ssAvailable), QStringLiteral("Available"));
}

TEST(ReservationRowsTypes, ANewLineRecordUsesOnlyItsFirstPricePeriod)
{
    const TRoomBookingLineRec line;
    // The greatest of the three is below 1 only if each of them is, so one comparison shows that
    // no later period is used.
    EXPECT_LT(std::max({line.Day2, line.Day3, line.Day4}), 1) << "a later period starts only on a day of its own";
    EXPECT_EQ(line.TheStatus, rsConfirmed);
    EXPECT_EQ(line.OverbookAccepted, oatNotAsked);
    EXPECT_EQ(line.DiscountCustomerType, atNone);
}

} // namespace vendrix
