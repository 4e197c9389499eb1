// The card's links, agreements and allotments as a person meets them in the card
// window: a reception mark clicked in the links grid and saved, a percentage left
// out of range, the allotments dialog ticked and the card saved.

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/LockedCustomersFX.h"
#include "customers/card/ui/CardAgreementsPage.h"
#include "customers/card/ui/CardLinksPage.h"
#include "customers/card/ui/CustomerAllotmentsForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/CustomerLinkForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/CountryFX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

class CardPagesForm : public TChainDatabaseTest {
protected:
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
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (700, 500, 0)");
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(700);
        GetLoginSMX()->Logout();
        TPersonelAccessFX::Shared().Invalidate();
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    std::unique_ptr<TKunde> Card(int ACustomer)
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(ACustomer);
        card->SetAccessLevel(alReadWrite);
        card->show();
        QApplication::processEvents();
        return card;
    }
    static void ClickCell(QTableWidget* AGrid, int ARow, int AColumn)
    {
        const QRect cell = AGrid->visualItemRect(AGrid->item(ARow, AColumn));
        QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString Column(const char* AColumn, int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ACustomer));
        return q.next() ? (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString()) : QString();
    }
    TRecordingPrompter Prompter;
};

using CardLinksWindow = CardPagesForm;
using CardAgreementsWindow = CardPagesForm;
using CardAllotmentsWindow = CardPagesForm;

} // namespace

TEST_F(CardLinksWindow, AReceptionMarkClickedInTheGridIsWrittenBySave)
{
    auto card = Card(700);
    card->ShowPage(ctbLinks);
    QTableWidget* grid = card->LinksPage().StringGridLink;
    ASSERT_EQ(grid->item(0, 0)->text(), QStringLiteral("000500"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Downlink"));
    EXPECT_TRUE(grid->item(0, 6)->text().isEmpty());
    ClickCell(grid, 0, 6);
    EXPECT_FALSE(grid->item(0, 6)->text().isEmpty());
    EXPECT_EQ(Column("CompanyLinkNumber", 500), QStringLiteral("NULL")) << "nothing before the save";
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Column("CompanyLinkNumber", 500), QStringLiteral("700"));
    EXPECT_EQ(Column("AgencyLinkNumber", 700), QStringLiteral("500"));
    card->close();
}

TEST_F(CardLinksWindow, RemovingALinkAndDoubleClickingTheCardThatOpenedThisOne)
{
    auto card = Card(500);
    card->XX().OpenFrom = 700;
    card->ShowPage(ctbLinks);
    QTableWidget* grid = card->LinksPage().StringGridLink;
    ASSERT_EQ(grid->item(0, 0)->text(), QStringLiteral("000700"));
    emit grid->cellDoubleClicked(0, 1);
    EXPECT_EQ(Prompter.Messages, QStringList{TCardLinks::CyclicEditText()});
    grid->selectRow(0);
    QTest::mouseClick(card->LinksPage().btnRemoveLink, Qt::LeftButton);
    EXPECT_TRUE(grid->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(card->LinksPage().btnRemoveLink->isEnabled());
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    QSqlQuery links = db.Exec("SELECT COUNT(*) FROM CustomerLinks");
    ASSERT_TRUE(links.next());
    EXPECT_EQ(links.value(0).toInt(), 0);
    card->close();
}

TEST_F(CardLinksWindow, TheLinkActionDialogOffersTheAddressOnlyFromAPersonToAFirm)
{
    TFormCustomerLink dialog;
    dialog.SetFromCustomerType(ctGuest);
    dialog.SetToCustomerType(ctAgency);
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Linking Guest to an Agency"));
    EXPECT_EQ(dialog.LinkAction(), laAddress);
    dialog.SetFromCustomerType(ctCompany);
    dialog.SetToCustomerType(ctGuest);
    EXPECT_FALSE(dialog.rbAddress->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.LinkAction(), laLink);
    dialog.rbNone->setChecked(true);
    EXPECT_EQ(dialog.LinkAction(), laNone);
    EXPECT_TRUE(TFormCustomerLink::TypePicture(ctSalesChannel).isNull());
    EXPECT_FALSE(TFormCustomerLink::TypePicture(ctAgent).isNull());
}

TEST_F(CardAgreementsWindow, APercentageOutOfRangeKeepsTheFocusWithTheRangeMessage)
{
    auto card = Card(700);
    card->ShowPage(ctbAgreements);
    QLineEdit* all = card->AgreementsPage().Discounts[1][0];
    all->setFocus();
    all->selectAll();
    QTest::keyClicks(all, QStringLiteral("150"));
    QTest::keyClick(all, Qt::Key_Tab);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Only numbers between 0 and 100 are valid")});
    all->selectAll();
    QTest::keyClicks(all, QStringLiteral("12.5"));
    card->ButtonUpdateCustomer->setFocus();
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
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
    EXPECT_EQ(data.Flag().toImage(), TCurrencyData::CommonFlag().toImage());
    EXPECT_GT(data.Flag().height(), 0);
}

TEST_F(CardAllotmentsWindow, TicksOfTheDialogAreWrittenByTheCardsSave)
{
    db.Exec("INSERT INTO Allotments (AllotmentNumber, Name, Description, StartDate, EndDate, Active)"
            " VALUES (1, 'Fair', 'Fair', '20000101', '29991231', 1)");
    auto card = Card(700);
    // The allotment belongs to the hotel the card's selector has chosen.
    const int hotelNumber = card->XX().SelectedHotelNumber();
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
