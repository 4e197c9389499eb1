/*
 * Finds the hotel, or the hotel's customer, behind a picture's owner with small one-value queries,
 * and deletes a room type's link rows in a client dataset. The reads all go through Lookup, and
 * each turns a missing row into its own "none" value.
 */
#include "channel/online/OnlineImageLinksFX.h"

#include "data/XState.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

// The first column of ASql's first row for the key; null without a row.
QVariant Lookup(TDbState* AState, const QString& ASql, int AKey)
{
    // Without a state the query runs on the default one, so callers may pass null.
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("Key"), AKey);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

} // namespace

void TOnlineRoomTypesImagesXTabFX::DeleteImagesForRoomtype(int AOnlineRoomTypeNumber)
{
    TBasicClient& rows = Client();
    // Rows that were not opened are not read here; nothing is deleted then.
    if (!rows.Active())
        return;
    rows.First();
    while (!rows.Eof()) {
        // Deleting brings the following row under the cursor, so Next is called just for rows that
        // stay. With rows 7, 7, 8 and number 7, a Next after the first delete would skip the
        // second 7.
        if (rows.FieldByName(QStringLiteral("OnlineRoomTypeNumber")).toInt() == AOnlineRoomTypeNumber)
            rows.Delete();
        else
            rows.Next();
    }
}

int TOnlineImageOwnersFX::HotelOfRoomType(TDbState* AState, int ARoomTypeNumber)
{
    return Lookup(AState,
                  QStringLiteral("/*TOnlineImageOwnersFX.HotelOfRoomType*/SELECT HotelNumber FROM RoomTypes"
                                 " WHERE RoomTypeNumber = :Key"),
                  ARoomTypeNumber)
        .toInt();
}

int TOnlineImageOwnersFX::HotelCustomerOfProduct(TDbState* AState, int AProductNumber)
{
    // The order makes the answer steady when a product has several links: of customers 12 and 40
    // it is 12.
    const QVariant customer = Lookup(
        AState,
        QStringLiteral("/*TOnlineImageOwnersFX.HotelCustomerOfProduct*/SELECT HotelCustomerNumber FROM"
                       " ProductHotelXTAB WHERE ProductNumber = :Key ORDER BY HotelCustomerNumber"),
        AProductNumber);
    return customer.isNull() ? -1 : customer.toInt();
}

int TOnlineImageOwnersFX::HotelOfWare(TDbState* AState, int AWareNumber)
{
    // The inner join drops links whose department is gone. Among several departments the one with
    // the lowest key decides.
    const QVariant hotel = Lookup(
        AState,
        QStringLiteral("/*TOnlineImageOwnersFX.HotelOfWare*/SELECT D.HotelNumber FROM WareDepartmentsXtab X"
                       " INNER JOIN Departments D ON D.PK_Department = X.FK_Department"
                       " WHERE X.WareNumber = :Key AND X.Type = 1 ORDER BY X.FK_Department"),
        AWareNumber);
    return hotel.isNull() ? -1 : hotel.toInt();
}

} // namespace vendrix
