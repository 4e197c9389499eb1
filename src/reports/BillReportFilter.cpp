/*
 * Turns the choices shared by the bill reports into lists and key strings for their selections.
 * Users and Payments build check lists from the personnel and ware stores, CheckedOrNone reduces
 * such a list to its checked keys, and HotelCsv translates checked hotel numbers into customer
 * numbers. The hotel and payment readers walk shared data sets and so move their cursors.
 */
#include "reports/BillReportFilter.h"

#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "numbers/CentralOfficeSMX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace BillReportFilter {

QString HotelCsv(const TReportHotelList& AHotels)
{
    if (TCentralOfficeSMX::CentralBookingType() != cotMPMS)
        return QStringLiteral("-1");
    QStringList checked;
    for (const THotelListEntry& hotel : AHotels.Entries)
        if (hotel.Checked)
            checked << QString::number(hotel.HotelNumber);
    // Takes the customer number of the hotel marked as local; 0 means that none is marked. If
    // several were marked, the last would count.
    auto& hotels = TCustomerFX::SharedHotels().Client();
    const int count = hotels.RecordCount();
    int local = 0;
    for (hotels.First(); !hotels.Eof(); hotels.Next()) {
        if (hotels.FieldByName(QStringLiteral("LocalHotel")).toInt() == 1)
            local = hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt();
    }
    if (checked.isEmpty() || checked.size() == count)
        return QString();
    const QString customers = TCustomerFX::GetCustomerNumbersFromHotelNumbers(checked.join(QLatin1Char(',')));
    // Compares whole entries, so local 12 is not found in "112,40". With customers "12,40" and
    // local 12 the result is "-1,12,40".
    const bool withLocal = local != 0 && customers.split(QLatin1Char(',')).contains(QString::number(local));
    return withLocal ? QStringLiteral("-1,") + customers : customers;
}

TReportCheckList Users(bool AIncludeDeleted, bool ASelectLoginUser)
{
    TReportCheckList users;
    TLoginSMX* login = GetLoginSMX();
    // With nobody signed in, own is -1 and the test below checks everyone, so the list does not
    // come up without a choice.
    const int own = login && login->SignedIn() ? login->UserIDNumber() : -1;
    for (const TPersonnelFX::TUserListRow& row :
         TPersonnelFX::SelectPersonelByPKDepartmentStr(QString(), {}, !AIncludeDeleted))
        users.push_back({row.UserIDNumber, row.FirstName + QLatin1Char(' ') + row.LastName,
                         !ASelectLoginUser || own < 0 || row.UserIDNumber == own});
    return users;
}

TReportCheckList Payments(const QString& ANoPayment, bool AIncludeDeleted)
{
    TReportCheckList payments{{0, ANoPayment, true}};
    auto& wares = (AIncludeDeleted ? TWareFX::SharedPaymentInclDeleted() : TWareFX::SharedPayment()).Client();
    // Ware 0 is skipped because key 0 already belongs to "No payment"; a second entry with that
    // key could not be told apart in a key list.
    for (wares.First(); !wares.Eof(); wares.Next())
        if (const int ware = wares.FieldByName(QStringLiteral("WareNumber")).toInt(); ware != 0)
            payments.push_back({ware, wares.FieldByName(QStringLiteral("WareName")).toString(), true});
    return payments;
}

QString CheckedOrNone(const TReportCheckList& AList)
{
    const QString keys = ReportCheckList::KeysCSV(AList, true);
    return keys.isEmpty() ? QStringLiteral("-1") : keys;
}

} // namespace BillReportFilter

} // namespace vendrix
