// The electronic journal of the cash boxes: one statement, a UNION of one block
// per cash box event, all in the same 24 columns.

#include "cashbox/CashBoxFX.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "cashbox/fiscal/EndOfDaySqlFX.h"

#include <QStringList>

namespace vendrix {

namespace {

using TJournalSql = TEndOfDaySql;

// Comma lists of numbers, each already passed through EndOfDayNumbers. In pastes them into the SQL
// as text instead of binding them, so raw input must not reach these fields. An empty list means
// no restriction.
struct TJournalFilters {
    QString Hotels, Departments, Users, WareGroups, Wares;
};

// " AND column IN (list)" when the list is not empty.
QString In(const QString& AColumn, const QString& AList)
{
    return AList.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, AList);
}

// The 24 columns of a block, in the journal's order.
struct TJournalRow {
    // A block sets just the columns it has; the rest stay NULL or ''. LineDate, LineId and
    // TextOverwrite have no default and must be set by each block. The hotel and user defaults
    // name the aliases C and P, so a block has to join Customer as C and Personel as P or override
    // these columns.
    QString LineDate, Pieces = QStringLiteral("NULL"), PriceOverwrite = QStringLiteral("NULL"), LineId,
                      Tax = QStringLiteral("NULL"), TaxPercent = QStringLiteral("NULL"), TextOverwrite,
                      WareNumber = QStringLiteral("NULL"), Waregroup = QStringLiteral("NULL"),
                      OrderByField = QStringLiteral("NULL"), CashId = QStringLiteral("NULL"),
                      PkInvoice = QStringLiteral("NULL"), FolioNumber = QStringLiteral("NULL"),
                      CashRegisterMarking = QStringLiteral("''"), ManufactIdFCU = QStringLiteral("''"),
                      ReferenceNumber = QStringLiteral("NULL"), GuestNumber = QStringLiteral("NULL"),
                      CustomerNumber = QStringLiteral("C.CustomerNumber"), HotelName = QStringLiteral("C.LastName"),
                      UserIdCode = QStringLiteral("P.UserIDCode"), UserIdNumber = QStringLiteral("P.UserIDNumber"),
                      InvoiceRelated = QStringLiteral("NULL");
    // The event's number; empty: the block's.
    QString Cbe;

    // UNION matches columns by position, so the blocks share this one list and must not write
    // their own. The column expressions pass through the dialect's Int, Money, Text, Time or
    // DayText, so that a bare NULL in one block and a real column in another come out with the
    // same type. A block with Cbe set takes its event number from the row and ignores AEvent.
    QString Select(const TJournalSql& ASql, int AEvent) const
    {
        return QStringLiteral("/*%1*/SELECT %2 AS CBE, %3 AS LineDate, %4 AS GroupDate, %5 AS Pieces,"
                              " %6 AS PriceOverwrite, %7 AS LineId, %8 AS Tax, %9 AS TaxPercent")
                   .arg(Cbe.isEmpty() ? TCashBoxFX::GetCashBoxEventText(AEvent) : QStringLiteral("Till events"))
                   .arg(Cbe.isEmpty() ? QString::number(AEvent) : ASql.Int(Cbe))
                   .arg(ASql.Time(LineDate), ASql.DayText(LineDate), ASql.Money(Pieces), ASql.Money(PriceOverwrite),
                        ASql.Int(LineId), ASql.Money(Tax), ASql.Money(TaxPercent))
               + QStringLiteral(", %1 AS TextOverwrite, %2 AS WareNumber, %3 AS Waregroup, %4 AS OrderByField,"
                                " %5 AS CashId, %6 AS PkInvoice, %7 AS FolioNumber, %8 AS CRM_OrderBy,"
                                " %8 AS CashRegisterMarking, %9 AS ManufactIdFCU")
                     .arg(ASql.Text(TextOverwrite), ASql.Int(WareNumber), ASql.Text(Waregroup), ASql.Int(OrderByField),
                          ASql.Int(CashId), ASql.Int(PkInvoice), ASql.Text(FolioNumber),
                          ASql.Text(QStringLiteral("COALESCE(%1, '')").arg(CashRegisterMarking)),
                          ASql.Text(QStringLiteral("COALESCE(%1, '')").arg(ManufactIdFCU)))
               + QStringLiteral(", %1 AS ReferenceNumber, %2 AS GuestNumber, %3 AS CustomerNumber, %4 AS HotelName,"
                                " %5 AS UserIDCode, %6 AS UserIDNumber, %7 AS FkInvoiceRelated")
                     .arg(ASql.Int(ReferenceNumber), ASql.Int(GuestNumber), ASql.Int(CustomerNumber),
                          ASql.Text(HotelName), ASql.Text(UserIdCode), ASql.Int(UserIdNumber),
                          ASql.Int(InvoiceRelated));
    }
};

// The event's text, bound.
QString EventText(int AEvent)
{
    // Gives :EventText3 for event 3. SelectForJournalReport binds the same names, so an event that
    // starts to use this also needs its number in the list there.
    return QStringLiteral(":EventText%1").arg(AEvent);
}

// The sum and VAT of a receipt's sale lines per folio (Price, Tax).
// The sum (Price) and VAT (Tax) of a receipt's sale lines on the row's folio F,
// read per receipt.
QString BalanceReceipt(const TJournalSql& ASql, bool ATax)
{
    return QStringLiteral("(SELECT SUM(%1) FROM InvoiceTransactionXTab BX INNER JOIN Transactions BT"
                          " ON BT.TransactionNumber = BX.FkTransaction WHERE BX.FkInvoice = I.PkInvoice"
                          " AND BT.FolioNumber = F.FolioNumber AND BT.ShowOnBillFlag = 1 AND BT.Payment = 0"
                          " AND BT.MovedDeleted = 0)")
        .arg(ATax ? QStringLiteral("COALESCE(%1, 0)").arg(ASql.TaxAmount(QStringLiteral("BT")))
                  : TEndOfDaySql::SignedPrice(QStringLiteral("BT")));
}

// The receipt's lines (RX, RT) and their folio F: one row per line, which the
// UNION folds into one per receipt and folio.
QString ReceiptLines()
{
    // Inner joins throughout: a receipt without lines yields no row. Columns of RT may be used in
    // conditions but not selected, because a value that differs per line would keep the rows apart
    // and list the receipt several times.
    return QStringLiteral(" INNER JOIN InvoiceTransactionXTab RX ON RX.FkInvoice = I.PkInvoice"
                          " INNER JOIN Transactions RT ON RT.TransactionNumber = RX.FkTransaction"
                          " INNER JOIN Folios F ON F.FolioNumber = RT.FolioNumber");
}

QString Period(const QString& AColumn)
{
    // The end is excluded, so a row stamped at midnight belongs to one of two adjoining periods
    // and not to both. For 1 to 3 March the bounds are 1 March 00:00 and 4 March 00:00, and a row
    // at 23:59:59 on the 3rd still counts.
    return QStringLiteral(" %1 >= :DateStart AND %1 < :DateEnd").arg(AColumn);
}

// Lists sale lines by how far they are billed: event 0 for lines on no active receipt of type 1 or
// 2, event 1 for lines on one with a ReceiptFiscal row, event 14 for lines on one without. Event 0
// shuts out the other two; a line on two active receipts, one with the row and one without,
// appears under both 1 and 14.
QString SaleLines(const TJournalSql& ASql, int AEvent, const TJournalFilters& AF)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("T.DateStamp");
    r.Pieces = QStringLiteral("T.Pieces");
    // The sign follows Pieces, whatever sign the stored price has: 50 or -50 with -2 pieces gives
    // -50, and with 2 pieces gives 50.
    r.PriceOverwrite = QStringLiteral(
        "CASE WHEN T.Pieces < 0 THEN -ABS(T.PriceOverwrite) ELSE ABS(T.PriceOverwrite) END");
    r.LineId = QStringLiteral("T.TransactionNumber");
    r.Tax = ASql.TaxAmount(QStringLiteral("T"));
    r.TaxPercent = QStringLiteral("T.VatValue");
    r.TextOverwrite = QStringLiteral("T.TextOverwrite");
    r.WareNumber = QStringLiteral("W.WareNumber");
    r.Waregroup = QStringLiteral("WG.Text");
    r.FolioNumber = QStringLiteral("T.FolioNumber");
    r.CashRegisterMarking = AEvent == 14 ? QStringLiteral("''") : QStringLiteral("CB.CashRegisterMarking");
    r.ReferenceNumber = QStringLiteral("F.ReferenceNumber");
    r.GuestNumber = QStringLiteral("F.GuestNumber");
    // The relation to a cash box is a LEFT JOIN, so a line without one stays with a NULL marking,
    // which Select turns into ''. Folio, hotel, user, ware and ware group are inner joins and drop
    // a line that lacks one of them.
    QString sql = r.Select(ASql, AEvent)
                  + QStringLiteral(" FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                   " INNER JOIN Customer C ON C.CustomerNumber = T.HotelCustomerNumber"
                                   " INNER JOIN Personel P ON P.UserIDNumber = T.UserIDNumber"
                                   " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                   " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                   " LEFT JOIN TransactionsRelation TR ON TR.FK_TransactionNumber = T.TransactionNumber"
                                   " LEFT JOIN CashBox CB ON CB.PK_CashBox = TR.FK_CashBox WHERE")
                  + Period(QStringLiteral("T.DateStamp"))
                  + QStringLiteral(" AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment = 0")
                  + In(QStringLiteral("C.CustomerNumber"), AF.Hotels) + In(QStringLiteral("P.UserIDNumber"), AF.Users)
                  + In(QStringLiteral("W.WareNumber"), AF.Wares)
                  + In(QStringLiteral("WG.WareGroupNumber"), AF.WareGroups)
                  + In(QStringLiteral("T.FK_DepartmentNumber"), AF.Departments);
    // An open fragment: the closing bracket and, for events 1 and 14, the test on RF are added
    // below, inside the EXISTS. ReceiptFiscal is left joined so that its absence can be tested. A
    // cancelled receipt does not count, so lines whose sole receipt was cancelled return to event
    // 0.
    const QString billed = QStringLiteral(
        " SELECT 1 FROM InvoiceTransactionXTab ITX INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice"
        " LEFT JOIN ReceiptFiscal RF ON RF.FkInvoice = I.PkInvoice"
        " WHERE ITX.FkTransaction = T.TransactionNumber AND I.CancelDate IS NULL AND I.ReceiptType IN (1, 2)");
    if (AEvent == 0)
        sql += QStringLiteral(" AND NOT EXISTS (%1)").arg(billed);
    else
        sql += QStringLiteral(" AND EXISTS (%1 AND RF.PkReceiptFiscal IS %2 NULL)")
                   .arg(billed, AEvent == 1 ? QStringLiteral("NOT") : QString());
    return sql;
}

// Receipts (2 without payment, 3 sales, 15 returns and 16 credit notes with a
// fiscal or credit payment, 13 pro-forma), and the events of a return or credit
// note (17) and of a credit sale (18).
QString Receipts(const TJournalSql& ASql, int AEvent, const TJournalFilters& AF, const QString& AFiscalTypes)
{
    const bool sale = AEvent == cbeReceiptSale || AEvent == cbeReturnReceiptSale || AEvent == cbeCreditNoteSale
                      || AEvent == cbeReturnReceipt || AEvent == cbeDeliveryReceipt;
    TJournalRow r;
    r.LineDate = QStringLiteral("I.CreatedDate");
    r.Pieces = QStringLiteral("1");
    r.PriceOverwrite = BalanceReceipt(ASql, false);
    r.LineId = QStringLiteral("I.PkInvoice");
    r.Tax = BalanceReceipt(ASql, true);
    r.TextOverwrite = EventText(AEvent);
    r.OrderByField = QStringLiteral("I.PkInvoice");
    // The fiscal CashId is preferred, and the receipt number stands in when there is no fiscal row
    // or it has no CashId. A pro-forma shows its receipt number.
    r.CashId = AEvent == 13 ? QStringLiteral("I.ReceiptNumber")
                            : QStringLiteral("CASE WHEN RF.CashId IS NULL THEN I.ReceiptNumber ELSE RF.CashId END");
    r.PkInvoice = QStringLiteral("I.PkInvoice");
    r.FolioNumber = QStringLiteral("F.FolioNumber");
    r.CashRegisterMarking = QStringLiteral("RF.CashRegisterMarking");
    r.ManufactIdFCU = QStringLiteral("RF.ManufactIdFCU");
    if (AEvent != 13) {
        r.ReferenceNumber = QStringLiteral("F.ReferenceNumber");
        r.GuestNumber = QStringLiteral("F.GuestNumber");
    }
    r.InvoiceRelated = QStringLiteral("CASE WHEN I.FkInvoiceRelated > 0 THEN I.FkInvoiceRelated END");
    QString lineTest;
    // The test sits on the same line RT that supplies the folio. A receipt spread over two folios
    // is therefore listed just for the folios that hold a payment line of these types.
    if (sale)
        lineTest = QStringLiteral(" AND RT.ShowOnBillFlag = 1 AND RT.Payment IN (%1)").arg(AFiscalTypes)
                   + (AF.Wares.isEmpty() && AF.WareGroups.isEmpty()
                          ? QString()
                          : QStringLiteral(
                                " AND EXISTS (SELECT 1 FROM Ware RW INNER JOIN WareGroups RWG"
                                " ON RWG.WareGroupNumber = RW.WareGroupNumber WHERE RW.WareNumber = RT.WareNumber")
                                + In(QStringLiteral("RW.WareNumber"), AF.Wares)
                                + In(QStringLiteral("RWG.WareGroupNumber"), AF.WareGroups) + QStringLiteral(")"));
    QString sql = r.Select(ASql, AEvent) + QStringLiteral(" FROM Invoice I") + ReceiptLines()
                  + QStringLiteral(" INNER JOIN Personel P ON P.UserIDNumber = I.FkStaff"
                                   " LEFT JOIN Customer C ON C.CustomerNumber = I.FkCustomerHotel"
                                   " LEFT JOIN ReceiptFiscal RF ON RF.FkInvoice = I.PkInvoice WHERE")
                  + Period(QStringLiteral("I.CreatedDate")) + lineTest
                  + In(QStringLiteral("I.FkCustomerHotel"), AF.Hotels)
                  + In(QStringLiteral("I.FkDepartment"), AF.Departments) + In(QStringLiteral("I.FkStaff"), AF.Users);
    // NOT EXISTS runs over the whole receipt rather than one folio, so a single payment line
    // anywhere, or a line of a ware of Type 4, takes the receipt out of event 2.
    if (AEvent == 2)
        sql += QStringLiteral(" AND I.ReceiptType = 1 AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab ITX1"
                              " INNER JOIN Transactions T1 ON T1.TransactionNumber = ITX1.FkTransaction"
                              " INNER JOIN Ware W1 ON W1.WareNumber = T1.WareNumber"
                              " WHERE ITX1.FkInvoice = I.PkInvoice AND (T1.Payment > 0 OR W1.Type = 4))");
    else if (sale)
        // A receipt voided or cancelled is no sale: its event names it.
        sql += QStringLiteral(" AND I.ReceiptType > 0 AND I.CancelDate IS NULL");
    else
        sql += QStringLiteral(" AND I.ReceiptType = 0");
    // A credit note names the bill it cancels; a return pays out.
    const QString creditNote = QStringLiteral("COALESCE(I.FkInvoiceRelated, 0) > 0");
    // COALESCE matters for the negated tests: where the total is NULL, NOT (NULL > 0) is unknown
    // and the row would vanish. With 0 instead the receipt counts as no return and stays a sale.
    const QString isReturn = QStringLiteral("COALESCE(%1, 0) > 0")
                                 .arg(TEndOfDaySql::FiscalTotal(QStringLiteral("I.PkInvoice"), {}));
    // A related receipt outranks the direction, which keeps 3, 15 and 16 apart. FkInvoiceRelated 7
    // with a fiscal total of 100 is 16; related 0 with 100 is 15; related 0 with -100 or 0 is 3.
    // Event 17 repeats what 15 and 16 list, and 18 repeats those of the three that hold a ledger,
    // transfer or account receivable line, so one receipt can stand in the journal under several
    // numbers.
    if (AEvent == cbeReceiptSale)
        sql += QStringLiteral(" AND NOT %1 AND NOT %2").arg(creditNote, isReturn);
    else if (AEvent == cbeReturnReceiptSale)
        sql += QStringLiteral(" AND NOT %1 AND %2").arg(creditNote, isReturn);
    else if (AEvent == cbeCreditNoteSale)
        sql += QStringLiteral(" AND %1").arg(creditNote);
    else if (AEvent == cbeReturnReceipt)
        sql += QStringLiteral(" AND (%1 OR %2)").arg(creditNote, isReturn);
    else if (AEvent == cbeDeliveryReceipt)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM InvoiceTransactionXTab DX INNER JOIN Transactions DT"
                              " ON DT.TransactionNumber = DX.FkTransaction WHERE DX.FkInvoice = I.PkInvoice"
                              " AND DT.ShowOnBillFlag = 1 AND DT.MovedDeleted = 0 AND DT.Payment IN (%1, %2, %3))")
                   .arg(int(ptLedger))
                   .arg(int(ptTransfer))
                   .arg(int(ptAccountReceivable));
    return sql;
}

// Changes of the audit trail: the change AT and its column d.
QString AuditFrom(const QString& ATable, const QString& AColumnTest)
{
    // Gives a row per matching column of a change, so a change that touches two such columns
    // yields two. Both arguments go into the SQL as they are; the callers pass constants. AT and d
    // are the aliases the blocks build on.
    return QStringLiteral(" FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                          " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id AND AT.Table_Name = '%1'"
                          " AND %2")
        .arg(ATable, AColumnTest);
}

// Drawer openings (4) and petty cash changes (5).
QString CashBoxChanges(const TJournalSql& ASql, int AEvent, const TJournalFilters& AF)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("AT.Modified_Date");
    // The amount after the change, not the difference: a change from 500 to 650 shows 650. A
    // drawer opening keeps the NULL default.
    if (AEvent == 5)
        r.PriceOverwrite = QStringLiteral("d.New_Value");
    r.LineId = QStringLiteral("d.Audit_Log_Data_Id");
    r.TextOverwrite = EventText(AEvent);
    r.CashRegisterMarking = QStringLiteral("CashBox.CashRegisterMarking");
    return r.Select(ASql, AEvent)
           + AuditFrom(QStringLiteral("CashBox"), AEvent == 4 ? QStringLiteral("d.Col_Name = 'OpenCount'")
                                                              : QStringLiteral("d.Col_Name = 'Amount'"))
           + QStringLiteral(" INNER JOIN CashBox ON CashBox.PK_CashBox = AT.FK_CashBox"
                            " INNER JOIN Customer C ON C.CustomerNumber = CashBox.FK_CustomerHotel"
                            " INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber WHERE")
           + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("CashBox.FK_CustomerHotel"), AF.Hotels)
           + In(QStringLiteral("P.UserIDNumber"), AF.Users);
}

// Ware price changes (6): the old price, the new one as Tax.
QString WarePrices(const TJournalSql& ASql, const TJournalFilters& AF)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("AT.Modified_Date");
    r.PriceOverwrite = QStringLiteral("COALESCE(%1, 0)").arg(ASql.Money(QStringLiteral("d.Old_Value")));
    r.Tax = QStringLiteral("COALESCE(%1, 0)").arg(ASql.Money(QStringLiteral("d.New_Value")));
    r.LineId = QStringLiteral("d.Audit_Log_Data_Id");
    r.TextOverwrite = QStringLiteral("W.WareName");
    r.WareNumber = QStringLiteral("W.WareNumber");
    r.Waregroup = QStringLiteral("WG.Text");
    // The sort numbers are put in columns the journal orders by: FolioNumber carries the ware
    // group's and OrderByField the ware's, so changes of one moment follow group, then ware.
    r.OrderByField = QStringLiteral("W.SortNumber");
    r.CashId = QStringLiteral("W.SortNumber");
    r.FolioNumber = QStringLiteral("WG.SortNumber");
    r.CashRegisterMarking = QStringLiteral("cb.CashRegisterMarking");
    // This block joins no Customer, so the defaults on C have to be replaced.
    r.CustomerNumber = QStringLiteral("NULL");
    r.HotelName = QStringLiteral("NULL");
    // Key1 of the change names the ware. Name, group and sort numbers come from the present Ware
    // row, so a ware renamed later shows its new name, and the inner join drops a change whose
    // ware is gone.
    QString sql = r.Select(ASql, 6) + AuditFrom(QStringLiteral("Ware"), QStringLiteral("d.Col_Name = 'Price'"))
                  + QStringLiteral(" INNER JOIN Ware W ON %1 = W.WareNumber"
                                   " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                   " INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
                                   " LEFT JOIN CashBox cb ON cb.PK_CashBox = AT.FK_CashBox WHERE")
                        .arg(ASql.Int(QStringLiteral("d.Key1")))
                  + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("P.UserIDNumber"), AF.Users)
                  + In(QStringLiteral("W.WareNumber"), AF.Wares)
                  + In(QStringLiteral("WG.WareGroupNumber"), AF.WareGroups);
    if (!AF.Hotels.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM WareDepartmentsXtab WD"
                              " INNER JOIN Departments DP ON DP.PK_Department = WD.FK_Department"
                              " INNER JOIN Customer HC ON HC.HotelNumber = DP.HotelNumber"
                              " WHERE WD.WareNumber = W.WareNumber AND HC.CustomerNumber IN (%1))")
                   .arg(AF.Hotels);
    return sql;
}

// Product price changes (7).
QString ProductPrices(const TJournalSql& ASql, const TJournalFilters& AF)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("AT.Modified_Date");
    r.PriceOverwrite = QStringLiteral("COALESCE(%1, 0)").arg(ASql.Money(QStringLiteral("d.Old_Value")));
    r.Tax = QStringLiteral("COALESCE(%1, 0)").arg(ASql.Money(QStringLiteral("d.New_Value")));
    r.LineId = QStringLiteral("d.Audit_Log_Data_Id");
    r.TextOverwrite = QStringLiteral("RT.Type");
    r.Waregroup = QStringLiteral("PR.ProductName");
    r.FolioNumber = QStringLiteral("PP.DateStamp");
    r.CashRegisterMarking = QStringLiteral("cb.CashRegisterMarking");
    r.CustomerNumber = QStringLiteral("NULL");
    r.HotelName = QStringLiteral("NULL");
    // Three keys find the price row: Key1 the product, Key2 the DateStamp, Key3 the room type. The
    // inner join drops a change whose price row no longer exists. LIKE takes in any column with
    // Price in its name, so one change of two such columns gives two rows, told apart by LineId.
    QString sql = r.Select(ASql, 7)
                  + AuditFrom(QStringLiteral("ProductPrice"), QStringLiteral("d.Col_Name LIKE '%Price%'"))
                  + QStringLiteral(" INNER JOIN ProductPrice PP ON PP.ProductNumber = %1 AND PP.DateStamp = d.Key2"
                                   " AND PP.RoomtypeNumber = %2"
                                   " INNER JOIN Products PR ON PR.ProductNumber = PP.ProductNumber"
                                   " LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = PP.RoomtypeNumber"
                                   " INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
                                   " LEFT JOIN CashBox cb ON cb.PK_CashBox = AT.FK_CashBox WHERE")
                        .arg(ASql.Int(QStringLiteral("d.Key1")), ASql.Int(QStringLiteral("d.Key3")))
                  + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("P.UserIDNumber"), AF.Users);
    if (!AF.Hotels.isEmpty())
        sql += QStringLiteral(" AND PR.ProductNumber IN (SELECT PH.ProductNumber FROM ProductHotelXtab PH"
                              " WHERE PH.HotelCustomerNumber IN (%1))")
                   .arg(AF.Hotels);
    return sql;
}

// X (9) and Z (8) report prints.
QString ReportPrints(const TJournalSql& ASql, int AEvent, const TJournalFilters& AF)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("AT.Modified_Date");
    r.LineId = QStringLiteral("d.Audit_Log_Data_Id");
    r.TextOverwrite = EventText(AEvent);
    // A print draws the number its series held before: the report's number, by
    // which the stored X or Z report is found.
    r.OrderByField = ASql.Int(QStringLiteral("d.Old_Value"));
    r.CashId = r.OrderByField;
    r.CashRegisterMarking = QStringLiteral("CashBox.CashRegisterMarking");
    // The two series differ just in Key1, one for Z prints and one for X prints. A print without a
    // cash box stays in the journal, but a hotel filter removes it, since its C.CustomerNumber is
    // NULL.
    return r.Select(ASql, AEvent)
           + AuditFrom(QStringLiteral("IdentityFields"),
                       QStringLiteral("d.Col_Name = 'IdentityField' AND d.Key1 = '%1'")
                           .arg(AEvent == 8 ? QStringLiteral("CASHBOXREPORTPRINTIDENTITY")
                                            : QStringLiteral("CASHBOXXREPORTPRINTIDENTITY")))
           + QStringLiteral(" INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
                            " LEFT JOIN CashBox ON CashBox.PK_CashBox = AT.FK_CashBox"
                            " LEFT JOIN Customer C ON C.CustomerNumber = CashBox.FK_CustomerHotel WHERE")
           + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("C.CustomerNumber"), AF.Hotels)
           + In(QStringLiteral("P.UserIDNumber"), AF.Users);
}

// Z report copies (10): the copy's change linked to the copied print's.
QString ReportCopies(const TJournalSql& ASql, const TJournalFilters& AF)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("AT.Modified_Date");
    // The id is that of the copy's own row d2, so two copies of report 41 stay two lines while
    // both show 41 from the print's row d.
    r.LineId = QStringLiteral("d2.Audit_Log_Data_Id");
    r.TextOverwrite = EventText(10);
    r.OrderByField = ASql.Int(QStringLiteral("d.Old_Value"));
    r.CashId = r.OrderByField;
    r.CashRegisterMarking = QStringLiteral("CashBox.CashRegisterMarking");
    // The copy is found first, as AT and d2, and the link table leads from it (Id2) to the copied
    // print (Id1). Time, user and cash box are therefore the copy's. A copy without a link is
    // dropped by the inner join.
    return r.Select(ASql, 10)
           + QStringLiteral(
               " FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d2"
               " ON d2.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
               " AND AT.Table_Name = 'IdentityFields' AND d2.Col_Name = 'IdentityField'"
               " AND d2.Key1 = 'CASHBOXREPORTPRINTCOPYIDENTITY'"
               " INNER JOIN Audit_Log_TransactionAudit_Log_TransactionXTab LX"
               " ON LX.FKAudit_Log_Transaction_Id2 = AT.Audit_Log_Transaction_Id"
               " INNER JOIN Audit_Log_Data d ON d.Audit_Log_Transaction_Id = LX.FKAudit_Log_Transaction_Id1"
               " AND d.Col_Name = 'IdentityField' AND d.Key1 = 'CASHBOXREPORTPRINTIDENTITY'"
               " INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
               " LEFT JOIN CashBox ON CashBox.PK_CashBox = AT.FK_CashBox"
               " LEFT JOIN Customer C ON C.CustomerNumber = CashBox.FK_CustomerHotel WHERE")
           + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("C.CustomerNumber"), AF.Hotels)
           + In(QStringLiteral("P.UserIDNumber"), AF.Users);
}

// Receipt copies (12): receipts with a fiscal payment whose copy was printed.
QString ReceiptCopies(const TJournalSql& ASql, const TJournalFilters& AF, const QString& AFiscalTypes)
{
    TJournalRow r;
    r.LineDate = QStringLiteral("AT.Modified_Date");
    r.Pieces = QStringLiteral("1");
    r.PriceOverwrite = BalanceReceipt(ASql, false);
    // With the audit row's id, two copies of one receipt stay two lines under UNION; the receipt's
    // key alone could fold copies of the same moment.
    r.LineId = QStringLiteral("d.Audit_Log_Data_Id");
    r.Tax = BalanceReceipt(ASql, true);
    r.TextOverwrite = EventText(12);
    r.OrderByField = QStringLiteral("I.PkInvoice");
    r.CashId = QStringLiteral("CASE WHEN RF.CashId IS NULL THEN I.ReceiptNumber ELSE RF.CashId END");
    r.PkInvoice = QStringLiteral("I.PkInvoice");
    r.FolioNumber = QStringLiteral("F.FolioNumber");
    r.CashRegisterMarking = QStringLiteral("RF.CashRegisterMarking");
    r.ManufactIdFCU = QStringLiteral("RF.ManufactIdFCU");
    r.ReferenceNumber = QStringLiteral("F.ReferenceNumber");
    r.GuestNumber = QStringLiteral("F.GuestNumber");
    // The payment test joins onto the last ON of ReceiptLines, which for inner joins equals a
    // WHERE condition. It takes the fiscal types without the credit types added for the sale
    // receipts.
    return r.Select(ASql, 12) + AuditFrom(QStringLiteral("Invoice"), QStringLiteral("d.Col_Name = 'CopyPrinted'"))
           + QStringLiteral(" INNER JOIN Invoice I ON I.PkInvoice = %1").arg(ASql.Int(QStringLiteral("d.Key1")))
           + ReceiptLines() + QStringLiteral(" AND RT.Payment IN (%1)").arg(AFiscalTypes)
           + QStringLiteral(" LEFT JOIN Customer C ON C.CustomerNumber = I.FkCustomerHotel"
                            " LEFT JOIN ReceiptFiscal RF ON RF.FkInvoice = I.PkInvoice"
                            " INNER JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber WHERE")
           + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("I.FkCustomerHotel"), AF.Hotels)
           + In(QStringLiteral("P.UserIDNumber"), AF.Users);
}

// The events the till wrote where they happened (19 and up), each its own number.
QString TillEvents(const TJournalSql& ASql, const TJournalFilters& AF)
{
    TJournalRow r;
    r.Cbe = QStringLiteral("d.New_Value");
    r.LineDate = QStringLiteral("AT.Modified_Date");
    r.LineId = QStringLiteral("d.Audit_Log_Data_Id");
    // Events of one moment in the order they were written.
    r.OrderByField = r.LineId;
    r.TextOverwrite = QStringLiteral("d.Key2");
    // TCashBoxEventFX::Write stores an empty key for an event without a receipt or folio. The CASE
    // gives NULL there and keeps the empty text away from the number conversion.
    r.PkInvoice = QStringLiteral("CASE WHEN d.Key1 <> '' THEN %1 END").arg(ASql.Int(QStringLiteral("d.Key1")));
    r.FolioNumber = QStringLiteral("CASE WHEN d.Key3 <> '' THEN d.Key3 END");
    r.CashRegisterMarking = QStringLiteral("CashBox.CashRegisterMarking");
    // The 0 is ignored because Cbe is set. Personel is left joined and the user filter tests AT,
    // so an event whose user number has no Personel row is still listed. The table name comes from
    // the writing class, which keeps both sides on the same one.
    return r.Select(ASql, 0) + AuditFrom(TCashBoxEventFX::TableName, QStringLiteral("d.Col_Name = 'Event'"))
           + QStringLiteral(" LEFT JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
                            " LEFT JOIN CashBox ON CashBox.PK_CashBox = AT.FK_CashBox"
                            " LEFT JOIN Customer C ON C.CustomerNumber = CashBox.FK_CustomerHotel WHERE")
           + Period(QStringLiteral("AT.Modified_Date")) + In(QStringLiteral("C.CustomerNumber"), AF.Hotels)
           + In(QStringLiteral("AT.FK_UserIdNumber"), AF.Users);
}

} // namespace

// Builds the statement, its order and its parameters, but does not open it. A filter reaches a
// block as far as the block tests it: the drawer, petty cash and report blocks, for example, look
// at hotels and users and ignore departments and wares.
void TCashBoxFX::SelectForJournalReport(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumberCSV,
                                        const QString& ADepartmentCSV, const QString& AUserIdNumberCSV,
                                        const QString& AWareGroupCSV, const QString& AWareCSV,
                                        TReportGroupType AGroupType, bool AEJournalFile)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const TJournalSql sql(Dialect());
    // Filled by position and all of one type, so the compiler would not notice two lists swapped;
    // the order has to match TJournalFilters.
    const TJournalFilters filters{EndOfDayNumbers(AHotelNumberCSV), EndOfDayNumbers(ADepartmentCSV),
                                  EndOfDayNumbers(AUserIdNumberCSV), EndOfDayNumbers(AWareGroupCSV),
                                  EndOfDayNumbers(AWareCSV)};
    // Without fiscal payment types no receipt holds a fiscal payment.
    const QString fiscalTypes = TEndOfDaySql::FiscalTypes();
    // UNION, not UNION ALL, has to join these: the receipt blocks return a row per receipt line
    // and rely on equal rows being folded.
    QStringList blocks;
    if (!AEJournalFile)
        blocks << SaleLines(sql, 0, filters) << SaleLines(sql, 1, filters) << SaleLines(sql, 14, filters);
    // A receipt charged to a room, the ledger or an invoice is a sale receipt of
    // the journal too, though no money was taken for it.
    const QString saleTypes =
        fiscalTypes + QStringLiteral(",%1,%2,%3").arg(int(ptLedger)).arg(int(ptTransfer)).arg(int(ptAccountReceivable));
    blocks << Receipts(sql, 2, filters, fiscalTypes) << Receipts(sql, 3, filters, saleTypes)
           << Receipts(sql, cbeReturnReceiptSale, filters, saleTypes)
           << Receipts(sql, cbeCreditNoteSale, filters, saleTypes)
           << Receipts(sql, cbeReturnReceipt, filters, saleTypes)
           << Receipts(sql, cbeDeliveryReceipt, filters, saleTypes) << TillEvents(sql, filters)
           << CashBoxChanges(sql, 4, filters) << CashBoxChanges(sql, 5, filters) << WarePrices(sql, filters)
           << ProductPrices(sql, filters) << ReportPrints(sql, 8, filters) << ReportPrints(sql, 9, filters)
           << ReportCopies(sql, filters) << Receipts(sql, 13, filters, fiscalTypes)
           << ReceiptCopies(sql, filters, fiscalTypes);
    // The receipt copies of the older bill table (event 11) are gone with that
    // table: no block.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForJournalReport"),
                    QStringLiteral("SELECT J.* FROM (") + blocks.join(QStringLiteral(" UNION "))
                        + QStringLiteral(") J"));
    // Empty values sort first on both engines; the last keys make the order total.
    const auto key = [](const QString& AColumn) {
        // The first term is 0 for NULL and 1 otherwise, so the place of NULLs does not rest on an
        // engine's default. Both terms form one list entry and move together.
        return QStringLiteral("CASE WHEN J.%1 IS NULL THEN 0 ELSE 1 END, J.%1").arg(AColumn);
    };
    // CRM_OrderBy has to stay last here, since the grouping by cash box below picks it by
    // position.
    QStringList order{key(QStringLiteral("LineDate")),      key(QStringLiteral("FolioNumber")),
                      key(QStringLiteral("OrderByField")),  key(QStringLiteral("Waregroup")),
                      key(QStringLiteral("TextOverwrite")), key(QStringLiteral("CRM_OrderBy"))};
    // Moved to the front, the marking groups the journal by cash box, with time order inside each.
    // This must run before CBE and LineId are appended, or LineId would be moved instead.
    if (AGroupType == rgtCashBox)
        order.move(order.size() - 1, 0);
    order << QStringLiteral("J.CBE") << QStringLiteral("J.LineId");
    SetOrderBySQL(QStringLiteral("ORDER BY ") + order.join(QStringLiteral(", ")));
    // The period: from the first day's start to the start of the day after the last.
    Params().Set(QStringLiteral("DateStart"), Dialect().DateTimeParam(AFromDate.startOfDay()));
    Params().Set(QStringLiteral("DateEnd"), Dialect().DateTimeParam(AToDate.addDays(1).startOfDay()));
    // These are the events whose blocks call EventText; the others take their text from the row.
    // mid(1) drops the colon, so :EventText3 is bound as EventText3.
    for (int event : {2, 3, 4, 5, 8, 9, 10, 12, 13, 15, 16, 17, 18})
        Params().Set(EventText(event).mid(1), GetCashBoxEventText(event));
}

} // namespace vendrix
