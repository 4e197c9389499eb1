/*
 * Keeps a customer's online login and password, one row per customer. A new password arrives as a
 * TOnlinePassword, which holds only its hash, and a check compares the entered text with the
 * stored hash. Saving needs a writeable state from the caller, while loading and checking pass
 * none. HashStoredPasswords() converts rows that still hold plain text.
 */
#include "customers/InetCustomerMX.h"

#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "schema/fx/BaseInetCustomerFX.h"

#include <vector>

namespace {

const QString kClass = QStringLiteral("TInetCustomerMX");

class TInetCustomerFX : public TBaseInetCustomerFX {
public:
    explicit TInetCustomerFX(TDbState* AState = nullptr) : TBaseInetCustomerFX(AState, QStringLiteral("TInetCustomerFX")) {}
};

// The stored password of the customer's row; false when there is no row.
bool StoredPassword(int aCustomerID, TDbState* aState, QString& aLogin, QString& aPassword)
{
    TInetCustomerFX q(aState);
    q.Properties().SetCustomerNumber(aCustomerID);
    q.Open();
    if (q.IsEmpty())
        return false;
    aLogin = q.Properties().Customerlogin();
    aPassword = q.Properties().CustomerPassword();
    return true;
}

} // namespace

// An empty password keeps an empty hash instead of being hashed, so SaveOnlineParams() can tell
// "none given" from a new one.
TOnlinePassword::TOnlinePassword(const QString& aPlain)
    : FHash(aPlain.isEmpty() ? QString() : TString::MakePasswordHash(aPlain))
{
}

// Tells only whether a password is set, not its hash. Without a row it returns false and leaves
// both output arguments untouched.
bool TInetCustomerMX::LoadOnlineParams(int aCustomerID, QString& aLogin, bool& aPasswordSet)
{
    QString login;
    QString password;
    if (!StoredPassword(aCustomerID, nullptr, login, password))
        return false;
    aLogin = login;
    aPasswordSet = !password.isEmpty();
    return true;
}

// Whether to update or insert rests on aLoginExists alone; the row is not looked up here, so the
// caller must have found out before.
void TInetCustomerMX::SaveOnlineParams(int aCustomerID, TDbState* aState, bool aLoginExists, const QString& aLogin,
                                       const TOnlinePassword& aPassword)
{
    if (!aState || !aState->Writeable())
        throw EOrvantaException(kClass, QStringLiteral("SaveOnlineParams"),
                                QStringLiteral("The online access is written only in a unit of work"));
    const bool filled = !(aLogin.isEmpty() && aPassword.IsEmpty());
    const QString& hash = aPassword.Hash();
    TInetCustomerFX q(aState);
    if (aLoginExists) {
        q.Properties().SetCustomerNumber(aCustomerID);
        // Login and password both empty means the online access is given up, so the row is
        // deleted.
        if (!filled) {
            q.Delete();
            q.ExecSQL();
            return;
        }
        q.Edit();
        q.Properties().SetCustomerlogin(aLogin.isEmpty() ? QStringLiteral("") : aLogin);
        // Without a new password the stored one stays, so a login can be changed on its own.
        if (!hash.isEmpty())
            q.Properties().SetCustomerPassword(hash);
        q.ExecSQL();
        return;
    }
    if (!filled)
        return;
    // Both columns are required: an empty one is stored as an empty text.
    q.Insert();
    q.Properties().SetCustomerNumber(aCustomerID);
    q.Properties().SetCustomerlogin(aLogin.isEmpty() ? QStringLiteral("") : aLogin);
    q.Properties().SetCustomerPassword(hash.isEmpty() ? QStringLiteral("") : hash);
    q.ExecSQL();
}

bool TInetCustomerMX::CheckOnlinePassword(int aCustomerID, const QString& aPassword)
{
    QString login;
    QString stored;
    // An empty entry or an empty stored password fails before any comparison, so a row without a
    // password admits nobody.
    if (aPassword.isEmpty() || !StoredPassword(aCustomerID, nullptr, login, stored) || stored.isEmpty())
        return false;
    return TString::CheckPassword(stored, aPassword).Match;
}

int TInetCustomerMX::HashStoredPasswords(TDbState& aState)
{
    struct TRow {
        int Customer;
        QString Password;
    };
    // Rows are collected first and updated after the block has ended the reading query, so no
    // update runs while the table is being read.
    std::vector<TRow> plain;
    {
        TInetCustomerFX q(&aState);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString password = q.Properties().CustomerPassword();
            // The prefix marks a password that is already hashed; hashing it again would make it
            // unusable.
            if (!password.isEmpty() && !password.startsWith(QLatin1String("$argon2id$")))
                plain.push_back({q.Properties().CustomerNumber(), password});
        }
    }
    for (const TRow& row : plain) {
        TInetCustomerFX q(&aState);
        q.Properties().SetCustomerNumber(row.Customer);
        q.Edit();
        q.Properties().SetCustomerPassword(TString::MakePasswordHash(row.Password));
        q.ExecSQL();
    }
    return static_cast<int>(plain.size());
}
