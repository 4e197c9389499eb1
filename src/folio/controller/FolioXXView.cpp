// The reservation lock, the notes and the small window state of the folio
// controller.
//
// The reservation lock is a committed lock row of the reservations area (taken
// through TReservationLockService), never a transaction left open for the
// window's life: a take answers at once, so no attempt waits on a busy
// reservation, and the lock is let go by CloseFinally, the destructor, a failed
// load and for the deposit dialog.
//
// No unit of work waits while a note is shown: the reception note is read, shown,
// and only a changed text is written afterwards, in one short unit of work and
// only while the stored text is still the one read, so an edit made elsewhere in
// the meantime is never overwritten.

#include "folio/controller/FolioXX.h"

#include "cashbox/CashBoxMX.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "customers/addresses/AddressML.h"
#include "customers/notes/ReservationNoteFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/TransactionFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>

namespace vendrix {

namespace {

// These texts are only marked for translation here and stay English until Translated looks them up
// at display time. FormatText fills the placeholders in order, so a translation has to keep their
// number, kind and order: kLockedByUser takes the user code first and the function text second.
const char* const kLockedByYourself = QT_TRANSLATE_NOOP(
    "vendrix::TFolioXX", "You already have the Reservation open elsewhere and you are %s!");
const char* const kLockedByUser = QT_TRANSLATE_NOOP("vendrix::TFolioXX",
                                                    "The Reservation is locked by user '%s' who is %s!");
const char* const kLockedByAnotherUser = QT_TRANSLATE_NOOP("vendrix::TFolioXX",
                                                           "The Reservation is locked by another user (%d).");
const char* const kLockUnhandled = QT_TRANSLATE_NOOP(
    "vendrix::TFolioXX", "Unhandled error occured when trying to lock reservation! Try again in a few moments.");
const char* const kLockReadOnly = QT_TRANSLATE_NOOP(
    "vendrix::TFolioXX",
    "(Reservation and address information is read only and can not be changed on a locked reservation)");
const char* const kReceptionNote = QT_TRANSLATE_NOOP("vendrix::TFolioXX", "  Reception note:");
const char* const kFolioNote = QT_TRANSLATE_NOOP("vendrix::TFolioXX", "  Folio note: (This may be shown on the bill)");
const char* const kNoteChanged = QT_TRANSLATE_NOOP("vendrix::TFolioXX",
                                                   "The reception note was changed elsewhere while it was shown. Your "
                                                   "changes were not saved; open the folio again to see the new note.");

// The context string has to equal the one in the QT_TRANSLATE_NOOP marks above; with a different
// one the lookup finds nothing and returns the English source text.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioXX", AText);
}

// Splits a note into the lines the note window works on, and also serves as the yardstick for
// "unchanged": the callers compare the returned lines with NoteLines of the stored text. Outer
// white space is dropped first, so "Late\r\nCrib \n" gives "Late" and "Crib". An empty text gives
// one empty line, not an empty list.
QStringList NoteLines(const QString& AText)
{
    // The pair \r\n has to come first in the pattern; otherwise a Windows line end would match as
    // two breaks and put an empty line between every two lines.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return AText.trimmed().split(breaks);
}

QString NoteText(const QStringList& ALines)
{
    return ALines.join(QStringLiteral("\r\n")).trimmed();
}

bool IsReservationFolio(TFolioType AType)
{
    return AType == ftRoom || AType == ftHall || AType == ftTable;
}

// The payment buttons' state last published (the folio's number is kept by the
// folio manager with the set).
struct TPaymentButtonState {
    int CustomerLink = 0;
    int BonusPaymentNumber = 0;
};

// One state for the whole process, shared by all folio controllers, because it describes the
// buttons last published and not a particular folio. It is built on first use.
TPaymentButtonState& PaymentButtons()
{
    static TPaymentButtonState state;
    return state;
}

// Whether a hall or table folio still needs the day product's departure charge;
// the products area answers. Without it no folio does.
TServicePoint<std::function<bool(TFolioMX&)>>
    dayProductDepartureCharge("folio/controller: day product departure charge", "products");

} // namespace

// Returns a pointer into Sections, or nullptr when no section has the caption. Adding or removing
// sections can move the entries, so look the section up again after such a change instead of
// keeping the pointer.
TFolioNotes::TSection* TFolioNotes::Find(const QString& ACaption)
{
    for (TSection& section : Sections)
        if (section.Caption == ACaption)
            return &section;
    return nullptr;
}

void TFolioNotes::Remove(const QString& ACaption)
{
    Sections.removeIf([&](const TSection& section) { return section.Caption == ACaption; });
}

void TFolioXX::InstallDayProductDepartureCharge(std::function<bool(TFolioMX&)> ANeeded)
{
    dayProductDepartureCharge.Install(std::move(ANeeded));
}

// Both handlers capture this, so the controller has to live as long as the manager may still call
// them, and FFolioMX has to be set before this runs.
void TFolioXX::WireViewState()
{
    TFolioMX& manager = *FFolioMX;
    manager.OnLock = [this](TFolioMX* sender) { DoReservationLockOnOpen(sender); };
    manager.OnFolioAfterScroll = [this](TFolioMX* sender) { DoFolioAfterScroll(sender); };
}

// ---- The reservation lock -----------------------------------------------------------

void TFolioXX::PrepareReservationLock()
{
    // Has to be decided before LockReservation is called: while the flag is false, that method
    // neither takes nor releases anything. An ftInvoice folio therefore goes through loading
    // without touching a reservation lock.
    FReservationLockUsed = IsReservationFolio(FFolioMX->FolioItem().FolioType);
}

// Both conditions matter: if a load fails while the manager still has a folio (FolioId of 1 or
// more), that folio keeps its lock.
void TFolioXX::FinishLoadData(bool ALoaded)
{
    // A folio that could not be opened holds nobody's reservation.
    if (!ALoaded && FFolioMX->FolioId() < 1)
        LockReservation(false);
}

// Prefers the number the manager noted while loading and falls back to the current folio row. The
// result 0 means that there is no reservation, which LockReservation and SetNoteVisible test as
// "less than 1".
int TFolioXX::FolioReferenceNumber()
{
    TFolioMX& manager = *FFolioMX;
    if (manager.LoadedReferenceNumber() >= 1)
        return manager.LoadedReferenceNumber();
    const TDataSet& rows = manager.Folio().ActiveDataset();
    return rows.Active() && !rows.IsEmpty() ? rows.FieldByName(TFoliosDef::ReferenceNumber()).toInt() : 0;
}

// Takes or releases the lock row and brings the controller's state in line with the answer. Taking
// is harmless to repeat: it does nothing when the lock is already held, when the manager already
// counts the reservation as locked, or when there is no reservation number.
void TFolioXX::LockReservation(bool AValue)
{
    if (!FReservationLockUsed)
        return;
    if (!AValue) {
        ReleaseReservationLock();
        return;
    }
    TFolioMX& manager = *FFolioMX;
    const int reference = FolioReferenceNumber();
    if (reference < 1 || manager.ReservationLocked() || FReservationLockHeld)
        return;
    TLoginSMX* login = GetLoginSMX();
    // A negative guest number is stored as 0, and so is the user when nobody is signed in.
    const TReservationLockKey key{reference, std::max(0, manager.LoadedGuestNumber()), lbfChangeFolio,
                                  login->SignedIn() ? login->UserIDNumber() : 0};
    TReservationLockAnswer answer;
    try {
        answer = TReservationLockService::Get()->Take(key);
    } catch (const std::exception& e) {
        // Not knowing whether the reservation is ours, the folio treats it as held
        // by somebody else rather than edit it unguarded.
        Log().Add(letError, ClassName() + QStringLiteral(".LockReservation"), QString::fromUtf8(e.what()));
        // The answer is rebuilt from scratch so that nothing half filled survives the exception.
        // ecErrorInserting then falls into the default branch of ShowReservationLockMsg, which
        // shows the "unhandled" text.
        answer = TReservationLockAnswer();
        answer.Status = ecErrorInserting;
    }
    if (answer.Status == ecUnlocked) {
        // The key is kept as it was taken, because the release needs the same key even if the
        // manager's loaded numbers have changed since.
        FReservationLock = key;
        FReservationLockHeld = true;
        manager.LockEntrySet.Exclude(leReservation);
        return;
    }
    manager.LockEntrySet.Include(leReservation);
    // The cached answer of InfoEnabled may predate the refusal; dropping it makes the next call
    // see leReservation and return false.
    FInfoEnabled = ynUndefined;
    FAddressML->SetEditable(false);
    ShowReservationLockMsg(answer);
}

void TFolioXX::ReleaseReservationLock()
{
    if (!FReservationLockHeld)
        return;
    // Cleared before the call, so a failed release counts as done and is not tried again. The
    // exception is logged and goes no further, which matters because the release also runs on
    // destruction.
    FReservationLockHeld = false;
    try {
        TReservationLockService::Get()->Release(FReservationLock);
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".ReleaseReservationLock"), QString::fromUtf8(e.what()));
    }
}

// Builds a text of three parts separated by \r: the reason, the read-only hint and a closing part.
// For ecLockedByYourself the reason stays empty and the sentence follows the hint; in the other
// cases it leads and the closing part is empty.
void TFolioXX::ShowReservationLockMsg(const TReservationLockAnswer& AAnswer)
{
    QString first;
    QString last;
    const QString function = TSystemConstants::LockedByFunctionText(AAnswer.HolderFunction);
    switch (AAnswer.Status) {
    case ecLockedByYourself:
        last = FormatText(Translated(kLockedByYourself), {function});
        break;
    case ecLockedByAnotherUser: {
        const int holder = AAnswer.HolderUserIDNumber;
        const QString code = holder > 0 ? TPersonnelFX::UserIDCodeById(holder) : QString();
        // Without a user code the number has to do: holder 12 with an empty code reads "locked by
        // another user (12)", and the function text is left out.
        first = code.isEmpty() ? FormatText(Translated(kLockedByAnotherUser), {holder})
                               : FormatText(Translated(kLockedByUser), {code, function});
        break;
    }
    default:
        first = Translated(kLockUnhandled);
        break;
    }
    ReservationLockMsg = first + QLatin1Char('\r') + Translated(kLockReadOnly) + QLatin1Char('\r') + last;
    if (!OpenByBookingModule && OnMessage)
        OnMessage(this, vmReservationLock, ReservationLockMsg);
    // The member holds the text only while OnMessage runs; a handler that needs it later has to
    // copy it.
    ReservationLockMsg.clear();
}

// Called by the manager in two situations. Outside a lock probe it takes the reservation lock;
// during one it takes nothing and only brings the window in line with the lock state the manager
// now reports.
void TFolioXX::DoReservationLockOnOpen(TFolioMX* ASender)
{
    if (!ASender)
        return;
    if (!ASender->ReportingLockProbe()) {
        LockReservation(true);
        return;
    }
    FInfoEnabled = ynUndefined;
    // A folio loaded while its lock was probed was read only until now: held,
    // its changes (a kitchen order among them) are saved again.
    if (FLockAwaited && !FFolioMX->FolioLocked()) {
        FLockAwaited = false;
        SetEditable(true);
    }
    if (OnMessage)
        OnMessage(this, vmFolioLock, QString());
    // The panel is read only whatever the window shows.
    if (FFolioMX->ReservationLocked() || FFolioMX->FolioLocked()) {
        FAddressML->SetEditable(false);
    } else if (!FAddressTransformed) {
        // Transform runs at most once per controller, on the first report that finds neither lock
        // set. The flag is set first, so a report arriving during the call does not start it
        // again.
        FAddressTransformed = true;
        FAddressML->Transform();
    }
}

// ---- Notes ----------------------------------------------------------------------------

QString TFolioXX::FolioNote()
{
    const TDataSet& rows = FFolioMX->Folio().ActiveDataset();
    if (!rows.Active() || rows.IsEmpty() || !rows.FieldExists(TFoliosDef::Note()))
        return {};
    return rows.FieldByName(TFoliosDef::Note()).toString();
}

bool TFolioXX::FolioNotePopup()
{
    return THotelSetupTX::SettingBool(hsFolioNotePopup, FFolioMX->HotelCustomerNumber());
}

// Works once per controller: as soon as FNoteVisible is decided, later calls return at once. The
// reception note has precedence, and the folio note pops up alone only if ShowReceptionNote
// returned false, since otherwise it was already shown in the same window when the setting asks
// for it.
void TFolioXX::SetNoteVisible(bool AValue)
{
    if (FNoteVisible != ynUndefined)
        return;
    // Set first: a window that reloads while a note is shown does not show it again.
    FNoteVisible = AValue ? ynYes : ynNo;
    TFolioMX& manager = *FFolioMX;
    const int invoice = manager.FolioItem().PkInvoice;
    if (invoice > 0 && manager.HasTransaction() && !manager.Transaction().FindReceipt(invoice) && OnShowNote)
        OnShowNote(this, nullptr);
    const int reference = FolioReferenceNumber();
    bool shown = false;
    if (AValue && !OpenByBookingModule && reference >= 1 && (!manager.ReservationLocked() || Editable()))
        shown = ShowReceptionNote(reference);
    if (!shown && FolioNotePopup() && !FolioNote().trimmed().isEmpty())
        ShowNote(nullptr);
}

// Returns false only when there is no note text to show; true says nothing about whether an edit
// was saved. The delimiter carries the edit right: ',' for an editable note, '.' for a read-only
// one, and with '.' the lines are not looked at afterwards.
bool TFolioXX::ShowReceptionNote(int AReferenceNumber)
{
    TFolioMX& manager = *FFolioMX;
    const int guest = std::max(0, manager.LoadedGuestNumber());
    const int hotel = manager.HotelCustomerNumber();
    const int page = TReservationNoteFX::kReceptionNotePage;
    const std::optional<QString> stored = TReservationNoteFX::ReadText(State(), AReferenceNumber, guest, page, hotel);
    if (!stored || stored->trimmed().isEmpty())
        return false;
    const QString caption = Translated(kReceptionNote);
    TFolioNotes notes;
    // Somebody else changing the reservation: the note is shown, not edited.
    notes.Delimiter = manager.ReservationLocked() ? QLatin1Char('.') : QLatin1Char(',');
    notes.Sections.push_back({caption, NoteLines(*stored)});
    if (FolioNotePopup() && !FolioNote().trimmed().isEmpty())
        ShowNote(&notes);
    else if (OnShowNote)
        OnShowNote(this, &notes);
    // Looked up only after the window has closed, because ShowNote adds its own section to the
    // same list and removes it again.
    const TFolioNotes::TSection* section = notes.Find(caption);
    if (notes.Delimiter != QLatin1Char(',') || !section || section->Lines == NoteLines(*stored))
        return true;
    const QString edited = NoteText(section->Lines);
    bool written = false;
    {
        TXStateGuard unit(ClassName() + QStringLiteral(".SetNoteVisible"));
        // The raw stored text is passed for the comparison, not the trimmed lines; a note stored
        // with trailing blanks would otherwise look changed.
        written = TReservationNoteFX::WriteTextIfUnchanged(unit.State(), AReferenceNumber, guest, page, hotel, *stored,
                                                           edited);
        if (written)
            unit.Commit();
    }
    // Stands outside the block above so that the unit of work has ended before a message can keep
    // the user waiting.
    if (!written && OnMessage)
        OnMessage(this, vmNoteChanged, Translated(kNoteChanged));
    return true;
}

// Shows the folio note, alone or as a further section in the caller's notes, and puts a changed
// text into the folio's client row. With a caller's notes the delimiter stays as the caller set
// it, which is why FolioLocked is tested again before writing.
void TFolioXX::ShowNote(TFolioNotes* ANoteOwner)
{
    TFolioFX& folio = FFolioMX->Folio();
    const TDataSet& rows = folio.ActiveDataset();
    if (!rows.Active() || rows.IsEmpty() || !rows.FieldExists(TFoliosDef::Note()))
        return;
    TFolioNotes own;
    own.Delimiter = FFolioMX->FolioLocked() ? QLatin1Char('.') : QLatin1Char(',');
    TFolioNotes& notes = ANoteOwner ? *ANoteOwner : own;
    const QString caption = Translated(kFolioNote);
    const QString stored = FolioNote();
    notes.Sections.push_back({caption, NoteLines(stored)});
    // The caller gets its notes back without the folio section on each way out, including an
    // exception from the window. The removal runs after the last use of section, so that pointer
    // stays valid until then.
    const auto removed = qScopeGuard([&] { notes.Remove(caption); });
    if (OnShowNote)
        OnShowNote(this, &notes);
    const TFolioNotes::TSection* section = notes.Find(caption);
    // A read-only folio keeps its note: its save would not write it.
    if (!section || section->Lines == NoteLines(stored) || FFolioMX->FolioLocked() || !folio.HasClient()
        || !folio.Client().Active())
        return;
    TBasicClient& row = folio.Client();
    row.Edit();
    row.SetFieldByName(TFoliosDef::Note(), NoteText(section->Lines));
    row.Post();
}

// ---- Window state -----------------------------------------------------------------------

bool TFolioXX::InfoEnabled()
{
    if (FInfoEnabled == ynUndefined) {
        TFolioMX& manager = *FFolioMX;
        const TLockEntrySet& locks = manager.LockEntrySet;
        bool enabled = !locks.Contains(leReservation) && !locks.Contains(leFolio) && !locks.Contains(leHotel);
        // When bills may not be edited, one printed transaction is enough to disable the
        // information. Only zero or not zero matters, so the count may stop at the first match.
        if (enabled && !THotelSetupTX::SettingBool(hsAllowBillEdit, manager.HotelCustomerNumber())
            && manager.HasTransaction())
            enabled = manager.Transaction().CountOnFolio(TSetOfPaymentTypes{}, QDate(),
                                                         {coPrinted, coBreakOnFirstMatch})
                      == 0;
        FInfoEnabled = enabled ? ynYes : ynNo;
    }
    return FInfoEnabled == ynYes;
}

void TFolioXX::SetInfoVisible(bool AValue)
{
    const TFolioType type = FFolioMX->FolioType();
    // ftTable is left out although it counts as a reservation folio: a table folio stays without
    // the information even when AValue is true.
    FInfoVisible = AValue && (type == ftInvoice || type == ftRoom || type == ftHall);
}

void TFolioXX::DoFolioAfterScroll(TFolioMX* ASender)
{
    Q_UNUSED(ASender)
    TFolioMX& manager = *FFolioMX;
    TSetOfPaymentTypes types{ptLedger, ptVoucher};
    const int unbilled = manager.HasTransaction() ? manager.Transaction().UnprintedLedgerVoucher(types) : 0;
    // A voucher goes before a ledger. With unbilled 2 and both types in the set, the primary mail
    // is maVoucherMail and the optional one maInvoiceMail; with only ptLedger the two swap; with
    // unbilled 0 they are maInvoiceMail and maDefaultMail.
    const bool voucher = unbilled > 0 && types.Contains(ptVoucher);
    const bool ledgerOrVoucher = voucher || (unbilled > 0 && types.Contains(ptLedger));
    const TMailAddressType primary = voucher ? maVoucherMail : maInvoiceMail;
    const TMailAddressType optional = ledgerOrVoucher ? (primary == maVoucherMail ? maInvoiceMail : maVoucherMail)
                                                      : maDefaultMail;

    const TDataSet& folio = manager.Folio().ActiveDataset();
    const int folioAddress = folio.Active() && !folio.IsEmpty()
                                 ? folio.FieldByName(TFoliosDef::ReservationAddressNumber()).toInt()
                                 : 0;
    TReservationAddressFX& address = FAddressML->Address();
    // The address is looked up only if the panel stands on another one, and before UpdateMailInfo,
    // so that the mail information is worked out for the folio's own address.
    if (folioAddress > 0 && address.HasClient() && address.Client().Active()
        && address.Client().FieldByName(QStringLiteral("AddressNumber")).toInt() != folioAddress)
        address.FindById(folioAddress);
    FAddressML->AddressMail().UpdateMailInfo(primary, optional);
    if (OnFolioAfterScroll)
        OnFolioAfterScroll(this);
    // Reset last, so an answer that the OnFolioAfterScroll handler caused to be cached is dropped
    // as well.
    FInfoEnabled = ynUndefined;
}

void TFolioXX::DoAfterRefreshData(TFolioMX& ASender)
{
    const TFolioType type = ASender.FolioType();
    // May be empty when nothing is installed; the test of needed below then leaves the red text
    // hidden instead of calling an empty function.
    const auto needed = dayProductDepartureCharge.Get();
    RedStaticTextVisible = ASender.FolioId() > 0 && (type == ftHall || type == ftTable) && needed && needed(ASender);
    SetInfoVisible(true);
}

void TFolioXX::DoAfterRefreshData(TAddressML& ASender)
{
    ASender.HandlePaymentTerms();
}

// ---- The payment buttons ------------------------------------------------------------------

void TFolioXX::PaymentButtonStateClear()
{
    PaymentButtons() = TPaymentButtonState();
    TFolioMX::PaymentButtonFolio() = 0;
    TFolioMX::PaymentButtonSet() = {};
}

// Works out the valid payment types and tells whether the buttons have to be updated. The return
// value is computed before the scope guard runs, so it compares with the previous state, and the
// guard then stores the new one. Asking twice without a change therefore gives true at most the
// first time, provided the folio number is not 0.
bool TFolioXX::PaymentEnabledUpdateNeeded(TFolioXX* AInstance, TYesNo AActiveDisabledOrDrawless,
                                          TSetOfPaymentTypes& APaymentTypeSet)
{
    TPaymentButtonState& cache = PaymentButtons();
    int link = 0;
    int bonus = 0;
    int folio = 0;
    // The cache follows the instance also when working the set out fails.
    const auto remember = qScopeGuard([&] {
        TFolioMX::PaymentButtonSet() = APaymentTypeSet;
        if (AInstance && folio != TFolioMX::PaymentButtonFolio())
            TFolioMX::PaymentButtonFolio() = folio;
        cache.CustomerLink = link;
        cache.BonusPaymentNumber = bonus;
    });
    // Emptied before anything can throw: if the update of the set fails, the guard remembers an
    // empty set and not whatever the caller passed in.
    APaymentTypeSet = {};
    // Without an instance the target is no types, link 0 and bonus 0, and an update is needed only
    // if something else was published. The published folio number stays as it is.
    if (!AInstance)
        return !(TFolioMX::PaymentButtonSet() == APaymentTypeSet) || cache.CustomerLink != 0
               || cache.BonusPaymentNumber != 0;
    TFolioMX& manager = AInstance->FolioMX();
    folio = manager.FolioId();
    bonus = manager.BonusPaymentNumber;
    TReservationAddressFX& address = AInstance->AddressML().Address();
    if (address.HasClient() && address.Client().Active() && !address.Client().IsEmpty())
        link = address.Client().FieldByName(QStringLiteral("LINK")).toInt();
    manager.CanPostLedger = AInstance->AddressML().CanPostLedger();
    manager.UpdateValidPaymentTypeSet(AActiveDisabledOrDrawless);
    APaymentTypeSet = manager.ValidPaymentTypeSet;
    // Only a folio number of 0 forces the update; a different folio does not. Moving from folio 5
    // to folio 6 with the same set, bonus number and customer link returns false.
    if (TFolioMX::PaymentButtonFolio() != 0 && TFolioMX::PaymentButtonSet() == APaymentTypeSet
        && cache.BonusPaymentNumber == bonus)
        return link != cache.CustomerLink;
    return true;
}

// The result says whether a check makes sense at all, the output parameter how the payment types
// are to be treated. Without a ready cash box the check still goes ahead, with ynNo.
bool TFolioXX::IsUpdateCheckPossible(TYesNo& AActiveDisabledOrDrawless, TFolioXX* AFolioXX,
                                     bool ACashDrawerEventAssigned)
{
    AActiveDisabledOrDrawless = ynNo;
    if (!AFolioXX)
        return false;
    const int hotel = AFolioXX->FolioMX().HotelCustomerNumber();
    TLoginSMX* login = GetLoginSMX();
    if (!TCashBoxMX::ValidAndReady(login->SignedIn() ? login->CashBox() : 0, hotel))
        return true;
    static const bool norway = THotelSetupTX::SettingBool(hsFiscalPrinterNorway, hotel);
    // The condition reads as (!norway || ACashDrawerEventAssigned). Only with the setting on and
    // no drawer event assigned does the result become ynUndefined.
    AActiveDisabledOrDrawless = !norway || ACashDrawerEventAssigned ? ynYes : ynUndefined;
    return true;
}

} // namespace vendrix
