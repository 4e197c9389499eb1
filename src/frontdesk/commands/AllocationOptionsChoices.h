#pragma once
// What the allocation options dialog shows and how its choices reach the options,
// without the widgets: the start and end room, the profiles ("<None>" first, the
// automatic ones with hsEnableAutoProfile, the hotel's default preselected with
// its first room), the sub types and sectors, the three options, the help texts,
// the room-type columns' width and the offsets scaled to the screen.

#include "frontdesk/commands/AllocationOptions.h"

#include <QList>
#include <QString>

namespace vendrix {

struct TAllocationChoice {
    QString Text;
    int Number = 0;
    bool Checked = false;
};

struct TAllocationProfileChoice {
    QString Text;
    int Number = 0;
    TAllocationProfileType Type = aptNormal;
};

struct TAllocationOptionsChoices {
    QString Caption;
    QString StartRoom;
    QString EndRoom;
    // "<None>" first.
    QList<TAllocationProfileChoice> Profiles;
    int SelectedProfile = 0;
    bool ProfilesEnabled = false;
    QList<TAllocationChoice> SubTypes;
    QList<TAllocationChoice> Sectors;
    bool AndDown = true;
    bool BestFit = false;
    bool OnlyCleanRooms = false;
    bool CampaignProfile = false;
};

// The pixel offsets of the content, the criteria groups, the options and the
// room types for a screen of that size.
struct TAllocationOptionsOffsets {
    int Content = 0;
    int Criteria = 0;
    int Options = 0;
    int RoomTypes = 0;
};

class TAllocationOptionsLogic {
public:
    // The record's choices; automatic profiles that are missing are made first.
    static void Fill(const TAllocationOptionRecord& AOptions, TAllocationOptionsChoices& AChoices);
    // The choices into the record ("<None>" with no end room: the end is the start
    // room less one, and the choices show it).
    static void Read(TAllocationOptionsChoices& AChoices, TAllocationOptionRecord& AOptions);
    // The caption for the function mode; ACurrent for any other.
    static QString Caption(TMultiPurposeFunctionMode AMode, const QString& ACurrent);
    // The info panel's text of a section (3: the AND/OR item).
    static QString HelpText(int ATag);
    // A room type column of a matrix with that many fields (its three fixed ones included).
    static int RoomTypeColumnWidth(int AFieldCount);
    static TAllocationOptionsOffsets Offsets(int AScreenWidth, int AScreenHeight);
    static QString NoneText();
};

} // namespace vendrix
