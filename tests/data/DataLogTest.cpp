/*
 * Sends data layer errors and warnings to a recording log and checks what arrives, including how
 * parameter names and values are joined.
 */
#include "core/Log.h"
#include "data/DataLog.h"

#include "support/QtPrinters.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(DataLog, EntriesGoToTheProgramsLogOnceItExistsWithSecretsMasked)
{
    DataLogError(QStringLiteral("TDbState.Open"), QStringLiteral("before the log"));
    TRecordingLog log;
    SetGlobalLog(&log);
    DataLogError(QStringLiteral("TDbState.Open"), QStringLiteral("Login failed"), QStringLiteral("User;Password"),
                 {QStringLiteral("sa"), QStringLiteral("hunter2")});
    DataLogWarning(QStringLiteral("TStoredProc.ExecProc"), QStringLiteral("slow"));

    // Two and not three: the entry sent before SetGlobalLog is not kept for a log that comes
    // later.
    ASSERT_EQ(log.Posted.size(), 2u);
    const TParameterList& error = log.Values(0);
    EXPECT_EQ(error.EntryType, letError);
    EXPECT_EQ(error.MethodName, QStringLiteral("TDbState.Open"));
    EXPECT_EQ(error.Text, QStringLiteral("Login failed"));
    // Names arrive as one semicolon list and pair with the values by position: User takes "sa",
    // and the value of Password is masked.
    EXPECT_EQ(error.ParseConstArray(), QStringList{" (User=sa; Password=****);"});
    const TStringListLog& warning = log.Lines(1);
    EXPECT_EQ(warning.EntryType, letWarning);
    EXPECT_EQ(warning.StringList, QStringList{"slow"});
}

} // namespace vendrix
