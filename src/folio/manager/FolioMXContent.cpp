// The folio manager's content: the folio's lines as the window shows them, the
// questions about single lines, the roll-back of lines and their removal.

#include "core/Log.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "folio/TransactionXtabFX.h"
#include "folio/store/FolioTransactionFX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "schema/RDBFX.h"
#include "schema/defs/FoliosDef.h"
#include "settings/HotelSetupTX.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace vendrix {

namespace {

// DeleteTransaction and DeletionRun both ask TillAccess about this number, so a roll-back, which
// enters at DeletionRun, meets the same right as a deletion by the user.
constexpr int kFunctionDeleteLines = 28;

} // namespace

// Makes the lines object on the first call and keeps it, so the result is never null.
// XTransactionInfo is read only at that moment: a later change of the flag does not swap the
// object, which is why other methods test its type with dynamic_cast. The object comes back
// unopened; RefreshTransaction opens it.
TTransactionFX& TFolioMX::Transaction()
{
    if (!FTransaction) {
        if (XTransactionInfo) {
            auto content = std::make_unique<TFolioTransactionFX>(State());
            content->SelectFolio(false);
            FTransaction = std::move(content);
        } else {
            FTransaction = std::make_unique<TTransactionFX>(State());
        }
        // Set once, at creation; a later change of the setting does not reach an existing object
        // from here.
        FTransaction->SetOrderDesc(Settings().FolioLinesInDescendingOrder);
    }
    return *FTransaction;
}

// Loads the lines of the current folio anew. Methods here call it after lines were removed or the
// folio changed, because Transaction() alone hands back whatever was loaded last.
void TFolioMX::RefreshTransaction()
{
    TTransactionFX& content = Transaction();
    // The first refresh with a folio number above 0 uses up the FMadeFolio mark, whether it
    // matches or not. With the mark at 512 and folio 512, this refresh knows the folio to be
    // empty; the next one finds the mark at 0 and reads the lines normally.
    const int folio = FolioId();
    // A folio this window made a moment ago has no lines: only this window
    // knows its number, and it has posted nothing yet.
    const bool made = folio > 0 && std::exchange(FMadeFolio, 0) == folio;
    // The old rows and their cached count belong to the previous load, so both go before the new
    // folio number is set.
    content.Client().Close();
    content.ClearCashedRecordCount();
    // The extended lines take the folio number themselves and leave here; the view, the timing and
    // FormatFolio below apply to the plain lines only.
    if (auto* extended = dynamic_cast<TFolioTransactionFX*>(&content)) {
        extended->SetContentFolio(folio);
        extended->Client().Open();
        return;
    }
    // The folio view gives the lines signed as the user reads them: unit price
    // and total, a payment against the folio negative.
    content.SelectFolio(false);
    content.Properties().SetFolioNumber(folio);
    if (made)
        content.SetKnownEmpty();
    // The clock counts milliseconds, so the limit below is two minutes. The recompile comes after
    // the opening and helps only later ones.
    QElapsedTimer clock;
    clock.start();
    content.Client().Open();
    // A slow opening renews the table's plans, so that the next one is fast again.
    if (clock.elapsed() > 120000)
        TMSSQLRDBFX::RecompileObject(State(), QStringLiteral("Transactions"));
    content.FormatFolio();
}

// Does nothing, and raises no event, while no folio is open. The lines are reloaded first and the
// event comes last, so its handler finds the new lines and the corrected bill type.
void TFolioMX::RefreshFolio()
{
    if (!FFolio->HasClient() || !FFolio->Client().Active())
        return;
    RefreshTransaction();
    if (FFolio->UpdateBillLayoutNeeded()) {
        // The row must be in edit state before the field is set, and Post ends that state; the
        // three calls belong together.
        TBasicClient& row = FFolio->Client();
        row.Edit();
        row.SetFieldByName(TFoliosDef::BillTypeNumber(), BillTypeFor(FFolioType, 0));
        row.Post();
    }
    if (OnFolioAfterScroll)
        OnFolioAfterScroll(this);
}

// The removal itself is the work of the OnDeleteTransaction handler. Selection().Result serves
// both ways: it must be true on entry, and it is read again after the handler, which can set it to
// false to report that nothing was removed.
void TFolioMX::DeletionRun()
{
    TSelectedProperties& selection = Selection();
    if (!selection.Result || TillAccess(kFunctionDeleteLines) == alNoAccess || selection.Items.isEmpty()
        || !OnDeleteTransaction)
        return;
    OnDeleteTransaction(this);
    if (selection.Result) {
        // The order matters: the bonus data is looked up in the lines loaded before the removal. A
        // refresh first would drop the deleted lines, and their points could not be found.
        RollbackBonusPayment();
        RefreshTransaction();
    }
}

// The user's way to delete. It does not fill the selection: that must have happened before, or
// happen in the BeforeDeleteTransaction handler at the latest, else DeletionRun returns without
// effect.
void TFolioMX::DeleteTransaction()
{
    if (TillAccess(kFunctionDeleteLines) == alNoAccess)
        return;
    Log().Add(letInfo, ClassName() + QStringLiteral(".DeleteTransaction"), QStringLiteral("UserName"),
              TConstArray{GetLoginSMX()->UserName()}, ppsBasic);
    // The action is read back after the call; if it is not faDelete, the switch did not take and
    // nothing may be removed.
    SetFolioAction(faDelete);
    if (FFolioAction != faDelete)
        return;
    if (BeforeDeleteTransaction)
        BeforeDeleteTransaction(this);
    DeletionRun();
}

// Rolls back the lines of the loaded folio that fit the mode and the system date. Finding none
// counts as success, so an empty folio does not stop a roll-back over several folios.
bool TFolioMX::RollbackStep(TRollbackMode AMode)
{
    TSelectedProperties& selection = Selection();
    selection.Clear();
    Transaction().CollectForRollback(selection.Items, AMode, THotelSetupTX::SystemDateGet());
    if (selection.Items.isEmpty())
        return true;
    // A split line goes with every part of its group.
    const QStringList collected = selection.Items;
    // The loop walks a copy because AddAllSplitContent appends to selection.Items, which would
    // invalidate the iterators of a loop over it. With 11 and 12 collected, and 12 in a group with
    // 14, the selection ends as 11, 12, 14.
    for (const QString& line : collected)
        AddAllSplitContent(selection.Items, GetGTN(line.toInt()));
    // DeletionRun returns at once unless Result is true; afterwards the same field holds the
    // outcome returned below.
    selection.Result = true;
    selection.Pcs = 0;
    selection.Price = TCurrency();
    DeletionRun();
    return selection.Result;
}

// Returns true when the roll-back went through, or, for rbmNone, when the checks alone passed. For
// rbmAll the folio's total must also be zero at the end.
bool TFolioMX::Rollback(TRollbackMode ARollbackMode)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn()) {
        StatusMethodName = ClassName() + QStringLiteral(".Rollback");
        SetStatusCode(rcfIsLoggedIn);
        return false;
    }
    if (!CanPost(login->HotelCustomerNumber(), false)) {
        // CanPost may have set a code of its own; the general rcfFolioClosed is filled in only
        // when there is none, so the more exact reason survives.
        if (FStatusCode == rcfNone) {
            StatusMethodName = ClassName() + QStringLiteral(".Rollback");
            SetStatusCode(rcfFolioClosed);
        }
        return false;
    }
    if (ARollbackMode == rbmNone)
        return true;
    // A sale split over folios is removed whole or not at all: each folio's
    // removal is a unit of work of its own, so one that failed after another
    // would leave half the sale. Its other folios still holding lines leave it
    // open, and UnsettledFolios names them.
    if (ARollbackMode == rbmAll) {
        FUnsettledFolios.clear();
        const int shown = FolioId();
        // The shown folio is left out, since its lines are the ones about to go. With open folios
        // 100, 101 and 102, 100 shown and lines only on 101, the list becomes 101 and nothing is
        // removed.
        for (int part : FFolio->OpenFoliosOfSplit())
            if (part != shown && TTransactionFX().Count(part, false) > 0)
                FUnsettledFolios << part;
        if (!FUnsettledFolios.isEmpty()) {
            Log().Add(letInfo, ClassName() + QStringLiteral(".Rollback"),
                      QStringLiteral("Folio: %1 not removed, split folios with lines: %2")
                          .arg(shown)
                          .arg(UnsettledFoliosText()));
            return false;
        }
    }
    // RollbackStep collects from the lines object, so it has to be open first.
    if (!HasTransaction() || !Transaction().HasClient() || !Transaction().Client().Active())
        RefreshTransaction();
    bool result = true;
    // Stays null unless the extended lines are in use and everything is to go; every other case
    // takes the single RollbackStep in the else branch.
    TFolioSplitFX* split = XTransactionInfo && ARollbackMode == rbmAll ? &FFolio->Split() : nullptr;
    if (split && split->HasClient() && split->Client().Active() && split->Client().RecordCount() > 1) {
        TBasicClient& folios = split->Client();
        // The first row is kept for last: three rows are handled as 2, 3, 1. The lines are
        // reloaded after each move, and the loop ends at the first failure.
        for (int row = 2; row <= folios.RecordCount() && result; ++row) {
            folios.SetRecNo(row);
            RefreshTransaction();
            result = RollbackStep(ARollbackMode);
        }
        // Runs after a failure too, so the cursor is back on the first row with the lines
        // reloaded. That row is rolled back only if all the others were.
        folios.First();
        RefreshTransaction();
        if (result)
            result = RollbackStep(ARollbackMode);
    } else {
        result = RollbackStep(ARollbackMode);
    }
    // A full roll-back is judged by what is left: the reload comes first so that TotalCached does
    // not answer from before the removal.
    if (result && ARollbackMode == rbmAll) {
        RefreshTransaction();
        result = Transaction().TotalCached() == TCurrency();
    }
    return result;
}

// BonusReturn is how the handler gets its data: it is filled afresh before each call, so a handler
// must take what it needs before returning.
void TFolioMX::RollbackBonusPayment()
{
    // The points of each deleted bonus payment go back through the controller's
    // loyalty handler, one line at a time.
    BonusReturn = TBonusReturn();
    if (!OnLoyaltyCardUpdate)
        return;
    for (const QString& item : Selection().Items) {
        // The list holds the ware, the payment type, the card id and the amount, in that order; a
        // shorter one means there is no payment to give back for this line.
        const QVariantList data = Transaction().FindBonusPaymentData(item.toInt(), XTransactionInfo).toList();
        if (data.size() < 4)
            continue;
        const int ware = data[0].toInt();
        const QString id = data[2].toString().trimmed();
        // Either the configured bonus ware or the payment type marks a bonus payment. The test
        // above 0 keeps an unset number from matching a line whose ware is 0.
        const bool bonus = (BonusPaymentNumber > 0 && ware == BonusPaymentNumber) || data[1].toInt() == ptBonus;
        if (!bonus || id.isEmpty())
            continue;
        BonusReturn = TBonusReturn();
        bool numeric = false;
        // An id that reads as a whole number goes to PaymentId, anything else to Email: "100234"
        // is a PaymentId, an id with letters is not.
        id.toLongLong(&numeric);
        (numeric ? BonusReturn.PaymentId : BonusReturn.Email) = id;
        BonusReturn.Amount = TCurrency::VarToCurrencyDef(data[3], TCurrency());
        BonusReturn.TransactionNumber = item.toInt();
        OnLoyaltyCardUpdate(this);
    }
}

// Removes all the entries or none: the first failure or exception rolls the whole unit back and
// gives false. An empty list gives true. The lines are reloaded either way.
bool TFolioMX::RealTransDelete(const std::vector<TRealDeleteEntry>& ABillList, int AHotelCustomerNumber)
{
    Q_UNUSED(AHotelCustomerNumber)
    TLoginSMX* login = GetLoginSMX();
    const int user = login->SignedIn() ? login->UserIDNumber() : 0;
    const int folio = FolioId();
    Log().Add(letInfo, ClassName() + QStringLiteral(".RealDelete"), QStringLiteral("Folio;User"),
              TConstArray{folio, user}, ppsBasic);
    bool result = true;
    {
        // The calls below get unit.State() so that their work belongs to this unit. The enclosing
        // block ends the guard before RefreshTransaction reads the lines again.
        TXStateGuard unit(ClassName() + QStringLiteral(".RealTransDelete"));
        try {
            for (auto it = ABillList.begin(); it != ABillList.end(); ++it) {
                // Only earlier entries are compared, so the first of several equal ones is kept. A
                // repeat could find nothing left to remove, and a Remove result of 0 would undo
                // the whole unit.
                const TRealDeleteEntry& entry = *it;
                // Lines of one posting each name it: it goes once.
                if (std::any_of(ABillList.begin(), it, [&entry](const TRealDeleteEntry& earlier) {
                        return earlier.Kind == entry.Kind && earlier.Number == entry.Number;
                    }))
                    continue;
                if (entry.Kind == rdkInvoice) {
                    result = TFolioHooks::CancelBillOf(unit.State(), entry.Number, user);
                } else {
                    result = TFolioLineRemoverFX::Remove(unit.State(), entry.Kind, entry.Number, folio) > 0;
                }
                if (!result)
                    break;
            }
        } catch (const std::exception& e) {
            // The exception ends here as false, so that the roll-back below still runs and the
            // caller needs no handler for it.
            Log().Add(letError, ClassName() + QStringLiteral(".RealTransDelete"), QString::fromUtf8(e.what()));
            result = false;
        }
        if (result)
            unit.Commit();
        else
            unit.Rollback();
    }
    RefreshTransaction();
    return result;
}

// True when no line is left unprinted. With unprinted lines it is still true for faClose, where
// the status code serves as a warning.
bool TFolioMX::TransactionAllPrinted(bool AWarningMsg)
{
    TCountOptionSet options{coUnprinted, coBreakOnFirstMatch};
    // FieldExists is asked before the value, as the folio's dataset need not carry SplitCount. For
    // a folio with splits, lines priced 0 do not count as unprinted.
    const bool mainWithSplits = XTransactionInfo && FFolio->HasClient() && FFolio->Client().Active()
                                && FFolio->Client().FieldExists(QStringLiteral("SplitCount"))
                                && FFolio->Client().FieldByName(QStringLiteral("SplitCount")).toInt() > 0;
    if (THotelSetupTX::SettingBool(hsCheckoutIgnore0PriceUnprintedTrans, 0) || mainWithSplits)
        options.Include(coIgnore0Price);
    if (!HasTransaction() || !Transaction().HasClient() || !Transaction().Client().Active())
        RefreshTransaction();
    // Only zero or not zero matters here, which is why the count may stop at the first match.
    const int unprinted = Transaction().CountOnFolio(TSetOfPaymentTypes(), QDate(), options);
    // These cases get the plain answer without a status code. With unprinted lines, faCheckout
    // gives false silently, while faClose gives true and, if AWarningMsg is set, the code.
    if (unprinted == 0 || FFolioAction == faCheckout || FFolioAction == faBill || FFolioActionOngoing == faCheckout
        || FFolioType == ftSales)
        return unprinted == 0;
    if (AWarningMsg) {
        StatusMethodName = ClassName() + QStringLiteral(".TransactionAllPrinted");
        SetStatusCode(rcfTransactionIgnore0PriceUnprinted);
    }
    return FFolioAction == faClose;
}

// The loaded lines are asked first; 0 means they do not know the line, and the static lookup by
// number answers instead.
int TFolioMX::GetGTN(int ATransactionNumber)
{
    const int gtn = Transaction().GetGTNByTransactionNumber(ATransactionNumber);
    return gtn != 0 ? gtn : TTransactionFX::GetGTNByTN(ATransactionNumber);
}

bool TFolioMX::GetBillInfoByTransaction(int ATransactionNumber, int& AFkInvoice, QDateTime& ABillDate)
{
    // Both results are cleared first, so a false return leaves 0 and an invalid date, not values
    // of an earlier call.
    AFkInvoice = 0;
    ABillDate = QDateTime();
    auto* extended = dynamic_cast<TFolioTransactionFX*>(&Transaction());
    if (!extended || !extended->ActiveDataset().Active())
        return false;
    TBasicClient& lines = extended->Client();
    if (!lines.Locate(QStringLiteral("TransactionNumber"), {ATransactionNumber}))
        return false;
    const int bill = lines.FieldByName(QStringLiteral("FkInvoice")).toInt();
    const int gtn = lines.FieldByName(QStringLiteral("GlobalTransactionNumber")).toInt();
    if (bill < 1)
        return false;
    AFkInvoice = bill;
    TDataSet& info = const_cast<TDataSet&>(extended->Info().ActiveDataset());
    // A bill without a row here still returns true, with ABillDate invalid; callers should test
    // the date separately.
    if (info.Active() && info.Locate(QStringLiteral("GTN"), {gtn}))
        ABillDate = info.FieldByName(QStringLiteral("BillDate")).toDateTime();
    return true;
}

// The links object is static and shared by all callers: each call reopens it for the current
// folio, so a reference kept from before then shows the new folio's links. It must not be deleted.
TTransactionXtabFX& TFolioMX::TransactionXtab()
{
    static TTransactionXtabFX links(nullptr, QStringLiteral("TTransactionXtabFX_GetTransactionXtab"));
    links.Close();
    links.SelectFolio(FolioId());
    links.Open();
    return links;
}

// Adds the group's lines not yet in the list; the line that led here may be part of its own group,
// hence the test for duplicates. Without extended lines or open split data the list stays as it
// is.
void TFolioMX::AddAllSplitContent(QStringList& ATranNoList, int AGTN)
{
    auto* extended = dynamic_cast<TFolioTransactionFX*>(&Transaction());
    if (!extended || !extended->Split().ActiveDataset().Active())
        return;
    // The cast is needed because walking the rows moves the cursor, which a const dataset does not
    // allow.
    TDataSet& split = const_cast<TDataSet&>(extended->Split().ActiveDataset());
    for (split.First(); !split.Eof(); split.Next())
        if (split.FieldByName(QStringLiteral("MGTN")).toInt() == AGTN) {
            const QString line = split.FieldByName(QStringLiteral("TransactionNumber")).toString();
            if (!ATranNoList.contains(line))
                ATranNoList << line;
        }
}

void TFolioMX::UpdateOwnerFolioForRoom(TDbState* AState, int ARoomNumber)
{
    if (!THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0))
        return;
    // Both settings must be on for the time share procedure; one alone gives the ordinary one.
    // APostTicketUsage is set only for the former.
    const bool timeShare = THotelSetupTX::SettingInt(hsTimeShare, 0) != 0
                           && THotelSetupTX::SettingInt(hsHouseownerByProduct, 0) != 0;
    TExtStoredProc proc(timeShare ? QStringLiteral("OwnerReportReservationsTimeShare")
                                  : QStringLiteral("OwnerReportReservationsByTransactions"),
                        AState);
    if (timeShare)
        proc.ParamByName(QStringLiteral("APostTicketUsage")).Value = false;
    // Start and end are the same midnight, so the run covers the current system date alone.
    const QDateTime day(THotelSetupTX::SystemDateGet(), QTime(0, 0));
    proc.ParamByName(QStringLiteral("AStartDateTime")).Value = day;
    proc.ParamByName(QStringLiteral("AEndDateTime")).Value = day;
    proc.ParamByName(QStringLiteral("AReservationStatusStr")).Value = QStringLiteral("5");
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelNumber()
                                                                                       : 0;
    proc.ParamByName(QStringLiteral("ARoomNumberStr")).Value = QString::number(ARoomNumber);
    proc.ParamByName(QStringLiteral("AUserIdNumber")).Value = TPersonnelFX::FirstActiveUserOfType(utAutoNight);
    proc.ParamByName(QStringLiteral("AAddToFolio")).Value = true;
    proc.ExecProc();
}

void TFolioMX::UpdateFoliosWithProjectFromReservation()
{
    // A reservation without a project code leaves the codes of the folios untouched.
    if (FReservation.ProjectCode > 0 && FFolio->HasClient() && FFolio->Client().Active())
        FFolio->SetProjectCodeOnAll(FReservation.ProjectCode);
}

bool TFolioMX::FolioAddressLinked(int AFolioNumber)
{
    return TFolioReservationFX::AddressLinked(AFolioNumber);
}

} // namespace vendrix
