#pragma once
// Physical removal of a folio's postings (for cancelled bills and abandoned
// products): the rows of a posting on one folio with their kitchen-statement
// links, posting links and cash box relations. Written through the owners'
// query classes on the caller's state; the caller's unit of work decides.

#include <QString>

namespace vendrix {

class TDbState;

// What an entry's number is: rdkInvoice a bill (PkInvoice), rdkProduct a product
// link (ProductWareLinkNumber), rdkTransaction a line (its posting is removed),
// rdkPosting a global transaction number.
enum TRealDeleteKind { rdkPosting, rdkInvoice, rdkProduct, rdkTransaction };

struct TRealDeleteEntry {
    TRealDeleteKind Kind = rdkPosting;
    int Number = 0;
};

class TFolioLineRemoverFX {
public:
    // The rows removed of the folio (0 when the entry names none there); a
    // database failure passes on. Bills are not handled here.
    static int Remove(TDbState* AState, TRealDeleteKind AKind, int ANumber, int AFolioNumber);
};

} // namespace vendrix
