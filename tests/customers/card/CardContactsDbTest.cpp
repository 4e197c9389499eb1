// The card's note pages: the headlines name (and open) the pages, and the save
// stores each page for the saved customer as typed, but for the blanks and line
// breaks at its ends.

#include "support/ScriptedPrompter.h"
#include "CardPageFixture.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardNotes.h"
#include "customers/card/CustomerCardXX.h"
#include "session/LeaseService.h"

#include <QSqlQuery>
#include <memory>

namespace vendrix {

namespace {

// Works on guest 500, who has one stored note, on page 2, and on no headlines at first. A test
// adds headlines through Headlines() before it opens its card, and reads the result back from the
// table through Stored().
class CardContacts : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        TDialog::SetPrompter(&Prompter);
        db.Exec("DELETE FROM NoteHeadline");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 0)");
        db.Exec("INSERT INTO NoteContents (CustomerNumber, PageNumber, Contents) VALUES (500, 2, 'Stored two')");
    }
    void TearDown() override
    {
        // A failed ASSERT ends a test before its card->Cancel(), so the lock is released here too,
        // or it would stay for the next test.
        TLockedCustomersFX::Unlock(500);
        // Prompter goes with the fixture, so the dialogs must let go of it first.
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Takes 0 to 3, the size of texts. Pages count from 1: Headlines(2) names page 1 Wishes and
    // page 2 Allergies and leaves page 3 without a row. Rows already there are kept, so a loop
    // empties the table first.
    void Headlines(int ACount)
    {
        const char* texts[] = {"Wishes", "Allergies", "Billing"};
        for (int i = 0; i < ACount; ++i)
            db.Exec(QStringLiteral("INSERT INTO NoteHeadline (PageNumber, Text) VALUES (%1, '%2')")
                        .arg(i + 1)
                        .arg(QLatin1String(texts[i])));
    }
    static std::unique_ptr<TCustomerCardXX> Card(int ACustomer) { return OpenPageCard(ACustomer, ctGuest); }
    // Gives the rows as page=text; in page order. A page saved empty reads as 3=; while a page
    // without a row is missing from the text, which is how the tests tell the two apart.
    QString Stored(int ACustomer)
    {
        QString text;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT PageNumber, Contents FROM NoteContents WHERE CustomerNumber = %1"
                                             " ORDER BY PageNumber")
                                  .arg(ACustomer));
        while (q.next())
            text += q.value(0).toString() + QLatin1Char('=') + q.value(1).toString() + QLatin1Char(';');
        return text;
    }
    TScriptedPrompter Prompter;
};

} // namespace

TEST_F(CardContacts, TheHeadlinesNameThePagesAndAPageWithoutOneStaysShut)
{
    const struct {
        int Headlines;
        const char* Labels[3];
        bool Enabled[3];
    } cases[] = {
        {3, {"Wishes", "Allergies", "Billing"}, {true, true, true}},
        {2, {"Wishes", "Allergies", "No Headline number 3"}, {true, true, false}},
        {0, {"No Headline number 1", "No Headline number 2", "No Headline number 3"}, {false, false, false}},
    };
    for (const auto& c : cases) {
        db.Exec("DELETE FROM NoteHeadline");
        Headlines(c.Headlines);
        auto card = Card(500);
        TCardNotes notes(*card);
        ASSERT_TRUE(notes.DisplayNotes());
        EXPECT_FALSE(notes.DisplayNotes()) << "once per card";
        for (int page = 1; page <= 3; ++page) {
            EXPECT_EQ(notes.Page(page).Label, c.Labels[page - 1]) << c.Headlines << " page " << page;
            EXPECT_EQ(notes.Page(page).Enabled, c.Enabled[page - 1]) << c.Headlines << " page " << page;
        }
        // The stored text is loaded even where page 2 has no headline and is disabled, as in the
        // last case.
        EXPECT_EQ(notes.Page(2).Text, "Stored two");
        EXPECT_FALSE(card->SomethingChange()) << "loading is no edit";
        card->Cancel();
    }
}

TEST_F(CardContacts, TheSaveStoresEachPageAsTypedWithoutBlanksAndBreaksAtItsEnds)
{
    Headlines(3);
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {
        {"O'Brien", "O'Brien"},
        {"Call before noon\r\n\r\n", "Call before noon"},
        {"  \n Late arrival; '); DROP TABLE Customer; --  ", "Late arrival; '); DROP TABLE Customer; --"},
        {"line one\nline two", "line one\nline two"},
    };
    for (const auto& c : cases) {
        auto card = Card(500);
        TCardNotes notes(*card);
        notes.DisplayNotes();
        notes.SetText(1, QString::fromLatin1(c.Typed));
        EXPECT_TRUE(card->SomethingChange());
        ASSERT_TRUE(SavePageCard(*card)) << c.Typed;
        // Once the pages have been shown the save writes all three: page 2 with its loaded text
        // and the untouched page 3 as an empty row. Later cases find these rows there and still
        // expect three, so a save replaces and does not add.
        EXPECT_EQ(Stored(500), QStringLiteral("1=%1;2=Stored two;3=;").arg(QLatin1String(c.Stored))) << c.Typed;
        card->Cancel();
    }
}

TEST_F(CardContacts, NotesNeverShownAreLeftAndANewCustomersNotesGoWithItsNumber)
{
    Headlines(3);
    {
        auto card = Card(500);
        TCardNotes notes(*card);
        ASSERT_TRUE(SavePageCard(*card));
        EXPECT_EQ(Stored(500), "2=Stored two;") << "the page was never shown";
        card->Cancel();
    }
    // 0 opens a new customer. The number exists only after the save, so the notes are looked up
    // under card->CustomerNumber below.
    auto card = Card(0);
    TCardNotes notes(*card);
    notes.DisplayNotes();
    EXPECT_EQ(notes.Page(2).Text, "") << "a new customer has no notes";
    notes.SetText(3, QStringLiteral("First stay"));
    ASSERT_TRUE(SavePageCard(*card));
    EXPECT_EQ(Stored(card->CustomerNumber), "1=;2=;3=First stay;");
}

} // namespace vendrix
