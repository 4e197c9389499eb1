// The parts of the customer register's service interfaces that are the
// register's own: the mail kinds of a comma list, and what the stand-ins do.

#include "core/OrvantaException.h"
#include "customers/services/MailAddressService.h"

#include <QStringList>

namespace vendrix {

TMailAddressTypeSet CSV2MailAddressType(const QString& AText)
{
    TMailAddressTypeSet result;
    for (const QString& item : AText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        if (ok && value >= 0 && value <= MailAddressTypeLast)
            result.Include(static_cast<TMailAddressType>(value));
    }
    return result;
}

void TNoMailAddressService::Save(TDbState*, int ACustomerNumber, const QString&, TMailAddressType)
{
    // Nothing could keep the address: saying so beats losing it quietly.
    throw EOrvantaException(QStringLiteral("TMailAddressesFX"), QStringLiteral("Save"),
                            QStringLiteral("No mail address store is installed (customer %1)").arg(ACustomerNumber));
}

} // namespace vendrix
