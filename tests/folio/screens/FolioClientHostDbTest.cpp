// The folio client controller over the main window's MDI area: folios open as
// windows of the main window through the window makers of their kinds (sales and
// table folios as the grid window, room folios as the classic one), a folio shown
// already is brought to front, and a kind without a maker says so and leaves no
// wait cursor behind.

#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/ClassNameKey.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/RegisterScreens.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

// A folio window in the place of the real ones: it owns its controller.
class TStandInFolioWindow : public QWidget {
public:
    // Takes the controller over from the caller, so it lives as long as the window and goes with
    // it.
    TStandInFolioWindow(std::unique_ptr<TFolioXX> AController, TFolioWindowKind AKind, QWidget* AOwner)
        : QWidget(AOwner), Controller(std::move(AController)), Kind(AKind)
    {
    }
    std::unique_ptr<TFolioXX> Controller;
    TFolioWindowKind Kind;
};

// Runs the real client and host on a real main window and replaces just the folio windows. The
// tests can so check which kind is chosen and who owns the controller without building the full
// screens.
class FolioCXHostDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // The main window takes ownership of the area, so Area is a plain pointer for the tests
        // and is not deleted here.
        Main.setCentralWidget(Area = new QMdiArea);
        Main.resize(1366, 768);
        Main.show();
        // The program's registration, whose real windows the stand-ins replace.
        RegisterScreens();
        // A later registration for the same kind replaces the earlier one. This loop must
        // therefore follow RegisterScreens(), or the real windows would be opened.
        for (const TFolioWindowKind kind : {fwkClassic, fwkGrid})
            TFolioClientHost::RegisterWindowMaker(
                kind, [this, kind](std::unique_ptr<TFolioXX>& controller, TFolioCX&, QWidget* owner) -> QWidget* {
                    // The maker receives the controller by reference and moves it into the window;
                    // the caller's pointer is empty afterwards.
                    ++Made;
                    return new TStandInFolioWindow(std::move(controller), kind, owner);
                });
        Client = std::make_unique<TFolioCX>(&Main);
    }

    void TearDown() override
    {
        // The client goes first, while the main window it was given still exists. Then the folio
        // windows close, and the event loop gets a turn for what closing has queued, before the
        // base class clears up.
        Client.reset();
        Area->closeAllSubWindows();
        QApplication::processEvents();
        // The makers hold a pointer to this fixture. Taking them out keeps a later test from
        // calling into an object that is gone.
        for (const TFolioWindowKind kind : {fwkClassic, fwkGrid})
            TFolioClientHost::RegisterWindowMaker(kind, nullptr);
        TFolioManagerTest::TearDown();
    }

    TStandInFolioWindow* Open(TFolioType AType, int AReference, int AGuest, int AFolio)
    {
        // The checks below follow each opening, including those that give no window, so an early
        // return that leaves the cursor or the frozen area behind is noticed too.
        QObject* window = Client->OpenFolioParam(QStringLiteral("test"), AType, AReference, AGuest, AFolio, 0, -1,
                                                 false, false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is given back";
        EXPECT_TRUE(Area->updatesEnabled()) << "the MDI area draws again";
        return dynamic_cast<TStandInFolioWindow*>(window);
    }

    QMainWindow Main;
    QMdiArea* Area = nullptr;
    TMessageRecorder Prompter;
    std::unique_ptr<TFolioCX> Client;
    // Counts calls of the makers, which tells a newly made window from an old one brought to the
    // front.
    int Made = 0;
};

} // namespace

TEST_F(FolioCXHostDb, FoliosOpenAsWindowsOfTheMainWindowsMdiArea)
{
    // The sale and the table are opened by folio number (1 and 8) without a reservation. The room
    // guest is opened by reservation 5 and guest 1 with folio 0, so its folio has to be found from
    // the guest.
    const struct {
        const char* Why;
        TFolioType Type;
        int Reference;
        int Guest;
        int Folio;
        TFolioWindowKind Kind;
    } cases[] = {
        {"a sale", ftSales, 0, -1, 1, fwkGrid},
        {"a room guest", ftRoom, 5, 1, 0, fwkClassic},
        {"a table", ftTable, 0, 0, 8, fwkGrid},
    };
    QList<QWidget*> windows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TStandInFolioWindow* window = Open(c.Type, c.Reference, c.Guest, c.Folio);
        ASSERT_TRUE(window) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(window->Kind, c.Kind);
        ASSERT_TRUE(window->Controller);
        // The host must lead from the window back to the very controller that the maker moved into
        // it, not to another one for the same folio.
        EXPECT_EQ(Client->Host().FolioXXOf(window), window->Controller.get());
        EXPECT_EQ(Client->Host().KindOf(window), IFolioClientHost::ckFolio);
        EXPECT_EQ(Area->activeSubWindow()->widget(), window);
        windows << window;
    }
    ASSERT_EQ(Area->subWindowList().size(), 3);
    // The windows are listed in the order in which they were opened.
    EXPECT_EQ(Client->Host().MdiChildren(), (QList<QObject*>{windows[0], windows[1], windows[2]}));

    // The sale again: its window comes to the front, nothing new is made.
    EXPECT_EQ(Open(ftSales, 0, -1, 1), nullptr);
    EXPECT_EQ(Made, 3);
    EXPECT_EQ(Area->subWindowList().size(), 3);
    EXPECT_EQ(Area->activeSubWindow()->widget(), windows[0]);
    EXPECT_TRUE(Prompter.Messages.isEmpty());

    // A closed window is no folio window any more.
    QObject* closed = windows[1];
    // Asked for in creation order, because the sale has just come to the front. Position 1 is the
    // room guest, the same window as windows[1].
    Area->subWindowList(QMdiArea::CreationOrder).at(1)->close();
    QApplication::processEvents();
    EXPECT_EQ(Client->Host().MdiChildren().size(), 2);
    EXPECT_EQ(Client->Host().FolioXXOf(closed), nullptr);
}

TEST_F(FolioCXHostDb, TheProgramsWindowsAreTheGridWindowForSalesAndTablesAndTheClassicOneForRooms)
{
    RegisterScreens();
    const struct {
        const char* Why;
        TFolioType Type;
        int Reference;
        int Guest;
        int Folio;
        const char* Class;
    } cases[] = {
        {"a sale", ftSales, 0, -1, 1, "TFolioSaleTableForm"},
        {"a room guest", ftRoom, 5, 1, 0, "TMDIfolio"},
        {"a table", ftTable, 0, 0, 8, "TFolioSaleTableForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Goes past the Open() helper, whose cast would turn these real windows into null.
        QObject* window = Client->OpenFolioParam(QStringLiteral("test"), c.Type, c.Reference, c.Guest, c.Folio, 0, -1,
                                                 false, false);
        ASSERT_TRUE(window) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ClassNameKey(window->metaObject()), QLatin1String(c.Class));
        EXPECT_EQ(Client->Host().KindOf(window), IFolioClientHost::ckFolio);
        ASSERT_TRUE(Client->Host().FolioXXOf(window));
        EXPECT_EQ(Area->activeSubWindow()->widget(), window);
    }
    EXPECT_EQ(Area->subWindowList().size(), 3);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // save() does not create folders, so the folder is made first. The path is relative to the
    // working directory, and the test does not depend on the picture.
    QDir().mkpath(QStringLiteral("pictures"));
    Main.grab().save(QStringLiteral("pictures/FolioCX_real_windows.png"));
}

TEST_F(FolioCXHostDb, AWindowKindWithoutItsMakerIsNotAvailable)
{
    // A null maker counts as none. Taking out the classic one is enough, since a room folio needs
    // that kind and must not fall back to the grid window.
    TFolioClientHost::RegisterWindowMaker(fwkClassic, nullptr);
    EXPECT_EQ(Open(ftRoom, 5, 1, 0), nullptr);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("The folio window is not available.")});
    EXPECT_TRUE(Area->subWindowList().isEmpty());
    EXPECT_EQ(Made, 0);
}

TEST_F(FolioCXHostDb, FolioWindowsTileSideBySideAndTheirOwnWindowsStay)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFolioTileMode, true, 0));
    // The setting was written to the database; without clearing the cache, the old value could
    // still be used.
    THotelSetupTX::CacheClear(true);
    // A window with no tie to a folio, the counterpart to the note below: arranging must hide this
    // one and keep the other.
    auto* list = new QWidget;
    Area->addSubWindow(list)->show();
    QWidget* first = Open(ftSales, 0, -1, 1);
    QWidget* second = Open(ftRoom, 5, 1, 0);
    ASSERT_TRUE(first && second);
    auto* note = new QWidget;
    // This property is the one thing that ties the note to the first folio. The value is stored as
    // a QObject pointer, so the variant has that type and not QWidget.
    note->setProperty(TFolioClientHost::OwnerProperty(), QVariant::fromValue<QObject*>(first));
    Area->addSubWindow(note)->show();

    Client->Host().SetTileVertically(false);
    EXPECT_TRUE(Client->ArrangeFolios(second, true));
    // The parent is the MDI frame, whose geometry is measured in the area. The folio widget's own
    // geometry is relative to its frame and would say nothing about tiling. QRect::right() is the
    // last column inside, so neighbours pass the strict comparison: columns 0 to 682 end before
    // 683.
    const QRect a = first->parentWidget()->geometry();
    const QRect b = second->parentWidget()->geometry();
    // The offscreen desktop decides the tile mode; either way the two do not overlap.
    if (Client->Host().TilesVertically())
        EXPECT_TRUE(a.top() == b.top() && a.right() < b.left()) << "side by side";
    else
        EXPECT_TRUE(a.left() == b.left() && a.bottom() < b.top()) << "one above the other";
    EXPECT_FALSE(list->parentWidget()->isVisible()) << "a window that is no folio is hidden";
    EXPECT_TRUE(note->parentWidget()->isVisible()) << "a folio window's own window stays";
}

} // namespace vendrix
