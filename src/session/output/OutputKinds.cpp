/*
 * Defines the display names and the fixed choices of the output rules, plus the one changeable
 * value here, the device imposed by a batch run. The name tables are read by enum ordinal, while
 * the choice lists hold enum values in the order in which they are offered.
 */
#include "session/output/OutputKinds.h"

namespace vendrix {

// The position is the ordinal: entry 3, "Printer", belongs to pdPrinter. A name inserted or moved
// here would relabel every device after it.
const std::array<QString, 11> OutputDeviceNames = {
    QStringLiteral("None"),  QStringLiteral("Last"),      QStringLiteral("Screen"),
    QStringLiteral("Printer"), QStringLiteral("Email"),   QStringLiteral("Fax"),
    QStringLiteral("E-Invoice"), QStringLiteral("Fiscal Printer"), QStringLiteral("File"),
    QStringLiteral("No Output"), QStringLiteral("Wifi Pinpad")};

const std::array<QString, 5> BillPrintTypeNames = {QStringLiteral("Bill"), QStringLiteral("Reprint"),
                                                   QStringLiteral("Copy"), QStringLiteral("Statement"),
                                                   QStringLiteral("PreBill")};

// The rule manager also writes these names into the PrinterTypes rows it adds for kinds that have
// none.
const std::array<QString, 23> DocumentTypeNames = {
    QStringLiteral("None"),           QStringLiteral("Bill/Invoice"),     QStringLiteral("Gift Certificate"),
    QStringLiteral("Credit Card"),    QStringLiteral("Kitchen"),          QStringLiteral("Bon"),
    QStringLiteral("Slip"),           QStringLiteral("Letter"),           QStringLiteral("Confirmation"),
    QStringLiteral("Slip/Stand"),     QStringLiteral("Course Certificate"), QStringLiteral("Bon A4"),
    QStringLiteral("Owner Settlement"), QStringLiteral("Zavu Vizidiv"),   QStringLiteral("Sale"),
    QStringLiteral("Invoice"),        QStringLiteral("Room"),             QStringLiteral("Table"),
    QStringLiteral("No Sale"),        QStringLiteral("Ticket"),           QStringLiteral("Online confirmation"),
    QStringLiteral("Report"),         QStringLiteral("Report Preview")};

const std::array<QString, 7> DocumentPartNames = {
    QString(), QStringLiteral("Original (First Page)"), QStringLiteral("Original"),
    QStringLiteral("Original (Last Page)"), QStringLiteral("Copies (First Page)"), QStringLiteral("Copies"),
    QStringLiteral("Copies (Last Page)")};

// Display order, not ordinal order: pdScreen (2) comes last.
const std::array<TOutputDevice, 5> RuleEditorDevices = {pdPrinter, pdEmail, pdPinpad, pdIgnore, pdScreen};

// More than a pick list: AddMissingPrinterTypes goes through it, so a kind added here also gets a
// PrinterTypes row.
const std::array<TDocumentType, 17> RuleEditorKinds = {
    dtNoSale, dtSale,         dtInvoice,           dtRoom,            dtTable,      dtKitchen,
    dtCreditCard, dtGiftCard, dtLetter,            dtConfirmation,    dtSlipStand,  dtCourseCertificate,
    dtOwnerSettlement, dtBestWestern, dtTicket, dtReport, dtReportPreview};

const std::array<TDocumentType, 6> TerminalKinds = {dtSale, dtInvoice, dtRoom, dtTable, dtKitchen, dtTicket};

// Plain global without a lock, hence the single-thread rule; whoever sets it must put pdNone back
// after the batch.
TOutputDevice BatchOutputDevice = pdNone;

TOutputDevice OutputDeviceScreen() { return pdScreen; }
TOutputDevice OutputDevicePrinter() { return pdPrinter; }
TOutputDevice OutputDeviceEmail() { return pdEmail; }
TOutputDevice OutputDeviceEInvoice() { return pdEInvoice; }

} // namespace vendrix
