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
    const char* Value;
};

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

QString KitchenOutputStatement(const QString& ANotes)
{
    QStringList values;
    for (const TOutputColumn& column : kColumns)
        values << QStringLiteral("%1 AS %2").arg(QLatin1String(column.Value), QLatin1String(column.Name));
    QString sql = QStringLiteral("/*GetKitchen4Output.Lines*/SELECT ") + values.join(QStringLiteral(", "))
                  + QStringLiteral(
                      " FROM TransactionKitchenStatementXTab ST"
                      " INNER JOIN Transactions T ON T.TransactionNumber = ST.TransactionNumber"
                      " INNER JOIN KitchenStatement KS ON KS.KitchenStatementNumber = ST.KitchenStatementNumber"
                      " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                      " INNER JOIN WarePrinterXtab WPX ON WPX.WareNumber = W.WareNumber"
                      " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                      " LEFT JOIN FolioRestResTableChairsXTab FRTCX ON FRTCX.FolioNumber = F.FolioNumber"
                      " LEFT JOIN ConferenceRooms Hall ON Hall.ConferenceRoomNumber = FRTCX.TableNumber"
                      " AND Hall.ChairNumber = FRTCX.ChairNumber"
                      " LEFT JOIN Reservations RR ON RR.ReferenceNumber = F.ReferenceNumber"
                      " AND RR.GuestNumber = F.GuestNumber"
                      " WHERE T.FolioNumber = :Folio AND (ST.Changed IS NULL OR ST.Changed = 1)");
    if (!ANotes.isEmpty())
        sql += QStringLiteral(" AND W.FkKitchenNote IN (%1)").arg(ANotes);
    return sql + QStringLiteral(" ORDER BY WPX.PrinterNumber, KS.KitchenStatementNumber, T.TransactionNumber");
}

namespace {

int KitchenOutput(TDbState& AState, TProcParams& AParams)
{
    QList<TFieldDef> fields;
    for (const TOutputColumn& column : kColumns)
        fields << TFieldDef{QLatin1String(column.Name), column.Type, column.Type == ftString ? 400 : 0};
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    out.SetFields(fields);
    const QString notes = AParams.ParamByName(QStringLiteral("NoteIdCSV")).AsString().trimmed();
    // The online order's items are not kept here: nothing to print for it.
    if (notes.compare(QLatin1String("o"), Qt::CaseInsensitive) == 0)
        return 0;
    const QString numbers = CheckedNumberList(notes, kName, QStringLiteral("NoteIdCSV"), true);
    TBaseQuery q(&AState);
    q.SetCommand(KitchenOutputStatement(numbers));
    q.CommandParams().Set(QStringLiteral("Folio"), AParams.ParamByName(QStringLiteral("FolioId")).AsInteger());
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
    TStoredProcRegistry::Register(kName,
                                  {TProcParam{QStringLiteral("FolioId"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("ReceiptLayoutId"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("NoteIdCSV"), ftString, ptInput, QString()}},
                                  &KitchenOutput, true);
}

} // namespace vendrix
