#pragma once
// The mail log: one Maillog row per mail the program tried to send by SMTP or
// Exchange Web Services: sender, recipients, subject, body, attachments, the
// server settings used and "SUCCESS" or "FAILED" with the error. The password
// column is never written.

#include "reports/engine/ReportMail.h"
#include "schema/fx/BaseMaillogFX.h"

#include <QString>

namespace vendrix {

class TDbState;

struct TMaillogRecord {
    QString BCCAddress, Body, CCAddress, ErrorMessage, FromAddress, Result, Subject, ToAddress;
    int UserIDNumber = 0;
    QString AttachmentFiles;
    int SMTPPort = 0;
    QString SMTPServer;
    int SMTPTLSSSLMode = 0;
    bool SMTPUseAuthentication = false, SMTPUseEHLO = false;
    QString SMTPUsername;
    bool SMTPUseSASL = false;
    TMailType MailType = mltUnknown;
};

class TMaillogFX : public TBaseMaillogFX {
public:
    explicit TMaillogFX(TDbState* AState = nullptr);

    // Inserts the row in AState; the caller commits.
    static void Add(TDbState* AState, const TMaillogRecord& AMaillog);
    // Runs MailLogCleanup on AState; true (nothing without a state).
    static bool Cleanup(TDbState* AState);
    // The body of one row, on the default read state.
    static QString GetMailBody(int AMailLogID);
    // The log list, newest first, with the sender's login code; the body only when
    // asked for, the password never.
    void SelectForMailLog(bool ASelectMailBody);
};

} // namespace vendrix
