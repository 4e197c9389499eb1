/*
 * Turns a card string from a notification into a key card for the selected reservation.
 * NotifyHandler filters the notice and hands the string to CardRead, which checks card type,
 * right, status and room in that order and leaves the question and the write to AssignCard. What
 * came of the read ends up in FLastOutcome. AStop is set as soon as the card may be a ctRoger one,
 * so a refused or declined card is kept from later subscribers too.
 */
#include "search/SearchResultKeyCardHandler.h"

#include "core/CardNumberMask.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "frontdesk/commands/KeyCardRight.h"
#include "search/SearchCriteriaCardRead.h"
#include "wares/CardTemplates.h"

#include <exception>

namespace vendrix {

namespace {

const QString kSource = QStringLiteral("TSearchResultKeyCardHandler.NotifyHandler");

// A text for the log with the card string taken out: only its length is told.
QString WithoutCard(const QString& AText, const QString& ACardString)
{
    QString text = AText;
    // Replacing an empty string would match at each position and scatter the placeholder through
    // the whole text.
    if (!ACardString.isEmpty())
        text.replace(ACardString, QStringLiteral("<card of %1 characters>").arg(ACardString.size()));
    // Masking comes second, so that the exact card string is still intact when it is searched for
    // above.
    return MaskCardNumbers(text);
}

QString Reservation(const TRogerKey& AKey)
{
    return TString::FormatCompleteNumber(AKey.ReferenceNumber, AKey.GuestNumber, false);
}

} // namespace

void TSearchResultKeyCardHandler::NotifyHandler(TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // A notification that Follow turns down leaves FLastOutcome alone, so the result of the last
    // read can still be asked for.
    if (!FCursor.Follow(ANotifyEvent))
        return;
    FLastOutcome = kcoNone;
    const auto* card = static_cast<const QString*>(ACustomData);
    // An unset IsActiveWindow counts as not active: the card is left alone and the outcome stays
    // kcoNone.
    if (card && !card->isEmpty() && IsActiveWindow && IsActiveWindow())
        CardRead(*card, AStop);
}

void TSearchResultKeyCardHandler::CardRead(const QString& ACardString, bool& AStop)
{
    if (!TCardTemplates::Get()->SuggestCardType(ACardString, -1).Contains(ctRoger)) {
        FLastOutcome = kcoPassedOn;
        return;
    }
    AStop = true;
    // The row is taken once, by value, so the checks, the question and the assignment all work on
    // the same reservation.
    const std::optional<TRogerKey> row = SelectedRow ? SelectedRow() : std::nullopt;
    if (!TKeyCardRight::Granted()) {
        FLastOutcome = kcoNoRight;
        Message(tr("You have no right to make key cards."), mtWarning);
        return;
    }
    if (row && (row->Status == rsCancelled || row->Status == rsNoShow || row->Status == rsOutOfHouse)) {
        FLastOutcome = kcoRefused;
        Message(tr("No key card is made for a cancelled, no-show or out-of-house reservation."), mtWarning);
        return;
    }
    // toInt gives 0 for an empty or non-numeric room, so "12" goes on to AssignCard while "" and
    // "12A" end as kcoFailed, as does having no row.
    FLastOutcome = row && row->RoomNumber.toInt() >= 1 ? AssignCard(ACardString, *row) : kcoFailed;
    if (FLastOutcome == kcoFailed) {
        Log().Add(letWarning, kSource,
                  row ? QStringLiteral("Roger card not assigned to reservation %1, room \"%2\"")
                            .arg(Reservation(*row), row->RoomNumber)
                      : QStringLiteral("Roger card not assigned: no reservation selected"));
        Message(tr("Error assigning card"), mtError);
    }
}

TSearchResultKeyCardHandler::TOutcome TSearchResultKeyCardHandler::AssignCard(const QString& ACardString,
                                                                              const TRogerKey& AKey)
{
    const QString guest = TString::FormatFullName(QStringLiteral("L, F"), AKey.FirstName, AKey.LastName, QString());
    // Asked before the guard is made, so no unit of work stays open while the user decides.
    if (TDialog::MessageDLGCenter(MessageParent,
                                  tr("Make a key card for room %1, guest %2?").arg(AKey.RoomNumber, guest),
                                  mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return kcoDeclined;
    bool assigned = false;
    try {
        TXStateGuard unit(UnitName());
        assigned = RoomInterfaces().AssignRogerCard(unit.State(), ACardString, AKey);
        if (assigned)
            unit.Commit();
        else
            unit.Rollback();
    } catch (const std::exception& e) {
        // The guard rolled back whatever the lock system wrote.
        Log().Add(letError, kSource,
                  QStringLiteral("Reservation %1: %2")
                      .arg(Reservation(AKey), WithoutCard(QString::fromUtf8(e.what()), ACardString)));
        // An exception out of Commit arrives with assigned already true; without the reset it
        // would be reported as kcoAssigned.
        assigned = false;
    }
    return assigned ? kcoAssigned : kcoFailed;
}

void TSearchResultKeyCardHandler::Message(const QString& AText, TMsgDlgType AType) const
{
    TDialog::MessageDLGCenter(MessageParent, AText, AType, {mbOK});
}

} // namespace vendrix
