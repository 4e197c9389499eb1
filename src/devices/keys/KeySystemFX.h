#pragma once
// The key systems of the hotels (table KeySystem): each row's Number is the
// system (0 key card, 1 Roger, 2 Tesa, 3 TimeLox) and KeyName its display name.
// The lists are in-memory row sets positioned on their first row; the pick
// lists' pseudo rows (none, empty, default, all) come first when asked for.

#include "data/sets/DataSet.h"
#include "data/sets/DataSetHelpers.h"
#include "schema/fx/BaseKeySystemFX.h"

#include <QList>
#include <memory>

namespace vendrix {

class TKeySystemFX : public TBaseKeySystemFX {
public:
    explicit TKeySystemFX(TDbState* AState = nullptr);

    // "Key card", "Roger", "Tesa", "TimeLox"; empty for another number.
    static QString KeyName(int ANumber);

    // A reservation guest's code of the kind ACode names (0 guest type, 1 point
    // of sale, 2 purpose, 3 market segment) and that code's Roger add-key action
    // (-1 when the code is in no code table or has none); false without the guest.
    static bool RogerAddKeyAction(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACode, int& AValue,
                                  int& AAction);

    // Every key system: KeySystemID, Number, SystemName, KeyName.
    TRowSet& LoadAll(const QList<TExtQueryAsStringsType>& ATypes = {});
    // The key systems linked to hotels, one row per hotel, with its HotelNumber.
    TRowSet& LoadForDropdown(const QList<TExtQueryAsStringsType>& ATypes = {});
    // The set-up's list: KeySystemID, Number, SystemName and an empty
    // HotelCustomerNumberCSV that the set-up fills.
    TRowSet& SelectForSetup();
    TRowSet& Rows() { return *FRows; }

    // The process-wide list, loaded again with LoadAll on every call.
    static TKeySystemFX& Shared(const QList<TExtQueryAsStringsType>& ATypes = {});

private:
    TRowSet& Load(const QString& AStatement, bool AWithHotel, const QList<TExtQueryAsStringsType>& ATypes);

    std::unique_ptr<TRowSet> FRows;
};

} // namespace vendrix
