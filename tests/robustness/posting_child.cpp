// A till that posts through the charge facade until it is killed: sales and cash
// payments in turn on three folios, each in the facade's own unit of work, writing
// "<global transaction number> <folio>" to standard output only after the posting
// was committed, one whole line per write. "setup" first gives a new database the
// ledger, wares, department, user and folios the postings need.
//
//   posting_child <connection string> setup|post

#include "data/StatePool.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/manager/TransactionTX.h"
#include "session/LoginSMX.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <cstdio>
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

int Post()
{
    if (GetLoginSMX()->LoginByUserIdNumber(301, 1) != erNone) {
        std::fprintf(stderr, "login refused\n");
        return 3;
    }
    for (int i = 0;; ++i) {
        TPaymentTransaction posting;
        posting.FolioNumber = 1 + i % 3;
        posting.UserIDNumber = 301;
        if (i % 2 == 0) {
            posting.WareNumber = 1;
            posting.Pieces = 2;
            posting.Price = TCurrency::FromString(QStringLiteral("12.5")).value();
        } else {
            posting.WareNumber = 2;
            posting.Payment = ptCash;
            posting.Price = TCurrency::FromInt(25);
        }
        if (!TTransactionTX::Charge(0, posting)) {
            std::fprintf(stderr, "refused: %s\n", posting.ErrorMsg.toUtf8().constData());
            return 4;
        }
        const QByteArray line =
            QByteArray::number(posting.GlobalTransactionNumber) + ' ' + QByteArray::number(posting.FolioNumber) + '\n';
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
        return Post();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
