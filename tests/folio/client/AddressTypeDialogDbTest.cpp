// The rules of the address type dialog on reservation 5's guest folio: the caption
// by the payment, the split-bill labels, the head side offered only where the hotel
// asks for it (else the guest side alone, 315 pixels wide), and what a choice writes,
// runs and saves on each side and by Enter.

#include "FolioManagerFixture.h"
#include "folio/client/AddressTypeChooser.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

namespace vendrix {

namespace {

// Counts the saves instead of writing.
class TCountingChooser : public TAddressTypeChooser {
public:
    using TAddressTypeChooser::TAddressTypeChooser;
    // Starts at 0 with each new chooser, so counts do not carry over between the rounds of a loop.
    int Saves = 0;

protected:
    // The chooser's own code reaches this through the virtual call, so the rules on when to save
    // run unchanged.
    void SaveFolio() override { ++Saves; }
};

// Every test loads the real guest folio through GuestFolio, puts a chooser on it and checks the
// folio's payment entry, which is where a choice is written. The setting for the head side is the
// state the tests share.
class AddressTypeDialog : public TFolioManagerTest {
protected:
    void TearDown() override
    {
        // Two tests end with the setting on True, so it is put back while the base's set-up still
        // stands.
        THotelSetupTX::SetSetting(hsMainResAddressTypesOnTransfer, QStringLiteral("False"), 0);
        TFolioManagerTest::TearDown();
    }

    // Reservation 5's guest 1 on folio 6.
    std::unique_ptr<TFolioXX> GuestFolio()
    {
        auto controller = TFolioXX::CreateNew(Item(ftRoom, 5, 1, 6));
        // An ASSERT cannot be used in a function that returns a value, so a failure is noted here
        // and the callers stop on the empty pointer.
        EXPECT_TRUE(controller);
        if (controller)
            controller->LoadData();
        return controller;
    }

    // Gives the zero-based row of an address type, or -1 if the list lacks it. It moves the list's
    // current row while searching.
    static int Row(TRowSet& AList, int AType)
    {
        for (int row = 0; row < AList.RecordCount(); ++row) {
            AList.SetRecNo(row);
            if (AList.FieldByName(QStringLiteral("Type")).toInt() == AType)
                return row;
        }
        return -1;
    }
};

TEST_F(AddressTypeDialog, TheCaptionSplitLabelsAndSidesFollowThePaymentTheSplitBillAndTheSetting)
{
    db.Exec("INSERT INTO SplitBill (Name, Text, SortNumber, MarkAsDeleted) VALUES ('Firm pays', 'drinks', 1, 0)");
    // Guest 1 alone gets the split bill, which is why the main side is expected without one.
    db.Exec("UPDATE Reservations SET SPLITBILL = (SELECT MAX(SplitBillNumber) FROM SplitBill)"
            " WHERE ReferenceNumber = 5 AND GuestNumber = 1");
    const struct {
        const char* Why;
        TPaymentType Payment;
        bool HeadSide;
        const char* Caption;
        bool ShowMain;
        int Width;
    } cases[] = {
        {"a new folio, head side not offered", ptNotDefined, false, "Create New Folio", false, 315},
        {"a transfer, head side not offered", ptTransfer, false, "Transfer to ref. 5", false, 315},
        {"a transfer with the head side", ptTransfer, true, "Transfer to ref. 5", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMainResAddressTypesOnTransfer,
                                              c.HeadSide ? QStringLiteral("True") : QStringLiteral("False"), 0));
        auto folio = GuestFolio();
        ASSERT_TRUE(folio);
        // The payment type is set before Bind, since the caption is made from it.
        folio->FolioMX().PaymentDataFolio().PaymentType = c.Payment;
        TAddressTypeChooser chooser(*folio);
        const TAddressTypeView view = chooser.Bind();
        EXPECT_EQ(view.Caption, QLatin1String(c.Caption));
        EXPECT_EQ(view.ShowMain, c.ShowMain);
        EXPECT_EQ(view.Width, c.Width);
        EXPECT_EQ(chooser.GuestAlone(), !c.ShowMain);
        EXPECT_EQ(view.SubLabel, QStringLiteral("Sub reservation"));
        EXPECT_EQ(view.SubSplit, QStringLiteral("Firm pays (drinks)"));
        // The hint joins label and split text with a colon, and is the bare label where there is
        // no split text.
        EXPECT_EQ(view.SubHint, QStringLiteral("Sub reservation: Firm pays (drinks)"));
        // The head names no split bill: its label stays, its split text is empty.
        EXPECT_EQ(view.MainLabel, QStringLiteral("Main reservation"));
        EXPECT_EQ(view.MainSplit, QString());
        EXPECT_EQ(view.MainHint, QStringLiteral("Main reservation"));
        EXPECT_EQ(chooser.GuestList().RecordCount(), 4);
    }
}

TEST_F(AddressTypeDialog, AGuestChoiceSavesOnlyWithAnActionAHeadChoiceClearsGuestAndRoomAndAlwaysSaves)
{
    auto folio = GuestFolio();
    ASSERT_TRUE(folio);
    TPaymentData& entry = folio->FolioMX().PaymentDataFolio();
    int actions = 0;
    // The payment entry outlives the round, so guest and room are filled again each time; chooser
    // and action count start afresh.
    for (const bool withAction : {false, true}) {
        SCOPED_TRACE(withAction ? "with an action" : "without an action");
        // An empty function stands for a folio that has no action.
        folio->OnAddressTypeClick = withAction ? std::function<void(TFolioXX*)>([&](TFolioXX*) { ++actions; })
                                               : std::function<void(TFolioXX*)>();
        actions = 0;
        TCountingChooser chooser(*folio);
        chooser.Bind();

        // Values other than 0 let the checks tell a kept guest and room from cleared ones.
        entry.GuestNumber = 1;
        entry.RoomNumber = 101;
        ASSERT_TRUE(chooser.ChooseGuest(Row(chooser.GuestList(), atCompany)));
        EXPECT_EQ(entry.AddressType, atCompany);
        EXPECT_EQ(entry.GuestNumber, 1);
        EXPECT_EQ(entry.RoomNumber, 101);
        EXPECT_EQ(actions, withAction ? 1 : 0);
        EXPECT_EQ(chooser.Saves, withAction ? 1 : 0);

        ASSERT_TRUE(chooser.ChooseMain(Row(chooser.MainList(), atGuest)));
        EXPECT_EQ(entry.AddressType, atGuest);
        EXPECT_EQ(entry.GuestNumber, 0);
        EXPECT_EQ(entry.RoomNumber, 0);
        EXPECT_EQ(actions, withAction ? 2 : 0);
        // The count runs on from the guest choice: 0 + 1 without an action, 1 + 1 with one.
        EXPECT_EQ(chooser.Saves, withAction ? 2 : 1);

        // The row is refused before anything is saved, so the count stays.
        EXPECT_FALSE(chooser.ChooseGuest(17)) << "a row outside the list chooses nothing";
        EXPECT_EQ(chooser.Saves, withAction ? 2 : 1);
    }
}

TEST_F(AddressTypeDialog, EnterChoosesWithoutSavingOnlyWhileTheGuestSideIsAlone)
{
    for (const bool headSide : {false, true}) {
        SCOPED_TRACE(headSide ? "both sides" : "guest side alone");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMainResAddressTypesOnTransfer,
                                              headSide ? QStringLiteral("True") : QStringLiteral("False"), 0));
        auto folio = GuestFolio();
        ASSERT_TRUE(folio);
        int actions = 0;
        folio->OnAddressTypeClick = [&](TFolioXX*) { ++actions; };
        // Starting from atNone shows whether Enter wrote a type.
        folio->FolioMX().PaymentDataFolio().AddressType = atNone;
        TCountingChooser chooser(*folio);
        chooser.Bind();
        // With both sides shown Enter answers false and changes nothing. Alone, it writes the type
        // and runs the action once.
        EXPECT_EQ(chooser.EnterKey(Row(chooser.GuestList(), atAgency)), !headSide);
        EXPECT_EQ(folio->FolioMX().PaymentDataFolio().AddressType, headSide ? atNone : atAgency);
        EXPECT_EQ(actions, headSide ? 0 : 1);
        // This is where Enter differs from ChooseGuest, which saves when there is an action.
        EXPECT_EQ(chooser.Saves, 0);
    }
}

} // namespace

} // namespace vendrix
