#pragma once
// The identity of a folio to open or find: by folio number, or by the
// reservation and guest it belongs to.

#include "types/FolioType.h"

#include <QString>
#include <vector>

namespace vendrix {

struct TFolioItem {
    QString CallFunction;
    TFolioType FolioType = ftNotDefined;
    int ReferenceNumber = 0;
    int GuestNumber = -1;
    int FolioNumber = 0;
    int CustomerNumber = 0;
    int PkInvoice = -1;
    int OwnerHouseNumber = 0;

    // Back to no folio; CallFunction stays.
    void Clear();
    // "Folio: 17" without a reservation, else "Reference: 1234/1".
    QString GetIdText() const;
};

using TFolioItemArray = std::vector<TFolioItem>;

} // namespace vendrix
