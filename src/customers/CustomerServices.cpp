// The parts of the customer register's service interfaces that are the
// register's own: the mail kinds of a comma list, and what the stand-ins do.

#include "core/OrvantaException.h"
#include "customers/addresses/AddressMailListFX.h"
#include "customers/services/MailAddressService.h"

#include <QRegularExpression>
#include <QStringList>

namespace vendrix {

TMailAddressTypeSet CSV2MailAddressType(const QString& AText)
{
    TMailAddressTypeSet result;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& item : AText.split(separators, Qt::SkipEmptyParts))
        for (int value = maDefaultMail; value <= maSystemMail; ++value)
            if (item == QString::number(value))
                result.Include(static_cast<TMailAddressType>(value));
    return result;
}

std::unique_ptr<TAddressMailListFX> IMailAddressService::NewAddressMails(TDbState* AState)
{
    return std::make_unique<TAddressMailListFX>(AState);
}

void TNoMailAddressService::Save(TDbState*, int ACustomerNumber, const QString&, TMailAddressType)
{
    // Nothing could keep the address: saying so beats losing it quietly.
    throw EOrvantaException(QStringLiteral("TMailAddressesFX"), QStringLiteral("Save"),
                            QStringLiteral("No mail address store is installed (customer %1)").arg(ACustomerNumber));
}

} // namespace vendrix
