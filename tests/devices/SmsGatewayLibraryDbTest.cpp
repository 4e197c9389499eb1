// The SMS provider of the gateway library over the device layer, with each driver
// the workstation names: the library (tests/support/sms_library_sim.c, loaded as a
// shared object) and vendrix-devicesim. The call's arguments, the answer and the
// SMS log rows; the library's refusals; a provider setting that only differs in
// letter case keeps the library off, and the provider cannot connect.

#include "DeviceSimProcess.h"
#include "data/PoolFixture.h"
#include "devices/RegisterDevices.h"
#include "devices/libraries/SmallLibraries.h"
#include "messaging/RegisterMessaging.h"
#include "messaging/SMSProviders.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class SmsGatewaysLibrary : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Departments");
        db.Exec(
            "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (41, 'DESK', '', 'Desk', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (41, 21)");
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(41, 1), erNone);
        RegisterMessaging();
        SetProvider(QString::fromLatin1(TSmsLibraryProvider::kName));
    }
    void TearDown() override
    {
        qunsetenv("ORVANTA_HOME");
        qunsetenv("SMS_LIBRARY_SIM_LAST");
        SmallLibraries::Forget();
        GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    static void SetProvider(const QString& AName)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_ProviderName, AName,
                                              GetLoginSMX()->HotelCustomerNumber()));
    }

    // The workstation's settings file names ADriver for the SMS library; the
    // program registers its devices from it.
    void Configure(const QString& ADriver)
    {
        UseDeviceSettings(FHome, QStringLiteral("Sms=%1\n").arg(ADriver));
        SmallLibraries::Forget();
        RegisterDevices();
    }

    // The log rows as "state message id".
    QStringList Rows()
    {
        QStringList rows;
        QSqlQuery q = db.Exec("SELECT State, Message, MessageID FROM SMSLog ORDER BY PK_SMSLog");
        while (q.next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString().trimmed(), q.value(2).toString());
        return rows;
    }

    QTemporaryDir FHome;
};

} // namespace

TEST_F(SmsGatewaysLibrary, AMessageGoesThroughTheLibraryOfEachDriver)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp);
    const QString lastCall = FHome.filePath(QStringLiteral("last-call.txt"));
    qputenv("SMS_LIBRARY_SIM_LAST", QFile::encodeName(lastCall));
    const int hotel = GetLoginSMX()->HotelNumber();

    struct TCase {
        QString Driver;
        QString Text;
        bool Sent;
        QString Row; // the send's log row
    };
    const QString lib = QStringLiteral("library ") + QStringLiteral(SMS_LIBRARY_SIM);
    const QList<TCase> cases = {
        {lib, QStringLiteral("hello"), true, QStringLiteral("0 Accepted +46701234567 EB1")},
        {lib, QStringLiteral("fail now"), false, QStringLiteral("-4 Rejected by gateway ")},
        {lib, QStringLiteral("empty"), false, QStringLiteral("-4  ")},
        // A library that leaves the buffers as they came answers blanks: sent.
        {lib, QStringLiteral("silent"), true, QStringLiteral("0  ")},
        {sim.Setting(), QStringLiteral("hello"), true, QStringLiteral("0 queued SMS1")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Driver + QLatin1Char(' ') + c.Text).toStdString());
        db.Exec("DELETE FROM SMSLog");
        QFile::remove(lastCall);
        Configure(c.Driver);
        {
            TSMSServiceFactory factory(GetLoginSMX()->HotelCustomerNumber());
            factory.Service().AllowChainedSMS = true;
            EXPECT_EQ(factory.Service().Send(QStringLiteral("+46"), QStringLiteral("070-123 45 67"), c.Text), c.Sent);
        }
        QStringList rows = Rows();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].left(2), QStringLiteral("1 "));
        EXPECT_EQ(rows[1].simplified(), c.Row.simplified());
        EXPECT_EQ(rows[2].left(2), QStringLiteral("2 "));
        if (c.Driver == lib) {
            QFile call(lastCall);
            ASSERT_TRUE(call.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromLatin1(call.readAll()),
                      QStringLiteral("+46|701234567|%1|%2|1").arg(c.Text).arg(hotel));
        } else {
            const QJsonArray sent = sim.State().value("sms").toObject().value("sent").toArray();
            ASSERT_EQ(sent.size(), 1);
            const QJsonObject one = sent[0].toObject();
            EXPECT_EQ(one.value("countryCode").toString(), QStringLiteral("+46"));
            EXPECT_EQ(one.value("phoneNumber").toString(), QStringLiteral("701234567"));
            EXPECT_EQ(one.value("message").toString(), c.Text);
            EXPECT_EQ(one.value("hotel").toInt(), hotel);
            EXPECT_TRUE(one.value("chained").toBool());
        }
    }
}

TEST_F(SmsGatewaysLibrary, ALibraryThatIsOffStopsTheProviderAndIsLogged)
{
    struct TCase {
        const char* Name;
        QString Driver;
        QString Provider;
    };
    const QList<TCase> cases = {
        {"no device", QStringLiteral("none"), QString::fromLatin1(TSmsLibraryProvider::kName)},
        {"another letter case", QStringLiteral("library ") + QStringLiteral(SMS_LIBRARY_SIM),
         QStringLiteral("eurobate (SE)")},
        {"a trailing blank", QStringLiteral("library ") + QStringLiteral(SMS_LIBRARY_SIM),
         QStringLiteral("Eurobate (SE) ")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM SMSLog");
        Configure(c.Driver);
        SetProvider(c.Provider);
        try {
            TSMSServiceFactory factory(GetLoginSMX()->HotelCustomerNumber(),
                                       std::make_shared<const TSMSServiceClass>(GetSMSServiceClasses().first()));
            ADD_FAILURE() << "the provider connected";
        } catch (const ESMSServiceError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Unable to load ShortTextMessage.dll")))
                << e.Message().toStdString();
        }
        const QStringList rows = Rows();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("-3 Unable to load ShortTextMessage.dll")))
            << rows[0].toStdString();
    }
}

} // namespace vendrix
