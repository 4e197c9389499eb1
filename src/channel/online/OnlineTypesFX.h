#pragma once
// The online booking engine's own types: online room types (one internal room
// type with occupancy limits and texts per language in
// OnlineRoomTypesTranslated) and online booking types (a kind of event offered
// online) with their links to halls (OnlineBookTypeHallXTab), wares
// (OnlineBookTypeWareXTab) and other booking types (OnlineBookTypeXTab).

#include "schema/fx/BaseOnlineBookTypeFX.h"
#include "schema/fx/BaseOnlineBookTypeHallXTabFX.h"
#include "schema/fx/BaseOnlineBookTypeWareXTabFX.h"
#include "rooms/roomtypes/OnlineRoomTypes.h"
#include "schema/fx/BaseOnlineRoomTypesFX.h"

namespace vendrix {

class TOnlineRoomTypesFX : public TBaseOnlineRoomTypesFX {
public:
    explicit TOnlineRoomTypesFX(TDbState* AState = nullptr,
                                const QString& AClassName = QStringLiteral("TOnlineRoomTypesFX"));

    // Every online room type of the hotel (of all hotels for a negative number)
    // once, with its whole-room text (PAX 0) in the language of ACountryNumber:
    // the fields Text and Description, empty without a text, and PAX.
    void SelectWithTranslation(int ACountryNumber, int AHotelNumber);
    // Adds an online room type for the hotel's first room type (by SortNumber,
    // Type) where this query works; its new number, -1 when the hotel has none.
    int AddType(int AHotelNumber);
    // The statement of AddType's read of the hotel's first room type.
    static void SelectFirstRoomType(TBaseQuery& AQuery, int AHotelNumber);
    // A new client row with the next temporary key (-1, -2, ...) as its room
    // type and PAX 0; the key used, 0 when the query is not open.
    int InsertTypeInClient();
    // The current client row gets ANewNumber as its online room type number.
    void UpdateOnlineRoomTypeNumber(int ANewNumber);
    // The first client row of that online room type gets the texts; nothing
    // when no row has it.
    void UpdateTypeAndDescription(int AOnlineRoomTypeNumber, const QString& AType, const QString& ADescription);
    // False when two rows name the same room type.
    bool CheckForDuplicateEntries();
    static TOnlineRoomTypesFX& Shared();

private:
    int FTempKey = -1;
};

// The online room type of one room: no operations of its own.
class TOnlineRoomTypeFX : public TOnlineRoomTypesFX {
public:
    explicit TOnlineRoomTypeFX(TDbState* AState = nullptr)
        : TOnlineRoomTypesFX(AState, QStringLiteral("TOnlineRoomTypeFX"))
    {
    }
    static TOnlineRoomTypeFX& Shared();
};

// The room type manager's online room types: the translated list of
// TOnlineRoomTypeFX::SelectWithTranslation, opened.
class TChannelOnlineRoomTypes : public IOnlineRoomTypeService {
public:
    std::unique_ptr<TDataSet> SelectWithTranslation(TDbState* AState, int ACountryNumber, int AHotelNumber) override;
};

class TOnlineBookTypeFX : public TBaseOnlineBookTypeFX {
public:
    explicit TOnlineBookTypeFX(TDbState* AState = nullptr);

    // Every booking type with a column Selected, false.
    void SelectForHallSetup();
    // Every booking type's OnlineBookTypeNumber and Name, with Checked true for
    // those in ACSV, a comma-separated list of numbers. A list that is not one
    // checks none.
    void SelectWithCSV(const QString& ACSV);
    // Every booking type with the names (OnlineLinkTypes) and keys
    // (OnlineLinkTypeKeys, OnlineLinkTypeSaveKeys) of the booking types it is
    // linked to, each joined by ",".
    void SelectWithLink();
    // The keys / names of the checked rows, joined by ","; "" for none.
    QString GetCheckedItemKeys();
    QString GetCheckedItems();
    static TOnlineBookTypeFX& Shared();

private:
    QString CheckedItems(const QString& AFieldName);
};

// The booking types of halls; writes in the caller's state.
class TOnlineBookTypeHallXTabFX : public TBaseOnlineBookTypeHallXTabFX {
public:
    explicit TOnlineBookTypeHallXTabFX(TDbState* AState = nullptr);

    static bool Exists(int AHallNumber, int AOnlineBookTypeNumber, TDbState* AState = nullptr);
    // Links them unless they are linked.
    static void Add(TDbState* AState, int AHallNumber, int AOnlineBookTypeNumber);
    static void Remove(TDbState* AState, int AHallNumber, int AOnlineBookTypeNumber);
    static void RemoveAll(TDbState* AState, int AHallNumber);
    // The names of the hall's booking types, each in double quotes, joined by
    // ","; "" when it has none.
    static QString GetOnlineBooktypes(int AHallNumber);
};

class TOnlineBookTypeWareXTabFX : public TBaseOnlineBookTypeWareXTabFX {
public:
    explicit TOnlineBookTypeWareXTabFX(TDbState* AState = nullptr);

    // Every booking type's Name, with Checked 1 for those linked to the ware.
    void SelectWithWareNumber(int AWareNumber);
};

} // namespace vendrix
