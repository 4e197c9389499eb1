/*
 * Runs the till's operations as walks over the selected rows. Each operation resets its members,
 * calls TraverseSelection with a mode of its own, and ProcessNode does that mode's work per row,
 * leaving folio items, closed persons or dialog answers in those members for the following rows or
 * for the end of the walk. The folio work goes through function members that the constructor
 * fills. A read card takes another path: HandleKeyCard wraps RogerCardReturn in one unit and opens
 * the folio afterwards.
 */
#include "frontdesk/multipurpose/MultiPurposeTill.h"

#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "folio/controller/FolioTX.h"
#include "folio/controller/PreCharge.h"
#include "folio/store/FolioFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationTL.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"
#include "types/KeyCards.h"

#include <QDateTime>

namespace vendrix {

// ProcessNode and RogerCardReturn call these functions without testing them, so a replacement must
// not be empty. OpenProcedure is not set here and is tested before use. Total0 captures AOwner as
// a bare pointer, so the owner must live as long as the function can be called.
TMultiPurposeTillBatch::TMultiPurposeTillBatch(TMultiPurposeXX& AList, QObject* AOwner)
    : TMultiPurposeBatch(AList, AOwner)
{
    FolioNumberOf = [](int AReferenceNumber, int AGuestNumber) {
        if (AReferenceNumber <= 0)
            return 0;
        // Only the first folio counts; an empty list or a first number of 0 or less gives 0.
        const QList<int> folios = TFolioFX::SelectedFolioNumbers(AReferenceNumber, AGuestNumber);
        return folios.isEmpty() || folios.first() <= 0 ? 0 : folios.first();
    };
    Total0 = [AOwner](const QDate& ADeparture, int AHotelNumber, int AReferenceNumber, int AGuestNumber, int ARoomId) {
        return TFolioTX::Total0(AOwner, QDateTime(ADeparture, QTime(0, 0)), ltRoom,
                                THotelSMX::CustomerNumberFromHotelNumber(AHotelNumber), 0, AReferenceNumber,
                                AGuestNumber, true, ARoomId);
    };
    PreChargeReservation = [](int AReferenceNumber, int AGuestNumber, TCheckoutOptions& AGuestLeave,
                              TCheckoutOptions& AGuestPay) {
        // The dialog starts its charge's unit itself; the follow-up is written in it.
        TXStateGuard unit(QStringLiteral("TformMultiPurpose.ProcessNode"), false, false);
        TPreCharge::PreChargeReservation(AReferenceNumber, AGuestNumber, unit.State(), AGuestLeave, AGuestPay,
                                         ufaPreCharge, [AReferenceNumber, AGuestNumber](TDbState* AState) {
                                             return WritePrechargeFollowUp(AState, AReferenceNumber, AGuestNumber);
                                         });
        // Reached only when the pre-charge returns normally; an exception leaves the lambda before
        // the commit.
        unit.Commit();
    };
    // Gives an invalid date when the reservation has no start and end. Qt orders that before any
    // valid date, so RogerCardReturn does not take it for a later departure.
    DepartureOf = [](int AReferenceNumber, int AGuestNumber) {
        QDateTime arrival;
        QDateTime departure;
        return TReservationFX::GetReservationStartEnd(AReferenceNumber, AGuestNumber, arrival, departure)
                   ? departure.date()
                   : QDate();
    };
}

bool TMultiPurposeTillBatch::ProcessNode(int ARecordIndex, TTraverseMode AMode, TTraverseObject* AObject)
{
    // The base handles the row first and its result is returned unchanged, so a refused Total0 or
    // a skipped pre-charge does not alter it.
    const bool result = TMultiPurposeBatch::ProcessNode(ARecordIndex, AMode, AObject);
    if (ARecordIndex < 0 || ARecordIndex >= List().Rows().RecordCount())
        return result;
    const int reference = Int("ReferenceNumber");
    const int guest = Int("GuestNumber");
    switch (AMode) {
    case tmSaldoNul:
        if (Total0(Date("DepartureDate"), Int("HotelNumber"), reference, guest, Int("SpecRoomNumberID")))
            FClosed << qMakePair(reference, guest);
        break;
    case tmCheckoutBatch: {
        TFolioItem item;
        item.Clear();
        item.FolioType = ftRoom;
        item.ReferenceNumber = reference;
        item.GuestNumber = guest;
        // A person without a folio still gets an item, with folio number 0.
        item.FolioNumber = FolioNumberOf(reference, guest);
        FFolioItems.push_back(item);
        break;
    }
    // Rows with a status of rsOutOfHouse or above are passed over. The two answers go by
    // reference, so what one row's dialog leaves in them reaches the next row.
    case tmPrechargeReservationGUI:
        if (Int("Status") < int(rsOutOfHouse))
            PreChargeReservation(reference, guest, FGuestLeave, FGuestPay);
        break;
    default:
        break;
    }
    return result;
}

TFolioItemArray TMultiPurposeTillBatch::GetSelectedFolioItemArray(const QList<TSelectedNode>& ASelection)
{
    // Without this, a second call would return the items of the first one as well.
    FFolioItems.clear();
    TraverseSelection(ASelection, QString(), QString(), nullptr, tmCheckoutBatch);
    return FFolioItems;
}

void TMultiPurposeTillBatch::PrechargeSelectedReservationVendrix(const QList<TSelectedNode>& ASelection)
{
    // Tested once for the selection as a whole, before any question or charge.
    if (!ChargeAllowed(ASelection)) {
        Commands.Inform(OwnerHotelText());
        return;
    }
    // Clears the answers of the previous run, so that the new selection is asked again.
    FGuestLeave = coNotDefined;
    FGuestPay = coNotDefined;
    TraverseSelection(ASelection, Question(tmPrechargeReservationGUI), Progress(tmPrechargeReservationGUI), nullptr,
                      tmPrechargeReservationGUI);
}

void TMultiPurposeTillBatch::SaldoNulClick(const QList<TSelectedNode>& ASelection)
{
    FClosed.clear();
    // The rows leave once the walk is over: the records it walks keep their places.
    const auto removeClosed = [this] {
        for (const auto& [reference, guest] : std::as_const(FClosed))
            List().DeleteReservationFromDataSet(reference, guest);
        FClosed.clear();
    };
    // Persons closed before an error remain closed, so their rows must leave in that case too. If
    // the third of three rows throws, the first two are removed and the exception then goes on to
    // the caller.
    try {
        TraverseSelection(ASelection, Question(tmSaldoNul), Progress(tmSaldoNul), nullptr, tmSaldoNul);
    } catch (...) {
        removeClosed();
        throw;
    }
    removeClosed();
}

// True means only that the card was a Roger card; it is also returned when the card's return
// failed and was rolled back.
bool TMultiPurposeTillBatch::HandleKeyCard(const QString& ACardCode)
{
    IRoomInterfaces& interfaces = RoomInterfaces();
    if (!interfaces.IsRogerCard(ACardCode))
        return false;
    FOpenFolio = false;
    bool done = false;
    {
        TXStateGuard unit(QStringLiteral("TformMultiPurposeNew.NotifyHandler1"));
        try {
            done = RogerCardReturn(unit.State(), ACardCode);
        } catch (const std::exception&) {
            // An error becomes a rollback, and the folio then stays shut even if FOpenFolio was
            // already set.
            done = false;
        }
        if (done)
            unit.Commit();
        else
            unit.Rollback();
    }
    // The folio window opens once the unit has ended.
    if (done && FOpenFolio && OpenProcedure)
        OpenProcedure();
    return true;
}

bool TMultiPurposeTillBatch::RogerCardReturn(TDbState* AState, const QString& ACardCode)
{
    IRoomInterfaces& interfaces = RoomInterfaces();
    int reference = 0;
    int guest = 0;
    QString cardKey;
    // An unassigned card is finished without touching the list, and the card numbers keep the
    // values of the card before.
    if (!interfaces.RogerCardAssigned(ACardCode, reference, guest, cardKey))
        return true;
    // Stored before the checks below, so the owner can read whose folio to open on each path that
    // sets FOpenFolio.
    FCardReferenceNumber = reference;
    FCardGuestNumber = guest;
    const QDate today = Commands.SystemDate();
    const QDate departure = DepartureOf(reference, guest);
    // The key count is changed only for a guest due to leave by today while the list shows today.
    // Otherwise the folio just opens and the card is not removed.
    if (departure > today || List().ShowDate() != today) {
        FOpenFolio = true;
        return true;
    }
    TRowSet& rows = List().Rows();
    if (!rows.Active() || !rows.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {reference, guest}))
        return true;
    const int room = RoomOfRow();
    if (room <= 0)
        return true;
    // The count of keys still out never falls below 0. From 2 it becomes 1 and the folio stays
    // shut; from 1 or 0 it becomes 0 and the folio opens.
    const int keys = std::max(0, Int("RoomKey") - 1);
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("RoomKey"), keys);
    rows.Post();
    const TRogerKey key = RogerKeyOfRow(room);
    interfaces.RemoveSingleRogerCard(
        AState, ACardCode, cardKey, key,
        THotelSetupTX::SettingBool(hsRogerDeleteAllOnCheckOutInterface, List().HotelCustomerNumber));
    FOpenFolio = keys == 0;
    return true;
}

} // namespace vendrix
