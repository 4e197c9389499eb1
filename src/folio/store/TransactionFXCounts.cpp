// The small questions the folio manager, the receipt and letter code, the
// deposit rules and the deposit import ask the transaction store: counts and
// totals of the loaded lines, and the statements on counts, amounts, payments
// and deposits of folios and reservations. Every value reaches a statement as a
// bound parameter; the only numbers written into a text are set members and
// lists parsed as whole numbers.

#include "folio/store/TransactionFX.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "core/StringTokens.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/sets/SharedQuery.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "session/PersonnelFX.h"

#include <QStringList>

#include <atomic>
#include <limits>

namespace vendrix {

namespace {

// A column the row set does not have gives an invalid QVariant, which then reads as 0, false or
// empty text in the toInt, toBool and toString calls below. This is how the same matching code can
// run over row sets with different columns.
QVariant RowValue(const TDataSet& ARows, const QString& AName)
{
    const int index = ARows.FieldIndex(AName);
    return index < 0 ? QVariant() : ARows.FieldValue(index);
}

// The second argument is the fallback, so a missing column counts as a zero amount instead of
// stopping the count.
TCurrency RowMoney(const TDataSet& ARows, const QString& AName)
{
    return TCurrency::VarToCurrencyDef(RowValue(ARows, AName), TCurrency());
}

// The day of a loaded time stamp (a date-time, or the engine's text of one).
QDate RowDay(const TDataSet& ARows, const QString& AName)
{
    const QVariant value = RowValue(ARows, AName);
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    // Text such as "2024-03-05 14:30:00" is cut to "2024-03-05" before parsing. Text that is no
    // date, or is empty, gives an invalid QDate, and that never equals the valid day
    // CountOnFolioMatch compares it with.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The columns CountOnFolioMatch reads in each layout of the loaded lines.
struct TCountColumns {
    // LineTotal decides whether a line has a zero price, while Amount is what coUseSum adds up.
    // They are the same column in one layout and two different columns in the other.
    QString PaymentType, Date, LineTotal, Bill, Text, State, Pieces, Amount, PrintZeroPrice;
};

// The layout is recognised by one column: rows that have "PaymentType" are read with the first set
// of names, others with the second. Both sets are filled by position, so a new field in
// TCountColumns needs its name at the same place in both.
const TCountColumns& CountColumns(const TDataSet& ARows)
{
    static const TCountColumns content{
        QStringLiteral("PaymentType"), QStringLiteral("Date"),  QStringLiteral("Total"),
        QStringLiteral("Bill"),        QStringLiteral("Text"),  QStringLiteral("State"),
        QStringLiteral("Pcs"),         QStringLiteral("Total"), QStringLiteral("PrintZeroPrice")};
    // The last name is left empty because this layout has no such column. CountOnFolioMatch uses
    // the empty name as its sign for which layout it is reading.
    static const TCountColumns list{QStringLiteral("PaymentTypeNumber"),
                                    QStringLiteral("TransDate"),
                                    QStringLiteral("TotalPrice"),
                                    QStringLiteral("FkInvoice"),
                                    QStringLiteral("TransText"),
                                    QStringLiteral("Mark"),
                                    QStringLiteral("Pieces"),
                                    QStringLiteral("Amount"),
                                    QString()};
    return ARows.FieldExists(content.PaymentType) ? content : list;
}

// PostgreSQL cuts the time off with a cast; the other engine does it with its date() function. The
// result is a day that prints as yyyy-mm-dd, which DayTextSQL relies on.
QString DaySQL(const TSqlDialect& ADialect, const QString& AColumn)
{
    return ADialect.Provider() == TDbProvider::PostgreSQL ? QStringLiteral("CAST(%1 AS DATE)").arg(AColumn)
                                                          : QStringLiteral("date(%1)").arg(AColumn);
}

// The day of a time stamp as 'yyyymmdd' text on both engines.
QString DayTextSQL(const TSqlDialect& ADialect, const QString& AColumn)
{
    // The dashes are taken out of the day's text, so '2024-03-05' becomes '20240305'. Such texts
    // sort in date order.
    return QStringLiteral("REPLACE(CAST(%1 AS TEXT), '-', '')").arg(DaySQL(ADialect, AColumn));
}

// The members of a set of ware group kinds as "1,3", for an IN list.
QString WareGroupKinds(TWareGroupTypeSet ASet)
{
    // The callers here test for an empty set first and leave their whole condition out, so an
    // empty set means no limit on the kind and does not end up as an empty IN list.
    return EnumSetToCSV(ASet, wgtware, wgtNotDefined);
}

// Opens the query itself, so the command and its parameters must be set before the call. No row
// and a NULL in the first column both come back as 0, so a caller cannot tell them from a real 0.
int ScalarInt(TBaseQuery& AQuery)
{
    AQuery.Open();
    return AQuery.IsEmpty() ? 0 : AQuery.FieldValue(0).toInt();
}

// The line's text, in the country's language when a ware name of type 1 is
// stored for it.
QString TranslatedTextSQL(int ACountryNumber, const QString& ALine)
{
    // Without a country the text holds no :pCountry at all; with one the caller has to bind it.
    if (ACountryNumber <= 0)
        return ALine + QStringLiteral(".TextOverwrite");
    // NULLIF turns an empty translated name into NULL, so COALESCE falls back to the line's own
    // text for an empty translation just as for a missing one. Both %1 marks take the same table
    // alias, because arg() replaces each occurrence of a number.
    return QStringLiteral("COALESCE((SELECT NULLIF(TL.Name, '') FROM Translation TL WHERE TL.Type = 1"
                          " AND TL.ObjectNumber = %1.WareNumber AND TL.CountryNumber = :pCountry), %1.TextOverwrite)")
        .arg(ALine);
}

// COALESCE makes a follow-up number of NULL count like 0; a bare comparison with NULL would leave
// those lines out of the count.
const QString kNumberOfNotFollowupDeposit = QStringLiteral(
    "/*TTransactionFX.GetNumberOfNotFollowupDeposit*/SELECT COUNT(*) FROM Transactions T"
    " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " WHERE F.ReferenceNumber = :pReference AND T.Payment = 12 AND T.MovedDeleted = 0"
    " AND COALESCE(T.DepositfollowupNumber, 0) <= 0");

// The statement touches only lines that have MovedDeleted = 1 and a follow-up number above 0.
// Running it a second time therefore changes nothing.
const QString kUpdateMovedDeletedDeposit = QStringLiteral(
    "/*TTransactionFX.UpdateMovedDeletedDeposit*/UPDATE Transactions SET MovedDeleted = 0"
    " WHERE FolioNumber = :pFolio AND GlobalTransactionNumber = :pGTN AND MovedDeleted = 1"
    " AND COALESCE(DepositfollowupNumber, 0) > 0");

// The day is a half-open range from its start up to the start of the next day, so a time stamp
// late in the evening still belongs to it. One row is enough for the answer, hence the limit.
const QString kAnyAutoDepositTransOnDay = QStringLiteral(
    "/*TTransactionFX.GetAnyAutoDepositTransOnDay*/SELECT 1 FROM Transactions"
    " WHERE Payment = 12 AND AutoReceivedPayment = 1 AND OriginalDate >= :pDayStart AND OriginalDate < :pDayEnd"
    " LIMIT 1");

const QString kGTNByTN = QStringLiteral("/*TTransactionFX.GetGTNByTN*/SELECT GlobalTransactionNumber FROM Transactions"
                                        " WHERE TransactionNumber = :pTransactionNumber");

// MIN over an empty table still gives one row, holding NULL, and GetFistDateStamp has to test for
// that.
const QString kFirstDateStamp = QStringLiteral(
    "/*TTransactionFX.GetFistDateStamp*/SELECT MIN(DateStamp) FROM Transactions");

// The two user types are judged differently. For type 4 only lines with MovedDeleted = 0 count;
// for type 3 a line with MovedDeleted = 1 counts as well, provided it names the folio it went to
// in MovedFolioNr.
const QString kSelectForIsPrecharge = QStringLiteral(
    "/*TTransactionFX.SelectForIsPrecharge*/SELECT COUNT(*) FROM Transactions"
    " INNER JOIN Personel ON Personel.UserIDNumber = Transactions.UserIDNumber"
    " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber AND Folios.ReferenceNumber = :pReference"
    " AND Folios.GuestNumber = :pGuest"
    " WHERE ((Personel.UserTypeNumber = 4 AND Transactions.MovedDeleted = 0) OR (Personel.UserTypeNumber = 3"
    " AND (Transactions.MovedDeleted = 0 OR (Transactions.MovedDeleted = 1 AND Transactions.MovedFolioNr > 0))))"
    " AND Transactions.WareNumber IN (SELECT W.WareNumber FROM Ware W"
    " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
    " WHERE W.MarkAsDeleted IS NULL AND WG.Payment = 3)");

const QString kOnlinePaymentCount = QStringLiteral(
    "/*TTransactionFX.SelectOnlinePaymentCount*/SELECT COUNT(*) FROM TransactionOnlinePaymentXtab");

// The shown live lines of an address's folios on no live bill (a bill of a
// receipt type above 0 that is not cancelled). The customer form reaches the
// addresses through their link to the customer.
const QString kUnbilledOfAddress = QStringLiteral(
    "/*TTransactionFX.AllPrintedForReservationAddress*/SELECT COUNT(*) FROM Transactions T"
    " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " WHERE F.ReservationAddressNumber = :pAddress AND F.ReservationAddressNumber > 0"
    " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
    " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab X INNER JOIN Invoice I ON I.PkInvoice = X.FkInvoice"
    " WHERE X.FkTransaction = T.TransactionNumber AND COALESCE(I.ReceiptType, 0) > 0 AND I.CancelDate IS NULL)");

// The NOT EXISTS part is the same test for a live bill as in kUnbilledOfAddress and has to change
// together with it, or the customer and the address forms would disagree. A receipt type of NULL
// is read as 0, so a line on such a bill still counts as unbilled.
const QString kUnbilledOfCustomer = QStringLiteral(
    "/*TTransactionFX.AllPrintedForCustomer*/SELECT COUNT(*) FROM Transactions T"
    " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
    " INNER JOIN Customer C ON C.CustomerNumber = RA.Link"
    " WHERE C.CustomerNumber = :pCustomer AND F.ReservationAddressNumber > 0"
    " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
    " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab X INNER JOIN Invoice I ON I.PkInvoice = X.FkInvoice"
    " WHERE X.FkTransaction = T.TransactionNumber AND COALESCE(I.ReceiptType, 0) > 0 AND I.CancelDate IS NULL)");

// A line's amount, debit positive.
const QString kSignedAmount = QStringLiteral("T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END)");

// Whether any line was paid online: undecided (ynUndefined) until first asked.
std::atomic<int> gOnlinePayments{ynUndefined};

} // namespace

// --- The loaded lines ----------------------------------------------------------

bool TTransactionFX::CountOnFolioMatch(const TDataSet& ARows, TSetOfPaymentTypes& APaymentTypeSet,
                                       const QDate& ASystemDate, TCountOptionSet ACountOptionSet, TCurrency& ASum)
{
    // Judges the current row only and does not move the cursor. The tests narrow the match step by
    // step, then coInvertedCount turns the result round, and only after that do the sum and the
    // payment set change, so both follow the final answer.
    const TCountColumns& column = CountColumns(ARows);
    const int type = RowValue(ARows, column.PaymentType).toInt();
    // A number outside the enumeration is not cast to it. Such a line can still match when the set
    // is empty, but never through a set that names types.
    const bool known = type >= ptNotDefined && type <= ptBonus;
    const TPaymentType paymentType = known ? static_cast<TPaymentType>(type) : ptNotDefined;
    // An empty set stands for every payment type, not for none.
    bool match = APaymentTypeSet.IsEmpty() || (known && APaymentTypeSet.Contains(paymentType));
    // An invalid day switches the day test off; the callers pass QDate() for that.
    if (match && ASystemDate.isValid())
        match = RowDay(ARows, column.Date) == ASystemDate;
    if (match) {
        const TCurrency total = RowMoney(ARows, column.LineTotal);
        const int bill = RowValue(ARows, column.Bill).toInt();
        // With coIgnore0Price a line of total 0 passes as printed even when its bill is 0. The
        // coUnprinted branch below drops the same line, so the two questions do not both claim it.
        if (ACountOptionSet.Contains(coPrinted))
            match = bill > 0 || (ACountOptionSet.Contains(coIgnore0Price) && total == TCurrency());
        // A transfer is kept only if its text contains "to r" in exactly this case: "Transfer to
        // room 12" passes, "Transfer from room 12" and "Transfer To Room 12" do not. Lines of
        // other payment types are not looked at here.
        if (match && ACountOptionSet.Contains(coIgnoreTransferDest) && type == ptTransfer)
            match = RowValue(ARows, column.Text).toString().contains(QStringLiteral("to r"), Qt::CaseSensitive);
        // This step replaces the result of the printed test instead of adding to it. When a caller
        // sets both coPrinted and coUnprinted, no line passes the two of them.
        if (match && ACountOptionSet.Contains(coUnprinted)) {
            // Only the folio-content layout tells whether a zero price is printed;
            // in the transaction-list layout a zero-price line counts as printed.
            const bool contentLayout = !column.PrintZeroPrice.isEmpty();
            // In the transaction-list layout this is true, so a zero total alone does not drop a
            // line there; it goes on to the bill and state test unless coIgnore0Price is set.
            const bool printZero = !contentLayout || RowValue(ARows, column.PrintZeroPrice).toBool();
            const int state = RowValue(ARows, column.State).toInt();
            // Example in the folio-content layout: a line of total 0 on bill 0 with PrintZeroPrice
            // false is no unprinted line, while with PrintZeroPrice true, no coIgnore0Price and
            // state 0 it is one.
            if (total == TCurrency() && (ACountOptionSet.Contains(coIgnore0Price) || !printZero))
                match = false;
            else
                match = bill == 0 && state != 1 && state != 2;
        }
    }
    // The inversion covers the payment type and the day as well, so a line rejected for its type
    // or its day is a match afterwards.
    if (ACountOptionSet.Contains(coInvertedCount))
        match = !match;
    if (match && ACountOptionSet.Contains(coUseSum)) {
        const TCurrency amount = RowMoney(ARows, column.Amount);
        // The sign comes from the pieces: an amount of 50 with 2 pieces adds 50, the same amount
        // with -1 or 0 pieces takes 50 off.
        ASum += RowValue(ARows, column.Pieces).toInt() >= 1 ? amount : -amount;
    }
    // The caller's set is overwritten with the one type of this line, so a caller that goes on to
    // further rows has to pass a fresh copy for each. A set that was empty stays empty, because
    // the line's type must already be in it.
    if (match && ACountOptionSet.Contains(coUpdatePaymentSet) && known && APaymentTypeSet.Contains(paymentType))
        APaymentTypeSet = TSetOfPaymentTypes{paymentType};
    return match;
}

int TTransactionFX::CountOnFolio(TSetOfPaymentTypes APaymentTypeSet, const QDate& ASystemDate,
                                 TCountOptionSet ACountOptionSet)
{
    // The set here is this method's own copy, so whatever coUpdatePaymentSet writes into it is
    // lost to the caller. The last argument carries no value; it only selects the overload that
    // takes the set by reference.
    return CountOnFolio(APaymentTypeSet, ASystemDate, ACountOptionSet, true);
}

int TTransactionFX::CountOnFolio(TSetOfPaymentTypes& APaymentTypeSet, const QDate& ASystemDate,
                                 TCountOptionSet ACountOptionSet, bool /*Dummy*/)
{
    // The client's rows come first when there is an open client, else the rows of this object
    // itself. HasClient() is asked before Client() is used.
    TDataSet& rows = (HasClient() && Client().Active()) ? static_cast<TDataSet&>(Client()) : *this;
    if (!rows.Active())
        return 0;
    // The loop moves the cursor of rows that others may be showing, so the position is noted here
    // and set again at the end.
    const int keep = rows.RecNo();
    int count = 0;
    TCurrency sum;
    TSetOfPaymentTypes collected;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Each row gets its own copy of the wanted types, since CountOnFolioMatch may narrow it to
        // one type. Passing the caller's set directly would let the first match hide the lines of
        // all other types.
        TSetOfPaymentTypes rowSet = APaymentTypeSet;
        if (!CountOnFolioMatch(rows, rowSet, ASystemDate, ACountOptionSet, sum))
            continue;
        ++count;
        // The loop ends before the types are collected, so coBreakOnFirstMatch together with
        // coUpdatePaymentSet would hand back an empty set. With coUseSum only the first match
        // would be in the sum.
        if (ACountOptionSet.Contains(coBreakOnFirstMatch))
            break;
        for (int type = ptNotDefined; type <= ptBonus; ++type)
            if (rowSet.Contains(static_cast<TPaymentType>(type)))
                collected.Include(static_cast<TPaymentType>(type));
    }
    // The wanted types are replaced by those found. Asked for ptLedger and ptVoucher on a folio
    // whose matching lines are all ptLedger, the caller gets back ptLedger alone.
    if (ACountOptionSet.Contains(coUpdatePaymentSet))
        APaymentTypeSet = collected;
    // Matching lines that cancel out count as nothing: one of 80 and one of -80 are two matches
    // with a sum of 0, and the result is 0.
    if (ACountOptionSet.Contains(coUseSum) && sum == TCurrency())
        count = 0;
    if (keep >= 0)
        rows.SetRecNo(keep);
    return count;
}

TCurrency TTransactionFX::TotalCached()
{
    // The kept balance is judged by the number of rows alone. FCashedRecordCount is not updated
    // here but in CashedRecordcount, so after lines were added or removed each call totals again
    // until that method has been called.
    if (HasClient() && Client().Active() && Client().RecordCount() == FCashedRecordCount)
        return FBalance;
    FBalance = Total({}, false, false);
    return FBalance;
}

int TTransactionFX::CashedRecordcount()
{
    // Returns the count kept before and then takes over the present one, so calling it twice can
    // give two answers. From then on TotalCached hands out FBalance as it stands, so after a
    // change in the lines TotalCached has to run first.
    const int kept = FCashedRecordCount;
    if (HasClient() && Client().Active())
        FCashedRecordCount = Client().RecordCount();
    return kept;
}

bool TTransactionFX::AllPrinted()
{
    // One unprinted line settles the question, so the loop stops there. Rows that are not open
    // give a count of 0 and so the answer true.
    return CountOnFolio(TSetOfPaymentTypes{}, QDate(), {coUnprinted, coBreakOnFirstMatch}) == 0;
}

bool TTransactionFX::UnprintedLedgerVoucher(const QDate& ASystemDate, bool AUseSum)
{
    // The sum needs every matching line, so only the form without it may stop at the first match.
    // With AUseSum, unprinted lines of 120 and -120 give false; without it they give true.
    const TCountOptionSet options = AUseSum ? TCountOptionSet{coUseSum, coIgnore0Price, coUnprinted}
                                            : TCountOptionSet{coIgnore0Price, coUnprinted, coBreakOnFirstMatch};
    return CountOnFolio(TSetOfPaymentTypes{ptLedger, ptVoucher, ptCreditor}, ASystemDate, options) > 0;
}

int TTransactionFX::UnprintedLedgerVoucher(TSetOfPaymentTypes& APaymentTypeSet)
{
    // With no open rows the caller's set is left as it was, in contrast to the cases below, where
    // it is rewritten.
    const TDataSet& rows = ActiveDataset();
    if (!rows.Active())
        return 0;
    // The count stops at the first match, so the return value is 0 or 1 and says whether there is
    // an unprinted line, not how many. All payment types are looked at here, not just those in
    // APaymentTypeSet.
    const int unbilled = CountOnFolio(TSetOfPaymentTypes{}, QDate(), {coUnprinted, coBreakOnFirstMatch});
    // These counts are run for what they do to APaymentTypeSet. If something is unprinted, it ends
    // up with the wanted types among the unprinted lines; if nothing is, with those among the
    // printed lines, or empty when there are none. The caller must fill the set first, as an empty
    // one stays empty.
    if (unbilled > 0)
        CountOnFolio(APaymentTypeSet, QDate(), {coIgnore0Price, coUnprinted, coUpdatePaymentSet}, true);
    else if (CountOnFolio(APaymentTypeSet, QDate(), {coIgnore0Price, coPrinted, coUpdatePaymentSet}, true) == 0)
        APaymentTypeSet = {};
    return unbilled;
}

bool TTransactionFX::AnyFiscalPayment(TDataSet& ADataSet, bool AFiscalPrinterEnabled, int AFkInvoice,
                                      bool AKeepStateless)
{
    // Without a fiscal printer the rows are not looked at, and the cursor stays where it is.
    if (!AFiscalPrinterEnabled || !ADataSet.Active() || ADataSet.IsEmpty())
        return false;
    // The two layouts name the payment type differently, as in CountColumns.
    const QString payment = ADataSet.FieldExists(QStringLiteral("PaymentType")) ? QStringLiteral("PaymentType")
                                                                                : QStringLiteral("PaymentTypeNumber");
    // Rows without an FkInvoice column cannot be told apart by bill, so AFkInvoice is ignored for
    // them and every row is considered.
    const bool byBill = ADataSet.FieldExists(QStringLiteral("FkInvoice"));
    // Reads whichever row is current at the moment of the call, so the one test serves both the
    // current row and the loop.
    const auto counts = [&] {
        if (byBill && RowValue(ADataSet, QStringLiteral("FkInvoice")).toInt() != AFkInvoice)
            return false;
        const int type = RowValue(ADataSet, payment).toInt();
        return type >= ptNotDefined && type <= ptBonus
               && IsFiscalPayment(static_cast<TPaymentType>(type), AFiscalPrinterEnabled);
    };
    // The current row is tried first, so if it already is such a payment the cursor does not move
    // at all, whatever AKeepStateless says.
    if (ADataSet.RecNo() >= 0 && counts())
        return true;
    const int keep = ADataSet.RecNo();
    bool found = false;
    // The condition assigns and does not compare: found keeps the answer for the row just tested,
    // and the loop leaves with the cursor still on that row.
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
        if ((found = counts()))
            break;
    // A row found stays current unless the caller keeps its own.
    if ((!found || AKeepStateless) && keep >= 0)
        ADataSet.SetRecNo(keep);
    return found;
}

// --- Statements of their own -------------------------------------------------

bool TTransactionFX::AllPrintedForCustomer(int ACustomerNumber)
{
    // Counts the lines still to be billed, so a customer without folios, or an unknown number,
    // gives 0 lines and the answer true.
    TBaseQuery q;
    q.SetCommand(kUnbilledOfCustomer);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    return ScalarInt(q) == 0;
}

bool TTransactionFX::AllPrintedForReservationAddress(int AAddressNumber)
{
    // An address number of 0 gives true as well, since the statement accepts only folios with an
    // address number above 0.
    TBaseQuery q;
    q.SetCommand(kUnbilledOfAddress);
    q.CommandParams().Set(QStringLiteral("pAddress"), AAddressNumber);
    return ScalarInt(q) == 0;
}

void TTransactionFX::SelectBilledSaleLines(TBaseQuery& AQuery, int ACustomerNumber, const QDate& AFromDay)
{
    // AQuery gets its text and parameters but is not opened; that is left to the caller. The
    // lookup of the addresses, however, runs at once, so addresses linked to the customer later
    // are not in the prepared statement.
    const TSqlDialect& dialect = AQuery.StateDialect();
    // The original date counts where there is one, else the time stamp of the line. The returned
    // Day and the :pFromDay limit use the same expression, so a line cannot pass the limit with
    // one date and be reported under another.
    const QString moment = QStringLiteral("COALESCE(T.OriginalDate, T.DateStamp)");
    // The addresses first, by their numbers: a customer's folios are found
    // through the few addresses that link to it, whatever the size of the store,
    // also in a plan made for any customer (a plan for any value of a column that
    // is nearly always 0 would read every address). A line's first live bill is
    // looked up by the line (a join would have an engine read the bills of the
    // whole store first), so a line on several counts once. No order: an engine
    // would walk the store in folio order to give it.
    QList<int> addresses;
    {
        // The lookup runs on the state of AQuery, so both statements read through the same one.
        TBaseQuery q(AQuery.State());
        // UNION drops duplicates, so an address that names the customer as its link and as its
        // contact person is listed once. The tests for numbers above 0 keep a customer number of 0
        // from collecting every address without a link.
        q.SetCommand(QStringLiteral("/*TTransactionFX.SelectBilledSaleLines.Addresses*/SELECT AddressNumber FROM"
                                    " ReservationAddress WHERE LINK = :pCustomer AND LINK > 0 UNION SELECT"
                                    " AddressNumber FROM ReservationAddress WHERE ContactpersonCustomerNumber ="
                                    " :pCustomer AND ContactpersonCustomerNumber > 0"));
        q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            addresses << q.FieldValue(0).toInt();
    }
    // The bill number is computed for each line in the inner select, so only the outer one can
    // demand that it is not NULL. MIN picks one bill: a line on live bills 41 and 57 is reported
    // once, under 41. For a customer without addresses the list is "-1", which keeps the IN valid
    // and is meant to match no address. The marks are numbered, and %4 stands before %3 in the
    // text.
    AQuery.SetCommand(
        QStringLiteral(
            "/*TTransactionFX.SelectBilledSaleLines*/SELECT L.CustomerNumber, L.ContactpersonCustomerNumber,"
            " L.HotelCustomerNumber, L.ReferenceNumber, L.GuestNumber, L.FolioNumber, L.InvoiceNumber, L.Day,"
            " L.WareGroupType, L.MisType, L.DayMeeting, L.Net, L.TransactionNumber FROM (SELECT COALESCE(RA.LINK, 0) "
            "AS CustomerNumber,"
            " COALESCE(RA.ContactpersonCustomerNumber, 0) AS ContactpersonCustomerNumber,"
            " COALESCE(F.HotelCustomerNumber, 0) AS HotelCustomerNumber, COALESCE(F.ReferenceNumber, 0) AS"
            " ReferenceNumber, COALESCE(F.GuestNumber, 0) AS GuestNumber, T.FolioNumber, T.TransactionNumber,"
            " (SELECT MIN(I.PkInvoice) FROM InvoiceTransactionXTab X INNER JOIN Invoice I ON I.PkInvoice ="
            " X.FkInvoice WHERE X.FkTransaction = T.TransactionNumber AND COALESCE(I.ReceiptType, 0) > 0"
            " AND I.CancelDate IS NULL) AS InvoiceNumber, %1 AS Day, WG.Payment AS WareGroupType,"
            " COALESCE(WG.WareType, 0) AS MisType, CASE WHEN P.DayProduct = 1 THEN 1 ELSE 0 END AS DayMeeting,"
            " COALESCE(%2, 0) AS Net"
            " FROM ReservationAddress RA INNER JOIN Folios F ON F.ReservationAddressNumber = RA.AddressNumber"
            " INNER JOIN Transactions T ON T.FolioNumber = F.FolioNumber"
            " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
            " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
            " LEFT JOIN Products P ON P.ProductNumber = T.ProductNumber"
            " WHERE RA.AddressNumber IN (%4)"
            " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment = 0 AND WG.Payment NOT IN (1)"
            " AND (:pAllDays = 1 OR %3 >= :pFromDay)) L WHERE L.InvoiceNumber IS NOT NULL")
            .arg(dialect.DayTextSQL(moment),
                 PostingPriceSQL(dialect, 1, QStringLiteral("T.GlobalTransactionNumber"),
                                 QStringLiteral("T.FolioNumber")),
                 moment, addresses.isEmpty() ? QStringLiteral("-1") : TString::IntegerArrayToStr(addresses)));
    // With no valid first day, pAllDays = 1 makes the date condition true for every line. pFromDay
    // still stands in the text and needs a proper date, hence the early one that is bound in that
    // case.
    AQuery.CommandParams().Set(QStringLiteral("pAllDays"), AFromDay.isValid() ? 0 : 1);
    AQuery.CommandParams().Set(QStringLiteral("pFromDay"),
                               dialect.DateParam(AFromDay.isValid() ? AFromDay : QDate(1900, 1, 1)));
}

namespace {

// Common body of the two public methods below. Their statements differ in how the guest is
// limited, and the results are the signed amount and, through APieces, the number of pieces.
TCurrency AmountOfWare(const QString& AMethod, int AReferenceNumber, int AWareNumber, int AGuestNumber,
                       int AFolioNumber, int& APieces, const QDate& AStartDate, const QDate& AEndDate, int ARoomNumber,
                       bool AShowOnBill, int AHotelCustomerNumber)
{
    // Set before anything else, so the caller reads 0 pieces after the early return and also when
    // the range check further down throws.
    APieces = 0;
    if (AReferenceNumber < 1 || AWareNumber < 1)
        return TCurrency();
    // The method name does two jobs: it labels the statement and it chooses the guest form. The
    // text compared here must stay equal to the one GetAmountByGuestWareNumber passes.
    const bool byGuest = AMethod == QLatin1String("GetAmountByGuestWareNumber");
    TBaseQuery q;
    const TSqlDialect& dialect = q.State()->Dialect();
    QStringList where{QStringLiteral("Transactions.WareNumber = :pWare")};
    // The guest form takes the guest from the line and adds the folio. The other form takes the
    // guest from the folio, and only when ARoomNumber is -1: for room 12 it adds up the lines of
    // the whole reservation noted for that room, whoever the guest is.
    if (byGuest) {
        where << QStringLiteral("Transactions.GuestNumber = :pGuest")
              << QStringLiteral("Transactions.FolioNumber = :pFolio");
    } else if (ARoomNumber == -1) {
        where << QStringLiteral("Folios.GuestNumber = :pGuest");
    }
    where << (AShowOnBill ? QStringLiteral("Transactions.ShowOnBillFlag = 1")
                          : QStringLiteral("((Transactions.Debit = 1 AND Transactions.Pieces > 0)"
                                           " OR (Transactions.Debit = 0 AND Transactions.Pieces < 0))"));
    // Both days are needed; if either is invalid there is no limit by day at all.
    const bool days = AStartDate.isValid() && AEndDate.isValid();
    if (days)
        where << QStringLiteral("Transactions.DateStamp >= :pStart AND Transactions.DateStamp < :pEnd");
    // Room and hotel take part only from 0 upwards, and a negative value leaves the condition out.
    // The same tests decide further down which parameters are bound, so the two places have to
    // change together.
    if (ARoomNumber >= 0)
        where << QStringLiteral("Transactions.Note = :pRoom");
    if (AHotelCustomerNumber >= 0)
        where << QStringLiteral("Transactions.HotelCustomerNumber = :pHotel");
    // Grouping by the side gives separate totals for debit and credit, which lets the loop below
    // sign each amount on its own.
    q.SetCommand(
        QStringLiteral("/*TTransactionFX.%1*/SELECT %2 AS Amount, SUM(Transactions.Pieces) AS Pieces,"
                       " Transactions.Debit FROM Transactions INNER JOIN Folios"
                       " ON Folios.FolioNumber = Transactions.FolioNumber AND Folios.ReferenceNumber = :pReference"
                       " WHERE %3 GROUP BY Transactions.Debit ORDER BY Transactions.Debit DESC")
            .arg(AMethod, dialect.MoneySumSQL(QStringLiteral("Transactions.PriceOverwrite")),
                 where.join(QStringLiteral(" AND "))));
    TSqlParams& p = q.CommandParams();
    p.Set(QStringLiteral("pReference"), AReferenceNumber);
    p.Set(QStringLiteral("pWare"), AWareNumber);
    if (byGuest || ARoomNumber == -1)
        p.Set(QStringLiteral("pGuest"), AGuestNumber);
    if (byGuest)
        p.Set(QStringLiteral("pFolio"), AFolioNumber);
    if (days) {
        p.Set(QStringLiteral("pStart"), dialect.DateParam(AStartDate));
        // The last day is included: for 3 to 5 March the limit is before 6 March, so a line
        // stamped on the evening of the 5th still counts.
        p.Set(QStringLiteral("pEnd"), dialect.DateParam(AEndDate.addDays(1)));
    }
    // The room number is compared with the text column Note, so it is bound as text.
    if (ARoomNumber >= 0)
        p.Set(QStringLiteral("pRoom"), QString::number(ARoomNumber));
    if (AHotelCustomerNumber >= 0)
        p.Set(QStringLiteral("pHotel"), AHotelCustomerNumber);
    q.Open();
    TCurrency amount;
    // The pieces are added up in 64 bits, so the range check after the loop sees the true total.
    qint64 pieces = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const TCurrency rowAmount = TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
        const qint64 rowPieces = q.FieldValue(1).toLongLong();
        // Example: a debit row of 100 with 2 pieces and a credit row of 50 with -1 pieces give an
        // amount of 50 and 1 piece. Signing the pieces by the side as well would make it 3.
        const bool debit = q.FieldValue(2).toInt() == 1;
        // Pieces carry their sign already (a line taken back is a credit of
        // negative pieces); the amount is signed by its side.
        amount += debit ? rowAmount : -rowAmount;
        pieces += rowPieces;
    }
    // A total beyond the range of int raises an error instead of being cut to a wrong number.
    if (pieces > std::numeric_limits<int>::max() || pieces < std::numeric_limits<int>::min())
        throw EOrvantaException(QStringLiteral("TTransactionFX"), AMethod,
                                QStringLiteral("The pieces of ware %1 do not fit a whole number").arg(AWareNumber));
    APieces = static_cast<int>(pieces);
    return amount;
}

} // namespace

TCurrency TTransactionFX::GetAmountByReferenceWareNumber(int AReferenceNumber, int AWareNumber, int AGuestNumber,
                                                         int& APieces, const QDate& AStartDate, const QDate& AEndDate,
                                                         int ARoomNumber, bool AShowOnBill, int AHotelCustomerNumber)
{
    // The folio number of 0 is only a filler; this form puts no folio condition into the statement
    // and does not bind the value.
    return AmountOfWare(QStringLiteral("GetAmountByReferenceWareNumber"), AReferenceNumber, AWareNumber, AGuestNumber,
                        0, APieces, AStartDate, AEndDate, ARoomNumber, AShowOnBill, AHotelCustomerNumber);
}

TCurrency TTransactionFX::GetAmountByGuestWareNumber(int AReferenceNumber, int AWareNumber, int AGuestNumber,
                                                     int AFolioNumber, int& APieces, const QDate& AStartDate,
                                                     const QDate& AEndDate, int ARoomNumber, bool AShowOnBill,
                                                     int AHotelCustomerNumber)
{
    // Guest and folio always limit this form, and a room number from 0 upwards is added to them,
    // not put in their place.
    return AmountOfWare(QStringLiteral("GetAmountByGuestWareNumber"), AReferenceNumber, AWareNumber, AGuestNumber,
                        AFolioNumber, APieces, AStartDate, AEndDate, ARoomNumber, AShowOnBill, AHotelCustomerNumber);
}

QString TTransactionFX::TableTransactionCountSQL(bool AOfGuest)
{
    // The folios are picked by IN and not by a join, so a folio that appears in several chair rows
    // does not multiply its lines. With AOfGuest the caller must bind :pGuest too.
    return QStringLiteral("/*TTransactionFX.TransactionCount*/SELECT COUNT(*) FROM Transactions T"
                          " WHERE T.FolioNumber IN (SELECT F.FolioNumber FROM FolioRestResTableChairsXTab F"
                          " INNER JOIN ReservationConferenceLine RL ON RL.ReservationConfLineNumber"
                          " = F.RestaurantReservationNumber AND RL.ReferenceNumber = :pReference%1)")
        .arg(AOfGuest ? QStringLiteral(" AND RL.GuestNo = :pGuest") : QString());
}

int TTransactionFX::TransactionCount(int AReferenceNumber, int AGuestNumber, bool ABreakIfGreaterThanZero,
                                     TPersonelTypeSet APersonelTypeSet)
{
    TBaseQuery q;
    QString users;
    // The user types are turned into user numbers and written into the text as a list. An empty
    // set leaves the condition out and counts the lines of all users.
    if (!APersonelTypeSet.IsEmpty()) {
        QStringList numbers;
        // Both ends are included. A user type added after utCallbackService would not be seen by
        // this loop until its end is moved.
        for (int type = utNotDefined; type <= utCallbackService; ++type)
            if (APersonelTypeSet.Contains(static_cast<TUserType>(type)))
                numbers << QString::number(TPersonnelFX::UserIdNumberByType(static_cast<TUserType>(type)));
        users = QStringLiteral(" AND T.UserIdNumber IN (%1)").arg(numbers.join(QLatin1Char(',')));
    }
    // A negative guest number means all guests, while 0 is a guest number like any other. The same
    // test governs the binding below and the table statement.
    const QString guest = AGuestNumber >= 0 ? QStringLiteral(" AND F.GuestNumber = :pGuest") : QString();
    q.SetCommand(QStringLiteral("/*TTransactionFX.TransactionCount*/SELECT COUNT(*) FROM Transactions T"
                                " INNER JOIN Folios F ON T.FolioNumber = F.FolioNumber"
                                " AND F.ReferenceNumber = :pReference%1%2")
                     .arg(guest, users));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    if (AGuestNumber >= 0)
        q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    const int folioLines = ScalarInt(q);
    // With ABreakIfGreaterThanZero the second statement is saved, but the number returned is then
    // only part of the count. It tells that there are lines, not how many.
    if (folioLines > 0 && ABreakIfGreaterThanZero)
        return folioLines;
    // The lines of the folios of the reservation's table bookings, each line once
    // however many chairs its folio has.
    TBaseQuery tables;
    tables.SetCommand(TableTransactionCountSQL(AGuestNumber >= 0));
    tables.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    if (AGuestNumber >= 0)
        tables.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    // One operand is widened before the addition, so two large counts cannot overflow int before
    // the check that follows.
    const qint64 sum = qint64(folioLines) + ScalarInt(tables);
    if (sum > std::numeric_limits<int>::max())
        throw EOrvantaException(QStringLiteral("TTransactionFX"), QStringLiteral("TransactionCount"),
                                QStringLiteral("The count does not fit a whole number"));
    return static_cast<int>(sum);
}

int TTransactionFX::TransactionCountOnResGroupName(const QString& AReferenceGroupName)
{
    // The select is prepared on a separate object, so it does not disturb any rows loaded
    // elsewhere.
    TTransactionFX q;
    q.SelectByWareGroupTransactionCountOnResGroupName(AReferenceGroupName);
    return ScalarInt(q);
}

int TTransactionFX::BoardTransactionCountOn(int AReferenceNumber, int AGuestNumber, int AFolioNumber)
{
    TTransactionFX q;
    // A guest number of 0 is turned into -1, which the select reads as all guests; passed on as 0
    // it would look for lines with guest number 0.
    q.SelectByWareGroupTransactionCountOnRes({wgtRooms, wgtHalls, wgtManualRooms, wgtManualHalls}, AReferenceNumber,
                                             AGuestNumber == 0 ? -1 : AGuestNumber);
    // Set after the select has been prepared, because that method begins with Reset().
    if (AFolioNumber > 0)
        q.Properties().SetFolioNumber(AFolioNumber);
    return ScalarInt(q);
}

void TTransactionFX::SelectForIsPrecharge(int AReferenceNumber, int AGuestNumber)
{
    // Only prepares the statement and its parameters; opening it is left to the caller, which in
    // IsPrecharged is ScalarInt.
    Close();
    Reset();
    // The statement brings its complete WHERE with its own parameters, so smParam is taken out of
    // the select mode, as in the other fixed selects below.
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().SetLines({kSelectForIsPrecharge});
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
}

bool TTransactionFX::IsPrecharged(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // The check uses an object of its own on the given state, and any one line found is enough for
    // true.
    TTransactionFX q(AState);
    q.SelectForIsPrecharge(AReferenceNumber, AGuestNumber);
    return ScalarInt(q) > 0;
}

namespace {

// The process's kept count query over GetTransactionCount, run with every
// argument bound; Printed NULL counts printed and unprinted lines alike.
int CachedTransactionCount(int AFolioNumber, int AReference, int AGuest, TYesNo APrinted, bool ABehind)
{
    // The function passed in prepares the query and gives each parameter a first value. Printed
    // starts as a NULL of type int, so the parameter has a type even while it has no value.
    TTransactionFX& query = SharedOpenQuery<TTransactionFX>(
        QStringLiteral("TTransactionFX_Count"), [](TTransactionFX& q) {
            q.SelectCount();
            const TSqlDialect& dialect = q.Dialect();
            q.Params().Set(QStringLiteral("FolioNumber"), 0);
            q.Params().Set(QStringLiteral("FolioReference"), 0);
            q.Params().Set(QStringLiteral("FolioGuest"), -1);
            q.Params().Set(QStringLiteral("Printed"), QVariant(QMetaType::fromType<int>()));
            q.Params().Set(QStringLiteral("Behind"), dialect.BooleanParam(false));
        });
    const TSqlDialect& dialect = query.Dialect();
    // The query object is kept between calls, so the previous run is closed before the new values
    // go in. All five parameters are set each time; one left out would keep the value of the
    // previous call.
    query.Close();
    query.Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    query.Params().Set(QStringLiteral("FolioReference"), AReference);
    query.Params().Set(QStringLiteral("FolioGuest"), AGuest);
    // Three cases: ynUndefined binds a typed NULL, ynYes the engine's form of true, and the
    // remaining value its form of false.
    query.Params().Set(QStringLiteral("Printed"), APrinted == ynUndefined ? QVariant(QMetaType::fromType<int>())
                                                                          : dialect.BooleanParam(APrinted == ynYes));
    query.Params().Set(QStringLiteral("Behind"), dialect.BooleanParam(ABehind));
    query.Open();
    // The number is copied out before Close(), since the row belongs to the open query.
    const int count = query.IsEmpty() ? 0 : query.FieldValue(0).toInt();
    query.Close();
    return count;
}

} // namespace

int TTransactionFX::Count(int AFolioNumber, bool APrinted)
{
    if (AFolioNumber <= 0)
        return 0;
    // Counts by folio: the reference is 0 and the guest -1, the same neutral values the kept query
    // starts with.
    return CachedTransactionCount(AFolioNumber, 0, -1, APrinted ? ynYes : ynNo, false);
}

int TTransactionFX::CountOnRes(TYesNo APrinted, int AReferenceNumber, int AGuestNumber, bool ABehind)
{
    if (AReferenceNumber <= 0)
        return 0;
    // Counts by reservation, the counterpart of Count: here the folio number is the neutral 0.
    // Unlike Count it can leave open whether the lines are printed, by ynUndefined.
    return CachedTransactionCount(0, AReferenceNumber, AGuestNumber, APrinted, ABehind);
}

int TTransactionFX::CountDeletedAfterLastBillWrite(int AFolioNumber)
{
    if (AFolioNumber <= 0)
        return 0;
    const QString folio = QStringLiteral("FolioNumber");
    // Kept under a name of its own, so it does not share its query object with
    // CachedTransactionCount, whose statement and parameters are different.
    TTransactionFX& query = SharedOpenQuery<TTransactionFX>(QStringLiteral("TTransactionFX_ReceiptDeletedCount"),
                                                            [&](TTransactionFX& q) {
                                                                q.SelectForDeletedSinceLastBillWrite();
                                                                q.Params().Set(folio, 0);
                                                            });
    query.Close();
    query.Params().Set(folio, AFolioNumber);
    query.Open();
    // The first column of the select is no key: the line's number is never 0.
    const int found = query.IsEmpty() ? 0 : query.FieldByName(QStringLiteral("TransactionNumber")).toInt();
    query.Close();
    return found;
}

int TTransactionFX::GetNumberOfNotFollowupDeposit(TDbState* AXState, int AReferenceNumber)
{
    TBaseQuery q(AXState);
    q.SetCommand(kNumberOfNotFollowupDeposit);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    return ScalarInt(q);
}

void TTransactionFX::SelectByWareGroupTransactionCountOnRes(TWareGroupTypeSet AWareGroupTypeSet, int AReferenceNumber,
                                                            int AGuestNumber)
{
    Close();
    Reset();
    // The ware tables are joined only when a kind is asked for. The joins are inner ones, so
    // joining them regardless would drop lines without a matching ware from the plain count.
    const bool byKind = !AWareGroupTypeSet.IsEmpty();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByWareGroupTransactionCountOnRes"),
                    QStringLiteral("SELECT COUNT(*) FROM Transactions") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
                                         " INNER JOIN Personel ON Personel.UserIDNumber = Transactions.UserIDNumber"));
    if (byKind)
        SelectSQL().Add(QStringLiteral("INNER JOIN Ware ON Ware.WareNumber = Transactions.WareNumber"
                                       " INNER JOIN WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    WhereSQL().Add(QStringLiteral("AND Transactions.MovedDeleted = 0 AND Folios.ReferenceNumber = :pReference"));
    // The guest is compared with the one on the line, not the one on the folio, and a negative
    // number leaves the condition out.
    if (AGuestNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND Transactions.GuestNumber = :pGuest"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    if (byKind)
        WhereSQL().Add(QStringLiteral("AND WareGroups.Payment IN (%1)").arg(WareGroupKinds(AWareGroupTypeSet)));
}

void TTransactionFX::SelectByWareGroupTransactionCountOnResGroupName(const QString& AReservationGroupName)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // The reservations are picked by IN, so a group name shared by several of them covers the
    // lines of all, and each line counts once.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectByWareGroupTransactionCountOnResGroupName"),
        QStringLiteral("SELECT COUNT(*) FROM Transactions") + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
                             " WHERE Folios.ReferenceNumber IN (SELECT R.ReferenceNumber FROM Reservations R"
                             " WHERE R.GroupName = :pGroupName)"));
    Params().Set(QStringLiteral("pGroupName"), AReservationGroupName);
}

void TTransactionFX::GetTotalPaymentAmount(TWareGroupTypeSet AWareGroupTypeSet, int AReferenceNumber, int AGuestNumber)
{
    // Prepares the statement and returns nothing: the caller opens it and reads the column Amount.
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // An empty set gives an empty text, so the condition on the kind drops out and payments of
    // every ware group are summed.
    const QString kinds = AWareGroupTypeSet.IsEmpty()
                              ? QString()
                              : QStringLiteral(" AND WG.Payment IN (%1)").arg(WareGroupKinds(AWareGroupTypeSet));
    SelectSQL().Add(
        ClassName(), QStringLiteral("GetTotalPaymentAmount"),
        QStringLiteral("SELECT %1 AS Amount FROM Transactions T").arg(Dialect().MoneySumSQL(kSignedAmount))
            + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                             " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber AND A.AccountType = 4"
                             " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                             " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                             " WHERE F.ReferenceNumber = :pReference AND F.GuestNumber = :pGuest")
            + kinds);
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
}

namespace {

// The signed lines on lodging accounts (type 3) of the ware group kinds, in the
// days AStart to AEnd, of one hotel unless -1: the source of both lodging totals.
QString LodgingLinesSQL(TWareGroupTypeSet ASet, int AHotelCustomerNumber)
{
    // The text runs from FROM to the end of the WHERE, so a caller can put its columns before it
    // and a GROUP BY after it. It always needs :pStart and :pEnd, and :pHotel only when the hotel
    // is not -1.
    return QStringLiteral(" FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                          " AND A.AccountType = 3 INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                          " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " WHERE T.DateStamp >= :pStart AND T.DateStamp < :pEnd%1%2")
        .arg(ASet.IsEmpty() ? QString() : QStringLiteral(" AND WG.Payment IN (%1)").arg(WareGroupKinds(ASet)),
             AHotelCustomerNumber == -1 ? QString() : QStringLiteral(" AND T.HotelCustomerNumber = :pHotel"));
}

} // namespace

QString TTransactionFX::TotalLodgingAmountSQL(TDbProvider AProvider, TWareGroupTypeSet AWareGroupTypeSet,
                                              int AHotelCustomerNumber)
{
    // Takes the provider and not a query, so the text can be built for either engine without a
    // database state at hand.
    return QStringLiteral("/*TTransactionFX.GetTotalLodgingAmount*/SELECT %1 AS Amount")
               .arg(TSqlDialect::For(AProvider).MoneySumSQL(kSignedAmount))
           + LodgingLinesSQL(AWareGroupTypeSet, AHotelCustomerNumber);
}

TCurrency TTransactionFX::GetTotalLodgingAmount(const QDate& AStartDate, const QDate& AEndDate,
                                                TWareGroupTypeSet AWareGroupTypeSet, int AHotelCustomerNumber)
{
    TBaseQuery q;
    const TSqlDialect& dialect = q.State()->Dialect();
    q.SetCommand(TotalLodgingAmountSQL(dialect.Provider(), AWareGroupTypeSet, AHotelCustomerNumber));
    q.CommandParams().Set(QStringLiteral("pStart"), dialect.DateParam(AStartDate));
    // The day after the last one is bound because the statement compares with "before", which
    // includes the whole of AEndDate.
    q.CommandParams().Set(QStringLiteral("pEnd"), dialect.DateParam(AEndDate.addDays(1)));
    // Must use the same test as LodgingLinesSQL, which writes :pHotel only for a hotel other than
    // -1.
    if (AHotelCustomerNumber != -1)
        q.CommandParams().Set(QStringLiteral("pHotel"), AHotelCustomerNumber);
    q.Open();
    const TCurrency sum = q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
    // The sign is dropped: a sum of -1250.00 is returned as 1250.00, so the result does not tell
    // which side outweighed the other.
    return sum < TCurrency() ? -sum : sum;
}

void TTransactionFX::GetTotalLodgingAmountGrouped(const QDate& AStartDate, const QDate& AEndDate,
                                                  TWareGroupTypeSet AWareGroupTypeSet, int AHotelCustomerNumber)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // The same expression is selected and grouped by. Grouping by the name DateStamp would not do,
    // since PostgreSQL takes it as the table's column and would form one group per time stamp.
    const QString day = DayTextSQL(Dialect(), QStringLiteral("T.DateStamp"));
    SelectSQL().Add(
        ClassName(), QStringLiteral("GetTotalLodgingAmountGrouped"),
        QStringLiteral("SELECT %1 AS DateStamp, %2 AS Amount").arg(day, Dialect().MoneySumSQL(kSignedAmount))
            + LodgingLinesSQL(AWareGroupTypeSet, AHotelCustomerNumber) + QStringLiteral(" GROUP BY %1").arg(day));
    // Position 1 is the day as yyyymmdd text, so ordering by text is ordering by date. The amounts
    // keep their sign here, unlike the result of GetTotalLodgingAmount.
    SetOrderBySQL(QStringLiteral("ORDER BY 1"));
    Params().Set(QStringLiteral("pStart"), Dialect().DateParam(AStartDate));
    Params().Set(QStringLiteral("pEnd"), Dialect().DateParam(AEndDate.addDays(1)));
    Params().Set(QStringLiteral("pHotel"), AHotelCustomerNumber);
}

void TTransactionFX::SelectByWareGroupTypeSet(TWareGroupTypeSet AWareGroupTypeSet, int AReferenceNumber,
                                              int AGuestNumber, int ACountryNumber)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // A posting's VAT: its live VAT lines in the folio of the shown line.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectByWareGroupTypeSet"),
        QStringLiteral("SELECT L.DateStamp, L.TextOverwrite, %1 AS Price, %2 AS VAT, L.Pieces, L.VATValue, L.WareNo,"
                       " L.WareGrpNo, L.GlobalTransactionNumber FROM (SELECT T.DateStamp, %3 AS TextOverwrite,"
                       " T.PriceOverwrite * (CASE WHEN T.Debit = 0 THEN -1 ELSE 1 END) AS Price,"
                       " (SELECT COALESCE(SUM(V.PriceOverwrite), 0) FROM Transactions V"
                       " INNER JOIN Accounts VA ON VA.AccountNumber = V.AccountNumber AND VA.AccountType = 2"
                       " WHERE V.GlobalTransactionNumber = T.GlobalTransactionNumber AND V.FolioNumber = T.FolioNumber"
                       " AND V.MovedDeleted = 0) AS VAT,"
                       " T.Pieces, T.VATValue, W.SortNumber AS WareNo, WG.SortNumber AS WareGrpNo,"
                       " T.GlobalTransactionNumber")
            .arg(Dialect().MoneySumSQL(QStringLiteral("L.Price")), Dialect().MoneySumSQL(QStringLiteral("L.VAT")),
                 TranslatedTextSQL(ACountryNumber, QStringLiteral("T"))));
    // Lines without a guest are read as guest 0, so asking for guest 0 finds them and a negative
    // number takes all guests. The closing bracket ends the inner select begun above.
    SelectSQL().Add(QStringLiteral("FROM Transactions T") + GetTableHintSQL()
                    + QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                     " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                     " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                     " WHERE F.ReferenceNumber = :pReference AND T.ShowOnBillFlag = 1"
                                     " AND T.MovedDeleted = 0")
                    + (AWareGroupTypeSet.IsEmpty()
                           ? QString()
                           : QStringLiteral(" AND WG.Payment IN (%1)").arg(WareGroupKinds(AWareGroupTypeSet)))
                    + (AGuestNumber >= 0 ? QStringLiteral(" AND COALESCE(T.GuestNumber, 0) = :pGuest") : QString())
                    + QStringLiteral(") L"));
    // Each plain column of the outer select has to be listed here, so a column added above must be
    // added to this list too.
    SelectSQL().Add(QStringLiteral("GROUP BY L.DateStamp, L.TextOverwrite, L.Pieces, L.VATValue, L.WareNo, L.WareGrpNo,"
                                   " L.GlobalTransactionNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY L.DateStamp, L.GlobalTransactionNumber"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    Params().Set(QStringLiteral("pCountry"), ACountryNumber);
}

void TTransactionFX::SelectPaymentsForLetter(int AReferenceNumber, int AGuestNumber, int ACountryNumber)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // P: the guest's shown payments; GT: each gift certificate with what is left
    // on it (minus its lines' price times pieces), by the postings linked to it.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectPaymentsForLetter"),
        QStringLiteral("WITH P AS (SELECT T.DateStamp, %1 AS TextOverwrite,"
                       " T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END) AS PriceOverwrite, T.Payment,"
                       " T.OriginalGlobalTransactionNumber, T.TransactionNumber FROM Transactions T")
                .arg(TranslatedTextSQL(ACountryNumber, QStringLiteral("T")))
            + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                             " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber AND A.AccountType = 4"
                             " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                             " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber AND WG.Payment = 1"
                             " WHERE F.ReferenceNumber = :pReference AND F.GuestNumber = :pGuest"
                             " AND T.ShowOnBillFlag = 1),"));
    // Example: linked lines of 100 with -1 pieces and 30 with 1 piece sum to -70, and the minus in
    // front shows 70 as remaining.
    SelectSQL().Add(QStringLiteral("GT AS (SELECT G.Id, G.GiftTokenNumber, -%1 AS AmountRemaining FROM GiftToken G"
                                   " INNER JOIN GiftTokenTransactionsXTab GX ON GX.FK_GiftTokenId = G.Id"
                                   " INNER JOIN Transactions GTR ON GTR.OriginalGlobalTransactionNumber"
                                   " = GX.FK_OriginalGlobalTransactionNumber AND GTR.ShowOnBillFlag = 1"
                                   " GROUP BY G.Id, G.GiftTokenNumber)")
                        .arg(Dialect().MoneySumSQL(QStringLiteral("GTR.PriceOverwrite * GTR.Pieces"))));
    // Payments of type 15 go through their certificates, one row for each link; the others get
    // NULL in the two certificate columns so that both halves have seven columns. UNION ALL keeps
    // two equal payments as two rows.
    SelectSQL().Add(QStringLiteral(
        " SELECT P.DateStamp, P.TextOverwrite, P.Payment, P.PriceOverwrite, GT.GiftTokenNumber, GT.AmountRemaining,"
        " P.TransactionNumber FROM P INNER JOIN GiftTokenTransactionsXTab PX"
        " ON PX.FK_OriginalGlobalTransactionNumber = P.OriginalGlobalTransactionNumber"
        " INNER JOIN GT ON GT.Id = PX.FK_GiftTokenId WHERE P.Payment = 15"
        " UNION ALL SELECT P.DateStamp, P.TextOverwrite, P.Payment, P.PriceOverwrite, NULL, NULL, P.TransactionNumber"
        " FROM P WHERE P.Payment <> 15"));
    // The columns are given by position, 1 being the time stamp and 7 the transaction number. A
    // column put in before the last one in the select would silently change the order.
    SetOrderBySQL(QStringLiteral("ORDER BY 1, 7"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    Params().Set(QStringLiteral("pCountry"), ACountryNumber);
}

bool TTransactionFX::UpdateMovedDeletedDeposit(TDbState* AState, int AFolioNumber, int AGlobalTransactionNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kUpdateMovedDeletedDeposit);
    q.CommandParams().Set(QStringLiteral("pFolio"), AFolioNumber);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    // The number of changed lines is not looked at, so the true returned below does not say that a
    // deposit was found.
    q.ExecSQL();
    return true;
}

void TTransactionFX::GetDepositTransactions(const QString& AAfolioNumbers)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // The list goes into the text of the statement and cannot be bound, so CheckedNumberList
    // parses it first and its result is used in place of the argument.
    const QString folios = CheckedNumberList(AAfolioNumbers, ClassName(), QStringLiteral("GetDepositTransactions"),
                                             true);
    SelectSQL().Add(
        ClassName(), QStringLiteral("GetDepositTransactions"),
        QStringLiteral("SELECT TextOverwrite, FolioNumber FROM Transactions") + GetTableHintSQL()
            + QStringLiteral(" WHERE Payment = 11 AND Debit = 1 AND %1")
                  .arg(folios.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("FolioNumber IN (%1)").arg(folios)));
    // The limit travels in the order clause, so at most one row comes back: the deposit with the
    // lowest transaction number among the given folios.
    SetOrderBySQL(QStringLiteral("ORDER BY TransactionNumber LIMIT 1"));
}

bool TTransactionFX::GetAnyDepositTransactions(const QString& AAfolioNumbers)
{
    TTransactionFX q;
    q.GetDepositTransactions(AAfolioNumbers);
    q.Open();
    return !q.IsEmpty();
}

bool TTransactionFX::GetAnyAutoDepositTransOnDay(const QDate& AOriginalDate)
{
    TBaseQuery q;
    q.SetCommand(kAnyAutoDepositTransOnDay);
    q.CommandParams().Set(QStringLiteral("pDayStart"), q.State()->Dialect().DateParam(AOriginalDate));
    // The start of the following day is the open end of the range, which matches the "before" in
    // kAnyAutoDepositTransOnDay.
    q.CommandParams().Set(QStringLiteral("pDayEnd"), q.State()->Dialect().DateParam(AOriginalDate.addDays(1)));
    q.Open();
    return !q.IsEmpty();
}

void TTransactionFX::SelectPaymentTypes()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // PkInvoice -1: every such line; 0: lines on no live bill (of a receipt type
    // other than 0, not cancelled); else that bill's lines.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPaymentTypes"), PaymentTypesSQL(GetTableHintSQL()));
    // PostgreSQL lets a SELECT DISTINCT be ordered only by expressions it selects, so both columns
    // here have to stay in the select list.
    SetOrderBySQL(QStringLiteral("ORDER BY T.Payment, T.WareNumber"));
    // Starting values only: folio 0 and, by -1, no limit to a bill. The caller puts in the real
    // folio number before opening.
    Params().Set(QStringLiteral("FolioNumber"), 0);
    Params().Set(QStringLiteral("PkInvoice"), -1);
}

QString TTransactionFX::PaymentTypesSQL(const QString& AHint)
{
    // The ware is joined by LEFT JOIN, so a line with a payment but no matching ware is still
    // found. For PkInvoice 0, a line whose only bill is cancelled counts as being on no live bill
    // and is returned.
    return QStringLiteral(" SELECT DISTINCT T.Payment, T.WareNumber FROM Transactions T") + AHint
           + QStringLiteral(" LEFT JOIN Ware W ON W.WareNumber = T.WareNumber"
                            " WHERE T.FolioNumber = :FolioNumber AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
                            " AND (T.Payment > 0 OR W.Type = 4)"
                            " AND (:PkInvoice = -1"
                            " OR (:PkInvoice = 0 AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab LX"
                            " INNER JOIN Invoice LI ON LI.PkInvoice = LX.FkInvoice WHERE LX.FkTransaction"
                            " = T.TransactionNumber AND LI.ReceiptType <> 0 AND LI.CancelDate IS NULL))"
                            " OR EXISTS (SELECT 1 FROM InvoiceTransactionXTab BX WHERE BX.FkTransaction"
                            " = T.TransactionNumber AND BX.FkInvoice = :PkInvoice))");
}

void TTransactionFX::SelectOnlinePaymentCount()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().SetLines({kOnlinePaymentCount});
}

bool TTransactionFX::OnlinePaymentsExist()
{
    // The value is loaded once, so the test and the answer use the same state even if another
    // thread changes it in between.
    const int known = gOnlinePayments.load();
    if (known != ynUndefined)
        return known == ynYes;
    TTransactionFX q;
    q.SelectOnlinePaymentCount();
    const TYesNo answer = ScalarInt(q) > 0 ? ynYes : ynNo;
    int expected = ynUndefined;
    // Stores the answer only while the value is still undecided. When two threads count at the
    // same time, the first to finish sets the answer and the other leaves it in place.
    gOnlinePayments.compare_exchange_strong(expected, answer);
    return gOnlinePayments.load() == ynYes;
}

void TTransactionFX::ForgetOnlinePaymentsExist()
{
    // A kept "no" would otherwise hold for as long as the process runs. After this call the next
    // OnlinePaymentsExist counts again.
    gOnlinePayments.store(ynUndefined);
}

int TTransactionFX::GetGTNByTN(int ATransactionNumber)
{
    TBaseQuery q;
    q.SetCommand(kGTNByTN);
    q.CommandParams().Set(QStringLiteral("pTransactionNumber"), ATransactionNumber);
    // An unknown line number gives 0, and so does a line whose global number is NULL.
    return ScalarInt(q);
}

QDateTime TTransactionFX::GetFistDateStamp()
{
    TBaseQuery q;
    q.SetCommand(kFirstDateStamp);
    q.Open();
    // An empty table gives one row with NULL, so the second test is the one that catches it; the
    // caller then gets an invalid QDateTime.
    if (q.IsEmpty() || q.FieldValue(0).isNull())
        return QDateTime();
    const QVariant value = q.FieldValue(0);
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    // The time stamp may arrive as text: "2024-03-05 14:30:15.123" is cut to 19 characters, which
    // removes the fraction, and the blank becomes a T as in the ISO form.
    return QDateTime::fromString(value.toString().left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
}

bool TTransactionFX::WareOnFolio(int AFolioNumber, int AWareNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TTransactionFX.WareOnFolio*/ SELECT COUNT(*) FROM Transactions"
                                " WHERE FolioNumber = :FolioNumber AND WareNumber = :WareNumber"
                                " AND ShowOnBillFlag = 1 AND MovedDeleted = 0"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.CommandParams().Set(QStringLiteral("WareNumber"), AWareNumber);
    q.Open();
    // A count gives a row even when nothing matches, so the value decides and not the presence of
    // a row.
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

} // namespace vendrix
