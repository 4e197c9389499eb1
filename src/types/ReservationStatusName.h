#pragma once
// The names a reservation status is shown by, in the user's language (the
// reservation list's own texts, context "TReservationKL").

#include "core/CodeTexts.h"

#include <QString>
#include <QStringList>

namespace vendrix {

// The untranslated name of the status, by TReservationStatus (rsNone included).
const char* ReservationStatusNameText(TReservationStatus AStatus);
QString ReservationStatusName(TReservationStatus AStatus);

// The ten letters the statuses are typed and shown by in the language, one per
// status in status order, for the names ANames the statuses are shown by (ten,
// in status order). The nine statuses that can be typed take the first letters
// of their names when these differ; otherwise the language's own letters (the
// translation of "CPGWTIOXN" as a whole) when they are nine different letters;
// otherwise the English ones. "No status" is never typed: its letter is the
// first of its name.
QString ReservationStatusLetters(const QStringList& ANames);
// "U: Udchecket, Udeblevet" for each letter two typed names begin with, when the
// language gives no letters of its own in their place (the English ones are
// then used).
QStringList ReservationStatusLetterCollisions(const QStringList& ANames);

} // namespace vendrix
