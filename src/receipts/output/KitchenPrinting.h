#pragma once
// The kitchen print of a folio as the main window's receipt controller drives it:
// the kitchen order manager of a folio window (the restaurant area's) offers its
// printer list, its kitchen statement and three events; the kitchen window and
// the kitchen printer picker are the restaurant's and the output's forms, reached
// through service points. Without a kitchen window the order is printed without
// one; without a picker no printer is chosen, which the kitchen manager reports
// as rcfKitchenPrinter.

#include "core/ServicePoint.h"
#include "folio/controller/KitchenOrders.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

namespace vendrix {

class TFolioXX;
class TRowSet;

class TKitchenPrinting : public TKitchenOrder {
public:
    // The kitchen printers to print on, their numbers as text; emptied by the print.
    QStringList PrinterNumberList;
    // The kitchen statement: KitchenStatementNumber and, in some layouts, the
    // PrinterNumber each row goes to.
    TRowSet* Statement = nullptr;
    // The kitchen manager's connection parameter "Direct" (0 when absent): a till
    // that prints directly never previews on the screen.
    int Direct = 0;
    // The folio window's controller the order belongs to; none outside a folio window.
    TFolioXX* Owner = nullptr;
    // Each printer's answer to its job of the last print (true: the spooler took
    // it); a line is printed only when every printer it goes to took its job.
    QMap<int, bool> PrinterAnswers;
    // The call notes the order was sent with, printed beneath its lines.
    QStringList CallNotes;

    std::function<void(TKitchenPrinting* Sender)> OnKitchenBegin;
    // Asked when PrinterNumberList is empty.
    std::function<void(TKitchenPrinting* Sender)> OnPrinterRequest;
    // Asked with at least one printer number and a statement with rows.
    std::function<void(TKitchenPrinting* Sender)> OnPrint2Kitchen;
};

namespace TKitchenForms {

// Opens the kitchen window of the folio maximised in the main window, with the
// keyboard request; false when there is no kitchen window.
using TKitchenWindow =
    std::function<bool(TFolioXX& AFolio, TKitchenPrinting& AKitchen, std::function<void()> AOnKeyboard)>;
// "Kitchen printers": the user picks printers; false when cancelled.
using TKitchenPrinterPicker = std::function<bool(QList<int>& APrinterNumbers)>;

// Shows a kitchen order meant for the printer "Screen": its lines as printed.
using TKitchenPreview = std::function<void(const QStringList& ALines)>;

TServicePoint<TKitchenWindow>& KitchenWindow();
TServicePoint<TKitchenPrinterPicker>& KitchenPrinterPicker();
TServicePoint<TKitchenPreview>& KitchenPreview();

} // namespace TKitchenForms

} // namespace vendrix
