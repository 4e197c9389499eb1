// The card terminal manager with a signed-in user, on a database made by the schema
// code: a check-out that the card system refuses for a transaction it still reports
// as not closed (only a user granted the forced close, the till function
// TCreditCardMX::ForceCloseFunction, or the master login is asked whether to close
// it in the till, whatever the user is called, and each forced close is logged with
// the user's name), and the interface status after login with the check of the
// card payment wares' bindings.

#include "AnsweringPrompter.h"
#include "FakeCardTerminal.h"
#include "cashbox/cards/CreditCardMX.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingLog.h"

namespace vendrix {

namespace {

// Here rights and names come from real user rows. Each test signs a user in first, since the
// forced close depends on who that is.
class CardTerminalSignedIn : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Settings cached from an earlier database would otherwise be read in place of those in
        // the new one.
        THotelSetupTX::CacheClear(true);
        // The links go before the departments they point to. Department 21 is then the only one,
        // and SignIn and the invoices use it.
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Departments");
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
                " Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
        terminal = InstallFakeCardTerminal();
        terminal->TerminalBased = false;
        terminal->Approve = false;
        // A refusal with this error is the case that needs a forced close. With cceRecNotFound the
        // rows would close without a question.
        terminal->CheckOutError = CC_Types::cceUnspecified;
        TAnsweringPrompter::Install(6); // Yes
        writer = TXState::Get("CardTerminalSignedIn", nullptr, false);
    }
    void TearDown() override
    {
        // The writer is dropped while the database pool still stands. The steps after it clear
        // process-wide state (prompter, card system, login, cached rights and settings) before the
        // base fixture goes.
        TXState::Drop(writer, true);
        TAnsweringPrompter::Remove();
        TCreditCardDLL::Install(nullptr);
        GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Signs in a supervisor named AName; with AAccess (1 read-write, 2 none) a
    // rights row for the forced close.
    void SignIn(int AUser, const QString& AName, int AAccess)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', '', '%2',"
                               " '', 2, 3, 1, 0)")
                    .arg(AUser)
                    .arg(AName));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, 21)")
                    .arg(AUser));
        // A negative AAccess writes no row at all, which is a different case from a row that says
        // "none".
        if (AAccess >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (%1, %2, %3, %4)")
                        .arg(AUser)
                        .arg(int(ppVendrix))
                        .arg(TCreditCardMX::ForceCloseFunction)
                        .arg(AAccess));
        // Rights may be cached, so they are dropped after the row is written and before the login
        // reads them.
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(AUser, 1), erNone);
    }

    // An open card row of folio 1 on a bill; its transaction number.
    int OpenBilledRow()
    {
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                " HotelCustomerNumber) VALUES (1000, 1, '2024-01-05 12:00:00', 1, 1, 1, 1, 0, 1, 4, 1, 100,"
                " '2024-01-05 12:00:00', 1, 'Card', 7, 2, 1)");
        // Read right after the insert, the highest number is that of the new row.
        const int line = Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
        db.Exec(QStringLiteral("INSERT INTO BillCardInfo (TransactionNumber, Status, OpenTransactionNumber,"
                               " CardNumberHotCopy, CardTypeText, Extra) VALUES (%1, 1, 'OTN-7', '457100******1234',"
                               " 'VISA', 0)")
                    .arg(line));
        db.Exec("INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
                " ReceiptType) VALUES (900, '2024-01-05 13:00:00', 1, 21, 7, 900, 1)");
        // Check-out leaves a card row on no bill alone, so without this link the row would never
        // reach the card system.
        db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (%1, %2)")
                    .arg(Scalar("SELECT MAX(PkInvoice) FROM Invoice"))
                    .arg(line));
        return line;
    }

    // Checks out folio 1; the answer.
    bool Checkout()
    {
        // A new manager for each check-out carries nothing over from the user before. State and
        // folio are set before CheckoutCC, which works on them.
        TCreditCardMX manager;
        manager.SetState(writer);
        manager.StartUp(1);
        TCreditCardVO vo;
        vo.FolioNumber = 1;
        return manager.CheckoutCC(vo, TCurrency(), 0, 1, 7, false);
    }

    std::shared_ptr<TFakeCardTerminalState> terminal;
    // Owned by TXState; handed back with Drop in TearDown and not deleted here.
    TDbState* writer = nullptr;
};

} // namespace

TEST_F(CardTerminalSignedIn, OnlyAUserWithTheRightIsAskedAndTheCloseIsLoggedWithTheName)
{
    struct Case {
        const char* Why;
        const char* Name;
        int Access;
        bool Closed;
    };
    // Access -1 means no rights row, 2 a row that grants nothing and 1 the right itself. Only the
    // last may lead to a question and a close.
    const Case cases[] = {
        {"the maker's support name gives no right", "LUMIVERT", -1, false},
        {"a rights row without access", "Anna", 2, false},
        {"the right granted", "Berit", 1, true},
    };
    int user = 400;
    for (const Case& c : cases) {
        SignIn(++user, QString::fromLatin1(c.Name), c.Access);
        const int line = OpenBilledRow();
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        // The recording log is in place only during the check-out, so entries from signing in do
        // not count. It is a local object, so the previous log must be back before the pass ends.
        SetGlobalLog(&log);
        // The prompter counts on across the cases, so the difference from this starting value is
        // what belongs to this one.
        const int asked = TAnsweringPrompter::Questions();
        const bool closed = Checkout();
        SetGlobalLog(previous);
        EXPECT_EQ(closed, c.Closed) << c.Why;
        EXPECT_EQ(TAnsweringPrompter::Questions() - asked, c.Closed ? 1 : 0) << c.Why;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM BillCardInfo WHERE TransactionNumber = %1").arg(line)),
                  c.Closed ? 2 : 1)
            << c.Why;
        bool named = false;
        for (const auto& entry : log.Posted)
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
                named = named || (values->Text.contains(QStringLiteral("Forced close"))
                                  && values->ParseConstArray().join(QLatin1Char(' ')).contains(QLatin1String(c.Name)));
        EXPECT_EQ(named, c.Closed) << c.Why;
        // A refused case leaves its row open. Closing it by hand keeps the next user's check-out
        // to that user's own row.
        db.Exec(QStringLiteral("UPDATE BillCardInfo SET Status = 2 WHERE TransactionNumber = %1").arg(line));
        GetLoginSMX()->Logout(false, false);
    }
}

TEST_F(CardTerminalSignedIn, TheInterfaceStatusNamesTheCardPaymentsWithoutACardType)
{
    SignIn(401, QStringLiteral("Anna"), -1);
    // Status, unbound wares and tips ware are kept per process, so leftovers from other tests are
    // cleared first.
    TCreditCardMX::ResetProcessState();
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (70, 1, 70, 'Payments')");
    // Payment 4 marks a card payment, 9 the tips and 3 cash. Visa and Amex are therefore the two
    // wares that need a card type.
    for (const auto& [ware, payment, name] : std::initializer_list<std::tuple<int, int, const char*>>{
             {71, 9, "Tips"}, {72, 4, "Visa"}, {73, 4, "Amex"}, {74, 3, "Cash"}}) {
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, WareName, SortNumber, Arrangement)"
                               " VALUES (%1, 70, %2, '%3', %1, 0)")
                    .arg(ware)
                    .arg(payment)
                    .arg(QLatin1String(name)));
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 0, 1)")
                    .arg(ware));
    }
    // Amex is bound to a card type and Visa is not, so only ware 72 may be reported. Cash has no
    // binding either but is no card payment.
    db.Exec("INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (4, 73)");
    int changes = 0;
    TCreditCardMX::SetStatusChanged([&changes] { ++changes; });
    TCreditCardMX::Initialize(false);
    // The callback refers to a local counter, so it is removed before that counter goes out of
    // scope.
    TCreditCardMX::SetStatusChanged(nullptr);
    EXPECT_EQ(TCreditCardMX::InterfaceStatus(), cisUnboundPayments);
    EXPECT_EQ(TCreditCardMX::UnboundWareNames(), QStringLiteral("Visa"));
    EXPECT_EQ(TCreditCardMX::UnboundWareNumbers(), QList<int>{72});
    EXPECT_TRUE(TCreditCardMX::InterfaceStatusText(cisUnboundPayments).contains(QStringLiteral("'Visa'")));
    EXPECT_EQ(TCreditCardMX::TipsWare().WareNumber, 71);
    EXPECT_EQ(changes, 1);

    // Starting from a cleared state makes sure that the second status is worked out anew and is
    // not the first one kept.
    TCreditCardMX::ResetProcessState();
    terminal->Exists = false;
    THotelSetupTX::SetSettingInt(hsCreditCardInterFace, 1, 0);
    TCreditCardMX::Initialize(false);
    EXPECT_EQ(TCreditCardMX::InterfaceStatus(), cisNotRunning) << "a card interface set up but no system";
    // Leaves no status behind for tests that run after this one.
    TCreditCardMX::ResetProcessState();
}

} // namespace vendrix
