/*
 * Gives a search its list of recently used objects and the names of the fields to select. The list
 * is made on the first call of RecentObject, and RefreshRecent chooses how to read it by
 * FObjectType. VisibleFieldNames prefers the names set by the open grid and otherwise works them
 * out from a stored layout.
 */
#include "search/framework/BaseSearchMX.h"

#include "recent/RecentlyUsedObjectFX.h"
#include "session/LoginSMX.h"
#include "types/ChosenType.h"
#include "uisettings/ColumnLayout.h"
#include "uisettings/UISettingStore.h"

namespace vendrix {

TBaseSearchMX::TBaseSearchMX(TDbState* AState, const QString& APropSaverName,
                             TRecentlyUsedObjectTypes ARecentObjectType, int ARecentObjectSubType)
    : TBaseMX(AState), FObjectType(ARecentObjectType), FRecentObjectSubType(ARecentObjectSubType),
      FPropSaverName(APropSaverName)
{
}

TBaseSearchMX::TBaseSearchMX(TDbState* AState) : TBaseMX(AState) {}

TBaseSearchMX::~TBaseSearchMX() = default;

TRecentlyUsedObjectFX* TBaseSearchMX::RecentObject()
{
    if (!FRecentObject) {
        // The list must be stored before the refresh, since RefreshRecent returns at once while
        // FRecentObject is null.
        FRecentObject = std::make_unique<TRecentlyUsedObjectFX>(State());
        RefreshRecent();
    }
    return FRecentObject.get();
}

void TBaseSearchMX::RefreshRecent()
{
    if (!FRecentObject)
        return;
    TRecentlyUsedObjectFX& list = *FRecentObject;
    list.Close();
    const int user = GetLoginSMX()->UserIDNumber();
    switch (FObjectType) {
    // The six reservation kinds share one call that is not told the kind.
    case recentReservations:
    case RecentReservationFind:
    case RecentReservationCancel:
    case RecentReservationCopy:
    case RecentReservationNamelist:
    case RecentReservationCheckin:
        list.OpenReservations(user);
        break;
    case recentProducts:
        list.OpenProducts(user);
        break;
    case recentCustomers:
        // A sub type of -1 stands for no customer kind and is passed as ctNotDefined; other values
        // go through unchanged.
        list.OpenCustomers(user, true, FRecentObjectSubType == -1 ? int(ctNotDefined) : FRecentObjectSubType);
        break;
    case RecentPackets:
        list.OpenPackets(user);
        break;
    case RecentAllotments:
        list.OpenAllotments(user);
        break;
    case RecentYieldFilters:
        list.OpenYieldFilters(user);
        break;
    case RecentPersonel:
        list.OpenStaff(user, false);
        break;
    case RecentInvoice:
        list.SelectInvoice(RecentInvoice, user);
        break;
    default:
        // A kind without a case of its own, recentAll included, is read as a range that starts and
        // ends with itself.
        list.OpenBetweenTypes(FObjectType, FObjectType, user);
        break;
    }
    list.Open();
    if (FObjectType != RecentInvoice)
        list.DeleteDublicateObjects();
}

QString TBaseSearchMX::VisibleFieldNames(const QString& ASettingsName)
{
    TLoginSMX* login = GetLoginSMX();
    // Names set by the grid win even when nobody is signed in. In the other two cases the returned
    // text is empty, which means all fields.
    if (!FVisibleFieldNames.isEmpty() || !login->SignedIn() || FPropSaverName.isEmpty())
        return FVisibleFieldNames;
    const std::optional<QString> text = TUISettingStore::Load(ASettingsName, login->UserIDNumber(),
                                                              TUISettingStore::DefaultUserId());
    if (!text)
        return QString();
    return TColumnLayout::VisibleFieldList(TIniText(*text), ASettingsName);
}

} // namespace vendrix
