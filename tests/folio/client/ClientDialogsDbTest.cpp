// The folio client controller's dialogs over a main window without widgets: the
// address type dialog lends a folio window's controller (and gives it back when no
// dialog opens) or makes one that is freed when it cannot be used, a target held
// by another till is not offered, the customer search writes its answer to the
// payment entry, and the output-rule problems tell the user with the names as typed
// and decide whether the document goes on.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/platform/SessionFiles.h"
#include "customers/addresses/AddressML.h"
#include "folio/LeasePeer.h"
#include "folio/client/FolioCX.h"
#include "folio/store/SelectedProperties.h"
#include "session/LeaseService.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/OutputRuleXX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

// The modal results the message boxes answer with (core/Dialog.h's).
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;

// The fake main window with the dialogs: it records what was shown and answers as
// the test says. An address type dialog it shows keeps the controller it was given.
class TDialogHost : public TFakeFolioClientHost {
public:
    // AOwned comes by reference, so ownership passes only when the body moves from it. With a
    // false answer the pointer is left as it was and the caller still has to free the controller.
    bool ShowAddressType(QObject* ASender, TFolioXX& AController, std::unique_ptr<TFolioXX>& AOwned) override
    {
        // Leaves before anything is recorded, so a declined call adds no entry to AddressTypeShown
        // and takes no controller.
        if (!DialogsAvailable)
            return false;
        // Recorded before the move below, because AOwned is null afterwards and the entry would
        // wrongly say that the controller was only lent. Keep is copied here as the dialog would
        // find it, whatever happens to the flag later.
        AddressTypeShown.push_back({ASender, &AController, AOwned != nullptr, AController.Keep});
        if (AOwned)
            DialogOwned.push_back(std::move(AOwned));
        return true;
    }
    bool SearchCustomer(const QString& AFirstField, const std::function<void(const TNewCustomerRequest&)>&,
                        int& ACustomerNumber, QString& AEmail) override
    {
        // Noted before the throw and the refusal, so a failing search still counts as asked.
        SearchFields << AFirstField;
        if (SearchThrows)
            throw std::runtime_error("search failed");
        // The two answers stay unwritten here. The caller must therefore go by the result, not by
        // the number or e-mail it passed in.
        if (!DialogsAvailable)
            return false;
        ACustomerNumber = SearchAnswer;
        AEmail = SearchEmail;
        return true;
    }
    void ClearEnvironment() override { ++EnvironmentCleared; }
    bool ShowCustomerCard(QObject* AOwner, int ACustomerNumber, int,
                          const std::function<void(QObject* ACard, quint8 AModalResult)>& AOnClose) override
    {
        // Owner and customer are recorded even if the card is then refused. The close callback is
        // only stored, never run by this class.
        CardOwners << AOwner;
        CardCustomers << ACustomerNumber;
        CardClose = AOnClose;
        return DialogsAvailable;
    }
    bool BringOutputRuleClientToFront() override { return OutputRuleClientOpen; }
    bool ShowOutputRuleClient(std::unique_ptr<TOutputRuleXX>& AController) override
    {
        // The controller is not taken over, so it stays the caller's. The recorded pointer serves
        // to count and compare calls and should not be followed after the call.
        OutputRuleDialogs << (AController ? AController->OutputRuleMX() : nullptr);
        return DialogsAvailable;
    }
    bool ChooseEan(int ACustomerNumber, QString& AChosen) override
    {
        EanAskedFor << ACustomerNumber;
        // Written even when the answer is false, so a caller that looks at the string instead of
        // the result is caught by the cancelled case.
        AChosen = Ean;
        return DialogsAvailable;
    }

    // One shown address type dialog. Owned and Kept are values from the moment of the call, while
    // Controller is a plain pointer that keeps nothing alive.
    struct TShown {
        QObject* Sender;
        TFolioXX* Controller;
        bool Owned;
        bool Kept;
    };
    // One switch for the address type dialog, customer search, customer card, output-rule dialog
    // and EAN choice. Bringing an open output-rule dialog to the front goes by
    // OutputRuleClientOpen instead.
    bool DialogsAvailable = true;
    std::vector<TShown> AddressTypeShown;
    // Stands in for dialogs that own their controller: what is moved here lives as long as the
    // host, so a test can still look at it after the call.
    std::vector<std::unique_ptr<TFolioXX>> DialogOwned;
    QStringList SearchFields;
    bool SearchThrows = false;
    // The customer number a successful search hands back. A search that returns true with 0 is how
    // the tests express a cancelled one.
    int SearchAnswer = 0;
    QString SearchEmail;
    int EnvironmentCleared = 0;
    QList<int> EanAskedFor;
    QString Ean;
    QList<QObject*> CardOwners;
    QList<int> CardCustomers;
    std::function<void(QObject*, quint8)> CardClose;
    bool OutputRuleClientOpen = false;
    QList<TOutputRuleBaseMX*> OutputRuleDialogs;
};

class ClientDialogs : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the windows the tests add later load their folios
        // from what it sets up.
        TFolioManagerTest::SetUp();
        Host = std::make_shared<TDialogHost>();
        Client = std::make_unique<TFolioCX>(Host);
    }

    void TearDown() override
    {
        // Reverse order of SetUp. The client was given the host as a shared pointer, so it goes
        // first, then the host with the controllers it holds, and the base fixture last, while
        // nothing made on top of it is left.
        Client.reset();
        Host.reset();
        TFolioManagerTest::TearDown();
    }

    // A loaded controller on the item whose lock probe answered.
    static std::unique_ptr<TFolioXX> Loaded(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        // EXPECT_TRUE only reports and carries on, and the fatal ASSERT macros cannot be used in a
        // function that returns a value. This check keeps the lines below from using a null
        // controller.
        if (!controller)
            return nullptr;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        // The count of open probes is watched while events are processed, in slices of up to 20
        // ms. The 15 second limit keeps a probe without an answer from hanging the run; the
        // controller is then returned as it is.
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    // Reservation 5's guest folio 6 in a folio window, and a sale as the publisher's window.
    QObject* GuestWindow() { return Host->Add(IFolioClientHost::ckFolio, Loaded(Item(ftRoom, 5, 1, 6))); }
    QObject* SaleWindow() { return Host->Add(IFolioClientHost::ckFolio, Loaded(Item(ftSales, 0, -1, 1))); }

    TMessageRecorder Prompter;
    std::shared_ptr<TDialogHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

// The till is a session of its own, as the peer holding the folio is.
class ClientDialogsLock : public ClientDialogs {
protected:
    void SetUp() override
    {
        ClientDialogs::SetUp();
        TLeaseService::SetTimes({});
        TSessionInfo info;
        info.ApplicationName = QStringLiteral("folio_client_db_tests");
        info.UserID = QStringLiteral("U302");
        info.WindowsUser = QStringLiteral("u302");
        // A new GUID for each test, so no two tests share a session.
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime::currentDateTime();
        // A fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown, so Remove is also reached when Create did not succeed.
        ASSERT_TRUE(FSession.Create(info, true));
    }
    void TearDown() override
    {
        // Removed while the base fixture is still up, mirroring SetUp, where the session is
        // created last.
        FSession.Remove();
        ClientDialogs::TearDown();
    }

    TSessionFile FSession;
};

} // namespace

TEST_F(ClientDialogs, ATransferToAFolioOpenInAnotherWindowReusesItsControllerAndLeavesItOpen)
{
    QObject* target = GuestWindow();
    QObject* sender = SaleWindow();
    // Plain pointers to controllers that belong to the windows. They are good only as long as the
    // window is open.
    TFolioXX* shown = Host->FolioXXOf(target);
    TFolioXX* publisher = Host->FolioXXOf(sender);
    ASSERT_TRUE(shown && publisher);
    for (const TTraverseModeTransaction mode : {tmMove, tmNone}) {
        SCOPED_TRACE(mode == tmMove ? "a move" : "a transfer");
        Host->AddressTypeShown.clear();
        // The selection is reached through the class, not through a controller, so the mode is
        // shared and has to be set for each pass. The last pass leaves tmNone behind for the call
        // after the loop.
        TFolioMX::Selection().TraverseMode = mode;
        // 6, 5 and 1 are the target's folio, reservation and guest. They match the item
        // GuestWindow loads, which is how the open window is found, and they return below as
        // FolioNumberDest, ReferenceNumber and GuestNumber.
        ASSERT_TRUE(Client->OpenAddressType(sender, publisher, 6, 5, 1, ptTransfer))
            << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(Host->AddressTypeShown.size(), 1u);
        const TDialogHost::TShown& dialog = Host->AddressTypeShown.front();
        EXPECT_EQ(dialog.Controller, shown) << "the window's controller is reused";
        EXPECT_FALSE(dialog.Owned) << "the dialog never frees a reused controller";
        // Keep marks the controller as in use by the dialog, so that its window does not free it
        // meanwhile.
        EXPECT_TRUE(dialog.Kept);
        EXPECT_EQ(dialog.Sender, sender);
        const TPaymentData& entry = shown->FolioMX().PaymentDataFolio();
        EXPECT_EQ(entry.PaymentType, ptTransfer);
        EXPECT_EQ(entry.FolioNumberDest, 6);
        EXPECT_EQ(entry.ReferenceNumber, 5);
        EXPECT_EQ(entry.GuestNumber, 1);
        EXPECT_TRUE(shown->OnAddressTypeClick) << "the choice runs the publisher's move or transfer";
        EXPECT_EQ(Host->FolioXXOf(target), shown) << "the window still has its controller";
        EXPECT_EQ(Host->Count(), 2);
        // The wait cursor is counted, and 0 means that each time it was switched on it was
        // switched off again.
        EXPECT_EQ(Host->WaitCursor, 0);
        // Plays the part of the closing dialog: the window may free its controller again, and the
        // next pass starts from an unset flag.
        shown->Keep = false;
    }
    EXPECT_TRUE(Host->DialogOwned.empty());

    // Without a publisher no action is left from an earlier dialog.
    shown->OnAddressTypeClick = [](TFolioXX*) {};
    // The action set just above must be gone after this call. Left in place, a click would run the
    // action of a publisher that is no longer involved.
    ASSERT_TRUE(Client->OpenAddressType(sender, nullptr, 6, 5, 1, ptTransfer));
    EXPECT_FALSE(shown->OnAddressTypeClick);
    shown->Keep = false;
}

TEST_F(ClientDialogs, NoDialogGivesALentControllerBackAsItWasAndFreesOneMadeForIt)
{
    QObject* sender = SaleWindow();
    TFolioXX* publisher = Host->FolioXXOf(sender);
    QObject* target = GuestWindow();
    TFolioXX* shown = Host->FolioXXOf(target);
    Host->DialogsAvailable = false;
    // The two ways to lend: with ptNotDefined and folio 0 the publisher itself is lent, with
    // ptTransfer and folio 6 the controller of the guest window.
    const struct {
        const char* Why;
        TFolioXX* Publisher;
        int Folio;
        TPaymentType Payment;
        TFolioXX* Lent;
    } cases[] = {
        {"the publisher's own address types", publisher, 0, ptNotDefined, publisher},
        {"a transfer to a folio window", publisher, 6, ptTransfer, shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_FALSE(Client->OpenAddressType(sender, c.Publisher, c.Folio, 0, -1, c.Payment));
        // Both flags are checked in both cases, so a flag left on the controller that was not lent
        // would show as well.
        EXPECT_FALSE(publisher->Keep);
        EXPECT_FALSE(shown->Keep) << "its window frees it again in the end";
        EXPECT_EQ(Host->Count(), 2);
        EXPECT_EQ(Host->WaitCursor, 0);
    }

    // Not shown in a window, the target is made for the dialog: freed without one,
    // the dialog's with one.
    Host->Close(target);
    // The same call as before, but no window shows folio 6 any more, so there is nothing to lend.
    // The pointer shown is not used from here on, as its window is closed.
    EXPECT_FALSE(Client->OpenAddressType(sender, publisher, 6, 5, 1, ptTransfer));
    EXPECT_TRUE(Host->DialogOwned.empty());
    Host->DialogsAvailable = true;
    ASSERT_TRUE(Client->OpenAddressType(sender, publisher, 6, 5, 1, ptTransfer));
    ASSERT_EQ(Host->DialogOwned.size(), 1u);
    // The first entry belongs to this call, since the refused ones before it recorded nothing.
    EXPECT_TRUE(Host->AddressTypeShown.front().Owned);
    TFolioXX& made = *Host->DialogOwned.front();
    // Keep guards a controller against its window. This one has no window and belongs to the
    // dialog, so the flag stays unset.
    EXPECT_FALSE(made.Keep);
    EXPECT_EQ(made.FolioMX().PaymentDataFolio().PaymentType, ptTransfer);
    EXPECT_EQ(made.FolioMX().LockedFolio(), 6) << "a transfer target takes its lease at once";
    EXPECT_TRUE(made.OnAddressTypeClick);
}

TEST_F(ClientDialogs, AFoliosOwnAddressTypesLendThePublisherWithItsLoadedGuest)
{
    QObject* window = GuestWindow();
    TFolioXX* publisher = Host->FolioXXOf(window);
    TPaymentData& entry = publisher->FolioMX().PaymentDataFolio();
    // Both fields get values that differ from the expected ones, so the checks below can pass only
    // if the call wrote them. The guest number 1 comes from the loaded item, as the call itself
    // passes 0.
    entry.PaymentType = ptCash;
    entry.GuestNumber = 0;
    ASSERT_TRUE(Client->OpenAddressType(window, publisher, 0, 0, 0, ptNotDefined));
    ASSERT_EQ(Host->AddressTypeShown.size(), 1u);
    EXPECT_EQ(Host->AddressTypeShown.front().Controller, publisher);
    EXPECT_TRUE(publisher->Keep);
    EXPECT_EQ(entry.PaymentType, ptNotDefined) << "the entry is cleared";
    EXPECT_EQ(entry.GuestNumber, 1);
    EXPECT_TRUE(publisher->OnAddressTypeClick);
    publisher->Keep = false;
}

TEST_F(ClientDialogs, OtherPaymentTypesOpenNothingAndAnswerFalse)
{
    QObject* sender = SaleWindow();
    TFolioXX* publisher = Host->FolioXXOf(sender);
    // With folio 6 open there is a controller that could be lent, so the refusals below come from
    // the payment type and not from a missing target.
    GuestWindow();
    for (const TPaymentType payment : {ptChargeCard, ptCash}) {
        // The cast gives both entries of the list the same type; a bare nullptr would leave the
        // loop without a common one.
        for (TFolioXX* from : {publisher, static_cast<TFolioXX*>(nullptr)}) {
            SCOPED_TRACE(from ? "with a publisher" : "without a publisher");
            EXPECT_FALSE(Client->OpenAddressType(sender, from, 6, 5, 1, payment));
        }
    }
    EXPECT_FALSE(Client->OpenAddressType(sender, nullptr, 0, 0, 0, ptNotDefined)) << "own types need a publisher";
    EXPECT_TRUE(Host->AddressTypeShown.empty());
    EXPECT_EQ(Host->Count(), 2);
    EXPECT_EQ(Host->WaitCursor, 0);
}

TEST_F(ClientDialogsLock, ATargetHeldByAnotherTillIsNotOfferedAndAFolioWindowSenderShowsTheLock)
{
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    // The peer must hold the lock before the client asks, otherwise the target would be free and
    // the dialog would open.
    ASSERT_EQ(other.Ask(QStringLiteral("lock 6")), QStringLiteral("locked"));
    QObject* folioWindow = SaleWindow();
    QObject* otherWindow = Host->Add(IFolioClientHost::ckOther);
    TFolioXX* publisher = Host->FolioXXOf(folioWindow);
    ASSERT_TRUE(publisher->FolioMX().LockEntrySet.IsEmpty());

    // The window that is no folio window goes first. The second call fills the publisher's lock
    // set, and in the other order that entry would hide whether this call had added one.
    EXPECT_FALSE(Client->OpenAddressType(otherWindow, publisher, 6, 5, 1, ptTransfer));
    EXPECT_TRUE(publisher->FolioMX().LockEntrySet.IsEmpty()) << "only a folio window sender is told";
    EXPECT_FALSE(Client->OpenAddressType(folioWindow, publisher, 6, 5, 1, ptTransfer));
    EXPECT_TRUE(publisher->FolioMX().LockEntrySet.Contains(leFolio));
    // Exactly one update, for the folio window, which also shows that the first call updated no
    // window.
    EXPECT_EQ(Host->StateUpdated, QList<QObject*>{folioWindow});
    EXPECT_TRUE(Host->AddressTypeShown.empty()) << "the held folio is not offered";
    EXPECT_EQ(Host->WaitCursor, 0);
    // The controller made for it was freed and holds nothing.
    EXPECT_TRUE(other.Ask(QStringLiteral("probe 6")).startsWith(QLatin1String("probe yes")));
}

TEST_F(ClientDialogs, TheCustomerSearchWritesItsAnswerToThePaymentEntry)
{
    QObject* window = GuestWindow();
    TFolioXX* folio = Host->FolioXXOf(window);
    TPaymentData& entry = folio->FolioMX().PaymentDataFolio();
    // Answer and Email are what the search returns, Customer and EntryEmail what the entry must
    // hold afterwards, starting from 12 and the old address. A cancelled search writes its 0 over
    // the 12, and 43 with a blank e-mail changes the number but keeps the old address. A search
    // that returns false leaves both, so 44 never arrives.
    const struct {
        const char* Why;
        bool Available;
        int Answer;
        const char* Email;
        int Customer;
        const char* EntryEmail;
    } cases[] = {
        {"cancelled", true, 0, "", 0, "old@example.com"},
        {"a customer chosen", true, 42, "ada@example.com", 42, "ada@example.com"},
        {"a chosen customer without e-mail", true, 43, "  ", 43, "old@example.com"},
        {"no search available", false, 44, "x@example.com", 12, "old@example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Set again in each pass, because the case before may have overwritten both fields.
        entry.CustomerNumber = 12;
        entry.Email = QStringLiteral("old@example.com");
        Host->DialogsAvailable = c.Available;
        Host->SearchAnswer = c.Answer;
        Host->SearchEmail = QLatin1String(c.Email);
        Client->DoCustomerSearch(folio);
        EXPECT_EQ(entry.CustomerNumber, c.Customer);
        EXPECT_EQ(entry.Email, QLatin1String(c.EntryEmail));
        EXPECT_EQ(folio->FolioMX().FolioActionOngoing(), faNone);
    }
    // One per case, so the environment is cleared after a cancelled or unavailable search too.
    EXPECT_EQ(Host->EnvironmentCleared, 4);
    EXPECT_EQ(Host->SearchFields.value(0), QStringLiteral("GuestLastName")) << "the guest's address";

    Host->SearchThrows = true;
    EXPECT_THROW(Client->DoCustomerSearch(folio), std::runtime_error);
    EXPECT_EQ(folio->FolioMX().FolioActionOngoing(), faNone) << "reset after an exception too";
    // The fifth count comes from the call that threw, so an exception does not skip the clearing.
    EXPECT_EQ(Host->EnvironmentCleared, 5);
}

TEST_F(ClientDialogs, TheCustomerCardOpensOverTheActiveFolioWindowForThePaymentsCustomer)
{
    QObject* window = GuestWindow();
    QObject* other = Host->Add(IFolioClientHost::ckOther);
    TFolioXX* folio = Host->FolioXXOf(window);
    folio->FolioMX().PaymentDataFolio().CustomerNumber = 31;
    // The folio passed in is the same both times and only the active window changes, so the owner
    // follows the active window while the customer follows the payment entry.
    for (QObject* active : {window, other}) {
        Host->Active = active;
        Client->DoCustomerEdit(folio);
    }
    EXPECT_EQ(Host->CardCustomers, (QList<int>{31, 31}));
    EXPECT_EQ(Host->CardOwners, (QList<QObject*>{window, nullptr})) << "owned only by a folio window";
    EXPECT_TRUE(Host->CardClose);
}

TEST_F(ClientDialogs, AnOpenOutputRuleDialogComesToFrontAndTheProblemsComeBackHereAfterwards)
{
    TOutputRuleClientMX manager;
    Host->OutputRuleClientOpen = true;
    // Emptied so that the check below proves the call has set it, even though no new dialog was
    // made.
    manager.OnNotifyView = nullptr;
    Client->DoOutputRuleClientDialog(&manager);
    EXPECT_TRUE(Host->OutputRuleDialogs.isEmpty()) << "no second dialog";
    EXPECT_EQ(Host->WaitCursor, 0);
    ASSERT_TRUE(manager.OnNotifyView);
    Prompter.Answer = kOk;
    manager.EventData().ResultCodeSet = {rcfPrintDeviceWindows};
    // Runs the callback as the manager would. The missing windows printer needs only an OK, so one
    // message is shown and the codes are cleared.
    manager.OnNotifyView();
    EXPECT_TRUE(manager.EventData().ResultCodeSet.IsEmpty());
    EXPECT_EQ(Prompter.Messages.size(), 1);
}

TEST_F(ClientDialogs, AChosenEanGoesToTheFolioAddressAndIsPosted)
{
    QObject* window = GuestWindow();
    TAddressML& addresses = Host->FolioXXOf(window)->AddressML();
    // HasClient is tested first because the second half uses the client rows.
    ASSERT_TRUE(addresses.Address().HasClient() && addresses.Address().Client().Active());
    TBasicClient& rows = addresses.Address().Client();
    // A row must be in edit state before a field can be set, and Post brings it back to browse,
    // the state the call starts from. 31 is the customer number the EAN choice is asked for.
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("LINK"), 31);
    rows.Post();
    // Cancelled goes first, because the chosen pass fills CompanyForm and the empty value could
    // not be checked after it.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "cancelled");
        Host->DialogsAvailable = chosen;
        Host->Ean = QStringLiteral("5790000000001");
        Client->DoMultipleEan(&addresses);
        EXPECT_EQ(rows.FieldByName(QStringLiteral("CompanyForm")).toString(),
                  chosen ? QStringLiteral("5790000000001") : QString());
        // The rows must not be left in edit state, whether a number was chosen or not.
        EXPECT_EQ(rows.State(), dsBrowse);
    }
    EXPECT_EQ(Host->EanAskedFor, (QList<int>{31, 31})) << "the address's customer without a contact person";
}

TEST_F(ClientDialogs, OutputRuleProblemsShowTheNamesAsTypedAndDecideWhetherTheDocumentGoesOn)
{
    const QString admin = QStringLiteral("Contact your System Administrator");
    // Several names hold percent signs, such as 'Bill %s 100%' and 'Hotel %d'. They must come out
    // unchanged, which would fail if a name were used as a format string. The first case with two
    // codes expects the template message alone.
    const struct {
        const char* Why;
        TResultCodeFolioSet Codes;
        const char* Template;
        const char* Printer;
        int Answer;
        // False comes only from a No to a real question: a template without printer, or no direct
        // printing. The other messages merely inform, so their cases expect true although the
        // answer is set to No.
        bool Result;
        // Left empty where the text is not compared; for cases with codes, the number of messages
        // is still checked.
        QString Message;
    } cases[] = {
        {"nothing wrong", {}, "Bill", "HP", kNo, true, {}},
        {"no template",
         {rcfReceiptTemplate, rcfPrintDevice},
         "Bill %s 100%",
         "HP",
         kNo,
         true,
         QStringLiteral("Printing process aborted.\r\rThe template 'Bill %s 100%' for hotel 'Hotel %d' not "
                        "found.\r\r")
             + admin},
        {"a template without printer, yes",
         {rcfPrintDevice},
         "Bill",
         "",
         kYes,
         true,
         QStringLiteral("The template 'Bill' or printer '(Empty)' for document 'dtSale' setup not found.\r\rProceed "
                        "by selecting printer or \r\r")
             + admin},
        {"a template without printer, no", {rcfPrintDevice}, "Bill", " ", kNo, false, {}},
        {"neither template nor printer",
         {rcfPrintDevice},
         "",
         "",
         kNo,
         true,
         QStringLiteral("The template '(Empty)' or printer '(Empty)' for document 'dtSale' setup not found.\r\rProceed "
                        "by selecting printer or \r\r")
             + admin},
        {"no windows printer",
         {rcfPrintDeviceWindows},
         "Bill",
         "HP 50%",
         kNo,
         true,
         QStringLiteral("Printing process aborted.\r\rThe windows printer 'HP 50%' for document 'dtSale' is not "
                        "available.\rPrinter might be not installed correctly.\r\r")
             + admin},
        {"no direct printing, yes",
         {rcfAccess},
         "Bill",
         "HP",
         kYes,
         true,
         QStringLiteral("Document 'dtSale' direct printing is not setup in Orvanta. Proceed by selecting printer or "
                        "\r\r")
             + admin},
        {"no direct printing, no", {rcfAccess}, "Bill", "HP", kNo, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Emptied for each case, since the checks below count the messages of this case only.
        Prompter.Messages.clear();
        Prompter.Answer = c.Answer;
        EXPECT_EQ(Client->ShowOutputRuleProblem(QLatin1String(c.Template), QLatin1String(c.Printer), c.Codes, dtSale,
                                                QStringLiteral("Hotel %d")),
                  c.Result);
        if (c.Codes.IsEmpty()) {
            EXPECT_TRUE(Prompter.Messages.isEmpty()) << "an empty set answers at once";
        } else {
            // One message even when the set holds several codes. Fatal, so the text is not
            // compared when the count is wrong.
            ASSERT_EQ(Prompter.Messages.size(), 1);
        }
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(Prompter.Messages.value(0), c.Message);
        }
    }
}

TEST_F(ClientDialogs, TheOutputRuleManagersProblemKeepsOrClearsItsCodes)
{
    TOutputRuleClientMX manager;
    manager.OutputRuleCurrent().SetOutputKindDirect(dtSale, pdPrinter, 0);
    manager.OutputRuleCurrent().SetTemplate4Client(QStringLiteral("Bill"), 1, 0);
    const struct {
        const char* Why;
        TResultCodeFolioSet Codes;
        int Answer;
        // Cleared codes let the output go on, kept ones stop it. This is not simply the answer
        // given: a missing template and a missing windows printer are both met with OK, yet only
        // the printer's code is cleared.
        bool Cleared;
    } cases[] = {
        {"a missing template stops the output", {rcfReceiptTemplate}, kOk, false},
        {"no direct printing, yes", {rcfAccess}, kYes, true},
        {"no direct printing, no", {rcfAccess}, kNo, false},
        {"no windows printer", {rcfPrintDeviceWindows}, kOk, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Prompter.Answer = c.Answer;
        // Filled anew in each pass, as the call before may have emptied the set.
        manager.EventData().ResultCodeSet = c.Codes;
        Client->DoOutputRuleNotifyView(&manager);
        EXPECT_EQ(manager.EventData().ResultCodeSet.IsEmpty(), c.Cleared);
    }
}

} // namespace vendrix
