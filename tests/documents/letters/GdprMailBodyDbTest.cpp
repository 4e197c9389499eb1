// The GDPR consent mail's body on both engines: the mail-body template chosen by
// the guest's country, English and the hotel, merged with the receiver, the link
// and the hotel's data; no template gives its message.

#include "LetterTestSupport.h"
#include "core/Folders.h"
#include "core/OrvantaException.h"
#include "customers/RegisterCustomers.h"
#include "data/PoolFixture.h"
#include "documents/TemplateFX.h"
#include "documents/letters/LetterBase.h"
#include "messaging/MailBodyMerge.h"
#include "messaging/RegisterMessaging.h"
#include "schema/DatabaseSchema.h"

#include <QFile>

namespace vendrix {

namespace {

// The country numbers of the rows SetUp writes as plain SQL, so a number changed here must change
// there too. The first test also uses kSweden + 1, which has no row in Countries.
constexpr int kDenmark = 45;
constexpr int kEngland = 44;
constexpr int kSweden = 46;

class GdprMailBody : public TPoolTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterCustomers();
        RegisterMessaging();
    }

    void SetUp() override
    {
        TPoolTest::SetUp();
        {
            // The inner block destroys the guard, its work committed, before the inserts through
            // db need the new tables.
            TXStateGuard work(QStringLiteral("GdprMailBody.SetUp"));
            TDatabaseSchema::CreateCatalogueTables(work.State());
            work.Commit();
        }
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CountryCode)"
                " VALUES (45, 0, 'Danmark', 'DK'), (44, 0, 'England', 'gb'), (46, 0, 'Sverige', 'SE')");
        // Customer 101 is hotel 1. The city in the merged bodies comes from this row, as no test
        // passes a city.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME, ADDRESS1,"
                " ZipCodeOverwrite, CityOverWrite, CountryNumber, PHONENUMBER)"
                " VALUES (101, 7, 1, 'Fjordhotellet', 'Bryggen 4', '5003', 'Bergen', 45, '+45 70 00 00 00')");
        TTemplateFX::TemplatesChanged();
    }

    // A mail body of the country and hotel (-1: of no hotel) whose document names it.
    static int AddMailBody(const QString& AName, int ACountry, int AHotel)
    {
        TXStateGuard work(QStringLiteral("GdprMailBody.AddMailBody"));
        TTemplateFX q(work.State());
        q.Insert();
        q.Properties().SetName(AName);
        q.Properties().SetTemplateGroup(tgGDPRMailBody);
        q.Properties().SetActive(true);
        q.Properties().SetCountryNumber(ACountry);
        // Left unset for -1, which makes the template one for whichever hotel asks: the Swedish
        // one below serves hotels 1 and 3.
        if (AHotel != -1)
            q.Properties().SetHotelNumber(AHotel);
        q.ExecSQL();
        qint64 key = 0;
        // The document is stored under the row's new key, so the insert must have run first. Row
        // and document share one transaction, and TemplatesChanged is told after the commit.
        EXPECT_TRUE(q.GetIdentity(key));
        // The name goes into the RTF as it is, so it must hold no brace or backslash. The blank
        // after the last \f0 and the colon after the name frame it, and the first test searches
        // for that frame.
        const QByteArray document = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + AName.toUtf8()
                                    + ": <<MB.Receiver>> <<MB.Link>> <<MB.HotelName>> <<MB.HotelCity>>\\par}";
        EXPECT_TRUE(TTemplateFX::SaveBlob(work.State(), int(key), document));
        work.Commit();
        TTemplateFX::TemplatesChanged();
        return int(key);
    }
};

TEST_F(GdprMailBody, TheGuestsCountryThenEnglishThenAnyOfTheHotelFirst)
{
    AddMailBody(QStringLiteral("Other hotel DK"), kDenmark, 2);
    AddMailBody(QStringLiteral("Any"), kSweden + 1, -1);
    AddMailBody(QStringLiteral("English"), kEngland, 1);
    AddMailBody(QStringLiteral("Swedish"), kSweden, -1);
    // Denmark with hotel 1 falls to English because the Danish template belongs to hotel 2; hotel
    // -1 rules out no hotel, so it gets that one. For country 0 and hotel 3 the English one, of
    // hotel 1, drops out as well. "Any" and "Swedish" remain, and the Swedish one wins though it
    // was added later.
    const struct {
        bool ForceEnglish;
        int Country;
        int Hotel;
        const char* Chosen;
    } cases[] = {
        {false, kSweden, 1, "Swedish"},          {true, kSweden, 1, "English"},
        {false, kDenmark, 1, "English"},         {false, kDenmark, 2, "Other hotel DK"},
        {false, kDenmark, -1, "Other hotel DK"}, {false, 0, 3, "Swedish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chosen);
        TLetterBase letter(101, c.Hotel, nullptr);
        ASSERT_TRUE(letter.Prepare_MailBodyTemplate(c.ForceEnglish, c.Country, QStringLiteral("g/7")));
        const QString name = QString::fromLatin1(c.Chosen);
        // The slash in g/7 cannot stand in a file name, so the expected ending goes through
        // SafeFileName as well. The folder in front is left open.
        EXPECT_TRUE(letter.Infile.endsWith(SafeFileName(name + QStringLiteral("_g/7")) + QStringLiteral("Tmp.rtf")));
        EXPECT_TRUE(letter.OutFile.endsWith(SafeFileName(name + QStringLiteral("_g/7")) + QStringLiteral(".rtf")));
        QFile in(letter.Infile);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // The file name alone would not prove which document was written, so the text is checked
        // too.
        EXPECT_TRUE(in.readAll().contains(" " + QByteArray(c.Chosen) + ": "));
    }
}

TEST_F(GdprMailBody, TheBodyCarriesTheReceiverTheLinkAndTheHotel)
{
    AddMailBody(QStringLiteral("Consent"), kDenmark, 1);
    TLetterBase letter(101, 1, nullptr);
    ASSERT_TRUE(letter.InitGDPRMailBody(false, kDenmark, QStringLiteral("ext-1"), QStringLiteral("Bo Lund"),
                                        QStringLiteral("Fjordhotellet"), QStringLiteral("https://x.example/g?id=A1"),
                                        QDateTime(QDate(2027, 1, 1), QTime(12, 0))));
    EXPECT_TRUE(letter.NewDocument);
    letter.MergeForMail();
    const QByteArray text = UnrtfText(letter.OutFile);
    // Cuts off what unrtf prints before the body. The closing line break comes from the template's
    // \par.
    EXPECT_EQ(text.mid(text.indexOf("Consent")),
              QByteArray("Consent: Bo Lund https://x.example/g?id=A1 Fjordhotellet Bergen\n"));
}

TEST_F(GdprMailBody, TheMailGetsTheBodyAsHtmlWithItsImage)
{
    // The name doubles as body text, so the two marks and the address between them reach the
    // merge, which must turn them into one img tag.
    AddMailBody(QStringLiteral("Consent Mark1 https://x.example/logo.png Mark2"), kDenmark, 1);
    TMailBodyRequest request;
    request.HotelCustomerNumber = 101;
    request.HotelNumber = 1;
    request.GuestCountry = kDenmark;
    request.ExtID = QStringLiteral("ext-2");
    request.Receiver = QStringLiteral("Bo Lund");
    request.Link = QStringLiteral("https://x.example/g?id=B2");
    QString html;
    QString error;
    ASSERT_TRUE(TMailBodyMerge::Get()->Merge(request, html, error)) << error.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Consent <img src=\"https://x.example/logo.png\">: Bo Lund "
                                             "https://x.example/g?id=B2 Fjordhotellet Bergen")))
        << html.toStdString();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE HTML")));

    // Plain SQL bypasses the template class, so it has to be told. Merge then reports the missing
    // template by its result and error text, where InitGDPRMailBody throws.
    db.Exec("UPDATE Templates SET Active = 0");
    TTemplateFX::TemplatesChanged();
    EXPECT_FALSE(TMailBodyMerge::Get()->Merge(request, html, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No GDPR mail body template found")));
}

TEST_F(GdprMailBody, WithoutATemplateNothingIsPrepared)
{
    TLetterBase letter(101, 1, nullptr);
    try {
        letter.InitGDPRMailBody(false, kDenmark, QStringLiteral("ext-1"), {}, {}, {}, {});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No GDPR mail body template found in this database\r\n\r\nPlease "
                                              "contact Lumivert within office hours"));
    }
    // The error comes before a row is added to the merge data.
    EXPECT_EQ(letter.DataSet(QStringLiteral("MB"))->RecordCount(), 0);
}

} // namespace

} // namespace vendrix
