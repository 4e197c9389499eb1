// A ware button of the till on the sample hotel's bar, on a sales folio that
// holds 50 lines when each repetition starts (and 20 more when it ends):
//
//   PostWareButton: the headless post, as bench_posting's row of that name: the
//   folio manager's line through the folio controller, the charge facade's
//   committed posting and the line appended to the open content
//   WareClickToLine: the same ware from the click on the main window's ware
//   button (offscreen) until its line is a row of the sales folio window's
//   line grid: the main window's ware click, the same posting and the window's
//   refresh. The folio's lock probe runs on its own thread meanwhile and
//   notifies the process's broadcaster, whose Notify calls an observer it
//   checked under its lock after releasing it: a run may end in a crash there
//   while the window's queries come and go.
//
// The sample hotel is written through its own code, and the cashier logs in by
// PIN. SQLite in a temporary data folder, or the PostgreSQL database that
// VENDRIX_BENCH_PG names in the pool's form; the tables are made there by the
// start's own database step.

#include "BenchDatabase.h"
#include "BenchRegister.h"
#include "app/CompositionRoot.h"
#include "core/Win32CL.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "controls/ui/ColorSpeedButton.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/DatabaseStart.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/MainForm.h"
#include "support/SampleHotel.h"
#include "wares/WareFX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace vendrix {

namespace {

constexpr int kLinesBefore = 50;
constexpr int kPosts = 20;

TSampleHotel::TWritten& Sample()
{
    static TSampleHotel::TWritten sample;
    static bool done = false;
    if (done)
        return sample;
    done = true;
    RegisterProgramAreas();
    // The embedded database is the data folder's, where the start's database step
    // looks for it.
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                            + qEnvironmentVariable("ORVANTA_HOME")
                                                            + QStringLiteral("/vendrix.db")
                                                      : pg);
    // The database a first start makes, then the sample on it, as the script does.
    QString said;
    QTextStream out(&said);
    const int started = TDatabaseStart::CreateOrUpdate(out, false);
    if (started != 0)
        throw std::runtime_error(said.toStdString());
    THotelSetupTX::CacheClear(true);
    QString refusal;
    const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(TWin32CL::GetTerminal(QString(), true),
                                                                              refusal);
    if (!written)
        throw std::runtime_error(refusal.toStdString());
    sample = *written;
    THotelSetupTX::CacheClear(true);
    const TLoginError login = GetLoginSMX()->Login(afExecVendrix, sample.LoginCode, sample.Pin, sample.PK_Department,
                                                   sample.HotelNumber);
    if (login != erNone)
        throw std::runtime_error("the cashier could not log in: " + std::to_string(int(login)));
    return sample;
}

int Scalar(TDbState* AState, const QString& ASql)
{
    QSqlQuery q(AState->Database());
    if (!q.exec(ASql) || !q.next())
        throw std::runtime_error(ASql.toStdString());
    return q.value(0).toInt();
}

// The sample's first ware, as the bar's first button sells it.
int FirstWare()
{
    TXStateGuard work(QStringLiteral("Bench.SaleRoad"));
    return Scalar(work.State(), QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = 0"));
}

// A new sales folio of the bar with kLinesBefore lines, its controller ready to
// post.
class TSalesFolio {
public:
    explicit TSalesFolio(TWareFX& AWares)
    {
        const TSampleHotel::TWritten& sample = Sample();
        Ware = FirstWare();
        {
            TXStateGuard work(QStringLiteral("Bench.SaleRoad"));
            work.State()->Execute(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (%1, 1)")
                                      .arg(sample.HotelCustomerNumber));
            Folio = Scalar(work.State(), QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
            work.Commit();
        }
        TFolioItem item;
        item.FolioType = ftSales;
        item.GuestNumber = -1;
        item.FolioNumber = Folio;
        Controller = TFolioXX::CreateNew(item);
        if (!Controller)
            throw std::runtime_error("the folio controller was refused");
        Controller->LoadData();
        TFolioMX& manager = Controller->FolioMX();
        while (manager.PendingLockProbes() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (manager.FolioLocked())
            throw std::runtime_error("the folio stayed read only");
        manager.DepartmentWareList = &AWares;
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::VarToCurrencyDef(
                ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
        };
        for (int i = 0; i < kLinesBefore; ++i)
            manager.CreateWare(Ware, true);
        Lines = manager.Transaction().Client().RecordCount();
        if (Lines < kLinesBefore)
            throw std::runtime_error("the folio's lines are missing from the content");
    }
    ~TSalesFolio() { Controller->CloseFinally(); }

    TFolioMX& Manager() { return Controller->FolioMX(); }

    int Folio = 0;
    int Ware = 0;
    int Lines = 0;
    std::unique_ptr<TFolioXX> Controller;
};

std::unique_ptr<TWareFX> BarWares()
{
    // The pool points at the bench's database before the first query is made.
    Sample();
    auto wares = std::make_unique<TWareFX>();
    wares->SelectByVendrixDepartment();
    wares->SetAsInteger(QStringLiteral("FkDepartment"), Sample().PK_Department);
    wares->Client().Open();
    return wares;
}

void PostWareButton(benchmark::State& ABench)
{
    const std::unique_ptr<TWareFX> wares = BarWares();
    TSalesFolio folio(*wares);
    for (auto _ : ABench)
        folio.Manager().CreateWare(folio.Ware, true);
    if (folio.Manager().Transaction().Client().RecordCount() != folio.Lines + static_cast<int>(ABench.iterations()))
        throw std::runtime_error("a ware button's line is missing from the content");
}

// The rows of the folio window's line grid.
int GridRows(QWidget* AWindow)
{
    int rows = 0;
    for (QTableView* view : AWindow->findChildren<QTableView*>())
        if (view->isVisible() && view->model())
            rows = std::max(rows, view->model()->rowCount());
    return rows;
}

// The till's main window with a sales folio of 50 lines: ATimed gets the click
// on the first ware button that waits for its line in the grid.
void WithTillClick(const std::function<void(const std::function<void()>&)>& ATimed)
{
    Sample();
    static const bool registered = [] {
        RegisterProgramForms();
        return true;
    }();
    (void)registered;
    TVendrixGuiModule gui;
    TMainForm till;
    till.resize(1366, 768);
    till.show();
    QApplication::processEvents();
    till.ActionSales->trigger();
    QApplication::processEvents();
    TFolioCommonForm* window = till.ActiveFolioForm();
    if (!window)
        throw std::runtime_error("Sales opened no folio window");
    TFolioMX& manager = window->FolioXX()->FolioMX();
    while (manager.PendingLockProbes() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The pieces as PostWareButton takes them: one at the ware's price, no pad.
    manager.OnNumberPad = [](TWareTransaction* ACharge) {
        ACharge->Pieces = 1;
        ACharge->Price = TCurrency::VarToCurrencyDef(
            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
    };
    const QList<TColorSpeedButton*> groups = till.DSBPanelWareGroups->Buttons();
    if (groups.isEmpty())
        throw std::runtime_error("the bar shows no ware group");
    QTest::mouseClick(groups.first(), Qt::LeftButton);
    QApplication::processEvents();
    const QList<TColorSpeedButton*> wares = till.DSBPanelWares->Buttons();
    if (wares.isEmpty())
        throw std::runtime_error("the first group shows no ware button");
    TColorSpeedButton* button = wares.first();
    // The sale's first 50 lines come the same way.
    const auto clickToLine = [&](int ARows) {
        QTest::mouseClick(button, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        while (GridRows(window) < ARows) {
            if (waited.elapsed() > 10000)
                throw std::runtime_error("the click's line did not reach the grid");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    };
    int rows = GridRows(window);
    while (rows < kLinesBefore)
        clickToLine(++rows);
    ATimed([&] { clickToLine(++rows); });
    // The window goes with the sale still open: no question on the way out.
    manager.SetFolioAction(faExitForced);
}

void WareClickToLine(benchmark::State& ABench)
{
    WithTillClick([&ABench](const std::function<void()>& AClick) {
        for (auto _ : ABench)
            AClick();
    });
}

// The click against the headless ware button (its raw row here), in turns.
void WareClickToLineVsPost(benchmark::State& ABench)
{
    const std::unique_ptr<TWareFX> wares = BarWares();
    TSalesFolio folio(*wares);
    WithTillClick([&](const std::function<void()>& AClick) {
        Alternate(ABench, {[&folio] { folio.Manager().CreateWare(folio.Ware, true); }, {}}, {AClick, {}});
    });
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    // The till's window is measured without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The installation's keys (the PIN's hash is keyed) and the login session in
    // folders of this run.
    QTemporaryDir home;
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("ORVANTA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    const std::string engine = BenchEngine().toStdString();
    const auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
        return benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Iterations(kPosts)
            ->Unit(benchmark::kMicrosecond);
    };
    add("PostWareButton", PostWareButton);
    add("WareClickToLine", WareClickToLine);
    RegisterAlternating("WareClickToLineVsPost", WareClickToLineVsPost, 3 * kPosts);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
