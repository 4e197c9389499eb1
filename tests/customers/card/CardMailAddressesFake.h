#pragma once
// The card's tests without the mail area: a customer's typed addresses read and
// written straight in table MailAddresses (a kind replaced by a delete and an
// insert), so that the card's save and reload can be watched in the table.

#include "customers/services/MailAddressService.h"
#include "schema/fx/BaseMailAddressesFX.h"

#include <QMap>

namespace vendrix {

class TCardTableMailAddresses : public IMailAddressService {
public:
    QMap<int, QString> GetMailAddresses(int ACustomerNumber) override { return Stored(nullptr, ACustomerNumber); }
    QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType) override
    {
        const QMap<int, QString> stored = Stored(nullptr, ACustomerNumber);
        const QString own = stored.value(int(AMailAddressType)).trimmed();
        return own.isEmpty() ? stored.value(int(maDefaultMail)).trimmed() : own;
    }
    void Save(TDbState* AState, int ACustomerNumber, const QString& AContents,
              TMailAddressType AMailAddressType) override
    {
        {
            TBaseMailAddressesFX old(AState);
            old.Properties().SetCustomerNumber(ACustomerNumber);
            old.Properties().SetMailAddressType(int(AMailAddressType));
            old.Delete();
            old.ExecSQL();
        }
        if (AContents.trimmed().isEmpty())
            return;
        TBaseMailAddressesFX row(AState);
        row.Insert();
        row.Properties().SetCustomerNumber(ACustomerNumber);
        row.Properties().SetMailAddressType(int(AMailAddressType));
        row.Properties().SetMailAddress(AContents.trimmed());
        row.ExecSQL();
    }
    void DecorateMail(TRowSet&, int, int, const QString&, const QString&, TMailAddressTypeSet) override {}

private:
    static QMap<int, QString> Stored(TDbState* AState, int ACustomerNumber)
    {
        QMap<int, QString> stored;
        if (ACustomerNumber < 1)
            return stored;
        TBaseMailAddressesFX q(AState);
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            stored.insert(q.Properties().MailAddressType(), q.Properties().MailAddress());
        return stored;
    }
};

} // namespace vendrix
