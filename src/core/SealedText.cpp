/*
 * Sealing and opening mirror each other: both derive the key through PurposeKey and use the same
 * byte layout of nonce, tag and ciphertext, so a text opens only with the purpose and the
 * installed key it was sealed with. Between calls nothing is kept but the outcome of libsodium's
 * initialisation; the derived key is made anew each time and wiped after use.
 */
#include "core/SealedText.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"

#include <sodium.h>

namespace vendrix {

namespace {

const QString kPrefix = QStringLiteral("$sb1$");
// 24 bytes of nonce and 16 of tag: the 40 bytes a sealed text has beyond its UTF-8.
constexpr qsizetype kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

void EnsureSodium()
{
    // Runs once, even when threads arrive together. sodium_init gives 1 when the library was
    // already set up, so only a negative result is a failure; it is remembered, and later calls
    // throw again.
    static const int ready = sodium_init();
    if (ready < 0)
        throw EOrvantaException(QStringLiteral("TSealedText"), QStringLiteral("Init"),
                                QStringLiteral("libsodium could not be initialised"));
}

// BLAKE2b of the purpose keyed with a digest of the installation's current key:
// each purpose has a key of its own, and none is worth anything without the key
// file.
QByteArray PurposeKey(const char* APurpose)
{
    const QByteArray keyText = TCipherKeys::Installed().Current.toUtf8();
    unsigned char master[crypto_generichash_KEYBYTES];
    crypto_generichash(master, sizeof master, reinterpret_cast<const unsigned char*>(keyText.constData()),
                       static_cast<unsigned long long>(keyText.size()), nullptr, 0);
    // The explicit zero byte is part of the literal's size and separates the fixed label from the
    // purpose.
    const QByteArray label = QByteArrayLiteral("Vendrix sealed text\0") + QByteArray(APurpose);
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(key.data()), static_cast<size_t>(key.size()),
                       reinterpret_cast<const unsigned char*>(label.constData()),
                       static_cast<unsigned long long>(label.size()), master, sizeof master);
    sodium_memzero(master, sizeof master);
    return key;
}

} // namespace

bool IsSealedText(const QString& AStored)
{
    return AStored.startsWith(kPrefix);
}

qsizetype SealedTextLength(const QString& APlain)
{
    if (APlain.isEmpty())
        return 0;
    // Counted in UTF-8 bytes, not characters: "abc" gives 3 + 40 = 43 bytes, which base64 turns
    // into 15 groups of 4 = 60, and the prefix's 5 make 65.
    const qsizetype bytes = APlain.toUtf8().size() + kOverhead;
    return kPrefix.size() + (bytes + 2) / 3 * 4;
}

QString SealText(const QString& APlain, const char* APurpose)
{
    if (APlain.isEmpty())
        return QString();
    EnsureSodium();
    QByteArray key = PurposeKey(APurpose);
    const QByteArray plain = APlain.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    // Puts the tag and the ciphertext right behind the nonce, which is stored readable because
    // opening needs it.
    crypto_secretbox_easy(
        nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
        static_cast<unsigned long long>(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> OpenSealedText(const QString& AStored, const char* APurpose)
{
    // An empty stored text also ends here, so the caller gets nothing for it, not an empty text.
    if (!IsSealedText(AStored))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(AStored.mid(kPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // With fewer than 40 bytes the size of plain below would be negative; exactly 40 passes.
    if (!decoded || decoded.decoded.size() < kOverhead)
        return std::nullopt;
    EnsureSodium();
    QByteArray key = PurposeKey(APurpose);
    const QByteArray& sealed = decoded.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray plain(sealed.size() - kOverhead, Qt::Uninitialized);
    const int opened = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(sealed.size() - crypto_secretbox_NONCEBYTES), nonce,
        reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    if (opened != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace vendrix
