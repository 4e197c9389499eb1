#pragma once
// Rooms with the stays asked for them, and for a room that lies in a parent room
// the parent, its room type and hotel and the days of the stay on which the parent
// has no occupied child: what the parent-room checks of TRoomMX read.

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace vendrix {

class TRoomPeriodData {
public:
    int RoomNumber = 0;
    int LineNumber = 0;
    // Below 1 when the room has no parent; the type is then 0 and the hotel -1.
    int ParentRoomNumber = 0;
    int ParentRoomTypeNumber = 0;
    int HotelNumber = -1;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    QList<QDateTime> EmptyDates;

    // Starts afresh with the room and stay and reads its parent.
    void Add(int ARoomNumber, int ALineNumber, const QDateTime& AArrivalDate, const QDateTime& ADepartureDate);
};

// Kept in room id order; a room is held once, with the stay it was first added with.
class TRoomPeriodList {
public:
    void AddData(int ARoomNumber, int ALineNumber, const QDateTime& AArrivalDate, const QDateTime& ADepartureDate);

    int Count() const { return static_cast<int>(FItems.size()); }
    const TRoomPeriodData& Items(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
    // Over the rooms with a parent room type: 31 December 3000 and an invalid date
    // while there is none.
    QDateTime EarliestArrivalDate() const { return FEarliestArrival; }
    QDateTime LatestDepartureDate() const { return FLatestDeparture; }
    // The room ids in the order they were added.
    const QList<int>& RoomNumberList() const { return FRoomNumbers; }
    // The distinct parent room types and parent hotels, in the order first met.
    QString ParentTypeNumberCSV() const { return Joined(FParentTypes); }
    QString HotelNumberCSV() const { return Joined(FHotels); }

private:
    static QString Joined(const QList<int>& ANumbers);

    std::vector<std::unique_ptr<TRoomPeriodData>> FItems;
    QList<int> FRoomNumbers;
    QList<int> FParentTypes;
    QList<int> FHotels;
    QDateTime FEarliestArrival = QDateTime(QDate(3000, 12, 31), QTime(0, 0));
    QDateTime FLatestDeparture;
};

} // namespace vendrix
