// The folio manager's checks: posting, the receipt, cancelling a bill, creating
// a payment, the payment types offered and the balance threshold, each with the
// result code it refuses with.

#include "FolioManagerFixture.h"
#include "wares/WareTL.h"

namespace vendrix {

namespace {

// Runs the folio manager's checks against a test database. A typical test writes the rows and
// settings of a case, opens a manager, asks one check and compares the answer and the status code
// as two separate things, since a refusal can leave no code and a permission can carry one.
// TEvents and Watch catch what the manager reports while it decides. The cases of a table run in
// order on the same database and login, so each test writes a setting anew for every case, or
// gives back a right or a login it took away, before the next case starts.
class FolioManagerChecks : public TFolioManagerTest {
protected:
    // Codes in the order the status event reported them, with the check's name.
    struct TEvents {
        // Both lists grow by one entry per report, so the same index in Codes and Methods belongs
        // to the same report.
        std::vector<TResultCodeFolio> Codes;
        QStringList Methods;
    };
    // The handler holds AEvents by reference, so the struct has to live for as long as the manager
    // may report. Watching the same manager again replaces the handler, and later reports go to
    // the new struct only.
    static void Watch(TFolioMX& AManager, TEvents& AEvents)
    {
        AManager.OnStatusCode = [&AEvents](TFolioMX* ASender) {
            AEvents.Codes.push_back(ASender->StatusCode());
            AEvents.Methods << ASender->StatusMethodName;
        };
    }
    static TCurrency Money(double AValue) { return TCurrency::FromDouble(AValue); }
};

TEST_F(FolioManagerChecks, AFolioIsInBalanceStrictlyInsideFourTenThousandths)
{
    // The limit is excluded on both sides. 0.0039 and 0.0040 lie one ten-thousandth apart, so a
    // comparison that let the limit itself through would fail the second and the fourth pair.
    for (const auto& [amount, in] : std::initializer_list<std::pair<double, bool>>{
             {0.0039, true}, {0.0040, false}, {-0.0039, true}, {-0.0040, false}, {0, true}, {12.5, false}})
        EXPECT_EQ(TFolioMX::InBalance(Money(amount)), in) << amount;
    // The static form above judges an amount it is given; here the member form judges the folio
    // itself. Folio 1 gets a sale and is out of balance, folio 3 gets nothing in this test and is
    // in balance.
    TWareTransaction sale;
    Sale(sale, 1, 1, 10);
    ASSERT_TRUE(Post(sale));
    EXPECT_FALSE(Open(Item(ftSales, 0, -1, 1))->InBalance());
    EXPECT_TRUE(Open(Item(ftSales, 0, -1, 3))->InBalance());
}

TEST_F(FolioManagerChecks, PostingIsRefusedOnAClosedSalesFolioALockedFolioOrAnotherHotelsFolio)
{
    struct Case {
        const char* Why;
        TFolioItem Item;
        bool Closed, Locked, PerHotel, ForUpdate;
        int LoginHotel;
        bool Allowed;
        TResultCodeFolio Code;
    };
    // Answer and code are independent. A closed sales folio asked about for an update is refused
    // with rcfNone, so a caller that looked only at the code would take that refusal for a yes.
    // Being closed stops a sales folio but not a room folio. The last two rows differ in the login
    // hotel alone: with bookkeeping per hotel, reservation 5 is refused to hotel 2 and open to
    // hotel 1.
    const Case cases[] = {
        {"an open sales folio", Item(ftSales, 0, -1, 1), false, false, false, false, 1, true, rcfNone},
        {"a closed sales folio", Item(ftSales, 0, -1, 1), true, false, false, false, 1, false, rcfFolioClosed},
        {"a closed sales folio saved", Item(ftSales, 0, -1, 1), true, false, false, true, 1, false, rcfNone},
        {"a closed room folio", Item(ftRoom, 5, 0, 0), true, false, false, false, 1, true, rcfNone},
        {"a read-only folio", Item(ftSales, 0, -1, 1), false, true, false, false, 1, false, rcfFolioLocked},
        {"another hotel's folio", Item(ftSales, 0, -1, 1), false, false, true, false, 2, false, rcfHotelDiff},
        {"another hotel's reservation", Item(ftRoom, 5, 0, 0), false, false, true, false, 2, false, rcfHotelDiff},
        {"the login hotel's reservation", Item(ftRoom, 5, 0, 0), false, false, true, false, 1, true, rcfNone},
    };
    for (const Case& c : cases) {
        // No WHERE clause: every folio is opened or closed, whichever one the case opens, and this
        // also undoes what the case before it did.
        db.Exec(QStringLiteral("UPDATE Folios SET OpenFolio = %1").arg(c.Closed ? 0 : 1));
        // Written for false as well, so that the true of one case does not reach the next.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, c.PerHotel, 0));
        const auto manager = Open(c.Item);
        if (c.Locked) {
            // The entry is set before LockFolio and again after it, so it stands when CanPost
            // runs, whatever that call did to the set.
            manager->LockEntrySet.Include(leFolio);
            manager->LockFolio(0); // makes the lock query; folio 0 is nobody's to take
            manager->LockEntrySet.Include(leFolio);
        }
        TEvents events;
        // Watching starts after the lock steps. A report made by them would otherwise land in the
        // same list and spoil the comparison with a single method name below.
        Watch(*manager, events);
        EXPECT_EQ(manager->CanPost(c.LoginHotel, c.ForUpdate), c.Allowed) << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
        // The list must hold exactly one name, so a refusal that reports twice, not at all or
        // under another method fails. For rcfNone nothing is asked of the events.
        if (c.Code != rcfNone) {
            EXPECT_EQ(events.Methods, QStringList{QStringLiteral("TFolioMX.CanPost")}) << c.Why;
        }
    }
}

TEST_F(FolioManagerChecks, AReceiptNeedsALoginTheRightAnUnlockedFolioAndABalance)
{
    // This sale keeps the stored balance of folio 1 open through all cases. The balance handed to
    // CanMakeReceipt is a separate value, and only the case with CheckDb set compares against the
    // stored one.
    TWareTransaction sale;
    Sale(sale, 1, 1, 10);
    ASSERT_TRUE(Post(sale));
    struct Case {
        const char* Why;
        TFolioAction Action, Ongoing;
        bool Locked, SignedOut, NoRight, CheckDb;
        double Balance;
        int DefaultPayment;
        bool Allowed;
        TResultCodeFolio Code;
    };
    // Balance is what the caller passes in. 0.001 passes as paid because it is inside the 0.004
    // limit. The second case is locked and has 5 open, yet is allowed with rcfPaymentOngoing, so a
    // running payment is answered ahead of the lock and the balance. An open 10 passes with
    // default payment 2 and is refused with 0, without a code. In the last case the passed balance
    // is 0 and a default payment exists, but the stored sale still refuses.
    const Case cases[] = {
        {"a paid folio", faBill, faNone, false, false, false, false, 0.001, 0, true, rcfNone},
        {"a payment runs during the bill", faBill, faPayment, true, false, false, false, 5, 0, true, rcfPaymentOngoing},
        {"nobody signed in", faBill, faNone, false, true, false, false, 0, 0, false, rcfIsLoggedIn},
        {"a read-only folio", faBill, faNone, true, false, false, false, 0, 0, false, rcfFolioLocked},
        {"without the receipt right", faBill, faNone, false, false, true, false, 0, 0, false, rcfAccess},
        {"without the right at check-out", faCheckout, faNone, false, false, true, false, 0, 0, true, rcfNone},
        {"an open balance settled by the department's default payment", faBill, faNone, false, false, false, false, 10,
         2, true, rcfNone},
        {"an open balance without a default payment", faBill, faNone, false, false, false, false, 10, 0, false,
         rcfNone},
        {"the stored balance is open", faBill, faNone, false, false, false, true, 0, 2, false, rcfBalanceReceipt},
    };
    for (const Case& c : cases) {
        if (c.NoRight)
            Deny(19);
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        // Stands in for the lookup of the department's default payment and ignores which
        // department is asked for. A 0 means that there is none.
        manager->DefaultPaymentOf = [&c](int) { return c.DefaultPayment; };
        manager->SetFolioAction(c.Action);
        manager->SetFolioActionOngoing(c.Ongoing);
        if (c.Locked)
            manager->LockEntrySet.Include(leFolio);
        // The user signs out after the manager was opened, so the check has to look at the login
        // when it is asked and not at the one it was opened with.
        if (c.SignedOut)
            GetLoginSMX()->Logout(false, false);
        EXPECT_EQ(manager->CanMakeReceipt(Money(c.Balance), true, c.CheckDb), c.Allowed) << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
        // The later cases need a signed-in user. A failed login stops the test here, because those
        // cases would otherwise fail with rcfIsLoggedIn and hide the cause.
        if (c.SignedOut) {
            ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        }
        // Deleting the rows changes the table only. The shared access data and the remembered
        // settings are dropped as well, so that the next case does not run on the denial of this
        // one.
        if (c.NoRight) {
            db.Exec("DELETE FROM PersonelAccess");
            TPersonelAccessFX::Shared().Invalidate();
            TFolioMX::ForgetSettings();
        }
    }
}

// The lock serves as the refusal here. The same call is made twice and differs only in its last
// argument, the store check, which decides whether a log entry is written.
TEST_F(FolioManagerChecks, AFailedReceiptCheckOnTheStoreIsLoggedWithTenValues)
{
    const auto manager = Open(Item(ftSales, 0, -1, 1));
    manager->LockEntrySet.Include(leFolio);
    TLogCapture log;
    EXPECT_FALSE(manager->CanMakeReceipt(TCurrency(), true, true));
    EXPECT_EQ(manager->StatusCode(), rcfFolioLocked);
    // Asserted rather than expected, because the entry fetched next is used through its pointer
    // and has to exist.
    ASSERT_EQ(log.Count(QStringLiteral("TFolioMX.CanMakeReceipt Result = False")), 1);
    const TParameterList* entry = log.Entry(QStringLiteral("TFolioMX.CanMakeReceipt Result = False"));
    // All ten values are counted, but the text comparison further down fixes only the beginning,
    // up to user 301. What follows the user is left open.
    EXPECT_EQ(entry->ConstArray.size(), 10u);
    EXPECT_EQ(entry->EntryType, letError);
    // Folio 1, the code, hotel 1, the device, locked, the screen balance, department 21, hotel 1, user 301.
    EXPECT_TRUE(log.Values(QStringLiteral("CanMakeReceipt Result"))
                    .join(QString())
                    .startsWith(QStringLiteral("(1; %1; 1; 0; True; 0; 21; 1; 301;").arg(int(rcfFolioLocked))));
    // Without the store check nothing is logged.
    TLogCapture quiet;
    // A second capture keeps this call apart from the entry logged above. The answer is still no;
    // only the logging differs.
    EXPECT_FALSE(manager->CanMakeReceipt(TCurrency(), true, false));
    EXPECT_EQ(quiet.Count(QStringLiteral("CanMakeReceipt")), 0);
}

TEST_F(FolioManagerChecks, ABillNotPrintedTodayCanOnlyBeCancelledByACreditNote)
{
    struct Case {
        const char* Why;
        bool Locked, CreditNote, PrintedToday, NoRight, Related;
        bool Allowed;
        TResultCodeFolio Code;
        bool ByCreditNote, Today;
    };
    // For an older bill the credit note setting decides: off, it is refused with
    // rcfReceiptCancelOnDate, on, it is allowed with ByCreditNote true. The older bill on a locked
    // folio gives the date code and not rcfFolioLocked, so the date is judged before the lock.
    // Today is filled in on a refusal too: the locked folio with a bill printed today still
    // expects true.
    const Case cases[] = {
        {"printed today", false, false, true, false, false, true, rcfNone, false, true},
        {"printed before today", false, false, false, false, false, false, rcfReceiptCancelOnDate, false, false},
        {"printed before today on a locked folio", true, false, false, false, false, false, rcfReceiptCancelOnDate,
         false, false},
        {"printed before today with credit notes", false, true, false, false, false, true, rcfNone, true, false},
        {"a locked folio printed today", true, false, true, false, false, false, rcfFolioLocked, false, true},
        {"without the right", false, false, true, true, false, false, rcfAccess, false, true},
        {"a bill with related bills", false, false, true, false, true, false, rcfReceiptInvoiceRelated, false, true},
    };
    // The receipt store answers for the related bills: bill 19 has a credit
    // note, bill 9 none.
    db.Exec("INSERT INTO Invoice (CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber, ReceiptType,"
            " FkInvoiceRelated) VALUES (CURRENT_TIMESTAMP, 1, 21, 301, 7001, 2, 19)");
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillByCreditNote, c.CreditNote, 0));
        if (c.NoRight)
            Deny(27);
        const int bill = c.Related ? 19 : 9;
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        if (c.Locked)
            manager->LockEntrySet.Include(leFolio);
        TEvents events;
        Watch(*manager, events);
        // Both results start as the opposite of what the case expects, and fiscal starts as true
        // where false is expected. An argument that CanCancelBill leaves untouched therefore fails
        // the case.
        bool byCreditNote = !c.ByCreditNote;
        bool today = !c.Today;
        bool fiscal = true;
        EXPECT_EQ(manager->CanCancelBill(byCreditNote, today, true, c.PrintedToday, bill, fiscal), c.Allowed) << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
        EXPECT_EQ(byCreditNote, c.ByCreditNote) << c.Why;
        EXPECT_EQ(today, c.Today) << c.Why;
        EXPECT_FALSE(fiscal) << c.Why;
        if (c.Code != rcfNone) {
            EXPECT_EQ(events.Methods, QStringList{QStringLiteral("TFolioMX.CanCancelBill")}) << c.Why;
        }
        // The short form answers the same without telling.
        TEvents quiet;
        // From here on the manager reports into the second struct, so its empty list speaks for
        // the short form alone.
        Watch(*manager, quiet);
        // The short form gets no bill number and so cannot know about related bills. Bill 19 is
        // refused by the long form with rcfReceiptInvoiceRelated, while the short form still says
        // yes.
        EXPECT_EQ(manager->CanCancelBill(c.PrintedToday), c.Allowed || c.Related) << c.Why;
        EXPECT_TRUE(quiet.Codes.empty()) << c.Why;
        // The right is given back only after both forms have answered, so both are asked under the
        // same denial.
        if (c.NoRight) {
            db.Exec("DELETE FROM PersonelAccess");
            TPersonelAccessFX::Shared().Invalidate();
            TFolioMX::ForgetSettings();
        }
    }
}

// Where bills are signed in the journal (Norway) or registered with a control
// unit (Sweden), today's bill too is cancelled by a credit note only, though the
// hotel's own settings make none.
TEST_F(FolioManagerChecks, BillCancelCreditNoteIsTheOnlyCancelOfASignedBill)
{
    struct Case {
        const char* Why;
        bool Norway, Sweden;
        bool ByCreditNote, Today;
    };
    const Case cases[] = {
        {"neither", false, false, false, true},
        {"Norwegian signing", true, false, true, false},
        {"a Swedish control unit", false, true, true, false},
    };
    // Credit notes are off and cancelling on the same day is on. The first case therefore gets the
    // plain cancel, and a credit note in the other two can only come from the country setting.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillByCreditNote, false, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillToday, true, 0));
    for (const Case& c : cases) {
        // Both flags are written in every round. Without that, the Norwegian flag of the second
        // case would still be on in the third, and the Swedish one would not be tested by itself.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, c.Norway, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterSweden, c.Sweden, 0));
        const auto manager = Open(Item(ftSales, 0, -1, 1));
        bool byCreditNote = !c.ByCreditNote;
        bool today = !c.Today;
        bool fiscal = true;
        EXPECT_TRUE(manager->CanCancelBill(byCreditNote, today, true, true, 9, fiscal)) << c.Why;
        EXPECT_EQ(manager->StatusCode(), rcfNone) << c.Why;
        EXPECT_EQ(byCreditNote, c.ByCreditNote) << c.Why;
        // The bill is passed in as printed today in all three cases, yet today comes back false
        // where a country setting is on. The value tells whether the same-day cancel applies, not
        // when the bill was printed.
        EXPECT_EQ(today, c.Today) << c.Why;
    }
    // Both flags are turned off again so that they do not stay behind as settings of the chain.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, false, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterSweden, false, 0));
}

TEST_F(FolioManagerChecks, APaymentIsRefusedWhereItsTypeDoesNotBelong)
{
    // Cash is the only type tied to the fiscal drawer here, so DrawerOpen matters to the two cash
    // cases and to no other type in the table.
    FiscalPaymentTypes() = {ptCash};
    struct Case {
        const char* Why;
        TFolioItem Item;
        int Status; // of reservation 5
        TPaymentType Type;
        bool CanPostLedger, DrawerOpen, Offered;
        TResultCodeFolioSet Codes;
    };
    // Codes is the full set of reports expected, and an empty set means the payment is allowed. A
    // deposit is accepted for reservation 5 in status 0 but not in status 5, nor on a sales folio.
    // rcfPaymentGeneral is reported when a type is not offered and nothing more exact applies: in
    // the last case ledger is both forbidden and not offered, and only rcfPaymentLedger may be
    // reported.
    const Case cases[] = {
        {"a deposit on an in-house reservation",
         Item(ftRoom, 5, 0, 0),
         5,
         ptReceivedDeposit,
         true,
         false,
         true,
         {rcfPaymentOnResStatus}},
        {"a deposit on a confirmed reservation", Item(ftRoom, 5, 0, 0), 0, ptReceivedDeposit, true, false, true, {}},
        {"a deposit on a sales folio",
         Item(ftSales, 0, -1, 1),
         0,
         ptReceivedDeposit,
         true,
         false,
         true,
         {rcfPaymentOnResStatus}},
        {"a ledger payment where ledger is not allowed",
         Item(ftRoom, 5, 0, 0),
         5,
         ptLedger,
         false,
         false,
         true,
         {rcfPaymentLedger}},
        {"cash while the drawer is open", Item(ftSales, 0, -1, 1), 5, ptCash, true, true, true, {rcfFiscalDrawerOpen}},
        {"cash while the drawer is closed", Item(ftSales, 0, -1, 1), 5, ptCash, true, false, true, {}},
        {"a type the buttons do not offer",
         Item(ftSales, 0, -1, 1),
         5,
         ptCash,
         true,
         false,
         false,
         {rcfPaymentGeneral}},
        {"a refused ledger payment names no other code",
         Item(ftRoom, 5, 0, 0),
         5,
         ptLedger,
         false,
         false,
         false,
         {rcfPaymentLedger}},
    };
    // The Norwegian mode: the cash box area's fiscal unit is in use without a
    // library (the chain's setting).
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 1));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 0));
    // A precondition for the drawer cases: the test stops if the fiscal unit does not count as in
    // use, since an open drawer might then mean nothing to the check.
    ASSERT_EQ(TFolioHooks::FiscalUnitOf(1), ynYes);
    for (const Case& c : cases) {
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(c.Status));
        TFolioHooks::DrawerOpen().Install([&c] { return c.DrawerOpen; });
        const auto manager = Open(c.Item);
        // Set on the opened manager, so the case's value replaces whatever opening it had worked
        // out. The type is taken out of the offered set in the same direct way, which tests the
        // check apart from how that set is built.
        manager->CanPostLedger = c.CanPostLedger;
        if (!c.Offered)
            manager->ValidPaymentTypeSet.Exclude(c.Type);
        TEvents events;
        Watch(*manager, events);
        EXPECT_EQ(manager->CanCreatePayment(c.Type, 2), c.Codes.IsEmpty()) << c.Why;
        // Collected into a set, so the order of the reports and a repeated code do not matter. An
        // additional different code or a missing one still fails.
        TResultCodeFolioSet fired;
        for (TResultCodeFolio code : events.Codes)
            fired.Include(code);
        EXPECT_EQ(fired, c.Codes) << c.Why;
        for (const QString& method : events.Methods)
            EXPECT_EQ(method, QStringLiteral("TFolioMX.CanCreatePayment")) << c.Why;
    }
}

TEST_F(FolioManagerChecks, TheOfferedPaymentTypesFollowTheFolioKindTheReservationAndTheDrawer)
{
    // Two types depend on the drawer here, which lets the last two cases tell them apart: a drawer
    // that is off removes both, an unknown one removes cash and leaves the credit card.
    FiscalPaymentTypes() = {ptCash, ptCreditCard};
    struct Case {
        const char* Why;
        TFolioItem Item;
        int Status;
        const char* NoPaymentIn; // hsDontAllowPaymentWhenStatusIn
        TYesNo Drawer;
        // A type named in neither In nor Out is not checked at all. A new payment type therefore
        // passes unnoticed until it is added to one of the two.
        TSetOfPaymentTypes In, Out;
        bool Changed; // from the set a manager starts with
    };
    // The status list is matched against the reservation's status. With "0,3", status 0 loses
    // cash, credit card, voucher and creditor but keeps ledger and deposit, while status 2 is not
    // in the list and leaves the set unchanged. "-1" matches no status used here and so switches
    // the rule off.
    const Case cases[] = {
        {"an open sales folio",
         Item(ftSales, 0, -1, 1),
         5,
         "-1",
         ynYes,
         {ptTransfer, ptCash},
         {ptReceivedDeposit, ptLedger, ptVoucher, ptCreditor},
         true},
        {"a room folio of a confirmed reservation",
         Item(ftRoom, 5, 0, 0),
         0,
         "-1",
         ynYes,
         {ptReceivedDeposit, ptLedger, ptTransfer, ptCash},
         {},
         false},
        {"a room folio of an in-house reservation",
         Item(ftRoom, 5, 0, 0),
         5,
         "-1",
         ynYes,
         {ptLedger, ptTransfer},
         {ptReceivedDeposit},
         true},
        {"a status that takes no payments",
         Item(ftRoom, 5, 0, 0),
         0,
         "0,3",
         ynYes,
         {ptLedger, ptReceivedDeposit},
         {ptCash, ptCreditCard, ptVoucher, ptCreditor},
         true},
        {"a status that takes payments",
         Item(ftRoom, 5, 0, 0),
         2,
         "0,3",
         ynYes,
         {ptCash, ptTransfer, ptCreditCard},
         {},
         false},
        {"a drawer that is off", Item(ftSales, 0, -1, 1), 5, "-1", ynNo, {ptTransfer}, {ptCash, ptCreditCard}, true},
        {"a drawer that is not known", Item(ftSales, 0, -1, 1), 5, "-1", ynUndefined, {ptCreditCard}, {ptCash}, true},
    };
    for (const Case& c : cases) {
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(c.Status));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDontAllowPaymentWhenStatusIn, QLatin1String(c.NoPaymentIn), 0));
        // The manager remembers settings between instances. They are dropped so that the status
        // list just written is read.
        TFolioMX::ForgetSettings();
        const auto manager = Open(c.Item);
        // 77 is a marker that no case opens as a folio. It is set after opening, so only the
        // update below can clear it: 0 afterwards means the set was changed, 77 that it stayed as
        // it was.
        TFolioMX::PaymentButtonFolio() = 77;
        manager->UpdateValidPaymentTypeSet(c.Drawer);
        for (int type = ptNotDefined; type <= ptBonus; ++type) {
            if (c.In.Contains(TPaymentType(type))) {
                EXPECT_TRUE(manager->ValidPaymentTypeSet.Contains(TPaymentType(type))) << c.Why << ": " << type;
            }
            if (c.Out.Contains(TPaymentType(type))) {
                EXPECT_FALSE(manager->ValidPaymentTypeSet.Contains(TPaymentType(type))) << c.Why << ": " << type;
            }
        }
        EXPECT_EQ(TFolioMX::PaymentButtonFolio(), c.Changed ? 0 : 77) << c.Why << ": a changed set is worked out again";
    }
}

TEST_F(FolioManagerChecks, OnlinePostingsTakeTheConfiguredUserAndDepartmentOrTheHotelsAutomaticOne)
{
    struct Case {
        const char* Why;
        int User, Department;
        bool Allowed;
        int ExpectedDepartment;
    };
    // The second case configures department 0, so its 21 has to come from the hotel's
    // automatic-charge department. The third shows that the department is filled in even when the
    // answer is no for want of a user.
    const Case cases[] = {
        {"both configured", 7, 21, true, 21},
        {"the hotel's automatic-charge department", 7, 0, true, 21},
        {"no user", 0, 21, false, 21},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsOrvantaOnlinePosteringUserIdNumber, c.User, 1));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsOrvantaOnlinePosteringDepartment, c.Department, 1));
        const auto manager = Open(Item(ftRoom, 5, 1, 0));
        // The start values are ones that no case expects, so a result that GetOnlineLoginInfo does
        // not write is noticed.
        TResultCodeFolio code = rcfAccess;
        int department = -5;
        int user = -5;
        EXPECT_EQ(manager->GetOnlineLoginInfo(code, department, user), c.Allowed) << c.Why;
        EXPECT_EQ(code, c.Allowed ? rcfNone : rcfIsLoggedIn) << c.Why;
        EXPECT_EQ(department, c.ExpectedDepartment) << c.Why;
        EXPECT_EQ(user, c.User) << c.Why;
    }
}

TEST_F(FolioManagerChecks, ATransferRefusedForCreditComesBackUnlessATransferLineWaitsForItsBill)
{
    // With both settings in place the credit check refuses the transfer on this folio. The cases
    // then ask when the type comes back in spite of that.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCheckCreditAtTransfer, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditMaxType, int(cmtMoney), 0));
    TFolioMX::ForgetSettings();
    struct Case {
        const char* Why;
        bool ContentOpen, TransferWare, TransferLine;
        bool Transfer;
    };
    // The first and third cases have the same data and both end without the transfer, but for
    // different reasons: in the first the lines were never read, in the third they were read and
    // one of them waits.
    const Case cases[] = {
        {"the content not read: the credit decides", false, true, true, false},
        {"no transfer wares", true, false, true, true},
        {"a transfer line waits for its bill", true, true, true, false},
        {"no transfer line waits", true, true, false, true},
    };
    for (const Case& c : cases) {
        db.Exec(
            QStringLiteral("UPDATE Ware SET Type = %1 WHERE WareNumber = 7").arg(c.TransferWare ? int(wtTransfer) : 0));
        // Removes the transfer line of the case before. The second and fourth cases expect none
        // and would otherwise see the one posted for the first or the third.
        db.Exec("DELETE FROM Transactions WHERE FolioNumber = 2");
        if (c.TransferLine) {
            TWareTransaction transfer;
            Charge(transfer, 2, 1, 5, 7);
            transfer.TransferToFolioNumber = 3;
            ASSERT_TRUE(Post(transfer)) << transfer.ErrorMsg.toStdString();
        }
        const auto manager = Open(Item(ftRoom, 5, 0, 0));
        // The lines have to be read before the update, because the update looks only at content
        // that is already open. Left out, as in the first case, the credit check alone decides.
        if (c.ContentOpen)
            manager->RefreshTransaction();
        manager->UpdateValidPaymentTypeSet(ynYes);
        EXPECT_EQ(manager->ValidPaymentTypeSet.Contains(ptTransfer), c.Transfer) << c.Why;
    }
}

} // namespace

} // namespace vendrix
