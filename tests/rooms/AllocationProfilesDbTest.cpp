// Allocation profiles on a database: the profile a typed code names, the lookups
// of a profile, a new profile, and the automatic profiles with the day they were
// last calculated.

#include "RoomHousekeepingFixture.h"
#include "rooms/AllocationProfileFX.h"

#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "schema/defs/AllocationProfileDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the two profile tables to the housekeeping database. CountCalls swaps a procedure in a
// registry that outlives the test, which is why this fixture has a TearDown of its own.
class AllocationProfiles : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().AllocationProfile());
        db.CreateTable(OrvantaDef().RoomAllocationProfileXTab());
    }

    void TearDown() override
    {
        // Registers the room procedures afresh, so that the counting wrapper CountCalls may have
        // put around CalcAutoProfile does not stay for later tests.
        RegisterRoomProcedures();
        TRoomHousekeepingTest::TearDown();
    }

    int AddProfile(int AHotel, int AType, const QString& AText, const QString& AShortcut = QString(),
                   bool ADefault = false)
    {
        db.Exec("INSERT INTO AllocationProfile (HotelNumber, Type, Text, Shortcut, DefaultProfile, SortNumber)"
                " VALUES (:h, :t, :x, :s, :d, 0)",
                P({{"h", AHotel}, {"t", AType}, {"x", AText}, {"s", AShortcut}, {"d", ADefault ? 1 : 0}}));
        // The highest number is the row just inserted, as long as numbers are handed out in rising
        // order and nobody else inserts in between.
        return Scalar("SELECT MAX(AllocationProfileNumber) FROM AllocationProfile");
    }

    // The rooms of the profile in its order, read as the room selection reads them.
    QList<int> ProfileRooms(int AProfile)
    {
        TAllocationProfileRoomFX rooms;
        rooms.SelectWithRoomAndRoomType();
        // Has to be set before Open, which reads the rooms of the profile whose number is set by
        // then.
        rooms.Properties().SetAllocationProfileNumber(AProfile);
        QList<int> out;
        for (rooms.Open(); !rooms.Eof(); rooms.Next())
            out << rooms.Properties().RoomNumber();
        return out;
    }

    // Records in FCalls every kind the procedure is run for, the procedure still
    // doing its work.
    void CountCalls()
    {
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("CalcAutoProfile"));
        EXPECT_NE(entry, nullptr);
        // Shared between the fixture and the wrapper: the registry keeps the wrapper, so the list
        // must live as long as either of them.
        auto calls = std::make_shared<QList<int>>();
        // Copied before Register replaces the entry, as the wrapper has to call the former body
        // and not itself.
        TStoredProcFunction body = entry->Body;
        TStoredProcRegistry::Register(
            entry->Name, entry->Params,
            [calls, body](TDbState& AState, TProcParams& AParams) {
                *calls << AParams.ParamByName(QStringLiteral("AType")).AsInteger();
                // Passes the same state and parameters on, so the rooms are still calculated and a
                // test can check both the calls and their effect.
                return body(AState, AParams);
            },
            true);
        FCalls = calls;
    }

    // Null until CountCalls ran; a test that reads it must call that first.
    std::shared_ptr<QList<int>> FCalls;
};

// "+" asks for the equal stays profile, "-" for equal days, "**" for the default one and "*" with
// a text for the shortcut of that text. Whatever fits none of these, or names no profile of the
// hotel, gives -1.
TEST_F(AllocationProfiles, ATypedCodeNamesAProfileOfTheHotel)
{
    const int stays = AddProfile(1, aptEqualStays, "Stays");
    const int days = AddProfile(1, aptEqualDays, "Days");
    const int standard = AddProfile(1, aptNormal, "Standard", "STD", true);
    const int vip = AddProfile(1, aptNormal, "VIP", "VIP");
    // Hotel 2 has a stays profile but none for equal days, so "-" must give -1 there instead of
    // falling back on the one of hotel 1.
    AddProfile(2, aptEqualStays, "Stays of hotel 2");
    const int noHotel = AddProfile(0, aptEqualStays, "Stays of no hotel");
    struct Case {
        const char* Code;
        int Hotel;
        int Expected;
    };
    // Blanks at the end do not count ("+ ", "*VIP  "), but the star does: "VIP" alone finds
    // nothing. A quote is part of the text looked up, so the last code matches no shortcut. Hotel
    // -1 finds the profile stored for hotel 0.
    const Case cases[] = {
        {"+ ", 1, stays},   {"+", 1, stays},       {"-", 1, days},     {"**", 1, standard}, {"*VIP", 1, vip},
        {"*VIP  ", 1, vip}, {"*STD", 1, standard}, {"VIP", 1, -1},     {"STD", 1, -1},      {"", 1, -1},
        {"*", 1, -1},       {"*NONE", 1, -1},      {"+", -1, noHotel}, {"-", 2, -1},        {"*VIP' OR '1'='1", 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAllocationProfileFX::GetProfileNumberByShortcut(QString::fromLatin1(c.Code), c.Hotel), c.Expected)
            << "'" << c.Code << "' of hotel " << c.Hotel;
}

TEST_F(AllocationProfiles, TheLookupsOfAProfile)
{
    // Comes first and is not the default, so the default lookups below cannot pass by taking the
    // first normal profile.
    AddProfile(1, aptNormal, "Standard");
    const int turnover = AddProfile(1, aptTurnover, "Turnover");
    const int standard = AddProfile(1, aptNormal, "Standard 2", "S2", true);
    const int noHotel = AddProfile(0, aptTurnover, "Turnover of no hotel");

    EXPECT_EQ(TAllocationProfileFX::GetProfileTypeByNumber(turnover), aptTurnover);
    // The caller cannot tell an unknown number from a normal profile by its type.
    EXPECT_EQ(TAllocationProfileFX::GetProfileTypeByNumber(9999), aptNormal) << "an unknown number";
    EXPECT_EQ(TAllocationProfileFX::GetProfileNameByNumber(turnover), QStringLiteral("Turnover"));
    EXPECT_EQ(TAllocationProfileFX::GetProfileNameByNumber(9999), QString());
    EXPECT_EQ(TAllocationProfileFX::GetProfileNumberByType(aptTurnover, 1), turnover);
    // A negative hotel number stands for hotel 0, not for every hotel: the turnover profile of
    // hotel 1 was added earlier and is not the one found.
    EXPECT_EQ(TAllocationProfileFX::GetProfileNumberByType(aptTurnover, -5), noHotel);
    EXPECT_EQ(TAllocationProfileFX::GetProfileNumberByType(aptEqualDays, 1), -1);

    TAllocationProfileFX hotel;
    hotel.SelectWithHotelNumber(1);
    // A closed set answers 0, whereas the lookups by number or code above answer -1 when they find
    // nothing.
    EXPECT_EQ(hotel.GetDefaultProfile(), 0) << "closed";
    hotel.Open();
    EXPECT_EQ(hotel.GetDefaultProfile(), standard);
    // The shared set is neither selected nor opened here; it finds the profile by itself.
    EXPECT_EQ(TAllocationProfileFX::Shared().GetDefaultProfile(), standard);
}

TEST_F(AllocationProfiles, ANewProfileWithoutHotelBelongsToHotelZero)
{
    int number = 0;
    {
        // The block ends the unit of work before the reads below, which do not use its state and
        // so need the row committed.
        TXStateGuard work(QStringLiteral("AllocationProfiles.Add"));
        number = TAllocationProfileFX::AddProfile(work.State(), -1);
        work.Commit();
    }
    EXPECT_GT(number, 0);
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT HotelNumber FROM AllocationProfile WHERE AllocationProfileNumber = %1").arg(number)),
        0);
    TAllocationProfileFX profile;
    profile.Properties().SetAllocationProfileNumber(number);
    profile.Open();
    ASSERT_FALSE(profile.Eof());
    // Checked apart from the text itself, because a null QString equals an empty one and the
    // comparison below would pass either way.
    EXPECT_FALSE(profile.GetIsNull(QStringLiteral("Text"))) << "an empty text, not NULL";
    EXPECT_EQ(profile.Properties().Text(), QString());
    EXPECT_FALSE(profile.Properties().DefaultProfile());
}

TEST_F(AllocationProfiles, EachAutomaticKindOrdersTheHotelsRooms)
{
    // Hotel 1: room 101 (number 1) two stays of two nights, 102 (11) one of five
    // and one whose last two nights fall in the year, 103 (12) one of one night;
    // lines outside the year, cancelled or of markers do not count.
    AddLine(1, 101, "20240301", "14:00", "20240303", "11:00", 1001, 2);
    AddLine(2, 101, "20240401", "14:00", "20240403", "11:00", 1002, 5);
    AddLine(3, 102, "20240501", "14:00", "20240506", "11:00", 1003, 6);
    AddLine(4, 103, "20230301", "14:00", "20230310", "11:00", 1004, 6);
    AddLine(5, 103, "20240301", "14:00", "20240310", "11:00", 1005, 7);
    AddLine(6, 103, "20240301", "14:00", "20240320", "11:00", TRoomMarker::OutOfOrder, 0);
    // Of its six nights those of 30 and 31 December count, which gives room 102 its 5 + 2 = 7
    // nights.
    AddLine(7, 102, "20241230", "14:00", "20250105", "11:00", 1006, 2);
    AddLine(8, 103, "20240601", "14:00", "20240602", "11:00", 1007, 2);
    db.Exec("UPDATE ReservationRoomline SET TotalPrice = 100 WHERE LineNumber IN (1, 2)");
    // These are the lines that must not count, all of room 103. If one of them did, its 900 would
    // put 103 before the 500 of room 102 in the turnover order.
    db.Exec("UPDATE ReservationRoomline SET TotalPrice = 900 WHERE LineNumber IN (4, 5, 6)");
    db.Exec("UPDATE ReservationRoomline SET TotalPrice = 250 WHERE LineNumber IN (3, 7)");
    struct Case {
        TAllocationProfileType Type;
        // Each automatic kind keeps its day of calculation in a setting of its own.
        TSetting DateSetting;
        QList<int> Rooms;
    };
    // 101: 2 stays, 4 nights, 200; 102: 2 stays, 7 nights, 500; 103: 1 stay, 1
    // night, no total. Equal stays go by number between 101 and 102.
    const Case cases[] = {
        {aptEqualStays, hsAutoProfileEqualStayDate, {103, 101, 102}},
        {aptEqualDays, hsAutoProfileEqualDayDate, {103, 101, 102}},
        {aptRoomNoSort, hsAutoProfileRoomNoSortDate, {101, 102, 103}},
        {aptTurnover, hsAutoProfileTurnoverDate, {102, 101, 103}},
    };
    for (const Case& c : cases) {
        const int profile = AddProfile(1, c.Type, QStringLiteral("Kind %1").arg(int(c.Type)));
        // Room 201 is in no expected list, so the calculation has to remove what the profile held
        // before and not just add to it.
        db.Exec(QStringLiteral("INSERT INTO RoomAllocationProfileXTab VALUES (%1, 201, 1)").arg(profile));
        TAllocationProfileFX::CalcAutoProfile(c.Type, 1);
        EXPECT_EQ(ProfileRooms(profile), c.Rooms) << int(c.Type);
        EXPECT_EQ(THotelSetupTX::SettingDateTime(c.DateSetting, 0).date(), QDate(2024, 1, 5))
            << "the system date marks the kind calculated";
    }
}

TEST_F(AllocationProfiles, TheYearIsCalculatedOncePerSystemDate)
{
    const int normal = AddProfile(1, aptNormal, "By hand");
    db.Exec(QStringLiteral("INSERT INTO RoomAllocationProfileXTab VALUES (%1, 103, 1)").arg(normal));
    const int stays = AddProfile(1, aptEqualStays, "Stays");
    CountCalls();

    TAllocationProfileFX::CalcWholeYearAutoProfiles(1, false);
    // The hotel has no profile for three of these kinds, yet the procedure is run for each of
    // them.
    EXPECT_EQ(*FCalls, QList<int>({1, 2, 3, 4})) << "every automatic kind, never the one made by hand";
    EXPECT_EQ(ProfileRooms(normal), QList<int>({103}));
    EXPECT_EQ(ProfileRooms(stays).size(), 3);

    // With the rooms gone, a calculation that ran again would show in the rows as well as in the
    // count.
    db.Exec("DELETE FROM RoomAllocationProfileXTab");
    TAllocationProfileFX::UpdateAllocationProfile(aptEqualStays, 1);
    TAllocationProfileFX::CalcWholeYearAutoProfiles(1, false);
    EXPECT_EQ(FCalls->size(), 4) << "calculated today already";
    EXPECT_TRUE(ProfileRooms(stays).isEmpty());

    // Forcing passes over the stored day: four more calls make eight, and the update after it adds
    // none because the system date is still the same.
    TAllocationProfileFX::CalcWholeYearAutoProfiles(-1, true);
    EXPECT_EQ(*FCalls, QList<int>({1, 2, 3, 4, 1, 2, 3, 4})) << "forced";
    TAllocationProfileFX::UpdateAllocationProfile(aptEqualStays, 1);
    EXPECT_EQ(FCalls->size(), 8);

    db.Exec("UPDATE System SET SystemDate = '20240106'");
    // The date was changed by SQL, so the loaded one has to be read again before the next update
    // compares it.
    THotelSetupTX::SystemDateReload();
    TAllocationProfileFX::UpdateAllocationProfile(aptEqualStays, 1);
    // UpdateAllocationProfile runs just the kind it is given, hence 8 + 1 and not 8 + 4.
    EXPECT_EQ(FCalls->size(), 9) << "a new system date";
    EXPECT_EQ(ProfileRooms(stays).size(), 3);
}

} // namespace

} // namespace vendrix
