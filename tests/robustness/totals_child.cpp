// Stores the day's grand totals, as a Z report does, again and again until it is
// killed, writing "stored" after each store was committed; with "z", the whole Z
// of hotel 1000: the totals, the report's number and every box's eventReport.
//
// With "bill", a till's run of receipts of the day: each folio (folio:box:cash id)
// billed in turn by the receipt manager, its fiscal row with it in one unit of
// work, "receipt <n> <key>" written once the unit was committed. After <stop>
// receipts the till makes the next one and, its unit still open, writes "making
// <n>" and waits to be killed; with no next one it ends.
//
// Cash and card payments are the fiscal ones.
//
//   totals_child <connection string> <day, yyyy-mm-dd> [z]
//   totals_child <connection string> <day, yyyy-mm-dd> bill <stop> <folio:box:cash id>...

#include "ZStore.h"
#include "cashbox/CashBoxMX.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "folio/store/FolioFX.h"
#include "receipts/ReceiptMX.h"
#include "support/Registration.h"
#include "folio/store/TransactionFX.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cstdio>
#include <unistd.h>

namespace vendrix {

namespace {

bool Say(const QByteArray& ALine)
{
    return ::write(STDOUT_FILENO, ALine.constData(), size_t(ALine.size())) == ALine.size();
}

// The receipts of the run, one unit of work each, the one after AStop left open.
int BillRun(const QDate& ADay, int AStop, const QStringList& AReceipts)
{
    for (int n = 1; n <= AReceipts.size(); ++n) {
        const QStringList parts = AReceipts[n - 1].split(QLatin1Char(':'));
        if (parts.size() != 3)
            return 2;
        const int folioNumber = parts[0].toInt(), box = parts[1].toInt(), cashId = parts[2].toInt();
        TXStateGuard work(QStringLiteral("TotalsChild.Bill"));
        TFolioFX folio(work.State());
        folio.Properties().SetFolioNumber(folioNumber);
        folio.Open();
        TReceiptMX manager(work.State());
        manager.Folio = &folio;
        if (!manager.MakeReceipt(idtBill, 7))
            throw std::runtime_error("folio " + std::to_string(folioNumber) + " made no receipt");
        const int receipt = manager.Receipt().Properties().PkInvoice();
        // Made at its turn of the day, at the till's box.
        const QString when = QDateTime(ADay, QTime(8, 0).addSecs(n * 240))
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        work.State()->Execute(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1', FkCustomerHotel = 1000,"
                                             " FkDepartment = 1, CancelDate = NULL WHERE PkInvoice = %2")
                                  .arg(when)
                                  .arg(receipt));
        work.State()->Execute(QStringLiteral("INSERT INTO ReceiptFiscal (FkInvoice, CashId, CashRegisterMarking,"
                                             " ExternalNumber, ManufactIdFCU) SELECT %1, %2, CashRegisterMarking,"
                                             " '', '' FROM CashBox WHERE PK_CashBox = %3")
                                  .arg(receipt)
                                  .arg(cashId)
                                  .arg(box));
        if (n > AStop) {
            if (!Say("making " + QByteArray::number(n) + '\n'))
                return 4;
            for (;;)
                ::pause();
        }
        work.Commit();
        if (!Say("receipt " + QByteArray::number(n) + ' ' + QByteArray::number(receipt) + '\n'))
            return 4;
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
        // The payments the day's receipts count as fiscal, as the cash day's till has them.
        FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard};
        const QDate day = QDate::fromString(QString::fromUtf8(argv[2]), Qt::ISODate);
        if (argc > 4 && QLatin1String(argv[3]) == QLatin1String("bill")) {
            QStringList receipts;
            for (int i = 5; i < argc; ++i)
                receipts << QString::fromUtf8(argv[i]);
            return BillRun(day, QByteArray(argv[4]).toInt(), receipts);
        }
        const bool z = argc > 3 && QLatin1String(argv[3]) == QLatin1String("z");
        for (;;) {
            if (z)
                StoreZ(day, 1, 1000);
            else
                TCashBoxMX::UpdateGrandTotals(day);
            static const char line[] = "stored\n";
            if (::write(STDOUT_FILENO, line, sizeof line - 1) != ssize_t(sizeof line - 1))
                return 4;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
