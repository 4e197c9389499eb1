// The card's CPR button through the program's own civil registry (installed by
// the card's registration) to a line server started here: the hotel's settings
// choose the server and client code, the person found fills the card, and an
// untrusted server is told nothing.

#include "support/LineTestServer.h"
#include "support/ScriptedPrompter.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardIdentity.h"
#include "customers/card/CustomerCardXX.h"
#include "customers/card/RegisterCard.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class CprLookupCard : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        // The person found is to fill the card, and questions asked on the way are not what these
        // tests check.
        Prompter.IgnoreAsks = true;
        RegisterCard();
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, MarkAsDeleted)"
                " VALUES (500, 1, 'Berg', 'Anna', 0)");
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Each click gets a card of its own, opened and initialised for customer 500, and the lease is
    // released before returning. The next click can therefore open the same customer for editing
    // again.
    std::optional<TCardPerson> Click(const QString& ATyped)
    {
        TCustomerCardXX card;
        card.CustomerNumber = 500;
        card.CustomerType = ctGuest;
        card.AccessLevel = alReadWrite;
        card.User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 1};
        card.Settings = TCardSettings{};
        EXPECT_TRUE(card.Open());
        card.SetInitialized();
        TCardIdentityXX identity(card);
        std::optional<TCardPerson> found = identity.CPRButtonClick(ATyped);
        TLockedCustomersFX::Unlock(500);
        return found;
    }
    // The cache is cleared after the write, so that the next look-up reads the stored value and
    // not an earlier one.
    static void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
    TScriptedPrompter Prompter;
};

} // namespace

TEST_F(CprLookupCard, TheCprButtonAsksTheRegistryOfTheSettings)
{
    // The reply's fields are parted by semicolons: the last name is the third, the first name the
    // fourth, the city the seventh and the phone the eighth. The byte BA ends the reply, so "junk"
    // must not turn up in the phone number. The escape stops at j, which is no hex digit.
    TLineTestServer server([](const QByteArray&) {
        return std::optional<QByteArray>("0101901234;1;Holm;Ida;Vej 2;8000;Aarhus C;86000000\xBAjunk");
    });
    server.Trust();
    // Nothing configured: no look-up to ask, and nobody is asked.
    EXPECT_FALSE(Click(QStringLiteral("0101901234")));
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')), QStringLiteral("Unknown error"));
    EXPECT_EQ(server.Connections(), 0);

    Set(hsCprNrInterfaceType, QStringLiteral("0"));
    // The blanks around the address must be dropped before connecting.
    Set(hsSkejbyCprInterface_Host, QStringLiteral(" 127.0.0.1 "));
    Set(hsSkejbyCprInterface_Port, QString::number(server.Port()));
    Set(hsSkejbyCprInterface_ClientCode, QStringLiteral("RW60718"));
    Prompter.Messages.clear();
    const std::optional<TCardPerson> found = Click(QStringLiteral("0101901234"));
    ASSERT_TRUE(found) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(found->LastName, QStringLiteral("Holm"));
    EXPECT_EQ(found->FirstName, QStringLiteral("Ida"));
    EXPECT_EQ(found->City, QStringLiteral("Aarhus C"));
    EXPECT_EQ(found->Phone, QStringLiteral("86000000"));
    // The request is the client code followed directly by the number typed: RW60718 and 0101901234
    // make RW607180101901234.
    EXPECT_EQ(server.Lines(), QList<QByteArray>{"RW607180101901234"});

    // A server the installation does not trust is told nothing.
    TLineTestServer untrusted([](const QByteArray&) { return std::optional<QByteArray>("x"); });
    Set(hsSkejbyCprInterface_Port, QString::number(untrusted.Port()));
    Prompter.Messages.clear();
    EXPECT_FALSE(Click(QStringLiteral("0101901234")));
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')), QStringLiteral("No service found"));
    EXPECT_EQ(untrusted.Connections(), 1);
    EXPECT_TRUE(untrusted.Lines().isEmpty());
}

} // namespace vendrix
