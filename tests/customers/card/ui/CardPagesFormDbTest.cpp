// The card's links, agreements and allotments as a person meets them in the card
// window: a reception mark clicked in the links grid and saved, a percentage left
// out of range, the allotments dialog ticked and the card saved.

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardAgreementsPage.h"
#include "customers/card/ui/CardLinksPage.h"
#include "customers/card/ui/CardPictureForms.h"
#include "customers/card/CardChannel.h"
#include "customers/card/CustomerRooms.h"
#include "customers/card/ui/CardOnlinePages.h"
#include "customers/card/ui/CardPayTVGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include "customers/card/ui/CustomerRoomsForm.h"
#include "receipts/ui/FrameVeskLongstayInvoiceAutoSettings.h"
#include "receipts/ui/RegisterReceiptsForms.h"
#include <QFile>
#include <QGroupBox>
#include <QSpinBox>
#include "controls/ui/OrvantaCheckListBox.h"
#include "data/sets/RowSetModel.h"
#include "controls/ui/sImage.h"
#include "customers/profile/CustomerPictureFX.h"
#include "core/StringFormat.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "customers/card/ui/CustomerAllotmentsForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/CustomerLinkForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/geography/CountryFX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTabWidget>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace vendrix {

namespace {

// Shared base of the card tests. A test opens a customer with Card(), acts on the real widgets and
// reads the result back with Column() or its own query, so screen and table are checked apart. The
// aliases below name this same class and serve only to give each group of tests its own suite
// name.
class CardPagesForm : public TChainDatabaseTest {
protected:
    // The base SetUp comes first because the lines after it use db. The prompter is in place
    // before any card exists, so messages land in Prompter.Messages instead of waiting for a
    // person. Columns left out of the inserts matter too: customer 500 gets no CompanyLinkNumber,
    // which a links test later reads as "NULL".
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 310, 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " MarkAsDeleted) VALUES (700, 2, 'Nordic Steel', 45, 310, 0)");
        // One row, stored from 700 to 500. The links tests open it from both ends: the card of 700
        // lists 500, and the card of 500 lists 700.
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (700, 500, 0)");
    }
    void TearDown() override
    {
        // Locks, login, access rights and prompter are reached through static or shared accessors
        // and so outlive the fixture object; they are undone here so that the next test starts
        // clear of them. The locks are released by number whether or not the test opened that
        // card. A test that opens another customer has to see to that lock itself.
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(700);
        GetLoginSMX()->Logout();
        TPersonelAccessFX::Shared().Invalidate();
        // The dialogs hold the address of a member of this fixture, so the pointer is taken back
        // before the fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    std::unique_ptr<TKunde> Card(int ACustomer)
    {
        // The form is created by its registered name, which is why SetUp calls RegisterCardForms()
        // first. The unique_ptr takes ownership, so the card lives until the caller's variable
        // goes out of scope, even after close().
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(ACustomer);
        card->SetAccessLevel(alReadWrite);
        card->show();
        // Mode, customer and access level are set before show(). Running the pending events
        // afterwards gives the widgets their geometry, which the simulated mouse clicks depend on.
        QApplication::processEvents();
        return card;
    }
    static void ClickCell(QTableWidget* AGrid, int ARow, int AColumn)
    {
        // visualItemRect() answers in viewport coordinates, so the click is sent to the viewport
        // and not to the table itself. The cell must hold an item and its page must be showing,
        // otherwise there is no rectangle to click.
        const QRect cell = AGrid->visualItemRect(AGrid->item(ARow, AColumn));
        QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString Column(const char* AColumn, int ACustomer)
    {
        // The column name is put into the text because an SQL parameter can stand for a value but
        // not for an identifier.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ACustomer));
        // Three outcomes stay distinguishable: a stored value as text, the word NULL for an unset
        // column, and an empty string when the customer has no row. A test expecting "NULL"
        // therefore also proves that the row exists.
        return q.next() ? (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString()) : QString();
    }
    TRecordingPrompter Prompter;
};

using CardLinksWindow = CardPagesForm;
using CardAgreementsWindow = CardPagesForm;
using CardAllotmentsWindow = CardPagesForm;
using CardPicturesWindow = CardPagesForm;

} // namespace

// One click on the mark sets the link in both directions once saved: customer 500 gets 700 as its
// CompanyLinkNumber and customer 700 gets 500 as its AgencyLinkNumber. Until the save only the
// grid cell changes.
TEST_F(CardLinksWindow, AReceptionMarkClickedInTheGridIsWrittenBySave)
{
    auto card = Card(700);
    card->ShowPage(ctbLinks);
    QTableWidget* grid = card->LinksPage().StringGridLink;
    // The grid shows customer numbers padded with zeros to six digits, so 500 reads 000500.
    // Asserted rather than expected, because the clicks below make sense only if row 0 is this
    // link.
    ASSERT_EQ(grid->item(0, 0)->text(), QStringLiteral("000500"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Downlink"));
    EXPECT_TRUE(grid->item(0, 6)->text().isEmpty());
    ClickCell(grid, 0, 6);
    EXPECT_FALSE(grid->item(0, 6)->text().isEmpty());
    EXPECT_EQ(Column("CompanyLinkNumber", 500), QStringLiteral("NULL")) << "nothing before the save";
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    // A message raised by the save fails the test, and its text is streamed into the failure so
    // the reason can be read from the log.
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Column("CompanyLinkNumber", 500), QStringLiteral("700"));
    EXPECT_EQ(Column("AgencyLinkNumber", 700), QStringLiteral("500"));
    card->close();
}

TEST_F(CardLinksWindow, RemovingALinkAndDoubleClickingTheCardThatOpenedThisOne)
{
    auto card = Card(500);
    // Tells the card that it was opened from the card of 700. Row 0 leads back to that same
    // customer, which is what makes the double click below cyclic.
    card->XX().OpenFrom = 700;
    card->ShowPage(ctbLinks);
    QTableWidget* grid = card->LinksPage().StringGridLink;
    ASSERT_EQ(grid->item(0, 0)->text(), QStringLiteral("000700"));
    // The signal is emitted directly, so the handler runs without mouse timing or cell geometry.
    // Comparing the whole list afterwards also proves that exactly one message was given.
    emit grid->cellDoubleClicked(0, 1);
    EXPECT_EQ(Prompter.Messages, QStringList{TCardLinks::CyclicEditText()});
    grid->selectRow(0);
    QTest::mouseClick(card->LinksPage().btnRemoveLink, Qt::LeftButton);
    // After the removal row 0 still exists with an empty item, so the text can be read without a
    // null check. The button going grey shows that the card sees no link left to remove.
    EXPECT_TRUE(grid->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(card->LinksPage().btnRemoveLink->isEnabled());
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    // Counts the whole table, which held only the seeded row. Zero proves that a removal made on
    // the card of 500 deletes a row stored under customer 700.
    QSqlQuery links = db.Exec("SELECT COUNT(*) FROM CustomerLinks");
    ASSERT_TRUE(links.next());
    EXPECT_EQ(links.value(0).toInt(), 0);
    card->close();
}

// The dialog is used on its own, without a card or a database row. Both customer types have to be
// set before the caption and the offered actions are read, since they depend on the pair.
TEST_F(CardLinksWindow, TheLinkActionDialogOffersTheAddressOnlyFromAPersonToAFirm)
{
    TFormCustomerLink dialog;
    dialog.SetFromCustomerType(ctGuest);
    dialog.SetToCustomerType(ctAgency);
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Linking Guest to an Agency"));
    // No radio button has been touched yet, so this is the preselected action: the address for a
    // guest linked to an agency, and the plain link for the company and guest pair below.
    EXPECT_EQ(dialog.LinkAction(), laAddress);
    dialog.SetFromCustomerType(ctCompany);
    dialog.SetToCustomerType(ctGuest);
    // The dialog is never shown, so isVisible() would be false for every child. isVisibleTo() asks
    // whether the button would appear once the dialog does.
    EXPECT_FALSE(dialog.rbAddress->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.LinkAction(), laLink);
    dialog.rbNone->setChecked(true);
    EXPECT_EQ(dialog.LinkAction(), laNone);
    // A null picture is a normal answer for some customer types, so code that draws the picture
    // has to allow for it.
    EXPECT_TRUE(TFormCustomerLink::TypePicture(ctSalesChannel).isNull());
    EXPECT_FALSE(TFormCustomerLink::TypePicture(ctAgent).isNull());
}

TEST_F(CardAgreementsWindow, APercentageOutOfRangeKeepsTheFocusWithTheRangeMessage)
{
    auto card = Card(700);
    card->ShowPage(ctbAgreements);
    // The second index 0 is the discount stored as DiscountAll, as the query at the end shows. The
    // first index 1 is the set used for company 700; the credit and allotment tests address the
    // same set.
    QLineEdit* all = card->AgreementsPage().Discounts[1][0];
    all->setFocus();
    all->selectAll();
    // The existing text is selected first so that the typing replaces it. 150 lies above the upper
    // limit of 100, and the Tab that follows is what sets off the check.
    QTest::keyClicks(all, QStringLiteral("150"));
    QTest::keyClick(all, Qt::Key_Tab);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Only numbers between 0 and 100 are valid")});
    all->selectAll();
    QTest::keyClicks(all, QStringLiteral("12.5"));
    // Focus leaves the field before the click, so the check on leaving it sees 12.5, which is in
    // range, and the save then works with an accepted value.
    card->ButtonUpdateCustomer->setFocus();
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    // The discount is kept per customer and hotel, so it is looked up for the hotel the card has
    // chosen. A query by customer number alone could meet the row of another hotel.
    QSqlQuery q = db.Exec(QStringLiteral("SELECT DiscountAll FROM CustomerFieldsPerHotel WHERE CustomerNumber = 700"
                                         " AND HotelNumber = %1")
                              .arg(card->XX().SelectedHotelNumber()));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 12.5);
    card->close();
}

TEST_F(CardAgreementsWindow, ACountryWithoutAFlagPictureShowsTheCommonFlag)
{
    const TCurrencyData data(QStringLiteral("XQ"), 999);
    // QPixmap has no comparison of its own, so both flags are turned into images, which compare by
    // content. The height check after it rules out that two empty pictures were found equal.
    EXPECT_EQ(data.Flag().toImage(), TCurrencyData::CommonFlag().toImage());
    EXPECT_GT(data.Flag().height(), 0);
}

// One stored number, CreditMax, is edited in different forms depending on a setting. Each case
// gives the form, the value loaded, whether the page is shown, what the user does and what must be
// stored. For example, with the box form a loaded 5000 shows as ticked, and one click stores 0.
TEST_F(CardAgreementsWindow, TheCreditMaximumIsStoredInTheFormOfItsSettingAndOnlyOnceItsPageWasShown)
{
    // The amount is typed exactly as the program formats it, so the test does not depend on the
    // separators in use.
    const QString amount = TString::FormatPrice(2, TCurrency::FromDouble(2500.5));
    const struct {
        const char* Name;
        TCreditMaxType Type;
        double Loaded;
        bool Shown;
        std::function<void(TCardAgreementsPage&)> Act;
        double Stored;
    } cases[] = {
        {"box ticked", cmtBool, 0, true, [](TCardAgreementsPage& A) { A.cbHasCredit[1]->click(); }, 1},
        {"box unticked", cmtBool, 5000, true, [](TCardAgreementsPage& A) { A.cbHasCredit[1]->click(); }, 0},
        {"amount typed", cmtMoney, 0, true,
         [&](TCardAgreementsPage& A) {
             A.EditMaxCredit[1]->selectAll();
             QTest::keyClicks(A.EditMaxCredit[1], amount);
         },
         2500.5},
        {"amount shown and kept", cmtMoney, 5000, true, [](TCardAgreementsPage&) {}, 5000},
        {"page never shown", cmtMoney, 5000, false, [](TCardAgreementsPage&) {}, 5000},
        {"form unused", cmtUnused, 5000, true, [](TCardAgreementsPage&) {}, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditMaxType, c.Type, 0));
        // The setting was written behind the settings cache, so the cache is cleared before the
        // card reads it. Setting and loaded value must both be in place before Card() is called.
        THotelSetupTX::CacheClear(true);
        db.Exec(QStringLiteral("UPDATE Customer SET CreditMax = %1 WHERE CustomerNumber = 700").arg(c.Loaded));
        auto card = Card(700);
        TCardAgreementsPage& page = card->AgreementsPage();
        if (c.Shown) {
            card->ShowPage(ctbAgreements);
            EXPECT_EQ(page.LabelMaxCredit[1]->text(),
                      c.Type == cmtBool ? QStringLiteral("Has credit:") : page.LabelMaxCredit[1]->text());
            // Traced through the cases: the box form gives unticked for 0 and ticked for 5000, the
            // unused form is ticked for 5000, and the money form leaves the box unticked because
            // the amount stands in the edit field.
            EXPECT_EQ(page.cbHasCredit[1]->isChecked(), c.Type != cmtMoney && c.Loaded != 0);
            if (c.Type == cmtMoney) {
                EXPECT_EQ(page.EditMaxCredit[1]->text(), TString::FormatPrice(2, TCurrency::FromDouble(c.Loaded)));
            }
        }
        // For the page that was never shown this does nothing, and the loaded 5000 has to survive
        // the save. A save that read the untouched widgets of such a page would overwrite it.
        c.Act(page);
        // The save is called directly because its return value tells whether it went through. On
        // failure the recorded messages explain why, and the remaining cases are not run.
        ASSERT_TRUE(card->ButtonSaveAndFinishClick(cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_DOUBLE_EQ(Column("CreditMax", 700).toDouble(), c.Stored);
        card->close();
    }
}

TEST_F(CardAgreementsWindow, TheCurrencyListStartsOnTheInstallationsCountryAndTheChoiceIsSaved)
{
    // Clearing each currency name first leaves exactly two countries with one, so the count of 2
    // below proves that countries without a currency name are not listed. Country 45 already
    // exists through WithDenmark() in SetUp.
    db.Exec("UPDATE Countries SET CurrencyName = NULL");
    db.Exec("UPDATE Countries SET CurrencyName = 'Danish krone' WHERE CountryNumber = 45");
    db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CurrencyName, CountryGroupNumber,"
            " MarkAsDeleted) VALUES (9001, 'XQ', 'Testland', 'Test crown', 0, 0)");
    // The shared country data is closed and opened again so that the card works with the rows just
    // changed and not with those read before.
    TCountryFX::Shared().Close();
    TCountryFX::Shared().Open();
    auto card = Card(700);
    card->ShowPage(ctbAgreements);
    QComboBox* currencies = card->AgreementsPage().cbxCurrency;
    ASSERT_EQ(currencies->count(), 2);
    EXPECT_EQ(currencies->currentText(), QStringLiteral("Danish krone")) << "a customer without a currency";
    currencies->setCurrentIndex(currencies->findText(QStringLiteral("Test crown")));
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user. Without this line a handler connected to activated() would not run.
    emit currencies->activated(currencies->currentIndex());
    ASSERT_TRUE(card->ButtonSaveAndFinishClick(cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The currency is stored as the number of the country it belongs to, here 9001, and not by its
    // name.
    EXPECT_EQ(Column("CurrencyNumber", 700), QStringLiteral("9001"));
    card->close();

    // A second card has to find the choice in the database, which proves loading as well as
    // saving.
    auto again = Card(700);
    again->ShowPage(ctbAgreements);
    EXPECT_EQ(again->AgreementsPage().cbxCurrency->currentText(), QStringLiteral("Test crown"));
    again->close();
}

TEST_F(CardAgreementsWindow, TheCaptionsFollowTheSettingsOrKeepTheirOwnTexts)
{
    {
        // The block destroys the first card before the settings change. It shows the captions used
        // when no setting gives another text.
        auto card = Card(700);
        EXPECT_EQ(card->lblPOS->text(), QStringLiteral("P.O.S.:"));
        EXPECT_EQ(card->LabelIATANumber->text(), QStringLiteral("IATA no.:"));
        card->close();
    }
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsChoseNameOfOtherProduct1, QStringLiteral("Parking"), 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsChoseNameOfOtherProduct2, QStringLiteral("Sauna"), 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHeaderPOS, QStringLiteral("outlet"), 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHeaderIATA, QStringLiteral("Agency code"), 0));
    // Both captions and product names come from settings, so the cache is emptied before the
    // second card is made.
    THotelSetupTX::CacheClear(true);
    auto card = Card(700);
    EXPECT_EQ(card->AgreementsPage().LabelOtherProduct[0]->text(), QStringLiteral("Parking:"));
    EXPECT_EQ(card->AgreementsPage().LabelOtherProduct[1]->text(), QStringLiteral("Sauna:"));
    // The setting holds "outlet" while the caption reads "Outlet:". The first letter is raised and
    // a colon is added, so a setting should be stored without its own colon.
    EXPECT_EQ(card->lblPOS->text(), QStringLiteral("Outlet:"));
    EXPECT_EQ(card->LabelIATANumber->text(), QStringLiteral("Agency code:"));
    card->close();
}

TEST_F(CardAllotmentsWindow, TicksOfTheDialogAreWrittenByTheCardsSave)
{
    // The period runs from 2000 to 2999, so the allotment is current on whatever day the test
    // runs.
    db.Exec("INSERT INTO Allotments (AllotmentNumber, Name, Description, StartDate, EndDate, Active)"
            " VALUES (1, 'Fair', 'Fair', '20000101', '29991231', 1)");
    auto card = Card(700);
    // The allotment belongs to the hotel the card's selector has chosen.
    const int hotelNumber = card->XX().SelectedHotelNumber();
    // An allotment is tied to a hotel through the customer record that carries its HotelNumber,
    // not through the hotel number itself. If no customer carries the chosen number, record 900 is
    // added for it; the lowest matching customer number is then used for the tie.
    if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE HotelNumber = %1").arg(hotelNumber)) == 0)
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, HotelNumber,"
                               " MarkAsDeleted) VALUES (900, 7, 'Harbour Hotel', %1, 0)")
                    .arg(hotelNumber));
    const int hotel = Scalar(
        QStringLiteral("SELECT MIN(CustomerNumber) FROM Customer WHERE HotelNumber = %1").arg(hotelNumber));
    db.Exec(QStringLiteral("INSERT INTO AllotmentHotelXTAB (AllotmentNumber, HotelCustomerNumber) VALUES (1, %1)")
                .arg(hotel));
    card->ShowPage(ctbAgreements);
    bool seen = false;
    // The click on the button does not return while the modal dialog is open, so the answer is
    // queued beforehand and runs inside the dialog's own event loop. An ASSERT in here leaves only
    // the lambda, which is why seen is checked again outside.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmCustomerAllotments*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        ASSERT_EQ(dialog->grdCustumerAllotments->rowCount(), 1);
        dialog->grdCustumerAllotments->item(0, 4)->setCheckState(Qt::Checked);
        QTest::mouseClick(dialog->bbSaveClose, Qt::LeftButton);
    });
    QTest::mouseClick(card->AgreementsPage().btnAllotments[1], Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(card->XX().SomethingChange());
    // The ticks wait on the page, kept apart by hotel number, and are reported as pending there
    // while the table is still empty.
    EXPECT_TRUE(card->AgreementsPage().Allotments().Pending(hotelNumber));
    EXPECT_EQ(card->AgreementsPage().Allotments().Rows(hotelNumber).size(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerAllotmentsXTab"), 0) << "nothing before the save";
    EXPECT_TRUE(card->ButtonSaveAndFinishClick(cscSave));
    QSqlQuery after = db.Exec("SELECT CustomerNumber, AllotmentNumber FROM CustomerAllotmentsXTab");
    ASSERT_TRUE(after.next());
    EXPECT_EQ(after.value(0).toInt(), 700);
    EXPECT_EQ(after.value(1).toInt(), 1);
    card->close();
}

} // namespace vendrix

namespace vendrix {

// The import dialog's two steps answered as a person would: the first file
// chosen with OK, the cut taken with OK.
TEST_F(CardPicturesWindow, APictureLoadedFromTheImportFolderReplacesTheTypeIconAndIsSaved)
{
    // The picture is twice as wide as high. With the largest side set to 200, its 1000 by 500
    // pixels must come out as 200 by 100, the size checked both on the page and in the stored
    // bytes.
    QTemporaryDir folder;
    QImage wide(1000, 500, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    ASSERT_TRUE(wide.save(folder.filePath(QStringLiteral("guest.bmp")), "BMP"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsImportFileLocation, folder.path(), 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCustomerMaxPictureSize, 200, 0));
    auto card = Card(500);
    TCardPicturePage& page = card->PicturePage();
    // The cache key identifies the content of a pixmap, so a changed key later proves that another
    // picture is shown without comparing pixels.
    const qint64 typeIcon = page.Image52->pixmap().cacheKey();
    EXPECT_FALSE(page.Image52->pixmap().isNull()) << "a guest without a picture shows the guest icon";
    QTest::mouseClick(page.Image52, Qt::LeftButton);
    EXPECT_EQ(card->pcCustomer->currentIndex(), int(ctbPicture));
    EXPECT_FALSE(page.FrmPictureImport1->ButtonDeletePicture->isVisible());

    int steps = 0;
    // The import dialog blocks the click that opens it, so a repeating timer plays the user from
    // within the dialog's event loop. It must be running before the load button is clicked.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&steps] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* load = qobject_cast<TLoadPictureFrm*>(w);
            if (!load || !load->isVisible())
                continue;
            // The step counter lets each stage be answered once although the timer keeps firing
            // every 20 ms. The files have to come first; the image panel is answered only when
            // steps is 1, and after that the timer finds nothing more to do.
            if (load->PanelFiles->isVisible() && steps == 0) {
                ++steps;
                QListWidgetItem* first = load->lbFiles->item(0);
                QTest::mouseClick(load->lbFiles->viewport(), Qt::LeftButton, {},
                                  load->lbFiles->visualItemRect(first).center());
                QTest::mouseClick(load->BitBtnOK, Qt::LeftButton);
            } else if (load->PanelImage->isVisible() && steps == 1) {
                ++steps;
                EXPECT_TRUE(load->ScrollBarZoom->isVisible());
                EXPECT_EQ(load->LabelMinZoom->text(), QStringLiteral("40%"));
                QTest::mouseClick(load->btnSave, Qt::LeftButton);
            }
        }
    });
    driver.start(20);
    QTest::mouseClick(page.FrmPictureImport1->ButtonLoadPicture, Qt::LeftButton);
    driver.stop();
    // Two steps prove that both stages of the dialog really appeared. Had one been skipped, the
    // checks below could not tell why the picture was missing.
    EXPECT_EQ(steps, 2);
    ASSERT_TRUE(page.Picture().HasPicture());
    EXPECT_EQ(page.Picture().Picture().size(), QSize(200, 100));
    EXPECT_NE(page.Image52->pixmap().cacheKey(), typeIcon) << "the picture replaces the icon at once";
    EXPECT_TRUE(page.FrmPictureImport1->ButtonDeletePicture->isVisible());

    // Three clicks on the smoker icon bring it round to where it started.
    const int before = page.imgSmoker->property("SmokerStatus").toInt();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(page.imgSmoker, Qt::LeftButton);
    EXPECT_EQ(page.imgSmoker->property("SmokerStatus").toInt(), before);

    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    QString type;
    QByteArray bytes;
    // Read back through the picture store and not from the page. The file chosen was a BMP, but
    // the stored type is JPEG, so the picture is encoded anew on its way to the database.
    ASSERT_TRUE(TCustomerPictureFX::Get(TXState::GetDefaultState(), 500, type, bytes));
    EXPECT_EQ(type, QStringLiteral("JPEG"));
    EXPECT_EQ(CardPictureFromBytes(type, bytes).size(), QSize(200, 100));
    card->close();
}

} // namespace vendrix

namespace vendrix {

namespace {

// Adds rooms with different owners to the base data. A test queues the answer with AnswerDialog(),
// clicks the button that opens the dialog, compares the grid through Shown() and the table through
// Owners(), and so sees when a change is only on screen.
class CustomerRoomsWindow : public CardPagesForm {
protected:
    void SetUp() override
    {
        // The base has to run first, since the settings and the rooms need its database. The login
        // split of 35 set here is the percentage that a newly assigned room shows in the tests
        // below.
        CardPagesForm::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsExternalOwners, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsTimeShare, 0, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsLoginSplit, QStringLiteral("35"), 0));
        // 101 is the company's, 102 and 104 are free (104 still carries a type), 103 is another owner's.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, CustomerNumber, OwnerSettlementType,"
                " OwnerSettlementPercent) VALUES (1, 101, 0, 700, 0, 0), (2, 102, 0, NULL, 0, 0),"
                " (3, 103, 0, 500, 1, 20), (4, 104, 0, 0, 3, 0)");
    }
    // Answers the check-list dialog once it shows: ticks the rooms numbered ATick
    // and presses OK, or Cancel.
    void AnswerDialog(QStringList ATick, bool AOk, QStringList* AListed = nullptr)
    {
        // Must be called before the click that opens the dialog, because that click blocks. The
        // timer lives on the heap since this function returns before it fires, and the lambda
        // copies its arguments for the same reason. AListed is copied only as a pointer, so the
        // caller's list must still exist then.
        auto* driver = new QTimer;
        QObject::connect(driver, &QTimer::timeout, [=] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<TfrmAvailableCustomerRooms*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Stopped before the dialog is answered so that no second tick can answer it
                // again. deleteLater() is needed because the timer is still inside its own signal
                // here.
                driver->stop();
                driver->deleteLater();
                for (int i = 0; i < dialog->clbAvailableRooms->count(); ++i) {
                    const QString number = dialog->clbAvailableRooms->item(i)->text();
                    // The room numbers are collected in the order of the dialog, ticked or not, so
                    // a test can check which rooms were offered and how they were sorted.
                    if (AListed)
                        *AListed << number;
                    if (ATick.contains(number))
                        dialog->clbAvailableRooms->SetChecked(i, true);
                }
                QTest::mouseClick(AOk ? dialog->btnOk : dialog->btnCancel, Qt::LeftButton);
            }
        });
        driver->start(20);
    }
    QString Owners()
    {
        QStringList rows;
        // Each room becomes number:owner/type/percent, for example 103:500/1/20. COALESCE turns a
        // missing owner into 0, so room 102 with NULL and room 104 with 0 read alike; both count
        // as free.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Number, COALESCE(CustomerNumber, 0), OwnerSettlementType,"
                                             " OwnerSettlementPercent FROM Rooms ORDER BY Number"));
        while (q.next())
            rows << QStringLiteral("%1:%2/%3/%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toDouble());
        return rows.join(QLatin1Char(' '));
    }
    static QStringList Shown(TfrmCustomerRooms* AFrame)
    {
        QStringList rows;
        QAbstractItemModel* model = AFrame->cxGridCustomerRooms->model();
        TRowSet* rooms = AFrame->dsCustomerRooms->Rows();
        // Fields are looked up by name and then mapped to their grid column, so the helper does
        // not depend on the order of the columns.
        const int number = AFrame->dsCustomerRooms->ColumnOfField(rooms->FieldIndex(QStringLiteral("Number")));
        const int type = AFrame->dsCustomerRooms->ColumnOfField(
            rooms->FieldIndex(QStringLiteral("OwnerSettlementType")));
        const int value = AFrame->dsCustomerRooms->ColumnOfField(
            rooms->FieldIndex(QStringLiteral("OwnerSettlementPercent")));
        for (int r = 0; r < model->rowCount(); ++r) {
            // The visible wording is made by the column's delegate and is not in the model, so it
            // is asked for here with the C locale to keep the decimal point fixed. Both columns
            // need a delegate of their own, as itemDelegateForColumn() gives null otherwise.
            const auto text = [&](int AColumn) {
                return static_cast<QStyledItemDelegate*>(AFrame->cxGridCustomerRooms->itemDelegateForColumn(AColumn))
                    ->displayText(model->index(r, AColumn).data(), QLocale::c());
            };
            // An empty type text leaves its two separators side by side, so room 101 reads "101",
            // two spaces and "0.00". A room settled by percentage reads "102 Percentage 35.00".
            rows << model->index(r, number).data().toString() + QLatin1Char(' ') + text(type) + QLatin1Char(' ')
                        + text(value);
        }
        return rows;
    }
};

} // namespace

// The page by mouse: a free room added (settled by the settings), Cancel, a room
// ticked for removal taken away, and only the card's save writes the rooms.
TEST_F(CustomerRoomsWindow, RoomsAddedAndRemovedInTheDialogAreWrittenByTheSave)
{
    auto card = Card(700);
    ASSERT_TRUE(card->pcCustomer->isTabVisible(ctbRooms));
    card->pcCustomer->setCurrentIndex(ctbRooms);
    QApplication::processEvents();
    TfrmCustomerRooms* frame = card->frmCustomerRooms;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Shown(frame), QStringList{QStringLiteral("101  0.00")}) << "no type shows the empty text";

    QStringList listed;
    // Both offered rooms are ticked, but only 102 is taken. Room 104 carries settlement type 3,
    // and a room that already has a type is not assigned.
    AnswerDialog({QStringLiteral("102"), QStringLiteral("104")}, true, &listed);
    QTest::mouseClick(frame->btnAddRoom, Qt::LeftButton);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("102"), QStringLiteral("104")})) << "the free rooms, by number";
    EXPECT_EQ(Shown(frame), (QStringList{QStringLiteral("101  0.00"), QStringLiteral("102 Percentage 35.00")}))
        << "104 carries a type and stays free";
    EXPECT_TRUE(card->XX().SomethingChange());

    // The room is ticked before Cancel is pressed, so the unchanged count of 2 proves that the
    // tick itself is thrown away.
    AnswerDialog({QStringLiteral("101")}, false);
    QTest::mouseClick(frame->btnRemoveRoom, Qt::LeftButton);
    EXPECT_EQ(Shown(frame).size(), 2) << "Cancel changes no room";

    listed.clear();
    AnswerDialog({QStringLiteral("101")}, true, &listed);
    QTest::mouseClick(frame->btnRemoveRoom, Qt::LeftButton);
    // The removal list already holds 102, which is not saved yet, so it is built from the rooms
    // shown on the card and not from the table.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
    EXPECT_EQ(Shown(frame), QStringList{QStringLiteral("102 Percentage 35.00")}) << "the ticked room is removed";
    EXPECT_EQ(Owners(), QStringLiteral("101:700/0/0 102:0/0/0 103:500/1/20 104:0/3/0")) << "nothing written yet";

    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // Compared with the state before the save only two rooms differ: 101 lost its owner, and 102
    // went from 0/0/0 to 700/1/35. Rooms 103 and 104 prove that the save leaves unconcerned rooms
    // alone.
    EXPECT_EQ(Owners(), QStringLiteral("101:0/0/0 102:700/1/35 103:500/1/20 104:0/3/0"));
    card->close();
}

// The settings decide the terms of an assigned room; a room with a type is left.
TEST_F(CustomerRoomsWindow, AnAssignedRoomIsSettledByTheTimeShareSetting)
{
    struct Case {
        int TimeShare;
        const char* LoginSplit;
        int TypeBefore;
        bool Assigned;
        int Type;
        // With time share off a room of type 0 becomes type 1 with the 35 of the login split. With
        // time share on it becomes type 2 with value 0. A room that already has type 4 is refused
        // and keeps its owner 0, type and value.
        double Value;
    } const cases[] = {{0, "35", 0, true, 1, 35}, {1, "35", 0, true, 2, 0}, {0, "35", 4, false, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TimeShare * 10 + c.TypeBefore);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsTimeShare, c.TimeShare, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsLoginSplit, QString::fromLatin1(c.LoginSplit), 0));
        TRowSet rooms({{QStringLiteral("CustomerNumber"), ftInteger},
                       {QStringLiteral("OwnerSettlementType"), ftInteger},
                       {QStringLiteral("OwnerSettlementPercent"), ftFloat}});
        rooms.LoadRow({0, c.TypeBefore, 0.0});
        // The row set exists only in memory and holds a single row. First() puts the cursor on it,
        // since AssignCustomerRoom() works on the current row and takes no room number.
        rooms.First();
        EXPECT_EQ(AssignCustomerRoom(rooms, 700), c.Assigned);
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("CustomerNumber")).toInt(), c.Assigned ? 700 : 0);
        EXPECT_EQ(rooms.FieldByName(QStringLiteral("OwnerSettlementType")).toInt(), c.Type);
        EXPECT_DOUBLE_EQ(rooms.FieldByName(QStringLiteral("OwnerSettlementPercent")).toDouble(), c.Value);
    }
}

// A mediator of the same customer keeps the first one; another customer's replaces it.
TEST_F(CustomerRoomsWindow, TheFrameKeepsItsMediatorForTheSameCustomer)
{
    TfrmCustomerRooms frame;
    TCustomerMX first;
    first.SetCustomerNumber(700);
    TCustomerMX same;
    same.SetCustomerNumber(700);
    TCustomerMX other;
    other.SetCustomerNumber(900);
    frame.SetCustomerMX(&first);
    frame.SetCustomerMX(&same);
    // The addresses are compared, so a frame that took over the second mediator would fail even
    // though both stand for customer 700. The one grid row is room 101.
    EXPECT_EQ(frame.CustomerMX(), &first);
    EXPECT_EQ(frame.dsCustomerRooms->rowCount(), 1);
    frame.SetCustomerMX(&other);
    EXPECT_EQ(frame.CustomerMX(), &other);
    EXPECT_EQ(frame.dsCustomerRooms->rowCount(), 0) << "a customer without rooms shows an empty grid";
}

} // namespace vendrix

namespace vendrix {

namespace {

using CardOnlineTabsWindow = CardPagesForm;

} // namespace

// A sales channel's page by mouse: a location ticked (a click on its name edits
// nothing), a rate mode chosen and the availability left to the defaults; the
// save writes the modes and the ticked locations.
TEST_F(CardOnlineTabsWindow, TheModesAndTickedLocationsOfTheOnlinePageAreWrittenByTheSave)
{
    // The online columns are left out of the insert and stay NULL, which the page must show as the
    // default. Old town has sort number 1 and Harbour 2, so Old town takes row 0 although its id
    // is higher, and the stored tick of Harbour is found in row 1.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
            " MarkAsDeleted, HotelNumber) VALUES (800, 7, 'Fjord Hotel', 45, 310, 0, 8)");
    db.Exec("INSERT INTO Location (Id, LocationName, LocationDescription, ExternalId, SortNumber)"
            " VALUES (1, 'Harbour', 'By the quay', 11, 2), (2, 'Old town', '', 12, 1)");
    db.Exec("INSERT INTO LocationCustomerXTab (FKCustomerNumber, FKLocationID) VALUES (800, 1)");
    auto card = Card(800);
    TCardOnlinePages& online = card->OnlinePages();
    EXPECT_TRUE(online.cbxOnlineRatesDefault->isChecked()) << "no stored mode is the default";
    EXPECT_FALSE(online.rbOnlineRates[1]->isEnabled());
    card->pcCustomer->setCurrentIndex(ctbOnline);
    QApplication::processEvents();
    QTableWidget* grid = online.grdLocations;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Old town")) << "by the locations' sort number";
    EXPECT_EQ(grid->item(1, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(grid->item(1, 0)->toolTip(), QStringLiteral("By the quay"));
    EXPECT_FALSE(card->XX().SomethingChange());

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    // An open cell editor would be a line edit inside the grid. Finding none after a double click
    // proves that the name column is read-only.
    EXPECT_EQ(grid->findChild<QLineEdit*>(), nullptr) << "the name is not edited";
    EXPECT_FALSE(online.Locations().LocationsChanged());
    const QRect tick = grid->visualItemRect(grid->item(0, 2));
    // The check mark is drawn at the left edge of the cell, so the click goes 10 pixels in from
    // the left. A click at the centre would miss the box and change nothing.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(tick.left() + 10, tick.center().y()));
    EXPECT_EQ(grid->item(0, 2)->checkState(), Qt::Checked);
    EXPECT_TRUE(online.Locations().LocationsChanged());
    EXPECT_TRUE(card->XX().SomethingChange());

    // The order matters: the mode buttons are disabled while the default box is ticked, so it is
    // unticked first. The availability box is left alone and its column must stay NULL.
    QTest::mouseClick(online.cbxOnlineRatesDefault, Qt::LeftButton);
    QTest::mouseClick(online.rbOnlineRates[2], Qt::LeftButton);
    QTest::mouseClick(online.cbxPaymentAtCheckin, Qt::LeftButton);
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Column("OnlineRates", 800), QStringLiteral("2"));
    EXPECT_EQ(Column("OnlineAvailability", 800), QStringLiteral("NULL")) << "the default stays unset";
    // A boolean column may come back as 1 or as true depending on the database driver, so both
    // texts are accepted.
    EXPECT_TRUE((QStringList{QStringLiteral("1"), QStringLiteral("true")}).contains(Column("PaymentAtCheckin", 800)));
    // One tick was stored before and one was added, so 2 shows that the save keeps the old
    // location and does not write it twice.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LocationCustomerXTab WHERE FKCustomerNumber = 800")), 2);
    card->close();
}

// The loyalty page shows the member read-only, and stays empty and enabled when
// the chosen hotel is not of the chain.
TEST_F(CardOnlineTabsWindow, TheLoyaltyPageShowsTheMemberOnlyForTheChainsHotels)
{
    // The birth date is left out of the member row, so its field must stay empty even when the
    // member is shown.
    db.Exec("INSERT INTO BestWestern (BWR_ID, BWR_CustomerID, BWR_CreationDate, BWR_Status, BWR_Tier, BWR_Points,"
            " BWR_NightsToNextTier, BWR_NightsToMaintainTier) VALUES (41, 'BW-0041', '2026-03-02 00:00:00', 5,"
            " 'Gold', 1200, 4, 0)");
    db.Exec("UPDATE Customer SET BestWestern = 41 WHERE CustomerNumber = 500");
    for (const bool chain : {false, true}) {
        SCOPED_TRACE(chain);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsBestWestern, chain, 0));
        auto card = Card(500);
        TCardOnlinePages& pages = card->OnlinePages();
        // Called directly, so the fields are filled without the loyalty tab having to be opened.
        pages.DisplayBestWestern();
        EXPECT_EQ(pages.edtBWRCustomerID->text(), chain ? QStringLiteral("BW-0041") : QString());
        // The fields are locked only when they show a member. For a hotel outside the chain the
        // number stays empty and the field enabled, although the customer is tied to member 41.
        EXPECT_EQ(pages.edtBWRCustomerID->isEnabled(), !chain);
        EXPECT_EQ(pages.edtDateOfBirth->text(), QString()) << "a member without a birth date";
        if (chain) {
            EXPECT_EQ(pages.cbxBWRStatus->currentText(), QStringLiteral("Inactive"));
            EXPECT_EQ(pages.edtBWRTierLevel->text(), QStringLiteral("Gold"));
            EXPECT_EQ(pages.edtBWRPoints->text(), QStringLiteral("1200"));
            EXPECT_FALSE(pages.edtBWRProfileCreated->text().isEmpty());
        }
        card->close();
    }
}

} // namespace vendrix

namespace vendrix {

namespace {

// Tests of this group have to answer questions, so the recording prompter is replaced by one that
// takes its replies from Answering.Answers. They must look at Answering.Messages, as Prompter no
// longer receives anything.
class CardChannelPages : public CardPagesForm {
protected:
    void SetUp() override
    {
        CardPagesForm::SetUp();
        // Must follow the base SetUp, which installs its own prompter and would otherwise replace
        // this one. The base TearDown clears whichever is installed.
        TDialog::SetPrompter(&Answering);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
                " MarkAsDeleted) VALUES (800, 7, 'Fjord Channel', 45, 310, 0)");
    }
    QString Accounts()
    {
        // Accounts come first as requestor/customer, then send actions as a, requestor, colon and
        // action type. The text "5/500 a5:1 a5:2" is one account with two actions. Both queries
        // are sorted so that the text can be compared as a whole.
        QStringList rows;
        QSqlQuery q = db.Exec("SELECT RequestorID, CustomerID FROM CustomerOTA WHERE CustomerNumber = 800"
                              " ORDER BY RequestorID");
        while (q.next())
            rows << QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        QSqlQuery a = db.Exec("SELECT FKRequestorId, ActionType FROM CustomerOTAAction WHERE FKCustomerNumber = 800"
                              " ORDER BY FKRequestorId, ActionType");
        while (a.next())
            rows << QStringLiteral("a%1:%2").arg(a.value(0).toInt()).arg(a.value(1).toInt());
        return rows.join(QLatin1Char(' '));
    }
    TScriptedPrompter Answering;
};

using CardOnlineTabsRequestors = CardChannelPages;
using CardOnlineTabsLetter = CardChannelPages;
using CardOnlineTabsLongStay = CardChannelPages;

// The channel area's image selector, recording what it was asked.
class TImageChannel : public ICardChannelAccounts {
public:
    struct TSelector : ICardImageSelector {
        // A plain pointer back to the channel that made the selector, which therefore has to
        // outlive it. The image tests ensure that by declaring the channel before the card.
        TImageChannel* Channel = nullptr;
        void Execute(int AObjectNumber, int AHotelNumber) override
        {
            Channel->Shown << QStringLiteral("%1@%2").arg(AObjectNumber).arg(AHotelNumber);
        }
    };
    bool Available() const override { return true; }
    bool OTARequestorDialog(TCustomer2MX&, bool, TCardAccountWrite&) override { return false; }
    std::unique_ptr<ICardImageSelector> HotelImageSelector(QWidget* AOwner, int AHotelNumber) override
    {
        // Making and showing are recorded in separate lists, which lets a test prove that one
        // selector served several clicks. The owner is noted by its object name, and a missing
        // owner leaves it empty.
        Made << QStringLiteral("%1 over %2").arg(AHotelNumber).arg(AOwner ? AOwner->objectName() : QString());
        auto selector = std::make_unique<TSelector>();
        selector->Channel = this;
        return selector;
    }
    QStringList Made;
    QStringList Shown;
};

class CardOnlineTabsImages : public CardChannelPages {
protected:
    void TearDown() override
    {
        // The installed channel is global, so it is removed before the next test can meet it.
        // Customer 800 is not among the locks the base releases and is unlocked here as well.
        TCardChannelAccounts::Install(nullptr);
        TLockedCustomersFX::Unlock(800);
        CardChannelPages::TearDown();
    }
    // The card on its online page.
    std::unique_ptr<TKunde> OnlineCard(int ACustomer)
    {
        auto card = Card(ACustomer);
        // The tab is chosen and the events are run before the card is handed over, because
        // isVisible() and the clicks of these tests need the page to be showing.
        card->pcCustomer->setCurrentIndex(ctbOnline);
        QApplication::processEvents();
        return card;
    }
};

} // namespace

// The requestors of a sales channel: listed with their names, No deletes
// nothing, Yes takes the focused one off the list, and only the save removes it
// with its send actions. Without the channel area no dialog is offered.
TEST_F(CardOnlineTabsRequestors, ADeletedRequestorIsRemovedWithItsActionsByTheSave)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOTAEnabled, true, 0));
    db.Exec("INSERT INTO OTARequestor (RequestorID, CompanyName, ID) VALUES (5, 'Booker', 'BK5'),"
            " (6, 'Travelnet', 'TN6')");
    db.Exec("INSERT INTO CustomerOTA (CustomerID, CustomerNumber, RequestorID, AvailabilityID, AvailabilityType,"
            " FK_DefaultProductNumber, HotelCode) VALUES (500, 800, 5, 0, 0, 1, 'FJ1'), (500, 800, 6, 0, 0, 1, 'FJ2')");
    // Requestor 5 has two send actions and requestor 6 has one. Deleting 5 must take exactly its
    // own two along and leave the single one of 6.
    db.Exec("INSERT INTO CustomerOTAAction (ActionGroup, ActionType, FKCustomerId, FKCustomerNumber, FKRequestorId)"
            " VALUES (1, 1, 500, 800, 5), (1, 2, 500, 800, 5), (1, 1, 500, 800, 6)");
    auto card = Card(800);
    ASSERT_TRUE(card->pcCustomer->isTabVisible(ctbOTA));
    card->pcCustomer->setCurrentIndex(ctbOTA);
    QApplication::processEvents();
    TCardOnlinePages& pages = card->OnlinePages();
    QTableWidget* grid = pages.OTACustomerGrid;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("FJ1"));
    EXPECT_TRUE(grid->item(0, 1)->text().contains(QStringLiteral("Berg"))) << grid->item(0, 1)->text().toStdString();
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("TN6"));
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("Travelnet"));
    EXPECT_FALSE(pages.OTARequestorInsertButton->isEnabled()) << "no channel area, no dialog";
    EXPECT_FALSE(pages.OTARequestorEditButton->isEnabled());
    EXPECT_FALSE(card->XX().SomethingChange());

    // The click puts the focus on the row of FJ1. The delete button works on the focused row, so
    // this decides that requestor 5 is meant.
    ClickCell(grid, 0, 0);
    Answering.Answers = {mrNo};
    QTest::mouseClick(pages.OTARequestorDeleteButton, Qt::LeftButton);
    // value(0) gives an empty text when no message came, so a missing question fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(Answering.Messages.value(0), QStringLiteral("Do you want to delete the Requestor?"));
    EXPECT_EQ(grid->rowCount(), 2) << "No deletes nothing";
    EXPECT_FALSE(card->XX().SomethingChange());

    Answering.Answers = {mrYes};
    QTest::mouseClick(pages.OTARequestorDeleteButton, Qt::LeftButton);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("FJ2"));
    EXPECT_TRUE(card->XX().SomethingChange());
    EXPECT_EQ(Accounts(), QStringLiteral("5/500 6/500 a5:1 a5:2 a6:1")) << "nothing written before the save";

    // The two delete questions are dropped here so that the check after the save sees only what
    // the save itself reports.
    Answering.Messages.clear();
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Accounts(), QStringLiteral("6/500 a6:1"));
    card->close();
}

// The hotel images of a sales channel: the channel's selector is made on the
// first click for the hotel chosen then and kept, each click shows it for the
// channel and the hotel chosen at that moment; other customers have no images
// (nor locations), and without the channel area the button does nothing.
TEST_F(CardOnlineTabsImages, TheSelectorIsMadeOnceAndShownForTheHotelChosenAtEachClick)
{
    auto channel = std::make_shared<TImageChannel>();
    // Installed before the card is made, so that the card finds the channel area when it sets up
    // its buttons.
    TCardChannelAccounts::Install(channel);
    auto card = OnlineCard(800);
    TCardOnlinePages& online = card->OnlinePages();
    ASSERT_TRUE(online.btnImage->isVisible());
    ASSERT_TRUE(online.btnImage->isEnabled());
    // Two hotels to choose between on the card.
    QComboBox* hotels = card->cxHotelComboBox;
    // The test needs two entries whose data is a hotel number. Hotel 77 is added only when the
    // list is too short, and the numbers are read back from the list and not assumed.
    if (hotels->count() < 2)
        hotels->addItem(QStringLiteral("Second hotel"), 77);
    hotels->setCurrentIndex(0);
    const int first = hotels->itemData(0).toInt();
    const int second = hotels->itemData(1).toInt();
    QTest::mouseClick(online.btnImage, Qt::LeftButton);
    hotels->setCurrentIndex(1);
    QTest::mouseClick(online.btnImage, Qt::LeftButton);
    EXPECT_EQ(channel->Made, QStringList{QStringLiteral("%1 over %2").arg(first).arg(card->objectName())})
        << "made once, for the hotel of the first click, owned by the card";
    // The second click passes the second hotel to the selector made for the first, so the hotel
    // given at each showing counts and not the one it was made for.
    EXPECT_EQ(channel->Shown, (QStringList{QStringLiteral("800@%1").arg(first), QStringLiteral("800@%1").arg(second)}));
    EXPECT_FALSE(card->XX().SomethingChange()) << "the images are no edit of the card";
}

TEST_F(CardOnlineTabsImages, OnlyAStoredSalesChannelWithTheChannelAreaHasImages)
{
    struct Case {
        const char* Name;
        int Customer;
        bool ChannelArea;
        bool Visible;
        bool Enabled;
    } const cases[] = {
        {"a sales channel", 800, true, true, true},
        {"a sales channel without the channel area", 800, false, true, false},
        {"a guest", 500, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The recorder is created in each case, even where it is not installed, so the count of
        // shown selectors can be checked the same way and must stay 0 there.
        auto channel = std::make_shared<TImageChannel>();
        TCardChannelAccounts::Install(c.ChannelArea ? channel : nullptr);
        auto card = OnlineCard(c.Customer);
        TCardOnlinePages& online = card->OnlinePages();
        EXPECT_EQ(online.btnImage->isVisible(), c.Visible);
        EXPECT_EQ(online.grdLocations->isVisible(), c.Visible) << "the locations are a sales channel's too";
        EXPECT_EQ(online.btnImage->isEnabled(), c.Enabled);
        // The handler is called directly because a hidden or disabled button takes no click. It
        // shows that the handler itself refuses, and does not rely on the state of the button.
        online.btnImageClick();
        EXPECT_EQ(channel->Shown.size(), c.Enabled ? 1 : 0);
        card->close();
        // The card is destroyed before its lock is released, so the next case can open the same
        // customer afresh; the first two cases both use 800.
        card.reset();
        TLockedCustomersFX::Unlock(c.Customer);
    }
}

// The welcome letter without its template: the message, and a changed card is
// saved first when the user says so.
TEST_F(CardOnlineTabsLetter, WithoutTheTemplateTheLetterGivesTheMessageAfterTheSaveAsked)
{
    const QString missing = QStringLiteral("Could not generate Zavu Vizidiv Welcome Letter\r\nThe necessary letter "
                                           "template is physically not available");
    struct Case {
        bool Change;
        int Answer;
        const char* Saved;
        QStringList Messages;
    } const cases[] = {
        {false, mrOk, "Berg", {missing}},
        {true,
         mrNo,
         "Berg",
         {QStringLiteral("The customer has been modified\r\nSave changes before generating Zavu "
                         "Vizidiv Welcome Letter?"),
          missing}},
        {true,
         mrYes,
         "Bergman",
         {QStringLiteral("The customer has been modified\r\nSave changes before generating Zavu "
                         "Vizidiv Welcome Letter?"),
          missing}},
    };
    // A precondition of the test: on a machine where the template exists the letter would be
    // written and the expected message would not appear.
    ASSERT_FALSE(QFile::exists(WelcomeLetterTemplatePath()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Each case starts from the same name, so a value saved by one case cannot make the next
        // one pass or fail.
        db.Exec("UPDATE Customer SET LastName = 'Berg' WHERE CustomerNumber = 500");
        auto card = Card(500);
        if (c.Change) {
            card->edtLastName->setFocus();
            card->edtLastName->selectAll();
            QTest::keyClicks(card->edtLastName, QStringLiteral("Bergman"));
        }
        Answering.Messages.clear();
        Answering.Answers = {c.Answer};
        QTest::mouseClick(card->OnlinePages().btnWelcomeLetter, Qt::LeftButton);
        // The list is compared in order: the question about saving comes first and the missing
        // template second. Answering No skips only the save; the letter is still attempted and
        // Berg stays stored, while Yes stores Bergman.
        EXPECT_EQ(Answering.Messages, c.Messages);
        EXPECT_EQ(Column("LastName", 500), QString::fromLatin1(c.Saved));
        card->close();
    }
}

// The long-stay page hosts the receipts' frame: a new term typed there is
// written by the card's save and its id kept with the customer.
TEST_F(CardOnlineTabsLongStay, TheTermsOfTheFrameAreWrittenByTheSaveAndKeptWithTheCustomer)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsVeskLongStayEnable, true, 0));
    // The frame is made when its tab is first shown, so the receipts' forms have to be registered
    // before that.
    RegisterReceiptsForms();
    auto card = Card(500);
    ASSERT_TRUE(card->pcCustomer->isTabVisible(ctbVeskLongstay));
    EXPECT_FALSE(card->OnlinePages().LongStay().Shown()) << "made on the first showing";
    card->pcCustomer->setCurrentIndex(ctbVeskLongstay);
    QApplication::processEvents();
    auto* frame = qobject_cast<TFrameVeskLongstayInvoiceAutoSettings*>(
        card->OnlinePages().FrameVeskLongstayInvoiceAutoSettings1);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(card->OnlinePages().LongStay().Shown());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceAutoSetting")), 0) << "showing writes nothing";
    frame->NotificationDays()->setValue(9);
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(QLatin1Char('|')).toStdString();
    // The table was just proved empty, so the highest id is the row written by this save.
    const int id = Scalar(QStringLiteral("SELECT MAX(Id) FROM InvoiceAutoSetting"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NotificationDays FROM InvoiceAutoSetting WHERE Id = %1").arg(id)), 9);
    EXPECT_EQ(Column("FK_InvoiceAutoSettingId", 500), QString::number(id));
    card->close();
}

// Another hotel shown keeps the rooms changed and not yet written.
TEST_F(CustomerRoomsWindow, AnotherHotelKeepsTheRoomsChangedButNotWritten)
{
    TCustomerMX rooms;
    rooms.SetCustomerNumber(700);
    // The rooms were inserted for hotel 0, so this hotel has to be chosen for the list to hold
    // room 101.
    rooms.SetHotelNumber(0);
    TRowSet& list = rooms.CustomerRooms();
    // Puts the cursor on the room with RoomNumber 1, whose visible number is 101.
    // RemoveCustomerRoom() then acts on that current row.
    ASSERT_TRUE(list.Locate(QStringLiteral("RoomNumber"), {1}));
    RemoveCustomerRoom(list);
    ASSERT_TRUE(rooms.Changed());
    rooms.SetHotelNumber(1);
    EXPECT_TRUE(rooms.Changed()) << "the removal waits for the save";
    // The list is fetched again after the change of hotel and still counts one change, so the
    // pending removal was neither dropped nor doubled.
    EXPECT_EQ(rooms.CustomerRooms().ChangeCount(), 1);
}

} // namespace vendrix

namespace vendrix {

namespace {

class CardLoadingPayTV : public CardPagesForm {
protected:
    QString Rows()
    {
        // Each row reads type:watchable/charge, so 2:1/0 is type 2 with the first tick set and the
        // second not. A customer without rows gives an empty text.
        QStringList rows;
        QSqlQuery q = db.Exec(
            "SELECT Type, Watchable, Charge FROM CustomerPayTV WHERE FK_Customer = 500 ORDER BY Type");
        while (q.next())
            rows << QStringLiteral("%1:%2/%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        return rows.join(QLatin1Char(' '));
    }
    static void Tick(QTableWidget* AGrid, int ARow, int AColumn)
    {
        // Aims 10 pixels in from the left edge, where the check box is drawn, because a click at
        // the centre of the cell would not toggle it.
        const QRect cell = AGrid->visualItemRect(AGrid->item(ARow, AColumn));
        QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    }
};

} // namespace

// The group shows only on a guest's card with advanced PayTV.
TEST_F(CardLoadingPayTV, TheGroupShowsForAGuestWithAdvancedPayTVOnly)
{
    struct Case {
        int Customer;
        bool Advanced;
        // The three cases switch off one condition at a time: a guest with the setting, the same
        // guest without it, and a company with it. Only the first may show the group.
        bool Shown;
    } const cases[] = {{500, true, true}, {500, false, false}, {700, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Customer * 10 + c.Advanced);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsPayTVAdvancedEnabled, c.Advanced, 0));
        auto card = Card(c.Customer);
        card->pcCustomer->setCurrentIndex(card->XX().FirstTab());
        QApplication::processEvents();
        EXPECT_EQ(card->PayTVGroup().gbPayTV->isVisibleTo(card.get()), c.Shown);
        card->close();
        TLockedCustomersFX::Unlock(c.Customer);
    }
}

// Every type shows (the missing ones unticked) and loading changes nothing; the
// ticks and the VIP mark clicked wait for the save, which stores the VIP row and
// the ticked types and removes the unticked ones.
TEST_F(CardLoadingPayTV, TheTicksAndTheVIPMarkAreWrittenByTheSave)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsPayTVAdvancedEnabled, true, 0));
    // Type 2 is the only stored row. It appears as grid row 1, since row 0 is type 1, and it is
    // the one row expected to load with a tick.
    db.Exec("INSERT INTO CustomerPayTV (FK_Customer, Type, Watchable, Charge) VALUES (500, 2, 1, 0)");
    auto card = Card(500);
    card->pcCustomer->setCurrentIndex(ctbAgreementsGuest);
    QApplication::processEvents();
    TCardPayTVGroup& group = card->PayTVGroup();
    QTableWidget* grid = group.cxPayTV;
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(group.rbSP->isChecked());
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->item(0, 0)->text(), TCardPayTVXX::TypeText(1));
    EXPECT_EQ(grid->item(1, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(grid->item(0, 1)->checkState(), Qt::Unchecked) << "a missing type shows unticked";
    EXPECT_FALSE(card->XX().SomethingChange()) << "loading marks nothing";

    Tick(grid, 0, 2);
    EXPECT_EQ(grid->item(0, 2)->checkState(), Qt::Checked);
    QTest::mouseClick(group.rbVIP, Qt::LeftButton);
    EXPECT_FALSE(grid->isVisible()) << "a VIP has no grid";
    EXPECT_TRUE(card->XX().SomethingChange());
    EXPECT_EQ(Rows(), QStringLiteral("2:1/0")) << "nothing before the save";
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // Row 0:0/0 is the VIP mark, stored as type 0 without ticks. Type 1 was added with its charge
    // tick, and type 2 is kept although the grid was hidden at the time of the save.
    EXPECT_EQ(Rows(), QStringLiteral("0:0/0 1:0/1 2:1/0"));

    QTest::mouseClick(group.rbSP, Qt::LeftButton);
    EXPECT_TRUE(grid->isVisible());
    // Both remaining ticks are clicked off, one for type 1 and one for type 2. Together with
    // leaving VIP this leaves no row to keep, so the save must empty the customer's table rows.
    Tick(grid, 0, 2);
    Tick(grid, 1, 1);
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_EQ(Rows(), QString()) << "unticked types and the VIP mark are removed";
    card->close();
}

} // namespace vendrix
