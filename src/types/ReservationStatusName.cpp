#include "types/ReservationStatusName.h"

#include <QCoreApplication>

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

} // namespace vendrix
