/*
 * Builds a named day and writes its date in the default QLocale, which is looked up anew at each
 * call.
 */
#include "controls/HoliDay.h"

#include <QLocale>

namespace vendrix {

THoliDay::THoliDay(const QString& ANative, const QString& AEnglish, const QDate& ADate)
    : NativeName(ANative), EnglishName(AEnglish.isEmpty() ? ANative : AEnglish), Date(ADate)
{
}

QString THoliDay::DateAsStr() const
{
    return QLocale().toString(Date, FriendlyDate ? QLocale::LongFormat : QLocale::ShortFormat);
}

} // namespace vendrix
