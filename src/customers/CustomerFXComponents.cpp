/*
 * Turns the stored criteria and column choices into the query's statement just before the base
 * class opens it.
 */
#include "customers/CustomerFXComponents.h"

#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace CustomerFXComponents {

TCustomerFX::TCustomerFX(TDbState* AState) : TBaseCustomerFX(AState, QStringLiteral("TCustomerFX"))
{
    // The owned-room column is computed; it gets a definition of its own.
    TableDef()->Add(QStringLiteral("OwnerRoomNumber"), ftInteger, 0, false, true, false, 0, 0);
}

void TCustomerFX::SetActive(bool AValue)
{
    // Closing, or activating a query that is already open, leaves the statement as it is.
    if (AValue && !Active() && !(HasClient() && Client().Active()))
        BuildStatement();
    TBaseCustomerFX::SetActive(AValue);
}

void TCustomerFX::BuildStatement()
{
    // Works on a copy, so name order and key ranges are determined afresh at each build and
    // FColumns keeps only the caller's choices.
    TCustomerSearchColumns columns = FColumns;
    columns.LastNameFirst = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0) >= 1;
    columns.KeyRanges = TextInCodePointOrder();
    TCustomerSearch::QueryStatement(FCriteria, columns).Apply(*this, QStringLiteral("SetActive"));
}

} // namespace CustomerFXComponents

} // namespace vendrix
