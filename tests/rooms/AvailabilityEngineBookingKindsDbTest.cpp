// The availability figures of the kinds of booking, on a small hotel whose lines the
// test counts itself night by night: the rooms a group's beds keep occupied, the
// rooms sold to a course and to its attendees, the rooms sold today and the persons
// booked in allotments. Read through the program's calls (the breakdown by
// segment, point of sale and product; the kept per-night count; the night audit's
// stored rows, whose "today" is the day it begins).
//
// Hotel 1: DBL rooms 101 and 102, BED beds 111 and 112 in 101 and bed 121 in 102;
// SGL room 131. Nights 1-4 March 2024; the hotel's day is 2 March.

#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/procedures/RoomNightCounts.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace vendrix {

namespace {

// The figures of one night and room type that the kinds of booking make.
struct TKinds {
    int OccupiedGroup = 0, Attendee = 0, Course = 0, Today = 0, PaxAllotment = 0;
    bool operator==(const TKinds&) const = default;
};

std::ostream& operator<<(std::ostream& AOut, const TKinds& AKinds)
{
    return AOut << "group occ " << AKinds.OccupiedGroup << " attendee " << AKinds.Attendee << " course "
                << AKinds.Course << " today " << AKinds.Today << " allotment pax " << AKinds.PaxAllotment;
}

using TKindNights = std::map<std::pair<QString, QString>, TKinds>; // night, room type code

enum TKind { kNone, kGroup, kCourse, kAttendee, kAllotment };

// One seeded line: its reservation (a marker when 0 or below), the head's status,
// the kind of its reservation, the day it was made, the room or booked type, the stay,
// rooms and persons; a marker names the guest line whose stay made it.
struct TSeed {
    int Line;
    int Reference;
    int Status;
    TKind Kind;
    const char* Made;
    int Room;
    const char* Type;
    const char* Arrival;
    const char* Departure;
    int Rooms;
    int Adults;
    int Children;
    int MarkerOf = 0;
};

// Statuses: 0 confirmed, 3 waiting list, 5 in house, 7 cancelled.
const TSeed kSeeds[] = {
    // A group's guest on bed 111 keeps parent room 101 occupied for its stay.
    {1, 2001, 0, kGroup, "2024-02-20 09:00:00", 111, "BED", "20240301", "20240303", 1, 1, 0},
    {2, -3, 0, kNone, nullptr, 101, "DBL", "20240301", "20240303", 1, 0, 0, 1},
    // A single guest on bed 121 keeps room 102 occupied: not a group's.
    {3, 2002, 0, kNone, "2024-02-20 09:00:00", 121, "BED", "20240301", "20240302", 1, 1, 0},
    {4, -3, 0, kNone, nullptr, 102, "DBL", "20240301", "20240302", 1, 0, 0, 3},
    // A marker on bed 112 whose stay is no group guest's.
    {5, -3, 0, kNone, nullptr, 112, "BED", "20240303", "20240304", 1, 0, 0},
    // A course with two attendees, one of them cancelled.
    {6, 3001, 0, kCourse, "2024-02-01 12:00:00", 0, "DBL", "20240302", "20240304", 1, 1, 0},
    {7, 3002, 0, kAttendee, "2024-02-01 12:00:00", 0, "DBL", "20240302", "20240303", 2, 2, 0},
    {8, 3003, 7, kAttendee, "2024-02-01 12:00:00", 0, "DBL", "20240302", "20240304", 1, 1, 0},
    // Sold on the hotel's day (2 March) and on the evening before it.
    {9, 4001, 5, kNone, "2024-03-02 10:15:00", 131, "SGL", "20240301", "20240303", 1, 1, 0},
    {10, 4002, 0, kNone, "2024-03-01 23:59:00", 0, "SGL", "20240302", "20240304", 1, 1, 0},
    // The night audit of 2 March counts the 3rd as its day.
    {11, 4003, 0, kNone, "2024-03-03 08:00:00", 0, "DBL", "20240303", "20240305", 1, 2, 0},
    // Booked in allotment 1: two adults and a child, and a waiting list of four.
    {12, 5001, 0, kAllotment, "2024-02-15 10:00:00", 0, "DBL", "20240303", "20240305", 1, 2, 1},
    {13, 5002, 3, kAllotment, "2024-02-15 10:00:00", 0, "DBL", "20240301", "20240303", 1, 4, 0},
};

bool Sold(int AStatus)
{
    return AStatus == 0 || AStatus == 1 || AStatus == 2 || AStatus == 4 || AStatus == 5;
}

class AvailabilityEngineBookingKinds : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.Reservations(),
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.AllotmentLines(), &c.RoomBookingStatus()})
            db.CreateTable(*def);
        {
            TXStateGuard work(QStringLiteral("AvailabilityEngineBookingKinds.Counts"));
            TRoomNightCounts::Install(*work.State());
            work.Commit();
        }
        RegisterAvailabilityProcedures();
        db.Exec("UPDATE System SET SystemDate = '20240302' WHERE Number = 1");
        THotelSetupTX::SystemDateReload();
        types["DBL"] = AddType("DBL", 0);
        types["BED"] = AddType("BED", types["DBL"]);
        types["SGL"] = AddType("SGL", 0);
        AddRoom(101, "DBL", 0);
        AddRoom(102, "DBL", 0);
        AddRoom(111, "BED", 101);
        AddRoom(112, "BED", 101);
        AddRoom(121, "BED", 102);
        AddRoom(131, "SGL", 0);
        for (const TSeed& s : kSeeds)
            AddLine(s);
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub)"
                " VALUES (3001, 3002), (3001, 3003)");
    }

    int AddType(const char* AType, int AParent)
    {
        db.Exec("INSERT INTO RoomTypes (Type, Text, HotelNumber, ParentRoomTypeNumber) VALUES (:t, :t, 1, :p)",
                P({{"t", QString::fromLatin1(AType)}, {"p", AParent}}));
        const int number = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes");
        codes[number] = QString::fromLatin1(AType);
        return number;
    }

    void AddRoom(int AId, const char* AType, int AParent)
    {
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ParentRoomNumber)"
                " VALUES (:id, :id, 1, :t, :p)",
                P({{"id", AId}, {"t", types[AType]}, {"p", AParent > 0 ? QVariant(AParent) : QVariant()}}));
    }

    void AddLine(const TSeed& ASeed)
    {
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
                " BookedTypeNumber, ProductNumber, Adults, Children1) VALUES (:l, :a, :d, :n, :r, :t, 7, :ad, :c1)",
                P({{"l", ASeed.Line},
                   {"a", QString::fromLatin1(ASeed.Arrival)},
                   {"d", QString::fromLatin1(ASeed.Departure)},
                   {"n", ASeed.Rooms},
                   {"r", ASeed.Room > 0 ? QVariant(ASeed.Room) : QVariant()},
                   {"t", types[ASeed.Type]},
                   {"ad", ASeed.Adults},
                   {"c1", ASeed.Children}}));
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (:l, :r, 0)",
                P({{"l", ASeed.Line}, {"r", ASeed.Reference}}));
        if (ASeed.Reference <= 0)
            return;
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ReservationCreateDate)"
                " VALUES (:r, 0, :s, :m)",
                P({{"r", ASeed.Reference}, {"s", ASeed.Status}, {"m", QString::fromLatin1(ASeed.Made)}}));
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, AllotmentNumber)"
                " VALUES (:r, :t, 1, :a)",
                P({{"r", ASeed.Reference},
                   {"t", ASeed.Kind == kGroup ? 1 : 0},
                   {"a", ASeed.Kind == kAllotment ? QVariant(1) : QVariant()}}));
    }

    // The figures the seeded lines make, counted night by night: a line counts on
    // each night from its arrival to the night before its departure.
    TKindNights Recount(const char* AToday, const QString& AFirst, const QString& ALast) const
    {
        TKindNights nights;
        const auto seed = [](int ALine) -> const TSeed& {
            for (const TSeed& s : kSeeds)
                if (s.Line == ALine)
                    return s;
            throw std::out_of_range("no such line");
        };
        for (const TSeed& s : kSeeds) {
            const QDate arrival = QDate::fromString(QString::fromLatin1(s.Arrival), QStringLiteral("yyyyMMdd"));
            const QDate departure = QDate::fromString(QString::fromLatin1(s.Departure), QStringLiteral("yyyyMMdd"));
            for (QDate d = arrival; d < departure; d = d.addDays(1)) {
                const QString night = d.toString(QStringLiteral("yyyyMMdd"));
                if (night < AFirst || night > ALast)
                    continue;
                TKinds& k = nights[{night, QString::fromLatin1(s.Type)}];
                if (s.Reference <= 0) {
                    if (s.MarkerOf > 0 && seed(s.MarkerOf).Kind == kGroup)
                        k.OccupiedGroup += s.Rooms;
                    continue;
                }
                if (!Sold(s.Status))
                    continue;
                if (s.Kind == kCourse)
                    k.Course += s.Rooms;
                if (s.Kind == kAttendee)
                    k.Attendee += s.Rooms;
                if (QByteArray(s.Made).startsWith(AToday))
                    k.Today += s.Rooms;
                if (s.Kind == kAllotment)
                    k.PaxAllotment += s.Adults + s.Children;
            }
        }
        for (auto it = nights.begin(); it != nights.end();)
            it = it->second == TKinds() ? nights.erase(it) : std::next(it);
        return nights;
    }

    // The rows of an availability query summed per night and room type.
    TKindNights Read(TDataSet& AQuery) const
    {
        TKindNights nights;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            TKinds k;
            k.OccupiedGroup = AQuery.FieldByName(QStringLiteral("NumberOfOccupiedGroup")).toInt();
            k.Attendee = AQuery.FieldByName(QStringLiteral("NumberOfRoomsSoldAttendee")).toInt();
            k.Course = AQuery.FieldByName(QStringLiteral("NumberOfRoomsSoldCourse")).toInt();
            k.Today = AQuery.FieldByName(QStringLiteral("NumberOfRoomsSoldToday")).toInt();
            k.PaxAllotment = AQuery.FieldByName(QStringLiteral("PaxAllotment")).toInt();
            if (k == TKinds())
                continue;
            TKinds& sum = nights[{AQuery.FieldByName(QStringLiteral("DateStamp")).toString(),
                                  codes.at(AQuery.FieldByName(QStringLiteral("RoomTypeNumber")).toInt())}];
            sum.OccupiedGroup += k.OccupiedGroup;
            sum.Attendee += k.Attendee;
            sum.Course += k.Course;
            sum.Today += k.Today;
            sum.PaxAllotment += k.PaxAllotment;
        }
        return nights;
    }

    std::map<QByteArray, int> types;
    std::map<int, QString> codes;
};

QDateTime Day(int ADay)
{
    return QDateTime(QDate(2024, 3, ADay), QTime(0, 0));
}

} // namespace

TEST_F(AvailabilityEngineBookingKinds, EachKindOfBookingIsCountedOnTheNightsOfItsStay)
{
    TRoomBookingStatusParams p;
    p.StartDate = Day(1);
    p.EndDate = Day(4);
    TRoomBookingStatusFX broken;
    broken.OpenBetweenDates(p);
    const TKindNights expected = Recount("2024-03-02", QStringLiteral("20240301"), QStringLiteral("20240304"));
    TKinds all;
    for (const auto& [key, kinds] : expected) {
        all.OccupiedGroup += kinds.OccupiedGroup;
        all.Attendee += kinds.Attendee;
        all.Course += kinds.Course;
        all.Today += kinds.Today;
        all.PaxAllotment += kinds.PaxAllotment;
    }
    ASSERT_EQ(all, (TKinds{2, 2, 2, 2, 6})) << "the case table holds every kind";
    EXPECT_EQ(Read(broken), expected) << "broken down by segment, point of sale and product";

    // Nothing broken down: the kept per-night count gives the other figures.
    TBaseQuery kept;
    kept.SetCommand(QStringLiteral("/*AvailabilityEngineBookingKinds.Kept*/EXEC GenerateAvailability :StartDate,"
                                   " :EndDate, :OnlyAllotment, :Hotels, :Today, :Specify"));
    kept.CommandParams().Set(QStringLiteral("StartDate"), Day(1));
    kept.CommandParams().Set(QStringLiteral("EndDate"), Day(4));
    kept.CommandParams().Set(QStringLiteral("OnlyAllotment"), 0);
    kept.CommandParams().Set(QStringLiteral("Hotels"), QString());
    kept.CommandParams().Set(QStringLiteral("Today"), QString());
    kept.CommandParams().Set(QStringLiteral("Specify"), 0);
    kept.Open();
    EXPECT_EQ(Read(kept), expected) << "from the kept count";
}

TEST_F(AvailabilityEngineBookingKinds, TheNightAuditStoresTheFiguresOfTheDayItBegins)
{
    {
        TXStateGuard work(QStringLiteral("AvailabilityEngineBookingKinds.NightAudit"));
        ASSERT_TRUE(TRoomBookingStatusFX::Regenerate(work.State(), Day(2), Day(4), -1, true, rorIncluded));
        work.Commit();
    }
    TBaseQuery stored;
    stored.SetCommand(QStringLiteral("/*AvailabilityEngineBookingKinds.Stored*/SELECT * FROM RoomBookingStatus"));
    stored.Open();
    EXPECT_EQ(Read(stored), Recount("2024-03-03", QStringLiteral("20240302"), QStringLiteral("20240304")));
}

TEST_F(AvailabilityEngineBookingKinds, WithoutTheOccupiedFiguresAGroupKeepsNoRoomOccupied)
{
    TRoomBookingStatusParams p;
    p.StartDate = Day(1);
    p.EndDate = Day(2);
    p.CalculateOccupied = false;
    TRoomBookingStatusFX query;
    query.OpenBetweenDates(p);
    for (const auto& [key, kinds] : Read(query))
        EXPECT_EQ(kinds.OccupiedGroup, 0) << key.first.toStdString() << " " << key.second.toStdString();
}

} // namespace vendrix
