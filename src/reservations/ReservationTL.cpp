#include "reservations/ReservationTL.h"

#include <QStringList>

namespace vendrix {

namespace {

int Compare(int ALeft, int ARight)
{
    return ALeft < ARight ? -1 : (ALeft > ARight ? 1 : 0);
}

int Compare(const QString& ALeft, const QString& ARight)
{
    const int c = QString::compare(ALeft, ARight, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The set of the listed ordinals from 0 to ALast.
template <typename Enum>
TEnumSet<Enum> CSVToSet(const QString& AText, int ALast)
{
    TEnumSet<Enum> result;
    const QString text = AText.trimmed();
    if (text.isEmpty() || text == QLatin1String("-1"))
        return result;
    for (const QString& item : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        if (ok && value >= 0 && value <= ALast)
            result.Include(static_cast<Enum>(value));
    }
    return result;
}

} // namespace

int CompareReservationInfo(const TReservationInfo& ALeft, const TReservationInfo& ARight)
{
    const int byReference = Compare(ALeft.ReferenceNumber, ARight.ReferenceNumber);
    return byReference != 0 ? byReference : Compare(ALeft.GuestNumber, ARight.GuestNumber);
}

int CompareRoomlineInfo(const TRoomlineInfo& ALeft, const TRoomlineInfo& ARight)
{
    return Compare(ALeft.LineNumber, ARight.LineNumber);
}

int CompareHistoryRecord(const THistoryRecord& ALeft, const THistoryRecord& ARight)
{
    const int byOld = Compare(ALeft.OldValue, ARight.OldValue);
    return byOld != 0 ? byOld : Compare(ALeft.NewValue, ARight.NewValue);
}

TReservationStatusSet CSVToReservationStatusSet(const QString& AText)
{
    return CSVToSet<TReservationStatus>(AText, rsTentative);
}

TReservationTypeSet CSVToReservationTypeSet(const QString& AText)
{
    return CSVToSet<TReservationType>(AText, rtNone);
}

} // namespace vendrix
