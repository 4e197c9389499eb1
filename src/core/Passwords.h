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

namespace TString {

// A new salted Argon2id hash of the password. An Argon2id hash is returned
// unchanged, so re-saving a user keeps it; any other text, a legacy hash's 64
// hexadecimal digits too, is hashed.
// Raises EOrvantaException when the hash cannot be made (out of memory).
QString MakePasswordHash(const QString& password);
// An Argon2id hash, or a legacy hash of exactly 64 hexadecimal digits.
bool IsPasswordHash(const QString& password);
bool IsLegacyPasswordHash(const QString& password);
// The legacy form: SHA-256 over the UTF-16LE bytes of the lower-cased password,
// as 64 upper-case hexadecimal digits.
QString LegacyPasswordHash(const QString& password);

struct TPasswordCheck {
    bool Match = false;
    // The typed password matched a legacy row or an outdated hash: store
    // MakePasswordHash(typed) in its place.
    bool NeedsUpgrade = false;
};

// Checks a typed password against the stored value. Plain-text rows compare
// without regard to case, the way they always did.
TPasswordCheck CheckPassword(const QString& stored, const QString& typed);
bool IsSamePassword(const QString& stored, const QString& typed);

// PINs are short and typed on a pad that looks for the user as each digit comes,
// so a slow hash per user and key would make the pad lag. A PIN is stored keyed
// instead: HMAC-SHA256 of the user's number and the PIN under a key derived from
// the installation's key file (TCipherKeys), "$pinmac$" followed by 64 hexadecimal
// digits. Without the key file's key the stored values are worthless.
QString MakePinHash(int userIdNumber, const QString& pin);
bool IsKeyedPinHash(const QString& stored);
// Checks a typed PIN against the stored value of that user: a keyed value in
// constant time, any other form (Argon2id, legacy, plain) as CheckPassword does,
// asking for an upgrade to the keyed form.
TPasswordCheck CheckPin(const QString& stored, int userIdNumber, const QString& typed);

} // namespace TString
