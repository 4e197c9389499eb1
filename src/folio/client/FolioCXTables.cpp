// Tables, rooms and the reservation search of the folio client controller. A table
// check-in is a unit of work of its own that is committed (or rolled back) before
// the table's folio window opens, so the check-in never waits on what the user does
// in the folio, and a folio that does not open leaves the guest checked in. The
// guest count of a table is asked first and written afterwards in a short unit of
// work, never with a row held while the dialog is shown.

#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/client/CheckoutServices.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/TableBookings.h"
#include "folio/store/FolioFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "receipts/InvoiceSearchHooks.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

namespace vendrix {

namespace {

// Opens table and room folios and runs the reservation search for the folio client controller. A
// table goes from the overview or the table dialog to its booking line, is checked in if it has no
// folio, and ends in OpenTableFolio; a room goes to its guest's folio or to the search.
// FindReservation keeps or makes the search window, and DoSearchResult acts on the chosen row
// according to the find function. Callbacks hold the controller weakly through FSelf and do
// nothing once it is gone. A payment entry given to the search is passed as a bare pointer and has
// to outlive it.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioCX", AText);
}

void Inform(QObject* ACenterOver, const QString& AText)
{
    TDialog::MessageDLGCenter(ACenterOver, AText, mtInformation, TMsgDlgButtons{mbOK});
}

// The system date with the current time of day.
QDateTime SystemDateNow()
{
    // The two parts come from different clocks. If the system date is still yesterday at 01:30,
    // the result is yesterday at 01:30, which keeps check-ins on the hotel's own day.
    return QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
}

// The reservation statuses of the day's table lines that may still be checked in or used.
TReservationStatusSet DayLineStatuses()
{
    // Relies on the numeric order of the enum: every status between rsConfirmed and rsInhouse is
    // included, so a new value placed between them joins the set.
    TReservationStatusSet statuses;
    for (int status = rsConfirmed; status <= rsInhouse; ++status)
        statuses.Include(TReservationStatus(status));
    return statuses;
}

} // namespace

// ---------------------------------------------------------------- table overview

QObject* TFolioCX::OpenTablesForm()
{
    TTablesFormRequest request;
    request.SettingsName = QStringLiteral("TTableChairSearchresultFormNew");
    request.TodayDate = SystemDateNow();
    // The same status range that DayLineStatuses uses for a walk-in.
    request.SearchStatusFrom = rsConfirmed;
    request.SearchStatusTo = rsInhouse;
    const std::weak_ptr<TFolioCX*> self = FSelf;
    request.OnOpenFolio = [self](QObject* sender) {
        if (const auto client = self.lock())
            (*client)->DoOpenTableFolio(sender);
    };
    request.OnStatusCodeChange = [self](int& code, const QString& text) {
        if (const auto client = self.lock())
            (*client)->DoTableBookingMXStatusCodeChange(code, text);
    };
    // The overview's search adds a table to an existing reservation: ffTableAdd leads
    // DoSearchResult to ShowTableReservation and not to a folio.
    request.OnFindTableReservation = [self] {
        // Confirmed to in-house checked by default.
        if (const auto client = self.lock())
            (*client)->FindReservation(ffTableAdd, QStringLiteral("TableAdd"), -1, false, true,
                                       QStringLiteral("CPGWTI"), false, nullptr);
    };
    return Host().OpenTablesForm(request);
}

// Table folios opened in this file pass through here, so they share the folio type and the two
// switched-off flags.
void TFolioCX::OpenTableFolio(const QString& ACallName, int AReferenceNumber, int AFolioNumber, int ALineNumber,
                              int AChairNumber)
{
    OpenFolioParam(ACallName, ftTable, AReferenceNumber, 0, AFolioNumber, ALineNumber, AChairNumber, false, false);
}

// Opens the folio of the selected table, trying in turn the folio in the selection, the folio
// linked to its line, and a check-in that makes one.
void TFolioCX::DoOpenTableFolio(QObject* ASender)
{
    // A failed lookup may have filled part of the selection, so it is reset; the steps below then
    // see default numbers only.
    TTableSelection selection;
    if (!ASender || !Host().TableSelectionOf(ASender, selection))
        selection = TTableSelection();
    if (!GetLoginSMX()->SignedIn())
        return;
    const QString callName = QStringLiteral("DoOpenTableFolio");
    int folio = selection.FolioNumber;
    // The overview's row may carry no folio although its line has one. Looking it up here avoids a
    // second check-in.
    if (folio < 1 && selection.TableLineNumber > 0)
        folio = TTableBookings::Get()->LineFolio(selection.TableLineNumber);
    if (folio >= 1) {
        OpenTableFolio(callName, selection.ReservationNumber, folio, selection.TableLineNumber, selection.ChairNumber);
        return;
    }
    int reference = selection.ReservationNumber;
    bool checkedIn = false;
    {
        TXStateGuard unit(QStringLiteral("TVirevMainForm.DoOpenTableFolio"));
        // Without a chair there is no check-in at all. The unit is rolled back then, just as after
        // a check-in that failed.
        if (selection.ChairNumber >= 1
            && TTableBookings::Get()->CheckInTable(unit.State(), reference, selection.TableLineNumber, QDateTime(),
                                                   QDateTime())) {
            unit.Commit();
            checkedIn = true;
        } else {
            unit.Rollback();
        }
    }
    // A line checked in here has the folio the check-in made.
    if (checkedIn && selection.TableLineNumber > 0)
        folio = TTableBookings::Get()->LineFolio(selection.TableLineNumber);
    // Reached whether or not a check-in took place. If none gave a folio, the selection's own
    // number, below 1 at this point, is passed on.
    OpenTableFolio(callName, reference, folio >= 1 ? folio : selection.FolioNumber, selection.TableLineNumber,
                   selection.ChairNumber);
}

// ---------------------------------------------------------------- table/room dialog

void TFolioCX::DoTableRoomContinueChange(bool ADown)
{
    // Kept in the controller, so the next table and room dialog starts with the same choice.
    FTableRoomContinue = ADown;
}

void TFolioCX::TableRoomExecute()
{
    TLoginSMX* login = GetLoginSMX();
    // The login is tested again afterwards, because a user may be signed in once Logout returns;
    // if not, the dialog is not shown.
    if (!login->SignedIn())
        login->Logout(false, true);
    if (!login->SignedIn())
        return;
    TTableRoomEntry entry;
    entry.Continue = FTableRoomContinue;
    const std::weak_ptr<TFolioCX*> self = FSelf;
    entry.OnContinueChange = [self](bool down) {
        if (const auto client = self.lock())
            (*client)->DoTableRoomContinueChange(down);
    };
    if (!Host().ShowTableRoomDialog(entry))
        return;
    // A room number wins over a table: table and chair are used only when no room was entered.
    if (entry.RoomNumber <= 0) {
        CheckinRestaurantReservation(entry.TableNumber, entry.ChairNumber, login->HotelNumber());
        return;
    }
    // With the setting at 2 the room's guest is opened directly from the in-house list; any other
    // value goes through the reservation search.
    if (THotelSetupTX::SettingInt(hsTableRoomEntryField, 0) == 2) {
        const QList<TInhouseGuest> guests = Host().InhouseGuestsOfRoom(entry.RoomNumber);
        TInhouseGuest chosen;
        if (guests.isEmpty()) {
            Inform(Host().MainWindow(), Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Room not inhouse")));
            return;
        }
        // A single guest is taken without asking; with several the user chooses, and cancelling
        // opens nothing.
        if (guests.size() == 1)
            chosen = guests.first();
        else if (!Host().ChooseInhouseGuest(guests, chosen))
            return;
        // Guest number 0 is accepted as valid, whereas a reservation number has to be positive.
        if (chosen.ReferenceNumber > 0 && chosen.GuestNumber >= 0) {
            TFolioItem item;
            item.Clear();
            item.CallFunction = QStringLiteral("TableRoom.Open");
            item.FolioType = ftRoom;
            item.ReferenceNumber = chosen.ReferenceNumber;
            item.GuestNumber = chosen.GuestNumber;
            OpenFolioForm(item, false, false);
        }
        return;
    }
    QObject* search = FindReservation(ffChange, QStringLiteral("Change"), -1, false, false, QString(), false, nullptr);
    if (!search)
        return;
    bool number = false;
    // The host checks the entered room and returns it as text, which must be a whole number above
    // 0. Otherwise the search window stays open without being run.
    const int room = Host().ValidateSearchRoom(search, entry.RoomNumber).trimmed().toInt(&number);
    if (number && room > 0)
        Host().RunReservationSearch(search, room);
}

// ---------------------------------------------------------------- walk-in check-in

void TFolioCX::DoTableBookingMXStatusCodeChange(int& AStatusCode, const QString& AStatusText)
{
    if (AStatusCode == 1) {
        const int answer = TDialog::MessageDLGCenter(
            Host().MainWindow(),
            Translated(QT_TRANSLATE_NOOP(
                "vendrix::TFolioCX", "A Hall which blocks all tables is booked\rAre you sure you wish to continue?")),
            mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
        if (answer == mrYes)
            AStatusCode = 0;
    } else if (AStatusCode == 2) {
        Inform(Host().MainWindow(), AStatusText);
    }
}

// Checks in a walk-in guest at a table and opens the folio. The table has to exist for the system
// date; then its booking line for the day is used, or a new reservation is made when there is
// none.
void TFolioCX::CheckinRestaurantReservation(int ATableNumber, int AChairNumber, int AHotelNumber)
{
    IFolioClientHost& host = Host();
    host.ProbeStart(QStringLiteral("TFolioCX.CheckinRestaurantReservation"), 1500);
    // The destructor ends the probe on every return below, so a new early return needs no extra
    // call.
    struct TProbeEnd {
        IFolioClientHost& Host;
        ~TProbeEnd() { Host.ProbeEnd(); }
    } probeEnd{host};

    const std::shared_ptr<ITableBookings> tables = TTableBookings::Get();
    const QDate today = THotelSetupMX::SystemDate();
    // Tables are limited to one hotel only under the cotMPMS booking type and with a hotel number
    // of 0 or more; otherwise -1 goes in, and the message below does not mention the hotel.
    const bool hotelFilter = AHotelNumber >= 0 && TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    TTableChair table;
    bool found = false;
    // Table and chair number must both match, and the first match is copied out because the list
    // ends with the loop.
    for (const TTableChair& chair : tables->TablesOfDate(today, hotelFilter ? AHotelNumber : -1))
        if (chair.Number == ATableNumber && chair.ChairNumber == AChairNumber) {
            table = chair;
            found = true;
            break;
        }
    if (!found) {
        const QString text = hotelFilter ? Translated(QT_TRANSLATE_NOOP(
                                 "vendrix::TFolioCX", "The Table and/or Chair is not created at %s on the hotel "
                                                      "currently logged on."))
                                         : Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                                        "The Table and/or Chair is not created at %s"));
        Inform(host.MainWindow(),
               QString(text).replace(QLatin1String("%s"), QLocale().toString(today, QLocale::ShortFormat)));
        return;
    }
    const QString callName = QStringLiteral("CheckinRestaurantReservation");
    // The list is held in a variable because line points into it; looping over the call's result
    // directly would leave that pointer dangling.
    const QList<TTableBookingLine> lines = tables->DayLines(today, DayLineStatuses());
    const TTableBookingLine* line = nullptr;
    for (const TTableBookingLine& candidate : lines)
        if (candidate.ConferenceRoomNumber == table.ConferenceRoomNumber && candidate.ChairNumber == AChairNumber) {
            line = &candidate;
            break;
        }
    // No booking for this chair today: the service makes the reservation and checks it in as one
    // step. It fills in ReferenceNumber and LineNumber, which the folio is then opened with; if it
    // returns false nothing opens.
    if (!line) {
        TNewTableReservation request;
        request.ConferenceRoomNumber = table.ConferenceRoomNumber;
        request.TableType = table.TableType;
        request.ChairNumber = AChairNumber;
        request.HotelNumber = AHotelNumber;
        const std::weak_ptr<TFolioCX*> self = FSelf;
        // Lets the service put its hall warning to the user while it is still creating the
        // reservation.
        request.OnStatusCodeChange = [self](int& code, const QString& text) {
            if (const auto client = self.lock())
                (*client)->DoTableBookingMXStatusCodeChange(code, text);
        };
        if (tables->CreateReservationAndCheckIn(request))
            OpenTableFolio(callName, request.ReferenceNumber, tables->LineFolio(request.LineNumber), request.LineNumber,
                           0);
        return;
    }
    // A line that already has a folio is only opened, so entering the same table again makes no
    // second check-in. This needs no login test; the check-in further down does.
    if (line->FolioNumber > 0) {
        OpenTableFolio(callName, line->ReferenceNumber, line->FolioNumber, line->LineNumber, 0);
        return;
    }
    if (!GetLoginSMX()->SignedIn()) {
        Inform(host.MainWindow(),
               Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Please log on to check in the table.")));
        return;
    }
    // The folio is looked up by line once more, since the line's own FolioNumber may be empty
    // although a folio is linked.
    if (const int linked = tables->LineFolio(line->LineNumber); linked > 0) {
        OpenTableFolio(callName, line->ReferenceNumber, linked, line->LineNumber, 0);
        return;
    }
    int reference = line->ReferenceNumber;
    const int lineNumber = line->LineNumber;
    bool checkedIn = false;
    {
        TXStateGuard unit(callName);
        // Read once, so that both times given to the check-in are identical.
        const QDateTime now = SystemDateNow();
        // Check-in and follow-up stand or fall together: the follow-up is tried only after a
        // successful check-in, and if it fails the check-in is rolled back with it.
        checkedIn = tables->CheckInTable(unit.State(), reference, lineNumber, now, now)
                    && TClientReservationFollowUps::Get()->CreateReservationFollowUp(
                        unit.State(), reference, line->GuestNumber, 2,
                        QStringLiteral("Checkin (Table ") + tables->ScreenTableNumber(table.ConferenceRoomNumber)
                            + QStringLiteral(")"),
                        5, 2, 5);
        if (checkedIn)
            unit.Commit();
        else
            unit.Rollback();
    }
    // The check-in made the line's folio.
    if (checkedIn)
        OpenTableFolio(callName, reference, tables->LineFolio(lineNumber), lineNumber, 0);
}

// ---------------------------------------------------------------- guest count

void TFolioCX::DoEnterTableGuestCount(TFolioMX* ASender)
{
    if (!ASender)
        return;
    // A number below 1 means the folio has no table line to count guests for.
    const int line = ASender->Folio().RestReservationNumber();
    if (line < 1)
        return;
    const std::shared_ptr<ITableBookings> tables = TTableBookings::Get();
    if (tables->LineAdults(line) != 0)
        return;
    // Stays null when no open window shows this manager; the question is asked all the same.
    QObject* window = nullptr;
    for (QObject* child : Host().MdiChildren())
        if (TFolioXX* controller = Host().FolioXXOf(child); controller && &controller->FolioMX() == ASender)
            window = child;
    int count = 0;
    // Cancelling leaves the count at 0, so the next call for this folio asks again.
    if (!Host().AskTableGuestCount(window, ASender->GetFormCaption(), count))
        return;
    TXStateGuard unit(QStringLiteral("TFolioCx.DoEnterTableGuestCount"));
    if (tables->SetLineAdults(unit.State(), line, count))
        unit.Commit();
    else
        unit.Rollback();
}

// ---------------------------------------------------------------- reservation search

QObject* TFolioCX::FindReservation(TFindFunction AFindFunction, const QString& AFunctionName, int AHotelNumber,
                                   bool AArrivalDateChecked, bool AUsedDefaultStatus, const QString& AStatuses,
                                   bool AOnlyGroups, TPaymentData* ASource)
{
    IFolioClientHost& host = Host();
    host.EnterSearchEnvironment();
    QObject* search = nullptr;
    // The loop works on its own copy of the list, as closing windows changes the host's. Going
    // from last to first, it keeps the first search of the same function it meets and closes those
    // of other functions.
    const QList<QObject*> children = host.MdiChildren();
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        TFindFunction function = ffChange;
        if (!host.IsReservationSearch(children[i], function))
            continue;
        if (function == AFindFunction && !search)
            search = children[i];
        else if (function != AFindFunction)
            host.CloseWindow(children[i]);
    }
    if (search) {
        if (host.StateOf(search) == IFolioClientHost::csMinimized)
            host.SetNormal(search);
        // A reused window still holds the rows of its last search; they are dropped before the new
        // setup.
        host.FreeReservationList(search);
        host.BringToFront(search);
    } else {
        // A transfer search belongs to the window it was started from, which is how DoSearchResult
        // later finds the folio through FolioOwnerOf. Other searches have no owner.
        QObject* owner = AFindFunction == ffTransfer || AFindFunction == ffTransfer2Invoice ? host.ActiveMdiChild()
                                                                                            : nullptr;
        search = host.MakeReservationSearch(owner, AFindFunction);
        if (!search)
            return nullptr;
    }
    TReservationSearchSetup setup;
    setup.FindFunction = AFindFunction;
    setup.FunctionName = AFunctionName;
    setup.HotelNumber = AHotelNumber;
    setup.ArrivalDateChecked = AArrivalDateChecked;
    setup.UsedDefaultStatus = AUsedDefaultStatus;
    setup.Statuses = AStatuses;
    setup.OnlyGroups = AOnlyGroups;
    setup.Source = ASource;
    setup.SearchByInvoices = true;
    // A transfer only picks a guest to take the amount, so statuses cannot be changed from that
    // search.
    setup.StatusChangeAllowed = AFindFunction != ffTransfer;
    const std::weak_ptr<TFolioCX*> self = FSelf;
    // ASource is captured as a bare pointer, so the payment entry has to live for as long as this
    // window can report a result. It is null for searches that carry no payment.
    setup.OnSearchResult = [self, ASource](QObject* window, QObject* grid, TFindFunction function,
                                           const QList<TSearchResultRow>* rows) {
        if (const auto client = self.lock())
            (*client)->DoSearchResult(window, grid, function, rows, ASource);
    };
    host.SetUpReservationSearch(search, setup);
    return search;
}

// Negative means this amount may not be transferred, zero that no transfer is allowed, and a
// positive value is the highest amount allowed: 12.5 is shown as 12.50, with a point in every
// locale.
QString TFolioCX::TransferRefusedText(TCurrency AAllowedAmount)
{
    if (AAllowedAmount < TCurrency())
        return Translated(
            QT_TRANSLATE_NOOP("vendrix::TFolioCX", "You are not allowed to transfer the selected amount"));
    if (AAllowedAmount == TCurrency())
        return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "Transfer not allowed"));
    return Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX", "You are only allowed to transfer an amount of %f"))
        .replace(QLatin1String("%f"), QString::number(AAllowedAmount.Round(2).ToDouble(), 'f', 2));
}

// Acts on the first row only, whatever the number of rows. The find function decides what the
// choice means, and ASource matters just to the two transfer cases.
void TFolioCX::DoSearchResult(QObject* ASearchWindow, QObject* AGrid, TFindFunction AFindFunction,
                              const QList<TSearchResultRow>* ARows, TPaymentData* ASource)
{
    // Only the two invoice functions can do without a list. An empty list does pass, which is why
    // the cases that need a guest test hasRow.
    if (!ARows && AFindFunction != ffTransfer2Invoice && AFindFunction != ffInvoice)
        return;
    IFolioClientHost& host = Host();
    const TSearchResultRow row = ARows && !ARows->isEmpty() ? ARows->first() : TSearchResultRow();
    const bool hasRow = ARows && !ARows->isEmpty();
    switch (AFindFunction) {
    case ffChange: {
        if (!hasRow)
            return;
        // A reservation made of tables alone has no room folio to open here, so the user is
        // pointed to the invoice route.
        if (TTableBookings::Get()->IsOnlyTableBooking(row.ReferenceNumber)) {
            Inform(host.MainWindow(), Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                                   "To open table reservations use Invoice button.")));
            return;
        }
        TFolioItem item;
        item.Clear();
        item.CallFunction = QStringLiteral("ReservationAction.Open");
        item.FolioType = ftRoom;
        item.ReferenceNumber = row.ReferenceNumber;
        item.GuestNumber = row.GuestNumber;
        OpenFolioForm(item, false, false);
        return;
    }
    case ffTableAdd: {
        if (!hasRow)
            return;
        // Depends on the order of the status values: out of house and everything above it is
        // closed to new table lines.
        if (row.Status >= rsOutOfHouse) {
            Inform(host.MainWindow(),
                   Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                "A new table line can not be added to reservation because of the "
                                                "reservation status")));
            return;
        }
        // The table must be on the reservation's hotel; the overview can show tables of another
        // one.
        if (row.HotelNumber == TTableBookings::Get()->TableHotel(row.TableNumber))
            host.ShowTableReservation(AGrid, row.ReferenceNumber, row.GuestNumber);
        else
            Inform(host.MainWindow(),
                   Translated(QT_TRANSLATE_NOOP("vendrix::TFolioCX",
                                                "A new table line can not be added to reservation because the "
                                                "table\ris not on the same hotel as the chosen reservation")));
        return;
    }
    case ffTransfer: {
        if (!ASource || !hasRow || row.ReferenceNumber < 1)
            return;
        // Looked up before the search window is closed further down, since the owner is found
        // through that window.
        QObject* folioWindow = ASearchWindow ? host.FolioOwnerOf(ASearchWindow) : nullptr;
        TPaymentData& entry = *ASource;
        entry.CardSwiped = row.CardSwiped;
        // Appended to the text already in the entry. Room 12 gives " to room 12, " and the guest's
        // name; room 0 gives the reservation number in its place.
        entry.Text += row.RoomNumber == 0
                          ? QStringLiteral(" to ref. ")
                                + TString::FormatCompleteNumber(row.ReferenceNumber, row.GuestNumber, false)
                                + QStringLiteral(", ") + row.GuestName
                          : QStringLiteral(" to room ") + QString::number(row.RoomNumber) + QStringLiteral(", ")
                                + row.GuestName;
        entry.RoomNumber = row.RoomNumber;
        entry.GuestNumber = row.GuestNumber;
        entry.ReferenceNumber = row.ReferenceNumber;
        // Goes into CanTransfer as the price to be moved, and the refusal text is then built from
        // the same variable.
        TCurrency allowed = entry.Price();
        const int hotel = GetLoginSMX()->HotelCustomerNumber();
        const int type = THotelSetupTX::SettingInt(hsCreditMaxType, hotel);
        // The stored number is cast only if it is one of the two known types; anything else counts
        // as cmtUnused.
        const TCreditMaxType creditMaxType = type == cmtMoney || type == cmtBool ? TCreditMaxType(type) : cmtUnused;
        const bool allowedTransfer = TFolioMX::CanTransfer(THotelSetupTX::SettingBool(hsCheckCreditAtTransfer, hotel),
                                                           creditMaxType, allowed, row.RoomNumber > 0, row.GuestNumber,
                                                           row.ReferenceNumber);
        // Closed before either outcome, so neither the refusal message nor the address step runs
        // with the search still open.
        ReservationFindClose(ASearchWindow);
        if (!allowedTransfer) {
            Inform(folioWindow ? folioWindow : host.MainWindow(), TransferRefusedText(allowed));
            return;
        }
        // The address step needs the folio the search was started from; without that window or its
        // controller nothing further opens.
        if (TFolioXX* controller = folioWindow ? host.FolioXXOf(folioWindow) : nullptr)
            OpenAddressType(folioWindow, controller, 0, row.ReferenceNumber, row.GuestNumber, ptTransfer);
        return;
    }
    case ffTransfer2Invoice: {
        QObject* folioWindow = ASearchWindow ? host.FolioOwnerOf(ASearchWindow) : nullptr;
        TFolioXX* controller = folioWindow ? host.FolioXXOf(folioWindow) : nullptr;
        // The invoice search is given the folio's manager, so the payment must be in that
        // manager's entry. The copy is skipped when ASource already is that entry.
        if (controller && ASource && ASource != &controller->FolioMX().PaymentDataFolio())
            controller->FolioMX().PaymentDataFolio().Assign(*ASource);
        TInvoiceSearchWindow::Get()->Show(controller ? &controller->FolioMX() : nullptr);
        ReservationFindClose(ASearchWindow);
        return;
    }
    case ffReservationListOpen:
        // The list cannot be null here, as that case has returned at the top, but it may be empty.
        if (ASearchWindow)
            host.OpenReservationList(ASearchWindow, *ARows);
        return;
    case ffClose:
        ReservationFindClose(ASearchWindow);
        return;
    case ffInvoice:
        TInvoiceSearchWindow::Get()->Show(nullptr);
        return;
    default:
        return;
    }
}

// Closes a search window that is named directly. If the sender is something else, the active
// window, or the window that owns it, is only remembered, and CloseStoredSearch does the closing
// later.
void TFolioCX::ReservationFindClose(QObject* ASender)
{
    IFolioClientHost& host = Host();
    TFindFunction function = ffChange;
    if (ASender && host.IsReservationSearch(ASender, function)) {
        host.CloseWindow(ASender);
        return;
    }
    QObject* active = host.ActiveMdiChild();
    if (!active)
        return;
    if (host.IsReservationSearch(active, function))
        FSearchToClose = active;
    else if (QObject* owner = host.FolioOwnerOf(active); owner && host.IsReservationSearch(owner, function))
        FSearchToClose = owner;
}

void TFolioCX::CloseStoredSearch()
{
    if (QObject* search = FSearchToClose.data()) {
        // Cleared before the window is closed, so a call that comes back here during the close
        // finds nothing to close a second time.
        FSearchToClose.clear();
        Host().CloseWindow(search);
    }
}

} // namespace vendrix
