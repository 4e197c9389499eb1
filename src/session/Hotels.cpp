#include "session/Hotels.h"

#include "settings/HotelSetupTX.h"

#include <QStringList>

namespace THotelSMX {

QString HotelName(int AHotelNumber, bool ARelaxed)
{
    const QString name = THotelList::ByHotelNumber(AHotelNumber).Name;
    return name.isEmpty() && ARelaxed ? HotelNames(QStringLiteral(" / ")) : name;
}

QString HotelNames(const QString& ADelimiter)
{
    QStringList names;
    for (const THotelRow& hotel : THotelList::Hotels())
        names << hotel.Name;
    if (names.size() > 1)
        return names.join(ADelimiter);
    return THotelSetupTX::Setting(hsHotelName, 0);
}

int CustomerNumberFromHotelNumber(int AHotelNumber)
{
    return THotelList::ByHotelNumber(AHotelNumber).CustomerNumber;
}

int HotelNumberByCustomerNumber(int ACustomerNumber)
{
    return THotelList::ByCustomerNumber(ACustomerNumber).HotelNumber;
}

QList<THotelRow> Hotels()
{
    return THotelList::Hotels();
}

QList<THotelRow> UserHotels()
{
    return THotelList::LoginHotels();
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
