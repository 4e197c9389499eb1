// The agreements pages' payment and bill fields and the header's lists as a
// person meets them on the card: what a customer shows when its card opens (a new
// one the settings' defaults), what typing and choosing with the mouse stores, and
// the header's region, language, flags, digicode and capitals.

#include "core/ui/FormRegistry.h"
#include "customers/addresses/AddressML.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/geography/RegionFX.h"
#include "customers/profile/SpokenLanguageFX.h"
#include "customers/card/ui/CardAgreementsPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "folio/store/SplitBillFX.h"
#include "forms/PictureChecks.h"
#include "receipts/ReceiptLayoutFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"
#include "data/sets/BasicClient.h"
#include "wares/WareFX.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace vendrix {

namespace {

// Fixture that opens the real customer card on prepared rows and works it with mouse and key
// events. The aliases below give this one class three suite names, so a change to its rows or
// helpers reaches the loading, saving and header tests alike.
class CardAgreementsWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // Messages go to the recording prompter, so a refused save can be read from
        // Prompter.Messages and does not wait for a person to answer.
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (46, 'SE', 'Sweden', 0, 0)");
        // The shared country list is read again so that it holds Sweden, which was inserted just
        // before.
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
        // Split bill 5 is marked as deleted and must not be offered, whereas 3 and 4 are in use.
        db.Exec("INSERT INTO Splitbill (SplitBillNumber, Name, Text, SortNumber, MarkAsDeleted) VALUES"
                " (3, 'Firm pays', '', 1, 0), (4, 'Guest pays', '', 2, 0), (5, 'Retired', '', 3, 1)");
        db.Exec("INSERT INTO BILLTYPES (BillTypeNumber, Text, SortNumber, Kind) VALUES (5, 'Standard', 1, 0),"
                " (6, 'Specified', 2, 1)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (61, 1, 1, 'Payments')");
        // The Payment column decides which list a ware appears in. Of these three, 19 and 1 reach
        // the payment types, only 1 reaches the ledger types, and 9 reaches neither.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement) VALUES"
                " (21, 'Invoice', 19, 1, 61, 0), (22, 'Ledger', 1, 2, 61, 0), (23, 'Tips', 9, 3, 61, 0)");
        // A ware is marked as deleted by a date and not by 1. This one is still offered as a
        // payment type but not as a ledger type.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement,"
                " MarkAsDeleted) VALUES (24, 'Old ledger', 1, 4, 61, 0, '2023-01-01 00:00:00')");
        db.Exec("INSERT INTO Regions (ID, Country, CountryName, RegionName, RegionAbbreviation) VALUES"
                " (71, 45, 'Denmark', 'Jutland', 'JU'), (72, 45, 'Denmark', 'Zealand', 'ZE')");
        // Each row covers one case: Danish has a name to show, English has none and falls back to
        // its ISO name, and Latin is inactive and left out.
        db.Exec("INSERT INTO SpokenLanguage (ID, ISO_639_1, ISO_Name, Displayed_Name, Active) VALUES"
                " (81, 'da', 'Danish', 'Dansk', 1), (82, 'en', 'English', '', 1), (83, 'la', 'Latin', '', 0)");
        // The blanks around Weekend must be trimmed in the list, and the filter that holds nothing
        // but blanks must not be offered.
        db.Exec("INSERT INTO Yield (YieldNumber, FilterName, FilterType) VALUES (91, ' Weekend ', 0), (92, '  ', 0),"
                " (93, 'Midweek', 0)");
        // Firm 700 has a value in nearly each field the page shows. Its bill type 9 has no row in
        // BILLTYPES on purpose, and its mapping rule '04' stands for the two layout tags 0 and 4.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " PaymentAfterMonth, PaymentAfterDays, SplitBillNumber, PaymentTypeWareNumber, LedgerWareNumber,"
                " BillTypeNumber, DebtorAccount, InvoiceFee, EfMappingRule, RegionID, CustomerLanguage, FlagA,"
                " YieldNumber, MarkAsDeleted) VALUES (700, 2, 'Nordic Tools', 45, 310, 1, 14, 3, 21, 22, 9, '4711', 1,"
                " '04', 72, 81, 'gold', 93, 0)");
        // Customer 701 is never opened. It is here for its "silver" in FlagB, which the flag
        // fields of another customer must suggest.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " FlagB, MarkAsDeleted) VALUES (701, 2, 'Other Firm', 45, 310, 'silver', 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " Digicode, MarkAsDeleted) VALUES (702, 7, 'Channel', 45, 310, 'DG-1', 0)");
        // This must come after the inserts, because the shared lists would otherwise lack the rows
        // above.
        Reread();
    }
    void TearDown() override
    {
        // An opened card can leave a lease on its customer, so the fixture's three are released
        // here. Tests that open other customers release those themselves.
        for (const int customer : {700, 701, 702})
            TLockedCustomersFX::Unlock(customer);
        TAddressML::ResetProcessCaches();
        // The prompter is a member of the fixture and ends with it, so the dialogs must let go of
        // the pointer first.
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // The shared lists read again with the rows of the test.
    static void Reread()
    {
        TSplitBillFX::Shared().Close();
        TSplitBillFX::Shared().Open();
        TReceiptLayoutFX::Shared().Close();
        TReceiptLayoutFX::Shared().Open();
        // The payment wares have a client below the list, and both are closed before the list is
        // opened again.
        TWareFX::SharedPaymentInclDeleted().Client().Close();
        TWareFX::SharedPaymentInclDeleted().Close();
        TWareFX::SharedPaymentInclDeleted().Open();
        TRegionFX::Shared().Close();
        TRegionFX::Shared().Open();
        TSpokenLanguageFX::Shared().Close();
        TSpokenLanguageFX::Shared().Open();
    }
    // Stores a setting and then empties the caches that could still hand out the old value. The
    // tests call it before Open, so that the card is built under the new setting.
    void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
        TAddressML::ResetProcessCaches();
    }
    // Customer number 0 opens a new customer of the type given, and any other number opens the
    // stored one. For a stored customer the default ctGuest is passed too, yet firm 700 still
    // shows its values in the firm's fields.
    std::unique_ptr<TKunde> Open(int ACustomer, TChosenType ANewType = ctGuest)
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // card. The check is therefore an EXPECT with a null result, and the callers assert on
        // that result.
        EXPECT_NE(card, nullptr);
        if (!card)
            return card;
        // Number, type and access level are set before show, so the card has them when it appears.
        card->SetNewCustomer(ACustomer == 0);
        card->SetCustomerNumber(ACustomer);
        card->SetCustomerType(ANewType);
        card->SetAccessLevel(alReadWrite);
        card->show();
        card->activateWindow();
        // Focus and key events need an active window, so the helper waits for it before a test
        // starts typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(card.get()));
        return card;
    }
    static QStringList Items(const QComboBox* ACombo)
    {
        QStringList items;
        for (int i = 0; i < ACombo->count(); ++i)
            items << ACombo->itemText(i);
        return items;
    }
    // Types the text over what the edit holds.
    static void Type(QLineEdit* AEdit, const QString& AText)
    {
        QTest::mouseClick(AEdit, Qt::LeftButton);
        AEdit->selectAll();
        QTest::keyClick(AEdit, Qt::Key_Delete);
        QTest::keyClicks(AEdit, AText);
    }
    // Picks the item by its text the way the mouse does: the list opens, the row is clicked.
    static void Choose(QComboBox* ACombo, const QString& AText)
    {
        const int row = ACombo->findText(AText);
        ASSERT_GE(row, 0) << AText.toStdString();
        ACombo->showPopup();
        QAbstractItemView* view = ACombo->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 5000));
        // The row's rectangle is in the viewport's coordinates, so the click is sent to the
        // viewport and not to the view itself.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        // The list must be closed again before the next step, or it would take the following
        // clicks.
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 5000));
        ASSERT_EQ(ACombo->currentText(), AText);
    }
    // The column text goes into the SELECT as it stands, so a caller may pass an expression that
    // joins several columns. NULL and a missing customer come back as two different texts and
    // cannot be taken for an empty value.
    QString Stored(const QString& AColumn, int ACustomer)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2").arg(AColumn).arg(ACustomer));
        return q.next() ? (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString())
                        : QStringLiteral("<no row>");
    }
    TRecordingPrompter Prompter;
};

using CardLoadingAgreements = CardAgreementsWindow;
using CardSaveAgreements = CardAgreementsWindow;
using CardFieldEditsHeader = CardAgreementsWindow;

} // namespace

TEST_F(CardLoadingAgreements, AFirmShowsItsPaymentAndBillFieldsAndTheListsOfferWhatTheRulesAllow)
{
    auto card = Open(700);
    ASSERT_NE(card, nullptr);
    // Index 0 holds the guest's fields and index 1 those of firms and agencies. Reading the wrong
    // index would check fields this customer does not use.
    const TCardAgreementsPage::TAgreementFields& f = card->AgreementsPage().Fields[1];
    EXPECT_EQ(card->ActivePage(), ctbAgreements);
    EXPECT_EQ(f.edtPaymentMonth->text(), "1");
    EXPECT_EQ(f.edtPaymentDay->text(), "14");
    EXPECT_EQ(Items(f.ComboBoxSplitBill), (QStringList{"None", "Firm pays", "Guest pays"}))
        << "a retired split bill is not offered";
    EXPECT_EQ(f.ComboBoxSplitBill->currentText(), "Firm pays");
    EXPECT_EQ(Items(f.cbPaymentType), (QStringList{"None", "Invoice", "Ledger", "Old ledger"}))
        << "payment kinds 1 to 7 and the account receivable, deleted ones too; not the tips";
    EXPECT_EQ(f.cbPaymentType->currentText(), "Invoice");
    // Invoice is missing because its payment kind is 19, and Old ledger because it is deleted,
    // though both stand in the payment types above.
    EXPECT_EQ(Items(f.cbLedgerType), (QStringList{"None", "Ledger"})) << "active ledger wares only";
    EXPECT_EQ(f.cbLedgerType->currentText(), "Ledger");
    EXPECT_FALSE(f.cbBonus->isVisibleTo(card.get())) << "bonus cards are no payment here";
    EXPECT_EQ(Items(f.cbxBillType), (QStringList{"<None>", "Standard", "Specified"}));
    EXPECT_EQ(f.cbxBillType->currentText(), "<None>") << "bill type 9 is not in the list";
    EXPECT_EQ(f.edtDebtor->text(), "4711");
    EXPECT_TRUE(f.cbxInvoiceFee->isChecked());
    EXPECT_EQ(Items(f.cbxYield), (QStringList{"None", "Weekend", "Midweek"})) << "a blank filter is not offered";
    EXPECT_EQ(f.cbxYield->currentText(), "Midweek");
    // The stored rule '04' is read character by character, which gives 0 and 4 and not the number
    // four.
    EXPECT_EQ(card->AgreementsPage().CheckedLayoutTags(), (QList<int>{0, 4}));
    EXPECT_EQ(card->AgreementsPage().ccbLayoutBillEf->toolTip(), "Buyer.Id_Account; out.eInvoice");
    EXPECT_TRUE(card->AgreementsPage().ccbLayoutBillEf->text().startsWith("Buyer.Id_Account"));
    // The header.
    EXPECT_EQ(Items(card->cbxRegion), (QStringList{"<None>", "Jutland", "Zealand"}));
    EXPECT_EQ(card->cbxRegion->currentText(), "Zealand");
    EXPECT_EQ(card->EditFlagA->text(), "gold");
    EXPECT_FALSE(card->edtDigicode->isVisibleTo(card.get())) << "only a sales channel has a digicode";
    EXPECT_FALSE(card->cbxLanguage->isVisibleTo(card.get())) << "without the language display the list is empty";
    // Filling the fields must not count as an edit, although bill type 9 is shown as "<None>".
    EXPECT_FALSE(card->XX().SomethingChange()) << "loading changes nothing";
}

TEST_F(CardLoadingAgreements, ANewCustomerStartsWithTheSettingsPaymentTypeSplitBillAndTerms)
{
    Set(hsDefaultPaymentType, "21");
    Set(hsDefaultSplitBillGuest, "4");
    Set(hsDefaultSplitBill, "3");
    // Of the three split bill settings only hsDefaultSplitBill holds 3, so "Firm pays" in a case
    // below proves that this one was used. The agency's "Guest pays" is number 4 and comes from
    // another.
    Set(hsSplitBillCreateFirm, "4");
    // One setting holds both terms: "2,10" fills the month field with 2 and the day field with 10.
    Set(hsDaysToPayAfterCheckout, "2,10");
    Set(hsInvoiceFee, "1");
    const struct {
        TChosenType Type;
        int Tab;
        const char* SplitBill;
    } cases[] = {{ctGuest, 0, "Guest pays"}, {ctCompany, 1, "Firm pays"}, {ctAgency, 1, "Guest pays"}};
    for (const auto& c : cases) {
        auto card = Open(0, c.Type);
        ASSERT_NE(card, nullptr);
        const TCardAgreementsPage::TAgreementFields& f = card->AgreementsPage().Fields[c.Tab];
        EXPECT_EQ(f.cbPaymentType->currentText(), "Invoice") << c.Type;
        EXPECT_EQ(f.ComboBoxSplitBill->currentText(), c.SplitBill) << c.Type;
        EXPECT_EQ(f.cbLedgerType->currentText(), "None") << c.Type;
        EXPECT_EQ(f.edtPaymentMonth->text(), "2") << c.Type;
        EXPECT_EQ(f.edtPaymentDay->text(), "10") << c.Type;
        EXPECT_TRUE(f.cbxInvoiceFee->isChecked()) << c.Type;
        // Only the guest is also saved, to show that defaults nobody touched reach the row. The
        // last name is typed first, and the card's customer number, 0 until then, is the new one
        // after the save.
        if (c.Type == ctGuest) {
            Type(card->edtLastName, QStringLiteral("Holm"));
            QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
            const int number = card->CustomerNumber();
            ASSERT_GT(number, 0) << Prompter.Messages.join(QLatin1Char(';')).toStdString();
            EXPECT_EQ(Stored("PaymentTypeWareNumber", number), "21");
            EXPECT_EQ(Stored("SplitBillNumber", number), "4");
            EXPECT_EQ(Stored("PaymentAfterDays", number), "10");
            EXPECT_EQ(Stored("InvoiceFee", number), "1");
            // The new number is not among those TearDown releases, so its lease is given back
            // here.
            TLockedCustomersFX::Unlock(number);
        }
    }
}

TEST_F(CardSaveAgreements, WhatIsTypedAndChosenByMouseIsStoredAndAFailedSaveStoresNone)
{
    auto card = Open(700);
    ASSERT_NE(card, nullptr);
    TCardAgreementsPage& page = card->AgreementsPage();
    const TCardAgreementsPage::TAgreementFields& f = page.Fields[1];
    // The typed values lie outside the range on purpose: 40000 days are stored as 32767 and -5
    // months as 0. The debtor account below loses its inner and outer blanks, so " 98 76 " becomes
    // 9876.
    Type(f.edtPaymentDay, QStringLiteral("40000"));
    Type(f.edtPaymentMonth, QStringLiteral("-5"));
    Choose(f.ComboBoxSplitBill, QStringLiteral("Guest pays"));
    Choose(f.cbPaymentType, QStringLiteral("Ledger"));
    Choose(f.cbxBillType, QStringLiteral("Specified"));
    Type(f.edtDebtor, QStringLiteral(" 98 76 "));
    QTest::mouseClick(f.cbxInvoiceFee, Qt::LeftButton);
    // Triggering an entry turns its tick over. The customer starts with 0 and 4, so 0 goes off and
    // 6 comes on, which is stored as "4,6".
    for (QAction* action : page.ccbLayoutBillEf->menu()->actions())
        if (action->data().toInt() == 6 || action->data().toInt() == 0)
            action->trigger();
    Choose(f.cbxYield, QStringLiteral("Weekend"));
    Choose(card->cbxRegion, QStringLiteral("Jutland"));
    Type(card->EditFlagD, QStringLiteral(" blue "));
    EXPECT_TRUE(card->XX().SomethingChange());

    // A failure of the save's unit stores none of it.
    const QString before = Stored("PaymentAfterDays || '|' || SplitBillNumber || '|' || DebtorAccount", 700);
    // The writer for the categories is replaced by one that throws, which makes the save fail
    // partway. The fields' values must then not be in the database, and the error's text must
    // reach the user.
    card->XX().SetSaveWriter(cwsCategories, [](TCardSaveContext&) { throw std::runtime_error("categories failed"); });
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.join(QLatin1Char(';')).contains("categories failed"));
    EXPECT_EQ(Stored("PaymentAfterDays || '|' || SplitBillNumber || '|' || DebtorAccount", 700), before);
    EXPECT_EQ(Stored("FlagD", 700), "NULL");
    // An empty function takes the failing writer away again, so the next save can succeed.
    card->XX().SetSaveWriter(cwsCategories, {});

    // The same card is saved a second time without typing anything again, so the failed save must
    // have kept the edits in the fields. FlagA and the ledger ware were not edited and must come
    // through unchanged.
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    const struct {
        const char* Column;
        const char* Value;
    } columns[] = {{"PaymentAfterDays", "32767"},
                   {"PaymentAfterMonth", "0"},
                   {"SplitBillNumber", "4"},
                   {"PaymentTypeWareNumber", "22"},
                   {"LedgerWareNumber", "22"},
                   {"BillTypeNumber", "6"},
                   {"DebtorAccount", "9876"},
                   {"InvoiceFee", "0"},
                   {"EfMappingRule", "4,6"},
                   {"RegionID", "71"},
                   {"FlagD", "blue"},
                   {"FlagA", "gold"},
                   {"YieldNumber", "91"}};
    for (const auto& c : columns)
        EXPECT_EQ(Stored(QString::fromLatin1(c.Column), 700), QString::fromLatin1(c.Value))
            << c.Column << " " << Prompter.Messages.join(QLatin1Char(';')).toStdString();
}

// With the setting at 2, the stored guest is saved with or without a debtor account, while a new
// guest who has a ledger type must have one.
TEST_F(CardSaveAgreements, TheDebtorAccountRuleWeighsWhatIsTypedOnTheGuestsPage)
{
    Set(hsCustomerDebitorAccountRequired, "2");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
            " LedgerWareNumber, MarkAsDeleted) VALUES (703, 1, 'Lund', 45, 310, 22, 0)");
    const struct {
        const char* Case;
        const char* Ledger;
        const char* Debtor;
        bool Saved;
    } cases[] = {{"the ledger type kept, no debtor account", "Ledger", "", true},
                 {"the ledger type taken away", "None", "", true},
                 {"a debtor account typed", "Ledger", "55", true}};
    // The passes build on each other, since each saves the same customer. The second takes the
    // ledger type away, so the third chooses it anew, this time with account 55.
    for (const auto& c : cases) {
        auto card = Open(703);
        ASSERT_NE(card, nullptr);
        const TCardAgreementsPage::TAgreementFields& f = card->AgreementsPage().Fields[0];
        Choose(f.cbLedgerType, QString::fromLatin1(c.Ledger));
        Type(f.edtDebtor, QString::fromLatin1(c.Debtor));
        // Older messages are dropped just before the click, because an empty list afterwards is
        // the sign that the save went through.
        Prompter.Messages.clear();
        QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
        EXPECT_EQ(Prompter.Messages.isEmpty(), c.Saved) << c.Case;
        // The card is destroyed before the lease is released, so the next pass opens the customer
        // afresh. Customer 703 is not covered by TearDown.
        card.reset();
        TLockedCustomersFX::Unlock(703);
    }
    // A new guest with a ledger type chosen and no debtor account is refused.
    auto card = Open(0, ctGuest);
    ASSERT_NE(card, nullptr);
    Type(card->edtLastName, QStringLiteral("Dahl"));
    Choose(card->AgreementsPage().Fields[0].cbLedgerType, QStringLiteral("Ledger"));
    Prompter.Messages.clear();
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    // The whole list is compared, so exactly one message may appear. The focus must then be in the
    // debtor field, where the user can mend the entry.
    EXPECT_EQ(Prompter.Messages, QStringList{"Debitor account must be specified"});
    EXPECT_EQ(card->focusWidget(), card->AgreementsPage().Fields[0].edtDebtor);
}

TEST_F(CardFieldEditsHeader, TheRegionFollowsTheCountryTheFlagsAreReadOnceAndTheDigicodeIsAChannels)
{
    Set(hsUseAutoComplete, "1");
    auto card = Open(700);
    ASSERT_NE(card, nullptr);
    // Every value of any flag column, once, in every flag field.
    for (QLineEdit* flag : {card->EditFlagA, card->EditFlagB, card->EditFlagC, card->EditFlagD}) {
        ASSERT_NE(flag->completer(), nullptr) << flag->objectName().toStdString();
        auto* model = qobject_cast<QStringListModel*>(flag->completer()->model());
        ASSERT_NE(model, nullptr);
        QStringList values = model->stringList();
        values.sort();
        EXPECT_EQ(values, (QStringList{"gold", "silver"})) << flag->objectName().toStdString();
    }
    card->EditFlagB->setFocus();
    QTest::keyClick(card->EditFlagB, Qt::Key_Delete);
    EXPECT_EQ(card->EditFlagB->completer(), nullptr) << "Delete empties the field's suggestions";

    // The country list shows codes and not names. Sweden has no rows in Regions, so only "<None>"
    // is left and the list is hidden.
    Choose(card->cbxCountry, QStringLiteral("SE"));
    EXPECT_EQ(Items(card->cbxRegion), QStringList{"<None>"});
    EXPECT_FALSE(card->cbxRegion->isVisibleTo(card.get())) << "a country without regions shows no list";
    Choose(card->cbxCountry, QStringLiteral("DK"));
    EXPECT_TRUE(card->cbxRegion->isVisibleTo(card.get()));
    // Going back to Denmark brings back region 72, which the customer has stored, and not "<None>"
    // left over from Sweden.
    EXPECT_EQ(card->cbxRegion->currentText(), "Zealand") << "the customer's region again";
    card.reset();
    // The first card is gone and its lease released before the second customer is opened.
    TLockedCustomersFX::Unlock(700);

    auto channel = Open(702);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->edtDigicode->isVisibleTo(channel.get()));
    EXPECT_EQ(channel->edtDigicode->text(), "DG-1");
    // The blanks around the digicode are cut off when saving, so " DG-2 " is stored as "DG-2".
    Type(channel->edtDigicode, QStringLiteral(" DG-2 "));
    QTest::mouseClick(channel->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Stored("Digicode", 702), "DG-2") << Prompter.Messages.join(QLatin1Char(';')).toStdString();
}

TEST_F(CardFieldEditsHeader, TheLanguageListShowsWithTheSettingAndTheChoiceIsStored)
{
    Set(hsDisplayLanguage, "1");
    auto card = Open(700);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Items(card->cbxLanguage), (QStringList{"<None>", "Dansk", "English"}))
        << "active languages by their shown name, else the ISO name, sorted";
    EXPECT_TRUE(card->cbxLanguage->isVisibleTo(card.get()));
    EXPECT_EQ(card->cbxLanguage->currentText(), "Dansk");
    Choose(card->cbxLanguage, QStringLiteral("English"));
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Stored("CustomerLanguage", 700), "82");
    // The language is removed on the same open card after a first save, so this also shows that a
    // card can be saved twice in a row. Either 0 or NULL counts as no language.
    Choose(card->cbxLanguage, QStringLiteral("<None>"));
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_TRUE(QStringList({"0", "NULL"}).contains(Stored("CustomerLanguage", 700))) << "no language";
}

TEST_F(CardFieldEditsHeader, NamesAndAddressesGetCapitalsOnlyWithTheSettingAndThatIsNoEdit)
{
    // The stored texts are in small letters. The card is never saved in this test, so both passes
    // start from the same row.
    db.Exec("UPDATE Customer SET Address1 = 'main street 4', CityOverwrite = 'aarhus c' WHERE CustomerNumber = 700");
    for (const bool capitals : {false, true}) {
        Set(hsCapitalLetters, capitals ? "1" : "0");
        auto card = Open(700);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->EditAddress1->text(), capitals ? "Main Street 4" : "main street 4") << capitals;
        EXPECT_EQ(card->EditCity->text(), capitals ? "Aarhus C" : "aarhus c") << capitals;
        // The capitals are put into the fields while loading, and although the text then differs
        // from the row, the card must not report a change.
        EXPECT_FALSE(card->XX().SomethingChange()) << capitals;
        Type(card->EditAddress2, QStringLiteral("back yard"));
        // Moving the focus to the next field makes the card treat the typed text as finished, and
        // that is when it gets its capitals.
        card->EditAddress3->setFocus();
        EXPECT_EQ(card->EditAddress2->text(), capitals ? "Back Yard" : "back yard") << capitals;
        card.reset();
        TLockedCustomersFX::Unlock(700);
    }
}

TEST_F(CardLoadingAgreements, TheAgreementsPagesArePicturedWithTheirFieldsAndNothingLooksWrong)
{
    Set(hsDisplayLanguage, "1");
    Set(hsOwnerFolioUpdateEnabled, "1");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
            " SalesmanNumber, SplitBillNumber, MarkAsDeleted) VALUES (704, 1, 'Lund', 'Eva', 45, 310, 4, 0)");
    // Each database kind has its own folder, so a run on one does not overwrite the pictures of
    // the other.
    const QString folder = QStringLiteral(FORM_PICTURES_DIR "/")
                           + QLatin1String(TTestDatabase::UsePostgres() ? "postgresql" : "sqlite");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [customer, name] : {std::pair{700, "CardAgreementsFirm"}, std::pair{704, "CardAgreementsGuest"}}) {
        SCOPED_TRACE(name);
        auto card = Open(customer);
        ASSERT_NE(card, nullptr);
        // A fixed size keeps the pictures comparable, and the pending events are handled before
        // the grab so that the layout has settled.
        card->resize(1000, 760);
        QApplication::processEvents();
        const QImage image = card->grab().toImage();
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
        // The picture checks return what they found, so an empty text or an empty list means that
        // nothing was wrong.
        EXPECT_EQ(PictureChecks::Blank(image), QString());
        EXPECT_EQ(PictureChecks::CutOffTexts(card.get()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(PictureChecks::IdentifierCaptions(card.get()), QStringList());
        // Firm 700 uses the fields at index 1 and guest 704 those at index 0, as in the other
        // tests.
        const TCardAgreementsPage::TAgreementFields& f = card->AgreementsPage().Fields[customer == 700 ? 1 : 0];
        // The fields have different classes, so each is cast to QWidget to give the list one
        // common type.
        for (QWidget* field : {static_cast<QWidget*>(f.edtPaymentDay), static_cast<QWidget*>(f.cbPaymentType),
                               static_cast<QWidget*>(f.cbxBillType), static_cast<QWidget*>(f.edtDebtor)})
            EXPECT_TRUE(field->isVisible()) << field->objectName().toStdString();
        EXPECT_EQ(f.cbAllow3rdPartyReservations->isVisible(), customer == 704)
            << "a guest's own box; a firm's is an agent's";
        card.reset();
        // The card is closed first and its lease then released. Guest 704 is not among the
        // customers TearDown unlocks.
        TLockedCustomersFX::Unlock(customer);
    }
}

} // namespace vendrix
