#include "customers/CustomerFXComponents.h"

#include "data/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace CustomerFXComponents {

TCustomerFX::TCustomerFX(TDbState* AState) : TBaseCustomerFX(AState, QStringLiteral("TCustomerFX"))
{
    // The owned-room column is computed; it gets a definition of its own.
    TableDef()->Add(QStringLiteral("OwnerRoomNumber"), ftInteger, 0, false, true, false, 0, 0);
}

void TCustomerFX::SetActive(bool Value)
{
    if (Value && !Active() && !(HasClient() && Client().Active()))
        BuildStatement();
    TBaseCustomerFX::SetActive(Value);
}

void TCustomerFX::BuildStatement()
{
    TCustomerSearchColumns columns = FColumns;
    columns.LastNameFirst = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0) >= 1;
    const TCustomerSearchSQL sql = TCustomerSearch::QueryStatement(FCriteria, columns);
    ClearSQL(false);
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SetActive"), sql.Select);
    for (int i = 0; i < sql.Conditions.size(); ++i)
        WhereSQL().Add((i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + sql.Conditions.at(i));
    Params().Clear();
    for (const auto& [name, value] : sql.Params)
        Params().Set(name, value);
}

} // namespace CustomerFXComponents
