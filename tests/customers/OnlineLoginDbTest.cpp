// A customer's online access and allotments on a database made by the schema
// code, on both engines.

#include "customers/links/CustomerAllotmentsXTabFX.h"
#include "customers/online/InetCustomerMX.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// Saves a customer's online login and password, then compares what the table holds with what
// TInetCustomerMX answers. Save turns the typed text into a TOnlinePassword, opens a unit of work,
// stores and commits; AExists tells the store whether customer 100 already has a row, so a test
// must pass what its earlier steps left behind. SetUp brings the schema up to date before it adds
// the customer the rows belong to.
class OnlineLogin : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted) VALUES (100, 1, 'Guest', 0)");
    }
    void Save(bool AExists, const QString& ALogin, const QString& APassword)
    {
        // Made before the unit of work is opened, so the time it takes is not spent inside the
        // unit of work.
        const TOnlinePassword password(APassword);
        TXStateGuard work(QStringLiteral("OnlineLogin.Save"));
        TInetCustomerMX::SaveOnlineParams(100, work.State(), AExists, ALogin, password);
        work.Commit();
    }
    QString StoredPassword()
    {
        QSqlQuery q = db.Exec("SELECT CustomerPassword FROM InetCustomer WHERE CustomerNumber = 100");
        // The marker keeps a missing row apart from an empty or NULL password, which both come
        // back as an empty string.
        return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
    }
};

TEST_F(OnlineLogin, ThePasswordIsStoredAsAHashThatChecksAndIsNeverReadBack)
{
    Save(false, QStringLiteral("guest@example.org"), QStringLiteral("Sommer-2024"));
    const QString stored = StoredPassword();
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QLatin1String("Sommer")));
    EXPECT_TRUE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Sommer-2024")));
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("sommer-2024")));
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, stored)); // the hash is no password
    // An empty text and a customer without a row are answered with false, not with an exception.
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, QString()));
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(101, QStringLiteral("Sommer-2024")));

    QString login = QStringLiteral("untouched");
    bool passwordSet = false;
    ASSERT_TRUE(TInetCustomerMX::LoadOnlineParams(100, login, passwordSet));
    EXPECT_EQ(login, QStringLiteral("guest@example.org"));
    EXPECT_TRUE(passwordSet);
    // A missing row gives false and leaves the login variable as it was, so a caller must look at
    // the result first.
    QString none = QStringLiteral("untouched");
    EXPECT_FALSE(TInetCustomerMX::LoadOnlineParams(101, none, passwordSet));
    EXPECT_EQ(none, QStringLiteral("untouched"));

    // A new login with the password field left empty keeps the password.
    Save(true, QStringLiteral("new@example.org"), QString());
    // The same text as before: the column was left alone, not filled with a fresh hash.
    EXPECT_EQ(StoredPassword(), stored);
    EXPECT_TRUE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Sommer-2024")));
    // A new password replaces it.
    Save(true, QStringLiteral("new@example.org"), QStringLiteral("Winter-2025"));
    EXPECT_TRUE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Winter-2025")));
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Sommer-2024")));
}

TEST_F(OnlineLogin, OnlyBothEmptyCountAsNoAccess)
{
    // Both empty without a row: nothing; a login without a password is kept.
    Save(false, QString(), QString());
    EXPECT_EQ(StoredPassword(), QStringLiteral("<no row>"));
    Save(false, QStringLiteral("only-login"), QString());
    EXPECT_EQ(StoredPassword(), QString());
    // Starts as true so that the false below must come from the call.
    bool passwordSet = true;
    QString login;
    ASSERT_TRUE(TInetCustomerMX::LoadOnlineParams(100, login, passwordSet));
    EXPECT_FALSE(passwordSet);
    // An empty stored password does not match an empty typed one, so a login without a password
    // opens nothing.
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, QString()));
    // A password without a login is kept too.
    Save(true, QString(), QStringLiteral("Pw-Only-1"));
    EXPECT_TRUE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Pw-Only-1")));
    // Clearing both of an existing row removes it.
    Save(true, QString(), QString());
    // An empty password means "keep" when a login is given; together with an empty login it
    // deletes the row.
    EXPECT_EQ(StoredPassword(), QStringLiteral("<no row>"));
}

TEST_F(OnlineLogin, APasswordStoredAsTypedIsHashedByTheUpdateAndStillChecks)
{
    db.Exec("INSERT INTO InetCustomer (CustomerNumber, Customerlogin, CustomerPassword) VALUES (100, 'old', 'Plain-Pw1')");
    // ScriptsOnce records which updates have run; without its row this one runs again, now over
    // the plain password inserted above.
    db.Exec("DELETE FROM ScriptsOnce WHERE FileName = 'MIGRATION0013_INET_CUSTOMER_PASSWORDS'");
    EXPECT_EQ(TDatabaseSchema::Update(), QStringList{QStringLiteral("MIGRATION0013_INET_CUSTOMER_PASSWORDS")});
    EXPECT_TRUE(StoredPassword().startsWith(QLatin1String("$argon2id$")));
    EXPECT_TRUE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Plain-Pw1")));
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("plain-pw1")));
}

TEST_F(OnlineLogin, AllotmentsAreSelectedByCustomerAndHotel)
{
    // Allotment 5 is the one that matches both numbers; 6 fails on the hotel and 7 on the
    // customer.
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (5, 100, 1)");
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (6, 100, 2)");
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (7, 101, 1)");
    TCustomerAllotmentsXTabFX q;
    q.SelectAllotment(100, 1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Properties().AllotmentNumber(), 5);
}

} // namespace

} // namespace vendrix
