#include "session/Hotels.h"

#include "settings/HotelSetupTX.h"

#include <QStringList>

namespace {

std::unique_ptr<TRowSet> AsRows(const QList<THotelRow>& AHotels)
{
    auto rows = std::make_unique<TRowSet>(QList<TFieldDef>{
        TFieldDef{QStringLiteral("CustomerNumber"), ftInteger}, TFieldDef{QStringLiteral("HotelNumber"), ftInteger},
        TFieldDef{QStringLiteral("LocalHotel"), ftBoolean}, TFieldDef{QStringLiteral("FIRSTNAME"), ftString, 50},
        TFieldDef{QStringLiteral("LASTNAME"), ftString, 60}, TFieldDef{QStringLiteral("COMPANYNUMBER"), ftString, 30},
        TFieldDef{QStringLiteral("ColourSetting"), ftInteger}});
    for (const THotelRow& hotel : AHotels)
        rows->LoadRow({hotel.CustomerNumber, hotel.HotelNumber, hotel.LocalHotel, hotel.FirstName, hotel.Name,
                       hotel.CompanyNumber, hotel.ColourSetting});
    rows->First();
    return rows;
}

} // namespace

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

std::optional<THotelRow> Hotel(int AHotelNumber)
{
    for (const THotelRow& hotel : THotelList::Hotels())
        if (hotel.HotelNumber == AHotelNumber)
            return hotel;
    return std::nullopt;
}

QList<THotelRow> Hotels()
{
    return THotelList::Hotels();
}

QList<THotelRow> UserHotels()
{
    return THotelList::LoginHotels();
}

std::unique_ptr<TRowSet> SharedHotels()
{
    return AsRows(Hotels());
}

std::unique_ptr<TRowSet> SharedHotelsLogin()
{
    return AsRows(UserHotels());
}

bool ShowAllInHotelList()
{
    const qsizetype all = Hotels().size();
    return all > 1 && UserHotels().size() == all;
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
