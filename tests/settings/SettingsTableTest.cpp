// The settings catalogue: its members against the totals the catalogue was
// written from, the entries of settings that other rules lean on, and the
// start-up check of the table against the enumeration.

#include "settings/SettingList.h"
#include "settings/SettingsTable.h"

#include "core/OrvantaException.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <vector>

namespace vendrix {

namespace {

std::vector<TSetting> AllSettings()
{
    std::vector<TSetting> all;
    for (int i = 0; i < SettingCount; ++i)
        all.push_back(static_cast<TSetting>(i));
    return all;
}

} // namespace

TEST(SettingsTable, MembersPerPageMatchTheCatalogue)
{
    // The catalogue's 2214 members, the three web addresses of the exchange
    // converter's outside pages (on the till's page), the six addresses of the
    // start screen's links (not shown) and the failed logins that lock a name
    // (hsLoginLockoutAfter, on the page of the password settings) and the switch that
    // offers e-mail as a folio's receipt device (hsBillExportOutlook, on the bill
    // page), and the gift-token service's address and client certificate (on the
    // economy page) and the four addresses of the search window's video page (not
    // shown), and the civil registry's client code, its county address and the
    // three switches that allow a registry in the clear (on the interface page),
    // and the relation manager's two service addresses, the recipient import's
    // company account and circulars and the switch that allows the clear (on the
    // licence page), and the SMS gateways' switch that allows plain HTTP (on the SMS
    // page), and the channel service's namespace, the channels' default posting
    // address and the days the channel logs are kept (not shown), and the switches
    // of a demonstration database and of its keys (on the licence and key system
    // pages), and the administrator's folder of device libraries (on the file
    // location page), and the switch that lets report automation deliver over
    // FTP without encryption (on the report page), which are our own.
    ASSERT_EQ(SettingCount, 2250);
    // Named settings per page. The catalogue's own total for the licence page
    // (148) also counts seven of the sixteen members that only keep ordinals.
    const std::map<TTabPageName, int> expected = {
        {tpnAllotment, 12},   {tpnArrangement, 56},   {tpnAutomization, 5},  {tpnBill, 53},
        {tpnBonusPoints, 14}, {tpnBooking, 76},       {tpnVendrix, 75},      {tpnChannel, 4},
        {tpnCheckIn, 10},     {tpnCleaning, 26},      {tpnCommissions, 7},   {tpnCustomerFile, 78},
        {tpnEvents, 41},      {tpnDatabaseClean, 27}, {tpnDistributor, 8},   {tpnRozude, 17},
        {tpnEconomy, 90},     {tpnEmail, 107},        {tpnEmailServer, 0},   {tpnFileLocation, 24},
        {tpnGDPR, 81},        {tpnHalls, 70},         {tpnHallScheduler, 1}, {tpnHeaderNames, 20},
        {tpnInterface, 96},   {tpnKeySystems, 18},    {tpnLetters, 10},      {tpnLicenses, 148},
        {tpnMaintenance, 6},  {tpnMisc, 32},          {tpnVesk, 55},         {tpnNameAddress, 36},
        {tpnNameList, 13},    {tpnNightAudit, 35},    {tpnOnline, 215},      {tpnOrderBookAndBudget, 18},
        {tpnOwner, 60},       {tpnPictures, 0},       {tpnPackets, 2},       {tpnPlans, 17},
        {tpnProducts, 41},    {tpnRates, 61},         {tpnReport, 18},       {tpnResStatus, 1},
        {tpnRoomAssign, 22},  {tpnRoomBooking, 26},   {tpnSMS, 16},          {tpnStatistic, 49},
        {tpnStock, 4},        {tpnTableBooking, 45},  {tpnTerminal, 1},      {tpnToDoRules, 175},
        {tpnTodoSetup, 41},   {tpnNotShown, 71}};
    std::map<TTabPageName, int> counted;
    int unused = 0;
    for (TSetting s : AllSettings()) {
        const TSettingRecord& r = TSettingsTable::Record(s);
        EXPECT_EQ(r.SettingType, s);
        if (r.Unused)
            ++unused;
        else
            ++counted[r.Tab];
    }
    EXPECT_EQ(unused, 16);
    for (const auto& [page, count] : expected)
        EXPECT_EQ(counted[page], count) << TSettingsTable::PageDisplayName(page).toStdString();
}

TEST(SettingsTable, KindsGivenWithTheirDefaultsAreComplete)
{
    // Times, numbers and dates are all listed with their defaults in the
    // catalogue, so their totals are exact.
    std::map<TSettingKind, int> counted;
    for (TSetting s : AllSettings())
        if (!TSettingsTable::Record(s).Unused)
            ++counted[TSettingsTable::Record(s).Kind];
    EXPECT_EQ(counted[skUnknown], 1);
    EXPECT_EQ(counted[skTime], 21);
    EXPECT_EQ(counted[skFloat], 25);
    EXPECT_EQ(counted[skDateTime], 18);
    EXPECT_EQ(counted[skDateTimeYYYYMMDD], 7);
    EXPECT_EQ(counted[skColor], 0);
}

TEST(SettingsTable, EntriesOfSettingsOtherRulesLeanOn)
{
    struct Case {
        TSetting setting;
        TTabPageName page;
        TSettingKind kind;
        QString searchKey;
        QString defaultText;
        std::optional<bool> perHotel; // where the catalogue gives it
    };
    const Case cases[] = {
        {hsDUMMYdoNOTuse, tpnArrangement, skUnknown, "DUMMY! USED FOR SETTINGS WHICH ARE NOT ADDED HERE YET!", "",
         false},
        {hsArrDisabling, tpnArrangement, skBoolean, "ArrDisabling", "1", false},
        {hsVendrixDisabled, tpnVendrix, skBoolean, "VendrixDisabling", "0", false},
        {haRealDeleteTransactionUserID, tpnBill, skInteger, "RealDeleteTransactionUserID", "-1", false},
        {hsRealDeleteTransactionUserID, tpnVendrix, skString, "RealDeleteTransactionUserID", "", false},
        {hsVATValue1, tpnEconomy, skFloat, "VATValue1", "25,00", false},
        {hsArr24HoursStarts, tpnArrangement, skTime, "Arr24HoursStarts", "07:00", false},
        {hsNightAuditRunScheduledTime, tpnNightAudit, skTime, "NightAuditRunScheduledTime", "", false},
        {hsSKIRammeKontraktDato, tpnStatistic, skDateTime, "SKIRammeKontraktDato", "2021-01-01", false},
        {hsFinancialYearStart, tpnOrderBookAndBudget, skDateTimeYYYYMMDD, "FinancialYearStart", "0", false},
        {hsChargeCustomDiscountAsWare, tpnCommissions, skBoolean, "ChargeCustomDiscountAsWare", "", false},
        {hsRecoverFolio, tpnVendrix, skBoolean, "RecoverFolio", "1", true},
        {hsCreditCardInterFace, tpnInterface, skInteger, "CreditCardInterFace", "0", true},
        {hsHost, tpnEmail, skString, "EMail_Host", "", false},
        {hsSMTPPort, tpnEmail, skInteger, "EMail_Port", "25", false},
        {hsCCISeqNo, tpnInterface, skInteger, "Interface.CreditCard.SeqNo", "1", false},
        {hsOnScreenKeyboard, tpnVendrix, skString, "OnScreenKeyboard", "onboard", false},
        {hsCCITransactionTextSetup,
         tpnInterface,
         skString,
         "InterfaceCreditCardTransactionTextSetup",
         "[CardTypeText] [CardNo] [ExpireDate] [ResearchNo] [AuthStatus] [AuthCode] [AccountCreditText]",
         {}},
        {hsVeskCheckoutResType, tpnVesk, skString, "VeskCheckoutResType", "0,1,2,3,4,5,6,7,8", {}},
        {hsEmailConfirmationSubject, tpnEmail, skString, "EmailConfirmationSubject", "Bekræftelse/Confirmation", {}},
    };
    for (const Case& c : cases) {
        const TSettingRecord& r = TSettingsTable::Record(c.setting);
        const std::string name = TSettingsTable::Name(c.setting).toStdString();
        EXPECT_EQ(r.Tab, c.page) << name;
        EXPECT_EQ(r.Kind, c.kind) << name;
        EXPECT_EQ(r.SearchKey, c.searchKey) << name;
        EXPECT_EQ(r.Default, c.defaultText) << name;
        if (c.perHotel) {
            EXPECT_EQ(r.PH, *c.perHotel) << name;
        }
    }
    EXPECT_EQ(TSettingsTable::Record(hsInterface_ISP_DB_LocalFolder).Default,
              TSettingsTable::ProgramFilesFolder() + "/FirstSpot/DataSource");
}

TEST(SettingsTable, SearchKeysOfTheirOwnAndSharedKeys)
{
    // Of the 35 settings given a key of their own, four were given the key their
    // name gives anyway (such as "MrMrsOnReservationDisabling").
    int own = 0;
    std::map<QString, QStringList> byKey;
    for (TSetting s : AllSettings()) {
        const TSettingRecord& r = TSettingsTable::Record(s);
        if (s != hsDUMMYdoNOTuse && r.SearchKey != TSettingsTable::Name(s).mid(2))
            ++own;
        EXPECT_LE(r.SearchKey.size(), 60) << "HotelSetup.SearchKey is 60 wide";
        byKey[r.SearchKey.toLower()] << TSettingsTable::Name(s);
    }
    EXPECT_EQ(own, 31);
    std::map<QString, QStringList> shared;
    for (const auto& [key, names] : byKey)
        if (names.size() > 1)
            shared[key] = names;
    const std::map<QString, QStringList> expected = {
        {"allowcommaindebtorexporttextfields", {"hsAllowCommaInDebtorExport", "hsAllowCommaInDebtorExportTextfields"}},
        {"realdeletetransactionuserid", {"haRealDeleteTransactionUserID", "hsRealDeleteTransactionUserID"}}};
    EXPECT_EQ(shared, expected);
}

TEST(SettingsTable, SearchKeysLeadBackToTheirPageOnlyThroughTheName)
{
    struct Case {
        QString searchKey;
        TTabPageName page;
        bool perHotel;
    };
    const Case cases[] = {
        {"ArrDisabling", tpnArrangement, false},  {"arrdisabling", tpnArrangement, false},
        {"VendrixDisabling", tpnNotShown, false}, // a key of its own: no member "hsVendrixDisabling"
        {"EMail_Host", tpnNotShown, false},       {"RealDeleteTransactionUserID", tpnVendrix, false},
        {"RecoverFolio", tpnVendrix, true},       {"NoSuchSetting", tpnNotShown, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSettingsTable::PageOfSearchKey(c.searchKey), c.page) << c.searchKey.toStdString();
        EXPECT_EQ(TSettingsTable::PerHotelOfSearchKey(c.searchKey), c.perHotel) << c.searchKey.toStdString();
    }
    EXPECT_EQ(TSettingsTable::FromName("HSARRDISABLING"), hsArrDisabling);
    EXPECT_FALSE(TSettingsTable::FromName("hsNothing"));
}

TEST(SettingsTable, DisplayNamesFollowTheEnumerationOrder)
{
    EXPECT_EQ(TSettingsTable::PageDisplayName(tpnAllotment), "Allotment");
    EXPECT_EQ(TSettingsTable::PageDisplayName(tpnEvents), "Course");
    EXPECT_EQ(TSettingsTable::PageDisplayName(tpnOrderBookAndBudget), "Orderbo. & Budget");
    EXPECT_EQ(TSettingsTable::PageDisplayName(tpnNotShown), "NotShown");
    EXPECT_EQ(TSettingsTable::KindDisplayName(skUnknown), "Unknown");
    EXPECT_EQ(TSettingsTable::KindDisplayName(skDateTimeYYYYMMDD), "DateTimeYYYMMDD");
}

TEST(SettingsTable, SecretsAreMaskedAndPortsFlagged)
{
    for (TSetting secret :
         {hsPassword, hsPasswordNonGUI, hsEmailExchangeWSOAuth2ClientSecret, hsOrvantaOnlineFTPPassword,
          hsInterface_ShortMessageServices_Password, hsOnlinePaymentAccessCode, hsInterface_ISP_DB_Password}) {
        EXPECT_TRUE(TSettingsTable::Record(secret).Secret) << TSettingsTable::Name(secret).toStdString();
        EXPECT_EQ(TSettingsTable::MaskedValue(secret, "hunter2"), TSettingsTable::MaskText);
        EXPECT_EQ(TSettingsTable::MaskedValue(secret, ""), "") << "nothing to hide";
    }
    EXPECT_EQ(TSettingsTable::MaskedValue(hsHost, "smtp.example.org"), "smtp.example.org");
    EXPECT_FALSE(TSettingsTable::Record(hsUserId).Secret);

    QStringList ports;
    for (TSetting s : AllSettings())
        if (TSettingsTable::Record(s).Port) {
            ports << TSettingsTable::Name(s);
            EXPECT_EQ(TSettingsTable::Record(s).Kind, skInteger);
        }
    EXPECT_TRUE(ports.contains("hsSMTPPort"));
    EXPECT_TRUE(ports.contains("hsInterface_ISP_RemotePort"));
    EXPECT_TRUE(ports.contains("hsOrvantaOnlineFTPPort"));
    EXPECT_EQ(TSettingsTable::Record(hsInterface_ISP_RemotePort).Default, "78274")
        << "kept as given, refused when read";
}

TEST(SettingsTable, CheckStopsAtTheFirstEntryOutOfStep)
{
    std::vector<TSettingData> data(SettingData, SettingData + 5);
    EXPECT_NO_THROW(TSettingsTable::Check(data.data(), static_cast<int>(data.size())));
    std::swap(data[2].SettingType, data[3].SettingType);
    try {
        TSettingsTable::Check(data.data(), static_cast<int>(data.size()));
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "HotelSetupKL (hsArrDisabling) <> HotelSetupTL (hsPostProductUsePacketDepartment)");
    }
}

} // namespace vendrix
