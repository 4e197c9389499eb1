// The recovery list: the folios a user had open when the program last ended.

#include "recent/RecentlyUsedObjectFX.h"

namespace vendrix {

void TRecentlyUsedObjectFX::SelectRecovery(int AUserIdNumber)
{
    Close();
    ClearValues(true);
    ClearSQL(true);
    const QString table = Dialect().TableName(TableDef()->TableName);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRecovery"),
                    QStringLiteral("SELECT RUO.DateTimeStamp, RUO.ObjectString, F.FolioNumber, F.ReferenceNumber,"
                                   " F.GuestNumber FROM %1 RUO%2")
                        .arg(table, GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Folios F%1ON F.FolioNumber=RUO.ObjectNumber").arg(GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("WHERE RUO.RecentlyUsedObjectNumber IN ("));
    SelectSQL().Add(QStringLiteral("  SELECT Max(RecentlyUsedObjectNumber) FROM %1%2").arg(table, GetTableHintSQL()));
    SelectSQL().Add(QStringLiteral("  WHERE Status = 1 AND ObjectTypeNumber= :ObjectTypeNumber"
                                   " AND UserIDNumber= :UserIDNumber"));
    SelectSQL().Add(QStringLiteral("  GROUP BY ObjectString)"));
    // A folio of a reservation or of a reservation address is reopened from its
    // reservation, not from here.
    SelectSQL().Add(QStringLiteral("  AND COALESCE(F.ReservationAddressNumber, 0) < 1"
                                   " AND COALESCE(F.ReferenceNumber, 0) < 1"));
    Properties().SetObjectTypeNumber(recentFolio);
    Properties().SetUserIDNumber(AUserIdNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY RUO.DateTimeStamp DESC"));
}

} // namespace vendrix
