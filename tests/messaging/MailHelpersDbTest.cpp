// The mail helpers on both engines, on a database made by the schema code with a
// user signed in through the real login: the sender address and name by the
// chain staff member, hotel, settings; the SMTP login of mails sent from a
// screen with the staff passwords deciphered; line breaks and the valid domains;
// the payment-capture failure notice as the test's mail server receives it; the
// mail window messages; the kinds of pictures; and the upload of a picture to a
// picture store on the loopback, over FTPS and SFTP.

#include "BackgroundMailServer.h"
#include "support/FtpTestServer.h"

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "core/net/FTPCL.h"
#include "customers/CustomerFX.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "messaging/MailCL.h"
#include "messaging/MailSend.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "data/PoolFixture.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// The fixture derives the hotel number by taking 500 from the customer number, so 501 is hotel 1
// and 502 is hotel 2. The department number is written out as 21 in the SQL below and must change
// along with it.
constexpr int kHotel = 501, kOtherHotel = 502, kDepartment = 21;
// Kari, code KAJ, has a hotel mail login and a tenant login; Bo, code BOB, has neither.
constexpr int kClerk = 301, kNoMail = 302;

// Sets up two hotels, two users and the fallback settings on a full schema. Signing in goes
// through the one shared login object, so each test leaves a login behind that TearDown has to
// end.
class MailHelpers : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Settings kept from an earlier test must not answer for the new database.
        THotelSetupTX::CacheClear(true);
        // Made before the users, because AddUser links each of them to this department.
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        // The passwords are enciphered with the installed current key, the same one the code under
        // test has at hand for deciphering.
        const QString key = TCipherKeys::Installed().Current;
        // The blanks around the hotel mail address are deliberate: the tests expect it back
        // trimmed.
        AddUser(kClerk, "KAJ", "Kari", "Aas", " kari@hotel.test ", EncryptText(QStringLiteral("hotel-mail-pw"), key),
                "kari@tenant.test", EncryptText(QStringLiteral("o365-pw"), key));
        AddUser(kNoMail, "BOB", "Bo", "Berg", "", "", "", "");
        for (const auto& [customer, name] :
             {std::pair{kHotel, "Grand Hotel Nord"}, std::pair{kOtherHotel, "Fjord Inn"}})
            db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                    " VALUES (:c, :h, :n, 7)",
                    P({{"c", customer}, {"h", customer - 500}, {"n", QString::fromUtf8(name)}}));
        // Type 0 is the hotel's default address, the one expected as sender. The invoice address
        // has a domain of its own, so that a mix-up of the types would show.
        AddAddress(kHotel, 0, QStringLiteral("reception@grand.test"));
        AddAddress(kHotel, 2, QStringLiteral("invoices@grand-billing.test"));
        AddAddress(kOtherHotel, 0, QStringLiteral("desk@fjord.test"));
        // The last resort for sender address and name, used when neither the staff member nor the
        // hotel gives one.
        THotelSetupTX::SetSetting(hsEMail, QStringLiteral("settings@chain.test"), 0);
        THotelSetupTX::SetSetting(hsHotelName, QStringLiteral("The Chain"), 0);
        // Comes after the users are inserted, so that the shared staff data is read again with
        // them in it.
        TPersonelAccessFX::Shared().Invalidate();
    }
    void TearDown() override
    {
        // Logged out before the base class takes the database down.
        GetLoginSMX()->Logout(false, false);
        // Takes back the master login that SignIn may have configured, so it does not carry over
        // into the next test.
        TMasterLogin::Configure(QString(), QString());
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Stores the values as given: the mail address untrimmed, the two mail passwords already
    // enciphered by the caller. The login password is the same for every user, and SignIn relies
    // on that.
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
    // Starts by logging out, so a case does not inherit the login of the one before, and wNobody
    // needs nothing more. A failed ASSERT in here leaves only this function; the calling test goes
    // on.
    void SignIn(TWho AWho)
    {
        GetLoginSMX()->Logout(false, false);
        if (AWho == wClerk || AWho == wNoMail) {
            ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, AWho == wClerk ? "KAJ" : "BOB", "Secret-1", kDepartment, 1),
                      erNone);
        } else if (AWho == wMaster) {
            // The master password has to be configured before the login. The login names Kari's
            // code but uses the master's password.
            TMasterLogin::Configure(QStringLiteral("MASTER"), TString::MakePasswordHash(QStringLiteral("M-pass-1")));
            ASSERT_EQ(GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("KAJ"), QStringLiteral("M-pass-1"),
                                                   kDepartment, 1),
                      erNone);
            // Makes sure the case really runs as master and not as Kari herself.
            ASSERT_TRUE(GetLoginSMX()->IsMasterLogin());
        }
    }
    // Two separate switches: the first lets the staff member's address be used, the second the
    // first and last name.
    void Staff(bool AFromAddress, bool AFromName)
    {
        THotelSetupTX::SetSettingBool(hsEmailUseStaffFromAddressIfExists, AFromAddress, 0);
        THotelSetupTX::SetSettingBool(hsEmailUseStaffFirstLastNameAsFromName, AFromName, 0);
    }

    // The names are given without the colon that marks them in the SQL.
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
    // Address and name are settled separately: Bo has no address, so the hotel's is used, yet the
    // name is still his. Hotel 999 has no customer row and no address, which leaves the settings.
    // The last case must stay last, because it blanks those settings and nothing restores them
    // within the test.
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
            // A single blank is stored, and the expected result is empty, so a blank setting has
            // to count as none.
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
    // A login of its own for the settings, different from both of Kari's, so the result tells
    // which source was used.
    THotelSetupTX::SetSetting(hsUserId, QStringLiteral("frontdesk"), 0);
    THotelSetupTX::SetSetting(hsPassword, EncryptText(QStringLiteral("settings-pw"), TCipherKeys::Installed().Current),
                              0);
    struct Case {
        const char* Name;
        TWho Who;
        bool UseStaff, Office365, Authentication;
        QString User, Password;
    };
    // With the staff switch on and nobody signed in, the result is empty and does not fall back to
    // the settings' login. With the switch off, the settings' login is used even on hosted mail.
    // Without authentication neither source gives a login.
    const Case cases[] = {
        {"hosted mail: the user's own tenant login", wClerk, true, true, true, QStringLiteral("kari@tenant.test"),
         QStringLiteral("o365-pw")},
        {"the user's hotel mail login, trimmed", wClerk, true, false, true, QStringLiteral("kari@hotel.test"),
         QStringLiteral("hotel-mail-pw")},
        {"staff login without authentication: none", wClerk, true, false, false, QString(), QString()},
        {"staff login and nobody signed in: none", wNobody, true, true, true, QString(), QString()},
        {"the settings' login", wClerk, false, true, true, QStringLiteral("frontdesk"), QStringLiteral("settings-pw")},
        {"no authentication: none", wClerk, false, false, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SignIn(c.Who);
        // Only the address switch is varied; the name switch stays off, as these cases check
        // logins and not names.
        Staff(c.UseStaff, false);
        THotelSetupTX::SetSettingBool(hsEmailServerIsOffice365, c.Office365, 0);
        THotelSetupTX::SetSettingBool(hsAuthentication, c.Authentication, 0);
        // The number passed does not matter: the signed-in user's login is used.
        EXPECT_EQ(TMailCL::GetMailLoginUsername(kNoMail), c.User) << c.Name;
        // Bo has no mail password at all, so a lookup by the number passed would come back empty
        // where Kari's password is expected.
        EXPECT_EQ(TMailCL::GetMailLoginPassword(kNoMail), c.Password) << c.Name;
    }
}

TEST_F(MailHelpers, AMailFromAScreenLogsInAsTheStaffMember)
{
    TSmtpSink sink;
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    // Declared after the prompter and therefore destroyed before it, so the dialog code is not
    // left with a pointer to a dead object, whichever way the test ends.
    struct Restore {
        ~Restore() { TDialog::SetPrompter(nullptr); }
    } restore;
    THotelSetupTX::SetSetting(hsHost, QStringLiteral("127.0.0.1"), 0);
    // The sink's STARTTLS port; the mail is given the sink's CA file below so that its certificate
    // can be verified.
    THotelSetupTX::SetSettingInt(hsSMTPPort, sink.Port("starttls"), 0);
    THotelSetupTX::SetSettingBool(hsAuthentication, true, 0);
    THotelSetupTX::SetSetting(hsUserId, QLatin1String(TSmtpSink::kUser), 0);
    THotelSetupTX::SetSetting(hsPassword, QLatin1String(TSmtpSink::kPassword), 0);
    SignIn(wClerk);
    // The first round logs in as Kari, the second with the settings' login, and the mails are
    // checked in that order.
    for (const bool staff : {true, false}) {
        Staff(staff, false);
        // A fresh sender each round, so nothing of the first login is carried into the second.
        TMailSender mail;
        mail.CAFile = sink.CAFile();
        // The same sender is given both times. With the staff login the envelope must carry Kari's
        // address instead; with the settings' login it stays as given here.
        mail.FromAddress = QStringLiteral("reception@grand.test");
        mail.ToAddress = QStringLiteral("guest@example.test");
        mail.Subject = QStringLiteral("Booking");
        QString error;
        EXPECT_TRUE(mail.SendSMTPMail(error, mltGeneral, true)) << error.toStdString();
    }
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("auth_user")).toString(), QStringLiteral("kari@hotel.test"));
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("mail_from")).toString(), QStringLiteral("kari@hotel.test"));
    EXPECT_EQ(mails[1].Envelope.value(QStringLiteral("auth_user")).toString(), QLatin1String(TSmtpSink::kUser));
    EXPECT_EQ(mails[1].Envelope.value(QStringLiteral("mail_from")).toString(), QStringLiteral("reception@grand.test"));
    // Mails that went out must not bring up any message for the user.
    EXPECT_TRUE(prompter.Messages.isEmpty());
    // The staff member's password is in no log row.
    QSqlQuery q = db.Exec("SELECT COUNT(*) FROM Maillog WHERE Body LIKE '%hotel-mail-pw%'"
                          " OR ErrorMessage LIKE '%hotel-mail-pw%' OR SMTPPassword LIKE '%hotel-mail-pw%'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(MailHelpers, LineBreaksAndValidDomains)
{
    // 0 and 2 give a line break of plain text and 1 that of HTML. 3 and -1 show that other numbers
    // give an empty string and no error.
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
    // This customer has type 1 where the hotels have type 7, so the address must not count
    // although it is a default one.
    AddAddress(7001, 0, QStringLiteral("guest@private.test"));
    // The opposite case: a real hotel, but an address of type 5, so its domain must stay out as
    // well.
    AddAddress(kOtherHotel + 0, 5, QStringLiteral("x@confirm.test"));
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
            " VALUES (503, 3, 'Annex', 7)");
    // A second hotel on the domain of the first; the domain may appear only once in the result.
    AddAddress(503, 0, QStringLiteral("annex@grand.test"));
    // The old entry must be gone afterwards: the list is replaced, not added to.
    QStringList domains{QStringLiteral("stale")};
    TMailCL::GetValidMailDomains(domains);
    // Sorted here so that the test does not depend on the order in which the domains come back.
    domains.sort();
    // fjord.test comes from hotel 502 and grand.test from both 501 and 503. The domains of the
    // guest, the type 5 address and the invoice address are absent.
    EXPECT_EQ(domains, (QStringList{QStringLiteral("fjord.test"), QStringLiteral("grand.test")}));
}

TEST_F(MailHelpers, APaymentCaptureFailureIsMailedToTheHotelsCheckoutAddress)
{
    TSmtpSink sink;
    // Not used by name again; it is there for what it sets up and has to live until the last send.
    const TBackgroundMailServer server(sink);

    // No recipient set: nothing goes.
    TMailCL::SendCaptureFailMail(4711, 2, kHotel, 402, QStringLiteral("Card declined"));
    EXPECT_TRUE(sink.Mails().isEmpty());

    THotelSetupTX::SetSetting(hsMailToCheckout, QStringLiteral("night@grand.test"), 0);
    // The sink is read straight after the call without waiting, so the mail has to be delivered by
    // the time the call returns.
    TMailCL::SendCaptureFailMail(4711, 2, kHotel, 402, QStringLiteral("Card declined"));
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray({"night@grand.test"}));
    // Nobody is signed in, so the sender is the hotel's default address, as in the sender test
    // above.
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("mail_from")).toString(), QStringLiteral("reception@grand.test"));
    EXPECT_EQ(mails[0].Header("subject"), QStringLiteral("Digital capture payment notification"));
    // Fatal when there is no part, because the next check reads the first one.
    ASSERT_FALSE(mails[0].Parts().isEmpty());
    // The reference is made of the first two arguments, 4711 and 2, and the problem of the code
    // 402 and its text. The hotel appears by its name, looked up from the customer number.
    EXPECT_EQ(mails[0].Parts()[0].toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("On hotel Grand Hotel Nord at capture payment of reservation with reference 4711/2 "
                             "\r\n\r\nfollowing problem occured: 402 - Card declined"));
    QSqlQuery q = db.Exec("SELECT MailType, Result FROM Maillog");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), int(mltCapturePaymentError));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("SUCCESS"));

    // A server that refuses the login ends in the log, never in the caller.
    THotelSetupTX::SetSetting(hsPasswordNonGUI, QStringLiteral("wrong"), 0);
    // Makes the next send read the changed password and not a value kept from before.
    THotelSetupTX::CacheClear(true);
    EXPECT_NO_THROW(TMailCL::SendCaptureFailMail(4712, 1, kHotel, 500, QStringLiteral("Timeout")));
    // Still the one mail from before: the refused one did not arrive.
    EXPECT_EQ(sink.Mails().size(), 1);
}

TEST_F(MailHelpers, TheMailWindowsMessagesReachEverySubscriberUntilItLeaves)
{
    // Both lists are captured by reference, so they have to outlive the subscriptions, which end
    // before the test does.
    QList<int> first, second;
    const int a = TMailCL::SubscribeMailWindowMessages([&](TOrvantamailAppMessageSet v) { first << int(v); });
    const int b = TMailCL::SubscribeMailWindowMessages([&](TOrvantamailAppMessageSet v) { second << int(v); });
    // Goes to both subscribers. The close after it reaches only the second, as the first has left
    // by then, and the last create reaches nobody.
    TMailCL::SendCreateDestroyFormMessage(pmMailCreate);
    TMailCL::UnsubscribeMailWindowMessages(a);
    TMailCL::SendCreateDestroyFormMessage(pmMailClose);
    TMailCL::UnsubscribeMailWindowMessages(b);
    TMailCL::SendCreateDestroyFormMessage(pmMailCreate);
    EXPECT_EQ(first, QList<int>{int(pmMailCreate)});
    // Two entries in the order sent, which also shows that the first subscriber's leaving did not
    // disturb the second.
    EXPECT_EQ(second, (QList<int>{int(pmMailCreate), int(pmMailClose)}));
}

// Needs no fixture, as these functions work from their arguments alone.
TEST(OnlineImageTypes, FoldersCaptionsAndFileTypes)
{
    // The folder names become part of the path and address of an uploaded picture, as the upload
    // test below checks. No kind gives two empty texts.
    const std::tuple<TOnlineImageType, QString, QString> kinds[] = {
        {oitNone, QString(), QString()},
        {oitHotel, QStringLiteral("Hotelpictures"), QStringLiteral("Hotel")},
        {oitRoomType, QStringLiteral("RoomtypePictures"), QStringLiteral("Room")},
        {oitHallType, QStringLiteral("HallTypePictures"), QStringLiteral("Hall")},
        {oitProduct, QStringLiteral("ProductPictures"), QStringLiteral("Product")},
        {oitWare, QStringLiteral("WarePictures"), QStringLiteral("Ware")},
        {oitSMTPMails, QStringLiteral("SMTPMailPictures"), QStringLiteral("SMTP Mail")},
        {oitSMPTSignature, QStringLiteral("SMTPMailSignatures"), QStringLiteral("SMTP Signature")},
    };
    for (const auto& [kind, folder, caption] : kinds) {
        EXPECT_EQ(OnlineImageFolderName(kind), folder) << int(kind);
        EXPECT_EQ(OnlineImageCaption(kind), caption) << int(kind);
    }
    // Only the last extension counts, in either case of letters: LOGO.PNG is 1, while x.jpg.exe is
    // 3. That number takes in whatever is not jpg, png or gif, a missing extension included.
    const std::pair<const char*, int> files[] = {{"logo.jpg", 0}, {"LOGO.PNG", 1},     {"anim.gif", 2},
                                                 {"scan.bmp", 3}, {"no-extension", 3}, {"x.jpg.exe", 3}};
    for (const auto& [file, index] : files)
        EXPECT_EQ(OnlineImageFileType(QString::fromLatin1(file)), index) << file;
    // The catch-all kind has no extension of its own and answers with the wildcard.
    EXPECT_EQ(OnlineImageFileExtension(3), QStringLiteral("*"));
}

namespace {

// Adds a picture on disk, an empty folder for the test server to serve and a signed-in user. The
// picture store, the certificate file and the known-hosts file are set through static calls, so
// TearDown empties them again.
class PictureUpload : public MailHelpers {
protected:
    void SetUp() override
    {
        MailHelpers::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A folder of its own below the temporary one, so the picture to send and the known-hosts
        // file lie outside what the server serves.
        root = dir.filePath(QStringLiteral("store"));
        ASSERT_TRUE(QDir().mkpath(root));
        // Named differently from every upload target, so a stored file shows that the name came
        // from the argument and not from this path.
        picture = dir.filePath(QStringLiteral("signature logo.png"));
        QFile out(picture);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closed here so that all bytes are on disk before an upload reads the file.
        out.close();
        // The signed-in hotel is the one the schema made.
        db.Exec("UPDATE Customer SET LASTNAME = 'Grand Hotel Nord' WHERE HotelNumber = 1");
        // The name was changed by plain SQL, so the shared hotel list has to be dropped or it
        // could still hold the old one. The name matters because the upload folder is made from
        // it.
        TCustomerFX::ResetSharedHotels();
        SignIn(wClerk);
    }
    void TearDown() override
    {
        TMailCL::SetPictureStore(TPictureStore{});
        TFTPCL::SetCertificateAuthorities(QString());
        TFTPCL::SetKnownHostsFile(QString());
        // Dropped once more, so that the renamed hotel is not seen by later tests.
        TCustomerFX::ResetSharedHotels();
        MailHelpers::TearDown();
    }
    // Describes a store on the loopback. The password is taken over as given, so a test can pass
    // it enciphered or in clear. The base address ends in a slash, and the folders follow it
    // directly.
    TPictureStore Store(TPictureStore::TProtocol AProtocol, int APort, const QString& AUser, const QString& APassword)
    {
        TPictureStore store;
        store.Protocol = AProtocol;
        store.Host = QStringLiteral("127.0.0.1");
        store.Port = APort;
        store.UserName = AUser;
        store.Password = APassword;
        store.BaseURL = QStringLiteral("https://media.chain.test/pictures/");
        return store;
    }
    static QString Enciphered(const QString& APassword)
    {
        return EncryptText(APassword, TCipherKeys::Installed().Current);
    }

    QTemporaryDir dir;
    QString root, picture;
    // Holds zero bytes, a byte above 0x7f and both kinds of line end, so a transfer in text mode
    // would change it. The literal macro keeps its full length despite the zeros.
    const QByteArray bytes = QByteArrayLiteral("\x89PNG\r\n\x1a\n\x00\x00 picture bytes \r\n");
};

// The marker makes a file that is not there differ from an empty one.
QByteArray ReadAll(const QString& AFile)
{
    QFile in(AFile);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(PictureUpload, APictureGoesOverFtpsIntoTheHotelsFolderAndItsAddressIsReturned)
{
    TFtpTestServer server(root, QStringLiteral("pictures"), QStringLiteral("Pic-Secret-1"), true);
    // Without this the server's own certificate could not be verified and the connection would be
    // refused.
    TFTPCL::SetCertificateAuthorities(server.CAFile());
    TMailCL::SetPictureStore(Store(TPictureStore::psFTPS, server.Port(), QStringLiteral("pictures"),
                                   Enciphered(QStringLiteral("Pic-Secret-1"))));

    // Filled beforehand to show that a successful upload empties it.
    QString error = QStringLiteral("stale");
    // The folder in the target name is dropped: only logo.png shows up in the address and on the
    // server.
    const QString url = TMailCL::UploadImageGetURL(picture, QStringLiteral("pictures of kari/logo.png"),
                                                   oitSMPTSignature, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The base address, the hotel's name with underscores for its blanks, the folder of the
    // picture kind and the file name. The same three parts make up the path below the server's
    // root.
    EXPECT_EQ(url.toStdString(), "https://media.chain.test/pictures/Grand_Hotel_Nord/SMTPMailSignatures/logo.png");
    EXPECT_TRUE(ReadAll(root + QStringLiteral("/Grand_Hotel_Nord/SMTPMailSignatures/logo.png")) == bytes);
    // The hotel's folder now exists: the next kind of picture goes beside it.
    EXPECT_EQ(TMailCL::UploadImageGetURL(picture, QStringLiteral("front.png"), oitHotel, error).toStdString(),
              "https://media.chain.test/pictures/Grand_Hotel_Nord/Hotelpictures/front.png");
    EXPECT_TRUE(ReadAll(root + QStringLiteral("/Grand_Hotel_Nord/Hotelpictures/front.png")) == bytes);
    EXPECT_TRUE(server.DataEncrypted());
    // The server keeps the commands it received in the clear apart from the full list, so the
    // password must be missing here and present in the next check.
    EXPECT_TRUE(server.PlainCommands().filter(QStringLiteral("PASS")).isEmpty()) << "the password went encrypted";
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("PASS Pic-Secret-1"))) << "deciphered for the login";

    struct Case {
        const char* Name;
        TPictureStore Store;
        QString ErrorStart;
        bool ReachesTheServer;
    };
    // The first password is the right one, so the upload fails only because it is not enciphered.
    // The first two cases must stop before any connection; the third gets as far as the login.
    const Case failures[] = {
        {"a password kept in clear is not sent",
         Store(TPictureStore::psFTPS, server.Port(), QStringLiteral("pictures"), QStringLiteral("Pic-Secret-1")),
         QStringLiteral("The picture store's password is not stored enciphered"), false},
        {"no store configured", TPictureStore{}, QStringLiteral("No picture store is configured"), false},
        {"a refused login",
         Store(TPictureStore::psFTPS, server.Port(), QStringLiteral("pictures"), Enciphered(QStringLiteral("wrong"))),
         QStringLiteral("Error connecting to '127.0.0.1' using TLS! The following error occured: "), true},
    };
    for (const Case& c : failures) {
        // The server has already logged the two uploads above, so contact is told by whether the
        // number of commands grows.
        const qsizetype before = server.Commands().size();
        TMailCL::SetPictureStore(c.Store);
        // Cleared so that the message checked is this case's own and not the previous one's.
        error.clear();
        EXPECT_EQ(TMailCL::UploadImageGetURL(picture, QStringLiteral("late.png"), oitWare, error), QString()) << c.Name;
        EXPECT_TRUE(error.startsWith(c.ErrorStart)) << c.Name << ": " << error.toStdString();
        EXPECT_EQ(server.Commands().size() > before, c.ReachesTheServer) << c.Name;
    }
    // None of the three failures, the refused login included, may leave a file behind.
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/Grand_Hotel_Nord/WarePictures/late.png")));
}

TEST_F(PictureUpload, OverSftpTheServersHostKeyIsCheckedFirst)
{
    TSshTestServer server(dir.path());
    // Skipped and not failed, since the test needs an OpenSSH server that can be started on the
    // machine.
    if (!server.Running())
        GTEST_SKIP() << "OpenSSH's server could not be started";
    // Only the path is chosen here. The file does not exist yet, and that is what the first upload
    // has to report.
    const QString knownHosts = dir.filePath(QStringLiteral("known_hosts"));
    TFTPCL::SetKnownHostsFile(knownHosts);
    // This user and password are not meant to get in, so the furthest this test goes is a failed
    // login. The key check has to come before that.
    TMailCL::SetPictureStore(
        Store(TPictureStore::psSFTP, server.Port(), QStringLiteral("nobody"), Enciphered(QStringLiteral("guess"))));
    const QString prefix = QStringLiteral("Error connecting to '127.0.0.1' using SSL! The following error occured: ");

    QString error;
    EXPECT_EQ(TMailCL::UploadImageGetURL(picture, QStringLiteral("logo.png"), oitHotel, error), QString());
    EXPECT_TRUE(error.startsWith(prefix + QStringLiteral("The known-hosts file "))) << error.toStdString();

    // Another host's key: refused before any password is offered.
    QFile other(knownHosts);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The key is the server's own but filed under port 1. A known-hosts entry for a port names it
    // after the bracketed host, so this line does not vouch for the port the server listens on.
    other.write("[127.0.0.1]:1 " + server.PublicKey().toUtf8() + '\n');
    // Closed before the upload, which opens the file by its path.
    other.close();
    EXPECT_EQ(TMailCL::UploadImageGetURL(picture, QStringLiteral("logo.png"), oitHotel, error), QString());
    EXPECT_TRUE(error.contains(QStringLiteral("remote key was not OK"))) << error.toStdString();

    // With the server's own key the check passes and the login is what fails.
    QFile own(knownHosts);
    // Opening for writing empties the file, so the entry for port 1 is gone and only the matching
    // line is left.
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(server.KnownHostsLine());
    own.close();
    EXPECT_EQ(TMailCL::UploadImageGetURL(picture, QStringLiteral("logo.png"), oitHotel, error), QString());
    EXPECT_TRUE(error.startsWith(prefix)) << error.toStdString();
    // The message starts the same way for all three failures, so this word is what shows that the
    // key was accepted and the login reached.
    EXPECT_TRUE(error.contains(QStringLiteral("Authentication"))) << error.toStdString();
}

} // namespace vendrix
