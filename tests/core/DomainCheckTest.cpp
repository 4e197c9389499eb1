/*
 * Checks whether mail addresses belong to domains with a mail exchanger, at two levels. The
 * fixture gives TDomainCheck hotel settings from hash tables and a lookup that answers from a
 * fixed set of domains, so parsing and settings are tested without a network. The last two tests
 * call the real DNS query directly, against a small server running in a thread on the loopback
 * address. Settings and lookup are installed statically, so each fixture test sets them anew
 * before its first check.
 */
#include "core/DomainCheck.h"

#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QUdpSocket>
#include <QtEndian>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace vendrix {

namespace {

// Hotel settings and mail exchangers of the tests: domains in FWithMx have one.
class DomainCheckTest : public ::testing::Test {
protected:
    // The callbacks capture this and read the tables at the time of the call, so a test can change
    // settings after SetUp. They must not be called once the fixture is gone.
    void SetUp() override
    {
        // The three functions give a switch, a text and the current hotel, which is 7 here. A
        // setting that was not entered reads as false or as an empty text.
        TDomainCheck::SetSettings({
            [this](const QString& name, int hotel) { return FBools.value(Key(name, hotel)); },
            [this](const QString& name, int hotel) { return FTexts.value(Key(name, hotel)); },
            [] { return 7; },
        });
        // Records the domains in the order they are asked, which lets the tests see where the
        // check stopped and not just its result.
        TDomainCheck::SetMxLookup([this](const QString& domain, const QString& server, int timeoutMs) {
            Asked << domain;
            EXPECT_EQ(server, QStringLiteral("10.0.0.53"));
            EXPECT_EQ(timeoutMs, 5000);
            return FWithMx.contains(domain);
        });
        // Entered for the current hotel only. The copy address tests ask for hotel 3 and still
        // expect this server, so the server must not be looked up under the hotel passed in.
        FTexts.insert(Key(QStringLiteral("hsDefaultDNSServer"), 7), QStringLiteral("10.0.0.53"));
    }
    // Name and hotel form one key, as in hsCopyInvoices@3, so that hotels do not see each other's
    // values.
    static QString Key(const QString& AName, int AHotel) { return AName + u'@' + QString::number(AHotel); }
    void Set(const char* AName, int AHotel, bool AValue) { FBools.insert(Key(QString::fromLatin1(AName), AHotel), AValue); }
    // Needed next to the bool overload: without it, a string literal would silently convert to
    // true.
    void Set(const char* AName, int AHotel, const char* AValue)
    {
        FTexts.insert(Key(QString::fromLatin1(AName), AHotel), QString::fromUtf8(AValue));
    }

    QHash<QString, bool> FBools;
    QHash<QString, QString> FTexts;
    QSet<QString> FWithMx{QStringLiteral("hotel.dk"), QStringLiteral("mail.example.com")};
    QStringList Asked;
};

} // namespace

TEST_F(DomainCheckTest, EveryTextIsValidWhileTheCheckIsOff)
{
    // The switch is not set and reads as false. Even empty or malformed text then passes, and no
    // server is asked.
    for (const char* text : {"", "no address", ";;", "a@nomx.dk"})
        EXPECT_TRUE(TDomainCheck::DomainIsValid(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(DomainCheckTest, EveryAddressUpToTheFirstEmptyOneNeedsAMailExchanger)
{
    Set("hsValidateDomain", 7, true);
    struct Case {
        const char* list;
        bool valid;
        QStringList asked;
    };
    const Case cases[] = {
        {"", false, {}},
        {"anna@hotel.dk", true, {"hotel.dk"}},
        {"  anna@hotel.dk ;  bo@mail.example.com  ", true, {"hotel.dk", "mail.example.com"}},
        {"anna@hotel.dk;bo@nomx.dk;cy@hotel.dk", false, {"hotel.dk", "nomx.dk"}},
        {"anna", false, {}},
        {"anna@localhost", false, {}},
        {";anna@hotel.dk", false, {}},
        {"anna@hotel.dk;;;bo@nomx.dk", false, {"hotel.dk", "nomx.dk"}},
        {"anna@hotel.dk; ;bo@nomx.dk", false, {"hotel.dk", "nomx.dk"}},
        {"a@b@hotel.dk", false, {"b@hotel.dk"}},
    };
    for (const Case& c : cases) {
        // The lookup keeps appending, so the list must be emptied before each case.
        Asked.clear();
        EXPECT_EQ(TDomainCheck::DomainIsValid(QString::fromUtf8(c.list)), c.valid) << c.list;
        EXPECT_EQ(Asked, c.asked) << c.list;
    }
}

TEST_F(DomainCheckTest, CopyAddressesFollowTheirDocumentKindsSwitchAndAddress)
{
    // Validation is switched on for the current hotel 7, while the copy settings belong to hotel
    // 3. An address is returned only if its switch is on and its domain passes the check;
    // otherwise the result is empty.
    Set("hsValidateDomain", 7, true);
    Set("hsCopyInvoices", 3, true);
    Set("hsCopyInvoicesAddress", 3, "copy@hotel.dk");
    Set("hsCopyConfirmations", 3, true);
    Set("hsCopyConfirmationsAddress", 3, "copy@nomx.dk");
    Set("hsCopyNewsLetters", 3, false);
    Set("hsCopyNewsLettersAddress", 3, "news@hotel.dk");
    Set("hsOnlineCopyConfirmations", 3, true);
    Set("hsOnlineCopyConfirmationsAddress", 3, "online@hotel.dk");
    Set("hsCopyOwnerSettlements", 3, true);
    Set("hsCopyOwnerSettlementsAddress", 3, "owner@hotel.dk");

    EXPECT_EQ(TDomainCheck::SecurityMail(dtInvoice, 3), QStringLiteral("copy@hotel.dk"));
    // Room documents share the invoice switch and address.
    EXPECT_EQ(TDomainCheck::SecurityMail(dtRoom, 3), QStringLiteral("copy@hotel.dk"));
    EXPECT_EQ(TDomainCheck::SecurityMail(dtInvoice, 4), QString()) << "another hotel's settings";
    EXPECT_EQ(TDomainCheck::SecurityMail(dtConfirmation, 3), QString()) << "no mail exchanger";
    EXPECT_EQ(TDomainCheck::SecurityMail(dtLetter, 3), QString()) << "switched off";
    EXPECT_EQ(TDomainCheck::SecurityMail(dtConfirmationOnline, 3), QStringLiteral("online@hotel.dk"));
    EXPECT_EQ(TDomainCheck::SecurityMail(dtOwnerSettlement, 3), QStringLiteral("owner@hotel.dk"));
    EXPECT_EQ(TDomainCheck::SecurityMail(dtKitchen, 3), QString());
}

namespace {

// A DNS server on 127.0.0.1:53 that knows the mail exchanger of one domain and
// answers "no such name" for every other.
class TLoopbackDns {
public:
    // Returns only after the thread has tried to bind, so Bound is final and no query can arrive
    // too early. The socket is created inside the thread because a Qt socket belongs to the thread
    // that made it. The thread starts in the body, when FStop already has its value.
    TLoopbackDns()
    {
        std::promise<bool> bound;
        auto result = bound.get_future();
        FThread = std::thread([this, &bound] {
            QUdpSocket socket;
            const bool ok = socket.bind(QHostAddress::LocalHost, 53);
            bound.set_value(ok);
            while (ok && !FStop) {
                // The short wait lets the loop notice FStop within about 50 ms when no query
                // arrives.
                if (!socket.waitForReadyRead(50))
                    continue;
                while (socket.hasPendingDatagrams()) {
                    QHostAddress from;
                    quint16 port = 0;
                    QByteArray query(static_cast<int>(socket.pendingDatagramSize()), '\0');
                    socket.readDatagram(query.data(), query.size(), &from, &port);
                    socket.writeDatagram(Answer(query), from, port);
                }
            }
        });
        FBound = result.get();
    }
    // A std::thread that is still joinable when destroyed ends the program, so the join is needed
    // even if binding failed and the loop never ran.
    ~TLoopbackDns()
    {
        FStop = true;
        FThread.join();
    }
    bool Bound() const { return FBound; }

private:
    // Writes a name in DNS form: each label behind its length, with a zero byte at the end.
    // mx.example.test becomes 2 mx 7 example 4 test 0, 17 bytes.
    static QByteArray Name(const QByteArray& ADotted)
    {
        QByteArray out;
        for (const QByteArray& label : ADotted.split('.'))
            out += char(label.size()) + label;
        return out + '\0';
    }
    static QByteArray Answer(const QByteArray& AQuery)
    {
        if (AQuery.size() < 12)
            return {};
        // The question follows the 12-byte header. The loop leaves the index on the zero byte that
        // ends the name.
        int at = 12;
        QByteArray name;
        while (at < AQuery.size() && AQuery[at] != 0) {
            const int length = static_cast<unsigned char>(AQuery[at]);
            name += (name.isEmpty() ? "" : ".") + AQuery.mid(at + 1, length);
            at += length + 1;
        }
        // Copies the name with its zero byte and the two 16-bit fields for type and class, hence
        // the 5. For mail.example.test the index is 30 and 23 bytes are copied.
        const QByteArray question = AQuery.mid(12, at + 5 - 12);
        const quint16 type = qFromBigEndian<quint16>(AQuery.constData() + at + 1);
        const bool known = name == "mail.example.test" && type == 15;
        // A resolver matches replies to queries by the first two bytes, so they are returned
        // unchanged.
        QByteArray reply = AQuery.left(2);
        reply += known ? QByteArray::fromHex("8180") : QByteArray::fromHex("8183");
        reply += QByteArray::fromHex(known ? "0001000100000000" : "0001000000000000");
        reply += question;
        if (known) {
            const QByteArray exchange = Name("mx.example.test");
            // Starts with a pointer to offset 12, where the question's name stands, instead of
            // repeating it. This holds only while the question directly follows the header.
            reply += QByteArray::fromHex("c00c000f000100000e10");
            QByteArray data = QByteArray::fromHex("000a") + exchange;
            char length[2];
            qToBigEndian<quint16>(static_cast<quint16>(data.size()), length);
            reply += QByteArray(length, 2) + data;
        }
        return reply;
    }

    std::thread FThread;
    std::atomic<bool> FStop{false};
    bool FBound = false;
};

} // namespace

TEST(MailExchangerLookupTest, AsksTheGivenServerAndCountsAFailureAsNone)
{
    TLoopbackDns dns;
    // Binding this port may need special rights or fail because another server has it; then the
    // test is skipped, not failed.
    if (!dns.Bound())
        GTEST_SKIP() << "port 53 of the loopback cannot be used here";
    EXPECT_TRUE(TDomainCheck::QueryMailExchangers(QStringLiteral("mail.example.test"), QStringLiteral("127.0.0.1"), 5000));
    EXPECT_FALSE(TDomainCheck::QueryMailExchangers(QStringLiteral("none.example.test"), QStringLiteral("127.0.0.1"), 5000));
}

TEST(MailExchangerLookupTest, AServerThatDoesNotAnswerCountsAsNoneWithinTheTimeOut)
{
    QElapsedTimer timer;
    timer.start();
    // Nothing listens on this loopback address.
    EXPECT_FALSE(TDomainCheck::QueryMailExchangers(QStringLiteral("mail.example.test"), QStringLiteral("127.0.0.77"), 300));
    // The limit is far above the 300 ms asked for, so a slow machine does not fail the test, but a
    // query that ignored its time-out could.
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace vendrix
