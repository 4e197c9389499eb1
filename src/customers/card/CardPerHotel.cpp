/*
 * Records which values the user changed, so that a save can copy just those. Controls are
 * registered with a key, and RegisterChange uses the key to decide where a change is noted:
 * products and discounts in the record of the chosen hotel, agreements on the control itself.
 * Hotels must be added before their product or discount changes can be recorded.
 */
#include "customers/card/CardPerHotel.h"

#include <QVariant>

namespace vendrix {

bool TCustomerChangesPerHotel::GetChange(int AKind, int AColumn) const
{
    if (AColumn < 0 || AColumn >= CardProductColumnCount || AKind < 0 || AKind >= CardProductKindCount)
        return false;
    // The array is indexed by column first, the reverse of the parameter order.
    return FChanges[AColumn][AKind];
}

void TCustomerChangesPerHotel::SetChange(int AKind, int AColumn, bool AValue)
{
    if (AColumn < 0 || AColumn >= CardProductColumnCount || AKind < 0 || AKind >= CardProductKindCount)
        return;
    FChanges[AColumn][AKind] = AValue;
}

TCustomerChangesPerHotel* TCustomerChangesPerHotelList::GetCustomerChangesPerHotelByHotelNumber(int AHotelNumber) const
{
    for (const auto& item : FItems)
        if (item->HotelNumber() == AHotelNumber)
            return item.get();
    return nullptr;
}

void TCustomerChangesPerHotelList::AddHotel(int AHotelNumber)
{
    // Lookup by number stops at the first match, so each hotel is to be added once.
    FItems << std::make_shared<TCustomerChangesPerHotel>(AHotelNumber);
}

void TCustomerChangesPerHotelList::RegisterControl(QObject* ACtrl, QObject* AImage, int AKey)
{
    FControls << std::make_shared<TCustomerChangesPerHotelHelper>(ACtrl, AImage, AKey);
}

bool TCustomerChangesPerHotelList::AgreementChanged(TCardAgreement AAgreement) const
{
    // Several controls may share an agreement, and one changed control is enough. Key 805 less 800
    // is 5, caLedgerType.
    for (const auto& control : FControls)
        if (control->IsAgreement() && control->Key - AgreementKeyBase == AAgreement && control->Ctrl
            && control->Ctrl->property("Tag").toInt() == 100)
            return true;
    return false;
}

TCustomerChangesPerHotelHelper* TCustomerChangesPerHotelList::RegisterChange(int AHotelNumber, QObject* ACtrl)
{
    if (Locked)
        return nullptr;
    TCustomerChangesPerHotelHelper* entry = nullptr;
    for (const auto& control : FControls)
        if (control->Ctrl == ACtrl) {
            entry = control.get();
            break;
        }
    if (!entry)
        return nullptr;
    TCustomerChangesPerHotel* hotel = GetCustomerChangesPerHotelByHotelNumber(AHotelNumber);
    if (entry->IsProduct()) {
        if (!hotel)
            return nullptr;
        // The key holds both parts: 17 is column 2 (17 / 8) and kind 1 (17 % 8).
        hotel->SetProductChange(entry->Key, true);
    } else if (entry->IsAgreement()) {
        ACtrl->setProperty("Tag", 100);
    } else {
        if (!hotel)
            return nullptr;
        // Discount keys start at 8 x 200, so 1603 is kind 3; a kind above 5 throws
        // std::out_of_range.
        hotel->SetDiscountChange(entry->Key - 8 * AgreementKeyLimit, true);
    }
    entry->Marked = true;
    return entry;
}

} // namespace vendrix
