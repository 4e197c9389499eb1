// The invoice search and result windows offscreen, on the engine under test, with
// the customer search, the folio transfer and the folio client answered by fakes.
// The user may work in hotel 1 only:
//
//   folio  hotel  address
//   1      1      Hansen, Anne
//   2      1      Hanssen, Bo
//   3      2      Nygaard, Eva    a hotel the user may not work in
//   4      1      Olsen, Ida

#include "core/Dialog.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/SelectedProperties.h"
#include "receipts/ui/InvoiceCX.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchInvoiceXX.h"
#include "receipts/ui/SearchResultInvoiceForm.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace vendrix {

namespace {

// Knows two hotels but lets the user work in the first only. Hotel 2 has customer number 1002, and
// it is this number, not the hotel number, that Folios stores.
class TLoginHotels : public IHotelListProvider {
public:
    static THotelRow Row(int ACustomer, int AHotel)
    {
        THotelRow row;
        row.CustomerNumber = ACustomer;
        row.HotelNumber = AHotel;
        return row;
    }
    QList<THotelRow> Hotels() override { return {Row(1, 1), Row(1002, 2)}; }
    QList<THotelRow> LoginHotels() override { return {Row(1, 1)}; }
    void Reset() override {}
    QString CountryCode(int) override { return {}; }
    QString CurrencyCode(int) override { return {}; }
};

// Answers the customer search without a window: it returns the Choice the test has set beforehand
// and notes the caption asked for, so a test can also see how often it was called.
class TPick : public IInvoiceCustomerSearch {
public:
    TInvoiceCustomerChoice Pick(const QString& ACancelCaption) override
    {
        Captions << ACancelCaption;
        return Choice;
    }
    TInvoiceCustomerChoice Choice;
    QStringList Captions;
};

// Stands in for the folio transfer. Created is what making a new invoice folio returns, with -1
// for one that could not be made; moves are noted as text, such as "2 transfer" for folio 2
// without moving lines.
class TTransfer : public IInvoiceFolioTransfer {
public:
    int NewInvoiceFolio(int) override { return Created; }
    void MoveOrTransfer(TFolioMX*, int AFolioNumber, bool AMoveLines) override
    {
        Moves << QStringLiteral("%1%2").arg(AFolioNumber).arg(AMoveLines ? " move" : " transfer");
    }
    int Created = 0;
    QStringList Moves;
};

// Keeps the items that would have been opened, in order, so that tests can check both their number
// and their contents.
class TOpen : public IInvoiceFolioOpen {
public:
    void Open(const TFolioItem& AItem) override { Items.push_back(AItem); }
    std::vector<TFolioItem> Items;
};

// Finds a window of the given type among the visible top-level ones and returns null if there is
// none. A window that still exists but is hidden counts as not shown, which is what the tests on
// closing rely on.
template <class T>
T* Shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs the controller with real search windows, while everything it would call outside them is
// answered by the fakes held here. Tests set the fakes' answers first and read their notes
// afterwards.
class InvoiceSearchWindows : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        previousHotels = THotelList::SetProvider(std::make_shared<TLoginHotels>());
        THotelSetupTX::CacheClear(true);
        // Messages are recorded instead of shown, so no dialog waits for an answer during the run.
        TDialog::SetPrompter(&prompter);
        TInvoiceCustomerSearch::Install(pick);
        TInvoiceFolioTransfer::Install(transfer);
        TInvoiceFolioOpen::Install(open);
        // The folio selection is shared by all of the process, so its mode is set to none before
        // each test and again in TearDown.
        TFolioMX::Selection().TraverseMode = tmNone;
        const struct {
            int Hotel;
            const char* Last;
            const char* First;
        } folios[] = {{1, "Hansen", "Anne"}, {1, "Hanssen", "Bo"}, {1002, "Nygaard", "Eva"}, {1, "Olsen", "Ida"}};
        int number = 0;
        for (const auto& f : folios) {
            // Counts from 1 and serves as both address and folio number, so the order of the list
            // above decides the numbers: Olsen is fourth and becomes folio 4 with address 4.
            ++number;
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME)"
                                   " VALUES (%1, 1, '%2', '%3')")
                        .arg(number)
                        .arg(QLatin1String(f.Last), QLatin1String(f.First)));
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio,"
                                   " ReservationAddressNumber) VALUES (%1, %2, 1, %1)")
                        .arg(number)
                        .arg(f.Hotel));
        }
        // Made last, when the hotels, the fakes and the rows are in place, and for the same reason
        // released first in TearDown.
        cx = std::make_unique<TInvoiceCX>();
    }
    void TearDown() override
    {
        cx.reset();
        TInvoiceFolioOpen::Install(nullptr);
        TFolioMX::Selection().TraverseMode = tmNone;
        TDialog::SetPrompter(nullptr);
        THotelList::SetProvider(previousHotels);
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }

    // The search window the controller shows, with ANameArr typed and searched.
    TfrmSearchCriteriaInvoiceOld* SearchFor(const QString& ANameArr, TFolioMX* ATransferSource = nullptr)
    {
        // Show is called for every search, also when the window is already open, and hands over
        // the source each time. With the default null an earlier source is replaced, so the search
        // becomes a plain one.
        cx->Show(ATransferSource);
        TfrmSearchCriteriaInvoiceOld* window = cx->SearchWindow();
        if (!window)
            return nullptr;
        window->eName()->setText(ANameArr);
        window->btnSearch()->click();
        return window;
    }

    // The folio numbers the result window lists, in its order.
    static QStringList Listed(TformSearchResultInvoice* AResult)
    {
        // A missing result window and one without a model both give an empty list, the same as a
        // search without hits.
        QStringList folios;
        if (!AResult || !AResult->Grid()->model())
            return folios;
        for (int row = 0; row < AResult->Grid()->model()->rowCount(); ++row) {
            int folio = 0;
            int pk = 0;
            int hall = 0;
            // The row number of the grid is used as the row number in the search object behind the
            // window, which holds as long as both keep the same order.
            if (AResult->SearchWindow()->GetXX()->ResultRow(row, folio, pk, hall))
                folios << QString::number(folio);
        }
        return folios;
    }

    std::shared_ptr<IHotelListProvider> previousHotels;
    TRecordingPrompter prompter;
    std::shared_ptr<TPick> pick = std::make_shared<TPick>();
    std::shared_ptr<TTransfer> transfer = std::make_shared<TTransfer>();
    std::shared_ptr<TOpen> open = std::make_shared<TOpen>();
    std::unique_ptr<TInvoiceCX> cx;
};

} // namespace

TEST_F(InvoiceSearchWindows, TheSearchWindowFindsWhatWasTypedInTheLoginsHotelsOnly)
{
    struct Case {
        const char* NameArr;
        QStringList Expected;
        const char* Why;
    };
    // "hans" fits Hansen (folio 1) and Hanssen (folio 2), and newest first gives 2, 1. Nygaard
    // exists as folio 3 but under customer number 1002, so she must not turn up.
    const Case cases[] = {
        {"hans", {"2", "1"}, "one word: last names by prefix, newest folio first"},
        {"Anne, Hansen", {"1"}, "first name before the comma"},
        {"Nygaard", {}, "a hotel the user may not work in is never searched"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(SearchFor(QLatin1String(c.NameArr)), nullptr);
        EXPECT_EQ(Listed(Shown<TformSearchResultInvoice>()), c.Expected) << c.Why;
    }
    // One search window and one result window however often the user searches.
    int searches = 0;
    int results = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Adds one for each visible window of the type. The three searches above must have used
        // the same two windows again instead of leaving new ones behind.
        searches += qobject_cast<TfrmSearchCriteriaInvoiceOld*>(widget) && widget->isVisible();
        results += qobject_cast<TformSearchResultInvoice*>(widget) && widget->isVisible();
    }
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(results, 1);
}

TEST_F(InvoiceSearchWindows, NothingTypedSearchesNothing)
{
    cx->Show(nullptr);
    TfrmSearchCriteriaInvoiceOld* window = cx->SearchWindow();
    ASSERT_NE(window, nullptr);
    // Search is called directly instead of clicking the button, because its return value tells
    // that the search was refused and not merely without hits.
    EXPECT_FALSE(window->Search());
    EXPECT_EQ(Shown<TformSearchResultInvoice>(), nullptr) << "no result window for a search of everything";
}

using OutsideInputInvoiceSearch = InvoiceSearchWindows;

TEST_F(OutsideInputInvoiceSearch, ANameOfSeparatorsOnlySearchesNothingLikeAnEmptyOne)
{
    // Commas, semicolons and blanks, alone or mixed, leave no name once taken apart. Such text
    // must be treated as nothing typed, although the field itself is not empty.
    for (const char* typed : {",", " , ; ", ";", "  "}) {
        SCOPED_TRACE(typed);
        cx->Show(nullptr);
        TfrmSearchCriteriaInvoiceOld* window = cx->SearchWindow();
        ASSERT_NE(window, nullptr);
        window->eName()->setText(QLatin1String(typed));
        EXPECT_FALSE(window->Search());
        EXPECT_EQ(Shown<TformSearchResultInvoice>(), nullptr) << "no result window for a search of everything";
    }
    // A separator beside a name still searches.
    ASSERT_NE(SearchFor(QStringLiteral("Anne, Hansen")), nullptr);
    EXPECT_EQ(Listed(Shown<TformSearchResultInvoice>()), QStringList{QStringLiteral("1")});
}

TEST_F(InvoiceSearchWindows, AnOpenedResultGoesToTheFolioClientOrReceivesTheTransfer)
{
    // A search started from a folio, then a plain one on the same open window: the
    // plain one's result is opened, and nothing goes to the earlier folio.
    TFolioMX source(ftInvoice);
    cx->Show(&source);
    // Called without a source, so this replaces the one given just before; the empty list of moves
    // below proves it.
    ASSERT_NE(SearchFor(QStringLiteral("Olsen")), nullptr);
    TformSearchResultInvoice* result = Shown<TformSearchResultInvoice>();
    ASSERT_NE(result, nullptr);
    // Olsen is the only hit, so Return on the result window opens folio 4.
    QTest::keyClick(result, Qt::Key_Return);
    EXPECT_TRUE(transfer->Moves.isEmpty());
    ASSERT_EQ(open->Items.size(), 1u);
    EXPECT_EQ(open->Items[0].CallFunction, "TInvoiceCX.Open_");
    EXPECT_EQ(open->Items[0].FolioNumber, 4);
    EXPECT_NE(Shown<TfrmSearchCriteriaInvoiceOld>(), nullptr) << "the search stays for the next guest";

    // Started from a folio, the chosen result receives its balance and the search
    // has done its work; no folio window is opened for it.
    ASSERT_NE(SearchFor(QStringLiteral("Hanssen"), &source), nullptr);
    result = Shown<TformSearchResultInvoice>();
    ASSERT_NE(result, nullptr);
    result->btnOpen()->click();
    // Hanssen is folio 2, and the text says that the balance was transferred without moving lines.
    EXPECT_EQ(transfer->Moves, QStringList{"2 transfer"});
    // Still the one item from the plain search above; a second would mean that the chosen folio
    // was opened as well as given the balance.
    EXPECT_EQ(open->Items.size(), 1u);
    EXPECT_EQ(Shown<TfrmSearchCriteriaInvoiceOld>(), nullptr);
    EXPECT_EQ(Shown<TformSearchResultInvoice>(), nullptr);
}

TEST_F(InvoiceSearchWindows, TheResultCaptionShowsTheSearchTimeToAMasterLoginOnly)
{
    ASSERT_NE(SearchFor(QStringLiteral("hans")), nullptr);
    TformSearchResultInvoice* result = Shown<TformSearchResultInvoice>();
    ASSERT_NE(result, nullptr);
    for (const bool master : {false, true}) {
        // Replaces the question of who is signed in, so both answers can be tried without a login.
        // It is set before SetTimeSpent, which is when the caption is expected to change.
        result->IsMasterLogin = [master] { return master; };
        result->SetTimeSpent(42);
        EXPECT_EQ(result->windowTitle().contains(QLatin1String("42 ms")), master) << master;
    }
}

TEST_F(InvoiceSearchWindows, NewInvoiceFromTheSearchWindowAsksForTheCustomer)
{
    ASSERT_NE(SearchFor(QStringLiteral("hans")), nullptr);
    TfrmSearchCriteriaInvoiceOld* window = Shown<TfrmSearchCriteriaInvoiceOld>();
    ASSERT_NE(window, nullptr);
    // mrAbort is the answer of the extra button captioned "&No cust.". It does not end the action:
    // an invoice is still opened, with customer number 0 and owner house number -1.
    pick->Choice = {mrAbort, 0, false, 0};
    window->btnNewInvoice()->click();
    EXPECT_EQ(pick->Captions, QStringList{"&No cust."});
    ASSERT_EQ(open->Items.size(), 1u);
    EXPECT_EQ(open->Items[0].CustomerNumber, 0);
    EXPECT_EQ(open->Items[0].OwnerHouseNumber, -1);
    EXPECT_EQ(open->Items[0].FolioType, ftInvoice);

    // From a folio whose new invoice cannot be made: the reason, nothing moved,
    // and the search stays open to choose another.
    TFolioMX source(ftInvoice);
    cx->Show(&source);
    window = cx->SearchWindow();
    ASSERT_NE(window, nullptr);
    pick->Choice = {mrOk, 300, false, 0};
    // The customer is chosen properly this time, so the failure can come only from making the
    // folio, for which the fake returns -1.
    transfer->Created = -1;
    window->btnNewInvoice()->click();
    EXPECT_EQ(prompter.Messages,
              QStringList{"Unable to create folio. Possible cause: Reservation (address) is locked!"});
    EXPECT_TRUE(transfer->Moves.isEmpty());
    // The count is still that of the first half of the test, so nothing was opened after the
    // failure.
    EXPECT_EQ(open->Items.size(), 1u);
    EXPECT_NE(Shown<TfrmSearchCriteriaInvoiceOld>(), nullptr);
}

} // namespace vendrix
