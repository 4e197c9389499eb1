/*
 * Carries a folio's kitchen lines from loading through saving to printing. Initialize loads the
 * content, drops what was already sent and copies in the waiter's notes, and PrepareCall then
 * narrows the visible lines by call note. ApplyData writes the links and sets StatementNumber,
 * which PreparePrint needs above 0 before it builds print rows and collects printers. MarkPrinted
 * comes last, because it reads PrinterAnswers, which PreparePrint clears before the print event.
 * The content row set is the shared state: its original values stand for what is stored, its
 * current values for what the run wants.
 */
#include "restaurant/KitchenMX.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "data/sets/DataSetHelpers.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/store/TransactionFX.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QSet>

namespace vendrix {

namespace {

// The kitchen's function among the till's rights.
constexpr int kKitchenFunction = 21;

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, otherwise the translation
// is not found and the source text is shown.
QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TKitchenMX", AText);
}

const QString kTransactionNr = QStringLiteral("TransactionNr");
const QString kGTN = QStringLiteral("GTN");
const QString kNote = QStringLiteral("Note");
const QString kChanged = QStringLiteral("Changed");
const QString kStatement = QStringLiteral("KitchenStatementNumber");
// Holds the transaction number once a line is linked to a statement and reads as 0 before that,
// whereas TransactionNr identifies the line in either case.
const QString kLinkTransaction = QStringLiteral("TransactionNumber");
const QString kFkKitchenNote = QStringLiteral("FkKitchenNote");

// The kitchen right of the user signed in now, read on every question, so a
// user who signs in after another never works with the other's right.
TAccessLevel KitchenAccess()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return alNoAccess;
    return login->HasAccess(afExecVendrix, kKitchenFunction);
}

// An unopened printer list counts as no printers, so callers stop before preparing output.
bool KitchenPrintersExist()
{
    TPrinterFX& printers = TPrinterFX::SharedKitchen();
    return printers.Active() && !printers.IsEmpty();
}

int ReceiptLayout()
{
    return THotelSetupTX::SettingInt(hsReceiptLayoutKitchen, 0);
}

} // namespace

// Statement points at the print rows inside FStatement, so it is valid just as long as this object
// lives.
TKitchenMX::TKitchenMX(TDbState* AState) : FContentQuery(AState), FStatement(AState)
{
    FContentQuery.SelectAllContent();
    Statement = &FStatement.PrintRows();
}

bool TKitchenMX::IsEnabled(int ATableNumber, int AChairNumber, int ASplitFolioNumber)
{
    TLoginSMX* login = GetLoginSMX();
    const bool master = login && login->SignedIn() && login->IsMasterLogin();
    // A master login skips the right check but not the two rules that follow.
    if (!master && KitchenAccess() == alNoAccess)
        return false;
    // With this setting on, a folio needs a table or a chair: table 0 with chair 0 is refused,
    // table 5 with chair 0 goes on to the split check.
    if (THotelSetupTX::SettingBool(hsKitchenPrintTables, 0) && ATableNumber < 1 && AChairNumber < 1)
        return false;
    return ASplitFolioNumber == 0;
}

// Returns whether the run should go on. The Changed flag has three states here: null for a new
// line, true for a changed one and false for one already printed and unchanged.
bool TKitchenMX::Initialize(TTransactionFX& ATransaction, int AFolioNumber, const QDateTime& ADate)
{
    HasCallList = false;
    CallList.clear();
    FContentQuery.LoadContent(FContent, AFolioNumber, ADate);
    const TDataSet& transactions = ATransaction.ActiveDataset();
    if (!FContent.IsEmpty()) {
        // Printed and unchanged lines leave the run unless the waiter chose them
        // again; what stays is new or changed.
        const QSet<int> chosen(SelectedList.begin(), SelectedList.end());
        // Next is skipped after a Delete because the cursor then already stands on the following
        // row; advancing as well would leave that row unchecked.
        FContent.First();
        while (!FContent.Eof()) {
            const QVariant changed = FContent.FieldByName(kChanged);
            if (!changed.isNull() && !changed.toBool()
                && !chosen.contains(FContent.FieldByName(kTransactionNr).toInt()))
                FContent.Delete();
            else
                FContent.Next();
        }
        // Merging makes the deletions part of the baseline. Without it GetModified would report a
        // change before the waiter has done anything.
        FContent.MergeChangeLog();
        TDataSet& lines = const_cast<TDataSet&>(transactions);
        if (lines.Active()) {
            // Chosen lines go first and are forced, so they are marked for sending again even when
            // their note is the same. The pass after it picks up differing notes on the remaining
            // lines and moves the cursor of the folio's transactions to the end.
            for (const int number : SelectedList)
                if (lines.Locate(QStringLiteral("TransactionNumber"), {number}))
                    CopyNote(lines, true);
            for (lines.First(); !lines.Eof(); lines.Next())
                CopyNote(lines, false);
        }
    }
    // An explicit kitchen action keeps the run alive even when there are no lines to send.
    bool result = !SelectedList.isEmpty() || !FContent.IsEmpty() || ActionKi == faKitchen;
    if (!result) {
        DiscardData();
        ActionKi = faClose;
    }
    // Resets the plain note and refreshes the statement list. After DiscardData the content is
    // closed, and the call returns at once.
    PrepareCall(0, QString());
    if (result && OnKitchenBegin) {
        OnKitchenBegin(this);
        // Checked after the handler, which may have changed either action. When just a folio
        // action is set, the run continues on the strength of the dialog setting alone.
        if (ActionKi == faNone && FolioAction != faNone)
            result = result && THotelSetupTX::SettingBool(hsKitchenShowDlg, 0);
    }
    return result;
}

// Brings the note of the transaction under the cursor into the run's line with the same global
// transaction number. Transactions without such a number, or whose line has left the run, are
// passed over.
void TKitchenMX::CopyNote(const TDataSet& ATransactions, bool AForce)
{
    const int gtn = ATransactions.FieldByName(QStringLiteral("GlobalTransactionNumber")).toInt();
    if (gtn <= 0)
        return;
    const int gtnField = FContent.FieldIndex(kGTN);
    int row = -1;
    for (int i = 0; i < FContent.RecordCount(); ++i)
        if (FContent.ValueInRow(i, gtnField).toInt() == gtn) {
            row = i;
            break;
        }
    if (row < 0)
        return;
    FContent.SetRecNo(row);
    // The line's kitchen message as the folio window holds it; a folio without
    // one keeps the note the line was sent with.
    const QString text = ATransactions.FieldExists(QStringLiteral("NoteText"))
                             ? ATransactions.FieldByName(QStringLiteral("NoteText")).toString()
                             : FContent.FieldByName(kNote).toString();
    const bool changed = AForce || FContent.FieldByName(kNote).toString() != text
                         || FContent.FieldByName(kStatement).toInt() == 0;
    if (!changed)
        return;
    FContent.Edit();
    FContent.SetFieldByName(kNote, text);
    // A null flag is left null so that ApplyData still counts the line as new. Unforced note
    // changes need no flag here, since ApplyData detects them by comparing the note with its
    // original value.
    if (AForce && !FContent.IsNull(kChanged))
        FContent.SetFieldByName(kChanged, true);
    FContent.Post();
}

// Works as a toggle for call notes: pressing note 4 appends it and shows its wares, pressing it
// again removes it, and with no call notes left the filter stays off. A note that no ware uses
// merely replaces PlainNoteNumber.
void TKitchenMX::PrepareCall(int AKitchenNoteId, const QString& AKitchenNote)
{
    if (!FContent.Active())
        return;
    // The old filter comes off first, so the emptiness test below sees the whole content and not
    // the lines the previous choice left visible.
    FContent.SetFiltered(false);
    if (TVendrixDataModule::Shared().WareCountGroupByKitchenNote().GetKitchenNoteIdCount(AKitchenNoteId) < 1) {
        PlainNoteNumber = AKitchenNoteId;
    } else {
        HasCallList = true;
        int found = -1;
        for (int i = 0; i < CallList.size(); ++i)
            if (CallList[i].second == AKitchenNoteId)
                found = i;
        if (found < 0)
            CallList.append({AKitchenNote, AKitchenNoteId});
        else
            CallList.removeAt(found);
        if (!FContent.IsEmpty()) {
            QSet<int> calls;
            for (const auto& call : CallList)
                calls.insert(call.second);
            const int field = FContent.FieldIndex(kFkKitchenNote);
            // The set and the field index are captured by value because the row set keeps the
            // filter after this method has returned.
            FContent.SetFilter(
                [calls, field](const QVariantList& AValues) { return calls.contains(AValues.value(field).toInt()); });
            if (!calls.isEmpty())
                FContent.SetFiltered(true);
        }
    }
    TKitchenStatementContentFX::FillStatementList(FContent, FStatement.StatementList);
}

// Takes the highest statement number among the visible lines as the latest one; lines numbered 12,
// 0 and 15 give 15. The walk leaves the content cursor at the end.
QString TKitchenMX::GetLastStatementNote(int& AStatementId)
{
    AStatementId = 0;
    for (FContent.First(); FContent.Active() && !FContent.Eof(); FContent.Next())
        AStatementId = qMax(AStatementId, FContent.FieldByName(kStatement).toInt());
    return TKitchenStatementFX::GetCommonNote(AStatementId, FContentQuery.FolioNumber());
}

// The most recently chosen call note with a positive number wins over the plain note: calls 4 and
// 9 with plain note 2 give 9, and no calls give 2.
int TKitchenMX::StatementNoteNumber() const
{
    for (int i = CallList.size() - 1; i >= 0; --i)
        if (CallList[i].second > 0)
            return CallList[i].second;
    return PlainNoteNumber;
}

// Asks the cheapest signs first: the window's flag, then pending edits in the content, then lines
// that have no link.
bool TKitchenMX::GetModified() const
{
    if (Modified || !FContent.Active())
        return Modified;
    if (FContent.Modified())
        return true;
    // A line without its link yet waits for the run's statement.
    const int link = FContent.FieldIndex(kLinkTransaction);
    for (const TRowSetRow& row : FContent.AllRows())
        if ((!FContent.Filtered() || !FContent.Filter() || FContent.Filter()(row.Current))
            && row.Current.value(link).toInt() == 0)
            return true;
    return false;
}

void TKitchenMX::DiscardData()
{
    Modified = false;
    FStatement.CancelPending();
    // The run's lines go with it; the next run reads them anew.
    if (FContent.Active()) {
        // Pending edits are dropped and the filter is taken off before closing, so the next load
        // does not start with the previous run's call notes applied.
        FContent.CancelUpdates();
        FContent.SetFiltered(false);
        FContent.Close();
    }
}

// Writes the run on the caller's state and leaves in StatementNumber the statement that
// PreparePrint will print. Lines hidden by the call filter are not visited by the walks and so
// stay unwritten.
bool TKitchenMX::ApplyData(TDbState* AState)
{
    if (!GetModified()) {
        // With nothing to write, the current line's statement is taken so that an order already
        // saved can still be printed; 0 makes PreparePrint print nothing.
        StatementNumber = FContent.Active() && !FContent.IsEmpty() ? FContent.FieldByName(kStatement).toInt() : 0;
        return true;
    }
    try {
        StatementNumber = FStatement.GetUpdatedStatement(FContentQuery.FolioNumber(), StatementNoteNumber(), Note);
        bool anyChanged = false;
        bool anyNew = false;
        for (FContent.First(); !FContent.Eof(); FContent.Next()) {
            const QVariant changed = FContent.FieldByName(kChanged);
            if (changed.isNull())
                anyNew = true;
            else if (changed.toBool())
                anyChanged = true;
        }
        // A run that mixes changed and new lines gets a statement of its own. If statement 12 was
        // found but one line has a null flag and another has true, a new one is inserted and
        // replaces 12.
        if (StatementNumber == 0 || (anyChanged && anyNew))
            StatementNumber = TKitchenStatementFX::InsertStatement(AState, FContentQuery.FolioNumber(),
                                                                   StatementNoteNumber(), Note);
        const int statementField = FContent.FieldIndex(kStatement);
        const int noteField = FContent.FieldIndex(kNote);
        const int changedField = FContent.FieldIndex(kChanged);
        const int linkField = FContent.FieldIndex(kLinkTransaction);
        for (FContent.First(); !FContent.Eof(); FContent.Next()) {
            // The link as stored and the line as the run left it.
            const int transaction = FContent.FieldByName(kTransactionNr).toInt();
            const bool stored = FContent.OriginalValue(linkField).toInt() != 0;
            int statement = FContent.OriginalValue(statementField).toInt();
            const int source = FContent.FieldValue(statementField).toInt();
            QString note = FContent.OriginalValue(noteField).toString();
            QVariant changed = FContent.OriginalValue(changedField);
            bool moved = false;
            bool differs = !stored;
            // A line without a statement, or one whose number was altered in the run, goes to
            // StatementNumber. With StatementNumber 15, an untouched line on 12 stays on 12, and a
            // line on 0 goes to 15 without counting as moved.
            if (statement == 0 || statement != source) {
                statement = StatementNumber;
                moved = source != 0 && source != StatementNumber;
                differs = true;
            }
            if (note != FContent.FieldValue(noteField).toString()) {
                note = FContent.FieldValue(noteField).toString();
                // A new note marks a line as changed just when it was linked before; on a first
                // insert the note is simply part of the new link.
                moved = moved || stored;
                differs = true;
            }
            const QVariant sourceChanged = FContent.FieldValue(changedField);
            // A moved line is stored as changed whatever its flag said; otherwise the flag from
            // the run is kept, including null for a new line.
            const QVariant target = moved ? QVariant(true) : sourceChanged;
            if (target != changed) {
                changed = target;
                differs = true;
            }
            // Lines that equal their stored link cause no write, so their flag and statement stay
            // untouched.
            if (!differs)
                continue;
            if (stored)
                TKitchenStatementContentFX::UpdateLink(AState, transaction, statement, note, changed);
            else
                TKitchenStatementContentFX::InsertLink(AState, transaction, statement, note, changed);
            // The run's line as now stored.
            FContent.Edit();
            // Setting the link field makes the line count as linked, so a later GetModified no
            // longer reports it as waiting.
            FContent.SetFieldValue(linkField, transaction);
            FContent.SetFieldValue(statementField, statement);
            FContent.SetFieldValue(noteField, note);
            FContent.SetFieldValue(changedField, changed);
            FContent.Post();
        }
        FStatement.ApplyPending(AState);
    } catch (const std::exception& e) {
        // The failure is passed on with the statement number added. The merge below is then not
        // reached, so the original values still describe the lines as they were before this
        // attempt.
        throw EOrvantaException(
            ClassName(), QStringLiteral("ApplyData"),
            QStringLiteral("StatementNumber = %1\r%2").arg(StatementNumber).arg(QString::fromUtf8(e.what())));
    }
    // What is written is no longer pending; the run keeps its lines for the print.
    FContent.MergeChangeLog();
    Modified = false;
    return true;
}

// Gathers the distinct printer numbers above 0 from the print rows: rows with 3, 0, 3 and 5 give
// "3" and "5". It then stamps the signed-in user's name on the rows.
void TKitchenMX::CollectPrinters()
{
    TRowSet& rows = FStatement.PrintRows();
    const int printer = rows.FieldIndex(QStringLiteral("PrinterNumber"));
    if (printer >= 0) {
        PrinterNumberList.clear();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int number = rows.FieldValue(printer).toInt();
            if (number > 0 && !PrinterNumberList.contains(QString::number(number)))
                PrinterNumberList << QString::number(number);
        }
    } else {
        // Without a printer column there is nothing to collect, so the rows are written to a text
        // file where their content can be looked at.
        TTDataSet::ToFileAsCsvStrings(rows, QStringLiteral("TKitchenMX.StatementPrinterListExtract.txt"));
    }
    TLoginSMX* login = GetLoginSMX();
    const QString user = login && login->SignedIn() ? login->UserName() : QString();
    const int userField = rows.FieldIndex(QStringLiteral("UserCode"));
    if (userField < 0)
        return;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.SetFieldValue(userField, user);
        rows.Post();
    }
    // The stamps become part of the baseline instead of pending edits, and the cursor returns to
    // the first row after the walk.
    rows.MergeChangeLog();
    rows.First();
}

// Returns true when there are both rows and at least one printer; the print event fires in that
// case alone. Otherwise StatusMsg or ResultCodeFolio may carry the reason.
bool TKitchenMX::PreparePrint(int AFolioNumber)
{
    ResultCodeFolio = rcfNone;
    StatusMsg.clear();
    PrinterAnswers.clear();
    bool result = false;
    // Nothing goes to a kitchen that has no printer: the user who asked for the
    // order is told why nothing came out.
    if (!KitchenPrintersExist())
        StatusMsg = Text(QT_TRANSLATE_NOOP("vendrix::TKitchenMX",
                                           "No kitchen printer is set up: the order was not sent to the kitchen."));
    else if (StatementNumber > 0) {
        QStringList notes;
        CallNotes.clear();
        for (const auto& call : CallList) {
            // The numbers go to the output query as one text, such as "4, 9", while the note texts
            // are kept in CallNotes, which outlives the clearing of CallList below.
            notes << QString::number(call.second);
            CallNotes << call.first;
        }
        result = FStatement.PrepareKitchenOutput(AFolioNumber, ReceiptLayout(), notes.join(QStringLiteral(", ")));
        // When the folio's output cannot be prepared, the statement written by ApplyData is tried
        // directly.
        if (!result)
            result = FStatement.PrepareStatementOutput(StatementNumber);
        TRowSet& rows = FStatement.PrintRows();
        if (rows.Active() && !rows.IsEmpty()) {
            CollectPrinters();
            if (PrinterNumberList.isEmpty()) {
                if (OnPrinterRequest) {
                    // The handler is expected to fill PrinterNumberList, which is why the list is
                    // tested again straight after the call.
                    OnPrinterRequest(this);
                    if (PrinterNumberList.isEmpty())
                        ResultCodeFolio = rcfKitchenPrinter;
                } else {
                    ResultCodeFolio = rcfKitchenPrinterHandler;
                }
            }
        }
        // Replaces the outcome of the preparation: prepared rows without a printer still end as
        // false.
        result = !PrinterNumberList.isEmpty() && rows.Active() && !rows.IsEmpty();
        if (result) {
            // The chosen calls are dropped once the job is ready. After a failure they remain, so
            // another attempt covers the same courses.
            CallList.clear();
            HasCallList = false;
        }
    }
    if (result && OnPrint2Kitchen)
        OnPrint2Kitchen(this);
    return result;
}

// Turns the printers' answers into marks on lines and statements. A line may occur in several
// print rows, one for each printer, so its rows are combined before anything is written.
void TKitchenMX::MarkPrinted(TDbState* AState)
{
    TRowSet& rows = FStatement.PrintRows();
    if (!rows.Active())
        return;
    const int printerField = rows.FieldIndex(QStringLiteral("PrinterNumber"));
    const int lineField = rows.FieldIndex(QStringLiteral("TransactionNumber"));
    const int statementField = rows.FieldIndex(kStatement);
    // A printer that was not asked or refused its job keeps every line it was to
    // print; a statement without lines counts as printed when any printer took it.
    const auto took = [&](int APrinter) {
        return APrinter > 0 ? PrinterAnswers.value(APrinter, false)
                            : !PrinterAnswers.isEmpty() && !PrinterAnswers.values().contains(false);
    };
    QMap<int, bool> lines;
    QSet<int> statements;
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const int printer = printerField >= 0 ? rows.ValueInRow(i, printerField).toInt() : 0;
        const int line = lineField >= 0 ? rows.ValueInRow(i, lineField).toInt() : 0;
        const bool ok = took(printer);
        if (line > 0)
            lines[line] = lines.value(line, true) && ok;
        if (ok)
            statements.insert(rows.ValueInRow(i, statementField).toInt());
    }
    // Read once, so the statements of one print share the same time.
    const QDateTime now = QDateTime::currentDateTime();
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        if (it.value())
            TKitchenStatementContentFX::MarkLinePrinted(AState, it.key());
    for (const int statement : statements)
        if (statement > 0)
            TKitchenStatementFX::MarkStatementPrinted(AState, statement, now);
}

// Checks run from the order's ownership to the printers to its content, and the first failure sets
// the code that is turned into a message at the end.
void TKitchenMX::OrderPrint(int AReferenceNumber, int AGuestNumber, int AFolioNumber, int AOrderId)
{
    Q_UNUSED(AFolioNumber)
    ResultCodeFolio = rcfNone;
    PrinterAnswers.clear();
    if (!TReservationFX::OrderBelongs(AOrderId, AReferenceNumber, AGuestNumber)) {
        ResultCodeFolio = rcfKitchen;
    } else if (!KitchenPrintersExist()) {
        ResultCodeFolio = rcfKitchenPrinter;
    } else if (!FStatement.PrepareKitchenOutput(AOrderId, ReceiptLayout(), QStringLiteral("o"))) {
        ResultCodeFolio = rcfKitchenPrinterHandler;
    } else {
        CollectPrinters();
        if (PrinterNumberList.isEmpty())
            ResultCodeFolio = rcfKitchenPrinter;
        else if (OnPrint2Kitchen && !FStatement.PrintRows().IsEmpty())
            OnPrint2Kitchen(this);
    }
    // Evaluated after the print event, so a code set by the handler also gets its text; the
    // Windows device case is not assigned in this method. Any other code, including rcfNone,
    // clears an old message.
    switch (ResultCodeFolio) {
    case rcfKitchen:
        StatusMsg = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TKitchenMX", "Order id %d does not exist on Reservation %s")),
            QVariantList{AOrderId, TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false)});
        break;
    case rcfKitchenPrinter:
        StatusMsg = Text(QT_TRANSLATE_NOOP("vendrix::TKitchenMX", "Kitchen printer not setup / defined"));
        break;
    case rcfKitchenPrinterHandler:
        StatusMsg = FormatText(
            Text(QT_TRANSLATE_NOOP("vendrix::TKitchenMX", "Order id %d content have no kitchen relation. Cause: "
                                                          "undefined Ware kitchen relation.")),
            {AOrderId});
        break;
    case rcfPrintDeviceWindows:
        StatusMsg = Text(QT_TRANSLATE_NOOP(
            "vendrix::TKitchenMX", "Kitchen printer setup for service not accessible on host. Look in Logs for further "
                                   "info"));
        break;
    default:
        StatusMsg.clear();
        break;
    }
}

// The folio number passed here is used as the split folio, so any value other than 0 disables the
// kitchen.
bool TRestaurantKitchen::IsEnabled(int ATableNumber, int AChairNumber, int AFkFolio)
{
    return TKitchenMX::IsEnabled(ATableNumber, AChairNumber, AFkFolio);
}

// A fresh order is made on each call and owned by the caller, so call notes and content are not
// shared between folio windows.
std::unique_ptr<TKitchenOrder> TRestaurantKitchen::Create(TDbState* AState)
{
    return std::make_unique<TKitchenMX>(AState);
}

} // namespace vendrix
