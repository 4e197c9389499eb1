// The entry pad's transfer targets and ware search on both engines: user 301
// signed in at hotel 1, reservation 5 in house with guests 0 (Ada Lund, no room)
// and 1 (Bo Lund, room 101).

#include "data/PoolFixture.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/TransPcsLookupsFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrompter.h"
#include "wares/SwipeCardManager.h"
#include "wares/WareRecord.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using R = TTransPcsRules;

// The catalogue's look-ups, counting the in-house searches; the external PMS and
// the key card as the test says.
class TCountingLookups : public TTransPcsLookupsFX {
public:
    // Counts the search and then runs the real one, so a test gets genuine rows and can still
    // prove that a path did not search at all.
    QList<TTransferTarget> InhouseRoom(int ARoom, int AHotelNumber) override
    {
        ++InhouseSearches;
        return TTransPcsLookupsFX::InhouseRoom(ARoom, AHotelNumber);
    }
    // Answers from the public field at the moment of the call and ignores the hotel argument, so a
    // test can change Pms or Key between two pads.
    bool ExternalPms(int) override { return Pms; }
    int ReadRoomKey(int) override { return Key; }
    int InhouseSearches = 0;
    bool Pms = false;
    int Key = 0;
};

// A card with fixed answers. An index other than pkFirst yields the second key, so a card with one
// meaningful key needs a filler there, such as the -1 of the folio card.
class TCard : public ISwipeCardMX {
public:
    TCard(TSwipeCardMember AMember, int AFirst, int ASecond, TCardType AType)
        : FMember(AMember), FFirst(AFirst), FSecond(ASecond), FType(AType)
    {
    }
    TSwipeCardMember MemberOf() const override { return FMember; }
    int GetPrimaryKey(TPrimaryKey AIndex) const override { return AIndex == pkFirst ? FFirst : FSecond; }
    TCardType Type() const override { return FType; }

private:
    TSwipeCardMember FMember;
    int FFirst, FSecond;
    TCardType FType;
};

// Knows two codes: GUEST carries reservation 5 and guest 1, FOLIO carries folio 6. Another code
// gives null, which the pad has to take as an unregistered card.
class TCards : public ISwipeCardRegistry {
public:
    std::shared_ptr<ISwipeCardMX> Find(const QString& ACardString) override
    {
        if (ACardString == QLatin1String("GUEST"))
            return std::make_shared<TCard>(scmReservation, 5, 1, ctVing);
        if (ACardString == QLatin1String("FOLIO"))
            return std::make_shared<TCard>(scmFolio, 6, -1, ctBonus);
        return nullptr;
    }
};

// Googletest builds a new fixture object for each test, so the prompter's messages and the search
// count start empty. Pads made within one test share both, which is why some loops reset them.
class EntryPadTransfer : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Settings are cached outside the fixture. Cleared here and again in TearDown, the cache
        // cannot carry values from one test's database into the next.
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'G1')");
        // The links between users and departments go first, then the departments they refer to.
        // Department 21 is afterwards the one department there is.
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Departments");
        db.Exec(
            "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', '', 'U301', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // a signed-in user; TearDown still runs.
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                " VALUES (5, 1, 1, 0)");
        // Both guests start with a credit limit of 0. That matters where a test turns on
        // CheckCreditAtTransfer; the credit test sets guest 1's limit itself.
        for (int guest = 0; guest <= 1; ++guest)
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, CREDITMAX)"
                                   " VALUES (5, %1, 5, 0)")
                        .arg(guest));
        // Key and number of this room are both 101, so tests on it cannot tell the two apart. The
        // owner room test uses key 2010 with number 201 for that.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber, HotelNumber) VALUES (101, 101, 3, 1)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber)"
                " VALUES (50, '20260517', '20260519', 1, 101)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (50, 5, 1)");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
                " (501, 1, 'Ada', 'Lund'), (502, 1, 'Bo', 'Lund')");
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (501, 1, 0, 5), (502, 1, 1, 5)");
        // Put in place last, so the recorded messages are those of the test and not of the
        // preparation above.
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The dialog holds a plain pointer to a member of this fixture. It has to be taken back
        // before the fixture is destroyed, or a later message would go to a dead object.
        TDialog::SetPrompter(nullptr);
        // The card test installs a registry that outlives its body; clearing it here keeps its
        // cards out of other tests.
        TSwipeCardManager::SetRegistry(nullptr);
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // A transfer payment of 50 to a room.
    std::unique_ptr<R> Transfer(TTransPcsSettings ASettings = {})
    {
        auto pad = std::make_unique<R>(lookups, ASettings, QLatin1Char(','));
        TWareRecord ware;
        ware.Text = QStringLiteral("Transfer");
        ware.PaymentType = ptTransfer;
        ware.Price = TCurrency::FromInt(50);
        // With etNotDefined no entry field is asked for and the pad picks one itself. For a
        // transfer that is the room field, as the first test checks.
        pad->SetupForWare({R::fmTransfer}, 3, R::wtTransfer, ware, R::etNotDefined);
        return pad;
    }
    // Selects the room field first, because digits go to the field that is current, and then
    // presses the keys one by one. ARoom must consist of digits: digitValue() gives -1 for other
    // characters.
    static void TypeRoom(R& APad, const QString& ARoom)
    {
        APad.SetEnterType(R::etRoom);
        for (QChar c : ARoom)
            APad.Digit(c.digitValue());
    }
    // Handed to the pads as a shared pointer, so what a test sets here reaches pads that exist
    // already, and the count adds up over the pads of one test.
    std::shared_ptr<TCountingLookups> lookups = std::make_shared<TCountingLookups>();
    TRecordingPrompter prompter;
};

} // namespace

TEST_F(EntryPadTransfer, ARoomNumberFindsItsInHouseGuest)
{
    auto pad = Transfer();
    EXPECT_EQ(pad->EnterType(), R::etRoom);
    TypeRoom(*pad, QStringLiteral("101"));
    EXPECT_EQ(pad->RoomText(), QStringLiteral("101"));
    pad->Enter();
    EXPECT_TRUE(pad->CloseRequested());
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pad->TransferToRoomNumber(), 101);
    EXPECT_EQ(pad->TransferToReferenceNumber, 5);
    EXPECT_EQ(pad->TransferToGuestNumber, 1);
    EXPECT_EQ(pad->TransferToGuestName, QStringLiteral("Bo Lund"));
    EXPECT_TRUE(pad->AllowTheTransfer);

    // No room 102 is set up, so the search comes back empty, the pad reports it and stays open.
    // The message is the first one recorded because the pad above gave none; value(0) would give
    // an empty string if there were no message.
    auto empty = Transfer();
    TypeRoom(*empty, QStringLiteral("102"));
    empty->Enter();
    EXPECT_FALSE(empty->CloseRequested());
    EXPECT_EQ(prompter.Messages.value(0), QStringLiteral("Room not inhouse"));
}

TEST_F(EntryPadTransfer, ARoomWithSeveralGuestsAsksWhoGetsTheAmount)
{
    // Puts guest 0 on the room line of guest 1, so a search for room 101 now has two candidates
    // and the pad cannot choose alone.
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (50, 5, 0)");
    auto pad = Transfer();
    TypeRoom(*pad, QStringLiteral("101"));
    pad->Enter();
    // Stops the test when nothing was asked, since first() must not be called on an empty list.
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages.first().startsWith(QStringLiteral("Room 101 has more than one guest")));
    // The prompter answers with the first button: the first guest of the room.
    EXPECT_EQ(pad->TransferToGuestNumber, 0);
    EXPECT_EQ(pad->TransferToGuestName, QStringLiteral("Ada Lund"));
    EXPECT_TRUE(pad->CloseRequested());

    auto cancelled = Transfer();
    // A ChooseInhouse callback takes the place of the question. It gets both guests and returns an
    // empty optional, meaning no pick; the pad must then drop the typed room and keep reservation
    // 0.
    cancelled->ChooseInhouse = [](const QList<TTransferTarget>& AGuests) {
        EXPECT_EQ(AGuests.size(), 2);
        return std::optional<TTransferTarget>();
    };
    TypeRoom(*cancelled, QStringLiteral("101"));
    cancelled->Enter();
    EXPECT_TRUE(cancelled->RoomText().isEmpty()) << "closed without a pick";
    EXPECT_EQ(cancelled->TransferToReferenceNumber, 0);
}

TEST_F(EntryPadTransfer, AnOwnerRoomOfAnotherHotelCountsUnlessBookkeepingIsPerHotel)
{
    // A room of hotel 2, while the user is signed in at hotel 1. The test types 201, so the owner
    // must be found by the room's number and not by its key 2010.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber, HotelNumber) VALUES (2010, 201, 3, 2)");
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FK_RoomNumber) VALUES"
            " (601, 1, 'Owner', 2010)");
    // The folio has no reservation (reference 0). It is reached through its address: room 2010
    // leads to address 601, and that to folio 12.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
            " ReservationAddressNumber) VALUES (12, 1, 1, 0, 0, 601)");
    // With shared bookkeeping, typing 201 finds folio 12 and the pad closes. With bookkeeping per
    // hotel the same room does not count, so the folio stays 0 and the pad stays open.
    for (const bool perHotel : {false, true}) {
        SCOPED_TRACE(perHotel ? "per hotel" : "any hotel");
        TTransPcsSettings settings;
        settings.OwnerFolioUpdateEnabled = true;
        settings.BookkeepingPerHotel = perHotel;
        auto pad = Transfer(settings);
        // The switch has to be on offer before it is toggled; without it the typed number would be
        // taken for an ordinary guest room.
        ASSERT_TRUE(pad->ShowRoomOwner());
        pad->ToggleRoomOwner();
        TypeRoom(*pad, QStringLiteral("201"));
        pad->Enter();
        EXPECT_EQ(pad->TransferToFolioNumber, perHotel ? 0 : 12);
        EXPECT_EQ(pad->CloseRequested(), !perHotel);
        // A transfer to an owner must not fall back to the in-house guests, not even when no owner
        // is found. The count is not reset between the rounds, so 0 after the second one covers
        // both.
        EXPECT_EQ(lookups->InhouseSearches, 0);
    }
}

TEST_F(EntryPadTransfer, AKeyCardOfZeroEmptiesTheRoomAndStillCountsAsSwiped)
{
    auto pad = Transfer();
    TypeRoom(*pad, QStringLiteral("101"));
    // Key is still 0 here, as if the reader had read nothing useful. The result replaces the typed
    // 101 with an empty room instead of leaving the old number standing, and the card still counts
    // as swiped.
    pad->KeyCard();
    EXPECT_TRUE(pad->RoomText().isEmpty());
    EXPECT_TRUE(pad->CardSwiped);
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages.first().contains(QStringLiteral("(Keycard No: 0; HotelName: ")))
        << prompter.Messages.first().toStdString();

    // The same look-ups now return a real room, so the next pad fills its room from the card with
    // no digit typed.
    lookups->Key = 101;
    auto read = Transfer();
    read->KeyCard();
    EXPECT_EQ(read->RoomText(), QStringLiteral("101"));
    EXPECT_TRUE(read->CardSwiped);
}

TEST_F(EntryPadTransfer, ACardCodeNamesAGuestOrAFolio)
{
    TSwipeCardManager::SetRegistry(std::make_shared<TCards>());
    // The card holds reservation 5 and guest 1 but no room. Room 101 must therefore come from the
    // guest's stay, while ctVing is passed on from the card.
    auto guest = Transfer();
    guest->SetCardCode(QStringLiteral("GUEST"));
    EXPECT_EQ(guest->TransferToReferenceNumber, 5);
    EXPECT_EQ(guest->TransferToGuestNumber, 1);
    EXPECT_EQ(guest->TransferToRoomNumber(), 101);
    EXPECT_EQ(guest->CardType, ctVing);
    EXPECT_TRUE(guest->CardSwiped);

    // For a folio card the first key is the target itself: 6 becomes the folio number, and no
    // guest is needed.
    auto folio = Transfer();
    folio->SetCardCode(QStringLiteral("FOLIO"));
    EXPECT_EQ(folio->TransferToFolioNumber, 6);
    EXPECT_TRUE(folio->IsTransferingWithFolioNumber());

    // The registry returns null for this code. Comparing the whole message list also proves that
    // the two cards before it were accepted silently.
    auto unknown = Transfer();
    unknown->SetCardCode(QStringLiteral("NOBODY"));
    EXPECT_FALSE(unknown->CardSwiped);
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("The card is not registred")});
}

TEST_F(EntryPadTransfer, ARefusedCreditCheckCancelsTheEntry)
{
    struct TCase {
        const char* credit;
        const char* message;
    };
    // Both limits lie below the 50 to be transferred. A limit of 0 refuses outright, while 30
    // refuses and names the amount that would still be possible.
    const TCase cases[] = {
        {"0", "Transfer not allowed"},
        {"30", "You are only allowed to transfer an amount of 30,00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.credit);
        // The prompter serves both cases and the list is compared as a whole, so the first case's
        // message must not remain.
        prompter.Messages.clear();
        // The limit is set on guest 1 because room 101 resolves to that guest; a limit on guest 0
        // would have no effect here.
        db.Exec(QStringLiteral("UPDATE Reservations SET CREDITMAX = %1 WHERE ReferenceNumber = 5 AND GuestNumber = 1")
                    .arg(QLatin1String(c.credit)));
        TTransPcsSettings settings;
        settings.CheckCreditAtTransfer = true;
        settings.CreditMaxType = cmtMoney;
        auto pad = Transfer(settings);
        int rounds = 0;
        // The callback plays the user's part while the form is open. A count of 1 shows that the
        // refusal ends the form and does not open it for another try.
        pad->ShowForm(true, 0, [&] {
            ++rounds;
            TypeRoom(*pad, QStringLiteral("101"));
            pad->Enter();
        });
        EXPECT_EQ(rounds, 1);
        // The caller sees a refusal as if the user had pressed Escape, so the entry is dropped and
        // not booked with a smaller amount.
        EXPECT_TRUE(pad->ESCPressed());
        EXPECT_FALSE(pad->AllowTheTransfer);
        EXPECT_EQ(prompter.Messages, QStringList{QString::fromLatin1(c.message)});
    }
    // Within the credit the transfer goes through.
    db.Exec("UPDATE Reservations SET CREDITMAX = 80 WHERE ReferenceNumber = 5 AND GuestNumber = 1");
    TTransPcsSettings settings;
    settings.CheckCreditAtTransfer = true;
    settings.CreditMaxType = cmtMoney;
    auto pad = Transfer(settings);
    pad->ShowForm(true, 0, [&] {
        TypeRoom(*pad, QStringLiteral("101"));
        pad->Enter();
    });
    EXPECT_FALSE(pad->ESCPressed());
    EXPECT_TRUE(pad->AllowTheTransfer);
}

TEST_F(EntryPadTransfer, AChargeCardSkipsTheRoomLookUpBeforeTheCreditCheck)
{
    TTransPcsSettings settings;
    settings.CheckCreditAtTransfer = true;
    settings.CreditMaxType = cmtMoney;
    for (const TCardType card : {ctChargeCard, ctUnknown}) {
        SCOPED_TRACE(int(card));
        lookups->InhouseSearches = 0;
        auto pad = Transfer(settings);
        // The room is set directly and Enter is pressed in the amount field, so no target has been
        // looked up yet when the credit check needs one. An unknown card makes one search and gets
        // reservation 5; a charge card makes none and keeps 0.
        pad->RoomNumber = QStringLiteral("101");
        pad->CardType = card;
        pad->SetEnterType(R::etAmount);
        pad->Enter();
        EXPECT_EQ(lookups->InhouseSearches, card == ctChargeCard ? 0 : 1);
        EXPECT_EQ(pad->TransferToReferenceNumber, card == ctChargeCard ? 0 : 5);
    }
}

TEST_F(EntryPadTransfer, WithAnExternalPmsTypedRoomsAreNotLookedUp)
{
    // Room 101 does have a guest in the local tables, so a search would succeed. The pad must
    // close without asking them, leaving reservation and room number at 0.
    lookups->Pms = true;
    auto pad = Transfer();
    TypeRoom(*pad, QStringLiteral("101"));
    pad->Enter();
    EXPECT_EQ(lookups->InhouseSearches, 0);
    EXPECT_TRUE(pad->CloseRequested());
    EXPECT_EQ(pad->TransferToReferenceNumber, 0);
    EXPECT_EQ(pad->TransferToRoomNumber(), 0);
}

TEST_F(EntryPadTransfer, ASwedishFiscalPrinterKeepsTheWaresOwnTextInFront)
{
    for (const bool sweden : {false, true}) {
        SCOPED_TRACE(sweden);
        TTransPcsSettings settings;
        settings.FiscalPrinterSweden = sweden;
        // Built directly because Transfer() would set up a payment, while this case needs an
        // ordinary ware with a text of its own.
        R pad(lookups, settings, QLatin1Char(','));
        TWareRecord beer;
        beer.Text = QStringLiteral("Beer");
        beer.Price = TCurrency::FromInt(5);
        pad.SetupForWare({R::fmWare}, 1, R::wtWare, beer, R::etNotDefined);
        pad.ShowForm(true, 0, [&] {
            // The text is typed in its own field, then the pad goes back to the amount before
            // Enter. Typing Large for the ware Beer gives "Beer Large" with the Swedish printer
            // and "Large" without it.
            pad.SetEnterType(R::etWareText);
            pad.SetWareText(QStringLiteral("Large"));
            pad.SetEnterType(R::etAmount);
            pad.Enter();
        });
        EXPECT_EQ(pad.WareText(), sweden ? QStringLiteral("Beer Large") : QStringLiteral("Large"));
    }
}

TEST_F(EntryPadTransfer, ASearchTextWithQuotesAndWildcardsFindsOnlyItsOwnWare)
{
    // In SQL the doubled quote stands for one, so ware 31 is called 50% O'Hara. Ware 32 would turn
    // up if the percent sign and the quote matched anything, ware 33 if the quote were simply
    // dropped from the search text.
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, PluNumber, Price) VALUES (31, 1, 0, 2000, '50% O''Hara', 31, 0, '31', 12),"
            " (32, 1, 0, 2000, '50x OxHara', 32, 0, '32', 13), (33, 1, 0, 2000, '50% OHara', 33, 0, '33', 14)");
    // The search is made for department 21, so the three wares are linked to it; otherwise the two
    // wrong ones could be missing for the wrong reason.
    db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (31, 21, 1), (32, 21, 1),"
            " (33, 21, 1)");
    TTransPcsLookupsFX fx;
    const QList<TTransPcsWare> found = fx.SearchWares(21, QString(), QStringLiteral("50% O'"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().WareNumber, 31);
    EXPECT_EQ(found.first().Price, TCurrency::FromInt(12));

    // Through the pad: Enter in the search row takes the one ware found.
    auto pad = std::make_unique<R>(std::make_shared<TTransPcsLookupsFX>(), TTransPcsSettings(), QLatin1Char(','));
    pad->SetupForWare({R::fmWareSearch}, 0, R::wtWare, TWareRecord(), R::etNotDefined);
    pad->SelectWareByDepartment = 21;
    pad->SetEnterType(R::etSearch);
    pad->SetSearchText(QStringLiteral("50% O'"));
    // One hit is enough to take the ware without a choice: number and name move into the pad, and
    // the entry goes on to the number of pieces.
    pad->Enter();
    EXPECT_EQ(pad->WareNumber, 31);
    EXPECT_EQ(pad->WareText(), QStringLiteral("50% O'Hara"));
    EXPECT_EQ(pad->EnterType(), R::etPieces);
}

} // namespace vendrix
