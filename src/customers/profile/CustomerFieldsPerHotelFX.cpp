/*
 * Reads and writes the row that holds a customer's terms at one hotel. The open and select methods
 * work on the object itself, and GetProvisionType() judges the row they leave current. The static
 * save methods use a query object of their own: both overloads turn their value into a QVariant
 * and pass it to SaveValue(), which looks for the row and then updates or inserts it.
 */
#include "customers/profile/CustomerFieldsPerHotelFX.h"

#include "core/OrvantaException.h"
#include "data/TableDef.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerFieldsPerHotelFX");

// Builds 45 tests joined by OR: five for each of the eight kinds and five for the provisions. Kind
// 3, for instance, gives COALESCE(DayProductNumber3, 0) <> 0, so NULL and 0 both count as empty.
// The caller must put the result in parentheses before joining it with AND.
QString ContentCondition()
{
    QStringList terms;
    for (int kind = 1; kind <= 8; ++kind) {
        for (const char* column :
             {"OvernightProductNumber", "DayProductNumber", "NextOvernightProductNumber", "NextDayProductNumber"})
            terms << QStringLiteral("COALESCE(%1%2, 0) <> 0").arg(QLatin1String(column)).arg(kind);
        terms << QStringLiteral("ProductDate%1 IS NOT NULL").arg(kind);
    }
    for (const char* column : {"ProvisionBill", "ProvisionAccount", "ProvisionRestaurant"})
        terms << QStringLiteral("COALESCE(%1, 0) <> 0").arg(QLatin1String(column));
    for (const char* column : {"ProvisionPostOnGuest", "ProvisionNetto"})
        terms << QStringLiteral("COALESCE(%1, 0) <> 0").arg(QLatin1String(column));
    return terms.join(QStringLiteral(" OR "));
}

} // namespace

TCustomerFieldsPerHotelFX::TCustomerFieldsPerHotelFX(TDbState* AState) : TBaseCustomerFieldsPerHotelFX(AState, kClass)
{
}

// Closes first, so the object can be used again for another key; the key numbers must be set
// before Open().
void TCustomerFieldsPerHotelFX::OpenCustomerAndHotel(int ACustomerNumber, int AHotelNumber)
{
    Close();
    Properties().SetCustomerNumber(ACustomerNumber);
    Properties().SetHotelNumber(AHotelNumber);
    Open();
}

// Only prepares the statement and its parameters; the caller opens it.
void TCustomerFieldsPerHotelFX::SelectForCustomer(int ACustomer, int AHotelNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForCustomer"),
                    QStringLiteral("SELECT * FROM CustomerFieldsPerHotel WHERE CustomerNumber = :CustomerNumber"
                                   " AND HotelNumber = :HotelNumber AND (%1)")
                        .arg(ContentCondition()));
    Params().Set(QStringLiteral("CustomerNumber"), ACustomer);
    Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
}

TProvisionType TCustomerFieldsPerHotelFX::GetProvisionType() const
{
    // The row of the client when it is open (the customer card edits there).
    const bool clientOpen = HasClient() && const_cast<TCustomerFieldsPerHotelFX*>(this)->Client().Active();
    if (clientOpen ? ActiveDataset().IsEmpty() : (!Active() || IsEmpty()))
        return ptNone;
    const TCustomerFieldsPerHotelAccess& row = Properties();
    // The order of the tests decides when several provisions are filled: a row with both a bill
    // and an account provision gives ptBill, and the net flag counts only when all three amounts
    // are zero.
    if (row.ProvisionBill() != TCurrency())
        return ptBill;
    if (row.ProvisionAccount() != TCurrency())
        return ptAccount;
    if (row.ProvisionRestaurant() != TCurrency())
        return ptRestaurant;
    if (row.ProvisionNetto())
        return ptNetto;
    return ptNone;
}

void TCustomerFieldsPerHotelFX::SaveFieldValue(TDbState* AState, int AHotelNumber, int ACustomerNumber,
                                               const QString& AFieldName, const TCurrency& AValue)
{
    SaveValue(AState, AHotelNumber, ACustomerNumber, AFieldName, QVariant::fromValue(AValue));
}

void TCustomerFieldsPerHotelFX::SaveFieldValue(TDbState* AState, int AHotelNumber, int ACustomerNumber,
                                               const QString& AFieldName, int AValue)
{
    // Only -1 becomes NULL; 0 is written as a number.
    SaveValue(AState, AHotelNumber, ACustomerNumber, AFieldName, AValue == -1 ? QVariant() : QVariant(AValue));
}

void TCustomerFieldsPerHotelFX::SaveValue(TDbState* AState, int AHotelNumber, int ACustomerNumber,
                                          const QString& AFieldName, const QVariant& AValue)
{
    TCustomerFieldsPerHotelFX q(AState);
    const int at = q.TableDef()->Exist(AFieldName);
    // The name is checked against the table definition before any SQL runs, so an unknown or
    // non-original column raises an exception and writes nothing.
    if (at < 0 || !q.TableDef()->Items(at).Original)
        throw EOrvantaException(kClass, QStringLiteral("SaveFieldValue"),
                                QStringLiteral("'%1' is no column of CustomerFieldsPerHotel").arg(AFieldName));
    // From here on the definition's spelling is used, for the key check as well as for the write.
    const QString column = q.TableDef()->Items(at).FieldName;
    if (column == QLatin1String("CustomerNumber") || column == QLatin1String("HotelNumber"))
        throw EOrvantaException(kClass, QStringLiteral("SaveFieldValue"),
                                QStringLiteral("The key column '%1' is not written here").arg(column));
    q.OpenCustomerAndHotel(ACustomerNumber, AHotelNumber);
    // Kept before Reset(), because the same object is then reused for the write.
    const bool exists = !q.IsEmpty();
    q.Reset();
    if (exists) {
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetHotelNumber(AHotelNumber);
        q.Edit();
    } else {
        q.Insert();
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetHotelNumber(AHotelNumber);
    }
    if (AValue.isNull())
        q.SetAsNullValue(column);
    else
        q.SetValues(column, AValue);
    q.ExecSQL();
}

} // namespace vendrix
