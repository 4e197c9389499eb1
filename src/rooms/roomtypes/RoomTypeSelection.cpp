/*
 * Reads the room types into FAll once, in the constructor, and answers from that copy. Rows
 * applies HotelNumber and Pax as they stand at the call, so the filters can change without another
 * read, while room types changed in the database later need a new object.
 */
#include "rooms/roomtypes/RoomTypeSelection.h"

#include "rooms/roomtypes/RoomTypeFX.h"

namespace vendrix {

TRoomTypeSelection::TRoomTypeSelection()
{
    TRoomTypeFX types;
    types.SelectWithHotelName();
    for (types.Open(); !types.Eof(); types.Next()) {
        TRoomTypeChoice choice;
        choice.RoomTypeNumber = types.FieldByName(QStringLiteral("RoomTypeNumber")).toInt();
        choice.Type = types.FieldByName(QStringLiteral("Type")).toString();
        const QVariant maxPax = types.FieldByName(QStringLiteral("MaxPax"));
        choice.HasMaxPax = !maxPax.isNull();
        choice.MaxPax = maxPax.toInt();
        const QVariant hotel = types.FieldByName(QStringLiteral("HotelNumber"));
        // A room type without a hotel gets -1, so Rows lists it only while HotelNumber is
        // negative.
        choice.HotelNumber = hotel.isNull() ? -1 : hotel.toInt();
        choice.HotelName = types.FieldByName(QStringLiteral("LastName")).toString();
        FAll << choice;
    }
}

TRoomTypeSelection::~TRoomTypeSelection() = default;

QList<TRoomTypeChoice> TRoomTypeSelection::Rows() const
{
    QList<TRoomTypeChoice> rows;
    for (const TRoomTypeChoice& choice : FAll) {
        // A room type without MaxPax drops out once persons are asked for. With Pax 3, a MaxPax of
        // 2 is skipped and 3 stays.
        if (Pax > 0 && (!choice.HasMaxPax || choice.MaxPax < Pax))
            continue;
        if (HotelNumber >= 0 && choice.HotelNumber != HotelNumber)
            continue;
        rows << choice;
    }
    return rows;
}

QString TRoomTypeSelection::NormalisedType(const QString& AType)
{
    static const QString kept = QStringLiteral("*+-/ÅÆÖØåæöø");
    QString code;
    // Characters outside the kept set vanish inside the code too: " d.b 1-a " becomes "db1-a".
    for (const QChar c : AType.trimmed())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || kept.contains(c))
            code += c;
    return code;
}

bool TRoomTypeSelection::TypeExists(const QString& AType) const
{
    const QString code = NormalisedType(AType);
    for (const TRoomTypeChoice& choice : FAll)
        if (choice.HotelNumber == HotelNumber && choice.Type.compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace vendrix
