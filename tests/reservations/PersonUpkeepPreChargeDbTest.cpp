// The pre-charge of reservation 500's rows on both engines: each row before out of
// house gets its days posted and logged in one unit of work, which keeps nothing
// when a pre-charge fails or raises.

#include "MainReservationFixture.h"
#include "core/ServicePoint.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/model/ReservationFollowUps.h"
#include "schema/defs/PersonelDef.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vendrix {

namespace {

// Stands in for the follow-up log. It keeps each entry it is given and can be told to fail for one
// guest, which is how a test makes the run fail after days have been posted.
class TLoggedFollowUps : public TNoReservationFollowUps {
public:
    QList<TReservationFollowUpEntry> Written;
    int RefuseGuest = -1;
    bool Create(TDbState*, const TReservationFollowUpEntry& AEntry) override
    {
        // Kept before the answer is given, so a refused entry is in the list as well.
        Written << AEntry;
        return AEntry.GuestNumber != RefuseGuest;
    }
};

// Replaces the PostDays procedure by a body that records the call and leaves a note in the
// database. Posted tells which calls got through, Charged tells which of their effects outlived
// the unit of work.
class PersonUpkeepPreCharge : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        db.CreateTable(OrvantaDef().Personel());
        // Guests 0 and 1 come, 2 has left, 3 is cancelled.
        db.Exec("UPDATE Reservations SET Status = 0, ArrivalDate = '20240502', DepartureDate = '20240504'"
                " WHERE ReferenceNumber = 500");
        db.Exec("UPDATE Reservations SET Status = 6 WHERE ReferenceNumber = 500 AND GuestNumber = 2");
        db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 500 AND GuestNumber = 3");
        // Builds an input parameter without a value; the call itself supplies it.
        auto in = [](const char* AName, TFieldType AType) {
            return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
        };
        // The days posted: a note page 9 per call, so that a rolled-back run shows.
        TStoredProcRegistry::Register(
            QStringLiteral("PostDays"),
            {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger), in("DayProduct", ftBoolean),
             in("PostFromDateStr", ftString), in("PostToDateStr", ftString), in("UserIDNumber", ftInteger),
             in("FK_TurnoverDepartment", ftInteger), in("ChargeAllDayProducts", ftBoolean),
             in("ChargeCancellationFee", ftBoolean), in("ChargeTables", ftBoolean)},
            [this](TDbState& AState, TProcParams& AParams) {
                const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
                // Raises before anything is recorded or written, so Posted holds only the calls
                // that completed.
                if (guest == RaiseForGuest)
                    throw std::runtime_error("the posting failed");
                Posted << QStringLiteral("%1:%2-%3")
                              .arg(guest)
                              .arg(AParams.ParamByName(QStringLiteral("PostFromDateStr")).AsString(),
                                   AParams.ParamByName(QStringLiteral("PostToDateStr")).AsString());
                // The note is written through the state of the call, so it belongs to the caller's
                // unit of work and disappears with it on a rollback.
                TBaseQuery q(&AState);
                q.SetCommand(QStringLiteral("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
                                            " FK_HotelCustomerNumber, Text) VALUES (500, %1, 9, 0, 'charged')")
                                 .arg(guest));
                q.ExecSQL();
                return 0;
            });
    }
    void TearDown() override
    {
        // The registered body captures this fixture object, so it must not stay in the registry
        // once the test is over.
        TStoredProcRegistry::Unregister(QStringLiteral("PostDays"));
        TMainReservationTest::TearDown();
    }
    // The person set on the read-only state, standing on guest 3.
    std::unique_ptr<TReservationPerson> Persons()
    {
        // Standing on guest 3 matters: the row is skipped as cancelled and is not the one a run
        // would start on, so finding it current afterwards shows that the position was restored.
        auto set = std::make_unique<TReservationPerson>(nullptr);
        set->SetSearchReferenceNumber(500);
        set->Open();
        EXPECT_TRUE(set->GotoGuest(3));
        return set;
    }
    int Charged() { return Count(QStringLiteral("SELECT COUNT(*) FROM ReservationNotes WHERE NotePage = 9")); }

    QStringList Posted;
    int RaiseForGuest = -1;
    // Declared before the installer, since members are initialised in the order of declaration and
    // the installer takes this pointer.
    std::shared_ptr<TLoggedFollowUps> followUps = std::make_shared<TLoggedFollowUps>();
    TServiceInstall<TReservationFollowUps, IReservationFollowUps> followUpsInstalled{followUps};
};

TEST_F(PersonUpkeepPreCharge, EveryRowBeforeOutOfHouseIsChargedAndLogged)
{
    // The rows' stay was set to 2 to 4 May, yet the head is expected from 1 to 5 May, because its
    // dates come from its room line. Guest 1 has the dates of its own row.
    const auto set = Persons();
    EXPECT_TRUE(set->PreChargeAll());
    EXPECT_EQ(Posted, (QStringList{QStringLiteral("0:20240501-20240505"), QStringLiteral("1:20240502-20240504")}))
        << "the head by its room line, a person by its stay; guests 2 and 3 skipped";
    EXPECT_EQ(Charged(), 2) << "committed";
    ASSERT_EQ(followUps->Written.size(), 2);
    for (const TReservationFollowUpEntry& entry : followUps->Written) {
        EXPECT_EQ(entry.ReferenceNumber, 500);
        EXPECT_EQ(entry.ReservationAction, int(raChange));
        EXPECT_EQ(entry.Note, QStringLiteral("Precharge."));
        EXPECT_EQ(entry.Type, futLogReservation);
        EXPECT_EQ(entry.SubType, fustChanged);
        EXPECT_EQ(entry.SubType2, fst2Precharge);
    }
    EXPECT_EQ(set->GuestNumber(), 3) << "the row that was current";
}

// Covers both ways a run can end early: the log refuses an entry and PreChargeAll returns false,
// or the posting raises and the error reaches the caller. In both the head has already been
// charged when guest 1 fails.
TEST_F(PersonUpkeepPreCharge, AFailedOrRaisingPreChargeKeepsNothingOfTheRun)
{
    {
        // The head's entry is accepted and guest 1's refused, so a note was written before the
        // failure and must be gone afterwards.
        followUps->RefuseGuest = 1;
        const auto set = Persons();
        EXPECT_FALSE(set->PreChargeAll());
        EXPECT_EQ(Charged(), 0) << "the head's days are rolled back with the run";
        EXPECT_EQ(set->GuestNumber(), 3);
    }
    // Back to a value that matches no guest, so that the second part fails through the raised
    // error alone.
    followUps->RefuseGuest = -1;
    followUps->Written.clear();
    Posted.clear();
    RaiseForGuest = 1;
    const auto set = Persons();
    EXPECT_ANY_THROW(set->PreChargeAll());
    EXPECT_EQ(Posted, QStringList{QStringLiteral("0:20240501-20240505")});
    EXPECT_EQ(Charged(), 0) << "a raised error rolls back what was charged before it";
    // The current row is restored even when the error leaves the method.
    EXPECT_EQ(set->GuestNumber(), 3);
}

} // namespace

} // namespace vendrix
