/*
 * Holds a guest's PayTV ticks between the read and the card's save. Load builds the fixed list of
 * types and lays the stored rows over it, the setters change it and set FChanged, and Save
 * replaces the customer's rows when FChanged is set. The constructor registers both Save and the
 * step that clears FChanged after the save.
 */
#include "customers/card/CardPayTV.h"

#include "customers/card/CustomerCardXX.h"
#include "schema/fx/BaseCustomerPayTVFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The VIP mark is the mere presence of a row of this type; its two flags are not read.
constexpr int kVIPType = 0;
constexpr int kFirstType = 1;
constexpr int kLastType = 3;

} // namespace

TCardPayTVXX::TCardPayTVXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsPayTV, [this](TCardSaveContext& AContext) { Save(AContext); });
    // Written once committed; a save rolled back writes them again next time.
    FCard.AddAfterSave([this](const TCardSaveContext&) { FChanged = false; });
}

bool TCardPayTVXX::Applies() const
{
    return FCard.CustomerType == ctGuest && THotelSetupTX::SettingBool(hsPayTVAdvancedEnabled, 0);
}

void TCardPayTVXX::Load(TDbState* AState)
{
    FTypes.clear();
    // Every type gets an entry first, so a type without a row shows unticked and the index type -
    // 1 used below exists, type 3 being entry 2.
    for (int type = kFirstType; type <= kLastType; ++type)
        FTypes.push_back({type, false, false});
    FVIP = false;
    if (!FCard.NewCustomer) {
        TBaseCustomerPayTVFX rows(AState);
        rows.Properties().SetFK_Customer(FCard.CustomerNumber);
        rows.Open();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int type = rows.Properties().Type_();
            if (type == kVIPType)
                FVIP = true;
            else if (type >= kFirstType && type <= kLastType)
                FTypes[type - kFirstType] = {type, rows.Properties().Watchable(), rows.Properties().Charge()};
        }
    }
    FLoaded = true;
    FChanged = false;
}

bool TCardPayTVXX::Editable() const
{
    // Before Load there are no entries to edit, and Load would overwrite an earlier VIP edit.
    return FLoaded && !FCard.ReadOnly();
}

void TCardPayTVXX::SetVIP(bool AValue)
{
    if (!Editable() || FVIP == AValue)
        return;
    FVIP = AValue;
    FChanged = true;
    FCard.SetSomethingChange(true);
}

void TCardPayTVXX::SetWatchable(int ARow, bool AValue)
{
    // ARow counts from 0, so row 0 is type 1.
    if (!Editable() || ARow < 0 || ARow >= FTypes.size() || FTypes[ARow].Watchable == AValue)
        return;
    FTypes[ARow].Watchable = AValue;
    FChanged = true;
    FCard.SetSomethingChange(true);
}

void TCardPayTVXX::SetCharge(int ARow, bool AValue)
{
    // Charge is kept independently of Watchable; neither setter touches the other flag.
    if (!Editable() || ARow < 0 || ARow >= FTypes.size() || FTypes[ARow].Charge == AValue)
        return;
    FTypes[ARow].Charge = AValue;
    FChanged = true;
    FCard.SetSomethingChange(true);
}

QString TCardPayTVXX::TypeText(int AType)
{
    return QCoreApplication::translate("TCustomerCardXX", "PayTV %1").arg(AType);
}

void TCardPayTVXX::Save(TCardSaveContext& AContext)
{
    if (!FChanged || FCard.ReadOnly())
        return;
    // The customer's rows become the VIP mark and the ticked types.
    TBaseCustomerPayTVFX old(AContext.State);
    old.Properties().SetFK_Customer(AContext.CustomerNumber);
    // The old rows must go before the inserts, or the delete for this customer would take the new
    // rows too.
    old.Delete();
    old.ExecSQL();
    const auto insert = [&](int AType, bool AWatchable, bool ACharge) {
        TBaseCustomerPayTVFX row(AContext.State);
        row.Insert();
        row.Properties().SetFK_Customer(AContext.CustomerNumber);
        row.Properties().SetType_(AType);
        row.Properties().SetWatchable(AWatchable);
        row.Properties().SetCharge(ACharge);
        row.ExecSQL();
    };
    if (FVIP)
        insert(kVIPType, false, false);
    // A type with neither flag needs no row, as Load shows it unticked anyway. With only Charge
    // ticked, type 2 is stored as (2, false, true).
    for (const TCardPayTVType& type : FTypes)
        if (type.Watchable || type.Charge)
            insert(type.Type, type.Watchable, type.Charge);
}

} // namespace vendrix
