/*
 * Takes reservation locks for a command and explains a refusal to the user. Both public lock calls
 * run through Lock, which turns the store's status or exception into one outcome: true, or a
 * refusal that is asked about, reported or thrown as the caller chose. The locks gather in the
 * shared FLocks scope, which can be released directly or handed to an open unit of work.
 * TLockComponent differs only in supplying dialog boxes as handlers.
 */
#include "frontdesk/commands/LockNative.h"

#include "core/StringFormat.h"
#include "data/DbState.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"

#include <QCoreApplication>
#include <utility>

namespace vendrix {

namespace {

QString Translated(const char* AText)
{
    return QCoreApplication::translate("TLockNative", AText);
}

} // namespace

// An explicit UserIDNumber wins over the session; 0 means that neither gives a user.
int TLockNative::User() const
{
    if (UserIDNumber > 0)
        return UserIDNumber;
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

QString TLockNative::BuildLockMessage(TLockStatus ALockStatus, TLockedByFunction ALockedByFunction,
                                      int ALockedUserIDNumber, int AReferenceNumber, int AGuestNumber)
{
    const QString number = TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false);
    const QString function = TSystemConstants::LockedByFunctionText(ALockedByFunction);
    switch (ALockStatus) {
    case ecLockedByYourself:
        return Translated("You already have Reservation %1 open elsewhere and you are %2!").arg(number, function);
    case ecLockedByAnotherUser: {
        // The holder is named only when the id is above 0 and a user code is found; otherwise the
        // text speaks of another user.
        const QString user = ALockedUserIDNumber > 0 ? TPersonnelFX::UserIDCodeById(ALockedUserIDNumber) : QString();
        if (user.isEmpty())
            return Translated("Reservation %1 is locked by another user!").arg(number);
        return Translated("Reservation %1 is locked by user; %2 who is %3!").arg(number, user, function);
    }
    case ecLockedAnyway:
        return Translated("The reservation is open by somebody!");
    case ecErrorInserting:
        return Translated("The reservation could not be locked!");
    default:
        return QString();
    }
}

bool TLockNative::LockReservation(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction,
                                  bool& ADoClose, TAskForClose AAskForClose)
{
    return Lock(false, AReferenceNumber, AGuestNumber, ALockedByFunction, ADoClose, AAskForClose);
}

bool TLockNative::LockReservationLinked(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction,
                                        bool& ADoClose, TAskForClose AAskForClose)
{
    return Lock(true, AReferenceNumber, AGuestNumber, ALockedByFunction, ADoClose, AAskForClose);
}

bool TLockNative::Lock(bool ALinked, int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction,
                       bool& ADoClose, TAskForClose AAskForClose)
{
    // Cleared first, so true can only come from a No answered under afcYes.
    ADoClose = false;
    TLockStatus status = ecUnlocked;
    FReferenceNumber = AReferenceNumber;
    FGuestNumber = AGuestNumber;
    int holder = 0;
    // Starts as the caller's own function, so the message has one to name even if the insert
    // throws before a holder is known.
    TLockedByFunction holderFunction = ALockedByFunction;
    try {
        status = ALinked ? TLockedReservationMX::ReservationInsertLinked(
                     AReferenceNumber, AGuestNumber, ALockedByFunction, FLocks.get(), holder, holderFunction, User())
                         : TLockedReservationFX::ReservationInsert(AReferenceNumber, AGuestNumber, ALockedByFunction,
                                                                   FLocks.get(), holder, holderFunction, User(),
                                                                   AGuestNumber <= 1);
    } catch (const std::exception& e) {
        // A lock that was not written is no lock: the command must not go on.
        const QString text = QString::fromUtf8(e.what()).toUpper();
        // The exception is sorted by its text: "lock wait timeout" holds both words and gives
        // ecLockedAnyway, while "deadlock found" lacks TIME and gives ecErrorInserting.
        status = text.contains(QLatin1String("LOCK")) && text.contains(QLatin1String("TIME")) ? ecLockedAnyway
                                                                                              : ecErrorInserting;
        Step(QStringLiteral("LockReservation"));
        WriteLog(letError, FMethodName, QString::fromUtf8(e.what()));
    }
    if (status == ecUnlocked)
        return true;
    bool callNative = true;
    // When callNative comes back false the refusal counts as handled: no question, no report, and
    // no exception even under afcRaise.
    DoLockError(status, holderFunction, holder, callNative);
    if (!callNative)
        return false;
    Step(QStringLiteral("ShowLogMessage"));
    const QString message = BuildLockMessage(status, holderFunction, holder, AReferenceNumber, AGuestNumber);
    switch (AAskForClose) {
    // Answering Yes does not lock anything. The method still returns false, and the caller tells
    // "go on without a lock" from "stop" by ADoClose. With no question handler ADoClose stays
    // false.
    case afcYes:
        if (OnQuestion)
            ADoClose = OnQuestion(this, -1,
                                  message + QStringLiteral("\r\r")
                                      + Translated("Do you wish to continue loading reservation?"),
                                  TMsgDlgButtons{mbYes, mbNo})
                       == mrNo;
        break;
    // Logged even when a handler has shown the message, so an unattended run leaves a trace.
    case afcNo:
        if (OnError)
            OnError(this, 0, message);
        WriteLog(letError, FMethodName, message);
        break;
    case afcRaise:
        throw ELockComponent(message);
    }
    return false;
}

void TLockNative::ReleaseAtUnitEnd(TDbState* AState)
{
    if (FLocks->Count() == 0)
        return;
    // The command gets a fresh, empty scope, so locks it takes later are not released with this
    // unit and HeldLocks starts again at 0. The callback shares ownership of the old scope, which
    // keeps those locks held even if the command is destroyed before the unit ends.
    std::shared_ptr<TReservationLocks> held = std::exchange(FLocks, std::make_shared<TReservationLocks>());
    AState->AtUnitEnd([held] { held->ReleaseAll(); });
}

void TLockComponent::CreateObjects()
{
    TLockNative::CreateObjects();
    // CenterOver is read when the box opens, so it may be set after creation. The handlers capture
    // this and must not be called once the component is gone.
    OnQuestion = [this](TBaseNativeComponent*, int, const QString& AMsg, TMsgDlgButtons AButtons) {
        return TDialog::MessageDLGCenter(CenterOver, AMsg, mtConfirmation, AButtons, 0);
    };
    OnError = [this](TBaseNativeComponent*, int, const QString& AMsg) {
        TDialog::MessageDLGCenter(CenterOver, AMsg, mtInformation, TMsgDlgButtons{mbOK}, 0);
    };
}

// The user is worked out again, not remembered from the lock, so a UserIDNumber or sign-in changed
// in between passes a different user.
void TLockNative::UnLockReservation(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction)
{
    TLockedReservationFX::ReservationDelete(AReferenceNumber, AGuestNumber, ALockedByFunction, FLocks.get(), User());
}

} // namespace vendrix
