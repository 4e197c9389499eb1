// The GDPR consent mail of a customer on both engines, sent to the test's mail
// server by the background SMTP route: the body carries the consent link with the
// GUID recorded in GDPRMail (one row per address, renewed on a resend), the
// customer's log entry written once, the texts in the hotel's language or in
// English; the customers who get no mail and a send the server refuses write
// nothing and say why; a reservation guest's mail with the hotel's prepared
// texts and its follow-up. The customer card's service is the program's own.

#include "SmtpSink.h"

#include "customers/card/CardMail.h"
#include "customers/CustomerFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "messaging/GDPRMailFX.h"
#include "messaging/MailMX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "data/PoolFixture.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace vendrix {

namespace {

// kHotelCustomer is the customer row that stands for hotel number 1: hotel settings are stored
// under 501, while the sends are given 1. kOnline comes back in the consent link as hotelid=77.
constexpr int kHotelCustomer = 501, kHotelNumber = 1, kOnline = 77;
constexpr int kDane = 601, kSwede = 602, kCompany = 603, kNoMail = 604, kNoCountry = 605, kHidden = 606, kLocked = 607;

// Each test starts with one hotel customer and seven others. Two of these can get mail, and the
// remaining five each carry one reason for being refused. The sends are real SMTP sessions with
// the sink, so the tests can read back what arrived as well as what was written to the database.
class GdprMails : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, LanguageCode) VALUES (945, 1, "
                "'Danmark', 'da')");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, LanguageCode) VALUES (946, 1, "
                "'Sverige', 'sv')");
        // Takes the hotel number off whichever customer holds it, so that after the update below
        // kHotelCustomer is the one row with number 1 and the hotel look-up has a single answer.
        db.Exec("UPDATE Customer SET HotelNumber = NULL WHERE HotelNumber = :h", P({{"h", kHotelNumber}}));
        AddCustomer(kHotelCustomer, 7, "", "Grand Hotel Nord", 945, false, "reception@grand.test");
        db.Exec("UPDATE Customer SET HotelNumber = :h WHERE CustomerNumber = :c",
                P({{"h", kHotelNumber}, {"c", kHotelCustomer}}));
        AddCustomer(kDane, 1, "Karen", "Blixen", 945, false, "karen@guest.test");
        AddCustomer(kSwede, 8, "Selma", "Lagerlof", 946, false, "selma@guest.test");
        AddCustomer(kCompany, 2, "", "Nordic A/S", 945, false, "firm@guest.test");
        AddCustomer(kNoMail, 1, "Hans", "Andersen", 945, false, "");
        // Country 0 is stored as NULL by AddCustomer. This customer has a mail address but no
        // country to take a language from, which is what its refusal case needs.
        AddCustomer(kNoCountry, 1, "Ole", "Roemer", 0, false, "ole@guest.test");
        AddCustomer(kHidden, 1, "X", "Y", 945, true, "hidden@guest.test");
        AddCustomer(kLocked, 1, "Tycho", "Brahe", 945, false, "tycho@guest.test");
        // The lock is taken in the name of another user before the tests run, so a send to kLocked
        // meets a customer in use. TearDown releases it again.
        ASSERT_TRUE(TLockedCustomersFX::TryLockCustomer(kLocked, 1, QStringLiteral("EVA")));
        // The hotel's customer row was written by plain SQL above, so the shared hotels are reset
        // before anything asks for them; TearDown resets them again for the tests that follow.
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::SetSetting(hsHostNonGUI, QStringLiteral("127.0.0.1"), 0);
        THotelSetupTX::SetSettingInt(hsSMTPPortNonGUI, sink.Port("starttls"), 0);
        THotelSetupTX::SetSettingBool(hsAuthenticationNonGUI, true, 0);
        THotelSetupTX::SetSetting(hsUserIdNonGUI, QLatin1String(TSmtpSink::kUser), 0);
        THotelSetupTX::SetSetting(hsPasswordNonGUI, QLatin1String(TSmtpSink::kPassword), 0);
        THotelSetupTX::SetSetting(hsEmailConsentLink, QStringLiteral("https://consent.test/Mobile/"), kHotelCustomer);
        // Works on a copy of the current configuration, so the other diagnostics settings keep
        // their values. The sink's port is its STARTTLS one, and its own CA file has to be known
        // for the certificate check to succeed.
        auto config = std::make_shared<TDiagnosticsConfig>(*DiagnosticsConfig());
        config->MailCAFile = sink.CAFile();
        SetDiagnosticsConfig(config);
    }
    void TearDown() override
    {
        // Undoes the configuration set at the end of SetUp, so that later tests do not run with
        // the CA file of a sink that no longer exists.
        SetDiagnosticsConfig(nullptr);
        TLockedCustomersFX::Unlock(kLocked);
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Two arguments have a special empty value: a country of 0 or less is stored as NULL, and an
    // empty mail text adds no MailAddresses row at all, as kNoMail needs. A given address is
    // stored as type 0.
    void AddCustomer(int ANumber, int AType, const char* AFirst, const char* ALast, int ACountry, bool AAnonymized,
                     const char* AMail)
    {
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME, CountryNumber,"
                " CustomerAnonymized) VALUES (:n, :t, :f, :l, :c, :a)",
                P({{"n", ANumber},
                   {"t", AType},
                   {"f", QString::fromUtf8(AFirst)},
                   {"l", QString::fromUtf8(ALast)},
                   {"c", ACountry > 0 ? QVariant(ACountry) : QVariant(QMetaType(QMetaType::Int))},
                   {"a", AAnonymized ? 1 : 0}}));
        if (*AMail)
            db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress) VALUES (:c, 0, :a)",
                    P({{"c", ANumber}, {"a", QString::fromUtf8(AMail)}}));
    }
    // Gives the first column of the first row as a number, or -1 when the query has no row. It
    // therefore also serves to read one stored number, as the last test does with a
    // ReferenceNumber.
    int Count(const char* ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        const int count = q.next() ? q.value(0).toInt() : -1;
        // The value is read before finish(), which ends the result set so that it does not stay
        // open while the next statement runs.
        q.finish();
        return count;
    }
    // Gives the GUID as it is stored, with its braces, 38 characters in all, or an empty text
    // without a row. Callers take mid(1, 36) to get the bare GUID that the link carries.
    QString GuidOf(const char* AAddress)
    {
        QSqlQuery q = db.Exec("SELECT GDPRID FROM GDPRMail WHERE GDPRMailAddress = :a",
                              P({{"a", QString::fromUtf8(AAddress)}}));
        const QString guid = q.next() ? q.value(0).toString() : QString();
        q.finish();
        return guid;
    }
    // The text of the mail's first part; a mail without parts gives an empty text, so the
    // expectations fail with a message instead of reading past the end of the array.
    static QString Text(const TSunkMail& AMail)
    {
        return AMail.Parts().isEmpty() ? QString()
                                       : AMail.Parts()[0].toObject().value(QStringLiteral("text")).toString();
    }
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // A member, so it is built before SetUp asks it for a port. Each test has its own sink and
    // begins with an empty list of mails.
    TSmtpSink sink;
};

} // namespace

// Sends the same mail twice. The first send shows what is recorded and mailed, the second that the
// row is reused with a new GUID while the log gains a further entry.
TEST_F(GdprMails, TheMailCarriesTheLinkOfTheRecordedGuidAndAResendRenewsTheOneRow)
{
    QString error;
    ASSERT_TRUE(TMailMX::SendGDPRMail(nullptr, true, kDane, kHotelNumber, kOnline, error)) << error.toStdString();
    // The text parameter is filled after a successful send too, here with a trace of the SMTP
    // call. Success is told by the return value, not by an empty text.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Calling SendSMTPMail"))) << error.toStdString();
    const QString first = GuidOf("karen@guest.test");
    // Eight-four-four-four-twelve digits and four hyphens make the 36 characters between the
    // braces; the digits must be upper case.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$")).match(first).hasMatch())
        << first.toStdString();
    EXPECT_TRUE(TGDPRMailFX::GDPRMailHasBeenSent(nullptr, QStringLiteral("karen@guest.test")));
    EXPECT_FALSE(TGDPRMailFX::GDPRMailHasBeenSent(nullptr, QStringLiteral("selma@guest.test")));

    QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray({"karen@guest.test"}));
    EXPECT_EQ(mails[0].Envelope.value(QStringLiteral("mail_from")).toString(), QStringLiteral("reception@grand.test"));
    // The guest speaks the hotel's language: its own texts and its language in the link.
    EXPECT_EQ(mails[0].Header("subject"), THotelSetupTX::Setting(hsEmailConsentSubject, kHotelCustomer));
    const QString text = Text(mails[0]);
    // The stored GUID has braces and the link does not, so they are taken off before the link is
    // put together.
    QString guid = first;
    guid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kære Karen Blixen"))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("https://consent.test/Mobile/ConsentList?hotelid=77&lang=da&gdpr=") + guid))
        << text.toStdString();
    // The link runs for 21 days: a mail sent on day 5 of a month names day 26. The full stop is
    // part of the match, so the date has to end its sentence.
    EXPECT_TRUE(
        text.contains(QDate::currentDate().addDays(21).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.')));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UniversalLog WHERE Link = 601 AND SubType = 16"), 1);
    // The row names the customer; since no reservation is involved, its reference is NULL while
    // the guest number is 0.
    QSqlQuery row = db.Exec("SELECT GDPRMailType, CustomerNumber, ReferenceNumber, GuestNumber FROM GDPRMail");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 3);
    EXPECT_EQ(row.value(1).toInt(), kDane);
    EXPECT_TRUE(row.value(2).isNull());
    EXPECT_EQ(row.value(3).toInt(), 0);
    row.finish();

    // A resend is allowed. It keeps the row count at 1 and changes the GUID, whereas the log count
    // goes from 1 to 2.
    ASSERT_TRUE(TMailMX::SendGDPRMail(nullptr, true, kDane, kHotelNumber, kOnline, error)) << error.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM GDPRMail"), 1);
    EXPECT_NE(GuidOf("karen@guest.test"), first);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UniversalLog WHERE Link = 601 AND SubType = 16"), 2);
    mails = sink.Mails();
    ASSERT_EQ(mails.size(), 2);
    // Read again from the table, because the second mail must carry the renewed GUID and the first
    // one is no longer recorded.
    guid = GuidOf("karen@guest.test");
    EXPECT_TRUE(Text(mails[1]).contains(guid.mid(1, 36))) << Text(mails[1]).toStdString();
}

// The customer's country speaks Swedish and the hotel's Danish. As the two differ, the mail uses
// neither language: both its texts and the lang value of its link are English.
TEST_F(GdprMails, AContactPersonOfAnotherLanguageGetsTheEnglishTextsThroughTheCardsService)
{
    // The consent page's own address already asks: the language follows with "&".
    THotelSetupTX::SetSetting(hsOnlineURL_ConsentList, QStringLiteral("https://hotel.test/consent?site=4"),
                              kHotelCustomer);
    // The card's service reports a failure by an exception instead of a return value, so getting
    // through without one is the sign of success here.
    EXPECT_NO_THROW(TCardMail::Get()->SendGDPRMail(kSwede, kHotelNumber, kOnline));
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Header("subject"),
              QStringLiteral("Select your preferences for the use of your contact information"));
    // With the consent page set, the link starts from that address instead of the general consent
    // link, and no hotelid is added to it.
    const QString text = Text(mails[0]);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Dear Selma Lagerlof"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("https://hotel.test/consent?site=4&lang=en&gdpr=")
                              + GuidOf("selma@guest.test").mid(1, 36)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Please note that the link is only active until")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UniversalLog WHERE Link = 602 AND SubType = 16"), 1);
}

// Goes through the refusals one after the other on the same database and checks at the end that
// none of them left a mail, a GDPRMail row or a log entry behind.
TEST_F(GdprMails, CustomersWhoGetNoMailAndARefusedSendWriteNothingAndSayWhy)
{
    // Each customer fails for exactly one reason, so the message shows which check stopped the
    // send. The texts are compared in full.
    const std::tuple<int, const char*> cases[] = {
        {kHidden, "Could not send GDPR mail to customernumber 606, who is anonymized"},
        {kLocked, "Could not send GDPR mail to customernumber 607, who is locked by another Orvanta user"},
        {kCompany, "Could not send GDPR mail to customernumber 603, who is not a guest or a contact persons"},
        {kNoMail, "Could not send GDPR mail to customernumber 604, who does not have a mail address in Orvanta"},
        {kNoCountry, "Could not send GDPR mail to customernumber 605 due to Orvanta problems on language definitions "
                     "or hotel settings"},
    };
    for (const auto& [customer, expected] : cases) {
        QString error;
        EXPECT_FALSE(TMailMX::SendGDPRMail(nullptr, true, customer, kHotelNumber, kOnline, error)) << customer;
        EXPECT_EQ(error, QString::fromUtf8(expected));
    }
    QString error;
    // No customer row carries hotel number 9, so the hotel's settings cannot be found even though
    // the customer is a valid one.
    EXPECT_FALSE(TMailMX::SendGDPRMail(nullptr, true, kDane, 9, kOnline, error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("due to Orvanta problems on language definitions or hotel settings")));

    // The body of the template editor is the letters' to merge; without them no mail goes.
    THotelSetupTX::SetSettingBool(hsUseGDPRMailTemplateEditor, true, kHotelCustomer);
    // The reason for the missing body is put in front of the usual text, which is why the
    // expectation looks at the start of the message.
    EXPECT_FALSE(TMailMX::SendGDPRMail(nullptr, true, kDane, kHotelNumber, kOnline, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("no mail body - Could not send GDPR mail to customernumber 601")))
        << error.toStdString();
    // Switched off again so that the next send gets past the body and reaches the mail server,
    // where the login is what fails.
    THotelSetupTX::SetSettingBool(hsUseGDPRMailTemplateEditor, false, kHotelCustomer);

    // The server refuses the login: no mail, no row, and the card hears of it.
    THotelSetupTX::SetSetting(hsPasswordNonGUI, QStringLiteral("wrong"), 0);
    // Drops the cached settings after the password change, so that the send logs in with the wrong
    // one.
    THotelSetupTX::CacheClear(true);
    EXPECT_FALSE(TMailMX::SendGDPRMail(nullptr, true, kDane, kHotelNumber, kOnline, error));
    EXPECT_TRUE(
        error.contains(QStringLiteral("Could not send GDPR mail to customernumber 601, unspecified mail error")))
        << error.toStdString();
    // The same refused login through the card's service: what SendGDPRMail of TMailMX answers with
    // false arrives here as an exception.
    EXPECT_THROW(TCardMail::Get()->SendGDPRMail(kDane, kHotelNumber, kOnline), std::exception);
    EXPECT_TRUE(sink.Mails().isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM GDPRMail"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UniversalLog WHERE SubType = 16"), 0);
}

// Uses the other form of the send, where the caller passes the guest's name, address and language
// along with hotel settings fetched once beforehand. The same settings can then serve several
// guests, as they do here.
TEST_F(GdprMails, AGuestOfNoCustomerGetsTheHotelsPreparedTextsAndAHotelWithoutALanguageSendsNothing)
{
    TGDPRMailHotelSettings p;
    QString error;
    ASSERT_TRUE(TMailMX::GetGDPRMailHotelSettings(kHotelCustomer, kHotelNumber, kOnline, p, error));
    // The language comes from the hotel customer's country: 945 is stored with the language code
    // da.
    EXPECT_EQ(p.HotelLanguage, QStringLiteral("da"));
    EXPECT_EQ(p.HotelCountryNumber, 945);
    EXPECT_EQ(p.PeriodEnd.date(), QDate::currentDate().addDays(21));

    // Without a language of the hotel the send stops with its reason, before any mail.
    TGDPRMailHotelSettings none = p;
    none.HotelLanguage.clear();
    EXPECT_FALSE(TMailMX::SendGDPRMail(nullptr, 0, 0, 945, QStringLiteral("Ada"), QStringLiteral("Lund"),
                                       QStringLiteral("ada@guest.test"), QStringLiteral("da"), 0, none, error));
    EXPECT_EQ(error, QStringLiteral("Could not send GDPR mail based on reservation 0/0 due to Orvanta problems on "
                                    "language definitions or hotel settings"));
    EXPECT_TRUE(sink.Mails().isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM GDPRMail"), 0);

    // A guest without a language counts as English.
    ASSERT_TRUE(TMailMX::SendGDPRMail(nullptr, 0, 0, 945, QStringLiteral(" Ada "), QStringLiteral("Lund "),
                                      QStringLiteral("ada@guest.test"), QString(), 0, p, error))
        << error.toStdString();
    // One mail, because the refused send above left none. The names were passed with blanks around
    // them, and the greeting shows them trimmed with one blank between.
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    const QString text = Text(mails[0]);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Dear Ada Lund"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("lang=en&gdpr=") + GuidOf("ada@guest.test").mid(1, 36)));
    QSqlQuery row = db.Exec("SELECT CustomerNumber, ReferenceNumber, GuestNumber FROM GDPRMail");
    ASSERT_TRUE(row.next());
    // Without a customer and with reservation 0, both columns are NULL; the 0 passed as reference
    // is not stored as a number.
    EXPECT_TRUE(row.value(0).isNull());
    EXPECT_TRUE(row.value(1).isNull());
    EXPECT_EQ(row.value(2).toInt(), 0);
    row.finish();

    // A reservation guest's mail is also followed up on the reservation.
    db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (100, 1, 0)");
    ASSERT_TRUE(TMailMX::SendGDPRMail(nullptr, 100, 1, 945, QStringLiteral("Bo"), QStringLiteral("Berg"),
                                      QStringLiteral("bo@guest.test"), QStringLiteral("da"), 0, p, error))
        << error.toStdString();
    // The follow-up is tied to reservation and guest through the cross table, so the query joins
    // it and asks for guest 1 of reservation 100.
    QSqlQuery follow = db.Exec("SELECT F.Note FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                               " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 100"
                               " AND X.GuestNumber = 1");
    ASSERT_TRUE(follow.next());
    // Only the beginning is compared, since the GUID that follows the brace differs from run to
    // run. The two blanks after "by" belong to the expected text.
    EXPECT_TRUE(follow.value(0).toString().startsWith(
        QStringLiteral("Sending GDPR mail by  to bo@guest.test. The language was 'da', the GUID was: {")))
        << follow.value(0).toString().toStdString();
    EXPECT_FALSE(follow.next());
    follow.finish();
    // Count reads the stored reference here rather than a number of rows: 100 when the mail was
    // recorded for the reservation, -1 if there were no row.
    EXPECT_EQ(Count("SELECT ReferenceNumber FROM GDPRMail WHERE GDPRMailAddress = 'bo@guest.test'"), 100);
}

} // namespace vendrix
