// The calendar notes: one row per day for every module, a time of day finding its
// day, the shared period query opened again only for another period or after a
// write, and the note window: a holiday's heading, a note that cannot be read.

#include "core/RtfBridge.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "customers/ui/CalenderNoteFormNew.h"
#include "support/ChainDatabase.h"
#include "support/RecordingPrompter.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace vendrix {

namespace {

// Runs calendar notes against a test database and checks both what the table holds and what the
// note window shows. Notes go in through the static calls of TCalendarNoteFX, through the window's
// Save button, or as raw SQL when a test needs a write that class does not know about. The
// prompter is a member of the fixture and is handed to TDialog by address, so it is set after the
// base class is ready and taken away before the fixture goes. Messages the window raises then
// collect in it, where a test can count them.
class CalendarNote : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    QStringList Rows()
    {
        // Reads the table directly, so a wrong module or a second row for the day shows even if
        // GetNote would still return the expected text.
        QSqlQuery q = db.Exec("SELECT OrvantaModule, NoteDate, Note FROM CalenderNotes ORDER BY NoteDate");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toString());
        return rows;
    }
    TRecordingPrompter prompter;
};

const QDate kDay(2026, 12, 24);

TEST_F(CalendarNote, TwoModulesWriteOneRowOfTheirDay)
{
    const int day = TCalendarNoteFX::DayNumber(kDay);
    EXPECT_EQ(day, 46380) << "whole days since 30 December 1899";
    // Both writes fall on day 46380, one at midnight for module 0 and one at 17:45 for module 3.
    // The single row left carries module 0 and the later text.
    const struct {
        int Module;
        QDateTime When;
        const char* Note;
    } writes[] = {
        {0, kDay.startOfDay(), "{\\rtf1 first}"},
        {3, QDateTime(kDay, QTime(17, 45)), "{\\rtf1 second}"},
    };
    for (const auto& w : writes)
        TCalendarNoteFX::SetNote(w.Module, w.When, QString::fromLatin1(w.Note));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("0|%1|{\\rtf1 second}").arg(day)});
    const struct {
        QDateTime When;
        bool Exists;
        const char* Note;
    } reads[] = {
        {QDateTime(kDay, QTime(23, 59)), true, "{\\rtf1 second}"},
        {QDateTime(kDay, QTime(0, 0, 1)), true, "{\\rtf1 second}"},
        {kDay.addDays(1).startOfDay(), false, ""},
        {kDay.addDays(-1).startOfDay(), false, ""},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.When.toString(Qt::ISODate).toStdString());
        // Module 7 never wrote anything, yet it must get the same answers as module 0.
        for (int module : {0, 7}) {
            EXPECT_EQ(TCalendarNoteFX::ExistsNote(module, r.When), r.Exists);
            EXPECT_EQ(TCalendarNoteFX::GetNote(module, r.When), QString::fromLatin1(r.Note));
        }
    }
}

TEST_F(CalendarNote, RefreshPeriodOpensAgainOnlyForAnotherPeriodOrAfterAWrite)
{
    const int from = TCalendarNoteFX::DayNumber(QDate(2026, 12, 1));
    const int to = TCalendarNoteFX::DayNumber(QDate(2027, 1, 1));
    // Walks the query from First to Eof and collects the day numbers in the order they come.
    // RefreshPeriod returns a reference to a shared object, so each call sees the state the
    // previous one left.
    auto days = [&](int AFrom, int ATo) {
        QList<int> found;
        TCalendarNoteFX& notes = TCalendarNoteFX::RefreshPeriod(AFrom, ATo);
        for (notes.First(); !notes.Eof(); notes.Next())
            found << notes.Properties().NoteDate();
        return found;
    };
    const int day = TCalendarNoteFX::DayNumber(kDay);
    db.Exec(QStringLiteral("INSERT INTO CalenderNotes (NoteDate, OrvantaModule, Note) VALUES (%1, 0, 'a')").arg(day));
    EXPECT_EQ(days(from, to), QList<int>{day});
    // A row written behind its back is not seen: the same period is not opened again.
    db.Exec(
        QStringLiteral("INSERT INTO CalenderNotes (NoteDate, OrvantaModule, Note) VALUES (%1, 0, 'b')").arg(day + 1));
    // This row lies on the end day itself, 46388, to show whether the end is included.
    db.Exec(QStringLiteral("INSERT INTO CalenderNotes (NoteDate, OrvantaModule, Note) VALUES (%1, 0, 'c')").arg(to));
    EXPECT_EQ(days(from, to), QList<int>{day});
    // Moving the end from 46388 to 46389 makes it another period, so the query opens again and
    // finds 46380, 46381 and 46388.
    EXPECT_EQ(days(from, to + 1), (QList<int>{day, day + 1, to})) << "another period: the end day counts no more";
    // Going back is a change of period too: the row of 46381 now appears, while 46388 drops out.
    EXPECT_EQ(days(from, to), (QList<int>{day, day + 1})) << "the end is not part of the period";
    // The period stays the same here, so only the write through SetNote can cause the new opening.
    // The note of 2 December is day 46358, first in the list.
    TCalendarNoteFX::SetNote(0, QDate(2026, 12, 2).startOfDay(), QStringLiteral("d"));
    EXPECT_EQ(days(from, to), (QList<int>{from + 1, day, day + 1})) << "a stored note shows at once";
}

TEST_F(CalendarNote, AHolidayWithoutANoteOpensWithItsCentredBoldNameAndSavingStoresIt)
{
    TFormCalenderNoteNew form;
    // Date and holiday name are set before show, and the heading is expected once the window is
    // open.
    form.SetDate(kDay.startOfDay());
    form.SetHolidayName(QStringLiteral("Juleaften"));
    form.show();
    const QTextDocument& doc = *form.Editor()->document();
    // Stops the test here if the count is wrong, since the lines below reach into the first block
    // and its first fragment.
    ASSERT_EQ(doc.blockCount(), 3) << "the heading and two empty paragraphs";
    const QTextBlock heading = doc.begin();
    EXPECT_EQ(heading.text(), QStringLiteral("Juleaften"));
    // The mask drops the vertical alignment bits, so only the horizontal part is compared.
    EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat format = heading.begin().fragment().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.fontPointSize(), 16);
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_TRUE(prompter.Messages.isEmpty());
    EXPECT_FALSE(TCalendarNoteFX::ExistsNote(0, kDay.startOfDay())) << "nothing is stored before Save";
    form.bbSave->click();
    const QString stored = TCalendarNoteFX::GetNote(0, kDay.startOfDay());
    QTextDocument back;
    // The stored text is parsed again and judged by its formatting, so the test does not depend on
    // the exact RTF that was written.
    ASSERT_TRUE(TRtfBridge::Read(stored, back).Ok);
    EXPECT_EQ(back.begin().text(), QStringLiteral("Juleaften"));
    EXPECT_EQ(back.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(back.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // A stored note wins over the holiday.
    TFormCalenderNoteNew again;
    // Half past nine must find the note saved under midnight of the same day.
    again.SetDate(QDateTime(kDay, QTime(9, 30)));
    again.SetHolidayName(QStringLiteral("Other name"));
    again.show();
    // Three paragraphs give two line breaks in plain text: the heading followed by two empty ones.
    EXPECT_EQ(again.Editor()->toPlainText(), QStringLiteral("Juleaften\n\n"));
}

TEST_F(CalendarNote, ANoteThatCannotBeReadOpensEmptyWithAMessageAndIsKept)
{
    // The first text has no RTF at all; the second opens two groups and closes only the inner one.
    const struct {
        const char* Why;
        const char* Stored;
    } cases[] = {
        {"plain text", "Call the florist"},
        {"groups not closed", "{\\rtf1\\ansi {\\b Call the florist}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Both cases share one fixture, so messages and rows of the first must go before the
        // second, or the count of one message would fail.
        prompter.Messages.clear();
        db.Exec("DELETE FROM CalenderNotes");
        TCalendarNoteFX::SetNote(0, kDay.startOfDay(), QString::fromLatin1(c.Stored));
        {
            // The form lives in its own block, so it is already destroyed when the stored text is
            // compared. That covers opening and closing the window without Save.
            TFormCalenderNoteNew form;
            form.SetDate(kDay.startOfDay());
            form.show();
            EXPECT_TRUE(form.NoteUnreadable());
            EXPECT_TRUE(form.Editor()->toPlainText().isEmpty());
            ASSERT_EQ(prompter.Messages.size(), 1);
            EXPECT_TRUE(prompter.Messages.first().contains(QStringLiteral("cannot be read")));
        }
        EXPECT_EQ(TCalendarNoteFX::GetNote(0, kDay.startOfDay()), QString::fromLatin1(c.Stored)) << "kept";
    }
}

} // namespace

} // namespace vendrix
