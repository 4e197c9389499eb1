// A till that bills folios through the folio controller until it is killed: each
// folio of the range is opened, its bill written (the window's output answers at
// once) and the controller closed, writing "<folio> <PkInvoice>" to standard
// output (the key of its bill) only after ReceiptWriteNew returned, one whole
// line per write.
//
//   billing_child <connection string> <first folio> <last folio>

#include "data/StatePool.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdio>
#include <unistd.h>

namespace vendrix {

namespace {

int Bill(int AFirst, int ALast)
{
    if (GetLoginSMX()->LoginByUserIdNumber(301, 1) != erNone) {
        std::fprintf(stderr, "login refused\n");
        return 3;
    }
    for (int folio = AFirst; folio <= ALast; ++folio) {
        TFolioItem item;
        item.CallFunction = QStringLiteral("billing_child");
        item.FolioType = ftSales;
        item.GuestNumber = -1;
        item.FolioNumber = folio;
        auto controller = TFolioXX::CreateNew(item);
        if (!controller)
            return 4;
        controller->LoadData();
        // The lease is taken in the background; until then the folio is read only.
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        controller->OnReceiptWrite = [](TFolioXX*, bool& result) { result = true; };
        TResultCodeFolio code = rcfNone;
        if (!controller->ReceiptWriteNew(code)) {
            std::fprintf(stderr, "folio %d not billed: %d\n", folio, int(code));
            return 5;
        }
        const QByteArray line = QByteArray::number(folio) + ' '
                                + QByteArray::number(controller->ReceiptMX()->Receipt().CurrentPkInvoice()) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 6;
        controller->CloseFinally();
    }
    return 0;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    RegisterAreasUnderTest();
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
        return Bill(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
