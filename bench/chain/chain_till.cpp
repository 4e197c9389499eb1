// A till of a chain's load, built on the program's composition root:
//
//   chain_till setup <connection string>
//     makes the database as a first start does, writes the sample bar on it and
//     refreshes the planner's statistics; prints "<login> <pin> <department>
//     <hotel> <beer> <cash> <hotel customer>" for the tills.
//   chain_till till <connection string> <bills> <login> <pin> <department> <hotel> <beer> <cash>
//     logs the cashier in and makes <bills> sales: a new sales folio, a beer and
//     a cash payment through the folio controller, the bill through the two steps
//     the folio window takes (the output approved at once), close. After each
//     bill's final step it writes "bill <PkInvoice> <microseconds>" to standard
//     output, one whole line per write; a sale that cannot be finished writes
//     "giveup <reason>" and the till goes on with the next.

#include "app/CompositionRoot.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "settings/DatabaseStart.h"
#include "settings/HotelSetupTX.h"
#include "support/SampleHotel.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <exception>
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

int Setup()
{
    QString said;
    QTextStream out(&said);
    if (TDatabaseStart::CreateOrUpdate(out, false) != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(said));
        return 3;
    }
    THotelSetupTX::CacheClear(true);
    QString refusal;
    const std::optional<TSampleHotel::TWritten> bar = TSampleHotel::Write(QStringLiteral("CHAIN-TILL"), refusal);
    if (!bar) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 3;
    }
    TSampleHotel::RefreshStatistics();
    int beer = 0;
    {
        TXStateGuard work(QStringLiteral("chain_till.Setup"));
        beer = FirstWare(work.State(), 0);
    }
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
QString Sale(TWareFX& AWares, int ABeer, int ACash, int& APkInvoice)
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
    if (!manager.InBalance())
        return QStringLiteral("the paid folio is out of balance");
    // The window previews the bill and it is approved.
    controller->OnReceiptWrite = [](TFolioXX* ASender, bool& AResult) {
        TReceiptMX& receipt = *ASender->ReceiptMX();
        AResult = receipt.InitReceipt(&receipt.Receipt());
        receipt.DoReceiptAprovalEnd(&receipt);
    };
    manager.SetFolioAction(faBill);
    controller->ExecuteFolioAction();
    if (manager.FolioActionOngoing() != faBillFinal)
        return QStringLiteral("the bill was not written: %1").arg(int(manager.StatusCode()));
    if (!controller->BillWriteFinal(false))
        return QStringLiteral("the bill's final step failed: %1").arg(int(manager.StatusCode()));
    APkInvoice = controller->ReceiptMX()->Receipt().CurrentPkInvoice();
    controller->CloseFinally();
    return {};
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
    TWareFX wares;
    wares.SelectByVendrixDepartment();
    wares.SetAsInteger(QStringLiteral("FkDepartment"), department);
    wares.Client().Open();
    const int beer = QByteArray(AArgs[5]).toInt();
    const int cash = QByteArray(AArgs[6]).toInt();
    for (int i = 0; i < bills; ++i) {
        QElapsedTimer took;
        took.start();
        int pkInvoice = 0;
        QString reason;
        try {
            reason = Sale(wares, beer, cash, pkInvoice);
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what()).simplified();
        }
        if (reason.isEmpty())
            Say("bill " + QByteArray::number(pkInvoice) + ' ' + QByteArray::number(took.nsecsElapsed() / 1000));
        else
            Say("giveup " + reason.toUtf8());
    }
    return 0;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (!((mode == "setup" && argc == 3) || (mode == "till" && argc == 10))) {
        std::fprintf(stderr, "usage: chain_till setup CONNECTION | till CONNECTION BILLS LOGIN PIN DEPARTMENT HOTEL"
                             " BEER CASH\n");
        return 2;
    }
    RegisterProgramAreas();
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[2]));
        return mode == "setup" ? Setup() : Till(argv + 3);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
