#pragma once
// Writes the mail log's rows, each in a short unit of work of its own after the
// send it records, and clears old rows.

#include "messaging/MaillogFX.h"

namespace vendrix {

class TMailLogMX {
public:
    // One row in a unit of work named AUnitName; a failure rolls back and is raised.
    static void Write(const TMaillogRecord& ARecord,
                      const QString& AUnitName = QStringLiteral("TMailSender.SendSMTPMail - Maillog"));
    // The row of a report mail (the report engine's mail log).
    static void WriteReportMail(const TReportMail& AMail, bool ASent, const QString& AError);
    // MailLogCleanup in a unit of its own.
    static bool Cleanup();
};

} // namespace vendrix
