// A till that bills one folio through the folio controller and the receipt
// output with a fake fiscal unit whose journal is a file, so that the unit
// outlives the till; the fault campaign kills it at a fault point
// (VENDRIX_FAULT_POINT) or at a random instant. Writes "billing" as it starts
// the bill and "billed <result code>" when the bill was written.
//
// With "checkout" the till checks the billed folio out too and writes "closed".
//
// "setup" readies a database the posting till (posting_child setup) readied for
// bills: the beer's price at the bar, the bill series, the hotel and its fiscal
// cash box, and writes the box. "till <seconds>" bills for that long as a till
// does whatever the server does: a new sales folio from <first folio> on, a beer
// sold and paid in cash, its bill; "bill <folio> <invoice> <ms since the epoch>"
// written once the bill was written. A step that fails is told on standard error
// and the till goes on where the folio stands.
//
//   fiscal_child <connection string> <folio> <unit journal file> <cash box> [checkout]
//   fiscal_child <connection string> setup
//   fiscal_child <connection string> till <seconds> <unit journal file> <cash box> <first folio>

#include "cashbox/FakeFiscalUnit.h"
#include "data/StatePool.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"
#include "support/RecordingPrintSpooler.h"
#include "support/Registration.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "numbers/IdentityType.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace vendrix {

namespace {

constexpr int kBeerWare = 1; // 40 a piece
constexpr int kCashWare = 2;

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

// The first column of the first row the query gives, 0 with none.
int Scalar(TDbState* AState, const QString& ASQL)
{
    TBaseQuery query(AState);
    query.SetCommand(ASQL);
    query.Open();
    const int value = query.Eof() ? 0 : query.FieldValue(0).toInt();
    query.Close();
    return value;
}

int SetupBills()
{
    int box = 0;
    {
        TXStateGuard work(QStringLiteral("FiscalChild.Setup"));
        TDbState* s = work.State();
        s->Execute(QStringLiteral("UPDATE Ware SET Price = 40 WHERE WareNumber = 1"));
        s->Execute(
            QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)"));
        s->Execute(QStringLiteral("UPDATE Accounts SET Balance = CASE WHEN AccountType = 3 THEN 1 ELSE 2 END"));
        s->Execute(QStringLiteral("INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES"
                                  " ('Sales', 'Sales', 10, 0)"));
        s->Execute(QStringLiteral("UPDATE Accounts SET FkAccountVatGroup = (SELECT MAX(PkAccountVatGroup) FROM"
                                  " AccountVatGroup)"));
        s->Execute(QStringLiteral("INSERT INTO %1 (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                                  " VALUES ('%2', -1, -1, 500)")
                       .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
        s->Execute(QStringLiteral("DELETE FROM Customer WHERE CustomerNumber = 1"));
        s->Execute(
            QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME,"
                           " HotelNumber, COMPANYNUMBER) VALUES (1, 7, 0, 'Hotel Nord', 1, 'SE 556677-8899 01')"));
        s->Execute(QStringLiteral("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex,"
                                  " OpenCount, ConnectionFCU) VALUES ('Front', 1, '5566778899000501', 1, 0,"
                                  " 'tcp://fcu-front')"));
        s->Execute(QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber,"
                                  " IdentityField) VALUES ('CASHIDENTITY', 1, 1, 41)"));
        box = Scalar(s, QStringLiteral("SELECT MAX(PK_CashBox) FROM CashBox"));
        work.Commit();
    }
    if (!THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("True"), 0))
        return 4;
    std::printf("box %d\n", box);
    return 0;
}

bool Say(const QByteArray& ALine)
{
    return ::write(STDOUT_FILENO, ALine.constData(), size_t(ALine.size())) == ALine.size();
}

// The valid bill of the folio's lines, 0 with none.
int ValidBill(int AFolio)
{
    TXStateGuard read(QStringLiteral("FiscalChild.ValidBill"));
    return Scalar(read.State(),
                  QStringLiteral("SELECT MAX(I.PkInvoice) FROM Invoice I WHERE I.CancelDate IS NULL AND EXISTS"
                                 " (SELECT 1 FROM InvoiceTransactionXTab X INNER JOIN Transactions T ON"
                                 " T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = I.PkInvoice"
                                 " AND T.FolioNumber = %1)")
                      .arg(AFolio));
}

// One step of the folio's way to its bill, from where the folio stands: the folio
// made, the beer sold, the balance paid in cash, the bill. True once it is billed.
bool BillStep(int AFolio, bool& ASold, TReceiptCX& AOutput, const TFolioItem& AItem)
{
    {
        TXStateGuard work(QStringLiteral("FiscalChild.Folio"));
        if (Scalar(work.State(), QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1").arg(AFolio))
            == 0) {
            work.State()->Execute(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio,"
                                                 " ReferenceNumber, GuestNumber) VALUES (%1, 1, 1, 0, 0)")
                                      .arg(AFolio));
            work.Commit();
        }
    }
    if (ValidBill(AFolio) > 0)
        return true;
    TCurrency balance;
    if (!TFolioFX::GetBalance(balance, AFolio))
        throw std::runtime_error("no balance of folio " + std::to_string(AFolio));
    // A sale whose commit was not acknowledged is in the balance all the same.
    ASold = ASold || balance != TCurrency();
    if (!ASold || balance != TCurrency()) {
        TPaymentTransaction posting;
        posting.FolioNumber = AFolio;
        posting.UserIDNumber = 301;
        if (!ASold) {
            posting.WareNumber = kBeerWare;
            posting.Pieces = 1;
            posting.Price = TCurrency::FromInt(40);
        } else {
            posting.WareNumber = kCashWare;
            posting.Payment = ptCash;
            posting.Price = balance;
        }
        if (!TTransactionTX::Charge(0, posting))
            throw std::runtime_error(posting.ErrorMsg.toStdString());
        ASold = true;
        return false;
    }
    auto controller = OpenFolio(AItem);
    if (!controller)
        throw std::runtime_error("folio " + std::to_string(AFolio) + " did not open");
    controller->FolioMX().SetOutputDeviceFolio(pdPrinter);
    controller->ReceiptMX()->SetPrinterNameX(QStringLiteral("TM-T88"));
    controller->OnReceiptWrite = [&AOutput](TFolioXX* sender, bool& result) {
        result = AOutput.DoReceiptWrite(*sender->ReceiptMX());
    };
    TResultCodeFolio code = rcfNone;
    const bool billed = controller->ReceiptWriteNew(code);
    controller->CloseFinally();
    if (!billed)
        throw std::runtime_error("folio " + std::to_string(AFolio) + " not billed: " + std::to_string(int(code)));
    return false; // told once its bill is read back
}

int Till(int ASeconds, const QString& AJournal, int ABox, int AFirstFolio)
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
    QElapsedTimer running;
    running.start();
    bool sold = false;
    for (int folio = AFirstFolio; running.elapsed() < ASeconds * 1000LL;) {
        item.FolioNumber = folio;
        try {
            if (!BillStep(folio, sold, output, item))
                continue;
            const int bill = ValidBill(folio);
            if (!Say("bill " + QByteArray::number(folio) + ' ' + QByteArray::number(bill) + ' '
                     + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n'))
                return 5;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%lld folio %d: %s\n", QDateTime::currentMSecsSinceEpoch(), folio, e.what());
            QThread::msleep(50);
            continue;
        }
        ++folio;
        sold = false;
    }
    return 0;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    RegisterAreasUnderTest();
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
        if (QByteArray(argv[2]) == "setup")
            return SetupBills();
        if (QByteArray(argv[2]) == "till")
            return argc < 7 ? 2
                            : Till(QByteArray(argv[3]).toInt(), QString::fromUtf8(argv[4]), QByteArray(argv[5]).toInt(),
                                   QByteArray(argv[6]).toInt());
        if (argc < 5)
            return 2;
        return Bill(QByteArray(argv[2]).toInt(), QString::fromUtf8(argv[3]), QByteArray(argv[4]).toInt(),
                    argc > 5 && QByteArray(argv[5]) == "checkout");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
