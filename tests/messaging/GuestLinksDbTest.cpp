// The guest links on both engines: each kind from its hotel setting with every
// value percent-encoded and the token the web page checks; a changed number or
// token fails that check; a kind without a page and a page not set up give no link.

#include "messaging/SMSCL.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "data/PoolFixture.h"

#include <QUrl>
#include <QUrlQuery>

namespace vendrix {

namespace {

constexpr int kHotel = 501;

// Gives the hotel five guest pages, each with an address that already holds a query. A link built
// from one has to go on with "&" and keep the page's own hotel value.
class GuestLinks : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        for (const auto& [setting, page] :
             {std::pair{hsOnlineURL_Checkout, "checkout"}, std::pair{hsOnlineURL_CheckinNotPaid, "checkin-pay"},
              std::pair{hsOnlineURL_CheckoutNotPaid, "checkout-pay"}, std::pair{hsOnlineURL_RegCard, "regcard"},
              std::pair{hsOnlineURL_LedgerNotPaid, "ledger"}})
            THotelSetupTX::SetSetting(setting, QStringLiteral("https://guest.example/%1?hotel=7").arg(page), kHotel);
    }
    void TearDown() override
    {
        // Drops the cached settings, so that the page addresses set here do not reach the next
        // test.
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The query of a link without its token, and the token.
    static std::pair<std::string, QString> Split(const QString& ALink)
    {
        // The 7 below is the length of "&token=". A link without a token comes back whole with an
        // empty token, so an empty link gives two empty texts.
        const qsizetype at = ALink.indexOf(QStringLiteral("&token="));
        if (at < 0)
            return {ALink.toStdString(), QString()};
        return {ALink.left(at).toStdString(), ALink.mid(at + 7)};
    }
};

} // namespace

// Compares the part before the token literally, which fixes the names, order and encoding of the
// parameters, and checks the token by its length and by the program's own check.
TEST_F(GuestLinks, EveryKindCarriesItsEncodedValuesAndAToken)
{
    struct Case {
        const char* Name;
        QString Link;
        const char* Wanted;
    };
    // The pin code shows the encoding: "&" becomes %26, "=" %3D, the blank %20, "/" %2F and the
    // last letter its two UTF-8 bytes. In the invoice link an encoded language cannot smuggle in a
    // parameter of its own: its "&x=1" stays part of the value.
    const Case cases[] = {
        {"check-out", TSMSCL::CheckoutLinkStr(1234, 2, kHotel, QStringLiteral("da"), stCheckout),
         "https://guest.example/checkout?hotel=7&lang=da&ref=1234&gnum=2"},
        {"pay at check-in", TSMSCL::CheckoutLinkStr(1234, 0, kHotel, QStringLiteral("en"), stCheckinNotPaid),
         "https://guest.example/checkin-pay?hotel=7&lang=en&ref=1234&gnum=0"},
        {"pay at check-out", TSMSCL::CheckoutLinkStr(77, 1, kHotel, QStringLiteral("sv"), stCheckoutNotPaid),
         "https://guest.example/checkout-pay?hotel=7&lang=sv&ref=77&gnum=1"},
        {"registration card",
         TSMSCL::FormatRegCardLink(1234, 2, kHotel, QStringLiteral("no"), QStringLiteral("A&B=C D/ø")),
         "https://guest.example/regcard?hotel=7&lang=no&referencenumber=1234&guestnumber=2"
         "&pincode=A%26B%3DC%20D%2F%C3%B8"},
        {"unpaid invoice", TSMSCL::LedgerNotPaidLink(5501, 98, kHotel, QStringLiteral("tr&x=1")),
         "https://guest.example/ledger?hotel=7&lang=tr%26x%3D1&folio=5501&pkInv=98"},
    };
    // Collects the tokens in the order of the cases, so that each can be compared with those
    // before it; tokens[0] is later used as the check-out token of guest 2.
    QStringList tokens;
    for (const Case& c : cases) {
        const auto [query, token] = Split(c.Link);
        EXPECT_EQ(query, c.Wanted) << c.Name;
        EXPECT_EQ(token.size(), 32) << c.Name;
        EXPECT_TRUE(TSMSCL::LinkTokenValid(c.Link)) << c.Name << ": " << c.Link.toStdString();
        EXPECT_FALSE(tokens.contains(token)) << c.Name;
        tokens << token;
    }
    // The same numbers give the same token, another guest another one.
    EXPECT_EQ(TSMSCL::CheckoutLinkStr(1234, 2, kHotel, QStringLiteral("da"), stCheckout),
              TSMSCL::CheckoutLinkStr(1234, 2, kHotel, QStringLiteral("da"), stCheckout));
    EXPECT_NE(Split(TSMSCL::CheckoutLinkStr(1234, 3, kHotel, QStringLiteral("da"), stCheckout)).second, tokens[0]);
}

// Each variant alters one thing in a link that was valid before, so a failing check can be put
// down to that change.
TEST_F(GuestLinks, AChangedNumberOrTokenFailsTheCheck)
{
    const QString link = TSMSCL::LedgerNotPaidLink(5501, 98, kHotel, QStringLiteral("da"));
    ASSERT_TRUE(TSMSCL::LinkTokenValid(link));
    const QString token = Split(link).second;
    QString otherToken = token;
    // Picks a digit that surely differs from the present one: a leading 0 becomes 1, anything else
    // becomes 0. The length stays the same, so only the value is wrong.
    otherToken[0] = otherToken[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    // Covers the numbers, the token itself and the shape of the link. Cutting one character leaves
    // a token of 31. The last case keeps the values 5501 and 98 but gives them the names of a
    // check-out link, so the token must depend on the kind as well as on the numbers.
    const std::pair<const char*, QString> tampered[] = {
        {"another invoice", QString(link).replace(QStringLiteral("pkInv=98"), QStringLiteral("pkInv=99"))},
        {"another folio", QString(link).replace(QStringLiteral("folio=5501"), QStringLiteral("folio=5502"))},
        {"a changed token", QString(link).replace(token, otherToken)},
        {"a shortened token", QString(link).chopped(1)},
        {"no token", QString::fromStdString(Split(link).first)},
        {"a parameter added", link + QStringLiteral("&pkInv=99")},
        {"another kind's token",
         QString(link).replace(QStringLiteral("folio=5501&pkInv=98"), QStringLiteral("ref=5501&gnum=98"))},
    };
    for (const auto& [name, changed] : tampered)
        EXPECT_FALSE(TSMSCL::LinkTokenValid(changed)) << name;
    // The language is the guest's to change.
    EXPECT_TRUE(TSMSCL::LinkTokenValid(QString(link).replace(QStringLiteral("lang=da"), QStringLiteral("lang=en"))));
}

// An empty link is the answer in each of these situations, so a caller can test for it before
// writing a message.
TEST_F(GuestLinks, AKindWithoutAPageOrAPageNotSetUpGivesNoLink)
{
    // These kinds have no page setting, so they give no link although the pages of the fixture are
    // still set up at this point.
    for (TSMSType kind : {stInformational, stArrival, stReminder, stTableBooking})
        EXPECT_TRUE(TSMSCL::CheckoutLinkStr(1234, 2, kHotel, QStringLiteral("da"), kind).isEmpty()) << int(kind);
    // An empty setting counts as a page that is not set up.
    for (TSetting setting : {hsOnlineURL_Checkout, hsOnlineURL_RegCard, hsOnlineURL_LedgerNotPaid})
        THotelSetupTX::SetSetting(setting, QString(), kHotel);
    EXPECT_TRUE(TSMSCL::CheckoutLinkStr(1234, 2, kHotel, QStringLiteral("da"), stCheckout).isEmpty());
    EXPECT_TRUE(TSMSCL::FormatRegCardLink(1234, 2, kHotel, QStringLiteral("da"), QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(TSMSCL::LedgerNotPaidLink(1, 2, kHotel, QStringLiteral("da")).isEmpty());
    // A reservation guest that is not stored.
    EXPECT_TRUE(TSMSCL::CreateCheckoutLink(999999, 1, stCheckout).isEmpty());
    // Here the pages are empty as well, and the reservation number does not exist.
    EXPECT_TRUE(TSMSCL::RegCardLink(999999, 1).isEmpty());
}

} // namespace vendrix
