#pragma once
// Card-slip printing: the card terminal hands over a hotel copy and a customer
// copy of each slip; they are queued (TStringListThread) and printed one at a
// time, on the GUI thread, on the slip printer that the terminal's card-slip rule
// names. A slip waits until that printer is known (a user signed in); a terminal
// without such a rule, or one that prints nothing (pdIgnore), drops its slips and
// says so once in the log. A slip that does not print is tried again three times,
// spaced out, then logged and reported as a status message.

#include "session/output/PrintBaseCX.h"

#include "core/ServicePoint.h"

#include <QDateTime>
#include <functional>

class QObject;

namespace vendrix {

class TOutputRuleClientMX;
class TStringListThread;

// The waits of the slip queue; tests install one that only counts.
class TSlipClock {
public:
    virtual ~TSlipClock() = default;
    virtual void Sleep(int AMilliseconds);
};

class TPrintCX : public TPrintBaseCX {
public:
    // Makes the queue thread once and starts it (a queue not started is turned by
    // hand with ServeQueue).
    static void InitReceipt(bool AStart = true);
    // Ends the queue thread (at the end of the program).
    static void DoneReceipt();
    // Queues the hotel copy, then the customer copy, each when not empty. False
    // when there is no queue (nothing is queued then).
    static bool AddReceipt(const QString& AHotReceipt, const QString& ACustReceipt);
    // Prints one slip on the slip printer, the document named "CC Receipt <title>:
    // <reference>". False when nothing was printed.
    static bool PrintCCReceipt(const QString& AReceiptStr, const QString& ATitle);
    // Makes the installed printer of that name (case ignored) the current printer,
    // waiting for a job still printing on it (1 s at a time; aborted at the fifth
    // time). False with index -1 for a printer that is not installed.
    static bool AssignPrinter(const QString& APrinterName, int& AMyPrinterIndex);

    // One turn of the queue thread: false when the queue had nothing to print
    // (empty, or waiting for the slip printer).
    static bool ServeQueue(TStringListThread& AQueue);
    // Finds the slip printer once a user is signed in, through the shared rules of
    // the terminal; runs once.
    static void InitSlipPrinter();
    // The same through these rules for the hotel.
    static void InitSlipPrinter(TOutputRuleClientMX& ARules, int AHotelCustomerNumber);
    // The slip printer; empty until found.
    static QString CCPrinterName();
    // The queue made by InitReceipt, or none.
    static TStringListThread* Queue();

    static TSlipClock& Clock();
    // Installs a clock (none goes back to the real one); it stays the caller's.
    static void SetClock(TSlipClock* AClock);
    // Shows a message in the main window's status bar (set by the main window).
    static void SetOnStatusMessage(std::function<void(const QString&)> AShow);
    // Back to the state at start: no slip printer known (for tests and a new login).
    static void ResetSlipPrinter();

    // The reference of a slip: from the first line holding "REF" (any case), the
    // text from six characters after it on.
    static QString SlipReference(const QStringList& ALines);

    // Prints the arrangement tickets of a reservation guest from ADateStamp on
    // (all when invalid) for ACaller, the window that asked (none for a print
    // without a window), through "session/output: arrangement tickets". False
    // when nothing prints them.
    static bool PrintTicket(QObject* ACaller, int AReferenceNumber, const QDateTime& ADateStamp, int AGuestNumber);
};

// The arrangement tickets' printing, which the devices fill.
using TArrangementTicketsPrint =
    std::function<bool(QObject* ACaller, int AReferenceNumber, const QDateTime& ADateStamp, int AGuestNumber)>;
TServicePoint<TArrangementTicketsPrint>& ArrangementTicketsPoint();

} // namespace vendrix
