#pragma once
// A fresh database with the error-log, execution-log and change-log tables, the
// state pool pointed at it, and settings of the test's choosing (business date
// 17 May 2024 unless a test says otherwise).

#include "core/ErrorReport.h"
#include "data/PoolFixture.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "diagnostics/ErrorLogFX.h"
#include "diagnostics/LogOrvantaFX.h"
#include "diagnostics/OrvantaExecuterLogFX.h"

class TTestSettings : public IDiagnosticsSettings {
public:
    QDate Today = QDate(2024, 5, 17);
    QDate SystemDate() const override { return Today; }

    QString MailHost;
    int MailPort = 0;
    bool MailAuthentication = true;
    QString MailUser;
    QString MailPassword;
    QString MailCA;
    QString Support = QStringLiteral("support@maker.example");
    QString Host() const override { return MailHost; }
    int Port() const override { return MailPort; }
    bool Authentication() const override { return MailAuthentication; }
    QString UserId() const override { return MailUser; }
    QString Password() const override { return MailPassword; }
    QString SupportMailbox() const override { return Support; }
    QString MailCAFile() const override { return MailCA; }
    QString EMail() const override { return QStringLiteral("frontdesk@hotel.example"); }

    QString LogFolder;
    QString LogFilePath() const override { return LogFolder; }
    int KeepDays = 90;
    int ExecuterLogKeepDays() const override { return KeepDays; }
    bool MayDelete = false;
    bool MayDeleteErrorReports() const override { return MayDelete; }
};

class TDiagnosticsTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(TErrorLogFX::Def());
        db.CreateTable(TOrvantaExecuterLogFX::Def());
        db.CreateTable(TLogOrvantaFX::Def());
        SetDiagnosticsSettings(settings);
        TMadExceptDebugHandler::Clear();
    }
    void TearDown() override
    {
        TMadExceptDebugHandler::SetStore(nullptr);
        TMadExceptDebugHandler::SetContext(nullptr);
        TMadExceptDebugHandler::SetScreenShotTaker(nullptr);
        TMadExceptDebugHandler::SetExceptionHook(nullptr);
        TMadExceptDebugHandler::Clear();
        SetDiagnosticsSettings(nullptr);
        TPoolTest::TearDown();
    }

    std::shared_ptr<TTestSettings> settings = std::make_shared<TTestSettings>();
};
