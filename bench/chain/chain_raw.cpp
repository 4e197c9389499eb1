// The raw measure of a chain's till: the statements a sale and its bill need,
// sent through libpq on one connection with statements prepared once. Each sale
// is a new sales folio, the beer's line with its result and VAT counter-lines,
// the cash payment's line with its counter-line (each under a drawn global
// transaction number) and the bill: its number drawn, its row, the links of the
// shown lines and the folio closed, in one transaction.
//
//   chain_raw <libpq conninfo> <bills> <hotel customer> <beer> <cash>
//
// Standard output as chain_till's: "bill <PkInvoice> <microseconds>" after each
// committed bill, "giveup <reason>" for a sale that could not be finished.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

PGconn* conn = nullptr;

void Say(const std::string& ALine)
{
    const std::string line = ALine + '\n';
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        std::_Exit(6);
}

struct TFailed {
    std::string Why;
};

void Prepare(const char* AName, const char* ASql)
{
    PGresult* result = PQprepare(conn, AName, ASql, 0, nullptr);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok)
        throw TFailed{PQerrorMessage(conn)};
}

// Runs a prepared statement; the first value of its first row, or "".
std::string Run(const char* AName, const std::vector<std::string>& AValues)
{
    std::vector<const char*> values;
    for (const std::string& v : AValues)
        values.push_back(v.c_str());
    PGresult* result = PQexecPrepared(conn, AName, int(values.size()), values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string why = PQerrorMessage(conn);
        PQclear(result);
        throw TFailed{why};
    }
    std::string first = status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return first;
}

void Exec(const char* ASql)
{
    PGresult* result = PQexec(conn, ASql);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok)
        throw TFailed{PQerrorMessage(conn)};
}

const char* const kLine = "INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber,"
                          " FolioNumber, GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit,"
                          " PriceOverwrite, Pieces, Payment, TextOverwrite, ShowOnBillFlag, MovedDeleted, DateStamp,"
                          " OriginalDate, RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue,"
                          " CurrencyNumber, PAXadult, PAXchild1, PAXchild2, ProductWareLinkNumber, AutoReceivedPayment,"
                          " ChargedWithCard) VALUES ($1, $1, $2, 0, $3, $4, $5, $6, $7, 1, $8, 'Line', $9, 0,"
                          " CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, 1, 25, 0, 0, 0, 0, 0, 0, 0)";

void Setup()
{
    Prepare("folio", "INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                     " VALUES ($1, 1, 0, 0) RETURNING FolioNumber");
    Prepare("gtn", "UPDATE IdentityFields SET IdentityField = IdentityField + 1 WHERE DBTableName ="
                   " 'GLOBALTRANSACTIONIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1"
                   " RETURNING IdentityField - 1");
    Prepare("line", kLine);
    Prepare("billnumber", "UPDATE IdentityInvoice SET IdentityField = IdentityField + 1 WHERE DbTableName ="
                          " 'BILLIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1"
                          " RETURNING IdentityField - 1");
    Prepare("bill", "INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                    " ReceiptNumber, ReceiptType) VALUES ($1, CURRENT_TIMESTAMP, $2, 1, 1, $1, 1) RETURNING PkInvoice");
    Prepare("links", "INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT $1, TransactionNumber"
                     " FROM Transactions WHERE FolioNumber = $2 AND ShowOnBillFlag = 1");
    Prepare("close", "UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = $1");
}

// The lines of one posting under a global transaction number of its own.
void Post(const std::string& AFolio, const std::string& AHotel,
          const std::vector<std::vector<std::string>>& ALines /* ware account debit price payment shown */)
{
    Exec("BEGIN");
    const std::string gtn = Run("gtn", {});
    for (const auto& l : ALines)
        Run("line", {gtn, AFolio, AHotel, l[0], l[1], l[2], l[3], l[4], l[5]});
    Exec("COMMIT");
}

std::string Sale(const std::string& AHotel, const std::string& ABeer, const std::string& ACash)
{
    const std::string folio = Run("folio", {AHotel});
    Post(folio, AHotel,
         {{ABeer, "1001", "1", "32", "0", "1"},
          {ABeer, "1002", "0", "25.6", "0", "0"},
          {ABeer, "1000", "0", "6.4", "0", "0"}});
    Post(folio, AHotel, {{ACash, "1004", "1", "32", "3", "1"}, {ACash, "1001", "0", "32", "3", "0"}});
    Exec("BEGIN");
    const std::string number = Run("billnumber", {});
    const std::string bill = Run("bill", {number, AHotel});
    Run("links", {bill, folio});
    Run("close", {folio});
    Exec("COMMIT");
    return bill;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: chain_raw CONNINFO BILLS HOTEL_CUSTOMER BEER CASH\n");
        return 2;
    }
    conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        Say(std::string("giveup cannot open the database: ") + PQerrorMessage(conn));
        return 3;
    }
    try {
        Setup();
    } catch (const TFailed& f) {
        std::fprintf(stderr, "%s\n", f.Why.c_str());
        return 1;
    }
    const int bills = std::atoi(argv[2]);
    for (int i = 0; i < bills; ++i) {
        const auto start = std::chrono::steady_clock::now();
        try {
            const std::string bill = Sale(argv[3], argv[4], argv[5]);
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                                    - start);
            Say("bill " + bill + ' ' + std::to_string(took.count()));
        } catch (const TFailed& f) {
            PQclear(PQexec(conn, "ROLLBACK"));
            std::string why = f.Why;
            for (char& c : why)
                c = c == '\n' ? ' ' : c;
            Say("giveup " + why);
        }
    }
    PQfinish(conn);
    return 0;
}
