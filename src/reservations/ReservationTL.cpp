/*
 * Turns setting texts into enumeration sets, builds the fixed column sets of the search list and
 * orders the small records. The public functions are thin: they pass their ranges, limits or
 * fields to the private helpers, which hold the rules.
 */
#include "reservations/ReservationTL.h"

#include <QStringList>

namespace vendrix {

namespace {

// Compares instead of subtracting, as a difference of two large values with opposite signs could
// overflow.
int Compare(int ALeft, int ARight)
{
    return ALeft < ARight ? -1 : (ALeft > ARight ? 1 : 0);
}

// QString::compare promises only the sign of its result, so it is brought down to -1, 0 or 1.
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
    // With ALast 4, the text "1, x,7,3" gives the set of 1 and 3: x is no number and 7 is above
    // the limit. An empty item between two commas fails the conversion and is skipped too.
    for (const QString& item : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        if (ok && value >= 0 && value <= ALast)
            result.Include(static_cast<Enum>(value));
    }
    return result;
}

// Both ends of a range are included; bitset::set throws for an index of 39 or more.
TReservationColumnSet Columns(std::initializer_list<std::pair<int, int>> ARanges)
{
    TReservationColumnSet set;
    for (const auto& [first, last] : ARanges)
        for (int i = first; i <= last; ++i)
            set.set(i);
    return set;
}

} // namespace

TReservationColumnSet ReservationColumnsAvailable()
{
    return Columns({{0, 36}, {38, 38}});
}

TReservationColumnSet ReservationColumnsDefault()
{
    // Left out are 7, 15, 19 to 31 and 37.
    return Columns({{0, 6}, {8, 14}, {16, 18}, {32, 36}, {38, 38}});
}

TReservationColumnSet ReservationColumnsChainOnly()
{
    // These columns are in the default set as well, so the two sets overlap.
    return Columns({{8, 9}, {32, 36}});
}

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
