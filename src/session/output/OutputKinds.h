#pragma once
// The vocabulary of every document the system sends somewhere: its kind
// (TDocumentType, stored as PrinterTypes.PrinterTypeNumber), the device it goes out
// on (TOutputDevice, stored as PrinterSetupXTab.OutputDevice), how a bill is
// printed (TBillPrintType), their display names and the fixed lists the output-rule
// editor offers. Stored ordinals never change; kinds named "Depricated" stay valid
// in stored data and are no longer offered.

#include "core/DomainCheck.h"
#include "core/EnumSet.h"

#include <QString>
#include <array>

namespace vendrix {

enum TOutputDevice {
    pdNone,
    pdLast,
    pdScreen,
    pdPrinter,
    pdEmail,
    pdFax,
    pdEInvoice,
    pdFiscalPrinter,
    pdFile,
    pdIgnore,
    pdPinpad
};
using TOutputDeviceSet = TEnumSet<TOutputDevice>;

enum TBillPrintType { bptBill, bptReprint, bptCopy, bptStatement, bptPreBill };

// TDocumentType is the one of core/DomainCheck.h.

// Display names, one per value in ordinal order.
extern const std::array<QString, 11> OutputDeviceNames;
extern const std::array<QString, 5> BillPrintTypeNames;
extern const std::array<QString, 23> DocumentTypeNames;
// The part of a printed document a paper tray serves (PaperTraySetup.DocumentPart);
// 0 is no part.
extern const std::array<QString, 7> DocumentPartNames;

// The devices a rule row may name, in the editor's order.
extern const std::array<TOutputDevice, 5> RuleEditorDevices;
// The document kinds for which printer types and rules exist, in the editor's order.
extern const std::array<TDocumentType, 17> RuleEditorKinds;
// The kinds offered while the rules of one terminal are edited.
extern const std::array<TDocumentType, 6> TerminalKinds;

// The device a batch print or batch mail imposes on every receipt while it runs;
// pdNone otherwise. Set and read on the GUI thread.
extern TOutputDevice BatchOutputDevice;

// The devices the preview, print and mail actions pass to the folio output.
TOutputDevice OutputDeviceScreen();
TOutputDevice OutputDevicePrinter();
TOutputDevice OutputDeviceEmail();
TOutputDevice OutputDeviceEInvoice();

} // namespace vendrix
