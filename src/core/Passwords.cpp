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

bool IsArgon2Hash(const QString& AText)
{
    return AText.startsWith(QLatin1String("$argon2id$"));
}

QByteArray Utf16LE(const QString& AText)
{
    QByteArray bytes;
    bytes.reserve(AText.size() * 2);
    for (QChar c : AText) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// Compares two texts of any lengths in time that depends on neither content:
// both are reduced to digests of one size first.
bool ConstantTimeEqual(const QString& AA, const QString& AB)
{
    const QByteArray da = QCryptographicHash::hash(Utf16LE(AA), QCryptographicHash::Sha256);
    const QByteArray db = QCryptographicHash::hash(Utf16LE(AB), QCryptographicHash::Sha256);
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

QString RandomPassword(int ALength)
{
    EnsureSodium();
    static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < ALength; ++i)
        password += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return password;
}

QString MakePasswordHash(const QString& APassword)
{
    // Whatever was typed is hashed, a text that looks like a hash too: a stored
    // hash is kept by not hashing again, never by passing a typed one through.
    EnsureSodium();
    const QByteArray utf8 = APassword.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()), OpsLimit, MemLimit)
        != 0)
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("MakePasswordHash"),
                                QStringLiteral("Out of memory while hashing a password"));
    return QString::fromLatin1(hash);
}

bool IsPasswordHash(const QString& APassword)
{
    return IsArgon2Hash(APassword) || IsLegacyPasswordHash(APassword);
}

bool IsLegacyPasswordHash(const QString& APassword)
{
    if (APassword.size() != 64)
        return false;
    for (QChar c : APassword)
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    return true;
}

QString LegacyPasswordHash(const QString& APassword)
{
    return QString::fromLatin1(
               QCryptographicHash::hash(Utf16LE(APassword.toLower()), QCryptographicHash::Sha256).toHex())
        .toUpper();
}

QString WrapLegacyPasswordHash(const QString& ALegacyHash)
{
    return LegacyWrappedPrefix + MakePasswordHash(ALegacyHash.toUpper());
}

TPasswordCheck CheckPassword(const QString& AStored, const QString& ATyped, TPlainText APlain)
{
    TPasswordCheck check;
    if (AStored.startsWith(LegacyWrappedPrefix)) {
        // The legacy hash of what was typed opens it; the legacy hash itself,
        // typed, does not (its own legacy hash is another text).
        check = CheckPassword(AStored.mid(LegacyWrappedPrefix.size()), LegacyPasswordHash(ATyped));
        check.NeedsUpgrade = check.Match;
    } else if (IsArgon2Hash(AStored)) {
        EnsureSodium();
        const QByteArray hash = AStored.toLatin1();
        const QByteArray utf8 = ATyped.toUtf8();
        check.Match = crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                               static_cast<unsigned long long>(utf8.size()))
                      == 0;
        check.NeedsUpgrade = check.Match && crypto_pwhash_str_needs_rehash(hash.constData(), OpsLimit, MemLimit) != 0;
    } else if (IsLegacyPasswordHash(AStored)) {
        check.Match = ConstantTimeEqual(LegacyPasswordHash(ATyped), AStored.toUpper());
        check.NeedsUpgrade = check.Match;
    } else if (APlain == ptExact) {
        check.Match = ConstantTimeEqual(ATyped, AStored);
        check.NeedsUpgrade = check.Match;
    } else {
        check.Match = ConstantTimeEqual(ATyped.toLower(), AStored.toLower());
        check.NeedsUpgrade = check.Match;
    }
    return check;
}

bool IsSamePassword(const QString& AStored, const QString& ATyped)
{
    return CheckPassword(AStored, ATyped).Match;
}

} // namespace TString

namespace TString {

QString MakePinHash(int AUserIdNumber, const QString& APin)
{
    const QByteArray message = QByteArray::number(AUserIdNumber) + ':' + APin.toUtf8();
    return KeyedPinPrefix
           + QString::fromLatin1(
               QMessageAuthenticationCode::hash(message, PinKey(), QCryptographicHash::Sha256).toHex());
}

QString PasswordTag(const QString& APassword)
{
    const QByteArray key = QCryptographicHash::hash(QByteArrayLiteral("Vendrix password tag\0") + PinKey(),
                                                    QCryptographicHash::Sha256);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(APassword.toUtf8(), key, QCryptographicHash::Sha256).left(1).toHex());
}

bool IsKeyedPinHash(const QString& AStored)
{
    return AStored.startsWith(KeyedPinPrefix) && AStored.size() == KeyedPinPrefix.size() + 64;
}

TPasswordCheck CheckPin(const QString& AStored, int AUserIdNumber, const QString& ATyped)
{
    if (!IsKeyedPinHash(AStored)) {
        TPasswordCheck check = CheckPassword(AStored, ATyped);
        check.NeedsUpgrade = check.Match;
        return check;
    }
    EnsureSodium();
    const QByteArray expected = AStored.toLatin1();
    const QByteArray actual = MakePinHash(AUserIdNumber, ATyped).toLatin1();
    TPasswordCheck check;
    check.Match = actual.size() == expected.size()
                  && sodium_memcmp(actual.constData(), expected.constData(), static_cast<size_t>(actual.size())) == 0;
    return check;
}

} // namespace TString

} // namespace vendrix
