/*
 * Turns a room type's kind or use into display text by taking the enumerator's ordinal as index
 * into a table of source texts; an ordinal outside the table gives a null QString.
 */
#include "rooms/roomtypes/RoomTypeKL.h"

#include <QCoreApplication>

namespace vendrix {

QString TRoomTypeKL::RoomTypeResourceText(TRoomTypeResource AResource)
{
    // The texts stand in ordinal order. The macro only marks them for translation; the lookup
    // happens at each call, in the language then installed.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TRoomTypeKL", "Not defined"), QT_TRANSLATE_NOOP("TRoomTypeKL", "Room"),
        QT_TRANSLATE_NOOP("TRoomTypeKL", "Summerhouse"), QT_TRANSLATE_NOOP("TRoomTypeKL", "Apartment")};
    const int index = static_cast<int>(AResource);
    return index >= 0 && index < 4 ? QCoreApplication::translate("TRoomTypeKL", texts[index]) : QString();
}

QString TRoomTypeKL::RoomTypeUseText(TRoomTypeUse AUse)
{
    static const char* const texts[] = {QT_TRANSLATE_NOOP("TRoomTypeKL", "Internal"),
                                        QT_TRANSLATE_NOOP("TRoomTypeKL", "External"),
                                        QT_TRANSLATE_NOOP("TRoomTypeKL", "Virtual")};
    const int index = static_cast<int>(AUse);
    return index >= 0 && index < 3 ? QCoreApplication::translate("TRoomTypeKL", texts[index]) : QString();
}

} // namespace vendrix
