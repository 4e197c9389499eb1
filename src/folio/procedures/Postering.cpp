// The posting model: what one posting writes to Transactions.
//
// Every posting writes its lines under one global transaction number (GTN), which
// the caller draws and sends; the procedures never draw numbers. Each line has an
// amount (PriceOverwrite, money, never negative) and a side (Debit). In each
// folio a posting touches, its debit lines equal its credit lines to the 1/10000,
// and the procedure checks this before it returns. One line per posting and folio
// is the shown line (ShowOnBillFlag); the others are counter-lines. The debtor
// account is the ledger's first account of type 5 (atDebitor).
//
// gross = Pieces x Price. A side written "+" below is Debit for a gross of 0 or
// more and Credit for a negative gross; "-" is the other side.
//
//   kind                 shown line                          counter-lines
//   sale (Payment 0)     debtor, "+"                         net on the ware's result account "-";
//                                                            VAT on that account's VAT account "-"
//   discount (PostDiscount, or a ware of group kind 5)
//                        debtor, "-"                         net "+", VAT "+" (as a sale, sides turned)
//   payment (1-21 but 5) the ware's result account, "+"      debtor "-"
//   deposits 10, 11, 12  as a payment, on the deposit ware's account
//   transfer (5)         folio posted on: debtor "-"         the transfer ware's account "+"
//                        destination folio: debtor "+"       the transfer ware's account "-"
//
// So the folio balance (TTransactionFX::CalcTotal) rises by a sale and by an
// incoming transfer and falls by a payment, a deposit, a discount and an outgoing
// transfer. The net is the gross without VAT, rounded once to 4 decimals (half
// away from zero); the VAT is gross - net, so nothing is lost to rounding. The
// VAT rate is the hotel's rate slot (hsVATValue1-5) that the result account names
// (Accounts.VATValueNumber); no slot, rate 0, no VAT account or PostVAT false
// write no VAT line. TakeAccountsFromWareNumber takes the accounts of another ware.
// The shown line is written first (partial moves: see below).
//
// A correction (Correction with MovedTransactionNumber) reverses the posting the
// line belongs to, in its folio: its live lines get MovedDeleted (MovedFolioNr
// empty) and a mirror of each (sides turned, pieces negated, MovedDeleted) is
// written under the same GTN. A correction without a line is a plain posting with
// the negative pieces it carries (a cancelled deposit). PostMoveDeleteTransaction
// deletes the same way.
//
// A whole move (MovedFolioNumber above 0, no FirstGlobaltransactionNumber) keeps
// the GTN: the posting's live lines in the source folio get MovedDeleted and
// MovedFolioNr = destination, their mirrors are written there with the same
// marks, and a copy of each line (not marked, MovedFolioNr = source folio, for the
// "moved from" text) goes to the destination. So a moved posting has at least 4
// marked lines with MovedFolioNr above 0 in the source folio (every posting has 2
// lines or more per folio), and a deleted one none: "4 or more marked rows with a
// moved folio number is a move" holds.
//
// A partial move (MovedFolioNumber and FirstGlobaltransactionNumber above 0) takes
// Pieces x Price out of folio FolioNumber under GTN First (lines not marked, their
// MovedFolioNr the destination, shown line written last) and posts it in the
// destination under GTN First + 1 (MovedFolioNr the source, shown line written
// first). The caller reserves both numbers; TransNrShowOnBillOnAdd is the new line
// in the destination, and the reduction's shown line is the number one below.
//
// Folio 0: the line goes to the folio of PostOnReferenceNumber/PostOnGuestNumber;
// when that guest has none, a folio is made for it with the address number
// FirstAddressNumber. Without a reservation, or without an address number for a
// new folio, the posting is refused. A folio number that does not exist, an
// unknown ware, a ware or account without the accounts a line needs, and a GTN
// below 1 are refused too.
//
// Read back: TransNrShowOnBillOnAdd (the shown line of the folio posted on, or
// of the destination for moves), GlobalTransactionNumber (the GTN of the posting
// written first), HotelCustomerNumber (the folio's hotel when none was sent),
// Pieces and Price as posted.

#include "folio/procedures/Postering.h"

#include "core/OrvantaException.h"
#include "data/SqlParams.h"
#include "folio/store/AccountKL.h"
#include "folio/store/TransactionFX.h"
#include "schema/fx/BaseFoliosFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <QDateTime>
#include <QRegularExpression>
#include <memory>
#include <optional>
#include <set>

namespace {

const QString kPostering = QStringLiteral("Postering");
const QString kPostMoveDelete = QStringLiteral("PostMoveDeleteTransaction");
// The hotel's VAT rates by the slot an account names.
constexpr TSetting kVatSlots[] = {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5};

const QString kReadWare = QStringLiteral(
    "/*Postering.ReadWare*/SELECT W.WareName, W.ResultAccountNumber, G.Payment AS GroupKind, W.CountryNumber"
    " FROM Ware W LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE W.WareNumber = :pWare");
const QString kReadAccount = QStringLiteral(
    "/*Postering.ReadAccount*/SELECT AccountType, VatAccountNumber, VATValueNumber FROM Accounts"
    " WHERE AccountNumber = :pAccount");
const QString kDebtorAccount = QStringLiteral(
    "/*Postering.DebtorAccount*/SELECT MIN(AccountNumber) FROM Accounts WHERE AccountType = :pType"
    " AND COALESCE(MarkAsDeleted, '') IN ('', '0')");
const QString kReadFolio = QStringLiteral(
    "/*Postering.ReadFolio*/SELECT FolioNumber, HotelCustomerNumber FROM Folios WHERE FolioNumber = :pFolio");
const QString kGuestFolio = QStringLiteral(
    "/*Postering.GuestFolio*/SELECT MIN(FolioNumber) FROM Folios WHERE ReferenceNumber = :pReference"
    " AND GuestNumber = :pGuest");
const QString kReadLine = QStringLiteral(
    "/*Postering.ReadLine*/SELECT GlobalTransactionNumber, FolioNumber, MovedDeleted FROM Transactions"
    " WHERE TransactionNumber = :pTransaction");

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

QVariant Scalar(TDbState& AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

TSqlParams Params(const QString& AName, const QVariant& AValue)
{
    TSqlParams params;
    params.Set(AName, AValue);
    return params;
}

struct TWare {
    int Number = 0;
    QString Name;
    int ResultAccount = 0;
    int GroupKind = 0;
    int CountryNumber = 0;
};

struct TAccount {
    int Number = 0;
    int VatAccount = 0;
    int VatSlot = 0;
};

// The net of a gross amount at a VAT rate (both in ten-thousandths), rounded once
// to 4 decimals, half away from zero.
TCurrency NetOf(TCurrency AGross, TCurrency ARate)
{
    const __int128 denominator = __int128(1000000) + ARate.Units();
    const __int128 numerator = __int128(AGross.Units()) * 1000000;
    __int128 quotient = numerator / denominator;
    const __int128 remainder = numerator % denominator;
    if (remainder * 2 >= denominator)
        ++quotient;
    return TCurrency::FromUnits(static_cast<std::int64_t>(quotient));
}

// A line to write and the values every line of its posting carries.
using TLine = TTransactionLine;
using TCommon = TPostingValues;

class TWriter {
public:
    explicit TWriter(TDbState& AState, const QString& AProcedure) : FState(AState), FProcedure(AProcedure), FLines(AState) {}

    int Write(const TCommon& c, const TLine& l)
    {
        const int number = FLines.Write(c, l);
        if (number <= 0)
            Refuse(FProcedure, QStringLiteral("the line of folio %1 got no transaction number").arg(l.Folio));
        FGTNs.insert(c.GTN);
        return number;
    }

    // Every posting written balances: its debits equal its credits exactly.
    void CheckBalances()
    {
        for (int gtn : FGTNs) {
            const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(FState, gtn);
            if (sums.Debit != sums.Credit)
                Refuse(FProcedure, QStringLiteral("posting %1 does not balance: debit %2, credit %3")
                                       .arg(gtn)
                                       .arg(sums.Debit.ToString(), sums.Credit.ToString()));
        }
    }

private:
    TDbState& FState;
    QString FProcedure;
    TTransactionLineWriter FLines;
    std::set<int> FGTNs;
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

    int GuestFolio(int AReference, int AGuest)
    {
        TSqlParams params;
        params.Set(QStringLiteral("pReference"), AReference);
        params.Set(QStringLiteral("pGuest"), AGuest);
        return Scalar(FState, kGuestFolio, params).toInt();
    }

    int CreateGuestFolio(int AReference, int AGuest, int AHotel, int AAddressNumber)
    {
        TBaseFoliosFX folio(&FState, FProcedure);
        folio.Insert();
        folio.Properties().SetReferenceNumber(AReference);
        folio.Properties().SetGuestNumber(AGuest);
        if (AHotel > 0)
            folio.Properties().SetHotelCustomerNumber(AHotel);
        folio.Properties().SetReservationAddressNumber(AAddressNumber);
        folio.Properties().SetOpenFolio(true);
        folio.ExecSQL();
        qint64 number = 0;
        if (!folio.GetIdentity(number))
            Refuse(FProcedure, QStringLiteral("the new folio of reservation %1 got no number").arg(AReference));
        return static_cast<int>(number);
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
            const TCurrency net = rate == TCurrency() ? amount : NetOf(amount, rate);
            counter(result.Number, !shownDebit, net);
            if (net != amount)
                counter(result.VatAccount, !shownDebit, amount - net);
        } else {
            const TAccount account = Account(AAccounts.ResultAccount, AAccounts);
            shown.Account = account.Number;
            shown.Debit = plus;
            shown.Amount = amount;
            counter(DebtorAccount(), !plus, amount);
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

    // A transfer of gross from one folio to another: two lines in each.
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
        write(ATo, DebtorAccount(), plus, true);
        write(ATo, account.Number, !plus, false);
        return shown;
    }

    struct TLiveLine {
        int GTN = 0;
        int Folio = 0;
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
        return {q.FieldValue(0).toInt(), q.FieldValue(1).toInt()};
    }

    // Reverses the live lines of a posting in its folio (a deletion, AToFolio 0)
    // or moves them to AToFolio; gives the number of the shown line written in
    // the destination (moves) or of the shown mirror (deletions).
    int MoveOrDelete(int AGTN, int AFolio, int AToFolio, int AUser, const QDateTime& AWhen)
    {
        TTransactionFX lines(&FState);
        lines.SelectPostingLines(AGTN, AFolio);
        lines.Open();
        if (lines.IsEmpty())
            Refuse(FProcedure, QStringLiteral("posting %1 has no live lines in folio %2").arg(AGTN).arg(AFolio));
        struct TRead {
            TCommon Common;
            TLine Line;
        };
        std::vector<TRead> read;
        TTransactionsAccess& p = lines.Properties();
        for (lines.First(); !lines.Eof(); lines.Next()) {
            TRead r;
            r.Common.GTN = AGTN;
            r.Common.OriginalGTN = p.OriginalGlobalTransactionNumber();
            r.Common.Hotel = p.HotelCustomerNumber();
            r.Common.Guest = p.GuestNumber();
            r.Common.Ware = p.WareNumber();
            r.Common.Currency = p.CurrencyNumber();
            r.Common.User = AUser;
            r.Common.Department = p.FK_DepartmentNumber();
            r.Common.When = AWhen.isValid() ? AWhen : QDateTime::currentDateTime();
            r.Common.Note = p.Note();
            r.Common.PaxAdult = p.PAXadult();
            r.Common.PaxChild1 = p.PAXchild1();
            r.Common.PaxChild2 = p.PAXchild2();
            r.Common.ProductWareLink = p.ProductWareLinkNumber();
            r.Common.DepositFollowup = p.DepositfollowupNumber();
            r.Common.AutoReceived = p.AutoReceivedPayment();
            r.Common.ChargedWithCard = p.ChargedWithCard();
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
        if (AToFolio > 0)
            for (const TRead& r : read) {
                TLine copy = r.Line;
                copy.Folio = AToFolio;
                copy.MovedFolioNr = AFolio;
                const int number = FWriter.Write(r.Common, copy);
                if (copy.Shown && shownNumber == 0)
                    shownNumber = number;
            }
        return shownNumber;
    }

    void CheckBalances() { FWriter.CheckBalances(); }

private:
    TDbState& FState;
    QString FProcedure;
    TWriter FWriter;
    int FDebtor = 0;
};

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
    const TCurrency price = AParams.ParamByName(QStringLiteral("Price")).IsNull()
                                ? TCurrency()
                                : AParams.ParamByName(QStringLiteral("Price")).AsCurrency();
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

        // The folio posted on.
        int folio = IntParam(AParams, QStringLiteral("FolioNumber"));
        if (folio < 1) {
            const int reference = IntParam(AParams, QStringLiteral("PostOnReferenceNumber"));
            if (reference <= 0 || common.Guest < 0)
                Refuse(kPostering, QStringLiteral("a line without a folio needs a reservation and guest"));
            folio = model.GuestFolio(reference, common.Guest);
            if (folio <= 0) {
                const int address = IntParam(AParams, QStringLiteral("FirstAddressNumber"));
                if (address <= 0)
                    Refuse(kPostering, QStringLiteral("reservation %1 guest %2 has no folio and no address number "
                                                      "was given for a new one")
                                           .arg(reference)
                                           .arg(common.Guest));
                folio = model.CreateGuestFolio(reference, common.Guest, hotel, address);
            }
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
            // A partial move: the reduction here under the first number, the line
            // in the destination under the next.
            model.FolioHotel(movedTo);
            if (movedTo == folio)
                Refuse(kPostering, QStringLiteral("a line cannot be moved to its own folio %1").arg(folio));
            common.GTN = firstGTN;
            model.PostLines(common, folio, ware, accounts, payment, pieces, gross, discount, postVAT, movedTo, true,
                            text);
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
                    to = model.GuestFolio(IntParam(AParams, QStringLiteral("TransferToReferenceNumber")),
                                          IntParam(AParams, QStringLiteral("TransferToGuestNumber")));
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
    AParams.ParamByName(QStringLiteral("TransNrShowOnBillOnAdd")).Value = shown;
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
    const int movedTo = IntParam(AParams, QStringLiteral("AMovedFolioNumber"));
    const TProcParam& reductionPrice = AParams.ParamByName(QStringLiteral("AReductionPrice"));
    if (IntParam(AParams, QStringLiteral("AReductionPcs")) != 0
        || (!reductionPrice.IsNull() && reductionPrice.AsCurrency() != TCurrency())
        || IntParam(AParams, QStringLiteral("ASplitCount")) > 1)
        Refuse(kPostMoveDelete, QStringLiteral("parts of lines are moved and deleted through Postering"));
    TPostingModel model(AState, kPostMoveDelete);
    if (movedTo > 0)
        model.FolioHotel(movedTo);
    // Every line is checked before anything is written; several lines of one
    // posting move or go once, with their posting.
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
        model.MoveOrDelete(line.GTN, line.Folio, movedTo > 0 ? movedTo : 0, user, QDateTime::currentDateTime());
    model.CheckBalances();
    return 0;
}

void RegisterPostingProcedures()
{
    auto in = [](const char* name, TFieldType type) { return TProcParam{QString::fromLatin1(name), type, ptInput, {}}; };
    auto inOut = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInputOutput, {}};
    };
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
         in("ACashDesk", ftInteger), TProcParam{QStringLiteral("TransNrShowOnBillOnAdd"), ftInteger, ptOutput, {}}},
        &Postering);
    TStoredProcRegistry::Register(
        kPostMoveDelete,
        {in("ATransactionNumberStr", ftString), in("AUserIdNumber", ftInteger), in("AMovedFolioNumber", ftInteger),
         in("AHotelCustomerNumber", ftInteger), in("AReductionPrice", ftBCD), in("AReductionPcs", ftInteger),
         in("ASplitCount", ftInteger), in("ACashDesk1", ftInteger)},
        &PostMoveDeleteTransaction);
}
