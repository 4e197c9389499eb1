#include "types/ReservationStatusName.h"

#include <QCoreApplication>
#include <QMap>

namespace vendrix {

namespace {

// By TReservationStatus.
const char* const kStatusCaptions[] = {
    QT_TRANSLATE_NOOP("TReservationKL", "Confirmed"),    QT_TRANSLATE_NOOP("TReservationKL", "Provisional"),
    QT_TRANSLATE_NOOP("TReservationKL", "Guaranteed"),   QT_TRANSLATE_NOOP("TReservationKL", "Waitinglist"),
    QT_TRANSLATE_NOOP("TReservationKL", "Tentative"),    QT_TRANSLATE_NOOP("TReservationKL", "Inhouse"),
    QT_TRANSLATE_NOOP("TReservationKL", "Out of house"), QT_TRANSLATE_NOOP("TReservationKL", "X-Cancelled"),
    QT_TRANSLATE_NOOP("TReservationKL", "Noshow"),       QT_TRANSLATE_NOOP("TReservationKL", "No status"),
};

// The statuses that may be typed: all but "No status".
constexpr int kTypedCount = int(rsNone);

const char* const kEnglishLetters = "CPGWTIOXN";

QChar FirstLetter(const QString& AName)
{
    const QString name = AName.trimmed();
    return name.isEmpty() ? QChar(u' ') : name.at(0).toUpper();
}

// The first letters of the typed names.
QString NameLetters(const QStringList& ANames)
{
    QString letters;
    for (int i = 0; i < kTypedCount; ++i)
        letters += FirstLetter(ANames.value(i));
    return letters;
}

bool NineDifferentLetters(const QString& ALetters)
{
    if (ALetters.size() != kTypedCount)
        return false;
    for (int i = 0; i < kTypedCount; ++i)
        if (!ALetters.at(i).isLetter() || ALetters.indexOf(ALetters.at(i)) != i)
            return false;
    return true;
}

// The language's own letters: empty when it gives none or they are not nine
// different letters.
QString LanguageLetters()
{
    //: One capital letter for each of the statuses Confirmed, Provisional,
    //: Guaranteed, Waitinglist, Tentative, Inhouse, Out of house, X-Cancelled and
    //: Noshow, in this order, each letter once: the letters the statuses are typed
    //: by where their names begin alike.
    const QString letters = QCoreApplication::translate("TReservationKL", "CPGWTIOXN").trimmed().toUpper();
    return letters != QLatin1String(kEnglishLetters) && NineDifferentLetters(letters) ? letters : QString();
}

} // namespace

const char* ReservationStatusNameText(TReservationStatus AStatus)
{
    const int index = int(AStatus);
    return kStatusCaptions[index >= 0 && index <= int(rsNone) ? index : int(rsNone)];
}

QString ReservationStatusName(TReservationStatus AStatus)
{
    return QCoreApplication::translate("TReservationKL", ReservationStatusNameText(AStatus));
}

QString ReservationStatusLetters(const QStringList& ANames)
{
    QString letters = NameLetters(ANames);
    if (!NineDifferentLetters(letters)) {
        letters = LanguageLetters();
        if (letters.isEmpty())
            letters = QLatin1String(kEnglishLetters);
    }
    return letters + FirstLetter(ANames.value(kTypedCount));
}

QStringList ReservationStatusLetterCollisions(const QStringList& ANames)
{
    const QString letters = NameLetters(ANames);
    if (NineDifferentLetters(letters) || !LanguageLetters().isEmpty())
        return {};
    QMap<QChar, QStringList> names;
    for (int i = 0; i < kTypedCount; ++i)
        names[letters.at(i)] << ANames.value(i);
    QStringList collisions;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value().size() > 1)
            collisions << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
    return collisions;
}

} // namespace vendrix
