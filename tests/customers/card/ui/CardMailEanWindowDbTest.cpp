// The card's EAN dialog as the folio's picker and as the card's editor, the mail
// button of a card whose protected data are masked, and the consents page ticked
// on the card and written by its save.

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardDialogs.h"
#include "customers/card/ui/CardIdentityMailPage.h"
#include "customers/card/ui/CardPages.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/geography/CountryFX.h"
#include "folio/screens/FolioClientHost.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Exercises the EAN dialog twice, first opened by the folio as a picker and then built directly as
// an editor over a dataset, and after that two parts of the customer card, the mail button and the
// consents page. SetUp provides customer 500 with open data, customer 501 with a hidden address,
// and the EAN types the dialog needs. Card() opens the card for the card tests. The consent test
// signs in by itself, so TearDown logs out only where a sign-in exists.
class CardMailEanWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, MarkAsDeleted,"
                " AddressHidden) VALUES (500, 1, 'Berg', 'Anna', 0, 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, MarkAsDeleted,"
                " AddressHidden) VALUES (501, 1, 'Lund', 'Per', 0, 1)");
        // Makes sure that types 0, 1 and 2 each have a definition, leaving existing ones alone;
        // the editor test needs at least three rows.
        for (int type = 0; type <= 2; ++type)
            if (Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerEANSDef WHERE EANType = %1").arg(type)) < 1)
                db.Exec(QStringLiteral("INSERT INTO CustomerEANSDef (EANType, EANText_Default) VALUES (%1, 'Type %1')")
                            .arg(type));
        THotelSetupTX::SetSettingInt(hsEinvoiceCountry, 0, 0);
        // The cached settings are dropped so that the value just written is the one read.
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout();
        // Access rights are cached in a shared instance and must not carry over to the next test's
        // user.
        TPersonelAccessFX::Shared().Invalidate();
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(501);
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // The card is shown and loaded before this returns, so rows and sign-in that it depends on
    // have to be in place beforehand.
    std::unique_ptr<TKunde> Card(int ACustomer)
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        card->SetNewCustomer(false);
        card->SetCustomerNumber(ACustomer);
        card->SetAccessLevel(alReadWrite);
        card->show();
        QApplication::processEvents();
        return card;
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CardMailEanWindow, TheFolioChoosesAnEANInTheDialog)
{
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (500, 0, '5790000000001')");
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (500, 1, '5790000000002')");
    QWidget main;
    auto* area = new QMdiArea(&main);
    main.show();
    TFolioClientHost host(area);
    QString customerType;
    // ChooseEan blocks while its dialog is open, so the answer is queued before the call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmEANs*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Two numbers are stored, so two rows are listed; the editor test, by contrast, gets a row
        // for each type.
        ASSERT_EQ(dialog->grdEANs->rowCount(), 2);
        customerType = dialog->grdEANs->item(1, 3)->text();
        EXPECT_FALSE(dialog->grdEANs->item(1, 2)->flags() & Qt::ItemIsEditable) << "the picker edits nothing";
        // The second row becomes the current one, and closing the dialog hands its number, ending
        // in 2, back through the out parameter.
        dialog->grdEANs->setCurrentCell(1, 2);
        dialog->bbSaveClose->click();
    });
    QString chosen;
    EXPECT_TRUE(host.ChooseEan(500, chosen));
    EXPECT_EQ(chosen.toStdString(), "5790000000002");
    EXPECT_FALSE(customerType.isEmpty()) << "whose number each row is";
}

TEST_F(CardMailEanWindow, TheEditableDialogRefusesAWrongLengthAndCopiesTheDefaultToEmptyRows)
{
    // Declared before the dialog, which works on its address, so it is destroyed after it.
    TCustomerEANDataset eans;
    eans.LoadAll(500);
    // The customer has no stored numbers here, yet each defined type has a record to fill in.
    ASSERT_GE(eans.RecordCount(), 3);
    TfrmEANs dialog(nullptr, 500, false, QStringLiteral("Anna Berg"), &eans, true);
    // With this on, a number entered in row 0 is also copied to the rows that are still empty.
    dialog.Default2AllCopy = true;
    // Row 2 is filled before row 0, so that it is no longer empty when the default is copied.
    dialog.grdEANs->item(2, 2)->setText(QStringLiteral("5790000000009"));
    // Five digits where 13 are required: the entry is refused with a message and the cell goes
    // back to empty.
    dialog.grdEANs->item(0, 2)->setText(QStringLiteral("57900"));
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(),
              "Invalid Range\r\nValid values hold between 13 and 13 ciphers");
    EXPECT_EQ(dialog.grdEANs->item(0, 2)->text().toStdString(), "") << "the refused number stays out";
    dialog.grdEANs->item(0, 2)->setText(QStringLiteral("5790000000001"));
    EXPECT_EQ(dialog.grdEANs->item(1, 2)->text().toStdString(), "5790000000001") << "an empty row gets the default";
    EXPECT_EQ(dialog.grdEANs->item(2, 2)->text().toStdString(), "5790000000009") << "a filled row keeps its own";
    // Looks past the grid into the dataset, which must have received the number too.
    eans.SetRecNo(1);
    EXPECT_EQ(eans.EAN().toStdString(), "5790000000001");
}

TEST_F(CardMailEanWindow, TheMailButtonOfAMaskedCardOnlySaysTheDataAreProtected)
{
    // Customer 501 was stored with AddressHidden = 1, which is what masks the card.
    auto card = Card(501);
    card->IdentityMail().MailButtonClick();
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), "No access, data is protected");
    // The message is the whole reaction: no mail window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CardMailEanWindow, AConsentTickedOnTheCardIsWrittenByItsSave)
{
    // Comes before Card(), because the card is loaded for the user signed in at that moment.
    SignInWithGuestCardAccess(db, alReadWrite);
    db.Exec("DELETE FROM GDPRApprove");
    // With the table emptied first, this is the one consent on the page, so row 0 is known to be
    // it.
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('News', 'N', 1, 1)");
    if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45") == 0)
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (45, 'DK', 'Denmark', 0, 0)");
    TCountryFX::Shared().Close();
    TCountryFX::Shared().Open();
    db.Exec("UPDATE Customer SET CountryNumber = 45, SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
            " WHERE CustomerNumber = 500");
    auto card = Card(500);
    card->ShowPage(ctbGDPR);
    // Fetched after the page has been shown, and checked for null before use.
    TfrmConsents* page = card->IdentityMail().frmConsents;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->grdGDPR->rowCount(), 1);
    page->grdGDPR->item(0, 2)->setCheckState(Qt::Checked);
    EXPECT_EQ(page->grdGDPR->item(0, 2)->checkState(), Qt::Checked);
    // The tick lives on the card until the save: no row exists here, and one exists for customer
    // 500 afterwards.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GDPRApproveCustomerXTab"), 0);
    EXPECT_TRUE(card->XX().SomethingChange());
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GDPRApproveCustomerXTab WHERE FK_CustomerNumber = 500"), 1)
        << Prompter.Messages.join(QLatin1Char('|')).toStdString();
}

} // namespace vendrix
