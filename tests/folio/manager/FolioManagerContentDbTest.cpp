// The folio manager's content: lines shown signed as the user reads them, the
// roll-back of a folio's lines through the controller's deletion (a full
// roll-back leaves a total of 0 or answers false; a split line goes with its
// group), the deletion right, whether every line is billed, and the physical
// removal of postings, all or nothing.

#include "FolioManagerFixture.h"
#include "folio/TransactionXtabFX.h"
#include "folio/store/FolioTransactionFX.h"

namespace vendrix {

namespace {

// Posts real lines, opens a manager on their folio and checks both what it answers and what is
// left in the tables. The manager does not delete by itself: a test installs the controller's
// deletion with DeleteThroughTheTransactionManager before it calls Rollback or DeleteTransaction,
// and without that handler the lines stay. LiveLines then counts what a user would still see,
// while Split prepares lines whose parts lie in another folio.
class FolioManagerContent : public TFolioManagerTest {
protected:
    // The live shown lines of a folio.
    int LiveLines(int AFolio)
    {
        return Count(QStringLiteral("FolioNumber = %1 AND ShowOnBillFlag = 1 AND MovedDeleted = 0").arg(AFolio));
    }
    // Splits a line into parts in another folio (the parts keep the group).
    void Split(int ALine, int ATo, int AParts)
    {
        for (int share = AParts; share >= 1; --share) {
            TSelectedProperties selection;
            selection.Items << QString::number(ALine);
            selection.SenderFolioNumber = ATo;
            selection.SplitTotal = share;
            ASSERT_TRUE(TTransactionMX::PostMoveDelete(selection, 301, 1));
        }
    }
};

TEST_F(FolioManagerContent, LinesShowTheirUnitPriceAndTotalSignedAsTheUserReadsThem)
{
    // Three at 10 make a line of 10 with a total of 30. The payment is posted as a positive 50 but
    // has to be shown as -50 in both columns.
    const TPosted sale = Posting(1, 3, 10);
    const TPosted payment = Posting(1, 1, 50, 2);
    const auto manager = Open(Item(ftSales, 0, -1, 1));
    manager->RefreshTransaction();
    TBasicClient& lines = manager->Transaction().Client();
    struct Case {
        int Line;
        const char* Amount;
        const char* Total;
    };
    for (const Case& c : {Case{sale.Line, "10", "30"}, Case{payment.Line, "-50", "-50"}}) {
        // Asserted, because without a match the fields read next would not belong to the line of
        // this case.
        ASSERT_TRUE(lines.Locate(QStringLiteral("TransactionNumber"), {c.Line}));
        EXPECT_EQ(TCurrency::VarToCurrencyDef(lines.FieldByName(QStringLiteral("Amount")), TCurrency()),
                  TCurrency::FromString(QLatin1String(c.Amount)).value());
        EXPECT_EQ(TCurrency::VarToCurrencyDef(lines.FieldByName(QStringLiteral("TotalPrice")), TCurrency()),
                  TCurrency::FromString(QLatin1String(c.Total)).value());
    }
    EXPECT_EQ(manager->GetGTN(sale.Line), sale.GTN);
    // A line number that the folio does not hold gives 0 and not an error.
    EXPECT_EQ(manager->GetGTN(999999), 0);
}

TEST_F(FolioManagerContent, AFullRollBackLeavesATotalOfZeroOrAnswersFalse)
{
    struct Case {
        const char* Why;
        bool Billed;  // a sale of 7 on a bill stays
        bool Handler; // the controller deletes
        bool NoRight; // the user may not delete lines
        TRollbackMode Mode;
        bool Result;
        int LinesLeft;
    };
    // The answer tells whether the requested roll-back was carried out, not whether the folio is
    // empty: rbmNone and the ledger mode without ledger payments answer true with all three lines
    // in place. In the second case the billed 7 stays, the total is not 0, and the answer is false
    // although the other lines went.
    const Case cases[] = {
        {"every line rolled back", false, true, false, rbmAll, true, 0},
        {"a billed line stays", true, true, false, rbmAll, false, 1},
        {"nobody deletes", false, false, false, rbmAll, false, 3},
        {"without the right to delete lines", false, true, true, rbmAll, false, 3},
        {"no roll-back asked", false, true, false, rbmNone, true, 3},
        {"ledger payments only, of which there are none", false, true, false, rbmLedgerVoucher, true, 3},
    };
    int folio = 20;
    for (const Case& c : cases) {
        // Every case gets a folio of its own, 21 to 26, so lines left by one case do not count in
        // the next.
        ++folio;
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, 1, 1, 0, 0)")
                    .arg(folio));
        Posting(folio, 1, 10);
        Posting(folio, 1, 10, 2);
        // The sale of 10 and the payment of 10 cancel out. This third line keeps the total away
        // from 0, at 3 or 7, so a roll-back that deletes nothing cannot pass for a complete one.
        const TPosted billed = Posting(folio, 1, c.Billed ? 7 : 3);
        if (c.Billed)
            Bill(folio, {billed.Line});
        if (c.NoRight)
            Deny(28);
        const auto manager = Open(Item(ftSales, 0, -1, folio));
        if (c.Handler)
            DeleteThroughTheTransactionManager(*manager);
        EXPECT_EQ(manager->Rollback(c.Mode), c.Result) << c.Why;
        EXPECT_EQ(LiveLines(folio), c.LinesLeft) << c.Why;
        if (c.NoRight) {
            db.Exec("DELETE FROM PersonelAccess");
            TPersonelAccessFX::Shared().Invalidate();
            TFolioMX::ForgetSettings();
        }
    }
}

TEST_F(FolioManagerContent, ARollBackIsRefusedWithItsCodeWhenNobodyMayPost)
{
    Posting(1, 1, 10);
    struct Case {
        const char* Why;
        bool SignedOut, Closed;
        TResultCodeFolio Code;
    };
    for (const Case& c : {Case{"nobody signed in", true, false, rcfIsLoggedIn},
                          Case{"a closed sales folio", false, true, rcfFolioClosed}}) {
        db.Exec(QStringLiteral("UPDATE Folios SET OpenFolio = %1 WHERE FolioNumber = 1").arg(c.Closed ? 0 : 1));
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        // The deletion is installed although it must not run. The line's survival is then due to
        // the refusal and not to a missing handler.
        DeleteThroughTheTransactionManager(*manager);
        if (c.SignedOut)
            GetLoginSMX()->Logout(false, false);
        EXPECT_FALSE(manager->Rollback(rbmAll)) << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
        EXPECT_EQ(LiveLines(1), 1) << c.Why;
        // Signs the user in again, because the second case has to be refused for the closed folio
        // and not for the login.
        if (c.SignedOut) {
            ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        }
    }
}

TEST_F(FolioManagerContent, ARollBackOfASplitLineTakesItsWholeGroup)
{
    // A line of folio 1 split in three parts into folio 3: folio 1 keeps the line
    // and its group's reductions, which a roll-back takes together.
    const TPosted line = Posting(1, 1, 100);
    Split(line.Line, 3, 3);
    // Stops the test if the split did not produce the three parts, since a failure inside Split
    // does not end it.
    ASSERT_EQ(LiveLines(3), 3);
    const auto manager = Open(Item(ftSales, 0, -1, 1), true);
    manager->RefreshTransaction();
    QStringList group;
    manager->AddAllSplitContent(group, line.GTN);
    EXPECT_GE(group.size(), 3) << "the parts, each once";
    const int found = group.size();
    // The same group is added to a list that already holds it. The size has to stay the same, so
    // entries already present are not added twice.
    manager->AddAllSplitContent(group, line.GTN);
    EXPECT_EQ(group.size(), found);
    DeleteThroughTheTransactionManager(*manager);
    EXPECT_TRUE(manager->Rollback(rbmAll));
    // Looks at the total the manager holds after the roll-back; the line counts that follow look
    // at the database.
    EXPECT_EQ(manager->Transaction().TotalCached(), TCurrency());
    EXPECT_EQ(LiveLines(1), 0);
    EXPECT_EQ(LiveLines(3), 3) << "the parts moved to folio 3 are folio 3's";
}

TEST_F(FolioManagerContent, DeletingLinesNeedsTheRightAndRunsTheControllersDeletion)
{
    const TPosted sale = Posting(1, 1, 10);
    // The refused round comes first and leaves the sale in place for the allowed one. The other
    // way round, the line would be gone before the refusal could be tested.
    for (bool right : {false, true}) {
        if (!right)
            Deny(28);
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        manager->RefreshTransaction();
        int before = 0;
        manager->BeforeDeleteTransaction = [&before](TFolioMX*) { ++before; };
        DeleteThroughTheTransactionManager(*manager);
        // The selection belongs to the class and not to one manager, so what an earlier round put
        // there is cleared before the line is added.
        TFolioMX::Selection().Clear();
        TFolioMX::Selection().Items << QString::number(sale.Line);
        TFolioMX::Selection().Result = true;
        TLogCapture log;
        manager->DeleteTransaction();
        // Without the right nothing may start: no event before the deletion, no log entry and no
        // change of the folio action. With it, the action is still faDelete after the call
        // returns.
        EXPECT_EQ(before, right ? 1 : 0) << right;
        EXPECT_EQ(log.Count(QStringLiteral("TFolioMX.DeleteTransaction")), right ? 1 : 0) << right;
        EXPECT_EQ(LiveLines(1), right ? 0 : 1) << right;
        EXPECT_EQ(manager->FolioAction(), right ? faDelete : faNone) << right;
        db.Exec("DELETE FROM PersonelAccess");
        TPersonelAccessFX::Shared().Invalidate();
        TFolioMX::ForgetSettings();
    }
}

TEST_F(FolioManagerContent, UnbilledLinesKeepAFolioFromClosingOutsideCheckOut)
{
    const TPosted room = Posting(2, 1, 10);
    struct Case {
        const char* Why;
        TFolioItem Item;
        TFolioAction Action;
        bool Billed, Warning;
        bool Result;
        TResultCodeFolio Code;
    };
    // Answer and code again say different things. While closing, the unbilled line is reported but
    // the answer is true; during check-out, or without the warning, the answer is false and no
    // code is set. Only the last case has a bill for the line.
    const Case cases[] = {
        {"an unbilled line on a room folio", Item(ftRoom, 5, 0, 0), faNone, false, true, false,
         rcfTransactionIgnore0PriceUnprinted},
        {"without the warning", Item(ftRoom, 5, 0, 0), faNone, false, false, false, rcfNone},
        {"during check-out", Item(ftRoom, 5, 0, 0), faCheckout, false, true, false, rcfNone},
        {"while closing", Item(ftRoom, 5, 0, 0), faClose, false, true, true, rcfTransactionIgnore0PriceUnprinted},
        {"every line billed", Item(ftRoom, 5, 0, 0), faNone, true, true, true, rcfNone},
    };
    for (const Case& c : cases) {
        // Takes away the bill of an earlier case, the links to its lines first and then the bill
        // itself.
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        if (c.Billed)
            Bill(1, {room.Line});
        const auto manager = Open(c.Item);
        manager->SetFolioAction(c.Action);
        EXPECT_EQ(manager->TransactionAllPrinted(c.Warning), c.Result) << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
    }
    // A sales folio never warns.
    Posting(1, 1, 10);
    // The unbilled line makes the answer false here as well, but even with the warning asked for
    // no code is set.
    const auto sales = Open(Item(ftSales, 0, -1, 1));
    EXPECT_FALSE(sales->TransactionAllPrinted(true));
    EXPECT_EQ(sales->StatusCode(), rcfNone);
}

TEST_F(FolioManagerContent, PhysicalRemovalIsAllOrNothing)
{
    const TPosted first = Posting(1, 1, 10);
    const TPosted second = Posting(1, 1, 20);
    const TPosted third = Posting(1, 1, 40);
    const TPosted elsewhere = Posting(3, 1, 30);
    db.Exec(QStringLiteral("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2,"
                           " RelationType) VALUES (%1, %2, 1)")
                .arg(first.Line)
                .arg(elsewhere.Line));
    // The first line is billed; the receipt store cancels the bill and lets go
    // of its lines before the line goes.
    Bill(9, {first.Line});
    struct Case {
        const char* Why;
        std::vector<TRealDeleteEntry> Entries;
        bool Result;
        int LeftOnFolio;
    };
    // The cases build on each other and their order matters: the two refused ones leave all three
    // lines, and the others take the folio to 2, 1 and 0. Each refused list starts with a valid
    // posting, so a removal that stopped halfway would show as a missing line. The fourth names
    // one posting twice, which has to count as one and not as a second, failing removal.
    const Case cases[] = {
        {"a posting of another folio", {{rdkPosting, first.GTN}, {rdkPosting, elsewhere.GTN}}, false, 3},
        {"a bill the receipt store does not hold", {{rdkPosting, first.GTN}, {rdkInvoice, 8}}, false, 3},
        {"a bill and its line", {{rdkInvoice, 9}, {rdkTransaction, first.Line}}, true, 2},
        {"two selected lines of one posting", {{rdkPosting, third.GTN}, {rdkPosting, third.GTN}}, true, 1},
        {"a posting by its number", {{rdkPosting, second.GTN}}, true, 0},
    };
    for (const Case& c : cases) {
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        TLogCapture log;
        EXPECT_EQ(manager->RealTransDelete(c.Entries, 1), c.Result) << c.Why;
        EXPECT_EQ(LiveLines(1), c.LeftOnFolio) << c.Why;
        // One entry per call, for a refused removal as well as for a completed one.
        EXPECT_EQ(log.Count(QStringLiteral("TFolioMX.RealDelete")), 1) << c.Why;
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice WHERE PkInvoice = 9 AND CancelDate IS NOT NULL"
                     " AND FkStaffCancel = 301"),
              1)
        << "the bill is cancelled by the signed-in user";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = 9"), 0)
        << "the cancelled bill let go of its lines";
    // Counts without the conditions of LiveLines, so a row merely marked as deleted or hidden
    // would be found here.
    EXPECT_EQ(Count(QStringLiteral("FolioNumber = 1")), 0) << "every row of the removed postings";
    EXPECT_EQ(LiveLines(3), 1) << "the other folio's posting stays";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionTransactionXtab WHERE FK_TransactionNumber1 = %1")
                         .arg(first.Line)),
              0)
        << "the link went with the line";
}

TEST_F(FolioManagerContent, QuestionsAboutSingleLinesTheirBillsAndLinks)
{
    const TPosted billed = Posting(1, 1, 10);
    const TPosted open = Posting(1, 1, 20);
    Bill(4, {billed.Line});
    const TPosted split = Posting(1, 1, 30);
    Split(split.Line, 3, 2);
    const auto manager = Open(Item(ftSales, 0, -1, 1), true);
    int scrolled = 0;
    manager->OnFolioAfterScroll = [&scrolled](TFolioMX*) { ++scrolled; };
    // Written before RefreshFolio, because the refresh is what fills in the bill type of a folio
    // that has none.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBillTypeSales, 3, 0));
    manager->RefreshFolio();
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(manager->Folio().Client().FieldByName(QStringLiteral("BillTypeNumber")).toInt(), 3)
        << "a folio without bill type gets its kind's";

    // -1 can be neither a found bill nor the 0 of a miss. The second question reuses the variables
    // that hold bill 4 and its date, so it also shows that a miss clears both.
    int bill = -1;
    QDateTime date;
    EXPECT_TRUE(manager->GetBillInfoByTransaction(billed.Line, bill, date));
    EXPECT_EQ(bill, 4);
    EXPECT_EQ(date, QDateTime(QDate(2026, 5, 17), QTime(12, 0)));
    EXPECT_FALSE(manager->GetBillInfoByTransaction(open.Line, bill, date));
    EXPECT_EQ(bill, 0);
    EXPECT_FALSE(date.isValid());

    // The links of the folio: the two split parts that went to folio 3.
    TTransactionXtabFX& links = manager->TransactionXtab();
    int parts = 0;
    for (links.First(); !links.Eof(); links.Next())
        parts += links.FieldByName(QStringLiteral("RelationType")).toInt() == 3 ? 1 : 0;
    EXPECT_EQ(parts, 2);
}

TEST_F(FolioManagerContent, ARoomOfAnotherOwnerMissesItsDailyConsumption)
{
    db.Exec("UPDATE Ware SET Type = 1 WHERE WareNumber = 9");
    Posting(6, 1, 100, 9);
    const auto manager = Open(Item(ftRoom, 5, 1, 0));
    // A day far after any posting, so the consumption counts as missing as soon as the other
    // conditions hold. The first two questions each lack one of them, the owner or the posting in
    // use, and the third has both.
    const QDate later(2100, 1, 1);
    EXPECT_FALSE(manager->GetConsumptionMissing(later, true)) << "the room is the guest's own (no owner)";
    db.Exec("UPDATE Rooms SET CustomerNumber = 55 WHERE RoomNumber = 101");
    EXPECT_FALSE(manager->GetConsumptionMissing(later, false)) << "no consumption posting in use";
    EXPECT_TRUE(manager->GetConsumptionMissing(later, true));
    EXPECT_EQ(manager->StatusCode(), rcfConsumptionMissing);
    ASSERT_TRUE(manager->ConsumptionPostedDate.isValid());
    // Clears the code of the question before. A no sets no code, so rcfConsumptionMissing would
    // otherwise still stand and fail the last line. The date asked for next is the one that the
    // previous yes left in ConsumptionPostedDate.
    manager->SetStatusCode(rcfNone);
    EXPECT_FALSE(manager->GetConsumptionMissing(manager->ConsumptionPostedDate.date(), true)) << "posted today";
    EXPECT_EQ(manager->StatusCode(), rcfNone);
}

TEST_F(FolioManagerContent, APaymentWareIsEnabledByItsTypeOrAsTheFoliosBonusPayment)
{
    TFolioMX bonus(ftSales);
    bonus.BonusPaymentNumber = 8;
    struct Case {
        const TFolioMX* Instance;
        int Ware;
        TPaymentType Type;
        bool Enabled;
    };
    // ptBonus is not among the offered types, so only the instance can enable it, and only for the
    // ware equal to its BonusPaymentNumber: 8 passes and 9 does not. Without an instance the type
    // alone decides, and having one does not enable a ledger ware that is not offered.
    const TSetOfPaymentTypes offered{ptCash, ptCreditCard};
    for (const Case& c :
         {Case{nullptr, 2, ptCash, true}, Case{nullptr, 8, ptBonus, false}, Case{&bonus, 8, ptBonus, true},
          Case{&bonus, 9, ptBonus, false}, Case{&bonus, 3, ptLedger, false}})
        EXPECT_EQ(TFolioMX::GetPaymentEnabledStatus(c.Instance, c.Ware, c.Type, offered), c.Enabled) << c.Ware;
}

} // namespace

} // namespace vendrix
