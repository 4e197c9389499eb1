#pragma once
// The posting model that the posting and correction procedures write with: the
// wares, accounts and folios a posting reads; the lines, links and cash desks it
// writes; and the check of every posting written, before the procedure returns,
// that it balances in each folio and has one live shown line there. The rules
// are set out at the top of Postering.cpp. Every refusal raises, so the
// caller's transaction (or the procedure's savepoint) takes nothing half done.

#include "data/sets/BaseQuery.h"
#include "data/SqlParams.h"
#include "data/sets/StoredProc.h"
#include "folio/store/TransactionFX.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vendrix {

namespace PostingModel {

// TransactionTransactionXtab.RelationType of each kind of link.
enum TLinkType { ltMove = 1, ltPartialMove = 2, ltSplitPart = 3, ltTransfer = 4, ltCounterPosting = 5, ltRepair = 6 };

// Raises the procedure's refusal: "<procedure>: <text>".
[[noreturn]] void Refuse(const QString& AProcedure, const QString& AText);

// A parameter's value; NULL reads as 0, false, no amount, or now for a time.
int IntParam(const TProcParams& AParams, const QString& AName);
bool BoolParam(const TProcParams& AParams, const QString& AName);
TCurrency MoneyParam(const TProcParams& AParams, const QString& AName);
QDateTime TimeParam(const TProcParams& AParams, const QString& AName);

// The first column of the first row of a statement; invalid without rows.
QVariant Scalar(TDbState& AState, const QString& ASql, const TSqlParams& AParams);
void Execute(TDbState& AState, const QString& ASql, const TSqlParams& AParams);
TSqlParams Params(const QString& AName, const QVariant& AValue);

int Sign(std::int64_t AValue);
// AValue x ANumerator / ADenominator in ten-thousandths, an exact half away from
// zero.
std::int64_t Scaled(std::int64_t AValue, std::int64_t ANumerator, std::int64_t ADenominator);

struct TWare {
    int Number = 0;
    QString Name;
    int ResultAccount = 0;
    int GroupKind = 0;
    int CountryNumber = 0;
    int BalanceAccount = 0;
    int Payment = 0; // the payment type of a payment ware, 0 for a ware sold
};

struct TAccount {
    int Number = 0;
    int VatAccount = 0;
    int VatSlot = 0;
};

// The VAT rate a sale on the account posts with in the hotel: the hotel's rate of
// the account's slot (hsVATValue1-5); 0 for an account without a slot or VAT
// account.
TCurrency SaleVatRate(const TAccount& AAccount, int AHotel);

// A line to write and the values every line of its posting carries.
using TLine = TTransactionLine;
using TCommon = TPostingValues;

// A line read back with the values of its posting.
struct TRead {
    int Number = 0;
    TCommon Common;
    TLine Line;
    // The line's own posting time and user, which Common may replace.
    QDateTime Stamp;
    int User = 0;
};

// The live lines of a split group that a part is cut from: the lines of the
// group's first posting in the folio (its shown line first) and what remains of
// it, in the direction of that shown line.
struct TGroup {
    int Folio = 0;
    int OriginalGTN = 0;
    std::vector<TRead> Lines;
    TCurrency Rest;
    int RestPieces = 0;
    const TRead& Shown() const { return Lines.front(); }
};

// Writes the lines of postings and remembers them for the final check.
class TWriter {
public:
    explicit TWriter(TDbState& AState, const QString& AProcedure)
        : FState(AState), FProcedure(AProcedure), FLines(AState)
    {
    }

    int Write(const TCommon& AC, const TLine& AL);

    // The shown lines written so far, in order.
    const std::vector<int>& Shown() const { return FShown; }

    // Every posting written balances in each folio (its debits equal its credits
    // exactly) and has at most one live shown line there.
    void CheckBalances();

private:
    TDbState& FState;
    QString FProcedure;
    TTransactionLineWriter FLines;
    std::set<std::pair<int, int>> FPostings;
    std::vector<int> FShown;
};

class TPostingModel {
public:
    TPostingModel(TDbState& AState, const QString& AProcedure)
        : FState(AState), FProcedure(AProcedure), FWriter(AState, AProcedure)
    {
    }

    // The rows of a statement with one number parameter, opened on the state.
    std::unique_ptr<TBaseQuery> Read(const QString& ASql, const QString& AParam, int AValue);

    // What a sale of a ware on an existing folio reads before it writes, in one
    // statement: the ware, its result account, the ledger's debtor account and
    // the folio's hotel, each then found by Ware, Account, DebtorAccount and
    // FolioHotel. Whatever it does not find, those read (and refuse) by
    // themselves; nothing is read when the unit of work knows the ware already.
    void ReadSale(int AWare, int AFolio);

    TWare Ware(int ANumber);

    TAccount Account(int ANumber, const TWare& AWare);

    int DebtorAccount();

    // The hotel of an existing folio; refused when the folio does not exist.
    int FolioHotel(int AFolio);

    // The folio of a line posted on a reservation guest (folio 0): the placement
    // rule's folio, made with the address number when the guest has none.
    int GuestFolio(int AReference, int AGuest, int AWare, int AHotel, int AAddressNumber);

    // The destination of a transfer to a reservation guest: the guest's one folio
    // whose address is of the type asked for (any type for 0).
    int TransferFolio(int AReference, int AGuest, int AAddressType);

    // Refused when a number the caller reserved for new postings is in use.
    void CheckUnused(int AGTN);

    void Link(int AFrom, int ATo, TLinkType AType);

    void TieToCashDesk(int ACashDesk, int ATransactionNumber);

    // The lines of a new posting of gross in one folio; gives the shown line's
    // number. AShownLast writes the shown line after its counter-lines.
    int PostLines(const TCommon& ACommon, int AFolio, const TWare& AWare, const TWare& AAccounts, int APayment,
                  int APieces, TCurrency AGross, bool ADiscount, bool APostVAT, int AMovedFolioNr, bool AShownLast,
                  const QString& AText);

    // A transfer of gross from one folio to another: two lines in each, the two
    // shown lines linked.
    int PostTransfer(const TCommon& ACommon, int AFrom, int ATo, const TWare& AWare, int APieces, TCurrency AGross,
                     const QString& AText);

    struct TLiveLine {
        int GTN = 0;
        int Folio = 0;
        int OriginalGTN = 0;
    };
    // The posting a line belongs to; refused when the line is unknown or already
    // moved or deleted.
    TLiveLine LineOf(int ATransactionNumber);

    // The live lines of a posting in a folio with every column the copies keep,
    // as the user writes them now (AUser 0: each line's own user); the shown line
    // first, then the counter-lines in the order they were written.
    std::vector<TRead> ReadLive(int AGTN, int AFolio, int AUser, const QDateTime& AWhen);
    // The lines of a posting in a folio, live or moved and deleted (AMarked, with
    // their moved folio number), each with its own user, as ReadLive orders them;
    // empty when there are none.
    std::vector<TRead> ReadLines(int AGTN, int AFolio, bool AMarked);

    // Reverses the live lines of a posting in its folio (a deletion, AToFolio 0)
    // or moves them to AToFolio; gives the number of the shown line written in
    // the destination (moves) or of the shown mirror (deletions). AToHotel above
    // 0 books the copies on that hotel.
    int MoveOrDelete(int AGTN, int AFolio, int AToFolio, int AUser, const QDateTime& AWhen, int AToHotel = 0);

    // The split group of a line in its folio: the lines a part is cut from and
    // what remains of them.
    TGroup Group(int ATransactionNumber, int AUser, const QDateTime& AWhen);

    // Writes a part of AAmount and APieces of a group: the reduction in its folio
    // under AGTN and, with a destination, the new line there under AGTN + 1. Gives
    // the reduction's shown line and the new one (0 without a destination).
    std::pair<int, int> WritePart(const TGroup& AGroup, TCurrency AAmount, int APieces, int AGTN, int AToFolio,
                                  TLinkType ALinkType);

    // Writes one line of a posting (checked with the others at the end).
    int Write(const TCommon& ACommon, const TLine& ALine) { return FWriter.Write(ACommon, ALine); }
    void CheckBalances() { FWriter.CheckBalances(); }
    const std::vector<int>& ShownWritten() const { return FWriter.Shown(); }

private:
    std::vector<TRead> ReadLines(int AGTN, int AFolio, bool AMarked, int AUser, const QDateTime& AWhen);

    TDbState& FState;
    QString FProcedure;
    TWriter FWriter;
    int FDebtor = 0;
    // What ReadSale found, for this call.
    std::unordered_map<int, TWare> FWares;
    std::unordered_map<int, TAccount> FAccounts;
    std::unordered_map<int, int> FFolioHotels;
};

} // namespace PostingModel

} // namespace vendrix
