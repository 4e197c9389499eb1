/*
 * Builds the rows a kitchen ticket is printed from and registers the stored procedure that returns
 * them. kColumns drives the whole path: it supplies the SELECT list, the fields of the result set
 * and the type each value is converted to, so the three agree by position. KitchenOutput chooses
 * between two statements, one for a folio's unprinted lines and one for an online order, then
 * copies the query into the result row by row. Both statements share the same joins and sort
 * order.
 */
#include "restaurant/procedures/KitchenProcedures.h"

#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "restaurant/procedures/TablesProcedures.h"

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GetKitchen4Output");

struct TOutputColumn {
    const char* Name;
    TFieldType Type;
    // SQL over the aliases T, ST, KS, F, RR, Hall and WPX. Both statements must define these,
    // because the same list is spliced into each.
    const char* Value;
};

// The order matters, since values are read back by index. The RoomNumber subselect uses MIN so
// that a guest with several room lines still yields one value, and null with none.
const TOutputColumn kColumns[] = {
    {"Copy", ftBoolean, "0"},
    {"KitchenStatementNumber", ftInteger, "KS.KitchenStatementNumber"},
    {"KitchenNoteNumber", ftInteger, "KS.KitchenNoteNumber"},
    {"StatementNote", ftString, "KS.Note"},
    {"Note", ftString, "ST.Note"},
    {"Changed", ftBoolean, "COALESCE(ST.Changed, 0)"},
    {"TextOverwrite", ftString, "T.TextOverwrite"},
    {"Pieces", ftInteger, "T.Pieces"},
    {"PriceOverwrite", ftFloat, "T.PriceOverwrite"},
    {"MovedDeleted", ftBoolean, "T.MovedDeleted"},
    {"MovedFolioNr", ftInteger, "COALESCE(T.MovedFolioNr, 0)"},
    {"UserCode", ftString, "RR.USERID"},
    {"HallNumber", ftInteger, "Hall.ConferenceRoomNumber"},
    {"TableNumber", ftInteger, "Hall.Number"},
    {"ChairNumber", ftInteger, "Hall.ChairNumber"},
    {"TablePax", ftInteger, "0"},
    {"RoomNumber", ftInteger,
     "(SELECT MIN(RL.RoomNumber) FROM ReservationRoomLineXTab RLX INNER JOIN ReservationRoomLine RL"
     " ON RL.LINENUMBER = RLX.LINENUMBER WHERE RLX.ReferenceNumber = F.ReferenceNumber"
     " AND RLX.GuestNumber = F.GuestNumber)"},
    {"MovedTableNumber", ftInteger, "0"},
    {"TableType", ftInteger, "0"},
    {"PrinterNumber", ftInteger, "WPX.PrinterNumber"},
    {"TransactionNumber", ftInteger, "T.TransactionNumber"},
};

} // namespace

namespace {

QString OutputColumnsSQL()
{
    QStringList values;
    for (const TOutputColumn& column : kColumns)
        values << QStringLiteral("%1 AS %2").arg(QLatin1String(column.Value), QLatin1String(column.Name));
    return values.join(QStringLiteral(", "));
}

// Where a line's printer, folio and table or reservation come from. A table
// without chairs stores no chair number, its folio's link 0.
const QString kLinePlaces = QStringLiteral(
    " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
    " INNER JOIN WarePrinterXtab WPX ON WPX.WareNumber = W.WareNumber"
    " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " LEFT JOIN FolioRestResTableChairsXTab FRTCX ON FRTCX.FolioNumber = F.FolioNumber"
    " LEFT JOIN ConferenceRooms Hall ON Hall.ConferenceRoomNumber = FRTCX.TableNumber"
    " AND COALESCE(Hall.ChairNumber, 0) = COALESCE(FRTCX.ChairNumber, 0)"
    " LEFT JOIN Reservations RR ON RR.ReferenceNumber = F.ReferenceNumber"
    " AND RR.GuestNumber = F.GuestNumber");

// Printer comes first, so the rows for one printer lie together in the result.
const QString kLineOrder = QStringLiteral(
    " ORDER BY WPX.PrinterNumber, KS.KitchenStatementNumber, T.TransactionNumber");

} // namespace

// ANotes goes into the SQL as text, so it must already be a checked number list, as KitchenOutput
// makes it. "3,5" adds W.FkKitchenNote IN (3,5); an empty list adds no condition, as IN () is not
// valid SQL. A ware without a row in WarePrinterXtab drops out through the inner join.
QString KitchenOutputStatement(const QString& ANotes)
{
    QString sql = QStringLiteral("/*GetKitchen4Output.Lines*/SELECT ") + OutputColumnsSQL()
                  + QStringLiteral(
                      " FROM TransactionKitchenStatementXTab ST"
                      " INNER JOIN Transactions T ON T.TransactionNumber = ST.TransactionNumber"
                      " INNER JOIN KitchenStatement KS ON KS.KitchenStatementNumber = ST.KitchenStatementNumber")
                  + kLinePlaces
                  + QStringLiteral(" WHERE T.FolioNumber = :Folio AND (ST.Changed IS NULL OR ST.Changed = 1)");
    if (!ANotes.isEmpty())
        sql += QStringLiteral(" AND W.FkKitchenNote IN (%1)").arg(ANotes);
    return sql + kLineOrder;
}

namespace {

// Unlike KitchenOutputStatement this does not filter on ST.Changed, so lines already printed come
// back too. The left joins keep lines without a kitchen statement, whose statement columns are
// then null and whose Changed reads 0.
QString OnlineOrderOutputStatement()
{
    // The order's items are the live lines of the folio the order was posted on,
    // each with its kitchen statement when the kitchen had it already.
    return QStringLiteral("/*GetKitchen4Output.OnlineOrder*/SELECT ") + OutputColumnsSQL()
           + QStringLiteral(
               " FROM OnlineReservationOrder O INNER JOIN Transactions T ON T.FolioNumber = O.FolioNumber"
               " LEFT JOIN TransactionKitchenStatementXTab ST ON ST.TransactionNumber = T.TransactionNumber"
               " LEFT JOIN KitchenStatement KS ON KS.KitchenStatementNumber = ST.KitchenStatementNumber")
           + kLinePlaces
           + QStringLiteral(" WHERE O.ReservationOrderId = :Order AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0")
           + kLineOrder;
}

} // namespace

namespace {

int KitchenOutput(TDbState& AState, TProcParams& AParams)
{
    QList<TFieldDef> fields;
    for (const TOutputColumn& column : kColumns)
        fields << TFieldDef{QLatin1String(column.Name), column.Type, column.Type == ftString ? 400 : 0};
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    // The fields are set before the query runs, so a result without rows still has its columns.
    out.SetFields(fields);
    // Trimmed first, so " O " also counts as the online order mark. That test has to come before
    // CheckedNumberList, since the letter is not a number.
    const QString notes = AParams.ParamByName(QStringLiteral("NoteIdCSV")).AsString().trimmed();
    const int folio = AParams.ParamByName(QStringLiteral("FolioId")).AsInteger();
    TBaseQuery q(&AState);
    // The note list "o" asks for an online order: the folio id is the order's.
    if (notes.compare(QLatin1String("o"), Qt::CaseInsensitive) == 0) {
        q.SetCommand(OnlineOrderOutputStatement());
        q.CommandParams().Set(QStringLiteral("Order"), folio);
    } else {
        q.SetCommand(KitchenOutputStatement(CheckedNumberList(notes, kName, QStringLiteral("NoteIdCSV"), true)));
        q.CommandParams().Set(QStringLiteral("Folio"), folio);
    }
    q.Open();
    const int count = static_cast<int>(std::size(kColumns));
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values << ProcedureValue(q.FieldValue(i), kColumns[i].Type);
        out.LoadRow(values);
    }
    out.First();
    return 0;
}

} // namespace

QStringList KitchenOutputColumns()
{
    QStringList names;
    for (const TOutputColumn& column : kColumns)
        names << QLatin1String(column.Name);
    return names;
}

void RegisterKitchenProcedures()
{
    // The parameter names must match those KitchenOutput asks for by name.
    TStoredProcRegistry::Register(kName,
                                  {TProcParam{QStringLiteral("FolioId"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("ReceiptLayoutId"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("NoteIdCSV"), ftString, ptInput, QString()}},
                                  &KitchenOutput, true);
}

} // namespace vendrix
