// The raw measure of a chain's till: the statements a fiscal sale and its bill
// need, sent through libpq on one connection with statements prepared once, each
// counter row held as briefly as the tills hold theirs. Each sale is a new sales
// folio; the beer's line with its result and VAT counter-lines and the cash
// payment's line with its counter-line and its tie to the till's cash box, each
// posting under a global transaction number drawn ahead in a statement of its
// own; the bill stored cancelled (its row, the links of the folio's lines, and
// its number drawn by key and written as the unit's last write, sent with the
// COMMIT); the send to the fiscal unit on record; and the fiscal finish (the cash
// box's row locked, the record removed, the bill made valid, the box's cash id
// drawn and its fiscal row written as the last write, sent with the COMMIT).
//
//   chain_raw <libpq conninfo> <bills> <hotel customer> <beer> <cash> <till>
//
// Standard output and CHAIN_GO / CHAIN_STOP as chain_till's: "bill <PkInvoice>
// <microseconds> <end, microseconds since the epoch>" after each committed bill,
// "giveup <reason>" for a sale that could not be finished, "ready" after the
// first bill when CHAIN_GO names a file to wait for.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <sys/stat.h>
#include <thread>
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

std::string FirstValue(PGresult* AResult)
{
    const ExecStatusType status = PQresultStatus(AResult);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string why = PQerrorMessage(conn);
        PQclear(AResult);
        throw TFailed{why};
    }
    std::string first = status == PGRES_TUPLES_OK && PQntuples(AResult) > 0 ? PQgetvalue(AResult, 0, 0) : "";
    PQclear(AResult);
    return first;
}

// Runs a prepared statement; the first value of its first row, or "".
std::string Run(const char* AName, const std::vector<std::string>& AValues)
{
    std::vector<const char*> values;
    for (const std::string& v : AValues)
        values.push_back(v.c_str());
    return FirstValue(PQexecPrepared(conn, AName, int(values.size()), values.data(), nullptr, nullptr, 0));
}

// Sends statements as one message of the simple protocol; each must succeed.
void Exec(const std::string& ASql)
{
    PQsendQuery(conn, ASql.c_str());
    std::string why;
    while (PGresult* result = PQgetResult(conn)) {
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && why.empty())
            why = PQresultErrorMessage(result);
        PQclear(result);
    }
    if (!why.empty())
        throw TFailed{why};
}

const char* const kLine = "INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber,"
                          " FolioNumber, GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit,"
                          " PriceOverwrite, Pieces, Payment, TextOverwrite, ShowOnBillFlag, MovedDeleted, DateStamp,"
                          " OriginalDate, RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue,"
                          " CurrencyNumber, PAXadult, PAXchild1, PAXchild2, ProductWareLinkNumber, AutoReceivedPayment,"
                          " ChargedWithCard) VALUES ($1, $1, $2, 0, $3, $4, $5, $6, $7, 1, $8, 'Line', $9, 0,"
                          " CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, 1, 25, 0, 0, 0, 0, 0, 0, 0)"
                          " RETURNING TransactionNumber";

// The record of the send as the tills store it: a few hundred characters.
const std::string kRecord(300, 'A');

struct TTill {
    std::string Hotel, Beer, Cash, Box, Index, Marking, Terminal;
};

void Setup()
{
    Prepare("folio", "INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                     " VALUES ($1, 1, 0, 0) RETURNING FolioNumber");
    Prepare("gtn", "UPDATE IdentityFields SET IdentityField = IdentityField + 1 WHERE DBTableName ="
                   " 'GLOBALTRANSACTIONIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1"
                   " RETURNING IdentityField - 1");
    Prepare("line", kLine);
    Prepare("tie", "INSERT INTO TransactionsRelation (FK_CashBox, FK_TransactionNumber) VALUES ($1, $2)");
    Prepare("bill", "INSERT INTO Invoice (BillNumber, CreatedDate, CancelDate, FkCustomerHotel, FkDepartment, FkStaff,"
                    " ReceiptNumber, ReceiptType) VALUES (0, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, $1, 1, 1, 0, 1)"
                    " RETURNING PkInvoice");
    Prepare("links", "INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT $1, TransactionNumber"
                     " FROM Transactions WHERE FolioNumber = $2 AND MovedDeleted = 0");
    Prepare("pending", "INSERT INTO ReceiptFiscalPending (Terminal, FolioNumber, FkInvoice, FkCustomerHotel, FkCashBox,"
                       " CreatedDate, ConnectionFCU, CashRegisterMarking, CashIdentityIndex, BillRecord) VALUES"
                       " ($1, $2, $3, $4, $5, CURRENT_TIMESTAMP, 'simulator', $6, $7, $8)");
    Prepare("lockbox", "SELECT PK_CashBox FROM CashBox WHERE PK_CashBox = $1 FOR UPDATE");
    Prepare("unpend", "DELETE FROM ReceiptFiscalPending WHERE FkInvoice = $1");
    Prepare("valid", "UPDATE Invoice SET CancelDate = NULL WHERE PkInvoice = $1");
}

// The lines of one posting under a global transaction number drawn ahead; the
// shown line of a payment is tied to the till's cash box.
void Post(const TTill& ATill, const std::string& AFolio,
          const std::vector<std::vector<std::string>>& ALines /* ware account debit price payment shown */)
{
    const std::string gtn = Run("gtn", {});
    Exec("BEGIN");
    for (const auto& l : ALines) {
        const std::string line = Run("line", {gtn, AFolio, ATill.Hotel, l[0], l[1], l[2], l[3], l[4], l[5]});
        if (l[4] != "0" && l[5] == "1")
            Run("tie", {ATill.Box, line});
    }
    Exec("COMMIT");
}

std::string Sale(const TTill& ATill)
{
    const std::string folio = Run("folio", {ATill.Hotel});
    Post(ATill, folio,
         {{ATill.Beer, "1001", "1", "32", "0", "1"},
          {ATill.Beer, "1002", "0", "25.6", "0", "0"},
          {ATill.Beer, "1000", "0", "6.4", "0", "0"}});
    Post(ATill, folio, {{ATill.Cash, "1004", "1", "32", "3", "1"}, {ATill.Cash, "1001", "0", "32", "3", "0"}});
    // The bill, stored cancelled; its number drawn by key with the commit.
    Exec("BEGIN");
    const std::string bill = Run("bill", {ATill.Hotel});
    Run("links", {bill, folio});
    Exec("WITH D AS (UPDATE IdentityInvoice SET IdentityField = IdentityField + 1 WHERE DbTableName = 'BILLIDENTITY'"
         " AND FkDepartment = -1 AND HotelCustomerNumber = -1 RETURNING IdentityField - 1 AS N) UPDATE Invoice SET"
         " BillNumber = D.N, ReceiptNumber = D.N FROM D WHERE PkInvoice = "
         + bill + "; COMMIT");
    // The send on record, then the unit's answer stored.
    Exec("BEGIN");
    Run("pending", {ATill.Terminal, folio, bill, ATill.Hotel, ATill.Box, ATill.Marking, ATill.Index, kRecord});
    Exec("COMMIT");
    Exec("BEGIN");
    Run("lockbox", {ATill.Box});
    Run("unpend", {bill});
    Run("valid", {bill});
    Exec("WITH D AS (UPDATE IdentityInvoice SET IdentityField = IdentityField + 1 WHERE DbTableName = 'CASHIDENTITY'"
         " AND FkDepartment = "
         + ATill.Index + " AND HotelCustomerNumber = " + ATill.Hotel
         + " RETURNING IdentityField - 1 AS N) INSERT INTO ReceiptFiscal (Terminal, ManufactIdFCU, FkInvoice,"
           " ExternalNumber, CashRegisterMarking, CashId) SELECT '"
         + ATill.Terminal + "', 'SIMULATOR', " + bill + ", 'SIM' || D.N, '" + ATill.Marking + "', D.N FROM D; COMMIT");
    return bill;
}

bool Exists(const char* AFile)
{
    struct stat info;
    return AFile && *AFile && ::stat(AFile, &info) == 0;
}

long long Micros(std::chrono::steady_clock::time_point AStart)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - AStart).count();
}

long long EpochMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: chain_raw CONNINFO BILLS HOTEL_CUSTOMER BEER CASH TILL\n");
        return 2;
    }
    conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        Say(std::string("giveup cannot open the database: ") + PQerrorMessage(conn));
        return 3;
    }
    TTill till{argv[3], argv[4], argv[5], {}, argv[6], {}, std::string("CHAIN-TILL-") + argv[6]};
    try {
        Setup();
        till.Box = FirstValue(
            PQexec(conn, ("SELECT PK_CashBox FROM CashBox WHERE Name = 'Till " + till.Index + "'").c_str()));
        till.Marking = FirstValue(
            PQexec(conn, ("SELECT CashRegisterMarking FROM CashBox WHERE PK_CashBox = " + till.Box).c_str()));
    } catch (const TFailed& f) {
        std::fprintf(stderr, "%s\n", f.Why.c_str());
        return 1;
    }
    const char* go = std::getenv("CHAIN_GO");
    const char* stop = std::getenv("CHAIN_STOP");
    const int bills = std::atoi(argv[2]);
    for (int i = 0; i < bills && !Exists(stop); ++i) {
        const auto start = std::chrono::steady_clock::now();
        try {
            const std::string bill = Sale(till);
            Say("bill " + bill + ' ' + std::to_string(Micros(start)) + ' ' + std::to_string(EpochMicros()));
        } catch (const TFailed& f) {
            PQclear(PQexec(conn, "ROLLBACK"));
            std::string why = f.Why;
            for (char& c : why)
                c = c == '\n' ? ' ' : c;
            Say("giveup " + why);
        }
        if (i == 0 && go && *go) {
            Say("ready");
            while (!Exists(go) && !Exists(stop))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    PQfinish(conn);
    return 0;
}
