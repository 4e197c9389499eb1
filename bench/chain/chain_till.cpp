// A till of a chain's load, built on the program's composition root:
//
//   chain_till setup <connection string> [<tills>=1]
//     makes the database as a first start does, writes the sample bar on it,
//     registers its receipts with a Swedish fiscal unit and gives each till
//     1..<tills> a terminal "CHAIN-TILL-<n>" with the bar's output rules and a
//     cash box of its own (a register marking and a cash id series, cash
//     identity index <n>), and refreshes the planner's statistics; prints
//     "<login> <pin> <department> <hotel> <beer> <cash> <hotel customer>".
//   chain_till till <connection string> <bills> <login> <pin> <department> <hotel> <beer> <cash> <till>
//     logs the cashier in at terminal "CHAIN-TILL-<till>" and makes <bills>
//     sales: a new sales folio, a beer and a cash payment through the folio
//     controller, the bill through the two steps the folio window takes, put out
//     by the receipt output (a PDF file, the drawer kicked on a printer that
//     records it) and registered with the fiscal unit's simulator, close. After
//     each bill's final step it writes "bill <PkInvoice> <microseconds>
//     <end, microseconds since the epoch>" to standard output, one whole line
//     per write; a sale that cannot be finished writes "giveup <reason>" and the
//     till goes on with the next.
//
//     With CHAIN_GO naming a file, the till bills one sale first, writes
//     "ready" and waits until that file exists before the others; with
//     CHAIN_STOP naming a file, it makes no new sale once that file exists.

#include "app/CompositionRoot.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"
#include "settings/DatabaseStart.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrintSpooler.h"
#include "support/SampleHotel.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <exception>
#include <thread>
#include <unistd.h>

namespace vendrix {

namespace {

void Say(const QByteArray& ALine)
{
    const QByteArray line = ALine + '\n';
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        std::_Exit(6);
}

int FirstWare(TDbState* AState, int APayment)
{
    QSqlQuery q(AState->Database());
    if (!q.exec(QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(APayment)) || !q.next())
        return 0;
    return q.value(0).toInt();
}

QString TerminalOf(int ATill)
{
    return QStringLiteral("CHAIN-TILL-%1").arg(ATill);
}

// Runs one statement of the set-up; raises with the server's answer.
void Exec(TDbState* AState, const QString& ASql)
{
    QSqlQuery q(AState->Database());
    if (!q.exec(ASql))
        throw std::runtime_error(qPrintable(ASql + QStringLiteral(": ") + q.lastError().text()));
}

// Tills 2..ATills get the first till's output rules at terminals of their own;
// every till a cash box of its own at its terminal, registered with the unit.
void AddTills(TDbState* AState, const TSampleHotel::TWritten& ABar, int ATills)
{
    for (int till = 1; till <= ATills; ++till) {
        if (till > 1) {
            Exec(AState, QStringLiteral("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('%1', 0)")
                             .arg(TerminalOf(till)));
            Exec(AState, QStringLiteral("INSERT INTO PrinterSetupXTab (TerminalNumber, PrinterTypeNumber, OutputDevice,"
                                        " PrinterNumber, FkWarePayment, FkTemplate, Name, SortNumber, FkCountry,"
                                        " FkInvoiceLayout, CreatedByApp) SELECT (SELECT MAX(TerminalNumber) FROM"
                                        " Terminals WHERE Name = '%1'), PrinterTypeNumber, OutputDevice, PrinterNumber,"
                                        " FkWarePayment, FkTemplate, Name, SortNumber, FkCountry, FkInvoiceLayout,"
                                        " CreatedByApp FROM PrinterSetupXTab WHERE TerminalNumber = %2")
                             .arg(TerminalOf(till))
                             .arg(ABar.TerminalNumber));
        }
        Exec(AState, QStringLiteral("INSERT INTO CashBox (Name, CashRegisterMarking, FK_CustomerHotel, FK_Department,"
                                    " Amount, CashIdentityIndex, OpenCount, ConnectionFCU) VALUES ('Till %1',"
                                    " 'CHAINTILL%2', %3, %4, 0, %1, 0, 'simulator')")
                         .arg(till)
                         .arg(till, 7, 10, QLatin1Char('0'))
                         .arg(ABar.HotelCustomerNumber)
                         .arg(ABar.PK_Department));
        Exec(AState, QStringLiteral("INSERT INTO CashBoxTerminalXTab (FkCashBox, FkTerminal) SELECT"
                                    " (SELECT MAX(PK_CashBox) FROM CashBox WHERE Name = 'Till %1'),"
                                    " (SELECT MAX(TerminalNumber) FROM Terminals WHERE Name = '%2')")
                         .arg(till)
                         .arg(TerminalOf(till)));
        Exec(AState, QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber,"
                                    " IdentityField) VALUES ('CASHIDENTITY', %1, %2, 1)")
                         .arg(till)
                         .arg(ABar.HotelCustomerNumber));
    }
}

int Setup(int ATills)
{
    QString said;
    QTextStream out(&said);
    if (TDatabaseStart::CreateOrUpdate(out, false) != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(said));
        return 3;
    }
    THotelSetupTX::CacheClear(true);
    QString refusal;
    const std::optional<TSampleHotel::TWritten> bar = TSampleHotel::Write(TerminalOf(1), refusal);
    if (!bar) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 3;
    }
    int beer = 0;
    {
        TXStateGuard work(QStringLiteral("chain_till.Setup"));
        beer = FirstWare(work.State(), 0);
        AddTills(work.State(), *bar, ATills);
        work.Commit();
    }
    if (!THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("1"), 0)) {
        std::fprintf(stderr, "the fiscal unit's setting was refused\n");
        return 3;
    }
    TSampleHotel::RefreshStatistics();
    Say(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(bar->LoginCode, bar->Pin)
            .arg(bar->PK_Department)
            .arg(bar->HotelNumber)
            .arg(beer)
            .arg(bar->CashWareNumber)
            .arg(bar->HotelCustomerNumber)
            .toUtf8());
    return 0;
}

// One sale and its bill; the reason it was given up, empty when billed.
QString Sale(TWareFX& AWares, TReceiptCX& AOutput, int ABeer, int ACash, int& APkInvoice)
{
    TFolioItem item;
    item.CallFunction = QStringLiteral("CashSaleClick");
    item.FolioType = ftSales;
    item.GuestNumber = -1;
    item.FolioNumber = 0;
    std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(item);
    if (!controller)
        return QStringLiteral("the folio controller was refused");
    controller->LoadData();
    TFolioMX& manager = controller->FolioMX();
    // The lease is taken in the background; until then the folio is read only.
    while (manager.PendingLockProbes() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (manager.FolioLockUnchecked())
        return QStringLiteral("the new folio's lease could not be read");
    if (manager.FolioLocked())
        return QStringLiteral("own new folio held");
    manager.DepartmentWareList = &AWares;
    manager.OnNumberPad = [](TWareTransaction* ACharge) {
        ACharge->Pieces = 1;
        ACharge->Price = TCurrency::VarToCurrencyDef(
            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
    };
    manager.CreateWare(ABeer, true);
    TPaymentData& entry = manager.PaymentDataFolio();
    entry.Clear();
    entry.Ware.WareNumber = ACash;
    if (!controller->CreatePaymentXX(false))
        return QStringLiteral("the cash payment was refused");
    // The window reads no balance of its own before the bill: the bill's checks
    // do, and the recount afterwards finds a sale billed out of balance.
    // The window's device is the bar's output rule for bills, a PDF file; the
    // bill is put out as the main window's receipt writer puts it out.
    manager.SetOutputDeviceFolio(pdFile);
    controller->OnReceiptWrite = [&AOutput](TFolioXX* ASender, bool& AResult) {
        AResult = AOutput.DoReceiptWrite(*ASender->ReceiptMX());
    };
    manager.SetFolioAction(faBill);
    controller->ExecuteFolioAction();
    if (manager.FolioActionOngoing() != faBillFinal)
        return QStringLiteral("the bill was not written: %1 %2")
            .arg(int(manager.StatusCode()))
            .arg(controller->ErrorMessage);
    if (!controller->BillWriteFinal(false))
        return QStringLiteral("the bill's final step failed: %1").arg(int(manager.StatusCode()));
    APkInvoice = controller->ReceiptMX()->Receipt().CurrentPkInvoice();
    controller->CloseFinally();
    return {};
}

bool Exists(const QByteArray& AFile)
{
    return !AFile.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(AFile));
}

int Till(char* AArgs[])
{
    const int bills = QByteArray(AArgs[0]).toInt();
    const int department = QByteArray(AArgs[3]).toInt();
    const TLoginError login = GetLoginSMX()->Login(afExecVendrix, QString::fromUtf8(AArgs[1]),
                                                   QString::fromUtf8(AArgs[2]), department,
                                                   QByteArray(AArgs[4]).toInt());
    if (login != erNone) {
        Say("giveup login refused " + QByteArray::number(int(login)));
        return 3;
    }
    // The cash box is the terminal's one, as the main window takes it at a login.
    const int box = GetLoginSMX()->GetCashBox();
    if (box < 1) {
        Say("giveup the till's terminal has no cash box of its own");
        return 3;
    }
    GetLoginSMX()->UpdateCashDeskId(box);
    // The payments the cash box counts, as the main window's status bar sets them.
    FiscalPaymentTypes() = {ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem};
    // The drawer's printer takes the kick; the bills go to PDF files.
    TRecordingPrintSpooler printers{QStringList{QStringLiteral("cash-drawer")}};
    TReceiptCX output;
    output.RegisterForLogin();
    TWareFX wares;
    wares.SelectByVendrixDepartment();
    wares.SetAsInteger(QStringLiteral("FkDepartment"), department);
    wares.Client().Open();
    const int beer = QByteArray(AArgs[5]).toInt();
    const int cash = QByteArray(AArgs[6]).toInt();
    const QByteArray go = qgetenv("CHAIN_GO");
    const QByteArray stop = qgetenv("CHAIN_STOP");
    for (int i = 0; i < bills && !Exists(stop); ++i) {
        QElapsedTimer took;
        took.start();
        int pkInvoice = 0;
        QString reason;
        try {
            reason = Sale(wares, output, beer, cash, pkInvoice);
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what()).simplified();
        }
        printers.Jobs.clear();
        if (reason.isEmpty())
            Say("bill " + QByteArray::number(pkInvoice) + ' ' + QByteArray::number(took.nsecsElapsed() / 1000) + ' '
                + QByteArray::number(QDateTime::currentMSecsSinceEpoch() * 1000));
        else
            Say("giveup " + reason.toUtf8());
        if (i == 0 && !go.isEmpty()) {
            // The first sale made the till's connections; the others wait for the chain.
            Say("ready");
            while (!Exists(go) && !Exists(stop))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return 0;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    // The bill's PDF is laid out with the fonts of a GUI application (offscreen).
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (!((mode == "setup" && (argc == 3 || argc == 4)) || (mode == "till" && argc == 11))) {
        std::fprintf(stderr, "usage: chain_till setup CONNECTION [TILLS] | till CONNECTION BILLS LOGIN PIN DEPARTMENT"
                             " HOTEL BEER CASH TILL\n");
        return 2;
    }
    // The till's terminal, before anything of the program reads it.
    if (mode == "till")
        qputenv("ORVANTA_TERMINAL", TerminalOf(QByteArray(argv[10]).toInt()).toUtf8());
    RegisterProgramAreas();
    // The unit is the simulator, as a till tried without one has it.
    TFiscalDLL::Install(std::make_shared<TFcuDLL>([] { return std::make_unique<TFcuSimulator>(); }));
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[2]));
        return mode == "setup" ? Setup(argc == 4 ? std::max(1, QByteArray(argv[3]).toInt()) : 1) : Till(argv + 3);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
