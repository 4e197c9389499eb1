// The market segment test of the follow-ups' rules.

#include "data/sets/BaseQuery.h"
#include "reservations/ReservationFX.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kSegmentOfGuest = QStringLiteral(
    "/*TReservationFX.SelectBySegmentNumberCSV*/SELECT MARKETSEGMENT FROM Reservations"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");

} // namespace

bool TReservationFX::SelectBySegmentNumberCSV(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                              const QString& ASegmentCSV)
{
    // Parts that are no number are passed over: "3, x,7" leaves 3 and 7.
    QList<int> segments;
    for (const QString& part : ASegmentCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok)
            segments << n;
    }
    // Without a usable number no segment can match, so the query is not run.
    if (segments.isEmpty())
        return false;
    TBaseQuery q(AXState);
    q.SetCommand(kSegmentOfGuest);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    // The NULL test has to come before toInt, which would turn a missing segment into 0 and let it
    // match a list that contains 0.
    return !q.Eof() && !q.FieldValue(0).isNull() && segments.contains(q.FieldValue(0).toInt());
}

} // namespace vendrix
