// The civil-registry look-ups against registries started by the tests: the line
// protocol over TLS (and in the clear only when allowed), the county's pair of
// SOAP services and the hospital's service; what is sent, how the answers read,
// and that no CPR number, password or client code reaches the log.

#include "customers/lookup/CPRInterface.h"
#include "support/LineTestServer.h"
#include "support/MiniHttpServer.h"
#include "support/RecordingLog.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs TCprNrInterface against small servers in the test's own process and checks the result code,
// the fields read and the bytes that were sent. Three helpers build the settings for the line
// protocol, the county and the hospital, each pointing at a server of the running test. Most tests
// go through a table of cases, with a new server and a new look-up for each case. The fixture
// records the log during every test and searches it for the secret values afterwards, so each test
// also checks what was logged.
const QString kClientCode = QStringLiteral("RW60718");
const QString kPassword = QStringLiteral("County-Secret-9");

// Every text the log was handed.
QString LogText(const TRecordingLog& ALog)
{
    QStringList texts;
    for (const auto& entry : ALog.Posted) {
        // Text can sit in a list of lines or in a parameter list, and there both in its text and
        // in its values, so all of them are gathered. An entry of another type adds nothing.
        if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            texts << lines->StringList;
        else if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
            texts << values->Text << values->ParseConstArray();
    }
    return texts.join(QLatin1Char('\n'));
}

// Puts a recording log in place of the global one for the length of a test. The search for secrets
// is in TearDown, so a new test gets it without asking.
class CprLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        Previous = GetGlobalLog();
        SetGlobalLog(&Recorded);
    }
    void TearDown() override
    {
        // Put back before anything is checked, since the recorder is a member and goes with the
        // fixture.
        SetGlobalLog(Previous);
        const QString text = LogText(Recorded);
        // The number is looked for with and without its hyphen, as a log could hold it either as
        // typed or as sent.
        for (const char* secret : {"0101901234", "010190-1234", "RW60718", "County-Secret-9"})
            EXPECT_FALSE(text.contains(QLatin1String(secret))) << "the log holds " << secret << ":\n"
                                                               << text.toStdString();
    }
    // Settings for the line protocol, kind 0. Unencrypted connections are off unless asked for,
    // the opposite of the two helpers below, because TLineTestServer speaks TLS by default.
    static TCprNrSettings Line(quint16 APort, bool APlain = false)
    {
        TCprNrSettings s;
        s.Kind = 0;
        s.SystemDate = QDate(2026, 12, 31);
        s.LineHost = QStringLiteral("127.0.0.1");
        s.LinePort = APort;
        s.LineClientCode = kClientCode;
        s.LineAllowPlain = APlain;
        return s;
    }
    // Settings for the county, kind 1. The test server speaks plain HTTP, so that is allowed
    // unless a test is about refusing it.
    static TCprNrSettings County(const TMiniHttpServer& AServer, bool APlain = true)
    {
        TCprNrSettings s;
        s.Kind = 1;
        s.SystemDate = QDate(2026, 12, 31);
        const QUrl url(AServer.Address());
        // Just the port is taken from the server's address; the paths of the two services are
        // added by the look-up itself and are checked in the requests.
        s.CountyAddress = QStringLiteral("http://127.0.0.1:%1").arg(url.port());
        s.CountyUserId = QStringLiteral("hotel7");
        s.CountyPassword = kPassword;
        s.CountyAllowPlain = APlain;
        return s;
    }
    static TCprNrSettings Hospital(const TMiniHttpServer& AServer, bool APlain = true)
    {
        TCprNrSettings s;
        s.Kind = 2;
        s.SystemDate = QDate(2026, 12, 31);
        const QUrl url(AServer.Address());
        s.HospitalHost = QStringLiteral("127.0.0.1");
        // The hospital's port is a text, unlike the line protocol's, and host, port and path are
        // set apart from each other.
        s.HospitalPort = QString::number(url.port());
        s.HospitalPath = url.path();
        s.HospitalAllowPlain = APlain;
        return s;
    }

    TRecordingLog Recorded;
    TAbstractLogBase* Previous = nullptr;
};

// A county answer for the given operation. The code in fejlKode is what the cases vary; the names
// are empty unless given, and the address is the same in every answer, also in those that report
// an error.
QByteArray CountyAnswer(const char* AOperation, int ACode, const char* AFirst = "", const char* ALast = "")
{
    return Envelope(QByteArray("<ns:") + AOperation + "Response xmlns:ns=\"urn:county\"><return><fejlKode>"
                    + QByteArray::number(ACode) + "</fejlKode><fornavne>" + AFirst + "</fornavne><efternavn>" + ALast
                    + "</efternavn><gade>Vestergade 2</gade><postnr>5000</postnr><byNavn>Odense C</byNavn>"
                      "<fejlTxt>x</fejlTxt></return></ns:"
                    + AOperation + "Response>");
}

} // namespace

// ---------------------------------------------------------------- the line protocol

TEST_F(CprLookup, TheLineProtocolSendsTheNumberAfterTheClientCodeAndReadsTheRecord)
{
    // Connections is 0 where the number must be turned down before the registry is contacted at
    // all.
    struct TCase {
        const char* Name;
        const char* Typed;
        QByteArray Reply;
        TCprNrInterfaceErrorCode Result;
        int Connections;
        const char* LastName;
        const char* FirstName;
        const char* HomePhone;
    };
    // A full record has eight fields: number, a mark, last name, first name, street, postal code,
    // city and phone. With seven the phone is missing and the result is cieUnknownError; with
    // eight and an empty first name it is cieInvalidName. Byte BA or F0 ends the record, so
    // "8612", BA and "garbage" give the phone 8612. Letters come in UTF-7: "+ANg-" holds the 16
    // bits 00D8, a capital O with stroke, and "+-" is a plain plus sign, so "1+-2" reads as "1+2".
    const TCase cases[] = {
        {"hyphen after the sixth digit", " 010190-1234 ", "0101901234;1;Hansen;Anna;Vej 1;8000;Aarhus C;86123456\r\n",
         cieSuccess, 1, "Hansen", "Anna", "86123456"},
        {"day 32", "3201901234", "", cieInvalidCprNr, 0, "", "", ""},
        {"nine digits", "010190123", "", cieInvalidCprNr, 0, "", "", ""},
        {"seven fields", "0101901234", "0101901234;1;Hansen;Anna;Vej 1;8000;Aarhus C", cieUnknownError, 1, "", "", ""},
        {"eight fields without a first name", "0101901234", "0101901234;1;Hansen;;Vej 1;8000;Aarhus C;8612",
         cieInvalidName, 1, "Hansen", "", "8612"},
        {"bytes after the mark", "0101901234", "0101901234;1;Hansen;Anna;Vej 1;8000;Aarhus C;8612\xBAgarbage;x;y;z",
         cieSuccess, 1, "Hansen", "Anna", "8612"},
        {"an eth ends the record too", "0101901234", "0101901234;1;Berg;Bo;Vej 1;8000;Aarhus C;77\xF0;junk", cieSuccess,
         1, "Berg", "Bo", "77"},
        {"UTF-7 letters", "0101901234", "0101901234;1;+ANg-rum;S+APg-ren;Vej 1;8000;Aarhus C;1+-2", cieSuccess, 1,
         "\xC3\x98rum", "S\xC3\xB8ren", "1+2"},
        {"an empty reply", "0101901234", "", cieUnknownError, 1, "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineTestServer server([&c](const QByteArray&) { return std::optional<QByteArray>(c.Reply); });
        // Without this the look-up would end in cieNoService before the number is sent, as the
        // untrusted server further down shows.
        server.Trust();
        TCprNrInterface lookup(Line(server.Port()));
        EXPECT_EQ(lookup.LookUp(QString::fromLatin1(c.Typed), QDate(2026, 12, 31)), c.Result);
        EXPECT_EQ(server.Connections(), c.Connections);
        if (c.Connections > 0) {
            ASSERT_EQ(server.Lines().size(), 1);
            // The client code and the ten digits follow each other with nothing between them;
            // blanks and hyphen from the typed number are gone.
            EXPECT_EQ(server.Lines().first(), QByteArray("RW607180101901234"));
        }
        // The fields are also filled with cieInvalidName: the record without a first name still
        // gives its last name and phone.
        if (c.Result == cieSuccess || c.Result == cieInvalidName) {
            EXPECT_EQ(lookup.LastName(), QString::fromUtf8(c.LastName));
            EXPECT_EQ(lookup.FirstName(), QString::fromUtf8(c.FirstName));
            EXPECT_EQ(lookup.HomePhone(), QString::fromUtf8(c.HomePhone));
        }
    }
}

TEST_F(CprLookup, TheLineProtocolGivesUpOnASilentRegistry)
{
    // An optional without a value means no answer at all, unlike the empty reply in the cases
    // above. The look-up has to stop waiting by itself.
    TLineTestServer server([](const QByteArray&) { return std::optional<QByteArray>(); });
    server.Trust();
    TCprNrInterface lookup(Line(server.Port()));
    EXPECT_EQ(lookup.LookUp(QStringLiteral("0101901234"), QDate(2026, 12, 31)), cieUnknownError);
    EXPECT_EQ(server.Lines().size(), 1);
}

TEST_F(CprLookup, AnUntrustedCertificateOrAPlainServerGetsNothing)
{
    const auto reply = [](const QByteArray&) {
        return std::optional<QByteArray>("0101901234;1;Hansen;Anna;Vej 1;8000;Aarhus C;8612");
    };
    {
        // A second server is trusted at the same time, to show that trust in one certificate does
        // not extend to another.
        TLineTestServer trusted(reply);
        trusted.Trust();
        TLineTestServer untrusted(reply);
        TCprNrInterface lookup(Line(untrusted.Port()));
        EXPECT_EQ(lookup.LookUp(QStringLiteral("0101901234"), QDate(2026, 12, 31)), cieNoService);
        // The connection is made but no line arrives: the look-up breaks off at the certificate,
        // ahead of the number.
        EXPECT_EQ(untrusted.Connections(), 1);
        EXPECT_TRUE(untrusted.Lines().isEmpty()) << "the number went to an untrusted server";
    }
    // The second argument makes this a server without TLS. It is used for both the refused and the
    // allowed look-ups below.
    TLineTestServer plain(reply, false);
    {
        TCprNrInterface lookup(Line(plain.Port()));
        EXPECT_EQ(lookup.LookUp(QStringLiteral("0101901234"), QDate(2026, 12, 31)), cieNoService);
        EXPECT_TRUE(plain.Lines().isEmpty()) << "the number went out in the clear";
    }
    // Allowed by its setting, the clear connection works and says so at each look-up.
    for (int i = 0; i < 2; ++i) {
        TCprNrInterface lookup(Line(plain.Port(), true));
        EXPECT_EQ(lookup.LookUp(QStringLiteral("0101901234"), QDate(2026, 12, 31)), cieSuccess);
    }
    // Two lines from two allowed look-ups; the refused one above added none.
    EXPECT_EQ(plain.Lines().size(), 2);
    // The log has been recorded since the start of the test, so 2 also means that the refused
    // look-ups did not write this notice.
    EXPECT_EQ(LogText(Recorded).count(QStringLiteral("unencrypted")), 2);
}

TEST_F(CprLookup, WhatIsConfiguredDecidesTheLookUp)
{
    // Change is applied to complete line protocol settings, so a case sets just what differs from
    // them.
    struct TCase {
        const char* Name;
        std::function<void(TCprNrSettings&)> Change;
        bool Enabled;
    };
    const TCase cases[] = {
        {"line protocol", [](TCprNrSettings&) {}, true},
        {"line protocol without a port", [](TCprNrSettings& s) { s.LinePort = 0; }, false},
        {"line protocol with a blank host", [](TCprNrSettings& s) { s.LineHost = QStringLiteral("  "); }, false},
        {"county without a password",
         [](TCprNrSettings& s) {
             s.Kind = 1;
             s.CountyUserId = QStringLiteral("u");
         },
         false},
        {"county",
         [](TCprNrSettings& s) {
             // User and password are all that is set here, and that must be enough for the county
             // to count as configured.
             s.Kind = 1;
             s.CountyUserId = QStringLiteral("u");
             s.CountyPassword = QStringLiteral("p");
         },
         true},
        {"hospital with port 0",
         [](TCprNrSettings& s) {
             s.Kind = 2;
             s.HospitalHost = QStringLiteral("h");
             // A port of "0" counts as no port, just as the number 0 does for the line protocol.
             s.HospitalPort = QStringLiteral("0");
         },
         false},
        {"fourth kind",
         [](TCprNrSettings& s) {
             // The fourth kind counts as enabled when its values are filled in, yet a look-up with
             // it gives cieUnknownError.
             s.Kind = 3;
             s.ViborgHost = QStringLiteral("h");
             s.ViborgPort = 9;
             s.ViborgAccessCode = QStringLiteral("a");
         },
         true},
        {"unknown kind", [](TCprNrSettings& s) { s.Kind = 7; }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Port 9 is just a number other than 0. The enabled cases of the first three kinds stop at
        // IsEnabled, so nothing is contacted through it.
        TCprNrSettings s = Line(9);
        c.Change(s);
        EXPECT_EQ(TCprNrInterface::IsEnabled(s), c.Enabled);
        // Nothing configured, or the fourth kind: no look-up to ask.
        if (!c.Enabled || s.Kind == 3) {
            EXPECT_EQ(TCprNrInterface(s).LookUp(QStringLiteral("0101901234"), s.SystemDate), cieUnknownError);
        }
    }
}

// ---------------------------------------------------------------- the county's services

TEST_F(CprLookup, TheCountyAsksTheExtendedServiceOnlyForCodes20And100)
{
    // Answers are what the server gives to one request after the other, and Requests is how many
    // the look-up may make.
    struct TCase {
        const char* Name;
        QList<TMiniHttpServer::TAnswer> Answers;
        TCprNrInterfaceErrorCode Result;
        int Requests;
        const char* LastName;
    };
    // Code 0 is a find, but without a name it becomes cieInvalidName. Codes 20 and 100 from the
    // first service lead to the second, whose answer then decides: 100 there is cieInvalidCprNr
    // and 3 is cieNoService. Code 7 ends the look-up after one request. The last case holds a
    // complete person behind a document type with an entity, and is refused for the document type.
    const TCase cases[] = {
        {"found at once", {{200, CountyAnswer("getCprnr", 0, "Anna Marie", "Hansen")}}, cieSuccess, 1, "Hansen"},
        {"20 then found",
         {{200, CountyAnswer("getCprnr", 20)}, {200, CountyAnswer("getCprnrExt", 0, "Bo", "Lund")}},
         cieSuccess,
         2,
         "Lund"},
        {"20 then 100",
         {{200, CountyAnswer("getCprnr", 20)}, {200, CountyAnswer("getCprnrExt", 100)}},
         cieInvalidCprNr,
         2,
         ""},
        {"100 then 3",
         {{200, CountyAnswer("getCprnr", 100)}, {200, CountyAnswer("getCprnrExt", 3)}},
         cieNoService,
         2,
         ""},
        {"7: no service, no second call", {{200, CountyAnswer("getCprnr", 7)}}, cieNoService, 1, ""},
        {"found without a name", {{200, CountyAnswer("getCprnr", 0)}}, cieInvalidName, 1, ""},
        {"HTTP 500", {{500, "oops"}}, cieNoService, 1, ""},
        {"a document type",
         {{200, "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]>" + CountyAnswer("getCprnr", 0, "A", "B")}},
         cieNoService,
         1,
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMiniHttpServer server(c.Answers);
        TCprNrInterface lookup(County(server));
        EXPECT_EQ(lookup.LookUp(QStringLiteral("010190-1234"), QDate(2026, 12, 31)), c.Result);
        const QList<QByteArray> requests = server.Requests();
        // The test has to stop here on a wrong count, since first() and at(1) below need those
        // requests to exist.
        ASSERT_EQ(requests.size(), c.Requests);
        EXPECT_TRUE(requests.first().startsWith("POST /FpasWebService/services/CprForesprgService "));
        const QByteArray body = BodyOf(requests.first());
        // The number was typed with a hyphen and must be sent without it.
        EXPECT_TRUE(body.contains("<cprnr>0101901234</cprnr>")) << body.toStdString();
        EXPECT_TRUE(body.contains("<brugerId>hotel7</brugerId>"));
        EXPECT_TRUE(body.contains("<kodeOrd>County-Secret-9</kodeOrd>"));
        if (c.Requests > 1) {
            EXPECT_TRUE(requests.at(1).startsWith("POST /FpasWebService/services/CprForesprgExtService "));
            EXPECT_TRUE(BodyOf(requests.at(1)).contains("getCprnrExt"));
        }
        // After "20 then found" the name is the one from the second answer; in the failed cases it
        // stays empty.
        EXPECT_EQ(lookup.LastName(), QString::fromLatin1(c.LastName));
        if (c.Result == cieSuccess) {
            EXPECT_EQ(lookup.City(), QStringLiteral("Odense C"));
        }
    }
}

TEST_F(CprLookup, TheCountyIsReachedInTheClearOnlyWhenAllowed)
{
    TMiniHttpServer server(200, CountyAnswer("getCprnr", 0, "Anna", "Hansen"));
    TCprNrInterface refused(County(server, false));
    EXPECT_EQ(refused.LookUp(QStringLiteral("0101901234"), QDate(2026, 12, 31)), cieNoService);
    EXPECT_TRUE(server.Requests().isEmpty());
    // Plain HTTP is allowed this time, so the nine digits are the one reason to refuse. The server
    // is the same, and its list of requests must still be empty.
    TCprNrInterface shortNumber(County(server));
    EXPECT_EQ(shortNumber.LookUp(QStringLiteral("010190123"), QDate(2026, 12, 31)), cieInvalidCprNr);
    EXPECT_TRUE(server.Requests().isEmpty());
}

// ---------------------------------------------------------------- the hospital's service

TEST_F(CprLookup, TheHospitalReadsThePersonAndRefusesAShortNumberUnsent)
{
    // The elements come from two namespaces, the outer ones from the default and the person's
    // fields from p:. The literal is split after \xB8 because the "b" that follows would otherwise
    // be read as one more hex digit.
    const QByteArray found = Envelope(
        "<WS_GetAllPersonInformationResult xmlns=\"http://patienthotel.services/PatientHotel_v1_0\" "
        "xmlns:p=\"http://patienthotel.services/PersonData\"><GenerationDateTime>2026-12-31T10:00:00</"
        "GenerationDateTime><PersonInformation><p:CPRNumber>0101901234</p:CPRNumber><Name><p:FirstName>Ida</"
        "p:FirstName><p:SurName>Holm</p:SurName></Name><p:StreetAddress>Blegdamsvej 9</p:StreetAddress>"
        "<p:PostalCode>2100</p:PostalCode><p:PostalDistrictName>K\xC3\xB8"
        "benhavn \xC3\x98</p:PostalDistrictName></PersonInformation></WS_GetAllPersonInformationResult>");
    // NumberSent is kept apart from Result: with no person found, or with a fault, the look-up
    // fails although the number did go out.
    struct TCase {
        const char* Name;
        const char* Typed;
        TMiniHttpServer::TAnswer Answer;
        bool Plain;
        TCprNrInterfaceErrorCode Result;
        bool NumberSent;
    };
    // The refused numbers are given a server that would answer with a person, so a request sent by
    // mistake would show. The fault text repeats the number, and the check in TearDown then shows
    // that a fault is not logged with it. In the last case plain HTTP is not allowed and the
    // server has no TLS, so nothing readable arrives.
    const TCase cases[] = {
        {"found", "010190-1234", {200, found}, true, cieSuccess, true},
        {"nine characters", "010190123", {200, found}, true, cieInvalidCprNr, false},
        {"day 32", "3201901234", {200, found}, true, cieInvalidCprNr, false},
        {"no person",
         "0101901234",
         {200, Envelope("<WS_GetAllPersonInformationResult/>")},
         true,
         cieUnknownError,
         true},
        {"a fault",
         "0101901234",
         {500, Envelope("<soap:Fault><faultcode>s</faultcode><faultstring>no 0101901234</faultstring></soap:Fault>")},
         true,
         cieNoService,
         true},
        {"https to a server in the clear", "0101901234", {200, found}, false, cieNoService, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMiniHttpServer server(QList<TMiniHttpServer::TAnswer>{c.Answer});
        TCprNrInterface lookup(Hospital(server, c.Plain));
        EXPECT_EQ(lookup.LookUp(QString::fromLatin1(c.Typed), QDate(2026, 12, 31)), c.Result);
        QByteArray sent;
        for (const QByteArray& r : server.Requests())
            sent += r;
        // The requests are joined into one text, which is empty when none came and then holds no
        // number. The search leaves out the start of the tag, so a namespace prefix makes no
        // difference.
        EXPECT_EQ(sent.contains("CPRNumber>0101901234<"), c.NumberSent) << sent.toStdString();
        if (c.Result == cieSuccess) {
            EXPECT_EQ(lookup.FirstName(), QStringLiteral("Ida"));
            EXPECT_EQ(lookup.LastName(), QStringLiteral("Holm"));
            EXPECT_EQ(lookup.Address(), QStringLiteral("Blegdamsvej 9"));
            EXPECT_EQ(lookup.City(), QStringLiteral("K\u00F8benhavn \u00D8"));
        }
    }
}

} // namespace vendrix
