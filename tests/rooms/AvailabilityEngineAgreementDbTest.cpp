// Vacant and sold rooms asked every way on one hotel (AvailabilityAgreementFixture.h):
// the procedure GetVacantRooms and the class functions of TRoomBookingStatusFX give
// one vacant figure with and without the allotments, a room booked against an
// allotment is sold once, the allotment's booked rooms are the sold ones whatever
// the status, and the room type manager's candidates are counted night by night.

#include "AvailabilityAgreementFixture.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeMX.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace vendrix {

namespace {

using THotel = TAvailabilityAgreementHotel;

QDateTime Day(int ADay)
{
    return QDateTime(QDate(2024, 3, ADay), QTime(0, 0));
}

// The map key for a night; it has to match the date text the queries return, or equal figures
// would land under different keys.
QString Night(int ADay)
{
    return Day(ADay).date().toString(QStringLiteral("yyyyMMdd"));
}

// Holds one reader for each way of asking. The four vacancy readers return the same shape, night
// to vacant rooms, so a test can compare each with one expected map; a missing or extra night
// fails just like a wrong figure. Figures goes one level deeper, to a single room type on a single
// night.
class AvailabilityEngineAgreement : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        THotel::Build(db);
        RegisterAvailabilityProcedures();
        TRoomTypeFX::ReloadShared();
    }

    // The hotel's vacant rooms per night of 1-4 March, each way.
    static std::map<QString, int> ByProcedure(bool AAllotment)
    {
        // The rows are split by room type, so the night's figure is a sum. Rows with a type number
        // below 1 are left out of it.
        TRoomBookingStatusParams p;
        p.StartDate = Day(1);
        p.EndDate = Day(4);
        p.HotelNumber = THotel::kHotel;
        p.IncludeAllotment = AAllotment;
        TVacantRoomsFX vacant;
        vacant.OpenVacantBetweenDates(p);
        std::map<QString, int> nights;
        TBasicClient& rows = vacant.Client();
        for (rows.First(); !rows.Eof(); rows.Next())
            if (vacant.RoomTypeNumber() >= 1)
                nights[vacant.DateStampStr()] += vacant.Vacant();
        return nights;
    }

    // Asks once per night and passes the hotel's unit count in, so each night is worked out on its
    // own rather than from a period.
    static std::map<QString, int> ByNight(bool AAllotment)
    {
        std::map<QString, int> nights;
        for (int day = 1; day <= 4; ++day)
            nights[Night(day)] = TRoomBookingStatusFX::GetVacantRooms(THotel::kHotel, THotel::kUnits, Day(day),
                                                                      AAllotment);
        return nights;
    }

    static std::map<QString, int> ByPeriod(bool AAllotment)
    {
        const std::unique_ptr<TRowSet> days = TRoomBookingStatusFX::GetVacantRoomsPeriod(
            Day(1), Day(4), THotel::kHotel, THotel::kUnits, AAllotment, false, false, THotel::kUnits, 0);
        std::map<QString, int> nights;
        // Column 0 is the date and column 1 the vacant rooms. The value is assigned, not added, so
        // this relies on one row per night.
        for (days->First(); !days->Eof(); days->Next())
            nights[days->FieldValue(0).toDateTime().date().toString(QStringLiteral("yyyyMMdd"))] = days->FieldValue(1)
                                                                                                       .toInt();
        return nights;
    }

    // The units less what the sold figures say is not available.
    static std::map<QString, int> BySold(bool AAllotment)
    {
        TRowSet rows;
        TRoomBookingStatusFX::GetSoldRoomsPeriod(rows, THotel::kHotel, Day(1), Day(4), AAllotment, true, QString());
        std::map<QString, int> nights;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            // try_emplace sets the full unit count only the first time a night appears; further
            // rows of that night keep subtracting from it. A night without a row would be missing
            // from the map, so 4 March, with nothing sold, must still have one.
            auto [night, added] = nights.try_emplace(rows.FieldValue(0).toString(), THotel::kUnits);
            night->second -= rows.FieldValue(2).toInt();
        }
        return nights;
    }

    // GenerateAvailability's figures of one room type and night.
    static std::map<QString, int> Figures(int AType, int ADay)
    {
        TRoomBookingStatusParams p;
        // Start and end are the same day, which asks for exactly that one night.
        p.StartDate = p.EndDate = Day(ADay);
        p.HotelNumber = THotel::kHotel;
        TRoomBookingStatusFX status;
        status.OpenBetweenDates(p);
        // The four keys start at zero, so a night without rows for the type still compares as
        // zeros and at() finds its key.
        std::map<QString, int> figures{{"sold", 0}, {"waiting", 0}, {"held", 0}, {"free", 0}};
        for (status.First(); !status.Eof(); status.Next()) {
            const TRoomBookingStatusAccess& row = status.Properties();
            // A type may come in several rows for the same night, so the matching ones are added
            // up.
            if (row.RoomTypeNumber() != AType)
                continue;
            figures["sold"] += row.SoldRooms();
            figures["waiting"] += row.NumberOfWaitinglists();
            figures["held"] += row.TotalRoomsAllotment();
            figures["free"] += row.FreeRoomsAllotment();
        }
        return figures;
    }
};

TEST_F(AvailabilityEngineAgreement, TheProcedureAndTheClassFunctionsGiveOneVacantFigure)
{
    struct Case {
        const char* Name;
        bool Allotment;
        int Vacant; // each night of 1-3 March
    } cases[] = {
        {"without the allotment", false, 4},
        {"the allotment's free room taken off once", true, 3},
    };
    for (const Case& c : cases) {
        // The stays end before the night of 4 March, so all units are vacant there with or without
        // the allotment.
        const std::map<QString, int> want{
            {Night(1), c.Vacant}, {Night(2), c.Vacant}, {Night(3), c.Vacant}, {Night(4), THotel::kUnits}};
        EXPECT_EQ(ByProcedure(c.Allotment), want) << c.Name << ": the procedure GetVacantRooms";
        EXPECT_EQ(ByNight(c.Allotment), want) << c.Name << ": GetVacantRooms";
        EXPECT_EQ(ByPeriod(c.Allotment), want) << c.Name << ": GetVacantRoomsPeriod";
        EXPECT_EQ(BySold(c.Allotment), want) << c.Name << ": GetSoldRoomsPeriod";
    }
}

TEST_F(AvailabilityEngineAgreement, ARoomBookedAgainstAnAllotmentIsSoldOnce)
{
    for (int day = 1; day <= 3; ++day) {
        // The booked room moves from free to sold within the two held ones: 1 sold + 1 free = 2
        // held.
        const std::map<QString, int> want{{"sold", 1}, {"waiting", 1}, {"held", 2}, {"free", 1}};
        EXPECT_EQ(Figures(THotel::kDouble, day), want) << "DBL on the " << day << "th";
    }
    TRowSet rows;
    TRoomBookingStatusFX::GetSoldRoomsPeriod(rows, THotel::kHotel, Day(1), Day(1), true, false,
                                             QString::number(THotel::kDouble));
    ASSERT_TRUE(!rows.Eof());
    // Adding the whole allotment to the sold room would give 1 + 2 = 3; only its free room may be
    // added, 1 + 1 = 2.
    EXPECT_EQ(rows.FieldValue(2).toInt(), 2) << "the booked room and the free one, not the booked one again";
}

TEST_F(AvailabilityEngineAgreement, AnAllotmentsBookedRoomsAreTheSoldOnesWhateverTheStatus)
{
    struct Case {
        int Status;
        bool Sold;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, true}, {5, true}, {6, false}, {7, false}, {8, false}};
    for (const Case& c : cases) {
        // The same booking is rewritten for each case, so the status is the only thing that
        // differs between them.
        db.Exec("UPDATE Reservations SET Status = :s WHERE ReferenceNumber = :r",
                P({{"s", c.Status}, {"r", THotel::kConfirmedOnAllotment}}));
        TXStateGuard work(QStringLiteral("AvailabilityEngineAgreement.Booked"));
        const int booked = AllotmentBookedRooms(*work.State(), THotel::kAllotment, THotel::kDouble, Day(2).date());
        const std::map<QString, int> figures = Figures(THotel::kDouble, 2);
        EXPECT_EQ(booked, c.Sold ? 1 : 0) << "status " << c.Status;
        EXPECT_EQ(figures.at("sold"), booked) << "status " << c.Status;
        // The sum must hold on both sides of the status: 1 sold + 1 free while the booking counts,
        // 0 + 2 once it does not.
        EXPECT_EQ(figures.at("sold") + figures.at("free"), 2) << "status " << c.Status << ": the allotment's rooms";
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own on the same hotel.
class RoomTypeManagerAvailableOnDate : public AvailabilityEngineAgreement {};

TEST_F(RoomTypeManagerAvailableOnDate, ATypeIsOfferedOnlyWhenEveryNightHasARoom)
{
    const QString twin = QString::number(THotel::kTwin);
    const QString dbl = QString::number(THotel::kDouble);
    // Change runs before the question is asked. Candidates and Want are comma-separated room type
    // numbers, and an empty Want means that no type is offered.
    struct Case {
        const char* Name;
        std::function<void()> Change;
        bool Allotment;
        QString Candidates;
        QString Want;
    };
    // The added stays cover only the night of the 2nd. DBL has four rooms: two sold and the free
    // allotment room leave one, three sold and that room leave none, and the type is dropped
    // although the 1st still has space. Without the allotment, three sold leave one again. The
    // order of the cases therefore matters, since the stays pile up.
    const Case cases[] = {
        {"one of two TWN sold each night", [] {}, false, twin, twin},
        {"DBL with its free allotment room", [] {}, true, dbl, dbl},
        {"two DBL sold on the 2nd and the free allotment room leave one",
         [this] { THotel::AddStay(db, 1000005, 0, THotel::kDouble, 0, "20240302", "20240303", 0); }, true, dbl, dbl},
        {"DBL full on the 2nd: three sold and the free allotment room",
         [this] { THotel::AddStay(db, 1000006, 0, THotel::kDouble, 0, "20240302", "20240303", 0); }, true, dbl,
         QString()},
        {"the same without the allotment", [] {}, false, dbl, dbl},
        {"both TWN sold on the 2nd",
         [this] { THotel::AddStay(db, 1000007, 0, THotel::kTwin, 112, "20240302", "20240303", 0); }, false,
         twin + QLatin1Char(',') + dbl, dbl},
    };
    // Each case builds on the ones before it.
    for (const Case& c : cases) {
        c.Change();
        // RoomTypesAvailableOnDate takes no allotment argument; it follows this hotel setting, so
        // each case has to write it first.
        THotelSetupTX::SetSettingBool(hsVacantRoomsInclAllotment, c.Allotment, 0);
        // Must come after the write and before the call, or the answer could still follow the
        // setting of the previous case.
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TRoomTypeMX::RoomTypesAvailableOnDate(99, c.Candidates, Day(1), Day(3), THotel::kHotel), c.Want)
            << c.Name;
    }
}

} // namespace

} // namespace vendrix
