// The table booking form's other tabs without their widgets: the booking's
// arrangement lines of the day (read only), the guest's reservation log and the
// captions and customer texts of the three note pages. Still TTableBookXX.

#include "restaurant/TableBookXX.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "customers/NoteStoresFX.h"
#include "customers/followup/FollowUpFX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "numbers/CentralOfficeSMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Every field and row of the opened query.
TTableBookList ListOf(TBaseQuery& AQuery)
{
    TTableBookList list;
    for (int f = 0; f < AQuery.FieldCount(); ++f)
        list.Fields << AQuery.FieldDefs(f).Name;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        QVariantList row;
        for (int f = 0; f < AQuery.FieldCount(); ++f)
            row << AQuery.FieldValue(f);
        list.Rows << row;
    }
    return list;
}

// The ware's service departments as one string, of the hotel given ("" every hotel).
QString WareDepartmentString(int AWareNumber, const QString& AHotel)
{
    QString departments;
    QString keys;
    TWareDepartmentsXtabFX::GetDepartments(dtService, AWareNumber, AHotel, departments, keys);
    return departments;
}

} // namespace

QString TTableBookXX::NoteCaption(int APage)
{
    TNoteHeadlineFX& headlines = TNoteHeadlineFX::Shared();
    const QString headline = headlines.GetHeaderText(APage);
    if (!headline.trimmed().isEmpty())
        return headline;
    return QCoreApplication::translate("vendrix::TTableBookXX", "  Page %1:").arg(APage);
}

bool TTableBookXX::ArrangementEditable()
{
    return THotelSetupTX::SettingBool(hsEditArrInVendrixEnabled, 0);
}

bool TTableBookXX::LoadArrangement()
{
    TLoginSMX* login = GetLoginSMX();
    if (FArrangementRead || !login || !login->SignedIn())
        return false;
    if (ArrangementEditable()) {
        FArrangementUtils = std::make_unique<TArrangementUtilsMX>();
        FArrangementUtils->SetReferencenumber(Referencenumber);
        FArrangementUtils->SetGuestNumber(GuestNumber);
        FArrangementUtils->SetShowDate(QDateTime(StartDate, QTime(0, 0)));
        FArrangementUtils->SetHotelNumber(HotelNumber);
        if (THotelSetupTX::SettingBool(hsUseTableDepartmentsInTableBooking, 0))
            TableWareDepartment = login->PK_Department();
        FArrangementUtils->SetDepartmentNumber(TableWareDepartment);
        FArrangementUtils->LoadData();
        TBasicClient& rows = FArrangementUtils->MasterDataSet()->Client();
        FArrangementRead = true;
        if (rows.IsEmpty())
            return true;
        FArrangementLoaded = true;
        rows.Edit();
        rows.SetFieldByName(
            QStringLiteral("CalculatedWareDepartments"),
            WareDepartmentString(rows.FieldByName(QStringLiteral("WareNumber")).toInt(), QString::number(HotelNumber)));
        rows.Post();
        return true;
    }
    TArrangementLineFX lines;
    lines.SelectWithDepartment(Referencenumber, 0, login->PK_Department(),
                               StartDate.toString(QStringLiteral("yyyyMMdd")));
    lines.Open();
    FArrangement = ListOf(lines);
    FArrangementRead = true;
    if (!FArrangement.Rows.isEmpty())
        FArrangementLoaded = true;
    return true;
}

bool TTableBookXX::LoadContacts()
{
    if (FContactsRead)
        return false;
    TBaseQuery log;
    TFollowUPFX::SetupForTableBookingForm(log, Referencenumber, GuestNumber, futLogReservation);
    log.Open();
    FContacts = ListOf(log);
    FContactsRead = true;
    return true;
}

void TTableBookXX::AppendCustomerNotes(int ACustomerNumber)
{
    if (ACustomerNumber <= 0)
        return;
    for (int page = 1; page <= 3; ++page) {
        const QString text = TNoteContentsFX::Get(ACustomerNumber, page);
        if (text.trimmed().isEmpty())
            continue;
        QString& note = Notes[page - 1];
        if (!note.isEmpty() && !note.endsWith(QLatin1Char('\n')))
            note += QStringLiteral("\r\n");
        note += text;
    }
}

void TTableBookXX::NewArrangementLine()
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    // Posted at once, so that the rows show it; a line left without ware is never written.
    FArrangementUtils->NewLine();
    FArrangementUtils->PostLine();
}

void TTableBookXX::DeleteArrangementLine()
{
    if (FArrangementUtils && FArrangementUtils->MasterDataSet()
        && !FArrangementUtils->MasterDataSet()->Client().IsEmpty())
        FArrangementUtils->DeleteLine();
}

void TTableBookXX::ArrangementFieldChanged(const QString& AField, const QVariant& AValue)
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    TBasicClient& rows = FArrangementUtils->MasterDataSet()->Client();
    if (rows.State() != dsEdit && rows.State() != dsInsert) {
        if (rows.IsEmpty())
            rows.Append();
        else
            rows.Edit();
    }
    const auto set = [&rows](const char* AName, const QVariant& AValue) {
        rows.SetFieldByName(QLatin1String(AName), AValue);
    };
    const auto clear = [&](std::initializer_list<const char*> ANames) {
        for (const char* name : ANames)
            set(name, QVariant());
    };
    set(AField.toLatin1().constData(), AValue);
    const auto is = [&AField](const char* AName) {
        return AField.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
    };
    const QString typed = AValue.toString().trimmed();
    if (is("GroupSortNumber")) {
        clear({"Price", "WareNumber", "WareSortNumber", "WareText"});
        bool number = false;
        const int sort = typed.toInt(&number);
        TWareGroupFX groups;
        if (number) {
            groups.SelectArrangementGroupBySort(sort, HotelNumber);
            groups.Open();
        }
        if (number && !groups.Eof()) {
            set("WareGroupNumber", groups.FieldByName(QStringLiteral("WareGroupNumber")));
            set("WareGroupName", groups.FieldByName(QStringLiteral("Text")));
        } else {
            // No such group: the line keeps neither group nor ware.
            clear({"WareGroupNumber", "WareGroupName"});
            if (!typed.isEmpty())
                set("GroupSortNumber", QVariant());
        }
    } else if (is("WareSortNumber")) {
        bool number = false;
        const int sort = typed.toInt(&number);
        if (rows.FieldByName(QStringLiteral("GroupSortNumber")).toString().trimmed().isEmpty() || !number) {
            set("WareSortNumber", QVariant());
        } else {
            TWareFX wares;
            wares.SelectTableBookingWare(rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt(), sort, HotelNumber,
                                         TableWareDepartment);
            wares.Open();
            if (wares.Eof()) {
                clear({"Price", "WareNumber", "WareSortNumber", "WareText"});
            } else {
                const int ware = wares.FieldByName(QStringLiteral("WareNumber")).toInt();
                const QString hotel = TCentralOfficeSMX::CentralBookingType() == cotMPMS && HotelNumber >= 0
                                          ? QString::number(HotelNumber)
                                          : QString();
                int hotelNumber = HotelNumber;
                set("WareText", wares.FieldByName(QStringLiteral("WareName")));
                set("Price", wares.FieldByName(QStringLiteral("Price")));
                set("CalculatedWareDepartments", WareDepartmentString(ware, hotel));
                set("WareNumber", ware);
                set("FK_ExDepartment", TDepartmentFX::GetDefaultAutoChargeDepartment(hotelNumber));
                set("WareSortNumber", wares.FieldByName(QStringLiteral("SortNumber")).toString());
            }
        }
    } else if (is("WareText") && typed.contains(QLatin1Char('*'))) {
        set("WareText", AValue.toString().remove(QLatin1Char('*')));
    }
    rows.Post();
}

} // namespace vendrix
