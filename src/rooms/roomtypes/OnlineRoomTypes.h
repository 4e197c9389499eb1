#pragma once
// The online room types the room type manager shows by their texts: the channel
// area keeps them (OnlineRoomTypes with their translations) and hands over a list
// per language's country and hotel. Until it is there no room type has an online
// type's text.

#include "core/ServicePoint.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TDbState;

class IOnlineRoomTypeService {
public:
    virtual ~IOnlineRoomTypeService() = default;
    // The open list of the online room types (of the hotel, -1 for all) with
    // OnlineRoomTypeNumber and Text in the country's language, read on AState.
    virtual std::unique_ptr<TDataSet> SelectWithTranslation(TDbState* AState, int ACountryNumber, int AHotelNumber) = 0;
};

class TNoOnlineRoomTypeService : public IOnlineRoomTypeService {
public:
    static constexpr const char* kServiceName = "rooms: online room types";
    static constexpr const char* kServiceOwner = "channel";
    std::unique_ptr<TDataSet> SelectWithTranslation(TDbState*, int, int) override { return nullptr; }
};

using TOnlineRoomTypeService = TServiceInterface<IOnlineRoomTypeService, TNoOnlineRoomTypeService>;

} // namespace vendrix
