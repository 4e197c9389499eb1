/*
 * Checks that the rows a receipt refers to exist, and finds the names to show for them.
 * MissingReference yields the kind of the first missing reference, and ReferenceName takes such a
 * kind with its key and reads the matching table. Both only read.
 */
#include "receipts/ReceiptEditFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

TReceiptReference TReceiptEditFX::MissingReference(int AFkCustomerHotel, int AFkStaff, const QVariant& AFkBillLayout,
                                                   const QVariant& AFkTemplate, TDbState* AState)
{
    TBaseQuery q(AState);
    // Four counts in one statement spare a round trip per table. A select of scalar subqueries
    // yields one row even when nothing matches, so the fields can be read without testing for an
    // empty result.
    q.SetCommand(QStringLiteral("/*TReceiptEditFX.MissingReference*/ SELECT"
                                " (SELECT COUNT(*) FROM Customer WHERE CustomerNumber = :Hotel),"
                                " (SELECT COUNT(*) FROM Personel WHERE UserIDNumber = :Staff),"
                                " (SELECT COUNT(*) FROM BillTypes WHERE BillTypeNumber = :Layout),"
                                " (SELECT COUNT(*) FROM Templates WHERE TemplateNumber = :Template)"));
    // Null and 0 both come to mean that no layout is named. The count for key 0 is still asked for
    // but ignored below.
    const int layout = AFkBillLayout.isNull() ? 0 : AFkBillLayout.toInt();
    const int templ = AFkTemplate.isNull() ? 0 : AFkTemplate.toInt();
    q.CommandParams().Set(QStringLiteral("Hotel"), AFkCustomerHotel);
    q.CommandParams().Set(QStringLiteral("Staff"), AFkStaff);
    q.CommandParams().Set(QStringLiteral("Layout"), layout);
    q.CommandParams().Set(QStringLiteral("Template"), templ);
    q.Open();
    // The order of the tests decides the answer: with both hotel and staff missing, rrHotel is
    // returned.
    if (q.FieldValue(0).toInt() == 0)
        return rrHotel;
    if (q.FieldValue(1).toInt() == 0)
        return rrStaff;
    if (layout > 0 && q.FieldValue(2).toInt() == 0)
        return rrLayout;
    if (templ > 0 && q.FieldValue(3).toInt() == 0)
        return rrTemplate;
    return rrNone;
}

QString TReceiptEditFX::ReferenceName(TReceiptReference AKind, int AKey, TDbState* AState)
{
    QString command;
    switch (AKind) {
    case rrHotel:
        command = QStringLiteral("/*TReceiptEditFX.ReferenceName*/ SELECT LASTNAME FROM Customer"
                                 " WHERE CustomerNumber = :Key");
        break;
    case rrStaff:
        command = QStringLiteral("/*TReceiptEditFX.ReferenceName*/ SELECT FirstName, LastName, UserIDCode"
                                 " FROM Personel WHERE UserIDNumber = :Key");
        break;
    case rrLayout:
        command = QStringLiteral("/*TReceiptEditFX.ReferenceName*/ SELECT Text FROM BillTypes"
                                 " WHERE BillTypeNumber = :Key");
        break;
    case rrTemplate:
        command = QStringLiteral("/*TReceiptEditFX.ReferenceName*/ SELECT Name FROM Templates"
                                 " WHERE TemplateNumber = :Key");
        break;
    // Nothing to look up, so no query is made.
    case rrNone:
        return {};
    }
    TBaseQuery q(AState);
    q.SetCommand(command);
    q.CommandParams().Set(QStringLiteral("Key"), AKey);
    q.Open();
    if (q.IsEmpty())
        return {};
    if (AKind != rrStaff)
        return q.FieldValue(0).toString().trimmed();
    // The outer trim removes the space left over when one of the names is empty.
    const QString name =
        (q.FieldValue(0).toString().trimmed() + QLatin1Char(' ') + q.FieldValue(1).toString().trimmed()).trimmed();
    return name.isEmpty() ? q.FieldValue(2).toString().trimmed() : name;
}

} // namespace vendrix
