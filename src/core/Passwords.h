#pragma once
// User passwords. New passwords are stored as salted Argon2id hashes (libsodium's
// encoded form, "$argon2id$v=19$m=...$salt$hash", which names its algorithm and
// cost). A login hashes what was typed and compares in constant time; letter case
// counts. Rows of older installations hold either a legacy hash (64 upper-case
// hexadecimal digits: SHA-256 over the UTF-16LE bytes of the lower-cased password)
// or plain text; both are still accepted by comparing against what was typed, and
// the check asks the caller to store a new hash of the typed password. A stored
// hash typed as a password never matches.

#include <QString>

namespace vendrix {

namespace TString {

// A new salted Argon2id hash of the password. Every text is hashed as typed, one
// that looks like a stored hash too.
// Raises EOrvantaException when the hash cannot be made (out of memory).
QString MakePasswordHash(const QString& APassword);
// A new password of ALength letters and digits drawn from libsodium's random
// source (a guest's first online password).
QString RandomPassword(int ALength);
// An Argon2id hash, or a legacy hash of exactly 64 hexadecimal digits.
bool IsPasswordHash(const QString& APassword);
bool IsLegacyPasswordHash(const QString& APassword);
// The legacy form: SHA-256 over the UTF-16LE bytes of the lower-cased password,
// as 64 upper-case hexadecimal digits.
QString LegacyPasswordHash(const QString& APassword);

struct TPasswordCheck {
    bool Match = false;
    // The typed password matched a legacy row or an outdated hash: store
    // MakePasswordHash(typed) in its place.
    bool NeedsUpgrade = false;
};

// How a stored plain-text password compares with the typed one.
enum TPlainText {
    ptIgnoreCase, // the users' rows, the way they always did
    ptExact       // the customers' online passwords, which were always kept as typed
};
// Checks a typed password against the stored value.
TPasswordCheck CheckPassword(const QString& AStored, const QString& ATyped, TPlainText APlain = ptIgnoreCase);
// A legacy hash kept safely until its user logs in: "$legacy$" followed by an
// Argon2id hash of the legacy digits. CheckPassword opens it with the password
// whose legacy hash it was (and asks for an upgrade), never with the digits.
QString WrapLegacyPasswordHash(const QString& ALegacyHash);
bool IsSamePassword(const QString& AStored, const QString& ATyped);

// PINs are short and typed on a pad that looks for the user as each digit comes,
// so a slow hash per user and key would make the pad lag. A PIN is stored keyed
// instead: HMAC-SHA256 of the user's number and the PIN under a key derived from
// the installation's key file (TCipherKeys), "$pinmac$" followed by 64 hexadecimal
// digits. Without the key file's key the stored values are worthless.
QString MakePinHash(int AUserIdNumber, const QString& APin);
bool IsKeyedPinHash(const QString& AStored);
// Two hexadecimal digits keyed like a PIN: the cheap filter that lets a lookup by
// password alone (the quick user change) check the slow hash of only the users
// whose tag matches, about one in 256. Stored beside the password's hash; it
// tells almost nothing of the password, and nothing without the key file.
QString PasswordTag(const QString& APassword);
// Checks a typed PIN against the stored value of that user: a keyed value in
// constant time, any other form (Argon2id, legacy, plain) as CheckPassword does,
// asking for an upgrade to the keyed form.
TPasswordCheck CheckPin(const QString& AStored, int AUserIdNumber, const QString& ATyped);

} // namespace TString

} // namespace vendrix
