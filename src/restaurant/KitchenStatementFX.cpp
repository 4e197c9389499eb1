/*
 * Reads and writes the kitchen's notes, statements and line links, and prepares the rows a kitchen
 * print is made from. A folio's lines are loaded through one large select into an editable row
 * set; the statement numbers found there, put into StatementList, then limit which statement
 * GetUpdatedStatement may pick. That method only remembers a note change, and ApplyPending writes
 * it later on the state the caller passes. The two Prepare methods fill the same print row set, so
 * the later one replaces the rows of the earlier. The static insert, update and mark methods keep
 * nothing between calls and run on the state they are given.
 */
#include "restaurant/KitchenStatementFX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"
#include "restaurant/RestaurantDay.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>

namespace vendrix {

namespace {

// Column order matters here and in kLatestNote: GetCommonNote reads the note as field 0 and the
// statement number as field 1 from whichever of the two it ran.
const QString kCommonNote = QStringLiteral(
    "/*TKitchenStatementFX.GetCommonNote*/SELECT Note, KitchenStatementNumber FROM KitchenStatement"
    " WHERE KitchenStatementNumber = :Statement");
const QString kLatestNote = QStringLiteral(
    "/*TKitchenStatementFX.SelectLatestNote*/SELECT Note, KitchenStatementNumber FROM KitchenStatement"
    " WHERE FolioNumber = :Folio ORDER BY KitchenStatementNumber DESC LIMIT 1");
// Ascending statement order is what makes the last match in GetUpdatedStatement the newest one.
// Its fields are read there by position: number, note number, note.
const QString kByFolio = QStringLiteral(
    "/*TKitchenStatementFX.SelectByFolio*/SELECT KS.KitchenStatementNumber, KS.KitchenNoteNumber, KS.Note"
    " FROM KitchenStatement KS WHERE KS.FolioNumber = :Folio ORDER BY KS.KitchenStatementNumber");
const QString kUpdateNote = QStringLiteral(
    "/*TKitchenStatementFX.ApplyPending*/UPDATE KitchenStatement SET Note = :Note,"
    " KitchenNoteNumber = :NoteNumber WHERE KitchenStatementNumber = :Statement");
const QString kStatementPrinted = QStringLiteral(
    "/*TKitchenStatementFX.MarkStatementPrinted*/UPDATE KitchenStatement SET Printed = :Printed"
    " WHERE KitchenStatementNumber = :Statement");
const QString kInsertLink = QStringLiteral(
    "/*TKitchenStatementContentFX.InsertLink*/INSERT INTO TransactionKitchenStatementXTab (TransactionNumber,"
    " KitchenStatementNumber, Note, Changed) VALUES (:Transaction, :Statement, :Note, :Changed)");
// Keyed by the transaction alone, so a line that goes out again has its link pointed at the new
// statement instead of gaining a second row.
const QString kUpdateLink = QStringLiteral(
    "/*TKitchenStatementContentFX.UpdateLink*/UPDATE TransactionKitchenStatementXTab SET KitchenStatementNumber ="
    " :Statement, Note = :Note, Changed = :Changed WHERE TransactionNumber = :Transaction");
const QString kLinkExists = QStringLiteral(
    "/*TKitchenStatementContentFX.LinkExists*/SELECT COUNT(*) FROM TransactionKitchenStatementXTab"
    " WHERE TransactionNumber = :Transaction");
const QString kLinePrinted = QStringLiteral(
    "/*TKitchenStatementContentFX.MarkLinePrinted*/UPDATE TransactionKitchenStatementXTab SET Changed = :Changed"
    " WHERE TransactionNumber = :Transaction");
// The statement of a print without lines, in the layout of GetKitchen4Output's
// rows (KitchenOutputColumns) without PrinterNumber and TransactionNumber.
const QString kPrintStatementOnly = QStringLiteral(
    "/*TKitchenStatementFX.SelectForPrintStatementOnly*/SELECT 0 AS Copy, KS.KitchenStatementNumber,"
    " KS.KitchenNoteNumber, KS.Note AS StatementNote, '' AS Note, 0 AS Changed, '' AS TextOverwrite, 0 AS Pieces,"
    " 0 AS PriceOverwrite, 0 AS MovedDeleted, 0 AS MovedFolioNr, RR.UserId AS UserCode,"
    " Hall.ConferenceRoomNumber AS HallNumber, Hall.Number AS TableNumber, Hall.ChairNumber, 0 AS TablePax,"
    " (SELECT MIN(RL.RoomNumber) FROM ReservationRoomLineXTab RLX INNER JOIN ReservationRoomLine RL"
    " ON RL.LINENUMBER = RLX.LINENUMBER WHERE RLX.ReferenceNumber = F.ReferenceNumber"
    " AND RLX.GuestNumber = F.GuestNumber) AS RoomNumber, 0 AS MovedTableNumber, 0 AS TableType"
    " FROM KitchenStatement KS INNER JOIN Folios F ON F.FolioNumber = KS.FolioNumber"
    " LEFT JOIN FolioRestResTableChairsXTab FRTCX ON FRTCX.FolioNumber = F.FolioNumber"
    " LEFT JOIN ConferenceRooms Hall ON Hall.ConferenceRoomNumber = FRTCX.TableNumber"
    " AND COALESCE(Hall.ChairNumber, 0) = COALESCE(FRTCX.ChairNumber, 0)"
    " LEFT JOIN Reservations RR ON RR.ReferenceNumber = F.ReferenceNumber AND RR.GuestNumber = F.GuestNumber"
    " WHERE KS.KitchenStatementNumber = :Statement");
const QString kContent = QStringLiteral(
    "/*TKitchenStatementContentFX.SelectAllContent*/SELECT DISTINCT T.TransactionNumber AS TransactionNr,"
    " T.GlobalTransactionNumber AS GTN, T.TextOverwrite, T.Pieces, W.FkKitchenNote, Staff.UserIDCode,"
    " ST.TransactionNumber, ST.KitchenStatementNumber, ST.Note, ST.Changed, KN.SortNumber"
    " FROM Transactions T INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
    " INNER JOIN WarePrinterXtab WPX ON WPX.WareNumber = W.WareNumber"
    " LEFT JOIN Personel Staff ON Staff.UserIDNumber = T.UserIDNumber"
    " LEFT JOIN TransactionKitchenStatementXTab ST ON ST.TransactionNumber = T.TransactionNumber"
    " LEFT JOIN KitchenNote KN ON KN.KitchenNoteNumber = W.FkKitchenNote AND KN.Type = 1"
    " WHERE T.FolioNumber = :Folio AND T.ShowOnBillFlag = 1 AND T.DateStamp >= :CutOff"
    " AND ((T.MovedDeleted = 0 AND (:Moved = 1 OR T.MovedFolioNr IS NULL))"
    " OR (T.MovedDeleted = 1 AND ST.KitchenStatementNumber IS NOT NULL))"
    " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab IX INNER JOIN Invoice I ON I.PkInvoice = IX.FkInvoice"
    " WHERE IX.FkTransaction = T.TransactionNumber AND I.CancelDate IS NULL)"
    " ORDER BY KN.SortNumber, T.TransactionNumber");

// A Boolean column is a small integer on every engine: null, 0 or 1.
QVariant Flag(const QVariant& AValue)
{
    // Null has to survive as null, since in a link it means not printed yet, which differs from 0
    // for printed. Other values become 0 or 1.
    return AValue.isNull() || !AValue.isValid() ? QVariant() : QVariant(AValue.toBool() ? 1 : 0);
}

// Runs one writing statement on AState with its values bound by name. It returns nothing, so an
// update that meets no row goes unnoticed by the caller.
void Exec(TDbState* AState, const QString& ASql, const std::initializer_list<std::pair<const char*, QVariant>>& AValues)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    for (const auto& [name, value] : AValues)
        q.CommandParams().Set(QLatin1String(name), value);
    q.ExecSQL();
}

// The rows of an opened query as an editable set of their own.
void CopyRows(TBaseQuery& AQuery, TRowSet& ARows)
{
    // A filter left from an earlier use would hide some of the newly loaded rows, so it goes
    // before the set is closed and refilled.
    ARows.SetFiltered(false);
    ARows.SetFilter({});
    ARows.Close();
    QList<TFieldDef> fields;
    for (int i = 0; i < AQuery.FieldCount(); ++i) {
        // The definitions are copied so the flags can be cleared: the target's rows are to be
        // edited in memory, where a read-only or required column of the query would get in the
        // way.
        TFieldDef field = AQuery.FieldDefs(i);
        field.ReadOnly = false;
        field.Required = false;
        fields << field;
    }
    ARows.SetFields(fields);
    // The rows are handed over, not duplicated, so the query's own result is not to be read after
    // this.
    std::vector<TRowSetRow> rows = AQuery.Result().TakeRows();
    ARows.LoadRows(std::move(rows));
    // Without this the loaded rows would count as pending changes of the set.
    ARows.MergeChangeLog();
    ARows.First();
}

} // namespace

// ---- Kitchen notes ---------------------------------------------------------------------

TKitchenNoteFX::TKitchenNoteFX(TDbState* AState) : TBaseKitchenNoteFX(AState, QStringLiteral("TKitchenNoteFX")) {}

// The shared set carries only the columns SelectWithoutBlob names; a caller that needs another
// column of KitchenNote has to run its own query.
TKitchenNoteFX& TKitchenNoteFX::Shared()
{
    return SharedOpenQuery<TKitchenNoteFX>(QStringLiteral("TKitchenNoteFX.Shared"),
                                           [](TKitchenNoteFX& ANotes) { ANotes.SelectWithoutBlob(); });
}

void TKitchenNoteFX::SelectWithoutBlob()
{
    SelectSQL().Clear();
    WhereSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithoutBlob"),
                    QStringLiteral("SELECT KitchenNoteNumber, SortNumber, Type, Text, Init FROM KitchenNote%1")
                        .arg(GetTableHintSQL()));
    // The note number settles the order of notes that share a SortNumber, so the list comes out
    // the same each time.
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, KitchenNoteNumber"));
}

void TKitchenNoteFX::SelectForTableChair()
{
    SelectSQL().Clear();
    WhereSQL().Clear();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForTableChair"),
        QStringLiteral("SELECT H.ConferenceRoomNumber AS TableNumber, H.ChairNumber, KN.Init, KS.Printed, "
                       "KS.KitchenStatementNumber"
                       " FROM Folios F INNER JOIN FolioRestResTableChairsXTab FX ON FX.FolioNumber = F.FolioNumber"
                       " INNER JOIN KitchenStatement KS ON KS.FolioNumber = F.FolioNumber"
                       " LEFT JOIN KitchenNote KN ON KN.KitchenNoteNumber = KS.KitchenNoteNumber"
                       " INNER JOIN ConferenceRooms H ON H.ConferenceRoomNumber = FX.TableNumber AND H.ChairNumber = "
                       "FX.ChairNumber"));
    WhereSQL().Add(QStringLiteral("AND (F.OpenFolio = 1)"));
    // FillKitchenInfoByTableChair takes the first row that matches a table and chair, so the
    // newest print must come first. Two statements printed at the same moment are ranked by the
    // higher number.
    SetOrderBySQL(QStringLiteral("ORDER BY KS.Printed DESC, KS.KitchenStatementNumber DESC, H.ConferenceRoomNumber,"
                                 " H.ChairNumber"));
}

// Needs this set to be open with the rows of SelectForTableChair. When it is closed, or the table
// and chair have no row, ADataset keeps the values it had; they are not blanked. The search also
// moves this set's current row.
void TKitchenNoteFX::FillKitchenInfoByTableChair(TRowSet& ADataset, int ATable, int AChair)
{
    if (!Active())
        return;
    TDataSet& rows = ActiveDataset();
    if (!rows.Locate(QStringLiteral("TableNumber;ChairNumber"), {ATable, AChair}))
        return;
    // A row already being edited or inserted is used as it is. The row is not posted here, so the
    // caller decides when the three values are kept.
    if (ADataset.State() == dsBrowse)
        ADataset.Edit();
    ADataset.SetFieldByName(QStringLiteral("LastKitchenNote"), rows.FieldByName(QStringLiteral("Init")));
    ADataset.SetFieldByName(QStringLiteral("LastKitchenStatement"),
                            rows.FieldByName(QStringLiteral("KitchenStatementNumber")));
    ADataset.SetFieldByName(QStringLiteral("LastKitchenTime"), rows.FieldByName(QStringLiteral("Printed")));
}

// ---- The kitchen content ---------------------------------------------------------------

QDateTime KitchenCutOff(const QDateTime& AWhen, const QString& ADayStart)
{
    // A day start that does not read as HH:mm counts as midnight.
    const QTime start = QTime::fromString(ADayStart, QStringLiteral("HH:mm"));
    const int seconds = start.isValid() ? start.msecsSinceStartOfDay() / 1000 : 0;
    // D + 1 day + start >= AWhen, that is D >= AWhen - 1 day - start, rounded up
    // to a whole day.
    const QDateTime earliest = AWhen.addDays(-1).addSecs(-seconds);
    return earliest.time() == QTime(0, 0) ? earliest.date().startOfDay() : earliest.date().addDays(1).startOfDay();
}

TKitchenStatementContentFX::TKitchenStatementContentFX(TDbState* AState)
    : TBaseTransactionKitchenStatementXTabFX(AState, QStringLiteral("TKitchenStatementContentFX"))
{
}

QString TKitchenStatementContentFX::ContentStatement()
{
    return kContent;
}

// Sets the text only. Folio, CutOff and Moved have to be bound before opening, as LoadContent does
// for its own query.
void TKitchenStatementContentFX::SelectAllContent()
{
    SetCommand(kContent);
}

void TKitchenStatementContentFX::LoadContent(TRowSet& ARows, int AFolioNumber, const QDateTime& ADateStamp)
{
    // Both are stored before the query runs, so FolioNumber and DateStamp name the last load
    // attempted, even if it failed. DateStamp is the moment asked for, not the cut-off worked out
    // from it.
    FFolioNumber = AFolioNumber;
    FDateStamp = ADateStamp;
    TBaseQuery q(State());
    q.SetCommand(kContent);
    q.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    // The dialect puts the moment into the form the engine of this connection expects, so the
    // comparison with DateStamp holds on each of them.
    q.CommandParams().Set(QStringLiteral("CutOff"),
                          q.StateDialect().DateTimeParam(KitchenCutOff(ADateStamp, RestaurantDayStart())));
    q.CommandParams().Set(QStringLiteral("Moved"),
                          THotelSetupTX::SettingBool(hsKitchenPrintMovedTransAction, 0) ? 1 : 0);
    q.Open();
    CopyRows(q, ARows);
}

// Walks the whole content and leaves it at its end, so a caller that needs its current row must
// save the position first. A closed content gives an empty list.
void TKitchenStatementContentFX::FillStatementList(TDataSet& AContent, QStringList& AItems)
{
    AItems.clear();
    if (!AContent.Active())
        return;
    for (AContent.First(); !AContent.Eof(); AContent.Next()) {
        // A line that was never sent has a null statement number, which reads as 0 and is skipped
        // below.
        const QString number = QString::number(AContent.FieldByName(QStringLiteral("KitchenStatementNumber")).toInt());
        if (number != QLatin1String("0") && !AItems.contains(number))
            AItems << number;
    }
    // Sorted by value, because as text "10" would come before "9".
    std::sort(AItems.begin(), AItems.end(), [](const QString& A, const QString& B) { return A.toInt() < B.toInt(); });
}

void TKitchenStatementContentFX::InsertLink(TDbState* AState, int ATransactionNumber, int AStatementNumber,
                                            const QString& ANote, const QVariant& AChanged)
{
    Exec(AState, kInsertLink,
         {{"Transaction", ATransactionNumber},
          {"Statement", AStatementNumber},
          {"Note", ANote},
          {"Changed", Flag(AChanged)}});
}

// Changes nothing when the line has no link yet; LinkExists tells a caller whether to insert or
// update.
void TKitchenStatementContentFX::UpdateLink(TDbState* AState, int ATransactionNumber, int AStatementNumber,
                                            const QString& ANote, const QVariant& AChanged)
{
    Exec(AState, kUpdateLink,
         {{"Transaction", ATransactionNumber},
          {"Statement", AStatementNumber},
          {"Note", ANote},
          {"Changed", Flag(AChanged)}});
}

bool TKitchenStatementContentFX::LinkExists(TDbState* AState, int ATransactionNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLinkExists);
    q.CommandParams().Set(QStringLiteral("Transaction"), ATransactionNumber);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

void TKitchenStatementContentFX::MarkLinePrinted(TDbState* AState, int ATransactionNumber)
{
    // Writes 0 and not null: null would put the line back among those not printed yet.
    Exec(AState, kLinePrinted, {{"Transaction", ATransactionNumber}, {"Changed", 0}});
}

// ---- Kitchen statements ----------------------------------------------------------------

TKitchenStatementFX::TKitchenStatementFX(TDbState* AState)
    : TBaseKitchenStatementFX(AState, QStringLiteral("TKitchenStatementFX"))
{
}

// ALId goes in as the statement wanted and comes back as the one found. With 0 and a folio whose
// latest statement is 15, it returns as 15. A number of 1 or more that does not exist gives an
// empty note and 0; the folio is not tried in its place.
QString TKitchenStatementFX::GetCommonNote(int& ALId, int AFolioNumber)
{
    TBaseQuery q;
    if (ALId >= 1) {
        q.SetCommand(kCommonNote);
        q.CommandParams().Set(QStringLiteral("Statement"), ALId);
    } else if (AFolioNumber >= 1) {
        q.SetCommand(kLatestNote);
        q.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    } else {
        ALId = 0;
        return QString();
    }
    q.Open();
    if (q.Eof()) {
        ALId = 0;
        return QString();
    }
    ALId = q.FieldValue(1).toInt();
    return q.FieldValue(0).toString();
}

// StatementList must already hold the numbers of the current content, otherwise no statement
// matches and the result is 0. Nothing is written here: the difference waits in FPending until
// ApplyPending, so the caller can do the write together with its other changes or drop it with
// CancelPending.
int TKitchenStatementFX::GetUpdatedStatement(int AFolioNumber, int ANoteNumber, const QString& ANote)
{
    // Dropped first, so a change left from another folio cannot be written by the next
    // ApplyPending.
    FPending = {};
    TBaseQuery q(State());
    q.SetCommand(kByFolio);
    q.CommandParams().Set(QStringLiteral("Folio"), AFolioNumber);
    q.Open();
    int last = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int number = q.FieldValue(0).toInt();
        if (!StatementList.contains(QString::number(number)))
            continue;
        last = number;
        const int noteNumber = q.FieldValue(1).toInt();
        const QString note = q.FieldValue(2).toString();
        // Each match replaces the verdict of the one before, so only the last statement can end up
        // pending. If 12 differs and 15 agrees, the change noted for 12 is cleared and 15 is
        // returned.
        if (ANote != note || ANoteNumber != noteNumber)
            FPending = {number, ANoteNumber > 0 ? ANoteNumber : noteNumber, ANote, true};
        else
            FPending = {};
    }
    return last;
}

void TKitchenStatementFX::ApplyPending(TDbState* AState)
{
    if (!FPending.Set)
        return;
    Exec(AState, kUpdateNote,
         {{"Note", FPending.Note}, {"NoteNumber", FPending.NoteNumber}, {"Statement", FPending.Statement}});
    // Cleared only after the update went through. If it throws, the change stays pending and can
    // be applied again.
    FPending = {};
}

bool TKitchenStatementFX::PrepareKitchenOutput(int AFolioId, int AReceiptLayoutId, const QString& ANoteIdCSV)
{
    TExtStoredProc proc(QStringLiteral("GetKitchen4Output"));
    proc.ParamByName(QStringLiteral("FolioId")).Value = AFolioId;
    proc.ParamByName(QStringLiteral("ReceiptLayoutId")).Value = AReceiptLayoutId;
    proc.ParamByName(QStringLiteral("NoteIdCSV")).Value = ANoteIdCSV;
    try {
        proc.ExecProc();
    } catch (const std::exception& e) {
        // The database error is passed on under the program's own exception type, with the
        // procedure named, since the bare text may not tell which call failed.
        throw EOrvantaException(proc.ClassName(), QStringLiteral("PrepareKitchenOutput (GetKitchen4Output SP)"),
                                QString::fromUtf8(e.what()));
    }
    // Reached only after the procedure succeeded, so a failed call leaves the rows of the previous
    // preparation in place, while an empty result leaves the set closed.
    FPrintRows.Close();
    const std::shared_ptr<TRowSet>& result = proc.ResultRows();
    if (!result || result->IsEmpty())
        return false;
    // The field list is copied before the rows are taken out of the result. Unlike CopyRows, this
    // keeps the read-only and required flags as delivered.
    QList<TFieldDef> fields;
    for (int i = 0; i < result->FieldCount(); ++i)
        fields << result->FieldDefs(i);
    FPrintRows.SetFields(fields);
    FPrintRows.LoadRows(result->TakeRows());
    FPrintRows.MergeChangeLog();
    FPrintRows.First();
    return true;
}

// The statement is left joined to its table and reservation, so it also prints for a folio that
// has neither; those columns are then null.
bool TKitchenStatementFX::PrepareStatementOutput(int AStatementNumber)
{
    TBaseQuery q(State());
    q.SetCommand(kPrintStatementOnly);
    q.CommandParams().Set(QStringLiteral("Statement"), AStatementNumber);
    q.Open();
    CopyRows(q, FPrintRows);
    return !FPrintRows.IsEmpty();
}

int TKitchenStatementFX::InsertStatement(TDbState* AState, int AFolioNumber, int ANoteNumber, const QString& ANote)
{
    // A separate object does the insert, so the caller's own set, pending note and print rows are
    // untouched.
    TKitchenStatementFX insert(AState);
    insert.Insert();
    insert.Properties().SetFolioNumber(AFolioNumber);
    insert.Properties().SetKitchenNoteNumber(ANoteNumber);
    insert.Properties().SetNote(ANote);
    insert.ExecSQL(false, false);
    qint64 identity = 0;
    // A number of 0 stands for no statement in the other methods, so going on without a real one
    // would link lines to nothing. Throwing lets the caller give up its whole change.
    if (!insert.GetIdentity(identity) || identity <= 0)
        throw EOrvantaException(QStringLiteral("TKitchenStatementFX"), QStringLiteral("InsertStatement"),
                                QStringLiteral("no statement number for folio %1").arg(AFolioNumber));
    return int(identity);
}

// Does not go through Exec, because the time has to be shaped by the dialect of the very query
// that runs it.
void TKitchenStatementFX::MarkStatementPrinted(TDbState* AState, int AStatementNumber, const QDateTime& AWhen)
{
    TBaseQuery q(AState);
    q.SetCommand(kStatementPrinted);
    q.CommandParams().Set(QStringLiteral("Printed"), q.StateDialect().DateTimeParam(AWhen));
    q.CommandParams().Set(QStringLiteral("Statement"), AStatementNumber);
    q.ExecSQL();
}

// Like the next two methods this sets only the text; its parameter, here Folio, has to be bound
// before opening.
void TKitchenStatementFX::SelectByFolio()
{
    SetCommand(kByFolio);
}

void TKitchenStatementFX::SelectForPrintStatementOnly()
{
    SetCommand(kPrintStatementOnly);
}

void TKitchenStatementFX::SelectLatestNote()
{
    SetCommand(kLatestNote);
}

void TKitchenStatementFX::SelectWithStatementList(const QStringList& AStatementNumberList)
{
    SelectSQL().Clear();
    WhereSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithStatementList"),
                    QStringLiteral("SELECT * FROM KitchenStatement%1").arg(GetTableHintSQL()));
    QStringList numbers;
    // The list goes into the text of the statement, so each entry is turned into a number first.
    // Entries "12" and "x" give IN (12, 0).
    for (const QString& entry : AStatementNumberList)
        numbers << QString::number(entry.toInt());
    // An empty list adds no condition, as IN () is not valid SQL; the select then covers all
    // statements.
    if (!numbers.isEmpty())
        WhereSQL().Add(QStringLiteral("AND KitchenStatementNumber IN (%1)").arg(numbers.join(QStringLiteral(", "))));
}

} // namespace vendrix
