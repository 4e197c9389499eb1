// A till that posts through the charge facade until it is killed: sales and cash
// payments in turn on three folios, each in the facade's own unit of work, writing
// "<global transaction number> <folio>" to standard output only after the posting
// was committed, one whole line per write. "setup" first gives a new database the
// ledger, wares, department, user and folios the postings need. "till <seconds>"
// posts for that long as a till does whatever the server does: a posting that
// fails is told on standard error and the till goes on; each posting's line ends
// with the time it was committed (ms since the epoch).
//
//   posting_child <connection string> setup|post|till <seconds>

#include "data/StatePool.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/manager/TransactionTX.h"
#include "session/LoginSMX.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace vendrix {

namespace {

void Setup()
{
    TXStateGuard work(QStringLiteral("PostingChild.Setup"));
    TDbState* s = work.State();
    s->Execute(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber,"
                              " AccountText) VALUES (1000, 5, 0, 0, 'Debtor'), (2000, 3, 2600, 1, 'Revenue'),"
                              " (2600, 2, 0, 0, 'VAT'), (3000, 4, 0, 0, 'Cash')"));
    s->Execute(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES"
                              " (1, 0, 1, 'Drinks'), (2, 1, 2, 'Payments')"));
    s->Execute(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                              " SortNumber, Arrangement) VALUES (1, 1, 0, 2000, 'Beer', 1, 0), (2, 2, 3, 3000, 'Cash',"
                              " 2, 0)"));
    s->Execute(QStringLiteral("DELETE FROM PersonelDepartmentsXtab"));
    s->Execute(QStringLiteral("DELETE FROM Departments"));
    s->Execute(QStringLiteral("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                              " MarkAsDeleted, Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)"));
    s->Execute(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                              " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', '',"
                              " 'U301', '', 2, 3, 1, 0)"));
    s->Execute(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)"));
    for (int folio = 1; folio <= 3; ++folio)
        s->Execute(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                  " GuestNumber) VALUES (%1, 1, 1, 0, 0)")
                       .arg(folio));
    work.Commit();
}

// The posting of turn AI.
void Fill(TPaymentTransaction& APosting, int AI)
{
    APosting.FolioNumber = 1 + AI % 3;
    APosting.UserIDNumber = 301;
    if (AI % 2 == 0) {
        APosting.WareNumber = 1;
        APosting.Pieces = 2;
        APosting.Price = TCurrency::FromString(QStringLiteral("12.5")).value();
    } else {
        APosting.WareNumber = 2;
        APosting.Payment = ptCash;
        APosting.Price = TCurrency::FromInt(25);
    }
}

bool Write(const QByteArray& ALine)
{
    return ::write(STDOUT_FILENO, ALine.constData(), size_t(ALine.size())) == ALine.size();
}

int Till(int ASeconds)
{
    if (GetLoginSMX()->LoginByUserIdNumber(301, 1) != erNone) {
        std::fprintf(stderr, "login refused\n");
        return 3;
    }
    QElapsedTimer running;
    running.start();
    for (int i = 0; running.elapsed() < ASeconds * 1000LL;) {
        TPaymentTransaction posting;
        Fill(posting, i);
        try {
            if (!TTransactionTX::Charge(0, posting))
                throw std::runtime_error(posting.ErrorMsg.toStdString());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%lld failed: %s\n", QDateTime::currentMSecsSinceEpoch(), e.what());
            QThread::msleep(50);
            continue;
        }
        ++i;
        if (!Write(QByteArray::number(posting.GlobalTransactionNumber) + ' ' + QByteArray::number(posting.FolioNumber)
                   + ' ' + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n'))
            return 5;
        QThread::msleep(20);
    }
    return 0;
}

int Post()
{
    if (GetLoginSMX()->LoginByUserIdNumber(301, 1) != erNone) {
        std::fprintf(stderr, "login refused\n");
        return 3;
    }
    for (int i = 0;; ++i) {
        TPaymentTransaction posting;
        Fill(posting, i);
        if (!TTransactionTX::Charge(0, posting)) {
            std::fprintf(stderr, "refused: %s\n", posting.ErrorMsg.toUtf8().constData());
            return 4;
        }
        const QByteArray line = QByteArray::number(posting.GlobalTransactionNumber) + ' '
                                + QByteArray::number(posting.FolioNumber) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 5;
    }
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
        if (qstrcmp(argv[2], "setup") == 0) {
            Setup();
            return 0;
        }
        if (qstrcmp(argv[2], "till") == 0)
            return Till(argc > 3 ? QByteArray(argv[3]).toInt() : 10);
        return Post();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
