#pragma once
// The events of the till that no stored row tells by itself (start and shut-down,
// log-in and log-out, the drawer's closing, emergency mode, a void receipt, a bill
// cancelled as it stands, a deleted line, a journal export, ...): each is one
// change of the audit trail of the table name "CashBoxEvent" with one data row:
// Col_Name "Event", New_Value the event's number (TCashBoxEventNumber), Key1 the
// receipt it concerns (PkInvoice), Key2 its text, Key3 the folio. The user, cash
// box and time are the unit of work's (TAuditContext). The journal reads them
// with the other events; the X/Z data count the voids and cancellations.

#include "cashbox/CashBoxFX.h"
#include "data/AuditContext.h"

#include <QString>

namespace vendrix {

class TDbState;

class TCashBoxEventFX {
public:
    static const QString TableName;

    // Writes the event on AState, in the caller's unit of work; AWho, when given,
    // names the user and box instead of the unit's (a log-out after the session
    // forgot its user).
    static void Write(TDbState* AState, TCashBoxEventNumber AEvent, int APkInvoice = 0, int AFolio = 0,
                      const QString& AText = {}, const TAuditContextValues* AWho = nullptr);
    // The void receipt event of the receipt, named by its number, on AState; a
    // pre-bill is no receipt of the journal and gets none.
    static void WriteVoid(TDbState* AState, int APkInvoice);
    // Writes it in a unit of work of its own and commits; a failure is logged and
    // answered False, never raised, so that an event never stops the till.
    static bool WriteNow(TCashBoxEventNumber AEvent, int APkInvoice = 0, int AFolio = 0, const QString& AText = {},
                         const TAuditContextValues* AWho = nullptr);

    // The session's events, from the main window: the first log-in of the
    // process is the till's start too; a log-out and the shut-down are booked on
    // the user and box of the log-in before them.
    static void LoggedIn();
    static void LoggedOut();
    static void ShutDown();
};

} // namespace vendrix
