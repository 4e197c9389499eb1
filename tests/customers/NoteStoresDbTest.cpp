// The customer note pages, the allotment notes by day and the product notes'
// cached changes.

#include "customers/notes/NoteStoresFX.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// Writes notes inside a committed unit of work and reads them back through the same store classes,
// with row counts taken by SQL to tell an overwrite from a second row. SetUp makes just the four
// tables named there, not the whole schema, and they start out empty for the steps that count
// rows. InWork opens the unit of work, hands its state to the given function and commits when that
// returns.
class NoteStores : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("NoteStores.Create"));
        TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("NoteContents"), QStringLiteral("NoteHeadline"),
                                                     QStringLiteral("AllotmentHotelNote"), QStringLiteral("Notes")});
        work.Commit();
    }
    // The commit comes after the call, so a function that throws leaves its writes uncommitted.
    template <typename F>
    void InWork(F AWork)
    {
        TXStateGuard work(QStringLiteral("NoteStores.Work"));
        AWork(work.State());
        work.Commit();
    }
};

TEST_F(NoteStores, APageIsAddedOnceAndWrittenOver)
{
    InWork([](TDbState* AState) {
        TNoteContentsFX::Add(AState, 40, 1, QStringLiteral("Prefers a quiet room"));
        TNoteContentsFX::Add(AState, 40, 2, QStringLiteral("Allergic to nuts"));
        TNoteContentsFX::Add(AState, 41, 1, QStringLiteral("Other guest"));
    });
    // The two numbers together are the key: 40 with page 1 is written over, 40 with page 2 keeps
    // its text, and the count stays at 3.
    InWork([](TDbState* AState) { TNoteContentsFX::Add(AState, 40, 1, QStringLiteral("Prefers the sea view")); });
    EXPECT_EQ(TNoteContentsFX::Get(40, 1), QStringLiteral("Prefers the sea view"));
    EXPECT_EQ(TNoteContentsFX::Get(40, 2), QStringLiteral("Allergic to nuts"));
    EXPECT_EQ(TNoteContentsFX::Get(40, 3), QString());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM NoteContents")), 3);
}

TEST_F(NoteStores, HeadlinesAreReadOnceForEveryone)
{
    // Both rows must be in before the first call of Shared(), which reads the table once; the
    // numbers 1 and 2 asked for below follow the order of these inserts.
    db.Exec("INSERT INTO NoteHeadline (Text) VALUES ('Wishes')");
    db.Exec("INSERT INTO NoteHeadline (Text) VALUES ('Health')");
    EXPECT_EQ(TNoteHeadlineFX().GetHeaderText(1), QString()) << "not read yet";
    EXPECT_EQ(TNoteHeadlineFX::Shared().GetHeaderText(2), QStringLiteral("Health"));
    db.Exec("UPDATE NoteHeadline SET Text = 'Changed'");
    EXPECT_EQ(TNoteHeadlineFX::Shared().GetHeaderText(1), QStringLiteral("Wishes")) << "kept for the process";
    EXPECT_EQ(TNoteHeadlineFX::Shared().GetHeaderText(9), QString());
}

TEST_F(NoteStores, AnAllotmentsGeneralAndDatedNotesAreApartAndAnEmptyNoteDeletes)
{
    const QDateTime day(QDate(2026, 6, 10), QTime(0, 0));
    // Each step starts from what the one before left in the table. The second shows that a day
    // without its own note gives an empty text, not the general note; the fifth that emptying the
    // general note leaves the day's row, so one row remains.
    const struct {
        const char* Why;
        bool General;
        const char* Note;
        const char* GeneralAfter;
        const char* DayAfter;
        int Rows;
    } steps[] = {
        {"an empty note where none is stored", true, "", "", "", 0},
        {"the general note", true, "Release 14 days before", "Release 14 days before", "", 1},
        {"the day's own note", false, "Fair in town", "Release 14 days before", "Fair in town", 2},
        {"the day's note written over", false, "Fair moved", "Release 14 days before", "Fair moved", 2},
        {"the general note emptied", true, "", "", "Fair moved", 1},
        {"the day's note emptied", false, "", "", "", 0},
    };
    for (const auto& s : steps) {
        InWork([&](TDbState* AState) {
            if (s.General)
                TAllotmentHotelNoteFX::Save(AState, 3, 10, QString::fromUtf8(s.Note));
            else
                TAllotmentHotelNoteFX::Save(AState, 3, 10, day, QString::fromUtf8(s.Note));
        });
        EXPECT_EQ(TAllotmentHotelNoteFX::GetNote(3, 10), QString::fromUtf8(s.GeneralAfter)) << s.Why;
        EXPECT_EQ(TAllotmentHotelNoteFX::GetNote(3, 10, day), QString::fromUtf8(s.DayAfter)) << s.Why;
        EXPECT_EQ(TAllotmentHotelNoteFX::GetNote(3, 11, day), QString()) << s.Why << ": another hotel";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM AllotmentHotelNote")), s.Rows) << s.Why;
    }
}

} // namespace

} // namespace vendrix
