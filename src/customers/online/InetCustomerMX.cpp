#include "customers/online/InetCustomerMX.h"

#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "customers/online/InetCustomerFX.h"
#include "data/DbState.h"
#include "schema/RDBFX.h"

#include <vector>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TInetCustomerMX");

// The stored password of the customer's row; false when there is no row.
bool StoredPassword(int ACustomerID, TDbState* AState, QString& ALogin, QString& APassword)
{
    TInetCustomerFX q(AState);
    q.Properties().SetCustomerNumber(ACustomerID);
    q.Open();
    if (q.IsEmpty())
        return false;
    ALogin = q.Properties().Customerlogin();
    APassword = q.Properties().CustomerPassword();
    return true;
}

} // namespace

TOnlinePassword::TOnlinePassword(const QString& APlain)
    : FHash(APlain.isEmpty() ? QString() : TString::MakePasswordHash(APlain))
{
}

bool TInetCustomerMX::LoadOnlineParams(int ACustomerID, QString& ALogin, bool& APasswordSet)
{
    QString login;
    QString password;
    if (!StoredPassword(ACustomerID, nullptr, login, password))
        return false;
    ALogin = login;
    APasswordSet = !password.isEmpty();
    return true;
}

void TInetCustomerMX::SaveOnlineParams(int ACustomerID, TDbState* AState, bool ALoginExists, const QString& ALogin,
                                       const TOnlinePassword& APassword)
{
    if (!AState || !AState->Writeable())
        throw EOrvantaException(kClass, QStringLiteral("SaveOnlineParams"),
                                QStringLiteral("The online access is written only in a unit of work"));
    const bool filled = !(ALogin.isEmpty() && APassword.IsEmpty());
    if (ALogin.contains(QChar(0)))
        throw EOrvantaException(kClass, QStringLiteral("SaveOnlineParams"),
                                QStringLiteral("An online login name cannot hold a NUL character"));
    // What was typed was hashed before the unit of work, whatever it looks like (a
    // text shaped like a stored hash too).
    const QString& hash = APassword.Hash();
    if (filled && !ALogin.isEmpty() && TInetCustomerFX::LoginOfAnother(AState, ACustomerID, ALogin))
        throw EOrvantaException(kClass, QStringLiteral("SaveOnlineParams"),
                                QStringLiteral("The online login %1 is already used by another customer").arg(ALogin));
    TInetCustomerFX q(AState);
    if (ALoginExists) {
        q.Properties().SetCustomerNumber(ACustomerID);
        if (!filled) {
            q.Delete();
            q.ExecSQL();
            return;
        }
        q.Edit();
        q.Properties().SetCustomerlogin(ALogin.isEmpty() ? QStringLiteral("") : ALogin);
        if (!hash.isEmpty())
            q.Properties().SetCustomerPassword(hash);
        q.ExecSQL();
        return;
    }
    if (!filled)
        return;
    // Both columns are required: an empty one is stored as an empty text.
    q.Insert();
    q.Properties().SetCustomerNumber(ACustomerID);
    q.Properties().SetCustomerlogin(ALogin.isEmpty() ? QStringLiteral("") : ALogin);
    q.Properties().SetCustomerPassword(hash.isEmpty() ? QStringLiteral("") : hash);
    q.ExecSQL();
}

bool TInetCustomerMX::CheckOnlinePassword(int ACustomerID, const QString& APassword)
{
    QString login;
    QString stored;
    if (APassword.isEmpty() || !StoredPassword(ACustomerID, nullptr, login, stored) || stored.isEmpty())
        return false;
    // A password kept as typed (none should be left) counts letter case.
    return TString::CheckPassword(stored, APassword, TString::ptExact).Match;
}

int TInetCustomerMX::HashStoredPasswords(TDbState& AState)
{
    struct TRow {
        int Customer;
        QString Stored;
    };
    std::vector<TRow> plain;
    {
        TInetCustomerFX q(&AState);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString password = q.Properties().CustomerPassword();
            if (!password.isEmpty() && !password.startsWith(QLatin1String("$argon2id$"))
                && !password.startsWith(QLatin1String("$legacy$")))
                plain.push_back({q.Properties().CustomerNumber(), password});
        }
    }
    for (const TRow& row : plain) {
        // A legacy hash is kept under a hash of its own, so the customer's real
        // password still opens it (and the 64 digits never do); a password kept as
        // typed is hashed.
        const QString stored = TString::IsLegacyPasswordHash(row.Stored) ? TString::WrapLegacyPasswordHash(row.Stored)
                                                                          : TString::MakePasswordHash(row.Stored);
        TInetCustomerFX q(&AState);
        q.Properties().SetCustomerNumber(row.Customer);
        q.Edit();
        q.Properties().SetCustomerPassword(stored);
        q.ExecSQL();
    }
    return static_cast<int>(plain.size());
}

int TInetCustomerMX::MakeLoginsUnique(TDbState& AState, const TSchemaProgress& AProgress)
{
    // Each further customer under a login name that another (with a lower number)
    // has, letter case aside, gets the name followed by "#" and its customer
    // number; the index then keeps every name once. An empty name is no login.
    std::vector<std::pair<int, QString>> renamed;
    for (const auto& [customer, login] : TInetCustomerFX::RepeatedLogins(AState)) {
        const QString suffix = QStringLiteral("#%1").arg(customer);
        renamed.emplace_back(customer, login.left(150 - suffix.size()) + suffix);
    }
    for (const auto& [customer, login] : renamed) {
        TInetCustomerFX row(&AState);
        row.Properties().SetCustomerNumber(customer);
        row.Edit();
        row.Properties().SetCustomerlogin(login);
        row.ExecSQL();
        if (AProgress)
            AProgress(QStringLiteral("The online login of customer %1 repeated another's: it is %2 now").arg(customer).arg(login));
    }
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("UX_InetCustomer_Customerlogin"), QStringLiteral("InetCustomer"),
                             QStringLiteral("Customerlogin"), true, QStringLiteral("Customerlogin <> ''"));
    return static_cast<int>(renamed.size());
}

} // namespace vendrix
