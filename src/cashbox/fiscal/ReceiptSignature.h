#pragma once
// The signature of each receipt of a cash register, as the Norwegian cash register
// rules ask: RSA-SHA1 (PKCS#1 v1.5) over
// "previous signature;transDate;transTime;nr;transAmntIn;transAmntEx" (dates
// YYYY-MM-DD, times HH:MM:SS, amounts with two decimals and a point; "0" before the
// first receipt of the register), Base64. It is made with the receipt's fiscal row,
// in the receipt's unit of work, and stored on that row (Signature, KeyVersion);
// the chain runs per register marking in the order the fiscal rows were made.
//
// The key pair is the installation's own: a 1024-bit RSA key made at first need in
// the key folder beside cipher.ini (receipt-signing-<version>.pem, readable and
// writable by its owner only), never one built into the program. The highest
// version found there signs; when the database has signed with a version whose
// file is gone, the next key gets a new version: old receipts are never signed again.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

class TReceiptSignature {
public:
    // The signed text.
    static QString SignedText(const QString& APrevious, const QDateTime& AWhen, const QString& ANr, qint64 AAmountInOre,
                              qint64 AAmountExOre);
    // An amount in øre as the file and the signed text write it: "-12.50".
    static QString AmountText(qint64 AOre);
    // The folder of the signing keys: that of TCipherKeys::KeyFilePath().
    static QString KeyFolder();
    static QString KeyFile(int AVersion);
    // The version that signs now, making the key pair first when there is none
    // (or when the database names a newer version than the folder holds).
    // Raises EOrvantaException when no key can be read or made.
    static int CurrentKeyVersion(TDbState* AState);
    // The public key of the version as PEM (SubjectPublicKeyInfo); empty without
    // its key file.
    static QByteArray PublicKeyPem(int AVersion);
    // Whether the till signs its receipts: in the Norwegian fiscal mode.
    static bool Required();
    // Signs the receipt's fiscal row in the caller's unit of work; false when the
    // receipt has no fiscal row, is signed already or is a pre-bill. Raises on a key or database
    // failure, so the receipt's unit is not committed unsigned.
    static bool Sign(TDbState* AState, int APkInvoice);
};

} // namespace vendrix
