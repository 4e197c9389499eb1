/*
 * Passes the payment entry's questions on to TGiftTokenTypeFX: the ware's type by a query, the
 * issuers from the cached chain-wide list.
 */
#include "gift/GiftTokenTypes.h"

#include "gift/GiftTokenTypeFX.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

int TGiftTokenTypes::GiftTokenTypeOf(int AWareNumber)
{
    return TGiftTokenTypeFX::GetGiftTokenType(AWareNumber);
}

QList<int> TGiftTokenTypes::GlobalGiftTokenHotels()
{
    QList<int> hotels;
    TGiftTokenTypeFX& types = TGiftTokenTypeFX::SharedGlobal();
    TBasicClient& rows = types.Client();
    // Two types of one issuer give its id twice.
    for (rows.First(); !rows.Eof(); rows.Next())
        hotels << rows.FieldByName(QStringLiteral("FK_GlobalGiftTokenHotelId")).toInt();
    return hotels;
}

} // namespace vendrix
