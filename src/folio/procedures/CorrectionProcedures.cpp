// The correction procedures, written by the posting model (Postering.cpp): every
// posting they write balances in each folio and has one live shown line there,
// which is checked before they return.
//
// PostCancelBill (FkInvoice, AUserIdNumber, ACashBox, APaymentTypeCSV): the
// bill's lines are its shown lines linked in InvoiceTransactionXTab, which is
// only read. Each live one whose Payment is in APaymentTypeCSV (payment types as
// whole numbers 0-21, "," between them; empty: none, 0 the sale lines) gets a
// counter-posting under a new GTN: a mirror of every live line of its posting
// (in every folio the posting has live lines in, so a transfer goes back too),
// sides turned and pieces negated, by the canceller now, keeping every other
// column. The mirror of each shown line is linked to it (RelationType 5) and
// tied to cash box ACashBox when that is above 0. The bill's lines stay live and
// on the bill; the counter-postings are on no bill, open for the credit note. A
// line countered before is refused, so a bill is never reversed twice.
//
// PostMissingTransaction (AGlobalTransactionNumber) and
// PostMissingTransactionTotal (AFolioNumber): a posting whose lines in a folio do
// not balance gets the counter-lines the model prescribes for its live shown
// line and lacks (by account): a sale's net and VAT at the rate its shown line
// carries, a payment's debtor line, a wanted deposit's balance-account line, a
// transfer's line on the transfer ware's account. All but the last missing line
// take the model's amount, the last what balances the posting; each carries the
// shown line's time, user and columns. A balanced posting is left alone; one the
// model cannot balance so (no shown line, nothing missing, or an excess on the
// counter side) is refused. The first repairs one posting in every folio it has
// lines in, the second every posting of one folio.
//
// MoveTransactionsToOtherHotel (AGlobalTransactionNumber,
// AMoveToHotelCustomerNumber): the posting is booked again on that hotel in the
// same folio: its live lines are marked moved to their own folio and mirrored
// (as a move), and copies carrying the new hotel are written under the same GTN,
// the old shown line linked to the new one (RelationType 1); the two shown lines
// of a transfer are linked again. Lines each keep their user; a posting already
// on that hotel is left alone.
//
// CityTaxGetAmount (AProductWareLinkNumber; ACityTaxWareNumber, ACityTaxAmount):
// the least answer, ware 0 and amount 0 (no city tax), until the products area
// registers its own.

#include "folio/procedures/CorrectionProcedures.h"

#include "folio/procedures/PostingModel.h"

#include "numbers/IdentityFX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kPostCancelBill = QStringLiteral("PostCancelBill");
const QString kPostMissingTransaction = QStringLiteral("PostMissingTransaction");
const QString kPostMissingTransactionTotal = QStringLiteral("PostMissingTransactionTotal");
const QString kMoveToOtherHotel = QStringLiteral("MoveTransactionsToOtherHotel");
const QString kCityTaxGetAmount = QStringLiteral("CityTaxGetAmount");

// The shown lines of a bill.
const QString kBillLines = QStringLiteral(
    "/*PostCancelBill.BillLines*/SELECT T.TransactionNumber, T.GlobalTransactionNumber, T.Payment, T.MovedDeleted"
    " FROM InvoiceTransactionXTab X JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
    " WHERE X.FkInvoice = :pInvoice AND T.ShowOnBillFlag = 1 ORDER BY T.TransactionNumber");
const QString kCountered = QStringLiteral("/*PostCancelBill.Countered*/SELECT COUNT(*) FROM TransactionTransactionXtab"
                                          " WHERE FK_TransactionNumber1 = :pLine AND RelationType = 5");
// The folios in which a posting has live lines.
const QString kLiveFolios = QStringLiteral(
    "/*PostCancelBill.LiveFolios*/SELECT DISTINCT FolioNumber FROM Transactions"
    " WHERE GlobalTransactionNumber = :pGTN AND MovedDeleted = 0 ORDER BY FolioNumber");
const QString kPostingFolios = QStringLiteral(
    "/*PostMissingTransaction.Folios*/SELECT DISTINCT FolioNumber FROM Transactions"
    " WHERE GlobalTransactionNumber = :pGTN ORDER BY FolioNumber");
const QString kFolioPostings = QStringLiteral(
    "/*PostMissingTransactionTotal.Postings*/SELECT DISTINCT GlobalTransactionNumber FROM Transactions"
    " WHERE FolioNumber = :pFolio ORDER BY GlobalTransactionNumber");
const QString kTransferLinks = QStringLiteral(
    "/*MoveTransactionsToOtherHotel.TransferLinks*/SELECT FK_TransactionNumber2 FROM TransactionTransactionXtab"
    " WHERE FK_TransactionNumber1 = :pFrom AND RelationType = 4");

// The numbers of the first column of a statement with one number parameter.
std::vector<int> Numbers(TDbState& AState, const QString& ASql, const QString& AParam, int AValue)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(AParam, AValue);
    std::vector<int> numbers;
    for (q.Open(); !q.Eof(); q.Next())
        numbers.push_back(q.FieldValue(0).toInt());
    return numbers;
}

// The payment types of a comma list, read as whole numbers; anything else is
// refused rather than skipped, so a list never means less than it says.
TSetOfPaymentTypes PaymentTypesOf(const QString& AList)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d{1,2}\\s*$"));
    TSetOfPaymentTypes types;
    if (AList.trimmed().isEmpty())
        return types;
    for (const QString& piece : AList.split(QLatin1Char(','))) {
        const int type = whole.match(piece).hasMatch() ? piece.trimmed().toInt() : -1;
        if (type < ptNotDefined || type > ptBonus)
            Refuse(kPostCancelBill, QStringLiteral("'%1' is no payment type").arg(piece.trimmed().left(20)));
        types.Include(TPaymentType(type));
    }
    return types;
}

// The counter-lines the model prescribes for a shown line: the other side, the
// amounts adding up to the shown line's.
std::vector<TLine> CounterLines(TPostingModel& AModel, const TRead& AShown)
{
    const TWare ware = AModel.Ware(AShown.Common.Ware);
    TLine line = AShown.Line;
    line.Shown = false;
    line.Debit = !AShown.Line.Debit;
    const auto on = [&](int AAccount, TCurrency AAmount) {
        TLine l = line;
        l.Account = AAccount;
        l.Amount = AAmount;
        return l;
    };
    const TCurrency amount = AShown.Line.Amount;
    switch (AShown.Line.Payment) {
    case ptNotDefined: {
        const TAccount result = AModel.Account(ware.ResultAccount, ware);
        const TCurrency rate = AShown.Line.VATValue.value_or(TCurrency());
        if (rate <= TCurrency() || result.VatAccount <= 0)
            return {on(result.Number, amount)};
        const TCurrency net = SplitGross(amount, rate, 4).Net;
        if (net == amount)
            return {on(result.Number, amount)};
        return {on(result.Number, net), on(result.VatAccount, amount - net)};
    }
    case ptTransfer:
        return {on(AModel.Account(ware.ResultAccount, ware).Number, amount)};
    case ptWantedDeposit:
        return {on(AModel.Account(ware.BalanceAccount, ware).Number, amount)};
    default:
        return {on(AModel.DebtorAccount(), amount)};
    }
}

// Gives a posting's lines in a folio the counter-lines it lacks; a balanced
// posting is left as it is.
void Repair(TPostingModel& AModel, TDbState& AState, const QString& AProcedure, int AGTN, int AFolio)
{
    const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(AState, AGTN, AFolio);
    if (sums.Debit == sums.Credit)
        return;
    const std::vector<TRead> live = AModel.ReadLive(AGTN, AFolio, 0, QDateTime());
    const TRead& shown = live.front();
    if (!shown.Line.Shown)
        Refuse(AProcedure,
               QStringLiteral("posting %1 has no shown line in folio %2 to repair from").arg(AGTN).arg(AFolio));
    std::vector<TLine> missing;
    for (const TLine& line : CounterLines(AModel, shown))
        if (std::none_of(live.begin() + 1, live.end(), [&](const TRead& r) { return r.Line.Account == line.Account; }))
            missing.push_back(line);
    // What the counter side lacks: credits under a debit shown line, else debits.
    TCurrency lacking = shown.Line.Debit ? sums.Debit - sums.Credit : sums.Credit - sums.Debit;
    for (std::size_t i = 0; i + 1 < missing.size(); ++i)
        lacking -= missing[i].Amount;
    if (missing.empty() || lacking <= TCurrency())
        Refuse(AProcedure, QStringLiteral("posting %1 in folio %2 does not balance (debit %3, credit %4) and the"
                                          " counter-lines it lacks cannot balance it")
                               .arg(AGTN)
                               .arg(AFolio)
                               .arg(sums.Debit.ToString(), sums.Credit.ToString()));
    missing.back().Amount = lacking;
    TCommon common = shown.Common;
    common.When = shown.Stamp;
    for (const TLine& line : missing)
        AModel.Write(common, line);
}

int CityTaxGetAmount(TDbState&, TProcParams& AParams)
{
    AParams.ParamByName(QStringLiteral("ACityTaxWareNumber")).Value = 0;
    AParams.ParamByName(QStringLiteral("ACityTaxAmount")).Value = QVariant::fromValue(TCurrency());
    return 0;
}

} // namespace

int PostCancelBill(TDbState& AState, TProcParams& AParams)
{
    const int invoice = IntParam(AParams, QStringLiteral("FkInvoice"));
    const int user = IntParam(AParams, QStringLiteral("AUserIdNumber"));
    const int cashBox = IntParam(AParams, QStringLiteral("ACashBox"));
    const TSetOfPaymentTypes types = PaymentTypesOf(AParams.ParamByName(QStringLiteral("APaymentTypeCSV")).AsString());
    TPostingModel model(AState, kPostCancelBill);

    // The postings of the bill's live lines of those types, each once.
    std::vector<int> postings;
    {
        TBaseQuery lines(&AState);
        lines.SetCommand(kBillLines);
        lines.CommandParams().Set(QStringLiteral("pInvoice"), invoice);
        for (lines.Open(); !lines.Eof(); lines.Next()) {
            const int payment = lines.FieldValue(2).toInt();
            if (lines.FieldValue(3).toBool() || payment < ptNotDefined || payment > ptBonus
                || !types.Contains(TPaymentType(payment)))
                continue;
            const int line = lines.FieldValue(0).toInt();
            if (Scalar(AState, kCountered, Params(QStringLiteral("pLine"), line)).toInt() > 0)
                Refuse(kPostCancelBill,
                       QStringLiteral("the line %1 of bill %2 has its counter-posting already").arg(line).arg(invoice));
            const int gtn = lines.FieldValue(1).toInt();
            if (std::find(postings.begin(), postings.end(), gtn) == postings.end())
                postings.push_back(gtn);
        }
    }
    if (postings.empty())
        return 0;

    const QDateTime now = QDateTime::currentDateTime();
    const int first = TIdentityFX::GetNext(idtGlobalTransaction, int(postings.size()), -1, -1, now, nullptr);
    for (int i = 0; i < int(postings.size()); ++i)
        model.CheckUnused(first + i);
    int gtn = first;
    for (int posting : postings) {
        for (int folio : Numbers(AState, kLiveFolios, QStringLiteral("pGTN"), posting)) {
            for (const TRead& r : model.ReadLive(posting, folio, user, now)) {
                TCommon common = r.Common;
                common.GTN = gtn;
                common.OriginalGTN = 0;
                TLine mirror = r.Line;
                mirror.Debit = !mirror.Debit;
                mirror.Pieces = -mirror.Pieces;
                mirror.MovedFolioNr = 0;
                const int number = model.Write(common, mirror);
                if (!mirror.Shown)
                    continue;
                model.Link(r.Number, number, ltCounterPosting);
                if (cashBox > 0)
                    model.TieToCashDesk(cashBox, number);
            }
        }
        ++gtn;
    }
    model.CheckBalances();
    return 0;
}

int PostMissingTransaction(TDbState& AState, TProcParams& AParams)
{
    const int gtn = IntParam(AParams, QStringLiteral("AGlobalTransactionNumber"));
    const std::vector<int> folios = Numbers(AState, kPostingFolios, QStringLiteral("pGTN"), gtn);
    if (folios.empty())
        Refuse(kPostMissingTransaction, QStringLiteral("posting %1 has no lines").arg(gtn));
    TPostingModel model(AState, kPostMissingTransaction);
    for (int folio : folios)
        Repair(model, AState, kPostMissingTransaction, gtn, folio);
    model.CheckBalances();
    return 0;
}

int PostMissingTransactionTotal(TDbState& AState, TProcParams& AParams)
{
    const int folio = IntParam(AParams, QStringLiteral("AFolioNumber"));
    TPostingModel model(AState, kPostMissingTransactionTotal);
    for (int gtn : Numbers(AState, kFolioPostings, QStringLiteral("pFolio"), folio))
        Repair(model, AState, kPostMissingTransactionTotal, gtn, folio);
    model.CheckBalances();
    return 0;
}

int MoveTransactionsToOtherHotel(TDbState& AState, TProcParams& AParams)
{
    const int gtn = IntParam(AParams, QStringLiteral("AGlobalTransactionNumber"));
    const int hotel = IntParam(AParams, QStringLiteral("AMoveToHotelCustomerNumber"));
    if (hotel <= 0)
        Refuse(kMoveToOtherHotel, QStringLiteral("no hotel was given to move posting %1 to").arg(gtn));
    const std::vector<int> folios = Numbers(AState, kLiveFolios, QStringLiteral("pGTN"), gtn);
    if (folios.empty())
        Refuse(kMoveToOtherHotel, QStringLiteral("posting %1 has no live lines").arg(gtn));
    TPostingModel model(AState, kMoveToOtherHotel);
    const QDateTime now = QDateTime::currentDateTime();
    std::map<int, int> copies; // a shown line and the one that replaces it
    for (int folio : folios) {
        const std::vector<TRead> live = model.ReadLive(gtn, folio, 0, now);
        if (std::all_of(live.begin(), live.end(), [&](const TRead& r) { return r.Common.Hotel == hotel; }))
            continue;
        const int copy = model.MoveOrDelete(gtn, folio, folio, 0, now, hotel);
        if (live.front().Line.Shown)
            copies[live.front().Number] = copy;
    }
    for (const auto& [from, to] : copies)
        for (int other : Numbers(AState, kTransferLinks, QStringLiteral("pFrom"), from))
            if (const auto found = copies.find(other); found != copies.end())
                model.Link(to, found->second, ltTransfer);
    model.CheckBalances();
    return 0;
}

void RegisterCorrectionProcedures()
{
    auto in = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInput, {}};
    };
    auto out = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptOutput, {}};
    };
    TStoredProcRegistry::Register(kPostCancelBill,
                                  {in("FkInvoice", ftInteger), in("AUserIdNumber", ftInteger),
                                   in("ACashBox", ftInteger), in("APaymentTypeCSV", ftString)},
                                  &PostCancelBill);
    TStoredProcRegistry::Register(kPostMissingTransaction, {in("AGlobalTransactionNumber", ftInteger)},
                                  &PostMissingTransaction);
    TStoredProcRegistry::Register(kPostMissingTransactionTotal, {in("AFolioNumber", ftInteger)},
                                  &PostMissingTransactionTotal);
    TStoredProcRegistry::Register(QStringLiteral("PostMissingPackageTransaction"),
                                  {in("FolioNumber", ftInteger), out("ARecordFixed", ftBoolean)},
                                  &PostMissingPackageTransaction);
    TStoredProcRegistry::Register(
        kMoveToOtherHotel, {in("AGlobalTransactionNumber", ftInteger), in("AMoveToHotelCustomerNumber", ftInteger)},
        &MoveTransactionsToOtherHotel);
    TStoredProcRegistry::Register(
        QStringLiteral("OnlinePostering"),
        {in("Referencenumber", ftInteger), in("AGuestNumber", ftInteger), in("WareTextOverwrite", ftString),
         in("TotalPrice", ftBCD), in("ACreditCardFee", ftBCD), in("Note", ftString),
         in("AOverwriteCheckForMultipleTransactions", ftBoolean), in("AUserId", ftInteger),
         in("AOnlinePaymentId", ftString), in("AOnlineTransactionId", ftString), out("TransNrShowOnBill", ftInteger)},
        &OnlinePostering);
    TStoredProcRegistry::Register(QStringLiteral("OnlinePosteringExt"),
                                  {in("AWareNumber", ftInteger), in("AHotelCustomerNumber", ftInteger),
                                   in("AFolioNumber", ftInteger), in("AAmount", ftBCD), in("APieces", ftInteger),
                                   in("AWareTextOverwrite", ftString), in("AUserIdNumber", ftInteger)},
                                  &OnlinePosteringExt);
    TStoredProcRegistry::Register(
        kCityTaxGetAmount,
        {in("AProductWareLinkNumber", ftInteger), out("ACityTaxWareNumber", ftInteger), out("ACityTaxAmount", ftBCD)},
        &CityTaxGetAmount);
}

} // namespace vendrix
