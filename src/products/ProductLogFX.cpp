/*
 * Writes product log entries through a row object on the caller's state, and prepares the query
 * that lists them for one product and one kind.
 */
#include "products/ProductLogFX.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

TProductLogFX::TProductLogFX(TDbState* AState) : TBaseProductLogFX(AState, QStringLiteral("TProductLogFX")) {}

// Each call inserts a new row and never looks for an earlier one, so repeated events stay separate
// entries.
void TProductLogFX::Add(TDbState* AState, int AProductNumber, int AUserIDNumber, TProductLogType AProductLogType,
                        const QString& ADescription)
{
    TProductLogFX entry(AState);
    entry.Insert();
    entry.Properties().SetFK_ProductNumber(AProductNumber);
    entry.Properties().SetDateStamp(THotelSetupTX::SystemDateTimeGet());
    entry.Properties().SetUserIDNumber(AUserIDNumber);
    entry.Properties().SetLogType(AProductLogType);
    entry.Properties().SetDescription(ADescription);
    entry.ExecSQL();
}

void TProductLogFX::SelectForProductView(int AProductNumber, TProductLogType ALogType)
{
    // Clears any earlier statement, so the same object can be prepared again for another product;
    // the caller opens it.
    ClearSQL(true);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForProductView"),
        QStringLiteral("SELECT ProductLog.*, Personel.UserIDCode FROM ProductLog"
                       " INNER JOIN Personel ON Personel.UserIDNumber = ProductLog.UserIDNumber"
                       " WHERE ProductLog.FK_ProductNumber = :LogProduct AND ProductLog.LogType = :LogType"));
    Params().Set(QStringLiteral("LogProduct"), AProductNumber);
    Params().Set(QStringLiteral("LogType"), static_cast<int>(ALogType));
    // Newest first goes by the ID, not by DateStamp, so entries with equal times still have a
    // fixed order.
    SetOrderBySQL(QStringLiteral("ORDER BY ProductLog.ID DESC"));
}

} // namespace vendrix
