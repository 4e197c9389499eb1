// Database procedures run on the caller's state and inside its transaction.

#include "data/DbState.h"
#include "data/sets/StoredProc.h"
#include "data/PoolFixture.h"

namespace vendrix {

namespace {

// Inserts a row named after its input and answers with the new count; ErrorLevel
// 1 when asked to fail softly; raises when asked to fail hard.
int AddNote(TDbState& AState, TProcParams& AParams)
{
    const QString text = AParams.ParamByName("Text").AsString();
    // Notes is the only table this fixture creates, so the statement on Missing raises before any
    // note is written.
    if (text == QLatin1String("hard"))
        AState.Execute("INSERT INTO Missing VALUES (1)");
    AState.Execute(QStringLiteral("INSERT INTO Notes (Text) VALUES ('%1')").arg(text));
    // The row is already inserted here, so a soft failure only reports itself through ErrorLevel
    // and the result 0. Total stays unset and nothing is raised.
    if (text == QLatin1String("soft")) {
        AParams.ParamByName("ErrorLevel").Value = 1;
        return 0;
    }
    AParams.ParamByName("Total").Value = AParams.ParamByName("Amount").AsCurrency().ToString();
    AParams.ParamByName("ErrorLevel").Value = 0;
    // A fixed value rather than a count of rows, different from the 0 of the soft path, so a test
    // can tell that ExecProc hands back the procedure's own result.
    return 7;
}

void RegisterAddNote()
{
    // Names are declared without "@", yet a test asks for "@Total". AddNote never reads Rate,
    // which is there as the ftFloat counterpart to the ftCurrency Amount.
    TStoredProcRegistry::Register("AddNote",
                                  {{"Text", ftString, ptInput, {}},
                                   {"Amount", ftCurrency, ptInput, {}},
                                   {"Rate", ftFloat, ptInput, {}},
                                   {"Total", ftString, ptOutput, {}},
                                   {"ErrorLevel", ftInteger, ptOutput, {}}},
                                  &AddNote);
}

class StoredProc : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        RegisterAddNote();
        db.Exec("CREATE TABLE Notes (Text VARCHAR(40))");
    }
    // The tests call this after dropping their state, so it counts what outlived the transaction.
    int Notes() { return Scalar("SELECT COUNT(*) FROM Notes"); }
};

} // namespace

TEST_F(StoredProc, RunsInsideTheCallersTransactionAndRollsBackWithIt)
{
    TDbState* state = TXState::Get("StoredProc.Caller");
    TExtStoredProc proc("AddNote", state);
    proc.ParamByName("Text").Value = "one";
    proc.SetParamAsCurrency("Amount", TCurrency::FromString("12.5").value());
    EXPECT_EQ(proc.ExecProc(), 7);
    EXPECT_EQ(proc.ErrorLevel(), 0);
    // Amount 12.5 goes through currency text with four decimals, hence "12.5000".
    EXPECT_EQ(proc.ParamByName("@Total").AsString(), QStringLiteral("12.5000"));
    // Dropping with false rolls back, so the row goes although ExecProc succeeded.
    TXState::Drop(state, false);
    EXPECT_EQ(Notes(), 0);

    // The third argument false gives a state with no open transaction. A new procedure object is
    // needed as well, because the first one was bound to the dropped state.
    state = TXState::Get("StoredProc.Caller", nullptr, false);
    TExtStoredProc own("AddNote", state);
    own.ParamByName("Text").Value = "alone";
    own.ExecProc();
    EXPECT_FALSE(state->InTransaction());
    TXState::Drop(state, true);
    EXPECT_EQ(Notes(), 1) << "outside a transaction the procedure commits its own work";
}

TEST_F(StoredProc, AFailureUndoesOnlyTheProceduresOwnWork)
{
    TDbState* state = TXState::Get("StoredProc.Caller");
    state->Execute("INSERT INTO Notes (Text) VALUES ('before')");
    TExtStoredProc proc("AddNote", state);
    proc.ParamByName("Text").Value = "hard";
    try {
        proc.ExecProc();
        FAIL() << "no error";
    } catch (const EDbError& e) {
        EXPECT_TRUE(e.Message().startsWith("TExtStoredProc.ExecProc SQL Exception: ")) << e.what();
        EXPECT_TRUE(e.Message().contains("\rLast SQL:AddNote"));
    }
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back, at least to a savepoint. This insert therefore works only if the failed call was
    // undone on its own.
    state->Execute("INSERT INTO Notes (Text) VALUES ('after')");
    TXState::Drop(state, true);
    // 'before' and 'after' make 2; the "hard" call raised ahead of its insert and adds none.
    EXPECT_EQ(Notes(), 2) << "the caller's work around the failed call survives";
}

TEST_F(StoredProc, ErrorLevelReportsASoftFailure)
{
    TXStateGuard work("StoredProc.Soft");
    TExtStoredProc proc("AddNote", work.State());
    proc.ParamByName("Text").Value = "soft";
    proc.ExecProc();
    EXPECT_EQ(proc.ErrorLevel(), 1);
}

TEST_F(StoredProc, MoneyParametersTakeFourDecimalsAndFloatsKeepTheirDigits)
{
    // No state is passed, as this test only sets and reads parameters and never executes.
    TExtStoredProc proc("AddNote");
    proc.SetParamAsFloat("Amount", 12.34567);
    EXPECT_EQ(proc.GetParamAsCurrency("Amount"), TCurrency::FromString("12.3457").value());
    // Rounding happens when the value is set: 12.34567 is held as 12.3457, and reading it as a
    // float does not bring the fifth decimal back.
    EXPECT_DOUBLE_EQ(proc.GetParamAsFloat("Amount"), 12.3457);
    proc.SetParamAsFloat("Rate", 12.34567);
    EXPECT_DOUBLE_EQ(proc.GetParamAsFloat("Rate"), 12.34567);
    EXPECT_THROW(proc.ParamByName("Nope"), Exception);
}

TEST_F(StoredProc, AnUnknownProcedureIsAClearError)
{
    try {
        TExtStoredProc proc("NoSuchProcedure");
        proc.ExecProc();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TExtStoredProc.ExecProc: The database procedure 'NoSuchProcedure' does not exist"));
    }
}

TEST_F(StoredProc, ALockTimeOutIsNamedAsSuch)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "SQLite writers wait at their begin";
    // The row has to exist before the two updates: on an empty table the holder would lock no row
    // and the waiter would never wait.
    db.Exec("INSERT INTO Notes (Text) VALUES ('locked')");
    TStoredProcRegistry::Register("TouchNotes", {{"ErrorLevel", ftInteger, ptOutput, {}}},
                                  [](TDbState& state, TProcParams&) {
                                      state.Execute("UPDATE Notes SET Text = 'touched'");
                                      return 0;
                                  });
    TDbState* holder = TXState::Get("StoredProc.Holder");
    holder->Execute("UPDATE Notes SET Text = 'held'");
    TDbState* waiter = TXState::Get("StoredProc.Waiter");
    // The holder is dropped further down on this same thread, so the wait can end only by this
    // limit, which must be set before ExecProc.
    waiter->SetLockTimeOut(200);
    TExtStoredProc proc("TouchNotes", waiter);
    try {
        proc.ExecProc();
        FAIL() << "no error";
    } catch (const EDbError& e) {
        EXPECT_TRUE(e.Message().startsWith("TExtStoredProc.ExecProc LOCK Exception: ")) << e.what();
        EXPECT_TRUE(e.Message().contains("Lock request time out"));
        EXPECT_EQ(e.SQLErrorCode(), 1222);
    }
    TXState::Drop(waiter, false);
    TXState::Drop(holder, false);
}

TEST_F(StoredProc, AnAtomicProcedureRunsWithoutATransactionOrSavepointOfItsOwn)
{
    // Static, so the captureless lambda can write them and they stay valid while it remains
    // registered. Both start at values the checks reject, so a procedure that never ran fails the
    // test.
    static bool inTransaction = true;
    static int savepoints = -1;
    // The trailing true registers the procedure as atomic; the body records the transaction and
    // savepoint count it finds when it runs.
    TStoredProcRegistry::Register(
        "AddOneNote", {},
        [](TDbState& state, TProcParams&) {
            inTransaction = state.InTransaction();
            savepoints = state.NestedTran().Count();
            state.Execute("INSERT INTO Notes (Text) VALUES ('one')");
            return 0;
        },
        true);
    TDbState* state = TXState::Get("StoredProc.Single", nullptr, false);
    TExtStoredProc alone("AddOneNote", state);
    alone.ExecProc();
    EXPECT_FALSE(inTransaction) << "its one statement commits by itself";
    TXState::Drop(state, true);
    EXPECT_EQ(Notes(), 1);

    state = TXState::Get("StoredProc.Caller");
    TExtStoredProc inside("AddOneNote", state);
    inside.ExecProc();
    EXPECT_TRUE(inTransaction);
    // The caller's transaction is open, but no savepoint was put around the call.
    EXPECT_EQ(savepoints, 0);
    TXState::Drop(state, false);
    // The row left is the one from the first run; the second was rolled back with its caller.
    EXPECT_EQ(Notes(), 1) << "inside the caller's transaction it goes with its roll-back";
}

// A parameter is found by its name in any case, with or without the leading "@"
// of the server's spelling; an unknown name is an error, never a new parameter.
TEST(StoredProcParams, AParameterIsFoundByItsNameInAnyCase)
{
    // Each value is the parameter's place in the list, so the integer read back tells which one
    // was found. "folionumberX" extends "FolioNumber" to catch matching by prefix, and the last
    // two differ only in case.
    TProcParams params({{"FolioNumber", ftInteger, ptInput, 1},
                        {"@Price", ftCurrency, ptInput, 2},
                        {"folionumberX", ftInteger, ptInput, 3},
                        {"TEXT2", ftString, ptInput, 4},
                        {"Text2", ftString, ptInput, 5}});
    struct Case {
        const char* Name;
        int Value;
    };
    // Of two names alike without case, the one spelt so, else the first.
    const Case cases[] = {{"FolioNumber", 1}, {"FOLIONUMBER", 1},  {"@folioNumber", 1}, {"Price", 2},
                          {"@Price", 2},      {"FolioNumberX", 3}, {"Text2", 5},        {"text2", 4}};
    // Asked for in the declared order, against it and again: each name finds its
    // own parameter, never the one after the last found.
    for (int pass = 0; pass < 3; ++pass)
        for (size_t i = 0; i < std::size(cases); ++i) {
            // Pass 1 runs backwards: with eight cases, i = 0 takes index 7 and i = 7 takes index
            // 0.
            const Case& c = cases[pass == 1 ? std::size(cases) - 1 - i : i];
            EXPECT_EQ(params.ParamByName(QString::fromLatin1(c.Name)).AsInteger(), c.Value) << c.Name << pass;
        }
    // "Folio" is only the beginning of a declared name, so it finds nothing. FindParam answers
    // null for an unknown name where ParamByName raises.
    EXPECT_EQ(params.FindParam(QStringLiteral("Folio")), nullptr);
    EXPECT_THROW(params.ParamByName(QStringLiteral("Pieces")), Exception);
}

} // namespace vendrix
