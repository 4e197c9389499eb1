/*
 * Static methods read, store and delete the one picture row of a customer, each through its own
 * query on the state passed in, so no object of the class is needed.
 */
#include "customers/profile/CustomerPictureFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

TCustomerPictureFX::TCustomerPictureFX(TDbState* AState)
    : TBaseCustomerPictureFX(AState, QStringLiteral("TCustomerPictureFX"))
{
}

bool TCustomerPictureFX::Get(TDbState* AXState, int ACustomerNumber, QString& AImageType, QByteArray& ABytes)
{
    TBaseQuery q(AXState);
    q.SetCommand(QStringLiteral("/*TCustomerPictureFX.Get*/SELECT ImageType, ImageData FROM CustomerPicture"
                                " WHERE CustomerNumber = :pCustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.Open();
    if (q.IsEmpty())
        return false;
    AImageType = q.FieldValue(0).toString();
    ABytes = q.FieldValue(1).toByteArray();
    // A row with empty bytes also gives false, but by then both outputs have been overwritten,
    // unlike the case without a row.
    return !ABytes.isEmpty();
}

void TCustomerPictureFX::Save(TDbState* AXState, int ACustomerNumber, const QString& AImageType,
                              const QByteArray& ABytes)
{
    TBaseQuery q(AXState);
    // Insert and replace are one statement, so no lookup is needed first. ON CONFLICT relies on a
    // unique key on CustomerNumber; without one the database rejects the statement.
    q.SetCommand(
        QStringLiteral("/*TCustomerPictureFX.Save*/INSERT INTO CustomerPicture"
                       " (CustomerNumber, ImageType, ImageData) VALUES (:pCustomerNumber, :pImageType, :pImageData)"
                       " ON CONFLICT (CustomerNumber) DO UPDATE SET ImageType = excluded.ImageType,"
                       " ImageData = excluded.ImageData"));
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("pImageType"), AImageType);
    q.CommandParams().Set(QStringLiteral("pImageData"), ABytes);
    q.ExecSQL();
}

void TCustomerPictureFX::Delete(TDbState* AXState, int ACustomerNumber)
{
    TBaseQuery q(AXState);
    // Without a row for the customer this deletes nothing and is no error.
    q.SetCommand(QStringLiteral(
        "/*TCustomerPictureFX.Delete*/DELETE FROM CustomerPicture WHERE CustomerNumber = :pCustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.ExecSQL();
}

} // namespace vendrix
