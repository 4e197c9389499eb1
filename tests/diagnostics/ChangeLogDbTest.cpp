// The change log: numbered rows written in the caller's unit of work, and the join
// with the view log.

#include "DiagnosticsFixture.h"

#include "data/sets/BasicClient.h"
#include "schema/defs/ViewLog1Def.h"

namespace vendrix {

namespace {

// Checks that log rows live and die with the unit of work they are written in, and that the select
// for the view log returns the columns of both tables in one row. Log takes the caller's state and
// returns the number of the new row, which the second test uses to point view rows at it. That
// select has to be set up before the client is opened, and Find works only on the open client.
class ChangeLog : public TDiagnosticsTest {};

const QDateTime When(QDate(2024, 5, 17), QTime(14, 5, 30));

} // namespace

TEST_F(ChangeLog, RowsRollBackWithTheCallersTransaction)
{
    int first = 0;
    int second = 0;
    {
        TXStateGuard work(QStringLiteral("TCardMX.Assign"));
        // The number is given out at the insert, before a commit, so the two can be compared
        // although both rows are rolled back.
        first = TLogOrvantaFX::Log(work.State(), When, 7, QStringLiteral("Card created"));
        second = TLogOrvantaFX::Log(work.State(), When, 7, QStringLiteral("Assigned card to Personnel"));
        EXPECT_NE(first, second);
        work.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LogOrvanta"), 0);

    {
        TXStateGuard work(QStringLiteral("TCardMX.Assign"));
        first = TLogOrvantaFX::Log(work.State(), When, 7, QStringLiteral("Card created"));
        // A null QString has to arrive as an empty text: the check with Text = '' below would not
        // match an SQL NULL.
        second = TLogOrvantaFX::Log(work.State(), When, 8, QString());
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT UserIdNumber FROM LogOrvanta WHERE LogNumber = %1 AND Text = 'Card created'")
                         .arg(first)),
              7) << "each number is the identity of its own row";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LogOrvanta WHERE LogNumber = %1 AND Text = ''").arg(second)), 1)
        << "an empty text is written as an empty text";
    EXPECT_THROW(TLogOrvantaFX::Log(TXState::GetDefaultState(), When, 1, QStringLiteral("x")), Exception);
}

TEST_F(ChangeLog, ViewLogRowsAreReadWithTheirLogRows)
{
    const TViewLog1Def viewLog;
    db.CreateTable(viewLog);
    int logNumber = 0;
    {
        TXStateGuard work(QStringLiteral("ChangeLog.Seed"));
        logNumber = TLogOrvantaFX::Log(work.State(), When, 3, QStringLiteral("Report run"));
        // No view row points at this log row, so the join leaves it out: the 2 records below are
        // "Report run" twice, once for each view row.
        TLogOrvantaFX::Log(work.State(), When, 3, QStringLiteral("not viewed"));
        work.Commit();
    }
    db.Exec(QStringLiteral("INSERT INTO ViewLog1 (FkOrvantaLog, FkViewLineId, ViewId) VALUES (%1, 501, 9), (%1, 502, 9)")
                .arg(logNumber));

    TLogOrvantaFX fx;
    EXPECT_FALSE(fx.Find(501)) << "not open";
    fx.Select4ViewLog1();
    EXPECT_EQ(fx.TableDef()->GetItem(QStringLiteral("ViewId")).DataType,
              fx.TableDef()->GetItem(QStringLiteral("UserIdNumber")).DataType);
    fx.Client().Open();
    EXPECT_EQ(fx.Client().RecordCount(), 2);
    for (const char* field : {"LogNumber", "Text", "UserIdNumber", "FkOrvantaLog", "FkViewLineId", "ViewId"})
        EXPECT_TRUE(fx.Client().FieldExists(QString::fromLatin1(field))) << field;
    // Find goes by the view line, not by the log number, which both records share.
    ASSERT_TRUE(fx.Find(502));
    EXPECT_EQ(fx.Client().FieldByName("FkViewLineId").toInt(), 502);
    EXPECT_EQ(fx.Client().FieldByName("Text").toString(), QStringLiteral("Report run"));
    EXPECT_FALSE(fx.Find(999));
}

} // namespace vendrix
