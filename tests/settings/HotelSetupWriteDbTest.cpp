// Writing settings: the global row and a hotel's own value, both change logs, the
// travel-agent master hotel, secrets, ports, and a failed write that takes its
// change-log rows with it.

#include "SettingsFixture.h"

#include "core/OrvantaException.h"

#include <atomic>

namespace vendrix {

using HotelSetupWrite = TSettingsTest;

// Writes settings through THotelSetupTX and then looks at the stored rows, the two change logs and
// what the readers return. A global value lives in HotelSetup; a hotel's own text lives in
// HotelSetupValue and is tied to its customer number by HotelSetupValueXTab. Logging asks the user
// source who is signed in, and the tests swap that source to reach the unlogged and the failing
// paths. A read right after a write checks that memory follows the write, and a read after
// CacheClear(true) checks the row itself.
TEST_F(HotelSetupWrite, GlobalWriteIsLoggedInBothChangeLogs)
{
    const int row = StoreGlobal(hsArrDisabling, "1");
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsArrDisabling, "0", 0));
    EXPECT_EQ(Texts("SELECT KeyValue FROM HotelSetup"), QStringList{"0"});
    EXPECT_EQ(Texts("SELECT Text FROM LogOrvanta"),
              QStringList{"Hotel-setting \"ArrDisabling\" changed value from \"1\" to \"0\""});
    EXPECT_EQ(Scalar("SELECT UserIdNumber FROM LogOrvanta"), kUser);
    EXPECT_EQ(Texts("SELECT DateStamp FROM LogOrvanta").value(0).left(10), "2024-01-05") << "the business date";
    EXPECT_EQ(Texts("SELECT OldKeyValue FROM HotelSetupLog"), QStringList{"1"});
    // The write was asked for with customer 0, but the log records a global change as -1.
    EXPECT_EQ(Scalar("SELECT CustomerNumber FROM HotelSetupLog"), -1);
    EXPECT_EQ(Scalar("SELECT HotelSetupNumber FROM HotelSetupLog"), row);
    // One change gives a row in each log, and the shared LogNumber ties them together.
    EXPECT_EQ(Scalar("SELECT LogNumber FROM HotelSetupLog"), Scalar("SELECT LogNumber FROM LogOrvanta"));
    // The cache is not cleared here, so the write itself must make the new value visible, also to
    // hotels that inherit it.
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsArrDisabling, 0));
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsArrDisabling, 20)) << "hotels without their own value follow";
}

TEST_F(HotelSetupWrite, FirstWriteInsertsTheRowAndLogsNoOldValue)
{
    // -1 addresses the global row just as 0 does, which is why the value is read back below with
    // 0. The two extra texts end up in LabelName and TextValue.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHotelName, "Fjordhotellet", -1, "Hotel name", "Shown on bills"));
    EXPECT_EQ(Texts("SELECT SearchKey || '|' || KeyValue || '|' || LabelName || '|' || TextValue FROM HotelSetup"),
              QStringList{"HotelName|Fjordhotellet|Hotel name|Shown on bills"});
    EXPECT_EQ(Texts("SELECT Text FROM LogOrvanta"),
              QStringList{"Hotel-setting \"HotelName\" changed value from \"N/A\" to \"Fjordhotellet\""});
    EXPECT_EQ(THotelSetupTX::Setting(hsHotelName, 0), "Fjordhotellet");

    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHotelName, "", 0));
    EXPECT_EQ(THotelSetupTX::Setting(hsHotelName, 0), "") << "a value written empty reads empty, not the default";
    // The read above may come from memory; this one shows that the empty text was really stored
    // and is not taken for a missing value.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THotelSetupTX::Setting(hsHotelName, 0), "");
}

TEST_F(HotelSetupWrite, HotelWriteCreatesTheGlobalRowWithTheDefault)
{
    // No row exists yet. The write for hotel 20 first adds the global row with the default "1" and
    // then hangs "4" on it, so hotel 30 still reads 1.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNoOfStars, 4, 20));
    EXPECT_EQ(Texts("SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'NoOfStars'"), QStringList{"1"});
    EXPECT_EQ(Texts("SELECT v.KeyValue FROM HotelSetupValue v JOIN HotelSetupValueXTab x ON x.FK_ValueNumber = "
                    "v.PK_ValueNumber WHERE x.CustomerNumber = 20"),
              QStringList{"4"});
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNoOfStars, 5, 20));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetupValue"), 1) << "the hotel's value is edited, not added";
    // The first old value is "N/A" because hotel 20 had no value of its own, even though it would
    // have read 1. Adding the global row leaves no log line.
    EXPECT_EQ(Texts("SELECT Text FROM LogOrvanta ORDER BY LogNumber"),
              (QStringList{"Hotel-setting \"NoOfStars\" changed value from \"N/A\" to \"4\"",
                           "Hotel-setting \"NoOfStars\" changed value from \"4\" to \"5\""}));
    EXPECT_EQ(Texts("SELECT CustomerNumber FROM HotelSetupLog ORDER BY LogNumber"), (QStringList{"20", "20"}));
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 20), 5);
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 30), 1);
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfStars, 20), 5);
}

TEST_F(HotelSetupWrite, TypedWritersStoreTheInvariantForm)
{
    struct Case {
        const char* what;
        std::function<bool()> write;
        // Kept apart from the enum name because the two can differ: hsVendrixDisabled is stored
        // under "VendrixDisabling".
        QString searchKey;
        QString stored;
    };
    // The stored text does not follow the locale: 12.5 keeps its point. A time loses its seconds,
    // so 06:45:10 becomes "06:45", while a date-time keeps them.
    const Case cases[] = {
        {"Boolean", [] { return THotelSetupTX::SetSettingBool(hsVendrixDisabled, true, 0); }, "VendrixDisabling", "1"},
        {"integer", [] { return THotelSetupTX::SetSettingInt(hsNoOfBeds, 120, 0); }, "NoOfBeds", "120"},
        {"number", [] { return THotelSetupTX::SetSettingFloat(hsVATValue1, 12.5, 0); }, "VATValue1", "12.5"},
        {"time", [] { return THotelSetupTX::SetSettingTime(hsArr24HoursStarts, QTime(6, 45, 10), 0); },
         "Arr24HoursStarts", "06:45"},
        {"date-time",
         [] {
             return THotelSetupTX::SetSettingDateTime(hsDateOpening, QDateTime(QDate(2024, 3, 9), QTime(14, 30, 5)), 0);
         },
         "DateOpening", "2024-03-09 14:30:05"},
        {"yyyymmdd",
         [] { return THotelSetupTX::SetSettingDateTimeYYYYMMDD(hsFinancialYearStart, QDate(2024, 7, 1), 0); },
         "FinancialYearStart", "20240701"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.write()) << c.what;
        EXPECT_EQ(Texts("SELECT KeyValue FROM HotelSetup WHERE SearchKey = '" + c.searchKey + "'"),
                  QStringList{c.stored})
            << c.what;
    }
    // Forces the reads below to parse the stored texts, so writer and reader are checked against
    // each other; the time comes back as 06:45 without its 10 seconds.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THotelSetupTX::SettingFloat(hsVATValue1, 0), 12.5);
    EXPECT_EQ(THotelSetupTX::SettingTime(hsArr24HoursStarts, 0), QTime(6, 45));
    EXPECT_EQ(THotelSetupTX::SettingDateTime(hsDateOpening, 0), QDateTime(QDate(2024, 3, 9), QTime(14, 30, 5)));
    EXPECT_EQ(THotelSetupTX::SettingDateTimeYYYYMMDD(hsFinancialYearStart, 0), QDate(2024, 7, 1));
}

TEST_F(HotelSetupWrite, SecretsNeverReachTheChangeLogsInClear)
{
    // Three paths for a secret: a first write, an overwrite that has an old value to log, and a
    // hotel's own value.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsPassword, "s3cret-one", 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsPassword, "s3cret-two", 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOrvantaOnlineFTPPassword, "ftp-pw", 20));
    const QStringList texts = Texts("SELECT Text FROM LogOrvanta ORDER BY LogNumber");
    // Has to be ASSERT, since the indexing below would run past the end of a shorter list.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Hotel-setting \"EMail_Password\" changed value from \"N/A\" to \"********\"");
    EXPECT_EQ(texts[1], "Hotel-setting \"EMail_Password\" changed value from \"********\" to \"********\"");
    // The old value is logged in a second table as well, so both tables are searched for the clear
    // texts.
    const QStringList old = Texts("SELECT OldKeyValue FROM HotelSetupLog");
    for (const QString& line : texts + old) {
        EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
        EXPECT_FALSE(line.contains("ftp-pw")) << line.toStdString();
    }
    EXPECT_EQ(THotelSetupTX::Setting(hsPassword, 0), "s3cret-two") << "the value itself is kept";
}

TEST_F(HotelSetupWrite, WritesWithoutASignedInUserAreNotLogged)
{
    // The first field says whether someone is signed in. With false the write goes through and
    // only the logging is left out.
    THotelSetupMX::SetUserSource([] { return TSettingsUser{false, 0, {}}; });
    EXPECT_TRUE(THotelSetupTX::SetSetting(hsArrDisabling, "0", 0));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LogOrvanta"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetupLog"), 0);
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsArrDisabling, 0));
}

TEST_F(HotelSetupWrite, SignedInWithoutAUserIdWritesNothing)
{
    StoreGlobal(hsArrDisabling, "1");
    // Loads the value into memory before the failing write, so that the last read also shows that
    // memory was not changed by it.
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsArrDisabling, 0));
    // Signed in but with user id 0 is an error, unlike not being signed in at all.
    THotelSetupMX::SetUserSource([] { return TSettingsUser{true, 0, {}}; });
    try {
        THotelSetupTX::SetSetting(hsArrDisabling, "0", 0);
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), "THotelSetupMX.Log: No user is logged in!");
    }
    EXPECT_EQ(Texts("SELECT KeyValue FROM HotelSetup"), QStringList{"1"});
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsArrDisabling, 0));
}

TEST_F(HotelSetupWrite, MasterHotelWriteReachesEveryHotel)
{
    StoreGlobal(hsTravelAgentMasterHotel, "20");
    // Hotel 20 is the master hotel, so this one write stores a value and a log row for each of 10,
    // 20 and 30.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNoOfBeds, 40, 20));
    EXPECT_EQ(Texts("SELECT x.CustomerNumber || '=' || v.KeyValue FROM HotelSetupValueXTab x JOIN HotelSetupValue v"
                    " ON v.PK_ValueNumber = x.FK_ValueNumber ORDER BY x.CustomerNumber"),
              (QStringList{"10=40", "20=40", "30=40"}));
    EXPECT_EQ(Texts("SELECT CustomerNumber FROM HotelSetupLog ORDER BY LogNumber"), (QStringList{"10", "20", "30"}));
    for (int hotel : {10, 20, 30})
        EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfBeds, hotel), 40);

    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNoOfBeds, 12, 30));
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfBeds, 30), 12);
    EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfBeds, 10), 40) << "another hotel writes only its own value";
}

TEST_F(HotelSetupWrite, FailedWriteRollsBackWithItsChangeLogRows)
{
    StoreGlobal(hsTravelAgentMasterHotel, "20");
    // The third hotel's change-log step finds no user id: by then two hotels
    // have their values and log rows in the transaction.
    auto calls = std::make_shared<std::atomic<int>>(0);
    // The user source is asked once per hotel: calls 1 and 2 return kUser, call 3 returns id 0,
    // which raises. The counter is a shared pointer because the source may outlive this test's
    // locals.
    THotelSetupMX::SetUserSource([calls] { return TSettingsUser{true, ++*calls < 3 ? kUser : 0, {}}; });
    EXPECT_THROW(THotelSetupTX::SetSettingInt(hsNoOfBeds, 40, 20), EOrvantaException);
    EXPECT_EQ(*calls, 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetupValue"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetupValueXTab"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LogOrvanta"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetupLog"), 0);
    // The global row that the write added for the setting has to disappear too, not only the hotel
    // values.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetup WHERE SearchKey = 'NoOfBeds'"), 0);
    // Hotels 10 and 20 had been given 40 before the failure; reading the default 0 shows that
    // memory did not keep it.
    for (int hotel : {10, 20, 30})
        EXPECT_EQ(THotelSetupTX::SettingInt(hsNoOfBeds, hotel), 0) << "nothing of the failed write is read";
}

TEST_F(HotelSetupWrite, PortsOutOfRangeAreRefused)
{
    // Covers too large, zero, negative and not a number.
    for (const QString bad : {"70000", "0", "-25", "smtp"})
        EXPECT_THROW(THotelSetupTX::SetSetting(hsSMTPPort, bad, 0), EOrvantaException) << bad.toStdString();
    // The refusal comes before anything is stored, so not even a row with the default is left.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetup"), 0);
    EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsSMTPPort, 587, 0));
    // An empty text is accepted for this port, although "0" is refused for the other one above.
    EXPECT_TRUE(THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_RemotePort, "", 0)) << "not set";
    EXPECT_EQ(THotelSetupTX::SettingInt(hsSMTPPort, 0), 587);
}

} // namespace vendrix
