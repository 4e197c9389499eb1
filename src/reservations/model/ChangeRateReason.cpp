/*
 * Turns the reason a row's price changed into text in the user's language, by using the enum value
 * as the index into a table of source texts.
 */
#include "reservations/model/ChangeRateReason.h"

#include <QCoreApplication>
#include <array>

namespace vendrix {

namespace {

// The order must follow TChangeRateReason: crrStayChange is 4 and picks the fifth text.
constexpr std::array<const char*, 7> kReasonTexts{
    QT_TRANSLATE_NOOP("TChangeRateReason", "CRS override"),
    QT_TRANSLATE_NOOP("TChangeRateReason", "Product changed"),
    QT_TRANSLATE_NOOP("TChangeRateReason", "CRS rate does not exists in PMS"),
    QT_TRANSLATE_NOOP("TChangeRateReason", "Room type changed"),
    QT_TRANSLATE_NOOP("TChangeRateReason", "Arrival or departure date changed"),
    QT_TRANSLATE_NOOP("TChangeRateReason", "Number of persons changed"),
    QT_TRANSLATE_NOOP("TChangeRateReason", "Changed by user"),
};

} // namespace

QString ChangeRateReasonText(TChangeRateReason AReason)
{
    // The context must equal the one in the table's markers, or no translation is found. A value
    // outside 0..6 makes at() throw.
    return QCoreApplication::translate("TChangeRateReason", kReasonTexts.at(static_cast<size_t>(AReason)));
}

} // namespace vendrix
