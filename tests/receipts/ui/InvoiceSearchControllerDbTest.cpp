// The invoice controller's new-invoice and open steps, on the engine under test, with the customer search
// and the folio controller's part answered by fakes: what the open step prepares,
// the owner-house rule, and a new folio that cannot be made moving nothing.

#include "data/PoolFixture.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/SelectedProperties.h"
#include "receipts/ui/InvoiceCX.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/RecentlyUsedObjectsDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingPrompter.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Takes the place of the customer search: it returns whatever Choice the test has set and keeps
// the cancel caption it was asked to show, so the controller runs without a window.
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

// Takes the place of the folio controller's part. It notes each customer a folio is asked for and
// each move, and answers with Created: a folio number such as 77, or 0 or less for a refusal.
class TTransfer : public IInvoiceFolioTransfer {
public:
    int NewInvoiceFolio(int ACustomerNumber) override
    {
        Customers << ACustomerNumber;
        return Created;
    }
    void MoveOrTransfer(TFolioMX*, int AFolioNumber, bool AMoveLines) override
    {
        // The second argument brings its own leading space, so folio 77 gives "77 move" or "77
        // transfer". The source folio is not recorded.
        Moves << QStringLiteral("%1%2").arg(AFolioNumber).arg(AMoveLines ? " move" : " transfer");
    }
    int Created = 0;
    QList<int> Customers;
    QStringList Moves;
};

class InvoiceSearchController : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        // Uses the base class's database, so it has to follow the base SetUp.
        CreateSettingsTables(db);
        // The search window lists the user's recent folios.
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&OrvantaDef().RecentlyUsedObjects(), &OrvantaDef().Folios()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
        TInvoiceCustomerSearch::Install(pick);
        TInvoiceFolioTransfer::Install(transfer);
        // The traverse mode is part of a selection reached statically, and one test here sets it
        // to tmMove. It is put back both before and after a test so that neither direction leaks.
        TFolioMX::Selection().TraverseMode = tmNone;
    }
    void TearDown() override
    {
        TFolioMX::Selection().TraverseMode = tmNone;
        TDialog::SetPrompter(nullptr);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    TRecordingPrompter prompter;
    std::shared_ptr<TPick> pick = std::make_shared<TPick>();
    std::shared_ptr<TTransfer> transfer = std::make_shared<TTransfer>();
    TInvoiceCX cx;
};

} // namespace

// Runs NewInvoice without calling Show first, so there is no source folio. The controller then
// only prepares its folio item and never asks the transfer for a new one.
TEST_F(InvoiceSearchController, ANewInvoicePreparesTheFolioItemOfTheChosenCustomer)
{
    struct Case {
        const char* Why;
        TInvoiceCustomerChoice Choice;
        bool Prepared;
        int Customer;
        int OwnerHouse;
        int Messages;
    };
    // A choice holds the dialog result, the customer, the owner flag and the owner house. Abort
    // goes on with customer 0, while cancel stops although 300 is filled in. An owner flag with
    // house 12 gives 12, no flag gives -1, and a flag with house 0 gives a message and prepares
    // nothing.
    const Case cases[] = {
        {"no customer: the invoice of nobody", {mrAbort, 0, false, 0}, true, 0, -1, 0},
        {"a customer", {mrOk, 300, false, 0}, true, 300, -1, 0},
        {"an owner's house", {mrYes, 300, true, 12}, true, 300, 12, 0},
        {"an owner's house of another property", {mrOk, 300, true, 0}, false, 0, 0, 1},
        {"cancelled", {mrCancel, 300, false, 0}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        prompter.Messages.clear();
        // A new controller for each case, as CallFunction left over from a prepared case would
        // make a later refused one look prepared.
        TInvoiceCX fresh;
        pick->Choice = c.Choice;
        fresh.NewInvoice();
        EXPECT_EQ(pick->Captions.last(), "&No cust.") << c.Why;
        EXPECT_EQ(prompter.Messages.size(), c.Messages) << c.Why;
        EXPECT_EQ(fresh.FolioItem().CallFunction == QLatin1String("TInvoiceCX.Open_"), c.Prepared) << c.Why;
        // The customer and house columns of the refused cases are only placeholders and are not
        // compared.
        if (!c.Prepared)
            continue;
        EXPECT_EQ(fresh.FolioItem().CustomerNumber, c.Customer) << c.Why;
        EXPECT_EQ(fresh.FolioItem().OwnerHouseNumber, c.OwnerHouse) << c.Why;
        EXPECT_EQ(fresh.FolioItem().FolioType, ftInvoice) << c.Why;
        EXPECT_EQ(fresh.FolioItem().FolioNumber, 0) << c.Why;
    }
    EXPECT_TRUE(transfer->Customers.isEmpty()) << "without a transfer source no folio is made";
}

TEST_F(InvoiceSearchController, AFolioThatCannotBeMadeShowsWhyAndMovesNothing)
{
    TFolioMX source(ftInvoice);
    struct Case {
        int Created;
        const char* Message;
    };
    // Each refusal code has a message of its own: -1, -2 and 0 all mean that there is no folio,
    // for different reasons.
    const Case cases[] = {
        {-1, "Unable to create folio. Possible cause: Reservation (address) is locked!"},
        {-2, "Creating new invoice on the chosen customer type not allowed!"},
        {0, "System is setup not to allow the chosen customer type."},
    };
    pick->Choice = {mrOk, 300, false, 0};
    for (const Case& c : cases) {
        prompter.Messages.clear();
        transfer->Created = c.Created;
        // Hands over the source folio. This is what makes NewInvoice ask the transfer for a folio
        // at once instead of only preparing the item.
        cx.Show(&source);
        cx.NewInvoice();
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_EQ(prompter.Messages.first(), QLatin1String(c.Message));
        EXPECT_TRUE(transfer->Moves.isEmpty()) << c.Created;
    }
    // All three attempts did reach the transfer with customer 300, so the missing moves come from
    // the refusals and not from stopping earlier.
    EXPECT_EQ(transfer->Customers, (QList<int>{300, 300, 300}));
    // A new folio gets the moved lines in move mode, else the balance.
    transfer->Created = 77;
    // In tmMove the new folio 77 is also noted as the sender folio, and the lines are moved. With
    // tmNone the same steps end in a transfer.
    TFolioMX::Selection().TraverseMode = tmMove;
    cx.Show(&source);
    cx.NewInvoice();
    EXPECT_EQ(TFolioMX::Selection().SenderFolioNumber, 77);
    TFolioMX::Selection().TraverseMode = tmNone;
    cx.Show(&source);
    cx.NewInvoice();
    EXPECT_EQ(transfer->Moves, (QStringList{"77 move", "77 transfer"}));
}

// The invoice key is passed on only when the criteria ask for a bill or an invoice: with bill 5001
// key 40 is kept, with bill 0 it becomes 0 and folio 12 alone is opened.
TEST_F(InvoiceSearchController, OpeningAResultNeedsAFolioAReceiptOrCriteria)
{
    TCriteriaInvoice criteria;
    cx.OpenInvoice(0, 0, criteria);
    EXPECT_TRUE(cx.FolioItem().CallFunction.isEmpty()) << "nothing to go on: nothing happens";
    criteria.BillNumber = 5001;
    criteria.FolioType = ftInvoice;
    criteria.GuestNumber = 0;
    cx.OpenInvoice(12, 40, criteria);
    EXPECT_EQ(cx.FolioItem().FolioNumber, 12);
    EXPECT_EQ(cx.FolioItem().PkInvoice, 40) << "a bill was asked for";
    EXPECT_EQ(cx.FolioItem().GuestNumber, 0);
    criteria.BillNumber = 0;
    // The same controller is used again, so this also shows that the 40 from the call before is
    // overwritten.
    cx.OpenInvoice(12, 40, criteria);
    EXPECT_EQ(cx.FolioItem().PkInvoice, 0) << "no bill or invoice asked for: the folio only";
}

} // namespace vendrix
