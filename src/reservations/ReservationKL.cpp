#include "reservations/ReservationKL.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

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

struct TReloaded {
    QMutex Lock;
    QStringList Statuses;
    void Load()
    {
        QStringList texts;
        for (const char* text : kStatusCaptions)
            texts << QCoreApplication::translate("TReservationKL", text);
        QMutexLocker locker(&Lock);
        Statuses = texts;
    }
    QString Status(int AIndex)
    {
        QMutexLocker locker(&Lock);
        return AIndex >= 0 && AIndex < Statuses.size() ? Statuses[AIndex] : QString();
    }
};

TReloaded& Reloaded()
{
    static TReloaded texts;
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

} // namespace

QString TReservationKL::ReservationStatusCaption(TReservationStatus AStatus)
{
    return Reloaded().Status(static_cast<int>(AStatus));
}

QString TReservationKL::ReservationStatusFilterCaption(TReservationStatusFilter AFilter)
{
    return AFilter == rsfNone ? ReservationStatusCaption(rsNone)
                              : ReservationStatusCaption(static_cast<TReservationStatus>(AFilter - 1));
}

QString TReservationKL::ReservationStatusCriteriaText()
{
    return QCoreApplication::translate("TReservationKL", "Reservation status criteria: %1");
}

void TReservationKL::ReloadTexts()
{
    Reloaded().Load();
}

} // namespace vendrix
