// The folio controller's side tasks headless, with a fake kitchen and a fake bonus
// card system: unsent kitchen lines are printed before a close or bill, which then
// goes on; side-order entry ends only with every required group picked; bonus
// cards are registered, read and removed with their questions and texts; the
// city-tax credit posts all its lines or none.

#include "FolioManagerFixture.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/KitchenOrders.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "schema/TypeNoNameFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"
#include "wares/WareML.h"
#include "wares/WareXTabFX.h"

#include <QLocale>
#include <map>

namespace vendrix {

namespace {

constexpr int kBeer = 1; // 40 a piece
constexpr int kCash = 2;
// Wares 11, 12 and 13 are not part of the fixture; SetUp inserts them. It links 11 and 12 to
// department 21 but leaves 13 out, so 13 is a real ware that the department's ware list does not
// hold.
constexpr int kCityTax = 11;
constexpr int kCityTaxChild = 12;
constexpr int kNotSoldHere = 13;
// The customer card's modal results.
constexpr quint8 kYes = 6;
constexpr quint8 kNo = 7;

// Sends every unsent line it is given; marks them by writing their kitchen
// statement rows on the state it is handed.
class TFakeKitchenOrder : public TKitchenOrder {
public:
    bool Initialize(TTransactionFX&, int AFolioNumber, const QDateTime&) override
    {
        // The folio is noted before Unsent is looked at, so Initialized counts attempts, including
        // those that find nothing to print. The tests rely on this: a size of 1 proves that no
        // second attempt was made, even though the lines were sent by then.
        Initialized.push_back(AFolioNumber);
        if (Unsent.isEmpty())
            return false;
        // ActionKi and SelectedList are set only when there is something to send. A false return
        // therefore leaves both as the caller had them, and faKitchen can be read as the sign that
        // an order is running.
        ActionKi = faKitchen;
        SelectedList = Unsent;
        return true;
    }
    bool PreparePrint(int) override
    {
        ++Sent;
        return !SelectedList.isEmpty();
    }
    void MarkPrinted(TDbState* AState) override
    {
        // FailMarkAt is an index into SelectedList, not a transaction number, and -1 matches no
        // line. With two lines and FailMarkAt = 1, the first row is inserted and the second pass
        // throws, so one row is left for the caller's rollback to remove.
        for (int i = 0; i < SelectedList.size(); ++i) {
            if (i == FailMarkAt) {
                // The code is stored before the throw, because nothing after it runs. The
                // controller is expected to report this code instead of a general one.
                ResultCodeFolio = rcfKitchenPrinter;
                throw EOrvantaException(QStringLiteral("TFakeKitchenOrder"), QStringLiteral("MarkPrinted"),
                                        QStringLiteral("printer gone"));
            }
            AState->Execute(QStringLiteral("INSERT INTO TransactionKitchenStatementXTab (TransactionNumber, Changed)"
                                           " VALUES (%1, 0)")
                                .arg(SelectedList[i]));
        }
        // Reached only when each line has its row. After a throw Unsent is still filled, so the
        // next Initialize selects the same lines again, which the retry in the failed-mark test
        // needs.
        Unsent.clear();
    }
    void OrderPrint(int, int, int, int) override {}

    QList<int> Unsent;
    std::vector<int> Initialized;
    int Sent = 0;
    int FailMarkAt = -1;
};

class TFakeKitchen : public IKitchenOrders {
public:
    bool IsEnabled(int ATableNumber, int, int) override
    {
        Tables.push_back(ATableNumber);
        return true;
    }
    std::unique_ptr<TKitchenOrder> Create(TDbState*) override
    {
        // Ownership goes to the caller; Order is a plain pointer to the same object. It is null
        // until a controller asks for its kitchen, is replaced by the next Create and dangles once
        // the owner drops the order, so tests fetch it again for each controller.
        auto order = std::make_unique<TFakeKitchenOrder>();
        Order = order.get();
        return order;
    }
    TFakeKitchenOrder* Order = nullptr;
    std::vector<int> Tables;
};

class TFakeBonus : public TNoBonusCardSystem {
public:
    bool FolioCardExists(int AFolioNumber) override { return FolioCards.count(AFolioNumber) > 0; }
    bool CustomerCardAssigned(const QString& ACardString, int& ACustomerNumber) override
    {
        // One card belongs to customer 77. A different card string gives customer 0 and false,
        // which is how a test presents a card that nobody owns.
        ACustomerNumber = ACardString == OwnedCard ? 77 : 0;
        return ACustomerNumber > 0;
    }
    bool AssignCardToFolio(TDbState* AState, int AFolioNumber, const QString& ACardString, TCardType) override
    {
        Calls << QStringLiteral("folio %1").arg(AFolioNumber);
        // The transaction state is sampled at the moment of registration, since it would be over
        // by the time the test could look. A null state counts as no transaction, and a later
        // registration overwrites the value.
        InTransaction = AState && AState->InTransaction();
        FolioCards[AFolioNumber] = ACardString;
        return true;
    }
    bool AssignCardToMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                    const QString& ACardString, TCardType) override
    {
        Calls << QStringLiteral("reservation %1/%2").arg(AReferenceNumber).arg(AGuestNumber);
        InTransaction = AState && AState->InTransaction();
        // Folios 2 and 6 are fixed here as the folios of reservation 5. The reference and guest
        // numbers passed in are recorded in Calls but do not choose the folios, so a test for
        // another reservation would need its own list.
        for (int folio : {2, 6})
            FolioCards[folio] = ACardString;
        return true;
    }
    void DeleteFolioCard(TDbState*, int AFolioNumber) override
    {
        Calls << QStringLiteral("remove folio %1").arg(AFolioNumber);
        FolioCards.erase(AFolioNumber);
    }
    void DeleteCardFromMultipleFolios(TDbState*, int AReferenceNumber, int AGuestNumber) override
    {
        Calls << QStringLiteral("remove reservation %1/%2").arg(AReferenceNumber).arg(AGuestNumber);
        // Drops the cards of all folios, whatever reservation was passed. That is enough while the
        // tests keep cards on folios 2 and 6 alone; the arguments are checked through Calls.
        FolioCards.clear();
    }
    bool GetCustomerNumber(int, int& ACustomerNumber) override
    {
        // Customer 0 makes the look-up fail, so a test can produce a missing balance by leaving
        // Customer at 0, whatever Points holds.
        ACustomerNumber = Customer;
        return Customer > 0;
    }
    bool GetBonusPoints(int, double& APoints) override
    {
        APoints = Points;
        return true;
    }

    QString OwnedCard = QStringLiteral("7002000012345678");
    std::map<int, QString> FolioCards;
    QStringList Calls;
    bool InTransaction = false;
    int Customer = 0;
    double Points = 0;
};

class FolioKitchenBonus : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        for (const auto& [ware, name] : std::initializer_list<std::pair<int, const char*>>{
                 {kCityTax, "City tax"}, {kCityTaxChild, "City tax child"}, {kNotSoldHere, "City tax elsewhere"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement) VALUES (%1, 1, 0, 2000, '%2', %1, 0)")
                        .arg(ware)
                        .arg(QLatin1String(name)));
        // The missing kNotSoldHere is intended: the city-tax test needs a ware that can be looked
        // up by number but not sold from this department.
        for (int ware : {kBeer, kCityTax, kCityTaxChild})
            db.Exec(
                QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
        Wares = std::make_unique<TWareFX>();
        // The query and its department are chosen before Open, and Open comes after the link rows
        // above are stored. Opened earlier, the list would lack the beer and the city-tax wares.
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        Kitchen = std::make_shared<TFakeKitchen>();
        Bonus = std::make_shared<TFakeBonus>();
        // The bonus system is installed for all tests, the kitchen is merely created. Each kitchen
        // test installs it itself, because the first one needs a window that has no kitchen at
        // all.
        TBonusCardSystem::Install(Bonus);
    }

    void TearDown() override
    {
        // FCityTaxProc has a body only if CityTaxProcedure replaced the registered procedure. The
        // registry outlives the test, so the saved entry goes back with its own parameters and
        // Atomic flag; otherwise later tests would get the fake amounts.
        if (FCityTaxProc.Body)
            TStoredProcRegistry::Register(FCityTaxProc.Name, FCityTaxProc.Params, FCityTaxProc.Body,
                                          FCityTaxProc.Atomic);
        // The default locale belongs to the whole process, and the balance test switches it to
        // Danish. Resetting it here also covers a test that stops early at a failed ASSERT.
        QLocale::setDefault(QLocale::c());
        Wares.reset();
        TFolioManagerTest::TearDown();
    }

    std::unique_ptr<TFolioXX> Controller(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        // ASSERT_TRUE cannot be used here, as it needs a function returning void. The failure is
        // recorded with EXPECT_TRUE and null is returned, so callers must check the pointer before
        // they use it.
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        // The manager gets a plain pointer and the fixture keeps ownership. Controllers are local
        // to the test body and so are gone before TearDown releases Wares; one kept in the fixture
        // would be left with a dangling list.
        manager.DepartmentWareList = Wares.get();
        // The number pad: one piece at the ware's price.
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::VarToCurrencyDef(
                ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
            ACharge
                ->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
        return controller;
    }
    // Folio 1 is a sales folio with reference 0 and guest -1. Folio 2, used below, is the room
    // folio of reservation 5, guest 0, which is where the "5/0" in the recorded bonus calls comes
    // from.
    std::unique_ptr<TFolioXX> SalesFolio() { return Controller(Item(ftSales, 0, -1, 1)); }
    std::unique_ptr<TFolioXX> RoomFolio() { return Controller(Item(ftRoom, 5, 0, 2)); }

    // The lines of the folio's content, read as the window shows them.
    QList<int> ShownLines(TFolioMX& AManager)
    {
        QList<int> lines;
        // This is the manager's own dataset, not a copy. The walk leaves its cursor behind the
        // last row, so code that needs a current line has to position it again.
        TDataSet& rows = AManager.Transaction().ActiveDataset();
        for (rows.First(); !rows.Eof(); rows.Next())
            lines << rows.FieldByName(QStringLiteral("TransactionNumber")).toInt();
        return lines;
    }

    // Counts the whole table and not one folio's lines, so a test that sends several orders has to
    // empty the table between them.
    int Marked() { return Scalar("SELECT COUNT(*) FROM TransactionKitchenStatementXTab"); }

    // The codes reported while the controller lives, and the text beside each.
    struct TReports {
        std::vector<TResultCodeFolio> Codes;
        QStringList Texts;
    };
    static void Answer(TFolioXX& AController, TReports& AReports, bool AYes)
    {
        TFolioXX* controller = &AController;
        AController.StatusCodeHandler().OnReport = [controller, &AReports, AYes](TFolioStatusCodeHandler*) {
            // Code and text are copied while the report is being made, because the controller may
            // clear them afterwards; the card test expects an empty ErrorMessage once the read is
            // over. AReports is held by reference and must outlive the reports.
            AReports.Codes.push_back(controller->FolioMX().StatusCode());
            AReports.Texts << controller->ErrorMessage;
            return AYes;
        };
    }

    // The city-tax ware and amount of each product link; a link without one raises.
    void CityTaxProcedure(std::map<int, std::pair<int, double>> AAmounts)
    {
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("CityTaxGetAmount"));
        ASSERT_NE(entry, nullptr);
        // The original is saved on the first call only. The credit test calls this once per case,
        // and from the second call on Find returns the fake; saving that would lose the real
        // procedure for TearDown.
        if (!FCityTaxProc.Body)
            FCityTaxProc = *entry;
        TStoredProcRegistry::Register(
            FCityTaxProc.Name, FCityTaxProc.Params, [AAmounts](TDbState&, TProcParams& AParams) {
                const int link = AParams.ParamByName(QStringLiteral("AProductWareLinkNumber")).Value.toInt();
                const auto it = AAmounts.find(link);
                if (it == AAmounts.end())
                    throw EOrvantaException(QStringLiteral("CityTaxGetAmount"), QStringLiteral("test"),
                                            QStringLiteral("no city tax"));
                // A link mapped to ware 0 and amount 0 is a product without city tax and succeeds.
                // That differs from a link missing from the map, which throws and stands for a
                // failed look-up.
                AParams.ParamByName(QStringLiteral("ACityTaxWareNumber")).Value = it->second.first;
                AParams.ParamByName(QStringLiteral("ACityTaxAmount")).Value = QVariant::fromValue(
                    TCurrency::FromDouble(it->second.second));
                return 0;
            });
    }

    std::unique_ptr<TWareFX> Wares;
    std::shared_ptr<TFakeKitchen> Kitchen;
    std::shared_ptr<TFakeBonus> Bonus;

private:
    // The replaced registry entry. An empty Body means that nothing was replaced and TearDown has
    // nothing to put back.
    TStoredProcRegistry::Entry FCityTaxProc;
};

// ---- Kitchen orders ------------------------------------------------------------------------

TEST_F(FolioKitchenBonus, AWindowWithoutAKitchenClosesWithoutAnOrder)
{
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->KitchenMX(), nullptr) << "no kitchen installed";
    // With no kitchen there is nothing to begin, and false means that no order was started.
    // CloseXX below must then go through on its first call instead of waiting for a KitchenEnd
    // that would not come.
    EXPECT_FALSE(controller->KitchenBegin());
    controller->FolioMX().SetFolioAction(faExit);
    TResultCodeFolioSet codes;
    EXPECT_TRUE(controller->CloseXX(nullptr, codes));
}

TEST_F(FolioKitchenBonus, ACloseWithUnsentKitchenLinesPrintsTheOrderFirstAndThenGoesOn)
{
    TKitchenOrders::Install(Kitchen);
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.CreateWare(kBeer, true);
    // The beer is paid in cash before the close, so that the unsent kitchen line is what the test
    // leaves for the close to wait on. Clear removes earlier entry data before the payment ware is
    // set.
    manager.PaymentDataFolio().Clear();
    manager.PaymentDataFolio().Ware.WareNumber = kCash;
    ASSERT_TRUE(controller->CreatePaymentXX(false));
    ASSERT_NE(controller->KitchenMX(), nullptr);
    TFakeKitchenOrder& order = *Kitchen->Order;
    // One line is handed over as unsent although the folio holds a sale and a payment, so exactly
    // one mark is expected later.
    order.Unsent = {ShownLines(manager).first()};
    int checkouts = 0;
    manager.OnCheckout = [&](TFolioMX*) { ++checkouts; };

    TResultCodeFolioSet codes;
    // The close takes two calls. The first starts the order, parks faClose in the order's
    // FolioAction, resets the manager's action to faNone and returns false. KitchenEnd then sends
    // and marks the lines and gives faClose back to the manager, after which the second call
    // succeeds.
    EXPECT_FALSE(controller->CloseXX(nullptr, codes)) << "the window waits for the order";
    EXPECT_EQ(order.Initialized.size(), 1u);
    EXPECT_EQ(order.ActionKi, faKitchen);
    EXPECT_EQ(order.FolioAction, faClose) << "the close is parked";
    EXPECT_EQ(manager.FolioAction(), faNone);

    controller->KitchenEnd();
    EXPECT_EQ(order.Sent, 1);
    EXPECT_EQ(Marked(), 1) << "the sent line is marked and committed";
    EXPECT_EQ(checkouts, 1);
    EXPECT_EQ(order.ActionKi, faNone);
    EXPECT_TRUE(order.SelectedList.isEmpty());
    EXPECT_EQ(manager.FolioAction(), faClose) << "the parked close is asked again";

    EXPECT_TRUE(controller->CloseXX(nullptr, codes))
        << "the close goes on: " << ResultCodeFolioSetToStr(codes).toStdString();
    // Initialize would have been counted even with nothing left to send, so the size of 1 shows
    // that the resumed close skips the kitchen step altogether and is not just lucky that Unsent
    // is empty.
    EXPECT_EQ(order.Initialized.size(), 1u) << "no second order for the close that waited";
}

TEST_F(FolioKitchenBonus, ABillOrCheckoutAskedAtIdleTimeWaitsForTheKitchenOrder)
{
    TKitchenOrders::Install(Kitchen);
    // The same wait as above, but reached through ExecuteFolioAction, as the window's idle update
    // would do it, and for bill and checkout as well as close.
    for (const TFolioAction asked : {faBill, faCheckout, faClose}) {
        SCOPED_TRACE(int(asked));
        auto controller = SalesFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        manager.CreateWare(kBeer, true);
        ASSERT_NE(controller->KitchenMX(), nullptr);
        TFakeKitchenOrder& order = *Kitchen->Order;
        order.Unsent = ShownLines(manager);

        manager.SetFolioAction(asked);
        controller->ExecuteFolioAction();
        EXPECT_EQ(order.ActionKi, faKitchen) << "the order comes first";
        EXPECT_EQ(manager.FolioAction(), faNone);
        // The manager's action is faNone and the order is still running, so this idle update must
        // change nothing. A second Initialize here would start the order again while it is being
        // printed.
        controller->ExecuteFolioAction();
        EXPECT_EQ(order.Initialized.size(), 1u) << "nothing runs while the order is printed";

        controller->KitchenEnd();
        EXPECT_EQ(manager.FolioAction(), asked) << "asked again";
        controller->ExecuteFolioAction();
        EXPECT_EQ(order.Initialized.size(), 1u) << "the action that waited goes on without a second order";
        // All three passes use folio 1. The window is closed and the marks are deleted so that the
        // next action starts without a running order or old kitchen rows.
        controller->CloseFinally();
        db.Exec("DELETE FROM TransactionKitchenStatementXTab");
    }
}

TEST_F(FolioKitchenBonus, AFolioWithASplitCountNeverStartsAKitchenOrder)
{
    TKitchenOrders::Install(Kitchen);
    // Folio 20 points to folio 1 through FkFolio, which makes it a split part of the folio under
    // test and gives that folio its split count. It has to exist before the controller loads.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber, FkFolio)"
            " VALUES (20, 1, 1, 0, 0, 1)");
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    ASSERT_NE(controller->KitchenMX(), nullptr);
    TFakeKitchenOrder& order = *Kitchen->Order;
    // The fake is ready to take an order. An empty Initialized below therefore shows that
    // KitchenBegin did not ask it, and not merely that there was nothing to send.
    order.Unsent = {1};
    manager.SetFolioAction(faClose);
    EXPECT_FALSE(controller->KitchenBegin());
    EXPECT_TRUE(order.Initialized.empty());
    // ActionKi takes the asked action itself instead of faKitchen, and the manager keeps faClose.
    // The close is thus free to go on without an order.
    EXPECT_EQ(order.ActionKi, faClose);
    EXPECT_EQ(manager.FolioAction(), faClose) << "the close is not held back";
    manager.SetFolioAction(faNone);
    controller->ExecuteFolioAction();
    EXPECT_EQ(order.ActionKi, faNone) << "the idle update resets it";
}

TEST_F(FolioKitchenBonus, AFailedMarkLeavesTheLinesUnmarkedReportsTheKitchensCodeAndStopsTheClose)
{
    TKitchenOrders::Install(Kitchen);
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.CreateWare(kBeer, true);
    manager.CreateWare(kBeer, true);
    ASSERT_NE(controller->KitchenMX(), nullptr);
    TFakeKitchenOrder& order = *Kitchen->Order;
    order.Unsent = ShownLines(manager);
    // Two lines are unsent and the second one fails. The first has its row inserted by then, so a
    // count of 0 after KitchenEnd proves that both marks share one unit of work.
    order.FailMarkAt = 1;
    TReports reports;
    Answer(*controller, reports, true);

    TResultCodeFolioSet codes;
    ASSERT_FALSE(controller->CloseXX(nullptr, codes));
    controller->KitchenEnd();
    EXPECT_EQ(Marked(), 0) << "the first line's mark went with the failure";
    ASSERT_EQ(reports.Codes.size(), 1u);
    EXPECT_EQ(reports.Codes[0], rcfKitchenPrinter);
    EXPECT_EQ(order.ActionKi, faNone);
    EXPECT_EQ(manager.FolioAction(), faNone) << "the close does not go on by itself";
    // The parked action must be dropped as well. If faClose stayed in the order, the next
    // successful order would resume a close that had already been given up, even though the user's
    // answer here was yes.
    EXPECT_EQ(order.FolioAction, faNone);

    order.FailMarkAt = -1;
    EXPECT_FALSE(controller->CloseXX(nullptr, codes)) << "asked again, the unmarked lines are sent again";
    controller->KitchenEnd();
    EXPECT_EQ(Marked(), 2);
}

// ---- Side orders ---------------------------------------------------------------------------

TEST_F(FolioKitchenBonus, ARequiredSideOrderGroupStillOpenKeepsTheEntryOpen)
{
    // The group must exist before the item that refers to it. Its key is generated, so the highest
    // Type_PK right after the insert is taken as the new group's; the item row then ties ware 11
    // to the beer within that group.
    db.Exec("INSERT INTO TypeNoName (Name, Number, Type_FK, FK_NoName) VALUES ('Sides', 1, 3, 1)");
    const int sides = Scalar("SELECT MAX(Type_PK) FROM TypeNoName");
    db.Exec(QStringLiteral("INSERT INTO WareXTab (FkWareItem, FkWareMain, FkWareRelation, Pieces, Price, SortNumber)"
                           " VALUES (%1, %2, %3, 1, 0, 1)")
                .arg(kCityTax)
                .arg(kBeer)
                .arg(sides));
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    TWareML& wares = controller->WareML();
    wares.Setup4Sideorder(kBeer);
    ASSERT_TRUE(wares.RefreshData());
    // The ongoing side order is set up by hand. 99 is just a recognisable value: a refused close
    // must keep it, a completed one must reset it to 0.
    wares.MainTransactionPk = 99;
    manager.SetFolioActionOngoing(faSideorder);
    TReports reports;
    Answer(*controller, reports, true);

    EXPECT_FALSE(controller->CloseSideOrder());
    ASSERT_EQ(reports.Codes.size(), 1u);
    EXPECT_EQ(reports.Codes[0], rcfSideorderOngoing);
    EXPECT_EQ(wares.RqSideorderCSV(), QStringLiteral("Sides"));
    QString message;
    controller->BuildResultCodeMsg(message, rcfSideorderOngoing);
    EXPECT_TRUE(message.contains(QStringLiteral("(Sides)"))) << message.toStdString();
    EXPECT_EQ(manager.FolioActionOngoing(), faSideorder);
    EXPECT_EQ(wares.MainTransactionPk, 99);

    TBasicClient& items = wares.WareXTab()->Client();
    ASSERT_TRUE(items.Locate(QStringLiteral("FkWareItem"), {kCityTax}));
    // Picks the only item of the group, as a user would by ticking it. Locate makes it the current
    // row, and Post is needed for the tick to be stored before CloseSideOrder checks the groups
    // again.
    items.Edit();
    items.SetFieldByName(QStringLiteral("Checked"), true);
    items.Post();
    EXPECT_TRUE(controller->CloseSideOrder());
    // Still the one report from the refusal: the successful close adds none.
    EXPECT_EQ(reports.Codes.size(), 1u);
    EXPECT_EQ(manager.FolioActionOngoing(), faNone);
    EXPECT_EQ(wares.MainTransactionPk, 0);
    EXPECT_EQ(wares.WareMainPk(), 0);
}

// ---- Bonus cards ---------------------------------------------------------------------------

TEST_F(FolioKitchenBonus, ACardReadAsksForEveryFolioOnlyWhereTheReservationHasSeveral)
{
    THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, true, 0);
    const struct {
        const char* Why;
        bool OneFolio;
        bool Yes;
        int Questions;
        QStringList Calls;
    } cases[] = {
        {"one folio: no question", true, true, 0, {QStringLiteral("folio 2")}},
        {"two folios, yes: both", false, true, 1, {QStringLiteral("reservation 5/0")}},
        {"two folios, no: this one", false, false, 1, {QStringLiteral("folio 2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Folio 6 normally shares reservation 5 with folio 2. Setting its reference to 0 leaves
        // folio 2 alone, so no question is due; the end of the loop puts it back for the cases
        // with two folios.
        if (c.OneFolio)
            db.Exec("UPDATE Folios SET ReferenceNumber = 0 WHERE FolioNumber = 6");
        Bonus->Calls.clear();
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TReports reports;
        Answer(*controller, reports, c.Yes);
        int updates = 0;
        controller->OnUpdateBonusState = [&](TFolioXX*) { ++updates; };
        controller->OnCardReadFinish(QString(), Bonus->OwnedCard, nullptr);
        EXPECT_EQ(Bonus->Calls, c.Calls);
        EXPECT_TRUE(Bonus->InTransaction) << "registered in a unit of work";
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(int(std::count(reports.Codes.begin(), reports.Codes.end(), rcfBonusConfirmation)), c.Questions);
        if (c.Questions > 0) {
            EXPECT_EQ(reports.Texts.first(),
                      QStringLiteral("Do you wish to register bonus card on all folios for this reservation?"));
        }
        EXPECT_EQ(std::count(reports.Codes.begin(), reports.Codes.end(), rcfBonusWarning), 0);
        EXPECT_TRUE(controller->ErrorMessage.isEmpty());
        db.Exec("UPDATE Folios SET ReferenceNumber = 5 WHERE FolioNumber = 6");
        controller->CloseFinally();
    }
}

TEST_F(FolioKitchenBonus, ACardOfNoCustomerWithoutABonusPaymentWareIsAWarningAndNeverLoggedWhole)
{
    THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, true, 0);
    auto controller = RoomFolio();
    ASSERT_TRUE(controller);
    TReports reports;
    Answer(*controller, reports, true);
    // The capture has to be in place before the card is read, as the log entries of the read are
    // what is examined.
    TLogCapture log;
    const QString card = QStringLiteral("9911223344556677");
    controller->OnCardReadFinish(QString(), card, nullptr);
    ASSERT_EQ(reports.Codes.size(), 1u);
    EXPECT_EQ(reports.Codes[0], rcfBonusWarning);
    EXPECT_EQ(reports.Texts[0], QStringLiteral("Bonus card is not assigned to customer."));
    EXPECT_TRUE(Bonus->Calls.isEmpty());

    bool logged = false;
    for (const auto& entry : log.Log.Posted) {
        QString text;
        // Two kinds of log entry carry text, and each is flattened into one string so that the
        // number is found wherever it was put. Entries of another kind give an empty text and
        // pass.
        if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
            text = values->Text + values->ParseConstArray().join(u'|');
        else if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            text = lines->StringList.join(u'|');
        EXPECT_FALSE(text.contains(card)) << text.toStdString();
        logged = logged || text.contains(QStringLiteral("16 chars, 9911..."));
    }
    EXPECT_TRUE(logged) << "its length and first characters are";

    THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, false, 0);
    // The handler refers to this same object, so assigning an empty one clears what it collected.
    // The controller is also the same, which shows that the setting is read at the swipe and not
    // just at loading.
    reports = {};
    controller->OnCardReadFinish(QString(), card, nullptr);
    EXPECT_TRUE(reports.Codes.empty()) << "without the bonus system a swipe does nothing";
}

TEST_F(FolioKitchenBonus, TheBalanceIsShownWithTwoDecimalsWrittenWithAPointInAnyLocale)
{
    // Danish writes a decimal comma and groups thousands with a point, so 1234.567 formatted by
    // locale would show as 1.234,57. The expected 1234.57 shows rounding to two decimals with
    // neither.
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    const struct {
        int Customer;
        double Points;
        const char* Shown;
    } cases[] = {
        {77, 12.5, "Total Bonus Points: 12.50"},
        {77, 1234.567, "Total Bonus Points: 1234.57"},
        {0, 12.5, "Failed to get bonus point balance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        Bonus->Customer = c.Customer;
        Bonus->Points = c.Points;
        TReports reports;
        Answer(*controller, reports, true);
        controller->BonusRead();
        ASSERT_EQ(reports.Codes.size(), 1u) << "shown even when the same warning was shown before";
        EXPECT_EQ(reports.Codes[0], rcfBonusWarning);
        EXPECT_EQ(reports.Texts[0], QString::fromUtf8(c.Shown));
    }
}

TEST_F(FolioKitchenBonus, RemovingACardIsRefusedOutOfHouseWhenSetSoAndOtherwiseAskedAndDone)
{
    // The setting matters only together with the status: in house, removal is still asked and
    // done. In the first case the answer is yes, yet no removal is recorded, because the refusal
    // comes before any removal.
    const struct {
        const char* Why;
        bool DisableRemoval;
        int Status;
        bool Yes;
        const char* Shown;
        QStringList Calls;
    } cases[] = {
        {"out of house, removal disabled",
         true,
         rsOutOfHouse,
         true,
         "Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow",
         {}},
        {"in house, removal disabled, yes",
         true,
         rsInhouse,
         true,
         "Do you wish to remove bonus card from all folios for this reservation?",
         {QStringLiteral("remove reservation 5/0")}},
        {"out of house, removal allowed, no",
         false,
         rsOutOfHouse,
         false,
         "Do you wish to remove bonus card from all folios for this reservation?",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        THotelSetupTX::SetSettingBool(hsBonusDisableRemovalOnFolio, c.DisableRemoval, 0);
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(c.Status));
        // Both folios get their card back for each case, as the second case empties the map.
        // Without that the third case would find no card to ask about.
        Bonus->FolioCards = {{2, Bonus->OwnedCard}, {6, Bonus->OwnedCard}};
        Bonus->Calls.clear();
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TReports reports;
        Answer(*controller, reports, c.Yes);
        controller->BonusRemove();
        ASSERT_FALSE(reports.Texts.isEmpty());
        EXPECT_EQ(reports.Texts[0], QString::fromUtf8(c.Shown));
        EXPECT_EQ(Bonus->Calls, c.Calls);
        EXPECT_EQ(Bonus->FolioCards.empty(), !c.Calls.isEmpty());
        controller->CloseFinally();
    }

    // A folio without a card: nothing asked.
    Bonus->FolioCards.clear();
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TReports reports;
    Answer(*controller, reports, true);
    controller->BonusRemove();
    EXPECT_TRUE(reports.Codes.empty());
}

TEST_F(FolioKitchenBonus, ABonusPaymentIsRegisteredOnlyForAYesWithACardOrMail)
{
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    int registered = 0;
    controller->OnBonusPaymentRegister = [&](TFolioXX*) { ++registered; };
    TPaymentData& entry = controller->FolioMX().PaymentDataFolio();
    // A customer is set from the start, so the first zero count is due to the missing card number
    // and mail alone. Setting PaymentId then leaves the answer as the one difference between the
    // last two calls.
    entry.CustomerNumber = 77;
    controller->DoCustomerCloseUpdatePayment(nullptr, kYes);
    EXPECT_EQ(registered, 0) << "no card number and no mail";
    entry.PaymentId = QStringLiteral("700200");
    controller->DoCustomerCloseUpdatePayment(nullptr, kNo);
    EXPECT_EQ(registered, 0);
    controller->DoCustomerCloseUpdatePayment(nullptr, kYes);
    EXPECT_EQ(registered, 1);
    EXPECT_TRUE(controller->CustomerBonusSystemHandle());
}

// ---- The city-tax credit -------------------------------------------------------------------

TEST_F(FolioKitchenBonus, TheCityTaxCreditPostsEveryLineOrNone)
{
    THotelSetupTX::SetSettingBool(hsCityTaxEnable, true, 0);
    // Two products of 100 make 200. Credits of 15 and 7.5 leave 177.5; one credit of 15 leaves
    // 185. In the middle cases the first line could be posted but the second cannot, so the
    // balance must be back at 200.
    const struct {
        const char* Why;
        std::map<int, std::pair<int, double>> Amounts;
        bool Finished;
        int Credits;
    } cases[] = {
        {"two city-tax lines", {{7, {kCityTax, 15}}, {8, {kCityTaxChild, 7.5}}}, true, 2},
        {"the second ware is not sold here", {{7, {kCityTax, 15}}, {8, {kNotSoldHere, 7.5}}}, false, 0},
        {"the second look-up fails", {{7, {kCityTax, 15}}}, false, 0},
        {"a product without city tax", {{7, {kCityTax, 15}}, {8, {0, 0}}}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        for (const int link : {7, 8}) {
            const TPosted product = Posting(2, 1, 100);
            db.Exec(
                QStringLiteral("UPDATE Transactions SET ProductWareLinkNumber = %1 WHERE GlobalTransactionNumber = %2")
                    .arg(link)
                    .arg(product.GTN));
        }
        CityTaxProcedure(c.Amounts);
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        EXPECT_EQ(controller->CityTaxCredit(), c.Finished);
        // A credit is recognised by its negative pieces. Ware 13 is counted too, so a line wrongly
        // posted for it would show.
        EXPECT_EQ(Count("FolioNumber = 2 AND ShowOnBillFlag = 1 AND Pieces < 0 AND WareNumber IN (11, 12, 13)"),
                  c.Credits);
        TCurrency balance;
        ASSERT_TRUE(TFolioFX::GetBalance(balance, 2));
        EXPECT_EQ(balance, TCurrency::FromDouble(c.Credits == 2 ? 177.5 : c.Credits == 1 ? 185 : 200));
        EXPECT_EQ(ShownLines(manager).size(), Count("FolioNumber = 2 AND ShowOnBillFlag = 1 AND MovedDeleted = 0"))
            << "the window shows what is stored";
        // Holds after failure as well as success. A payment state left behind would make the next
        // city-tax credit do nothing and still return true, as the following test shows.
        EXPECT_EQ(controller->GetPaymentState(), nullptr);
        controller->CloseFinally();
    }
}

TEST_F(FolioKitchenBonus, TheCityTaxCreditDoesNothingWhileAPaymentStateExistsOrWhenItIsOff)
{
    const TPosted product = Posting(2, 1, 100);
    db.Exec(QStringLiteral("UPDATE Transactions SET ProductWareLinkNumber = 7 WHERE GlobalTransactionNumber = %1")
                .arg(product.GTN));
    CityTaxProcedure({{7, {kCityTax, 15}}});
    auto controller = RoomFolio();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->CityTaxCredit()) << "off";
    THotelSetupTX::SetSettingBool(hsCityTaxEnable, true, 0);
    // The state is empty; that it exists is enough. Both calls return true because there is
    // nothing to do, so the return value alone proves little and the line count below is the real
    // check.
    controller->SetPaymentState(std::make_unique<TFolioPaymentState>());
    EXPECT_TRUE(controller->CityTaxCredit()) << "a payment state";
    EXPECT_EQ(Count("FolioNumber = 2 AND WareNumber = 11"), 0);
}

} // namespace

} // namespace vendrix
