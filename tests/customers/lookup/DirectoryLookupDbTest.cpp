// The telephone directory searches against a directory started here: the query
// each country sends, the two passes of a name search, how hits and their further
// numbers read, the order of the directories, and that the password in the
// provider's URL reaches neither the user nor the log.

#include "support/MiniHttpServer.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "customers/lookup/DirectoryResult.h"

#include <QUrl>

namespace vendrix {

namespace {

// Both countries' accounts get this one password, so TearDown has a single string to look for. The
// expected query paths below spell it out by hand, and it holds only characters that stand
// unchanged in a URL, so a new value has to be written there as well.
const QByteArray kPassword = "Dir-Secret-7";

// A listing of the directory with its further numbers (type, number) after it.
QByteArray Hit(const char* AKind, const char* AFirst, const char* ALast, const char* AType, const char* ANumber,
               const QList<std::pair<const char*, const char*>>& AMore = {})
{
    // A further number has a type and a number but no name or kind. It belongs to its subscriber
    // only by standing in the same duplicates element as the full listing.
    QByteArray more;
    for (const auto& [type, number] : AMore)
        more += QByteArray("<duplicate><listing><apparattype>") + type + "</apparattype><tlfnr>" + number
                + "</tlfnr></listing></duplicate>";
    // The values go in unescaped. That lets a test pass "&a;" as a last name and have it arrive as
    // an entity reference, but a plain & or < in an argument would break the XML.
    return QByteArray("<hit><listing><duplicates><duplicate><listing><virkkode>") + AKind + "</virkkode><fornavn>"
           + AFirst + "</fornavn><etternavn>" + ALast
           + "</etternavn><veinavn>Strandvejen</veinavn><husnr>12</husnr><postnr>2900</postnr>"
             "<poststed>Hellerup</poststed><apparattype>"
           + AType + "</apparattype><tlfnr>" + ANumber
           + "</tlfnr><epost>a@b.dk</epost><lenke>www.b.dk</lenke><foretaksnr>12345678;99</foretaksnr></listing>"
             "</duplicate>"
           + more + "</duplicates></listing></hit>";
}

// With no hits the answer is still well-formed and stands for a search that found nobody, which is
// expected to give no rows and no message.
QByteArray Reply(const QByteArray& AHits)
{
    // The outside-entity test below cuts this declaration off by its length, so the text there
    // must stay equal to this one.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><search><result>" + AHits + "</result></search>";
}

QByteArray PathOf(const QByteArray& ARequest)
{
    const QByteArray line = ARequest.left(ARequest.indexOf("\r\n"));
    // For "GET /a?b HTTP/1.1" the first four characters are skipped and the last space is at 8, so
    // mid(4, 4) gives "/a?b". This fits GET only; a longer method name would leave its tail in the
    // path.
    return line.mid(4, line.lastIndexOf(' ') - 4);
}

// Points the message prompter and the global log at recorders for the length of a test, so
// TearDown can search what was told and logged. Each test using this fixture is thereby also a
// check that the password does not leak.
class DirectoryLookup : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        // The log in use before is kept so that TearDown can put it back. Recorded dies with the
        // fixture, and the global pointer must not outlive it.
        Previous = GetGlobalLog();
        SetGlobalLog(&Recorded);
        // The space is deliberate input for the encoding: the expected queries carry this name as
        // hotel%20dk.
        Set(hsEniroDenmarkUsername, QStringLiteral("hotel dk"));
        Set(hsEniroDenmarkPassword, QString::fromLatin1(kPassword));
        Set(hsEniroNorwayUsername, QStringLiteral("hotelno"));
        Set(hsEniroNorwayPassword, QString::fromLatin1(kPassword));
    }
    void TearDown() override
    {
        SetGlobalLog(Previous);
        // Only entries that are parameter lists have the text looked at here; for another type the
        // cast gives null and the entry is passed over.
        for (const auto& entry : Recorded.Posted) {
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get())) {
                EXPECT_FALSE(values->Text.contains(QString::fromLatin1(kPassword))) << values->Text.toStdString();
            }
        }
        EXPECT_FALSE(Prompter.Messages.join(QLatin1Char('|')).contains(QString::fromLatin1(kPassword)));
        // The prompter is a member of this fixture, so the dialog must let go of it before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // The cache is cleared after each write, so that a value read earlier does not hide the new
    // one from the code under test.
    static void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
    void Serve(const TMiniHttpServer& AServer)
    {
        Set(hsEniroSearch_BaseURL, QStringLiteral("http://127.0.0.1:%1/").arg(QUrl(AServer.Address()).port()));
    }
    TRecordingPrompter Prompter;
    TRecordingLog Recorded;
    TAbstractLogBase* Previous = nullptr;
};

} // namespace

// Each case runs one search against its own server and compares the full request paths in order,
// the number of rows and the number of messages. A parameter that moves within the query therefore
// fails the test as much as a wrong value.
TEST_F(DirectoryLookup, EachSearchSendsItsQuery)
{
    struct TCase {
        const char* Name;
        QString Directory;
        TEniroSearch Search;
        // May hold fewer answers than there are requests: the first name alone lists one empty
        // reply for two expected requests, and no failure may be reported for the second.
        QList<TMiniHttpServer::TAnswer> Answers;
        QList<QByteArray> Paths;
        int Rows;
    };
    const QByteArray one = Reply(Hit("P", "Anna", "Hansen", "F", "00 45 33 12 34 56"));
    // Used for the Swedish cases too: a search of "se" goes out under the Danish account, while
    // Norway has its own.
    const QByteArray dk = "&username=hotel%20dk&password=Dir-Secret-7";
    // Ends in an open Qpriv= so that a case can add 0 for the first pass and 1 for the second.
    const QByteArray names = "&to=100&style=document&charset=utf-8&format=xml&Qpriv=";
    // A number is cut to its last eight digits. " +45 3312 3456 7 " leaves 331234567 after the
    // prefix, so 31234567 is sent behind 0045; 070-123 45 67 is sent as 01234567 behind 0046. In
    // Denmark and Sweden a number displaces the name, and a last name displaces the first name,
    // which is asked for only when alone. Norway sends its parts together in one request, with the
    // number lacking any country prefix.
    const TCase cases[] = {
        {"a Danish number longer than 8 digits",
         QStringLiteral("dk"),
         TEniroSearch(ctGuest, QStringLiteral("Anna"), QString(), QStringLiteral(" +45 3312 3456 7 "), QString()),
         {{200, one}},
         {"/tk/search.php?qry=004531234567&maxpass=1" + dk},
         1},
        {"a Swedish mobile number",
         QStringLiteral("se"),
         TEniroSearch(ctGuest, QString(), QString(), QString(), QStringLiteral("070-123 45 67")),
         {{200, one}},
         {"/tk/search.php?qry=004601234567&maxpass=1" + dk},
         1},
        {"a name search asks twice",
         QStringLiteral("dk"),
         TEniroSearch(ctGuest, QStringLiteral("Anna"), QStringLiteral("S\u00F8rensen & Co"), QString(), QString()),
         {{200, one}, {200, Reply(Hit("P", "Bo", "Berg", "F", "44"))}},
         {"/tk/search.php?Qnavn=S%C3%B8rensen%20%26%20Co&Qland=dk" + names + "0" + dk,
          "/tk/search.php?Qnavn=S%C3%B8rensen%20%26%20Co&Qland=dk" + names + "1" + dk},
         2},
        {"a first name alone",
         QStringLiteral("se"),
         TEniroSearch(ctGuest, QStringLiteral("Anna"), QString(), QString(), QString()),
         {{200, Reply("")}},
         {"/tk/search.php?Qnavn=Anna&Qland=se" + names + "0" + dk,
          "/tk/search.php?Qnavn=Anna&Qland=se" + names + "1" + dk},
         0},
        {"a failed first request asks no second",
         QStringLiteral("dk"),
         TEniroSearch(ctGuest, QString(), QStringLiteral("Hansen"), QString(), QString()),
         {{500, "down"}},
         {"/tk/search.php?Qnavn=Hansen&Qland=dk" + names + "0" + dk},
         0},
        {"an HTML page is a failure",
         QStringLiteral("dk"),
         TEniroSearch(ctGuest, QString(), QStringLiteral("Hansen"), QString(), QString()),
         {{200, "<html><body>Log in</body></html>"}},
         {"/tk/search.php?Qnavn=Hansen&Qland=dk" + names + "0" + dk},
         0},
        {"Norway's parts",
         QStringLiteral("no"),
         TEniroSearch(ctGuest, QStringLiteral("Ola"), QStringLiteral("Nordmann"), QString(),
                      QStringLiteral("+47 912 34 567")),
         {{200, one}},
         {"/tk/search.php?Qfornavn=Ola&Qetternavn=Nordmann&Qnumber=91234567&style=document&maxpass=6&loadparents=1"
          "&killduplicates=0&to=100&charset=utf-8&format=xml&username=hotelno&password=Dir-Secret-7"},
         1},
        {"Norway without words",
         QStringLiteral("no"),
         TEniroSearch(ctGuest, QString(), QString(), QString(), QString()),
         {{200, Reply("")}},
         {"/tk/search.php?&style=document&maxpass=6&loadparents=1&killduplicates=0&to=100&charset=utf-8&format=xml"
          "&username=hotelno&password=Dir-Secret-7"},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new server for each case keeps Requests() free of the paths of the case before.
        TMiniHttpServer server(c.Answers);
        Serve(server);
        // The prompter is shared by the cases, so old messages would spoil the count below.
        Prompter.Messages.clear();
        QList<TLookupRow> rows;
        bool undefined = false;
        TDirectoryLoader::Load(c.Search, {c.Directory}, rows, undefined);
        QList<QByteArray> paths;
        for (const QByteArray& r : server.Requests())
            paths << PathOf(r);
        EXPECT_EQ(paths, c.Paths);
        EXPECT_EQ(rows.size(), c.Rows);
        // The first answer alone decides, since a failed first pass stops the search. The HTML
        // body here is well-formed XML sent with status 200, and still has to count as a failure.
        const bool failed = c.Answers.first().Status != 200 || c.Answers.first().Body.startsWith("<html>");
        EXPECT_EQ(Prompter.Messages.size(), failed ? 1 : 0) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        if (failed) {
            EXPECT_TRUE(Prompter.Messages.first().startsWith(TDirectoryQuery::FailureText()));
            // The host is what the user may see of the address; the query behind it carries the
            // password, which TearDown looks for in the messages.
            EXPECT_TRUE(Prompter.Messages.first().contains(QLatin1String("127.0.0.1")));
        }
    }
}

TEST_F(DirectoryLookup, HitsAndTheirFurtherNumbersFillTheRows)
{
    // The first hit has its mobile from the start, so the later M number 77 is dropped, and so is
    // F 99 once the untyped number has taken the landline. The second hit starts with a landline,
    // so the untyped 11 becomes the mobile and 22 finds no place. The third hit has a listing
    // without duplicates, which is the malformed one; the sound hit after it shows that reading
    // does not resume.
    const QByteArray hits = Hit("P", "Anna", "Hansen", "m", "00 45 20 30 40 50",
                                {{"", "33 44 55 66"}, {"F", "99"}, {"M", "77"}})
                            + Hit("F", "", "Hansen Foods", "F", "00 46 8 123 456", {{"", "11"}, {"", "22"}})
                            + "<hit><listing/></hit>" + Hit("P", "After", "Broken", "F", "1");
    TMiniHttpServer server(200, Reply(hits));
    Serve(server);
    QList<TLookupRow> rows;
    // Starts false, so a true at the end can only come from the loading.
    bool undefined = false;
    TDirectoryLoader::LoadIntouchItems(
        TEniroSearch(ctGuest, QString(), QString(), QStringLiteral("20304050"), QString()), QStringLiteral("dk"), true,
        rows, undefined);
    // The malformed hit ends the reading; the hits before it stay.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Name, QStringLiteral("Anna Hansen"));
    EXPECT_EQ(rows[0].Address, QStringLiteral("Strandvejen 12"));
    // "00 45 20 30 40 50" loses its spaces and the 0045 in front. The lower-case type m counts as
    // a mobile like M.
    EXPECT_EQ(rows[0].Mobile, QStringLiteral("20304050"));
    // An empty type fills the landline, which stays then.
    EXPECT_EQ(rows[0].Phone, QStringLiteral("33445566"));
    // The listing says "12345678;99"; what follows the semicolon is left out.
    EXPECT_EQ(rows[0].CVR, QStringLiteral("12345678"));
    EXPECT_EQ(rows[0].Nationality, QStringLiteral("DK"));
    EXPECT_EQ(rows[1].Name, QStringLiteral("Hansen Foods"));
    // The Swedish prefix 0046 is stripped as well, although the Danish directory was searched.
    EXPECT_EQ(rows[1].Phone, QStringLiteral("8123456"));
    EXPECT_EQ(rows[1].Mobile, QStringLiteral("11"));
    // A company among the hits of a guest search: the kind must be chosen.
    EXPECT_TRUE(undefined);
}

TEST_F(DirectoryLookup, TheKindOfAHitDecidesWhetherTheTypeMustBeChosen)
{
    struct TCase {
        TChosenType Searched;
        const char* Kind;
        bool Fits;
    };
    // P fits the searches for people and F those for companies. An empty kind is taken as not
    // being a person: it fits an agency but not a contact person.
    const TCase cases[] = {{ctGuest, "P", true},    {ctGuest, "F", false},  {ctContactPerson, "", false},
                           {ctCompany, "P", false}, {ctCompany, "F", true}, {ctAgency, "", true}};
    for (const TCase& c : cases)
        EXPECT_EQ(TDirectoryLoader::KindFits(c.Searched, QString::fromLatin1(c.Kind)), c.Fits)
            << int(c.Searched) << c.Kind;
    // The same rule seen through the loading: a person found by a company search leaves the type
    // to be chosen, even as the only hit.
    TMiniHttpServer server(200, Reply(Hit("P", "Anna", "Hansen", "F", "1")));
    Serve(server);
    QList<TLookupRow> rows;
    bool undefined = false;
    TDirectoryLoader::LoadIntouchItems(TEniroSearch(ctCompany, QString(), QString(), QStringLiteral("1"), QString()),
                                       QStringLiteral("dk"), true, rows, undefined);
    EXPECT_TRUE(undefined);
}

TEST_F(DirectoryLookup, TheHotelsCountryOrdersTheDirectories)
{
    using L = QStringList;
    // The three flags are the licences for Denmark, Sweden and Norway, in that order. The country
    // code is trimmed and read in either case, so " gl " gets the Danish order. The list stands in
    // parentheses because the macro would otherwise split it at its commas.
    EXPECT_EQ(TDirectoryLoader::Directories(QStringLiteral(" gl "), true, true, true), (L{"dk", "se", "no"}));
    EXPECT_EQ(TDirectoryLoader::Directories(QStringLiteral("FO"), true, true, true), (L{"dk", "se", "no"}));
    EXPECT_EQ(TDirectoryLoader::Directories(QStringLiteral("N"), true, true, true), (L{"no", "dk", "se"}));
    // Sweden first, but only the licensed ones.
    EXPECT_EQ(TDirectoryLoader::Directories(QStringLiteral("S"), true, false, true), (L{"dk", "no"}));
    EXPECT_EQ(TDirectoryLoader::Directories(QStringLiteral("S"), true, true, false), (L{"se", "dk"}));
    // A country outside the known ones, or none, gives no directory even with all three licences.
    EXPECT_EQ(TDirectoryLoader::Directories(QStringLiteral("UK"), true, true, true), L{});
    EXPECT_EQ(TDirectoryLoader::Directories(QString(), true, true, true), L{});
}

TEST_F(DirectoryLookup, AnAnswerWithADocumentTypeOrAnAddressInTheClearIsRefused)
{
    // The entity is declared inside the document itself and used as the last name, so an answer
    // that was accepted would show up as a hit.
    TMiniHttpServer server(200, "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaa\">]>"
                                    + Reply(Hit("P", "A", "&a;", "F", "1")));
    Serve(server);
    QList<TNorwegian> hits;
    QString error;
    EXPECT_FALSE(TDirectoryQuery::DirectoryQuery(QStringLiteral("qry=1"), QStringLiteral("u"),
                                                 QString::fromLatin1(kPassword), hits, error));
    EXPECT_TRUE(hits.isEmpty());
    // The request did go out, so it is the answer that was refused.
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_FALSE(TDirectoryQuery::DirectoryQuery(QStringLiteral("http://directory.example"), QStringLiteral("qry=1"),
                                                 QStringLiteral("u"), QString::fromLatin1(kPassword), hits, error));
    EXPECT_EQ(Prompter.Messages.size(), 2);
}

// The answer is read as a stream of bounded depth: a document type in any
// encoding, an answer nested past the bound, and what is no XML are refused with
// their reason while the program goes on; a plain answer gives its hits.
TEST_F(DirectoryLookup, TheReplyReaderRefusesDocumentTypesDeepNestingAndWhatIsNoXml)
{
    // In UTF-16 a zero byte stands between the letters, so a search of the raw bytes for
    // "<!DOCTYPE" would find nothing; the refusal has to come from the decoded text. The units are
    // copied as they lie in memory, which matches the mark on a little-endian machine.
    const auto utf16 = [](const QByteArray& AText) {
        const QString text = QString::fromUtf8(AText);
        QByteArray bytes("\xFF\xFE", 2); // little-endian, with its byte order mark
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes;
    };
    // Well-formed at any depth, so depth is the only ground for refusing it. The outermost element
    // counts as level one. A real hit reaches eight levels, from search down to a field of the
    // inner listing.
    const auto nested = [](int ADepth) {
        return "<?xml version=\"1.0\"?>" + QByteArray("<a>").repeated(ADepth) + QByteArray("</a>").repeated(ADepth);
    };
    // Reply's own XML declaration is cut off because one is not allowed after the document type.
    // It also leaves a single "?>" in the text, where the UTF-16 case below inserts its encoding.
    const QByteArray xxe = "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                           + Reply(Hit("P", "A", "&x;", "F", "1"))
                                 .mid(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>").size());
    // Each entity repeats the one before ten times: a is 10 characters, b 100, c 1000 and d
    // 10,000. It declares UTF-16 and so is used only through the utf16 helper.
    const QByteArray bomb =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><search><result>&d;</result></search>";
    // The expected texts name 16 levels while the depths come from MaxDepth, so changing the bound
    // means changing these texts too.
    const struct Case {
        const char* Why;
        QByteArray Answer;
        const char* Error; // the start of the refusal; read when null
        int Hits = 0;
    } cases[] = {
        {"a plain answer",
         Reply(Hit("P", "Anna", "Hansen", "F", "1") + Hit("F", "", "Foods", "", "2", {{"M", "77"}, {"", "33"}})),
         nullptr, 2},
        {"an outside entity", xxe, "The answer declares a document type"},
        {"an outside entity in UTF-16", utf16(QByteArray(xxe).replace("?>", " encoding=\"UTF-16\"?>")),
         "The answer declares a document type"},
        {"an entity bomb in UTF-16", utf16(bomb), "The answer declares a document type"},
        {"nested 200,000 deep", nested(200000), "The answer is nested deeper than 16 levels"},
        {"nested 100,000 deep", nested(100000), "The answer is nested deeper than 16 levels"},
        {"nested one level too deep", nested(TDirectoryQuery::MaxDepth + 1),
         "The answer is nested deeper than 16 levels"},
        {"nested to the bound", nested(TDirectoryQuery::MaxDepth), nullptr},
        {"no XML", "directory unavailable", "The answer is not XML: "},
        {"empty", QByteArray(), "The answer is not XML: "},
        {"an HTML page", "<html><body><p>Service unavailable<br></body></html>", "The answer is not XML: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        QList<TNorwegian> hits;
        QString error;
        const bool read = TDirectoryQuery::ReadReply(c.Answer, hits, error);
        if (!c.Error) {
            EXPECT_TRUE(read) << error.toStdString();
            // An assertion that ends the test, because hits[1] is read next.
            ASSERT_EQ(hits.size(), c.Hits);
            if (c.Hits == 2) {
                // The further numbers of a subscriber: a mobile, then a landline
                // into the one still empty.
                EXPECT_EQ(hits[1].Telefon, QStringLiteral("2"));
                // When the untyped 33 comes, 2 already holds Telefon and 77 holds Mobil, so it
                // changes neither.
                EXPECT_EQ(hits[1].Mobil, QStringLiteral("77"));
            }
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(hits.isEmpty());
        EXPECT_TRUE(error.startsWith(QLatin1String(c.Error))) << error.toStdString();
        // A text ending in a colon and a space is only the lead-in, so something must follow it.
        if (QByteArray(c.Error).endsWith(": ")) {
            EXPECT_GT(error.size(), qsizetype(strlen(c.Error))) << "the parser's text follows";
        }
    }

    // Against the directory: a deep answer ends the search with the failure
    // message naming the host and the reason, and no rows.
    TMiniHttpServer server(200, nested(200000));
    Serve(server);
    QList<TLookupRow> rows;
    bool undefined = false;
    TDirectoryLoader::LoadIntouchItems(
        TEniroSearch(ctGuest, QString(), QString(), QStringLiteral("20304050"), QString()), QStringLiteral("dk"), true,
        rows, undefined);
    EXPECT_TRUE(rows.isEmpty());
    // One message in all, and none were cleared before: the direct ReadReply calls above report
    // through their error text and leave telling the user to the search.
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(Prompter.Messages[0].contains(TDirectoryQuery::FailureText()));
    EXPECT_TRUE(Prompter.Messages[0].contains(QStringLiteral("127.0.0.1: The answer is nested deeper than 16 levels")))
        << Prompter.Messages[0].toStdString();
}

} // namespace vendrix
