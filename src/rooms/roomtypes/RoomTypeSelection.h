#pragma once
// The rows of the room type picker, made without widgets: every room type with its
// hotel's name, read once; the rows shown are those of the hotel asked for (every
// hotel's for a negative number) that hold at least the persons asked for. Whether
// a typed code names a room type of the hotel, whatever its blanks, dots and case.

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TRoomTypeFX;

struct TRoomTypeChoice {
    int RoomTypeNumber = 0;
    QString Type;
    // 0 when the room type has none.
    int MaxPax = 0;
    bool HasMaxPax = false;
    int HotelNumber = -1;
    QString HotelName;
};

class TRoomTypeSelection {
public:
    TRoomTypeSelection();
    ~TRoomTypeSelection();
    TRoomTypeSelection(const TRoomTypeSelection&) = delete;
    TRoomTypeSelection& operator=(const TRoomTypeSelection&) = delete;

    // 0 or more: only that hotel's room types; negative: every hotel's.
    int HotelNumber = 0;
    // Above 0: only room types whose MaxPax is at least this.
    int Pax = 0;

    // The rows for HotelNumber and Pax as they stand now.
    QList<TRoomTypeChoice> Rows() const;
    // Whether a room type of HotelNumber has the code, compared without case after
    // the blanks at both ends and every character but letters, digits, "*", "+",
    // "-", "/" and the Nordic letters are removed.
    bool TypeExists(const QString& AType) const;
    static QString NormalisedType(const QString& AType);

private:
    QList<TRoomTypeChoice> FAll;
};

} // namespace vendrix
