/*
 * Writes, reads and trims the table of mail attempts. Adding a row and the cleanup run on the
 * caller's state and leave the commit to it, while reading one body uses the default state. The
 * select for the log list is only assembled in the object here, not run.
 */
#include "messaging/MaillogFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>

namespace vendrix {

namespace {

// SMTPPassword gets a fixed literal and no parameter, so no caller can bring a password into the
// row. Every other column has a placeholder, and each needs its Set call in Add under the same
// name.
const QString kInsert = QStringLiteral(
    "/*TMaillogFX.Add*/INSERT INTO Maillog (DateStamp, UserIDNumber, MailType, FromAddress, ToAddress, CCAddress,"
    " BCCAddress, Subject, Body, AttachmentFiles, Result, ErrorMessage, SMTPServer, SMTPPort, SMTPUsername,"
    " SMTPPassword, SMTPTLSSSLMode, SMTPUseAuthentication, SMTPUseEHLO, SMTPUseSASL) VALUES (:DateStamp,"
    " :UserIDNumber, :MailType, :FromAddress, :ToAddress, :CCAddress, :BCCAddress, :Subject, :Body,"
    " :AttachmentFiles, :Result, :ErrorMessage, :SMTPServer, :SMTPPort, :SMTPUsername, '', :SMTPTLSSSLMode,"
    " :SMTPUseAuthentication, :SMTPUseEHLO, :SMTPUseSASL)");

const QString kBody = QStringLiteral("/*TMaillogFX.GetMailBody*/SELECT Body FROM Maillog WHERE MaillogID = :Id");

} // namespace

TMaillogFX::TMaillogFX(TDbState* AState) : TBaseMaillogFX(AState, QStringLiteral("TMaillogFX")) {}

// AState must not be null, as its dialect is used at once. DateStamp is the program's clock at the
// time of writing, not a value from the record. Dates and booleans pass through the dialect, which
// gives them the form the connected database expects.
void TMaillogFX::Add(TDbState* AState, const TMaillogRecord& AMaillog)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery insert(AState);
    insert.SetCommand(kInsert);
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("DateStamp"), dialect.DateTimeParam(QDateTime::currentDateTime()));
    p.Set(QStringLiteral("UserIDNumber"), AMaillog.UserIDNumber);
    p.Set(QStringLiteral("MailType"), int(AMaillog.MailType));
    p.Set(QStringLiteral("FromAddress"), AMaillog.FromAddress);
    p.Set(QStringLiteral("ToAddress"), AMaillog.ToAddress);
    p.Set(QStringLiteral("CCAddress"), AMaillog.CCAddress);
    p.Set(QStringLiteral("BCCAddress"), AMaillog.BCCAddress);
    p.Set(QStringLiteral("Subject"), AMaillog.Subject);
    p.Set(QStringLiteral("Body"), AMaillog.Body);
    p.Set(QStringLiteral("AttachmentFiles"), AMaillog.AttachmentFiles);
    p.Set(QStringLiteral("Result"), AMaillog.Result);
    p.Set(QStringLiteral("ErrorMessage"), AMaillog.ErrorMessage);
    // Server and user name are cut to 255 characters, so a name of 300 keeps its first 255; the
    // other texts are passed at full length.
    p.Set(QStringLiteral("SMTPServer"), AMaillog.SMTPServer.left(255));
    p.Set(QStringLiteral("SMTPPort"), AMaillog.SMTPPort);
    p.Set(QStringLiteral("SMTPUsername"), AMaillog.SMTPUsername.left(255));
    p.Set(QStringLiteral("SMTPTLSSSLMode"), AMaillog.SMTPTLSSSLMode);
    p.Set(QStringLiteral("SMTPUseAuthentication"), dialect.BooleanParam(AMaillog.SMTPUseAuthentication));
    p.Set(QStringLiteral("SMTPUseEHLO"), dialect.BooleanParam(AMaillog.SMTPUseEHLO));
    p.Set(QStringLiteral("SMTPUseSASL"), dialect.BooleanParam(AMaillog.SMTPUseSASL));
    insert.ExecSQL();
}

// Without a state there is nothing to clean and the answer is still true. Since no path returns
// false, a failing procedure can show itself only by an exception.
bool TMaillogFX::Cleanup(TDbState* AState)
{
    if (!AState)
        return true;
    TExtStoredProc proc(QStringLiteral("MailLogCleanup"), AState);
    proc.ExecProc();
    return true;
}

// An unknown id gives a null string, not an error.
QString TMaillogFX::GetMailBody(int AMailLogID)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kBody);
    q.CommandParams().Set(QStringLiteral("Id"), AMailLogID);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

// The body, often the largest column, is read only on request. It is put in before CCAddress, so
// that column moves from position 3 to 4, counted from 0; fields after it are best read by name.
void TMaillogFX::SelectForMailLog(bool ASelectMailBody)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForMailLog"),
        QStringLiteral("SELECT MailLog.MaillogID, MailLog.DateStamp, MailLog.BCCAddress,%1 MailLog.CCAddress,"
                       " MailLog.ErrorMessage, MailLog.FromAddress, MailLog.Result, MailLog.Subject,"
                       " MailLog.ToAddress, MailLog.UserIDNumber, MailLog.AttachmentFiles,"
                       " MailLog.SMTPPort, MailLog.SMTPServer, MailLog.SMTPTLSSSLMode,"
                       " MailLog.SMTPUseAuthentication, MailLog.SMTPUseEHLO, MailLog.SMTPUsername,"
                       " MailLog.SMTPUseSASL, MailLog.MailType, Personel.UserIDCode FROM MailLog")
            .arg(ASelectMailBody ? QStringLiteral(" MailLog.Body,") : QString()));
    // The inner join leaves out log rows whose UserIDNumber has no match in Personel.
    SelectSQL().Add(QStringLiteral("  INNER JOIN Personel ON Personel.UserIDNumber = MailLog.UserIDNumber"));
    // The highest id comes first, which puts the latest entries at the top.
    SetOrderBySQL(QStringLiteral("ORDER BY MailLog.MaillogID DESC"));
}

} // namespace vendrix
