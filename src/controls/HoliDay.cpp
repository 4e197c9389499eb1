#include "controls/HoliDay.h"

#include <QLocale>

namespace vendrix {

THoliDay::THoliDay(const QString& Native, const QString& English, const QDate& aDate)
    : NativeName(Native), EnglishName(English.isEmpty() ? Native : English), Date(aDate)
{
}

QString THoliDay::DateAsStr() const
{
    return QLocale().toString(Date, FriendlyDate ? QLocale::LongFormat : QLocale::ShortFormat);
}

} // namespace vendrix
