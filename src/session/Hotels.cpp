#include "session/Hotels.h"

#include "data/BaseQuery.h"
#include "session/LoginSMX.h"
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
// The hotel rows of the shared lists, with an extra condition for the login list.
std::unique_ptr<TBaseQuery> OpenHotels(const QString& AOrigin, const QString& AExtraCondition, int AUserIdNumber)
{
    QString order;
    switch (THotelSetupTX::SettingInt(hsSortHotelList, 0)) {
    case 0: order = QStringLiteral(" ORDER BY Customer.HotelNumber"); break;
    case 1: order = QStringLiteral(" ORDER BY Customer.LASTNAME"); break;
    default: break;
    }
    auto q = std::make_unique<TBaseQuery>();
    q->SetCommand(QStringLiteral("/*%1*/SELECT Customer.* FROM Customer WHERE Customer.CustomerTypeNumber = 7"
                                 " AND (Customer.HotelNumber > 0 OR Customer.LocalHotel = 1)"
                                 " AND COALESCE(Customer.MarkAsDeleted, 0) = 0%2%3")
                      .arg(AOrigin, AExtraCondition, order));
    if (!AExtraCondition.isEmpty())
        q->CommandParams().Set(QStringLiteral("UserIdNumber"), AUserIdNumber);
    q->Open();
    return q;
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

std::unique_ptr<TBaseQuery> SharedHotels()
{
    return OpenHotels(QStringLiteral("TCustomerFX.SelectForSharedHotels"), QString(), 0);
}

std::unique_ptr<TBaseQuery> SharedHotelsLogin()
{
    TLoginSMX* login = GetLoginSMX();
    const int user = login->SignedIn() ? login->Record().UserId() : -1;
    return OpenHotels(QStringLiteral("TCustomerFX.SelectForSharedHotelsLogin"),
                      QStringLiteral(" AND Customer.CustomerNumber IN (SELECT FK_HotelCustomerNumber FROM"
                                     " PersonelHotelXTab WHERE FK_UserIdNumber = :UserIdNumber)"),
                      user);
}

bool ShowAllInHotelList()
{
    const int all = SharedHotels()->RecordCount();
    return all > 1 && SharedHotelsLogin()->RecordCount() == all;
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
