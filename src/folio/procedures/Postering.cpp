// The posting model: what one posting writes to Transactions.
//
// Every posting writes its lines under one global transaction number (GTN). Each
// line has an amount (PriceOverwrite, money, never negative) and a side (Debit).
// In each folio a posting touches, its debit lines equal its credit lines to the
// 1/10000, and it has at most one live shown line (ShowOnBillFlag, not
// MovedDeleted): one shown line per (GTN, folio). The procedure checks both per
// (GTN, folio) before it returns. The other lines are counter-lines. The debtor
// account is the ledger's first account of type 5 (atDebitor).
//
// Numbers: Postering takes the GTNs the caller drew and sends.
// PostMoveDeleteTransaction draws the GTNs of the parts it writes itself, as one
// block from the series (TIdentityFX::GetNext with the count as increase, on the
// caller's connection on SQLite, as the posting call draws them).
//
// The chart the model assumes (Accounts.AccountType, Accounts.Balance): the debtor
// (5), the wares' result accounts (3, Balance 1) with their VAT account (2), the
// payment accounts (4), the wanted-deposit account (8), the received-deposit
// account (9) and the transfer accounts, all but the result accounts Balance 2. A
// ware's ResultAccountNumber carries the account of its shown line, for payments
// and deposits too; a wanted-deposit ware's BalanceAccountNumber carries its
// counter-line.
//
// gross = Pieces x Price. A side written "+" below is Debit for a gross of 0 or
// more and Credit for a negative gross; "-" is the other side.
//
//   kind                 shown line                          counter-lines
//   sale (Payment 0)     debtor, "+"                         net on the ware's result account "-";
//                                                            VAT on that account's VAT account "-"
//   discount (PostDiscount, or a ware of group kind 5)
//                        debtor, "-"                         net "+", VAT "+" (as a sale, sides turned)
//   payment (1-21 but 5 and 11)
//                        the ware's result account, "+"      debtor "-"
//   deposits 10, 12      as a payment, on the deposit ware's account (type 9)
//   wanted deposit (11)  the ware's result account            the ware's BalanceAccountNumber "-"
//                        (type 8), "+"                       (refused when it has none)
//   transfer (5)         folio posted on: debtor "-"         the transfer ware's account "+"
//                        destination folio: debtor "+"       the transfer ware's account "-"
//
// So the folio balance (TTransactionFX::CalcTotal) rises by a sale and by an
// incoming transfer and falls by a payment, a check-in or received deposit, a
// discount and an outgoing transfer. A wanted deposit (and its cancel) is a
// demand, not money: it never touches the debtor, and CalcTotal with an empty set
// and Total leave payment 11 out (a set that names it still counts it). So the
// wanted and the received deposit of one bank payment lower the balance once.
//
// Amounts (PriceOverwrite) are in the hotel's currency. A currency payment (6)
// writes the rate of 100 units of its currency on all its lines
// (ExchangeRateOverwrite): the one given in ExchangeRateOverwrite, else the rate
// in force at PostForDatetime for the ware's country (CountryNumber,
// TCurrencyRateFX::GetCurrencyRate), 100 when none is found. The net is the gross without VAT, rounded once to 4 decimals (half
// away from zero); the VAT is gross - net, so nothing is lost to rounding. The
// VAT rate is the hotel's rate slot (hsVATValue1-5) that the result account names
// (Accounts.VATValueNumber); no slot, rate 0, no VAT account or PostVAT false
// write no VAT line. Every line without VAT (payments, deposits, transfers) carries
// VATValue 0, so a reader that adds 1 + VATValue/100 (GetDepositBalance) counts
// it. TakeAccountsFromWareNumber takes the accounts of another ware.
// The shown line is written first (partial moves: see below).
//
// A plain posting (neither correction nor move) under a GTN that has live lines
// in its folio is refused, so a posting is one shown line and its counter-lines.
//
// A correction (Correction with MovedTransactionNumber) reverses the one posting
// the line belongs to, in its folio: its live lines get MovedDeleted (MovedFolioNr
// empty) and a mirror of each (sides turned, pieces negated, MovedDeleted) is
// written under the same GTN. A correction without a line is a plain posting with
// the negative pieces it carries (a cancelled deposit). PostMoveDeleteTransaction
// deletes whole postings the same way.
//
// A whole move (MovedFolioNumber above 0, no FirstGlobaltransactionNumber) keeps
// the GTN: the posting's live lines in the source folio get MovedDeleted and
// MovedFolioNr = destination, their mirrors are written there with the same
// marks, and a copy of each line (not marked, MovedFolioNr = the source folio
// while it is live, for the "moved from" text) goes to the destination. So a
// moved posting has at least 4 marked lines with MovedFolioNr above 0 in the
// source folio (every posting has 2 lines or more per folio), and a deleted one
// none: "4 or more marked rows with a moved folio number is a move" holds.
//
// Copies, mirrors and parts keep every column of the line they come from but the
// marks, the GTN and the two times (DateStamp, RealDateTimeforTransaction):
// OriginalDate (the service day), ProductNumber, PackageNumber,
// ProductWareLinkNumber, FK_ArrangementLineNumber, CurrencyNumber,
// ExchangeRateOverwrite, the accounts, VATValue, text and guest stay. The user is
// the one who moves, deletes or splits, as for every line written.
//
// Parts of a line. A part is a new posting in the source folio (the reduction:
// the line's lines with sides turned, pieces negated, not marked, MovedFolioNr
// the destination or empty) and, for a move, one in the destination (the line's
// lines as they are, MovedFolioNr the source) under the next GTN. The shown line
// takes the part's amount, each counter-line its share, the largest one the rest,
// so both postings balance exactly. Every part keeps the original posting's GTN in
// OriginalGlobalTransactionNumber: the lines of one split group share it (readers
// group by it when it differs from the GTN and show the lines as split, content
// state 3). What remains of a line is the sum of the live shown lines of its
// group in its folio, each signed by the side of the group's first line.
// - Postering, partial move (MovedFolioNumber and FirstGlobaltransactionNumber
//   above 0): takes Pieces x Price out of folio FolioNumber under GTN First and
//   posts it in the destination under First + 1; refused when First or First + 1
//   already has lines. With MovedTransactionNumber the part is a part of that
//   line as above; without it the lines are written as a new posting of the ware.
//   The reduction's shown line is written last, the destination's first.
//   TransNrShowOnBillOnAdd is the new line in the destination,
//   TransNrReductionOnAdd the reduction's shown line.
// - PostMoveDeleteTransaction with AReductionPcs and/or AReductionPrice: that
//   part of each listed line (pieces at the line's unit price, an amount as one
//   piece, or both: pieces at that price) moves to AMovedFolioNumber; with
//   AMovedFolioNumber 0 or -1 only the reduction is written (a partial deletion).
//   More than what remains is refused.
// - PostMoveDeleteTransaction with ASplitCount n (1 or more) and a destination:
//   each listed line gives 1/n of what remains: whole pieces when the remaining
//   pieces divide by n, else the amount cut to 2 decimals as one piece; n = 1
//   takes the rest. So calls with n, n-1 ... 1 add up to the line exactly (100.00
//   in 3 gives 33.33, 33.33, 33.34; 3 pieces give 1 each). Transfers are moved
//   and deleted whole only.
//
// Links (TransactionTransactionXtab, FK_TransactionNumber1 -> FK_TransactionNumber2),
// one row each, by RelationType:
//   1 whole move      the source's shown line -> its copy in the destination
//   2 partial move    the line -> the new line in the destination
//   3 split part      the line -> the new line in the destination
//   4 transfer        the shown line of the folio posted on -> the destination's
// Cash desk: ACashDesk above 0 ties Postering's shown line (TransNrShowOnBillOnAdd)
// to that cash box in TransactionsRelation; ACashDesk1 ties every shown line
// PostMoveDeleteTransaction writes.
//
// Transfer destination: TransferToFolioNumber; without it the one folio of the
// reservation guest TransferToReferenceNumber/TransferToGuestNumber whose address
// (Folios.ReservationAddressNumber -> ReservationAddress.ADDRESSTYPE) is of
// TransferToAddressTypeNumber (any type for 0), found by the placement rule
// (FindFolioNumber.h). No such folio, or several, is refused: the caller names
// the destination then.
//
// Folio 0: the line goes to the folio the placement rule gives the reservation
// guest PostOnReferenceNumber/PostOnGuestNumber; when that guest has none, a folio
// is made for it with the address number FirstAddressNumber. Without a
// reservation, or without an address number for a new folio, the posting is
// refused. A folio number that does not exist, an
// unknown ware, a ware or account without the accounts a line needs, and a GTN
// below 1 are refused too.
//
// Read back: TransNrShowOnBillOnAdd (the shown line of the folio posted on, or
// of the destination for moves), TransNrReductionOnAdd (partial moves only),
// GlobalTransactionNumber (the GTN of the posting written first),
// HotelCustomerNumber (the folio's hotel when none was sent), Pieces and Price as
// posted.
//
// The correction and posting procedures that come later keep these invariants:
// balanced (GTN, folio), one live shown line per (GTN, folio), marks instead of
// deleted rows, and copies that keep their columns.

#include "folio/procedures/Postering.h"

#include "folio/procedures/FindFolioNumber.h"

#include "core/OrvantaException.h"
#include "data/SqlParams.h"
#include "folio/store/AccountKL.h"
#include "folio/store/CurrencyRateFX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace {

const QString kPostering = QStringLiteral("Postering");
const QString kPostMoveDelete = QStringLiteral("PostMoveDeleteTransaction");
// The hotel's VAT rates by the slot an account names.
constexpr TSetting kVatSlots[] = {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5};

// TransactionTransactionXtab.RelationType of each kind of link.
enum TLinkType { ltMove = 1, ltPartialMove = 2, ltSplitPart = 3, ltTransfer = 4 };

const QString kReadWare = QStringLiteral(
    "/*Postering.ReadWare*/SELECT W.WareName, W.ResultAccountNumber, G.Payment AS GroupKind, W.CountryNumber,"
    " W.BalanceAccountNumber FROM Ware W LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE W.WareNumber = :pWare");
const QString kReadAccount = QStringLiteral(
    "/*Postering.ReadAccount*/SELECT AccountType, VatAccountNumber, VATValueNumber FROM Accounts"
    " WHERE AccountNumber = :pAccount");
const QString kDebtorAccount = QStringLiteral(
    "/*Postering.DebtorAccount*/SELECT MIN(AccountNumber) FROM Accounts WHERE AccountType = :pType"
    " AND COALESCE(MarkAsDeleted, '') IN ('', '0')");
const QString kReadFolio = QStringLiteral(
    "/*Postering.ReadFolio*/SELECT FolioNumber, HotelCustomerNumber FROM Folios WHERE FolioNumber = :pFolio");
const QString kReadLine = QStringLiteral(
    "/*Postering.ReadLine*/SELECT GlobalTransactionNumber, FolioNumber, MovedDeleted, OriginalGlobalTransactionNumber"
    " FROM Transactions WHERE TransactionNumber = :pTransaction");
// The live shown lines of a split group in a folio, the group's first line first.
const QString kGroupLines = QStringLiteral(
    "/*Postering.GroupLines*/SELECT TransactionNumber, GlobalTransactionNumber, Debit, PriceOverwrite, Pieces"
    " FROM Transactions WHERE OriginalGlobalTransactionNumber = :pOGTN AND FolioNumber = :pFolio"
    " AND ShowOnBillFlag = 1 AND MovedDeleted = 0 ORDER BY TransactionNumber");
const QString kInsertLink = QStringLiteral(
    "/*Postering.Link*/INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2,"
    " RelationType) VALUES (:pFrom, :pTo, :pType)");
const QString kInsertCashDesk = QStringLiteral(
    "/*Postering.CashDesk*/INSERT INTO TransactionsRelation (FK_CashBox, FK_TransactionNumber)"
    " VALUES (:pCashBox, :pTransaction)");

[[noreturn]] void Refuse(const QString& AProcedure, const QString& AText)
{
    throw EOrvantaException(AProcedure, QString(), AProcedure + QStringLiteral(": ") + AText);
}

int IntParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& p = AParams.ParamByName(AName);
    return p.IsNull() ? 0 : p.AsInteger();
}

bool BoolParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& p = AParams.ParamByName(AName);
    return !p.IsNull() && p.AsBoolean();
}

TCurrency MoneyParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& p = AParams.ParamByName(AName);
    return p.IsNull() ? TCurrency() : p.AsCurrency();
}

QVariant Scalar(TDbState& AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

void Execute(TDbState& AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

TSqlParams Params(const QString& AName, const QVariant& AValue)
{
    TSqlParams params;
    params.Set(AName, AValue);
    return params;
}

int Sign(std::int64_t AValue) { return AValue < 0 ? -1 : 1; }

// AValue x ANumerator / ADenominator in ten-thousandths, an exact half away from
// zero.
std::int64_t Scaled(std::int64_t AValue, std::int64_t ANumerator, std::int64_t ADenominator)
{
    const __int128 product = __int128(AValue) * ANumerator;
    __int128 quotient = product / ADenominator;
    const __int128 remainder = product % ADenominator;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= (ADenominator < 0 ? -__int128(ADenominator) : __int128(ADenominator)))
        quotient += ((product < 0) != (ADenominator < 0)) ? -1 : 1;
    return static_cast<std::int64_t>(quotient);
}

struct TWare {
    int Number = 0;
    QString Name;
    int ResultAccount = 0;
    int GroupKind = 0;
    int CountryNumber = 0;
    int BalanceAccount = 0;
};

struct TAccount {
    int Number = 0;
    int VatAccount = 0;
    int VatSlot = 0;
};

// A line to write and the values every line of its posting carries.
using TLine = TTransactionLine;
using TCommon = TPostingValues;

// A line read back with the values of its posting.
struct TRead {
    int Number = 0;
    TCommon Common;
    TLine Line;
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

class TWriter {
public:
    explicit TWriter(TDbState& AState, const QString& AProcedure) : FState(AState), FProcedure(AProcedure), FLines(AState) {}

    int Write(const TCommon& c, const TLine& l)
    {
        const int number = FLines.Write(c, l);
        if (number <= 0)
            Refuse(FProcedure, QStringLiteral("the line of folio %1 got no transaction number").arg(l.Folio));
        FPostings.insert({c.GTN, l.Folio});
        if (l.Shown)
            FShown.push_back(number);
        return number;
    }

    // The shown lines written so far, in order.
    const std::vector<int>& Shown() const { return FShown; }

    // Every posting written balances in each folio (its debits equal its credits
    // exactly) and has at most one live shown line there.
    void CheckBalances()
    {
        for (const auto& [gtn, folio] : FPostings) {
            const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(FState, gtn, folio);
            if (sums.Debit != sums.Credit)
                Refuse(FProcedure, QStringLiteral("posting %1 does not balance in folio %2: debit %3, credit %4")
                                       .arg(gtn)
                                       .arg(folio)
                                       .arg(sums.Debit.ToString(), sums.Credit.ToString()));
            if (sums.LiveShown > 1)
                Refuse(FProcedure, QStringLiteral("posting %1 has lines in folio %2 already").arg(gtn).arg(folio));
        }
    }

private:
    TDbState& FState;
    QString FProcedure;
    TTransactionLineWriter FLines;
    std::set<std::pair<int, int>> FPostings;
    std::vector<int> FShown;
};

class TPostingModel {
public:
    TPostingModel(TDbState& AState, const QString& AProcedure) : FState(AState), FProcedure(AProcedure), FWriter(AState, AProcedure) {}

    // The rows of a statement with one number parameter, opened on the state.
    std::unique_ptr<TBaseQuery> Read(const QString& ASql, const QString& AParam, int AValue)
    {
        auto q = std::make_unique<TBaseQuery>(&FState);
        q->SetCommand(ASql);
        q->CommandParams().Set(AParam, AValue);
        q->Open();
        return q;
    }

    TWare Ware(int ANumber)
    {
        const std::unique_ptr<TBaseQuery> row = Read(kReadWare, QStringLiteral("pWare"), ANumber);
        TBaseQuery& q = *row;
        if (ANumber <= 0 || q.IsEmpty())
            Refuse(FProcedure, QStringLiteral("the ware %1 does not exist").arg(ANumber));
        TWare w;
        w.Number = ANumber;
        w.Name = q.FieldValue(0).toString();
        w.ResultAccount = q.FieldValue(1).toInt();
        w.GroupKind = q.FieldValue(2).toInt();
        w.CountryNumber = q.FieldValue(3).toInt();
        w.BalanceAccount = q.FieldValue(4).toInt();
        return w;
    }

    TAccount Account(int ANumber, const TWare& AWare)
    {
        const std::unique_ptr<TBaseQuery> row = Read(kReadAccount, QStringLiteral("pAccount"), ANumber);
        TBaseQuery& q = *row;
        if (ANumber <= 0 || q.IsEmpty())
            Refuse(FProcedure, QStringLiteral("the ware %1 has no ledger account (account %2)").arg(AWare.Number).arg(ANumber));
        return {ANumber, q.FieldValue(1).toInt(), q.FieldValue(2).toInt()};
    }

    int DebtorAccount()
    {
        if (FDebtor == 0) {
            FDebtor = Scalar(FState, kDebtorAccount, Params(QStringLiteral("pType"), int(atDebitor))).toInt();
            if (FDebtor <= 0)
                Refuse(FProcedure, QStringLiteral("the ledger has no debtor account (account type 5)"));
        }
        return FDebtor;
    }

    // The hotel of an existing folio; refused when the folio does not exist.
    int FolioHotel(int AFolio)
    {
        const std::unique_ptr<TBaseQuery> row = Read(kReadFolio, QStringLiteral("pFolio"), AFolio);
        TBaseQuery& q = *row;
        if (AFolio <= 0 || q.IsEmpty())
            Refuse(FProcedure, QStringLiteral("the folio %1 does not exist").arg(AFolio));
        return q.FieldValue(1).toInt();
    }

    // The folio of a line posted on a reservation guest (folio 0): the placement
    // rule's folio, made with the address number when the guest has none.
    int GuestFolio(int AReference, int AGuest, int AWare, int AHotel, int AAddressNumber)
    {
        TFolioPlace place;
        place.ReferenceNumber = AReference;
        place.GuestNumber = AGuest;
        place.WareNumber = AWare;
        place.CreateNewFolioIfNotExists = true;
        place.FirstAddressNumber = AAddressNumber;
        place.HotelCustomerNumber = AHotel;
        const int folio = FindFolioNumber(FState, place);
        if (folio <= 0)
            Refuse(FProcedure, QStringLiteral("reservation %1 guest %2 has no folio and no address number "
                                              "was given for a new one")
                                   .arg(AReference)
                                   .arg(AGuest));
        return folio;
    }

    // The destination of a transfer to a reservation guest: the guest's one folio
    // whose address is of the type asked for (any type for 0).
    int TransferFolio(int AReference, int AGuest, int AAddressType)
    {
        TFolioPlace place;
        place.ReferenceNumber = AReference;
        place.GuestNumber = AGuest;
        place.AddressType = AAddressType;
        place.Unique = true;
        const int folio = FindFolioNumber(FState, place);
        if (folio <= 0)
            Refuse(FProcedure, QStringLiteral("reservation %1 guest %2 has no single folio of address type %3; the"
                                              " transfer needs its destination folio")
                                   .arg(AReference)
                                   .arg(AGuest)
                                   .arg(AAddressType));
        return folio;
    }

    // Refused when a number the caller reserved for new postings is in use.
    void CheckUnused(int AGTN)
    {
        if (AGTN <= 0 || TTransactionFX(&FState).GTNExists(AGTN))
            Refuse(FProcedure, QStringLiteral("the global transaction number %1 is in use or no number").arg(AGTN));
    }

    void Link(int AFrom, int ATo, TLinkType AType)
    {
        TSqlParams params;
        params.Set(QStringLiteral("pFrom"), AFrom);
        params.Set(QStringLiteral("pTo"), ATo);
        params.Set(QStringLiteral("pType"), int(AType));
        Execute(FState, kInsertLink, params);
    }

    void TieToCashDesk(int ACashDesk, int ATransactionNumber)
    {
        TSqlParams params;
        params.Set(QStringLiteral("pCashBox"), ACashDesk);
        params.Set(QStringLiteral("pTransaction"), ATransactionNumber);
        Execute(FState, kInsertCashDesk, params);
    }

    // The lines of a new posting of gross in one folio; gives the shown line's
    // number. AShownLast writes the shown line after its counter-lines.
    int PostLines(const TCommon& ACommon, int AFolio, const TWare& AWare, const TWare& AAccounts, int APayment,
                  int APieces, TCurrency AGross, bool ADiscount, bool APostVAT, int AMovedFolioNr, bool AShownLast,
                  const QString& AText)
    {
        const bool plus = AGross >= TCurrency();
        const TCurrency amount = plus ? AGross : -AGross;
        TLine shown;
        shown.Folio = AFolio;
        shown.Pieces = APieces;
        shown.Payment = APayment;
        shown.Shown = true;
        shown.MovedFolioNr = AMovedFolioNr;
        shown.Text = AText.isEmpty() ? AWare.Name : AText;
        std::vector<TLine> counters;
        auto counter = [&](int account, bool debit, TCurrency value) {
            TLine line = shown;
            line.Shown = false;
            line.Account = account;
            line.Debit = debit;
            line.Amount = value;
            counters.push_back(line);
        };
        if (APayment == ptNotDefined) {
            const TAccount result = Account(AAccounts.ResultAccount, AAccounts);
            const bool shownDebit = ADiscount ? !plus : plus;
            shown.Account = DebtorAccount();
            shown.Debit = shownDebit;
            shown.Amount = amount;
            TCurrency rate;
            if (APostVAT && result.VatSlot >= 1 && result.VatSlot <= 5 && result.VatAccount > 0) {
                rate = TCurrency::FromDouble(THotelSetupTX::SettingFloat(kVatSlots[result.VatSlot - 1], ACommon.Hotel));
            }
            shown.VATValue = rate;
            const TCurrency net = rate == TCurrency() ? amount : SplitGross(amount, rate, 4).Net;
            counter(result.Number, !shownDebit, net);
            if (net != amount)
                counter(result.VatAccount, !shownDebit, amount - net);
        } else {
            // A wanted deposit is a demand, not money: it never touches the debtor.
            const TAccount account = Account(AAccounts.ResultAccount, AAccounts);
            if (APayment == ptWantedDeposit && AAccounts.BalanceAccount <= 0)
                Refuse(FProcedure, QStringLiteral("the wanted-deposit ware %1 has no balance account").arg(AAccounts.Number));
            const int against = APayment == ptWantedDeposit ? Account(AAccounts.BalanceAccount, AAccounts).Number
                                                            : DebtorAccount();
            shown.Account = account.Number;
            shown.Debit = plus;
            shown.Amount = amount;
            shown.VATValue = TCurrency();
            counter(against, !plus, amount);
        }
        int shownNumber = 0;
        if (!AShownLast)
            shownNumber = FWriter.Write(ACommon, shown);
        for (const TLine& line : counters)
            FWriter.Write(ACommon, line);
        if (AShownLast)
            shownNumber = FWriter.Write(ACommon, shown);
        return shownNumber;
    }

    // A transfer of gross from one folio to another: two lines in each, the two
    // shown lines linked.
    int PostTransfer(const TCommon& ACommon, int AFrom, int ATo, const TWare& AWare, int APieces, TCurrency AGross,
                     const QString& AText)
    {
        const TAccount account = Account(AWare.ResultAccount, AWare);
        const bool plus = AGross >= TCurrency();
        const TCurrency amount = plus ? AGross : -AGross;
        TLine line;
        line.Pieces = APieces;
        line.Payment = ptTransfer;
        line.Amount = amount;
        line.VATValue = TCurrency();
        line.Text = AText.isEmpty() ? AWare.Name : AText;
        auto write = [&](int folio, int acc, bool debit, bool shown) {
            TLine l = line;
            l.Folio = folio;
            l.Account = acc;
            l.Debit = debit;
            l.Shown = shown;
            return FWriter.Write(ACommon, l);
        };
        const int shown = write(AFrom, DebtorAccount(), !plus, true);
        write(AFrom, account.Number, plus, false);
        const int destination = write(ATo, DebtorAccount(), plus, true);
        write(ATo, account.Number, !plus, false);
        Link(shown, destination, ltTransfer);
        return shown;
    }

    struct TLiveLine {
        int GTN = 0;
        int Folio = 0;
        int OriginalGTN = 0;
    };
    // The posting a line belongs to; refused when the line is unknown or already
    // moved or deleted.
    TLiveLine LineOf(int ATransactionNumber)
    {
        const std::unique_ptr<TBaseQuery> row = Read(kReadLine, QStringLiteral("pTransaction"), ATransactionNumber);
        TBaseQuery& q = *row;
        if (q.IsEmpty())
            Refuse(FProcedure, QStringLiteral("the transaction %1 does not exist").arg(ATransactionNumber));
        if (q.FieldValue(2).toBool())
            Refuse(FProcedure, QStringLiteral("the transaction %1 is already moved or deleted").arg(ATransactionNumber));
        const int gtn = q.FieldValue(0).toInt();
        const int original = q.FieldValue(3).toInt();
        return {gtn, q.FieldValue(1).toInt(), original > 0 ? original : gtn};
    }

    // The live lines of a posting in a folio with every column the copies keep,
    // as the user writes them now; the shown line first, then the counter-lines
    // in the order they were written.
    std::vector<TRead> ReadLive(int AGTN, int AFolio, int AUser, const QDateTime& AWhen)
    {
        TTransactionFX lines(&FState);
        lines.SelectPostingLines(AGTN, AFolio);
        lines.Open();
        if (lines.IsEmpty())
            Refuse(FProcedure, QStringLiteral("posting %1 has no live lines in folio %2").arg(AGTN).arg(AFolio));
        std::vector<TRead> read;
        TTransactionsAccess& p = lines.Properties();
        const auto optional = [&](const char* AName, int AValue) { return lines.IsNull(QLatin1String(AName)) ? 0 : AValue; };
        for (lines.First(); !lines.Eof(); lines.Next()) {
            TRead r;
            r.Number = p.TransactionNumber();
            r.Common.GTN = AGTN;
            r.Common.OriginalGTN = p.OriginalGlobalTransactionNumber();
            r.Common.Hotel = optional("HotelCustomerNumber", p.HotelCustomerNumber());
            r.Common.Guest = optional("GuestNumber", p.GuestNumber());
            r.Common.Ware = p.WareNumber();
            r.Common.Currency = p.CurrencyNumber();
            r.Common.User = AUser;
            r.Common.Department = p.FK_DepartmentNumber();
            r.Common.When = AWhen.isValid() ? AWhen : QDateTime::currentDateTime();
            r.Common.Note = p.Note();
            r.Common.PaxAdult = optional("PAXadult", p.PAXadult());
            r.Common.PaxChild1 = optional("PAXchild1", p.PAXchild1());
            r.Common.PaxChild2 = optional("PAXchild2", p.PAXchild2());
            r.Common.ProductWareLink = optional("ProductWareLinkNumber", p.ProductWareLinkNumber());
            r.Common.DepositFollowup = optional("DepositfollowupNumber", p.DepositfollowupNumber());
            r.Common.AutoReceived = p.AutoReceivedPayment();
            r.Common.ChargedWithCard = p.ChargedWithCard();
            if (!lines.IsNull(QStringLiteral("OriginalDate")))
                r.Common.OriginalDate = p.OriginalDate();
            r.Common.Product = optional("ProductNumber", p.ProductNumber());
            r.Common.Package = optional("PackageNumber", p.PackageNumber());
            r.Common.ArrangementLine = optional("FK_ArrangementLineNumber", p.FK_ArrangementLineNumber());
            if (!lines.IsNull(QStringLiteral("ExchangeRateOverwrite")))
                r.Common.ExchangeRate = p.ExchangeRateOverwrite();
            r.Line.Folio = AFolio;
            r.Line.Account = p.AccountNumber();
            r.Line.Debit = p.Debit();
            r.Line.Amount = lines.GetAsCurrency(QStringLiteral("PriceOverwrite"));
            r.Line.Pieces = p.Pieces();
            r.Line.Payment = p.Payment();
            r.Line.Shown = p.ShowOnBillFlag();
            if (!lines.IsNull(QStringLiteral("VATValue")))
                r.Line.VATValue = p.VATValue();
            r.Line.Text = p.TextOverwrite();
            read.push_back(r);
        }
        lines.Close();
        std::stable_partition(read.begin(), read.end(), [](const TRead& r) { return r.Line.Shown; });
        return read;
    }

    // Reverses the live lines of a posting in its folio (a deletion, AToFolio 0)
    // or moves them to AToFolio; gives the number of the shown line written in
    // the destination (moves) or of the shown mirror (deletions).
    int MoveOrDelete(int AGTN, int AFolio, int AToFolio, int AUser, const QDateTime& AWhen)
    {
        const std::vector<TRead> read = ReadLive(AGTN, AFolio, AUser, AWhen);
        TTransactionFX(&FState).MarkPostingMovedDeleted(AGTN, AFolio, AToFolio);
        int shownNumber = 0;
        for (const TRead& r : read) {
            TLine mirror = r.Line;
            mirror.Debit = !mirror.Debit;
            mirror.Pieces = -mirror.Pieces;
            mirror.MovedDeleted = true;
            mirror.MovedFolioNr = AToFolio;
            const int number = FWriter.Write(r.Common, mirror);
            if (AToFolio <= 0 && mirror.Shown && shownNumber == 0)
                shownNumber = number;
        }
        if (AToFolio > 0) {
            for (const TRead& r : read) {
                TLine copy = r.Line;
                copy.Folio = AToFolio;
                copy.MovedFolioNr = AFolio;
                const int number = FWriter.Write(r.Common, copy);
                if (copy.Shown && shownNumber == 0)
                    shownNumber = number;
            }
            if (read.front().Line.Shown)
                Link(read.front().Number, shownNumber, ltMove);
        }
        return shownNumber;
    }

    // The split group of a line in its folio: the lines a part is cut from and
    // what remains of them.
    TGroup Group(int ATransactionNumber, int AUser, const QDateTime& AWhen)
    {
        const TLiveLine line = LineOf(ATransactionNumber);
        TGroup g;
        g.Folio = line.Folio;
        g.OriginalGTN = line.OriginalGTN;
        TBaseQuery q(&FState);
        q.SetCommand(kGroupLines);
        q.CommandParams().Set(QStringLiteral("pOGTN"), line.OriginalGTN);
        q.CommandParams().Set(QStringLiteral("pFolio"), line.Folio);
        q.Open();
        if (q.IsEmpty())
            Refuse(FProcedure, QStringLiteral("the transaction %1 has no live shown line").arg(ATransactionNumber));
        const bool firstDebit = q.FieldValue(2).toBool();
        const int firstGTN = q.FieldValue(1).toInt();
        for (; !q.Eof(); q.Next()) {
            const TCurrency amount = TCurrency::VarToCurrencyDef(q.FieldValue(3), TCurrency());
            g.Rest += q.FieldValue(2).toBool() == firstDebit ? amount : -amount;
            g.RestPieces += q.FieldValue(4).toInt();
        }
        q.Close();
        g.Lines = ReadLive(firstGTN, line.Folio, AUser, AWhen);
        if (!g.Shown().Line.Shown)
            Refuse(FProcedure, QStringLiteral("posting %1 has no shown line in folio %2").arg(firstGTN).arg(line.Folio));
        if (g.Shown().Line.Payment == ptTransfer)
            Refuse(FProcedure, QStringLiteral("the transfer %1 is moved and deleted whole only").arg(ATransactionNumber));
        return g;
    }

    // Writes a part of AAmount and APieces of a group: the reduction in its folio
    // under AGTN and, with a destination, the new line there under AGTN + 1. Gives
    // the reduction's shown line and the new one (0 without a destination).
    std::pair<int, int> WritePart(const TGroup& AGroup, TCurrency AAmount, int APieces, int AGTN, int AToFolio,
                                  TLinkType ALinkType)
    {
        if (AAmount < TCurrency() || AAmount > AGroup.Rest || (AAmount == TCurrency() && APieces == 0))
            Refuse(FProcedure, QStringLiteral("%1 cannot be taken from the line %2, of which %3 remains")
                                   .arg(AAmount.ToString())
                                   .arg(AGroup.Shown().Number)
                                   .arg(AGroup.Rest.ToString()));
        // The shown line takes the amount, each counter-line its share of it and
        // the largest counter-line the rest, so the part balances exactly.
        const std::int64_t whole = AGroup.Shown().Line.Amount.Units();
        std::vector<TCurrency> shares(AGroup.Lines.size());
        shares[0] = AAmount;
        std::size_t largest = 0;
        TCurrency others;
        for (std::size_t i = 1; i < AGroup.Lines.size(); ++i) {
            const std::int64_t line = AGroup.Lines[i].Line.Amount.Units();
            shares[i] = TCurrency::FromUnits(whole == 0 ? 0 : Scaled(line, AAmount.Units(), whole));
            if (largest == 0 || line > AGroup.Lines[largest].Line.Amount.Units())
                largest = i;
        }
        for (std::size_t i = 1; i < shares.size(); ++i)
            if (i != largest)
                others += shares[i];
        if (largest > 0)
            shares[largest] = AAmount - others;

        auto write = [&](std::size_t i, int folio, int gtn, bool turned, int pieces, int movedFolioNr) {
            const TRead& r = AGroup.Lines[i];
            TCommon common = r.Common;
            common.GTN = gtn;
            common.OriginalGTN = AGroup.OriginalGTN;
            TLine line = r.Line;
            line.Folio = folio;
            line.Debit = turned ? !line.Debit : line.Debit;
            line.Amount = shares[i];
            line.Pieces = pieces;
            line.MovedDeleted = false;
            line.MovedFolioNr = movedFolioNr;
            return FWriter.Write(common, line);
        };
        const int moved = AToFolio > 0 ? AToFolio : 0;
        for (std::size_t i = 1; i < AGroup.Lines.size(); ++i)
            write(i, AGroup.Folio, AGTN, true, -APieces, moved);
        const int reduction = write(0, AGroup.Folio, AGTN, true, -APieces, moved);
        if (AToFolio <= 0)
            return {reduction, 0};
        const int added = write(0, AToFolio, AGTN + 1, false, APieces, AGroup.Folio);
        for (std::size_t i = 1; i < AGroup.Lines.size(); ++i)
            write(i, AToFolio, AGTN + 1, false, APieces, AGroup.Folio);
        Link(AGroup.Shown().Number, added, ALinkType);
        return {reduction, added};
    }

    void CheckBalances() { FWriter.CheckBalances(); }
    const std::vector<int>& ShownWritten() const { return FWriter.Shown(); }

private:
    TDbState& FState;
    QString FProcedure;
    TWriter FWriter;
    int FDebtor = 0;
};

// A part of a line asked for by pieces and/or an amount: pieces at the line's unit
// price, an amount as one piece, both as pieces at that price. Pieces and
// amount are given as numbers; their direction is the line's.
std::pair<TCurrency, int> AskedPart(const TGroup& AGroup, int APieces, TCurrency APrice, const QString& AProcedure)
{
    const TRead& shown = AGroup.Shown();
    const int direction = Sign(shown.Line.Pieces);
    const int pieces = APieces < 0 ? -APieces : APieces;
    const TCurrency price = APrice < TCurrency() ? -APrice : APrice;
    if (pieces == 0)
        return {price, direction};
    if (price != TCurrency())
        return {price * pieces, direction * pieces};
    if (shown.Line.Pieces == 0)
        Refuse(AProcedure, QStringLiteral("the line %1 has no pieces to take").arg(shown.Number));
    const std::int64_t whole = shown.Line.Amount.Units();
    return {TCurrency::FromUnits(Scaled(whole, pieces, shown.Line.Pieces < 0 ? -shown.Line.Pieces : shown.Line.Pieces)),
            direction * pieces};
}

// The part of 1/n of what remains of a line: whole pieces when the remaining
// pieces divide by n, else the amount cut to 2 decimals as one piece; n = 1 takes
// the rest.
std::pair<TCurrency, int> SplitPart(const TGroup& AGroup, int ACount)
{
    const int direction = Sign(AGroup.Shown().Line.Pieces);
    const int restPieces = AGroup.RestPieces;
    if (ACount == 1)
        return {AGroup.Rest, restPieces != 0 && Sign(restPieces) == direction ? restPieces : direction};
    const std::int64_t rest = AGroup.Rest.Units();
    if (restPieces != 0 && restPieces % ACount == 0) {
        const int pieces = restPieces / ACount;
        if ((__int128(rest) * pieces) % restPieces == 0)
            return {TCurrency::FromUnits(static_cast<std::int64_t>(__int128(rest) * pieces / restPieces)), pieces};
    }
    constexpr std::int64_t cent = TCurrency::Scale / 100;
    return {TCurrency::FromUnits(rest / ACount / cent * cent), direction};
}

QDateTime TimeParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& p = AParams.ParamByName(AName);
    const QDateTime when = p.IsNull() ? QDateTime() : p.Value.toDateTime();
    return when.isValid() ? when : QDateTime::currentDateTime();
}

// The transaction numbers of a comma list: whole numbers only.
std::vector<int> TransactionNumbers(const QString& AList)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d{1,9}\\s*$"));
    std::vector<int> numbers;
    if (AList.trimmed().isEmpty())
        Refuse(kPostMoveDelete, QStringLiteral("no transaction numbers were given"));
    for (const QString& piece : AList.split(QLatin1Char(','))) {
        if (!whole.match(piece).hasMatch())
            Refuse(kPostMoveDelete, QStringLiteral("'%1' is no transaction number").arg(piece.trimmed().left(20)));
        numbers.push_back(piece.trimmed().toInt());
    }
    return numbers;
}

} // namespace

int Postering(TDbState& AState, TProcParams& AParams)
{
    TPostingModel model(AState, kPostering);
    const int pieces = IntParam(AParams, QStringLiteral("Pieces"));
    const TCurrency price = MoneyParam(AParams, QStringLiteral("Price"));
    const int payment = IntParam(AParams, QStringLiteral("Payment"));
    const int movedTo = IntParam(AParams, QStringLiteral("MovedFolioNumber"));
    const int movedLine = IntParam(AParams, QStringLiteral("MovedTransactionNumber"));
    const int firstGTN = IntParam(AParams, QStringLiteral("FirstGlobaltransactionNumber"));
    const bool correction = BoolParam(AParams, QStringLiteral("Correction"));
    const QDateTime when = TimeParam(AParams, QStringLiteral("PostForDatetime"));
    const int user = IntParam(AParams, QStringLiteral("UserIDNumber"));
    if (payment < ptNotDefined || payment > ptBonus)
        Refuse(kPostering, QStringLiteral("%1 is no payment type").arg(payment));

    int shown = 0;
    int reduction = 0;
    int gtn = IntParam(AParams, QStringLiteral("GlobalTransactionNumber"));
    int hotel = IntParam(AParams, QStringLiteral("HotelCustomerNumber"));

    if ((correction && movedLine > 0) || (movedTo > 0 && firstGTN <= 0)) {
        // A whole correction or move of the posting the line belongs to.
        const TPostingModel::TLiveLine line = model.LineOf(movedLine);
        if (movedTo > 0 && !correction) {
            model.FolioHotel(movedTo);
            if (movedTo == line.Folio)
                Refuse(kPostering, QStringLiteral("the line %1 is in folio %2 already").arg(movedLine).arg(movedTo));
        }
        gtn = line.GTN;
        if (hotel <= 0)
            hotel = model.FolioHotel(line.Folio);
        shown = model.MoveOrDelete(line.GTN, line.Folio, correction ? 0 : movedTo, user, when);
    } else if (movedTo > 0 && movedLine > 0) {
        // A partial move of a line: a part of it under the two numbers reserved.
        model.CheckUnused(firstGTN);
        model.CheckUnused(firstGTN + 1);
        model.FolioHotel(movedTo);
        const TGroup group = model.Group(movedLine, user, when);
        const int folio = IntParam(AParams, QStringLiteral("FolioNumber"));
        if ((folio > 0 && folio != group.Folio) || movedTo == group.Folio)
            Refuse(kPostering, QStringLiteral("the line %1 of folio %2 cannot move from folio %3 to folio %4")
                                   .arg(movedLine)
                                   .arg(group.Folio)
                                   .arg(folio)
                                   .arg(movedTo));
        const auto [amount, partPieces] = AskedPart(group, pieces, price, kPostering);
        std::tie(reduction, shown) = model.WritePart(group, amount, partPieces, firstGTN, movedTo, ltPartialMove);
        gtn = firstGTN;
        if (hotel <= 0)
            hotel = model.FolioHotel(group.Folio);
    } else {
        TCommon common;
        common.User = user;
        common.Department = IntParam(AParams, QStringLiteral("FK_DepartmentNumber"));
        common.When = when;
        common.Note = AParams.ParamByName(QStringLiteral("Note")).AsString();
        common.PaxAdult = IntParam(AParams, QStringLiteral("PaxAdult"));
        common.PaxChild1 = IntParam(AParams, QStringLiteral("PaxChild1"));
        common.PaxChild2 = IntParam(AParams, QStringLiteral("PaxChild2"));
        common.ProductWareLink = IntParam(AParams, QStringLiteral("ProductWareLinkNumber"));
        common.DepositFollowup = IntParam(AParams, QStringLiteral("DepositFollowupNumber"));
        common.AutoReceived = BoolParam(AParams, QStringLiteral("AutoReceivedPayment"));
        common.ChargedWithCard = BoolParam(AParams, QStringLiteral("ChargedWithCard"));
        common.Guest = IntParam(AParams, QStringLiteral("PostOnGuestNumber"));

        const TWare ware = model.Ware(IntParam(AParams, QStringLiteral("WareNumber")));
        const int accountsFrom = IntParam(AParams, QStringLiteral("TakeAccountsFromWareNumber"));
        const TWare accounts = accountsFrom > 0 ? model.Ware(accountsFrom) : ware;
        common.Ware = ware.Number;
        common.Currency = ware.CountryNumber;
        if (payment == ptCurrency) {
            // The rate of 100 units of the ware's currency, given or in force.
            const TProcParam& given = AParams.ParamByName(QStringLiteral("ExchangeRateOverwrite"));
            bool found = false;
            common.ExchangeRate = given.IsNull() || given.AsCurrency() <= TCurrency()
                                      ? TCurrencyRateFX::GetCurrencyRate(ware.CountryNumber, when, found, false).ToDouble()
                                      : given.AsCurrency().ToDouble();
        }

        // The folio posted on.
        int folio = IntParam(AParams, QStringLiteral("FolioNumber"));
        if (folio < 1) {
            const int reference = IntParam(AParams, QStringLiteral("PostOnReferenceNumber"));
            if (reference <= 0 || common.Guest < 0)
                Refuse(kPostering, QStringLiteral("a line without a folio needs a reservation and guest"));
            folio = model.GuestFolio(reference, common.Guest, ware.Number, hotel,
                                     IntParam(AParams, QStringLiteral("FirstAddressNumber")));
        }
        const int folioHotel = model.FolioHotel(folio);
        if (hotel <= 0)
            hotel = folioHotel;
        common.Hotel = hotel;

        const TCurrency gross = price * pieces;
        const QString text = AParams.ParamByName(QStringLiteral("WareTextOverWrite")).AsString().trimmed();
        const bool discount = BoolParam(AParams, QStringLiteral("PostDiscount")) || ware.GroupKind == wgtProvision;
        const bool postVAT = AParams.ParamByName(QStringLiteral("PostVAT")).IsNull() || BoolParam(AParams, QStringLiteral("PostVAT"));

        if (movedTo > 0) {
            // A partial move without its line: the reduction here under the first
            // number, the line in the destination under the next.
            model.CheckUnused(firstGTN);
            model.CheckUnused(firstGTN + 1);
            model.FolioHotel(movedTo);
            if (movedTo == folio)
                Refuse(kPostering, QStringLiteral("a line cannot be moved to its own folio %1").arg(folio));
            common.GTN = firstGTN;
            reduction = model.PostLines(common, folio, ware, accounts, payment, pieces, gross, discount, postVAT,
                                        movedTo, true, text);
            common.GTN = firstGTN + 1;
            shown = model.PostLines(common, movedTo, ware, accounts, payment, -pieces, -gross, discount, postVAT,
                                    folio, false, text);
            gtn = firstGTN;
        } else {
            if (gtn <= 0)
                Refuse(kPostering, QStringLiteral("no global transaction number was given"));
            common.GTN = gtn;
            if (payment == ptTransfer) {
                int to = IntParam(AParams, QStringLiteral("TransferToFolioNumber"));
                if (to <= 0 && IntParam(AParams, QStringLiteral("TransferToReferenceNumber")) > 0)
                    to = model.TransferFolio(IntParam(AParams, QStringLiteral("TransferToReferenceNumber")),
                                             IntParam(AParams, QStringLiteral("TransferToGuestNumber")),
                                             IntParam(AParams, QStringLiteral("TransferToAddressTypeNumber")));
                model.FolioHotel(to);
                if (to == folio)
                    Refuse(kPostering, QStringLiteral("a transfer needs another folio than %1").arg(folio));
                shown = model.PostTransfer(common, folio, to, ware, pieces, gross, text);
            } else {
                shown = model.PostLines(common, folio, ware, accounts, payment, pieces, gross, discount, postVAT, 0,
                                        false, text);
            }
        }
    }
    model.CheckBalances();
    const int cashDesk = IntParam(AParams, QStringLiteral("ACashDesk"));
    if (cashDesk > 0 && shown > 0)
        model.TieToCashDesk(cashDesk, shown);
    AParams.ParamByName(QStringLiteral("TransNrShowOnBillOnAdd")).Value = shown;
    if (reduction > 0)
        AParams.ParamByName(QStringLiteral("TransNrReductionOnAdd")).Value = reduction;
    AParams.ParamByName(QStringLiteral("GlobalTransactionNumber")).Value = gtn;
    AParams.ParamByName(QStringLiteral("HotelCustomerNumber")).Value = hotel;
    AParams.ParamByName(QStringLiteral("Pieces")).Value = pieces;
    AParams.ParamByName(QStringLiteral("Price")).Value = QVariant::fromValue(price);
    return 0;
}

int PostMoveDeleteTransaction(TDbState& AState, TProcParams& AParams)
{
    const std::vector<int> numbers = TransactionNumbers(AParams.ParamByName(QStringLiteral("ATransactionNumberStr")).AsString());
    const int user = IntParam(AParams, QStringLiteral("AUserIdNumber"));
    const int movedTo = std::max(IntParam(AParams, QStringLiteral("AMovedFolioNumber")), 0);
    const int reductionPieces = IntParam(AParams, QStringLiteral("AReductionPcs"));
    const TCurrency reductionPrice = MoneyParam(AParams, QStringLiteral("AReductionPrice"));
    const int splitCount = IntParam(AParams, QStringLiteral("ASplitCount"));
    const QDateTime when = QDateTime::currentDateTime();
    TPostingModel model(AState, kPostMoveDelete);
    if (movedTo > 0)
        model.FolioHotel(movedTo);

    if (reductionPieces != 0 || reductionPrice != TCurrency() || splitCount >= 1) {
        if (splitCount >= 1 && (movedTo <= 0 || reductionPieces != 0 || reductionPrice != TCurrency()))
            Refuse(kPostMoveDelete, QStringLiteral("a split needs a destination folio and takes no pieces or amount"));
        // One part per split group; every line is checked before anything is
        // written.
        std::vector<TGroup> groups;
        std::set<std::pair<int, int>> seen;
        for (int number : numbers) {
            TGroup group = model.Group(number, user, when);
            if (movedTo == group.Folio)
                Refuse(kPostMoveDelete, QStringLiteral("the line %1 is in folio %2 already").arg(number).arg(movedTo));
            if (seen.insert({group.OriginalGTN, group.Folio}).second)
                groups.push_back(std::move(group));
        }
        const int perPart = movedTo > 0 ? 2 : 1;
        const int first = TIdentityFX::GetNext(idtGlobalTransaction, int(groups.size()) * perPart, -1, -1, when, nullptr);
        for (int i = 0; i < int(groups.size()) * perPart; ++i)
            model.CheckUnused(first + i);
        int gtn = first;
        for (const TGroup& group : groups) {
            const auto [amount, pieces] = splitCount >= 1 ? SplitPart(group, splitCount)
                                                          : AskedPart(group, reductionPieces, reductionPrice, kPostMoveDelete);
            model.WritePart(group, amount, pieces, gtn, movedTo, splitCount >= 1 ? ltSplitPart : ltPartialMove);
            gtn += perPart;
        }
    } else {
        // Several lines of one posting move or go once, with their posting.
        std::vector<TPostingModel::TLiveLine> postings;
        std::set<std::pair<int, int>> seen;
        for (int number : numbers) {
            const TPostingModel::TLiveLine line = model.LineOf(number);
            if (movedTo == line.Folio)
                Refuse(kPostMoveDelete, QStringLiteral("the line %1 is in folio %2 already").arg(number).arg(movedTo));
            if (seen.insert({line.GTN, line.Folio}).second)
                postings.push_back(line);
        }
        for (const TPostingModel::TLiveLine& line : postings)
            model.MoveOrDelete(line.GTN, line.Folio, movedTo, user, when);
    }
    model.CheckBalances();
    const int cashDesk = IntParam(AParams, QStringLiteral("ACashDesk1"));
    if (cashDesk > 0)
        for (int shown : model.ShownWritten())
            model.TieToCashDesk(cashDesk, shown);
    return 0;
}

void RegisterPostingProcedures()
{
    auto in = [](const char* name, TFieldType type) { return TProcParam{QString::fromLatin1(name), type, ptInput, {}}; };
    auto inOut = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInputOutput, {}};
    };
    auto out = [](const char* name, TFieldType type) { return TProcParam{QString::fromLatin1(name), type, ptOutput, {}}; };
    TStoredProcRegistry::Register(
        kPostering,
        {in("PostForDatetime", ftTimeStamp), in("UserIDNumber", ftInteger), in("FolioNumber", ftInteger),
         in("WareTextOverWrite", ftString), inOut("Pieces", ftInteger), inOut("Price", ftBCD),
         in("CountryNumber", ftInteger), in("FK_DepartmentNumber", ftInteger), in("Payment", ftInteger),
         inOut("Correction", ftBoolean), inOut("MovedTransactionNumber", ftInteger), in("Note", ftString),
         in("PostDiscount", ftBoolean), in("PostVAT", ftBoolean), in("AutoReceivedPayment", ftBoolean),
         in("ChargedWithCard", ftBoolean), in("PostOnReferenceNumber", ftInteger), in("PostOnGuestNumber", ftInteger),
         in("RoomNumber", ftInteger), in("TransferToReferenceNumber", ftInteger),
         in("TransferToGuestNumber", ftInteger), in("TransferToFolioNumber", ftInteger),
         in("TransferToAddressTypeNumber", ftInteger), in("PaxAdult", ftInteger), in("PaxChild1", ftInteger),
         in("PaxChild2", ftInteger), in("MovedFolioNumber", ftInteger), in("WareNumber", ftInteger),
         in("DepositFollowupNumber", ftInteger), in("TakeAccountsFromWareNumber", ftInteger),
         in("FirstGlobaltransactionNumber", ftInteger), in("ProductWareLinkNumber", ftInteger),
         inOut("GlobalTransactionNumber", ftInteger), in("FirstAddressNumber", ftInteger),
         inOut("HotelCustomerNumber", ftInteger), in("AXPMSTransfer", ftBoolean),
         in("ADoNotGetNewGiftTokenId", ftBoolean), in("AMainTransactionNumber", ftInteger),
         in("ACashDesk", ftInteger), in("ExchangeRateOverwrite", ftBCD), out("TransNrShowOnBillOnAdd", ftInteger),
         out("TransNrReductionOnAdd", ftInteger)},
        &Postering);
    TStoredProcRegistry::Register(
        kPostMoveDelete,
        {in("ATransactionNumberStr", ftString), in("AUserIdNumber", ftInteger), in("AMovedFolioNumber", ftInteger),
         in("AHotelCustomerNumber", ftInteger), in("AReductionPrice", ftBCD), in("AReductionPcs", ftInteger),
         in("ASplitCount", ftInteger), in("ACashDesk1", ftInteger)},
        &PostMoveDeleteTransaction);
}
