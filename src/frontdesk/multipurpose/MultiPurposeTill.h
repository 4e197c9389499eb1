#pragma once
// The till's operations on its "Rooms" list (the guests departing on the shown
// day): the folio items of the selection for a payment, the zero-total
// check-out ("Total=0"), the pre-charge through the pre-charge dialog (asked for
// the first row, the others charged with its answers, each in a unit of its
// own), the owner-hotel rule of both pre-charges, and the return of Roger key
// cards read at the till.

#include "folio/store/FolioItem.h"
#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "folio/controller/PreChargeForm.h"

#include <functional>

namespace vendrix {

class TMultiPurposeTillBatch : public TMultiPurposeBatch {
public:
    TMultiPurposeTillBatch(TMultiPurposeXX& AList, QObject* AOwner);

    // What the till's steps call (the folio area's own unless a test replaces them).
    // The person's folio (0 without one).
    std::function<int(int AReferenceNumber, int AGuestNumber)> FolioNumberOf;
    // Closes the person's room folios at total 0; true when closed.
    std::function<bool(const QDate& ADeparture, int AHotelNumber, int AReferenceNumber, int AGuestNumber, int ARoomId)>
        Total0;
    // The pre-charge of one person through the dialog: the first row shows it,
    // the others run with the remembered answers.
    std::function<void(int AReferenceNumber, int AGuestNumber, TCheckoutOptions& AGuestLeave,
                       TCheckoutOptions& AGuestPay)>
        PreChargeReservation;
    // The person's departure in the reservation store.
    std::function<QDate(int AReferenceNumber, int AGuestNumber)> DepartureOf;
    // The guest's folio opens (the owner's OpenProcedure).
    std::function<void()> OpenProcedure;

    // One folio item per selected record (tmCheckoutBatch, no question, no refresh).
    TFolioItemArray GetSelectedFolioItemArray(const QList<TSelectedNode>& ASelection);
    void PrechargeSelectedReservationVendrix(const QList<TSelectedNode>& ASelection);
    // "Total=0": the closed rows leave the list.
    void SaldoNulClick(const QList<TSelectedNode>& ASelection);
    // A read card: a Roger card's return (the notification stops), false for any
    // other card.
    bool HandleKeyCard(const QString& ACardCode);
    int CardReferenceNumber() const { return FCardReferenceNumber; }
    int CardGuestNumber() const { return FCardGuestNumber; }

    bool ProcessNode(int ARecordIndex, TTraverseMode AMode, TTraverseObject* AObject) override;

private:
    bool RogerCardReturn(TDbState* AState, const QString& ACardCode);
    TFolioItemArray FFolioItems;
    TCheckoutOptions FGuestLeave = coNotDefined;
    TCheckoutOptions FGuestPay = coNotDefined;
    // The persons Total=0 closed in the batch running.
    QList<QPair<int, int>> FClosed;
    int FCardReferenceNumber = -1;
    int FCardGuestNumber = -1;
    bool FOpenFolio = false;
};

} // namespace vendrix
