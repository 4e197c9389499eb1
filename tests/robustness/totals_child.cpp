// Stores the day's grand totals, as a Z report does, again and again until it is
// killed, writing "stored" after each store was committed; with "z", the whole Z
// of hotel 1000: the totals, the report's number and every box's eventReport.
//
// Cash and card payments are the fiscal ones.
//
//   totals_child <connection string> <day, yyyy-mm-dd> [z]

#include "ZStore.h"
#include "cashbox/CashBoxMX.h"
#include "data/StatePool.h"
#include "support/Registration.h"
#include "folio/store/TransactionFX.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <unistd.h>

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
