/*
 * Supplies the steps from which a posting procedure is put together: look up the ware, its ledger
 * account, the debtor account and the folio, write a shown line with its counter-lines, and verify
 * the result. TPostingModel sends its lines through one TWriter, which remembers each pair of
 * posting number and folio, so CheckBalances has to run after the last line. Corrections start
 * from lines read back: MoveOrDelete mirrors a whole posting, while Group followed by WritePart
 * takes a share of one. Wares and accounts are sought in the model's own maps, then in a
 * per-thread store that lasts for one transaction, then in the database. A refusal raises and
 * undoes nothing itself; rows already written go when the surrounding transaction or savepoint is
 * rolled back.
 */
#include "folio/procedures/PostingModel.h"

#include "folio/procedures/FindFolioNumber.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "folio/store/AccountKL.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <algorithm>
#include <unordered_map>

namespace vendrix {

namespace PostingModel {

namespace {

// The hotel's VAT rates by the slot an account names.
constexpr TSetting kVatSlots[] = {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5};

// WareOfRow reads these columns by position, so their order must stay the same here and in the
// first six columns of kReadSale. The left join keeps a ware that has no group; its GroupKind then
// reads as 0.
const QString kReadWare = QStringLiteral(
    "/*TPostingModel.Ware*/SELECT W.WareName, W.ResultAccountNumber, G.Payment AS GroupKind, W.CountryNumber,"
    " W.BalanceAccountNumber, W.Payment FROM Ware W LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber "
    "WHERE W.WareNumber = :pWare");
// Account reads the VAT account and the VAT slot as columns 1 and 2, so a column added in front of
// them would shift both.
const QString kReadAccount = QStringLiteral(
    "/*TPostingModel.Account*/SELECT AccountType, VatAccountNumber, VATValueNumber FROM Accounts"
    " WHERE AccountNumber = :pAccount");
// MIN gives one row even when nothing matches, with NULL in it, which DebtorAccount turns into 0
// and refuses. An account counts as live when its mark is NULL, empty or '0'.
const QString kDebtorAccount = QStringLiteral(
    "/*TPostingModel.DebtorAccount*/SELECT MIN(AccountNumber) FROM Accounts WHERE AccountType = :pType"
    " AND COALESCE(MarkAsDeleted, '') IN ('', '0')");
const QString kReadFolio = QStringLiteral(
    "/*TPostingModel.FolioHotel*/SELECT FolioNumber, HotelCustomerNumber FROM Folios WHERE FolioNumber = :pFolio");
// A sale's reads in one: the ware with its result account, the debtor account
// and the folio (a row only when the ware exists).
const QString kReadSale = QStringLiteral(
    "/*TPostingModel.ReadSale*/SELECT W.WareName, W.ResultAccountNumber, G.Payment AS GroupKind, W.CountryNumber,"
    " W.BalanceAccountNumber, W.Payment, A.AccountNumber, A.VatAccountNumber, A.VATValueNumber,"
    " (SELECT MIN(D.AccountNumber) FROM Accounts D WHERE D.AccountType = :pType"
    " AND COALESCE(D.MarkAsDeleted, '') IN ('', '0')) AS Debtor, F.FolioNumber, F.HotelCustomerNumber"
    " FROM Ware W LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber"
    " LEFT JOIN Accounts A ON A.AccountNumber = W.ResultAccountNumber"
    " LEFT JOIN Folios F ON F.FolioNumber = :pFolio WHERE W.WareNumber = :pWare");
// Reads moved and deleted lines too, so that LineOf can tell an unknown line from one that is
// already moved or deleted.
const QString kReadLine = QStringLiteral(
    "/*TPostingModel.LineOf*/SELECT GlobalTransactionNumber, FolioNumber, MovedDeleted, OriginalGlobalTransactionNumber"
    " FROM Transactions WHERE TransactionNumber = :pTransaction");
// The live shown lines of a split group in a folio, the group's first line first.
const QString kGroupLines = QStringLiteral(
    "/*TPostingModel.Group*/SELECT TransactionNumber, GlobalTransactionNumber, Debit, PriceOverwrite, Pieces"
    " FROM Transactions WHERE OriginalGlobalTransactionNumber = :pOGTN AND FolioNumber = :pFolio"
    " AND ShowOnBillFlag = 1 AND MovedDeleted = 0 ORDER BY TransactionNumber");
const QString kInsertLink = QStringLiteral(
    "/*TPostingModel.Link*/INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2,"
    " RelationType) VALUES (:pFrom, :pTo, :pType)");
const QString kInsertCashDesk = QStringLiteral(
    "/*TPostingModel.TieToCashDesk*/INSERT INTO TransactionsRelation (FK_CashBox, FK_TransactionNumber)"
    " VALUES (:pCashBox, :pTransaction)");

} // namespace

// The lookups rely on this never returning: after a failed check they go straight on to read the
// row.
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

// Zero counts as positive, so the result is 1 or -1 and can be used as a factor without wiping out
// a value.
int Sign(std::int64_t AValue)
{
    return AValue < 0 ? -1 : 1;
}

// AValue x ANumerator / ADenominator in ten-thousandths, an exact half away from
// zero.
std::int64_t Scaled(std::int64_t AValue, std::int64_t ANumerator, std::int64_t ADenominator)
{
    // The product of two 64-bit values can exceed 64 bits, so it is formed in 128 bits before the
    // division. ADenominator must not be 0; WritePart tests for that before it calls.
    const __int128 product = __int128(AValue) * ANumerator;
    __int128 quotient = product / ADenominator;
    const __int128 remainder = product % ADenominator;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    // Division truncates toward zero, so one is added away from zero when twice the remainder
    // reaches the denominator. For 5 x 1 / 2 the quotient is 2 and the remainder 1, and 2 >= 2
    // gives 3; for -5 it gives -3. The sign comes from the operands, not from the quotient,
    // because -1 x 1 / 2 has the quotient 0 and must still become -1.
    if (twice >= (ADenominator < 0 ? -__int128(ADenominator) : __int128(ADenominator)))
        quotient += ((product < 0) != (ADenominator < 0)) ? -1 : 1;
    return static_cast<std::int64_t>(quotient);
}

// A value that does not convert to a valid time is treated like NULL and gives the current time.
QDateTime TimeParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& p = AParams.ParamByName(AName);
    const QDateTime when = p.IsNull() ? QDateTime() : p.Value.toDateTime();
    return when.isValid() ? when : QDateTime::currentDateTime();
}

// Only lines written through here are covered by CheckBalances. The set holds a posting once per
// folio however many lines it has, while Shown lists shown lines in writing order, including the
// moved-and-deleted mirrors of MoveOrDelete.
int TWriter::Write(const TCommon& AC, const TLine& AL)
{
    const int number = FLines.Write(AC, AL);
    if (number <= 0)
        Refuse(FProcedure, QStringLiteral("the line of folio %1 got no transaction number").arg(AL.Folio));
    FPostings.insert({AC.GTN, AL.Folio});
    if (AL.Shown)
        FShown.push_back(number);
    return number;
}

void TWriter::CheckBalances()
{
    // The sums are asked for by posting number and folio and not added up from the lines
    // remembered, so they must be taken when the posting is complete: between a shown line and its
    // counter-lines the two sides differ. The comparison is exact, without a tolerance for
    // rounding.
    for (const auto& [gtn, folio] : FPostings) {
        const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(FState, gtn, folio);
        if (sums.Debit != sums.Credit)
            Refuse(FProcedure, QStringLiteral("posting %1 does not balance in folio %2: debit %3, credit %4")
                                   .arg(gtn)
                                   .arg(folio)
                                   .arg(sums.Debit.ToString(), sums.Credit.ToString()));
        // No live shown line is accepted; only a second one in the same folio is refused.
        if (sums.LiveShown > 1)
            Refuse(FProcedure, QStringLiteral("posting %1 has lines in folio %2 already").arg(gtn).arg(folio));
    }
}

namespace {

// What a posting reads of the wares and the ledger (no posting writes either),
// kept for the unit of work it was read in: sales posted one after the other in
// one unit of work read each ware and account once. Outside a transaction
// nothing is kept. A state belongs to one thread, and so does this.
struct TUnitOfWorkReads {
    // Serial of the transaction in which the values below were read. Another serial makes them
    // stale.
    quint64 Transaction = 0;
    std::unordered_map<int, TWare> Wares;
    std::unordered_map<int, TAccount> Accounts;
    int Debtor = 0;
};

// Gives null outside a transaction, which callers must take as "read it yourself and keep
// nothing". Inside one, the first call with a new serial empties the store, so a ware changed
// between two transactions is read afresh.
TUnitOfWorkReads* UnitOfWorkReads(const TDbState& AState)
{
    thread_local TUnitOfWorkReads reads;
    if (!AState.InTransaction())
        return nullptr;
    if (reads.Transaction != AState.TransactionSerial()) {
        reads.Transaction = AState.TransactionSerial();
        reads.Wares.clear();
        reads.Accounts.clear();
        reads.Debtor = 0;
    }
    return &reads;
}

} // namespace

// The query is handed over open, and the caller must keep the pointer for as long as it reads
// fields from it.
std::unique_ptr<TBaseQuery> TPostingModel::Read(const QString& ASql, const QString& AParam, int AValue)
{
    auto q = std::make_unique<TBaseQuery>(&FState);
    q->SetCommand(ASql);
    q->CommandParams().Set(AParam, AValue);
    q->Open();
    return q;
}

namespace {

// The ware of a row whose first six columns are kReadWare's.
TWare WareOfRow(TBaseQuery& AQuery, int ANumber)
{
    // NULL columns turn into 0 or an empty name here, so a missing account number shows up later
    // as account 0, which Account refuses.
    TWare w;
    w.Number = ANumber;
    w.Name = AQuery.FieldValue(0).toString();
    w.ResultAccount = AQuery.FieldValue(1).toInt();
    w.GroupKind = AQuery.FieldValue(2).toInt();
    w.CountryNumber = AQuery.FieldValue(3).toInt();
    w.BalanceAccount = AQuery.FieldValue(4).toInt();
    w.Payment = AQuery.FieldValue(5).toInt();
    return w;
}

} // namespace

// Only a shortcut: it never refuses, and what it fails to find is left out of the maps, so that
// Ware, Account, DebtorAccount or FolioHotel reads it again and raises with its own message.
void TPostingModel::ReadSale(int AWare, int AFolio)
{
    TUnitOfWorkReads* kept = UnitOfWorkReads(FState);
    // A ware already kept for the transaction skips the whole statement, the folio included;
    // FolioHotel then reads the folio by itself.
    if (AWare <= 0 || AFolio <= 0 || (kept && kept->Wares.count(AWare) > 0))
        return;
    TBaseQuery q(&FState);
    q.SetCommand(kReadSale);
    q.CommandParams().Set(QStringLiteral("pType"), int(atDebitor));
    q.CommandParams().Set(QStringLiteral("pFolio"), AFolio);
    q.CommandParams().Set(QStringLiteral("pWare"), AWare);
    q.Open();
    if (q.IsEmpty())
        return;
    const TWare ware = WareOfRow(q, AWare);
    FWares.emplace(AWare, ware);
    if (kept)
        kept->Wares.emplace(AWare, ware);
    // Column 6 is the account's own number from the left join. NULL there means that the account
    // row is missing, which is different from an account that exists without VAT data; only the
    // latter may be stored.
    if (!q.FieldValue(6).isNull() && ware.ResultAccount > 0) {
        const TAccount account{ware.ResultAccount, q.FieldValue(7).toInt(), q.FieldValue(8).toInt()};
        FAccounts.emplace(account.Number, account);
        if (kept)
            kept->Accounts.emplace(account.Number, account);
    }
    // MIN in the subquery gives NULL without a debtor account, read here as 0. It is not stored,
    // so DebtorAccount still gets to refuse.
    if (const int debtor = q.FieldValue(9).toInt(); debtor > 0 && FDebtor == 0) {
        FDebtor = debtor;
        if (kept)
            kept->Debtor = debtor;
    }
    // The folio number tells whether the folio exists. A folio with a NULL hotel is stored with
    // hotel 0, while a missing folio is not stored at all.
    if (!q.FieldValue(10).isNull())
        FFolioHotels.emplace(AFolio, q.FieldValue(11).toInt());
}

// The model's own map comes first because it also works outside a transaction, where the shared
// store is absent. A ware read here goes into the shared store only, so without a transaction each
// further call reads it again unless ReadSale found it.
TWare TPostingModel::Ware(int ANumber)
{
    if (const auto found = FWares.find(ANumber); found != FWares.end())
        return found->second;
    TUnitOfWorkReads* kept = UnitOfWorkReads(FState);
    if (kept)
        if (const auto found = kept->Wares.find(ANumber); found != kept->Wares.end())
            return found->second;
    const std::unique_ptr<TBaseQuery> row = Read(kReadWare, QStringLiteral("pWare"), ANumber);
    TBaseQuery& q = *row;
    if (ANumber <= 0 || q.IsEmpty())
        Refuse(FProcedure, QStringLiteral("the ware %1 does not exist").arg(ANumber));
    const TWare w = WareOfRow(q, ANumber);
    if (kept)
        kept->Wares.emplace(ANumber, w);
    return w;
}

TCurrency SaleVatRate(const TAccount& AAccount, int AHotel)
{
    // The range test has to come before the array access below: slots count from 1 and the array
    // from 0, so slot 3 reads kVatSlots[2], which is hsVATValue3. An account without a VAT account
    // gets rate 0, so PostLines never writes a VAT line to account 0.
    if (AAccount.VatSlot < 1 || AAccount.VatSlot > 5 || AAccount.VatAccount <= 0)
        return TCurrency();
    return TCurrency::FromDouble(THotelSetupTX::SettingFloat(kVatSlots[AAccount.VatSlot - 1], AHotel));
}

// AWare serves only the text of the refusal; the lookup goes by ANumber alone.
TAccount TPostingModel::Account(int ANumber, const TWare& AWare)
{
    if (const auto found = FAccounts.find(ANumber); found != FAccounts.end())
        return found->second;
    TUnitOfWorkReads* kept = UnitOfWorkReads(FState);
    if (kept)
        if (const auto found = kept->Accounts.find(ANumber); found != kept->Accounts.end())
            return found->second;
    const std::unique_ptr<TBaseQuery> row = Read(kReadAccount, QStringLiteral("pAccount"), ANumber);
    TBaseQuery& q = *row;
    if (ANumber <= 0 || q.IsEmpty())
        Refuse(FProcedure,
               QStringLiteral("the ware %1 has no ledger account (account %2)").arg(AWare.Number).arg(ANumber));
    const TAccount account{ANumber, q.FieldValue(1).toInt(), q.FieldValue(2).toInt()};
    if (kept)
        kept->Accounts.emplace(ANumber, account);
    return account;
}

int TPostingModel::DebtorAccount()
{
    // 0 stands for "not looked up yet". That works because an account number of 0 or less is
    // refused below and never returned.
    if (FDebtor == 0) {
        TUnitOfWorkReads* kept = UnitOfWorkReads(FState);
        if (kept && kept->Debtor > 0)
            return FDebtor = kept->Debtor;
        FDebtor = Scalar(FState, kDebtorAccount, Params(QStringLiteral("pType"), int(atDebitor))).toInt();
        if (FDebtor <= 0)
            Refuse(FProcedure, QStringLiteral("the ledger has no debtor account (account type 5)"));
        if (kept)
            kept->Debtor = FDebtor;
    }
    return FDebtor;
}

// Only ReadSale fills the map; a hotel read here is not added, so asking again reads the folio
// again.
int TPostingModel::FolioHotel(int AFolio)
{
    if (const auto found = FFolioHotels.find(AFolio); found != FFolioHotels.end())
        return found->second;
    const std::unique_ptr<TBaseQuery> row = Read(kReadFolio, QStringLiteral("pFolio"), AFolio);
    TBaseQuery& q = *row;
    if (AFolio <= 0 || q.IsEmpty())
        Refuse(FProcedure, QStringLiteral("the folio %1 does not exist").arg(AFolio));
    return q.FieldValue(1).toInt();
}

// This lookup can write: with CreateNewFolioIfNotExists set, a guest without a folio may get a new
// one. It therefore belongs inside the transaction of the posting that needs the folio.
int TPostingModel::GuestFolio(int AReference, int AGuest, int AWare, int AHotel, int AAddressNumber)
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

int TPostingModel::TransferFolio(int AReference, int AGuest, int AAddressType)
{
    TFolioPlace place;
    place.ReferenceNumber = AReference;
    place.GuestNumber = AGuest;
    place.AddressType = AAddressType;
    // Unlike GuestFolio, this asks for a single matching folio and does not request a new one, so
    // a transfer is refused when its destination is missing or ambiguous.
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

// Tests the one number given. WritePart with a destination also uses AGTN + 1, which needs a check
// of its own.
void TPostingModel::CheckUnused(int AGTN)
{
    if (AGTN <= 0 || TTransactionFX(&FState).GTNExists(AGTN))
        Refuse(FProcedure, QStringLiteral("the global transaction number %1 is in use or no number").arg(AGTN));
}

// The callers here pass the line that was there first, or the source of a transfer, as AFrom and
// the new or destination line as ATo. The type is stored as its number, so the values of TLinkType
// must not be renumbered.
void TPostingModel::Link(int AFrom, int ATo, TLinkType AType)
{
    TSqlParams params;
    params.Set(QStringLiteral("pFrom"), AFrom);
    params.Set(QStringLiteral("pTo"), ATo);
    params.Set(QStringLiteral("pType"), int(AType));
    Execute(FState, kInsertLink, params);
}

void TPostingModel::TieToCashDesk(int ACashDesk, int ATransactionNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCashBox"), ACashDesk);
    params.Set(QStringLiteral("pTransaction"), ATransactionNumber);
    Execute(FState, kInsertCashDesk, params);
}

// Turns one signed gross amount into a shown line and the counter-lines that balance it. AWare
// supplies only the default text, while AAccounts supplies the accounts, so the two may be
// different wares. ADiscount and APostVAT matter for a sale only; the payment branch ignores them.
int TPostingModel::PostLines(const TCommon& ACommon, int AFolio, const TWare& AWare, const TWare& AAccounts,
                             int APayment, int APieces, TCurrency AGross, bool ADiscount, bool APostVAT,
                             int AMovedFolioNr, bool AShownLast, const QString& AText)
{
    // Amounts are stored without a sign, and the sign picks the side: a sale of -50 becomes 50 on
    // the credit side of the debtor. Zero counts as plus.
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
    // Copies the shown line as it stands at the moment of the call, so pieces, text, payment and
    // VAT rate must be set on it before the first counter-line is made.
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
        // A discount swaps the sides of a sale: with a gross of 10 the debtor is credited 10 and
        // the result account debited 10.
        const bool shownDebit = ADiscount ? !plus : plus;
        shown.Account = DebtorAccount();
        shown.Debit = shownDebit;
        shown.Amount = amount;
        const TCurrency rate = APostVAT ? SaleVatRate(result, ACommon.Hotel) : TCurrency();
        shown.VATValue = rate;
        // With a rate of 0 the net is the whole amount and no VAT line follows. If SplitGross
        // gives a net of 100 for a gross of 125, the debtor is debited 125, the result account
        // credited 100 and the VAT account 25.
        const TCurrency net = rate == TCurrency() ? amount : SplitGross(amount, rate, 4).Net;
        counter(result.Number, !shownDebit, net);
        // The VAT is the difference and not rounded separately, so net and VAT add up to the gross
        // exactly, as CheckBalances demands.
        if (net != amount)
            counter(result.VatAccount, !shownDebit, amount - net);
    } else {
        // A wanted deposit is a demand, not money: it never touches the debtor.
        const TAccount account = Account(AAccounts.ResultAccount, AAccounts);
        if (APayment == ptWantedDeposit && AAccounts.BalanceAccount <= 0)
            Refuse(FProcedure,
                   QStringLiteral("the wanted-deposit ware %1 has no balance account").arg(AAccounts.Number));
        const int against = APayment == ptWantedDeposit ? Account(AAccounts.BalanceAccount, AAccounts).Number
                                                        : DebtorAccount();
        // For a payment the shown line stands on the ware's own account and the debtor is the
        // counter side, the reverse of a sale. A payment of 50 debits the ware's result account 50
        // and credits the debtor 50.
        shown.Account = account.Number;
        shown.Debit = plus;
        shown.Amount = amount;
        shown.VATValue = TCurrency();
        counter(against, !plus, amount);
    }
    // The order changes only when the shown line is written; the number returned is that of the
    // shown line in both cases.
    int shownNumber = 0;
    if (!AShownLast)
        shownNumber = FWriter.Write(ACommon, shown);
    for (const TLine& line : counters)
        FWriter.Write(ACommon, line);
    if (AShownLast)
        shownNumber = FWriter.Write(ACommon, shown);
    return shownNumber;
}

// All four lines share one posting number, yet each folio balances by itself. Moving 100 credits
// the debtor and debits the ware's account in AFrom, then debits the debtor and credits the ware's
// account in ATo. The folios must differ: with both pairs in one folio there would be two live
// shown lines, which CheckBalances refuses.
int TPostingModel::PostTransfer(const TCommon& ACommon, int AFrom, int ATo, const TWare& AWare, int APieces,
                                TCurrency AGross, const QString& AText)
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

TPostingModel::TLiveLine TPostingModel::LineOf(int ATransactionNumber)
{
    const std::unique_ptr<TBaseQuery> row = Read(kReadLine, QStringLiteral("pTransaction"), ATransactionNumber);
    TBaseQuery& q = *row;
    if (q.IsEmpty())
        Refuse(FProcedure, QStringLiteral("the transaction %1 does not exist").arg(ATransactionNumber));
    if (q.FieldValue(2).toBool())
        Refuse(FProcedure, QStringLiteral("the transaction %1 is already moved or deleted").arg(ATransactionNumber));
    const int gtn = q.FieldValue(0).toInt();
    const int original = q.FieldValue(3).toInt();
    // A line without an original number starts its own group, so its posting number stands in.
    return {gtn, q.FieldValue(1).toInt(), original > 0 ? original : gtn};
}

std::vector<TRead> TPostingModel::ReadLive(int AGTN, int AFolio, int AUser, const QDateTime& AWhen)
{
    std::vector<TRead> read = ReadLines(AGTN, AFolio, false, AUser, AWhen);
    if (read.empty())
        Refuse(FProcedure, QStringLiteral("posting %1 has no live lines in folio %2").arg(AGTN).arg(AFolio));
    return read;
}

// Keeps each line's own user in Common. The time in Common.When becomes the current time; the
// line's own posting time is in Stamp.
std::vector<TRead> TPostingModel::ReadLines(int AGTN, int AFolio, bool AMarked)
{
    return ReadLines(AGTN, AFolio, AMarked, 0, QDateTime());
}

std::vector<TRead> TPostingModel::ReadLines(int AGTN, int AFolio, bool AMarked, int AUser, const QDateTime& AWhen)
{
    TTransactionFX lines(&FState);
    lines.SelectPostingLines(AGTN, AFolio);
    // Has to be set before Open, which runs the selection.
    if (AMarked)
        lines.Properties().SetMovedDeleted(true);
    lines.Open();
    std::vector<TRead> read;
    TTransactionsAccess& p = lines.Properties();
    // Columns that may be NULL come back as 0, which the rest of the model treats as "none".
    const auto optional = [&](const char* AName, int AValue) {
        return lines.IsNull(QLatin1String(AName)) ? 0 : AValue;
    };
    for (lines.First(); !lines.Eof(); lines.Next()) {
        TRead r;
        r.Number = p.TransactionNumber();
        r.Common.GTN = AGTN;
        r.Common.OriginalGTN = p.OriginalGlobalTransactionNumber();
        r.Common.Hotel = optional("HotelCustomerNumber", p.HotelCustomerNumber());
        r.Common.Guest = optional("GuestNumber", p.GuestNumber());
        r.Common.Ware = p.WareNumber();
        r.Common.Currency = p.CurrencyNumber();
        r.User = p.UserIDNumber();
        r.Stamp = p.DateStamp();
        r.Common.User = AUser > 0 ? AUser : r.User;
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
        // A NULL date is not copied; the field keeps its default. The exchange rate and VAT value
        // below are handled the same way.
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
        // A live line's moved folio number is left out on purpose of reading, even where an
        // earlier move has set one, so a caller that writes the line again must supply its own.
        if (AMarked) {
            r.Line.MovedDeleted = true;
            r.Line.MovedFolioNr = optional("MovedFolioNr", p.MovedFolioNr());
        }
        read.push_back(r);
    }
    lines.Close();
    // Puts the shown line at the front and keeps the counter-lines in their order. MoveOrDelete,
    // TGroup::Shown and index 0 in WritePart depend on it.
    std::stable_partition(read.begin(), read.end(), [](const TRead& r) { return r.Line.Shown; });
    return read;
}

int TPostingModel::MoveOrDelete(int AGTN, int AFolio, int AToFolio, int AUser, const QDateTime& AWhen, int AToHotel)
{
    // The lines must be read before they are marked, because afterwards they are no longer live
    // and ReadLive would refuse.
    const std::vector<TRead> read = ReadLive(AGTN, AFolio, AUser, AWhen);
    TTransactionFX(&FState).MarkPostingMovedDeleted(AGTN, AFolio, AToFolio);
    int shownNumber = 0;
    for (const TRead& r : read) {
        // The mirror keeps the amount, swaps the side and negates the pieces, so a debit of 125
        // with 2 pieces gets a credit of 125 with -2. It is marked as moved or deleted like the
        // line it cancels and does not count as a live shown line.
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
        // The copies keep the posting number and the original sides. Each end names the other
        // folio: the mirrors carry the destination and the copies the source.
        for (const TRead& r : read) {
            TCommon common = r.Common;
            if (AToHotel > 0)
                common.Hotel = AToHotel;
            TLine copy = r.Line;
            copy.Folio = AToFolio;
            copy.MovedFolioNr = AFolio;
            const int number = FWriter.Write(common, copy);
            if (copy.Shown && shownNumber == 0)
                shownNumber = number;
        }
        // A posting without a shown line is moved without a link and gives 0. When the front line
        // is shown, its copy has already set shownNumber, so a link never points to 0.
        if (read.front().Line.Shown)
            Link(read.front().Number, shownNumber, ltMove);
    }
    return shownNumber;
}

// Any live line of a split group leads to the same result, because the group is found through the
// original number and the folio. The lines returned come from the group's first posting, while
// Rest covers all its live shown lines in that folio.
TGroup TPostingModel::Group(int ATransactionNumber, int AUser, const QDateTime& AWhen)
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
    // Taken from the first row before the loop moves on, since it sets the direction in which Rest
    // is counted.
    const bool firstDebit = q.FieldValue(2).toBool();
    const int firstGTN = q.FieldValue(1).toInt();
    for (; !q.Eof(); q.Next()) {
        const TCurrency amount = TCurrency::VarToCurrencyDef(q.FieldValue(3), TCurrency());
        // Lines on the first line's side add and the others subtract. A debit of 100 with 5 pieces
        // and a reduction of 30 with -2 pieces leave a Rest of 70 and 3 pieces; the pieces carry
        // their own sign.
        g.Rest += q.FieldValue(2).toBool() == firstDebit ? amount : -amount;
        g.RestPieces += q.FieldValue(4).toInt();
    }
    q.Close();
    g.Lines = ReadLive(firstGTN, line.Folio, AUser, AWhen);
    if (!g.Shown().Line.Shown)
        Refuse(FProcedure, QStringLiteral("posting %1 has no shown line in folio %2").arg(firstGTN).arg(line.Folio));
    // A transfer also has lines under the same number in the other folio. WritePart works on the
    // lines of one folio only and would leave the other side unchanged.
    if (g.Shown().Line.Payment == ptTransfer)
        Refuse(FProcedure, QStringLiteral("the transfer %1 is moved and deleted whole only").arg(ATransactionNumber));
    return g;
}

// Cuts a part by writing new lines; the existing ones stay as they are, and the next call of Group
// sees the smaller Rest. An amount of 0 is accepted when pieces are given. The pieces are not
// compared with RestPieces.
std::pair<int, int> TPostingModel::WritePart(const TGroup& AGroup, TCurrency AAmount, int APieces, int AGTN,
                                             int AToFolio, TLinkType ALinkType)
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
        // Shares are measured against the first posting's full amount and not against Rest,
        // because the counter-lines read are those of that posting. An amount of 0 in the shown
        // line would mean dividing by 0, so the shares are then 0.
        shares[i] = TCurrency::FromUnits(whole == 0 ? 0 : Scaled(line, AAmount.Units(), whole));
        // 0 means that no counter-line is chosen yet, as index 0 is the shown line. Of equal
        // amounts the earlier line stays chosen.
        if (largest == 0 || line > AGroup.Lines[largest].Line.Amount.Units())
            largest = i;
    }
    for (std::size_t i = 1; i < shares.size(); ++i)
        if (i != largest)
            others += shares[i];
    // Absorbs the rounding. Splitting 0.0001 over two equal counter-lines rounds each half up to
    // 0.0001, one too many; the first then gets 0.0001 - 0.0001 = 0. This balances as long as the
    // counter-lines all stand on the side opposite the shown line, as PostLines writes them.
    if (largest > 0)
        shares[largest] = AAmount - others;

    auto write = [&](std::size_t i, int folio, int gtn, bool turned, int pieces, int movedFolioNr) {
        const TRead& r = AGroup.Lines[i];
        TCommon common = r.Common;
        common.GTN = gtn;
        // The original number ties the part to its group: kGroupLines selects by it, so a later
        // Group call counts the reduction in the old folio and finds the new line in the
        // destination.
        common.OriginalGTN = AGroup.OriginalGTN;
        TLine line = r.Line;
        line.Folio = folio;
        line.Debit = turned ? !line.Debit : line.Debit;
        line.Amount = shares[i];
        line.Pieces = pieces;
        // Reductions stay live, unlike the mirrors of MoveOrDelete. Marked ones would drop out of
        // kGroupLines, and Rest would again show the full amount.
        line.MovedDeleted = false;
        line.MovedFolioNr = movedFolioNr;
        return FWriter.Write(common, line);
    };
    const int moved = AToFolio > 0 ? AToFolio : 0;
    for (std::size_t i = 1; i < AGroup.Lines.size(); ++i)
        write(i, AGroup.Folio, AGTN, true, -APieces, moved);
    // The shown line of the reduction comes after its counter-lines, with the sides turned and the
    // pieces negated: taking 30 from a debit of 100 writes a credit of 30.
    const int reduction = write(0, AGroup.Folio, AGTN, true, -APieces, moved);
    if (AToFolio <= 0)
        return {reduction, 0};
    // The new line needs its own number: if the destination is the same folio, using AGTN again
    // would put two live shown lines under one posting, which CheckBalances refuses.
    const int added = write(0, AToFolio, AGTN + 1, false, APieces, AGroup.Folio);
    for (std::size_t i = 1; i < AGroup.Lines.size(); ++i)
        write(i, AToFolio, AGTN + 1, false, APieces, AGroup.Folio);
    // The link starts at the group's first shown line, not at the reduction just written.
    Link(AGroup.Shown().Number, added, ALinkType);
    return {reduction, added};
}

} // namespace PostingModel

} // namespace vendrix
