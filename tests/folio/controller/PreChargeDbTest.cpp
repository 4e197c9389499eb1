// Pre-charging reservation guests through the front desk's check-out form: a
// batch asks its first guest and runs the rest silently with that answer, a
// cancelled form changes nothing, a reservation the form cannot find or a head
// without name list counts as done, and hsPreChargeMainReservation pre-charges
// the head with the guest's answers.

#include "data/PoolFixture.h"
#include "folio/FolioTaskFakes.h"
#include "folio/controller/PreCharge.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QObject>

namespace vendrix {

namespace {

class PreCharge : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        Script = std::make_shared<TPreChargeScript>();
        Script->MainForm = &MainForm;
        TPreChargeForms::Install(std::make_shared<TFakePreChargeForms>(Script));
        NameLists = std::make_shared<TFakeReservationNameList>();
        TReservationNameList::Install(NameLists);
    }

    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The runs of a batch of guests of reservation 5, with the answers carried
    // from one to the next.
    void Batch(std::initializer_list<int> AGuests, TCheckoutOptions& ALeave, TCheckoutOptions& APay)
    {
        for (int guest : AGuests)
            TPreCharge::PreChargeReservation(5, guest, nullptr, ALeave, APay, ufaPreCharge);
    }

    std::shared_ptr<TPreChargeScript> Script;
    std::shared_ptr<TFakeReservationNameList> NameLists;
    QObject MainForm;
};

} // namespace

TEST_F(PreCharge, TheFirstGuestOfABatchIsAskedAndTheOthersFollowSilently)
{
    Script->PickLeave = coTomorrow;
    TCheckoutOptions leave = coNotDefined;
    TCheckoutOptions pay = coNotDefined;
    Batch({1, 2, 3}, leave, pay);
    EXPECT_EQ(Script->Runs,
              (QStringList{QStringLiteral("show 5/1 leave 2 pay 4"), QStringLiteral("silent 5/2 leave 2 pay 4"),
                           QStringLiteral("silent 5/3 leave 2 pay 4")}))
        << "shown with the whole stay preset, then the user's answer for the rest";
    EXPECT_EQ(leave, coTomorrow);
    EXPECT_EQ(pay, coWholeStay);
    EXPECT_EQ(Script->CenteredOver, (QList<QObject*>{&MainForm, &MainForm, &MainForm}));
}

TEST_F(PreCharge, ACancelledFormIsNotDoneAndLeavesTheBatchsAnswers)
{
    // Cancelled on the first guest: the batch has no answer yet, so the next
    // guest is asked again.
    Script->ShownAnswer = false;
    Script->PickLeave = coToday;
    TCheckoutOptions leave = coNotDefined;
    TCheckoutOptions pay = coNotDefined;
    Batch({1, 2}, leave, pay);
    EXPECT_EQ(Script->Runs,
              (QStringList{QStringLiteral("show 5/1 leave 1 pay 4"), QStringLiteral("show 5/2 leave 1 pay 4")}));
    EXPECT_EQ(leave, coNotDefined);
    EXPECT_EQ(pay, coNotDefined);

    TPreCharge component(nullptr, nullptr);
    component.ReferenceNumber = 5;
    component.GuestNumber = 1;
    component.GuestLeave = coWholeStay;
    component.GuestPay = coWholeStay;
    component.ShowPreChargeForm = true;
    EXPECT_FALSE(component.PreCharge());
    EXPECT_EQ(component.GuestLeave, coWholeStay) << "a cancelled form's choice is not taken";
    EXPECT_EQ(component.Pax(), 0);

    Script->ShownAnswer = true;
    EXPECT_TRUE(component.PreCharge());
    EXPECT_EQ(component.GuestLeave, coToday);
    EXPECT_EQ(component.Pax(), 2);
}

TEST_F(PreCharge, NothingToPreChargeCountsAsDone)
{
    // A reservation the form cannot find: done, and the batch still asks its
    // next guest instead of running it unasked.
    Script->Found = false;
    TCheckoutOptions leave = coNotDefined;
    TCheckoutOptions pay = coNotDefined;
    TPreCharge component(nullptr, nullptr);
    component.ReferenceNumber = 5;
    component.GuestNumber = 1;
    component.ShowPreChargeForm = true;
    EXPECT_TRUE(component.PreCharge());
    Batch({1}, leave, pay);
    EXPECT_TRUE(Script->Runs.isEmpty());
    EXPECT_EQ(leave, coNotDefined);
    Script->Found = true;
    Batch({2}, leave, pay);
    EXPECT_EQ(Script->Runs, QStringList{QStringLiteral("show 5/2 leave 4 pay 4")});

    // A head without name list only tells OnMessage.
    Script->Runs.clear();
    NameLists->Missing = {5};
    TPreCharge head(nullptr, nullptr);
    head.ReferenceNumber = 5;
    head.GuestNumber = 0;
    int told = 0;
    head.OnMessage = [&](TPreCharge* ASender) { told += ASender == &head ? 1 : 100; };
    EXPECT_TRUE(head.PreCharge());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Script->Runs.isEmpty());

    // A guest is pre-charged whatever the head's name list.
    TPreCharge guest(nullptr, nullptr);
    guest.ReferenceNumber = 5;
    guest.GuestNumber = 1;
    guest.GuestLeave = coToday;
    guest.GuestPay = coToday;
    guest.OnMessage = head.OnMessage;
    EXPECT_TRUE(guest.PreCharge());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Script->Runs, QStringList{QStringLiteral("silent 5/1 leave 1 pay 1")});
}

TEST_F(PreCharge, TheHeadIsPreChargedWithTheGuestsAnswersWhenTheHotelAsks)
{
    struct Case {
        const char* Why;
        bool Setting;
        int Guest;
        QStringList Runs;
    };
    const Case cases[] = {
        {"the setting off", false, 1, {QStringLiteral("silent 5/1 leave 3 pay 2")}},
        {"a guest with the setting on",
         true,
         1,
         {QStringLiteral("silent 5/1 leave 3 pay 2"), QStringLiteral("silent 5/0 leave 3 pay 2")}},
        {"the head itself is not charged twice", true, 0, {QStringLiteral("silent 5/0 leave 3 pay 2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        THotelSetupTX::SetSettingBool(hsPreChargeMainReservation, c.Setting, 0);
        Script->Runs.clear();
        TCheckoutOptions leave = coUntildate;
        TCheckoutOptions pay = coTomorrow;
        TPreCharge::PreChargeReservation(5, c.Guest, nullptr, leave, pay, ufaPreCharge);
        EXPECT_EQ(Script->Runs, c.Runs);
    }
}

} // namespace vendrix
