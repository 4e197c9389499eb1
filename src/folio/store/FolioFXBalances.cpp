// Folio balances (the database functions GetFolioBalance and
// GetBalanceAddressType), the totals check before a receipt, the invoice view's
// folio list and the card look-ups of TFolioFX.

#include "core/Currency.h"
#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Money read from a row: a sum of ten-thousandths, or an amount.
TCurrency MoneyOf(const QVariant& AValue)
{
    // The empty amount is the fallback handed to the conversion, so callers get an amount back
    // without testing the variant themselves.
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

// Reads a sum built with kDebitUnits, where each line is rounded to a whole ten-thousandth before
// it is added, so the total is an exact integer. 123400 becomes 12.34. A null sum counts as zero.
// Amounts that come from GetFolioBalance are not in these units and go through MoneyOf instead.
TCurrency UnitsOf(const QVariant& AValue)
{
    return TCurrency::FromUnits(AValue.isNull() ? 0 : AValue.toLongLong());
}

// A line's amount in whole ten-thousandths signed by its side (debit positive),
// the same on both engines.
const QString kDebitUnits = QStringLiteral(
    "(CASE WHEN T.Debit <> 0 THEN 1 ELSE -1 END) * CAST(ROUND(T.PriceOverwrite * 10000) AS BIGINT)");

} // namespace

// Only prepares the statement: the caller still has to set FolioNumber and open the query, as
// GetBalance does. A folio that does not exist gives no row, which is how GetBalance tells it from
// a folio with a zero balance.
void TFolioFX::SelectTotalFolio()
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTotalFolio"),
                    QStringLiteral("SELECT GetFolioBalance(Folios.FolioNumber) FROM Folios") + GetTableHintSQL()
                        + QStringLiteral(" WHERE Folios.FolioNumber = :FolioNumber"));
}

// Adds up the balances of the folios of one guest of a reservation. A SUM without GROUP BY returns
// one row even when no folio matches, and that row then holds null. The caller sets
// ReferenceNumber and GuestNumber before opening.
void TFolioFX::SelectTotalReservation()
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectTotalReservation"),
        QStringLiteral("SELECT SUM(GetFolioBalance(FolioNumber)) FROM Folios") + GetTableHintSQL()
            + QStringLiteral(" WHERE 1 = 1 AND ReferenceNumber=:ReferenceNumber AND GuestNumber=:GuestNumber"));
}

void TFolioFX::SelectTotalFolioOwner()
{
    // The balance once per folio, whatever the number of the owner's lines.
    SetSelectMode(TSelectModeSet{smCustom});
    // GetBalance reads these two columns by position, balance first and date second, so their
    // order must not change. The date is a subselect and not a join, because a join would repeat
    // the folio for each matching line. It is null when no line of the folio carries one of the
    // two user numbers.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTotalFolioOwner"),
                    QStringLiteral("SELECT GetFolioBalance(Folios.FolioNumber) AS Balance,"
                                   " (SELECT MAX(Transactions.DateStamp) FROM Transactions"
                                   " WHERE Transactions.FolioNumber = Folios.FolioNumber"
                                   " AND Transactions.UserIDNumber IN (2,3)) AS OwnerLastDate FROM Folios")
                        + GetTableHintSQL() + QStringLiteral(" WHERE Folios.FolioNumber = :FolioNumber"));
}

// Unlike the other total statements, this one also sets its own parameters, so the caller only has
// to open it. The SELECT has no FROM and therefore gives one row, and COALESCE turns a null result
// of the function into 0.
void TFolioFX::SelectBalanceByAddressType(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectBalanceByAddressType"),
        QStringLiteral("SELECT COALESCE(GetBalanceAddressType(:ReferenceNumber, :GuestNumber, :AddressType), 0)"));
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    Params().Set(QStringLiteral("AddressType"), int(AAddressType));
}

void TFolioFX::SelectTotalFolioCheck()
{
    // Front: the shown sale lines on the debtor accounts. Behind: their
    // counter-lines, the amounts without VAT on result accounts (Balance 1, XTax)
    // and the VAT on the VAT accounts (Tax), credit positive. Live lines only; with
    // a bill only the postings on it. No row when the folio has no sale line.
    SetSelectMode(TSelectModeSet{smCustom});
    // PkInvoice is a parameter of this statement and not a column it returns. The table definition
    // gets an integer entry under that name, as Select4Reprint does for FkInvoice.
    TableDef()->Add(QStringLiteral("PkInvoice"), ftInteger, 0, false, false, false, 0, 0);
    // On a server the bill's postings are read first, from its links by key, so
    // that the plan a connection keeps reads no store's worth of lines for them.
    const QString billPostings =
        Dialect().InProcess()
            ? QStringLiteral("T.GlobalTransactionNumber IN (SELECT B.GlobalTransactionNumber"
                             " FROM InvoiceTransactionXTab X INNER JOIN Transactions B"
                             " ON B.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = :PkInvoice)")
            : QStringLiteral("T.GlobalTransactionNumber = ANY (ARRAY(SELECT B.GlobalTransactionNumber"
                             " FROM Transactions B WHERE B.TransactionNumber = ANY (ARRAY(SELECT X.FkTransaction"
                             " FROM InvoiceTransactionXTab X WHERE X.FkInvoice = :PkInvoice))))");
    // A bill links single lines, so the filter goes through GlobalTransactionNumber to bring in
    // the counter-lines of the same posting; PkInvoice of 0 or less switches it off. Example: a
    // sale of 121.00 debit with counter-lines of 100.00 and 21.00 credit gives Front 1210000, XTax
    // 1000000 and Tax 210000. The minus signs before the last two sums turn credit positive, so
    // both sides can be compared directly. HAVING removes the row of nulls that an aggregate would
    // otherwise return for no lines.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectTotalFolioCheck"),
        QStringLiteral(
            "SELECT SUM(CASE WHEN T.ShowOnBillFlag = 1 AND A.AccountType IN (5, 6) THEN %1 ELSE 0 END) AS Front,"
            " -SUM(CASE WHEN T.ShowOnBillFlag = 0 AND A.Balance = 1 THEN %1 ELSE 0 END) AS XTax,"
            " -SUM(CASE WHEN T.ShowOnBillFlag = 0 AND A.Balance = 2 AND A.AccountType = 2 THEN %1 ELSE 0 END)"
            " AS Tax"
            " FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
            " WHERE T.FolioNumber = :FolioNumber AND T.MovedDeleted = 0 AND T.Payment = 0"
            " AND (:PkInvoice <= 0 OR %2)"
            " HAVING COUNT(*) > 0")
            .arg(kDebitUnits, billPostings));
}

// Finds the latest OriginalDate among the guest's lines whose ware has one of the two types in the
// join. Lines without such a ware fall out through the inner join. When nothing is left, MAX still
// gives one row, holding null.
void TFolioFX::SelectRecentConsumptionDate()
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRecentConsumptionDate"),
                    QStringLiteral("SELECT MAX(TR.OriginalDate) FROM Transactions TR"
                                   " INNER JOIN Ware W ON W.WareNumber = TR.WareNumber AND (W.Type = 1 OR W.Type = 6)"
                                   " INNER JOIN Folios F ON F.FolioNumber = TR.FolioNumber"
                                   " WHERE F.ReferenceNumber = :ReferenceNumber AND F.GuestNumber = :GuestNumber"));
}

void TFolioFX::SelectFolioCardString(int AFK_Card)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // SetLines takes the finished text, so the name comment at its start is written by hand here,
    // where the Add calls get the class and method name as arguments.
    SelectSQL().SetLines({QStringLiteral("/*TFolioFX.SelectFolioCardString*/SELECT CardString FROM Card"
                                         " WHERE PK_Card = :PK_Card")});
    Params().Set(QStringLiteral("PK_Card"), AFK_Card);
}

// A nonzero AFK_Card decides the look-up and AString is then ignored; the card string is used only
// when the key is 0.
void TFolioFX::SelectDiscountAll(const QString& AString, int AFK_Card)
{
    // A customer's discount is one of its terms of the hotel: the signed-in
    // user's hotel, the common terms (-1) without a login.
    TLoginSMX* login = GetLoginSMX();
    SetSelectMode(TSelectModeSet{smCustom});
    // The hotel test stands in the join and not in WHERE, so a customer without terms for this
    // hotel still gives a row, with a null discount. By key, the condition on ccx drops a card
    // that has no customer; by string, such a card gives a row with null. GetCostumerDiscountAll
    // returns 0.0 in both cases.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectDiscountAll"),
                    QStringLiteral("SELECT cus.DiscountAll FROM Card"
                                   " LEFT JOIN CustomerCardXTab ccx ON ccx.FK_Card = Card.PK_Card"
                                   " LEFT JOIN CustomerFieldsPerHotel cus ON cus.CustomerNumber = ccx.CustomerNumber"
                                   " AND cus.HotelNumber = :HotelNumber")
                        + (AFK_Card != 0 ? QStringLiteral(" WHERE ccx.FK_Card = :FK_Card")
                                         : QStringLiteral(" WHERE Card.CardString = :CardString")));
    Params().Set(QStringLiteral("HotelNumber"), login && login->SignedIn() ? login->HotelNumber() : -1);
    // Sets only the parameter that the chosen WHERE text names. This test must stay the same as
    // the one that picks the text above.
    if (AFK_Card != 0)
        Params().Set(QStringLiteral("FK_Card"), AFK_Card);
    else
        Params().Set(QStringLiteral("CardString"), AString);
}

// Builds the text piece by piece and sets the parameters alongside, so each optional piece of SQL
// and its parameter depend on the same condition. The hotel and balance columns are there only
// when asked for, which shifts the position of Balance. FolioDate is the DateStamp of the folio's
// line with the lowest transaction number.
void TFolioFX::SelectForInvoiceView(int AState, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                    TYesNo AOpenStatus, int AHotelNumber, bool ABalance)
{
    SetSelectMode(TSelectModeSet{smCustom});
    QString sql = QStringLiteral(
        "/*TFolioFX.SelectForInvoiceView*/SELECT Folios.FolioNumber, Folios.ReservationAddressNumber, Folios.OpenFolio,"
        " (SELECT T.DateStamp FROM Transactions T WHERE T.TransactionNumber ="
        " (SELECT MIN(T2.TransactionNumber) FROM Transactions T2 WHERE T2.FolioNumber = Folios.FolioNumber)) AS "
        "FolioDate,"
        " RA.ADDRESSTYPE AS AddressTypeNumber, RA.LASTNAME AS LastName, RA.FIRSTNAME AS FirstName,"
        " (SELECT R.Number FROM Rooms R WHERE R.RoomNumber = RA.FK_RoomNumber) AS OwnerRoomNumber,"
        " (SELECT C.MemberCardNumber FROM Customer C WHERE C.CustomerNumber = RA.LINK) AS MemberCardNumber");
    // A hotel number of 0 counts as a hotel; only a negative one means no restriction. The same
    // test guards the column here, the Customer join and the condition further down. They belong
    // together, as the condition refers to the joined Customer table.
    if (AHotelNumber >= 0)
        sql += QStringLiteral(", Folios.HotelCustomerNumber");
    // The balance function runs for each folio listed, so the column is left out unless the caller
    // wants it.
    if (ABalance)
        sql += QStringLiteral(", GetFolioBalance(Folios.FolioNumber) AS Balance");
    sql += QStringLiteral(" FROM Folios") + GetTableHintSQL()
           + QStringLiteral(" LEFT JOIN ReservationAddress RA ON RA.AddressNumber = Folios.ReservationAddressNumber");
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" LEFT JOIN Customer ON Customer.CustomerNumber = Folios.HotelCustomerNumber");
    QStringList where;
    // State 4 gives a list without rows but with the same columns as the other states, so a view
    // can still be set up from it. No parameter is set in this branch, as its WHERE names none.
    if (AState == 4) {
        where << QStringLiteral("1=2");
    } else {
        // The comparison with 0 also drops folios whose HotelCustomerNumber is null.
        if (AHotelNumber >= 0) {
            where << QStringLiteral("Folios.HotelCustomerNumber >= 0 AND Customer.HotelNumber = :HotelNumber");
            Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
        }
        where << QStringLiteral("Folios.FolioNumber > 0 AND COALESCE(Folios.FkFolio, 0) = 0")
              << QStringLiteral("NOT EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab X"
                                " WHERE X.FolioNumber = Folios.FolioNumber)")
              << QStringLiteral("(Folios.ReferenceNumber IS NULL OR Folios.ReferenceNumber = 0)");
        // The open status adds at most one condition. Yes takes the open folios, No in state 1
        // takes the folios not marked open with null counted as closed, and No in the other states
        // goes by the date of the bills. Any other value adds nothing, so open and closed folios
        // both appear.
        if (AOpenStatus == ynYes) {
            where << QStringLiteral("Folios.OpenFolio = 1");
        } else if (AOpenStatus == ynNo && AState == 1) {
            where << QStringLiteral("COALESCE(Folios.OpenFolio, 0) = 0");
        } else if (AOpenStatus == ynNo) {
            // Folios with a line on a bill made on the days asked for: up to the
            // start day (state 3), the days from start to end, or the start day.
            const QDate start = AStartDate.date();
            // State 3 ignores the end date and uses the start day as the last day.
            const QDate end = AState == 3 || AStartDate.date() == AEndDate.date() ? start : AEndDate.date();
            where << QStringLiteral("EXISTS (SELECT 1 FROM Transactions BT"
                                    " INNER JOIN InvoiceTransactionXTab BX ON BX.FkTransaction = BT.TransactionNumber"
                                    " INNER JOIN Invoice B ON B.PkInvoice = BX.FkInvoice"
                                    " WHERE BT.FolioNumber = Folios.FolioNumber AND B.CreatedDate < :BilledBefore%1)")
                         .arg(AState == 3 ? QString() : QStringLiteral(" AND B.CreatedDate >= :BilledFrom"));
            const TSqlDialect& dialect = State()->Dialect();
            // The upper limit is midnight after the last day and is compared with "less than", so
            // the whole last day counts whatever the time. From 3 to 5 May, BilledFrom is 3 May
            // 00:00 and BilledBefore is 6 May 00:00, which takes in a bill made at 23:59 on 5 May.
            // In state 3 with start 3 May, only BilledBefore, 4 May 00:00, is set.
            Params().Set(QStringLiteral("BilledBefore"), dialect.DateTimeParam(QDateTime(end.addDays(1), QTime(0, 0))));
            // BilledFrom appears in the text only outside state 3, so the parameter is set under
            // the same condition.
            if (AState != 3)
                Params().Set(QStringLiteral("BilledFrom"), dialect.DateTimeParam(QDateTime(start, QTime(0, 0))));
        }
    }
    // The list of conditions is never empty here: state 4 adds its own and the other branch adds
    // at least three. WHERE therefore always has something after it.
    sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "))
           + QStringLiteral(" ORDER BY Folios.FolioNumber, Folios.ReservationAddressNumber");
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForInvoiceView"), sql);
}

// Lists the folios that have at least one line on the bill FkInvoice, which the caller sets, with
// the room, table and address data printed beside them. EXISTS keeps a folio with ten lines on the
// bill from coming ten times; several matches in the joined room or table links would still each
// give a row.
void TFolioFX::Select4Reprint()
{
    SetSelectMode(TSelectModeSet{smCustom});
    TableDef()->Add(QStringLiteral("FkInvoice"), ftInteger, 0, false, false, false, 0, 0);
    // The table and chair come from the conference line when the table link leads to one, and
    // otherwise from the link itself. The room shows its SideHouseNumber only for a guest other
    // than 0 whose reservation is marked SideHouse. COALESCE gives 0 for the restaurant reference
    // and guest when there is no such line.
    SelectSQL().Add(
        ClassName(), QStringLiteral("Select4Reprint"),
        QStringLiteral(
            "SELECT F.*, FRTCX.RestaurantReservationNumber,"
            " CASE WHEN F.GuestNumber = 0 THEN RM.Number WHEN R.SideHouse = 1 THEN RM.SideHouseNumber"
            " ELSE RM.Number END AS RoomNumber,"
            " CASE WHEN HL.ReservationConfLineNumber IS NOT NULL THEN H.Number ELSE FRTCX.TableNumber END"
            " AS TableNumber,"
            " CASE WHEN HL.ReservationConfLineNumber IS NOT NULL THEN HL.ChairNumber ELSE FRTCX.ChairNumber END"
            " AS ChairNumber,"
            " RA.ADDRESSTYPE AS AddressType, COALESCE(HL.ReferenceNumber, 0) AS RestReferenceNumber,"
            " COALESCE(HL.GuestNo, 0) AS RestGuestNumber"
            " FROM Folios F")
            + GetTableHintSQL()
            + QStringLiteral(
                " LEFT JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber AND R.GuestNumber = F.GuestNumber"
                " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                " LEFT JOIN ReservationRoomLineXTab RX ON RX.ReferenceNumber = F.ReferenceNumber"
                " AND RX.GuestNumber = F.GuestNumber"
                " LEFT JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
                " LEFT JOIN Rooms RM ON RM.RoomNumber = RL.RoomNumber"
                " LEFT JOIN FolioRestResTableChairsXTab FRTCX ON FRTCX.FolioNumber = F.FolioNumber"
                " LEFT JOIN ReservationConferenceLine HL ON HL.TableBooking = 1"
                " AND HL.ReservationConfLineNumber = FRTCX.RestaurantReservationNumber"
                " LEFT JOIN ConferenceRooms H ON H.ConferenceRoomNumber = HL.ConferenceRoomNumber"
                " WHERE EXISTS (SELECT 1 FROM InvoiceTransactionXTab X"
                " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
                " WHERE X.FkInvoice = :FkInvoice AND T.FolioNumber = F.FolioNumber)"
                " ORDER BY F.FolioNumber"));
}

// Returns false when the folio does not exist and then leaves AAmount as the caller had it. The
// read runs on a query of its own, so the select and parameters of the calling object stay
// untouched.
bool TFolioFX::GetBalance(TCurrency& AAmount, int AFolioNumber)
{
    TFolioFX query;
    query.SelectTotalFolio();
    query.Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    query.Open();
    if (query.IsEmpty())
        return false;
    AAmount = MoneyOf(query.FieldValue(0));
    return true;
}

// Reads the balance and the payment types in one go. The join on 1 = 1 puts each payment type
// beside the folio's row and keeps that row when there are none. No row at all thus means no such
// folio, and the result is then nullopt.
std::optional<TFolioFX::TBalanceWithPaymentTypes> TFolioFX::GetBalanceWithPaymentTypes(int AFolioNumber)
{
    TBaseQuery query;
    // The balance is a sum on the parameter, not on the folio's row: the engine
    // works it out once for the read, not again for each payment type it joins.
    query.SetCommand(QStringLiteral("/*TFolioFX.BalanceWithPaymentTypes*/SELECT ")
                     + FolioBalanceSQL(query.State()->Dialect(), QStringLiteral(":FolioNumber"))
                     + QStringLiteral(" AS Balance, P.Payment, P.WareNumber FROM Folios F LEFT JOIN (")
                     + TTransactionFX::PaymentTypesSQL(QString())
                     + QStringLiteral(") P ON 1 = 1 WHERE F.FolioNumber = :FolioNumber"
                                      " ORDER BY P.Payment, P.WareNumber"));
    query.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    query.CommandParams().Set(QStringLiteral("PkInvoice"), 0);
    query.Open();
    if (query.IsEmpty())
        return std::nullopt;
    TBalanceWithPaymentTypes read;
    read.Folio = AFolioNumber;
    read.Balance = MoneyOf(query.FieldValue(0));
    // The two definitions are in the same order as the two values of each entry in Rows, payment
    // first and ware number second.
    read.Fields = {query.FieldDefs(1), query.FieldDefs(2)};
    // The balance repeats on each row and was taken once from the first. With three payment types
    // there are three rows to collect; with none there is a single row whose ware number is null,
    // which is skipped so that Rows stays empty.
    for (query.First(); !query.Eof(); query.Next())
        if (!query.FieldValue(2).isNull())
            read.Rows << QVariantList{query.FieldValue(1), query.FieldValue(2)};
    return read;
}

// Reads many balances with one statement. Numbers of 0 or less are dropped, and a folio that does
// not exist is simply missing from the result, so a caller that must tell it from a zero balance
// has to test for the key.
QHash<int, TCurrency> TFolioFX::GetBalances(const QList<int>& AFolioNumbers)
{
    QHash<int, TCurrency> balances;
    QStringList numbers;
    for (int folio : AFolioNumbers)
        if (folio > 0)
            numbers << QString::number(folio);
    // Without this return the statement would end in "IN ()", which is not valid SQL.
    if (numbers.isEmpty())
        return balances;
    // Shortens the list: 7, 7, 0 and 12 end up as "7,12".
    numbers.removeDuplicates();
    TFolioFX query;
    query.SetSelectMode(TSelectModeSet{smCustom});
    // The numbers are written into the text and not bound as parameters, since their count varies.
    // They come from integers, and CheckedNumberList gets the joined list before it enters the
    // statement.
    query.SelectSQL().Add(query.ClassName(), QStringLiteral("GetBalances"),
                          QStringLiteral("SELECT Folios.FolioNumber, GetFolioBalance(Folios.FolioNumber) FROM Folios")
                              + query.GetTableHintSQL()
                              + QStringLiteral(" WHERE Folios.FolioNumber IN (%1)")
                                    .arg(CheckedNumberList(numbers.join(QLatin1Char(',')), query.ClassName(),
                                                           QStringLiteral("GetBalances"))));
    query.Open();
    for (query.First(); !query.Eof(); query.Next())
        balances.insert(query.FieldValue(0).toInt(), MoneyOf(query.FieldValue(1)));
    return balances;
}

// The balance over the folios of one guest of a reservation. As the sum returns a row even without
// matching folios, true here does not prove that the guest has a folio.
bool TFolioFX::GetBalance(TCurrency& AAmount, int AReferenceNumber, int AGuestNumber)
{
    TFolioFX query;
    query.SelectTotalReservation();
    query.Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    query.Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    query.Open();
    if (query.IsEmpty())
        return false;
    AAmount = MoneyOf(query.FieldValue(0));
    return true;
}

// The balance as in the overload for one folio, together with the date of the owner's last line.
// That date is invalid when there is no such line. Both outputs stay unchanged when the folio does
// not exist.
bool TFolioFX::GetBalance(TCurrency& AAmount, QDateTime& AOwnerPostDate, int AFolioNumber, bool AGetOwnerPostDate)
{
    Q_UNUSED(AGetOwnerPostDate); // both are always read
    TFolioFX query;
    query.SelectTotalFolioOwner();
    query.Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    query.Open();
    if (query.IsEmpty())
        return false;
    AAmount = MoneyOf(query.FieldValue(0));
    AOwnerPostDate = query.FieldValue(1).toDateTime();
    return true;
}

TCurrency TFolioFX::GetBalanceByAddressType(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    TFolioFX query;
    query.SelectBalanceByAddressType(AReferenceNumber, AGuestNumber, AAddressType);
    query.Open();
    return query.IsEmpty() ? TCurrency() : MoneyOf(query.FieldValue(0));
}

bool TFolioFX::InBalance(int AFolioNumber)
{
    TCurrency balance;
    if (!GetBalance(balance, AFolioNumber))
        return false; // no such folio: nothing says it is in balance
    // 40 units are 0.0040, and both limits are excluded: 0.0039 is in balance, 0.0040 is not. Such
    // a remainder is below half a cent and disappears when rounded to two decimals.
    const TCurrency bound = TCurrency::FromUnits(40);
    return balance > -bound && balance < bound;
}

// Compares the sale lines with their counter-lines, for one bill or, with APkInvoice of 0 or less,
// for the whole folio. AState lets the caller choose the database state the check reads on. The
// totals are filled on failure too, so they can be passed on to GetTotalCheckMsg.
bool TFolioFX::GetTotalCheck(TCurrency& ATotalFront, TCurrency& ATotalBehind, TCurrency& AXTax, TCurrency& ATax,
                             int AFolioNumber, int APkInvoice, TDbState* AState)
{
    TFolioFX query(AState);
    query.SelectTotalFolioCheck();
    query.Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    query.Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
    query.Open();
    // No sale line means there is nothing to compare, so the check passes. The four totals are not
    // set in this case and keep the caller's values.
    if (query.IsEmpty())
        return true;
    ATotalFront = UnitsOf(query.FieldByName(QStringLiteral("Front")));
    AXTax = UnitsOf(query.FieldByName(QStringLiteral("XTax")));
    ATax = UnitsOf(query.FieldByName(QStringLiteral("Tax")));
    ATotalBehind = AXTax + ATax;
    query.Close();
    return TotalCheckPasses(ATotalFront, ATotalBehind);
}

// Needs only the two totals and no query. Whole differences of less than 1 either way are
// tolerated after rounding to cents.
bool TFolioFX::TotalCheckPasses(const TCurrency& ATotalFront, const TCurrency& ATotalBehind)
{
    // Rounding comes before the comparison and so moves the limit slightly: 0.9949 becomes 0.99
    // and passes, while 0.995 becomes 1.00 and fails.
    const TCurrency difference = (ATotalFront - ATotalBehind).Round(2, rmHalfAwayFromZero);
    return difference > TCurrency::FromInt(-1) && difference < TCurrency::FromInt(1);
}

QString TFolioFX::GetTotalCheckMsg(const TCurrency& ATotalFront, const TCurrency& ATotalBehind, const TCurrency& AXTax,
                                   const TCurrency& ATax)
{
    Q_UNUSED(AXTax);
    Q_UNUSED(ATax);
    const QString text = QCoreApplication::translate(
        "TFolioFX", "Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)");
    // The translated text serves as the format string, so a translation must keep two %f followed
    // by two %d in this order. The total behind fills the first place and the front total the
    // second. The folio number comes from this object and not from the check, so the object must
    // stand on the folio concerned.
    return QString::asprintf(text.toUtf8().constData(), ATotalBehind.ToDouble(), ATotalFront.ToDouble(), FolioId(), 0);
}

bool TFolioFX::PostAmount(int AFolioNumber, const TCurrency& AAmount, TLoyaltyCardResult& AResult)
{
    // The bonus spending of a folio comes with the bonus points; until then no
    // folio has any.
    Q_UNUSED(AFolioNumber);
    Q_UNUSED(AAmount);
    AResult.Clear();
    return false;
}

// Gives an invalid date when the guest has no matching line, because the null from MAX converts to
// one. Callers should test the date with isValid.
QDateTime TFolioFX::GetRecentConsumptionDate(int AReferenceNumber, int AGuestNumber)
{
    TFolioFX query;
    query.SelectRecentConsumptionDate();
    query.Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    query.Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    query.Open();
    return query.IsEmpty() ? QDateTime() : query.FieldValue(0).toDateTime();
}

// Returns an empty string when no card has this key, the same as for a card whose string is null
// or empty.
QString TFolioFX::GetFolioCardString(int AFK_Card)
{
    TFolioFX query;
    query.SelectFolioCardString(AFK_Card);
    query.Open();
    return query.IsEmpty() ? QString() : query.FieldValue(0).toString();
}

// Returns 0.0 for an unknown card, for a card without a customer and for a customer without terms
// at the hotel, since a null value also converts to 0.0. The result cannot tell these apart from a
// discount of zero.
double TFolioFX::GetCostumerDiscountAll(const QString& ACardString, int AFK_Card)
{
    TFolioFX query;
    query.SelectDiscountAll(ACardString, AFK_Card);
    query.Open();
    return query.IsEmpty() ? 0.0 : query.FieldValue(0).toDouble();
}

} // namespace vendrix
