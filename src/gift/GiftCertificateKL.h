#pragma once
// The gift certificates' display texts: the seven status names, held in one list
// by ordinal that TGiftCertificateRAH reads again when the language changes, and
// the type text of a certificate without a type.

#include "core/Translation.h"

#include <QString>

namespace vendrix {

// "Unknown", "Issued", "Redeemed", "Canceled", "Expired", "Global Redeemed",
// "Partly Redeemed" by ordinal; "Unknown" for a number outside 0 to 6.
QString GiftCertificateStatusText(int AStatus);
// "None".
QString GiftCertificateNoTypeText();
void ReloadGiftCertificateTexts();

class TGiftCertificateRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { ReloadGiftCertificateTexts(); }
};

} // namespace vendrix
