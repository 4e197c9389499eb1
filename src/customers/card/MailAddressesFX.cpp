/*
 * Reads and replaces a customer's typed mail addresses. GetMailAddress chooses from the map that
 * Stored builds, while Save deletes the old address and inserts the new one in the same AState, so
 * both steps belong to the caller's unit of work.
 */
#include "customers/card/MailAddressesFX.h"

namespace vendrix {

TMailAddressesFX::TMailAddressesFX(TDbState* AState) : TBaseMailAddressesFX(AState, QStringLiteral("TMailAddressesFX"))
{
}

QMap<int, QString> TMailAddressesFX::Stored(TDbState* AState, int ACustomerNumber)
{
    QMap<int, QString> stored;
    if (ACustomerNumber < 1)
        return stored;
    TMailAddressesFX q(AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        stored.insert(q.Properties().MailAddressType(), q.Properties().MailAddress());
    return stored;
}

QString TMailAddressesFX::GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType)
{
    const QMap<int, QString> stored = Stored(nullptr, ACustomerNumber);
    const QString own = stored.value(int(AMailAddressType)).trimmed();
    // A type stored as blanks counts as missing and falls back to maDefaultMail.
    return own.isEmpty() ? stored.value(int(maDefaultMail)).trimmed() : own;
}

void TMailAddressesFX::Save(TDbState* AState, int ACustomerNumber, const QString& AMailAddress,
                            TMailAddressType AMailAddressType)
{
    {
        TMailAddressesFX old(AState);
        old.Properties().SetCustomerNumber(ACustomerNumber);
        old.Properties().SetMailAddressType(int(AMailAddressType));
        old.Delete();
        old.ExecSQL();
    }
    // Checked only after the delete, so a blank address ends as a removal.
    if (AMailAddress.trimmed().isEmpty())
        return;
    TMailAddressesFX row(AState);
    row.Insert();
    row.Properties().SetCustomerNumber(ACustomerNumber);
    row.Properties().SetMailAddressType(int(AMailAddressType));
    row.Properties().SetMailAddress(AMailAddress.trimmed());
    row.ExecSQL();
}

} // namespace vendrix
