#pragma once
// The printers known to the system (table Printers) and the two operations on the
// workstation's side: matching a stored printer name to an installed printer, and
// sending a printer's control code (the cash-drawer kick) to a receipt printer as
// raw jobs through the print spooler.
// The control code's syntax is in ControlCode.h.

#include "schema/fx/BasePrintersFX.h"

#include <functional>

namespace vendrix {

class TPrinterFX : public TBasePrintersFX {
public:
    explicit TPrinterFX(TDbState* AState = nullptr);

    // The printers that kitchen rules name.
    void SelectKitchen();
    // The printers of the terminal's rules with the rule's printer type; every
    // terminal's when ATerminalName is empty.
    void SelectSetup(const QString& ATerminalName);

    // Process-wide opened instances, read on the first call (the terminal name of
    // later calls is not looked at) and freed at the program's end. GUI thread only.
    static TPrinterFX& SharedKitchen();
    static TPrinterFX& SharedPrinterSetup(const QString& ATerminalName);

    // The installed printer meant by a stored name or part of one: among the
    // printers whose name contains the part or is contained in it (case ignored),
    // the one equal to it, else the first not redirected into a terminal-server
    // session (name containing "SESSION"), else the first; the part itself when
    // none matches.
    static QString ExtractPrinterName(const QString& APrinterNamePart);
    // Sends the control code to the installed printer named PrinterName (equal,
    // case ignored, before one that merely contains it), ACount times unless the
    // code carries its own count. An empty code sends nothing. False when the
    // printer is missing or the spooler refused a job; the user is told on the GUI
    // thread, elsewhere only the log hears of it.
    static bool SendEscape(const QString& APrinterName, const QString& AEscapeCode, int ACount);
    // Where the GUI thread tells of a control code that could not be sent (set by
    // the main window): a line in its status bar instead of a box at every bill.
    static void SetOnProblem(std::function<void(const QString&)> AShow);
    // Orders the printers by their number.
    void OrderByNumber();
};

} // namespace vendrix
