/*
 * Lists in-house debtors for the ticked hotels and can add a summary of how the balances moved
 * between two days. The hotel ticks are reduced to one customer number, which OpenReportData
 * stores and uses for the query; Bind later passes the same number to the balance hook, so rows
 * and summary concern the same hotel. Bind therefore has to follow OpenReportData, as PrepareNew
 * does. The balances are fetched while printing and kept for the rest of that report.
 */
#include "reports/EconomyInBalanceReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"
#include "folio/store/TransactionFX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportFormat.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

#include <optional>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("TEconomyInBalanceReportForm", AText);
}

} // namespace

TEconomyInBalanceReportXX::TEconomyInBalanceReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TEconomyInBalanceReportXX::~TEconomyInBalanceReportXX() = default;

// Needs a signed-in master login; with no login object the answer is false.
bool TEconomyInBalanceReportXX::DiffAllowed()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() && login->IsMasterLogin();
}

// Ticks one hotel and clears the others. An index outside the list clears them all.
void TEconomyInBalanceReportXX::CheckHotel(int AIndex)
{
    for (int i = 0; i < HotelList.Entries.size(); ++i)
        HotelList.Entries[i].Checked = i == AIndex;
}

void TEconomyInBalanceReportXX::CheckAllHotels()
{
    for (THotelListEntry& hotel : HotelList.Entries)
        hotel.Checked = true;
}

// Without a signed-in user every hotel ends up unticked, as no entry can match.
void TEconomyInBalanceReportXX::CheckLoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    for (THotelListEntry& hotel : HotelList.Entries)
        hotel.Checked = login && login->SignedIn() && hotel.HotelNumber == login->HotelNumber();
}

// Gives a customer number only if exactly one hotel is ticked. One tick on a hotel with customer
// 12 returns 12; no tick, two ticks or a failed lookup return -1.
int TEconomyInBalanceReportXX::HotelCustomerNumber() const
{
    int checked = 0;
    int hotelNumber = 0;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked) {
            ++checked;
            hotelNumber = hotel.HotelNumber;
        }
    int customer = -1;
    if (checked != 1 || !TCustomerFX::GetCustomerNumberFromHotelNumber(hotelNumber, customer))
        return -1;
    return customer;
}

// The right is checked again here, so FoliosWithDiff set without a master login still gives kind
// 0.
int TEconomyInBalanceReportXX::ReportKind() const
{
    return FoliosWithDiff && DiffAllowed() ? 1 : 0;
}

bool TEconomyInBalanceReportXX::OpenReportData()
{
    // Stored rather than recomputed later, so that ticks changed after opening cannot give the
    // summary another hotel than the rows.
    FHotelCustomerNumber = HotelCustomerNumber();
    if (!FQuery)
        FQuery = std::make_shared<TTransactionFX>();
    TTransactionFX& q = *FQuery;
    q.Client().Close();
    q.Close();
    q.SelectForEcoInBalanceReport(FHotelCustomerNumber, ReportKind());
    q.Open();
    TBasicClient& rows = q.Client();
    rows.Open();
    // Sorting happens on the fetched rows, not through the query, so the client must be open
    // first. The cursor is then moved to the first row of the new order.
    rows.AddIndex(QStringLiteral("ByOrder"), SortByFolio ? QStringLiteral("FolioNumber") : QStringLiteral("FullName"));
    rows.SetIndexName(QStringLiteral("ByOrder"));
    rows.First();
    return !rows.IsEmpty();
}

TDataSet* TEconomyInBalanceReportXX::Rows() const
{
    return FQuery ? &FQuery->Client() : nullptr;
}

// Asks for the balances twice, at the start of two different days. With system date 10 March,
// Primo is taken at the start of 8 March and Ultimo at the start of 9 March.
TEconomyMovementBlock TEconomyInBalanceReportXX::Movement(int AHotelCustomerNumber)
{
    TEconomyMovementBlock block;
    const QDate system = THotelSetupTX::SystemDateGet();
    for (const auto& [days, primo] : {std::pair{2, true}, std::pair{1, false}}) {
        TCurrency inhouse, due, wanted;
        TTransactionFX::BalanceEconomyGetAccountBalance(nullptr, AHotelCustomerNumber, inhouse, due, wanted,
                                                        system.addDays(-days).startOfDay());
        (primo ? block.Debtor.Primo : block.Debtor.Ultimo) = inhouse;
        (primo ? block.DueDeposit.Primo : block.DueDeposit.Ultimo) = due;
        (primo ? block.WantedDeposit.Primo : block.WantedDeposit.Ultimo) = wanted;
    }
    return block;
}

// Rows() is null before the data has been opened, so the pipeline would have nothing to print
// from. The visibility choices go to the layout as variables.
void TEconomyInBalanceReportXX::Bind(TReport& AReport)
{
    AReport.SetTemplateName(QStringLiteral("ppEconomyInBalanceReport"));
    AReport.DocumentName = Text("Inhouse debtors");
    AReport.BindPipeline(QStringLiteral("plEconomyInBalance"), Rows());
    AReport.SetVariable(QStringLiteral("HotelNames"), GetHotelNameString(&HotelList));
    AReport.SetVariable(QStringLiteral("SysInfo"), GetSystemInfoText());
    AReport.SetVariable(QStringLiteral("ShowMovement"), MovementShown());
    AReport.SetVariable(QStringLiteral("ShowDueDeposit"), ShowDueDeposit);
    AReport.SetVariable(QStringLiteral("ShowWantedDeposit"), ShowWantedDeposit);
    AReport.SetVariable(QStringLiteral("ShowDebtor"), ShowDebtor);
    // The balances are asked when the summary prints, and only when it shows them.
    auto block = std::make_shared<std::optional<TEconomyMovementBlock>>();
    const TReport* report = &AReport;
    // The hook holds the hotel number by value and the result through a shared pointer, so copies
    // of the hook still share one set of balances.
    AReport.SetGetTextHook(
        QStringLiteral("ppMovementGetText"),
        [hotel = FHotelCustomerNumber, block, report](const TReportComponent& AComponent, QString& AText) {
            // The first movement field printed pays for the lookup; the later ones reuse its
            // result.
            if (!*block)
                *block = Movement(hotel);
            // The component's name selects the value: its ending picks the balance and its
            // beginning the moment. "ppPrimoDueDeposit" prints DueDeposit.Primo. Other endings
            // fall to Debtor and other beginnings to Movement(), so renaming a component in the
            // layout changes what it prints.
            const QString& name = AComponent.Name;
            const TEconomyBalanceMovement& balance = name.endsWith(QLatin1String("DueDeposit")) ? (*block)->DueDeposit
                                                     : name.endsWith(QLatin1String("WantedDeposit"))
                                                         ? (*block)->WantedDeposit
                                                         : (*block)->Debtor;
            const TCurrency value = name.startsWith(QLatin1String("ppPrimo"))    ? balance.Primo
                                    : name.startsWith(QLatin1String("ppUltimo")) ? balance.Ultimo
                                                                                 : balance.Movement();
            AText = FormatReportNumber(QStringLiteral("###,##0.00"), value.ToDouble(), report->FormatSettings());
        });
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
}

QString TEconomyInBalanceReportXX::SplashCaption() const
{
    // The placeholder is replaced by hand because QString::arg only knows numbered markers such as
    // %1.
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Inhouse debtors"));
}

std::optional<TReportJob> TEconomyInBalanceReportXX::PrepareNew()
{
    // Base preparation runs first and its return value is ignored; Excel data output ends here
    // without a job.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    if (!OpenReportData()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report);
    GetEmailInfo().Subject = Text("Inhouse debtors");
    TReportJob job;
    job.Report = report;
    // Keeps the query alive as long as the job, because the report's pipeline points into its
    // rows.
    job.Data = FQuery;
    return job;
}

void TEconomyInBalanceReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty value changes no ticks, so an earlier hotel choice survives it.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

// Resets the report's own options after those of the base; the hotel ticks are not touched here.
void TEconomyInBalanceReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    FoliosWithDiff = false;
    ShowDueDeposit = false;
    ShowWantedDeposit = false;
    ShowDebtor = false;
    SortByFolio = false;
}

} // namespace vendrix
