/*
 * Signs receipts into a chain, in which each signed text begins with the signature before it, and
 * looks after the key files this needs. Sign reads the receipt, fetches the register's previous
 * signature, builds the text, picks the key version and stores the result with that version, so
 * that PublicKeyPem can later give the matching public key. CurrentKeyVersion is where a key pair
 * comes into being, and its remembered version is shared by the whole process under a lock. Key
 * and OpenSSL failures are raised and not answered as false.
 */
#include "cashbox/fiscal/ReceiptSignature.h"

#include "cashbox/fiscal/EFiscalAuditFX.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "data/DbState.h"
#include "settings/HotelSetupTX.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReceiptSignature");

struct TKeyFree {
    void operator()(EVP_PKEY* AKey) const { EVP_PKEY_free(AKey); }
};
struct TBioFree {
    void operator()(BIO* ABio) const { BIO_free(ABio); }
};
struct TContextFree {
    void operator()(EVP_MD_CTX* AContext) const { EVP_MD_CTX_free(AContext); }
};
struct TKeyContextFree {
    void operator()(EVP_PKEY_CTX* AContext) const { EVP_PKEY_CTX_free(AContext); }
};
using TKey = std::unique_ptr<EVP_PKEY, TKeyFree>;
using TBio = std::unique_ptr<BIO, TBioFree>;

// Callers go on without a check of their own after this, using pointers that would be null, so it
// must not return.
[[noreturn]] void Fail(const QString& AMethod, const QString& AText)
{
    throw EOrvantaException(kClass, AMethod, AText);
}

} // namespace

// Division truncates towards zero, so the whole part carries the sign except when it is 0: -1250
// gives -12 and 50, "-12.50", while -50 gives 0 and 50 and needs the sign put in front, "-0.50".
// Cents are padded to two digits, so 1205 is "12.05".
QString TReceiptSignature::AmountText(qint64 AOre)
{
    const qint64 whole = AOre / 100;
    const qint64 cents = (AOre < 0 ? -AOre : AOre) % 100;
    return QStringLiteral("%1%2.%3")
        .arg(AOre < 0 && whole == 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(cents, 2, 10, QLatin1Char('0'));
}

namespace {

// Copies the bytes out, because the memory belongs to the BIO and goes with it.
QByteArray BioText(BIO* ABio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(ABio, &data);
    return size > 0 ? QByteArray(data, int(size)) : QByteArray();
}

// A missing file gives an empty key and leaves the decision to the caller: PublicKeyPem answers
// empty, Sign raises. A file that is there but cannot be read or parsed raises here.
TKey ReadKey(int AVersion)
{
    QFile file(TReceiptSignature::KeyFile(AVersion));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("ReadKey"), QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    const QByteArray text = file.readAll();
    // The BIO reads from text without copying it, so text must stay declared before it and live
    // longer.
    TBio bio(BIO_new_mem_buf(text.constData(), int(text.size())));
    TKey key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        Fail(QStringLiteral("ReadKey"), QStringLiteral("%1 holds no private key").arg(file.fileName()));
    return key;
}

// A new 1024-bit RSA key pair written for its owner only; an existing file is never
// replaced.
void MakeKey(int AVersion)
{
    std::unique_ptr<EVP_PKEY_CTX, TKeyContextFree> context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* made = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), 1024) <= 0 || EVP_PKEY_keygen(context.get(), &made) <= 0)
        Fail(QStringLiteral("MakeKey"), QStringLiteral("no RSA key could be made"));
    TKey key(made);
    TBio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        Fail(QStringLiteral("MakeKey"), QStringLiteral("the key could not be written as PEM"));
    const QByteArray text = BioText(bio.get());
    const QString name = TReceiptSignature::KeyFile(AVersion);
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        Fail(QStringLiteral("MakeKey"), QStringLiteral("cannot make the folder of %1").arg(name));
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Another process made this version first. Its file stays and the key made here is dropped;
    // Sign reads the key from the file, so both sign with the same one.
    if (fd < 0 && errno == EEXIST)
        return;
    // The mode given to open can still be narrowed by the process's umask; fchmod sets exactly
    // 0600.
    bool written = fd >= 0 && ::fchmod(fd, 0600) == 0;
    written = written && ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    // Kept before close and unlink, which may overwrite errno, so that the message tells the first
    // failure.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!written) {
        // A half-written file would count as a version in HighestFileVersion. Only a file this
        // call created is removed.
        if (fd >= 0)
            ::unlink(path.constData());
        Fail(QStringLiteral("MakeKey"),
             QStringLiteral("cannot write %1: %2").arg(name, QString::fromLocal8Bit(std::strerror(error))));
    }
}

// The highest version of a key file in the folder; 0 when there is none.
int HighestFileVersion()
{
    // Versions are compared as numbers, so 10 is above 9; names with anything before or after the
    // pattern do not count.
    static const QRegularExpression pattern(QStringLiteral("^receipt-signing-(\\d+)\\.pem$"));
    int highest = 0;
    for (const QString& name : QDir(TReceiptSignature::KeyFolder()).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

} // namespace

QString TReceiptSignature::SignedText(const QString& APrevious, const QDateTime& AWhen, const QString& ANr,
                                      qint64 AAmountInOre, qint64 AAmountExOre)
{
    // Example: no previous signature, number 17, 12500 and 10000 øre give
    // "0;2024-05-01;09:30:00;17;125.00;100.00". A change of any character or of the order makes
    // signatures over the old form fail to verify.
    return QStringList{APrevious.isEmpty() ? QStringLiteral("0") : APrevious,
                       AWhen.date().toString(QStringLiteral("yyyy-MM-dd")),
                       AWhen.time().toString(QStringLiteral("hh:mm:ss")),
                       ANr,
                       AmountText(AAmountInOre),
                       AmountText(AAmountExOre)}
        .join(QLatin1Char(';'));
}

QString TReceiptSignature::KeyFolder()
{
    return QFileInfo(TCipherKeys::KeyFilePath()).absolutePath();
}

QString TReceiptSignature::KeyFile(int AVersion)
{
    return QDir(KeyFolder()).filePath(QStringLiteral("receipt-signing-%1.pem").arg(AVersion));
}

int TReceiptSignature::CurrentKeyVersion(TDbState* AState)
{
    // The version this process signs with, while its key file is there: the
    // stored versions are read again only when it has gone.
    static std::mutex lock;
    static QString knownFile;
    static int known = 0;
    std::lock_guard guard(lock);
    // The path is compared as well as the version, so a changed key folder is noticed.
    if (known > 0 && knownFile == KeyFile(known) && QFileInfo::exists(knownFile))
        return known;
    const int inFolder = HighestFileVersion();
    const int stored = TEFiscalAuditFX::HighestKeyVersion(AState);
    // With version 2 in the folder and 2 stored, 2 signs. With 1 in the folder and 3 stored,
    // version 4 is made, so that no number ever stands for two keys; with neither, version 1.
    if (inFolder > 0 && inFolder >= stored) {
        known = inFolder;
        knownFile = KeyFile(known);
        return inFolder;
    }
    // No key yet, or the key the database last signed with is gone: a new version.
    const int version = std::max(inFolder, stored) + 1;
    MakeKey(version);
    // Remembered only after MakeKey returned, so a failure leaves the old values and the next call
    // tries again.
    known = version;
    knownFile = KeyFile(known);
    return version;
}

QByteArray TReceiptSignature::PublicKeyPem(int AVersion)
{
    // The file holds the private key; only its public half is written out.
    const TKey key = ReadKey(AVersion);
    if (!key)
        return {};
    TBio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1)
        Fail(QStringLiteral("PublicKeyPem"), QStringLiteral("the public key could not be written as PEM"));
    return BioText(bio.get());
}

bool TReceiptSignature::Required()
{
    return THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
}

bool TReceiptSignature::Sign(TDbState* AState, int APkInvoice)
{
    const TSaftReceipt receipt = TEFiscalAuditFX::Receipt(APkInvoice, AState);
    // A pre-bill is no sale: it is the journal's pro-forma event, outside the chain.
    if (receipt.FiscalKey <= 0 || receipt.Marking.isEmpty() || !receipt.Signature.isEmpty() || receipt.ReceiptType == 0)
        return false;
    const QString last = TEFiscalAuditFX::PreviousSignature(AState, receipt.Marking, receipt.FiscalKey);
    const QByteArray text =
        SignedText(last, receipt.Created, receipt.BillNumber, receipt.AmountIn(), receipt.AmountEx()).toUtf8();

    const int version = CurrentKeyVersion(AState);
    // The file can vanish after its version was chosen, so an empty key is still possible here.
    const TKey key = ReadKey(version);
    if (!key)
        Fail(QStringLiteral("Sign"), QStringLiteral("the signing key %1 is missing").arg(KeyFile(version)));
    std::unique_ptr<EVP_MD_CTX, TContextFree> context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyContext = nullptr;
    size_t size = 0;
    // This first EVP_DigestSign, without a buffer, only asks for the size: 128 bytes for a
    // 1024-bit key. keyContext belongs to context and is not freed separately.
    if (!context || EVP_DigestSignInit(context.get(), &keyContext, EVP_sha1(), nullptr, key.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) <= 0
        || EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(text.constData()),
                          size_t(text.size()))
               != 1)
        Fail(QStringLiteral("Sign"), QStringLiteral("the receipt could not be signed"));
    QByteArray signature(int(size), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()))
        != 1)
        Fail(QStringLiteral("Sign"), QStringLiteral("the receipt could not be signed"));
    // The second call sets size to the length really written, which may be below the size asked
    // for.
    signature.resize(int(size));

    return TEFiscalAuditFX::StoreSignature(AState, receipt.FiscalKey, QString::fromLatin1(signature.toBase64()),
                                           QString::number(version));
}

} // namespace vendrix
