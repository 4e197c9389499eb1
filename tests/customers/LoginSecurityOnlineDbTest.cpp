// Customers' online logins and consents, on both engines: what is typed is always
// hashed, a legacy hash keeps working with the real password (never with its
// digits), letter case counts, each login name is used once, and a consent and a
// rejection are ordered by their sequence, not by their time.

#include "core/Passwords.h"
#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/online/InetCustomerMX.h"
#include "data/sets/BaseQuery.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

class LoginSecurityOnline : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        for (int customer : {100, 101, 102, 103})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted)"
                                   " VALUES (%1, 1, 'Guest', 0)")
                        .arg(customer));
    }
    void Save(int ACustomer, bool AExists, const QString& ALogin, const QString& APassword)
    {
        const TOnlinePassword hashed(APassword); // before the unit of work, as the register does
        TXStateGuard work(QStringLiteral("LoginSecurityOnline.Save"));
        TInetCustomerMX::SaveOnlineParams(ACustomer, work.State(), AExists, ALogin, hashed);
        work.Commit();
    }
    QString Column(int ACustomer, const char* AColumn)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM InetCustomer WHERE CustomerNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ACustomer));
        return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
    }
    void RunAgain(const char* AScript)
    {
        db.Exec(QStringLiteral("DELETE FROM ScriptsOnce WHERE FileName = '%1'").arg(QLatin1String(AScript)));
        EXPECT_EQ(TDatabaseSchema::Update(), QStringList{QString::fromLatin1(AScript)});
    }
};

TEST_F(LoginSecurityOnline, ATypedTextThatLooksLikeAHashIsHashedLikeAnyOther)
{
    const QString lookalike = TString::MakePasswordHash(QStringLiteral("Elsewhere-1"));
    Save(100, false, QStringLiteral("guest@example.org"), lookalike);
    EXPECT_NE(Column(100, "CustomerPassword"), lookalike);
    EXPECT_TRUE(TInetCustomerMX::CheckOnlinePassword(100, lookalike)) << "the text typed is the password";
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(100, QStringLiteral("Elsewhere-1")));
}

TEST_F(LoginSecurityOnline, TheUpdateKeepsLegacyHashesForTheRealPasswordAndPlainOnesCountLetterCase)
{
    const QString legacy = TString::LegacyPasswordHash(QStringLiteral("Real-Pw1"));
    db.Exec(QStringLiteral("INSERT INTO InetCustomer (CustomerNumber, Customerlogin, CustomerPassword) VALUES"
                           " (100, 'legacy', '%1'), (101, 'plain', 'Plain-Pw1')")
                .arg(legacy));
    // Before the update: a plain password compares with letter case.
    EXPECT_FALSE(TInetCustomerMX::CheckOnlinePassword(101, QStringLiteral("plain-pw1")));
    RunAgain("MIGRATION0013_INET_CUSTOMER_PASSWORDS");
    EXPECT_TRUE(Column(100, "CustomerPassword").startsWith(QLatin1String("$legacy$$argon2id$")));
    struct Case {
        int customer;
        QString typed;
        bool opens;
    };
    const std::vector<Case> cases = {
        {100, QStringLiteral("Real-Pw1"), true},
        {100, legacy, false}, // the stored digits are no password
        {100, legacy.toLower(), false},
        {101, QStringLiteral("Plain-Pw1"), true},
        {101, QStringLiteral("plain-pw1"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TInetCustomerMX::CheckOnlinePassword(c.customer, c.typed), c.opens) << c.typed.toStdString();
}

TEST_F(LoginSecurityOnline, EachLoginNameIsUsedOnceWhateverItsLetterCase)
{
    // Names that repeat from before the index: the later customers' get their number.
    db.Exec("DROP INDEX UX_InetCustomer_Customerlogin");
    db.Exec("INSERT INTO InetCustomer (CustomerNumber, Customerlogin, CustomerPassword) VALUES"
            " (100, 'anna@example.org', ''), (101, 'ANNA@example.org', ''), (102, 'anna@example.org', ''),"
            " (103, '', 'x')");
    RunAgain("MIGRATION0022_INET_CUSTOMER_UNIQUE_LOGINS");
    EXPECT_EQ(Column(100, "Customerlogin"), "anna@example.org");
    EXPECT_EQ(Column(101, "Customerlogin"), "ANNA@example.org#101");
    EXPECT_EQ(Column(102, "Customerlogin"), "anna@example.org#102");
    // A name another customer has is refused, in any case; the database refuses it too.
    EXPECT_THROW(Save(103, true, QStringLiteral("Anna@Example.org"), QString()), Exception);
    EXPECT_EQ(Column(103, "Customerlogin"), "");
    EXPECT_THROW(
        {
            TXStateGuard work(QStringLiteral("LoginSecurityOnline.Bypass"));
            TBaseQuery q(work.State());
            q.SetCommand(QStringLiteral("UPDATE InetCustomer SET Customerlogin = 'anna@EXAMPLE.org' WHERE CustomerNumber = 103"));
            q.ExecSQL();
            work.Commit();
        },
        Exception);
    // Rows without a name do not collide.
    Save(102, true, QString(), QStringLiteral("Only-Pw1"));
    EXPECT_EQ(Column(102, "Customerlogin"), "");
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    EXPECT_THROW(Save(103, true, withNul, QString()), Exception);
}

TEST_F(LoginSecurityOnline, AConsentAndARejectionInOneMillisecondAreOrderedByTheirSequence)
{
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable, EnableForSendDataCheck)"
            " VALUES ('Relation manager', 'About it', 9, 1, 1)");
    const int approval = Scalar("SELECT MAX(Id) FROM GDPRApprove");
    const auto answer = [&](bool consent) {
        TXStateGuard work(QStringLiteral("LoginSecurityOnline.Answer"));
        TGDPRApproveCustomerXTabFX rows(work.State());
        rows.Save(approval, 100, consent, QStringLiteral("Relation manager"));
        work.Commit();
        // Both answers of one moment, as a fast double click records them.
        db.Exec("UPDATE GDPRApproveCustomerXTab SET DateApprove = '2024-05-01 10:00:00'");
        db.Exec("UPDATE GDPRApproveCustomerXTab SET DateReject = '2024-05-01 10:00:00' WHERE DateReject IS NOT NULL");
    };
    const TGDPRApproveTypeSet types = TGDPRApproveTypeSet().Include(TGDPRatRelationManager);
    for (bool consentLast : {false, true}) {
        SCOPED_TRACE(consentLast);
        answer(!consentLast);
        answer(consentLast);
        EXPECT_EQ(TGDPRApproveCustomerXTabFX::IsConsented(nullptr, 100, TGDPRatRelationManager), consentLast);
        EXPECT_EQ(TGDPRApproveCustomerXTabFX::ActiveConsentExists(100, types), consentLast)
            << "the count agrees with the consent";
    }

    // Rows from before the sequence get theirs from their dates; equal times count as rejected.
    db.Exec("UPDATE GDPRApproveCustomerXTab SET ApproveSequence = NULL, RejectSequence = NULL,"
            " DateApprove = '2024-05-01 10:00:00', DateReject = '2024-05-01 10:00:00'");
    RunAgain("MIGRATION0023_GDPR_CONSENT_SEQUENCE");
    EXPECT_FALSE(TGDPRApproveCustomerXTabFX::IsConsented(nullptr, 100, TGDPRatRelationManager));
    EXPECT_FALSE(TGDPRApproveCustomerXTabFX::ActiveConsentExists(100, types));
}

} // namespace

} // namespace vendrix
