#pragma once
// A customer's preferences per hotel: the rooms, room types and wares it likes or
// dislikes, each with a priority (100 neutral, what a missing row reads as), and
// twelve yes/no preferences (101 ticked, 99 not; without a row the hotel's default
// setting). The preferences dialog reads and writes them through TPreferenceXX.

#include "data/framework/BaseXX.h"
#include "data/sets/DataSet.h"
#include "schema/fx/BaseCustomerPreferencesFX.h"

#include <memory>

namespace vendrix {

class TWareGroupFX;

enum TPreferenceType {
    ptUndefined,
    ptRoom,
    ptRoomType,
    ptWare,
    ptBooleanPreference1,
    ptBooleanPreference2,
    ptBooleanPreference3,
    ptBooleanPreference4,
    ptBooleanPreference5,
    ptBooleanPreference6,
    ptBooleanPreference7,
    ptBooleanPreference8,
    ptBooleanPreference9,
    ptBooleanPreference10,
    ptBooleanPreference11,
    ptBooleanPreference12,
};

class TPreferenceFX : public TBaseCustomerPreferencesFX {
public:
    explicit TPreferenceFX(TDbState* AState = nullptr);

    // PreferenceType and PreferencePriority of the customer's yes/no preferences.
    void LoadBooleanPreferences(int ACustomerNumber, int AHotelNumber);
    // The customer's room (or room type) rows at the hotel, highest priority first.
    void LoadRoomPrefences(int ACustomerNumber, int AHotelNumber);
    void LoadRoomTypePrefences(int ACustomerNumber, int AHotelNumber);
    // One row per room or room type of the hotel, or ware of the ware group, with
    // or without a preference: Text, PreferenceID, PreferenceType (0 without one)
    // and PreferencePriority (100 without one). Other types select nothing.
    void LoadAdvancedPreferences(TPreferenceType APreferenceType, int ACustomerNumber, int AHotelNumber,
                                 int AWareGroupNumber);
};

class TPreferenceMX {
public:
    // Loads the yes/no preferences; the ware groups offered are the active ones.
    TPreferenceMX(TDbState* AState, int ACustomerNumber, int AHotelNumber);
    ~TPreferenceMX();
    TPreferenceMX(const TPreferenceMX&) = delete;
    TPreferenceMX& operator=(const TPreferenceMX&) = delete;

    TDbState* State() const { return FState; }
    TPreferenceType PreferenceType = ptUndefined;
    int CustomerNumber = 0;
    int HotelNumber = 0;
    int WareGroupNumber = -1;

    // ObjectText, ObjectID, ObjectType, ObjectPriority: the objects of PreferenceType.
    TRowSet& MasterDataSet() { return FMaster; }
    // ObjectType, ObjectPriority: the stored yes/no preferences.
    TRowSet& BooleanDataSet() { return FBoolean; }
    TDataSet* GetWareGroupDataSet();

    void LoadBooleanPreferences();
    void LoadWhatever();
    // Writes one preference at once in the manager's state: priority 0 removes it.
    void Save(TPreferenceType APreferenceType, int APreferenceID, int ACustomerNumber, int AHotelNumber, int APriority);
    // Whether the yes/no preference is ticked: its stored row, else the hotel's
    // default (hsBooleanPreference1 .. 12).
    bool BooleanPreference(TPreferenceType APreferenceType);

private:
    TDbState* FState;
    std::unique_ptr<TWareGroupFX> FWareGroups;
    std::unique_ptr<TPreferenceFX> FPreferences;
    std::unique_ptr<TPreferenceFX> FBooleanPreferences;
    TRowSet FMaster;
    TRowSet FBoolean;
};

class TPreferenceXX : public TBaseXX {
public:
    TPreferenceXX(TDbState* AState, int ACustomerNumber, int AHotelNumber);
    QString ClassName() const override { return QStringLiteral("TPreferenceXX"); }
    TPreferenceMX& PreferenceMX() { return FPreferenceMX; }

    void LoadBooleanItems(int ACustomerNumber, int AHotelNumber);
    // Rooms, room types and wares reload the objects; other types only set.
    void LoadAdvancedItems(TPreferenceType APreferenceType, int ACustomerNumber, int AHotelNumber,
                           int AWareGroupNumber);

private:
    TPreferenceMX FPreferenceMX;
};

} // namespace vendrix
