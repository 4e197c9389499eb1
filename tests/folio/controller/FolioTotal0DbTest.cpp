// Closing folios straight from a list: a sale or invoice folio once every line is
// billed or its balance is zero (with hsTotal0WithoutBill), a due room guest after
// its meters are settled and the front desk checked it out, all in one unit of
// work; and the bulk close, which lets no folio close over a card still charged or
// an authorisation the card system would not let go.

#include "FolioManagerFixture.h"
#include "FakeCardTerminal.h"
#include "folio/FolioTaskFakes.h"
#include "folio/controller/FolioTX.h"
#include "folio/controller/VendrixUtilityMX.h"

#include <optional>

namespace vendrix {

namespace {

// A card system whose charged-only count and cancel answer a test sets per
// reservation guest (or folio and -1), keeping the cancels it was asked.
class TKeyedCardTerminal : public TFakeCardTerminal {
public:
    using TFakeCardTerminal::TFakeCardTerminal;
    // A key no test has set counts as 0 charged-only transactions, so a fresh terminal blocks no
    // close until a test enters a count.
    int ChargedOnlyTransactionCount(int AReference, int AGuest) override
    {
        return ChargedOnly.value({AReference, AGuest}, 0);
    }
    bool CancelUnusedCreditCards(int AReference, int AGuest, int, int) override
    {
        // The request is recorded before the answer is worked out, so a refused key also appears
        // in Cancels. The bulk close test relies on this to find the refused key last in the list.
        Cancels << std::pair{AReference, AGuest};
        return !Refused.contains({AReference, AGuest});
    }
    QMap<std::pair<int, int>, int> ChargedOnly;
    QList<std::pair<int, int>> Refused;
    QList<std::pair<int, int>> Cancels;
};

// Fixture that puts a fake front desk and fake meters in place for each test. A card terminal is
// added only by the tests that call for one. Results are read back from the database, so a test
// compares what Total0 returned with what was really stored.
class ZeroTotalClose : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        FrontDesk = std::make_shared<TFakeFrontDeskCheckout>();
        Meters = std::make_shared<TFakeRoomMeters>();
        TFrontDeskCheckout::Install(FrontDesk);
        TRoomMeters::Install(Meters);
        // Departures are set relative to the hotel's system date, not the computer's clock, so
        // "due today" means the same on whatever day the tests run.
        Today = QDateTime(THotelSetupTX::SystemDateGet(), QTime(11, 0));
    }

    void TearDown() override
    {
        // The card terminal is installed globally, so it is removed here to keep one test's keys
        // and refusals out of the next.
        TCreditCardDLL::Install(nullptr);
        TFolioManagerTest::TearDown();
    }

    // Each call replaces the installed terminal with a new one whose lists are empty. The returned
    // pointer is the installed object itself, so keys can still be set after the installation.
    std::shared_ptr<TKeyedCardTerminal> InstallCards()
    {
        auto cards = std::make_shared<TKeyedCardTerminal>(std::make_shared<TFakeCardTerminalState>());
        TCreditCardDLL::Install(cards);
        return cards;
    }

    bool Open(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(AFolio)) == 1;
    }
    // In these tests 5 is the status before check-out and 6 the status after it.
    int Status(int AReference, int AGuest)
    {
        return Scalar(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                          .arg(AReference)
                          .arg(AGuest));
    }

    // A sale has no departure, no reservation and no guest, hence the empty date, 0 and -1. Its
    // cards are therefore looked up under the folio number and -1.
    bool CloseSale(int AFolio) { return TFolioTX::Total0(nullptr, {}, ltSale, 1, AFolio, 0, -1, false, 0); }
    // Room 101 of reservation 5's guest 1 (folio 6), departing on ADeparture.
    bool CloseRoom(const QDateTime& ADeparture, bool AChargeInterfaces = false, TLineType AType = ltRoom)
    {
        // The folio number is passed as 0, so Total0 has to find folio 6 from reservation 5 and
        // guest 1.
        return TFolioTX::Total0(nullptr, ADeparture, AType, 1, 0, 5, 1, AChargeInterfaces, 101);
    }

    std::shared_ptr<TFakeFrontDeskCheckout> FrontDesk;
    std::shared_ptr<TFakeRoomMeters> Meters;
    QDateTime Today;
};

} // namespace

TEST_F(ZeroTotalClose, ASaleClosesWhenEveryLineIsBilledOrItsBalanceIsZeroWithoutBill)
{
    struct Case {
        const char* Why;
        std::optional<double> Price; // the one sale line; none: an empty folio
        bool Billed;
        bool WithoutBill;
        int Folio;
        bool Closed;
    };
    // The small prices bracket the tolerance from both sides: 0.0004 and -0.0009 close the folio,
    // while 0.001 already keeps it open. The size of the balance counts, not its sign, and the
    // limit itself is outside.
    const Case cases[] = {
        {"one unprinted line, no closing without bill", 0.0004, false, false, 1, false},
        {"balance 0.0004 counts as zero", 0.0004, false, true, 1, true},
        {"balance -0.0009 counts as zero", -0.0009, false, true, 1, true},
        {"balance 0.001 is not zero", 0.001, false, true, 1, false},
        {"balance 0.01 is not zero", 0.01, false, true, 1, false},
        {"every line billed closes without the setting", 25, true, false, 1, true},
        {"an empty folio has nothing unbilled", std::nullopt, false, false, 1, true},
        {"no folio: the balance cannot be read and counts as not zero", std::nullopt, false, true, 0, false},
    };
    // Counted outside the loop, because the clean-up between cases removes lines and their bill
    // links but no bills; a further billed case would get a new number.
    int bill = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Transactions");
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        // Written for each case, as the value stored by the previous case would otherwise still
        // apply.
        THotelSetupTX::SetSettingBool(hsTotal0WithoutBill, c.WithoutBill, 0);
        if (c.Price) {
            const TPosted sale = Posting(1, 1, *c.Price);
            if (c.Billed)
                Bill(++bill, {sale.Line});
        }
        TLogCapture log;
        EXPECT_EQ(CloseSale(c.Folio), c.Closed);
        EXPECT_EQ(Open(1), !c.Closed);
        EXPECT_TRUE(Open(3)) << "only the folio named closes";
        EXPECT_EQ(log.Count(QStringLiteral("TFolioTX.Total0 input")), 1);
        const TParameterList* output = log.Entry(QStringLiteral("TFolioTX.Total0 output"));
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->ParamNameArray.join(QLatin1Char(';')),
                  QStringLiteral("EndResult;PreResult;Folio;Reference;Guest;InterfaceOK;AllTransPrinted"));
        ASSERT_EQ(output->ConstArray.size(), 7u);
        // The first logged value must agree with what the caller received. Both sides go through
        // Render, so the comparison does not depend on how a boolean is written.
        EXPECT_EQ(output->ConstArray[0].Render(false), TVarRec(c.Closed).Render(false));
    }
    // Calls is not cleared inside the loop, so this one check covers all the cases above.
    EXPECT_TRUE(FrontDesk->Calls.isEmpty()) << "a sale needs no check-out";
}

// No line is posted in this test, so billing cannot hold the folio back and only the departure and
// the line type decide.
TEST_F(ZeroTotalClose, AReservationLineIsHandledOnlyWhenItIsADueRoomOrHall)
{
    struct Case {
        const char* Why;
        QDateTime Departure;
        TLineType Type;
        bool Closed;
    };
    const Case cases[] = {
        {"departing tomorrow", Today.addDays(1), ltRoom, false},
        {"no departure", QDateTime(), ltRoom, false},
        {"a table line", Today, ltTable, false},
        {"a course line", Today, ltCourse, false},
        {"a hall departing yesterday", Today.addDays(-1), ltHall, true},
        {"a room departing today", Today, ltRoom, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        // A case that closes also checks the guest out, so the status has to go back to 5 along
        // with the reopened folio.
        db.Exec("UPDATE Reservations SET Status = 5");
        FrontDesk->Calls.clear();
        EXPECT_EQ(CloseRoom(c.Departure, false, c.Type), c.Closed);
        EXPECT_EQ(Open(6), !c.Closed);
        EXPECT_EQ(FrontDesk->Calls.size(), c.Closed ? 1 : 0) << "a line not handled asks nobody";
        EXPECT_TRUE(Open(2)) << "the head's folio stays open";
    }
}

// The stages build on each other: the line billed in the first stage stays billed, and the front
// desk's call list keeps growing through the whole test.
TEST_F(ZeroTotalClose, ADueRoomGuestIsCheckedOutAndClosedInOneUnitOfWork)
{
    // Guest 1 has an unbilled line: without the setting nothing happens.
    const TPosted sale = Posting(6, 1, 30);
    // The unbilled line of 30 is found before the front desk is asked, so a refusal at this point
    // leaves nothing to undo.
    EXPECT_FALSE(CloseRoom(Today));
    EXPECT_TRUE(FrontDesk->Calls.isEmpty());
    Bill(1, {sale.Line});

    // Billed: checked out and closed together.
    EXPECT_TRUE(CloseRoom(Today));
    EXPECT_EQ(FrontDesk->Calls, (QList<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(Status(5, 1), 6);
    EXPECT_FALSE(Open(6));
    EXPECT_TRUE(Open(2));

    // The close refused after the check-out: the check-out goes back with it.
    db.Exec("UPDATE Folios SET OpenFolio = 1");
    db.Exec("UPDATE Reservations SET Status = 5");
    auto cards = InstallCards();
    // A reservation guest's cards are keyed by reservation and guest, here 5 and 1, unlike a plain
    // sale, which uses its folio number and -1.
    cards->ChargedOnly[{5, 1}] = 1;
    EXPECT_FALSE(CloseRoom(Today));
    // The second call proves that the check-out really ran this time. Without it, the status of 5
    // checked next could simply mean that nobody was asked.
    EXPECT_EQ(FrontDesk->Calls.size(), 2);
    EXPECT_EQ(Status(5, 1), 5) << "the check-out was rolled back";
    EXPECT_TRUE(Open(6));
    EXPECT_TRUE(cards->Cancels.isEmpty()) << "a charged card is never let go";

    // No front desk: a room guest is never closed.
    TCreditCardDLL::Install(nullptr);
    // The card terminal with its charged card is already gone, so the missing front desk is the
    // only thing left that can refuse.
    TFrontDeskCheckout::Install(nullptr);
    EXPECT_FALSE(CloseRoom(Today));
    EXPECT_TRUE(Open(6));
}

TEST_F(ZeroTotalClose, AHeatReadingIsPostedBeforeTheCloseAndTheMeterRestartsOnlyAfterIt)
{
    struct Case {
        const char* Why;
        double Reading;
        bool Posts;
        bool CheckedOut;
        bool Closed;
        // Whether room 101's meter is expected to restart. In the last case 12.5 is posted, but
        // the front desk then refuses and the posting is undone; a restart at that point would
        // lose the reading for good.
        bool Nul;
    };
    const Case cases[] = {
        {"nothing read, nothing to post", 0, false, true, true, false},
        {"a reading posted", 12.5, true, true, true, true},
        {"a reading whose posting fails keeps the room open", 12.5, false, true, false, false},
        {"a posting the check-out undoes leaves the meter counting", 12.5, true, false, false, false},
    };
    Meters->Heat = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        Meters->HeatReading = c.Reading;
        Meters->HeatPosts = c.Posts;
        Meters->Calls.clear();
        Meters->NulFiles.clear();
        FrontDesk->Calls.clear();
        FrontDesk->Answer = c.CheckedOut;
        EXPECT_EQ(CloseRoom(Today), c.Closed);
        EXPECT_EQ(Open(6), !c.Closed);
        // A reading of 0 is not even offered for posting, so the meters see no call in the first
        // case.
        EXPECT_EQ(Meters->Calls.size(), c.Reading != 0 ? 1 : 0);
        EXPECT_EQ(Meters->NulFiles, c.Nul ? QList<int>{101} : QList<int>{});
        EXPECT_EQ(FrontDesk->Calls.size(), c.Posts || c.Reading == 0 ? 1 : 0)
            << "a failed heat posting stops before the check-out";
    }

    // The energy meter is charged instead when the list asks for interfaces;
    // the heat meter is then left alone.
    Meters->Calls.clear();
    // The last case of the loop left the front desk refusing. The heat meter is still on with its
    // reading of 12.5, so an empty call list below shows it was skipped and not merely at zero.
    FrontDesk->Answer = true;
    db.Exec("UPDATE Folios SET OpenFolio = 1");
    EXPECT_TRUE(CloseRoom(Today, true));
    EXPECT_TRUE(Meters->Calls.isEmpty()) << "no energy meter configured, no heat read";

    // A configured energy meter charges the guest's energy folio; a refused
    // charge does not hold the close up.
    Meters->Energy = true;
    Meters->EnergyProduct = 1;
    // The fake records the charge and then refuses it. Unlike a failed heat posting, which keeps
    // the room open, this failure must still end in a closed folio.
    Meters->EnergyPosts = false;
    db.Exec("UPDATE Folios SET OpenFolio = 1");
    EXPECT_TRUE(CloseRoom(Today, true));
    ASSERT_EQ(Meters->Calls.size(), 1);
    EXPECT_EQ(Meters->Calls.first(), QStringLiteral("energy 101 folio 6")) << "the guest's own folio takes it";
    EXPECT_FALSE(Open(6));
}

TEST_F(ZeroTotalClose, ChargedOnlyCardsKeepAFolioOpen)
{
    struct Case {
        const char* Why;
        bool System;
        bool Active;
        int ChargedOnly;
        bool Closed;
        int Cancels;
    };
    // The first two rows differ in which flag is off, showing that either one alone is enough to
    // skip the cards. With both on, a count of 0 leads to one cancel, and a count of 1 stops the
    // close before any cancel.
    const Case cases[] = {
        {"no card system", false, true, 0, true, 0},
        {"a card system not active", true, false, 0, true, 0},
        {"unused authorisations are let go", true, true, 0, true, 1},
        {"a card charged and not captured", true, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        auto state = std::make_shared<TFakeCardTerminalState>();
        state->Exists = c.System;
        state->Active = c.Active;
        auto cards = std::make_shared<TKeyedCardTerminal>(state);
        cards->ChargedOnly[{1, -1}] = c.ChargedOnly;
        TCreditCardDLL::Install(cards);
        EXPECT_EQ(CloseSale(1), c.Closed);
        EXPECT_EQ(Open(1), !c.Closed);
        EXPECT_EQ(cards->Cancels.size(), c.Cancels);
        if (c.Cancels > 0) {
            EXPECT_EQ(cards->Cancels.first(), (std::pair{1, -1})) << "a folio without reservation is its own key";
        }
    }
}

TEST_F(ZeroTotalClose, TheBulkCloseWritesNothingUnlessEveryKeysCardCleanUpPasses)
{
    struct Case {
        const char* Why;
        QList<std::pair<int, int>> Refused;
        // A hotel number limits the close to that hotel's folios, while -1 accepts every hotel.
        int CustomerNumber;
        int GuestHotel; // hotel of guest 1's folio 6
        bool Closed;
    };
    // Reservation 5 has folio 2 for its head, keyed as guest 0, and folio 6 for guest 1. One
    // obstacle on either side keeps both open: in the fourth row only folio 6 belongs to hotel 2,
    // yet folio 2 does not close either.
    const Case cases[] = {
        {"both guests let go", {}, 1, 1, true},
        {"the head's cancel refused", {{5, 0}}, 1, 1, false},
        {"the guest's cancel refused", {{5, 1}}, 1, 1, false},
        {"a folio of another hotel", {}, 1, 2, false},
        {"another hotel's folio for all hotels", {}, -1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        db.Exec(QStringLiteral("UPDATE Folios SET HotelCustomerNumber = %1 WHERE FolioNumber = 6").arg(c.GuestHotel));
        auto cards = InstallCards();
        cards->Refused = c.Refused;
        TVendrixUtilityMX& utility = TVendrixUtilityMX::Shared();
        // The utility object is shared between cases, so its folio values are cleared before the
        // reservation number is set as the only search key.
        utility.FolioComp().ClearValues(true);
        utility.FolioComp().Properties().SetReferenceNumber(5);
        bool closed = false;
        {
            TXStateGuard unit(QStringLiteral("ZeroTotalClose.Bulk"));
            closed = utility.CloseFolios(unit.State(), c.CustomerNumber);
            // The commit happens even when the close was refused. Folios found open afterwards
            // therefore show that CloseFolios wrote nothing, not that a rollback removed its
            // changes.
            unit.Commit();
        }
        EXPECT_EQ(closed, c.Closed);
        EXPECT_EQ(Open(2), !c.Closed);
        EXPECT_EQ(Open(6), !c.Closed);
        if (!c.Refused.isEmpty()) {
            ASSERT_FALSE(cards->Cancels.isEmpty());
            EXPECT_EQ(cards->Cancels.last(), c.Refused.first()) << "nothing is let go after a refusal";
        }
    }
}

} // namespace vendrix
