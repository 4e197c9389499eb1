// The invoice search window's criteria fields offscreen, on the engine under test:
// the key and descriptive groups emptying each other, the calendar and amount
// lists, the criteria they give and the folios those find. The user may work in
// hotel 1:
//
//   folio  address                           customer 300's card
//   1      Hansen, Anne, company, zip 8000   enciphered CPR, debtor 4711, "ACC-9"
//   2      Berg, Bo, guest, EAN 5790001

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "data/SqlParams.h"
#include "controls/ui/CheckedComboBox.h"
#include "receipts/CriteriaInvoice.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchInvoiceXX.h"
#include "receipts/ui/SearchResultInvoiceForm.h"
#include "data/sets/BasicClient.h"
#include "folio/store/FolioKL.h"
#include "uisettings/IniText.h"
#include "session/LoginSMX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "session/SystemConstants.h"
#include "data/XState.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace vendrix {

namespace {

// SetUp stores this number enciphered on customer 300's card and the criteria test types it in
// clear, so both must use the one constant for the search to meet its row.
const QString kCpr = QStringLiteral("120345-6789");

// Hotel provider with a single row, customer number 1 and hotel number 1. The folios inserted in
// SetUp carry HotelCustomerNumber 1, so both belong to this hotel.
class TLoginHotel : public IHotelListProvider {
public:
    // Goes through the virtual LoginHotels, so a subclass that overrides only that method changes
    // both lists at once, as TTwoHotels does.
    QList<THotelRow> Hotels() override { return LoginHotels(); }
    QList<THotelRow> LoginHotels() override
    {
        THotelRow row;
        row.CustomerNumber = 1;
        row.HotelNumber = 1;
        return {row};
    }
    void Reset() override {}
    QString CountryCode(int) override { return {}; }
    QString CurrencyCode(int) override { return {}; }
};

// Two hotels the user may work in.
class TTwoHotels : public TLoginHotel {
public:
    // Gives hotels 1 and 2 in that order, each with a name, because the hotel box shows the names
    // as its items: item 0 is "One" (hotel 1) and item 1 is "Two" (hotel 2).
    QList<THotelRow> LoginHotels() override
    {
        QList<THotelRow> rows;
        for (const int hotel : {1, 2}) {
            THotelRow row;
            row.CustomerNumber = hotel;
            row.HotelNumber = hotel;
            row.Name = hotel == 1 ? QStringLiteral("One") : QStringLiteral("Two");
            rows << row;
        }
        return rows;
    }
};

// Fixture that builds the two folios of the table above and a criteria form on a search object of
// its own, without showing a window. Nobody is signed in after SetUp; tests that need a user call
// Department and SignIn, or log in themselves.
class InvoiceSearchForm : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(keyDir.isValid());
        // The variable has to name the key file and the file has to exist before Reload, and
        // Reload has to come before the first EncryptText below, which enciphers with the key then
        // installed.
        qputenv("ORVANTA_CIPHER_KEYFILE", keyDir.filePath(QStringLiteral("cipher.ini")).toUtf8());
        ASSERT_TRUE(TCipherKeys::CreateKeyFile(keyDir.filePath(QStringLiteral("cipher.ini"))));
        TCipherKeys::Reload();
        TChainDatabaseTest::SetUp();
        // SetProvider hands back the provider it replaces. It is kept so that TearDown can restore
        // it, since the provider is shared by the whole process and not owned by this fixture.
        previousHotels = THotelList::SetProvider(std::make_shared<TLoginHotel>());
        THotelSetupTX::CacheClear(true);
        // The card holds the CPR number only as cipher text, so a search for the number typed in
        // clear finds it only when the form or the search enciphers or deciphers on the way.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName, MemberCardNumber,"
                               " ExternDebitorNumber, DebtorAccount) VALUES (300, 1, 'Hansen', '%1', 4711, 'ACC-9')")
                    .arg(EncryptText(kCpr, TCipherKeys::Installed().Current)));
        // LINK 300 ties this address to customer 300, which is how folio 1 is reached by CPR
        // number, debtor and debtor account. Type 2 is the row expected for atCompany.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, ZIPCODE, LINK)"
                " VALUES (1, 2, 'Hansen', 'Anne', '8000', 300)");
        // No LINK here, so card data cannot lead to folio 2. The EAN sits in CompanyForm, and type
        // 1 is the row expected for atGuest.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, CompanyForm)"
                " VALUES (2, 1, 'Berg', 'Bo', '5790001')");
        // One arg call fills both %1 markers, so folio and address share their number: folio 2
        // becomes VALUES (2, 1, 1, 2) and points at Berg's address.
        for (int folio : {1, 2})
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio,"
                                   " ReservationAddressNumber) VALUES (%1, 1, 1, %1)")
                        .arg(folio));
        // The search object is made first because the form only gets a plain pointer to it through
        // SetXX and does not own it.
        xx = std::make_unique<TSearchInvoiceXX>(nullptr, QStringLiteral("RecentInvoice"),
                                                QStringLiteral("TformSearchResultInvoice"));
        form = std::make_unique<TfrmSearchCriteriaInvoiceOld>();
        form->SetXX(xx.get());
    }
    void TearDown() override
    {
        // The form goes before the search object it points to; the other way round it would hold a
        // dangling pointer while being destroyed.
        form.reset();
        xx.reset();
        // Only some tests sign in, so the logout depends on it. It runs before the base TearDown,
        // while the database of the test is still there.
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelList::SetProvider(previousHotels);
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
        // The variable is removed before Reload, so that the keys are read again without this
        // fixture's file, which disappears with keyDir.
        qunsetenv("ORVANTA_CIPHER_KEYFILE");
        TCipherKeys::Reload();
    }

    TCriteriaInvoice Criteria()
    {
        // Starts from fresh criteria on each call, so a value seen by a test comes from the form's
        // present fields. The criteria of xx stay untouched, unlike in Found.
        TCriteriaInvoice criteria;
        form->GetCriteria(criteria);
        return criteria;
    }

    static bool Greyed(QWidget* AField)
    {
        // A checked combo box shows its colour on the edit inside it, so that part is examined
        // instead of the box. The comparison is with one exact base colour; a field in a slightly
        // different grey counts as not greyed.
        QWidget* part = qobject_cast<TCheckedComboBox*>(AField) ? static_cast<TCheckedComboBox*>(AField)->Edit()
                                                                : AField;
        return part->palette().color(QPalette::Base) == QColor(0xE8, 0xE8, 0xE8);
    }

    // The clerk who may work in hotel 1's first department; that department.
    int Department()
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments WHERE HotelNumber = 1");
        // The stored hash is made from the same password that SignIn passes, so the two literals
        // must change together. The user number is fixed at 300, so this runs once per test and
        // before SignIn.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK', 'A',"
                               " 'B', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        return department;
    }
    void SignIn(int ADepartment)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and is still reported as failed.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", ADepartment, 1), erNone);
    }

    // The folio numbers the typed criteria find.
    QStringList Found()
    {
        // Copies the form's fields into the search object's own criteria and searches with them.
        // The result stays in xx afterwards, which the tests on opened rows and on result columns
        // build on. An empty list means either that Search returned false or that it found no row.
        QStringList folios;
        qint64 spent = 0;
        form->GetCriteria(xx->Criteria());
        if (!xx->Search(spent))
            return folios;
        // The loop has no upper bound of its own: ResultRow returns false for the first row past
        // the end, and that stops it.
        for (int row = 0;; ++row) {
            int folio = 0, pk = 0, hall = 0;
            if (!xx->ResultRow(row, folio, pk, hall))
                break;
            folios << QString::number(folio);
        }
        return folios;
    }

    // Lives as long as the fixture object, so the key file is still on disk throughout TearDown.
    QTemporaryDir keyDir;
    std::shared_ptr<IHotelListProvider> previousHotels;
    // Declared before form, so that even without the resets in TearDown the members are destroyed
    // in the right order, form first.
    std::unique_ptr<TSearchInvoiceXX> xx;
    std::unique_ptr<TfrmSearchCriteriaInvoiceOld> form;
};

// The two groups exclude each other in both directions: first a bill number is typed over filled
// descriptive fields, then a name over the bill number.
TEST_F(InvoiceSearchForm, AKeyEmptiesAndGreysTheDescriptiveFieldsAndADescriptiveFieldTheKeys)
{
    for (QLineEdit* field : {form->eName(), form->eBillNumber(), form->eReferenceNumber()})
        EXPECT_FALSE(Greyed(field)) << "nothing typed yet: " << field->objectName().toStdString();
    form->eName()->setText(QStringLiteral("Hansen"));
    form->eZipcode()->setText(QStringLiteral("8000"));
    // The amount type is part of the descriptive group as well, so the bill number must take its
    // tick away, from one ticked to none, and not just empty the text fields.
    form->cxccbAmountType()->SetChecked(satInvoice, true);
    form->eAmountMin()->setText(QStringLiteral("10"));
    QTest::keyClicks(form->eBillNumber(), QStringLiteral("12"));
    for (QLineEdit* field : {form->eName(), form->eZipcode(), form->eAmountMin()}) {
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        EXPECT_TRUE(Greyed(field)) << field->objectName().toStdString();
    }
    EXPECT_EQ(form->cxccbAmountType()->CheckedCount(), 0);
    EXPECT_FALSE(Greyed(form->eBillNumber()));
    EXPECT_EQ(Criteria().BillNumber, 12);

    // The name field is grey at this point and still takes the keys. Grey marks the group not in
    // use; it does not disable it, or the user could not switch back.
    QTest::keyClicks(form->eName(), QStringLiteral("Berg"));
    EXPECT_TRUE(form->eBillNumber()->text().isEmpty());
    EXPECT_TRUE(Greyed(form->eBillNumber()));
    EXPECT_FALSE(Greyed(form->eName()));
    // Emptying the field must reach the criteria too: the bill number falls from 12 back to 0, its
    // value for not given.
    EXPECT_EQ(Criteria().BillNumber, 0);
    EXPECT_EQ(Criteria().NameArr, QStringLiteral("Berg"));
}

TEST_F(InvoiceSearchForm, EmptyNumbersGiveTheirNotGivenValues)
{
    struct Case {
        const char* Guest;
        const char* Reference;
        int ExpectedGuest;
        int ExpectedReference;
    };
    // An empty guest number has to give -1 because 0 is a number that can be asked for, as the
    // second case shows. The reference number has no such case and gives 0. The third case also
    // empties the 7 left by the second, which must become 0 again.
    const Case cases[] = {{"", "", -1, 0}, {"0", "7", 0, 7}, {"3", "", 3, 0}};
    for (const Case& c : cases) {
        form->eGuestNumber()->setText(QLatin1String(c.Guest));
        form->eReferenceNumber()->setText(QLatin1String(c.Reference));
        const TCriteriaInvoice criteria = Criteria();
        EXPECT_EQ(criteria.GuestNumber, c.ExpectedGuest) << c.Guest;
        EXPECT_EQ(criteria.ReferenceNumber, c.ExpectedReference) << c.Reference;
    }
}

TEST_F(InvoiceSearchForm, UntickingTheCalenderZeroesThePeriodAndEmptiesTheDateTypes)
{
    form->eBeginDate()->setDate(QDate(2026, 3, 1));
    form->eEndDate()->setDate(QDate(2026, 3, 31));
    // Only the calendar is ticked here, yet sdtInvoice is found ticked below: showing the calendar
    // enables the date types and picks the invoice date by itself.
    form->cbCallCalender()->setChecked(true);
    EXPECT_EQ(form->cbCallCalender()->text(), QStringLiteral("Hide Calender"));
    EXPECT_TRUE(form->cxccbDateType()->isEnabled());
    EXPECT_TRUE(form->cxccbDateType()->IsChecked(sdtInvoice));
    TCriteriaInvoice ticked = Criteria();
    EXPECT_EQ(ticked.BeginDate.date(), QDate(2026, 3, 1));
    EXPECT_EQ(ticked.EndDate.date(), QDate(2026, 3, 31));
    EXPECT_TRUE(ticked.DateTypeSet.Contains(sdtInvoice));

    // The date edits were given March 1 and March 31 and nobody cleared them, but without the tick
    // the form must report invalid dates, so that a period no longer shown does not narrow the
    // search.
    form->cbCallCalender()->setChecked(false);
    EXPECT_EQ(form->cbCallCalender()->text(), QStringLiteral("Show Calender"));
    EXPECT_FALSE(form->BeginDate().isValid());
    EXPECT_FALSE(form->EndDate().isValid());
    EXPECT_EQ(form->cxccbDateType()->CheckedCount(), 0);
    EXPECT_FALSE(form->cxccbDateType()->isEnabled());
    const TCriteriaInvoice unticked = Criteria();
    EXPECT_FALSE(unticked.BeginDate.isValid());
    EXPECT_TRUE(unticked.DateTypeSet.IsEmpty());
}

TEST_F(InvoiceSearchForm, ThePaymentAmountTypeFillsAndEnablesThePaymentList)
{
    const int department = Department();
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (70, 1, 70, 'Payments')");
    // Both wares have Payment 4 and lie in the payment group; they differ in SortNumber, 1 and 2,
    // and in the deletion mark of the second.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement)"
            " VALUES (21, 'Visa', 4, 1, 70, 0)");
    TSqlParams deleted;
    // The deletion mark is a point in time and not a flag, so it is bound as the parameter :d
    // instead of being written into the SQL text.
    deleted.Set(QStringLiteral("d"), QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement, MarkAsDeleted)"
            " VALUES (22, 'Old card', 4, 2, 70, 0, :d)",
            deleted);
    // The wares are linked to the department the clerk signs in to below, and the links are in
    // place before the payment list is filled.
    for (int ware : {21, 22})
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, %2, 1)")
                    .arg(ware)
                    .arg(department));
    SignIn(department);

    EXPECT_FALSE(form->cxccbPayment()->isEnabled());
    EXPECT_FALSE(form->eAmountMin()->isEnabled());
    form->cxccbAmountType()->SetChecked(satPayment, true);
    EXPECT_TRUE(form->cxccbPayment()->isEnabled());
    EXPECT_TRUE(form->eAmountMin()->isEnabled());
    // PaymentWares and the items of the list run in parallel: index 0 is ware 21, "Visa", and
    // index 1 is ware 22, "Old card". The ticks are translated to ware numbers by that index,
    // giving "21, 22" below.
    EXPECT_EQ(form->PaymentWares(), (QList<int>{21, 22})) << "deleted payment wares too";
    EXPECT_EQ(form->cxccbPayment()->Items(), (QStringList{QStringLiteral("Visa"), QStringLiteral("Old card")}));
    form->cxccbPayment()->SetChecked(0, true);
    form->cxccbPayment()->SetChecked(1, true);
    EXPECT_EQ(Criteria().WareCSV, QStringLiteral("21, 22"));
    // Taking the tick away must empty the ware numbers together with the items, or an index could
    // point at a ware no longer listed.
    form->cxccbAmountType()->SetChecked(satPayment, false);
    EXPECT_FALSE(form->cxccbPayment()->isEnabled());
    EXPECT_TRUE(form->cxccbPayment()->Items().isEmpty());
    EXPECT_TRUE(form->PaymentWares().isEmpty());
}

TEST_F(InvoiceSearchForm, TheDescriptiveCriteriaEachFindTheirFolio)
{
    struct Case {
        const char* Why;
        // Fills in a single field of the form. Each case does just that, so the folio found is the
        // answer to this one criterion.
        std::function<void(TfrmSearchCriteriaInvoiceOld&)> Type;
        QStringList Expected;
    };
    const Case cases[] = {
        {"customer type company", [](auto& f) { f.cbCustomerType()->setCurrentIndex(atCompany); }, {"1"}},
        {"customer type guest", [](auto& f) { f.cbCustomerType()->setCurrentIndex(atGuest); }, {"2"}},
        {"a CPR number typed in clear, stored enciphered", [](auto& f) { f.eCprNo()->setText(kCpr); }, {"1"}},
        {"another CPR number", [](auto& f) { f.eCprNo()->setText(QStringLiteral("120345-6780")); }, {}},
        {"EAN", [](auto& f) { f.eEan()->setText(QStringLiteral("5790001")); }, {"2"}},
        {"debtor", [](auto& f) { f.eDebtor()->setText(QStringLiteral("4711")); }, {"1"}},
        {"debtor account", [](auto& f) { f.eDebtorAcc()->setText(QStringLiteral("ACC-9")); }, {"1"}},
        {"zip code", [](auto& f) { f.eZipcode()->setText(QStringLiteral("8000")); }, {"1"}},
    };
    for (const Case& c : cases) {
        // Without this the field of the case before would still be filled and would be searched
        // along with the new one.
        form->ClearCriteria();
        c.Type(*form);
        EXPECT_EQ(Found(), c.Expected) << c.Why;
    }
}

TEST_F(InvoiceSearchForm, ARowWithoutReservationOpensWithReferenceZeroAndGuestMinusOne)
{
    form->eFolioNumber()->setText(QStringLiteral("1"));
    ASSERT_EQ(Found(), QStringList{QStringLiteral("1")});
    // What an earlier search asked for does not stay with the opened row.
    xx->Criteria().ReferenceNumber = 55;
    xx->Criteria().GuestNumber = 4;
    // -99 is neither of the expected values, so 0 and -1 can only have come through the callback;
    // if it is never called, both checks fail.
    int reference = -99;
    int guest = -99;
    // Takes the place of opening a folio and keeps what the form hands over. Row 0 is folio 1,
    // stored without a reservation, so the criteria must arrive with 0 and -1 and not with the 55
    // and 4 set above.
    form->OnOpenObject = [&](int, int, const TCriteriaInvoice& ACriteria) {
        reference = ACriteria.ReferenceNumber;
        guest = ACriteria.GuestNumber;
    };
    form->OpenResultRow(0);
    EXPECT_EQ(reference, 0);
    EXPECT_EQ(guest, -1);
}

// The result's chooser offers every column the result carries, the first 17 of
// the list ticked; a tick shows its column and the arrangement kept brings the
// same columns back in a new window.
TEST_F(InvoiceSearchForm, TheResultsColumnChooserShowsAColumnAndTheLayoutIsKept)
{
    // Searching by folio number leaves exactly one row, so the row count further down shows that
    // the repeated search still uses the same criteria.
    form->eFolioNumber()->setText(QStringLiteral("1"));
    ASSERT_EQ(Found(), QStringList{QStringLiteral("1")});
    TformSearchResultInvoice result(form.get());
    result.ShowResults();
    const std::vector<TColumnProperty>& columns = TFolioKL::SearchColumns();
    QStringList first;
    for (int at = 0; at < TformSearchResultInvoice::kShownColumns; ++at)
        first << columns[size_t(at)].FieldName;
    EXPECT_EQ(result.VisibleColumns(), first);
    QMenu chooser;
    result.FillColumnChooser(chooser);
    // Fatal on purpose: an action is picked by position below, which is valid only when the menu
    // has one action for each column, in the order of the list.
    ASSERT_EQ(chooser.actions().size(), int(columns.size()));
    int ticked = 0;
    for (QAction* action : chooser.actions())
        ticked += action->isChecked();
    EXPECT_EQ(ticked, first.size());
    // A column the search did not select: ticking it runs the search again with it.
    const QString waiting = columns[size_t(first.size())].FieldName;
    // A negative index means that the result does not carry the field. This is checked first,
    // because otherwise the index found after the tick would prove nothing.
    ASSERT_LT(xx->MX().Result().FieldIndex(waiting), 0) << waiting.toStdString();
    QAction* tick = chooser.actions().at(int(first.size()));
    EXPECT_FALSE(tick->isChecked());
    tick->trigger();
    EXPECT_GE(xx->MX().Result().FieldIndex(waiting), 0);
    // The new column comes right after the ones shown by default, so 17 columns become 18 with the
    // new one last.
    QStringList expected = first;
    expected << waiting;
    EXPECT_EQ(result.VisibleColumns(), expected);
    EXPECT_EQ(result.Grid()->model()->rowCount(), 1);
    // The first column hidden again.
    result.SetColumnVisible(first.first(), false);
    // Dropping the first leaves 17 again, but not the default 17. That difference lets the last
    // check tell a restored layout from a window that merely started with its defaults.
    expected.removeFirst();
    EXPECT_EQ(result.VisibleColumns(), expected);

    TIniText ini;
    result.SaveLayout(ini);
    TformSearchResultInvoice again(form.get());
    // The layout is read before the results are shown, so the new window selects and shows the
    // kept columns from the start.
    again.ReadLayout(ini);
    again.ShowResults();
    EXPECT_EQ(again.VisibleColumns(), expected);
}

// The hotel box holds the user's hotels, all ticked; a change of its ticks
// searches the hotels ticked and starts the criteria anew.
TEST_F(InvoiceSearchForm, TheHotelBoxChoosesTheHotelsAndStartsTheCriteriaAnew)
{
    // Department runs first, as the argument, and creates the clerk who is then signed in.
    SignIn(Department());
    // The provider returned here is the fixture's own and can be dropped; TearDown restores the
    // one saved in previousHotels.
    THotelList::SetProvider(std::make_shared<TTwoHotels>());
    // A second search object and window are needed because the fixture's were made while the user
    // had one hotel. The window is declared after the object it points to and so is destroyed
    // before it.
    TSearchInvoiceXX two(nullptr, QStringLiteral("RecentInvoice"), QStringLiteral("TformSearchResultInvoice"));
    TfrmSearchCriteriaInvoiceOld window;
    window.SetXX(&two);
    window.show();
    TCheckedComboBox* box = window.HotelBox();
    EXPECT_EQ(box->Items(), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    EXPECT_EQ(box->CheckedCount(), 2);
    EXPECT_EQ(two.Criteria().SelectedHotels.HotelNumbersSelected(), QStringLiteral("1,2"));

    const struct {
        int Item;
        bool Tick;
        const char* Hotels;
    } steps[] = {{1, false, "1"}, {0, false, ""}, {1, true, "2"}, {0, true, "1,2"}};
    // Starting from both ticked: without item 1 hotel 1 is left, without item 0 none, then item 1
    // brings "2" and item 0 gives "1,2", in hotel order and not in the order ticked.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Hotels);
        // Filled again before each step, so that every change of a tick, including the one that
        // leaves no hotel, is shown to clear the criteria.
        two.Criteria().FolioNumber = 7;
        two.Criteria().Zipcode = QStringLiteral("8000");
        box->SetChecked(step.Item, step.Tick);
        EXPECT_EQ(two.Criteria().SelectedHotels.HotelNumbersSelected(), QLatin1String(step.Hotels));
        EXPECT_EQ(two.Criteria().FolioNumber, 0);
        EXPECT_TRUE(two.Criteria().Zipcode.isEmpty());
    }
}

TEST_F(InvoiceSearchForm, TheRecentFoliosPutTheirNumberInOnAClickAndOpenOnEnterWithNothingTyped)
{
    const int department = Scalar("SELECT MIN(PK_Department) FROM Departments WHERE HotelNumber = 1");
    // The password hash may stay empty, since this test signs in by user number and gives no
    // password.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK', 'A', 'B', '', 2, 3, 1, 0)");
    db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                .arg(department));
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(300, 1), erNone);
    {
        // Folio 1 opened twice, folio 2 once, folio 9 no longer stored; another
        // user's folio is not this user's.
        TXStateGuard work(QStringLiteral("InvoiceSearchForm.Recent"));
        // Each entry is folio, user and time of day. The times differ, so the order of the list is
        // fixed: folio 2 at 10:00 stands above folio 1 at 9:00.
        for (const auto& [folio, user, at] : {std::tuple{1, 300, QTime(9, 0)}, std::tuple{2, 300, QTime(10, 0)},
                                              std::tuple{9, 300, QTime(11, 0)}, std::tuple{2, 301, QTime(12, 0)}})
            TRecentlyUsedObjectFX::Add(work.State(), RecentInvoice, user, QDateTime(QDate(2026, 5, 17), at),
                                       QStringLiteral("%1/0").arg(folio), folio, QStringLiteral("Hansen"), 0);
        // Committed before the refresh below, so that the form reads the entries as stored.
        work.Commit();
    }
    form->RefreshRecent();
    QTableView* recent = form->cxGridRecent();
    QAbstractItemModel* rows = recent->model();
    ASSERT_TRUE(rows);
    // Four entries go in and two are listed: folio 9 has no row in Folios, and the last entry
    // belongs to user 301.
    ASSERT_EQ(rows->rowCount(), 2);
    QStringList captions;
    // Walks the columns by their place on screen and skips hidden ones, so the captions are
    // compared in the order the user reads them and not in the model's order.
    for (int visual = 0; visual < rows->columnCount(); ++visual)
        if (const int column = recent->horizontalHeader()->logicalIndex(visual); !recent->isColumnHidden(column))
            captions << rows->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("When"), QStringLiteral("LastName/Arr."), QStringLiteral("Folio/Bill")}));

    // Newest first: folio 2. A click puts its number in, which empties the
    // descriptive fields as typing it would.
    form->eName()->setText(QStringLiteral("Berg"));
    recent->show();
    QApplication::processEvents();
    const int folioColumn = recent->horizontalHeader()->logicalIndex(2);
    // The click goes to the viewport, because that is the widget which receives a table's mouse
    // events and whose coordinates visualRect uses. The events processed before it let the view
    // lay out its cells.
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, recent->visualRect(rows->index(0, folioColumn)).center());
    EXPECT_EQ(form->eFolioNumber()->text(), QStringLiteral("2"));
    EXPECT_TRUE(form->eName()->text().isEmpty());

    int opened = 0;
    form->OnOpenObject = [&](int AFolio, int, const TCriteriaInvoice&) { opened = AFolio; };
    // Down to folio 1; Enter with nothing typed opens it.
    form->ClearCriteria();
    // The keys are sent to the form, not to the list, so the form has to pass the movement on:
    // from the clicked row 0 to row 1. The criteria are cleared before because the click left 2 in
    // the folio field, and a number there makes Enter search.
    QTest::keyClick(form.get(), Qt::Key_Down);
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    // With a number typed Enter searches instead.
    opened = 0;
    int searched = 0;
    // Counts the searches, so that the checks below can tell Enter as a search (opened 0, searched
    // 1) from Enter as opening the marked row.
    form->OnSearch = [&](TfrmSearchCriteriaInvoiceOld*, qint64) { ++searched; };
    form->eFolioNumber()->setText(QStringLiteral("1"));
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(searched, 1);
}

} // namespace

} // namespace vendrix
