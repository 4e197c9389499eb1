#include "reports/ReportOutputSettings.h"

#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

namespace vendrix {

void TReportOutputSettings::Init()
{
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    // The sender: the mail server's sender name, else the login hotel's name, and
    // the hotel's sender address.
    QString fromName = THotelSetupTX::GetMailServer().Gui().FromName;
    if (fromName.isEmpty() && hotel > 0)
        fromName = login->HotelName();
    const QString folder = THotelSetupTX::Setting(hsExcelFileLocation, hotel);
    const QString kind = THotelSetupTX::Setting(hsReportFileExt, hotel).trimmed();
    bool number = false;
    const int fileKind = kind.toInt(&number);
    GetEmailInfo().Init(fromName, THotelSetupTX::Setting(hsEmailFrom, hotel), folder, number ? fileKind : -1);
    GetFileInfo().Init(folder);
}

} // namespace vendrix
