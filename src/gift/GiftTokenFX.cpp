#include "gift/GiftTokenFX.h"

#include "gift/GiftCertificateKL.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupMX.h"

#include <limits>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TGiftTokenFX");

QVariant Stamp(const QDateTime& AMoment)
{
    return TSqlDialect::SQLite().DateTimeParam(AMoment);
}

const QString kIdFromGTN = QStringLiteral(
    "/*TGiftTokenTransactionsXTabFX.GetIdFromGlobalTransactionNumber*/SELECT MIN(FK_GiftTokenId)"
    " FROM GiftTokenTransactionsXTab WHERE FK_OriginalGlobalTransactionNumber = :GTN");

// The issue rows with the hotel of their line; the local number of a chain-wide
// certificate is GiftTokenNumber2.
const QString kIssuedNumbers = QStringLiteral(
    "/*TGiftTokenFX.GetHighestUsed*/SELECT G.GiftTokenNumber, G.GiftTokenNumber2 FROM GiftToken G"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
    " INNER JOIN Transactions T ON T.OriginalGlobalTransactionNumber = X.FK_OriginalGlobalTransactionNumber"
    " AND T.ShowOnBillFlag = 1 AND T.Payment = 17"
    " WHERE (:Hotel < 0 OR T.HotelCustomerNumber = :Hotel)");

const QString kActive = QStringLiteral(
    "/*TGiftTokenFX.NumberOfActiveGiftToken*/SELECT COUNT(*) FROM GiftToken G"
    " INNER JOIN GiftTokenGiftTokenTypeXTab X ON X.FK_GiftTokenId = G.Id AND X.FK_GiftTokenTypeId = :TypeId"
    " WHERE G.Status = 1");

const QString kCheckout = QStringLiteral(
    "/*TGiftTokenFX.SelectForCheckout*/SELECT G.GiftTokenNumber, E.ExpireDate, GTT.Id, GTT.Text FROM GiftToken G"
    " INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = G.Id"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
    " INNER JOIN Transactions T ON T.OriginalGlobalTransactionNumber = X.FK_OriginalGlobalTransactionNumber"
    " AND T.TransactionNumber = :TransactionNumber AND T.ShowOnBillFlag = 1"
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = G.Id"
    " LEFT OUTER JOIN GiftTokenType GTT ON GTT.Id = TX.FK_GiftTokenTypeId ORDER BY G.Id");

const QString kByStatusSet = QStringLiteral(
    "/*TGiftTokenFX.SelectByStatusSet*/SELECT G.Id, G.GiftTokenNumber, E.ExpireDate,"
    " X.FK_OriginalGlobalTransactionNumber,"
    " (SELECT MAX(G2.Status) FROM GiftToken G2 WHERE G2.GiftTokenNumber = G.GiftTokenNumber) AS Status"
    " FROM GiftToken G INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = G.Id"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
    " WHERE (',' || COALESCE(:Statuses, '') || ',') LIKE ('%,' || CAST(G.Status AS VARCHAR(6)) || ',%') ORDER BY G.Id");

// Minus pieces x price of the shown lines linked to any row of the number.
#define GIFT_BALANCE(number)                                                                                           \
    "(0 - COALESCE((SELECT SUM(CAST(ROUND(BT.PriceOverwrite * BT.Pieces * 10000) AS BIGINT)) FROM Transactions BT"     \
    " INNER JOIN GiftTokenTransactionsXTab BX ON BX.FK_OriginalGlobalTransactionNumber"                                \
    " = BT.OriginalGlobalTransactionNumber INNER JOIN GiftToken BG ON BG.Id = BX.FK_GiftTokenId"                       \
    " WHERE BG.GiftTokenNumber = " number " AND BT.ShowOnBillFlag = 1), 0) / 10000.0)"

const QString kExpired = QStringLiteral(
    "/*TGiftTokenFX.SelectForExpired*/SELECT DISTINCT G.Id, G.GiftTokenNumber, X.FK_OriginalGlobalTransactionNumber,"
    " CASE WHEN E.ExpireDate < :Reference THEN 4 ELSE (SELECT MAX(G2.Status) FROM GiftToken G2"
    " WHERE G2.GiftTokenNumber = G.GiftTokenNumber) END AS Status,"
    " E.ExpireDate, T.FolioNumber, COALESCE(GTT.Id, -1) AS GiftTokenTypeId,"
    " COALESCE(GTT.Text, :None) AS GiftTokenTypeText, C.CardString,"
    " CASE WHEN COALESCE(A.FIRSTNAME, '') = '' THEN A.LASTNAME ELSE A.FIRSTNAME || ' ' || A.LASTNAME END"
    " AS FullName, A.PHONE AS Phone, " GIFT_BALANCE(
        "G.GiftTokenNumber") " AS Balance"
                             " FROM GiftToken G INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = G.Id"
                             " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = G.Id"
                             " LEFT OUTER JOIN GiftTokenType GTT ON GTT.Id = TX.FK_GiftTokenTypeId"
                             " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
                             " INNER JOIN Transactions T ON T.OriginalGlobalTransactionNumber = "
                             "X.FK_OriginalGlobalTransactionNumber"
                             " AND T.MovedDeleted = 0 AND T.ShowOnBillFlag = 1 AND (:Hotel < 0 OR "
                             "T.HotelCustomerNumber = :Hotel)"
                             " LEFT OUTER JOIN GiftTokenCardXtab CX ON CX.FK_GiftTokenId = G.Id"
                             " LEFT OUTER JOIN Card C ON C.PK_Card = CX.FK_Card"
                             " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                             " LEFT OUTER JOIN ReservationAddress A ON A.AddressNumber = F.ReservationAddressNumber"
                             " WHERE (SELECT MAX(G3.Status) FROM GiftToken G3 WHERE G3.GiftTokenNumber = "
                             "G.GiftTokenNumber) IN (0, 1, 6)"
                             " AND (:DateMode = 0 OR (E.ExpireDate < :DayEnd AND (:DateMode = 1 OR E.ExpireDate >= "
                             ":DayStart)))"
                             " AND NOT EXISTS (SELECT 1 FROM GiftToken G4 WHERE G4.GiftTokenNumber = G.GiftTokenNumber"
                             " AND G4.Status IN (2, 3, 5))"
                             " AND (COALESCE(:Types, '') = '' OR (',' || COALESCE(:Types, '') || ',')"
                             " LIKE ('%,' || CAST(COALESCE(GTT.Id, -1) AS VARCHAR(12)) || ',%'))"
                             " ORDER BY E.ExpireDate DESC, G.Id");

#define REDEEM_COLUMNS(status, gtn)                                                                                    \
    "SELECT G.GiftTokenNumber, " status " AS Status, " gtn " AS FK_OriginalGlobalTransactionNumber,"                   \
    " COALESCE(TX.FK_GiftTokenTypeId, -1) AS GiftTokenTypeId, G.Id, C.CardString FROM GiftToken G"                     \
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = G.Id"                                       \
    " LEFT OUTER JOIN GiftTokenCardXtab CX ON CX.FK_GiftTokenId = G.Id"                                                \
    " LEFT OUTER JOIN Card C ON C.PK_Card = CX.FK_Card"
#define REDEEM_NUMBER                                                                                                  \
    " UPPER(G.GiftTokenNumber) = UPPER(COALESCE((SELECT N.GiftTokenNumber FROM GiftToken N WHERE N.Id = :Id),"         \
    " :Number))"

const QString kRedeem = QStringLiteral("/*TGiftTokenFX.SelectWithMaxStatus*/" REDEEM_COLUMNS(
    "G.Status", "G.FK_OriginalGlobalTransactionNumber") " WHERE" REDEEM_NUMBER
                                                        " UNION ALL " REDEEM_COLUMNS(
                                                            "4",
                                                            "-1") " INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = "
                                                                  "G.Id AND E.ExpireDate < :Now WHERE" REDEEM_NUMBER
                                                                  " ORDER BY 2 DESC, 5");

const QString kBalance = QStringLiteral("/*TGiftTokenFX.GiftTokenGetBalance*/SELECT " GIFT_BALANCE(":Number"));

const QString kPostedLine = QStringLiteral(
    "/*TGiftTokenFX.PostedLine*/SELECT TransactionNumber, Payment, PriceOverwrite, Pieces, WareNumber,"
    " GlobalTransactionNumber, FolioNumber, HotelCustomerNumber, UserIDNumber, Note FROM Transactions"
    " WHERE TransactionNumber = :Number");

const QString kComplete = QStringLiteral(
    "/*TGiftTokenFX.CompleteGlobalIssue*/UPDATE GiftToken SET Status = 1, GiftTokenNumber = :Chain,"
    " GiftTokenNumber2 = :Local WHERE Status = 0 AND Id IN (SELECT FK_GiftTokenId FROM GiftTokenTransactionsXTab"
    " WHERE FK_OriginalGlobalTransactionNumber = :GTN)");

#define OF_POSTING                                                                                                     \
    "(SELECT FK_GiftTokenId FROM GiftTokenTransactionsXTab WHERE FK_OriginalGlobalTransactionNumber = :GTN)"
const QString kDeletes[] = {
    QStringLiteral("/*TGiftTokenFX.DeleteGiftToken*/DELETE FROM GiftTokenExpire WHERE FK_GiftTokenId IN " OF_POSTING),
    QStringLiteral(
        "/*TGiftTokenFX.DeleteGiftToken1*/DELETE FROM GiftTokenGiftTokenTypeXTab WHERE FK_GiftTokenId IN " OF_POSTING),
    QStringLiteral(
        "/*TGiftTokenFX.DeleteGiftToken2*/DELETE FROM GiftTokenCardXtab WHERE FK_GiftTokenId IN " OF_POSTING),
    QStringLiteral(
        "/*TGiftTokenFX.DeleteGiftToken3*/DELETE FROM GiftTokenProlongLog WHERE FK_GiftTokenId IN " OF_POSTING),
    QStringLiteral("/*TGiftTokenFX.DeleteGiftToken4*/DELETE FROM GiftToken WHERE Id IN " OF_POSTING),
    QStringLiteral("/*TGiftTokenFX.DeleteGiftToken5*/DELETE FROM GiftTokenTransactionsXTab"
                   " WHERE FK_OriginalGlobalTransactionNumber = :GTN"),
};
#undef OF_POSTING

#undef REDEEM_COLUMNS
#undef REDEEM_NUMBER

// GiftTokenGetBalance: AAmount, the balance of certificate AGiftTokenNumber.
int GiftTokenGetBalance(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(kBalance);
    q.CommandParams().Set(QStringLiteral("Number"), AParams.ParamByName(QStringLiteral("AGiftTokenNumber")).AsString());
    q.Open();
    const TCurrency amount = q.Eof() ? TCurrency() : TCurrency::FromDouble(q.FieldValue(0).toDouble());
    AParams.ParamByName(QStringLiteral("AAmount")).Value = QVariant::fromValue(amount);
    return 0;
}

} // namespace

void RegisterGiftTokenProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("GiftTokenGetBalance"),
                                  {TProcParam{QStringLiteral("AGiftTokenNumber"), ftString, ptInput, {}},
                                   TProcParam{QStringLiteral("AAmount"), ftBCD, ptOutput, {}}},
                                  &GiftTokenGetBalance);
}

TGiftTokenTransactionsXTabFX::TGiftTokenTransactionsXTabFX(TDbState* AState)
    : TBaseGiftTokenTransactionsXTabFX(AState, QStringLiteral("TGiftTokenTransactionsXTabFX"))
{
}

int TGiftTokenTransactionsXTabFX::GetIdFromGlobalTransactionNumber(int AGlobalTransactionNumber, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kIdFromGTN);
    q.CommandParams().Set(QStringLiteral("GTN"), AGlobalTransactionNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

TGiftTokenExpireFX::TGiftTokenExpireFX(TDbState* AState)
    : TBaseGiftTokenExpireFX(AState, QStringLiteral("TGiftTokenExpireFX"))
{
}

TGiftTokenProlongLogFX::TGiftTokenProlongLogFX(TDbState* AState)
    : TBaseGiftTokenProlongLogFX(AState, QStringLiteral("TGiftTokenProlongLogFX"))
{
}

TGiftTokenFX::TGiftTokenFX(TDbState* AState) : TBaseGiftTokenFX(AState, kClass) {}

TGiftTokenFX::TPostedLine TGiftTokenFX::PostedLine(int ATransactionNumber, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kPostedLine);
    q.CommandParams().Set(QStringLiteral("Number"), ATransactionNumber);
    q.Open();
    TPostedLine line;
    if (q.Eof())
        return line;
    line.TransactionNumber = q.FieldValue(0).toInt();
    line.Payment = q.FieldValue(1).toInt();
    line.Amount = TCurrency::FromDouble(q.FieldValue(2).toDouble());
    line.Pieces = q.FieldValue(3).toInt();
    line.WareNumber = q.FieldValue(4).toInt();
    line.GlobalTransactionNumber = q.FieldValue(5).toInt();
    line.FolioNumber = q.FieldValue(6).toInt();
    line.HotelCustomerNumber = q.FieldValue(7).toInt();
    line.UserIdNumber = q.FieldValue(8).toInt();
    line.Note = q.FieldValue(9).toString();
    return line;
}

void TGiftTokenFX::CompleteGlobalIssue(TDbState* AState, int AGlobalTransactionNumber, const QString& AChainNumber,
                                       const QString& ALocalNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kComplete);
    q.CommandParams().Set(QStringLiteral("Chain"), AChainNumber);
    q.CommandParams().Set(QStringLiteral("Local"), ALocalNumber);
    q.CommandParams().Set(QStringLiteral("GTN"), AGlobalTransactionNumber);
    if (q.ExecSQL() != 1)
        throw EOrvantaException(
            kClass, QStringLiteral("CompleteGlobalIssue"),
            QStringLiteral("No pending gift certificate of posting %1").arg(AGlobalTransactionNumber));
}

void TGiftTokenFX::DeleteGiftToken(TDbState* AState, int AGlobalTransactionNumber)
{
    for (const QString& statement : kDeletes) {
        TBaseQuery q(AState);
        q.SetCommand(statement);
        q.CommandParams().Set(QStringLiteral("GTN"), AGlobalTransactionNumber);
        q.ExecSQL();
    }
}

TCurrency TGiftTokenFX::GetGiftTokenAmount(const QString& AGiftTokenNumber, TDbState* AState)
{
    TExtStoredProc sp(QStringLiteral("GiftTokenGetBalance"), AState ? AState : TXState::GetDefaultState());
    sp.ParamByName(QStringLiteral("AGiftTokenNumber")).Value = AGiftTokenNumber;
    sp.ExecProc();
    return sp.ParamByName(QStringLiteral("AAmount")).AsCurrency();
}

int TGiftTokenFX::GetHighestUsed(int AHotelCustomerNumber, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kIssuedNumbers);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber < 0 ? -1 : AHotelCustomerNumber);
    q.Open();
    qint64 highest = 0;
    for (; !q.Eof(); q.Next()) {
        const QString local = q.FieldValue(1).toString().trimmed();
        const QString number = local.isEmpty() ? q.FieldValue(0).toString().trimmed() : local;
        bool ok = false;
        const qint64 value = number.toLongLong(&ok);
        if (ok && value > highest && value <= std::numeric_limits<int>::max())
            highest = value;
    }
    return int(highest);
}

QString TGiftTokenFX::StatusSetToCSV(TGiftCertificateStatusSet ASet)
{
    return EnumSetToCSV(ASet, gcsUnknown, gcsRedeemPartly);
}

int TGiftTokenFX::NumberOfActiveGiftToken(int AGiftTokenTypeId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kActive);
    q.CommandParams().Set(QStringLiteral("TypeId"), AGiftTokenTypeId);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

void TGiftTokenFX::SelectForCheckout(int ATransactionNumber)
{
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kCheckout);
    Params().Set(QStringLiteral("TransactionNumber"), ATransactionNumber);
}

void TGiftTokenFX::SelectByStatusSet(TGiftCertificateStatusSet ASet)
{
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kByStatusSet);
    Params().Set(QStringLiteral("Statuses"), StatusSetToCSV(ASet));
}

void TGiftTokenFX::SelectForExpired(const QString& AGiftTokenTypeCSV, const QDate& ADate, TDateSearchMode ADateMode,
                                    int AHotelCustomerNumber)
{
    const QString types = CheckedNumberList(AGiftTokenTypeCSV, kClass, QStringLiteral("SelectForExpired"), true);
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kExpired);
    const int mode = !ADate.isValid() ? 0 : ADateMode == dsmDate ? 2 : ADateMode == dsmUntil ? 1 : 0;
    const QDate day = ADate.isValid() ? ADate : QDate(1900, 1, 1);
    Params().Set(QStringLiteral("Reference"), Stamp(THotelSetupMX::SystemDate().startOfDay()));
    Params().Set(QStringLiteral("None"), GiftCertificateNoTypeText());
    Params().Set(QStringLiteral("Hotel"), AHotelCustomerNumber < 0 ? -1 : AHotelCustomerNumber);
    Params().Set(QStringLiteral("DateMode"), mode);
    Params().Set(QStringLiteral("DayStart"), Stamp(day.startOfDay()));
    Params().Set(QStringLiteral("DayEnd"), Stamp(day.addDays(1).startOfDay()));
    Params().Set(QStringLiteral("Types"), types);
}

void TGiftTokenFX::SelectForRedeem(const QString& AGiftTokenNumber, int AGiftTokenId)
{
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kRedeem);
    Params().Set(QStringLiteral("Number"), AGiftTokenNumber);
    Params().Set(QStringLiteral("Id"), AGiftTokenId);
    Params().Set(QStringLiteral("Now"), Stamp(QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime())));
}

} // namespace vendrix
