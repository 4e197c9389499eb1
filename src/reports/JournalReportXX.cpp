/*
 * Turns the ticked filter lists into one journal run. The loaders fill the lists, Filter() folds
 * them and the period into a TJournalFilter, PrepareNew opens the journal's datasets with it, and
 * then either SaveXml or WritePdf puts them out. The lists build on each other: the checked
 * departments decide the users and the checked ware groups decide the wares, so a loader has to
 * run again after the ticks it reads have changed. PrepareNew ends without a job for its caller,
 * because the output has been made by then.
 */
#include "reports/JournalReportXX.h"

#include "cashbox/fiscal/EFiscalAudit_NO.h"
#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/SaveAtomically.h"
#include "customers/CustomerFX.h"
#include "reports/JournalReportLayout.h"
#include "reports/ReportFilterSettings.h"
#include "reports/ReportArchiveFX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/EmailInfo.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>

namespace vendrix {

namespace {

// The translation context equals ClassName(), so the texts are looked up under the window's name
// although this class has no window.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TJournalReportFrm", AText);
}

// Gives null both when there is no login object and when nobody is signed in, so callers need one
// test before they use the user's numbers.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

using ReportCheckList::Ids;

} // namespace

TJournalReportXX::TJournalReportXX(const QString& AReportName) : TReportFormXX(AReportName)
{
    ExcelFormatVisible = false;
    JustSaveToXml = THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
}

TJournalReportXX::~TJournalReportXX() = default;

QString TJournalReportXX::CheckedCSV(const TReportCheckList& AList)
{
    return ReportCheckList::KeysCSV(AList, true);
}

QString TJournalReportXX::UncheckedCSV(const TReportCheckList& AList)
{
    return ReportCheckList::KeysCSV(AList, false);
}

// The list is cleared before the login is looked at, so without a signed-in user it ends up empty
// instead of keeping the former user's departments.
void TJournalReportXX::LoadDepartments()
{
    Departments.clear();
    TLoginSMX* login = SignedIn();
    TDepartmentFX departments;
    if (login && !login->IsMasterLogin())
        departments.SelectUserRelated(login->UserIDNumber());
    else if (login)
        departments.SelectOnlyActive();
    else
        return;
    departments.Open();
    for (departments.First(); !departments.Eof(); departments.Next())
        Departments.push_back({departments.FieldByName(QStringLiteral("PK_Department")).toInt(),
                               departments.FieldByName(QStringLiteral("Name")).toString(), true});
}

// The department list holds no hotel, so the active departments are read again to map department
// to hotel. With hotel 1 ticked, a department of hotel 2 loses its tick; one mapped to hotel 0, or
// missing from the map because it is not active, yields 0 and keeps the tick it had.
void TJournalReportXX::CheckDepartmentsOfHotels()
{
    QSet<int> hotels;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            hotels.insert(hotel.HotelNumber);
    TDepartmentFX departments;
    departments.SelectOnlyActive();
    departments.Open();
    QHash<int, int> hotelOf;
    for (departments.First(); !departments.Eof(); departments.Next())
        hotelOf.insert(departments.FieldByName(QStringLiteral("PK_Department")).toInt(),
                       departments.FieldByName(QStringLiteral("HotelNumber")).toInt());
    for (TReportCheckItem& department : Departments)
        if (const int hotel = hotelOf.value(department.Id); hotel > 0)
            department.Checked = hotels.contains(hotel);
}

void TJournalReportXX::LoadWareGroups()
{
    // The ticks must be read before the list is cleared, or a reload would lose the user's choice.
    const QSet<int> checked = Ids(CheckedCSV(WareGroups));
    // An empty list counts as the first load and comes up fully ticked. Later loads tick what was
    // ticked before: with group 1 ticked out of 1 and 2, a reload that brings 1, 2 and 3 ticks 1
    // alone, and the new group 3 waits for the user.
    const bool first = WareGroups.isEmpty();
    WareGroups.clear();
    QStringList hotels;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            hotels << QString::number(hotel.HotelNumber);
    TWareGroupFX groups;
    groups.SelectWithHotels(hotels.join(QLatin1Char(',')), bfOR);
    groups.OrderByName(SortWareGroupsByName);
    groups.Open();
    for (groups.First(); !groups.Eof(); groups.Next()) {
        const int number = groups.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
        WareGroups.push_back({number,
                              groups.FieldByName(QStringLiteral("SortNumber")).toString() + QStringLiteral(". ")
                                  + groups.FieldByName(QStringLiteral("Text")).toString(),
                              first || checked.contains(number)});
    }
}

// Reads the ticks of WareGroups, so the ware groups must be in place first. Ticks the user had
// removed from single wares are lost with each reload.
void TJournalReportXX::LoadWares()
{
    Wares.clear();
    TWareFX wares;
    wares.SelectForTransReport(CheckedCSV(WareGroups), false, false, false, IncludeDeletedWares);
    wares.Open();
    for (wares.First(); !wares.Eof(); wares.Next())
        Wares.push_back({wares.FieldByName(QStringLiteral("WareNumber")).toInt(),
                         wares.FieldByName(QStringLiteral("WareName")).toString(), true});
    // The stable sort leaves wares of the same name in the order the query gave them.
    if (SortWaresByName)
        std::stable_sort(Wares.begin(), Wares.end(), [](const TReportCheckItem& A, const TReportCheckItem& B) {
            return A.Text.localeAwareCompare(B.Text) < 0;
        });
}

void TJournalReportXX::LoadUsers()
{
    Users.clear();
    const QList<TPersonnelFX::TUserListRow> rows = IncludeDeletedUsers ? TPersonnelFX::SelectPersonelByDepartment(
                                                       CheckedCSV(Departments))
                                                                       : TPersonnelFX::SelectPersonelByPKDepartmentStr(
                                                                           CheckedCSV(Departments), {}, true);
    for (const TPersonnelFX::TUserListRow& row : rows)
        Users.push_back({row.UserIDNumber, row.FirstName + QLatin1Char(' ') + row.LastName, true});
}

// Built anew from the lists on each call, including the lookup of the hotels' customer numbers.
// One run calls it several times, so the lists and the period must not change between opening the
// datasets and writing the output.
TJournalFilter TJournalReportXX::Filter() const
{
    QStringList hotels;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            hotels << QString::number(hotel.HotelNumber);
    TJournalFilter filter;
    filter.FromDate = GetFromDate();
    // Without a valid end date the journal covers the start day alone.
    filter.ToDate = GetToDate().isValid() ? GetToDate() : GetFromDate();
    filter.HotelCustomerCSV = TCustomerFX::GetCustomerNumbersFromHotelNumbers(hotels.join(QLatin1Char(',')));
    filter.DepartmentCSV = CheckedCSV(Departments);
    filter.UserCSV = CheckedCSV(Users);
    filter.WareGroupCSV = CheckedCSV(WareGroups);
    filter.WareCSV = CheckedCSV(Wares);
    filter.GroupType = GroupType;
    // Follows the setting itself: changing JustSaveToXml for one run does not reach the filter.
    filter.EJournalFile = THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
    return filter;
}

// Takes the dates from the filter, not from the form, so a missing end date gives the title of a
// single day.
QString TJournalReportXX::Subject() const
{
    const TJournalFilter filter = Filter();
    return TJournalReportLayout::Subject(filter.FromDate, filter.ToDate);
}

QString TJournalReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Journal"));
}

// The writer builds one text per hotel and hands it to the SaveFile callback, which picks the
// folder and stores it. The callback works on locals of this method by reference, so it is valid
// no longer than the GenerateFile call below.
void TJournalReportXX::SaveXml(TJournalDatasets& AData)
{
    SavedFiles.clear();
    TEFiscalAudit_NO writer;
    // The file's period is the journal's, whatever its first and last lines.
    const TJournalFilter filter = Filter();
    writer.StartDate = filter.FromDate;
    writer.EndDate = filter.ToDate;
    if (TLoginSMX* login = SignedIn()) {
        writer.UserIdNumber = login->UserIDNumber();
        writer.SignedInHotelCustomerNumber = login->HotelCustomerNumber();
        writer.SignedInHotelName = login->HotelName();
    }
    QString folder;
    bool asked = false;
    writer.SaveFile = [&](const QString& AFileName, const QString& AFolder, const QByteArray& AText) {
        // The folder is asked once for all hotels' files.
        if (!asked) {
            asked = true;
            folder = ChooseFolder ? ChooseFolder(AFolder) : AFolder;
        }
        // An empty folder means the user cancelled. As asked stays true, the answer holds for the
        // remaining hotels too: their files are refused without another question.
        if (folder.isEmpty())
            return false;
        // A file not saved whole is not left under its name.
        const QString file = QDir(folder).filePath(AFileName);
        QString cause;
        if (!SaveAtomically(file, AText, &cause)) {
            Log().Add(letError, QStringLiteral("TJournalReportXX.SaveXml"), QStringLiteral("%1: %2").arg(file, cause));
            TDialog::MessageDLGCenter(nullptr,
                                      Text("The file %s could not be written.").replace(QStringLiteral("%s"), file)
                                          + QStringLiteral("\r\n") + cause,
                                      mtError, {mbOK});
            return false;
        }
        // Reached after a complete write, so the list names no file that failed.
        SavedFiles << file;
        return true;
    };
    writer.GenerateFile(AData.Journal(), AData.Receipts(), AData.Payments(), AData.Wares());
}

void TJournalReportXX::WritePdf(TJournalDatasets& AData)
{
    const TJournalFilter filter = Filter();
    // The subject also goes to the shared e-mail info, so a mail sent with the report carries the
    // journal's title.
    GetEmailInfo().Subject = Subject();
    TJournalReportTexts texts;
    texts.Subject = Subject();
    texts.SysInfo = GetSystemInfoText();
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.GroupByCashBox = GroupType == rgtCashBox;
    // The day's archived X/Z reports of the journal's hotels follow the journal.
    QList<QByteArray> archived;
    // Archives are read for the first day alone: a journal from 3 to 5 May is followed by the
    // reports of 3 May, hotel by hotel. An empty hotel list yields no parts, hence no archives.
    for (const QString& hotel : filter.HotelCustomerCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        TReportArchiveFX archive;
        archive.SelectForReport(filter.FromDate, hotel.toInt());
        archive.Open();
        for (archive.First(); !archive.Eof(); archive.Next())
            archived << archive.FieldByName(QStringLiteral("Archive")).toByteArray();
    }
    // The file must be written completely before it is opened; WritePdf raises on failure, and
    // then OpenFile is not reached.
    const QString file = TFileCL::GetTmpFileName(QStringLiteral(".pdf"), QString());
    TJournalReportLayout::WritePdf(file, AData, texts, archived);
    TReportFormHooks::OpenFile(file);
}

std::optional<TReportJob> TJournalReportXX::PrepareNew()
{
    TReportFormXX::PrepareNew();
    TJournalDatasets data;
    data.Open(Filter());
    // An empty journal is reported and leaves neither a PDF nor XML files behind.
    if (data.Journal().IsEmpty()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    if (JustSaveToXml)
        SaveXml(data);
    else
        WritePdf(data);
    return std::nullopt;
}

// An empty value leaves the hotel ticks as they are instead of clearing them.
void TJournalReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    if (AValue.isEmpty())
        return;
    CheckHotels(HotelList, AValue);
}

void TJournalReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    IncludeDeletedWares = true;
    IncludeDeletedUsers = true;
    SortWareGroupsByName = false;
    SortWaresByName = false;
    for (TReportCheckList* list : {&WareGroups, &Departments})
        for (TReportCheckItem& item : *list)
            item.Checked = true;
    // Must come last: it reads the ware group ticks, IncludeDeletedWares and SortWaresByName,
    // which are set just above.
    LoadWares();
}

void TJournalReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    ReportFilterSettings::Save(APSFile, AKey, QStringLiteral("User"), Users, Departments, WareGroups, Wares,
                               SortWareGroupsByName, SortWaresByName);
}

// The two loaders are passed along so that the lists can be rebuilt while the settings are read.
// LoadWares depends on the ware group ticks, so it belongs after LoadWareGroups.
void TJournalReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    ReportFilterSettings::Read(
        APSFile, AKey,
        {Users, Departments, WareGroups, Wares, SortWareGroupsByName, SortWaresByName, QStringLiteral("User")},
        [this] { LoadWareGroups(); }, [this] { LoadWares(); });
}

} // namespace vendrix
