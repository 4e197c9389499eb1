/*
 * Keeps the translated status names in one process-wide list, filled on first use and replaced as
 * a whole on reload. Lookups and the reload share a mutex, so a lookup sees either the old list or
 * the new one.
 */
#include "gift/GiftCertificateKL.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace vendrix {

namespace {

// The position is the status ordinal, so the order must not change; entry 0 also serves every
// number out of range.
const char* const kStatusNames[] = {
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Unknown"),
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Issued"),
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Redeemed"),
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Canceled"),
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Expired"),
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Global Redeemed"),
    QT_TRANSLATE_NOOP("TGiftCertificateKL", "Partly Redeemed"),
};

struct TTexts {
    QMutex Lock;
    QStringList Names;
    void Load()
    {
        // Translating into a local list first keeps the time under the lock short.
        QStringList names;
        for (const char* name : kStatusNames)
            names << QCoreApplication::translate("TGiftCertificateKL", name);
        QMutexLocker guard(&Lock);
        Names = names;
    }
};

TTexts& Texts()
{
    static TTexts texts;
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

} // namespace

QString GiftCertificateStatusText(int AStatus)
{
    TTexts& texts = Texts();
    QMutexLocker guard(&texts.Lock);
    return AStatus >= 0 && AStatus < texts.Names.size() ? texts.Names[AStatus] : texts.Names[0];
}

QString GiftCertificateNoTypeText()
{
    return QCoreApplication::translate("TGiftCertificateKL", "None");
}

void ReloadGiftCertificateTexts()
{
    Texts().Load();
}

} // namespace vendrix
