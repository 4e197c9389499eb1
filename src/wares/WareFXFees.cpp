// The fee, provision, gift-certificate, tax-group and bonus wares of TWareFX.

#include "wares/WareFX.h"

#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"
#include "wares/SharedList.h"

namespace vendrix {

namespace {

// The columns of the fee and provision selections.
const QString kFeeColumns = QStringLiteral(
    " SELECT Ware.WareNumber, Ware.WareGroupNumber, Ware.SortNumber, Ware.WareName, Ware.Price, Ware.PriceInPercent,"
    " Ware.DiscountValue, WG.SortNumber AS WaregroupsSortNumber, WG.Payment AS WaregroupsPayment");

} // namespace

void TWareFX::SetNullWare(bool AProvision)
{
    // OpenFee reads without the client, so there may be none to close.
    if (HasClient())
        Client().Close();
    Close();
    SetAsInteger(QStringLiteral("WareNumber"), -1);
    SetAsCurrency(QStringLiteral("Price"), TCurrency());
    SetAsInteger(QStringLiteral("WareGroupNumber"), -1);
    if (AProvision) {
        SetAsString(QStringLiteral("WareName"), QString());
        SetAsInteger(QStringLiteral("SortNumber"), -1);
        SetAsInteger(QStringLiteral("WaregroupsSortNumber"), -1);
    }
}

// A sort number of zero or below leaves the sort condition out and selects all active wares of the
// group type. Earlier conditions on the object are cleared, so further ones must be added after
// this call.
void TWareFX::SelectByWaregroupTypeAndSort(TWareGroupType AWareGroupType, int ASortNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByWaregroupTypeAndSort"), kFeeColumns + QStringLiteral(" FROM Ware"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Waregroups WG ON WG.WareGroupNumber = Ware.WareGroupNumber"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND (WG.Payment = %1)").arg(int(AWareGroupType)));
    if (ASortNumber > 0)
        WhereSQL().Add(QStringLiteral("AND (Ware.SortNumber = %1)").arg(ASortNumber));
    SelectOnlyActive();
}

void TWareFX::OpenFee(int ASortNumber)
{
    // A former null ware's values are criteria: they go before the new selection.
    Close();
    ClearValues(true);
    SelectByWaregroupTypeAndSort(wgtFee, ASortNumber);
    Open();
    if (IsEmpty())
        SetNullWare(false);
}

// Sort number 0 puts every active fee in the list. Unlike OpenFee, it sets no null ware when there
// are none, so the list can be empty.
TWareFX& TWareFX::SharedFee()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedFee"), [](TWareFX& list) {
        list.SelectByWaregroupTypeAndSort(wgtFee, 0);
        list.Client().Open();
    });
}

void TWareFX::SelectCancellationFee()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCancellationFee"),
                    QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, Ware.Price, Ware.PriceInPercent FROM Ware"));
    // The cancellation fee is recognised by position: the ware with sort number 1 in a fee group.
    // The remaining conditions belong to the ON clause too, which for an inner join filters just
    // as WHERE would, and they require both ware and group to be active.
    SelectSQL().Add(QStringLiteral(" INNER JOIN Waregroups WareGroups ON Ware.WareGroupNumber = WareGroups.WareGroupNumber"
                                   " AND Ware.SortNumber = 1 AND WareGroups.Payment = %1 ")
                        .arg(int(wgtFee))
                    + WareActiveCondition() + QLatin1Char(' ') + WareGroupActiveCondition());
}

TWareFX& TWareFX::SharedCancellationFee()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedCancellationFee"), [](TWareFX& list) {
        list.SelectCancellationFee();
        list.Client().Open();
    });
}

// Reaches the hotels through the departments: ware, department link of type 1, department, then
// the customer record standing for that hotel. A ware linked to departments of two hotels gives a
// row for each, and a ware without such a link gives none.
void TWareFX::SelectByWaregroupTypeForHotels(TWareGroupType AWareGroupType, TWareTypeWareSet AWareTypeWareSet)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByWaregroupTypeForHotels"),
                    kFeeColumns + QStringLiteral(", HC.CustomerNumber, HC.LastName FROM Ware"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Waregroups WG ON WG.WareGroupNumber = Ware.WareGroupNumber"
                                   " AND WG.Payment = %1")
                        .arg(int(AWareGroupType)));
    SelectSQL().Add(QStringLiteral("  INNER JOIN WareDepartmentsXtab WDX ON WDX.WareNumber = Ware.WareNumber AND WDX.Type = 1"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Departments D ON D.PK_Department = WDX.FK_Department"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Customer HC ON D.HotelNumber = HC.HotelNumber AND ")
                    + HotelKindCondition(QStringLiteral("HC")));
    // Has to precede SearchByType and SelectOnlyActive, whose conditions it would wipe out.
    WhereSQL().Clear();
    SearchByType(AWareTypeWareSet);
    SelectOnlyActive();
}

void TWareFX::OpenProvision(TWareTypeWareSet AWareTypeWareSet)
{
    Client().Close();
    Close();
    ClearValues(true);
    AddParamColumn(QStringLiteral("SortNumber"), QStringLiteral("WaregroupsSortNumber"));
    SelectByWaregroupTypeForHotels(wgtProvision, AWareTypeWareSet);
    Client().Open();
    // The rows were opened through the client, so it is the client that is tested, not the object
    // itself as in OpenFee.
    if (Client().IsEmpty())
        SetNullWare(true);
}

TWareFX& TWareFX::SharedProvision()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedProvision"),
                                    [](TWareFX& list) { list.OpenProvision({wtDiscount}); });
}

// Differs from SharedProvision only in passing an empty type set. The separate key keeps the two
// lists apart.
TWareFX& TWareFX::SharedProvisionAll()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedProvisionAll"),
                                    [](TWareFX& list) { list.OpenProvision({}); });
}

// With the setting off, the answer is disabled and no provision is read. With it on, the shared
// discount provision decides: the null ware's number -1 gives illegal, a real ware number gives
// enabled.
TWareDiscountStatus TWareFX::WareDiscountStatus()
{
    if (!THotelSetupTX::SettingBool(hsDiscountAsNettoPrice, 0))
        return wdsDisabled;
    return SharedProvision().GetAsInteger(QStringLiteral("WareNumber")) < 1 ? wdsIllegal : wdsEnabled;
}

void TWareFX::SelectOnlyGiftCertificateWare()
{
    // A NULL type fails this comparison as well, so wares without a type are left out.
    WhereSQL().Add(QStringLiteral("AND FK_GiftTokenTypeId > 0"));
}

TWareFX& TWareFX::SharedGiftCertificate()
{
    return ReopenedList(QStringLiteral("TWareFX.SharedGiftCertificate"),
                        [](TWareFX& list) { list.SelectOnlyGiftCertificateWare(); });
}

void TWareFX::SelectTaxGroup()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTaxGroup"),
                    QStringLiteral(" SELECT W.WareNumber, A.FkAccountVatGroup FROM Ware W"));
    // The inner join leaves out wares whose result account is not found in Accounts.
    SelectSQL().Add(QStringLiteral("  INNER JOIN Accounts A ON A.AccountNumber = W.ResultAccountNumber"));
}

TWareFX& TWareFX::SharedTaxGroup()
{
    return ReopenedList(QStringLiteral("TWareFX.SharedTaxGroup"), [](TWareFX& list) { list.SelectTaxGroup(); });
}

int TWareFX::GetBonusSystemPaymentId()
{
    return THotelSetupTX::SettingInt(hsBonusSystemPaymentId, 0);
}

TCurrency TWareFX::GetBonusPointsPlusTotal(int APieces, TCurrency ABonusPointRatio) const
{
    // Points set on the ware itself win over the ratio. With 2 points and 3 pieces the total is 6,
    // whatever the price; zero or a negative value counts as not set.
    const TCurrency own = GetAsCurrency(QStringLiteral("BonusPointsPlus"));
    if (own > TCurrency())
        return own * APieces;
    // The ratio's units are read as a number with four decimals, so 500 units are 0.05. A price of
    // 20 for 3 pieces makes 60, and 60 times 0.05 gives 3 points.
    return (GetAsCurrency(QStringLiteral("Price")) * APieces).Mul(TDecimal::FromParts(ABonusPointRatio.Units(), 4));
}

TCurrency TWareFX::GetBonusPointsMinusTotal(int APieces) const
{
    const TCurrency points = GetAsCurrency(QStringLiteral("BonusPointsMinus"));
    // There is no fallback to the price here: without a positive value on the ware, the total is
    // zero.
    return points > TCurrency() ? points * APieces : TCurrency();
}

void TWareFX::SelectUsedInBonusSystem()
{
    // WareNumber exists in Transactions as well, so the criteria have to name the alias W to be
    // unambiguous.
    TableDef()->GetItem(QStringLiteral("WareNumber")).FieldNamePrefix = QStringLiteral("W");
    TableDef()->GetItem(QStringLiteral("WareGroupNumber")).FieldNamePrefix = QStringLiteral("W");
    SelectSQL().Add(ClassName(), QStringLiteral("SelectUsedInBonusSystem"),
                    QStringLiteral("SELECT COUNT(*) AS UsedCount, W.WareNumber FROM Ware W"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Transactions TR ON TR.WareNumber = W.WareNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Folios F ON F.FolioNumber = TR.FolioNumber"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN FolioCardXTab FCX ON FCX.FolioNumber = F.FolioNumber"));
    // Grouping goes in the closing part of the statement, behind the criteria. A ware without
    // transactions on a folio with a card gets no row at all, so a failed lookup means unused.
    SetOrderBySQL(QStringLiteral("GROUP BY W.WareNumber"));
}

bool TWareFX::GetUsedInBonusSystem(int AWareGroupNumber, int AWareNumber)
{
    struct TBound {
        bool Made = false;
        int WareGroupNumber = 0;
    };
    TBound& bound = SharedWaresList<TBound>(QStringLiteral("TWareFX_UsedInBonusSystem_Group"), [](TBound&) {});
    TWareFX& list = SharedWaresList<TWareFX>(QStringLiteral("TWareFX_UsedInBonusSystem"),
                                             [](TWareFX& made) { made.SelectUsedInBonusSystem(); });
    // The list holds one ware group at a time. Asking for two wares of group 5 runs one query;
    // asking for group 6 then replaces the list, and going back to group 5 queries again. Bookings
    // made while the list stays open are not seen.
    if (!bound.Made || bound.WareGroupNumber != AWareGroupNumber || !list.Active()) {
        list.Close();
        list.SetAsInteger(QStringLiteral("WareGroupNumber"), AWareGroupNumber);
        list.CreateSQL();
        list.Open();
        // Recorded only once Open has succeeded, so an exception does not leave the new group
        // marked as loaded.
        bound = {true, AWareGroupNumber};
    }
    return list.LookupWare(AWareNumber);
}

bool IsBonusWithDiscount()
{
    return SharedWaresList<bool>(QStringLiteral("TWareFX_IsBonusWithDiscount"), [](bool& on) {
        // All three settings must be on; each counts as off when it has no value.
        on = THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0) && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0)
             && THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0);
    });
}

} // namespace vendrix
