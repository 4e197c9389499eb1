/*
 * Resets a folio identity to its unset values and words it for display, preferring the reservation
 * to the folio number.
 */
#include "folio/store/FolioItem.h"

#include "core/StringFormat.h"

#include <QCoreApplication>

namespace vendrix {

void TFolioItem::Clear()
{
    FolioType = ftNotDefined;
    ReferenceNumber = 0;
    GuestNumber = -1;
    FolioNumber = 0;
    CustomerNumber = 0;
    PkInvoice = -1;
    OwnerHouseNumber = 0;
}

QString TFolioItem::GetIdText() const
{
    // A cleared item has reference 0, so it takes this path and reads "Folio: 0".
    if (ReferenceNumber < 1)
        return QCoreApplication::translate("TFolioItem", "Folio: %1").arg(FolioNumber);
    return QCoreApplication::translate("TFolioItem", "Reference: %1")
        .arg(TString::FormatCompleteNumber(ReferenceNumber, GuestNumber, false, QLatin1Char('/')));
}

} // namespace vendrix
