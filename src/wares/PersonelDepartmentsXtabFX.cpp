#include "wares/PersonelDepartmentsXtabFX.h"

#include "data/BaseQuery.h"

QList<int> TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(int AUserIDNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonelDepartmentsXtabFX.GetHotelNumbersFromUserIDNumber*/SELECT DISTINCT"
                                " D.HotelNumber FROM PersonelDepartmentsXtab X JOIN Departments D"
                                " ON D.PK_Department = X.FK_Department WHERE X.UserIDNumber = :Id"
                                " AND COALESCE(D.MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.Open();
    QList<int> hotels;
    for (; !q.Eof(); q.Next())
        if (!q.FieldValue(0).isNull())
            hotels << q.FieldValue(0).toInt();
    return hotels;
}
