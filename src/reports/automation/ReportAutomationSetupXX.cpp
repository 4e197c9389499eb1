/*
 * Holds one report automation while it is edited, along with the lists it is chosen from and the
 * rules that tie its fields together. SetReportAutomationTypeSet and Prepare come before Load,
 * which takes its defaults from their lists and drops stored ids that are not in them.
 * ReportTypeChanged then brings file format, dates and export choice in line with the type. Save
 * runs Validate, builds a tidied copy of Record with the separate export fields and writes it with
 * the hotel links. Schedules and FTP settings are changed outside that save, and each change ends
 * by reloading the list and setting the selection.
 */
#include "reports/automation/ReportAutomationSetupXX.h"

#include "conference/recurrence/RecurringPatternFX.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "core/Validation.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "reports/automation/ReportAutomationCustomerXTabFX.h"
#include "reports/automation/ReportAutomationFTPSettingFX.h"
#include "reports/automation/ReportGenerator.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelFX.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

constexpr const char* kContext = "vendrix::TReportAutomationSetupFrm";
// The report automation function of this module's rights.
constexpr int kReportAutomationFunction = 34;

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

QString NewEntry()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "<NEW>"));
}

QString Required(TReportAutomationSetupXX::TField AField)
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "%1 is required."))
        .arg(TReportAutomationSetupXX::Caption(AField));
}

// Gives null both without a login object and with one that is not signed in, so callers need a
// single test.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

// The module's selector function a user needs to run a report of the type.
int ModuleFunction(TReportAutomationReportType AType)
{
    return TReportGenerator::ModuleOfType(AType);
}

// A user with no login places at all gets false, since any_of over an empty range is false.
bool MayLogInAtHotel(int AUserIdNumber, int AHotelNumber)
{
    const auto places = TLoginSMX::LoginPlacesOfUser(AUserIdNumber);
    return std::any_of(places.begin(), places.end(),
                       [AHotelNumber](const auto& APlace) { return APlace.HotelNumber == AHotelNumber; });
}

} // namespace

TReportAutomationSetupXX::TReportAutomationSetupXX()
{
    FillNames();
}

void TReportAutomationSetupXX::FillNames()
{
    DateTypes.clear();
    const QStringList names = ReportAutomationDateTypeNames();
    // The Id of a choice is its position in the name list, which is also the value kept in
    // Record.DateType. A missing name gives an empty text, as value() does not fail on an index
    // out of range.
    for (int i = 0; i < ReportAutomationDateTypeCount; ++i)
        DateTypes.push_back({i, names.value(i)});
}

void TReportAutomationSetupXX::LanguageChanged()
{
    FillNames();
    SetReportAutomationTypeSet(FTypeSet);
    // FTypeName still holds the text given in the previous language, so equality means the name
    // was not edited. It is empty for a stored automation, whose name is therefore left as it is.
    if (!FTypeName.isEmpty() && Record.Name == FTypeName) {
        FTypeName = ReportAutomationReportTypeNames().value(Record.BasedOnReport);
        Record.Name = FTypeName;
    }
    // ReportTypeChanged is called here for the translated format names, but it also resets the
    // mail type and may clear the export type. Both are kept aside and put back.
    const int mailType = Record.MailType;
    const int exportType = ExportType;
    ReportTypeChanged();
    Record.MailType = mailType;
    ExportType = exportType;
    // Only the first entry of these two lists is a translated text; the rest are names from the
    // database, so no new read is needed. The lists are still empty when Prepare has not run.
    if (!FTPSettings.isEmpty())
        FTPSettings.first().Text = NewEntry();
    if (!Patterns.isEmpty())
        Patterns.first().Text = NewEntry();
}

QString TReportAutomationSetupXX::Caption(TField AField)
{
    switch (AField) {
    case sfName:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Name"));
    case sfConfMail:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Confirmation main adress"));
    case sfSchedule:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Schedule"));
    case sfPattern:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Pattern"));
    case sfExportType:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Export type"));
    case sfPrinter:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Printer name"));
    case sfEmail:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Email address"));
    case sfFolder:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Folder name"));
    case sfFTP:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "FTP Setting"));
    case sfHotels:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Hotel"));
    case sfUser:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "User ID"));
    case sfFileFormat:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "File type"));
    case sfNone:
        break;
    }
    return QString();
}

QString TReportAutomationSetupXX::ModuleName(int AType)
{
    const auto type = TReportAutomationReportType(AType);
    // The sets are asked in this order and the first that contains the type decides, so a type in
    // two sets gets the earlier module. The result is translated text, not a key to compare
    // against.
    if (ReportAutomationVendrixReportTypes().Contains(type))
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Vendrix"));
    if (ReportAutomationMarketingReportTypes().Contains(type))
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Marketing"));
    if (ReportAutomationManagementReportTypes().Contains(type))
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Management"));
    if (ReportAutomationReportsReportTypes().Contains(type))
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Reports"));
    if (ReportAutomationDigitalExportReportTypes().Contains(type))
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Digital Export"));
    return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Unknown"));
}

void TReportAutomationSetupXX::SetReportAutomationTypeSet(const TReportAutomationReportTypeSet& ASet)
{
    FTypeSet = ASet;
    OfferedTypes.clear();
    const QStringList names = ReportAutomationReportTypeNames();
    for (int t = 0; t < ReportAutomationReportTypeCount; ++t)
        if (ASet.Contains(TReportAutomationReportType(t)))
            OfferedTypes.push_back({t, ModuleName(t), names.value(t)});
    // Sorted by module first, then by name, both without regard to case: a "Marketing" row comes
    // before a "Reports" row whatever their names are. As the module text is translated, the order
    // depends on the language, and LanguageChanged builds the list anew for that reason.
    std::stable_sort(OfferedTypes.begin(), OfferedTypes.end(), [](const TOfferedType& A, const TOfferedType& B) {
        const int module = A.Module.compare(B.Module, Qt::CaseInsensitive);
        return module != 0 ? module < 0 : A.Name.compare(B.Name, Qt::CaseInsensitive) < 0;
    });
}

void TReportAutomationSetupXX::Prepare(const QStringList& AInstalledPrinters)
{
    Printers = AInstalledPrinters;
    TLoginSMX* login = SignedIn();
    // FillHotels falls back on this number, so it has to be set before Load. It is 0 when nobody
    // is signed in.
    LoginHotelCustomerNumber = login ? login->HotelCustomerNumber() : 0;
    FillUsers();
    ReloadFTPSettings();
    ReloadPatterns();
    // Both selections start at -1, the id of the <NEW> entry that heads each list.
    Record.FTPSettingId = -1;
    Record.RecurringPatternId = -1;
}

void TReportAutomationSetupXX::FillUsers()
{
    // Offered: the editor, the automatic day and night users, and to a supervisor
    // or the master login the active ordinary users of the editor's hotels. The
    // system, online and hotel users are not offered: a run signs in as the user
    // chosen here.
    Users.clear();
    QList<int> seen;
    // The same person can be reached by several routes, for example as the editor and again
    // through two hotels. The first entry stands and later ones are skipped, as are ids of 0 or
    // below.
    const auto add = [this, &seen](int AId, const QString& ACode) {
        if (AId > 0 && !seen.contains(AId)) {
            seen << AId;
            Users.push_back({AId, ACode});
        }
    };
    TLoginSMX* login = SignedIn();
    // A master login is not offered as a user itself; it sees the automatic users and the ordinary
    // ones of its current hotel.
    if (login && !login->IsMasterLogin())
        add(login->UserIDNumber(), login->UserName());
    for (TUserType type : {utAutoDay, utAutoNight}) {
        const int id = TPersonnelFX::FirstActiveUserOfType(type);
        add(id, TPersonnelFX::UserIDCodeById(id));
    }
    if (login && (login->IsMasterLogin() || login->UserGroup() == ugSupervisor)) {
        // A master login covers just the hotel it is in, while a supervisor covers the hotels of
        // their login places. Each hotel is listed once, so its users are selected once even when
        // several places belong to it.
        QList<int> hotels;
        if (login->IsMasterLogin()) {
            hotels << login->HotelNumber();
        } else {
            for (const auto& place : TLoginSMX::LoginPlacesOfUser(login->UserIDNumber()))
                if (!hotels.contains(place.HotelNumber))
                    hotels << place.HotelNumber;
        }
        TPersonelTypeSet ordinary;
        ordinary.Include(utOrdinary);
        for (int hotel : hotels)
            for (const auto& user : TPersonnelFX::SelectPersonelForLogin(hotel, THotelSMX::IsMultiProperty(), ordinary))
                add(user.UserIDNumber, user.UserIDCode);
    }
    // Sorting comes last and mixes all sources, so the first user, which Load takes as the default
    // for a new automation, is the first by code and not necessarily the editor.
    std::stable_sort(Users.begin(), Users.end(), [](const TChoice& A, const TChoice& B) {
        return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
    });
}

void TReportAutomationSetupXX::ReloadFTPSettings()
{
    FTPSettings.clear();
    // The id -1 means that no stored setting is chosen. Validate treats an id below 1 as missing
    // when the export goes to FTP.
    FTPSettings.push_back({-1, NewEntry()});
    TReportAutomationFTPSettingFX settings;
    settings.SelectAllByName();
    settings.Open();
    for (settings.First(); !settings.Eof(); settings.Next())
        FTPSettings.push_back({settings.FieldByName(QStringLiteral("PK_ReportAutomationFTPSettingId")).toInt(),
                               settings.FieldByName(QStringLiteral("Name")).toString()});
}

void TReportAutomationSetupXX::ReloadPatterns()
{
    Patterns.clear();
    TRecurringPatternFX patterns;
    patterns.SelectByRuleType(rtReportAutomationSchedule, QDateTime());
    patterns.Open();
    QList<TChoice> found;
    for (patterns.First(); !patterns.Eof(); patterns.Next()) {
        const int id = patterns.FieldByName(QStringLiteral("Id")).toInt();
        // Rows that repeat a pattern id give one choice, with the name of the first such row.
        if (std::none_of(found.begin(), found.end(), [id](const TChoice& AC) { return AC.Id == id; }))
            found.push_back({id, patterns.FieldByName(QStringLiteral("Name")).toString()});
    }
    std::stable_sort(found.begin(), found.end(), [](const TChoice& A, const TChoice& B) {
        return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
    });
    // Added after the sort so that it stays on top whatever the patterns are called;
    // LanguageChanged relies on finding it first.
    Patterns.push_back({-1, NewEntry()});
    Patterns.append(found);
}

void TReportAutomationSetupXX::SelectFirstType()
{
    // The first type is the first in the sorted list, not the lowest enum value. With nothing
    // offered, rartDebtor keeps the record on a defined type.
    Record.BasedOnReport = OfferedTypes.isEmpty() ? rartDebtor : OfferedTypes.first().Id;
}

bool TReportAutomationSetupXX::Load(int AReportAutomationId)
{
    TReportAutomationRecord stored;
    // An id of 0 or below skips the database read.
    const bool found = AReportAutomationId > 0 && TReportAutomationFX::Read(nullptr, AReportAutomationId, stored);
    // A new automation and an id that was not found both get the same fresh fields; the return
    // value alone tells them apart. An id of -1 gives true, while 0 or an id without a row gives
    // false.
    if (!found) {
        Record = TReportAutomationRecord();
        SelectFirstType();
        Record.Name = ReportAutomationReportTypeNames().value(Record.BasedOnReport);
        // Remembered so that LanguageChanged can recognise a name that nobody has edited.
        FTypeName = Record.Name;
        Record.UserIdNumber = Users.isEmpty() ? 0 : Users.first().Id;
        ReportTypeChanged();
        // Set after ReportTypeChanged, which has just put the first format, HTML, into the mail
        // type. In the other order PDF would be lost as the default.
        Record.MailType = ramtPDF;
        Record.DateType = radtToday;
        Record.DateType2 = radtToday;
        ExportType = raetUnknown;
        FillHotels({});
        return AReportAutomationId < 0;
    }
    FTypeName.clear();
    // When no set was given beforehand, the stored type becomes the only one offered.
    if (FTypeSet.IsEmpty())
        SetReportAutomationTypeSet(TReportAutomationReportTypeSet{TReportAutomationReportType(stored.BasedOnReport)});
    Record = stored;
    // ReportTypeChanged works on Record and overwrites the mail type, and for some types the dates
    // as well. The stored values are put back afterwards, so a loaded automation shows what was
    // saved, even a format its type no longer offers.
    const int mailType = stored.MailType;
    ReportTypeChanged();
    Record.MailType = mailType;
    Record.DateType = stored.DateType;
    Record.DateType2 = stored.DateType2;
    ExportType = stored.ExportType;
    // One stored column, ExportName, serves as printer, address or folder depending on the export
    // type. Save packs it again by the same rule.
    if (ExportType == raetPrint)
        PrinterName = stored.ExportName;
    else if (ExportType == raetMail)
        EmailAddress = stored.ExportName;
    else if (ExportType == raetFile)
        FolderName = stored.ExportName;
    // A setting that is no longer in the list falls back to <NEW>, so with an FTP export Validate
    // asks for another choice before the next save. The pattern below is treated the same way.
    if (std::none_of(FTPSettings.begin(), FTPSettings.end(),
                     [&](const TChoice& AC) { return AC.Id == stored.FTPSettingId; }))
        Record.FTPSettingId = -1;
    if (std::none_of(Patterns.begin(), Patterns.end(),
                     [&](const TChoice& AC) { return AC.Id == stored.RecurringPatternId; }))
        Record.RecurringPatternId = -1;
    FillHotels(TReportAutomationCustomerXTabFX::HotelCustomerNumbers(nullptr, stored.Id));
    return true;
}

void TReportAutomationSetupXX::FillHotels(const QList<int>& ACheckedCustomerNumbers)
{
    Hotels.clear();
    // An empty list stands for the login's own hotel. This covers a new automation and also a
    // stored one without hotel links, which therefore opens with that hotel checked.
    const QList<int> checked = ACheckedCustomerNumbers.isEmpty() ? QList<int>{LoginHotelCustomerNumber}
                                                                 : ACheckedCustomerNumbers;
    TCustomerFX hotels;
    hotels.SelectWithHotelsChecked(QString(), -1,
                                   THotelSetupTX::SettingInt(hsSortHotelList, 0) == 1 ? hsoName : hsoNumber);
    hotels.Open();
    for (hotels.First(); !hotels.Eof(); hotels.Next()) {
        const int customer = hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt();
        Hotels.push_back({hotels.FieldByName(QStringLiteral("HotelNumber")).toInt(), customer,
                          hotels.FieldByName(QStringLiteral("Name")).toString(), checked.contains(customer)});
    }
}

void TReportAutomationSetupXX::ReportTypeChanged()
{
    const TReportAutomationReportType type = Type();
    const QStringList names = ReportAutomationMailTypeNames();
    FileFormats.clear();
    // These five formats are offered for each type; XML and XLS data are added below only for the
    // types that support them. HTML stays first and so becomes the selection.
    for (int format : {ramtHTML, ramtPDF, ramtRTF, ramtExcel, ramtTxt})
        FileFormats.push_back({format, names.value(format)});
    if (ReportAutomationDigitalExportReportTypes().Contains(type))
        FileFormats.push_back({ramtXML, names.value(ramtXML)});
    if (ReportAutomationXLSDataReportTypes().Contains(type))
        FileFormats.push_back({ramtXLSData, names.value(ramtXLSData)});
    // The earlier format is dropped even if the new type would allow it. A caller that wants to
    // keep it must save and restore it, as Load and LanguageChanged do.
    Record.MailType = FileFormats.first().Id;
    // The first date type is settled before the second is copied from it. For a today-only type
    // both therefore end as radtToday, as DateType2Editable is false there too.
    if (ReportAutomationTodayOnlyReportTypes().Contains(type))
        Record.DateType = radtToday;
    if (!DateType2Editable())
        Record.DateType2 = Record.DateType;
    // Changing from a printable report to a digital export with Print chosen leaves no export
    // type, and Validate then asks for one.
    if (!PrintAllowed() && ExportType == raetPrint)
        ExportType = raetUnknown;
}

void TReportAutomationSetupXX::CheckAllHotels()
{
    for (THotel& hotel : Hotels)
        hotel.Checked = true;
}

void TReportAutomationSetupXX::CheckLoginHotelOnly()
{
    // Other hotels are unchecked as well. If the login's hotel is not in the list, nothing stays
    // checked and Validate refuses the save.
    for (THotel& hotel : Hotels)
        hotel.Checked = hotel.CustomerNumber == LoginHotelCustomerNumber;
}

// A master login may save without a rights lookup. Anyone else needs read and write access; read
// access alone is not enough.
bool TReportAutomationSetupXX::SaveAllowed() const
{
    TLoginSMX* login = SignedIn();
    return login
           && (login->IsMasterLogin() || login->HasAccess(afExecVendrix, kReportAutomationFunction) == alReadWrite);
}

bool TReportAutomationSetupXX::PrintAllowed() const
{
    return !ReportAutomationDigitalExportReportTypes().Contains(Type());
}

bool TReportAutomationSetupXX::PatternEnabled() const
{
    // A schedule type below 0 means that none is chosen yet. Fire warning lists run without a
    // pattern, and Save clears the pattern id for them.
    return Record.ScheduleType >= 0 && Record.ScheduleType != rarptFirewarningList;
}

bool TReportAutomationSetupXX::DateTypeEditable() const
{
    return !ReportAutomationTodayOnlyReportTypes().Contains(Type());
}

bool TReportAutomationSetupXX::DaysEditable() const
{
    // Day counts matter only for a custom period. Save uses this same rule to zero them, so a
    // change here also changes what is written.
    return DateTypeEditable() && Record.DateType == radtCustom;
}

bool TReportAutomationSetupXX::DateType2Editable() const
{
    // The type must both allow a choice of dates and have a second period. Where this is false,
    // ReportTypeChanged makes the second date type follow the first.
    return DateTypeEditable() && ReportAutomationSecondPeriodReportTypes().Contains(Type());
}

bool TReportAutomationSetupXX::Days2Editable() const
{
    return DateType2Editable() && Record.DateType2 == radtCustom;
}

QString TReportAutomationSetupXX::Title() const
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "Digital Report Setup - [%1]")).arg(Record.Name);
}

std::optional<TReportAutomationSetupXX::TRefusal> TReportAutomationSetupXX::Validate() const
{
    std::optional<TRefusal> refusal;
    // Only the first message is kept, so the order of the checks below is their priority: with
    // both name and schedule missing, the name is reported. The later checks still run, but have
    // no effect.
    const auto refuse = [&refusal](const QString& AMessage, TField AFocus) {
        if (!refusal)
            refusal = TRefusal{AMessage, AFocus};
    };
    if (Record.Name.trimmed().isEmpty())
        refuse(Required(sfName), sfName);
    if (!TString::ValidEmailAddress(Record.ConfirmationMail.trimmed()))
        refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                    "Please enter a valid mail address\r\n - or remove mail address")),
               sfConfMail);
    if (Record.ScheduleType < 0)
        refuse(Required(sfSchedule), sfSchedule);
    // Only these two schedule types require a pattern. The <NEW> entry has the id -1 and so counts
    // as missing.
    if ((Record.ScheduleType == rarptPattern || Record.ScheduleType == rarptSecurity) && Record.RecurringPatternId < 1)
        refuse(Required(sfPattern), sfPattern);
    switch (ExportType) {
    case raetPrint:
        if (Record.MailType == ramtTxt)
            refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                        "Not possible to use File type Text when Export type is Print")),
                   sfFileFormat);
        break;
    case raetMail:
        if (EmailAddress.trimmed().isEmpty())
            refuse(Required(sfEmail), sfEmail);
        break;
    case raetFile:
        if (FolderName.trimmed().isEmpty())
            refuse(Required(sfFolder), sfFolder);
        break;
    case raetFTP:
        if (Record.FTPSettingId < 1)
            refuse(Required(sfFTP), sfFTP);
        break;
    // Reached by raetUnknown, the value of an automation for which no export has been chosen.
    default:
        refuse(Required(sfExportType), sfExportType);
    }
    // With an empty hotel list there is nothing to check, so the test is left out instead of
    // blocking the save.
    if (HotelsShown() && std::none_of(Hotels.begin(), Hotels.end(), [](const THotel& AH) { return AH.Checked; }))
        refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "No hotels selected")), sfHotels);
    // The access checks read from the database, so they run only when the fields above are in
    // order. They concern the user the automation runs as, not the one editing it, and digital
    // exports are exempt from them.
    if (!refusal && !ReportAutomationDigitalExportReportTypes().Contains(Type())) {
        const QString code = TPersonnelFX::UserIDCodeById(Record.UserIdNumber);
        TPersonelAccessFX access;
        access.LoadAccessForUser(Record.UserIdNumber);
        if (access.GrantedAccess(ModuleFunction(Type()), ppSelector) == alNoAccess)
            refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "No access for user %1 to report: %2."))
                       .arg(code, ReportAutomationReportTypeNames().value(Record.BasedOnReport)),
                   sfUser);
        // The user must be able to log in at each checked hotel; the first one that fails is
        // named. Unchecked hotels are not looked at.
        for (const THotel& hotel : Hotels)
            if (hotel.Checked && !MayLogInAtHotel(Record.UserIdNumber, hotel.HotelNumber))
                refuse(Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm", "No access for user %1 to hotel: %2"))
                           .arg(code, hotel.Name),
                       sfUser);
    }
    // The file format is checked last, and its message replaces any other.
    std::optional<TRefusal> format;
    const TReportAutomationReportType type = Type();
    if (Record.MailType <= ramtUnknown)
        format = TRefusal{Required(sfFileFormat), sfFileFormat};
    else if (Record.MailType == ramtXML && !ReportAutomationDigitalExportReportTypes().Contains(type))
        format = TRefusal{Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                               "Not possible to use XML File type for selected Base on report")),
                          sfFileFormat};
    else if (Record.MailType == ramtXLSData && !ReportAutomationXLSDataReportTypes().Contains(type))
        format = TRefusal{Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                               "Not possible to use XLS Data File type for selected Base on report")),
                          sfFileFormat};
    else if (Record.MailType == ramtXLSData && ExportType == raetPrint)
        format = TRefusal{Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                               "Not possible to print report for  XLS Data File type")),
                          sfFileFormat};
    // An automation with an empty name and XML chosen for an ordinary report thus reports the XML
    // problem first; the missing name shows once the format has been put right.
    return format ? format : refusal;
}

std::optional<TReportAutomationSetupXX::TRefusal> TReportAutomationSetupXX::Save()
{
    if (auto refusal = Validate())
        return refusal;
    // The tidying is done on a copy, so Record keeps what was entered if a database call throws.
    TReportAutomationRecord row = Record;
    row.ConfirmationMail = Record.ConfirmationMail.trimmed();
    row.ExportType = ExportType;
    // Only the text that belongs to the chosen export is stored. An address typed before switching
    // to a folder is not written, and an FTP export stores an empty name.
    row.ExportName = ExportType == raetPrint  ? PrinterName
                     : ExportType == raetMail ? EmailAddress
                     : ExportType == raetFile ? FolderName
                                              : QString();
    // A setting picked before the export type was changed is dropped here. Otherwise the row would
    // go on referring to it and FirstUsingFTPSetting could block its deletion.
    if (ExportType != raetFTP)
        row.FTPSettingId = -1;
    if (row.ScheduleType == rarptFirewarningList)
        row.RecurringPatternId = -1;
    row.ReportAutomationType = ReportAutomationDigitalExportReportTypes().Contains(Type()) ? kDigitalExport
                                                                                           : kDigitalReport;
    // Seven days back entered for a custom period, followed by a switch to today, is stored as 0
    // days, so no hidden values stay in the row.
    if (!DaysEditable())
        row.DaysBackward = row.DaysForward = 0;
    if (!Days2Editable())
        row.DaysBackward2 = row.DaysForward2 = 0;
    TXStateGuard work(QStringLiteral("TReportAutomationSetupFrm.btnSaveCloseClick"));
    // The automation is written before its links, because they are stored under row.Id.
    TReportAutomationFX::Save(work.State(), row);
    // Only differences are written. With hotels A and B linked and B and C checked, A is deleted,
    // C is inserted and B is left alone. A link to a hotel that is not in the list is not touched.
    for (const THotel& hotel : Hotels) {
        const bool linked = TReportAutomationCustomerXTabFX::Exists(work.State(), row.Id, hotel.CustomerNumber);
        if (linked && !hotel.Checked)
            TReportAutomationCustomerXTabFX::Delete(work.State(), row.Id, hotel.CustomerNumber);
        else if (!linked && hotel.Checked)
            TReportAutomationCustomerXTabFX::Insert(work.State(), row.Id, hotel.CustomerNumber);
    }
    work.Commit();
    // Taken over only after the commit, so Record then matches the stored row, with its id and the
    // cleared fields.
    Record = row;
    return std::nullopt;
}

int TReportAutomationSetupXX::SaveSchedule(const TRecurringPatternRecord& ARecord,
                                           const QList<TRecurringRuleValue>& AValues)
{
    const int oldId = Record.RecurringPatternId;
    int newId = -1;
    {
        TXStateGuard work(QStringLiteral("TReportAutomationSetupFrm.spbtnScheduleClick"));
        if (oldId > 0)
            TRecurringPatternMX::DeleteRecurringPattern(work.State(), oldId);
        // The id -1 is passed even when an existing pattern was edited, so the result comes back
        // under another id in newId. Editing pattern 12 may give 15, for example.
        TRecurringPatternMX::SaveRecurringPattern(work.State(), -1, ARecord, AValues, newId);
        // Automations that used the old id are moved before the commit. Outside this unit they
        // could be left pointing at a deleted pattern if the second step failed.
        if (oldId > 0)
            TReportAutomationFX::UpdateRecurring(work.State(), oldId, newId);
        work.Commit();
    }
    ReloadPatterns();
    // This selects the new pattern in memory only. An automation that did not use the old pattern
    // in the database gets the new id when Save writes it.
    Record.RecurringPatternId = newId;
    return newId;
}

std::optional<QString> TReportAutomationSetupXX::DeleteSchedule()
{
    const int id = Record.RecurringPatternId;
    // With <NEW> selected there is nothing to delete, and this counts as success, not as a
    // refusal.
    if (id < 1)
        return std::nullopt;
    // The lookup reads stored automations and is given only the pattern id. The automation being
    // edited therefore blocks the deletion too when its stored row uses the pattern, even if
    // another schedule type has since been chosen in the dialog.
    const QString user = TReportAutomationFX::FirstUsingPattern(nullptr, id);
    if (!user.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                    "Schedule can not be deleted. It is used for %1."))
            .arg(user);
    TXStateGuard work(QStringLiteral("TReportAutomationFX.spbtnDeleteScheduleClick"));
    TRecurringPatternMX::DeleteRecurringPattern(work.State(), id);
    work.Commit();
    ReloadPatterns();
    // The deleted id must not stay in Record, or the next Save would write a reference to a
    // pattern that is gone.
    Record.RecurringPatternId = -1;
    return std::nullopt;
}

std::optional<QString> TReportAutomationSetupXX::DeleteFTPSetting()
{
    const int id = Record.FTPSettingId;
    if (id < 1)
        return std::nullopt;
    // Works like the check in DeleteSchedule: the text returned is the user of the setting and
    // goes straight into the message, while an empty text clears the way for the deletion.
    const QString user = TReportAutomationFX::FirstUsingFTPSetting(nullptr, id);
    if (!user.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFrm",
                                    "FTP setting can not be deleted. It is used for %1."))
            .arg(user);
    TXStateGuard work(QStringLiteral("TReportAutomationFX.spbtnFTPDeleteClick"));
    TReportAutomationFTPSettingFX::Delete(work.State(), id);
    work.Commit();
    // Both the shared list and this object's own list are read again after the commit, so neither
    // still offers the deleted setting.
    TReportAutomationFTPSettingFX::RefreshShared();
    ReloadFTPSettings();
    Record.FTPSettingId = -1;
    return std::nullopt;
}

} // namespace vendrix
