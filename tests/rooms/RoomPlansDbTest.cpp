// The room plans on a database: the room number plan with its sub-types, the
// out-of-order lines of the in-use plan, the long-stay grid and its bucket
// labels, the maintenance view, the portal's descriptions, the key systems and
// the direct change of a booking line's room.

#include "RoomHousekeepingFixture.h"
#include "rooms/RoomFX.h"
#include "rooms/procedures/PlanProcedures.h"

#include "data/XState.h"
#include "schema/defs/AddressDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/KeySystemDef.h"
#include "schema/defs/OTAAliasesDef.h"
#include "schema/defs/TranslationDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RoomPlans : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        RegisterPlanProcedures();
        TRoomHousekeepingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.KeySystem(), &c.OTAAliases(), &c.Translation(), &c.Countries(), &c.Address()})
            db.CreateTable(*def);
        if (TTestDatabase::UsePostgres())
            db.Exec(GetSubTypesTextAsCSVFunction().PostgreSQLCreate);
        else
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
    }

    QList<int> RoomIds(TRoomFX& ARooms, const QString& AColumn = QStringLiteral("RoomNumber"))
    {
        QList<int> ids;
        for (ARooms.Open(); !ARooms.Eof(); ARooms.Next())
            ids << ARooms.FieldByName(AColumn).toInt();
        ARooms.Close();
        return ids;
    }
};

} // namespace

// The plan lists a room once per listed sub-type it has, with all its sub-types'
// texts, and keeps to the hotel and the rooms of no hotel.
TEST_F(RoomPlans, TheRoomNumberPlanRepeatsARoomPerListedSubType)
{
    GiveSubType(101, balcony);
    GiveSubType(102, balcony);
    const QString both = QStringLiteral("%1,%2").arg(seaView).arg(balcony);
    const struct {
        int Hotel;
        QString SubTypes;
        QList<int> Rooms;
    } cases[] = {
        {1, QString(), {101, 102, 103, 301}},
        {1, both, {101, 101, 102}},
        {2, QString::number(seaView), {}},
        {2, QString(), {201, 301}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("hotel %1, sub-types '%2'").arg(c.Hotel).arg(c.SubTypes).toStdString());
        TRoomFX rooms;
        rooms.SelectForRoomNumberPlan(c.Hotel, c.SubTypes);
        EXPECT_EQ(RoomIds(rooms), c.Rooms);
    }
    TRoomFX rooms;
    rooms.SelectForRoomNumberPlan(1, QString());
    rooms.Open();
    ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {101}));
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("RoomSubTypeText")).toString(), QStringLiteral("Sea view,Balcony"));
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("Type")).toString(), QStringLiteral("DBL"));
    ASSERT_TRUE(rooms.Locate(QStringLiteral("RoomNumber"), {103}));
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("RoomSubTypeText")).toString(), QString());
    EXPECT_EQ(rooms.FieldByName(QStringLiteral("MasterNumber")).toInt(), 1) << "a bed stands under its room";
}

// The in-use plan lists the out-of-order and out-for-service lines of the listed
// types that touch the period, with their notes; guests are no such lines.
TEST_F(RoomPlans, TheInUsePlanListsTheMarkerLinesOfTheTypesInThePeriod)
{
    AddLine(1, 101, "20240301", "12:00", "20240305", "10:00", 0);
    AddNote(1, QStringLiteral("Painting"));
    AddLine(2, 201, "20240303", "", "20240304", "", -2);
    AddLine(3, 102, "20240302", "", "20240303", "", 10);
    AddLine(4, 103, "20240310", "", "20240312", "", 0);
    const struct {
        QString Types;
        QList<int> Lines;
    } cases[] = {
        {QString(), {1, 2}},
        {QString::number(doubleType), {1}},
        {QStringLiteral("%1,%2").arg(singleType).arg(bedType), {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Types.toStdString());
        TRoomFX plan;
        plan.SelectForInUsePlan(c.Types, At("20240302 00:00"), At("20240306 00:00"));
        EXPECT_EQ(RoomIds(plan, QStringLiteral("LineNumber")), c.Lines);
    }
    TRoomFX plan;
    plan.SelectForInUsePlan(QString(), At("20240302 00:00"), At("20240306 00:00"));
    plan.Open();
    ASSERT_TRUE(plan.Locate(QStringLiteral("LineNumber"), {1}));
    EXPECT_EQ(plan.FieldByName(QStringLiteral("Note")).toString(), QStringLiteral("Painting"));
    EXPECT_EQ(plan.FieldByName(QStringLiteral("Kind")).toInt(), 0);
    EXPECT_EQ(plan.FieldByName(QStringLiteral("ArrivalDate")).toDateTime(), At("20240301 12:00"));
    ASSERT_TRUE(plan.Locate(QStringLiteral("LineNumber"), {2}));
    EXPECT_EQ(plan.FieldByName(QStringLiteral("Kind")).toInt(), -2);
    EXPECT_EQ(plan.FieldByName(QStringLiteral("Number")).toInt(), 1);
}

// Day, ISO week and month labels; the last days of December can belong to the
// first week of the next year, the first days of January to the last of the old.
TEST_F(RoomPlans, TheBucketLabelsFollowTheIsoWeekYear)
{
    const struct {
        QDate Day;
        TRoomNumberPlanFrequence Frequence;
        const char* Label;
    } cases[] = {
        {QDate(2024, 12, 29), rnfWeek, "D2024-52"}, {QDate(2024, 12, 30), rnfWeek, "D2025-01"},
        {QDate(2025, 1, 5), rnfWeek, "D2025-01"},   {QDate(2021, 1, 3), rnfWeek, "D2020-53"},
        {QDate(2024, 3, 5), rnfDay, "D2024-05-03"}, {QDate(2024, 3, 5), rnfMonth, "D2024-03"},
        {QDate(2025, 1, 1), rnfMonth, "D2025-01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TRoomFX::LongstayBucket(c.Day, c.Frequence), QLatin1String(c.Label))
            << c.Day.toString().toStdString();
}

// A cell names the one person booked in the bucket and counts several; a
// cancelled booking is not seen; the rooms are those of the listed types, else
// of the hotel.
TEST_F(RoomPlans, TheLongstayGridNamesOnePersonAndCountsSeveral)
{
    AddLine(1, 101, "20241230", "", "20250102", "", 10);
    AddLine(2, 101, "20241231", "", "20250103", "", 11, 2, 1);
    AddLine(3, 201, "20241228", "", "20241230", "", 12);
    AddLine(4, 301, "20241228", "", "20250105", "", 13, 7);
    const TLongstayGrid week = TRoomFX::SelectForLongstay(At("20241228 00:00"), At("20250105 00:00"), 0, QString(),
                                                          rnfWeek);
    EXPECT_EQ(week.Buckets, (QStringList{QStringLiteral("D2024-52"), QStringLiteral("D2025-01")}));
    QMap<int, QStringList> cells;
    QList<int> numbers;
    for (const TLongstayRow& row : week.Rows) {
        cells.insert(row.RoomNumber, row.Cells);
        numbers << row.Number;
    }
    EXPECT_EQ(cells.value(101), (QStringList{QString(), QStringLiteral("2")}));
    EXPECT_EQ(cells.value(201), (QStringList{QStringLiteral("12/0"), QString()}));
    EXPECT_EQ(cells.value(301), (QStringList{QString(), QString()})) << "a cancelled booking";
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));

    const TLongstayGrid days = TRoomFX::SelectForLongstay(At("20241230 00:00"), At("20250101 00:00"), 0, QString(),
                                                          rnfDay);
    EXPECT_EQ(days.Buckets, (QStringList{QStringLiteral("D2024-30-12"), QStringLiteral("D2024-31-12"),
                                         QStringLiteral("D2025-01-01")}));
    for (const TLongstayRow& row : days.Rows)
        if (row.RoomNumber == 101) {
            EXPECT_EQ(row.Cells, (QStringList{QStringLiteral("10/0"), QStringLiteral("2"), QStringLiteral("2")}));
        }

    const struct {
        int HotelCustomer;
        QString Types;
        QList<int> Rooms;
    } choices[] = {
        {20, QString(), {201}}, {0, QString::number(bedType), {102, 103}}, {20, QString::number(bedType), {102, 103}}};
    for (const auto& choice : choices) {
        QList<int> rooms;
        for (const TLongstayRow& row : TRoomFX::SelectForLongstay(At("20241228 00:00"), At("20250105 00:00"),
                                                                  choice.HotelCustomer, choice.Types, rnfMonth)
                                           .Rows)
            rooms << row.RoomNumber;
        EXPECT_EQ(rooms, choice.Rooms) << choice.HotelCustomer << " " << choice.Types.toStdString();
    }
}

// The maintenance view shows the newest out-of-order line on the date with its
// note, the owner's name, and the marker columns only when asked for.
TEST_F(RoomPlans, TheMaintenanceViewShowsTheNewestMarkerOfTheDay)
{
    db.Exec(
        "INSERT INTO Customer (CustomerNumber, FIRSTNAME, LASTNAME, CustomerTypeNumber) VALUES (77, 'Ida', 'Holm', 1)");
    db.Exec("UPDATE Rooms SET CustomerNumber = 77 WHERE RoomNumber = 101");
    AddLine(1, 101, "20240301", "", "20240310", "", 0);
    AddNote(1, QStringLiteral("Old leak"));
    AddLine(2, 101, "20240304", "", "20240306", "", 0);
    AddNote(2, QStringLiteral("New leak"));
    AddLine(3, 201, "20240305", "", "20240306", "", -2);
    TRoomFX view;
    view.SelectForMC(1, QDate(2024, 3, 5), {pqOOO, pqOFS});
    view.Open();
    ASSERT_TRUE(view.Locate(QStringLiteral("RoomNumber"), {101}));
    EXPECT_EQ(view.FieldByName(QStringLiteral("IsOOO")).toInt(), 2);
    EXPECT_EQ(view.FieldByName(QStringLiteral("OOONote")).toString(), QStringLiteral("New leak"));
    EXPECT_EQ(view.FieldByName(QStringLiteral("IsOFS")).toInt(), 0);
    EXPECT_EQ(view.FieldByName(QStringLiteral("CustomerName")).toString(), QStringLiteral("Ida Holm"));
    EXPECT_FALSE(view.Locate(QStringLiteral("RoomNumber"), {201})) << "another hotel's room";
    view.Close();
    view.SelectForMC(-1, QDate(2024, 3, 5), {pqOFS});
    view.Open();
    EXPECT_TRUE(view.FieldExist(QStringLiteral("IsOFS")));
    EXPECT_FALSE(view.FieldExist(QStringLiteral("IsOOO")));
    ASSERT_TRUE(view.Locate(QStringLiteral("RoomNumber"), {201}));
    EXPECT_EQ(view.FieldByName(QStringLiteral("IsOFS")).toInt(), 3);
    EXPECT_EQ(view.FieldByName(QStringLiteral("OFSNote")).toString(), QString());
}

// The portal reads a room's description in each language it is translated to,
// the room's own when the translation is empty, and nothing for a room without
// a room translation; its room list holds the requestor's aliases only.
TEST_F(RoomPlans, ThePortalSeesTranslatedRoomsAndItsOwnAliases)
{
    db.Exec("UPDATE Rooms SET Description = 'Sea side room' WHERE RoomNumber = 101");
    db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, Name, ISO_3166_A2, LanguageCode) VALUES (45, 0, "
            "'Denmark', 'DK', 'da')");
    db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, Name, ISO_3166_A2, LanguageCode) VALUES (49, 0, "
            "'Germany', 'DE', 'de')");
    db.Exec(
        "INSERT INTO Translation (Type, ObjectNumber, CountryNumber, Description1) VALUES (11, 101, 45, 'Havside')");
    db.Exec("INSERT INTO Translation (Type, ObjectNumber, CountryNumber, Description1) VALUES (11, 101, 49, '')");
    db.Exec("INSERT INTO Translation (Type, ObjectNumber, CountryNumber, Description1) VALUES (1, 201, 45, 'Vare')");
    const struct {
        int Room;
        QStringList Descriptions;
    } cases[] = {{101, {QStringLiteral("Havside"), QStringLiteral("Sea side room")}}, {201, {}}, {102, {}}};
    for (const auto& c : cases) {
        TRoomFX rooms;
        rooms.SelectDescrForSummerHousePortalOTA(c.Room);
        QStringList descriptions;
        for (rooms.Open(); !rooms.Eof(); rooms.Next())
            descriptions << rooms.FieldByName(QStringLiteral("TranslatedDescription")).toString();
        EXPECT_EQ(descriptions, c.Descriptions) << c.Room;
    }
    db.Exec("INSERT INTO Address (Id, StreetName, StreetNumber, City, FK_CountryNumber) VALUES (5, 'Strandvejen', '1', "
            "'Skagen', 45)");
    db.Exec("UPDATE Rooms SET FK_AddressId = 5");
    db.Exec("INSERT INTO OTAAliases (PK_ID, Kind, FK_LookupID, FK_RequestorID, Alias) VALUES (1, 17, 201, 3, 'H-201')");
    db.Exec("INSERT INTO OTAAliases (PK_ID, Kind, FK_LookupID, FK_RequestorID, Alias) VALUES (2, 17, 101, 3, 'H-101')");
    db.Exec("INSERT INTO OTAAliases (PK_ID, Kind, FK_LookupID, FK_RequestorID, Alias) VALUES (3, 17, 102, 4, 'X-102')");
    db.Exec("INSERT INTO OTAAliases (PK_ID, Kind, FK_LookupID, FK_RequestorID, Alias) VALUES (4, 11, 103, 3, 'W-103')");
    TRoomFX portal;
    portal.SelectForSummerHousePortalOTA(3);
    QStringList aliases;
    for (portal.Open(); !portal.Eof(); portal.Next())
        aliases << portal.FieldByName(QStringLiteral("Alias")).toString() + QLatin1Char('/')
                       + portal.FieldByName(QStringLiteral("ISO_3166_A2")).toString() + QLatin1Char('/')
                       + portal.FieldByName(QStringLiteral("City")).toString();
    EXPECT_EQ(aliases, (QStringList{QStringLiteral("H-101/DK/Skagen"), QStringLiteral("H-201/DK/Skagen")}));
}

// A room's key system, else the hotel's setting (0 when the hotel has none); the
// key punchers of a room and of a hotel.
TEST_F(RoomPlans, AKeySystemComesFromTheRoomElseFromTheHotel)
{
    db.Exec("INSERT INTO KeySystem (KeySystemID, Number, SystemName) VALUES (1, 3, 'Cards')");
    db.Exec("UPDATE Rooms SET FK_KeySystemID = 1, KeyPuncher = 1 WHERE RoomNumber = 101");
    db.Exec("UPDATE Rooms SET KeyPuncher = 0 WHERE RoomNumber <> 101");
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsKeySystem, 2, 10));
    const struct {
        int Room;
        int Customer;
        int KeySystem;
    } cases[] = {{101, 20, 3}, {102, 10, 2}, {102, 20, 0}, {999, 10, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(TRoomFX::GetKeySystem(c.Room, c.Customer), c.KeySystem) << c.Room << " " << c.Customer;
    TRoomFX query;
    query.SelectKeySystem(101);
    EXPECT_EQ(RoomIds(query, QStringLiteral("Number")), QList<int>{3});
    EXPECT_TRUE(TRoomFX::KeySystemExists(1));
    EXPECT_FALSE(TRoomFX::KeySystemExists(2));
    EXPECT_TRUE(TRoomFX::HasKeyPuncher(101));
    EXPECT_FALSE(TRoomFX::HasKeyPuncher(102));
    EXPECT_FALSE(TRoomFX::HasKeyPuncher(999)) << "no such room";
    EXPECT_TRUE(TRoomFX::RoomsWithKeyPuncherExist(1));
    EXPECT_FALSE(TRoomFX::RoomsWithKeyPuncherExist(2));
    EXPECT_TRUE(TRoomFX::RoomsWithKeyPuncherExist(-1));
}

// A visible number of the hotel puts its room on the line, none clears it; a
// number the hotel has no room of is refused and the line keeps its room.
TEST_F(RoomPlans, AVisibleNumberOfTheHotelMovesTheLineAndAnUnknownOneIsRefused)
{
    const struct {
        int Visible;
        int Hotel;
        bool Changed;
        QVariant Room;
    } cases[] = {
        {11, 1, true, 102}, {0, 1, true, QVariant()}, {55, 1, false, 101}, {11, 2, false, 101}, {1, 2, true, 201},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("number %1 of hotel %2").arg(c.Visible).arg(c.Hotel).toStdString());
        ClearLines();
        AddLine(7, 101, "20240301", "", "20240305", "", 10);
        bool changed = false;
        {
            TXStateGuard work(QStringLiteral("RoomPlans.Change"));
            changed = TRoomFX::ChangeVisibleRoomNumber(work.State(), c.Visible, c.Hotel, 7);
            work.Commit();
        }
        EXPECT_EQ(changed, c.Changed);
        QSqlQuery q = db.Exec("SELECT RoomNumber FROM ReservationRoomline WHERE LineNumber = 7");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).isNull(), c.Room.isNull());
        if (!c.Room.isNull()) {
            EXPECT_EQ(q.value(0).toInt(), c.Room.toInt());
        }
    }
}

} // namespace vendrix
