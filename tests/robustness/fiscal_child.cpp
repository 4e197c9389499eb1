// A till that bills one folio through the folio controller and the receipt
// output with a fake fiscal unit whose journal is a file, so that the unit
// outlives the till; the fault campaign kills it at a fault point
// (VENDRIX_FAULT_POINT) or at a random instant. Writes "billing" as it starts
// the bill and "billed <result code>" when the bill was written.
//
// With "checkout" the till checks the billed folio out too and writes "closed".
//
//   fiscal_child <connection string> <folio> <unit journal file> <cash box> [checkout]

#include "cashbox/FakeFiscalUnit.h"
#include "data/StatePool.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"
#include "support/RecordingPrintSpooler.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdio>

namespace vendrix {

namespace {

// The folio's controller, loaded, once it holds the folio's lease (taken in the
// background; until then the folio is read only).
std::unique_ptr<TFolioXX> OpenFolio(const TFolioItem& AItem)
{
    auto controller = TFolioXX::CreateNew(AItem);
    if (!controller)
        return nullptr;
    controller->LoadData();
    QDeadlineTimer deadline(15000);
    while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return controller;
}

int Bill(int AFolio, const QString& AJournal, int ABox, bool ACheckout)
{
    if (GetLoginSMX()->LoginByUserIdNumber(301, 1) != erNone) {
        std::fprintf(stderr, "login refused\n");
        return 3;
    }
    GetLoginSMX()->UpdateCashDeskId(ABox);
    FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash};
    InstallFakeFiscalUnit()->JournalFile = AJournal;
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("TM-T88")}};
    TReceiptCX output;
    output.CashBoxLogin = ABox;
    output.Terminal = GetLoginSMX()->Terminal();
    output.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
    output.RegisterFiscalHandlers();

    TFolioItem item;
    item.CallFunction = QStringLiteral("fiscal_child");
    item.FolioType = ftSales;
    item.GuestNumber = -1;
    item.FolioNumber = AFolio;
    auto controller = OpenFolio(item);
    if (!controller)
        return 4;
    controller->FolioMX().SetOutputDeviceFolio(pdPrinter);
    controller->ReceiptMX()->SetPrinterNameX(QStringLiteral("TM-T88"));
    controller->OnReceiptWrite = [&output](TFolioXX* sender, bool& result) {
        result = output.DoReceiptWrite(*sender->ReceiptMX());
    };
    // The campaign times its kills from here.
    std::printf("billing\n");
    std::fflush(stdout);
    TResultCodeFolio code = rcfNone;
    const bool billed = controller->ReceiptWriteNew(code);
    std::printf("billed %d %d\n", billed ? 1 : 0, int(code));
    if (billed && ACheckout) {
        // The check-out of the folio as the till opens it again after its bill.
        controller->CloseFinally();
        controller = OpenFolio(item);
        if (!controller)
            return 4;
        controller->FolioMX().SetFolioAction(faCheckout);
        controller->ExecuteFolioAction();
        std::printf("closed %d\n", controller->FolioMX().FolioAction() == faClose ? 1 : 0);
    }
    controller->CloseFinally();
    return 0;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    RegisterAreasUnderTest();
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
        return Bill(QByteArray(argv[2]).toInt(), QString::fromUtf8(argv[3]), QByteArray(argv[4]).toInt(),
                    argc > 5 && QByteArray(argv[5]) == "checkout");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
