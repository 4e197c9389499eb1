#pragma once
// The frame of the commands that change the state of a stay (check-out, status
// change, the check-in commands): one fixed run around the operation a subclass
// supplies: lock, load, log, perform, the stay's dates, commit, report. The
// outcome is one TCheckInOutErrorCode with its message; a failed run commits
// nothing of its own, and an empty message becomes "No error message. Error
// code: %d".

#include "frontdesk/commands/BaseNativeReservationComponent.h"
#include "frontdesk/commands/CheckInOutTypes.h"
#include "types/FollowUpTypes.h"

#include <QList>

namespace vendrix {

class TBaseCheckInOutNative : public TBaseNativeReservationComponent {
public:
    TCheckInOutErrorCode ErrorCode() const { return FErrorCode; }
    // Questions the caller does not want asked; emptied by Reset.
    QSet<TNativeQuestion> ExcludeQuestions;
    // Codes for which OnError is not called.
    TCheckInOutErrorCodeSet IgnoreErrorCodes;

    // False at once for a reference below 1 (cioecUnknown, nothing called).
    bool Execute() override;
    void Reset() override;

protected:
    QString ClassName() const override { return QStringLiteral("TBaseCheckInOutNative"); }
    void InitFields() override;
    void CreateObjects() override;
    void Clear() override;

    // The work on the loaded reservation, positioned on GuestNumber; false with
    // ErrorCode (and mostly the message) set.
    virtual bool PerformOperation() = 0;
    // The room interfaces' record of the current person and its room line.
    virtual void FillInterfaceParams(TInterfaceParams& AParams);
    // The run succeeded and its unit (the command's own or the caller's) is still
    // open on Connection: what is to reach outside once that unit commits goes on
    // its after-commit queue here, and is dropped with a roll-back.
    virtual void QueueAfterCommit() {}
    // The person's room interfaces are called when its flag asks for it.
    void CallCheckOutInterface();
    void FillRogerKey(TRogerKey& AKey);
    // A log entry of the stay for the current person: AText " (Expected hh:nn)".
    void WriteStayFollowup(const QString& AText, TFollowupSubType2 ASubType2, const QDateTime& AExpected);
    // Keeps the code and the message; the message reaches OnError at the run's end.
    void Fail(TCheckInOutErrorCode ACode, const QString& AMessage = QString());

    TCheckInOutErrorCode FErrorCode = cioecUnknown;
    QList<int> FGuestNumberList;
};

} // namespace vendrix
