/*
 * Stores card terminal records in the Teller table and selects them again for a report that sets
 * them beside the till's own transactions. HashImported and BatchesImported tell a caller what is
 * already stored, by file hash or batch number. Insert writes one record and makes no such check
 * itself, so a caller that must avoid duplicates has to ask first. These three use a query of
 * their own on the given state, while SelectForReport only prepares the object's SQL and
 * parameters and leaves opening it to the caller.
 */
#include "reports/TellerFX.h"

#include "core/NumberList.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Counts rather than fetches rows, so the query yields one row even when no record has the hash.
const QString kHashImported = QStringLiteral(
    "/*TTellerFX.HashImported*/SELECT COUNT(*) FROM Teller WHERE FileHash = :AFileHash");

// Each placeholder must have a parameter of exactly the same name in Insert, including the
// spelling of MerchentReferenceNumber, which the column shares.
const QString kInsert = QStringLiteral(
    "/*TTellerFX.Insert*/INSERT INTO Teller (ReceivingDate, BatchNumber, CardNumber, Currency, Amount, DebitCredit,"
    " TransactionNumber, DateTimeTransaction, MessageType, MessageTypeText, TerminalNumber, Merchant1, Merchant2,"
    " MerchantName, AdviceNumber, TransTypeCode, MerchentReferenceNumber, FileName, FileHash)"
    " VALUES (:AReceivingDate, :ABatchNumber, :ACardNumber, :ACurrency, :AAmount, :ADebitCredit,"
    " :ATransactionNumber, :ADateTimeTransaction, :AMessageType, :AMessageTypeText, :ATerminalNumber,"
    " :AMerchant1, :AMerchant2, :AMerchantName, :AAdviceNumber, :ATransTypeCode, :AMerchentReferenceNumber,"
    " :AFileName, :AFileHash)");

// A text column's value: NULL for an empty optional text.
QVariant Optional(const QString& AText)
{
    return AText.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(AText);
}

} // namespace

TTellerFX::TTellerFX(TDbState* AState, const QString& AClassName) : TBaseTellerFX(AState, AClassName) {}

// Every Teller row of the period stays in the result, with or without a till transaction, because
// both joins are outer joins. An empty hotel list or terminal list means no restriction by it.
void TTellerFX::SelectForReport(const QString& AHotelCustomerNumberCSV, const QStringList& ATerminals,
                                const QDate& AFromDate, const QDate& AToDate, TTellerSortOrder ASortOrder)
{
    // The object may hold an earlier selection. It is closed and its values cleared before new SQL
    // is added.
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    // The hotel numbers become part of the SQL text instead of being bound, so they pass through
    // CheckedNumberList first.
    const QString hotels = CheckedNumberList(AHotelCustomerNumberCSV, ClassName(), QStringLiteral("SelectForReport"));
    const QString hint = GetTableHintSQL();
    // A single arg call fills all three %1 marks with the table hint. The join drops the first
    // character of Teller.TransactionNumber before comparing, so "A123" meets the card number copy
    // "123", and the amounts must be equal as well.
    QString sql =
        QStringLiteral(
            "/*TTellerFX.SelectForReport*/SELECT Transactions.PriceOverwrite AS OrvantaAmount, "
            "Transactions.FolioNumber AS"
            " OrvantaFolioNumber, Transactions.DateStamp AS OrvantaDateStamp,"
            " Teller.CardNumber AS TellerCardNumber, Teller.Amount AS TellerAmount,"
            " Teller.TerminalNumber AS TellerTerminalNumber, Teller.DateTimeTransaction AS TellerDateTime"
            " FROM Teller%1"
            " LEFT OUTER JOIN BillCardInfo%1 ON BillCardInfo.CardNumberHotCopy"
            " = substr(Teller.TransactionNumber, 2, 99) AND BillCardInfo.ConsumedAmount = Teller.Amount"
            " LEFT OUTER JOIN Transactions%1 ON BillCardInfo.TransactionNumber = Transactions.TransactionNumber")
            .arg(hint);
    // Till transactions of other hotels are not matched.
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND Transactions.HotelCustomerNumber IN (%1)").arg(hotels);
    sql += QStringLiteral(" WHERE Teller.ReceivingDate >= :AFromDate AND Teller.ReceivingDate <= :AToDate");
    // Terminal numbers are texts: each is bound.
    QStringList names;
    // Builds one placeholder per terminal: two terminals give ":ATerminal0, :ATerminal1". The loop
    // at the end binds values under the same numbers, so both must count alike.
    for (int i = 0; i < ATerminals.size(); ++i)
        names << QStringLiteral(":ATerminal%1").arg(i);
    if (!names.isEmpty())
        sql += QStringLiteral(" AND Teller.TerminalNumber IN (%1)").arg(names.join(QStringLiteral(", ")));
    SelectSQL().Add(sql);
    // The till's columns are empty for an unmatched row: those rows come last on
    // both engines, and rows that tie keep the order they were imported in.
    switch (ASortOrder) {
    // The CASE yields 1 for a missing date and 0 otherwise, which puts unmatched rows last
    // whatever the database's own rule for nulls. Teller.Id settles ties.
    case tsoOrvantaDate:
        SetOrderBySQL(QStringLiteral("ORDER BY CASE WHEN Transactions.DateStamp IS NULL THEN 1 ELSE 0 END,"
                                     " Transactions.DateStamp, Teller.Id"));
        break;
    case tsoTellerDate:
        SetOrderBySQL(QStringLiteral("ORDER BY Teller.DateTimeTransaction, Teller.Id"));
        break;
    // Records of the same amount are ordered next by the till's price, with those lacking one at
    // the end of their group.
    case tsoAmount:
        SetOrderBySQL(QStringLiteral("ORDER BY Teller.Amount, CASE WHEN Transactions.PriceOverwrite IS NULL THEN 1"
                                     " ELSE 0 END, Transactions.PriceOverwrite, Teller.Id"));
        break;
    case tsoCardNumber:
        SetOrderBySQL(QStringLiteral("ORDER BY Teller.CardNumber, Teller.Id"));
        break;
    case tsoTerminal:
        SetOrderBySQL(QStringLiteral("ORDER BY Teller.TerminalNumber, Teller.Id"));
        break;
    }
    // Both ends of the period are included. The dates are bound as yyyyMMdd text, the form in
    // which Insert stores ReceivingDate, so text order equals date order.
    Params().Set(QStringLiteral("AFromDate"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("AToDate"), AToDate.toString(QStringLiteral("yyyyMMdd")));
    for (int i = 0; i < ATerminals.size(); ++i)
        Params().Set(QStringLiteral("ATerminal%1").arg(i), ATerminals[i]);
}

// True as soon as one stored record carries the hash. A file that produced no records leaves no
// trace here and counts as not imported.
bool TTellerFX::HashImported(TDbState* AState, const QString& AFileHash)
{
    TBaseQuery q(AState);
    q.SetCommand(kHashImported);
    q.CommandParams().Set(QStringLiteral("AFileHash"), AFileHash);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// Returns those of the given batches that are already stored, each once and in ascending order:
// asked for 9, 5 and 7 with 7 and 9 stored, it gives 7, 9.
QList<int> TTellerFX::BatchesImported(TDbState* AState, const QList<int>& ABatchNumbers)
{
    QList<int> found;
    // An empty list would produce "IN ()", which standard SQL does not allow, so the answer is
    // given without a query.
    if (ABatchNumbers.isEmpty())
        return found;
    QStringList numbers;
    for (const int batch : ABatchNumbers)
        numbers << QString::number(batch);
    // The numbers are written into the SQL text, so they take the same check as the hotel list in
    // SelectForReport.
    const QString list = CheckedNumberList(numbers.join(QLatin1Char(',')), QStringLiteral("TTellerFX"),
                                           QStringLiteral("BatchesImported"));
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TTellerFX.BatchesImported*/SELECT DISTINCT BatchNumber FROM Teller"
                                " WHERE BatchNumber IN (%1) ORDER BY BatchNumber")
                     .arg(list));
    q.Open();
    for (; !q.Eof(); q.Next())
        found << q.FieldValue(0).toInt();
    return found;
}

// Writes a single row per call; the file name and hash are repeated on every record of a file,
// which is what lets HashImported find it.
void TTellerFX::Insert(TDbState* AState, const TTellerRecord& ARecord, const QString& AFileName,
                       const QString& AFileHash)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery insert(AState);
    insert.SetCommand(kInsert);
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("AReceivingDate"), ARecord.ReceivingDate.toString(QStringLiteral("yyyyMMdd")));
    p.Set(QStringLiteral("ABatchNumber"), ARecord.BatchNumber);
    p.Set(QStringLiteral("ACardNumber"), ARecord.CardNumber);
    p.Set(QStringLiteral("ACurrency"), ARecord.Currency);
    // The dialect turns the amount, and further down the time of the transaction, into the form
    // its database expects. The receiving date needs no dialect, being plain text.
    p.Set(QStringLiteral("AAmount"), dialect.CurrencyParam(ARecord.Amount));
    p.Set(QStringLiteral("ADebitCredit"), ARecord.DebitCredit);
    p.Set(QStringLiteral("ATransactionNumber"), ARecord.TransactionNumber);
    p.Set(QStringLiteral("ADateTimeTransaction"), dialect.DateTimeParam(ARecord.DateTimeTransaction));
    p.Set(QStringLiteral("AMessageType"), Optional(ARecord.MessageType));
    p.Set(QStringLiteral("AMessageTypeText"), Optional(ARecord.MessageTypeText));
    p.Set(QStringLiteral("ATerminalNumber"), ARecord.TerminalNumber);
    p.Set(QStringLiteral("AMerchant1"), Optional(ARecord.Merchant1));
    p.Set(QStringLiteral("AMerchant2"), Optional(ARecord.Merchant2));
    p.Set(QStringLiteral("AMerchantName"), Optional(ARecord.MerchantName));
    p.Set(QStringLiteral("AAdviceNumber"), Optional(ARecord.AdviceNumber));
    p.Set(QStringLiteral("ATransTypeCode"), Optional(ARecord.TransTypeCode));
    p.Set(QStringLiteral("AMerchentReferenceNumber"), Optional(ARecord.MerchentReferenceNumber));
    // The column keeps the end of a long path, which names the file.
    p.Set(QStringLiteral("AFileName"), AFileName.right(250));
    p.Set(QStringLiteral("AFileHash"), AFileHash);
    insert.ExecSQL();
}

} // namespace vendrix
