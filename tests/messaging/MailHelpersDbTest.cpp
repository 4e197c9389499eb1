// The mail helpers on both engines, on a database made by the schema code with a
// user signed in through the real login: the sender address and name by the
// chain staff member, hotel, settings; the SMTP login of mails sent from a
// screen with the staff passwords deciphered; line breaks and the valid domains;
// the payment-capture failure notice as the test's mail server receives it; and
// the mail window messages.

#include "SmtpSink.h"

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "messaging/MailCL.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "data/PoolFixture.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

constexpr int kHotel = 501, kOtherHotel = 502, kDepartment = 21;
constexpr int kClerk = 301, kNoMail = 302;

class MailHelpers : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        const QString key = TCipherKeys::Installed().Current;
        AddUser(kClerk, "KAJ", "Kari", "Aas", " kari@hotel.test ", EncryptText(QStringLiteral("hotel-mail-pw"), key),
                "kari@tenant.test", EncryptText(QStringLiteral("o365-pw"), key));
        AddUser(kNoMail, "BOB", "Bo", "Berg", "", "", "", "");
        for (const auto& [customer, name] :
             {std::pair{kHotel, "Grand Hotel Nord"}, std::pair{kOtherHotel, "Fjord Inn"}})
            db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                    " VALUES (:c, :h, :n, 7)",
                    P({{"c", customer}, {"h", customer - 500}, {"n", QString::fromUtf8(name)}}));
        AddAddress(kHotel, 0, QStringLiteral("reception@grand.test"));
        AddAddress(kHotel, 2, QStringLiteral("invoices@grand-billing.test"));
        AddAddress(kOtherHotel, 0, QStringLiteral("desk@fjord.test"));
        THotelSetupTX::SetSetting(hsEMail, QStringLiteral("settings@chain.test"), 0);
        THotelSetupTX::SetSetting(hsHotelName, QStringLiteral("The Chain"), 0);
        TPersonelAccessFX::Shared().Invalidate();
    }
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TMasterLogin::Configure(QString(), QString());
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    void AddUser(int AId, const char* ACode, const char* AFirst, const char* ALast, const char* AMail,
                 const QString& AMailPassword, const char* AO365User, const QString& AO365Password)
    {
        db.Exec(
            "INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted, EMailHotel, EmailPassword, EmailOffice365LoginUsername,"
            " EmailOffice365LoginPassword) VALUES (:id, :code, :first, :last, :hash, 2, 1, 1, 0, :mail, :pw, :ou, :op)",
            P({{"id", AId},
               {"code", QString::fromUtf8(ACode)},
               {"hash", TString::MakePasswordHash(QStringLiteral("Secret-1"))},
               {"first", QString::fromUtf8(AFirst)},
               {"last", QString::fromUtf8(ALast)},
               {"mail", QString::fromUtf8(AMail)},
               {"pw", AMailPassword},
               {"ou", QString::fromUtf8(AO365User)},
               {"op", AO365Password}}));
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (:id, 21)", P({{"id", AId}}));
    }
    void AddAddress(int ACustomer, int AType, const QString& AAddress)
    {
        db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress) VALUES (:c, :t, :a)",
                P({{"c", ACustomer}, {"t", AType}, {"a", AAddress}}));
    }

    enum TWho { wNobody, wClerk, wNoMail, wMaster };
    void SignIn(TWho AWho)
    {
        GetLoginSMX()->Logout(false, false);
        if (AWho == wClerk || AWho == wNoMail) {
            ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, AWho == wClerk ? "KAJ" : "BOB", "Secret-1", kDepartment, 1),
                      erNone);
        } else if (AWho == wMaster) {
            TMasterLogin::Configure(QStringLiteral("MASTER"), TString::MakePasswordHash(QStringLiteral("M-pass-1")));
            ASSERT_EQ(GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("KAJ"), QStringLiteral("M-pass-1"),
                                                   kDepartment, 1),
                      erNone);
            ASSERT_TRUE(GetLoginSMX()->IsMasterLogin());
        }
    }
    void Staff(bool AFromAddress, bool AFromName)
    {
        THotelSetupTX::SetSettingBool(hsEmailUseStaffFromAddressIfExists, AFromAddress, 0);
        THotelSetupTX::SetSettingBool(hsEmailUseStaffFirstLastNameAsFromName, AFromName, 0);
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }
};

} // namespace

TEST_F(MailHelpers, TheSenderIsTheStaffMemberElseTheHotelElseTheSettings)
{
    struct Case {
        const char* Name;
        TWho Who;
        bool UseStaff;
        int Hotel;
        bool ClearSettings;
        QString Address, SenderName;
    };
    const Case cases[] = {
        {"the staff member's own address and name", wClerk, true, kHotel, false, QStringLiteral("kari@hotel.test"),
         QStringLiteral("Kari Aas")},
        {"staff settings off: the hotel", wClerk, false, kHotel, false, QStringLiteral("reception@grand.test"),
         QStringLiteral("Grand Hotel Nord")},
        {"a staff member without a hotel mail address: the hotel's default address", wNoMail, true, kOtherHotel, false,
         QStringLiteral("desk@fjord.test"), QStringLiteral("Bo Berg")},
        {"the master login never sends as the staff member", wMaster, true, kHotel, false,
         QStringLiteral("reception@grand.test"), QStringLiteral("Grand Hotel Nord")},
        {"nobody signed in", wNobody, true, kHotel, false, QStringLiteral("reception@grand.test"),
         QStringLiteral("Grand Hotel Nord")},
        {"a hotel without a default address or a row: the settings", wNobody, false, 999, false,
         QStringLiteral("settings@chain.test"), QStringLiteral("The Chain")},
        {"nothing anywhere: empty", wNobody, false, 999, true, QString(), QString()},
    };
    for (const Case& c : cases) {
        SignIn(c.Who);
        Staff(c.UseStaff, c.UseStaff);
        if (c.ClearSettings) {
            THotelSetupTX::SetSetting(hsEMail, QStringLiteral(" "), 0);
            THotelSetupTX::SetSetting(hsHotelName, QStringLiteral(" "), 0);
        }
        QString name, address;
        TMailCL::SetMailFromNameAndAddress(c.Hotel, name, address);
        EXPECT_EQ(address, c.Address) << c.Name;
        EXPECT_EQ(name, c.SenderName) << c.Name;
    }
}

TEST_F(MailHelpers, TheScreensSmtpLoginIsTheSignedInUsersWithItsPasswordDeciphered)
{
    THotelSetupTX::SetSetting(hsUserId, QStringLiteral("frontdesk"), 0);
    THotelSetupTX::SetSetting(hsPassword, EncryptText(QStringLiteral("settings-pw"), TCipherKeys::Installed().Current),
                              0);
    struct Case {
        const char* Name;
        TWho Who;
        bool UseStaff, Office365, Authentication;
        QString User, Password;
    };
    const Case cases[] = {
        {"hosted mail: the user's own tenant login", wClerk, true, true, true, QStringLiteral("kari@tenant.test"),
         QStringLiteral("o365-pw")},
        {"the user's hotel mail login", wClerk, true, false, true, QStringLiteral(" kari@hotel.test "),
         QStringLiteral("hotel-mail-pw")},
        {"staff login without authentication: none", wClerk, true, false, false, QString(), QString()},
        {"staff login and nobody signed in: none", wNobody, true, true, true, QString(), QString()},
        {"the settings' login", wClerk, false, true, true, QStringLiteral("frontdesk"), QStringLiteral("settings-pw")},
        {"no authentication: none", wClerk, false, false, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SignIn(c.Who);
        Staff(c.UseStaff, false);
        THotelSetupTX::SetSettingBool(hsEmailServerIsOffice365, c.Office365, 0);
        THotelSetupTX::SetSettingBool(hsAuthentication, c.Authentication, 0);
        // The number passed does not matter: the signed-in user's login is used.
        EXPECT_EQ(TMailCL::GetMailLoginUsername(kNoMail), c.User) << c.Name;
        EXPECT_EQ(TMailCL::GetMailLoginPassword(kNoMail), c.Password) << c.Name;
    }
}

TEST_F(MailHelpers, LineBreaksAndValidDomains)
{
    const std::pair<int, QString> breaks[] = {{0, QStringLiteral("\r\n")},
                                              {1, QStringLiteral("<br>")},
                                              {2, QStringLiteral("\r\n")},
                                              {3, QString()},
                                              {-1, QString()}};
    for (const auto& [format, text] : breaks)
        EXPECT_EQ(TMailCL::GetMailLinebreakCharacters(format), text) << format;

    // A guest's default address is no hotel's domain; the invoice address is no
    // default address.
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
            " VALUES (7001, 1, 'Guest', 1)");
    AddAddress(7001, 0, QStringLiteral("guest@private.test"));
    AddAddress(kOtherHotel + 0, 5, QStringLiteral("x@confirm.test"));
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
            " VALUES (503, 3, 'Annex', 7)");
    AddAddress(503, 0, QStringLiteral("annex@grand.test"));
    QStringList domains{QStringLiteral("stale")};
    TMailCL::GetValidMailDomains(domains);
    domains.sort();
    EXPECT_EQ(domains, (QStringList{QStringLiteral("fjord.test"), QStringLiteral("grand.test")}));
}

TEST_F(MailHelpers, APaymentCaptureFailureIsMailedToTheHotelsCheckoutAddress)
{
    TSmtpSink sink;
    THotelSetupTX::SetSetting(hsHostNonGUI, QStringLiteral("127.0.0.1"), 0);
    THotelSetupTX::SetSettingInt(hsSMTPPortNonGUI, sink.Port("starttls"), 0);
    THotelSetupTX::SetSettingBool(hsAuthenticationNonGUI, true, 0);
    THotelSetupTX::SetSetting(hsUserIdNonGUI, QLatin1String(TSmtpSink::kUser), 0);
    THotelSetupTX::SetSetting(hsPasswordNonGUI, QLatin1String(TSmtpSink::kPassword), 0);
    auto config = std::make_shared<TDiagnosticsConfig>(*DiagnosticsConfig());
    config->MailCAFile = sink.CAFile();
    SetDiagnosticsConfig(config);
    struct Restore {
        ~Restore() { SetDiagnosticsConfig(nullptr); }
    } restore;

    // No recipient set: nothing goes.
    TMailCL::SendCaptureFailMail(4711, 2, kHotel, 402, QStringLiteral("Card declined"));
    EXPECT_TRUE(sink.Mails().isEmpty());

    THotelSetupTX::SetSetting(hsMailToCheckout, QStringLiteral("night@grand.test"), 0);
    TMailCL::SendCaptureFailMail(4711, 2, kHotel, 402, QStringLiteral("Card declined"));
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray({"night@grand.test"}));
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("mail_from")).toString(), QStringLiteral("reception@grand.test"));
    EXPECT_EQ(mails[0].Header("subject"), QStringLiteral("Digital capture payment notification"));
    ASSERT_FALSE(mails[0].Parts().isEmpty());
    EXPECT_EQ(mails[0].Parts()[0].toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("On hotel Grand Hotel Nord at capture payment of reservation with reference 4711/2 "
                             "\r\n\r\nfollowing problem occured: 402 - Card declined"));
    QSqlQuery q = db.Exec("SELECT MailType, Result FROM Maillog");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), int(mltCapturePaymentError));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("SUCCESS"));

    // A server that refuses the login ends in the log, never in the caller.
    THotelSetupTX::SetSetting(hsPasswordNonGUI, QStringLiteral("wrong"), 0);
    THotelSetupTX::CacheClear(true);
    EXPECT_NO_THROW(TMailCL::SendCaptureFailMail(4712, 1, kHotel, 500, QStringLiteral("Timeout")));
    EXPECT_EQ(sink.Mails().size(), 1);
}

TEST_F(MailHelpers, TheMailWindowsMessagesReachEverySubscriberUntilItLeaves)
{
    QList<int> first, second;
    const int a = TMailCL::SubscribeMailWindowMessages([&](TOrvantamailAppMessageSet v) { first << int(v); });
    const int b = TMailCL::SubscribeMailWindowMessages([&](TOrvantamailAppMessageSet v) { second << int(v); });
    TMailCL::SendCreateDestroyFormMessage(pmMailCreate);
    TMailCL::UnsubscribeMailWindowMessages(a);
    TMailCL::SendCreateDestroyFormMessage(pmMailClose);
    TMailCL::UnsubscribeMailWindowMessages(b);
    TMailCL::SendCreateDestroyFormMessage(pmMailCreate);
    EXPECT_EQ(first, QList<int>{int(pmMailCreate)});
    EXPECT_EQ(second, (QList<int>{int(pmMailCreate), int(pmMailClose)}));
}

} // namespace vendrix
