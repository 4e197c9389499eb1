// The note pages of a reservation guest: the hotel key kept per hotel or -1, the
// first three pages read at once, the pages of an open query changed and written
// back, and the note window's "Save note" (missing keys named, an unchanged text
// not written).

#include "core/OrvantaException.h"
#include "customers/notes/ReservationNoteFX.h"
#include "customers/ui/FormNotes.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace vendrix {

namespace {

// Tests the note store and the note window against the ReservationNotes table. Write stores a page
// of reservation 100 in a unit of work of its own, and Rows reads the whole table back as one text
// per row, so a test compares everything stored in one step. SetUp turns notes per hotel off,
// which is why the rows carry hotel -1 unless a test turns the setting on.
class NotePage : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNotesPerHotel, false, 0));
    }
    void Write(int AGuest, int APage, int AHotel, const QString& AText)
    {
        TXStateGuard work(QStringLiteral("NotePage.Write"));
        TReservationNoteFX::Add(work.State(), 100, AGuest, APage, AText, AHotel);
        // Without it the guard rolls the page back at the end of the scope and Rows would not find
        // it.
        work.Commit();
    }
    QStringList Rows()
    {
        // The fixed order makes the lists comparable. The reservation number is not part of the
        // text, so rows of different reservations would look alike.
        QSqlQuery q = db.Exec("SELECT GuestNumber, NotePage, FK_HotelCustomerNumber, Text FROM ReservationNotes"
                              " ORDER BY GuestNumber, NotePage, FK_HotelCustomerNumber");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toString());
        return rows;
    }
};

TEST_F(NotePage, ThePageIsKeptPerHotelOnlyWithNotesPerHotel)
{
    struct Case {
        bool perHotel;
        QString row;
    };
    for (const Case& c : {Case{false, "0|1|-1|Early check-in"}, Case{true, "0|1|1002|Early check-in"}}) {
        SCOPED_TRACE(c.perHotel);
        // The two cases store under different hotel keys, -1 and 1002, so the row of the first
        // would remain beside that of the second.
        db.Exec("DELETE FROM ReservationNotes");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNotesPerHotel, c.perHotel, 0));
        Write(0, 1, 1002, QStringLiteral("Early check-in"));
        EXPECT_EQ(Rows(), QStringList{c.row});
        // Asked with hotel 1002 in both cases. With the setting off the row is stored under -1, so
        // the lookup has to turn the hotel into the key in the same way as Add.
        EXPECT_TRUE(TReservationNoteFX::Exists(nullptr, 100, 0, 1, 1002));
        EXPECT_FALSE(TReservationNoteFX::Exists(nullptr, 100, 0, 2, 1002));
        // Added again: written over, not doubled.
        Write(0, 1, 1002, QStringLiteral("Late"));
        EXPECT_EQ(Rows().size(), 1);
    }
}

TEST_F(NotePage, GetAllNoteWithOnlyPage2GivesTheOthersEmpty)
{
    Write(1, 2, 1, QStringLiteral("Allergic to nuts"));
    // One and three start with a text to show that a page without a row empties its variable
    // instead of leaving it alone.
    QString one = QStringLiteral("x"), two, three = QStringLiteral("x");
    EXPECT_TRUE(TReservationNoteFX::GetAllNote(100, 1, one, two, three, 1));
    EXPECT_EQ(one, "");
    EXPECT_EQ(two, "Allergic to nuts");
    EXPECT_EQ(three, "");
}

TEST_F(NotePage, TheNotesOfAnOpenQueryAreChangedAndOnlyChangedTextsWritten)
{
    Write(0, 1, 1, QStringLiteral("One"));
    Write(0, 2, 1, QStringLiteral("Two"));
    TReservationNoteFX notes;
    EXPECT_EQ(notes.Note1(), "") << "a closed query has no notes";
    notes.SetProperties(100, 0, -1, 1);
    notes.Open();
    EXPECT_EQ(notes.Note1(), "One");
    EXPECT_EQ(notes.Note2(), "Two");
    EXPECT_EQ(notes.Note3(), "");
    // Page 2 is given the text it already has. Page 3 has no row yet, so applying the notes has to
    // add one.
    notes.SetNote2(QStringLiteral("Two"));
    notes.SetNote3(QStringLiteral("Three"));
    // The new text can be read at once, before anything is written.
    EXPECT_EQ(notes.Note3(), "Three");
    {
        TXStateGuard work(QStringLiteral("NotePage.Apply"));
        // Writes within the caller's unit of work, so the changes last only through the Commit
        // that follows.
        notes.ApplyNotes(work.State());
        work.Commit();
    }
    EXPECT_EQ(Rows(), (QStringList{"0|1|-1|One", "0|2|-1|Two", "0|3|-1|Three"}));
}

TEST_F(NotePage, SaveNoteNamesTheMissingKeysAndWritesAnUnchangedTextNever)
{
    struct Case {
        int reference;
        int guest;
        int page;
        const char* missing;
    };
    // A reference or page of 0 counts as missing, but for the guest it is -1: guest 0 is valid,
    // which is why the first case does not name it. Missing keys are listed in the order
    // reference, guest, page.
    const Case cases[] = {
        {0, 0, 0, "Reference, Page"},
        {0, -1, 1, "Reference, Guest"},
        {100, -1, 0, "Guest, Page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TFormNotes notes;
        notes.SetNotePage(c.reference, c.guest, c.page, 1);
        // Gives the window a text to store, so that StorePage gets as far as checking the keys.
        notes.Memo()->setPlainText(QStringLiteral("Text"));
        try {
            notes.StorePage();
            ADD_FAILURE() << "no error";
        } catch (const EOrvantaException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("FormNotes.SaveClick: Invalid operation caused by missing field values: ")
                          + QLatin1String(c.missing));
        }
        // The error has to come before anything is written.
        EXPECT_TRUE(Rows().isEmpty());
    }

    Write(0, 1, 1, QStringLiteral("Kept"));
    TFormNotes notes;
    notes.SetNotePage(100, 0, 1, 1);
    notes.SetText(QStringLiteral("Kept"));
    notes.Memo()->setPlainText(QStringLiteral("Changed"));
    notes.Memo()->setPlainText(QStringLiteral("Kept"));
    // Modified stays true although the text is back to what was loaded, so it tells that there
    // were edits, not that the text differs.
    EXPECT_TRUE(notes.Modified());
    notes.StorePage();
    EXPECT_EQ(Rows(), QStringList{"0|1|-1|Kept"});
    notes.Memo()->setPlainText(QStringLiteral("New text"));
    // The same window stores a second time, now with a different text, which replaces the row
    // instead of adding one.
    notes.StorePage();
    EXPECT_EQ(Rows(), QStringList{"0|1|-1|New text"});
}

TEST_F(NotePage, ReadOnlyDisablesSavingAndChangeRichEditKeepsTheWindowUnmodified)
{
    TFormNotes notes;
    notes.SetNotePage(100, 0, 1, 1);
    notes.show();
    // A text set this way does not count as an edit, unlike the setPlainText calls on the memo in
    // the test above.
    notes.ChangeRichEdit(QStringLiteral("From the caller"));
    EXPECT_FALSE(notes.Modified());
    EXPECT_EQ(notes.Text(), "From the caller");
    notes.SetReadOnly(true);
    EXPECT_TRUE(notes.Memo()->isReadOnly());
    EXPECT_FALSE(notes.SaveButton()->isEnabled());
    notes.SetReadOnly(false);
    // Adds a bracketed piece after the existing text, and this does count as an edit. Only the
    // brackets and spaces around it are checked, not what stands between them.
    notes.NameButton()->click();
    EXPECT_TRUE(notes.Modified());
    EXPECT_TRUE(notes.Text().startsWith(QStringLiteral("From the caller[ ")));
    EXPECT_TRUE(notes.Text().endsWith(QStringLiteral(" ] ")));
}

} // namespace

} // namespace vendrix
