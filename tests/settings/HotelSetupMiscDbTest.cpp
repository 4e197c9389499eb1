// The business date, the database function GetHotelSetupKeyValue, the defaults
// table, the row lock of a setting and the values derived from settings.

#include "SettingsFixture.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "settings/HotelSetupFX.h"
#include "settings/SettingList.h"
#include "settings/MailServer.h"

namespace vendrix {

using HotelSetupMisc = TSettingsTest;

// The date is kept across calls in static state, so a change in the System table stays unseen
// until SystemDateReload or the construction of a THotelSetupFX. Each update here moves the date
// by one day to tell a kept value from a fresh one: the 5th is still returned after the table says
// the 6th.
TEST_F(HotelSetupMisc, BusinessDateIsReadOnceAndKept)
{
    EXPECT_EQ(THotelSetupTX::SystemDateGet(), QDate(2024, 1, 5));
    db.Exec("UPDATE System SET SystemDate = '20240106'");
    EXPECT_EQ(THotelSetupTX::SystemDateGet(), QDate(2024, 1, 5)) << "kept";
    // The two date-time getters follow the kept date too, not the table.
    EXPECT_EQ(THotelSetupTX::SystemDateTimeLocalGet().date(), QDate(2024, 1, 5));
    EXPECT_EQ(THotelSetupTX::SystemDateTimeGet().date(), QDate(2024, 1, 5));
    THotelSetupTX::SystemDateReload();
    EXPECT_EQ(THotelSetupTX::SystemDateGet(), QDate(2024, 1, 6));
    db.Exec("UPDATE System SET SystemDate = '20240107'");
    // The object is not used further; constructing it is what drops the kept date.
    THotelSetupFX constructed;
    EXPECT_EQ(THotelSetupTX::SystemDateGet(), QDate(2024, 1, 7)) << "a new settings query forgets the date";
}

TEST_F(HotelSetupMisc, MissingBusinessDateIsReportedAndNeverReplacedByTheWorkstationsDate)
{
    db.Exec("DELETE FROM System");
    // The second attempt shows that a failed read leaves nothing behind that a later call would
    // return as a date.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            THotelSetupTX::SystemDateGet();
            FAIL() << "no error";
        } catch (const EOrvantaException& e) {
            EXPECT_EQ(e.Message(), "THotelSetupFX.GetSystemDate: No SystemDate found in SYSTEM table!");
        }
    }
    db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20231231')");
    EXPECT_EQ(THotelSetupTX::SystemDateGet(), QDate(2023, 12, 31)) << "read again at the next call";
    db.Exec("UPDATE System SET SystemDate = 'garbage'");
    // Needed because 31 December 2023 is kept by now. The reload itself must not throw, as it
    // stands outside the EXPECT_THROW; the error belongs to the next read.
    THotelSetupTX::SystemDateReload();
    EXPECT_THROW(THotelSetupTX::SystemDateGet(), EOrvantaException);
}

TEST_F(HotelSetupMisc, ReconnectAfterTheNightAuditMovedTheDateIsWithdrawn)
{
    TDbState* state = TXState::GetDefaultState();
    // Makes the 5th the kept date, against which the reconnect can notice that the table has moved
    // on.
    THotelSetupTX::SystemDateGet();
    GetBroadcaster()->Notify(bmStateReconnecting, state);
    EXPECT_FALSE(state->ReconnectWithdrawnSince.isValid()) << "same date";
    db.Exec("UPDATE System SET SystemDate = '20240106'");
    GetBroadcaster()->Notify(bmStateReconnecting, state);
    EXPECT_TRUE(state->ReconnectWithdrawnSince.isValid());
    // The default state is shared beyond this test, so the mark is taken off again.
    state->ReconnectWithdrawnSince = QDateTime();
}

// A hotel's own row wins over the global one, and a customer without a row gets the global value:
// for NoOfStars customer 20 gets 5, while 30, 0 and -1 get 4. The key is matched without regard to
// case.
TEST_F(HotelSetupMisc, GetHotelSetupKeyValueOnTheDatabase)
{
    const int stars = StoreGlobal("NoOfStars", "4");
    StoreHotel(stars, 20, "5");
    // The global value is NULL, so customer 30 gets its own 80 and customer 20 gets NULL, the same
    // as for a key that does not exist.
    const int beds = StoreGlobal("NoOfBeds", QVariant(QMetaType::fromType<QString>()));
    StoreHotel(beds, 30, "80");
    struct Case {
        QString key;
        int customer;
        QVariant expected; // null: NULL
    };
    const QVariant null;
    const Case cases[] = {
        {"NoOfStars", 20, "5"}, {"NoOfStars", 30, "4"}, {"NoOfStars", 0, "4"},  {"NoOfStars", -1, "4"},
        {"noofstars", 20, "5"}, {"NoOfBeds", 30, "80"}, {"NoOfBeds", 20, null}, {"Missing", 20, null},
    };
    for (const Case& c : cases) {
        QSqlQuery q = db.Exec("SELECT GetHotelSetupKeyValue(:k, :c)", P({{"k", c.key}, {"c", c.customer}}));
        ASSERT_TRUE(q.next());
        // NULL is checked apart because a null QVariant turns into an empty string, and a text
        // comparison would take NULL and an empty value for the same.
        if (c.expected.isNull())
            EXPECT_TRUE(q.value(0).isNull()) << c.key.toStdString() << " " << c.customer;
        else
            EXPECT_EQ(q.value(0).toString(), c.expected.toString()) << c.key.toStdString() << " " << c.customer;
    }
}

// The result tells whether the table was written: true on the first call, false when nothing
// differs, true again after one row was altered.
TEST_F(HotelSetupMisc, DefaultsTableIsRewrittenOnlyWhenItDiffers)
{
    EXPECT_TRUE(THotelSetup_DefaultValuesFX::StoreDefaultValues());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM HotelSetup_DefaultValues"), SettingCount - 1);
    EXPECT_EQ(Texts("SELECT SearchKey || '=' || DefaultValue FROM HotelSetup_DefaultValues WHERE Number = 191"),
              QStringList{"VendrixDisabled=0"})
        << "keyed by enumeration name";
    // Defaults are stored as text, here with a decimal comma, so the comparison is by characters
    // and not by number.
    EXPECT_EQ(Texts("SELECT DefaultValue FROM HotelSetup_DefaultValues WHERE Number = 554"), QStringList{"25,00"});
    EXPECT_FALSE(THotelSetup_DefaultValuesFX::StoreDefaultValues());
    // One changed value is enough for a rewrite, which brings row 3 back from x to 1.
    db.Exec("UPDATE HotelSetup_DefaultValues SET DefaultValue = 'x' WHERE Number = 3");
    EXPECT_TRUE(THotelSetup_DefaultValuesFX::StoreDefaultValues());
    EXPECT_EQ(Texts("SELECT DefaultValue FROM HotelSetup_DefaultValues WHERE Number = 3"), QStringList{"1"});
}

TEST_F(HotelSetupMisc, CustomersWithASettingOnAndTheRowLock)
{
    // The global value is off, so only hotels whose own row says 1 are listed: 10 and 30, but not
    // 20. The lookup below spells the key in lower case and still finds it.
    const int row = StoreGlobal("FiscalPrinterNorway", "0");
    StoreHotel(row, 10, "1");
    StoreHotel(row, 20, "0");
    StoreHotel(row, 30, "1");
    EXPECT_EQ(THotelSetupValueXTabFX::SelectCustomerNumbersWithSettingEnabled("fiscalprinternorway"),
              (QList<int>{10, 30}));

    // Lives to the end of the test, so the row stays locked while the second state tries for it.
    TXStateGuard holder("HotelSetupMisc.Holder");
    EXPECT_TRUE(THotelSetupFX::Lock(holder.State(), true, hsFiscalPrinterNorway));
    if (TTestDatabase::UsePostgres()) {
        TXStateGuard other("HotelSetupMisc.Other", true);
        // Limits the wait, so that the refused lock returns false instead of blocking on a holder
        // in the same thread.
        other.State()->SetLockTimeOut(200);
        EXPECT_FALSE(THotelSetupFX::Lock(other.State(), true, hsFiscalPrinterNorway)) << "held by the first";
        // With false as the second argument the call succeeds even though the first state still
        // holds the row.
        EXPECT_TRUE(THotelSetupFX::Lock(other.State(), false, hsFiscalPrinterNorway));
    }
}

TEST_F(HotelSetupMisc, MailServerForUnattendedMailFallsBackToTheScreensOne)
{
    StoreGlobal(hsHost, "smtp.hotel.example");
    StoreGlobal(hsPassword, "pw");
    StoreGlobal(hsAuthentication, "1");
    StoreGlobal(hsEmailFrom, "Reception");
    TMailServer& server = THotelSetupTX::GetMailServer();
    EXPECT_EQ(&server, &THotelSetupTX::GetMailServer());
    // None of the NonGUI settings is stored yet, so host, password, authentication and sender name
    // all come from the screen's settings.
    const TMailServerAuth noGui = server.NoGui();
    EXPECT_EQ(noGui.Host, "smtp.hotel.example");
    EXPECT_EQ(noGui.Password, "pw");
    EXPECT_TRUE(noGui.UseAuthentication);
    EXPECT_EQ(noGui.FromName, "Reception");

    // Constructed before the relay host is stored, and still expected to give it: the settings are
    // read when NoGui() is called, not on construction.
    TMailServer own;
    StoreGlobal(hsHostNonGUI, "relay.hotel.example");
    StoreGlobal(hsEMailTLSNonGUI, "2");
    // The earlier NoGui() call has read the settings already, so the new rows need a cleared cache
    // to be seen.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(own.NoGui().Host, "relay.hotel.example");
    EXPECT_EQ(own.NoGui().ClientTlsMode, 2);
    // The fallback is not made field by field: once a NonGUI host is set, the screen's
    // authentication of 1 is no longer taken over.
    EXPECT_FALSE(own.NoGui().UseAuthentication);
    EXPECT_EQ(own.Gui().Host, "smtp.hotel.example");
}

TEST_F(HotelSetupMisc, ValuesDerivedFromSettings)
{
    struct Case {
        QString country;
        quint8 expected;
        int minLength;
        int maxLength;
    };
    // Only the first element names Case; the list takes its type from it and the others are
    // converted. Country 2 allows ids of 10 to 18 characters, while country 3 gives 0 for both
    // lengths.
    for (const Case& c : {Case{"0", 0, 13, 13}, {"1", 1, 9, 9}, {"2", 2, 10, 18}, {"3", 3, 0, 0}}) {
        // Clears the previous country's row, so that each round sees a single global value.
        db.Exec("DELETE FROM HotelSetup");
        StoreGlobal(hsEinvoiceCountry, c.country);
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(THotelSetupTX::GetEInvoiceCountry(), c.expected);
        EXPECT_EQ(THotelSetupTX::GetEInvoiceIdMinLength(), c.minLength) << c.country.toStdString();
        EXPECT_EQ(THotelSetupTX::GetEInvoiceIdMaxLength(), c.maxLength) << c.country.toStdString();
    }
    EXPECT_EQ(THotelSetupTX::GetFileBackupPath(), "") << "not set, not hosted";
    StoreGlobal(hsFileBackUpPath, "/srv/backup");
    // With nothing but blanks in this setting, the stored backup path still comes back unchanged.
    StoreGlobal(hsSEVersionNumber, "  ");
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THotelSetupTX::GetFileBackupPath(), "/srv/backup");
}

} // namespace vendrix
