/*
 * Selects, sorts and refills the alternative room type rows. The Select methods set the condition
 * and the sort numbers on the list, and the rows follow when it is opened. ByRoomType and
 * SharedByPriority go through Reread, which keeps one list under each name and closes, selects and
 * opens it again, so two calls of the same method in one thread share one object.
 */
#include "rooms/roomtypes/RoomTypeRoomTypeXTABFX.h"

#include "data/Nexus.h"
#include "data/sets/BasicClient.h"
#include "rooms/SharedRoomLists.h"
#include "rooms/roomtypes/ClientRows.h"

#include <functional>

namespace vendrix {

namespace {

// A cached list of the nexus under its name (per thread), selected and opened
// again at every call.
TRoomTypeRoomTypeXTABFX& Reread(const QString& AName, const std::function<void(TRoomTypeRoomTypeXTABFX&)>& ASelect)
{
    using TShared = TObjectComponent<TRoomTypeRoomTypeXTABFX>;
    const QString name = SharedListName(AName);
    TShared& shared = GetNexus().FindOrCreate<TShared>(
        name, [&] { return std::make_unique<TShared>(name, std::make_unique<TRoomTypeRoomTypeXTABFX>()); });
    TRoomTypeRoomTypeXTABFX& list = *shared.Item;
    // The list may still be open with the rows of the call before, so it is closed before its
    // selection changes. After ByRoomType(3), a call of ByRoomType(7) refills the same object, and
    // a reference kept from the first call then shows the rows of 7.
    list.Close();
    ASelect(list);
    list.Open();
    return list;
}

} // namespace

TRoomTypeRoomTypeXTABFX::TRoomTypeRoomTypeXTABFX(TDbState* AState)
    : TBaseRoomtypeRoomTypeXTABFX(AState, QStringLiteral("TRoomTypeRoomTypeXTABFX"))
{
}

void TRoomTypeRoomTypeXTABFX::OrderBy(const QString& AFirst, const QString& ASecond)
{
    // Sort numbers left by an earlier order are cleared first, so that only the two columns given
    // here decide the sort.
    for (int i = 0; i < TableDef()->Count(); ++i)
        TableDef()->Items(i).SortNumber = 0;
    TableDef()->GetItem(AFirst).SortNumber = 1;
    TableDef()->GetItem(ASecond).SortNumber = 2;
}

void TRoomTypeRoomTypeXTABFX::SelectByRoomType(int ARoomTypeNumber)
{
    ClearValues(false);
    Properties().SetPrimaryRoomTypeNumber(ARoomTypeNumber);
    OrderByPrimaryRoomtype();
}

void TRoomTypeRoomTypeXTABFX::OrderByPrimaryRoomtype()
{
    OrderBy(QStringLiteral("PrimaryRoomTypeNumber"), QStringLiteral("Priority"));
}

void TRoomTypeRoomTypeXTABFX::OrderByPriority()
{
    OrderBy(QStringLiteral("Priority"), QStringLiteral("PrimaryRoomTypeNumber"));
}

void TRoomTypeRoomTypeXTABFX::SelectAllOrderedByPriority()
{
    ClearValues(false);
    OrderByPriority();
}

void TRoomTypeRoomTypeXTABFX::DeleteByRoomType(int ARoomTypeNumber)
{
    // Without a client there are no rows to mark, and the call does nothing.
    if (HasClient())
        DeleteClientRows(Client(), [ARoomTypeNumber](const TBasicClient& ARow) {
            return ARow.FieldByName(QStringLiteral("PrimaryRoomTypeNumber")).toInt() == ARoomTypeNumber;
        });
}

TRoomTypeRoomTypeXTABFX& TRoomTypeRoomTypeXTABFX::ByRoomType(int ARoomTypeNumber)
{
    return Reread(QStringLiteral("TRoomTypeRoomTypeXTABFX.ByRoomType"),
                  [&](TRoomTypeRoomTypeXTABFX& AList) { AList.SelectByRoomType(ARoomTypeNumber); });
}

TRoomTypeRoomTypeXTABFX& TRoomTypeRoomTypeXTABFX::SharedByPriority()
{
    return Reread(QStringLiteral("TRoomTypeRoomTypeXTABFX.SharedByPriority"),
                  [](TRoomTypeRoomTypeXTABFX& AList) { AList.SelectAllOrderedByPriority(); });
}

} // namespace vendrix
