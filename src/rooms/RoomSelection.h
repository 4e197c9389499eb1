#pragma once
// The rows of the room picker, made without widgets: the rooms of the hotels asked
// for, either every room or those of an allocation profile in its order, perhaps
// only of one room type and only those free for a stay, each followed by its side
// house when the hotel uses side houses; and the incremental search by a typed
// number. A hotel list that is no list of numbers lists nothing; a hotel without a
// profile of the kind asked for lists nothing and says so in the message.

#include "rooms/RoomTL.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vendrix {

class TRoomFX;

// One row of the picker's grid; RoomKey is empty for a side-house row.
struct TRoomSelectRow {
    QString Number;
    QString Type;
    QString SubTypes;
    QString Name;
    QString Description;
    QString Size;
    QString Sector;
    QString CleaningStation;
    QString CleanStatus;
    QString RoomKey;
};

class TRoomSelection {
public:
    TRoomSelection();
    ~TRoomSelection();
    TRoomSelection(const TRoomSelection&) = delete;
    TRoomSelection& operator=(const TRoomSelection&) = delete;

    // The hotel when no list is given; -1 none.
    int HotelNumber = -1;
    // Numbers separated by "," with ranges by "-"; decides the hotels when set.
    QString HotelNumberAsString;
    TAllocationProfileType AllocationProfileType = aptNormal;
    // With a profile: only rooms of this type; -1 all.
    int FilterRoomTypeNumber = -1;
    // The stay; an invalid arrival means no availability test.
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    // -1: found by AllocationProfileType.
    int AllocationProfileNumber = -1;
    // Every room of the hotels: no profile, no availability test.
    bool IncludeAllRooms = false;

    // The text behind the caption ("" or " - " and the text).
    QString Message() const { return FMessage; }
    void SetMessage(const QString& AValue);
    // "Select room" and the message, in the language in use.
    QString Caption() const;

    // The rows for the properties as they stand now; the availability of the
    // rooms is read once, for the first arrival and HotelNumber asked.
    std::vector<TRoomSelectRow> Rows();

    // The row (index into ANumbers) the typed number selects: the first whose
    // number begins with the whole text; without one, the first that begins with
    // the longest part of its start that any number begins with; 0 when none.
    static int SearchRow(const QStringList& ANumbers, const QString& ATyped);

    // The message of a profile kind (for aptNormal the profile's name follows).
    static QString ProfileKindText(TAllocationProfileType AType);

private:
    void FillHotel(int AHotel, const QString& AHotelCondition, std::vector<TRoomSelectRow>& ARows);
    void AddRoom(TRoomFX& ARooms, std::vector<TRoomSelectRow>& ARows);
    bool Available(int ARoomId);

    QString FMessage;
    // The message's source: a profile kind, a profile name or the lack of a
    // profile, so the caption follows a language switch.
    enum { msNone, msText, msKind, msNoProfile } FMessageSource = msNone;
    TAllocationProfileType FMessageKind = aptNormal;
    QString FMessageName;
    std::unique_ptr<TRoomFX> FAvailable;
    QHash<int, QStringList> FSubTypes;
    bool FSideHouses = false;
};

} // namespace vendrix
