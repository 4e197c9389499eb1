/*
 * Loads and saves a customer's preferences at a hotel, for rooms, room types, wares and yes/no
 * choices. TPreferenceFX only prepares the SELECT statements. TPreferenceMX runs them and copies
 * the rows into two memory datasets, FBoolean for the yes/no choices and FMaster for the object
 * list, and writes single preferences back. TPreferenceXX passes the view's customer, hotel and
 * type to the manager before it asks for a load. The loads read those fields, so they must be set
 * first.
 */
#include "customers/profile/PreferenceFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"
#include "wares/WareGroupFX.h"

namespace vendrix {

namespace {

const QString fText = QStringLiteral("ObjectText");
const QString fID = QStringLiteral("ObjectID");
const QString fType = QStringLiteral("ObjectType");
const QString fPriority = QStringLiteral("ObjectPriority");

// A yes/no preference is on only above this value: 100 means no, 101 means yes. The object lists
// also show 100 for an object without a preference row, so that number stands in both places and
// must be changed together.
constexpr int kNeutralPriority = 100;

// The four values that identify one preference row. Save() uses the same set for its lookup,
// delete, insert and update, so these names must match the ones in its SQL.
TSqlParams Key(TPreferenceType AType, int AID, int ACustomer, int AHotel)
{
    TSqlParams params;
    params.Set(QStringLiteral("pType"), int(AType));
    params.Set(QStringLiteral("pID"), AID);
    params.Set(QStringLiteral("pCustomer"), ACustomer);
    params.Set(QStringLiteral("pHotel"), AHotel);
    return params;
}

} // namespace

TPreferenceFX::TPreferenceFX(TDbState* AState) : TBaseCustomerPreferencesFX(AState, QStringLiteral("TPreferenceFX")) {}

// Types 1 to 3 are rooms, room types and wares; everything above is a yes/no preference, for which
// the type alone tells which one it is, so no PreferenceID is read.
void TPreferenceFX::LoadBooleanPreferences(int ACustomerNumber, int AHotelNumber)
{
    ClearSQL(true);
    SelectSQL().Add(QStringLiteral("/*TPreferenceFX.LoadBooleanPreferences*/SELECT PreferenceType, PreferencePriority"
                                   " FROM CustomerPreferences WHERE PreferenceType > 3"
                                   " AND CustomerNumber = :pCustomer AND HotelNumber = :pHotel"));
    Params().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    Params().Set(QStringLiteral("pHotel"), AHotelNumber);
}

// Gives only the rooms the customer has a row for, highest priority first, whereas
// LoadAdvancedPreferences() lists all rooms of the hotel. The caller opens the query.
void TPreferenceFX::LoadRoomPrefences(int ACustomerNumber, int AHotelNumber)
{
    ClearSQL(true);
    SelectSQL().Add(
        QStringLiteral("/*TPreferenceFX.LoadRoomPrefences*/SELECT * FROM CustomerPreferences"
                       " WHERE PreferenceType = 1 AND CustomerNumber = :pCustomer AND HotelNumber = :pHotel"));
    Params().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    Params().Set(QStringLiteral("pHotel"), AHotelNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY PreferencePriority DESC"));
}

// The same as LoadRoomPrefences(), for preference type 2.
void TPreferenceFX::LoadRoomTypePrefences(int ACustomerNumber, int AHotelNumber)
{
    ClearSQL(true);
    SelectSQL().Add(
        QStringLiteral("/*TPreferenceFX.LoadRoomTypePrefences*/SELECT * FROM CustomerPreferences"
                       " WHERE PreferenceType = 2 AND CustomerNumber = :pCustomer AND HotelNumber = :pHotel"));
    Params().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    Params().Set(QStringLiteral("pHotel"), AHotelNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY PreferencePriority DESC"));
}

// The customer, hotel and type tests on P stand in the ON clause on purpose: in WHERE they would
// drop each object without a preference. Such an object comes back with type 0 and priority 100.
void TPreferenceFX::LoadAdvancedPreferences(TPreferenceType APreferenceType, int ACustomerNumber, int AHotelNumber,
                                            int AWareGroupNumber)
{
    ClearSQL(true);
    // Every object of the hotel (or ware group) once, its preference row joined
    // when the customer has one at the hotel.
    switch (APreferenceType) {
    // The text shows the room's Number, while PreferenceID carries its RoomNumber key: a room with
    // Number 12 reads "Room 12" whatever its key is.
    case ptRoom:
        SelectSQL().Add(QStringLiteral(
            "/*TPreferenceFX.LoadPreferences*/SELECT 'Room ' || CAST(R.Number AS VARCHAR(50)) AS Text,"
            " R.RoomNumber AS PreferenceID, COALESCE(P.PreferenceType, 0) AS PreferenceType,"
            " COALESCE(P.PreferencePriority, 100) AS PreferencePriority FROM Rooms R"
            " LEFT JOIN CustomerPreferences P ON P.PreferenceID = R.RoomNumber AND P.PreferenceType = 1"
            " AND P.CustomerNumber = :pCustomer AND P.HotelNumber = :pHotel WHERE R.HotelNumber = :pHotel"));
        break;
    case ptRoomType:
        SelectSQL().Add(QStringLiteral(
            "/*TPreferenceFX.LoadPreferences*/SELECT T.Text AS Text, T.RoomTypeNumber AS PreferenceID,"
            " COALESCE(P.PreferenceType, 0) AS PreferenceType, COALESCE(P.PreferencePriority, 100) AS"
            " PreferencePriority FROM RoomTypes T LEFT JOIN CustomerPreferences P"
            " ON P.PreferenceID = T.RoomTypeNumber AND P.PreferenceType = 2 AND P.CustomerNumber = :pCustomer"
            " AND P.HotelNumber = :pHotel WHERE T.HotelNumber = :pHotel"));
        break;
    // Wares are chosen by group alone; the hotel limits only the joined preferences. The group
    // parameter is bound here because no other branch names it.
    case ptWare:
        SelectSQL().Add(QStringLiteral(
            "/*TPreferenceFX.LoadPreferences*/SELECT W.WareName AS Text, W.WareNumber AS PreferenceID,"
            " COALESCE(P.PreferenceType, 0) AS PreferenceType, COALESCE(P.PreferencePriority, 100) AS"
            " PreferencePriority FROM Ware W LEFT JOIN CustomerPreferences P ON P.PreferenceID = W.WareNumber"
            " AND P.PreferenceType = 3 AND P.CustomerNumber = :pCustomer AND P.HotelNumber = :pHotel"
            " WHERE W.WareGroupNumber = :pWareGroup"));
        Params().Set(QStringLiteral("pWareGroup"), AWareGroupNumber);
        break;
    // Leaves the SQL empty, which LoadWhatever() takes as the sign that there is nothing to open.
    default:
        return;
    }
    Params().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    Params().Set(QStringLiteral("pHotel"), AHotelNumber);
}

// ---------------------------------------------------------------- the manager

TPreferenceMX::TPreferenceMX(TDbState* AState, int ACustomerNumber, int AHotelNumber)
    : CustomerNumber(ACustomerNumber), HotelNumber(AHotelNumber), FState(AState),
      FWareGroups(std::make_unique<TWareGroupFX>(AState))
{
    FWareGroups->SetupForTranslation(false);
    FWareGroups->Client().Open();
    // Both datasets need their fields before rows can be appended, so this comes before the first
    // load below.
    FMaster.SetFields({TFieldDef{fText, ftString, 100}, TFieldDef{fID, ftInteger}, TFieldDef{fType, ftInteger},
                       TFieldDef{fPriority, ftInteger}});
    FBoolean.SetFields({TFieldDef{fType, ftInteger}, TFieldDef{fPriority, ftInteger}});
    LoadBooleanPreferences();
}

// Deleting through unique_ptr needs the complete TWareGroupFX, which is known here from its
// include.
TPreferenceMX::~TPreferenceMX() = default;

TDataSet* TPreferenceMX::GetWareGroupDataSet()
{
    return FWareGroups && FWareGroups->HasClient() ? &FWareGroups->Client() : nullptr;
}

// Can be called again after the customer or hotel changes: the old rows are emptied first, and the
// query object is made once and reused.
void TPreferenceMX::LoadBooleanPreferences()
{
    FBoolean.EmptyDataSet();
    if (!FBooleanPreferences)
        FBooleanPreferences = std::make_unique<TPreferenceFX>(FState);
    FBooleanPreferences->Close();
    FBooleanPreferences->LoadBooleanPreferences(CustomerNumber, HotelNumber);
    FBooleanPreferences->Open();
    for (FBooleanPreferences->First(); !FBooleanPreferences->Eof(); FBooleanPreferences->Next()) {
        FBoolean.Append();
        FBoolean.SetFieldByName(fType, FBooleanPreferences->FieldByName(QStringLiteral("PreferenceType")).toInt());
        FBoolean.SetFieldByName(fPriority,
                                FBooleanPreferences->FieldByName(QStringLiteral("PreferencePriority")).toInt());
        FBoolean.Post();
    }
    FBooleanPreferences->Close();
}

void TPreferenceMX::LoadWhatever()
{
    FMaster.EmptyDataSet();
    if (!FPreferences)
        FPreferences = std::make_unique<TPreferenceFX>(FState);
    FPreferences->Close();
    FPreferences->LoadAdvancedPreferences(PreferenceType, CustomerNumber, HotelNumber, WareGroupNumber);
    // With a type that has no object list, FMaster stays empty.
    if (FPreferences->SelectSQL().Count() == 0)
        return;
    FPreferences->Open();
    for (FPreferences->First(); !FPreferences->Eof(); FPreferences->Next()) {
        FMaster.Append();
        FMaster.SetFieldByName(fText, FPreferences->FieldByName(QStringLiteral("Text")).toString());
        FMaster.SetFieldByName(fID, FPreferences->FieldByName(QStringLiteral("PreferenceID")).toInt());
        // The requested type is stored, not the query's PreferenceType, which is 0 for objects
        // without a row. So each line carries the type that Save() needs.
        FMaster.SetFieldByName(fType, int(PreferenceType));
        FMaster.SetFieldByName(fPriority, FPreferences->FieldByName(QStringLiteral("PreferencePriority")).toInt());
        FMaster.Post();
    }
    FPreferences->Close();
    FMaster.First();
}

// Priority 0 removes the row; any other value, 100 included, is stored. The memory datasets are
// not touched, so BooleanPreference() answers from the old rows until LoadBooleanPreferences()
// runs again.
void TPreferenceMX::Save(TPreferenceType APreferenceType, int APreferenceID, int ACustomerNumber, int AHotelNumber,
                         int APriority)
{
    const TSqlParams key = Key(APreferenceType, APreferenceID, ACustomerNumber, AHotelNumber);
    const QString where = QStringLiteral(" WHERE PreferenceType = :pType AND PreferenceID = :pID"
                                         " AND CustomerNumber = :pCustomer AND HotelNumber = :pHotel");
    TBaseQuery q(FState);
    if (APriority == 0) {
        q.SetCommand(QStringLiteral("/*TPreferenceMX.Save*/DELETE FROM CustomerPreferences") + where);
        q.CommandParams() = key;
        q.ExecSQL();
        return;
    }
    // The lookup decides between INSERT and UPDATE, so saving the same preference twice changes
    // the one row instead of adding a second.
    TBaseQuery exists(FState);
    exists.SetCommand(QStringLiteral("/*TPreferenceMX.Save*/SELECT 1 FROM CustomerPreferences") + where);
    exists.CommandParams() = key;
    exists.Open();
    if (exists.IsEmpty())
        q.SetCommand(QStringLiteral("/*TPreferenceMX.Save*/INSERT INTO CustomerPreferences"
                                    " (CustomerNumber, HotelNumber, PreferenceType, PreferenceID, PreferencePriority)"
                                    " VALUES (:pCustomer, :pHotel, :pType, :pID, :pPriority)"));
    else
        q.SetCommand(
            QStringLiteral("/*TPreferenceMX.Save*/UPDATE CustomerPreferences SET PreferencePriority = :pPriority")
            + where);
    q.CommandParams() = key;
    q.CommandParams().Set(QStringLiteral("pPriority"), APriority);
    q.ExecSQL();
}

bool TPreferenceMX::BooleanPreference(TPreferenceType APreferenceType)
{
    // The customer's own row wins over the hotel setting, also when it says no: a stored 50 gives
    // false even if the setting is on.
    if (FBoolean.Locate(fType, {int(APreferenceType)}))
        return FBoolean.FieldByName(fPriority).toInt() > kNeutralPriority;
    // Without a row the hotel setting decides. The twelve types and twelve settings run in
    // parallel, so ptBooleanPreference1 + 2 reads hsBooleanPreference1 + 2; both enums must keep
    // these values consecutive. A type outside the range gives false.
    const int index = int(APreferenceType) - int(ptBooleanPreference1);
    if (index < 0 || index > 11)
        return false;
    return THotelSetupTX::SettingBool(TSetting(int(hsBooleanPreference1) + index), 0);
}

// ---------------------------------------------------------------- the view

TPreferenceXX::TPreferenceXX(TDbState* AState, int ACustomerNumber, int AHotelNumber)
    : TBaseXX(false, QStringLiteral("TPreferenceXX")), FPreferenceMX(AState, ACustomerNumber, AHotelNumber)
{
}

void TPreferenceXX::LoadBooleanItems(int ACustomerNumber, int AHotelNumber)
{
    // Set before the load, which takes customer and hotel from these fields.
    FPreferenceMX.CustomerNumber = ACustomerNumber;
    FPreferenceMX.HotelNumber = AHotelNumber;
    FPreferenceMX.LoadBooleanPreferences();
}

void TPreferenceXX::LoadAdvancedItems(TPreferenceType APreferenceType, int ACustomerNumber, int AHotelNumber,
                                      int AWareGroupNumber)
{
    FPreferenceMX.PreferenceType = APreferenceType;
    FPreferenceMX.CustomerNumber = ACustomerNumber;
    FPreferenceMX.HotelNumber = AHotelNumber;
    FPreferenceMX.WareGroupNumber = AWareGroupNumber;
    // Other types only update the fields; FMaster keeps the rows of the last load.
    if (APreferenceType == ptRoom || APreferenceType == ptRoomType || APreferenceType == ptWare)
        FPreferenceMX.LoadWhatever();
}

} // namespace vendrix
