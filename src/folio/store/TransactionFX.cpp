/*
 * Totals, searches, selects and writes the lines of Transactions and composes the SQL for itemised
 * bills and VAT summaries. Total, CalcTotal and the Find methods walk rows that are already
 * loaded, while PostingSums, GetDepositBalance and TTransactionLineWriter run statements of their
 * own on a given state. The Select methods only put together text, parameters and criteria; the
 * caller opens the query afterwards. Apart from the day report, the bill selections share
 * BillLineFilterSQL, so they agree on which lines belong to a bill and which are still unbilled.
 */
#include "folio/store/TransactionFX.h"
#include "folio/store/TransactionFXSql.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/sets/SharedQuery.h"
#include "data/SqlDialect.h"
#include "data/SqlParams.h"

#include <QStringList>

namespace vendrix {

namespace {

// A folio or line total this close to 0 counts as 0.
const TCurrency kZeroBound = TCurrency::FromUnits(100); // 0.01

TCurrency ZeroSmall(TCurrency AValue)
{
    // Both comparisons are strict: 0.0099 and -0.0099 become 0, while 0.01 and -0.01 stay as they
    // are.
    return (AValue > -kZeroBound && AValue < kZeroBound) ? TCurrency() : AValue;
}

QVariant Field(const TDataSet& ADataSet, const QString& AName)
{
    // A column the layout lacks gives an empty value, which reads as 0, false or an empty text.
    // The totals rely on this, as they serve row sets with differing columns.
    const int index = ADataSet.FieldIndex(AName);
    return index < 0 ? QVariant() : ADataSet.FieldValue(index);
}

TCurrency Money(const QVariant& AValue)
{
    // The default of 0 lets a NULL amount or a missing column add nothing to a sum.
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

const QString kGTNExists = QStringLiteral("/*TTransactionFX.GTNExists*/SELECT TransactionNumber FROM Transactions"
                                          " WHERE GlobalTransactionNumber = :pGTN LIMIT 1");

// The condition MovedDeleted = 0 leaves lines marked earlier alone, so they keep the folio number
// recorded at that time and a repeated call changes nothing.
const QString kMarkPostingMovedDeleted = QStringLiteral(
    "/*TTransactionFX.MarkPostingMovedDeleted*/UPDATE Transactions SET MovedDeleted = 1, MovedFolioNr = :pMovedFolioNr"
    " WHERE GlobalTransactionNumber = :pGTN AND FolioNumber = :pFolioNumber AND MovedDeleted = 0");

} // namespace

TSetOfPaymentTypes& FiscalPaymentTypes()
{
    // One set for the whole process, empty until a caller fills it through the returned reference;
    // IsFiscalPayment answers false until then.
    static TSetOfPaymentTypes types;
    return types;
}

TTransactionFX::TTransactionFX(TDbState* AState, const QString& AClassName) : TBaseTransactionsFX(AState, AClassName) {}

// Hands back the rows themselves and no copy, so a walk over them moves the cursor that other
// users of the client or dataset see.
TDataSet& TTransactionFX::Walked(bool AUseClient)
{
    if (AUseClient)
        return Client();
    return *this;
}

// Adds up the loaded lines whose payment type is in the set, or all but the wanted deposits when
// the set is empty. Returns 0 when the rows are not open. The walk ends behind the last row and,
// unlike Total, does not go back, so a caller that needs its current row has to restore it.
TCurrency TTransactionFX::CalcTotal(TSetOfPaymentTypes APaymentTypeSet, bool AUseClient)
{
    TDataSet& rows = Walked(AUseClient);
    if (!rows.Active())
        return TCurrency();
    // Result sets name the same values differently, so the amount, payment and group columns are
    // picked once, before the walk, by what the rows contain.
    const QString amountField = rows.FieldExists(QStringLiteral("PriceOverwrite")) ? QStringLiteral("PriceOverwrite")
                                                                                   : QStringLiteral("Amount");
    const QString paymentField = rows.FieldExists(QStringLiteral("Payment")) ? QStringLiteral("Payment")
                                                                             : QStringLiteral("PaymentTypeNumber");
    // Stays empty when neither column exists; no line is then treated as a provision.
    QString groupField;
    if (rows.FieldExists(QStringLiteral("WaregroupPaymentType")))
        groupField = QStringLiteral("WaregroupPaymentType");
    else if (rows.FieldExists(QStringLiteral("WaregroupPayment")))
        groupField = QStringLiteral("WaregroupPayment");
    TCurrency sum;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int paymentType = Field(rows, paymentField).toInt();
        // The range is checked before the cast. A number outside 0 to 31 is in no set, so its line
        // is skipped whenever a set is given.
        if (!APaymentTypeSet.IsEmpty()
            && (paymentType < 0 || paymentType > 31
                || !APaymentTypeSet.Contains(static_cast<TPaymentType>(paymentType))))
            continue;
        // A wanted deposit is a demand, not money: only a set that names it counts it.
        if (APaymentTypeSet.IsEmpty() && paymentType == ptWantedDeposit)
            continue;
        const bool groupFive = !groupField.isEmpty() && Field(rows, groupField).toInt() == wgtProvision;
        const bool debit = Field(rows, QStringLiteral("Debit")).toBool();
        // A sale counts debit as positive. A payment turns the sign, and a transfer or provision
        // turns it back. A credit line of 50.00 therefore gives -50.00 as a sale, transfer or
        // provision, and +50.00 as another kind of payment.
        int sign = debit ? 1 : -1;
        if (paymentType != ptNotDefined || groupFive) {
            sign = -sign;
            if (paymentType == ptTransfer || groupFive)
                sign = -sign;
        }
        sum += Money(Field(rows, amountField)) * sign;
    }
    // Only the finished sum is tested against the bound; single lines below 0.01 still add up.
    return ZeroSmall(sum);
}

// Adds one row to ATotal or leaves the total as it is. Rows with Mark 1 or 2 count only with
// AIncludeMovedDeleted; a layout without a Mark column reads as 0, so its rows pass this test.
void TTransactionFX::TotalAddRow(TCurrency& ATotal, TWareGroupTypeSet ASetOfWareGroupTypes, bool AIncludeMovedDeleted,
                                 bool ALookAtDebitFlag, const TDataSet& ADataSet)
{
    const int mark = Field(ADataSet, QStringLiteral("Mark")).toInt();
    if ((mark == 1 || mark == 2) && !AIncludeMovedDeleted)
        return;
    if (!ASetOfWareGroupTypes.IsEmpty()) {
        const int group = Field(ADataSet, QStringLiteral("WareGroupPayment")).toInt();
        // A group number outside 0 to 15 is in no set and must not reach the cast. A row without a
        // group reads as 0 and is tested as that kind.
        if (group < 0 || group > 15 || !ASetOfWareGroupTypes.Contains(static_cast<TWareGroupType>(group)))
            return;
    }
    // Amount takes its sign from Debit, so a credit of 30.00 adds -30.00. TotalPrice is added as
    // it stands and has to carry its sign already.
    if (ALookAtDebitFlag) {
        const TCurrency amount = Money(Field(ADataSet, QStringLiteral("Amount")));
        ATotal += Field(ADataSet, QStringLiteral("Debit")).toBool() ? amount : -amount;
    } else {
        ATotal += Money(Field(ADataSet, QStringLiteral("TotalPrice")));
    }
}

// Sums the loaded rows, from the client copy when that is open, and keeps the result in FBalance
// together with the number of rows it was made from. The current row is put back afterwards, also
// when reading a row fails.
TCurrency TTransactionFX::Total(TWareGroupTypeSet ASetOfWareGroupTypes, bool ALookAtDebitFlag,
                                bool AIncludeMovedDeleted)
{
    TDataSet& rows = (HasClient() && Client().Active()) ? static_cast<TDataSet&>(Client()) : *this;
    // Here -1 says that no rows are open and is not a balance; FBalance and FCashedRecordCount
    // keep their former values.
    if (!rows.Active())
        return TCurrency::FromInt(-1);
    const int keep = rows.RecNo();
    TCurrency sum;
    // Wanted deposits are demands and never part of the folio total.
    const QString paymentField = rows.FieldExists(QStringLiteral("PaymentType")) ? QStringLiteral("PaymentType")
                                 : rows.FieldExists(QStringLiteral("PaymentTypeNumber"))
                                     ? QStringLiteral("PaymentTypeNumber")
                                     : QString();
    try {
        for (rows.First(); !rows.Eof(); rows.Next())
            if (paymentField.isEmpty() || Field(rows, paymentField).toInt() != ptWantedDeposit)
                TotalAddRow(sum, ASetOfWareGroupTypes, AIncludeMovedDeleted, ALookAtDebitFlag, rows);
    } catch (const Exception& e) {
        // The row is restored before the new exception leaves the method, since the restore after
        // the loop is not reached then.
        if (keep >= 0)
            rows.SetRecNo(keep);
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("folioform.CalculateTotalsOnActiveFolio.\r") + e.Message());
    }
    if (keep >= 0)
        rows.SetRecNo(keep);
    FBalance = ZeroSmall(sum);
    FCashedRecordCount = rows.RecordCount();
    return FBalance;
}

bool TTransactionFX::IsFiscalPayment(TPaymentType APaymentType, bool AFiscalPrinterEnabled)
{
    // With the printer off no payment type is fiscal, whatever the set holds.
    return AFiscalPrinterEnabled && FiscalPaymentTypes().Contains(APaymentType);
}

// Returns the values of AFields, in that order, from the first loaded row with the transaction
// number. The result is an invalid QVariant when nothing is open, the layout has no
// TransactionNumber or no row matches. Callers read the values by position, so a changed order in
// one of the lists below changes what they get.
QVariant TTransactionFX::FindData(int ATransactionNumber, const QStringList& AFields)
{
    const TDataSet& rows = ActiveDataset();
    if (!rows.Active())
        return QVariant();
    const int key = rows.FieldIndex(QStringLiteral("TransactionNumber"));
    if (key < 0)
        return QVariant();
    // Searched without moving the current row the folio window shows.
    TDataSet& walk = const_cast<TDataSet&>(rows);
    // The cursor does move during the walk and is put back after it. A hit leaves the loop by
    // break and not by return, so that the restore still runs.
    const int keep = walk.RecNo();
    QVariant result;
    for (walk.First(); !walk.Eof(); walk.Next()) {
        if (walk.FieldValue(key).toInt() != ATransactionNumber)
            continue;
        QVariantList values;
        for (const QString& name : AFields)
            values << walk.FieldByName(name);
        result = values;
        break;
    }
    if (keep >= 0)
        walk.SetRecNo(keep);
    return result;
}

QVariant TTransactionFX::FindBonusPaymentData(int ATransactionNumber, bool ANewFields)
{
    // Both layouts give ware, payment type, note and total at positions 0 to 3, so the reader of
    // the result need not know the layout.
    return FindData(ATransactionNumber,
                    ANewFields ? QStringList{QStringLiteral("WareNumber"), QStringLiteral("PaymentType"),
                                             QStringLiteral("Note"), QStringLiteral("Total")}
                               : QStringList{QStringLiteral("WareNumber"), QStringLiteral("PaymentTypeNumber"),
                                             QStringLiteral("Note"), QStringLiteral("TotalPrice")});
}

QVariant TTransactionFX::FindChargeData(int ATransactionNumber, bool ANewFields)
{
    // Position 0 is the payment kind of the ware group and position 1 the line's total, in both
    // layouts.
    return FindData(ATransactionNumber, {QStringLiteral("WaregroupPayment"),
                                         ANewFields ? QStringLiteral("Total") : QStringLiteral("TotalPrice")});
}

// Both layouts give five values, with the pieces at position 3 and the total at position 4.
QVariant TTransactionFX::FindDeleteData(int ATransactionNumber, bool ANewFields)
{
    // The transaction-list layout has no MGTN: its second value repeats the ware.
    return FindData(
        ATransactionNumber,
        ANewFields ? QStringList{QStringLiteral("PaymentType"), QStringLiteral("MGTN"), QStringLiteral("WareNumber"),
                                 QStringLiteral("Pcs"), QStringLiteral("Total")}
                   : QStringList{QStringLiteral("PaymentTypeNumber"), QStringLiteral("WareNumber"),
                                 QStringLiteral("WareNumber"), QStringLiteral("Pieces"), QStringLiteral("TotalPrice")});
}

QVariant TTransactionFX::FindMoveData(int ATransactionNumber, bool ANewFields)
{
    // The MGTN comes only with the new layout. The list has 3 values then and 2 otherwise, so
    // position 2 may be read only when ANewFields was set.
    return FindData(
        ATransactionNumber,
        ANewFields
            ? QStringList{QStringLiteral("PaymentType"), QStringLiteral("HotelCustomerNumber"), QStringLiteral("MGTN")}
            : QStringList{QStringLiteral("PaymentTypeNumber"), QStringLiteral("HotelCustomerNumber")});
}

// Looks in the client copy alone and answers false when it is closed or has no FkInvoice column. A
// NULL FkInvoice reads as 0, so asking for 0 finds a line without a bill.
bool TTransactionFX::FindReceipt(int AFkInvoice)
{
    if (!HasClient() || !Client().Active() || !Client().FieldExists(QStringLiteral("FkInvoice")))
        return false;
    TBasicClient& client = Client();
    const int keep = client.RecNo();
    const int field = client.FieldIndex(QStringLiteral("FkInvoice"));
    bool found = false;
    // After a hit Next still runs once before the loop ends, so the cursor stands behind the
    // match; the restore below undoes this.
    for (client.First(); !client.Eof() && !found; client.Next())
        found = client.FieldValue(field).toInt() == AFkInvoice;
    if (keep >= 0)
        client.SetRecNo(keep);
    return found;
}

// A line can be edited as long as it has no bill, that is, while its FkInvoice is 0 or NULL. The
// answer is false when the line is not loaded or the column is missing.
bool TTransactionFX::IsEditable(int ATransactionId)
{
    if (!HasClient() || !Client().Active() || !Client().FieldExists(QStringLiteral("FkInvoice")))
        return false;
    TBasicClient& client = Client();
    // Locate moves the client to the line, and unlike FindReceipt this method leaves it there.
    if (!client.Locate(QStringLiteral("TransactionNumber"), {ATransactionId}))
        return false;
    return client.FieldByName(QStringLiteral("FkInvoice")).toInt() == 0;
}

void TTransactionFX::FormatFolio()
{
    // Changes the column definitions of the loaded rows, so it has to run after they are opened;
    // with nothing open it does nothing.
    TRowSet& rows = (HasClient() && Client().Active()) ? static_cast<TRowSet&>(Client()) : Result();
    if (!rows.Active())
        return;
    // A line that was never moved has no such text, so the column must be allowed to stay empty.
    const int movedFrom = rows.FieldIndex(QStringLiteral("MovedFromText"));
    if (movedFrom >= 0)
        rows.FieldDefs(movedFrom).Required = false;
    // Only the display changes. The columns stay in the rows, where BuildMovedFromText, IsEditable
    // and the Find methods read several of them.
    QStringList hidden{QStringLiteral("WareNumber"),
                       QStringLiteral("FolioNumber"),
                       QStringLiteral("Debit"),
                       QStringLiteral("FK_Department"),
                       QStringLiteral("WaregroupNumber"),
                       QStringLiteral("GlobalTransactionNumber"),
                       QStringLiteral("TransactionNumber"),
                       QStringLiteral("ShowOnBillFlag"),
                       QStringLiteral("MovedDeleted"),
                       QStringLiteral("PaymentTypeNumber"),
                       QStringLiteral("ProductWareLinkNumber"),
                       QStringLiteral("IsProductTransaction"),
                       QStringLiteral("CountryNumber"),
                       QStringLiteral("DepositFollowupNumber"),
                       QStringLiteral("DiscountValue"),
                       QStringLiteral("WaregroupPayment"),
                       QStringLiteral("MovedFolioAddressFirstName"),
                       QStringLiteral("MovedFolioAddressLastName"),
                       QStringLiteral("MovedFolioReferenceNumber"),
                       QStringLiteral("MovedFolioGuestNumber"),
                       QStringLiteral("MovedFolioNr"),
                       QStringLiteral("KitchenChanged"),
                       QStringLiteral("KitchenStatementNumber"),
                       QStringLiteral("MovedFolioAddressNumber"),
                       QStringLiteral("KitchenTransactionNumber"),
                       QStringLiteral("HotelCustomerNumber"),
                       QStringLiteral("BillDate")};
    // A name the layout lacks is passed over, so one list serves row sets with different columns.
    for (const QString& name : hidden) {
        const int index = rows.FieldIndex(name);
        if (index >= 0)
            rows.FieldDefs(index).Visible = false;
    }
}

QString TTransactionFX::FullName(const QString& AFormat) const
{
    const TDataSet& row = ActiveDataset();
    return TString::FormatFullName(AFormat, Field(row, QStringLiteral("MovedFolioAddressFirstName")).toString(),
                                   Field(row, QStringLiteral("MovedFolioAddressLastName")).toString(), QString());
}

// Describes the other folio of a moved line by what the current row knows of it. Without an
// address it is "Folio 12", or empty when the folio number is 0. With an address and a reference
// number it is the formatted reservation number, then a dash and the name if there is one. With an
// address but no reference number it is "F 12-" and the name, or "Folio 12" when the name is
// empty.
QString TTransactionFX::BuildMovedFromText() const
{
    const TDataSet& row = ActiveDataset();
    const int folio = Field(row, QStringLiteral("MovedFolioNr")).toInt();
    // An address number below 1 or NULL settles the text at once; a reference number in the row is
    // not looked at.
    if (Field(row, QStringLiteral("MovedFolioAddressNumber")).toInt() < 1)
        return folio > 0 ? QStringLiteral("Folio ") + QString::number(folio) : QString();
    const QString name = FullName(QStringLiteral("F L"));
    const int reference = Field(row, QStringLiteral("MovedFolioReferenceNumber")).toInt();
    if (reference != 0) {
        const QString text = TString::FormatCompleteNumber(
            reference, Field(row, QStringLiteral("MovedFolioGuestNumber")).toInt(), false, QLatin1Char('/'));
        return name.isEmpty() ? text : text + QLatin1Char('-') + name;
    }
    if (name.isEmpty())
        return folio > 0 ? QStringLiteral("Folio ") + QString::number(folio) : QString();
    return (folio > 0 ? QStringLiteral("F ") + QString::number(folio) : QString()) + QLatin1Char('-') + name;
}

// The parameter TransactionNumber has to be set before opening. A transaction linked to several
// payments gives several rows, of which IsOnlinePayment reads the first.
void TTransactionFX::SelectOnlinePayment()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOnlinePayment"),
                    QStringLiteral("SELECT OP.OnlinePaymentId FROM OnlinePayment OP INNER JOIN"
                                   " TransactionOnlinePaymentXtab TOPX ON TOPX.FK_OnlinePaymentId = OP.Id"
                                   " WHERE TOPX.FK_TransactionNumber = :TransactionNumber"));
}

bool TTransactionFX::IsOnlinePayment(QString& APaymentId, int ALfkTransaction)
{
    // Cleared first, so that a false answer leaves an empty id and not one from an earlier call.
    APaymentId.clear();
    const QString parameter = QStringLiteral("TransactionNumber");
    // One query object serves all calls. The set-up is for the shared query's first use; the check
    // below decides whether its rows belong to the transaction asked for.
    TTransactionFX& query = SharedOpenQuery<TTransactionFX>(QStringLiteral("TTransactionFX_IsOnlinePayment"),
                                                            [&](TTransactionFX& q) {
                                                                q.SelectOnlinePayment();
                                                                q.Params().Set(parameter, ALfkTransaction);
                                                            });
    // Runs the query again only for another transaction number or when it is not open. Asked twice
    // in a row for the same number, the second answer comes from the rows already loaded.
    if (!query.Active() || query.Params().Value(parameter).toInt() != ALfkTransaction) {
        query.Close();
        query.Params().Set(parameter, ALfkTransaction);
        query.Open();
    }
    if (!query.Active() || query.IsEmpty())
        return false;
    APaymentId = query.FieldByName(QStringLiteral("OnlinePaymentId")).toString();
    return true;
}

// Works as a latch: the current row is looked at only while the flag is false. Once a row has set
// it, the answer stays true even when the cursor moves to another row.
bool TTransactionFX::KitchenChanged()
{
    if (!FKitchenChanged) {
        const TDataSet& row = ActiveDataset();
        // A line without a kitchen statement number (0, NULL or no such column) counts as changed,
        // whatever its KitchenChanged column says. Without a row the flag stays false and is
        // worked out again at the next call.
        if (row.Active() && !row.IsEmpty())
            FKitchenChanged = Field(row, QStringLiteral("KitchenStatementNumber")).toInt() == 0
                              || Field(row, QStringLiteral("KitchenChanged")).toBool();
    }
    return FKitchenChanged;
}

void TTransactionFX::SetKitchenChanged(bool AValue)
{
    // Callers can only switch the flag on, in keeping with the latch in KitchenChanged; false
    // raises an exception and leaves the flag as it was.
    if (!AValue)
        throw EOrvantaException(
            QString(), QString(),
            QStringLiteral(
                "TTransactionFX.SetKitcehnChanged: Not allowed to reset the KitchenChanged Flag from outside "));
    FKitchenChanged = true;
}

bool TTransactionFX::GTNExists(int AGlobalTransactionNumber)
{
    TBaseQuery q(State());
    q.SetCommand(kGTNExists);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    q.Open();
    return !q.IsEmpty();
}

TTransactionFX::TPostingSums TTransactionFX::PostingSums(int AGlobalTransactionNumber)
{
    return PostingSums(*State(), AGlobalTransactionNumber);
}

TTransactionFX::TPostingSums TTransactionFX::PostingSums(TDbState& AState, int AGlobalTransactionNumber)
{
    // Folio 0 stands for the whole posting, across all folios it touches.
    return PostingSums(AState, AGlobalTransactionNumber, 0);
}

QString TTransactionFX::PostingSumsSQL(TDbProvider AProvider, bool AFolio)
{
    // Composed only for the engine's exact money sum.
    const TSqlDialect& dialect = TSqlDialect::For(AProvider);
    // Both sums and the line count take moved and deleted lines along; only LiveShown leaves them
    // out. A posting with a debit of 125.00 against credits of 100.00 and 25.00 gives 125.00,
    // 125.00 and 3 lines.
    return QStringLiteral("/*TTransactionFX.PostingSums*/SELECT %1 AS DebitSum, %2 AS CreditSum, COUNT(*) AS Lines,"
                          " SUM(CASE WHEN ShowOnBillFlag = 1 AND MovedDeleted = 0 THEN 1 ELSE 0 END) AS LiveShown"
                          " FROM Transactions WHERE GlobalTransactionNumber = :pGTN%3")
        .arg(dialect.MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN PriceOverwrite ELSE 0 END")),
             dialect.MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN 0 ELSE PriceOverwrite END")),
             AFolio ? QStringLiteral(" AND FolioNumber = :pFolio") : QString());
}

TTransactionFX::TPostingSums TTransactionFX::PostingSums(TDbState& AState, int AGlobalTransactionNumber,
                                                         int AFolioNumber)
{
    // Composed once per engine and form: every posting is checked with it.
    const auto text = PostingSumsSQL;
    // The first index is the engine, the second whether a folio is asked for. Only the folio form
    // has the placeholder pFolio, which is why it is set below under the same condition.
    static const QString texts[2][2] = {{text(TDbProvider::SQLite, false), text(TDbProvider::SQLite, true)},
                                        {text(TDbProvider::PostgreSQL, false), text(TDbProvider::PostgreSQL, true)}};
    const bool postgres = AState.Dialect().Provider() == TDbProvider::PostgreSQL;
    TBaseQuery q(&AState);
    q.SetCommand(texts[postgres ? 1 : 0][AFolioNumber > 0 ? 1 : 0]);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    if (AFolioNumber > 0)
        q.CommandParams().Set(QStringLiteral("pFolio"), AFolioNumber);
    q.Open();
    // An aggregate without GROUP BY gives one row even for an unknown posting. Its sums are NULL
    // then and read as 0, so no test for an empty result is needed.
    TPostingSums sums;
    sums.Debit = Money(q.FieldValue(0));
    sums.Credit = Money(q.FieldValue(1));
    sums.Lines = q.FieldValue(2).toInt();
    sums.LiveShown = q.FieldValue(3).toInt();
    return sums;
}

// Debit counts positive and credit negative. Account types 1 and 2 are shut out besides the test
// for the wanted type, so asking for one of them finds no lines. Types 4, 5 and 6 count with the
// amount as posted, other types times a factor made from VATValue. An account whose MarkAsDeleted
// is NULL counts as live.
QString TTransactionFX::DepositBalanceSQL(TDbProvider AProvider)
{
    return QStringLiteral("/*TTransactionFX.GetDepositBalance*/SELECT %1 FROM Transactions"
                          " JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
                          " JOIN Accounts ON Accounts.AccountNumber = Transactions.AccountNumber"
                          " WHERE Folios.ReferenceNumber = :pReference AND Folios.GuestNumber = :pGuest"
                          " AND (Accounts.Balance = 1 OR Accounts.Balance = 2) AND Accounts.AccountType <> 2"
                          " AND Accounts.AccountType <> 1 AND Accounts.AccountType = :pType"
                          " AND COALESCE(Accounts.MarkAsDeleted, '') IN ('', '0')")
        .arg(TSqlDialect::For(AProvider).MoneySumSQL(QStringLiteral(
            "Transactions.PriceOverwrite * (CASE Transactions.Debit WHEN 1 THEN 1 ELSE -1 END)"
            " * (CASE WHEN Accounts.AccountType IN (4, 5, 6) THEN 1 ELSE 1 + (Transactions.VATValue / 100) END)")));
}

TCurrency TTransactionFX::GetDepositBalance(int AReferenceNumber, int AGuestNumber, int AAccountType, TDbState* AState)
{
    // Both texts are composed at the first call and the engine is chosen at each call, so one
    // process can read from either engine.
    static const QString sqlite = DepositBalanceSQL(TDbProvider::SQLite);
    static const QString postgres = DepositBalanceSQL(TDbProvider::PostgreSQL);
    TBaseQuery q(AState);
    // The engine is asked of the query's own state and not of AState, so a null AState is not
    // dereferenced here.
    q.SetCommand(q.State()->Dialect().Provider() == TDbProvider::PostgreSQL ? postgres : sqlite);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("pType"), AAccountType);
    q.Open();
    // A reservation without matching lines gives a NULL sum, which Money turns into 0 just like a
    // missing row.
    return q.IsEmpty() ? TCurrency() : Money(q.FieldValue(0));
}

void TTransactionFX::SelectPostingLines(int AGlobalTransactionNumber, int AFolioNumber)
{
    // Close and Reset come first because the object may still hold an earlier selection, whose
    // text would otherwise be added to.
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPostingLines"),
                    QStringLiteral("SELECT * FROM Transactions") + GetTableHintSQL());
    // These values act as the criteria of the statement: the posting, the folio, and only lines
    // neither moved nor deleted. They have to follow the Reset above.
    Properties().SetGlobalTransactionNumber(AGlobalTransactionNumber);
    Properties().SetFolioNumber(AFolioNumber);
    Properties().SetMovedDeleted(false);
    SetOrderBySQL(QStringLiteral("ORDER BY Transactions.TransactionNumber"));
}

void TTransactionFX::SelectFolioByTransactionNumber(const QString& ATransactionNumberCSV)
{
    Close();
    Reset();
    // The left joins keep lines whose ware or ware group is missing; their WaregroupPayment is
    // NULL.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolioByTransactionNumber"),
                    QStringLiteral("SELECT Transactions.*, WG.Payment AS WaregroupPayment FROM Transactions")
                        + GetTableHintSQL()
                        + QStringLiteral(" LEFT JOIN Ware W ON W.WareNumber = Transactions.WareNumber"
                                         " LEFT JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"));
    // The numbers are written into the statement text and not bound as parameters, so the list has
    // to pass this check first.
    const QString numbers = CheckedNumberList(ATransactionNumberCSV, ClassName(),
                                              QStringLiteral("SelectFolioByTransactionNumber"), true);
    WhereSQL().Add(QStringLiteral("AND Transactions.ShowOnBillFlag = 1"));
    // An empty list must select nothing; without a condition here every shown line of the table
    // would come back.
    WhereSQL().Add(numbers.isEmpty() ? QStringLiteral("AND 1 = 0")
                                     : QStringLiteral("AND Transactions.TransactionNumber IN (%1)").arg(numbers));
    SetOrderBySQL(QStringLiteral("ORDER BY Transactions.TransactionNumber"));
}

// Marks the posting's lines on this one folio; lines of the same posting on another folio stay
// live. An AMovedFolioNr of 0 or less says that the lines are deleted and not moved.
int TTransactionFX::MarkPostingMovedDeleted(int AGlobalTransactionNumber, int AFolioNumber, int AMovedFolioNr)
{
    TBaseQuery q(State());
    q.SetCommand(kMarkPostingMovedDeleted);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    q.CommandParams().Set(QStringLiteral("pFolioNumber"), AFolioNumber);
    // A deleted line's moved folio number stays empty.
    q.CommandParams().Set(QStringLiteral("pMovedFolioNr"),
                          AMovedFolioNr > 0 ? QVariant(AMovedFolioNr) : QVariant(QMetaType::fromType<int>()));
    return q.ExecSQL();
}

namespace {

// Column list, placeholders and the Set calls in Write belong together: a new column needs an
// entry in all three. RETURNING hands back the new key without a second query.
const QString kInsertLine = QStringLiteral(
    "/*TTransactionLineWriter.Write*/INSERT INTO Transactions (GlobalTransactionNumber,"
    " OriginalGlobalTransactionNumber, FolioNumber, GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit,"
    " PriceOverwrite, Pieces, Payment, TextOverwrite, Note, ShowOnBillFlag, MovedDeleted, MovedFolioNr, DateStamp,"
    " OriginalDate, RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue, CurrencyNumber, PAXadult,"
    " PAXchild1, PAXchild2, ProductWareLinkNumber, DepositfollowupNumber, AutoReceivedPayment, ChargedWithCard,"
    " ProductNumber, PackageNumber, FK_ArrangementLineNumber, ExchangeRateOverwrite)"
    " VALUES (:pGTN, :pOriginalGTN, :pFolio, :pGuest, :pHotel, :pWare, :pAccount, :pDebit, :pAmount, :pPieces,"
    " :pPayment, :pText, :pNote, :pShown, :pMovedDeleted, :pMovedFolioNr, :pWhen, :pOriginalDate, :pRealTime,"
    " :pUser, :pDepartment, :pVAT, :pCurrency, :pPaxAdult, :pPaxChild1, :pPaxChild2, :pProductWareLink,"
    " :pDepositFollowup, :pAutoReceived, :pChargedWithCard, :pProduct, :pPackage, :pArrangementLine,"
    " :pExchangeRate) RETURNING TransactionNumber");

} // namespace

// Keeps a reference to AState, which has to outlive the writer. The statement is set once here and
// Write changes only its parameters, so many lines can go through one writer.
TTransactionLineWriter::TTransactionLineWriter(TDbState& AState) : FState(AState), FInsert(&AState)
{
    FInsert.SetCommand(kInsertLine);
}

// Writes one line from the values of its posting (AC) and its own values (AL). Returns the new
// TransactionNumber, or 0 when the insert gave no row back. Each parameter is set at every call,
// so nothing of the previous line is carried over.
int TTransactionLineWriter::Write(const TPostingValues& AC, const TTransactionLine& AL)
{
    const TSqlDialect& dialect = FState.Dialect();
    const QVariant null(QMetaType::fromType<int>());
    // Numbers of 0 or less become NULL, so a missing hotel, product or package is stored as empty
    // and not as a key of 0.
    const auto optional = [&](int value) { return value > 0 ? QVariant(value) : null; };
    TSqlParams& p = FInsert.CommandParams();
    p.Set(QStringLiteral("pGTN"), AC.GTN);
    // A posting without an origin is its own origin: GTN 812 with OriginalGTN 0 stores 812 in both
    // columns.
    p.Set(QStringLiteral("pOriginalGTN"), AC.OriginalGTN > 0 ? AC.OriginalGTN : AC.GTN);
    p.Set(QStringLiteral("pFolio"), AL.Folio);
    p.Set(QStringLiteral("pGuest"), AC.Guest);
    p.Set(QStringLiteral("pHotel"), optional(AC.Hotel));
    p.Set(QStringLiteral("pWare"), AC.Ware);
    p.Set(QStringLiteral("pAccount"), AL.Account);
    p.Set(QStringLiteral("pDebit"), dialect.BooleanParam(AL.Debit));
    p.Set(QStringLiteral("pAmount"), dialect.CurrencyParam(AL.Amount));
    p.Set(QStringLiteral("pPieces"), AL.Pieces);
    p.Set(QStringLiteral("pPayment"), AL.Payment);
    // The text is cut to 150 characters and the note below to 50, so longer input is shortened and
    // raises no error here. An empty note is stored as NULL.
    p.Set(QStringLiteral("pText"), AL.Text.left(150));
    p.Set(QStringLiteral("pNote"), AC.Note.isEmpty() ? null : QVariant(AC.Note.left(50)));
    p.Set(QStringLiteral("pShown"), dialect.BooleanParam(AL.Shown));
    p.Set(QStringLiteral("pMovedDeleted"), dialect.BooleanParam(AL.MovedDeleted));
    p.Set(QStringLiteral("pMovedFolioNr"), optional(AL.MovedFolioNr));
    // The converted time is kept for the next line and made anew only when When changes, which
    // saves the conversion for the further lines of a posting.
    if (!FWhenText.isValid() || FWhen != AC.When) {
        FWhen = AC.When;
        FWhenText = dialect.DateTimeParam(AC.When);
    }
    p.Set(QStringLiteral("pWhen"), FWhenText);
    // Without an original date the line takes the posting's own time.
    p.Set(QStringLiteral("pOriginalDate"),
          AC.OriginalDate.isValid() ? dialect.DateTimeParam(AC.OriginalDate) : FWhenText);
    // Lines written one after the other under the same GTN share one real time, taken at the first
    // of them. For the GTNs 7, 7 and 8 the first two lines agree and the third reads the clock
    // again.
    if (!FRealTime.isValid() || FRealTimeGTN != AC.GTN) {
        FRealTimeGTN = AC.GTN;
        FRealTime = dialect.DateTimeParam(QDateTime::currentDateTime());
    }
    p.Set(QStringLiteral("pRealTime"), FRealTime);
    p.Set(QStringLiteral("pUser"), AC.User);
    p.Set(QStringLiteral("pDepartment"), AC.Department);
    // The rate is optional: a rate that is not set is stored as NULL, which is not the same as a
    // rate of 0.
    p.Set(QStringLiteral("pVAT"), AL.VATValue ? dialect.CurrencyParam(*AL.VATValue) : null);
    p.Set(QStringLiteral("pCurrency"), AC.Currency);
    p.Set(QStringLiteral("pPaxAdult"), AC.PaxAdult);
    p.Set(QStringLiteral("pPaxChild1"), AC.PaxChild1);
    p.Set(QStringLiteral("pPaxChild2"), AC.PaxChild2);
    // Compared with 0 and not passed through optional(), so a negative link is kept;
    // Select4BillSpecSimple tests for -1.
    p.Set(QStringLiteral("pProductWareLink"), AC.ProductWareLink != 0 ? QVariant(AC.ProductWareLink) : null);
    p.Set(QStringLiteral("pDepositFollowup"), AC.DepositFollowup != 0 ? QVariant(AC.DepositFollowup) : null);
    p.Set(QStringLiteral("pAutoReceived"), dialect.BooleanParam(AC.AutoReceived));
    p.Set(QStringLiteral("pChargedWithCard"), dialect.BooleanParam(AC.ChargedWithCard));
    p.Set(QStringLiteral("pProduct"), optional(AC.Product));
    p.Set(QStringLiteral("pPackage"), optional(AC.Package));
    p.Set(QStringLiteral("pArrangementLine"), optional(AC.ArrangementLine));
    p.Set(QStringLiteral("pExchangeRate"),
          AC.ExchangeRate ? QVariant(*AC.ExchangeRate) : QVariant(QMetaType::fromType<double>()));
    // Opened like a query because the insert returns a row. The Close below makes the same
    // statement ready for the next line.
    FInsert.Open();
    const int number = FInsert.IsEmpty() ? 0 : FInsert.FieldValue(0).toInt();
    FInsert.Close();
    return number;
}

// --- Bill itemisation ------------------------------------------------------

namespace TransactionFXSql {

// The day of a time stamp, comparable and groupable on both engines.
QString DayOfSQL(const TSqlDialect& ADialect, const QString& AColumn)
{
    // SQLite's date() gives a year-month-day text, which sorts and groups in the same order as
    // PostgreSQL's DATE.
    return ADialect.Provider() == TDbProvider::PostgreSQL ? QStringLiteral("CAST(%1 AS DATE)").arg(AColumn)
                                                          : QStringLiteral("date(%1)").arg(AColumn);
}

// The lines of the bill ABill (receipt mode), or of the folio AFolio by ABill:
// -1 all, 0 those on no live bill, above 0 that bill's. A line counts as billed
// only by a link to a bill that is neither of ReceiptType 0 nor cancelled, so a
// line billed again after a cancelled bill is billed.
QString BillLineFilterSQL(bool AReceipt, const QString& AAlias, const QString& AFolio, const QString& ABill)
{
    // A folio's lines are few: each is looked up in the bill links by its own
    // number; a bill's lines are found from the bill.
    if (AReceipt)
        return QStringLiteral("%1.TransactionNumber IN (SELECT BX.FkTransaction FROM InvoiceTransactionXTab BX"
                              " WHERE BX.FkInvoice = %2)")
            .arg(AAlias, ABill);
    // The bill number is tested inside the statement, so one text serves all three cases. With 0,
    // a line linked only to a cancelled bill is included. A link whose bill row is missing counts
    // as billed, because ReceiptType is then read as 1 and CancelDate is NULL.
    return QStringLiteral("%1.FolioNumber = %2 AND (%3 = -1 OR (%3 = 0 AND NOT EXISTS (SELECT 1 FROM"
                          " InvoiceTransactionXTab LX LEFT JOIN Invoice LI ON LI.PkInvoice = LX.FkInvoice"
                          " WHERE LX.FkTransaction = %1.TransactionNumber AND COALESCE(LI.ReceiptType, 1) <> 0"
                          " AND LI.CancelDate IS NULL)) OR EXISTS (SELECT 1 FROM InvoiceTransactionXTab BX"
                          " WHERE BX.FkTransaction = %1.TransactionNumber AND BX.FkInvoice = %3))")
        .arg(AAlias, AFolio, ABill);
}

QString BillLineFilterSQL(bool AReceipt, const QString& AAlias)
{
    // The names stay as placeholders, so whoever opens the statement has to set them. In receipt
    // mode only PkInvoice occurs in the text.
    return BillLineFilterSQL(AReceipt, AAlias, QStringLiteral(":FolioNumber"), QStringLiteral(":PkInvoice"));
}

QString BillLineFilterSQL(const TSqlDialect& ADialect, bool AReceipt, const QString& AAlias)
{
    // A plan made for any bill on tables analysed while nearly empty joins the
    // bill's links last, after every line of the store has had its look-ups: the
    // links read once into a list keep the plan to the bill's own lines.
    if (!AReceipt || ADialect.InProcess())
        return BillLineFilterSQL(AReceipt, AAlias);
    // ANY over ARRAY is PostgreSQL syntax; an in-process engine has already returned above with
    // the IN form.
    return QStringLiteral("%1.TransactionNumber = ANY (ARRAY(SELECT BX.FkTransaction FROM InvoiceTransactionXTab BX"
                          " WHERE BX.FkInvoice = :PkInvoice))")
        .arg(AAlias);
}

} // namespace TransactionFXSql

using namespace TransactionFXSql;

namespace {

// The sum of a posting's counter-lines on non-debtor accounts of ABalance (1 the
// net, 2 the VAT), credit positive; 0 when it has none. AInFolio keeps them to
// the folio of the line.
QString CounterLinesSQL(int ABalance, bool AInFolio)
{
    // The outer statement has to call its line TR, as the subquery is tied to that alias. Account
    // types 5 and 6 are the debtor side. Of a debit of 125.00 to the debtor and credits of 100.00
    // net and 25.00 VAT, balance 1 gives 100.00 and balance 2 gives 25.00.
    return QStringLiteral("(SELECT COALESCE(SUM(C.PriceOverwrite * (CASE WHEN C.Debit = 1 THEN -1 ELSE 1 END)), 0)"
                          " FROM Transactions C INNER JOIN Accounts CA ON CA.AccountNumber = C.AccountNumber"
                          " WHERE C.GlobalTransactionNumber = TR.GlobalTransactionNumber%1 AND C.MovedDeleted = 0"
                          " AND CA.Balance = %2 AND CA.AccountType NOT IN (5, 6))")
        .arg(AInFolio ? QStringLiteral(" AND C.FolioNumber = TR.FolioNumber") : QString())
        .arg(ABalance);
}

} // namespace

// Lists the lines with a product link in one of two modes. A valid ADay reports that day's billed
// lines over all folios and ignores AReceiptSql. Otherwise the lines are those of a folio or bill,
// and the caller sets FolioNumber and PkInvoice. A negative AHotelCustomerNumber sets no limit on
// the day report.
void TTransactionFX::SelectForBillSpecProduct(bool AReceiptSql, const QDate& ADay, int AHotelCustomerNumber)
{
    const bool dayMode = ADay.isValid();
    const TSqlDialect& dialect = Dialect();
    // The statement carries its conditions inside the subselect, so the criteria made from the
    // properties are switched off; they would land outside it.
    SetSelectMode(SelectMode().Exclude(smParam));
    QString dayColumns, dayGroup, daySources, where;
    if (dayMode) {
        // These columns are read in the subselect and named again in dayGroup, which serves both
        // the outer column list and the GROUP BY. A column added here has to be added there too.
        dayColumns = QStringLiteral(", CB.PK_CashBox, WG.WareGroupNumber, CB.Name AS CashBoxName,"
                                    " WG.Text AS WareGroupName, TR.FolioNumber, I.BillNumber, ITX.FkInvoice");
        dayGroup = QStringLiteral(", L.PK_CashBox, L.WareGroupNumber, L.CashBoxName, L.WareGroupName, L.FolioNumber,"
                                  " L.BillNumber, L.FkInvoice");
        // All four are inner joins, so a line without a bill link or without a cash box does not
        // appear in the day report.
        daySources = QStringLiteral(
            " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = TR.TransactionNumber"
            " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice"
            " INNER JOIN TransactionsRelation TRR ON TRR.FK_TransactionNumber = TR.TransactionNumber"
            " INNER JOIN CashBox CB ON CB.PK_CashBox = TRR.FK_CashBox");
        // Only the live bill of a line counts: a line billed again after a
        // cancelled bill is one sale of the day, not two.
        where = QStringLiteral("TR.DateStamp >= :pDayStart AND TR.DateStamp < :pDayEnd AND ITX.FkInvoice > 0"
                               " AND I.ReceiptType <> 0 AND I.CancelDate IS NULL");
        if (AHotelCustomerNumber >= 0)
            where += QStringLiteral(" AND TR.HotelCustomerNumber = :pHotel");
        // The day runs up to the start of the next one, which is left out: a stamp in the last
        // second of ADay counts, midnight after it does not.
        Params().Set(QStringLiteral("pDayStart"), dialect.DateParam(ADay));
        Params().Set(QStringLiteral("pDayEnd"), dialect.DateParam(ADay.addDays(1)));
        Params().Set(QStringLiteral("pHotel"), AHotelCustomerNumber);
    } else {
        where = BillLineFilterSQL(AReceiptSql, QStringLiteral("TR"));
    }
    // The same keys serve the row numbers and the final ORDER BY, so that RecNo follows the order
    // of the rows.
    const QString order = QStringLiteral(
        "L.ProductWareLinkNumber, L.DateStamp, L.ProductNumber, L.LogicSortNumber DESC");
    const QString money = QStringLiteral("L.%1");
    // The subselect delivers signed single lines and this outer part sums them by group. The row
    // number is worked out after the grouping, so it counts result rows and not lines.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForBillSpecProduct"),
        QStringLiteral("SELECT CAST(ROW_NUMBER() OVER (ORDER BY %1) AS DOUBLE PRECISION) AS RecNo,"
                       " L.DateStamp, SUM(L.Pieces) AS Pieces, %2 AS Price, %3 AS PriceXVAT, %4 AS PriceVat,"
                       " L.TextOverwrite, L.VatValue, L.ProductNumber, L.PackageNumber, L.Payment,"
                       " L.ExternalCashBoxCode, L.ProductWareLinkNumber, L.LogicSortNumber%5")
            .arg(order, dialect.MoneySumSQL(money.arg(QStringLiteral("Price"))),
                 dialect.MoneySumSQL(money.arg(QStringLiteral("PriceXVAT"))),
                 dialect.MoneySumSQL(money.arg(QStringLiteral("PriceVat"))), dayGroup));
    // Manual room and hall lines (group kinds 7 and 8) of a posting without a
    // shown line sort as kind 1 (a shown line needs no look at its posting).
    SelectSQL().Add(
        QStringLiteral(
            "FROM (SELECT %1 AS DateStamp, TR.Pieces,"
            " TR.PriceOverwrite * (CASE WHEN TR.Debit = 1 THEN 1 ELSE -1 END) AS Price, %2 AS PriceXVAT,"
            " %3 AS PriceVat, TR.TextOverwrite, TR.VATValue AS VatValue, TR.ProductNumber, TR.PackageNumber,"
            " WG.Payment, COALESCE(WG.ExternalCashBoxCode, '04999') AS ExternalCashBoxCode,"
            " TR.ProductWareLinkNumber, TR.WareNumber, TR.GlobalTransactionNumber,"
            " CASE WHEN WG.Payment IN (7, 8) AND TR.ShowOnBillFlag = 0 AND NOT EXISTS (SELECT 1 FROM Transactions TR1"
            " WHERE TR1.GlobalTransactionNumber = TR.GlobalTransactionNumber AND TR1.ShowOnBillFlag = 1)"
            " THEN 1 ELSE WG.Payment END AS LogicSortNumber%4")
            .arg(DayOfSQL(dialect, QStringLiteral("TR.OriginalDate")), CounterLinesSQL(1, !dayMode),
                 CounterLinesSQL(2, !dayMode), dayColumns));
    // Only lines on debtor accounts (types 5 and 6) are read, and their amount becomes Price. Net
    // and VAT come from the counter-lines of the same posting, through the subqueries above.
    SelectSQL().Add(QStringLiteral(" FROM Transactions TR") + GetTableHintSQL()
                    + QStringLiteral(" INNER JOIN Accounts A ON A.AccountNumber = TR.AccountNumber"
                                     " AND A.AccountType IN (5, 6)"
                                     " INNER JOIN Ware W ON W.WareNumber = TR.WareNumber"
                                     " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber")
                    + daySources);
    // Lines with a link of 0, -1 or NULL are left to Select4BillSpecSimple, so the two selections
    // do not list the same line twice.
    SelectSQL().Add(QStringLiteral(" WHERE %1 AND COALESCE(TR.ProductWareLinkNumber, 0) > 0 AND TR.MovedDeleted = 0) L")
                        .arg(where));
    // With the posting number in the grouping, equal products of different postings stay on
    // separate rows; only lines of one posting are added together.
    SelectSQL().Add(QStringLiteral("GROUP BY L.DateStamp, L.VatValue, L.PackageNumber, L.TextOverwrite,"
                                   " L.ExternalCashBoxCode, L.Payment, L.ProductNumber, L.WareNumber,"
                                   " L.ProductWareLinkNumber, L.GlobalTransactionNumber, L.LogicSortNumber")
                    + dayGroup);
    SetOrderBySQL(QStringLiteral("ORDER BY ") + order);
}

// Lists the shown transfer lines (ware type 4) of a folio or bill together with the other lines of
// the same postings. The caller sets the parameters the line filter names.
void TTransactionFX::SelectForBillSpecTranfer(bool AReceiptSql)
{
    SetSelectMode(SelectMode().Exclude(smParam));
    // The alias is left open: DayOfSQL builds its text around %1.DateStamp, and the later arg
    // calls put in TR or DTR.
    const QString day = DayOfSQL(Dialect(), QStringLiteral("%1.DateStamp"));
    // One column list for both halves of the UNION ALL, which must agree in number and order.
    // Places 1 to 6 take the line, day, note, ware, account and group. Credit counts positive
    // here, the reverse of Price in the product and simple lists.
    const QString columns = QStringLiteral(
        "%2 AS DateStamp, %1.Pieces, %1.PriceOverwrite * (CASE WHEN %1.Debit = 1 THEN -1 ELSE 1 END) AS Price,"
        " %1.VATValue AS VatValue, %1.TextOverwrite, %3 AS Note, %1.GlobalTransactionNumber AS GTN, %1.WareNumber,"
        " %1.TransactionNumber, %1.ShowOnBillFlag, %4.WareName, %5.AccountType, %5.Balance, %6.SortNumber AS Grp,"
        " %4.SortNumber AS No");
    // The line a transfer came from: the one linked to it with the highest bill
    // key (lines without a bill last); its bill's note, else its folio's.
    const QString fromNote = QStringLiteral(
        "(SELECT SUBSTR(COALESCE(NULLIF(FI.Note, ''), FF.Note), 1, 250) FROM TransactionTransactionXtab FX"
        " INNER JOIN Transactions FT ON FT.TransactionNumber = FX.FK_TransactionNumber1"
        " LEFT JOIN InvoiceTransactionXTab FB ON FB.FkTransaction = FT.TransactionNumber"
        " LEFT JOIN Invoice FI ON FI.PkInvoice = FB.FkInvoice"
        " LEFT JOIN Folios FF ON FF.FolioNumber = FT.FolioNumber"
        " WHERE FX.FK_TransactionNumber2 = TR.TransactionNumber ORDER BY COALESCE(FB.FkInvoice, 0) DESC LIMIT 1)");
    const auto sources = [](const QString& ALine, const QString& AWare, const QString& AGroup,
                            const QString& AAccount) {
        return QStringLiteral("FROM Transactions %1 INNER JOIN Ware %2 ON %2.WareNumber = %1.WareNumber"
                              " INNER JOIN Waregroups %3 ON %3.WareGroupNumber = %2.WareGroupNumber"
                              " INNER JOIN Accounts %4 ON %4.AccountNumber = %1.AccountNumber")
            .arg(ALine, AWare, AGroup, AAccount);
    };
    // The transfer lines stand in a common table expression because they are needed twice: as
    // result rows, and to find the postings for the second half.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForBillSpecTransfer"),
                    QStringLiteral("WITH TransferLines AS (SELECT DISTINCT ")
                        + columns.arg(QStringLiteral("TR"), day.arg(QStringLiteral("TR")), fromNote,
                                      QStringLiteral("WR"), QStringLiteral("A"), QStringLiteral("WG")));
    SelectSQL().Add(sources(QStringLiteral("TR"), QStringLiteral("WR"), QStringLiteral("WG"), QStringLiteral("A"))
                    + QStringLiteral(" WHERE WR.Type = 4 AND ") + BillLineFilterSQL(AReceiptSql, QStringLiteral("TR"))
                    + QStringLiteral(" AND TR.MovedDeleted = 0 AND TR.ShowOnBillFlag = 1)"));
    SelectSQL().Add(
        QStringLiteral("/*TTransactionFX.SelectForBillSpecTranfer*/SELECT * FROM TransferLines UNION ALL SELECT ")
        + columns.arg(QStringLiteral("DTR"), day.arg(QStringLiteral("DTR")), QStringLiteral("DTR.Note"),
                      QStringLiteral("DWR"), QStringLiteral("DA"), QStringLiteral("DWG")));
    // Type 4 is left out so that a transfer line does not come twice. A NULL type is read as 0,
    // since a comparison with NULL would drop the line. For a folio only that folio's lines are
    // added, for a bill the lines of these postings on any folio.
    SelectSQL().Add(sources(QStringLiteral("DTR"), QStringLiteral("DWR"), QStringLiteral("DWG"), QStringLiteral("DA"))
                    + QStringLiteral(" WHERE DTR.GlobalTransactionNumber IN (SELECT TL.GTN FROM TransferLines TL)"
                                     " AND COALESCE(DWR.Type, 0) <> 4")
                    + (AReceiptSql ? QString() : QStringLiteral(" AND DTR.FolioNumber = :FolioNumber")));
    // A union is ordered by its result names. The rows come posting by posting, the shown lines
    // ahead of the hidden ones.
    SetOrderBySQL(QStringLiteral("ORDER BY GTN, ShowOnBillFlag DESC, TransactionNumber"));
}

QString TTransactionFX::PostingPriceSumSQL(const TSqlDialect& ADialect, const QString& ALine)
{
    // Credit counts positive, so the net and VAT of a sale, which are posted as credits, come out
    // above 0.
    return ADialect.MoneySumSQL(
        QStringLiteral("%1.PriceOverwrite * (CASE WHEN %1.Debit = 1 THEN -1 ELSE 1 END)").arg(ALine));
}

QString TTransactionFX::PostingPriceLinesSQL(const QString& ALine, const QString& AAccount, int ABalance)
{
    // Ends inside the WHERE, so that a caller can add conditions with AND, as PostingPriceSQL does
    // with the posting and the folio.
    return QStringLiteral("FROM Transactions %1 INNER JOIN Accounts %2 ON %2.AccountNumber = %1.AccountNumber"
                          " WHERE %1.MovedDeleted = 0 AND %2.Balance = %3 AND %2.AccountType NOT IN (5, 6)")
        .arg(ALine, AAccount)
        .arg(ABalance);
}

QString TTransactionFX::PostingPriceSQL(const TSqlDialect& ADialect, int ABalance, const QString& AGTN,
                                        const QString& AFolio)
{
    // AGTN and AFolio are SQL expressions, such as columns of the outer line. The subquery uses
    // the aliases P and PA itself, so the outer statement must not refer to tables of its own by
    // these names here.
    return QStringLiteral("(SELECT %1 %2 AND P.GlobalTransactionNumber = %3 AND P.FolioNumber = %4)")
        .arg(PostingPriceSumSQL(ADialect, QStringLiteral("P")),
             PostingPriceLinesSQL(QStringLiteral("P"), QStringLiteral("PA"), ABalance), AGTN, AFolio);
}

// Lists the shown sale lines that have no product link and are no transfer, one row for each.
// Price is the line's own amount with debit positive; PriceVat and PriceXVat are sums over the
// counter-lines of its posting on the same folio.
void TTransactionFX::Select4BillSpecSimple(bool AReceiptSql)
{
    SetSelectMode(SelectMode().Exclude(smParam));
    // COALESCE gives 0 for a posting without VAT or net lines, where the subquery alone gives
    // NULL.
    SelectSQL().Add(ClassName(), QStringLiteral("Select4BillSpecSimple"),
                    QStringLiteral("SELECT %1 AS DateStamp, TR.TextOverwrite, TR.VATValue AS VatValue, TR.Pieces,"
                                   " TR.PriceOverwrite * (CASE WHEN TR.Debit = 1 THEN 1 ELSE -1 END) AS Price,"
                                   " COALESCE(%2, 0) AS PriceVat, COALESCE(%3, 0) AS PriceXVat, WG.Payment")
                        .arg(DayOfSQL(Dialect(), QStringLiteral("TR.OriginalDate")),
                             PostingPriceSQL(Dialect(), 2, QStringLiteral("TR.GlobalTransactionNumber"),
                                             QStringLiteral("TR.FolioNumber")),
                             PostingPriceSQL(Dialect(), 1, QStringLiteral("TR.GlobalTransactionNumber"),
                                             QStringLiteral("TR.FolioNumber"))));
    SelectSQL().Add(QStringLiteral("FROM Transactions TR") + GetTableHintSQL()
                    + QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = TR.WareNumber"
                                     " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"));
    // A ware without a type is no transfer ware.
    SelectSQL().Add(
        QStringLiteral("WHERE ") + BillLineFilterSQL(AReceiptSql, QStringLiteral("TR"))
        + QStringLiteral(" AND COALESCE(TR.ProductWareLinkNumber, 0) IN (0, -1) AND COALESCE(W.Type, 0) <> 4"
                         " AND TR.Payment = 0 AND TR.MovedDeleted = 0 AND TR.ShowOnBillFlag = 1"));
    // DateStamp is the result column here, the day of OriginalDate. The transaction number keeps
    // the lines of one day in a fixed order.
    SetOrderBySQL(QStringLiteral("ORDER BY DateStamp, TR.TransactionNumber"));
}

namespace {

// The VAT summary of the shown sale lines S that AFilter keeps.
QString TaxSummarySQL(const TSqlDialect& ADialect, const QString& AFilter)
{
    // The postings behind the shown sale lines (sales and discounts) of the
    // folio or bill, each once; then their net and VAT counter-lines by rate and
    // by the VAT group of the posting's net line.
    return QStringLiteral(
               "/*TTransactionFX.TaxSpecReceiptSQL*/SELECT R.TaxPercent, R.FkAccountTaxGroup, R.Tax, R.Amount,"
               " SUM(R.Amount) OVER (PARTITION BY R.TaxPercent, R.FkAccountTaxGroup) AS AmountRaw"
               " FROM (SELECT K.TaxPercent, K.FkAccountTaxGroup, K.Tax, %1 AS Amount"
               " FROM (SELECT C.VATValue AS TaxPercent, CASE WHEN CA.Balance = 2 THEN 1 ELSE 0 END AS Tax,"
               " C.PriceOverwrite * (CASE WHEN C.Debit = 1 THEN -1 ELSE 1 END) AS Amount,"
               " CASE WHEN CA.Balance = 1 THEN CA.FkAccountVatGroup ELSE (SELECT MIN(NA.FkAccountVatGroup)"
               " FROM Transactions N INNER JOIN Accounts NA ON NA.AccountNumber = N.AccountNumber"
               " WHERE N.GlobalTransactionNumber = C.GlobalTransactionNumber AND N.FolioNumber = C.FolioNumber"
               " AND N.MovedDeleted = 0 AND NA.Balance = 1 AND NA.AccountType NOT IN (5, 6)) END AS FkAccountTaxGroup"
               " FROM (SELECT DISTINCT S.GlobalTransactionNumber, S.FolioNumber FROM Transactions S"
               " INNER JOIN Accounts SA ON SA.AccountNumber = S.AccountNumber AND SA.AccountType IN (5, 6)"
               " WHERE S.ShowOnBillFlag = 1 AND S.MovedDeleted = 0 AND S.Payment = 0 AND %2) P"
               " INNER JOIN Transactions C ON C.GlobalTransactionNumber = P.GlobalTransactionNumber"
               " AND C.FolioNumber = P.FolioNumber AND C.MovedDeleted = 0"
               " INNER JOIN Accounts CA ON CA.AccountNumber = C.AccountNumber AND CA.Balance IN (1, 2)"
               " AND CA.AccountType NOT IN (5, 6)) K"
               " GROUP BY K.TaxPercent, K.FkAccountTaxGroup, K.Tax) R")
        .arg(ADialect.MoneySumSQL(QStringLiteral("K.Amount")), AFilter);
}

} // namespace

QString TTransactionFX::TaxSpecReceiptSQL(const TSqlDialect& ADialect, const QString& AFolio, const QString& ABill,
                                          bool ABillLines)
{
    // AFolio and ABill go into the text as SQL expressions, not as values. With ABillLines the
    // text does not use AFolio. This takes the plain filter, while SelectTax takes the one that
    // depends on the engine.
    return TaxSummarySQL(ADialect, BillLineFilterSQL(ABillLines, QStringLiteral("S"), AFolio, ABill));
}

void TTransactionFX::SelectTax(int AFolioNumber, int /*ACurrency*/, int APkInvoice)
{
    SetSelectMode(SelectMode().Exclude(smParam));
    // A bill's summary reads the bill's own lines, a folio's the folio's: one
    // statement each, as one statement choosing by its argument is planned for
    // both and then reads every line of the store. (The database function
    // GetTaxSpecReceipt answers the same for other readers of the database.) On
    // a server a bill's links are read first, so that the plan a connection keeps
    // looks the bill's lines up by key however few lines the statistics saw.
    const bool billLines = APkInvoice > 0;
    // Gives up to two rows for a rate and VAT group, the net with Tax 0 and the VAT with Tax 1.
    // For a net of 100.00 and a VAT of 25.00 at one rate both rows carry 125.00 in AmountRaw.
    const QString lines = TaxSummarySQL(Dialect(), BillLineFilterSQL(Dialect(), billLines, QStringLiteral("S")));
    if (billLines)
        SelectSQL().Add(ClassName(), QStringLiteral("SelectTaxOfBill"),
                        QStringLiteral("SELECT * FROM (") + lines + QStringLiteral(") TS"));
    else
        SelectSQL().Add(ClassName(), QStringLiteral("SelectTaxOfFolio"),
                        QStringLiteral("SELECT * FROM (") + lines + QStringLiteral(") TS"));
    // The net rows (Tax 0) come before the VAT rows (Tax 1), each by rising rate.
    SetOrderBySQL(QStringLiteral("ORDER BY Tax, TaxPercent"));
    // The bill's text has no placeholder for the folio, so this is set for the folio's text alone.
    // PkInvoice occurs in both: for a folio it is 0 for the unbilled lines or -1 for all lines.
    if (!billLines)
        Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
}

void TTransactionFX::SelectDiscountVat()
{
    // The folio comes from the criteria, written on the alias T.
    SetSelectMode(SelectMode().Include(smParam));
    // The joined tables share column names such as WareNumber with the lines, so criteria without
    // the alias would be ambiguous.
    TableDef()->PrefixAllAttr(QStringLiteral("T"));
    // The discount ware (sort number 10 of a group of kind 5): its net lines, and
    // its payment lines on balance accounts of postings that carry a transfer.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectDiscountVat"),
        QStringLiteral("SELECT %1 AS Price, T.VATValue AS VatValue, 0 AS VAT, T.AccountNumber FROM Transactions T")
                .arg(Dialect().MoneySumSQL(
                    QStringLiteral("T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN -1 ELSE 1 END)")))
            + GetTableHintSQL());
    // The transfer is looked for on the line's own folio: a transfer ware of the same posting on
    // another folio does not let a payment line in.
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware W1 ON W1.WareNumber = T.WareNumber AND W1.SortNumber = 10"
                                   " INNER JOIN Waregroups WG1 ON WG1.WareGroupNumber = W1.WareGroupNumber"
                                   " AND WG1.Payment = 5"
                                   " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber AND (A.Balance = 1"
                                   " OR (A.Balance = 2 AND T.Payment > 0 AND T.GlobalTransactionNumber IN"
                                   " (SELECT TW.GlobalTransactionNumber FROM Transactions TW"
                                   " INNER JOIN Ware W ON W.WareNumber = TW.WareNumber AND W.Type = 4"
                                   " WHERE TW.FolioNumber = T.FolioNumber)))"));
    // The GROUP BY travels with the ORDER BY text because it has to stand after the WHERE made
    // from the criteria. VAT is the constant 0 here, so the rows are in effect sorted by rate.
    SetOrderBySQL(QStringLiteral("GROUP BY T.VATValue, T.AccountNumber ORDER BY VAT, T.VATValue"));
}

} // namespace vendrix
