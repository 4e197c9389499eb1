/*
 * Loads and saves one InvoiceAutoSetting row at a time and answers pattern lookups with
 * handwritten SQL. GetById and Save copy field by field between a local query's properties and the
 * plain row struct, so a new column has to be added to both. The two in-use lookups share one
 * helper that joins the first result column into text. No call leaves state behind for the next.
 */
#include "receipts/InvoiceAutoSettingFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

TInvoiceAutoSettingFX::TInvoiceAutoSettingFX(TDbState* AState, const QString& AClassName)
    : TBaseInvoiceAutoSettingFX(AState, AClassName)
{
}

bool TInvoiceAutoSettingFX::GetById(TDbState* AState, int AId, TInvoiceAutoSettingRow& ARow)
{
    // Cleared before the read, so a caller that reuses ARow never keeps the values of an earlier
    // row when the result is false.
    ARow.Clear();
    TInvoiceAutoSettingFX q(AState);
    q.Properties().SetId(AId);
    q.Open();
    if (q.IsEmpty())
        return false;
    ARow.Id = q.Properties().Id();
    ARow.PreBill = q.Properties().PreBill();
    ARow.NotificationDays = q.Properties().NotificationDays();
    ARow.SendSMS = q.Properties().SendSMS();
    ARow.InvoiceType = q.Properties().InvoiceType();
    ARow.ArrivalCompDays = q.Properties().ArrivalCompDays();
    ARow.FK_RecurringPattern = q.Properties().FK_RecurringPattern();
    ARow.FK_ReceiptLayout = q.Properties().FK_ReceiptLayoutId();
    return true;
}

bool TInvoiceAutoSettingFX::Save(TDbState* AState, TInvoiceAutoSettingRow& ARow)
{
    TInvoiceAutoSettingFX q(AState);
    const bool insert = ARow.Id < 1;
    if (insert) {
        q.Insert();
    } else {
        // The key is set before Edit so that the update has its row; an insert sets no Id and asks
        // for the generated one afterwards.
        q.Properties().SetId(ARow.Id);
        q.Edit();
    }
    q.Properties().SetPreBill(ARow.PreBill);
    q.Properties().SetNotificationDays(ARow.NotificationDays);
    q.Properties().SetSendSMS(ARow.SendSMS);
    q.Properties().SetInvoiceType(ARow.InvoiceType);
    q.Properties().SetArrivalCompDays(ARow.ArrivalCompDays);
    if (ARow.FK_RecurringPattern > 0)
        q.Properties().SetFK_RecurringPattern(ARow.FK_RecurringPattern);
    if (ARow.FK_ReceiptLayout > 0)
        q.Properties().SetFK_ReceiptLayoutId(ARow.FK_ReceiptLayout);
    q.ExecSQL();
    if (insert) {
        qint64 id = 0;
        // The insert has already run when this throws, and ARow.Id still holds its old value below
        // 1.
        if (!q.GetIdentity(id))
            throw EOrvantaException(QStringLiteral("TInvoiceAutoSettingFX"), QStringLiteral("Save"),
                                    QStringLiteral("the new row has no Id"));
        ARow.Id = int(id);
    }
    return true;
}

namespace {
// ASql must contain :pPattern and select the number as its first column. Rows with 12 and 40 give
// "12,40"; no rows give an empty string.
QString Numbers(const QString& ASql, int ARecurringPatternId)
{
    TBaseQuery q(nullptr);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("pPattern"), ARecurringPatternId);
    q.Open();
    QStringList numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << QString::number(q.FieldValue(0).toInt());
    return numbers.join(QLatin1Char(','));
}
} // namespace

// An empty result means only that no customer uses the pattern; reservations are asked separately,
// so both lookups are needed before a pattern counts as unused.
QString TInvoiceAutoSettingFX::PatternInUseCustomer(int ARecurringPatternId)
{
    return Numbers(QStringLiteral("/*TInvoiceAutoSettingFX.PatternInUseCustomer*/SELECT Customer.CustomerNumber"
                                  " FROM InvoiceAutoSetting"
                                  " INNER JOIN Customer ON Customer.FK_InvoiceAutoSettingId = InvoiceAutoSetting.Id"
                                  " WHERE InvoiceAutoSetting.FK_RecurringPattern = :pPattern"
                                  " ORDER BY Customer.CustomerNumber"),
                   ARecurringPatternId);
}

QString TInvoiceAutoSettingFX::PatternInUseReservation(int ARecurringPatternId)
{
    return Numbers(
        QStringLiteral("/*TInvoiceAutoSettingFX.PatternInUseReservation*/SELECT Reservations.ReferenceNumber"
                       " FROM InvoiceAutoSetting"
                       " INNER JOIN Reservations ON Reservations.FK_InvoiceAutoSettingId = InvoiceAutoSetting.Id"
                       " WHERE InvoiceAutoSetting.FK_RecurringPattern = :pPattern"
                       " ORDER BY Reservations.ReferenceNumber"),
        ARecurringPatternId);
}

QList<TInvoiceAutoSettingFX::TPattern> TInvoiceAutoSettingFX::Patterns(TDbState* AState)
{
    TBaseQuery q(AState);
    // Id is the second sort key, so patterns of the same name keep a fixed order between calls.
    q.SetCommand(
        QStringLiteral("/*TInvoiceAutoSettingFX.Patterns*/SELECT Id, Name FROM RecurringPattern ORDER BY Name, Id"));
    q.Open();
    QList<TPattern> patterns;
    for (q.First(); !q.Eof(); q.Next())
        patterns << TPattern{q.FieldValue(0).toInt(), q.FieldValue(1).toString().trimmed()};
    return patterns;
}

} // namespace vendrix
