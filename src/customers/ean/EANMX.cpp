/*
 * Checks one entered EAN number against the length limits of the hotel settings and tells the
 * dialog whether to keep it. A wrong length ends in Refuse, which shows the limits and asks for
 * the focus; an empty number is questioned only when the e-invoice is forced.
 */
#include "customers/ean/EANMX.h"

#include "core/Dialog.h"
#include "core/Validation.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

bool Refuse(bool& ARefocus, int AMin, int AMax)
{
    TDialog::MessageDLGCenter(
        nullptr,
        QCoreApplication::translate("TEANMX", "Invalid Range\r\nValid values hold between %1 and %2 ciphers")
            .arg(AMin)
            .arg(AMax),
        mtError, {mbOK});
    ARefocus = true;
    return false;
}

} // namespace

bool TEANMX::ValidateEANWrapper(bool& ARefocus, const QString& AEAN, bool AEInvoiceForced, QString& ANormalised)
{
    ARefocus = false;
    const int low = THotelSetupTX::GetEInvoiceIdMinLength();
    const int high = THotelSetupTX::GetEInvoiceIdMaxLength();
    QString number = AEAN;
    // An empty number that is not forced passes every check below and is accepted as empty.
    bool result = true;
    if (AEInvoiceForced && THotelSetupTX::GetEInvoiceCountry() == 1) {
        if (!TString::ValidateEAN(number, low, high, true))
            return Refuse(ARefocus, low, high);
    } else if (AEInvoiceForced && number.isEmpty()) {
        const int answer = TDialog::MessageDLGCenter(
            nullptr,
            QCoreApplication::translate(
                "TEANMX", "Do you wish to set Bill Device as E-invoice without specifying any EAN-number?"),
            mtConfirmation, {mbYes, mbNo});
        // Anything but Yes refuses the number, without the range message.
        if (answer != mrYes) {
            ARefocus = true;
            result = false;
        }
    }
    // This also checks the number after the country 1 branch has worked on it.
    if (!number.isEmpty() && !TString::ValidEANNumber(number, low, high))
        return Refuse(ARefocus, low, high);
    ANormalised = number;
    return result;
}

} // namespace vendrix
