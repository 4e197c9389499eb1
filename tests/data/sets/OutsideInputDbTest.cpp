// Text from outside and failures at the end of a unit of work give the same result
// on both engines.

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/sets/ExtQuery.h"
#include "data/PoolFixture.h"

namespace vendrix {

namespace {

TTableDef NotesDef()
{
    TTableDef def(QStringLiteral("Notes"));
    def.Add(QStringLiteral("NoteNumber"), ftAutoInc, 4, false, false, true, 0, 0);
    def.Add(QStringLiteral("Text"), ftString, 40, false, true, false, 0, 0);
    return def;
}

class TNoteFX : public TExtQuery {
public:
    explicit TNoteFX(TDbState* AState = nullptr) : TExtQuery(AState, QStringLiteral("TNoteFX"), &Def()) {}
    static const TTableDef& Def()
    {
        static const TTableDef def = NotesDef();
        return def;
    }
};

class OutsideInput : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(TNoteFX::Def());
    }
    int Count() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Notes")); }
};

} // namespace

TEST_F(OutsideInput, ATextWithANulIsRefusedBeforeTheStatementRuns)
{
    const QString withNul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    {
        TXStateGuard work("OutsideInput.Insert");
        TNoteFX note(work.State());
        note.Insert();
        note.SetAsString("Text", withNul);
        try {
            note.ExecSQL();
            ADD_FAILURE() << "stored";
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(e.Message().contains("NUL character")) << e.Message().toStdString();
        }
    }
    TNoteFX search;
    search.SetAsString("Text", withNul);
    EXPECT_THROW(search.Open(), EOrvantaException);
    // The same text without the NUL is stored and found.
    TXStateGuard work("OutsideInput.Insert");
    TNoteFX note(work.State());
    note.Insert();
    note.SetAsString("Text", QStringLiteral("abcd"));
    note.ExecSQL();
    work.Commit();
    EXPECT_EQ(Count(), 1);
}

TEST_F(OutsideInput, AFragmentCannotAddASecondStatement)
{
    db.Exec(QStringLiteral("INSERT INTO Notes (Text) VALUES ('kept')"));
    const char* refused[] = {"ORDER BY NoteNumber; DELETE FROM Notes", "ORDER BY NoteNumber;DELETE FROM Notes --",
                             "ORDER BY NoteNumber /* ; */; DROP TABLE Notes"};
    for (const char* order : refused) {
        TNoteFX note;
        note.SetOrderBySQL(QString::fromLatin1(order));
        EXPECT_THROW(note.Open(), EOrvantaException) << order;
    }
    // A ";" inside quotes or comments, or closing the statement, is no second one.
    for (const char* order : {"ORDER BY NoteNumber;", "ORDER BY NoteNumber -- a; b", "ORDER BY NoteNumber /* ; */",
                              "ORDER BY CASE WHEN Text = ';' THEN 0 ELSE 1 END"}) {
        TNoteFX note;
        note.SetOrderBySQL(QString::fromLatin1(order));
        EXPECT_NO_THROW(note.Open()) << order;
    }
    EXPECT_EQ(Count(), 1);
}

// The engine may end a transaction on its own (SQLite after a full disk): the
// roll-back that follows must not replace the error the caller sees.
TEST_F(OutsideInput, TheFirstErrorOfAUnitOfWorkIsTheOneReported)
{
    TDbState* state = TXState::Get("OutsideInput.Fail", nullptr, true);
    QString first;
    try {
        TBaseQuery insert(state);
        insert.SetCommand(QStringLiteral("INSERT INTO Notes (Text) VALUES ('a')"));
        insert.ExecSQL();
        // SQLite: a conflict that rolls the transaction back itself. PostgreSQL:
        // the session is ended from outside, so no roll-back can reach it.
        if (TTestDatabase::UsePostgres())
            Scalar(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(state->SPID()));
        TBaseQuery failing(state);
        failing.SetCommand(TTestDatabase::UsePostgres()
                               ? QStringLiteral("INSERT INTO Notes (Text) VALUES ('b')")
                               : QStringLiteral("INSERT OR ROLLBACK INTO Notes (NoteNumber, Text) VALUES (1, 'b')"));
        failing.ExecSQL();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        first = QString::fromUtf8(e.what());
        // What the engine rolled back itself needs no roll-back; one that cannot
        // reach the server is logged, never raised over the first error.
        if (TTestDatabase::UsePostgres())
            TXState::DropAfterFailure(state, QStringLiteral("OutsideInput.Fail"));
        else
            EXPECT_NO_THROW(TXState::Drop(state, false));
    }
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(first.contains("no transaction is active")) << first.toStdString();
    EXPECT_EQ(Count(), 0);
    // A new unit of work runs normally afterwards.
    TXStateGuard work("OutsideInput.After");
    TBaseQuery insert(work.State());
    insert.SetCommand(QStringLiteral("INSERT INTO Notes (Text) VALUES ('c')"));
    insert.ExecSQL();
    work.Commit();
    EXPECT_EQ(Count(), 1);
}

} // namespace vendrix
