/*
 * Turns the filter lists and toggles of a settlement, turnover or transactions report into
 * selection arguments, printed texts and a report job. The Load methods fill the check lists, and
 * some read lists loaded before them: users can depend on the checked departments, and turnover
 * wares on the checked ware groups. PrepareNew then takes a snapshot through Args and Texts, runs
 * the selection and binds the layout to its lines. FKind is set at construction and decides in
 * nearly every method which lists, toggles and texts count. FLines holds the selection and
 * FPrinted a stand-by row for an empty settlement; Lines prefers the latter.
 */
#include "reports/TSCommonXX.h"

#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QCoreApplication>
#include <QSet>
#include <QTime>
#include <algorithm>

namespace vendrix {

namespace {

// The context must equal the one in Subject's QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and Qt returns the source text unchanged.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TTSCommonChildForm", AText);
}

// One provider for the whole process, shared by every report instance: SetOpenTables installs it
// and OpenTables asks it.
TServicePoint<TTSCommonXX::TOpenTables> openTables("reports: open tables of the day", "reports");

// Folds two cases into null, no login object and a login without a signed-in user, so callers need
// a single test before they read user or department.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

// Gives every row the same starting check; the order of the rows is kept as delivered.
TReportCheckList ListOf(const QList<QPair<int, QString>>& ARows, bool AChecked)
{
    TReportCheckList list;
    for (const auto& [key, text] : ARows)
        list.push_back({key, text, AChecked});
    return list;
}

// Compares by the rules of the user's locale, so accented letters sort where the user expects
// them. The stable sort leaves rows with equal texts in the order the selection gave them.
void SortByText(TReportCheckList& AList)
{
    std::stable_sort(AList.begin(), AList.end(), [](const TReportCheckItem& A, const TReportCheckItem& B) {
        return A.Text.localeAwareCompare(B.Text) < 0;
    });
}

} // namespace

// The base class is built before FKind exists, so its name is derived from the parameter AKind. An
// empty name falls back to the kind's settings key.
TTSCommonXX::TTSCommonXX(const QString& AReportName, TChosenChildFormType AKind)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName(AKind) : AReportName), FKind(AKind)
{
    TransferAsWare = FKind == ccftTurnover;
    Sort = FKind == ccftTransactions ? tssDate : tssWare;
}

TTSCommonXX::~TTSCommonXX() = default;

// The result names a settings section, so changing one of these texts would leave settings stored
// under the old name unread. Any kind other than turnover and transactions counts as settlement.
QString TTSCommonXX::SettingsName(TChosenChildFormType AKind)
{
    switch (AKind) {
    case ccftTurnover:
        return QStringLiteral("VendrixTurnover");
    case ccftTransactions:
        return QStringLiteral("VendrixTransactions");
    default:
        return QStringLiteral("VendrixSettlement");
    }
}

QString TTSCommonXX::LayoutName(TChosenChildFormType AKind)
{
    return AKind == ccftTransactions ? QStringLiteral("pprTransaction") : QStringLiteral("pprSettlement");
}

void TTSCommonXX::SetOpenTables(TOpenTables AProvider)
{
    openTables.Install(std::move(AProvider));
}

// Without an installed provider the answer is nullopt rather than zero tables, which lets
// PrepareNew leave the count at -1 and the region unprinted.
std::optional<TOpenTableTotals> TTSCommonXX::OpenTables(const QString& AHotelNumberCSV, const QString& AHallTypeCSV)
{
    const TOpenTables provider = openTables.Get();
    return provider ? provider(AHotelNumberCSV, AHallTypeCSV) : std::nullopt;
}

// Only ynYes clears the other filter, so "moved only" and "deleted only" can't both be set.
// Setting ynNo or ynUndefined leaves FDeleted as it is.
void TTSCommonXX::SetMoved(TYesNo AValue)
{
    FMoved = AValue;
    if (AValue == ynYes)
        FDeleted = ynUndefined;
}

// The mirror of SetMoved: whichever of the two was last set to ynYes wins.
void TTSCommonXX::SetDeleted(TYesNo AValue)
{
    FDeleted = AValue;
    if (AValue == ynYes)
        FMoved = ynUndefined;
}

// Joins the checked hotels without blanks: with hotels 1, 2 and 3 listed and 2 unchecked, the
// result is "1,3". With none checked it is an empty string.
QString TTSCommonXX::CheckedHotels() const
{
    QStringList hotels;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            hotels << QString::number(hotel.HotelNumber);
    return hotels.join(QLatin1Char(','));
}

// Rebuilds the list from scratch, so earlier checks are lost. Without a signed-in user it stays
// empty.
void TTSCommonXX::LoadDepartments()
{
    Departments.clear();
    TLoginSMX* login = SignedIn();
    if (!login)
        return;
    const bool byStaff = THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0);
    const QSet<int> hotels = Ids(CheckedHotels());
    TDepartmentFX departments;
    // With economy separated by staff department, an ordinary user gets only the departments
    // related to them, while a master login still gets all active ones.
    if (byStaff && !login->IsMasterLogin())
        departments.SelectUserRelated(login->UserIDNumber());
    else
        departments.SelectOnlyActive();
    departments.Open();
    const int own = login->PK_Department();
    for (departments.First(); !departments.Eof(); departments.Next()) {
        const int hotel = departments.FieldByName(QStringLiteral("HotelNumber")).toInt();
        // A department with hotel number 0, or none, belongs to no single hotel and stays. With
        // hotels 1 and 3 checked, one of hotel 2 is skipped. With economy by staff department the
        // hotel plays no part.
        if (!byStaff && hotel > 0 && !hotels.contains(hotel))
            continue;
        const int key = departments.FieldByName(QStringLiteral("PK_Department")).toInt();
        // The settlement starts with the signed-in user's department alone.
        Departments.push_back(
            {key, departments.FieldByName(QStringLiteral("Name")).toString(), FKind != ccftSettlement || key == own});
    }
}

// Transactions are not filtered by ware group, so the list is left empty for that kind. Otherwise
// it follows the checked hotels and must be loaded again when they change.
void TTSCommonXX::LoadWareGroups()
{
    WareGroups.clear();
    if (FKind == ccftTransactions)
        return;
    TWareGroupFX groups;
    groups.SelectWithHotels(CheckedHotels(), bfOR);
    groups.OrderByName(SortWareGroupsByName);
    groups.Open();
    for (groups.First(); !groups.Eof(); groups.Next()) {
        const bool payment = groups.FieldByName(QStringLiteral("Payment")).toInt() == 1;
        // Payment groups go to the settlement and all other groups to turnover, so no group is
        // offered in both kinds.
        if (payment != (FKind == ccftSettlement))
            continue;
        // The deletion mark is a text: anything but blanks in it counts as deleted.
        if (!IncludeDeletedWares && !groups.FieldByName(QStringLiteral("MarkAsDeleted")).toString().trimmed().isEmpty())
            continue;
        // The key is the ware group number, while the sort number is only shown. It is padded to
        // three places so the texts line up: sort number 7 gives "  7. " before the name.
        WareGroups.push_back({groups.FieldByName(QStringLiteral("WareGroupNumber")).toInt(),
                              QStringLiteral("%1. %2")
                                  .arg(groups.FieldByName(QStringLiteral("SortNumber")).toInt(), 3)
                                  .arg(groups.FieldByName(QStringLiteral("Text")).toString().trimmed()),
                              true});
    }
}

// For turnover the checked ware groups narrow the selection, so WareGroups must be loaded and
// checked first. TransferAsWare and IncludeDeletedWares are read here too; a change to them shows
// only after another load.
void TTSCommonXX::LoadWares()
{
    Wares.clear();
    if (FKind == ccftTransactions)
        return;
    TWareFX wares;
    // In settlement every payment group's wares are offered.
    wares.SelectForTransReport(FKind == ccftSettlement ? QString() : KeysCSV(WareGroups, true), FKind == ccftSettlement,
                               FKind == ccftTurnover, TransferAsWare, IncludeDeletedWares);
    wares.Open();
    for (wares.First(); !wares.Eof(); wares.Next())
        Wares.push_back({wares.FieldByName(QStringLiteral("WareNumber")).toInt(),
                         wares.FieldByName(QStringLiteral("WareName")).toString(), true});
    // Without this flag the wares keep the order of the selection.
    if (SortWaresByName)
        SortByText(Wares);
}

// With economy by staff department the users come from the checked departments, so LoadDepartments
// has to run first. Otherwise an empty department string is passed.
void TTSCommonXX::LoadUsers()
{
    Users.clear();
    const bool byStaff = THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0);
    const QList<TPersonnelFX::TUserListRow> rows = TPersonnelFX::SelectPersonelByPKDepartmentStr(
        byStaff ? KeysCSV(Departments, true) : QString(), {}, !IncludeDeletedUsers);
    TLoginSMX* login = SignedIn();
    // Only the signed-in user starts checked. Without a login, -1 stands in as a number meant to
    // match no user, so that nobody is preselected.
    const int own = login ? login->UserIDNumber() : -1;
    for (const TPersonnelFX::TUserListRow& row : rows)
        Users.push_back({row.UserIDNumber, row.FirstName + QLatin1Char(' ') + row.LastName, row.UserIDNumber == own});
}

// Project codes filter turnover and transactions only, and start unchecked.
void TTSCommonXX::LoadProjectCodes()
{
    ProjectCodes.clear();
    if (FKind != ccftSettlement)
        ProjectCodes = ListOf(TTransactionReportFX::ProjectCodes(), false);
}

// Hall types serve only the settlement, where PrepareNew hands the checked ones to the open tables
// provider.
void TTSCommonXX::LoadHallTypes()
{
    HallTypes.clear();
    if (FKind == ccftSettlement)
        HallTypes = ListOf(TTransactionReportFX::HallTypes(), true);
}

// The order matters: LoadUsers may read the checks in Departments, and LoadWares those in
// WareGroups. Swapped, they would work from the lists of the previous load.
void TTSCommonXX::LoadAll()
{
    LoadDepartments();
    LoadUsers();
    LoadWareGroups();
    LoadWares();
    LoadProjectCodes();
    LoadHallTypes();
}

// Toggles that don't belong to the current kind are masked here, so a value left set in a field
// can't reach the selection. Nothing is changed in the report itself.
TTransactionReportArgs TTSCommonXX::Args() const
{
    TTransactionReportArgs args;
    args.Kind = FKind;
    // Both toggles equal means no restriction by payment. Payment alone gives ynYes, turnover
    // alone ynNo. PrepareNew turns away the case where both are off before it calls this.
    if (FKind == ccftTransactions)
        args.PaymentOnly = Payment == Turnover ? ynUndefined : (Payment ? ynYes : ynNo);
    args.Moved = FMoved;
    args.Deleted = FDeleted;
    args.FirstLinesOnly = OriginalTransOnly;
    args.KeyCard = OnlyChargedByCard && FKind != ccftTransactions;
    args.OpenCardStatus = OpenStatus && FKind == ccftSettlement;
    args.SortByUser = Sort == tssStaff;
    args.SortByWare = Sort == tssWare;
    args.SortByDepartment = Sort == tssDepartment;
    args.SortByDate = Sort == tssDate;
    args.SortByDateAndTime = Sort == tssDateAndTime;
    args.SortByOwnerHouseNumber = Sort == tssOwnerHouseNumber;
    args.SortByOwnerHouseType = Sort == tssOwnerHouseType;
    args.BeginDate = GetFromDate();
    // Without a valid end date the period is the single start day.
    args.EndDate = GetToDate().isValid() ? GetToDate() : GetFromDate();
    args.HotelNumberCSV = CheckedHotels();
    args.DepartmentCSV = KeysCSV(Departments, true);
    args.UserCSV = KeysCSV(Users, true);
    if (FKind != ccftTransactions) {
        args.WareGroupCSV = KeysCSV(WareGroups, true);
        const QString wares = KeysCSV(Wares, true);
        // All wares checked and none checked both count as no choice: with wares 10, 11 and 12,
        // turnover passes "10,12" when 11 is unchecked, but an empty string when all three are
        // checked or all three unchecked. The settlement passes its checked keys even when they
        // are all of them.
        const bool allOrNone = wares.isEmpty() || KeysCSV(Wares, false).isEmpty();
        args.WareCSV = allOrNone && FKind != ccftSettlement ? QString() : wares;
        // Nothing checked in settlement lists nothing.
        if (FKind == ccftSettlement && wares.isEmpty())
            args.WareCSV = QStringLiteral("-1");
    }
    args.FromTime = FromTime;
    args.ToTime = ToTime;
    args.TimeForAllDays = ForAllDays;
    args.TableTransactionsOnly = TableTransOnly && FKind == ccftTurnover;
    args.TableNumbers = FKind == ccftTurnover ? TTransactionReportFX::WholeNumbers(TableNumbers.trimmed()) : QString();
    args.IncludeDeletionNote = ShowDeleteNote;
    args.TransferAsWare = TransferAsWare && FKind != ccftTransactions;
    args.NoPayment = FKind == ccftTurnover;
    args.OwnerSelect = ShowOwnerRoomInfo && FKind == ccftTurnover;
    args.ProjectCodeCSV = FKind != ccftSettlement ? KeysCSV(ProjectCodes, true) : QString();
    // The account-receivable postings come with a checked account-receivable ware.
    if (FKind == ccftSettlement && THotelSetupTX::SettingBool(hsEnableAccountsReceivable, 0)) {
        // The lookup goes by the ware's key, and one checked hit is enough. Without the accounts
        // receivable setting the lookup is never made.
        TWareFX& receivable = TWareFX::SharedAccountReceivable();
        for (const TReportCheckItem& ware : Wares)
            if (ware.Checked && receivable.Find(ware.Id))
                args.IncludeAccountReceivable = true;
    }
    // Derived from the hotel numbers just set above, so it has to come after HotelNumberCSV.
    args.HotelCustomerCSV = TCustomerFX::GetCustomerNumbersFromHotelNumbers(args.HotelNumberCSV);
    // InclVAT counts for turnover only; the other two kinds always pass true.
    args.IncludingVAT = InclVAT || FKind != ccftTurnover;
    return args;
}

// Joins what applies with commas, for instance "Moved, Payment". Only ynYes adds a word for the
// moved and deleted filters; ynNo prints nothing.
QString TTSCommonXX::TypesCriteria() const
{
    QStringList types;
    if (FMoved == ynYes)
        types << Text("Moved");
    if (FDeleted == ynYes)
        types << Text("Deleted");
    if (TransferAsWare && FKind != ccftTransactions)
        types << Text("Account specified");
    if (FKind == ccftTransactions) {
        if (Payment)
            types << Text("Payment");
        if (Turnover)
            types << Text("Turnover");
    }
    return types.isEmpty() ? Text("None") : types.join(QStringLiteral(", "));
}

QString TTSCommonXX::PreviewWord() const
{
    switch (FKind) {
    case ccftTurnover:
        return Text("Turnover");
    case ccftTransactions:
        return Text("Transactions");
    default:
        return Text("Settlement");
    }
}

// The settlement on open card transactions has a title of its own without the period. PrepareNew
// uses Subject for the e-mail, so the dates still appear there.
QString TTSCommonXX::Title() const
{
    return FKind == ccftSettlement && OpenStatus ? Text("Settlement on open credit card transactions") : Subject();
}

QString TTSCommonXX::Subject() const
{
    // The formats are only marked for translation here; Text looks up the chosen one below, after
    // the kind is known.
    const char* format = FKind == ccftTurnover ? QT_TRANSLATE_NOOP("TTSCommonChildForm", "Turnover on %s to %s")
                         : FKind == ccftTransactions
                             ? QT_TRANSLATE_NOOP("TTSCommonChildForm", "Transactions on %s to %s")
                             : QT_TRANSLATE_NOOP("TTSCommonChildForm", "Settlement on %s to %s");
    const QString day = QStringLiteral("dd.MM.yyyy");
    QString text = Text(format);
    // Each pass replaces the first "%s" still left, so the start date goes in first and the end
    // date second. A translation with fewer placeholders drops the dates that find no place.
    for (const QDate& date : {GetFromDate(), GetToDate().isValid() ? GetToDate() : GetFromDate()})
        if (const qsizetype at = text.indexOf(QLatin1String("%s")); at >= 0)
            text.replace(at, 2, date.toString(day));
    return text;
}

// Gathers everything printed around the lines from the current lists and toggles. PrepareNew adds
// the open table figures afterwards, because they depend on the hotels and may be missing.
TTSCommonTexts TTSCommonXX::Texts() const
{
    TTSCommonTexts texts;
    texts.Title = Title();
    texts.PreviewWord = PreviewWord();
    texts.SysInfo = GetSystemInfoText();
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.TypesCriteria = TypesCriteria();
    const QString all = Text("All");
    const QString several = Text("Several");
    texts.Users = ReportCheckList::Summary(Users, all, several);
    texts.WareGroups = ReportCheckList::Summary(WareGroups, all, several);
    texts.Wares = ReportCheckList::Summary(Wares, all, several);
    texts.Departments = ReportCheckList::Summary(Departments, all, several);
    texts.HallTypes = ReportCheckList::Summary(HallTypes, all, several);
    // Sorting by ware takes the default branch and keeps the struct's own pair: lines group by
    // WareNr while WareName is shown. The other sorts group by the same field they show, and date
    // with time still groups by DateStamp.
    switch (Sort) {
    case tssStaff:
        texts.GroupField = texts.ShownGroupField = QStringLiteral("UserIDCode");
        break;
    case tssDate:
    case tssDateAndTime:
        texts.GroupField = texts.ShownGroupField = QStringLiteral("DateStamp");
        break;
    case tssDepartment:
        texts.GroupField = texts.ShownGroupField = QStringLiteral("DepartmentName");
        break;
    case tssTable:
    case tssOwnerHouseType:
        texts.GroupField = texts.ShownGroupField = QStringLiteral("TableNumber");
        break;
    case tssOwnerHouseNumber:
        texts.GroupField = texts.ShownGroupField = QStringLiteral("Note");
        break;
    default:
        break;
    }
    texts.TotalsOnly = TotalsOnly;
    texts.ShowWareGroupHeader = Sort == tssWare && FKind != ccftTransactions;
    // Subtotals need the ware group header, so they print only when sorted by ware and not for
    // transactions.
    texts.ShowGroupSubtotals = ShowGroupSubtotals && texts.ShowWareGroupHeader;
    texts.ShowWareNumbers = ShowWareNumbers && Sort == tssWare;
    texts.ShowKeyCard = FKind == ccftSettlement && THotelSetupTX::SettingBool(hsEnableKeycardControl, 0);
    texts.OwnerCaptions = ShowOwnerRoomInfo && FKind == ccftTurnover;
    texts.ShowDeleteNote = ShowDeleteNote;
    return texts;
}

// Null until PrepareNew has first created a selection. The pointer stays owned by this object and
// the job, and another PrepareNew may replace what it points to.
TDataSet* TTSCommonXX::Lines() const
{
    return FPrinted ? FPrinted.get() : FLines.get();
}

QString TTSCommonXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), PreviewWord());
}

// Returns nullopt whenever there is nothing to print. The checks come before the old lines are
// dropped, so a refused choice leaves Lines pointing at the previous result.
std::optional<TReportJob> TTSCommonXX::PrepareNew()
{
    // The base step runs in every case, and its return value is not used. Excel data output ends
    // here without a report job.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    // Neither payments nor sales is no choice at all.
    if (FKind == ccftTransactions && !Payment && !Turnover) {
        TDialog::MessageDLGCenter(nullptr, Text("Choose \"Payment\", \"Turnover\" or both."), mtInformation, {mbOK});
        return std::nullopt;
    }
    FPrinted.reset();
    FLines = std::make_shared<TTransactionReportFX>();
    const TTransactionReportArgs args = Args();
    // Economy kept apart by staff department without staff or department lists nothing.
    const bool nothing = THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0) && args.UserCSV.isEmpty()
                         && args.DepartmentCSV.isEmpty();
    if (!nothing) {
        FLines->SelectReport(args);
        FLines->Open();
    }
    const bool empty = nothing || FLines->IsEmpty();
    // Turnover and transactions stop with a message when there are no lines. A settlement goes on,
    // since its totals and open tables are still wanted.
    if (empty && FKind != ccftSettlement) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    TTSCommonTexts texts = Texts();
    // The provider gets the same hotels as the selection, plus the checked hall types. If it
    // returns nothing, OpenTableCount keeps its -1.
    if (FKind == ccftSettlement && ShowTableTotals)
        if (const std::optional<TOpenTableTotals> tables = OpenTables(args.HotelNumberCSV, KeysCSV(HallTypes, true))) {
            texts.OpenTableCount = tables->Count;
            texts.OpenTableTotal = tables->Total;
            // The day is the hotel's system date, but the time is the computer's clock, so the two
            // can differ around midnight.
            texts.OpenTableStamp = THotelSetupTX::SystemDateGet().toString(QStringLiteral("dd.MM.yyyy")) + Text(" hr. ")
                                   + QTime::currentTime().toString(QStringLiteral("hh:mm"));
        }
    TDataSet* lines = FLines.get();
    // An empty settlement prints one empty line, so that its totals print as zero.
    if (empty) {
        QList<TFieldDef> fields;
        // An opened but empty selection lends its own field definitions. One that was never opened
        // has none to lend, so a fixed set of field names takes its place.
        if (FLines->Active())
            for (int i = 0; i < FLines->FieldCount(); ++i)
                fields << FLines->FieldDefs(i);
        else
            for (const char* name : {"TransactionNumber", "WaregroupNr", "WareNr", "WareName", "PriceOverwrite",
                                     "Pieces", "ValutaDetail", "TransferAmount", "WarePayment"})
                fields << TFieldDef{QLatin1String(name)};
        auto row = std::make_shared<TRowSet>(fields);
        // The row needs one value per field; an invalid QVariant stands for an empty column.
        QVariantList values;
        for (int i = 0; i < fields.size(); ++i)
            values << QVariant();
        row->LoadRow(values);
        FPrinted = row;
        lines = row.get();
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, FKind, *lines, texts);
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    job.Report = report;
    // The layout is bound to the data set by reference, so the job shares ownership of whichever
    // set was bound. That keeps the lines alive even if this object starts another report or goes
    // away.
    job.Data = FPrinted ? std::static_pointer_cast<void>(FPrinted) : std::static_pointer_cast<void>(FLines);
    return job;
}

// Each change of the start date sets the open table toggle again, overriding an earlier choice: it
// is on only when the period starts on the system date.
void TTSCommonXX::SetFromDate(const QDate& AValue)
{
    TReportFormXX::SetFromDate(AValue);
    ShowTableTotals = AValue == THotelSetupTX::SystemDateGet();
}

// An empty list keeps the present hotels and lists. Otherwise the hotels are checked first,
// because LoadWareGroups reads them, and the wares follow because they may depend on the groups.
void TTSCommonXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    if (AValue.isEmpty())
        return;
    CheckHotels(HotelList, AValue);
    LoadWareGroups();
    LoadWares();
}

// Puts the filters back to their defaults for the kind and loads the lists last, since the loaders
// read IncludeDeletedUsers, IncludeDeletedWares, TransferAsWare and the sort flags set here.
void TTSCommonXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    FMoved = ynUndefined;
    FDeleted = ynUndefined;
    TransferAsWare = FKind == ccftTurnover;
    ShowTableTotals = GetFromDate() == THotelSetupTX::SystemDateGet();
    // The staff's "Del" goes down for a period of several days.
    IncludeDeletedUsers = GetToDate().isValid() && GetFromDate().isValid() && GetToDate() > GetFromDate();
    IncludeDeletedWares = false;
    OnlyChargedByCard = false;
    OriginalTransOnly = false;
    Payment = Turnover = FKind == ccftTransactions;
    InclVAT = true;
    SortWareGroupsByName = false;
    SortWaresByName = false;
    Sort = FKind == ccftTransactions ? tssDate : tssWare;
    TotalsOnly = false;
    ForAllDays = true;
    LoadAll();
    ReportCheckList::CheckAll(ProjectCodes, false);
}

// Departments and wares are stored by their unchecked keys, the other lists by their checked ones.
// ReadProperties passes the matching flag to Apply; changing one side alone would turn a stored
// choice around.
void TTSCommonXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    APSFile.WriteString(AKey, QStringLiteral("Users"), KeysCSV(Users, true));
    APSFile.WriteString(AKey, QStringLiteral("Departments"), KeysCSV(Departments, false));
    APSFile.WriteString(AKey, QStringLiteral("WareGroups"), KeysCSV(WareGroups, true));
    APSFile.WriteBool(AKey, QStringLiteral("WareGroupsABC"), SortWareGroupsByName);
    // Written as the opposite of WareGroupsABC. ReadProperties reads only the ABC key, and the
    // same goes for WareNo and WareABC.
    APSFile.WriteBool(AKey, QStringLiteral("WareGroupsNO"), !SortWareGroupsByName);
    APSFile.WriteString(AKey, QStringLiteral("Ware"), KeysCSV(Wares, false));
    APSFile.WriteBool(AKey, QStringLiteral("WareABC"), SortWaresByName);
    APSFile.WriteBool(AKey, QStringLiteral("WareNo"), !SortWaresByName);
    APSFile.WriteString(AKey, QStringLiteral("HallTypes"), KeysCSV(HallTypes, true));
    APSFile.WriteString(AKey, QStringLiteral("ProjectCode"), KeysCSV(ProjectCodes, true));
    APSFile.WriteBool(AKey, QStringLiteral("bbTotals"), TotalsOnly);
}

// Applies stored checks to lists that are already loaded, so SetFormComponents or LoadAll has to
// run first. Without a section of that name the present state stays.
void TTSCommonXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    if (!APSFile.SectionExists(AKey))
        return;
    Apply(Users, Ids(APSFile.ReadString(AKey, QStringLiteral("Users"), QString())), true);
    Apply(Departments, Ids(APSFile.ReadString(AKey, QStringLiteral("Departments"), QString())), false);
    // The ware groups before the wares are loaded again, the wares after.
    const bool groupsByName = APSFile.ReadBool(AKey, QStringLiteral("WareGroupsABC"), SortWareGroupsByName);
    // Loading rebuilds the list with every group checked, so it happens only when the order
    // changes, and before the stored checks are applied.
    if (groupsByName != SortWareGroupsByName) {
        SortWareGroupsByName = groupsByName;
        LoadWareGroups();
    }
    Apply(WareGroups, Ids(APSFile.ReadString(AKey, QStringLiteral("WareGroups"), QString())), true);
    SortWaresByName = APSFile.ReadBool(AKey, QStringLiteral("WareABC"), SortWaresByName);
    // Loaded in every case, because the group checks just applied can change which wares turnover
    // offers. The stored ware checks must follow, as loading checks every ware.
    LoadWares();
    Apply(Wares, Ids(APSFile.ReadString(AKey, QStringLiteral("Ware"), QString())), false);
    Apply(HallTypes, Ids(APSFile.ReadString(AKey, QStringLiteral("HallTypes"), QString())), true);
    Apply(ProjectCodes, Ids(APSFile.ReadString(AKey, QStringLiteral("ProjectCode"), QString())), true);
    TotalsOnly = APSFile.ReadBool(AKey, QStringLiteral("bbTotals"), TotalsOnly);
}

} // namespace vendrix
