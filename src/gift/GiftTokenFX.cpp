/*
 * Holds the SQL of the gift certificates and the code that fills in its parameters. One
 * certificate number can stand on several GiftToken rows, such as its issue and its redeems, each
 * tied to a sales line through GiftTokenTransactionsXTab; a balance is therefore summed over the
 * lines of all rows with the number. The Select methods only load a statement and its parameters
 * for the caller to open, while the lookups run at once, on the default state unless they take and
 * get another. CompleteGlobalIssue and DeleteGiftToken write on the caller's state and leave the
 * commit to it.
 */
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

// Moments go into the statements in the dialect's own parameter form, so that comparisons with the
// stored stamps, such as E.ExpireDate < :DayEnd, work on like values.
QVariant Stamp(const QDateTime& AMoment)
{
    return TSqlDialect::SQLite().DateTimeParam(AMoment);
}

// MIN gives the lowest certificate row when a posting is linked to several, and a single null row
// when it is linked to none.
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

// A MarkAsDeleted stamp of 1900-01-01 or earlier counts as not deleted, the same as null.
const QString kRedeemWare = QStringLiteral(
    "/*TGiftTokenFX.AnyRedeemWare*/SELECT COUNT(*) FROM Ware"
    " WHERE Payment = 15 AND (MarkAsDeleted IS NULL OR MarkAsDeleted <= '1900-01-01 00:00:00.000')");

// The join is on the line's own GlobalTransactionNumber, where the other statements use
// OriginalGlobalTransactionNumber. A line that merely carries the posting's number as its original
// therefore does not count as the issue on this folio.
const QString kIssuedOnFolio = QStringLiteral(
    "/*TGiftTokenFX.IssuedOnFolio*/SELECT COUNT(*) FROM GiftToken G"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
    " INNER JOIN Transactions T ON T.GlobalTransactionNumber = X.FK_OriginalGlobalTransactionNumber"
    " AND T.ShowOnBillFlag = 1 AND T.FolioNumber = :Folio"
    " WHERE G.GiftTokenNumber = :Number AND G.Status = 1");

// The expiry is an inner join, so a certificate without an expiry row is left out, whereas one
// without a type stays in with null for the type's id and text.
const QString kCheckout = QStringLiteral(
    "/*TGiftTokenFX.SelectForCheckout*/SELECT G.GiftTokenNumber, E.ExpireDate, GTT.Id, GTT.Text FROM GiftToken G"
    " INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = G.Id"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
    " INNER JOIN Transactions T ON T.OriginalGlobalTransactionNumber = X.FK_OriginalGlobalTransactionNumber"
    " AND T.TransactionNumber = :TransactionNumber AND T.ShowOnBillFlag = 1"
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = G.Id"
    " LEFT OUTER JOIN GiftTokenType GTT ON GTT.Id = TX.FK_GiftTokenTypeId ORDER BY G.Id");

// The filter looks at the row's own status, but the Status column shows the highest one among all
// rows of the number: a row picked for status 1 can come out showing 2. The commas around both
// sides make the match exact, so that 1 is found in ",1,6," but not in ",11,". An empty list
// becomes ",," and matches no row.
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

// Status 4 is not read from a row but worked out from the expiry date. The highest status must be
// 0, 1 or 6, and the NOT EXISTS is needed besides: 6 is above 2, 3 and 5, so a number with rows 6
// and 2 would pass on the maximum alone. A certificate without a type counts as type -1, which the
// type list can name. DISTINCT drops repeated rows, but a certificate linked to two cards with
// different strings still gives two.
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

// A comma list parameter (never empty: "-1" leads it) holding a column's value.
#define IN_LIST(list, column) " (',' || :" list " || ',') LIKE ('%,' || CAST(" column " AS VARCHAR(12)) || ',%')"

// The redeem side of a certificate: every redeem, cancel or partial redeem row
// with its shown line.
#define REPORT_REDEEMS                                                                                                 \
    " LEFT OUTER JOIN (SELECT GT1.GiftTokenNumber, GT1.Status, COALESCE(TX1.FK_GiftTokenTypeId, -1) AS TypeId,"        \
    " T1.FolioNumber, T1.DateStamp, T1.PriceOverwrite, T1.HotelCustomerNumber, P1.UserIDCode FROM GiftToken GT1"       \
    " INNER JOIN GiftTokenTransactionsXTab X1 ON X1.FK_GiftTokenId = GT1.Id"                                           \
    " INNER JOIN Transactions T1 ON T1.OriginalGlobalTransactionNumber = X1.FK_OriginalGlobalTransactionNumber"        \
    " AND T1.ShowOnBillFlag = 1 AND T1.Pieces > 0"                                                                     \
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX1 ON TX1.FK_GiftTokenId = GT1.Id"                                   \
    " LEFT OUTER JOIN Personel P1 ON P1.UserIDNumber = T1.UserIDNumber"                                                \
    " WHERE GT1.Status IN (2, 3, 5, 6)) R ON R.GiftTokenNumber = GT.GiftTokenNumber"

// One clause a line.
// clang-format off
const QString kReport = QStringLiteral(
    "/*TGiftTokenFX.SelectForGiftCertificateReport*/SELECT GT.GiftTokenNumber, GT.Status AS StatusIssue,"
    " P.UserIDCode AS UserIssue, T.FolioNumber AS FolioIssue, T.DateStamp AS DateStampIssue,"
    " R.Status AS StatusRedeem, R.UserIDCode AS UserRedeem, R.FolioNumber AS FolioRedeem,"
    " R.DateStamp AS DateStampRedeem, GTT.Text AS GiftTokenTypeText, T.PriceOverwrite,"
    " R.PriceOverwrite AS PriceOverwriteRedeem, E.ExpireDate, C.LASTNAME AS HotelIssue, C1.LASTNAME AS HotelRedeem,"
    " CAST(T.HotelCustomerNumber AS VARCHAR(12)) || COALESCE(CAST(R.HotelCustomerNumber AS VARCHAR(12)), '')"
    " AS GroupNumber, CD.CardString, " GIFT_BALANCE("GT.GiftTokenNumber") " AS GiftTokenBalance"
    " FROM GiftToken GT"
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = GT.Id"
    " LEFT OUTER JOIN GiftTokenType GTT ON GTT.Id = TX.FK_GiftTokenTypeId"
    " INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = GT.Id"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = GT.Id"
    " INNER JOIN Transactions T ON T.OriginalGlobalTransactionNumber = X.FK_OriginalGlobalTransactionNumber"
    " AND T.ShowOnBillFlag = 1 AND T.Pieces < 0 AND" IN_LIST("Hotels", "T.HotelCustomerNumber")
    " LEFT OUTER JOIN Customer C ON C.CustomerNumber = T.HotelCustomerNumber"
    " LEFT OUTER JOIN Personel P ON P.UserIDNumber = T.UserIDNumber"
    " LEFT OUTER JOIN GiftTokenCardXtab CX ON CX.FK_GiftTokenId = GT.Id"
    " LEFT OUTER JOIN Card CD ON CD.PK_Card = CX.FK_Card"
    REPORT_REDEEMS
    " LEFT OUTER JOIN Customer C1 ON C1.CustomerNumber = R.HotelCustomerNumber"
    " WHERE GT.Status = 1 AND (:AllUsers = 1 OR" IN_LIST("Users", "T.UserIDNumber") ")"
    " AND" IN_LIST("Types", "COALESCE(TX.FK_GiftTokenTypeId, -1)")
    " AND (COALESCE(:Number, '') <> '' AND UPPER(GT.GiftTokenNumber) = UPPER(:Number)"
    " OR COALESCE(:Number, '') = '' AND (:IssuePeriod = 0 OR T.DateStamp >= :DayStart AND T.DateStamp < :DayEnd))"
    " AND (:Expired = 0 OR R.GiftTokenNumber IS NULL AND (COALESCE(:Number, '') <> ''"
    " OR E.ExpireDate >= :DayStart AND E.ExpireDate < :DayEnd))"
    " AND (:Expired = 1 OR :Statuses = '-1' OR" IN_LIST("Statuses", "GiftTokenStatus(GT.GiftTokenNumber, :Now)") ")"
    " AND (:Expired = 1 OR :RedeemPeriod = 0 OR COALESCE(:Number, '') <> ''"
    " OR R.DateStamp >= :DayStart AND R.DateStamp < :DayEnd OR :WithIssued = 1 AND R.DateStamp IS NULL)"
    " AND (:OtherHotel = 0 OR R.HotelCustomerNumber > 0 AND R.HotelCustomerNumber <> T.HotelCustomerNumber)");
// clang-format on

// The report's orders, by TGiftCertificateSortOrder; the hotel pair's first.
const QString kReportOtherHotelOrder = QStringLiteral(" ORDER BY 16, 1, 5, 9");
// The figures are column positions in kReport: 1 the number, 3 the issuing user, 5 the issue
// stamp, 9 the redeem stamp, 13 the expiry. Moving or inserting a column there changes the sorting
// without any error. The number leads every entry, which keeps the redeem rows of one certificate
// together. The eight entries match the bounds 0 to 7 used where the table is indexed.
const QString kReportOrders[] = {
    QStringLiteral(" ORDER BY 1, 3, 9"),        QStringLiteral(" ORDER BY 1"),
    QStringLiteral(" ORDER BY 1, 5, 9"),        QStringLiteral(" ORDER BY 1, 9"),
    QStringLiteral(" ORDER BY 1, 13, 9"),       QStringLiteral(" ORDER BY 1, COALESCE(TX.FK_GiftTokenTypeId, -1), 9"),
    QStringLiteral(" ORDER BY 1, R.TypeId, 9"), QStringLiteral(" ORDER BY 1, 5, 9")};

// One clause a line.
// clang-format off
const QString kProlong = QStringLiteral(
    "/*TGiftTokenFX.SelectForGiftCertificateReportProlong*/SELECT L.ProlongDate, L.Old_ExpireDate,"
    " L.New_ExpireDate, G.GiftTokenNumber, GTT.Text, T.FolioNumber AS FolioIssue, T.DateStamp AS DateStampIssue,"
    " P.UserIDCode AS UserIdCode, CD.CardString, C.LASTNAME AS HotelName FROM GiftTokenProlongLog L"
    " LEFT OUTER JOIN Personel P ON P.UserIDNumber = L.FK_UserIdNumber"
    " INNER JOIN GiftToken G ON G.Id = L.FK_GiftTokenId AND G.Status = 1"
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = G.Id"
    " LEFT OUTER JOIN GiftTokenType GTT ON GTT.Id = TX.FK_GiftTokenTypeId"
    " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
    " INNER JOIN Transactions T ON T.OriginalGlobalTransactionNumber = X.FK_OriginalGlobalTransactionNumber"
    " AND T.ShowOnBillFlag = 1 AND T.Pieces < 0 AND" IN_LIST("Hotels", "T.HotelCustomerNumber")
    " LEFT OUTER JOIN GiftTokenCardXtab CX ON CX.FK_GiftTokenId = G.Id"
    " LEFT OUTER JOIN Card CD ON CD.PK_Card = CX.FK_Card"
    " LEFT OUTER JOIN Customer C ON C.CustomerNumber = T.HotelCustomerNumber"
    " WHERE (:AllUsers = 1 OR" IN_LIST("Users", "L.FK_UserIdNumber") ")"
    " AND" IN_LIST("Types", "COALESCE(TX.FK_GiftTokenTypeId, -1)")
    " AND (COALESCE(:Number, '') <> '' AND UPPER(G.GiftTokenNumber) = UPPER(:Number)"
    " OR COALESCE(:Number, '') = '' AND L.ProlongDate >= :DayStart AND L.ProlongDate < :DayEnd)");
// clang-format on

#undef IN_LIST
#undef REPORT_REDEEMS

// Both halves of the union in kRedeem must yield the same columns in the same order, so they share
// this list and differ just in the status and the posting number passed in.
#define REDEEM_COLUMNS(status, gtn)                                                                                    \
    "SELECT G.GiftTokenNumber, " status " AS Status, " gtn " AS FK_OriginalGlobalTransactionNumber,"                   \
    " COALESCE(TX.FK_GiftTokenTypeId, -1) AS GiftTokenTypeId, G.Id, C.CardString FROM GiftToken G"                     \
    " LEFT OUTER JOIN GiftTokenGiftTokenTypeXTab TX ON TX.FK_GiftTokenId = G.Id"                                       \
    " LEFT OUTER JOIN GiftTokenCardXtab CX ON CX.FK_GiftTokenId = G.Id"                                                \
    " LEFT OUTER JOIN Card C ON C.PK_Card = CX.FK_Card"
// The number of row :Id takes precedence; when no such row exists, the subquery is null and
// :Number is used. Upper case on both sides lets a number typed in another case match.
#define REDEEM_NUMBER                                                                                                  \
    " UPPER(G.GiftTokenNumber) = UPPER(COALESCE((SELECT N.GiftTokenNumber FROM GiftToken N WHERE N.Id = :Id),"         \
    " :Number))"

// The first half gives the stored rows of the number, the second adds a row of status 4, with -1
// for the posting, where the expiry has passed. Sorting by status from the top puts the deciding
// row first: an issued certificate past its expiry reads 4, 1, while one with a status 6 row reads
// 6 before the 4. Equal statuses follow the row id.
const QString kRedeem = QStringLiteral("/*TGiftTokenFX.SelectWithMaxStatus*/" REDEEM_COLUMNS(
    "G.Status", "G.FK_OriginalGlobalTransactionNumber") " WHERE" REDEEM_NUMBER
                                                        " UNION ALL " REDEEM_COLUMNS(
                                                            "4",
                                                            "-1") " INNER JOIN GiftTokenExpire E ON E.FK_GiftTokenId = "
                                                                  "G.Id AND E.ExpireDate < :Now WHERE" REDEEM_NUMBER
                                                                  " ORDER BY 2 DESC, 5");

// Issue lines have negative pieces and redeem lines positive ones, so the negated sum is what is
// left. An issue of -1 x 500 and a redeem of 1 x 200 sum to -3000000 ten-thousandths, which gives
// a balance of 300. Rounding each line to whole ten-thousandths before the sum keeps fractions
// from drifting, and a number without lines has balance 0.
const QString kBalance = QStringLiteral("/*TGiftTokenFX.GiftTokenGetBalance*/SELECT " GIFT_BALANCE(":Number"));

// PostedLine reads these columns by position, so a change in their order has to be made in both
// places.
const QString kPostedLine = QStringLiteral(
    "/*TGiftTokenFX.PostedLine*/SELECT TransactionNumber, Payment, PriceOverwrite, Pieces, WareNumber,"
    " GlobalTransactionNumber, FolioNumber, HotelCustomerNumber, UserIDNumber, Note FROM Transactions"
    " WHERE TransactionNumber = :Number");

// The condition Status = 0 lets a pending certificate be completed once: a second call for the
// same posting finds no row left to update.
const QString kComplete = QStringLiteral(
    "/*TGiftTokenFX.CompleteGlobalIssue*/UPDATE GiftToken SET Status = 1, GiftTokenNumber = :Chain,"
    " GiftTokenNumber2 = :Local WHERE Status = 0 AND Id IN (SELECT FK_GiftTokenId FROM GiftTokenTransactionsXTab"
    " WHERE FK_OriginalGlobalTransactionNumber = :GTN)");

// The certificate rows of one posting, found through the link table; the statements below depend
// on those links still being there.
#define OF_POSTING                                                                                                     \
    "(SELECT FK_GiftTokenId FROM GiftTokenTransactionsXTab WHERE FK_OriginalGlobalTransactionNumber = :GTN)"
// The order matters. The first five statements find their rows through GiftTokenTransactionsXTab,
// so its own rows must go last; deleted earlier, they would leave the remaining statements with
// nothing to find. The GiftToken row goes after the expiry, type, card and prolongation rows that
// refer to it.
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
    // Reads on the state the procedure is executed on, so a balance asked for within a unit of
    // work takes in the lines posted there.
    TBaseQuery q(&AState);
    q.SetCommand(kBalance);
    q.CommandParams().Set(QStringLiteral("Number"), AParams.ParamByName(QStringLiteral("AGiftTokenNumber")).AsString());
    q.Open();
    const TCurrency amount = q.Eof() ? TCurrency() : TCurrency::FromDouble(q.FieldValue(0).toDouble());
    AParams.ParamByName(QStringLiteral("AAmount")).Value = QVariant::fromValue(amount);
    return 0;
}

} // namespace

// GetGiftTokenAmount calls the procedure by this name and sets and reads these two parameters by
// name, so a renaming has to be made in both places.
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

// Returns 0 when no certificate is linked to the posting, as the null of the empty MIN converts to
// 0.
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

// An unknown transaction number is no error: the caller gets a default TPostedLine and has to
// check for it.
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

// Gives a pending certificate the chain's number as its main number and keeps the local one in
// GiftTokenNumber2, where GetHighestUsed looks for it.
void TGiftTokenFX::CompleteGlobalIssue(TDbState* AState, int AGlobalTransactionNumber, const QString& AChainNumber,
                                       const QString& ALocalNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kComplete);
    q.CommandParams().Set(QStringLiteral("Chain"), AChainNumber);
    q.CommandParams().Set(QStringLiteral("Local"), ALocalNumber);
    q.CommandParams().Set(QStringLiteral("GTN"), AGlobalTransactionNumber);
    // Exactly one row must change. None means that the posting has no certificate or that it is no
    // longer pending. The check follows the update, so when it raises, rolling back what was done
    // on AState is up to the caller.
    if (q.ExecSQL() != 1)
        throw EOrvantaException(
            kClass, QStringLiteral("CompleteGlobalIssue"),
            QStringLiteral("No pending gift certificate of posting %1").arg(AGlobalTransactionNumber));
}

// The row counts are not looked at, so a posting without certificates passes quietly. The six
// statements belong together and are not committed here: the caller needs one unit of work around
// them, or a failure halfway would leave a certificate without its expiry or type.
void TGiftTokenFX::DeleteGiftToken(TDbState* AState, int AGlobalTransactionNumber)
{
    for (const QString& statement : kDeletes) {
        TBaseQuery q(AState);
        q.SetCommand(statement);
        q.CommandParams().Set(QStringLiteral("GTN"), AGlobalTransactionNumber);
        q.ExecSQL();
    }
}

// Goes through the stored procedure rather than running kBalance itself. Pass the state of the
// open unit of work when its new lines should count.
TCurrency TGiftTokenFX::GetGiftTokenAmount(const QString& AGiftTokenNumber, TDbState* AState)
{
    TExtStoredProc sp(QStringLiteral("GiftTokenGetBalance"), AState ? AState : TXState::GetDefaultState());
    sp.ParamByName(QStringLiteral("AGiftTokenNumber")).Value = AGiftTokenNumber;
    sp.ExecProc();
    return sp.ParamByName(QStringLiteral("AAmount")).AsCurrency();
}

// The numbers are stored as text, where "999" sorts above "1000", so the highest is found here by
// value and not with MAX in SQL. With the rows ("C-77", "1042"), ("1050", "") and ("A12", "") the
// values are 1042 and 1050, the third is skipped and the result is 1050. Without a usable number
// the result is 0.
int TGiftTokenFX::GetHighestUsed(int AHotelCustomerNumber, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kIssuedNumbers);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber < 0 ? -1 : AHotelCustomerNumber);
    q.Open();
    // Kept in 64 bits so that a number beyond the int range, such as 3000000000, is recognised and
    // passed over instead of being cut to a wrong value by the cast at the end.
    qint64 highest = 0;
    for (; !q.Eof(); q.Next()) {
        const QString local = q.FieldValue(1).toString().trimmed();
        // A chain-wide certificate has the chain's number in the first column, which says nothing
        // about the hotel's own series; the local number is therefore preferred whenever there is
        // one.
        const QString number = local.isEmpty() ? q.FieldValue(0).toString().trimmed() : local;
        bool ok = false;
        const qint64 value = number.toLongLong(&ok);
        if (ok && value > highest && value <= std::numeric_limits<int>::max())
            highest = value;
    }
    return int(highest);
}

// The numbers in this list are compared with GiftToken.Status in SQL, so the enum's values have to
// stay equal to the stored ones.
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

bool TGiftTokenFX::AnyRedeemWare()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kRedeemWare);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

bool TGiftTokenFX::IssuedOnFolio(const QString& ANumber, int AFolioNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kIssuedOnFolio);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// Replaces whatever statement the dataset held, closing it first; as with the other Select
// methods, no rows are read until the caller opens it.
void TGiftTokenFX::SelectForCheckout(int ATransactionNumber)
{
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kCheckout);
    Params().Set(QStringLiteral("TransactionNumber"), ATransactionNumber);
}

// An empty set selects nothing here, whereas in SelectForGiftCertificateReport it switches the
// status filter off.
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
    // Checked before Close, so a list that is rejected leaves the current statement and its rows
    // as they were.
    const QString types = CheckedNumberList(AGiftTokenTypeCSV, kClass, QStringLiteral("SelectForExpired"), true);
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kExpired);
    // Mode 0 ignores the day, 1 takes every expiry up to and including it, 2 just the expiries on
    // it. An invalid date means mode 0 whatever was asked for.
    const int mode = !ADate.isValid() ? 0 : ADateMode == dsmDate ? 2 : ADateMode == dsmUntil ? 1 : 0;
    // In mode 0 the statement does not use the day, but both day parameters still need a value;
    // this date merely fills them.
    const QDate day = ADate.isValid() ? ADate : QDate(1900, 1, 1);
    // The start of the day is the limit, so a certificate that expires today is not shown as
    // status 4 until tomorrow. SelectForRedeem compares with the time of day as well.
    Params().Set(QStringLiteral("Reference"), Stamp(THotelSetupMX::SystemDate().startOfDay()));
    Params().Set(QStringLiteral("None"), GiftCertificateNoTypeText());
    Params().Set(QStringLiteral("Hotel"), AHotelCustomerNumber < 0 ? -1 : AHotelCustomerNumber);
    Params().Set(QStringLiteral("DateMode"), mode);
    Params().Set(QStringLiteral("DayStart"), Stamp(day.startOfDay()));
    // The end is the start of the next day and is excluded, so an expiry at 23:59 still belongs to
    // the chosen day.
    Params().Set(QStringLiteral("DayEnd"), Stamp(day.addDays(1).startOfDay()));
    Params().Set(QStringLiteral("Types"), types);
}

// A row id takes precedence over the number given with it, which is used when no row has that id.
// The rows come with the highest status first, so the first one tells the state of the
// certificate.
void TGiftTokenFX::SelectForRedeem(const QString& AGiftTokenNumber, int AGiftTokenId)
{
    Close();
    Reset();
    SelectSQL().Clear();
    SelectSQL().Add(kRedeem);
    Params().Set(QStringLiteral("Number"), AGiftTokenNumber);
    Params().Set(QStringLiteral("Id"), AGiftTokenId);
    // The day comes from the hotel's system date and only the time from the clock, so expiry
    // follows the hotel's day even where that differs from the calendar.
    Params().Set(QStringLiteral("Now"), Stamp(QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime())));
}

namespace {

// A checked comma list led by -1, so that it is never empty.
QString LedList(const QString& AList, const QString& AMethod)
{
    // "4,7" becomes "-1,4,7" and an empty list becomes "-1". The statements turn a missing type
    // into -1, so certificates without a type are selected whatever types are listed, and an empty
    // type list selects those alone.
    const QString list = CheckedNumberList(AList, kClass, AMethod, true);
    return list.isEmpty() ? QStringLiteral("-1") : QStringLiteral("-1,") + list;
}

} // namespace

// A given number takes the place of the periods: the issue, expiry and redeem days are then not
// compared. The hotel, user, type and status filters still apply to it. A certificate with several
// redeem rows gives one report row for each, and one without any gives a single row with the
// redeem columns null.
void TGiftTokenFX::SelectForGiftCertificateReport(const QString& AGiftTokenTypeCSV, const QString& AHotelCSV,
                                                  const QString& AUserIdCSV, const QDate& AFrom, const QDate& ATo,
                                                  TGiftCertificateStatusSet ASet, TGiftCertificateSortOrder ASort,
                                                  bool AOtherHotel, const QString& AGiftTokenNumber)
{
    const QString method = QStringLiteral("SelectForGiftCertificateReport");
    const QString users = CheckedNumberList(AUserIdCSV, kClass, method, true);
    // With gcsExpire in the set the report turns to certificates with no redeem row at all whose
    // expiry lies in the period; the status list and the redeem period are then left out of
    // account.
    const bool expired = ASet.Contains(gcsExpire);
    // These statuses come from a redeem line, so with them the period is held against the date of
    // that line.
    const bool redeemSide = ASet.Contains(gcsRedeem) || ASet.Contains(gcsCancel) || ASet.Contains(gcsRedeemGlobal);
    Close();
    Reset();
    SelectSQL().Clear();
    // The hotel pair's order replaces ASort, as that report is grouped by the issuing and
    // redeeming hotel in column 16. qBound keeps an unexpected sort value inside the table.
    SelectSQL().Add(kReport + (AOtherHotel ? kReportOtherHotelOrder : kReportOrders[qBound(0, int(ASort), 7)]));
    Params().Set(QStringLiteral("Types"), LedList(AGiftTokenTypeCSV, method));
    Params().Set(QStringLiteral("Hotels"), LedList(AHotelCSV, method));
    // An empty user list means every user, which AllUsers states outright; the "-1" in Users then
    // only fills the parameter. Types and hotels have no such switch.
    Params().Set(QStringLiteral("AllUsers"), users.isEmpty() ? 1 : 0);
    Params().Set(QStringLiteral("Users"), users.isEmpty() ? QStringLiteral("-1") : users);
    Params().Set(QStringLiteral("Number"), AGiftTokenNumber.trimmed());
    // The issue date is held against the period for an empty set or one with gcsIssue. For redeems
    // alone it is not, so a certificate issued long before the period is still found by its redeem
    // within it.
    Params().Set(QStringLiteral("IssuePeriod"), ASet.IsEmpty() || ASet.Contains(gcsIssue) ? 1 : 0);
    Params().Set(QStringLiteral("DayStart"), Stamp(AFrom.startOfDay()));
    // ATo is included in full: for a period to 31 March the limit is 1 April at 0:00, which is
    // itself left out.
    Params().Set(QStringLiteral("DayEnd"), Stamp(ATo.addDays(1).startOfDay()));
    Params().Set(QStringLiteral("Expired"), expired ? 1 : 0);
    // "-1" is the value the statement tests for to skip the status filter, so an empty set lets
    // every status through.
    Params().Set(QStringLiteral("Statuses"), ASet.IsEmpty() ? QStringLiteral("-1") : StatusSetToCSV(ASet));
    // GiftTokenStatus works out the status of a number as of this moment, which is why the status
    // filter needs the time as well as the list.
    Params().Set(QStringLiteral("Now"), Stamp(QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime())));
    Params().Set(QStringLiteral("RedeemPeriod"), redeemSide ? 1 : 0);
    // With both issues and redeems asked for, a certificate not yet redeemed has no redeem date to
    // compare; this switch keeps it in the report.
    Params().Set(QStringLiteral("WithIssued"), ASet.Contains(gcsIssue) ? 1 : 0);
    Params().Set(QStringLiteral("OtherHotel"), AOtherHotel ? 1 : 0);
}

// Lists prolongations and not certificates: one prolonged twice in the period appears twice, with
// the old and new expiry of each step. The users are those who prolonged, not those who issued. A
// given number takes the place of the period here too.
void TGiftTokenFX::SelectForGiftCertificateReportProlong(const QString& AGiftTokenTypeCSV, const QString& AHotelCSV,
                                                         const QString& AUserIdCSV, const QDate& AFrom,
                                                         const QDate& ATo, TGiftCertificateSortOrder ASort,
                                                         const QString& AGiftTokenNumber)
{
    const QString method = QStringLiteral("SelectForGiftCertificateReportProlong");
    const QString users = CheckedNumberList(AUserIdCSV, kClass, method, true);
    Close();
    Reset();
    SelectSQL().Clear();
    // Positions again, this time in kProlong: 4 is the number, 7 the issue stamp and 1 the
    // prolongation date. For other sort values there is no ORDER BY, so the row order is left to
    // the database.
    SelectSQL().Add(kProlong
                    + (ASort == gcsoIssueDate     ? QStringLiteral(" ORDER BY 4, 7")
                       : ASort == gcsoProlongDate ? QStringLiteral(" ORDER BY 1")
                                                  : QString()));
    Params().Set(QStringLiteral("Types"), LedList(AGiftTokenTypeCSV, method));
    Params().Set(QStringLiteral("Hotels"), LedList(AHotelCSV, method));
    Params().Set(QStringLiteral("AllUsers"), users.isEmpty() ? 1 : 0);
    Params().Set(QStringLiteral("Users"), users.isEmpty() ? QStringLiteral("-1") : users);
    Params().Set(QStringLiteral("Number"), AGiftTokenNumber.trimmed());
    Params().Set(QStringLiteral("DayStart"), Stamp(AFrom.startOfDay()));
    Params().Set(QStringLiteral("DayEnd"), Stamp(ATo.addDays(1).startOfDay()));
}

} // namespace vendrix
