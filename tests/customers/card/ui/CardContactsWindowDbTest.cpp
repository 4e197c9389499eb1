// The card's notes page as a person meets it: a page typed on the card and one
// enlarged in the note window and edited there are both stored by the card's Save.

#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardNotesPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Seeds a database with customer 500, whose notes page 2 already holds text, opens the card on
// that customer and drives it with key and mouse events. SetUp puts the rows, the sign-in and the
// reloaded country list in place before a card exists, and TearDown releases the customer's lock
// and the prompter. The test types page 1 on the card itself, edits page 2 in the modal note
// window, saves once, and reads both pages back from NoteContents through Page().
class CardContactsWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45") == 0)
            db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                    " VALUES (45, 'DK', 'Denmark', 0, 0)");
        // The country list is a shared instance, so it is reopened after the insert to hold
        // country 45 when the card loads.
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
        // Pages 1 and 2 are left as the pages with a headline; the test relies on page 3 having
        // none.
        db.Exec("DELETE FROM NoteHeadline");
        db.Exec("INSERT INTO NoteHeadline (PageNumber, Text) VALUES (1, 'Wishes')");
        db.Exec("INSERT INTO NoteHeadline (PageNumber, Text) VALUES (2, 'Allergies')");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 0)");
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber = 500");
        db.Exec("INSERT INTO NoteContents (CustomerNumber, PageNumber, Contents) VALUES (500, 2, 'Nuts')");
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        // The prompter is a member of this fixture, so TDialog must drop its pointer before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    QString Page(int APage)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Contents FROM NoteContents WHERE CustomerNumber = 500"
                                             " AND PageNumber = %1")
                                  .arg(APage));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CardContactsWindow, PagesTypedOnTheCardAndInTheNoteWindowAreStoredByTheSave)
{
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadWrite);
    card->show();
    QApplication::processEvents();
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(card->ActivePage(), ctbNotes);
    TCardNotesPage& notes = card->NotesPage();
    EXPECT_EQ(notes.LabelNotePage[0]->text(), "Wishes");
    // The arrays count from 0 and the pages from 1, so index 2 is page 3, which has no headline
    // and is therefore disabled.
    EXPECT_EQ(notes.LabelNotePage[2]->text(), "No Headline number 3");
    EXPECT_FALSE(notes.RichEdit[2]->isEnabled());
    EXPECT_EQ(notes.RichEdit[1]->toPlainText(), "Nuts");
    EXPECT_FALSE(card->XX().SomethingChange());
    QTest::mouseClick(notes.RichEdit[0]->viewport(), Qt::LeftButton);
    // The apostrophe shows that a quote in the text survives the way into the database.
    QTest::keyClicks(notes.RichEdit[0], QStringLiteral("O'Brien"));
    QTest::keyClick(notes.RichEdit[0], Qt::Key_Return);
    // Page 2 in the note window: the text is edited there and comes back on OK.
    QString title;
    // The click that opens the note window does not return until the window closes, so this is
    // queued first and runs in the window's own event loop.
    QTimer::singleShot(0, [&title] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
        ASSERT_NE(memo, nullptr);
        // Typing starts at the cursor; at the end, "Nuts" becomes "Nuts and eggs".
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral(" and eggs"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    QTest::mouseClick(notes.BitBtnIncreaseNote[1], Qt::LeftButton);
    EXPECT_EQ(title, "Page 2");
    // The edited text is back on the card before the save, which then stores it with page 1.
    EXPECT_EQ(notes.RichEdit[1]->toPlainText(), "Nuts and eggs");
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Page(1), "O'Brien") << "as typed, the line break at its end gone";
    EXPECT_EQ(Page(2), "Nuts and eggs");
}

} // namespace vendrix
