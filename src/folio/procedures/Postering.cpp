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
//   5 counter-posting the billed line -> its mirror, when a bill is cancelled
//                     (CorrectionProcedures.cpp)
//   6 repair          a deposit line marked moved or deleted without its mirror
//                     -> the live copy posted in its place (EconomyBalance.cpp)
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
// Gift certificates: a plain posting of payment 15, 16 or 17 first has its
// certificate rows written by TPostingServices::GiftCertificateRows on the same
// state; the note it gives is the line's note.
//
// The correction and posting procedures that come later keep these invariants:
// balanced (GTN, folio), one live shown line per (GTN, folio), marks instead of
// deleted rows, and copies that keep their columns.

#include "folio/procedures/Postering.h"

#include "folio/procedures/PostingModel.h"

#include "folio/store/CurrencyRateFX.h"
#include "numbers/IdentityFX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <tuple>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kPostering = QStringLiteral("Postering");
const QString kPostMoveDelete = QStringLiteral("PostMoveDeleteTransaction");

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

        const int accountsFrom = IntParam(AParams, QStringLiteral("TakeAccountsFromWareNumber"));
        // A sale on its folio reads what it needs at once.
        if (accountsFrom <= 0)
            model.ReadSale(IntParam(AParams, QStringLiteral("WareNumber")),
                           IntParam(AParams, QStringLiteral("FolioNumber")));
        const TWare ware = model.Ware(IntParam(AParams, QStringLiteral("WareNumber")));
        const TWare accounts = accountsFrom > 0 ? model.Ware(accountsFrom) : ware;
        common.Ware = ware.Number;
        common.Currency = ware.CountryNumber;
        if (payment == ptCurrency) {
            // The rate of 100 units of the ware's currency, given or in force.
            const TProcParam& given = AParams.ParamByName(QStringLiteral("ExchangeRateOverwrite"));
            bool found = false;
            common.ExchangeRate = given.IsNull() || given.AsCurrency() <= TCurrency()
                                      ? TCurrencyRateFX::GetCurrencyRate(ware.CountryNumber, when, found, false)
                                            .ToDouble()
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
        const bool postVAT = AParams.ParamByName(QStringLiteral("PostVAT")).IsNull()
                             || BoolParam(AParams, QStringLiteral("PostVAT"));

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
            shown = model.PostLines(common, movedTo, ware, accounts, payment, -pieces, -gross, discount, postVAT, folio,
                                    false, text);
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
                if (!correction && payment >= ptGiftCertificateRedeem && payment <= ptGiftCertificateIssue)
                    if (const TGiftPostingRowsEvent rows = TPostingServices::GiftCertificateRows.Get()) {
                        TGiftPostingLine line;
                        line.Payment = payment;
                        line.WareNumber = ware.Number;
                        line.GTN = gtn;
                        line.Hotel = hotel;
                        line.When = when;
                        line.Amount = gross < TCurrency() ? -gross : gross;
                        line.Note = common.Note;
                        line.DoNotGetNewGiftTokenId = BoolParam(AParams, QStringLiteral("ADoNotGetNewGiftTokenId"));
                        common.Note = rows(AState, line);
                    }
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
    const std::vector<int> numbers = TransactionNumbers(
        AParams.ParamByName(QStringLiteral("ATransactionNumberStr")).AsString());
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
        const int first = TIdentityFX::GetNext(idtGlobalTransaction, int(groups.size()) * perPart, -1, -1, when,
                                               nullptr);
        for (int i = 0; i < int(groups.size()) * perPart; ++i)
            model.CheckUnused(first + i);
        int gtn = first;
        for (const TGroup& group : groups) {
            const auto [amount, pieces] = splitCount >= 1
                                              ? SplitPart(group, splitCount)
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
    auto in = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInput, {}};
    };
    auto inOut = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInputOutput, {}};
    };
    auto out = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptOutput, {}};
    };
    TStoredProcRegistry::Register(kPostering,
                                  {in("PostForDatetime", ftTimeStamp),
                                   in("UserIDNumber", ftInteger),
                                   in("FolioNumber", ftInteger),
                                   in("WareTextOverWrite", ftString),
                                   inOut("Pieces", ftInteger),
                                   inOut("Price", ftBCD),
                                   in("CountryNumber", ftInteger),
                                   in("FK_DepartmentNumber", ftInteger),
                                   in("Payment", ftInteger),
                                   inOut("Correction", ftBoolean),
                                   inOut("MovedTransactionNumber", ftInteger),
                                   in("Note", ftString),
                                   in("PostDiscount", ftBoolean),
                                   in("PostVAT", ftBoolean),
                                   in("AutoReceivedPayment", ftBoolean),
                                   in("ChargedWithCard", ftBoolean),
                                   in("PostOnReferenceNumber", ftInteger),
                                   in("PostOnGuestNumber", ftInteger),
                                   in("RoomNumber", ftInteger),
                                   in("TransferToReferenceNumber", ftInteger),
                                   in("TransferToGuestNumber", ftInteger),
                                   in("TransferToFolioNumber", ftInteger),
                                   in("TransferToAddressTypeNumber", ftInteger),
                                   in("PaxAdult", ftInteger),
                                   in("PaxChild1", ftInteger),
                                   in("PaxChild2", ftInteger),
                                   in("MovedFolioNumber", ftInteger),
                                   in("WareNumber", ftInteger),
                                   in("DepositFollowupNumber", ftInteger),
                                   in("TakeAccountsFromWareNumber", ftInteger),
                                   in("FirstGlobaltransactionNumber", ftInteger),
                                   in("ProductWareLinkNumber", ftInteger),
                                   inOut("GlobalTransactionNumber", ftInteger),
                                   in("FirstAddressNumber", ftInteger),
                                   inOut("HotelCustomerNumber", ftInteger),
                                   in("AXPMSTransfer", ftBoolean),
                                   in("ADoNotGetNewGiftTokenId", ftBoolean),
                                   in("AMainTransactionNumber", ftInteger),
                                   in("ACashDesk", ftInteger),
                                   in("ExchangeRateOverwrite", ftBCD),
                                   out("TransNrShowOnBillOnAdd", ftInteger),
                                   out("TransNrReductionOnAdd", ftInteger)},
                                  &Postering);
    TStoredProcRegistry::Register(kPostMoveDelete,
                                  {in("ATransactionNumberStr", ftString), in("AUserIdNumber", ftInteger),
                                   in("AMovedFolioNumber", ftInteger), in("AHotelCustomerNumber", ftInteger),
                                   in("AReductionPrice", ftBCD), in("AReductionPcs", ftInteger),
                                   in("ASplitCount", ftInteger), in("ACashDesk1", ftInteger)},
                                  &PostMoveDeleteTransaction);
}

} // namespace vendrix
