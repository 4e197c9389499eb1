#include "core/Log.h"
#include "data/DataLog.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class TRecordingLog : public TLogBase {
public:
    int GetUserNumber() const override { return 0; }
    void SetUserNumber(int) override {}
    QString GetFilePath() const override { return {}; }
    void SetFilePath(const QString&) override {}
    void DeleteOldLogFiles(int) override {}

    std::vector<std::unique_ptr<TLogMessage>> Posted;

protected:
    void PostLogMessage(TLogEntryType AEntryType, TLogMessageKind, std::unique_ptr<TLogMessage> AEntry) override
    {
        AEntry->EntryType = AEntryType;
        Posted.push_back(std::move(AEntry));
    }
};

} // namespace

TEST(DataLog, EntriesGoToTheProgramsLogOnceItExistsWithSecretsMasked)
{
    DataLogError(QStringLiteral("TDbState.Open"), QStringLiteral("before the log"));
    TRecordingLog log;
    SetGlobalLog(&log);
    DataLogError(QStringLiteral("TDbState.Open"), QStringLiteral("Login failed"), QStringLiteral("User;Password"),
                 {QStringLiteral("sa"), QStringLiteral("hunter2")});
    DataLogWarning(QStringLiteral("TStoredProc.ExecProc"), QStringLiteral("slow"));
    SetGlobalLog(nullptr);

    ASSERT_EQ(log.Posted.size(), 2u);
    const auto& error = dynamic_cast<const TParameterList&>(*log.Posted[0]);
    EXPECT_EQ(error.EntryType, letError);
    EXPECT_EQ(error.MethodName, QStringLiteral("TDbState.Open"));
    EXPECT_EQ(error.Text, QStringLiteral("Login failed"));
    EXPECT_EQ(error.ParseConstArray(), QStringList{" (User=sa; Password=****);"});
    const auto& warning = dynamic_cast<const TStringListLog&>(*log.Posted[1]);
    EXPECT_EQ(warning.EntryType, letWarning);
    EXPECT_EQ(warning.StringList, QStringList{"slow"});
}
