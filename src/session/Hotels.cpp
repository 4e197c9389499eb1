#include "session/Hotels.h"

#include "data/BaseQuery.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>

namespace {
const QString kHotels = QStringLiteral("Customer WHERE CustomerTypeNumber = 7 AND HotelNumber IS NOT NULL");

QVariant HotelValue(const QString& AColumn, const QString& AKeyColumn, int AKey)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*THotelSMX*/SELECT %1 FROM %2 AND %3 = :Key ORDER BY CustomerNumber")
                     .arg(AColumn, kHotels, AKeyColumn));
    q.CommandParams().Set(QStringLiteral("Key"), AKey);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}
} // namespace

namespace THotelSMX {

QString HotelName(int AHotelNumber, bool ARelaxed)
{
    const QString name = HotelValue(QStringLiteral("LASTNAME"), QStringLiteral("HotelNumber"), AHotelNumber).toString();
    return name.isEmpty() && ARelaxed ? HotelNames(QStringLiteral(" / ")) : name;
}

QString HotelNames(const QString& ADelimiter)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*THotelSMX.HotelNames*/SELECT LASTNAME FROM %1 ORDER BY HotelNumber").arg(kHotels));
    q.Open();
    QStringList names;
    for (; !q.Eof(); q.Next())
        names << q.FieldValue(0).toString();
    if (names.size() > 1)
        return names.join(ADelimiter);
    return THotelSetupTX::Setting(hsHotelName, 0);
}

int CustomerNumberFromHotelNumber(int AHotelNumber)
{
    const QVariant v = HotelValue(QStringLiteral("CustomerNumber"), QStringLiteral("HotelNumber"), AHotelNumber);
    return v.isNull() ? -1 : v.toInt();
}

int HotelNumberByCustomerNumber(int ACustomerNumber)
{
    const QVariant v = HotelValue(QStringLiteral("HotelNumber"), QStringLiteral("CustomerNumber"), ACustomerNumber);
    return v.isNull() ? -1 : v.toInt();
}

} // namespace THotelSMX

namespace THotelSelect {

bool ListContainsHotel(const QString& AHotelNumbers, int AHotelNumber)
{
    for (const QString& part : AHotelNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        if (part.trimmed().toInt(&ok) == AHotelNumber && ok)
            return true;
    }
    return false;
}

QString HotelNumbersSelectedCom(const QString& AHotelNumbersSelected, int ALocalHotelNumber)
{
    return ListContainsHotel(AHotelNumbersSelected, ALocalHotelNumber) ? QStringLiteral("-1, ") + AHotelNumbersSelected
                                                                       : AHotelNumbersSelected;
}

} // namespace THotelSelect
