// Copying the profile from the links page as a person does it: "Profile" on a
// downlink, "Select all" and OK in "Copy profile"; the card is stored and the
// linked guest gets the values, and "Profile All" refuses links that are not all
// downlinks.

#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardLinksPage.h"
#include "customers/card/ui/CopyProfileForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Drives the real customer card window through Qt's event system against a test database and reads
// the outcome back with SQL. SetUp stores company 600 and guest 601 with one link row between
// them, so the same row is a downlink on 600's card and an uplink on 601's. Open brings up a card
// on its links page, the tests click there, and Guest reports what reached the database. Messages
// go to the fixture's prompter, so no message box waits for a person.
class ProfileCopyWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SegmentNumber, FLAGA, MarkAsDeleted) VALUES (600, 2, 'Firm', '', 45, 7, 'A1', 0),"
                " (601, 1, 'Guest', 'Gus', 45, 1, 'x', 0)");
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber IN (600, 601)");
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (600, 601, 0)");
    }
    void TearDown() override
    {
        // Customer locks are static state that outlives the card, so the lock on 600 is released
        // here for the next test. The prompter is a member of the fixture, so the dialogs must let
        // go of it before it is destroyed.
        TLockedCustomersFX::Unlock(600);
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    QString Guest()
    {
        // Gives segment and flag as one string, "1|x" as SetUp stores them, or an empty string
        // when the guest has no row.
        QSqlQuery q = db.Exec("SELECT SegmentNumber, FLAGA FROM Customer WHERE CustomerNumber = 601");
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QString();
    }
    std::unique_ptr<TKunde> Open(int ACustomer)
    {
        // The number and access level are set before the card is shown. The checks are EXPECT
        // because a fatal googletest assertion cannot be used in a function that returns a value.
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(ACustomer);
        card->SetAccessLevel(alReadWrite);
        card->show();
        QApplication::processEvents();
        QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(card->ActivePage(), ctbLinks);
        return card;
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(ProfileCopyWindow, ProfileOnADownlinkStoresTheCardAndCopiesTheChosenValues)
{
    auto card = Open(600);
    TCardLinksPage& links = card->LinksPage();
    ASSERT_EQ(links.Links().Rows().size(), 1) << card->XX().ReadOnly();
    ASSERT_TRUE(links.btnProfile->isEnabled());
    // An item view takes its mouse events on the viewport, so the click goes there, at the middle
    // of the first link's cell.
    QTest::mouseClick(links.StringGridLink->viewport(), Qt::LeftButton, {},
                      links.StringGridLink->visualItemRect(links.StringGridLink->item(0, 1)).center());
    QString caption;
    bool copyToShown = false;
    // Must be queued before the click on Profile: the modal dialog runs its own event loop inside
    // that click, and only this callback can reach it. The caption and visibility are copied out
    // for checking after the dialog has closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TCopyProfileForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->pnlCaption->text();
        copyToShown = dialog->gbCopyTo->isVisible();
        QTest::mouseClick(dialog->btnSelectAll, Qt::LeftButton);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(links.btnProfile, Qt::LeftButton);
    EXPECT_EQ(caption, "Copy profile from Firm.") << "a downlink names the card's customer";
    EXPECT_TRUE(copyToShown);
    // Segment 7 and flag A1 are the company's values and replace the guest's 1 and x.
    EXPECT_EQ(Guest(), "7|A1");
    EXPECT_TRUE(Prompter.Messages.contains(QStringLiteral("Profile has been succesfully copied")))
        << Prompter.Messages.join(QLatin1Char(';')).toStdString();
}

TEST_F(ProfileCopyWindow, ProfileAllRefusesLinksThatAreNotAllDownlinks)
{
    auto card = Open(601); // the guest sees the company as an uplink
    TCardLinksPage& links = card->LinksPage();
    QTest::mouseClick(links.btnProfileAll, Qt::LeftButton);
    // value(0) gives an empty string when no message came, so the test then fails instead of
    // reading past the list.
    EXPECT_EQ(Prompter.Messages.value(0),
              QStringLiteral("You cannot multi-profile these links\r\nNot all of them are DownLinks"));
    EXPECT_FALSE(links.btnProfileAll->isEnabled());
    EXPECT_EQ(Guest(), "1|x");
}

} // namespace vendrix
