/*
 * Keeps one shared, ordered list of the chain room types and adds to a query's client a text
 * column looked up in a second data set. The order is set on the shared list alone, not in the
 * constructor.
 */
#include "rooms/roomtypes/ChainRoomTypeFX.h"

#include "data/sets/SharedQuery.h"
#include "rooms/SharedRoomLists.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

TChainRoomTypeFX::TChainRoomTypeFX(TDbState* AState) : TBaseChainRoomTypesFX(AState, QStringLiteral("TChainRoomTypeFX"))
{
}

TChainRoomTypeFX& TChainRoomTypeFX::Shared()
{
    return SharedOpenQuery<TChainRoomTypeFX>(SharedListName(QStringLiteral("TChainRoomTypeFX.Shared")),
                                             [](TChainRoomTypeFX& AQuery) {
                                                 AQuery.TableDef()->GetItem(QStringLiteral("SortOrder")).SortNumber = 1;
                                                 AQuery.TableDef()->GetItem(QStringLiteral("Type")).SortNumber = 2;
                                             });
}

void TChainRoomTypeFX::AddProductRoomTypeLookupField(TDataSet* ADataSet)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    // ProductRoomTypeNumber of the row is matched with RoomTypeNumber in ADataSet, so that set
    // must carry both RoomTypeNumber and Type.
    Client().AddLookupField(QStringLiteral("ProductRoomTypeStr"), ftString, TBasicClient::kLookupResultSize,
                            QStringLiteral("ProductRoomTypeNumber"), ADataSet, QStringLiteral("RoomTypeNumber"),
                            QStringLiteral("Type"));
}

} // namespace vendrix
