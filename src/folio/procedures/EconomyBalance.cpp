// The economy balances of one hotel and the repair of deposit postings, on the
// posting model (Postering.cpp) and its deposit model: a check-in (10) or received
// (12) deposit is its shown line on the deposit ware's account (type 9, received
// deposit) against the debtor; a wanted deposit (11) is a demand on a type 8
// account (wanted deposit) against its ware's balance account, never the debtor.
//
// Every figure adds the lines of one hotel (Transactions.HotelCustomerNumber),
// each signed by its side (debit positive), exactly: NUMERIC on PostgreSQL, whole
// ten-thousandths on SQLite (TSqlDialect::MoneySumSQL). The debtor accounts are
// those of types 5 (debtor) and 6 (package debtor). A folio belongs to the
// reservation guest of its ReferenceNumber and GuestNumber; that guest's row in
// Reservations gives its status: in house (5), or due, not yet in house
// (confirmed, provisional, guaranteed, waiting list, tentative: 0 to 4). A folio
// of no reservation is neither.
//
// BalanceEconomy (AHotelCustomerNumber; outputs): the figures of the live lines
// (not moved or deleted), as the folios show them:
//   DebtorAllSaldo       every line on a debtor account;
//   InhouseSaldo         the same, on the folios of in-house guests;
//   DebtorDepositSaldo   the debtor lines of check-in and received deposits
//                        (Payment 10 and 12) on the folios of due guests, the
//                        debtor side of the deposits held for guests to come;
//   DueDepSaldo          the lines on received-deposit accounts (type 9) on the
//                        folios of due guests;
//   WantedDepSaldo       for each due guest, what its lines on wanted-deposit
//                        accounts (type 8) ask for beyond what its lines on
//                        received-deposit accounts hold (none when they hold as
//                        much), added over the guests: the demand not covered.
// So with nothing damaged DebtorAllSaldo - DebtorDepositSaldo equals InhouseSaldo
// when every other folio is settled, and DueDepSaldo equals -DebtorDepositSaldo.
//
// BalanceEconomyGetAccountBalance (AHotelCustomerNumber, ADateStamp 'yyyymmdd';
// InhouseSaldo, DueDepSaldo, WantedDepSaldo): the same three figures as of the
// end of that day: every line stamped (DateStamp) before the next day, moved and
// deleted ones too, so a line counts on the days before its mirror was written.
// The guests' statuses are today's. A date that is not eight digits of a real day
// is refused.
//
// BalanceEconomyExtGet (AHotelCustomerNumber, AType): the rows of the in-house
// debtors report, one per folio, ordered by folio number:
//   FolioNumber    the folio (integer);
//   FullName       its address's name, last name first ("Last, First"; text);
//   DebtorAmount   its live lines on debtor accounts (money, exact);
//   InhouseAmount  the same while its reservation guest is in house, else 0.
// AType 0 lists the folios of in-house guests (with lines of the hotel, or of
// the hotel themselves): their DebtorAmounts add up to BalanceEconomy's
// InhouseSaldo. AType 1 lists the folios whose two amounts differ: those of guests
// not in house (departed, due, or of no reservation) that owe or hold something
// on a debtor account. Another type is refused.
//
// Hotel -1 in each of the three reads means every hotel.
//
// PostDepositDiff (AFolioNumber) and PostDepositDiffAll (every folio): a deposit
// posting (Payment 10 or 12) whose live lines in a folio do not balance, because
// the lines of one side (the deposit account's, or the debtor's) were marked moved
// or deleted alone, without their mirrors, gets that side again: each such line
// gets its mirror (as a deletion or move writes it) and a live copy in its place,
// both under the posting's GTN with the line's own time, user and columns, the
// line linked to its copy (RelationType 6). The posting then balances live and in
// all its lines, and the figures see both sides again. A posting that balances is
// left alone; one whose difference its lines marked alone do not make up (both
// sides live, or a line missing from the table) is refused. The count of postings
// repaired is logged (letDebug, "Repaired"); a second run repairs nothing.

#include "folio/procedures/EconomyBalance.h"

#include "folio/procedures/PostingModel.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "folio/store/AccountKL.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <mutex>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kBalanceEconomy = QStringLiteral("BalanceEconomy");
const QString kGetAccountBalance = QStringLiteral("BalanceEconomyGetAccountBalance");
const QString kExtGet = QStringLiteral("BalanceEconomyExtGet");
const QString kPostDepositDiff = QStringLiteral("PostDepositDiff");
const QString kPostDepositDiffAll = QStringLiteral("PostDepositDiffAll");

// A line's amount signed by its side: debit positive.
const QString kSigned = QStringLiteral("CASE WHEN T.Debit <> 0 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END");

// The folio of a line and the status of its reservation guest.
const QString kGuestJoins = QStringLiteral(
    " LEFT JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " LEFT JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber AND R.GuestNumber = F.GuestNumber");

QString InHouse()
{
    return QStringLiteral("R.Status = %1").arg(int(rsInhouse));
}
QString Due()
{
    return QStringLiteral("R.Status BETWEEN %1 AND %2").arg(int(rsConfirmed)).arg(int(rsTentative));
}
QString DebtorTypes()
{
    return QStringLiteral("%1, %2").arg(int(atDebitor)).arg(int(atPackageDebitor));
}

// The hotel number that stands for every hotel.
constexpr int kEveryHotel = -1;

QString HotelCondition(bool AAllHotels)
{
    return AAllHotels ? QStringLiteral("1 = 1") : QStringLiteral("T.HotelCustomerNumber = :pHotel");
}

// Which lines a figure reads: the live ones now, or every one stamped before a day.
enum TLinesOf { loLive, loUntil };

QString LinesCondition(TLinesOf ALines)
{
    return ALines == loLive ? QStringLiteral(" AND T.MovedDeleted = 0") : QStringLiteral(" AND T.DateStamp < :pUntil");
}

// DebtorAllSaldo, InhouseSaldo, DebtorDepositSaldo and DueDepSaldo in one pass.
QString FiguresSql(const TSqlDialect& ADialect, TLinesOf ALines, bool AAllHotels)
{
    const auto sum = [&](const QString& ACondition) {
        return ADialect.MoneySumSQL(QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(ACondition, kSigned));
    };
    const QString debtor = QStringLiteral("A.AccountType IN (%1)").arg(DebtorTypes());
    const QString deposits =
        QStringLiteral(" AND T.Payment IN (%1, %2) AND ").arg(int(ptCheckInDeposit)).arg(int(ptReceivedDeposit));
    return QStringLiteral("/*BalanceEconomy.Figures*/SELECT %1 AS DebtorAll, %2 AS Inhouse, %3 AS DebtorDeposit,"
                          " %4 AS DueDeposit FROM Transactions T"
                          " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber")
               .arg(sum(debtor), sum(debtor + QStringLiteral(" AND ") + InHouse()), sum(debtor + deposits + Due()),
                    sum(QStringLiteral("A.AccountType = %1 AND ").arg(int(atReceivedDeposit)) + Due()))
           + kGuestJoins + QStringLiteral(" WHERE ") + HotelCondition(AAllHotels) + LinesCondition(ALines);
}

// Each due guest's wanted and received deposit lines.
QString WantedSql(const TSqlDialect& ADialect, TLinesOf ALines, bool AAllHotels)
{
    const auto sum = [&](int AType) {
        return ADialect.MoneySumSQL(
            QStringLiteral("CASE WHEN A.AccountType = %1 THEN %2 ELSE 0 END").arg(AType).arg(kSigned));
    };
    return QStringLiteral(
               "/*BalanceEconomy.Wanted*/SELECT F.ReferenceNumber, F.GuestNumber, %1 AS Wanted, %2 AS Received"
               " FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber")
               .arg(sum(atWantedDeposit), sum(atReceivedDeposit))
           + kGuestJoins
           + QStringLiteral(" WHERE %1 AND A.AccountType IN (%2, %3) AND ")
                 .arg(HotelCondition(AAllHotels))
                 .arg(int(atWantedDeposit))
                 .arg(int(atReceivedDeposit))
           + Due() + LinesCondition(ALines) + QStringLiteral(" GROUP BY F.ReferenceNumber, F.GuestNumber");
}

// The statement of a form, composed once per engine (a form that cannot be
// composed raises and is not kept).
template <typename TCompose>
QString Composed(TDbState& AState, int AForm, TCompose ACompose)
{
    static std::map<std::pair<TDbProvider, int>, QString> texts;
    static std::mutex lock;
    const TSqlDialect& dialect = AState.Dialect();
    const std::pair key{dialect.Provider(), AForm};
    std::lock_guard guard(lock);
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    return texts.emplace(key, ACompose(dialect)).first->second;
}

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

struct TFigures {
    TCurrency DebtorAll, Inhouse, DebtorDeposit, DueDeposit, WantedDeposit;
};

TFigures Figures(TDbState& AState, int AHotel, TLinesOf ALines, const QDate& ADay)
{
    const bool all = AHotel == kEveryHotel;
    TSqlParams params;
    if (!all)
        params.Set(QStringLiteral("pHotel"), AHotel);
    if (ALines == loUntil)
        params.Set(QStringLiteral("pUntil"), AState.Dialect().DateParam(ADay.addDays(1)));
    const int form = ALines + (all ? 2 : 0);
    TFigures f;
    {
        TBaseQuery q(&AState);
        q.SetCommand(Composed(AState, 10 + form, [&](const TSqlDialect& d) { return FiguresSql(d, ALines, all); }));
        q.CommandParams() = params;
        q.Open();
        f.DebtorAll = Money(q.FieldValue(0));
        f.Inhouse = Money(q.FieldValue(1));
        f.DebtorDeposit = Money(q.FieldValue(2));
        f.DueDeposit = Money(q.FieldValue(3));
    }
    TBaseQuery q(&AState);
    q.SetCommand(Composed(AState, 20 + form, [&](const TSqlDialect& d) { return WantedSql(d, ALines, all); }));
    q.CommandParams() = params;
    for (q.Open(); !q.Eof(); q.Next()) {
        const TCurrency open = Money(q.FieldValue(2)) - Money(q.FieldValue(3));
        if (open > TCurrency())
            f.WantedDeposit += open;
    }
    return f;
}

void SetMoney(TProcParams& AParams, const char* AName, TCurrency AValue)
{
    AParams.ParamByName(QLatin1String(AName)).Value = QVariant::fromValue(AValue);
}

// The in-house debtors report's folios: each folio of the scope with its guest's
// status and the sum of its live debtor lines (of the hotel).
QString ExtGetSql(const TSqlDialect& ADialect, int AType, bool AAllHotels)
{
    const QString lines = AAllHotels ? QString() : QStringLiteral(" AND T.HotelCustomerNumber = :pHotel");
    const QString scope = AType == 0
                              ? InHouse()
                                    + (AAllHotels ? QString()
                                                  : QStringLiteral(" AND (F.HotelCustomerNumber = :pHotel"
                                                                   " OR T.TransactionNumber IS NOT NULL)"))
                              : QStringLiteral("(R.Status IS NULL OR NOT (%1)) AND T.TransactionNumber IS NOT NULL")
                                    .arg(InHouse());
    return QStringLiteral(
               "/*BalanceEconomyExtGet.Folios*/SELECT F.FolioNumber, RA.FIRSTNAME, RA.LASTNAME, %1 AS Debtor"
               " FROM Folios F"
               " LEFT JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber AND R.GuestNumber = F.GuestNumber"
               " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
               " LEFT JOIN Transactions T ON T.FolioNumber = F.FolioNumber AND T.MovedDeleted = 0%2"
               " LEFT JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
               " WHERE %3 GROUP BY F.FolioNumber, RA.FIRSTNAME, RA.LASTNAME ORDER BY F.FolioNumber")
        .arg(ADialect.MoneySumSQL(
                 QStringLiteral("CASE WHEN A.AccountType IN (%1) THEN %2 ELSE 0 END").arg(DebtorTypes(), kSigned)),
             lines, scope);
}

// The deposit postings whose live lines in a folio do not balance: (GTN, folio).
QString UnbalancedDepositsSql(const TSqlDialect& ADialect, bool AOneFolio)
{
    return QStringLiteral("/*PostDepositDiff.Unbalanced*/SELECT T.GlobalTransactionNumber, T.FolioNumber"
                          " FROM Transactions T WHERE T.Payment IN (%1, %2)%3"
                          " GROUP BY T.GlobalTransactionNumber, T.FolioNumber HAVING %4 <> 0"
                          " ORDER BY T.FolioNumber, T.GlobalTransactionNumber")
        .arg(int(ptCheckInDeposit))
        .arg(int(ptReceivedDeposit))
        .arg(AOneFolio ? QStringLiteral(" AND T.FolioNumber = :pFolio") : QString(),
             ADialect.MoneySumSQL(QStringLiteral("CASE WHEN T.MovedDeleted = 0 THEN %1 ELSE 0 END").arg(kSigned)));
}

TCurrency Signed(const TLine& ALine)
{
    return ALine.Debit ? ALine.Amount : -ALine.Amount;
}

// Posts the side a deposit posting lacks in a folio; false when it balances.
bool RepairDeposit(TPostingModel& AModel, const QString& AProcedure, int AGTN, int AFolio)
{
    const int debtor = AModel.DebtorAccount();
    const auto onDebtor = [&](const TRead& r) { return r.Line.Account == debtor; };
    TCurrency difference;
    bool debtorLive = false;
    bool depositLive = false;
    for (const TRead& r : AModel.ReadLines(AGTN, AFolio, false)) {
        difference += Signed(r.Line);
        (onDebtor(r) ? debtorLive : depositLive) = true;
    }
    if (difference == TCurrency())
        return false;
    const auto refuse = [&](const QString& AWhy) {
        Refuse(AProcedure, QStringLiteral("the deposit posting %1 in folio %2 is %3 out of balance and %4")
                               .arg(AGTN)
                               .arg(AFolio)
                               .arg(difference.ToString(), AWhy));
    };
    if (debtorLive && depositLive)
        refuse(QStringLiteral("both its sides are live"));
    // The marked lines of the side that has none live; a line and its mirror
    // (same account and amount, the other side) are a pair, the rest were
    // marked alone.
    const bool missingDebtor = !debtorLive;
    std::vector<TRead> marked;
    for (const TRead& r : AModel.ReadLines(AGTN, AFolio, true))
        if (onDebtor(r) == missingDebtor)
            marked.push_back(r);
    std::vector<bool> paired(marked.size(), false);
    for (std::size_t i = 0; i < marked.size(); ++i)
        for (std::size_t j = i + 1; j < marked.size() && !paired[i]; ++j)
            if (!paired[j] && marked[j].Line.Account == marked[i].Line.Account
                && marked[j].Line.Amount == marked[i].Line.Amount && marked[j].Line.Debit != marked[i].Line.Debit)
                paired[i] = paired[j] = true;
    TCurrency lone;
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (!paired[i])
            lone += Signed(marked[i].Line);
    if (lone + difference != TCurrency())
        refuse(QStringLiteral("its lines marked alone do not make it up"));
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (paired[i])
            continue;
        const TRead& r = marked[i];
        TCommon common = r.Common;
        common.When = r.Stamp;
        TLine mirror = r.Line;
        mirror.Debit = !mirror.Debit;
        mirror.Pieces = -mirror.Pieces;
        AModel.Write(common, mirror);
        TLine copy = r.Line;
        copy.MovedDeleted = false;
        copy.MovedFolioNr = 0;
        AModel.Link(r.Number, AModel.Write(common, copy), ltRepair);
    }
    return true;
}

int RepairDeposits(TDbState& AState, const QString& AProcedure, int AFolio)
{
    const bool oneFolio = AFolio > 0;
    std::vector<std::pair<int, int>> postings;
    {
        TBaseQuery q(&AState);
        q.SetCommand(Composed(AState, 30 + (oneFolio ? 1 : 0),
                              [&](const TSqlDialect& d) { return UnbalancedDepositsSql(d, oneFolio); }));
        if (oneFolio)
            q.CommandParams().Set(QStringLiteral("pFolio"), AFolio);
        for (q.Open(); !q.Eof(); q.Next())
            postings.emplace_back(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    }
    TPostingModel model(AState, AProcedure);
    int repaired = 0;
    for (const auto& [gtn, folio] : postings)
        repaired += RepairDeposit(model, AProcedure, gtn, folio) ? 1 : 0;
    model.CheckBalances();
    if (oneFolio)
        Log().Add(letDebug, AProcedure, QString(), QStringLiteral("FolioNumber;Repaired"),
                  TConstArray{AFolio, repaired}, ppsBasic);
    else
        Log().Add(letDebug, AProcedure, QString(), QStringLiteral("Repaired"), TConstArray{repaired}, ppsBasic);
    return repaired;
}

} // namespace

int BalanceEconomy(TDbState& AState, TProcParams& AParams)
{
    const TFigures f = Figures(AState, IntParam(AParams, QStringLiteral("AHotelCustomerNumber")), loLive, QDate());
    SetMoney(AParams, "InhouseSaldo", f.Inhouse);
    SetMoney(AParams, "DueDepSaldo", f.DueDeposit);
    SetMoney(AParams, "WantedDepSaldo", f.WantedDeposit);
    SetMoney(AParams, "DebtorAllSaldo", f.DebtorAll);
    SetMoney(AParams, "DebtorDepositSaldo", f.DebtorDeposit);
    return 0;
}

int BalanceEconomyGetAccountBalance(TDbState& AState, TProcParams& AParams)
{
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    const QString text = AParams.ParamByName(QStringLiteral("ADateStamp")).AsString().trimmed();
    const QDate day = eightDigits.match(text).hasMatch() ? QDate::fromString(text, QStringLiteral("yyyyMMdd"))
                                                         : QDate();
    if (!day.isValid())
        Refuse(kGetAccountBalance, QStringLiteral("'%1' is no day (yyyymmdd)").arg(text.left(20)));
    const TFigures f = Figures(AState, IntParam(AParams, QStringLiteral("AHotelCustomerNumber")), loUntil, day);
    SetMoney(AParams, "InhouseSaldo", f.Inhouse);
    SetMoney(AParams, "DueDepSaldo", f.DueDeposit);
    SetMoney(AParams, "WantedDepSaldo", f.WantedDeposit);
    return 0;
}

int BalanceEconomyExtGet(TDbState& AState, TProcParams& AParams)
{
    const int type = IntParam(AParams, QStringLiteral("AType"));
    if (type != 0 && type != 1)
        Refuse(kExtGet, QStringLiteral("%1 is no report type (0 in house, 1 folios with a difference)").arg(type));
    const int hotel = IntParam(AParams, QStringLiteral("AHotelCustomerNumber"));
    const bool all = hotel == kEveryHotel;
    TBaseQuery q(&AState);
    q.SetCommand(
        Composed(AState, 40 + type * 2 + (all ? 1 : 0), [&](const TSqlDialect& d) { return ExtGetSql(d, type, all); }));
    if (!all)
        q.CommandParams().Set(QStringLiteral("pHotel"), hotel);
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields(
        {TFieldDef{QStringLiteral("FolioNumber"), ftInteger, 0}, TFieldDef{QStringLiteral("FullName"), ftString, 100},
         TFieldDef{QStringLiteral("DebtorAmount"), ftBCD, 0}, TFieldDef{QStringLiteral("InhouseAmount"), ftBCD, 0}});
    for (q.Open(); !q.Eof(); q.Next()) {
        const TCurrency debtor = Money(q.FieldValue(3));
        const TCurrency inHouse = type == 0 ? debtor : TCurrency();
        if (debtor == inHouse && type == 1)
            continue;
        rows->LoadRow({q.FieldValue(0).toInt(),
                       TString::FormatFullName(QStringLiteral("L, F"), q.FieldValue(1).toString().trimmed(),
                                               q.FieldValue(2).toString().trimmed(), QString()),
                       QVariant::fromValue(debtor), QVariant::fromValue(inHouse)});
    }
    rows->First();
    AParams.ResultRows = rows;
    return 0;
}

int PostDepositDiff(TDbState& AState, TProcParams& AParams)
{
    const int folio = IntParam(AParams, QStringLiteral("AFolioNumber"));
    if (folio <= 0)
        Refuse(kPostDepositDiff, QStringLiteral("no folio was given"));
    RepairDeposits(AState, kPostDepositDiff, folio);
    return 0;
}

int PostDepositDiffAll(TDbState& AState, TProcParams&)
{
    RepairDeposits(AState, kPostDepositDiffAll, 0);
    return 0;
}

void RegisterEconomyBalanceProcedures()
{
    auto in = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInput, {}};
    };
    auto out = [](const char* name) { return TProcParam{QString::fromLatin1(name), ftBCD, ptOutput, {}}; };
    // The reads change nothing, so they need no savepoint.
    TStoredProcRegistry::Register(kBalanceEconomy,
                                  {in("AHotelCustomerNumber", ftInteger), out("InhouseSaldo"), out("DueDepSaldo"),
                                   out("WantedDepSaldo"), out("DebtorAllSaldo"), out("DebtorDepositSaldo")},
                                  &BalanceEconomy, true);
    TStoredProcRegistry::Register(kGetAccountBalance,
                                  {in("AHotelCustomerNumber", ftInteger), in("ADateStamp", ftString),
                                   out("InhouseSaldo"), out("DueDepSaldo"), out("WantedDepSaldo")},
                                  &BalanceEconomyGetAccountBalance, true);
    TStoredProcRegistry::Register(kExtGet, {in("AHotelCustomerNumber", ftInteger), in("AType", ftInteger)},
                                  &BalanceEconomyExtGet, true);
    TStoredProcRegistry::Register(kPostDepositDiff, {in("AFolioNumber", ftInteger)}, &PostDepositDiff);
    TStoredProcRegistry::Register(kPostDepositDiffAll, {}, &PostDepositDiffAll);
}

} // namespace vendrix
