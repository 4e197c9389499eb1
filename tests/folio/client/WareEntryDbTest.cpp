// Ware, discount and selection entry, the ware search posting loop and barcodes on
// the folio client controller, over a scripted entry pad: a priced ware pressed
// once needs no pad, prices come from the folio (transfer) or less the customer's
// discount rounded once, discounts start in the right field, a selection that
// cannot be split is taken whole, the search posts once from the main window and
// until escape from a folio window, a refused bonus ware posts nothing, and a
// GTIN-13 of a weighed article posts its quantity while an unknown code posts
// nothing and says so.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/ServicePoint.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/manager/Charge.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/SelectedProperties.h"
#include "settings/HotelSetupTX.h"
#include "support/QtPrinters.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlQuery>

namespace vendrix {

namespace {

constexpr int kSoup = 21;     // a ware priced 25
constexpr int kTransfer = 22; // a transfer ware
constexpr int kWine = 23;     // 99.99, reservation discounts allowed
constexpr int kGift = 24;     // paid in bonus points
constexpr int kCheese = 26;   // 0.04 a gram, article 12345
constexpr int kRaw = 25;      // found by its raw code
// A GTIN-13 with a wrong check digit. The first twelve digits, weighted 1 and 3 in turn, add up to
// 55, so the check digit would be 5 and not 9.
const QString kRawCode = QStringLiteral("2301234502509");

// The pad answers as scripted, in order; once the script is empty it takes what
// it was given (a ware line) or escapes (a search).
class TPadHost : public TFakeFolioClientHost {
public:
    // An answer left at its defaults confirms one piece with no amount and no ware.
    struct TAnswer {
        bool Escaped = false;
        double Pieces = 1;
        TCurrency Amount;
        int Ware = 0;
    };
    QList<TAnswer> Script;
    // The pads as they were handed in, in the order they were shown.
    QList<TWareEntryPad> Pads;
    int Calculators = 0;

    bool ShowWareEntryPad(QObject*, TWareEntryPad& APad) override
    {
        // Copied before the answers are filled in, so a test sees what the controller asked for
        // and not what the script replied.
        Pads << APad;
        if (Script.isEmpty()) {
            // Escaping a search is what ends the posting loop of DoFindMakePost once the script
            // has run out. Confirming it would keep the loop dependent on what the pad happens to
            // hold.
            APad.Escaped = APad.Mode == TWareEntryPad::pmWareSearch;
            APad.AnswerPieces = APad.Pieces;
            APad.AnswerAmount = APad.Price;
            APad.AnswerText = APad.WareName;
            return true;
        }
        // Each answer is used up by one pad, so a script of two answers serves two pads and the
        // next one falls back to the behaviour above.
        const TAnswer answer = Script.takeFirst();
        // An escape is reported in the pad and not by the return value, which stays true.
        APad.Escaped = answer.Escaped;
        APad.AnswerPieces = answer.Pieces;
        APad.AnswerAmount = answer.Amount;
        APad.AnswerText = APad.WareName;
        APad.AnswerWareNumber = answer.Ware;
        return true;
    }
    void ShowSelectionCalculator(QObject*, TSelectedProperties& ASelection) override
    {
        // The selection is accepted with its price and pieces unchanged, so the count is what
        // tells whether the calculator was shown.
        ++Calculators;
        ASelection.Result = true;
    }
};

// Refuses every bonus posting with the code the test has set, and counts how often it was asked.
class TRefusingBonus : public TNoBonusCardSystem {
public:
    int Code = IBonusCardSystem::kNotEnoughPoints;
    int Asked = 0;
    bool CanPostBonusWareOnFolio(TCurrency, TCurrency, int, int& AErrorCode) override
    {
        ++Asked;
        AErrorCode = Code;
        return false;
    }
};

TCurrency Money(const char* AText)
{
    // Amounts are read from text and not from doubles, so expected cents are exact. Text that is
    // no amount throws and fails the test at once.
    return TCurrency::FromString(QString::fromLatin1(AText)).value();
}

// Sets up six wares in department 21, a ware list opened on them and a client controller over the
// scripted pad. Tests open a folio window, describe a ware with Request, run one controller method
// and then look at the request, the recorded pads or the posted lines.
class WareEntryDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        for (const auto& [ware, type, price, barcode, name, minus] :
             std::initializer_list<std::tuple<int, TWareTypeWare, const char*, const char*, const char*, int>>{
                 {kSoup, wtWare, "25", "", "Soup", 0},
                 {kTransfer, wtTransfer, "0", "", "Transfer", 0},
                 {kWine, wtWare, "99.99", "", "Wine", 0},
                 {kGift, wtWare, "10", "", "Gift", 100},
                 {kRaw, wtWare, "7", "2301234502509", "Raw", 0},
                 {kCheese, wtWare, "0.04", "12345", "Cheese", 0}}) {
            // Every ware starts with reservation discounts allowed and a zero price not allowed. A
            // test that needs something else updates the row and reopens the ware list.
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, Price, Type, BarcodeNumber, AllowZeroPrice,"
                                   " ReservationDiscount, BonusPointsMinus) VALUES (%1, 1, 0, 2000, '%2', %1, 0, %3,"
                                   " %4, '%5', 0, 1, %6)")
                        .arg(ware)
                        .arg(QLatin1String(name))
                        .arg(QLatin1String(price))
                        .arg(int(type))
                        .arg(QLatin1String(barcode))
                        .arg(minus));
            // The link to department 21 is what brings the ware into the list opened below; a ware
            // without it stays out.
            db.Exec(
                QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
        }
        Wares = std::make_unique<TWareFX>();
        // The statement is chosen first, then its department is set, then it is opened. The wares
        // have to be in the database by then, as the list shows what it read on opening.
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        // The client and the fixture share this host, so a script set by a test after SetUp
        // reaches the pads the client shows.
        Host = std::make_shared<TPadHost>();
        Client = std::make_unique<TFolioCX>(Host);
    }

    void TearDown() override
    {
        // The client goes before the host it works over, and the ware list before the base class
        // ends the database set-up it was read from.
        Client.reset();
        Host.reset();
        Wares.reset();
        TFolioManagerTest::TearDown();
    }

    QObject* OpenSale(int AFolio)
    {
        // When no window opens, the recorded messages are given as the reason and null is
        // returned. The failure is not fatal here, so callers assert on the result before they use
        // it.
        QObject* window = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, AFolio, 0, -1, false, false);
        EXPECT_TRUE(window) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        if (window) {
            TFolioMX& manager = Host->FolioXXOf(window)->FolioMX();
            // The manager gets a plain pointer; the fixture keeps the list and has to outlive its
            // use by the window.
            manager.DepartmentWareList = Wares.get();
            // Opening a folio can leave lock probes running whose results arrive through the event
            // loop. Events are processed until none is pending, or for 15 seconds at most, so that
            // the test does not start on a half settled folio.
            QDeadlineTimer deadline(15000);
            while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return window;
    }

    // A ware request positioned on the ware, as the manager hands it to the pad.
    void Request(TWareTransaction& ACharge, int AWare, bool AMultiple)
    {
        // Find moves the one ware list shared by all requests. A request is therefore to be used
        // before the next one is made, because its Ware would then stand on the other ware.
        EXPECT_TRUE(Wares->Find(AWare));
        ACharge.Ware = Wares.get();
        ACharge.WareNumber = AWare;
        ACharge.Multiple = AMultiple;
    }

    // "ware pieces total" of the folio's postings after the transaction number (the
    // first row of each posting carries its total).
    QStringList Lines(int AFolio, int AAfter = 0)
    {
        QStringList lines;
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT WareNumber, Pieces, PriceOverwrite FROM Transactions WHERE TransactionNumber IN"
                           " (SELECT MIN(TransactionNumber) FROM Transactions WHERE FolioNumber = %1 AND"
                           " TransactionNumber > %2 GROUP BY GlobalTransactionNumber) ORDER BY TransactionNumber")
                .arg(AFolio)
                .arg(AAfter));
        // The price comes from the fixed point units divided by the scale, with two decimals: two
        // soups at 25 read "21 2 50.00".
        while (q.next())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toInt())
                         .arg(double(TCurrency::VarToCurrencyDef(q.value(2), TCurrency()).Units()) / TCurrency::Scale,
                              0, 'f', 2);
        return lines;
    }
    // The entries of the method, whatever their form.
    static int Entries(const TLogCapture& ALog, const QString& AMethod)
    {
        int n = 0;
        for (const auto& entry : ALog.Log.Posted) {
            const auto* values = dynamic_cast<const TParameterList*>(entry.get());
            // A parameter list may carry the name in its text instead of its method name. Either
            // match counts, but an entry that has both still counts once. Names are compared
            // whole, so a longer name that begins with AMethod is not included.
            n += entry->MethodName == AMethod || (values && values->Text == AMethod) ? 1 : 0;
        }
        return n;
    }
    // Taken before an action and passed to Lines as AAfter, it limits the result to what that
    // action posted. On an empty table the number is not below 0.
    int LastLine() { return std::max(0, Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions"))); }

    TMessageRecorder Prompter;
    std::unique_ptr<TWareFX> Wares;
    std::shared_ptr<TPadHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST(WareEntry, WareEntryADiscountIsTakenOffOnceInCents)
{
    struct TCase {
        const char* Price;
        const char* Discount;
        const char* Expected;
    };
    // Half a cent is rounded away from zero, after the discount is taken off: 0.15 less 50 % is
    // 0.075 and becomes 0.08, and -0.15 becomes -0.08. Rounding the discount first would differ:
    // 10 % of 0.05 would be 0.01 and leave 0.04, where 0.05 is expected.
    for (const TCase& test : {TCase{"99.99", "10", "89.99"}, TCase{"0.05", "10", "0.05"}, TCase{"0.15", "50", "0.08"},
                              TCase{"-0.15", "50", "-0.08"}, TCase{"100", "0", "100"}, TCase{"19.99", "12.5", "17.49"},
                              TCase{"40", "100", "0"}}) {
        SCOPED_TRACE(test.Price + std::string(" less ") + test.Discount);
        EXPECT_EQ(TFolioCX::DiscountedPrice(Money(test.Price), Money(test.Discount)), Money(test.Expected));
    }
}

TEST_F(WareEntryDb, WareEntryThePadIsAskedOnlyWhenTheWareNeedsIt)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    struct TCase {
        const char* Name;
        int Ware;
        bool Multiple;
        bool Pad;
        int Pieces;
        const char* Price;
    };
    // The first two rows differ only in multiple mode, which brings up the pad for a ware that
    // otherwise needs none. The other two need it even when pressed once, for the missing price
    // and for the weight.
    const QList<TCase> cases = {
        {"a priced ware pressed once", kSoup, false, false, 1, "25"},
        {"a priced ware in multiple mode", kSoup, true, true, 1, "25"},
        {"a ware without price", kTransfer, false, true, 1, "0"},
        {"a ware sold by the gram asks for its weight", kCheese, false, true, 1, "0.04"},
    };
    db.Exec(QStringLiteral("UPDATE Ware SET Units = 'g' WHERE WareNumber = %1").arg(kCheese));
    // The list was read in SetUp, so it is reopened to see the new unit; without this the cheese
    // would still look like a ware sold by the piece.
    Wares->Client().Close();
    Wares->Client().Open();
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Host->Pads.clear();
        TWareTransaction charge;
        Request(charge, test.Ware, test.Multiple);
        Client->DoWareCharge(window, charge);
        EXPECT_EQ(Host->Pads.size(), test.Pad ? 1 : 0);
        // With no script the pad confirms what it was given, so these values are the ones the
        // controller offered.
        EXPECT_EQ(charge.Pieces, test.Pieces);
        EXPECT_EQ(charge.Price, Money(test.Price));
        if (test.Pad) {
            EXPECT_EQ(Host->Pads[0].Mode, TWareEntryPad::pmWare);
            EXPECT_EQ(Host->Pads[0].LineKind, TWareEntryPad::plOfWare);
            EXPECT_EQ(Host->Pads[0].EnterType, TWareEntryPad::peNotDefined);
        }
    }
    // Escape on the pad posts nothing.
    Host->Script = {{true, 1, Money("25"), 0}};
    TWareTransaction escaped;
    Request(escaped, kSoup, true);
    Client->DoWareCharge(window, escaped);
    // Pieces of 0 tell the caller that there is nothing to post.
    EXPECT_EQ(escaped.Pieces, 0);
    // Without a folio window nothing is asked and the request stays as it was.
    Host->Pads.clear();
    TWareTransaction orphan;
    Request(orphan, kSoup, true);
    // A value that is neither the 1 of a confirmed entry nor the 0 of an escaped one, so any
    // change to the request would show.
    orphan.Pieces = 3;
    Client->DoWareCharge(nullptr, orphan);
    EXPECT_TRUE(Host->Pads.isEmpty());
    EXPECT_EQ(orphan.Pieces, 3);
}

TEST_F(WareEntryDb, WareEntryATransferWarePresetsTheFolioTotalAndTheCustomerDiscountIsTakenOff)
{
    // Two pieces at 12.50 give the folio total of 25 that the transfer ware is expected to offer.
    Posting(1, 2, 12.5);
    // The folio's address has a discount rate of 10 and discounts are net prices.
    db.Exec("UPDATE ReservationAddress SET DISCOUNTRATE = 10 WHERE AddressNumber = 40");
    // The discount rate belongs to the address, so the folio has to be linked to it before the
    // window is opened.
    db.Exec("UPDATE Folios SET ReservationAddressNumber = 40 WHERE FolioNumber = 1");
    // The transfer ware takes no reservation discount.
    db.Exec(QStringLiteral("UPDATE Ware SET ReservationDiscount = 0 WHERE WareNumber = %1").arg(kTransfer));
    Wares->Client().Close();
    Wares->Client().Open();
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, true, 0));
    // The folio manager keeps settings it has read, so they are dropped before the folio is
    // opened; otherwise the changed setting could go unnoticed.
    TFolioMX::ForgetSettings();
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);

    TWareTransaction transfer;
    Request(transfer, kTransfer, false);
    Client->DoWareCharge(window, transfer);
    ASSERT_EQ(Host->Pads.size(), 1);
    EXPECT_EQ(Host->Pads[0].Price, Money("25")) << "the folio's total";

    Host->Pads.clear();
    TWareTransaction wine;
    Request(wine, kWine, false);
    Client->DoWareCharge(window, wine);
    // A discount alone is no reason for the pad: the wine has a price and is pressed once. 99.99
    // less 10 % is 89.991, which is 89.99 in cents.
    EXPECT_TRUE(Host->Pads.isEmpty());
    EXPECT_EQ(wine.Price, Money("89.99"));
}

TEST_F(WareEntryDb, WareEntryThePointOfSaleDiscountGoesBeforeTheAddresssRate)
{
    // Guest 1 of reservation 5 buys at point of sale 3, whose category takes 20 % off
    // the wine; the guest's address has a rate of 10 of its own.
    db.Exec("UPDATE Reservations SET POINTOFSALE = 3 WHERE ReferenceNumber = 5 AND GuestNumber = 1");
    db.Exec("UPDATE ReservationAddress SET DISCOUNTRATE = 10 WHERE AddressNumber = 502");
    // The discount is found over two tables: category 9 gives the wine 20 %, and the row below
    // ties that category to point of sale 3.
    db.Exec(QStringLiteral("INSERT INTO WareCategoryDiscountXTab (WareNumber, CategoryNumber, Discount, RuleSet)"
                           " VALUES (%1, 9, 20, 1)")
                .arg(kWine));
    db.Exec("INSERT INTO CategoryPosXTab (FkCategory, FkPos) VALUES (9, 3)");
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, true, 0));
    TFolioMX::ForgetSettings();
    // The discount depends on the guest, so a room folio of reservation 5 is opened here directly
    // instead of the sale that OpenSale gives. That is also why the wait for the lock probes is
    // repeated.
    auto controller = TFolioXX::CreateNew(Item(ftRoom, 5, 1, 6));
    ASSERT_TRUE(controller);
    controller->LoadData();
    QDeadlineTimer deadline(15000);
    while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    TVendrixDataModule module;
    controller->FolioMX().DataModule = &module;
    // The host takes over the controller, and the local pointer is empty afterwards. From here on
    // the client reaches the folio through the window.
    QObject* window = Host->Add(IFolioClientHost::ckFolio, std::move(controller));

    TWareTransaction wine;
    Request(wine, kWine, false);
    Client->DoWareCharge(window, wine);
    // 99.99 less 20 % is 79.992, so 79.99. The address's rate is not added: both in turn would
    // give 71.99.
    EXPECT_EQ(wine.Price, Money("79.99"));

    // Without the point of sale's discount the address's rate counts.
    db.Exec("DELETE FROM CategoryPosXTab");
    TWareTransaction again;
    Request(again, kWine, false);
    Client->DoWareCharge(window, again);
    // The window stayed open while the category was unlinked, so the discount has to be looked up
    // for each charge and not kept from the first.
    EXPECT_EQ(again.Price, Money("89.99"));
}

TEST_F(WareEntryDb, WareEntryABonusWareWithoutEnoughPointsPostsNothingAndSaysWhy)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    auto bonus = std::make_shared<TRefusingBonus>();
    // The test keeps its own hold on the installed object, so that it can change the code between
    // charges and read the count.
    TServiceInstall<TBonusCardSystem, IBonusCardSystem> installed(bonus);
    struct TCase {
        int Code;
        const char* Message;
    };
    // The first two codes have a message of their own. 7 is a code without one and gets the
    // general text.
    for (const TCase& test :
         {TCase{10001, "Not enough bonus points on customer."}, TCase{10002, "No bonus card registered on folio."},
          TCase{7, "Unable to perform requested operation. Contact your System Administrator (Look "
                   "in Logs for details)"}}) {
        SCOPED_TRACE(test.Code);
        bonus->Code = test.Code;
        Prompter.Messages.clear();
        TWareTransaction charge;
        Request(charge, kGift, true);
        Client->DoWareCharge(window, charge);
        // A refusal leaves the request just as an escape does, with no pieces, so the caller posts
        // nothing in both cases.
        EXPECT_EQ(charge.Pieces, 0);
        EXPECT_EQ(Prompter.Messages, QStringList{QString::fromLatin1(test.Message)});
    }
    // A ware without minus points is not asked about.
    const int asked = bonus->Asked;
    TWareTransaction soup;
    Request(soup, kSoup, true);
    Client->DoWareCharge(window, soup);
    EXPECT_EQ(soup.Pieces, 1);
    // The soup has no minus points, so the bonus system is not called at all, even though it would
    // refuse.
    EXPECT_EQ(bonus->Asked, asked);
    // The one message is left over from the last refused gift, as the list is not cleared after
    // the loop; the soup has added none.
    EXPECT_TRUE(Prompter.Messages.size() == 1);
}

TEST_F(WareEntryDb, WareEntryADiscountStartsInPiecesOrAmountAndGoesOnOnlyWhenConfirmed)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    // For discounts multiple mode is read from the folio window's controller, unlike a ware
    // charge, which carries the flag in its request.
    TFolioXX& controller = *Host->FolioXXOf(window);
    struct TCase {
        const char* Name;
        bool Multiple;
        int WareId;
        int Pcs;
        const char* Price;
        bool Pad;
        TWareEntryPad::TEnter Enter;
        QList<TPadHost::TAnswer> Script;
        bool Result;
        int ResultPcs;
    };
    // Entry starts in the pieces when there is one piece and a price. It starts in the amount when
    // the pieces are already more than one, when the price is missing or in multiple mode. A
    // ware's discount pressed once skips the pad and is confirmed as it stands.
    const QList<TCase> cases = {
        {"a ware's discount pressed once", false, 6, 1, "10", false, TWareEntryPad::peNotDefined, {}, true, 1},
        {"no ware, one piece, a price", false, 0, 1, "10", true, TWareEntryPad::pePieces, {}, true, 1},
        {"no ware, two pieces", false, 0, 2, "10", true, TWareEntryPad::peAmount, {}, true, 2},
        {"no ware, no price", false, 0, 1, "0", true, TWareEntryPad::peAmount, {}, true, 1},
        {"multiple mode", true, 6, 1, "10", true, TWareEntryPad::peAmount, {}, true, 1},
        {"escaped", false, 0, 1, "10", true, TWareEntryPad::pePieces, {{true, 1, Money("10"), 0}}, false, 1},
        {"no pieces", false, 0, 1, "10", true, TWareEntryPad::pePieces, {{false, 0, Money("10"), 0}}, false, 1},
        {"three at 4", false, 0, 1, "10", true, TWareEntryPad::pePieces, {{false, 3, Money("4"), 0}}, true, 3},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        controller.Multiple = test.Multiple;
        Host->Pads.clear();
        Host->Script = test.Script;
        TFolioDiscount discount;
        discount.FolioId = 1;
        discount.WareId = test.WareId;
        discount.Pcs = test.Pcs;
        discount.Price = Money(test.Price);
        discount.Text = QStringLiteral("Discount");
        Client->DoDiscountEntry(window, discount);
        // Fatal, because the checks below read the first pad.
        ASSERT_EQ(Host->Pads.size(), test.Pad ? 1 : 0);
        if (test.Pad) {
            EXPECT_EQ(Host->Pads[0].EnterType, test.Enter);
            EXPECT_EQ(Host->Pads[0].Mode, TWareEntryPad::pmService);
            EXPECT_EQ(Host->Pads[0].LineKind, TWareEntryPad::plDiscount);
        }
        EXPECT_EQ(discount.ResultValue, test.Result);
        // In the row "no pieces" the pad answered 0, yet the discount keeps its 1: an answer that
        // is not accepted is not copied. In the last row the 3 from the pad is taken over.
        EXPECT_EQ(discount.Pcs, test.ResultPcs);
    }
}

TEST_F(WareEntryDb, WareEntryASelectionThatCannotBeSplitIsTakenWholeWithoutTheCalculator)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    struct TCase {
        const char* Name;
        TTraverseModeTransaction Mode;
        const char* Price;
        int Reductions;
        bool EqualPieces;
        bool Calculator;
    };
    // Only deleting can skip the calculator, for a negative price or for lines of unequal pieces.
    // The last row has the same -5 as the first but moves the line, and then the calculator is
    // shown.
    const QList<TCase> cases = {
        {"deleting a negative line", tmDelete, "-5", 1, true, false},
        {"deleting lines of unequal pieces", tmDelete, "5", 2, false, false},
        {"deleting one line", tmDelete, "5", 1, true, true},
        {"deleting equal lines", tmDelete, "5", 2, true, true},
        {"moving a negative line", tmMove, "-5", 1, true, true},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Host->Calculators = 0;
        TSelectedProperties selection;
        selection.Items = {QStringLiteral("1")};
        selection.TraverseMode = test.Mode;
        selection.Price = Money(test.Price);
        selection.Pcs = 2;
        selection.ReductionCount = test.Reductions;
        selection.EqualPieces = test.EqualPieces;
        Client->DoSelectionCalculator(window, selection);
        EXPECT_EQ(Host->Calculators, test.Calculator ? 1 : 0);
        EXPECT_TRUE(selection.Result);
        // A whole selection is told by a price and pieces of 0 together with a true result, so the
        // 2 pieces set above have to be gone. After the calculator these values are its own affair
        // and are not checked.
        if (!test.Calculator) {
            EXPECT_EQ(selection.Price, TCurrency());
            EXPECT_EQ(selection.Pcs, 0);
        }
    }
}

TEST_F(WareEntryDb, WareEntryFindAndPostPostsOnceFromTheMainWindowAndUntilEscapeFromAFolioWindow)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    // The main window has no folio of its own, so the posting goes to the active window, which is
    // folio 1 here.
    Host->Active = window;
    const TPadHost::TAnswer soup{false, 2, Money("25"), kSoup};
    const TPadHost::TAnswer wine{false, 1, Money("99.99"), kWine};

    int before = LastLine();
    // Two answers are offered so that a second search would post the wine. Just the soup may
    // appear, which shows that the main window stops after one.
    Host->Script = {soup, wine};
    EXPECT_TRUE(Client->DoFindMakePost(&Host->Main));
    EXPECT_EQ(Lines(1, before), QStringList{QStringLiteral("21 2 50.00")});
    ASSERT_FALSE(Host->Pads.isEmpty());
    EXPECT_EQ(Host->Pads[0].Mode, TWareEntryPad::pmWareSearch);
    EXPECT_EQ(Host->Pads[0].EnterType, TWareEntryPad::pePLUNumber);
    // The search is limited to the wares of the till's department.
    EXPECT_EQ(Host->Pads[0].SelectWareByDepartment, 21);

    before = LastLine();
    Host->Script = {soup, wine};
    // After both answers the script is empty, so the third pad escapes and ends the loop. The
    // result is still true, because something was posted before the escape.
    EXPECT_TRUE(Client->DoFindMakePost(window));
    EXPECT_EQ(Lines(1, before), (QStringList{QStringLiteral("21 2 50.00"), QStringLiteral("23 1 99.99")}));

    // A pad with no ware, no pieces or no amount ends the loop without posting.
    for (const TPadHost::TAnswer& empty :
         {TPadHost::TAnswer{false, 1, Money("5"), 0}, TPadHost::TAnswer{false, 0, Money("5"), kSoup},
          TPadHost::TAnswer{false, 1, TCurrency(), kSoup}}) {
        before = LastLine();
        // The soup behind the empty answer is a trap: if the loop went on instead of ending, it
        // would be posted and the line check would fail.
        Host->Script = {empty, soup};
        EXPECT_FALSE(Client->DoFindMakePost(window));
        EXPECT_TRUE(Lines(1, before).isEmpty());
    }
    // Another window posts nothing.
    QObject* other = Host->Add(IFolioClientHost::ckOther);
    // The answer is complete and would post from a folio window, so the kind of window is the only
    // thing that can stop it.
    Host->Script = {soup};
    EXPECT_FALSE(Client->DoFindMakePost(other));
}

TEST_F(WareEntryDb, Gtin13ABarcodePostsItsWareOrNothingAndSaysSo)
{
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    // One argument fills both places, because in these rows the code looked up and the code as
    // read are the same.
    const QString notFound = QStringLiteral("Ware with barcode '%1' in department 'Bar' not found (Raw input barcode "
                                            "'%1').\rPlease update the ware supposed "
                                            "to have the barcode value on wares.advanced in management module.");
    struct TCase {
        const char* Name;
        QString Code;
        QStringList Lines;
        bool Pad;
        bool UnknownPrefix;
        QStringList Messages;
    };
    // 2301234502505 reads as prefix 23, a 0, article 12345, quantity 0250 and check digit 5: 250 g
    // at 0.04 are posted as one piece of 10.00. With prefix 40 the digits after the article are no
    // quantity, so one piece at 0.04 is posted. The rows of 12 and 14 digits hold nearly the same
    // digits but are no GTIN-13, and no ware has them as its code.
    const QList<TCase> cases = {
        {"prefix 23: 250 g of the article",
         QStringLiteral("2301234502505"),
         {QStringLiteral("26 1 10.00")},
         false,
         false,
         {}},
        {"prefix 40: the article as a normal ware",
         QStringLiteral("4001234500003"),
         {QStringLiteral("26 1 0.04")},
         true,
         true,
         {}},
        {"a wrong check digit: the code as read", kRawCode, {QStringLiteral("25 1 7.00")}, true, false, {}},
        {"blanks and dashes", QStringLiteral("23 0123-4502 50 5"), {QStringLiteral("26 1 10.00")}, false, false, {}},
        {"12 digits", QStringLiteral("230123450250"), {}, false, false, {notFound.arg(QStringLiteral("230123450250"))}},
        {"14 digits",
         QStringLiteral("23012345025050"),
         {},
         false,
         false,
         {notFound.arg(QStringLiteral("23012345025050"))}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new capture for each row, so the entries counted below belong to this read alone.
        TLogCapture log;
        Prompter.Messages.clear();
        Host->Pads.clear();
        const int before = LastLine();
        Client->DoBarcodeRead(window, test.Code);
        EXPECT_EQ(Lines(1, before), test.Lines);
        // The weighed article needs no pad, since its quantity is in the code. The other wares
        // found go through the pad, which confirms the one piece offered.
        EXPECT_EQ(Host->Pads.size(), test.Pad ? 1 : 0);
        // An unknown prefix is logged but does not stop the posting: the row with prefix 40
        // expects both the entry and the line.
        EXPECT_EQ(Entries(log, QStringLiteral("TFolioCX.DoBarcodeRead Unknown Prefix")), test.UnknownPrefix ? 1 : 0);
        EXPECT_EQ(Prompter.Messages, test.Messages);
        EXPECT_EQ(Entries(log, QStringLiteral("TFolioCX.DoBarcodeRead")), 1) << "every read is logged once";
    }
}

TEST_F(WareEntryDb, Gtin13AnUnknownCodeLogsOnlyTheDepartmentsWareList)
{
    // A ware of another department is not in the till's list.
    db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (22, '2', 'Spa', 1, 2, 0, 1)");
    // The massage is linked to department 22 alone, so it exists as a ware but does not belong to
    // the till's department 21.
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, Price) VALUES (30, 1, 0, 2000, 'Massage', 30, 0, 80)");
    db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (30, 22, 1)");
    QObject* window = OpenSale(1);
    ASSERT_TRUE(window);
    TLogCapture log;
    const int before = LastLine();
    // No ware carries this code, so the read ends in one message and the log of the ware list.
    Client->DoBarcodeRead(window, QStringLiteral("999"));
    EXPECT_TRUE(Lines(1, before).isEmpty());
    EXPECT_EQ(Prompter.Messages.size(), 1);
    // Points into an entry owned by the capture, so it is valid only as long as log lives. It
    // stays null when no such list was posted, which the assertion below turns into a failure.
    const TStringListLog* listed = nullptr;
    for (const auto& entry : log.Log.Posted)
        if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            if (lines->MethodName == QLatin1String("TFolioCX.DoBarcodeRead_DepartmentWareList"))
                listed = lines;
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->EntryType, letError);
    const QString text = listed->StringList.join(QLatin1Char('\n'));
    // The bars around the name make this match a whole field and not a part of a longer name.
    EXPECT_TRUE(text.contains(QStringLiteral("|Soup|"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Massage"))) << "another department's wares stay out of the log";
    // The log has one line for each ware in the list, with no heading and nothing left out.
    EXPECT_EQ(listed->StringList.size(), Wares->ActiveDataset().RecordCount());
}

} // namespace vendrix
