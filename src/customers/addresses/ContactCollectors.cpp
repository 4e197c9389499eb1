/*
 * Trims and lowercases a mail address and files it under valid or invalid; blank input goes to
 * neither list, and duplicates are kept.
 */
#include "customers/addresses/ContactCollectors.h"

#include <QRegularExpression>

namespace vendrix {

void TGetMailAddress::Add(const QString& AAddress)
{
    const QString address = AAddress.trimmed().toLower();
    if (address.isEmpty())
        return;
    static const QRegularExpression valid(QStringLiteral("^[^@\\s,;]+@[^@\\s,;]+\\.[^@\\s,;]+$"));
    if (valid.match(address).hasMatch())
        Addresses << address;
    else
        Invalid << address;
}

} // namespace vendrix
