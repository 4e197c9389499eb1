#pragma once
// The history of a rate product (table ProductLog): one entry per event with the
// moment, the user, its kind and a free text. Only the currency repricing writes
// entries here (pltExchangeRate).

#include "schema/fx/BaseProductLogFX.h"

namespace vendrix {

enum TProductLogType { pltCreate = 0, pltChanged = 1, pltExchangeRate = 2 };

class TProductLogFX : public TBaseProductLogFX {
public:
    explicit TProductLogFX(TDbState* AState = nullptr);

    // One entry on the caller's unit of work, dated with the system date and the
    // server's time of day.
    static void Add(TDbState* AState, int AProductNumber, int AUserIDNumber, TProductLogType AProductLogType,
                    const QString& ADescription);
    // The product's entries of the kind with the user's login code
    // (UserIDCode), newest first; an entry whose user is gone is not listed.
    void SelectForProductView(int AProductNumber, TProductLogType ALogType);
};

} // namespace vendrix
