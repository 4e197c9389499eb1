#pragma once
// The producer of the purchase message (OTA_PurchaseItem): a billed folio or
// invoice goes to every channel account that collects purchases
// (PurchaseItemSend), one outbox posting each, in a unit of work of its own; the
// outbox sender delivers them after its commit. With hsDirectServiceAsynchronous
// off PostOTASchema waits for them up to the direct service's time-outs.

#include "types/FolioType.h"

#include <QList>
#include <QString>

namespace vendrix {

class TOTAPurchaseItemUpdate {
public:
    TOTAPurchaseItemUpdate();

    // True when there was no account, or every message reached the channel (at
    // once when sending asynchronously).
    bool PostOTASchema(TFolioType AFolioType, int AFolioNumber, int APkInvoice, int AAddressNumber);
    int AccountCount() const { return int(FHotelCodes.size()); }
    const QList<int>& Postings() const { return FPostings; }

private:
    QStringList FHotelCodes;
    QList<int> FPostings;
};

} // namespace vendrix
