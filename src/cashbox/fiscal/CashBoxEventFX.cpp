/*
 * Books till events in the audit trail as two linked rows: a transaction row, whose returned id
 * then keys the data row holding the event. WriteVoid and WriteNow both end in Write, and the
 * session methods go through WriteNow, so a failed event of theirs is logged there. A single
 * session record remembers the till's start and who logged in last. LoggedIn has to run first,
 * because LoggedOut and ShutDown return at once without it.
 */
#include "cashbox/fiscal/CashBoxEventFX.h"

#include "core/Log.h"
#include "data/AuditContext.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

const QString TCashBoxEventFX::TableName = QStringLiteral("CashBoxEvent");

void TCashBoxEventFX::Write(TDbState* AState, TCashBoxEventNumber AEvent, int APkInvoice, int AFolio,
                            const QString& AText, const TAuditContextValues* AWho)
{
    // AWho replaces just the user and the box; the time still comes from the unit of work.
    TAuditContextValues context = TAuditContext::Current();
    if (AWho) {
        context.UserIdNumber = AWho->UserIdNumber;
        context.CashBox = AWho->CashBox;
    }
    // Modified_Date takes this time and is what the journal selects its period by; RealDateTime
    // takes the clock, so the two differ when the unit of work runs on a time of its own.
    const QDateTime when = context.Time.isValid() ? context.Time : QDateTime::currentDateTime();
    const QString text = AText.isEmpty() ? TCashBoxFX::GetCashBoxEventText(AEvent) : AText;
    TBaseQuery change(AState);
    change.SetCommand(QStringLiteral(
        "/*TCashBoxEventFX.Write*/INSERT INTO Audit_Log_Transactions (Affected_Rows, App_Name, Audit_Action_Id,"
        " FK_CashBox, FK_UserIdNumber, Host_Name, Modified_By, Modified_Date, ProgramPart, RealDateTime, Table_Name,"
        " Table_Schema, TerminalName) VALUES (1, 'Vendrix', 1, :Box, :User, '', '', :When, 0, :Now, :Table, 'dbo', '')"
        " RETURNING Audit_Log_Transaction_Id"));
    const TSqlDialect& dialect = AState->Dialect();
    change.CommandParams().Set(QStringLiteral("Box"), context.CashBox);
    change.CommandParams().Set(QStringLiteral("User"), context.UserIdNumber);
    change.CommandParams().Set(QStringLiteral("When"), dialect.DateTimeParam(when));
    change.CommandParams().Set(QStringLiteral("Now"), dialect.DateTimeParam(QDateTime::currentDateTime()));
    change.CommandParams().Set(QStringLiteral("Table"), TableName);
    // Opened rather than executed, because RETURNING hands back the new id as a row.
    change.Open();
    const qint64 id = change.FieldValue(0).toLongLong();
    TBaseQuery data(AState);
    data.SetCommand(QStringLiteral(
        "/*TCashBoxEventFX.Write*/INSERT INTO Audit_Log_Data (Audit_Log_Transaction_Id, Col_Name, Key1, Key2, Key3,"
        " New_Value, Primary_Key, Primary_Key_Data) VALUES (:Id, 'Event', :Invoice, :Text, :Folio, :Event, 'Event',"
        " :Event)"));
    data.CommandParams().Set(QStringLiteral("Id"), id);
    // Zero or less is stored as an empty key, which the journal turns into NULL instead of reading
    // it as a number.
    data.CommandParams().Set(QStringLiteral("Invoice"), APkInvoice > 0 ? QString::number(APkInvoice) : QString());
    data.CommandParams().Set(QStringLiteral("Text"), text.left(500));
    data.CommandParams().Set(QStringLiteral("Folio"), AFolio > 0 ? QString::number(AFolio) : QString());
    data.CommandParams().Set(QStringLiteral("Event"), QString::number(int(AEvent)));
    data.ExecSQL();
}

void TCashBoxEventFX::WriteVoid(TDbState* AState, int APkInvoice)
{
    TBaseQuery receipt(AState);
    receipt.SetCommand(QStringLiteral("/*TCashBoxEventFX.WriteVoid*/SELECT ReceiptNumber FROM Invoice"
                                      " WHERE PkInvoice = :Key AND ReceiptType <> 0"));
    receipt.CommandParams().Set(QStringLiteral("Key"), APkInvoice);
    receipt.Open();
    // No row means an unknown receipt or one of type 0, and nothing is written.
    if (!receipt.IsEmpty())
        Write(AState, cbeVoidReceipt, APkInvoice, 0,
              QStringLiteral("Void receipt %1").arg(receipt.FieldValue(0).toString()));
}

bool TCashBoxEventFX::WriteNow(TCashBoxEventNumber AEvent, int APkInvoice, int AFolio, const QString& AText,
                               const TAuditContextValues* AWho)
{
    try {
        TXStateGuard work(QStringLiteral("TCashBoxEventFX.WriteNow"));
        Write(work.State(), AEvent, APkInvoice, AFolio, AText, AWho);
        work.Commit();
        return true;
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TCashBoxEventFX.WriteNow"),
                  QStringLiteral("event %1 not written: %2").arg(int(AEvent)).arg(QString::fromUtf8(e.what())));
        return false;
    }
}

namespace {

struct TTillSession {
    bool Started = false;
    bool SignedIn = false;
    TAuditContextValues Who;
};

TTillSession& Session()
{
    static TTillSession session;
    return session;
}

} // namespace

void TCashBoxEventFX::LoggedIn()
{
    TTillSession& session = Session();
    session.Who = TAuditContext::Current();
    // Started takes the result of the write, so a start that failed is tried again at the next
    // log-in.
    if (!session.Started)
        session.Started = WriteNow(cbePosStart);
    WriteNow(cbeLogIn);
    session.SignedIn = true;
}

void TCashBoxEventFX::LoggedOut()
{
    TTillSession& session = Session();
    if (!session.SignedIn)
        return;
    // Cleared before the write, so a second call books no second log-out. Who is kept, since
    // ShutDown still needs it.
    session.SignedIn = false;
    WriteNow(cbeLogOut, 0, 0, {}, &session.Who);
}

void TCashBoxEventFX::ShutDown()
{
    TTillSession& session = Session();
    if (!session.Started)
        return;
    // A user still signed in is logged out first, so the log-out precedes the shut-down in the
    // trail.
    LoggedOut();
    session.Started = false;
    WriteNow(cbePosShutDown, 0, 0, {}, &session.Who);
}

} // namespace vendrix
