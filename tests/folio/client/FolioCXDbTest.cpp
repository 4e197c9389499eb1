// The folio client controller over a main window without widgets: a folio already
// shown is brought to front instead of opened twice, a folio that cannot be opened
// says why and leaves nothing behind (the cursor and the drawing given back on every
// path), the info panels and the tile mode follow the number of folio windows and
// the desktop, tiling hides the windows that are not folios but keeps those folio
// windows own, and a check-out puts the folio's number in the main window's caption.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "folio/LeasePeer.h"
#include "folio/client/FolioCX.h"
#include "settings/HotelSetupTX.h"
#include "support/QtPrinters.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

// Compared as a whole with the recorded message, including the two carriage returns.
const QString kRestricted = QStringLiteral(
    "Access to reservation is restricted!\r\rEither is reservation not yet saved or access is deliberately denied.");

// Adds a fake main window and a client controller to the folio manager fixture. Both are made anew
// for each test, so the counters and recorded lists start empty.
class FolioCXDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Host = std::make_shared<TFakeFolioClientHost>();
        Client = std::make_unique<TFolioCX>(Host);
    }

    void TearDown() override
    {
        // The reverse of SetUp. The client goes first, so that it never outlives the host's
        // windows, and the windows with their controllers go before the base class takes down what
        // they were loaded from.
        Client.reset();
        Host.reset();
        TFolioManagerTest::TearDown();
    }

    // A loaded controller on the item whose lock probe answered.
    static std::unique_ptr<TFolioXX> Loaded(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        // An ASSERT would not compile in a function that returns a value, so the failure is noted
        // here and null returned; callers assert on the result.
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        // The probe's answer is delivered through the event loop, so events must be processed
        // while waiting. After 15 seconds the controller is returned anyway, and the caller's own
        // checks fail instead of the test hanging.
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    QObject* OpenSale(int AFolio)
    {
        return Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, AFolio, 0, -1, false, false);
    }

    // Shows that the requests balance, not that there were any: both counters are also 0 if
    // nothing was ever asked. Where that matters, the test looks at the maxima too.
    void ExpectHostGivenBack()
    {
        EXPECT_EQ(Host->WaitCursor, 0) << "the wait cursor is given back";
        EXPECT_EQ(Host->DrawingLocked, 0) << "the drawing is unlocked";
    }

    TMessageRecorder Prompter;
    std::shared_ptr<TFakeFolioClientHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

// The first call makes a window and returns it. The second returns null although the folio is on
// screen, and its success shows in BroughtToFront instead.
TEST_F(FolioCXDb, AFolioAlreadyShownIsBroughtToFrontAndNotOpenedTwice)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Host->FolioXXOf(window)->FolioMX().FolioType(), ftSales);
    EXPECT_EQ(Host->Find(window)->WindowKind, fwkGrid) << "a sale opens in the grid window";
    EXPECT_EQ(Host->Zoomed, QList<QObject*>{window});
    // Together with the zero counters below, this proves that the cursor was set and then given
    // back, not simply left alone.
    EXPECT_GT(Host->MaxWaitCursor, 0);
    EXPECT_GT(Host->MaxDrawingLocked, 0);
    ExpectHostGivenBack();
    // With no active child, the second call has to find the window by its folio.
    Host->Active = nullptr;

    EXPECT_EQ(OpenSale(1), nullptr);
    EXPECT_EQ(Host->Offered.size(), 1) << "no second controller is made";
    EXPECT_EQ(Host->Count(), 1);
    EXPECT_EQ(Host->BroughtToFront, QList<QObject*>{window});
    EXPECT_EQ(Client->GetFolioOpenInApp(1, false), window);
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    ExpectHostGivenBack();
}

// A folio window takes its tile as it opens, not the place the document area
// would give it; the other windows give way.
TEST_F(FolioCXDb, SaleScreenANewFolioWindowTakesItsTileAsItOpens)
{
    // No folio window owns this one, so the first tiling is expected to hide it.
    QObject* list = Host->Add(IFolioClientHost::ckOther);
    QObject* first = OpenSale(1);
    ASSERT_TRUE(first) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Host->Tiles, 1);
    EXPECT_FALSE(Host->Find(list)->Shown);
    // The second opening must bring this window back to normal, as a maximised window would not
    // take its tile.
    Host->Find(first)->State = IFolioClientHost::csMaximized;
    Host->Active = nullptr;
    QObject* second = Client->OpenFolioParam(QStringLiteral("test"), ftRoom, 5, 1, 0, 0, -1, false, true);
    ASSERT_TRUE(second) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Host->Tiles, 2) << "every new folio window tiles again";
    EXPECT_EQ(Host->Find(first)->State, IFolioClientHost::csNormal);
    EXPECT_EQ(Client->CachedFolioCount(), 2);
    ExpectHostGivenBack();
}

TEST_F(FolioCXDb, ARoomFolioOpensInTheClassicWindowAndIsFoundByItsFolios)
{
    QObject* window = Client->OpenFolioParam(QStringLiteral("test"), ftRoom, 5, 1, 0, 0, -1, false, true);
    ASSERT_TRUE(window) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    TFolioXX* controller = Host->FolioXXOf(window);
    EXPECT_EQ(Host->Find(window)->WindowKind, fwkClassic);
    EXPECT_TRUE(controller->OpenByBookingModule);
    EXPECT_FALSE(controller->FolioMX().XTransactionInfo);
    // Remembered because a search by folio number has to look through the folios this window
    // holds, and it must not leave the window on another row.
    const int current = controller->FolioMX().FolioId();

    // The window was opened by reservation and guest with folio number 0, yet it is found by folio
    // 6, one of those it holds. Folio 1 is not among them, so the next check is false.
    EXPECT_EQ(Client->GetFolioOpenInApp(6, true), window);
    EXPECT_FALSE(Client->IsFolioOpenOnApp(1, true));
    EXPECT_EQ(controller->FolioMX().FolioId(), current) << "the search leaves the window on its row";
    EXPECT_EQ(Host->BroughtToFront, QList<QObject*>{window});
}

// The refusal comes before a window is requested, which is why Offered stays empty. The message is
// the general one, as no manager exists yet that could give a status code.
TEST_F(FolioCXDb, AFolioItemCreateNewRefusesSaysWhyAndOpensNothing)
{
    // A table folio needs its folio, bill or customer.
    EXPECT_EQ(Client->OpenFolioParam(QStringLiteral("test"), ftTable, 0, -1, 0, 0, -1, false, false), nullptr);
    EXPECT_EQ(Prompter.Messages, QStringList{kRestricted});
    EXPECT_TRUE(Host->Offered.isEmpty());
    ExpectHostGivenBack();
}

// Here the controller can be made and the failure comes with loading, so the message is the
// manager's own and not kRestricted. Loading happens before the host is asked for a window, so a
// failed load leaves nothing to close.
TEST_F(FolioCXDb, AFolioThatDoesNotLoadShowsItsStatusCodeMessageAndFreesItsController)
{
    // No project is required for any folio type here.
    ASSERT_TRUE(TFolioMX::Settings().ProjectRQFolioTypeSet.IsEmpty());
    EXPECT_EQ(OpenSale(77), nullptr);
    // The manager found no such sale: its code says so.
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("System is setup not to allow the chosen customer type.")});
    EXPECT_TRUE(Host->Offered.isEmpty()) << "no window is asked for";
    EXPECT_EQ(Host->Count(), 0);
    ExpectHostGivenBack();
}

// In both cases the host has not taken the controller, so the client must free it and restore the
// cursor and the drawing, also while an exception passes through.
TEST_F(FolioCXDb, AWindowThatCannotBeMadeLeavesTheCursorAndDrawingAsTheyWere)
{
    for (const int fails : {1, 2}) {
        SCOPED_TRACE(fails == 1 ? "no window" : "the window raises");
        Host->MakeFails = fails;
        if (fails == 1)
            EXPECT_EQ(OpenSale(1), nullptr);
        else
            EXPECT_THROW(OpenSale(1), std::runtime_error);
        EXPECT_EQ(Host->Count(), 0);
        ExpectHostGivenBack();
    }
    // The freed controller let the folio go: it opens again, and writable.
    Host->MakeFails = 0;
    // If one of the failed attempts had kept its controller alive, its hold on folio 1 would make
    // this opening read only.
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    QDeadlineTimer deadline(15000);
    TFolioMX& manager = Host->FolioXXOf(window)->FolioMX();
    // FolioLocked is meaningful only once the probe has answered, so the check waits for it.
    while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(manager.FolioLocked());
}

TEST_F(FolioCXDb, AUserForcedUponTheOperatorIsLoggedOutAndNothingOpens)
{
    db.Exec("UPDATE Departments SET ForceOnVendrixID = 1 WHERE PK_Department = 21");
    // The user logs out and in again after the department was changed, and the assertion on
    // ForceUponOperator stops the test here if the setting didn't take effect.
    GetLoginSMX()->Logout(false, false);
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
    ASSERT_TRUE(GetLoginSMX()->ForceUponOperator());

    // Sale 1 opens without trouble in the other tests, so the forced user is the only thing that
    // can stop it here. The outcome is a logout without a message.
    EXPECT_EQ(OpenSale(1), nullptr);
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
    EXPECT_TRUE(Host->Offered.isEmpty());
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    ExpectHostGivenBack();
}

// One window shows its panel, two windows one above the other hide theirs, three side by side show
// them, and four hide them again, except on the window the user has zoomed.
TEST_F(FolioCXDb, TheInfoPanelsFollowTheNumberOfFolioWindowsUnlessZoomed)
{
    // Room and invoice folios keep their info panels; each window its own controller.
    const TFolioItem items[] = {Item(ftRoom, 5, 0, 2), Item(ftRoom, 5, 1, 6), Item(ftInvoice, 0, 0, 4),
                                Item(ftRoom, 5, 0, 0)};
    QList<TFolioXX*> controllers;
    // The order of the rows matters: windows are added and never removed, so the counts have to
    // rise.
    const struct {
        int Windows;
        bool Vertical;
        bool Visible;
    } cases[] = {{1, false, true}, {2, false, false}, {3, true, true}, {4, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Windows);
        while (controllers.size() < c.Windows) {
            auto controller = Loaded(items[controllers.size()]);
            ASSERT_TRUE(controller);
            // The plain pointer is taken before the controller moves into the host, which keeps it
            // alive until TearDown.
            controllers << controller.get();
            Host->Add(IFolioClientHost::ckFolio, std::move(controller));
        }
        if (c.Windows == 4) {
            // The first panel is made visible and its window then zoomed by the user. The override
            // takes it out of the counting rule, so in the last case window 0 stays visible while
            // windows 1 to 3 hide theirs.
            controllers[0]->SetInfoVisible(true);
            QObject* zoomed = Host->MdiChildren().at(0);
            EXPECT_TRUE(Client->UpdateFolioInfoVisible(zoomed)) << "the user's zoom turns over";
            EXPECT_TRUE(controllers[0]->ZoomOverride);
        }
        Host->Vertical = c.Vertical;
        // Null means that no window was zoomed, so the rule is applied to all of them.
        Client->UpdateFolioInfoVisible(nullptr);
        for (int i = 0; i < controllers.size(); ++i)
            EXPECT_EQ(controllers[i]->InfoVisible(), c.Windows == 4 && i == 0 ? true : c.Visible) << "window " << i;
    }
}

TEST_F(FolioCXDb, FolioWindowsTileSideBySideOnlyOnALargeEnoughDesktop)
{
    // 1366 by 768 is the smallest desktop that counts as large enough. One pixel less in width or
    // in height is too small, and without tile mode even 1920 by 1080 doesn't tile side by side.
    const struct {
        bool TileMode;
        int Width;
        int Height;
        bool Vertical;
    } cases[] = {
        {true, 1366, 768, true},  {true, 1920, 1080, true},   {true, 1365, 768, false},
        {true, 1366, 767, false}, {false, 1920, 1080, false},
    };
    QObject* folio = Host->Add(IFolioClientHost::ckFolio);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << (c.TileMode ? " tile mode" : ""));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFolioTileMode, c.TileMode, 0));
        // The settings are cached, so without this the client could still see the value of the
        // previous case.
        THotelSetupTX::CacheClear(true);
        Host->Desktop = QSize(c.Width, c.Height);
        // Starts from the opposite value, so the check passes only if ArrangeFolios really set it.
        Host->Vertical = !c.Vertical;
        Client->ArrangeFolios(folio, false);
        EXPECT_EQ(Host->Vertical, c.Vertical);
    }
}

TEST_F(FolioCXDb, TilingHidesOtherWindowsButKeepsThoseAFolioWindowOwns)
{
    QObject* first = Host->Add(IFolioClientHost::ckFolio);
    QObject* list = Host->Add(IFolioClientHost::ckOther);
    // Of the same kind as list; having a folio window as its owner is the only difference, and the
    // one that spares it.
    QObject* note = Host->Add(IFolioClientHost::ckOther, nullptr, first);
    EXPECT_TRUE(Client->ArrangeFolios(first, false));
    EXPECT_EQ(Host->Tiles, 1);

    QObject* second = Host->Add(IFolioClientHost::ckFolio);
    Host->Find(first)->State = IFolioClientHost::csMaximized;
    EXPECT_TRUE(Client->ArrangeFolios(second, false));
    EXPECT_EQ(Host->Tiles, 2) << "a new folio window tiles again";
    // Looks at the moment of tiling, because a window hidden only afterwards would already have
    // taken up a tile.
    EXPECT_FALSE(Host->ShownWhileTiling.contains(list));
    EXPECT_TRUE(Host->ShownWhileTiling.contains(first));
    EXPECT_EQ(Host->Find(first)->State, IFolioClientHost::csNormal) << "a maximised folio window takes its tile";
    EXPECT_FALSE(Host->Find(list)->Shown);
    EXPECT_TRUE(Host->Find(note)->Shown) << "a folio window's own window stays";
    // Two folio windows and one window owned by them. These remembered counts are what the next
    // call compares with to see whether anything changed.
    EXPECT_EQ(Client->CachedFolioCount(), 2);
    EXPECT_EQ(Client->CachedFolioChildCount(), 1);

    Client->ArrangeFolios(second, false);
    EXPECT_EQ(Host->Tiles, 2) << "nothing changed, nothing tiles";
    // Forgetting the count makes the same two windows look new, so the next call tiles without any
    // window being opened or closed.
    Client->SetCachedFolioCount(0);
    Client->ArrangeFolios(second, false);
    EXPECT_EQ(Host->Tiles, 3);
    // The sender is not a folio window, so nothing is tiled even with the second argument true.
    Client->ArrangeFolios(list, true);
    EXPECT_EQ(Host->Tiles, 3) << "only folio windows arrange the folios";
}

TEST_F(FolioCXDb, ACheckOutPutsTheFolioNumberInTheMainWindowCaption)
{
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (456, 1, 1, 0, 0)");
    // The manager is opened directly and no window is made, since the check-out needs only the
    // manager and the host's caption.
    auto manager = Open(Item(ftSales, 0, -1, 456));
    ASSERT_EQ(manager->FolioId(), 456);
    // The caption has two pairs of brackets. The first holds the old folio number and must change
    // from 123 to 456; the second, with the day, must stay.
    Host->MainCaption = QStringLiteral("Vendrix - Bar (123) Anna (day 2)");
    // Set to something other than 0, so the check below proves that the check-out resets it and
    // the next arranging tiles again.
    Client->SetCachedFolioCount(3);
    Client->DoFolioCheckout(manager.get());
    EXPECT_EQ(Host->MainCaption, QStringLiteral("Vendrix - Bar (456) Anna (day 2)"));
    EXPECT_EQ(Client->CachedFolioCount(), 0);
    EXPECT_EQ(Client->OpenTableRoomOnFolioClose, 0);

    // From here Terminating answers true, and the same call has to take the short way out.
    Host->Ending = true;
    Client->DoFolioCheckout(manager.get());
    EXPECT_EQ(manager->FolioAction(), faExitForced) << "an ending program only closes the folio";
}

TEST_F(FolioCXDb, KeysFillTheFolioWindowsBarcodeBufferOnlyWhileSignedIn)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBarcodeReader, true, 0));
    // The barcode setting is read through the cache, so it must be cleared before the first key.
    THotelSetupTX::CacheClear(true);
    QList<QPair<QObject*, QString>> read;
    Client->OnBarCodeRead = [&](QObject* window, const QString& code) { read << qMakePair(window, code); };
    // Sends the text key by key and then Enter. The result is that of the Enter alone, true when
    // the key was used up by the scan.
    auto type = [&](QObject* ASender, const QString& AText) {
        for (const QChar key : AText)
            Client->FolioFormKeyPress(ASender, key);
        return Client->FolioFormKeyPress(ASender, QChar(u'\r'));
    };
    // Before any folio window is open the main window reads the code itself
    // (it opens the sale), and its Enter is the scanner's.
    EXPECT_TRUE(type(&Host->Main, QStringLiteral("5700"))) << "the scan's Enter went on to the focused button";
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].first, &Host->Main);
    EXPECT_EQ(read[0].second, QStringLiteral("5700"));
    // Emptied so that the size of 1 below counts the second scan alone.
    read.clear();
    QObject* other = Host->Add(IFolioClientHost::ckOther);
    // Adding a window doesn't make it active, so the main window's keys have to find the folio
    // window while ActiveMdiChild still gives null.
    QObject* folio = Host->Add(IFolioClientHost::ckFolio);

    type(&Host->Main, QStringLiteral("5701"));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].first, folio) << "the main window's keys go to the folio window";
    EXPECT_EQ(read[0].second, QStringLiteral("5701"));

    GetLoginSMX()->Logout(false, false);
    // The size is still 1 from scan 5701, so the check shows that 5702 added nothing.
    type(other, QStringLiteral("5702"));
    EXPECT_EQ(read.size(), 1) << "nobody signed in: nothing happens";
}

// A folio opened read only because its lock probe could not read the lease is
// not reported as held by somebody: the user is told the check failed.
TEST_F(FolioCXDb, AFolioLockProbeThatFailedIsToldApartFromAHeldFolio)
{
    const QString held = QStringLiteral("Orvanta have encountered a lock.");
    const QString unchecked = QStringLiteral("Could not check whether another user has the folio open: the database "
                                             "did not answer. The folio is opened read only.");
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    // The other till must have confirmed its lock before a controller is loaded, or the first case
    // could find the folio free.
    ASSERT_EQ(other.Ask(QStringLiteral("lock 1")), QStringLiteral("locked"));
    // The order matters: the second case drops the lease table, which the first still needs.
    // Locked is true in both, so it can't tell them apart; FolioLockUnchecked does, and it decides
    // the message.
    const struct {
        const char* Case;
        bool DropLeases;
        bool Locked;
        QString Told;
    } cases[] = {
        {"another till holds it", false, true, held},
        {"the lease cannot be read", true, true, unchecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        if (c.DropLeases)
            db.Exec(QStringLiteral("DROP TABLE ObjectLocks"));
        auto controller = Loaded(Item(ftSales, 0, 0, 1));
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->FolioMX().FolioLocked(), c.Locked);
        EXPECT_EQ(controller->FolioMX().FolioLockUnchecked(), c.DropLeases);
        // Loading may have left messages of its own, and only the one from DoFolioMessage is to be
        // compared.
        Prompter.Messages.clear();
        Client->DoFolioMessage(controller.get(), TFolioXX::vmFolioLock, {});
        EXPECT_EQ(Prompter.Messages, QStringList{c.Told});
    }
}

TEST_F(FolioCXDb, NotesAndTheRefundQuestionGoThroughTheHostAndThePrompter)
{
    QObject* window = Host->Add(IFolioClientHost::ckFolio);
    // The message below comes without a controller, so the update goes to the active window.
    Host->Active = window;
    Client->DoFolioMessage(nullptr, TFolioXX::vmFolioLock, {});
    EXPECT_EQ(Host->StateUpdated, QList<QObject*>{window}) << "anything else updates the folio window";

    // Without notes the user gets a message; with notes, as below, the host is asked to show them
    // and records the number of sections.
    Client->DoShowNote(nullptr, nullptr);
    // value(0) gives an empty string if no message came, so the check fails instead of reading
    // past the end. Only the first 41 characters are compared.
    EXPECT_EQ(Prompter.Messages.value(0).left(41), QStringLiteral("Searched receipt have been cancelled. Rel"));
    TFolioNotes notes;
    notes.Sections << TFolioNotes::TSection{QStringLiteral("  Reception note:"), {QStringLiteral("VIP")}};
    Client->DoShowNote(nullptr, &notes);
    EXPECT_EQ(Host->NotesShown, QList<qsizetype>{1});

    // The refund of an online payment: the answer decides what happens to the line.
    const struct {
        int Answer;
        int TransactionNumber;
    } answers[] = {{6 /*Yes: refund*/, 31}, {7 /*No: delete only*/, 0}, {2 /*Cancel*/, -1}, {0 /*nobody*/, -1}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.Answer);
        Prompter.Answer = a.Answer;
        // Made anew for each answer, because DoRefundMessage changes it. Starting from 31, Yes
        // leaves 31, No makes it 0, and both Cancel and no answer give -1.
        TPaymentData entry;
        entry.TransactionNumber = 31;
        Client->DoRefundMessage(nullptr, entry);
        EXPECT_EQ(entry.TransactionNumber, a.TransactionNumber);
    }
}

TEST_F(FolioCXDb, TheIdleStepOpensTheStoredReservationOnce)
{
    int tableRoom = 0;
    Client->OnTableRoomExecute = [&](TFolioCX*) { ++tableRoom; };
    // This flag and the stored reservation below are what the idle step works from. It must clear
    // them as it acts, since it is called again and again.
    Client->OpenTableRoomOnFolioClose = 1;
    Client->StoredReferenceNumber = 5;
    Client->StoredGuestNumber = 1;
    Client->StoredFolioType = ftRoom;
    Client->MainWindowIdleUpdate(QStringLiteral("TMainForm"));
    EXPECT_EQ(tableRoom, 1) << "no child is open any more";
    EXPECT_EQ(Client->OpenTableRoomOnFolioClose, 0);
    EXPECT_EQ(Client->StoredReferenceNumber, 0);
    ASSERT_EQ(Host->Count(), 1);
    // The name handed to the idle step becomes the first part of the recorded caller.
    EXPECT_EQ(Host->FolioXXOf(Host->MdiChildren().at(0))->FolioMX().FolioItem().CallFunction,
              QStringLiteral("TMainForm.aliChildCloseUpdate.OpenMainReservation"));

    // Nothing is stored any more, so the second step neither opens a window nor calls the table
    // room action again.
    Client->MainWindowIdleUpdate(QStringLiteral("TMainForm"));
    EXPECT_EQ(Host->Count(), 1);
    EXPECT_EQ(tableRoom, 1);
}

} // namespace vendrix
