#pragma once
// A fresh database with the error-log, execution-log and change-log tables and the
// settings store's tables, the state pool pointed at it, mail settings of the
// test's choosing and the business date 17 May 2024.

#include "core/ErrorReport.h"
#include "data/PoolFixture.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "diagnostics/ErrorLogFX.h"
#include "diagnostics/LogOrvantaFX.h"
#include "diagnostics/OrvantaExecuterLogFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

class TDiagnosticsTest : public TPoolTest {
protected:
    static inline const QDate kToday = QDate(2024, 5, 17);

    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(TErrorLogFX::Def());
        db.CreateTable(TOrvantaExecuterLogFX::Def());
        CreateSettingsTables(db);
        db.Exec(QStringLiteral("INSERT INTO System (Number, SystemDate) VALUES (1, '%1')")
                    .arg(kToday.toString(QStringLiteral("yyyyMMdd"))));
        THotelSetupTX::CacheClear(true);
        // The program reads the business date at sign-in, long before a report.
        THotelSetupTX::SystemDateGet();
        SetSetting(hsEMail, QStringLiteral("frontdesk@hotel.example"));
        SetSetting(hsAuthentication, QStringLiteral("True"));
        config->SupportMailbox = QStringLiteral("support@maker.example");
        SetDiagnosticsConfig(config);
        TMadExceptDebugHandler::Clear();
    }
    void TearDown() override
    {
        TMadExceptDebugHandler::Clear();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Stores the general value of a hotel setting through the settings store.
    static void SetSetting(TSetting ASetting, const QString& AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
    }

    std::shared_ptr<TDiagnosticsConfig> config = std::make_shared<TDiagnosticsConfig>();
};

} // namespace vendrix
