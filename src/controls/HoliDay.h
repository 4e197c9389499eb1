#pragma once
// One named day of the holiday list: a public holiday, a named observance or a
// plain Sunday, with its name in the country's language and in English.

#include <QDate>
#include <QString>

namespace vendrix {

class THoliDay {
public:
    // An empty English name takes the native one.
    THoliDay(const QString& ANative, const QString& AEnglish, const QDate& ADate);

    QString NativeName;
    QString EnglishName;
    QDate Date;
    // True: DateAsStr in the locale's long date format; false: its short format.
    bool FriendlyDate = true;

    QString DateAsStr() const;
};

} // namespace vendrix
