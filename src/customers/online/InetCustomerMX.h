#pragma once
// A customer's online access (table InetCustomer): the login name and the
// password the customer signs in with on the hotel's web pages. The password is
// stored as a salted Argon2id hash and never read back: the customer card learns
// only whether one is set, and a new password replaces it.

#include "schema/DatabaseSchema.h"

#include <QString>

namespace vendrix {

class TDbState;

// A new online password, hashed when it is made. Hashing takes tens of
// milliseconds on purpose: it is done before the unit of work that stores it, so
// no writer holds the database while it runs. An empty one sets no password.
class TOnlinePassword {
public:
    TOnlinePassword() = default;
    explicit TOnlinePassword(const QString& APlain);
    bool IsEmpty() const { return FHash.isEmpty(); }
    const QString& Hash() const { return FHash; }

private:
    QString FHash;
};

class TInetCustomerMX {
public:
    // The customer's login, and whether a password is set; false (and the out
    // values left as they were) when the customer has no online access.
    static bool LoadOnlineParams(int ACustomerID, QString& ALogin, bool& APasswordSet);
    // Writes the online access in aState (the caller commits). With aLoginExists
    // (the caller loaded a row) a login or password updates the row and both empty
    // delete it; without, a login or password inserts a row and both empty do
    // nothing. An empty password keeps the stored one of an existing row.
    static void SaveOnlineParams(int ACustomerID, TDbState* AState, bool ALoginExists, const QString& ALogin,
                                 const TOnlinePassword& APassword);
    // Whether the typed password is the customer's; an empty password, a customer
    // without online access or without a password never is.
    static bool CheckOnlinePassword(int ACustomerID, const QString& APassword);
    // Replaces every password stored as typed by its hash, in aState; returns how
    // many. Run once by the schema update that widened the column.
    // A legacy hash (64 hexadecimal digits) is kept under a hash of its own, so the
    // real password still logs in and the digits never do.
    static int HashStoredPasswords(TDbState& AState);
    // Gives each login name of a further customer that repeats another's (letter
    // case aside) the suffix "#" + its customer number, and adds the unique index
    // that keeps each name once; how many were renamed. Run once by the schema
    // update. A new login that another customer has is refused on save.
    static int MakeLoginsUnique(TDbState& AState, const TSchemaProgress& AProgress);
};

} // namespace vendrix
