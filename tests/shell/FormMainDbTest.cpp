// The main window base on a database of the engine under test: the session file
// of a signed-in user and its end with the window; a user without a preferred
// language is asked once and the answer stored; the bold days of a month are the
// days with a note that is not blank, read through one shared query per year.

#include "FormMainTestFrame.h"
#include "core/Translation.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/LoginSMX.h"
#include "session/SessionOrvanta.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Each test runs against a temporary home folder and a fresh fixture database. The helpers sign a
// user in, insert calendar notes, build the expected day mask and stand in for the language form.
class FormMainDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("ORVANTA_HOME");
        // The home variable and the language folder are set before the base SetUp, so whatever the
        // base starts already finds the temporary home.
        qputenv("ORVANTA_HOME", home.path().toUtf8());
        TLocalization::SetSetup({QString(), home.filePath("Languages"), QStringLiteral("vendrix")});
        TFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        TFormsDbTest::TearDown();
        // The current language outlives a window, and a test here switches it to 6. Going back to
        // 9, English, gives the next test the start it expects.
        TLocalization::LanguageChange(9);
        // qgetenv returns an empty array for an unset variable as well as for an empty one, so
        // both end up unset here.
        if (oldHome.isEmpty())
            qunsetenv("ORVANTA_HOME");
        else
            qputenv("ORVANTA_HOME", oldHome);
    }
    TLoginError SignIn(const char* ACode)
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"), department,
                                    hotel);
    }
    // ANote is pasted into the SQL text between single quotes, so it must not contain one itself.
    void AddNote(const QDate& ADate, const QString& ANote, int AModule = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO CalenderNotes (NoteDate, OrvantaModule, Note) VALUES (%1, %2, '%3')")
                    .arg(TCalendarNoteFX::DayNumber(ADate))
                    .arg(AModule)
                    .arg(ANote));
    }
    static quint32 Days(std::initializer_list<int> ADays)
    {
        quint32 mask = 0;
        // Day d sits in bit d - 1, so days 1, 17 and 31 give bits 0, 16 and 30, which is
        // 0x40010001. Days start at 1, as 0 would shift by a negative count.
        for (int d : ADays)
            mask |= 1u << (d - 1);
        return mask;
    }

    // The language form's answer, and how often it was asked.
    void Answer(int AId)
    {
        TFormMain::SetLanguageAsker([this, AId](QWidget*) {
            ++asked;
            return AId;
        });
    }

    QTemporaryDir home;
    QByteArray oldHome;
    int asked = 0;
};

} // namespace

TEST_F(FormMainDb, TheSessionFileExistsWhileSignedInAndGoesWithTheWindow)
{
    AddUser(10, "anna", 1);
    db.Exec(QStringLiteral("UPDATE Personel SET LanguageIDPrefered = 9 WHERE UserIDNumber = 10"));
    Answer(6);
    QString file;
    {
        TFormMainTestFrame unsigned_;
        EXPECT_EQ(unsigned_.Session(), nullptr) << "nobody signed in: no session";
    }
    ASSERT_EQ(SignIn("anna"), erNone);
    {
        TFormMainTestFrame main;
        ASSERT_NE(main.Session(), nullptr);
        // The name is copied out because the session is gone once the window's block ends.
        file = main.Session()->FileName();
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_TRUE(main.Session()->Locked());
        EXPECT_EQ(asked, 0) << "the user has a preferred language";
        main.PrepareAfterLogin(&main);
        EXPECT_EQ(main.Session()->FileName(), file) << "one session for the window's life";
    }
    // Nobody has logged out at this point, so it is the end of the window alone that removes the
    // file.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(FormMainDb, AUserWithoutAPreferredLanguageIsAskedAndTheAnswerStored)
{
    AddUser(11, "bo", 1);
    db.Exec(QStringLiteral("UPDATE Personel SET LanguageIDPrefered = 0 WHERE UserIDNumber = 11"));
    AddUser(12, "cy", 1);
    db.Exec(QStringLiteral("UPDATE Personel SET LanguageIDPrefered = 0 WHERE UserIDNumber = 12"));
    struct TCase {
        const char* User;
        int Id;
        int Answer;
        int Stored;
    };
    // The first user picks 6 and 6 is stored. The second answers 0, which counts as Cancel, and 9
    // is stored.
    for (const TCase& c : {TCase{"bo", 11, 6, 6}, TCase{"cy", 12, 0, 9}}) {
        asked = 0;
        Answer(c.Answer);
        // The window starts before the sign-in, as the program's does.
        TFormMainTestFrame main;
        // In the second round this also shows that the first user's language 6 did not carry over
        // to the new window.
        EXPECT_EQ(main.LanguageIdCurrent(), 9);
        ASSERT_EQ(SignIn(c.User), erNone);
        main.PrepareAfterLogin(&main);
        EXPECT_EQ(asked, 1) << c.User;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT LanguageIDPrefered FROM Personel WHERE UserIDNumber = %1").arg(c.Id)),
                  c.Stored)
            << "Cancel stores English";
        EXPECT_EQ(main.LanguageIdCurrent(), c.Stored);
        // Both rounds share one SetUp, so the logout lets the second window start with nobody
        // signed in.
        GetLoginSMX()->Logout(false, false);
    }
}

TEST_F(FormMainDb, BoldDaysAreTheDaysOfTheMonthWithANoteThatIsNotBlank)
{
    AddNote(QDate(2026, 3, 1), QStringLiteral("{\\rtf1 Opening}"));
    AddNote(QDate(2026, 3, 17), QStringLiteral("Staff party"));
    AddNote(QDate(2026, 3, 31), QStringLiteral("Inventory"));
    // This note holds only spaces and the next belongs to module 3, so neither day 5 nor day 9
    // appears in the March mask.
    AddNote(QDate(2026, 3, 5), QStringLiteral("   "));
    AddNote(QDate(2026, 3, 9), QStringLiteral("Another module"), 3);
    AddNote(QDate(2026, 4, 1), QStringLiteral("April"));
    AddNote(QDate(2025, 12, 31), QStringLiteral("Last year"));
    AddNote(QDate(2027, 1, 1), QStringLiteral("Next year"));
    TFormMainTestFrame main;
    struct TCase {
        int Year, Month;
        quint32 Bold;
    };
    const TCase cases[] = {
        {2026, 3, Days({1, 17, 31})},
        {2026, 4, Days({1})},
        {2026, 12, 0},
        {2025, 12, Days({31})},
        {2027, 0, Days({1})}, // month 0 counts as January
    };
    // The same window serves every case. The years run 2026, 2025, 2027, so the shared query has
    // to move to another period between cases.
    for (const TCase& c : cases) {
        quint32 bold = 0;
        main.MonthCalendarGetMonthBoldInfo(nullptr, c.Year, c.Month, bold);
        EXPECT_EQ(bold, c.Bold) << c.Year << "-" << c.Month;
    }
}

TEST_F(FormMainDb, TheSharedNoteQueryIsReopenedOnlyForAnotherPeriod)
{
    const int from = TCalendarNoteFX::DayNumber(QDate(2026, 1, 1));
    const int to = TCalendarNoteFX::DayNumber(QDate(2027, 1, 1));
    AddNote(QDate(2026, 6, 1), QStringLiteral("One"));
    TCalendarNoteFX& first = TCalendarNoteFX::RefreshPeriod(from, to);
    EXPECT_EQ(first.RecordCount(), 1);
    // This row is added after the period was read, so a count that stays at 1 proves that the
    // second call did not query again.
    AddNote(QDate(2026, 6, 2), QStringLiteral("Two"));
    TCalendarNoteFX& again = TCalendarNoteFX::RefreshPeriod(from, to);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.RecordCount(), 1) << "the same period is not read again";
    // One more day at the end is enough to make another period. No note lies on that day, so the
    // rise from 1 to 2 comes from the new read alone.
    TCalendarNoteFX& other = TCalendarNoteFX::RefreshPeriod(from, to + 1);
    EXPECT_EQ(&other, &first);
    EXPECT_EQ(other.RecordCount(), 2);
    // Day 1 is 31 December 1899, which puts day 0 on 30 December 1899.
    EXPECT_EQ(TCalendarNoteFX::DayNumber(QDate(1899, 12, 31)), 1);
}

} // namespace vendrix
