/*
 * Reads economy settings and gives them as checked types; VATValueNumbers splits the slots 0 to 5
 * into two sets that never overlap, chosen by its argument.
 */
#include "folio/store/EconomySMX.h"

#include "core/OrvantaException.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {
// Slot n is found at index n - 1, so the order matters.
constexpr TSetting kVATRates[] = {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5};
} // namespace

TVATValueNumbers& TVATValueNumbers::Include(int ANumber)
{
    if (ANumber < 0 || ANumber > 5)
        throw EOrvantaException(QStringLiteral("TVATValueNumbers"), QStringLiteral("Include"),
                                QStringLiteral("%1 is no VAT rate slot").arg(ANumber));
    FBits |= 1u << ANumber;
    return *this;
}

int TEconomySMX::BookkeepingReport()
{
    return THotelSetupTX::SettingInt(hsBookkeepingReport, 0);
}

TOwnerExtraType TEconomySMX::BudgetExtra()
{
    // A stored number that is not oetOnlyExtraCharge counts as oetAll.
    return THotelSetupTX::SettingInt(hsBudgetExtra, 0) == oetOnlyExtraCharge ? oetOnlyExtraCharge : oetAll;
}

TVATValueNumbers TEconomySMX::VATValueNumbers(bool AVATValueZero)
{
    TVATValueNumbers result;
    if (AVATValueZero)
        result.Include(0);
    for (int n = 1; n <= 5; ++n) {
        const bool zero = THotelSetupTX::SettingFloat(kVATRates[n - 1], 0) == 0.0;
        // With rates 25, 0, 12, 0, 0, false gives slots 1 and 3, and true gives 0, 2, 4 and 5.
        if (zero == AVATValueZero)
            result.Include(n);
    }
    return result;
}

} // namespace vendrix
