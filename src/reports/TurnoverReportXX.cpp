// The filter panel both turnover grids share.

#include "reports/TurnoverReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "reports/ReportFilterSettings.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("TTurnoverPerHourFrm", AText);
}

// Folds "no login object" and "nobody signed in" into one nullptr, so callers have a single case
// to test.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

bool SeparateEconomy()
{
    return THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0);
}

using ReportCheckList::KeysCSV;

// Page numbers exist only in a run context. Without one, or when the variable is unknown, the
// result is 0.
int PageVariable(const TReport& AReport, const char* AName)
{
    QVariant value;
    IReportContext* context = AReport.RunContext();
    return context && context->Variable(QLatin1String(AName), value) ? value.toInt() : 0;
}

} // namespace

TTurnoverReportXX::TTurnoverReportXX(const QString& AReportName) : TReportFormXX(AReportName) {}

TTurnoverReportXX::~TTurnoverReportXX() = default;

// Rebuilds the department list with everything ticked, so earlier unticking is lost. It has to run
// before LoadUsers, which filters by FDebCSV when the economy is separated by department.
void TTurnoverReportXX::LoadDepartments()
{
    Departments.clear();
    FDebCSV.clear();
    TDepartmentFX departments;
    if (SeparateEconomy()) {
        TLoginSMX* login = SignedIn();
        // An ordinary login sees only its own departments. A master login, or no login at all,
        // gets every active one.
        if (login && !login->IsMasterLogin())
            departments.SelectUserRelated(login->UserIDNumber());
        else
            departments.SelectOnlyActive();
    } else {
        QStringList hotels;
        for (const THotelListEntry& hotel : HotelList.Entries)
            if (hotel.Checked)
                hotels << QString::number(hotel.HotelNumber);
        departments.SelectOnlyActive();
        departments.SelectForHotel(hotels.join(QLatin1Char(',')));
    }
    departments.Open();
    for (departments.First(); !departments.Eof(); departments.Next())
        Departments.push_back({departments.FieldByName(QStringLiteral("PK_Department")).toInt(),
                               departments.FieldByName(QStringLiteral("Name")).toString(), true});
    // Taken while all entries are ticked, so it names every loaded department. Unticking one in
    // the panel later does not change it.
    if (SeparateEconomy())
        FDebCSV = KeysCSV(Departments, true);
}

// Reloads the groups for the ticked hotels and carries the user's ticks over by group number.
void TTurnoverReportXX::LoadWareGroups()
{
    // The ticks must be read before the list is cleared below.
    const QSet<int> checked = ReportCheckList::Ids(KeysCSV(WareGroups, true));
    // An empty list has no ticks to keep, so everything starts ticked. Otherwise a group that is
    // new to the list starts unticked: with 1 and 3 ticked and 2 not, a reload that adds 4 ticks
    // only 1 and 3.
    const bool first = WareGroups.isEmpty();
    WareGroups.clear();
    QStringList hotels;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            hotels << QString::number(hotel.HotelNumber);
    TWareGroupFX groups;
    groups.SelectWithHotels(hotels.join(QLatin1Char(',')), bfOR);
    if (!IncludeDeletedWares)
        groups.SelectOnlyActive();
    groups.OrderByName(SortWareGroupsByName);
    groups.Open();
    for (groups.First(); !groups.Eof(); groups.Next()) {
        // Payment groups hold no turnover.
        if (groups.FieldByName(QStringLiteral("Payment")).toInt() == 1)
            continue;
        const int number = groups.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
        // Pads the sort number with spaces to three characters so that the numbers line up: 7
        // becomes "  7. " before the name. Longer numbers are not cut.
        WareGroups.push_back({number,
                              groups.FieldByName(QStringLiteral("SortNumber")).toString().rightJustified(3)
                                  + QStringLiteral(". ") + groups.FieldByName(QStringLiteral("Text")).toString(),
                              first || checked.contains(number)});
    }
}

// Offers only wares of the ticked groups, so it must follow any change to WareGroups. Every ware
// comes back ticked, whatever was chosen before.
void TTurnoverReportXX::LoadWares()
{
    Wares.clear();
    TWareFX wares;
    wares.SelectForTransReport(KeysCSV(WareGroups, true), false, true, TransferAsWare, IncludeDeletedWares);
    wares.Open();
    for (wares.First(); !wares.Eof(); wares.Next())
        Wares.push_back({wares.FieldByName(QStringLiteral("WareNumber")).toInt(),
                         wares.FieldByName(QStringLiteral("WareName")).toString(), true});
    // Compares by the rules of the user's locale. Wares with equal names keep the order of the
    // query, which is also the order used without this option.
    if (SortWaresByName)
        std::stable_sort(Wares.begin(), Wares.end(), [](const TReportCheckItem& A, const TReportCheckItem& B) {
            return A.Text.localeAwareCompare(B.Text) < 0;
        });
}

// Only a separate economy limits the users to departments, and then by FDebCSV rather than by the
// ticks in the panel. Deleted users take a different query, not an extra filter.
void TTurnoverReportXX::LoadUsers()
{
    Users.clear();
    const QString departments = SeparateEconomy() ? FDebCSV : QString();
    const QList<TPersonnelFX::TUserListRow> rows = IncludeDeletedUsers
                                                       ? TPersonnelFX::SelectPersonelByDepartment(departments)
                                                       : TPersonnelFX::SelectPersonelByPKDepartmentStr(departments, {},
                                                                                                       true);
    for (const TPersonnelFX::TUserListRow& row : rows)
        Users.push_back({row.UserIDNumber, row.FirstName + QLatin1Char(' ') + row.LastName, true});
}

// The groups go before the wares, because LoadWares reads the group ticks.
void TTurnoverReportXX::LoadFilterLists()
{
    LoadUsers();
    LoadWareGroups();
    LoadWares();
}

// Turns the panel's current ticks into comma-separated keys for the selection. Hour limits and
// intervals are left for the derived report to fill in.
TTurnoverHourArgs TTurnoverReportXX::Args() const
{
    QStringList hotels;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            hotels << QString::number(hotel.HotelNumber);
    TTurnoverHourArgs args;
    args.BeginDate = GetFromDate();
    // Without a valid end date the report covers the single start day.
    args.EndDate = GetToDate().isValid() ? GetToDate() : GetFromDate();
    // The selection works with customer numbers, so the hotel numbers are translated first. With
    // no hotel ticked the lookup is skipped.
    args.HotelCustomerCSV = hotels.isEmpty()
                                ? QString()
                                : TCustomerFX::GetCustomerNumbersFromHotelNumbers(hotels.join(QLatin1Char(',')));
    args.UserCSV = KeysCSV(Users, true);
    args.WareGroupCSV = KeysCSV(WareGroups, true);
    args.WareCSV = KeysCSV(Wares, true);
    args.DepartmentCSV = KeysCSV(Departments, true);
    return args;
}

QString TTurnoverReportXX::Title() const
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    const QDate to = GetToDate().isValid() ? GetToDate() : GetFromDate();
    return Text("Turnover on %s to %s")
        .replace(QStringLiteral("%s"), GetFromDate().toString(format))
        .replace(QStringLiteral("%s"), to.toString(format));
}

QString TTurnoverReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Turnover"));
}

// Hands the header texts to the report as variables. The names must match those the template uses,
// so renaming one here means changing the template too.
void TTurnoverReportXX::BindHeader(TReport& AReport) const
{
    const QString title = Title();
    AReport.DocumentName = title;
    const QString all = Text("All");
    const QString several = Text("Several");
    const std::initializer_list<std::pair<const char*, QString>> variables = {
        {"Title", title},
        {"HotelNames", GetHotelNameString(&HotelList)},
        {"SysInfo", GetSystemInfoText()},
        {"StatusLine", Text("Status criteria: ")},
        {"UsersLine", Text("Users: ") + ReportCheckList::Summary(Users, all, several)},
        {"WareGroupsLine", Text("Ware groups: ") + ReportCheckList::Summary(WareGroups, all, several)},
        {"WaresLine", Text("Ware: ") + ReportCheckList::Summary(Wares, all, several)},
        {"DepartmentsLine", Text("Departments: ") + ReportCheckList::Summary(Departments, all, several)},
    };
    for (const auto& [name, value] : variables)
        AReport.SetVariable(QLatin1String(name), value);
    // The hook is stored in the very report it points to, so it needs no ownership of it.
    const TReport* report = &AReport;
    // Runs when the label's text is asked for, since the page numbers are not known while the
    // header is being bound. The second page of five reads "Page 2 of 5".
    AReport.SetGetTextHook(QStringLiteral("pplblPageNoGetText"), [report](const TReportComponent&, QString& AText) {
        AText = Text("Page %0:s of %1:s")
                    .replace(QStringLiteral("%0:s"), QString::number(PageVariable(*report, "Page")))
                    .replace(QStringLiteral("%1:s"), QString::number(PageVariable(*report, "PageCount")));
    });
}

void TTurnoverReportXX::TellNoItems() const
{
    TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
}

// Adds with an overflow check, because plain signed overflow is undefined in C++. 40 and 2 give
// 42, while 2147483647 and 1 throw. AClassName lets the exception name the report that was adding.
int TTurnoverReportXX::AddPieces(int ASum, int APieces, const QString& AClassName)
{
    int sum = 0;
    if (__builtin_add_overflow(ASum, APieces, &sum))
        throw EOrvantaException(AClassName, QStringLiteral("FillTurnoverDataset"), QStringLiteral("Integer overflow"));
    return sum;
}

// Returns the first band of the kind; an empty AGroup accepts any group. It throws instead of
// returning nothing, so callers can use the reference unchecked. The reference leads into ALayout
// and lasts no longer than its band list.
TReportBand& TTurnoverReportXX::FindBand(TReportLayout& ALayout, TBandKind AKind, const QString& AGroup)
{
    for (TReportBand& band : ALayout.Bands)
        if (band.Kind == AKind && (AGroup.isEmpty() || band.Group == AGroup))
            return band;
    throw EOrvantaException(QStringLiteral("TTurnoverReportXX"), QStringLiteral("FindBand"),
                            QStringLiteral("The layout %1 has no band for the columns").arg(ALayout.Name));
}

void TTurnoverReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty value leaves the hotel ticks as they are instead of clearing them.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

// Puts the panel back to its defaults. The flags are set before the lists are loaded, because the
// loaders read them.
void TTurnoverReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    IncludeDeletedWares = false;
    IncludeDeletedUsers = false;
    TransferAsWare = true;
    SortWareGroupsByName = false;
    SortWaresByName = false;
    LoadWareGroups();
    // LoadWareGroups keeps old ticks, so they are all set again here. This has to happen before
    // LoadWares, which would otherwise offer only the wares of the groups still ticked.
    for (TReportCheckList* list : {&WareGroups, &Departments})
        ReportCheckList::CheckAll(*list, true);
    LoadUsers();
    LoadWares();
}

// Stores the four lists and both sort options under the same key as the base class. The flags for
// deleted wares, deleted users and transfers are not passed along.
void TTurnoverReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    ReportFilterSettings::Save(APSFile, AKey, QStringLiteral("Users"), Users, Departments, WareGroups, Wares,
                               SortWareGroupsByName, SortWaresByName);
}

// The loaders go in as callbacks because their results depend on what is being read: the groups on
// their sort option, the wares on the ticked groups and on theirs.
void TTurnoverReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    ReportFilterSettings::Read(
        APSFile, AKey, {Users, Departments, WareGroups, Wares, SortWareGroupsByName, SortWaresByName},
        [this] { LoadWareGroups(); }, [this] { LoadWares(); });
}

} // namespace vendrix
