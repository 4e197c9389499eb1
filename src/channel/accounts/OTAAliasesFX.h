#pragma once
// The channel code mappings (OTAAliases): one channel code of one kind for one
// requestor, standing for a local key (a room type, a product, a country, ...).

#include "customers/services/ChannelAccountService.h"
#include "schema/fx/BaseOTAAliasesFX.h"

#include <QString>

namespace vendrix {

class TDbState;

class TOTAAliasesFX : public TBaseOTAAliasesFX {
public:
    explicit TOTAAliasesFX(TDbState* AState = nullptr);

    // The local key of the channel code AAlias of the kind for the requestor; with
    // AReference -1 any reference, else only rows of that reference (0: the
    // ordinary mappings, also those whose reference is empty). -1 when unmapped.
    // The first row by PK_ID wins when several match.
    static int OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int ARequestorID, int AReference);
};

} // namespace vendrix
