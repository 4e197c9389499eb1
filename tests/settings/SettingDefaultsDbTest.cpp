// Settings whose kind and default follow what their readers expect: the built-in
// kind and default of each, read on a fresh database and on one that stored the
// old defaults, where the migration's step puts the corrected default in place
// and keeps the values a person chose.

#include "SettingsFixture.h"

#include "data/XState.h"
#include "settings/SettingDefaultsCorrection.h"

namespace vendrix {

using SettingDefaults = TSettingsTest;

namespace {

struct TExpected {
    TSetting Setting;
    TSettingKind Kind;
    const char* Default;
};

// Every setting whose kind or default was corrected.
std::vector<TExpected> Corrected()
{
    std::vector<TExpected> expected = {
        {hsNTreeHTTPAddress, skString, ""},
        {hsMAPIType, skInteger, "0"},
        {hsMAPIFormat, skInteger, "0"},
        {hsEmailExchangeWSOAuth2GrantTypeNonGUI, skInteger, "0"},
        {hsOdenseCPRNrUserId, skString, ""},
        {hsAllotmentPeriodMode, skInteger, "0"},
        {hsInvoicePaymentIdentification, skInteger, "0"},
        {hsTimeShare, skInteger, "1"},
        {hsCCILocalSiteNo, skString, ""},
        {hsOnlinePaymentAccessCodeDemo, skString, ""},
        {hsInterface_ShortMessageServices_ID, skString, ""},
        {hsInterface_ShortMessageServices_PartnerId, skString, ""},
        {hsInterface_ShortMessageServices_GateId, skString, ""},
        {hsInterface_ShortMessageServices_CallbackId, skString, ""},
        {hsRiROccHotelManagerOccAdded, skInteger, "0"},
        {hsRiROccHotelManagerOccSubtracted, skInteger, "0"},
        {hsRiROccHotelManagerOccNotUsed, skInteger, "0"},
        {hsRiROccOccupancyOccAdded, skInteger, "0"},
        {hsRiROccOccupancyOccSubtracted, skInteger, "0"},
        {hsRiROccOccupancyOccNotUsed, skInteger, "0"},
    };
    for (int rule = 1; rule <= 10; ++rule) {
        for (const char* field : {"DepositType", "Procent"}) {
            const auto setting = TSettingsTable::FromName(QStringLiteral("hsDeposit%1%2").arg(rule).arg(field));
            EXPECT_TRUE(setting.has_value()) << rule << field;
            if (setting)
                expected.push_back({*setting, skBoolean, "0"});
        }
    }
    return expected;
}

} // namespace

TEST_F(SettingDefaults, EveryCorrectedSettingHasItsReadersKindAndDefaultOnAFreshDatabase)
{
    for (const TExpected& e : Corrected()) {
        const TSettingRecord& record = TSettingsTable::Record(e.Setting);
        SCOPED_TRACE(TSettingsTable::Name(e.Setting).toStdString());
        EXPECT_EQ(record.Kind, e.Kind);
        EXPECT_EQ(record.Default, QString::fromUtf8(e.Default));
        EXPECT_EQ(THotelSetupTX::Setting(e.Setting, 0), QString::fromUtf8(e.Default));
        EXPECT_EQ(THotelSetupTX::Setting(e.Setting, 20), QString::fromUtf8(e.Default));
    }
}

TEST_F(SettingDefaults, ADatabaseThatStoredTheOldDefaultsReadsTheCorrectedOnesAndKeepsChosenValues)
{
    // Each corrected default stored as it was, globally and for hotel 20; hotel
    // 30 holds a value a person chose.
    for (const auto& correction : TSettingDefaultsCorrection::Corrections()) {
        const int row = StoreGlobal(correction.Setting, correction.OldDefault);
        StoreHotel(row, 20, correction.OldDefault);
        StoreHotel(row, 30, QStringLiteral("7"));
    }
    {
        TXStateGuard work(QStringLiteral("SettingDefaults.Upgrade"));
        EXPECT_GT(TSettingDefaultsCorrection::Apply(*work.State()), 0);
        work.Commit();
    }
    THotelSetupTX::CacheClear(true);
    for (const TExpected& e : Corrected()) {
        SCOPED_TRACE(TSettingsTable::Name(e.Setting).toStdString());
        EXPECT_EQ(THotelSetupTX::Setting(e.Setting, 0), QString::fromUtf8(e.Default));
        EXPECT_EQ(THotelSetupTX::Setting(e.Setting, 20), QString::fromUtf8(e.Default));
    }
    for (const auto& correction : TSettingDefaultsCorrection::Corrections())
        EXPECT_EQ(THotelSetupTX::Setting(correction.Setting, 30), "7") << TSettingsTable::Name(correction.Setting).toStdString();

    // A second run finds nothing left to rewrite.
    TXStateGuard again(QStringLiteral("SettingDefaults.Again"));
    EXPECT_EQ(TSettingDefaultsCorrection::Apply(*again.State()), 0);
}

} // namespace vendrix
