/*
 * Rows gathers the picker's rows: it reads the side-house setting and the sub-types first, then
 * calls FillHotel for the hotels asked for. FillHotel walks either an allocation profile or the
 * shared room list and hands each room to AddRoom as the shared list's current row. AddRoom drops
 * the rooms Available does not find free and turns the rest into text. FillHotel also records
 * which profile was used or lacking, so Caption can tell of it only after Rows has run. SearchRow
 * stands apart and needs nothing but the numbers shown.
 */
#include "rooms/RoomSelection.h"

#include "core/StringLists.h"
#include "numbers/CentralOfficeSMX.h"
#include "rooms/AllocationProfileFX.h"
#include "rooms/HousekeepingFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"
#include "rooms/RoomKL.h"
#include "rooms/roomtypes/RoomSubTypeFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace vendrix {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks below: the lookup goes by context
// and text, and with another context the text would stay untranslated.
const char* const kContext = "TRoomSelection";

QString Translated(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The name of a housekeeping code (sector, cleaning station) of a number above 0.
template <typename TList>
QString CodeName(TList& AList, const QString& AKey, const QVariant& ANumber)
{
    // No code, or one of 0 or below, gives an empty cell without a search; a number the list does
    // not hold gives the same. The name is read from the row Locate has moved the list to.
    if (ANumber.isNull() || ANumber.toInt() <= 0)
        return QString();
    return AList.Locate(AKey, {ANumber.toInt()}) ? AList.FieldByName(QStringLiteral("Name")).toString() : QString();
}

// The clean status shown for a stored value: its top bit is a flag, not a status.
QString CleanStatusText(const QVariant& AValue)
{
    if (AValue.isNull())
        return QString();
    // For example 129 (0x81) gives 1, csDirty, just as a stored 1 does.
    return TRoomKL::CleanStatusName(static_cast<TCleaningStatus>(AValue.toInt() & 0x7F));
}

} // namespace

// Both are defined here because the header only declares TRoomFX, and the unique_ptr member needs
// the complete type to delete it.
TRoomSelection::TRoomSelection() = default;
TRoomSelection::~TRoomSelection() = default;

void TRoomSelection::SetMessage(const QString& AValue)
{
    // An empty text leaves the present message in place, so it cannot be used to clear one.
    if (AValue.isEmpty())
        return;
    FMessage = QStringLiteral(" - ") + AValue;
    FMessageSource = msText;
}

QString TRoomSelection::Caption() const
{
    // A text from SetMessage is shown as given; the other two sources are put together at each
    // call, in the language of that moment.
    QString message = FMessage;
    if (FMessageSource == msKind)
        message = QStringLiteral(" - ") + ProfileKindText(FMessageKind) + FMessageName;
    else if (FMessageSource == msNoProfile)
        message = QStringLiteral(" - ")
                  + Translated(QT_TRANSLATE_NOOP("TRoomSelection", "The hotel has no allocation profile of this kind"));
    return Translated(QT_TRANSLATE_NOOP("TRoomSelection", "Select room")) + message;
}

QString TRoomSelection::ProfileKindText(TAllocationProfileType AType)
{
    // Indexed by the enumeration's value, aptNormal 0 to aptTurnover 4, so order and count must
    // follow TAllocationProfileType; a value outside gives an empty text. The entries are only
    // marked for translation here and looked up on return.
    static const char* const texts[] = {QT_TRANSLATE_NOOP("TRoomSelection", "Selecting room via "),
                                        QT_TRANSLATE_NOOP("TRoomSelection", "Selecting room via Equal Stay"),
                                        QT_TRANSLATE_NOOP("TRoomSelection", "Selecting room via Equal Day"),
                                        QT_TRANSLATE_NOOP("TRoomSelection", "Selecting room via Room number sort"),
                                        QT_TRANSLATE_NOOP("TRoomSelection", "Selecting room via Turnover")};
    const int index = static_cast<int>(AType);
    return index >= 0 && index < 5 ? Translated(texts[index]) : QString();
}

std::vector<TRoomSelectRow> TRoomSelection::Rows()
{
    std::vector<TRoomSelectRow> rows;
    FSideHouses = THotelSetupTX::SettingBool(hsSideHouseEnabled, 0);
    // Kept by room id for AddRoom. The loop appends, so without the clearing a second call would
    // list each sub-type twice.
    FSubTypes.clear();
    {
        TRoomSubTypeFX subTypes;
        subTypes.SelectRoomSubTypes(false);
        for (subTypes.Open(); !subTypes.Eof(); subTypes.Next())
            FSubTypes[subTypes.FieldByName(QStringLiteral("RoomNumber")).toInt()]
                << QLatin1Char('"') + subTypes.FieldByName(QStringLiteral("Text")).toString() + QLatin1Char('"');
    }
    if (!HotelNumberAsString.isEmpty()) {
        // A list that holds anything but numbers, blanks and delimiters lists nothing.
        const std::optional<QStringList> hotels = TTStrings::GetNumbersStringList(HotelNumberAsString);
        if (!hotels)
            return rows;
        for (const QString& hotel : *hotels)
            FillHotel(hotel.toInt(), QStringLiteral("list"), rows);
    } else if (HotelNumber >= 0 && TCentralOfficeSMX::CentralBookingType() == cotMPMS) {
        FillHotel(HotelNumber, QStringLiteral("mpms"), rows);
    } else {
        // With an empty condition inHotel lets each room through; in FillHotel the number then
        // only decides about the profile.
        FillHotel(HotelNumber, QString(), rows);
    }
    return rows;
}

void TRoomSelection::FillHotel(int AHotel, const QString& AHotelCondition, std::vector<TRoomSelectRow>& ARows)
{
    // The rooms of the hotel as the shared list holds them (hotel, then number); a
    // room of no hotel counts as hotel 0 only in a database of several hotels.
    const auto inHotel = [&](TRoomFX& ARooms) {
        if (AHotelCondition.isEmpty())
            return true;
        const QVariant hotel = ARooms.FieldByName(QStringLiteral("HotelNumber"));
        // Under "list" a room of no hotel is left out even when hotel 0 is asked for.
        if (hotel.isNull())
            return AHotelCondition == QLatin1String("mpms") && AHotel == 0;
        return hotel.toInt() == AHotel;
    };
    TRoomFX& rooms = TRoomFX::Shared();
    if (!IncludeAllRooms && AHotel != -1) {
        // A given profile number wins and the type is overwritten to match it; otherwise the
        // type's profile is looked up for the hotel, and a result below 0 means there is none.
        if (AllocationProfileNumber < 0)
            AllocationProfileNumber = TAllocationProfileFX::GetProfileNumberByType(AllocationProfileType,
                                                                                   qMax(AHotel, 0));
        else
            AllocationProfileType = TAllocationProfileFX::GetProfileTypeByNumber(AllocationProfileNumber);
        if (AllocationProfileNumber >= 0) {
            // Kind and name are stored instead of a finished text, so that Caption can translate
            // them anew. Only the normal kind carries a name, because its text ends in "via " and
            // needs one.
            FMessage.clear();
            FMessageSource = msKind;
            FMessageKind = AllocationProfileType;
            FMessageName = AllocationProfileType == aptNormal
                               ? TAllocationProfileFX::GetProfileNameByNumber(AllocationProfileNumber)
                               : QString();
        }
        // A normal kind without a profile skips this block and gets the full walk below; an
        // automatic kind always ends inside it.
        if (AllocationProfileType != aptNormal || AllocationProfileNumber >= 0) {
            // The automatic kinds are updated before their rooms are read, so the order walked
            // below is the updated one.
            if (AllocationProfileType != aptNormal)
                TAllocationProfileFX::UpdateAllocationProfile(AllocationProfileType, AHotel);
            if (AllocationProfileNumber < 0) {
                // A kind the hotel has no profile of: nothing to list, and the
                // caption says why.
                FMessageSource = msNoProfile;
                return;
            }
            TAllocationProfileRoomFX profile;
            // By position within the profile.
            profile.Properties().SetAllocationProfileNumber(AllocationProfileNumber);
            for (profile.Open(); !profile.Eof(); profile.Next()) {
                // Puts the shared list on the profile's room; inHotel, the type test and AddRoom
                // all read that current row. An entry whose room is not in the list is skipped.
                if (!rooms.Locate(QStringLiteral("RoomNumber"), {profile.Properties().RoomNumber()}))
                    continue;
                if (!inHotel(rooms))
                    continue;
                if (FilterRoomTypeNumber >= 0
                    && rooms.FieldByName(QStringLiteral("RoomTypeNumber")).toInt() != FilterRoomTypeNumber)
                    continue;
                AddRoom(rooms, ARows);
            }
            return;
        }
    }
    // On this path the rooms come in the shared list's order and FilterRoomTypeNumber is not
    // applied.
    for (rooms.First(); !rooms.Eof(); rooms.Next())
        if (inHotel(rooms))
            AddRoom(rooms, ARows);
}

bool TRoomSelection::Available(int ARoomId)
{
    // A list of its own, not the shared one: the Locate below would otherwise move the row AddRoom
    // is still reading.
    if (!FAvailable) {
        FAvailable = std::make_unique<TRoomFX>();
        FAvailable->GetAllAvailableRooms(ArrivalDate, HotelNumber);
    }
    if (!FAvailable->Locate(QStringLiteral("RoomNumber"), {ARoomId}))
        return false;
    // No end date means free without limit. Otherwise two texts are compared, so both must be in
    // the same form, and strictly: a room whose text equals the departure's is not offered.
    const QVariant until = FAvailable->FieldByName(QStringLiteral("AvailToDate"));
    return until.isNull() || until.toString() > RoomPeriodText(DepartureDate);
}

void TRoomSelection::AddRoom(TRoomFX& ARooms, std::vector<TRoomSelectRow>& ARows)
{
    const int id = ARooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
    // Leaving here drops the side house together with its room.
    if (!IncludeAllRooms && ArrivalDate.isValid() && !Available(id))
        return;
    TRoomSelectRow row;
    row.RoomKey = QString::number(id);
    row.Number = ARooms.FieldByName(QStringLiteral("Number")).toString();
    row.Type = TRoomTypeFX::GetRoomType(ARooms.FieldByName(QStringLiteral("RoomTypeNumber")).toInt());
    row.SubTypes = FSubTypes.value(id).join(QStringLiteral(", "));
    row.Name = ARooms.FieldByName(QStringLiteral("Name")).toString();
    row.Description = ARooms.FieldByName(QStringLiteral("Description")).toString();
    row.Size = ARooms.FieldByName(QStringLiteral("RoomSize")).toString();
    row.Sector = CodeName(TSectorFX::Shared(), QStringLiteral("SectorNumber"),
                          ARooms.FieldByName(QStringLiteral("Sector")));
    row.CleaningStation = CodeName(TCleaningStationFX::Shared(), QStringLiteral("CleaningStationNumber"),
                                   ARooms.FieldByName(QStringLiteral("CleaningStation")));
    row.CleanStatus = CleanStatusText(ARooms.FieldByName(QStringLiteral("CleanStatus")));
    // Copied because the row is moved into the list before the side house needs its type.
    const QString type = row.Type;
    ARows.push_back(std::move(row));
    // The side house follows its room directly and keeps an empty RoomKey; it shares the type but
    // has a clean status of its own.
    const int sideHouse = ARooms.FieldByName(QStringLiteral("SideHouseNumber")).toInt();
    if (sideHouse > 0 && FSideHouses) {
        TRoomSelectRow side;
        side.Number = QString::number(sideHouse);
        side.Type = type;
        side.CleanStatus = CleanStatusText(ARooms.FieldByName(QStringLiteral("SideHouseCleanStatus")));
        ARows.push_back(std::move(side));
    }
}

int TRoomSelection::SearchRow(const QStringList& ANumbers, const QString& ATyped)
{
    // Shortens the typed text from its end until a number fits. With 101, 102 and 201, typing
    // "109" finds nothing, then "10" selects row 0; "25" falls back to "2" and selects row 2. An
    // empty text skips the loop and gives 0.
    for (qsizetype length = ATyped.size(); length >= 1; --length) {
        const QString prefix = ATyped.left(length);
        for (int row = 0; row < ANumbers.size(); ++row)
            if (ANumbers[row].startsWith(prefix))
                return row;
    }
    return 0;
}

} // namespace vendrix
