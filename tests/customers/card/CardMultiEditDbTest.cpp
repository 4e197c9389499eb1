// A card of several customers: the save copies what the user changed on the base
// customer, and only that, into each selected customer whose lease it gets, in
// one unit of work.

#include "support/ScriptedPrompter.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "customers/CustomerComponent.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardCategories.h"
#include "customers/card/CustomerCardXX.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationTL.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"

#include <QObject>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

// Fixture for saving one card over several customers. The seeded rows differ so that each one
// reaches another outcome of the save. A test fills a TCardInput and also reports the edit to the
// card, through FieldEdited or EditExtSingleONProductChange. Both steps are needed: a value that
// is set but not reported is not copied.
class CardMultiEdit : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        TDialog::SetPrompter(&Prompter);
        // TearDown puts this setting back to cotNone, so a setting added here needs its
        // counterpart there.
        THotelSetupTX::SetSettingInt(hsCentralBookingType, cotMPMS, 0);
        THotelSetupTX::CacheClear(true);
        // 500 is the base and has no Address1, so a copied address shows at once. 501 is the
        // ordinary target, with rows for hotels 1 and 2. 502 is marked deleted and 503 is of type
        // 8. 504 has empty names, and 505 is there to be held by another card. The last four have
        // no per-hotel row.
        const char* rows[] = {
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
            " SalesmanNumber, PaymentAfterMonth, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 1, 0)",
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, Address1, PaymentAfterMonth,"
            " MarkAsDeleted) VALUES (501, 1, 'Dahl', 'Old Road', 2, 0)",
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, Address1, PaymentAfterMonth,"
            " MarkAsDeleted) VALUES (502, 2, 'Acme', 'Old Road', 2, 1)",
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, Address1, PaymentAfterMonth,"
            " MarkAsDeleted) VALUES (503, 8, 'Lund', 'Old Road', 2, 0)",
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, Address1,"
            " PaymentAfterMonth, MarkAsDeleted) VALUES (504, 1, '', '', 'Old Road', 2, 0)",
            "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, Address1, PaymentAfterMonth,"
            " MarkAsDeleted) VALUES (505, 1, 'Open Elsewhere', 'Old Road', 2, 0)",
            "INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, OvernightProductNumber1,"
            " DayProductNumber1, OvernightProductNumber2) VALUES (500, 2, 10, 20, 30)",
            "INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, OvernightProductNumber1,"
            " DayProductNumber1, OvernightProductNumber2) VALUES (501, 2, 11, 21, 31)",
            "INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, OvernightProductNumber1,"
            " DayProductNumber1, OvernightProductNumber2) VALUES (501, 1, 12, 22, 32)",
        };
        for (const char* row : rows)
            db.Exec(row);
    }
    void TearDown() override
    {
        // Leases are kept statically, not in a card, so one left by a failed test, or the one on
        // 505 that the save must not release, would still be held in the next test.
        for (int number = 500; number <= 505; ++number)
            TLockedCustomersFX::Unlock(number);
        THotelSetupTX::SetSettingInt(hsCentralBookingType, cotNone, 0);
        // The dialogs hold a pointer to a member of this fixture, which must be withdrawn before
        // the fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // A card of the selection with customer 500 as its base.
    std::unique_ptr<TCustomerCardXX> Card(const QList<int>& ASelection)
    {
        auto card = std::make_unique<TCustomerCardXX>();
        // The base stays 500 whatever the selection holds. Card({501}) therefore reads its
        // starting values from 500 and writes them to 501.
        card->CustomerNumber = 500;
        card->AccessLevel = alReadWrite;
        card->User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
        card->Settings = TCardSettings{};
        card->SetArrayOfCustomers(ASelection, {-1, 1, 2});
        card->MultiSelect = true;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(card->Open());
        card->SetInitialized();
        // Registering ties a control to the key of the value it edits, so that a later change
        // report needs only the control's pointer. Products and agreements share this register,
        // the agreement keys counting from AgreementKeyBase.
        card->ChangesPerHotel().RegisterControl(&RoomProduct, &Marker, ptSingle + 8 * 0);
        card->ChangesPerHotel().RegisterControl(&PaymentMonth, &Marker, AgreementKeyBase + caPaymentMonth);
        return card;
    }
    // Starts from the loaded values so that an untouched field differs in nothing from the base.
    // Country 45 and salesman 301 repeat what customer 500 is seeded with, so filling them in adds
    // no change: a save with this input alone ends with "Nothing's changed".
    TCardInput Valid(const TCustomerCardXX& ACard)
    {
        TCardInput in = ACard.InputAsLoaded();
        in.CountryText = QStringLiteral("DK");
        in.CountryNumber = 45;
        in.Salesman = 301;
        return in;
    }
    // The user changes the first address line.
    void EditAddress(TCustomerCardXX& ACard, TCardInput& AInput)
    {
        // The blanks at both ends are deliberate: the tests expect "Harbour Road 1" in the row, so
        // the save has to trim.
        AInput.Address1 = QStringLiteral(" Harbour Road 1 ");
        ACard.FieldEdited(cfAddress1, true);
    }
    // The user changes hotel 2's room product of a single room to 77.
    void EditHotel2RoomProduct(TCustomerCardXX& ACard)
    {
        ACard.SetSelectedItem(2);
        // The value 10 read here is customer 500's own product for hotel 2, which proves that the
        // right hotel is shown before it is edited.
        TCardHotelValues shown = ACard.SwitchHotelValues(TCustomerCardXX::hvkProducts, {});
        EXPECT_EQ(shown.Products[chpOvernightProduct][ptSingle], 10);
        shown.Products[chpOvernightProduct][ptSingle] = 77;
        // Only the single room product is reported as changed, although the stored values also
        // carry the base's 20 and 30. That is why 501 ends with 77,21,31 and not with 77,20,30.
        ACard.EditExtSingleONProductChange(&RoomProduct);
        ACard.StoreShownHotelValues(TCustomerCardXX::hvkProducts, shown);
    }
    // Gives address, payment month and deletion mark as one string to compare, such as "Old
    // Road|2|0" for 501. A NULL address reads as empty, so the untouched base gives "|1|0".
    QString Row(int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Address1, PaymentAfterMonth, MarkAsDeleted FROM Customer"
                                             " WHERE CustomerNumber = %1")
                                  .arg(ACustomer));
        return q.next()
                   ? QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                   : QStringLiteral("<none>");
    }
    // A product never set reads 0 (a new hotel row holds NULL or 0 by the engine).
    QString Products(int ACustomer)
    {
        // Rows are joined in hotel order, so 501 as seeded reads "1:12,22,32;2:11,21,31;". A
        // customer without per-hotel rows gives an empty string.
        QString text;
        QSqlQuery q = db.Exec(
            QStringLiteral(
                "SELECT HotelNumber, COALESCE(OvernightProductNumber1, 0),"
                " COALESCE(DayProductNumber1, 0), COALESCE(OvernightProductNumber2, 0) FROM CustomerFieldsPerHotel"
                " WHERE CustomerNumber = %1 ORDER BY HotelNumber")
                .arg(ACustomer));
        while (q.next())
            text += QStringLiteral("%1:%2,%3,%4;")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString());
        return text;
    }
    // Records the messages shown and supplies the scripted answers, so no dialog waits for a user.
    TScriptedPrompter Prompter;
    // Plain objects are enough for controls, since the tests use them only to identify which value
    // was edited.
    QObject RoomProduct, PaymentMonth, Marker;
};

} // namespace

// Runs all six customers through one save with three edits: an address, a product for one hotel
// and a payment month. The outcome differs by customer type, name and lease, and one customer that
// cannot be changed does not stop the others.
TEST_F(CardMultiEdit, EachSelectedCustomerGetsOnlyTheChangedValuesItsTypeTakes)
{
    // Another card of this till has customer 505 open.
    bool error = false;
    // Taken under another holder before the card saves, so the save cannot get this lease. Without
    // it 505 would be written like 501, hence the fatal assertion.
    ASSERT_TRUE(TLockedCustomersFX::LockCustomer(TXState::GetDefaultState(), true, 505, 7, "Other", error));
    auto card = Card({500, 501, 502, 503, 504, 505});
    TCardInput in = Valid(*card);
    EditAddress(*card, in);
    EditHotel2RoomProduct(*card);
    // Above the upper limit on purpose: 40000 is stored as 32767.
    in.PaymentMonth = QStringLiteral("40000");
    card->EditExtSingleONProductChange(&PaymentMonth);
    // Drops whatever was shown while opening and editing, so the checks below see the messages of
    // the save alone.
    Prompter.Messages.clear();
    ASSERT_TRUE(card->SaveMultipleCustomers(in));
    // The Products column shows how narrow the copy is. For 501 only the first product of hotel 2
    // moves, from 11 to 77, and hotel 1 is untouched. 502 had no row for hotel 2, so one is
    // created with 77 and the other two products unset.
    const struct {
        int Customer;
        const char* Row;
        const char* Products;
    } cases[] = {
        {500, "Harbour Road 1|32767|0", "2:77,20,30;"},
        {501, "Harbour Road 1|32767|0", "1:12,22,32;2:77,21,31;"},
        // Deactivated: found, and active like the base customer.
        {502, "Harbour Road 1|32767|0", "2:77,0,0;"},
        // A contact person: the header, no agreements, no per-hotel values.
        {503, "Harbour Road 1|2|0", ""},
        // Neither a first nor a last name: left as it was.
        {504, "Old Road|2|0", ""},
        // Open on another card: left as it was.
        {505, "Old Road|2|0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Row(c.Customer), c.Row) << c.Customer;
        EXPECT_EQ(Products(c.Customer), c.Products) << c.Customer;
    }
    // The three lists divide the selection: 504 is skipped for its missing name, 505 is held
    // elsewhere, and the rest are written in the order selected.
    EXPECT_EQ(card->MultiSaveResult().Written, (QList<int>{500, 501, 502, 503}));
    EXPECT_EQ(card->MultiSaveResult().Skipped, QList<int>{504});
    EXPECT_EQ(card->MultiSaveResult().Held, QList<int>{505});
    // Fatal, because last() must not be called on an empty list.
    ASSERT_FALSE(Prompter.Messages.isEmpty());
    EXPECT_EQ(Prompter.Messages.last(), "These customers are open on another card and were not changed:\r\n505");
    EXPECT_TRUE(card->ArrayOfCustomers().isEmpty());
    EXPECT_EQ(card->CloseCode(), cccSaved);
    // Includes 504, which was not written: being skipped must not leave a lease behind either.
    for (int number = 500; number <= 504; ++number)
        EXPECT_FALSE(TLockedCustomersFX::HeldHere(number)) << "the save lets its leases go: " << number;
    EXPECT_TRUE(TLockedCustomersFX::HeldHere(505)) << "the other card keeps its own";
}

// Covers both limits, a value just below the upper one, and text that is no number, which is
// stored as 0.
TEST_F(CardMultiEdit, ThePaymentTermIsStoredBetweenZeroAnd32767)
{
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {{"40000", "32767"}, {"32766", "32766"}, {"0", "0"}, {"-3", "0"}, {"x", "0"}};
    for (const auto& c : cases) {
        // Each pass needs a new card, because a save empties the selection and closes the card.
        // The customer row is not reset, so each pass overwrites the month stored by the one
        // before.
        auto card = Card({501});
        TCardInput in = Valid(*card);
        in.PaymentMonth = QString::fromLatin1(c.Typed);
        card->EditExtSingleONProductChange(&PaymentMonth);
        ASSERT_TRUE(card->SaveMultipleCustomers(in)) << c.Typed;
        EXPECT_EQ(Row(501), QStringLiteral("Old Road|%1|0").arg(QLatin1String(c.Stored))) << c.Typed;
    }
}

TEST_F(CardMultiEdit, TheCreditMaximumAndCurrencyTypedOnTheCardAreCopied)
{
    // Base and target start with equal values, so 2500.50 and 3 can only have come from the input.
    db.Exec("UPDATE Customer SET CREDITMAX = 100, CurrencyNumber = 1 WHERE CustomerNumber IN (500, 501)");
    auto card = Card({501});
    QObject creditMax, currency;
    card->ChangesPerHotel().RegisterControl(&creditMax, &Marker, AgreementKeyBase + caCreditMax);
    card->ChangesPerHotel().RegisterControl(&currency, &Marker, AgreementKeyBase + caCurrency);
    TCardInput in = Valid(*card);
    in.CreditMax = TCurrency::FromDouble(2500.50);
    in.Currency = 3;
    card->EditExtSingleONProductChange(&creditMax);
    card->EditExtSingleONProductChange(&currency);
    ASSERT_TRUE(card->SaveMultipleCustomers(in));
    QSqlQuery q = db.Exec("SELECT CREDITMAX, CurrencyNumber FROM Customer WHERE CustomerNumber = 501");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 2500.50) << "as typed, not the base customer's stored 100";
    EXPECT_EQ(q.value(1).toInt(), 3);
}

// All four fields get a new value in the input, but only two are reported as changed. Split bill
// and bill type become 7 and 9, while payment type and invoice fee keep 2 and 0 in spite of the 8
// and true typed.
TEST_F(CardMultiEdit, ThePaymentAndBillFieldsChangedAreCopiedAsTypedAndTheOthersLeft)
{
    db.Exec("UPDATE Customer SET SplitBillNumber = 1, PaymentTypeWareNumber = 2, BillTypeNumber = 3, InvoiceFee = 0"
            " WHERE CustomerNumber IN (500, 501)");
    auto card = Card({501});
    QObject splitBill, paymentType, billType, invoiceFee;
    card->ChangesPerHotel().RegisterControl(&splitBill, &Marker, AgreementKeyBase + caSplitBill);
    card->ChangesPerHotel().RegisterControl(&paymentType, &Marker, AgreementKeyBase + caPaymentType);
    card->ChangesPerHotel().RegisterControl(&billType, &Marker, AgreementKeyBase + caBillType);
    card->ChangesPerHotel().RegisterControl(&invoiceFee, &Marker, AgreementKeyBase + caInvoiceFee);
    TCardInput in = Valid(*card);
    in.SplitBill = 7;
    in.PaymentType = 8;
    in.BillType = 9;
    in.InvoiceFee = true;
    card->EditExtSingleONProductChange(&splitBill);
    card->EditExtSingleONProductChange(&billType);
    ASSERT_TRUE(card->SaveMultipleCustomers(in));
    QSqlQuery q = db.Exec("SELECT SplitBillNumber, PaymentTypeWareNumber, BillTypeNumber, InvoiceFee FROM Customer"
                          " WHERE CustomerNumber = 501");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7) << "as typed on the base customer's card";
    EXPECT_EQ(q.value(1).toInt(), 2) << "not changed: left";
    EXPECT_EQ(q.value(2).toInt(), 9);
    EXPECT_EQ(q.value(3).toInt(), 0) << "not changed: left";
}

// The base is an ordinary target when it is in the selection. Its payment month 1 and its products
// stay, since only the address was reported.
TEST_F(CardMultiEdit, WithOnlyTheBaseCustomerItsOwnRowTakesTheChange)
{
    auto card = Card({500});
    TCardInput in = Valid(*card);
    EditAddress(*card, in);
    ASSERT_TRUE(card->SaveMultipleCustomers(in));
    EXPECT_EQ(Row(500), "Harbour Road 1|1|0");
    EXPECT_EQ(Products(500), "2:10,20,30;") << "no per-hotel value was changed";
}

// Three ways for a save to end early: the user declines, there is no change, or the base fails its
// checks. Each returns false, but the card is still finished, with its selection emptied and its
// close code set to cancelled.
TEST_F(CardMultiEdit, NoValidationErrorOrNothingChangedWritesNothingAndEndsTheCard)
{
    const struct {
        const char* Case;
        bool Edit;
        bool Valid;
        int Answer;
        const char* Message;
    } cases[] = {
        {"answered No", true, true, mrNo, "Change settings for the selected customers?"},
        {"nothing changed", false, true, mrYes, "Nothing's changed"},
        {"the base does not pass its checks", true, false, mrYes,
         "Multichange cannot yet take place\r\nValidation error on customer chosen as base for the multichange"},
    };
    for (const auto& c : cases) {
        auto card = Card({500, 501});
        TCardInput in = Valid(*card);
        if (c.Edit)
            EditAddress(*card, in);
        // Without a last name the base no longer passes its checks, although an address change is
        // waiting to be copied.
        if (!c.Valid)
            in.LastName.clear();
        Prompter.Messages.clear();
        // The last case answers Yes, so that it is the failed check and not the user that stops
        // the save.
        Prompter.Answers = {c.Answer};
        EXPECT_FALSE(card->SaveMultipleCustomers(in)) << c.Case;
        EXPECT_TRUE(Prompter.Messages.contains(QString::fromLatin1(c.Message))) << c.Case;
        EXPECT_EQ(Row(500), "|1|0") << c.Case;
        EXPECT_EQ(Row(501), "Old Road|2|0") << c.Case;
        EXPECT_TRUE(card->ArrayOfCustomers().isEmpty()) << c.Case;
        EXPECT_EQ(card->CloseCode(), cccCancelled) << c.Case;
    }
}

// Shows that the selection is written as one unit: 500 succeeds, 501 fails, and neither keeps a
// change.
TEST_F(CardMultiEdit, AFailureOnALaterCustomerLeavesEveryCustomerAsItWasAndIsShown)
{
    auto card = Card({500, 501});
    TCardInput in = Valid(*card);
    EditAddress(*card, in);
    // Allotments ticked on the base customer are copied to 501 first, which fails.
    card->Edit(QStringLiteral("Allotments.0"), QVariantList{});
    // Copied by value, because registering under the same name replaces the entry and the original
    // is needed afterwards to restore it.
    const TStoredProcRegistry::Entry copy = *TStoredProcRegistry::Find(QStringLiteral("CopyAllotments"));
    TStoredProcRegistry::Register(
        copy.Name, copy.Params, [](TDbState&, TProcParams&) -> int { throw std::runtime_error("allotments refused"); },
        true);
    Prompter.Messages.clear();
    // The result is kept and checked only after the procedure is restored. The registry is shared
    // by the whole process, so a fatal assertion before that point would leave the failing body in
    // place for later tests.
    const bool saved = card->SaveMultipleCustomers(in);
    TStoredProcRegistry::Register(copy.Name, copy.Params, copy.Body, copy.Atomic);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Row(500), "|1|0") << "the base customer, written first, is rolled back";
    EXPECT_EQ(Row(501), "Old Road|2|0");
    ASSERT_FALSE(Prompter.Messages.isEmpty());
    // The exception does not leave the save: its text becomes the second line of the message.
    EXPECT_EQ(Prompter.Messages.last(), "The selected customers were not changed:\r\nallotments refused");
    EXPECT_TRUE(card->MultiSaveResult().Written.isEmpty());
    // A rollback has to release the leases just as a successful save does.
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(500));
}

TEST_F(CardMultiEdit, CloseDropsTheEditsWithoutAskingAndAListLeftEmptyKeepsTheStoredValue)
{
    {
        // The inner block ends this card's life before the next one opens on the same customer.
        auto card = Card({500, 501});
        TCardInput in = Valid(*card);
        EditAddress(*card, in);
        Prompter.Messages.clear();
        EXPECT_TRUE(card->CloseCard(in));
        EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(" / ").toStdString();
        EXPECT_EQ(Row(501), "Old Road|2|0");
    }
    db.Exec("UPDATE Customer SET SegmentNumber = 4 WHERE CustomerNumber = 501");
    auto card = Card({501});
    TCardInput in = Valid(*card);
    EditAddress(*card, in);
    // An emptied list gives -1. Though reported as edited, it must not overwrite the stored 4. The
    // address edited in the same save does arrive, which shows that the customer was written and
    // only the segment left out.
    in.Segment = -1;
    card->FieldEdited(cfSegment, true);
    ASSERT_TRUE(card->SaveMultipleCustomers(in));
    EXPECT_EQ(Row(501), "Harbour Road 1|2|0");
    EXPECT_EQ(Scalar("SELECT SegmentNumber FROM Customer WHERE CustomerNumber = 501"), 4);
}

} // namespace vendrix

namespace vendrix {

// Marks made on the card add links to each customer and never remove or renumber those already
// there. No field is edited here, so the marks alone must count as a change.
TEST_F(CardMultiEdit, MarkedCategoriesAreAddedToEachCustomerWhoseOwnLinksAndGroupsStay)
{
    THotelSetupTX::SetSetting(hsCategoryGroupsCustomer, QStringLiteral("1"), 0);
    // The base is linked to Golf and 501 to Tennis with sort number 7, so each has one link that
    // must survive, while 503 has none.
    for (const char* row :
         {"INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted) VALUES"
          " (11, 'Golf', '', 0, 0), (12, 'Tennis', '', 0, 0), (13, 'Spa', '', 0, 0)",
          "INSERT INTO CategoryGroup (GroupNumber, GText, GDescription, SortNumber, Type, MarkAsDeleted) VALUES"
          " (21, 'Sport', '', 0, 1, 0)",
          "INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber, SortNumber) VALUES (11, 500, 0),"
          " (12, 501, 7)"})
        db.Exec(QString::fromLatin1(row));
    auto card = Card({500, 501, 503});
    TCardCategories categories(*card);
    // Access is granted first, so that Editable() being false below comes from the several
    // customers and not from missing rights.
    categories.SetReadWriteAccess(true);
    card->ShowTab(ctbCategories);
    categories.LoadCategories();
    QStringList shown;
    for (const TCategoryItem* item : categories.Rows())
        shown << item->Text.trimmed();
    // Fatal, because the marks below go by row number. The group comes first as row 0, then the
    // categories by text: Golf 1, Spa 2, Tennis 3.
    ASSERT_EQ(shown, (QStringList{"Sport", "Golf", "Spa", "Tennis"}));
    EXPECT_FALSE(categories.Editable()) << "no new or edited entries for several customers";
    // Golf, row 1, is left out because the base's own link already marks it, and it is still
    // copied to 501 and 503.
    for (int row : {0, 2, 3})
        categories.SetMarked(row, true);
    ASSERT_TRUE(categories.Marked(3));
    ASSERT_TRUE(card->SaveMultipleCustomers(Valid(*card)));
    // Returns the links as "number:sort" in number order. The first arg call fills both uses of %1
    // and the table name, leaving %3 for the customer.
    const auto links = [this](int ACustomer, const char* ATable, const char* AColumn) {
        QStringList text;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1, SortNumber FROM %2 WHERE CustomerNumber = %3 ORDER BY %1")
                                  .arg(QLatin1String(AColumn), QLatin1String(ATable))
                                  .arg(ACustomer));
        while (q.next())
            text << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return text;
    };
    // A new link takes its row on the tab as sort number: Golf 1, Spa 2, Tennis 3. Existing links
    // keep theirs, so 500 still has 11:0 and 501 still has 12:7.
    const struct {
        int Customer;
        QStringList Categories;
    } cases[] = {
        {500, {"11:0", "12:3", "13:2"}},
        {501, {"11:1", "12:7", "13:2"}},
        {503, {"11:1", "12:3", "13:2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(links(c.Customer, "CategoryXTabCustomer", "CategoryNumber"), c.Categories) << c.Customer;
        // The group Sport was marked too, yet no group link may be written for several customers.
        EXPECT_TRUE(links(c.Customer, "CategoryGroupXTabCustomer", "GroupNumber").isEmpty()) << c.Customer;
    }
    THotelSetupTX::SetSetting(hsCategoryGroupsCustomer, QStringLiteral("0"), 0);
}

} // namespace vendrix
