// The availability procedures on a hand-counted hotel pair, read through the
// calls the program makes: the figures per night and room type, the vacant rooms,
// the rows per segment and point of sale, the night audit's stored rows, and the
// edge cases of the calls.
//
// Hotel 1: DBL rooms 101-104; BED beds 111 and 112 in room 101. Hotel 2: SGL
// rooms 201 and 202 (202 belongs to owner 500). Nights 1-4 March 2024:
//   line  ref      status        room/type  stay     rooms seg pos price
//   1     1000001  confirmed     101 DBL    01-03    1     1   1   100
//   2     1000002  provisional   -   DBL    02-05    1     2   1   50
//   3     1000003  guaranteed    102 DBL    01-02    1     1   2   80
//   4     1000004  waiting list  -   DBL    01-03    1     0   0   0
//   5     1000005  tentative     -   SGL    03-04    1     2   1   60
//   6     1000006  in house      201 SGL    28.2-02  1     1   1   70
//   7     1000007  out of house  202 SGL    27.2-01  1     0   0   0
//   8     1000008  cancelled     -   DBL    01-04    1     0   0   0
//   10    0        out of order  103 DBL    02-04
//   11    -2       out for serv. 102 DBL    03-05
//   12    -3       occupied      111 BED    01-03
//   13    -3       occupied      112 BED    01-03
//   14    1000010  confirmed     103 DBL    04-04 (day room)
//   15    1000011  confirmed     -   DBL    02-03    1     0   0   90  allotment 1
//   16    1000012  confirmed     202 SGL    02-04    1     0   0   0   owner 500's stay
// Allotment 1 holds DBL 2 rooms on the 2nd and 1 + 1 on the 3rd.

#include "data/XState.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "rooms/availability/RoomBookingStatusInsaleFX.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/procedures/RoomNightCounts.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomBookingStatusInsaleDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

// gtest finds PrintTo by argument-dependent lookup, so it stands in the global namespace, where
// QString lives. From inside vendrix it would not be found, and failed comparisons of night and
// room type keys would not show them as plain text.
inline void PrintTo(const QString& AText, std::ostream* AOut)
{
    *AOut << AText.toStdString();
}

namespace vendrix {

namespace {

// Reads a column by name from the client's current row. The caller positions the row first.
int Int(TBasicClient& ARows, const char* AField)
{
    return ARows.FieldByName(QLatin1String(AField)).toInt();
}

// Midnight of a day in 2024, in March unless another month is given, so Day(3) is 3 March and
// Day(1, 6) is 1 June.
QDateTime Day(int ADay, int AMonth = 3)
{
    return QDateTime(QDate(2024, AMonth, ADay), QTime(0, 0));
}

// The figures of one night and room type.
struct TNight {
    // The order of these fields matters. VacantFigures fills them by position, and the designated
    // initialisers in Expected must follow the declaration order. Moving or inserting a field
    // means changing the list in VacantFigures too, or figures land under the wrong name without a
    // compile error.
    int Sold = 0, OutOfOrder = 0, OutForService = 0, Occupied = 0, Confirmed = 0, Provisional = 0, Guaranteed = 0,
        Waiting = 0, Tentative = 0, DayRooms = 0, TotalAllotment = 0, FreeAllotment = 0;
    // The map comparisons in the tests compare nights through this operator, so a newly added
    // field takes part in them by itself.
    bool operator==(const TNight&) const = default;
};

// Lets gtest print a night in a failure message. It stands in the namespace of TNight so that the
// lookup from gtest's printer finds it. A new field has to be added here by hand to become
// visible.
std::ostream& operator<<(std::ostream& AOut, const TNight& ANight)
{
    return AOut << "sold " << ANight.Sold << " ooo " << ANight.OutOfOrder << " ofs " << ANight.OutForService << " occ "
                << ANight.Occupied << " conf " << ANight.Confirmed << " prov " << ANight.Provisional << " guar "
                << ANight.Guaranteed << " wait " << ANight.Waiting << " tent " << ANight.Tentative << " day "
                << ANight.DayRooms << " allot " << ANight.TotalAllotment << "/" << ANight.FreeAllotment;
}

using TNights = std::map<std::pair<QString, QString>, TNight>; // night, room type

// Fixture that gives each test a fresh copy of the hand-counted hotels. SetUp writes the tables,
// Expected restates the count as figures, and Figures and VacantFigures bring the engine's two
// kinds of result into the same map, so that one comparison covers every night and room type.
class AvailabilityEngine : public TSettingsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as the table creation and inserts below go through its
        // db.
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.Reservations(),
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.AllotmentLines(), &c.RoomBookingStatus(), &c.RoomBookingStatusInsale()})
            db.CreateTable(*def);
        // The per-night count is kept from the start, as the schema's upgrade makes it.
        {
            TXStateGuard work(QStringLiteral("AvailabilityEngine.Counts"));
            TRoomNightCounts::Install(*work.State());
            work.Commit();
        }
        RegisterAvailabilityProcedures();
        // The types are made in this order because BED needs the number of DBL as its parent. The
        // numbers come from the database, so the tests use these members and not fixed values.
        double_ = AddType("DBL", 1, 0);
        bed = AddType("BED", 1, double_);
        single = AddType("SGL", 2, 0);
        // Four rooms and the two beds below make six units in hotel 1, and hotel 2 adds two. The
        // tests that pass totals of 6 and 8 rely on these counts, so a room added here changes
        // their expected values.
        for (int room : {101, 102, 103, 104})
            AddRoom(room, 1, double_, 0, 0);
        AddRoom(111, 1, bed, 101, 0);
        AddRoom(112, 1, bed, 101, 0);
        AddRoom(201, 2, single, 0, 0);
        AddRoom(202, 2, single, 0, 500);

        AddLine(1, 1000001, 0, 101, double_, "20240301", "20240303", 1, 1, 100, 2);
        AddLine(2, 1000002, 1, 0, double_, "20240302", "20240305", 2, 1, 50, 1);
        AddLine(3, 1000003, 2, 102, double_, "20240301", "20240302", 1, 2, 80, 1);
        AddLine(4, 1000004, 3, 0, double_, "20240301", "20240303", 0, 0, 0, 1);
        AddLine(5, 1000005, 4, 0, single, "20240303", "20240304", 2, 1, 60, 1);
        // The stay began before the period and ends within it, so just the night of the 1st
        // counts. It is sold without adding to confirmed, provisional, guaranteed or tentative,
        // which is why SGL on the 1st expects Sold = 1 alone.
        AddLine(6, 1000006, 5, 201, single, "20240228", "20240302", 1, 1, 70, 1);
        // The departure on the 1st leaves no night inside the period. A count that took the
        // departure day for a night would give SGL 2 sold on the 1st and not 1.
        AddLine(7, 1000007, 6, 202, single, "20240227", "20240301", 0, 0, 0, 1);
        AddLine(8, 1000008, 7, 0, double_, "20240301", "20240304", 0, 0, 0, 1);
        // References of zero or below mark rooms rather than guests. AddLine writes no reservation
        // rows for them, and they feed the out of order, out for service and occupied figures.
        AddLine(10, 0, 0, 103, double_, "20240302", "20240304", 0, 0, 0, 0);
        AddLine(11, -2, 0, 102, double_, "20240303", "20240305", 0, 0, 0, 0);
        AddLine(12, -3, 0, 111, bed, "20240301", "20240303", 0, 0, 0, 0);
        AddLine(13, -3, 0, 112, bed, "20240301", "20240303", 0, 0, 0, 0);
        AddLine(14, 1000010, 0, 103, double_, "20240304", "20240304", 0, 0, 0, 1);
        AddLine(15, 1000011, 0, 0, double_, "20240302", "20240303", 0, 0, 90, 1);
        AddLine(16, 1000012, 0, 202, single, "20240302", "20240304", 0, 0, 0, 1);
        db.Exec("UPDATE ReservationMain SET AllotmentNumber = 1 WHERE REFERENCENUMBER = 1000011");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, LINK) VALUES (1, 'Owner', 500)");
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (1000012, 0, 1, 1)");
        db.Exec("INSERT INTO AllotmentLines (AllotmentNumber, DateStamp, RoomTypeNumber, InitialCount, TotalChange)"
                " VALUES (1, '20240302', :t, 2, 0)",
                P({{"t", double_}}));
        db.Exec("INSERT INTO AllotmentLines (AllotmentNumber, DateStamp, RoomTypeNumber, InitialCount, TotalChange)"
                " VALUES (1, '20240303', :t, 1, 1)",
                P({{"t", double_}}));
    }

    // Inserts a type and returns the number the database gave it. A parent of 0 means a type of
    // its own.
    int AddType(const QString& AType, int AHotel, int AParent)
    {
        db.Exec("INSERT INTO RoomTypes (Type, Text, HotelNumber, ParentRoomTypeNumber) VALUES (:t, :t, :h, :p)",
                P({{"t", AType}, {"h", AHotel}, {"p", AParent}}));
        // The highest number is the row just inserted, which holds because the numbers rise and
        // nothing else adds types during the set-up.
        const int number = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes");
        names[QString::number(number)] = AType;
        return number;
    }

    // The room id doubles as the room number. A parent of 0 is stored as NULL, while an owner of 0
    // is stored as 0.
    void AddRoom(int AId, int AHotel, int AType, int AParent, int AOwner)
    {
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ParentRoomNumber, CustomerNumber)"
                " VALUES (:id, :id, :h, :t, :p, :o)",
                P({{"id", AId},
                   {"h", AHotel},
                   {"t", AType},
                   {"p", AParent > 0 ? QVariant(AParent) : QVariant()},
                   {"o", AOwner}}));
    }

    // A room line with its head row; markers have no reservation rows.
    void AddLine(int ALine, int AReference, int AStatus, int ARoom, int AType, const char* AArrival,
                 const char* ADeparture, int ASegment, int APointOfSale, double APrice, int AAdults)
    {
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
                " BookedTypeNumber, Price, ProductNumber, Adults) VALUES (:l, :a, :d, 1, :r, :t, :p, 7, :ad)",
                P({{"l", ALine},
                   {"a", AArrival},
                   {"d", ADeparture},
                   {"r", ARoom > 0 ? QVariant(ARoom) : QVariant()},
                   {"t", AType},
                   {"p", APrice},
                   {"ad", AAdults}}));
        // The markers get this row as well, since their reference number is what tells an out of
        // order room (0) from one out for service (-2) or occupied (-3).
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (:l, :r, 0)",
                P({{"l", ALine}, {"r", AReference}}));
        if (AReference <= 0)
            return;
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT, POINTOFSALE)"
                " VALUES (:r, 0, :s, :seg, :pos)",
                P({{"r", AReference},
                   {"s", AStatus},
                   {"seg", ASegment > 0 ? QVariant(ASegment) : QVariant()},
                   {"pos", APointOfSale}}));
        // The hotel follows from the type: SGL belongs to hotel 2 and the others to hotel 1. SetUp
        // must therefore have assigned single before the first line is added.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (:r, 0, :h)",
                P({{"r", AReference}, {"h", AType == single ? 2 : 1}}));
    }

    // The expected figures (owner stays as asked).
    TNights Expected(TReportOwnerReservation AOwners = rorIncluded) const
    {
        // Room types are keyed by their number as text, in the same form as the two functions that
        // collect the engine's rows.
        const QString d = QString::number(double_), b = QString::number(bed), s = QString::number(single);
        TNights n;
        // Out of order, out for service, occupied and the allotment's rooms count
        // whoever the guests are.
        n[{"20240302", d}] = {.OutOfOrder = 1, .TotalAllotment = 2, .FreeAllotment = 1};
        n[{"20240303", d}] = {.OutOfOrder = 1, .OutForService = 1, .TotalAllotment = 2, .FreeAllotment = 2};
        n[{"20240304", d}] = {.OutForService = 1};
        n[{"20240301", b}] = {.Occupied = 2};
        n[{"20240302", b}] = {.Occupied = 2};
        // Adds guest figures to a night that may already hold marker figures or another group of
        // guests. Assigning instead would lose the out of order room of the 2nd, or one of the two
        // SGL stays of the 3rd.
        const auto add = [&](const char* ANight, const QString& AType, const TNight& AAdded) {
            TNight& f = n[{QLatin1String(ANight), AType}];
            f.Sold += AAdded.Sold;
            f.Confirmed += AAdded.Confirmed;
            f.Provisional += AAdded.Provisional;
            f.Guaranteed += AAdded.Guaranteed;
            f.Waiting += AAdded.Waiting;
            f.Tentative += AAdded.Tentative;
            f.DayRooms += AAdded.DayRooms;
        };
        // Both blocks run for rorIncluded and one of them for each other choice. SGL on the 3rd
        // shows the split: 1 tentative without the owner, 1 confirmed for the owner only, and 2
        // sold together.
        if (AOwners != rorOnly) {
            add("20240301", d, {.Sold = 2, .Confirmed = 1, .Guaranteed = 1, .Waiting = 1});
            add("20240302", d, {.Sold = 3, .Confirmed = 2, .Provisional = 1, .Waiting = 1});
            add("20240303", d, {.Sold = 1, .Provisional = 1});
            add("20240304", d, {.Sold = 1, .Provisional = 1, .DayRooms = 1});
            add("20240301", s, {.Sold = 1});
            add("20240303", s, {.Sold = 1, .Tentative = 1});
        }
        if (AOwners != rorExcluded) {
            add("20240302", s, {.Sold = 1, .Confirmed = 1});
            add("20240303", s, {.Sold = 1, .Confirmed = 1});
        }
        return n;
    }

    // Sets only the dates; the other parameters keep their defaults until a test changes them. The
    // days are taken in the order given, so a test can pass them swapped.
    TRoomBookingStatusParams Period(int AFirst, int ALast) const
    {
        TRoomBookingStatusParams p;
        p.StartDate = Day(AFirst);
        p.EndDate = Day(ALast);
        return p;
    }

    // GenerateAvailability's rows summed per night and room type.
    static TNights Figures(TRoomBookingStatusFX& AQuery)
    {
        TNights n;
        // One night and type can come in several rows, since rows are split further by segment,
        // point of sale and product, so the figures are added up. Each row creates its key even
        // when its figures are zero, so a group of nothing but zeros would fail the comparison
        // with Expected.
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            const TRoomBookingStatusAccess& r = AQuery.Properties();
            TNight& f = n[{r.DateStamp(), QString::number(r.RoomTypeNumber())}];
            f.Sold += r.SoldRooms();
            f.OutOfOrder += r.NumberOfOutOfOrder();
            f.OutForService += r.NumberOfOutForService();
            f.Occupied += r.NumberOfOccupied();
            f.Confirmed += r.NumberOfConfirmed();
            f.Provisional += r.NumberOfProvisionals();
            f.Guaranteed += r.NumberOfGuaranteed();
            f.Waiting += r.NumberOfWaitinglists();
            f.Tentative += r.NumberOfTentative();
            f.DayRooms += r.NumberOfDayrooms();
            f.TotalAllotment += r.TotalRoomsAllotment();
            f.FreeAllotment += r.FreeRoomsAllotment();
        }
        return n;
    }

    // The vacant rows per night and room type (type rows only), as figures, and
    // their vacant rooms.
    static TNights VacantFigures(TVacantRoomsFX& AQuery, std::map<std::pair<QString, QString>, int>* AVacant)
    {
        TNights n;
        TBasicClient& c = AQuery.Client();
        for (c.First(); !c.Eof(); c.Next()) {
            // Rows without a room type carry the segment or point of sale figures. They count the
            // same sold rooms again, so mixing them in would double the result.
            if (AQuery.RoomTypeNumber() < 1)
                continue;
            const std::pair<QString, QString> key{AQuery.DateStampStr(), QString::number(AQuery.RoomTypeNumber())};
            // Stored before the zero check below, so the vacant rooms also cover nights without
            // any figure, such as SGL on the 4th with its 2 free rooms.
            if (AVacant)
                (*AVacant)[key] = AQuery.Vacant();
            // Filled by position, so the calls must stay in the field order of TNight.
            TNight f{AQuery.Sold(),       AQuery.OutOfOrder(),          AQuery.OutForService(),
                     AQuery.Occupied(),   AQuery.Confirmed(),           AQuery.Provisionals(),
                     AQuery.Guaranteed(), AQuery.Waitinglists(),        AQuery.Tentative(),
                     AQuery.Dayrooms(),   AQuery.TotalRoomsAllotment(), AQuery.FreeRoomsAllotment()};
            // The vacant query returns a row even for a night on which nothing happens. Expected
            // has no entry for such a night, so it is left out here; otherwise BED on the 3rd
            // would be a difference.
            if (!(f == TNight()))
                n[key] = f;
        }
        return n;
    }

    QStringList StoredRows()
    {
        // The fixed order makes two readings comparable as plain lists. The column count is
        // repeated in the loop below and must change together with this list.
        QSqlQuery q = db.Exec("SELECT DateStamp, HotelNumber, RoomTypeNumber, SegmentNumber, PointOfSaleNumber,"
                              " ProductNumber, SoldRooms, NumberOfOutOfOrder, NumberOfOccupied, FreeRoomsAllotment"
                              " FROM RoomBookingStatus ORDER BY DateStamp, RoomTypeNumber, SegmentNumber,"
                              " PointOfSaleNumber, ProductNumber");
        QStringList rows;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < 10; ++i)
                row << q.value(i).toString();
            rows << row.join(QLatin1Char(' '));
        }
        return rows;
    }

    int double_ = 0;
    int bed = 0;
    int single = 0;
    std::map<QString, QString> names;
};

TEST_F(AvailabilityEngine, FiguresPerNightAndRoomType)
{
    // Both calls answer the same parameters and are held against the same count, so a difference
    // between the two ways of computing the figures shows up as well as a wrong total.
    for (TReportOwnerReservation owners : {rorIncluded, rorExcluded, rorOnly}) {
        TRoomBookingStatusParams p = Period(1, 4);
        p.SoldRoomType = owners;
        TRoomBookingStatusFX generated;
        generated.OpenBetweenDates(p);
        EXPECT_EQ(Figures(generated), Expected(owners)) << "owners " << owners;

        TVacantRoomsFX vacant;
        vacant.OpenVacantBetweenDates(p);
        EXPECT_EQ(VacantFigures(vacant, nullptr), Expected(owners)) << "owners " << owners;
    }
}

TEST_F(AvailabilityEngine, VacantRooms)
{
    const QString d = QString::number(double_), b = QString::number(bed), s = QString::number(single);
    // Vacant is the type's rooms less sold, out of order and occupied. DBL on the 3rd has 4 - 1 -
    // 1 = 2; with out for service taken off it is 1, and with the 2 free allotment rooms taken off
    // instead it is 0. DBL on the 2nd starts at 0 and falls to -1 with the allotment, so the
    // result is not cut off at zero.
    struct Case {
        const char* Name;
        bool OutForService;
        bool Allotment;
        // DBL, BED, SGL per night 1-4
        int Want[4][3];
    } cases[] = {
        {"plain", false, false, {{2, 0, 1}, {0, 0, 1}, {2, 2, 0}, {3, 2, 2}}},
        {"out for service taken off", true, false, {{2, 0, 1}, {0, 0, 1}, {1, 2, 0}, {2, 2, 2}}},
        {"free allotment rooms taken off", false, true, {{2, 0, 1}, {-1, 0, 1}, {0, 2, 0}, {3, 2, 2}}},
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsOOSDecreaseVacantRooms, c.OutForService, 0);
        // The setting has just been changed for this case, so cached settings are dropped before
        // the query reads it. Otherwise a case could run with the value of the one before.
        THotelSetupTX::CacheClear(true);
        TRoomBookingStatusParams p = Period(1, 4);
        p.IncludeAllotment = c.Allotment;
        TVacantRoomsFX vacant;
        vacant.OpenVacantBetweenDates(p);
        std::map<std::pair<QString, QString>, int> got;
        VacantFigures(vacant, &got);
        std::map<std::pair<QString, QString>, int> want;
        for (int night = 0; night < 4; ++night) {
            const QString key = Day(night + 1).date().toString(QStringLiteral("yyyyMMdd"));
            want[{key, d}] = c.Want[night][0];
            want[{key, b}] = c.Want[night][1];
            want[{key, s}] = c.Want[night][2];
        }
        EXPECT_EQ(got, want) << c.Name;
    }
}

TEST_F(AvailabilityEngine, SegmentAndPointOfSaleRows)
{
    struct Case {
        const char* Name;
        bool Segments;
        bool PointsOfSale;
        // night, hotel, segment or point of sale, sold
        std::set<std::tuple<QString, int, int, int>> Want;
    } cases[] = {
        {"none", false, false, {}},
        {"segments",
         true,
         false,
         {{"20240301", 1, 1, 2},
          {"20240302", 1, 1, 1},
          {"20240302", 1, 2, 1},
          {"20240303", 1, 2, 1},
          {"20240304", 1, 2, 1},
          {"20240301", 2, 1, 1},
          {"20240303", 2, 2, 1}}},
        {"points of sale",
         false,
         true,
         {{"20240301", 1, 1, 1},
          {"20240301", 1, 2, 1},
          {"20240302", 1, 1, 2},
          {"20240303", 1, 1, 1},
          {"20240304", 1, 1, 1},
          {"20240301", 2, 1, 1},
          {"20240303", 2, 1, 1}}},
    };
    for (const Case& c : cases) {
        TRoomBookingStatusParams p = Period(1, 4);
        p.IncludeSegments = c.Segments;
        p.IncludePointOfSale = c.PointsOfSale;
        TVacantRoomsFX vacant;
        vacant.OpenVacantBetweenDates(p);
        std::set<std::tuple<QString, int, int, int>> got;
        TBasicClient& rows = vacant.Client();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            // The room type rows come in all three cases, whatever is switched on. They are
            // checked and then skipped, so that just the additional rows are collected.
            if (vacant.RoomTypeNumber() >= 1) {
                // Room type rows have no segment or point of sale.
                EXPECT_EQ(vacant.SegmentNumber(), -1) << c.Name;
                EXPECT_EQ(vacant.PointOfSaleNumber(), -1) << c.Name;
                continue;
            }
            // A case switches on at most one of the two kinds. A row without a positive segment is
            // therefore a point of sale row.
            const int key = vacant.SegmentNumber() > 0 ? vacant.SegmentNumber() : vacant.PointOfSaleNumber();
            got.insert({vacant.DateStampStr(), vacant.HotelNumber(), key, vacant.Sold()});
        }
        EXPECT_EQ(got, c.Want) << c.Name;
    }
}

TEST_F(AvailabilityEngine, NightAuditRegenerateTwiceLeavesTheSameRows)
{
    // No room type 999 exists, so regenerating cannot write this row again. It is gone afterwards
    // only if the old rows of the period were deleted first.
    db.Exec("INSERT INTO RoomBookingStatus (DateStamp, HotelNumber, RoomTypeNumber, SegmentNumber, PointOfSaleNumber,"
            " ProductNumber, RequestorID, ReservationGroup, SoldRoomType, SoldRooms) VALUES ('20240302', 1, 999, 0,"
            " 0, 0, 0, 0, 2, 50)");
    // A row of another day stays.
    db.Exec("INSERT INTO RoomBookingStatus (DateStamp, HotelNumber, RoomTypeNumber, SegmentNumber, PointOfSaleNumber,"
            " ProductNumber, RequestorID, ReservationGroup, SoldRoomType, SoldRooms) VALUES ('20240310', 1, 999, 0,"
            " 0, 0, 0, 0, 2, 5)");
    QStringList first;
    // The second run starts from the rows of the first. If it added to them or left some behind,
    // the two lists would differ.
    for (int run = 0; run < 2; ++run) {
        TXStateGuard work(QStringLiteral("AvailabilityEngine.NightAudit"));
        EXPECT_TRUE(TRoomBookingStatusFX::Regenerate(work.State(), Day(1), Day(4), -1, true, rorIncluded));
        work.Commit();
        const QStringList rows = StoredRows();
        if (run == 0)
            first = rows;
        else
            EXPECT_EQ(rows, first);
    }
    // The spaces around 999 match it as a whole column of the joined text and not as part of
    // another number.
    EXPECT_FALSE(first.filter(QStringLiteral(" 999 ")).filter(QStringLiteral("20240302")).size());
    EXPECT_EQ(first.filter(QStringLiteral("20240310")).size(), 1);
    // The stored rows hold what the reading call computes.
    TRoomBookingStatusFX stored;
    // Reads the table as it stands through a statement of its own, so the comparison covers what
    // was stored and not a fresh calculation. The date limit leaves out the planted row of the
    // 10th, which Expected does not know.
    stored.SetSelectMode({smCustom});
    stored.SelectSQL().Add(QStringLiteral("/*TRoomBookingStatusFX.Test*/SELECT * FROM RoomBookingStatus"
                                          " WHERE DateStamp <= '20240304'"));
    stored.Open();
    EXPECT_EQ(Figures(stored), Expected());
}

TEST_F(AvailabilityEngine, CallEdgeCases)
{
    // Swapped dates ask for the same period.
    TRoomBookingStatusFX straight;
    straight.OpenBetweenDates(Period(1, 4));
    TRoomBookingStatusFX swapped;
    swapped.OpenBetweenDates(Period(4, 1));
    EXPECT_EQ(Figures(swapped), Figures(straight));

    // Hotel -1 is every hotel; a hotel or a list narrows.
    struct Hotels {
        int Hotel;
        const char* List;
        std::set<int> WantTypes;
    } hotels[] = {{-1, "", {double_, bed, single}},
                  {2, "", {single}},
                  {-1, "2,1", {double_, bed, single}},
                  {5, "1", {double_, bed}}};
    for (const Hotels& h : hotels) {
        TRoomBookingStatusParams p = Period(1, 4);
        p.HotelNumber = h.Hotel;
        p.HotelNumberStr = QLatin1String(h.List);
        TVacantRoomsFX vacant;
        vacant.OpenVacantBetweenDates(p);
        std::set<int> types;
        for (vacant.Client().First(); !vacant.Client().Eof(); vacant.Client().Next())
            types.insert(vacant.RoomTypeNumber());
        EXPECT_EQ(types, h.WantTypes) << h.Hotel << " " << h.List;
    }

    // A list piece that is no number never reaches a statement.
    TRoomBookingStatusParams bad = Period(1, 4);
    bad.RoomTypeNumberStr = QStringLiteral("1) OR (1=1");
    TRoomBookingStatusFX refused;
    EXPECT_THROW(refused.OpenBetweenDates(bad), EOrvantaException);

    // No rows on a night: every room is vacant.
    EXPECT_EQ(TRoomBookingStatusFX::GetVacantRooms(1, 6, Day(1, 6), false), 6);
    // Hotel 1 on the 2nd: 6 units, 3 sold, 1 out of order, 2 occupied; the allotment
    // holds 2, one of them sold to line 15, so 1 more is taken.
    EXPECT_EQ(TRoomBookingStatusFX::GetVacantRooms(1, 6, Day(2), false), 0);
    // The last argument takes the free allotment room off as well: 6 - 3 - 1 - 2 = 0, then one
    // less. The negative result is returned as it is and shows how far the hotel is overbooked.
    EXPECT_EQ(TRoomBookingStatusFX::GetVacantRooms(1, 6, Day(2), true), -1);
}

TEST_F(AvailabilityEngine, VacantRoomsPeriod)
{
    // On the 3rd, 8 units less 3 sold and 1 out of order leave 4. With out for service taken off
    // it is 3, split into 6 - 3 - 1 - 1 = 1 room and 2 beds. The 5th has no figures and still gets
    // a row with everything vacant.
    struct Case {
        const char* Name;
        bool RoomsAndBeds;
        bool OutForService;
        int WantColumns;
        QList<QList<int>> Want; // per day: vacant [, rooms, beds]
    } cases[] = {
        {"two columns", false, false, 2, {{3}, {1}, {4}, {7}, {8}}},
        {"rooms and beds", true, true, 4, {{3, 3, 0}, {1, 1, 0}, {3, 1, 2}, {6, 4, 2}, {8, 6, 2}}},
    };
    for (const Case& c : cases) {
        // All hotels: 8 units, 6 of them rooms (DBL, SGL), 2 beds.
        std::unique_ptr<TRowSet> days = TRoomBookingStatusFX::GetVacantRoomsPeriod(
            Day(1), Day(5), -1, 8, false, c.OutForService, c.RoomsAndBeds, 6, 2);
        EXPECT_EQ(days->FieldCount(), c.WantColumns) << c.Name;
        QList<QList<int>> got;
        for (days->First(); !days->Eof(); days->Next()) {
            QList<int> row;
            // Column 0 is not compared. WantColumns includes it, which is why two columns give one
            // value a day and four give three.
            for (int i = 1; i < days->FieldCount(); ++i)
                row << days->FieldValue(i).toInt();
            got << row;
        }
        EXPECT_EQ(got, c.Want) << c.Name;
    }
}

TEST_F(AvailabilityEngine, SoldRoomsPeriod)
{
    const int d = double_, b = bed;
    // Here sold takes in the out of order and occupied units: DBL on the 2nd is 3 + 1 = 4, and BED
    // is 2 from its occupied beds alone. The free allotment room brings DBL to 5 that night. The
    // room out for service on the 3rd is not counted. BED on the 3rd appears with 0 because empty
    // nights are asked for.
    struct Case {
        const char* Name;
        bool Allotment;
        bool Empty;
        QString Types;
        QList<std::tuple<QString, int, int>> Want;
    } cases[] = {
        {"every type with empty nights",
         false,
         true,
         QString(),
         {{"20240301", d, 2},
          {"20240301", b, 2},
          {"20240302", d, 4},
          {"20240302", b, 2},
          {"20240303", d, 2},
          {"20240303", b, 0}}},
        {"one type with the allotment's free rooms",
         true,
         false,
         QString::number(d),
         {{"20240301", d, 2}, {"20240302", d, 5}, {"20240303", d, 4}}},
    };
    for (const Case& c : cases) {
        // Got and wanted are lists, so the order counts too: by night, then DBL before BED.
        TRowSet rows;
        TRoomBookingStatusFX::GetSoldRoomsPeriod(rows, 1, Day(1), Day(3), c.Allotment, c.Empty, c.Types);
        QList<std::tuple<QString, int, int>> got;
        for (rows.First(); !rows.Eof(); rows.Next())
            got << std::tuple<QString, int, int>{rows.FieldValue(0).toString(), rows.FieldValue(1).toInt(),
                                                 rows.FieldValue(2).toInt()};
        EXPECT_EQ(got, c.Want) << c.Name;
    }
}

TEST_F(AvailabilityEngine, SoldRoomsPeriodIntoAnAvailabilityQuery)
{
    // The hand-counted figures of hotel 1 (DBL and BED) folded by the filter's key:
    // the out-of-order rooms and the sold ones, with the allotments' free rooms when asked.
    const TNights nights = Expected();
    const QString hotelTypes[] = {QString::number(double_), QString::number(bed)};
    for (const TRoomBookingStatusFilter filter : {rbsfNone, rbsfRoomType}) {
        for (const bool allotment : {false, true}) {
            std::map<std::pair<QString, QString>, std::pair<int, int>> want; // night, type: sold, out of order
            // Expected covers both hotels and four nights, while the calls below ask for hotel 1
            // and three. Comparing the nights as text works because they are written as year,
            // month and day.
            for (const auto& [key, f] : nights) {
                if (key.first > QLatin1String("20240303")
                    || !std::count(std::begin(hotelTypes), std::end(hotelTypes), key.second))
                    continue;
                // Without a filter the type part of the key stays empty, so DBL and BED fold into
                // one entry per night. With rbsfRoomType each keeps its own.
                auto& w = want[{key.first, filter == rbsfRoomType ? key.second : QString()}];
                w.first += f.Sold + (allotment ? f.FreeAllotment : 0);
                w.second += f.OutOfOrder;
            }
            TRoomBookingStatusFX target;
            TRoomBookingStatusFX::GetSoldRoomsPeriod(target, 1, Day(1), Day(3), allotment, filter);
            std::map<std::pair<QString, QString>, std::pair<int, int>> got;
            TBasicClient& rows = target.Client();
            for (rows.First(); !rows.Eof(); rows.Next()) {
                auto& g = got[{rows.FieldByName(QStringLiteral("DateStamp")).toString(),
                               filter == rbsfRoomType ? rows.FieldByName(QStringLiteral("RoomTypeNumber")).toString()
                                                      : QString()}];
                // An entry just created holds two zeros. A second row for the same key would find
                // the figures of the first one here and fail.
                EXPECT_EQ(g, std::make_pair(0, 0)) << "one row per key";
                g = {Int(rows, "SoldRooms"), Int(rows, "NumberOfOutOfOrder")};
            }
            // A row of two zeros may be present on one side and absent on the other, as for BED,
            // whose occupied beds are in neither figure. Such entries are dropped from both maps
            // when the other side lacks them; entries with a figure stay and are compared.
            for (auto it = got.begin(); it != got.end();)
                it = it->second == std::make_pair(0, 0) && !want.count(it->first) ? got.erase(it) : std::next(it);
            for (auto it = want.begin(); it != want.end();)
                it = it->second == std::make_pair(0, 0) && !got.count(it->first) ? want.erase(it) : std::next(it);
            EXPECT_EQ(got, want) << "filter " << filter << " allotment " << allotment;
        }
    }
    // By product: every guest line sells product 7; out-of-order rooms and the
    // allotments' free rooms belong to no product.
    TRoomBookingStatusFX byProduct;
    TRoomBookingStatusFX::GetSoldRoomsPeriod(byProduct, 1, Day(2), Day(2), true, rbsfProduct);
    std::map<int, std::pair<int, int>> products;
    TBasicClient& productRows = byProduct.Client();
    for (productRows.First(); !productRows.Eof(); productRows.Next())
        products[Int(productRows, "ProductNumber")] = {Int(productRows, "SoldRooms"),
                                                       Int(productRows, "NumberOfOutOfOrder")};
    const TNight d2 = nights.at({"20240302", QString::number(double_)});
    EXPECT_EQ(products[7], std::make_pair(d2.Sold, 0));
    EXPECT_EQ(products[0], std::make_pair(d2.FreeAllotment, d2.OutOfOrder));
    // A target that holds rows already has the figures added to them.
    TRoomBookingStatusFX twice;
    TRoomBookingStatusFX::GetSoldRoomsPeriod(twice, 1, Day(2), Day(2), false, rbsfNone);
    TRoomBookingStatusFX::GetSoldRoomsPeriod(twice, 1, Day(2), Day(2), false, rbsfNone);
    // Both calls must meet in one row. The second one finds the row of the first by its key and
    // raises it, so sold goes from 3 to 6 and out of order from 1 to 2.
    ASSERT_EQ(twice.Client().RecordCount(), 1);
    twice.Client().First();
    EXPECT_EQ(Int(twice.Client(), "SoldRooms"), 2 * d2.Sold);
    EXPECT_EQ(Int(twice.Client(), "NumberOfOutOfOrder"), 2 * d2.OutOfOrder);
}

TEST_F(AvailabilityEngine, SetterOnAClosedQueryDoesNothing)
{
    TVacantRoomsFX vacant;
    // The query has not been opened yet, so there is no row to write to. The setters have to
    // return quietly instead of raising an error.
    EXPECT_NO_THROW(vacant.SetSold(5));
    EXPECT_NO_THROW(vacant.SetVacant(5));
    vacant.OpenVacantBetweenDates(Period(1, 1));
    TBasicClient& rows = vacant.Client();
    rows.First();
    // On an open query the change goes through Edit and Post like any other edit of the client.
    rows.Edit();
    vacant.SetSold(9);
    rows.Post();
    EXPECT_EQ(vacant.Sold(), 9);
    // The original value stays as it was read. No type sells 9 rooms on the 1st, so the two can be
    // equal only if the setter overwrote the original.
    EXPECT_NE(vacant.SoldOrig(), 9);
}

TEST_F(AvailabilityEngine, InventoryByCountType)
{
    TRoomBookingStatusFX inventory;
    // This call prepares the query for one day of hotel 1, and Open then fetches the rows, so the
    // two belong in this order.
    inventory.OTAGetInventoryByCountType(Day(3), Day(3), 1);
    inventory.Open();
    std::map<std::pair<int, int>, int> got; // room type, count type
    for (inventory.First(); !inventory.Eof(); inventory.Next())
        got[{inventory.GetAsInteger(QStringLiteral("RoomTypeNumber")),
             inventory.GetAsInteger(QStringLiteral("CountType"))}] = inventory.GetAsInteger(QStringLiteral("Count"));
    // DBL on the 3rd: 4 rooms, 1 sold, 1 out of order, 1 out for service; BED: 2 beds free.
    const std::map<std::pair<int, int>, int> want{{{double_, 1}, 4}, {{double_, 2}, 1}, {{double_, 4}, 1},
                                                  {{double_, 6}, 1}, {{bed, 1}, 2},     {{bed, 2}, 2},
                                                  {{bed, 4}, 0},     {{bed, 6}, 0}};
    EXPECT_EQ(got, want);
}

TEST_F(AvailabilityEngine, InSaleRows)
{
    // Hotel 1 has a row on the 1st and one on the 2nd, and hotel 2 has one on the 1st. This gives
    // 3 rows for both hotels over two days, 2 for hotel 1 and 1 for the 2nd alone.
    for (const char* row : {"('20240301', 1, 3, 2)", "('20240302', 1, 3, 1)", "('20240301', 2, 4, 1)"})
        db.Exec(QStringLiteral("INSERT INTO RoomBookingStatusInsale (DateStamp, HotelNumber, SoldRoomType, SoldRooms)"
                               " VALUES %1")
                    .arg(QLatin1String(row)));
    struct Case {
        const char* Name;
        int Hotel;
        const char* List;
        int First, Last;
        int WantRows;
    } cases[] = {
        {"two hotels read every hotel", -1, "1,2", 1, 2, 3},
        {"one hotel", 1, "", 1, 2, 2},
        {"one day", -1, "", 2, 2, 1},
        {"a listed hotel", -1, "2", 1, 4, 1},
    };
    for (const Case& c : cases) {
        TRoomBookingStatusParams p = Period(c.First, c.Last);
        // A hotel of -1 sets no limit by itself, so in the last case the list alone narrows the
        // result to the single row of hotel 2.
        p.HotelNumber = c.Hotel;
        p.HotelNumberStr = QLatin1String(c.List);
        TRoomBookingStatusInsaleFX insale;
        insale.OpenBetweenDates(p);
        EXPECT_EQ(insale.Client().RecordCount(), c.WantRows) << c.Name;
    }
}

} // namespace

} // namespace vendrix
