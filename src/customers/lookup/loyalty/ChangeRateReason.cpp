/*
 * Gives the translated caption of a rate change reason by using the enum value as an index into a
 * table.
 */
#include "customers/lookup/loyalty/ChangeRateReason.h"

#include <QCoreApplication>

namespace vendrix::loyalty {

namespace {

// Must stay in the order of TChangeRateReason: crrRoomtypeChange is 3 and picks the fourth text.
// The macro only marks the texts for translation.
const char* const kCaptions[kChangeRateReasonCount] = {
    QT_TRANSLATE_NOOP("BestWesternTL", "CRS override"),
    QT_TRANSLATE_NOOP("BestWesternTL", "Product changed"),
    QT_TRANSLATE_NOOP("BestWesternTL", "CRS rate does not exists in PMS"),
    QT_TRANSLATE_NOOP("BestWesternTL", "Room type changed"),
    QT_TRANSLATE_NOOP("BestWesternTL", "Arrival or departure date changed"),
    QT_TRANSLATE_NOOP("BestWesternTL", "Number of persons changed"),
    QT_TRANSLATE_NOOP("BestWesternTL", "Changed by user"),
};

} // namespace

QString ChangeRateReasonCaption(TChangeRateReason AReason)
{
    const int index = static_cast<int>(AReason);
    // A value cast from outside the enum gives an empty caption instead of reading past the table.
    if (index < 0 || index >= kChangeRateReasonCount)
        return {};
    return QCoreApplication::translate("BestWesternTL", kCaptions[index]);
}

} // namespace vendrix::loyalty
