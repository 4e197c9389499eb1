/*
 * Carries the allocation options between the record and a plain structure that a dialog can show
 * and edit. Fill builds that structure from the record, the hotel's setup and the shared profile,
 * sub-type and sector sets, and may add automatic profiles and reopen the shared profile set on
 * the way. Read takes the edited structure back into the record. Fill has to run first, because
 * the selected profile is a position in the list it builds. The texts, column width and offsets
 * depend on their arguments alone, apart from the translation.
 */
#include "frontdesk/commands/AllocationOptionsChoices.h"

#include "rooms/AllocationProfileFX.h"
#include "rooms/HousekeepingFX.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomSubTypeFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <cmath>

namespace vendrix {

namespace {

// Translations are looked up by this context together with the English text. With another context
// the lookup finds nothing and the English text is shown.
const char* const kContext = "vendrix::TAllocationOptions_LW10";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// Blanks around the number are ignored; empty text, other characters or a value too large for an
// int give 0, so " 12 " is 12 and "12A" is 0.
int ToNumber(const QString& AText)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Reads by row index, which leaves the shared set's current row where it is. A set that is not
// open gives an empty list, and every entry starts unchecked.
QList<TAllocationChoice> ListOf(TDataSet& ASet, const QString& ATextField, const QString& ANumberField)
{
    QList<TAllocationChoice> list;
    if (!ASet.Active())
        return list;
    const int text = ASet.FieldIndex(ATextField);
    const int number = ASet.FieldIndex(ANumberField);
    for (int row = 0; row < ASet.RecordCount(); ++row)
        list << TAllocationChoice{ASet.ValueInRow(row, text).toString(), ASet.ValueInRow(row, number).toInt(), false};
    return list;
}

// With 3 and 7 checked this gives "3,7"; with nothing checked, an empty string.
QString CheckedNumbers(const QList<TAllocationChoice>& AList)
{
    QStringList numbers;
    for (const TAllocationChoice& choice : AList)
        if (choice.Checked)
            numbers << QString::number(choice.Number);
    return numbers.join(QLatin1Char(','));
}

} // namespace

QString TAllocationOptionsLogic::NoneText()
{
    return Tr("<None>");
}

// Fill passes in the caption the choices already have, so a mode without a caption of its own
// leaves that one standing.
QString TAllocationOptionsLogic::Caption(TMultiPurposeFunctionMode AMode, const QString& ACurrent)
{
    if (AMode == mpfmAllocate)
        return Tr("Allocation Options");
    if (AMode == mpfmCheckIn)
        return Tr("Check-In Options");
    return ACurrent;
}

void TAllocationOptionsLogic::Fill(const TAllocationOptionRecord& AOptions, TAllocationOptionsChoices& AChoices)
{
    const int hotel = AOptions.HotelNumber();
    // A negative hotel number stands for all hotels when rows are listed, but an automatic profile
    // needs one owner, which is then hotel 0.
    const int profileHotel = hotel < 0 ? 0 : hotel;
    AChoices.Caption = Caption(AOptions.FunctionMode, AChoices.Caption);
    AChoices.StartRoom = hotel < 0 ? THotelSetupTX::Setting(hsFirstRoomOnAssignment, 0)
                                   : QString::number(TRoomFX::Shared().GetFirstNumber(hotel));
    const bool autoProfiles = THotelSetupTX::SettingBool(hsEnableAutoProfile, 0);
    TAllocationProfileFX& profiles = TAllocationProfileFX::Shared();
    // Row positions are valid only until the set is reopened, so this is called after the
    // automatic profiles have been made.
    const auto rowsOfHotel = [&] {
        QList<int> rows;
        const int hotelField = profiles.FieldIndex(QStringLiteral("HotelNumber"));
        for (int row = 0; profiles.Active() && row < profiles.RecordCount(); ++row)
            if (hotel < 0 || profiles.ValueInRow(row, hotelField).toInt() == hotel)
                rows << row;
        return rows;
    };
    if (autoProfiles) {
        bool created = false;
        const int typeField = profiles.FieldIndex(QStringLiteral("Type"));
        const int hotelField = profiles.FieldIndex(QStringLiteral("HotelNumber"));
        for (TAllocationProfileType type : {aptEqualStays, aptEqualDays, aptRoomNoSort, aptTurnover}) {
            // A type counts as present only with a row of exactly this hotel and type. While the
            // set is closed no row is looked at, and the type is calculated.
            bool present = false;
            for (int row = 0; profiles.Active() && row < profiles.RecordCount() && !present; ++row)
                present = profiles.ValueInRow(row, hotelField).toInt() == profileHotel
                          && profiles.ValueInRow(row, typeField).toInt() == int(type);
            if (!present) {
                TAllocationProfileFX::CalcAutoProfile(type, profileHotel);
                created = true;
            }
        }
        // One reopening after the loop is enough for all new profiles and brings them into the
        // rows listed below. Inside the loop it would reload the set for each type.
        if (created) {
            profiles.Close();
            profiles.Open();
        }
    }
    // "<None>" takes position 0 with number 0, so a selected position of 0 means no profile, here
    // and in Read.
    AChoices.Profiles = {TAllocationProfileChoice{NoneText(), 0, aptNormal}};
    AChoices.SelectedProfile = 0;
    const QList<int> rows = rowsOfHotel();
    AChoices.ProfilesEnabled = !rows.isEmpty();
    const int text = profiles.FieldIndex(QStringLiteral("Text"));
    const int number = profiles.FieldIndex(QStringLiteral("AllocationProfileNumber"));
    const int typeField = profiles.FieldIndex(QStringLiteral("Type"));
    const int defaultField = profiles.FieldIndex(QStringLiteral("DefaultProfile"));
    for (int row : rows) {
        const auto type = static_cast<TAllocationProfileType>(profiles.ValueInRow(row, typeField).toInt());
        // Automatic profiles made while the setting was on can still have rows; with the setting
        // off they are left out.
        if (type != aptNormal && !autoProfiles)
            continue;
        const int profile = profiles.ValueInRow(row, number).toInt();
        AChoices.Profiles << TAllocationProfileChoice{profiles.ValueInRow(row, text).toString(), profile, type};
        // The first default profile wins. The position is that in the list, not the row: with
        // "<None>", one normal profile and then the default, it is 2, however many rows were
        // skipped. The start room changes only if the profile has a first room.
        if (AChoices.SelectedProfile == 0 && profiles.ValueInRow(row, defaultField).toBool()) {
            AChoices.SelectedProfile = AChoices.Profiles.size() - 1;
            if (TRoomFX* first = TRoomFX::FirstRoomInAllocationProfile(profile))
                AChoices.StartRoom = first->FieldByName(QStringLiteral("Number")).toString();
        }
    }
    // AND is preset and the sub types and sectors start unchecked whatever the record holds; only
    // the three options below are taken from it.
    AChoices.AndDown = true;
    AChoices.SubTypes = ListOf(TRoomSubTypeFX::Shared(), QStringLiteral("Text"), QStringLiteral("RoomSubTypeNumber"));
    AChoices.Sectors = ListOf(TSectorFX::Shared(), QStringLiteral("Name"), QStringLiteral("SectorNumber"));
    AChoices.BestFit = AOptions.BestFit;
    AChoices.OnlyCleanRooms = AOptions.OnlyCleanRooms;
    AChoices.CampaignProfile = AOptions.UseCampaignCodeProfile;
}

void TAllocationOptionsLogic::Read(TAllocationOptionsChoices& AChoices, TAllocationOptionRecord& AOptions)
{
    AOptions.StartRoom = ToNumber(AChoices.StartRoom);
    // Without a profile, an empty or zero end room becomes the start room less one: start 101
    // gives end 100. It is written to the choices too, so the dialog can show the value used. With
    // a profile selected, the end room stays 0.
    if (AChoices.SelectedProfile == 0 && ToNumber(AChoices.EndRoom) == 0)
        AChoices.EndRoom = QString::number(AOptions.StartRoom - 1);
    AOptions.EndRoom = ToNumber(AChoices.EndRoom);
    AOptions.SubTypes = CheckedNumbers(AChoices.SubTypes);
    AOptions.Sectors = CheckedNumbers(AChoices.Sectors);
    // Position 0 is "<None>", and a position outside the list, such as -1 for no selection, is
    // treated alike: profile number 0 and the normal type.
    const bool chosen = AChoices.ProfilesEnabled && AChoices.SelectedProfile > 0
                        && AChoices.SelectedProfile < AChoices.Profiles.size();
    const TAllocationProfileChoice profile = chosen ? AChoices.Profiles[AChoices.SelectedProfile]
                                                    : TAllocationProfileChoice();
    AOptions.AllocationProfile = profile.Number;
    AOptions.AllocationProfileType = profile.Type;
    // An automatic profile is calculated again each time it is chosen, even if Fill has just made
    // it. The hotel is mapped as in Fill, so both work on the same hotel's profile.
    if (chosen && profile.Type != aptNormal)
        TAllocationProfileFX::CalcAutoProfile(profile.Type, AOptions.HotelNumber() < 0 ? 0 : AOptions.HotelNumber());
    AOptions.BestFit = AChoices.BestFit;
    AOptions.OnlyCleanRooms = AChoices.OnlyCleanRooms;
    AOptions.UseCampaignCodeProfile = AChoices.CampaignProfile;
    AOptions.SubTypesBoolFunction = AChoices.AndDown ? bfAND : bfOR;
}

// The tag selects the section, 0 to 3; any other tag gives a null string.
QString TAllocationOptionsLogic::HelpText(int ATag)
{
    switch (ATag) {
    case 0:
        return Tr("Start - end room: Select room number interval\r\n\r\nAllocation profile: Use predefined profiles "
                  "when finding room\r\n\r\nSub types: Only room with selected sub types will be allocated\r\n\r\n"
                  "Sectors: Only room with selected sectors will be allocated");
    case 1:
        return Tr("Best fit: Find room with availabilty closest to reservation number of days\r\n\r\nOnly clean "
                  "rooms: Only a clean room will be allocated\r\n\r\nCampaign profile: If allocation profile exists "
                  "on campaign code attached to reservation, this will be used instead og selected allocation "
                  "profile");
    case 2:
        return Tr("If any room types is marked, room of one of these types will be allocated\r\n\r\nIf no room types "
                  "is marked, room of reservation room type will be allocated\r\n\r\nAll-button: Select all room "
                  "types for this row\r\n\r\nNone-button: Unselect all room types for this row\r\n\r\nPress Top-left "
                  "column header for selecting all room types for all rows\r\n\r\nPress Room type name for selecting "
                  "all rows for this room type");
    case 3:
        // The two captions of the buttons it explains.
        return Tr("%1: A room should contain ALL selected sub types to be allocated\r\n\r\n%2: A room should only "
                  "contain one of the selected sub types to be allocated")
            .arg(Tr("AND"), Tr("OR"));
    default:
        return QString();
    }
}

// The count includes the three fixed fields, so up to 10 room types (13 fields) get 60 pixels
// each, and from 11 on they get 30.
int TAllocationOptionsLogic::RoomTypeColumnWidth(int AFieldCount)
{
    return AFieldCount < 14 ? 60 : 30;
}

// The base offsets 95, 45, 130 and 50 belong to a 1366 by 768 screen. The first three scale with
// the width, the last with the height, each rounded by itself: 1920 by 1080 gives 134, 63, 183 and
// 70. The values fill the structure by position, so their order must follow its fields.
TAllocationOptionsOffsets TAllocationOptionsLogic::Offsets(int AScreenWidth, int AScreenHeight)
{
    const double x = AScreenWidth / 1366.0;
    const double y = AScreenHeight / 768.0;
    return {int(std::lround(95 * x)), int(std::lround(45 * x)), int(std::lround(130 * x)), int(std::lround(50 * y))};
}

} // namespace vendrix
