#pragma once
// The queries of the pictures' link rows and web addresses, and the reads that
// find the hotel of a picture's owner.

#include "schema/fx/BaseOnlineImageURLFX.h"
#include "schema/fx/BaseOnlineRoomTypesImagesXTabFX.h"

namespace vendrix {

class TOnlineImageURLFX : public TBaseOnlineImageURLFX {
public:
    explicit TOnlineImageURLFX(TDbState* AState = nullptr)
        : TBaseOnlineImageURLFX(AState, QStringLiteral("TOnlineImageURLFX"))
    {
    }
};

class TOnlineRoomTypesImagesXTabFX : public TBaseOnlineRoomTypesImagesXTabFX {
public:
    explicit TOnlineRoomTypesImagesXTabFX(TDbState* AState = nullptr)
        : TBaseOnlineRoomTypesImagesXTabFX(AState, QStringLiteral("TOnlineRoomTypesImagesXTabFX"))
    {
    }
    // Deletes the room type's rows in the client; applying is the caller's.
    void DeleteImagesForRoomtype(int AOnlineRoomTypeNumber);
};

// The hotel of an owner of pictures.
class TOnlineImageOwnersFX {
public:
    // The hotel of a room type; 0 when there is no such room type.
    static int HotelOfRoomType(TDbState* AState, int ARoomTypeNumber);
    // The first hotel customer a product is linked to; -1 without a link.
    static int HotelCustomerOfProduct(TDbState* AState, int AProductNumber);
    // The hotel of the department the ware is sold at (link type 1); -1
    // without the link or the department.
    static int HotelOfWare(TDbState* AState, int AWareNumber);
};

} // namespace vendrix
