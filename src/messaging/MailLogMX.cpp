/*
 * Turns a sent or failed mail into a log record and stores it, each write or clean-up committing
 * its own unit of work, so the log does not depend on a caller's transaction.
 */
#include "messaging/MailLogMX.h"

#include "data/XState.h"
#include "session/LoginSMX.h"

namespace vendrix {

void TMailLogMX::Write(const TMaillogRecord& ARecord, const QString& AUnitName)
{
    TXStateGuard work(AUnitName);
    TMaillogFX::Add(work.State(), ARecord);
    work.Commit();
}

void TMailLogMX::WriteReportMail(const TReportMail& AMail, bool ASent, const QString& AError)
{
    TMaillogRecord record;
    record.FromAddress = AMail.FromAddress;
    record.ToAddress = AMail.ToAddress;
    record.BCCAddress = AMail.BccAddress;
    record.Subject = AMail.Subject;
    record.Body = AMail.Body;
    record.AttachmentFiles = AMail.Attachments;
    record.MailType = AMail.MailType;
    record.Result = ASent ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED");
    record.ErrorMessage = AError;
    // With nobody signed in the user number keeps the record's default.
    if (GetLoginSMX()->SignedIn())
        record.UserIDNumber = GetLoginSMX()->UserIDNumber();
    Write(record, QStringLiteral("TReportMail.MailLog"));
}

bool TMailLogMX::Cleanup()
{
    TXStateGuard work(QStringLiteral("TMailLogMX.Cleanup"));
    // The unit is committed whatever Cleanup answers; the answer only goes on to the caller.
    const bool done = TMaillogFX::Cleanup(work.State());
    work.Commit();
    return done;
}

} // namespace vendrix
