// The card terminal manager against a fake card terminal: charges and refunds with
// tips and fees, systems that are absent or inactive, the check-out of open card
// rows (tips on the first row only, a transaction the card system lost, a forced
// close that needs a right), the card text of a payment line, and the folio's card
// payment events the cash box area answers.

#include "AnsweringPrompter.h"
#include "CardFixture.h"
#include "folio/manager/CreditCardHooks.h"

namespace vendrix {

namespace {

// Each test sets the fake's fields (such as Exists, Active, TerminalBased and Approve) to choose
// how the card system behaves, runs the manager against it, and then reads the card rows back with
// Column. In those rows Status 1 is an open card row and 2 a closed one.
class CardTerminal : public TCardTest {
protected:
    void SetUp() override
    {
        TCardTest::SetUp();
        // With Yes as the standing answer a question would let a close go through, so tests that
        // expect none must also check that Questions() is still 0.
        TAnsweringPrompter::Install(6); // Yes
        terminal->Card = Card("4571000000001234-01", "4571000000001234");
    }
    void TearDown() override
    {
        // The prompter is process-wide, so it is taken out here and does not answer for tests that
        // come later.
        TAnsweringPrompter::Remove();
        TCardTest::TearDown();
    }

    // A negative price makes the payment a refund. The ware text "Card" is what a charge appends
    // its card text to, so an unchanged "Card" shows that nothing was added.
    static TCreditCardVO Payment(double APrice)
    {
        TCreditCardVO vo;
        vo.Price = TCurrency::FromDouble(APrice);
        vo.FolioNumber = 1;
        vo.WareText = QStringLiteral("Card");
        return vo;
    }

    // Three open card rows of folio 1 (open transactions A, B, C) on one bill.
    QList<int> ThreeOpenBilledRows()
    {
        // The numbers come back in the order the rows were made, so lines[0] belongs to A, the row
        // that check-out reaches first. Tests rely on this when they look for the tips.
        QList<int> lines;
        for (const char* otn : {"A", "B", "C"}) {
            const int line = AddLine(1);
            AddCardRow(line, 1, QString::fromLatin1(otn), QStringLiteral("457100******1234"));
            lines << line;
        }
        AddBill(900, lines);
        return lines;
    }
};

} // namespace

TEST_F(CardTerminal, WithoutACardSystemTheChargeSucceedsAndLeavesThePaymentAsItIs)
{
    TCreditCardMX manager;
    manager.SetState(Writer());
    // The first pass has no card system installed at all, the second has one that reports it does
    // not exist. Both must behave alike.
    for (const bool installed : {false, true}) {
        if (installed)
            terminal->Exists = false;
        else
            TCreditCardDLL::Install(nullptr);
        TCreditCardVO vo = Payment(100);
        // The charge answers true while vo.Result stays false, so the return value alone does not
        // tell whether a card was really charged.
        EXPECT_TRUE(manager.ChargeCC(30, 10, 7, vo)) << installed;
        EXPECT_EQ(vo.Price, TCurrency::FromInt(100));
        EXPECT_EQ(vo.GTN, 0);
        EXPECT_EQ(vo.WareText, QStringLiteral("Card"));
        EXPECT_FALSE(vo.Result);
        // The first pass removed the fake and the second switched it off, so a fresh one is
        // installed for whatever follows.
        terminal = InstallFakeCardTerminal();
    }
    EXPECT_TRUE(terminal->Calls.isEmpty());

    // Unlike a missing system, one that exists but is inactive makes the charge fail, so the
    // payment cannot pass as paid.
    terminal->Active = false;
    TCreditCardVO vo = Payment(100);
    EXPECT_FALSE(manager.ChargeCC(30, 10, 7, vo)) << "a card system that is not active refuses";
    EXPECT_TRUE(terminal->Calls.isEmpty());
}

TEST_F(CardTerminal, ATerminalChargeTakesTheTipAndARefundLosesTheFee)
{
    TCreditCardMX manager;
    manager.SetState(Writer());
    // Each placeholder brings its own leading space, which is why this template without blanks
    // still gives "Card", the masked number and "A1B2" as separate words.
    manager.SetTextSetup(QStringLiteral("[CardNo][AuthCode]"));
    TCreditCardVO vo = Payment(100);
    // The terminal reports more than was asked for, and the surplus is the tip: 110 - 100 = 10.
    // The price then becomes the full 110.
    terminal->ReturnedAmount = TCurrency::FromInt(110);
    ASSERT_TRUE(manager.ChargeCC(30, 10, 7, vo));
    EXPECT_TRUE(vo.Result);
    EXPECT_GT(vo.GTN, 0) << "a terminal payment gets a global transaction number";
    EXPECT_EQ(vo.Tips, TCurrency::FromInt(10));
    EXPECT_EQ(vo.Price, TCurrency::FromInt(110));
    EXPECT_EQ(vo.WareText, QStringLiteral("Card 457100******1234 A1B2")) << "the payment text shows the masked number";
    EXPECT_FALSE(terminal->ChargeCredits.back());

    TCreditCardVO refund = Payment(-100);
    terminal->ReturnedAmount = TCurrency();
    // The fee is kept back from the refund: -100 + 5 = -95, with the 5 also held in FeeCC.
    terminal->Fee = TCurrency::FromInt(5);
    ASSERT_TRUE(manager.ChargeCC(30, 10, 7, refund));
    EXPECT_TRUE(terminal->ChargeCredits.back()) << "a negative price is a refund";
    EXPECT_EQ(refund.Price, TCurrency::FromInt(-95));
    EXPECT_EQ(refund.Tips, TCurrency::FromInt(0)) << "a refund takes no tip";
    EXPECT_EQ(refund.FeeCC, TCurrency::FromInt(5));
    // Each of the two payments draws its own global transaction number, and the later one is
    // higher.
    EXPECT_GT(refund.GTN, vo.GTN);

    terminal->Approve = false;
    TCreditCardVO declined = Payment(50);
    EXPECT_FALSE(manager.ChargeCC(30, 10, 7, declined));
    EXPECT_EQ(declined.WareText, QStringLiteral("Card")) << "a declined charge adds no card text";
}

TEST_F(CardTerminal, AnAuthorisationOfASystemThatIsNotTerminalBasedStaysOpen)
{
    // Such a system only authorises here. The payment gets no global transaction number but
    // carries an open transaction number, which a later check-out needs to close it.
    terminal->TerminalBased = false;
    TCreditCardMX manager;
    manager.SetState(Writer());
    TCreditCardVO vo = Payment(80);
    ASSERT_TRUE(manager.ChargeCC(30, 10, 7, vo));
    EXPECT_EQ(vo.GTN, 0);
    EXPECT_EQ(vo.OTN, QStringLiteral("OTN-1"));
    EXPECT_EQ(vo.Price, TCurrency::FromInt(80));
    const int line = AddLine(1);
    // SaveInfo needs the transaction line to hang the card row on, and takes the card info and
    // open transaction number that the charge left in vo.
    ASSERT_TRUE(manager.SaveInfo(line, TCurrency(), vo.CardInfo, vo.OTN));
    EXPECT_EQ(Column("Status", line).toInt(), 1);
    EXPECT_EQ(Column("CardNumberCustCopy", line).toString(), QStringLiteral("457100******1234"));
}

TEST_F(CardTerminal, CheckoutGivesTheTipsToTheFirstOpenBilledRowOnly)
{
    terminal->TerminalBased = false;
    const QList<int> lines = ThreeOpenBilledRows();
    const int unbilled = AddLine(1);
    // Row D is open like the others but on no bill. As the newest row it is the one
    // FindLastOpenTransaction returns, yet check-out must pass it by.
    AddCardRow(unbilled, 1, QStringLiteral("D"));
    TCreditCardMX manager;
    manager.SetState(Writer());
    // StartUp comes after the rows are written, because the calls below answer for the folio's
    // rows as they stand when it is started.
    manager.StartUp(1);
    EXPECT_FALSE(manager.CanCancel()) << "an open row on a bill";
    EXPECT_EQ(manager.FindLastOpenTransaction(), unbilled);
    TCreditCardVO vo = Payment(0);
    EXPECT_TRUE(manager.CheckoutCC(vo, TCurrency::FromInt(20), 30, 10, 7, false));
    EXPECT_EQ(terminal->Calls, (QStringList{"CheckOut A", "CheckOut B", "CheckOut C"}))
        << "a row on no bill is left open";
    // The whole tip of 20 goes with A, while B and C are checked out with zero. Passing it on with
    // every row would take 60 from the guest.
    EXPECT_EQ(terminal->CheckOutTips, (QList<TCurrency>{TCurrency::FromInt(20), TCurrency(), TCurrency()}));
    for (int line : lines)
        EXPECT_EQ(Column("Status", line).toInt(), 2);
    EXPECT_EQ(Column("Status", unbilled).toInt(), 1);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(Column("Tips", lines[0]), TCurrency()), TCurrency::FromInt(20));
    // The default covers a NULL column, so a row without tips passes whether it holds NULL or
    // zero.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(Column("Tips", lines[1]), TCurrency()), TCurrency());
    EXPECT_EQ(TAnsweringPrompter::Questions(), 0);
}

TEST_F(CardTerminal, ATransactionTheCardSystemLostClosesWithoutAQuestion)
{
    terminal->TerminalBased = false;
    terminal->Approve = false;
    // This error means the card system no longer knows the transaction. Nothing is left there to
    // close, so the rows are closed in the till and the check-out succeeds.
    terminal->CheckOutError = CC_Types::cceRecNotFound;
    const QList<int> lines = ThreeOpenBilledRows();
    TCreditCardMX manager;
    manager.SetState(Writer());
    manager.StartUp(1);
    TCreditCardVO vo = Payment(0);
    EXPECT_TRUE(manager.CheckoutCC(vo, TCurrency(), 30, 10, 7, false));
    for (int line : lines)
        EXPECT_EQ(Column("Status", line).toInt(), 2);
    EXPECT_EQ(TAnsweringPrompter::Questions(), 0);
}

TEST_F(CardTerminal, AForcedCloseWithoutTheRightIsRefused)
{
    terminal->TerminalBased = false;
    terminal->Approve = false;
    // Any other refusal may leave the transaction alive in the card system, so closing the row in
    // the till would be a forced close. Compare the previous test, where only the error code
    // differs.
    terminal->CheckOutError = CC_Types::cceUnspecified;
    const QList<int> lines = ThreeOpenBilledRows();
    TCreditCardMX manager;
    manager.SetState(Writer());
    manager.StartUp(1);
    TCreditCardVO vo = Payment(0);
    EXPECT_FALSE(manager.CheckoutCC(vo, TCurrency::FromInt(20), 30, 10, 7, false));
    // The prompter would have said Yes, so a count of 0 together with open rows shows that the
    // right is checked before any question is put.
    EXPECT_EQ(TAnsweringPrompter::Questions(), 0) << "nobody with the right is asked to force the close";
    EXPECT_EQ(terminal->Calls, (QStringList{"CheckOut A"})) << "the first row's failure ends the check-out";
    for (int line : lines)
        EXPECT_EQ(Column("Status", line).toInt(), 1) << "the rows stay open";
    // The tip of 20 must not be stored on a row whose check-out failed, or a later attempt would
    // start from a tip that was never taken.
    EXPECT_TRUE(Column("Tips", lines[0]).isNull() || Column("Tips", lines[0]).toInt() == 0);
}

TEST_F(CardTerminal, TheCardTextFillsTheTemplatesPlaceholders)
{
    TCreditCardMX manager;
    manager.SetState(Writer());
    TBillCardInfo card = Card("4571000000001234", "4571000000001234");
    struct Case {
        const char* Template;
        const char* Text;
        const char* Expected;
    };
    // The payment text is trimmed, the filled template is put straight after it, and the outcome
    // is trimmed again. So "  Pay  " gives "Payno placeholders", and a blank between text and card
    // details must come from the template or a placeholder. In "[CardNo] [ExpireDate]" the
    // template's blank and the placeholder's own blank make two.
    const Case cases[] = {
        {" Card:[CardNo] Auth:[AuthCode]", "VISA", "VISA Card: 457100******1234 Auth: A1B2"},
        {"Card:[CardNo] Auth:[AuthCode]", "VISA", "VISACard: 457100******1234 Auth: A1B2"},
        {"%CardTypeText%%ExpireDate%", "", "VISA 2712"},
        {"[CardNo] [ExpireDate]", "", "457100******1234  2712"},
        {"[ResearchNo]/[AuthStatus]", "Pay ", "Pay 123456/ OK"},
        {"no placeholders", "  Pay  ", "Payno placeholders"},
    };
    for (const Case& c : cases) {
        manager.SetTextSetup(QString::fromLatin1(c.Template));
        EXPECT_EQ(manager.MergeInfo(QString::fromLatin1(c.Text), card), QString::fromLatin1(c.Expected)) << c.Template;
    }
    // With the status "NA" the template is passed over entirely, so no card number appears even
    // though the template asks for one.
    card.AuthorizationStatus.Assign(QStringLiteral("NA"));
    manager.SetTextSetup(QStringLiteral(" [CardNo]"));
    EXPECT_EQ(manager.MergeInfo(QString(), card), QStringLiteral("VISA")) << "not authorised on line: the type alone";
}

TEST_F(CardTerminal, TheFolioCardEventsAreAnsweredByACardTerminalManager)
{
    const TFolioCardHooks hooks = TFolioCardPayments::Make(1);
    ASSERT_TRUE(hooks.OnCreditCardCharge && hooks.OnCreditCardSaveInfo && hooks.SetState)
        << "RegisterCashbox installs the maker";
    // The state is handed over before the first charge, as with SetState on a manager used
    // directly.
    hooks.SetState(Writer());
    EXPECT_TRUE(hooks.OnCreditCardClose) << "the fake system is terminal based";
    TCreditCardVO vo = Payment(40);
    ASSERT_TRUE(hooks.OnCreditCardCharge(30, 10, 7, vo));
    EXPECT_GT(vo.GTN, 0);
    // Charge, close and save share one vo, so the card info and transaction number from the charge
    // reach the saved row. That row ends up closed, unlike the row saved in the test of a system
    // that is not terminal based.
    hooks.OnCreditCardClose(vo.CardInfo, vo, 30, TCurrency(), 10, 7);
    EXPECT_TRUE(vo.Result);
    const int line = AddLine(1);
    ASSERT_TRUE(hooks.OnCreditCardSaveInfo(line, TCurrency::FromInt(2), vo.CardInfo, vo.OTN));
    EXPECT_EQ(Column("Status", line).toInt(), 2);
    // The hot copy holds the masked number too, not only the customer's copy.
    EXPECT_EQ(Column("CardNumberHotCopy", line).toString(), QStringLiteral("457100******1234"));
}

TEST_F(CardTerminal, AReservationsAuthorisedCardsComeLargestFirstAndForEveryGuestWithoutOne)
{
    // The identifier is reservation and guest joined by a slash, so "12/2" is guest 2 of
    // reservation 12.
    const auto authorise = [this](const QString& AIdentifier, const QString& AType, int AAmount, int AOpen,
                                  int AClosed) {
        db.Exec("INSERT INTO IntCreditCardsOnReservations (HotReservationIdentifier, CardType, AuthorizationAmount,"
                " OpenTransaction, RecordClosed, CardNumber, CardExpiryDate) VALUES (:h, :c, :a, :o, :r, 'x', 'x')",
                P({{"h", AIdentifier}, {"c", AType}, {"a", AAmount}, {"o", AOpen}, {"r", AClosed}}));
    };
    // The blanks around the name must not stop it from matching a card kind.
    authorise("12/1", " Visa ", 100, 1, 0);
    authorise("12/2", "MasterCard", 300, 1, 0);
    authorise("12/2", "Amex", 900, 0, 0);   // no longer open
    authorise("12/1", "Diners", 500, 1, 1); // closed
    // Reservation 120 starts with the digits of 12, so a search for the prefix without the slash
    // would wrongly pick up this row.
    authorise("120/1", "JCB", 700, 1, 0);   // another reservation
    TCreditCardMX manager;
    // The first call names the reservation and guest and starts the list. The following calls
    // leave them out and fetch the next card from the same manager until it answers false.
    const auto cards = [&manager](int AReference, int AGuest) {
        QList<std::pair<int, int>> found;
        int index = -1;
        TCurrency amount;
        for (bool more = manager.GetAuthorizedCard(index, amount, AReference, AGuest); more;
             more = manager.GetAuthorizedCard(index, amount))
            found << std::pair{index, static_cast<int>(amount.ToDouble())};
        return found;
    };
    EXPECT_EQ(cards(12, 1), (QList<std::pair<int, int>>{{2, 100}})) << "Visa is row 2 of the card kinds";
    // Amounts run from large to small, 300 before 100. The three rows that must be left out hold
    // 900, 500 and 700, so any of them slipping through would come first.
    EXPECT_EQ(cards(12, -1), (QList<std::pair<int, int>>{{3, 300}, {2, 100}})) << "every guest of reservation 12";
    EXPECT_TRUE(cards(0, 1).isEmpty());
    EXPECT_EQ(TCreditCardMX::GetIndexByName(QStringLiteral("mobile pay")), 21);
    EXPECT_EQ(TCreditCardMX::GetIndexByName(QStringLiteral("Dankort")), -1) << "the interface's names only";
}

TEST_F(CardTerminal, TheBillShowsEachCardPaymentsTextAndTheTipsCardAsTheCustomersCopy)
{
    terminal->TerminalBased = false;
    const int line = AddLine(1);
    AddCardRow(line, 2, QString(), QStringLiteral("4571000000001234"));
    // The two copies now differ, the hot copy being the full number. This shows that the printed
    // text comes from the customer's copy.
    db.Exec("UPDATE BillCardInfo SET CardNumberCustCopy = '457100******1234'");
    TCreditCardMX manager;
    manager.SetTextSetup(QStringLiteral("[CardNo]"));
    manager.StartUp(1);
    TRowSet payments(
        {TFieldDef{QStringLiteral("TransactionNumber"), ftInteger}, TFieldDef{QStringLiteral("Text"), ftString, 100}});
    payments.Append();
    // No card row belongs to this transaction number, so the payment must keep its text "Cash". It
    // stands first to show that rows are matched by number and not by position.
    payments.SetFieldByName(QStringLiteral("TransactionNumber"), line + 1);
    payments.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Cash"));
    payments.Post();
    payments.Append();
    payments.SetFieldByName(QStringLiteral("TransactionNumber"), line);
    payments.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Card"));
    payments.Post();
    TRowSet bill({TFieldDef{QStringLiteral("TipsCardNumber"), ftString, 30}});
    bill.Append();
    // The bill arrives with the full number in the tips field, and UpdateBill has to replace it
    // with the masked copy of the matching card row.
    bill.SetFieldByName(QStringLiteral("TipsCardNumber"), QStringLiteral("4571000000001234"));
    bill.Post();
    manager.UpdateBill(bill, payments);
    // The cursor is set back explicitly, since UpdateBill works on the same row set.
    payments.First();
    EXPECT_EQ(payments.FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("Cash"));
    payments.Next();
    EXPECT_EQ(payments.FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("VISA 457100******1234"));
    EXPECT_EQ(bill.FieldByName(QStringLiteral("TipsCardNumber")).toString(), QStringLiteral("457100******1234"));
}

TEST_F(CardTerminal, TheBillAsksForTheTipsOfTheFoliosLastCardRow)
{
    terminal->TerminalBased = false;
    Setting(hsCCILocalSiteNo, QStringLiteral("SITE-4"));
    const int first = AddLine(1);
    const int last = AddLine(1);
    AddCardRow(first, 2, QString());
    // The last row has a different card number, so the masked result tells which row was used. The
    // mask keeps the first six and last four digits: 5500000000000004 becomes 550000******0004.
    AddCardRow(last, 1, QStringLiteral("OTN-2"), QStringLiteral("5500000000000004"));
    TCreditCardMX manager;
    // Makes a bill with one posted row and all fields NULL, so that a field still NULL afterwards
    // was not written.
    const auto makeBill = [] {
        auto bill = std::make_unique<TRowSet>(QList<TFieldDef>{
            TFieldDef{QStringLiteral("InterfaceInstallationNumber"), ftString, 20},
            TFieldDef{QStringLiteral("TipsCardNumber"), ftString, 30}, TFieldDef{QStringLiteral("Tips"), ftFloat}});
        bill->Append();
        bill->Post();
        return bill;
    };
    auto bill = makeBill();
    bool exists = false;
    EXPECT_TRUE(manager.FillBillInfo(*bill, exists, 10, 1, 0, true));
    EXPECT_TRUE(exists);
    EXPECT_EQ(bill->FieldByName(QStringLiteral("InterfaceInstallationNumber")).toString(), QStringLiteral("SITE-4"));
    EXPECT_EQ(bill->FieldByName(QStringLiteral("TipsCardNumber")).toString(), QStringLiteral("550000******0004"))
        << "the last row's number, masked";
    EXPECT_EQ(bill->FieldByName(QStringLiteral("Tips")).toInt(), -1) << "asks for the tips line";

    terminal->Active = false;
    auto untouched = makeBill();
    // The variable still holds true from the call above, so the check below also proves that a
    // refusal sets it back to false.
    EXPECT_FALSE(manager.FillBillInfo(*untouched, exists, 10, 1, 0, true));
    EXPECT_FALSE(exists);
    EXPECT_TRUE(untouched->FieldByName(QStringLiteral("TipsCardNumber")).isNull());
}

TEST_F(CardTerminal, OnlinePaymentsAreAskedForOnlyWhenTheLinkTableHoldsRows)
{
    // Counts tells how often the manager asked for the row count. The list call writes its
    // arguments into the id, so "12/1" proves that reservation and guest arrived in the right
    // order.
    class TOnlinePayments : public IOnlinePaymentIds {
    public:
        int Count() override
        {
            ++Counts;
            return Rows;
        }
        bool GetOnlinePaymentIDList(int AReference, int AGuest, QStringList& AIdList) override
        {
            AIdList << QStringLiteral("%1/%2").arg(AReference).arg(AGuest);
            return true;
        }
        int Rows = 0;
        int Counts = 0;
    };
    auto source = std::make_shared<TOnlinePayments>();
    TCreditCardMX manager;
    QStringList ids;
    EXPECT_FALSE(manager.GetOnlinePaymentIdList(12, 1, ids)) << "no source installed";
    TCreditCardMX::SetOnlinePayments(source);
    EXPECT_FALSE(manager.GetOnlinePaymentIdList(12, 1, ids));
    // The manager has already seen a count of 0 and keeps it, so raising Rows now has no effect
    // until the source is installed again.
    source->Rows = 3;
    EXPECT_FALSE(manager.GetOnlinePaymentIdList(12, 1, ids)) << "the count is taken once";
    EXPECT_EQ(source->Counts, 1);
    // Installing the source again drops the remembered count, even though it is the same object.
    TCreditCardMX::SetOnlinePayments(source);
    EXPECT_FALSE(manager.GetOnlinePaymentIdList(0, 1, ids)) << "no reservation";
    EXPECT_TRUE(manager.GetOnlinePaymentIdList(12, 1, ids));
    EXPECT_EQ(ids, QStringList{"12/1"});
    // The source is static in the manager class and would otherwise stay installed for later
    // tests.
    TCreditCardMX::SetOnlinePayments(nullptr);
}

TEST_F(CardTerminal, AReservationIsCheckedOutOnlyWhenNoneOfItsFoliosHoldsAnOpenCard)
{
    terminal->TerminalBased = false;
    // Folios 1 and 2 belong to reservation 5 and folio 3 to reservation 6, all with guest 0.
    for (const int folio : {1, 2, 3})
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, 10, 1, %2, 0)")
                    .arg(folio)
                    .arg(folio == 3 ? 6 : 5));
    const int closed = AddLine(1);
    AddCardRow(closed, 2, QString());
    const int open = AddLine(2);
    AddCardRow(open, 1, QStringLiteral("OTN-5"));
    TCreditCardMX manager;
    manager.StartUp(1);
    EXPECT_TRUE(manager.AllCheckedOut(1)) << "folio 1's own rows are closed";
    // Folio 1 alone would pass. The reservation and guest widen the check to folio 2, whose open
    // row makes the answer false.
    EXPECT_FALSE(manager.AllCheckedOut(1, 5, 0)) << "folio 2 of the reservation holds an open card";
    EXPECT_EQ(manager.FolioNumber(), 1) << "the folio's rows are loaded again";
    // Had the manager stayed on folio 2 after looking there, this would return that folio's open
    // row instead of 0.
    EXPECT_EQ(manager.FindLastOpenTransaction(), 0);
    EXPECT_TRUE(manager.CanCancel()) << "no open card of the folio is on a bill";
    EXPECT_TRUE(manager.AllCheckedOut(3, 6, 0)) << "another reservation";
}

} // namespace vendrix
