#include "core/Passwords.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <sodium.h>

namespace vendrix {

namespace {

const unsigned long long OpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t MemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void EnsureSodium()
{
    static const int ready = sodium_init();
    if (ready < 0)
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("MakePasswordHash"),
                                QStringLiteral("The cryptographic library could not start"));
}

bool IsArgon2Hash(const QString& text)
{
    return text.startsWith(QLatin1String("$argon2id$"));
}

QByteArray Utf16LE(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// Compares two texts of any lengths in time that depends on neither content:
// both are reduced to digests of one size first.
bool ConstantTimeEqual(const QString& a, const QString& b)
{
    const QByteArray da = QCryptographicHash::hash(Utf16LE(a), QCryptographicHash::Sha256);
    const QByteArray db = QCryptographicHash::hash(Utf16LE(b), QCryptographicHash::Sha256);
    return sodium_memcmp(da.constData(), db.constData(), static_cast<size_t>(da.size())) == 0;
}

const QLatin1String KeyedPinPrefix("$pinmac$");
// A legacy hash kept under an Argon2id hash of its own: "$legacy$" + the Argon2id
// hash of the 64 digits.
const QLatin1String LegacyWrappedPrefix("$legacy$");

// The PIN key: the installation's current key, separated from its other use.
// Derived on every use: the installation's keys are those of the key file read
// last (one process may work for several data folders, as tests do).
QByteArray PinKey()
{
    return QCryptographicHash::hash(QByteArrayLiteral("Vendrix PIN key\0") + TCipherKeys::Installed().Current.toUtf8(),
                                    QCryptographicHash::Sha256);
}

} // namespace

namespace TString {

QString MakePasswordHash(const QString& password)
{
    // Whatever was typed is hashed, a text that looks like a hash too: a stored
    // hash is kept by not hashing again, never by passing a typed one through.
    EnsureSodium();
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()), OpsLimit, MemLimit) != 0)
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("MakePasswordHash"),
                                QStringLiteral("Out of memory while hashing a password"));
    return QString::fromLatin1(hash);
}

bool IsPasswordHash(const QString& password)
{
    return IsArgon2Hash(password) || IsLegacyPasswordHash(password);
}

bool IsLegacyPasswordHash(const QString& password)
{
    if (password.size() != 64)
        return false;
    for (QChar c : password)
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    return true;
}

QString LegacyPasswordHash(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(Utf16LE(password.toLower()), QCryptographicHash::Sha256).toHex())
        .toUpper();
}

QString WrapLegacyPasswordHash(const QString& legacyHash)
{
    return LegacyWrappedPrefix + MakePasswordHash(legacyHash.toUpper());
}

TPasswordCheck CheckPassword(const QString& stored, const QString& typed, TPlainText plain)
{
    TPasswordCheck check;
    if (stored.startsWith(LegacyWrappedPrefix)) {
        // The legacy hash of what was typed opens it; the legacy hash itself,
        // typed, does not (its own legacy hash is another text).
        check = CheckPassword(stored.mid(LegacyWrappedPrefix.size()), LegacyPasswordHash(typed));
        check.NeedsUpgrade = check.Match;
    } else if (IsArgon2Hash(stored)) {
        EnsureSodium();
        const QByteArray hash = stored.toLatin1();
        const QByteArray utf8 = typed.toUtf8();
        check.Match = crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                               static_cast<unsigned long long>(utf8.size())) == 0;
        check.NeedsUpgrade = check.Match && crypto_pwhash_str_needs_rehash(hash.constData(), OpsLimit, MemLimit) != 0;
    } else if (IsLegacyPasswordHash(stored)) {
        check.Match = ConstantTimeEqual(LegacyPasswordHash(typed), stored.toUpper());
        check.NeedsUpgrade = check.Match;
    } else if (plain == ptExact) {
        check.Match = ConstantTimeEqual(typed, stored);
        check.NeedsUpgrade = check.Match;
    } else {
        check.Match = ConstantTimeEqual(typed.toLower(), stored.toLower());
        check.NeedsUpgrade = check.Match;
    }
    return check;
}

bool IsSamePassword(const QString& stored, const QString& typed)
{
    return CheckPassword(stored, typed).Match;
}

} // namespace TString

namespace TString {

QString MakePinHash(int userIdNumber, const QString& pin)
{
    const QByteArray message = QByteArray::number(userIdNumber) + ':' + pin.toUtf8();
    return KeyedPinPrefix
           + QString::fromLatin1(
               QMessageAuthenticationCode::hash(message, PinKey(), QCryptographicHash::Sha256).toHex());
}

QString PasswordTag(const QString& password)
{
    const QByteArray key = QCryptographicHash::hash(QByteArrayLiteral("Vendrix password tag\0") + PinKey(),
                                                    QCryptographicHash::Sha256);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(password.toUtf8(), key, QCryptographicHash::Sha256).left(1).toHex());
}

bool IsKeyedPinHash(const QString& stored)
{
    return stored.startsWith(KeyedPinPrefix) && stored.size() == KeyedPinPrefix.size() + 64;
}

TPasswordCheck CheckPin(const QString& stored, int userIdNumber, const QString& typed)
{
    if (!IsKeyedPinHash(stored)) {
        TPasswordCheck check = CheckPassword(stored, typed);
        check.NeedsUpgrade = check.Match;
        return check;
    }
    EnsureSodium();
    const QByteArray expected = stored.toLatin1();
    const QByteArray actual = MakePinHash(userIdNumber, typed).toLatin1();
    TPasswordCheck check;
    check.Match = actual.size() == expected.size()
                  && sodium_memcmp(actual.constData(), expected.constData(), static_cast<size_t>(actual.size())) == 0;
    return check;
}

} // namespace TString

} // namespace vendrix
