// The result-code texts of the folio and the messages built from them.

#include "folio/controller/FolioXX.h"
#include "wares/WareML.h"

#include "core/Log.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/XpmsSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatus.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Indexed by the code; translated when read, so a change of language shows at once.
// clang-format off: one text a line, with its code beside it.
const char* const kResultCodeTexts[] = {
    QT_TRANSLATE_NOOP("TFolioXX", "Function have not performed. Unknown reason."), // 0 rcfNone
    QT_TRANSLATE_NOOP("TFolioXX", "Type a companyform (CF)."),                     // 1 rcfAddressCompanyForm
    QT_TRANSLATE_NOOP("TFolioXX",
                      "The Hotel and Customer EAN Number must contain %s numeric characters."), // 2 rcfAddressEanFormat
    QT_TRANSLATE_NOOP("TFolioXX",
                      "The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer "
                      "EAN invalid Org No is used, which is also empty now"), // 3 rcfAddressEanFormatPeriod
    QT_TRANSLATE_NOOP("TFolioXX", "The Email is empty"),                      // 4 rcfAddressEmail
    QT_TRANSLATE_NOOP("TFolioXX", "Customer (Address) update not allowed by already written bill.\rCancel bill to "
                                  "update address info."),                               // 5 rcfAddressAccessReplace
    QT_TRANSLATE_NOOP("TFolioXX", "Type a lastname."),                                   // 6 rcfAddressLastName
    QT_TRANSLATE_NOOP("TFolioXX", "Payment on Customer.Address definition is missing."), // 7 rcfAddressPaymentMissing
    QT_TRANSLATE_NOOP("TFolioXX", "The customer does not exist."),                       // 8 rcfCustomerExists
    "",                                                                                  // 9 rcfReceiptTemplate
    QT_TRANSLATE_NOOP(
        "TFolioXX", "The receipt containing credit card transactions can not be cancelled."), // 10 rcfReceiptCancelCard
    QT_TRANSLATE_NOOP("TFolioXX",
                      "The receipt can only be cancelled at the same day as printed."), // 11 rcfReceiptCancelOnDate
    QT_TRANSLATE_NOOP("TFolioXX", "Related Invoice found. Action not allowed."),        // 12 rcfReceiptInvoiceRelated
    QT_TRANSLATE_NOOP("TFolioXX", "Missing \"Bank Creditor number\" (Hotelsetup/Basic/Name & Address) needed for "
                                  "creation of \"ledger invoice identifikation (FI)\" number!\rPlease contact your "
                                  "administrator within normal working hours."), // 13 rcfReceiptOcrCreditor
    QT_TRANSLATE_NOOP("TFolioXX", "Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, "
                                  "Receipt=%d)"), // 14 rcfBalanceFolio
    "",                                           // 15 rcfReceiptMailSendErr
    QT_TRANSLATE_NOOP("TFolioXX", "Action not possible while receipt write is ongoing. Proceed by: Wait to finish, "
                                  "Aprove or Cancel receipt. Reopen Folio. Restart Vendrix"), // 16 rcfReceiptOngoing
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Current user have restricted access rights to perform chosen function"), // 17 rcfAccess
    QT_TRANSLATE_NOOP("TFolioXX", "Debit card not allowed. Only credit posts possible"),        // 18 rcfCardCreditOnly
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Unable to complete. Reason: there are still some charged open credit card transactions.\rCancel "
                      "or print of the bill on this reference needed before you can proceed."), // 19 rcfCCICancel
    QT_TRANSLATE_NOOP("TFolioXX",
                      "No Card to Cancel!\r(No transactions or all transactions are closed)"), // 20 rcfCCICancelCarged
    QT_TRANSLATE_NOOP("TFolioXX", "Open Credit Card Transactions still exists.\rSales folio can not be closed before "
                                  "the credit card(s) are all cancelled or checked out!"), // 21 rcfCCICardExist
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Unable to create folio. Possible cause: Reservation (address) is locked!"), // 22 rcfCreateFolio
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Creating new invoice on the chosen customer type not allowed!"), // 23 rcfCreateInvoice
    "",                                                                                 // 24 rcfCCTCheckout
    QT_TRANSLATE_NOOP(
        "TFolioXX", "FCU not ready/attached. Fiscal payment require FCU to be available/present."), // 25 rcfFcuRequired
    "",                                                                                             // 26 rcfFcuNotReady
    QT_TRANSLATE_NOOP("TFolioXX", "The fiscal printer is locked by another user."),                 // 27 rcfFiscalLock
    QT_TRANSLATE_NOOP("TFolioXX",
                      "The fiscal printer is locked on terminal '%s' by program '%s'.\r\r(spid %s; hpid %s)\rThe "
                      "printer is not avialible at the moment, please try later again."), // 28 rcfFiscalLockSpec
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Cancel to complete fiscal payment by balancing the folio and writing receipt.\rProceeding with close action "
        "will remove the incomplete fiscal payment and all following transactions."), // 29 rcfFiscalPaymentExist
    QT_TRANSLATE_NOOP("TFolioXX", "Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions "
                                  "exceeded."), // 30 rcfFiscalWarelistLimit
    QT_TRANSLATE_NOOP("TFolioXX", "Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your "
                                  "last action."), // 31 rcfFiscalDrawerOpen
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Fiscal printer allows one copy only and it is already registrated printed."), // 32 rcfFiscalCopyPrinted
    QT_TRANSLATE_NOOP("TFolioXX", "Reprint on receipts containing fiscal payments not allowed"), // 33 rcfFiscalReprint
    QT_TRANSLATE_NOOP("TFolioXX", "New Transactions on closed folios not possible."),            // 34 rcfFolioClosed
    QT_TRANSLATE_NOOP("TFolioXX", "Action not allowed while folio is read only"),                // 35 rcfFolioLocked
    "",                                                                                          // 36 rcfFolioRollback
    QT_TRANSLATE_NOOP("TFolioXX", "System is setup not to allow the chosen customer type."), // 37 rcfFunctionSupport
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Not allowed during separate bookeeping and folio instance hotel differs from login hotel."), // 38 rcfHotelDiff
    QT_TRANSLATE_NOOP("TFolioXX", "The user is required to login to perform the action."), // 39 rcfIsLoggedIn
    "",                                                                                    // 40 rcfKitchen
    QT_TRANSLATE_NOOP("TFolioXX", "Kitchen printer required."),                            // 41 rcfKitchenPrinter
    QT_TRANSLATE_NOOP("TFolioXX", "Kitchen printer handler is undefined."), // 42 rcfKitchenPrinterHandler
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "The source folio/reservation belongs to hotel '%s'.\rThe destination folio/reservation belongs to hotel "
        "'%s'.\rYou are logged on hotel '%s'.\r\rPlease log on the folio/reservation hotel to perform the "
        "action.\r(Move between hotels is not allowed if bookkeeping per hotel is enabled)\r(Soft yellow background "
        "color indicate that the area is read only)."), // 43 rcfMoveRozude
    QT_TRANSLATE_NOOP("TFolioXX", "Moving Ledger or Voucher transactions to a non Customer related folio is not "
                                  "allowed.\rThe operation is aborted"), // 44 rcfMoveLedger
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "This is a dayroom. No charging has been done.\rDo you wish to do this now?"), // 45 rcfNoChargeOnDayRoom
    QT_TRANSLATE_NOOP("TFolioXX", "Payment not granted"),                              // 46 rcfPaymentGeneral
    QT_TRANSLATE_NOOP("TFolioXX", "Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not "
                                  "be posted.\rPlease setup the Fees waregroup in management or remove the fee amount "
                                  "from creditcard to remove this warning."), // 47 rcfPaymentCCFeeMissing
    QT_TRANSLATE_NOOP("TFolioXX", "Payment by credit card type not found. Credit card client auto deactivated by the "
                                  "system."), // 48 rcfPaymentCCIDeactivated
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Debit credit card is restricted!\r(optional rule in HotelSetup)"),       // 49 rcfPaymentCCIDebitRestricted
    QT_TRANSLATE_NOOP("TFolioXX", "Unable to Charge Credit Card."),               // 50 rcfPaymentChargeCardFailed
    QT_TRANSLATE_NOOP("TFolioXX", "Unable to Checkout Card."),                    // 51 rcfPaymentCheckoutCardFailed
    QT_TRANSLATE_NOOP("TFolioXX", "Credit limit reached."),                       // 52 rcfPaymentCreditLimit
    QT_TRANSLATE_NOOP("TFolioXX", "Payment denied by setup"),                     // 53 rcfPaymentDenied
    QT_TRANSLATE_NOOP("TFolioXX", "Folio balance is greater than used payment."), // 54 rcfPaymentPriceLow
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Payment not allowed caused by \"Force customer on Invoice option\""), // 55 rcfPaymentLedger
    QT_TRANSLATE_NOOP("TFolioXX", "Address"),   // 56 rcfPaymentLedgerAddress
    QT_TRANSLATE_NOOP("TFolioXX", "City"),      // 57 rcfPaymentLedgerCity
    QT_TRANSLATE_NOOP("TFolioXX", "Last name"), // 58 rcfPaymentLedgerLastName
    QT_TRANSLATE_NOOP("TFolioXX", "Zipcode"),   // 59 rcfPaymentLedgerZipCode
    QT_TRANSLATE_NOOP("TFolioXX", "Old ledger balance discovered. To proceed, remove ledger payments made before "
                                  "today."),                   // 60 rcfPaymentLedgerTodayRq
    QT_TRANSLATE_NOOP("TFolioXX", "Ledger payment required."), // 61 rcfPaymentLedgerRq
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Payment not allowed caused by \"Force Customer.DebtorAccount option\""), // 62 rcfPaymentLedgerDebtorAccount
    QT_TRANSLATE_NOOP("TFolioXX", "Action is not possible while charge payment is ongoing. Please wait on payment to "
                                  "finish."),                                        // 63 rcfPaymentOngoing
    QT_TRANSLATE_NOOP("TFolioXX", "Deposit is not allowed on a %s reservation"),     // 64 rcfPaymentOnResStatus
    "",                                                                              // 65 rcfPaymentLoyalty
    "",                                                                              // 66 rcfPrintDevice
    "",                                                                              // 67 rcfPrintDeviceWindows
    QT_TRANSLATE_NOOP("TFolioXX", "A linked guest reservation could not be found."), // 68 rcfReservationLinkedNone
    "",                                                                              // 69 rcfReservationLinkedOpen
    "",                                                                              // 70 rcfReservationMainOpen
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Item not found in reservation departure collection"),        // 71 rcfReservationNotDeparture
    "",                                                                             // 72 rcfReservationSaveRequired
    "",                                                                             // 73 rcfReservationCheckoutError
    QT_TRANSLATE_NOOP("TFolioXX", "Subreservations need to be checked out first."), // 74 rcfSubReservationExist
    "",                                                                             // 75 rcfSomeCCTOpen
    QT_TRANSLATE_NOOP("TFolioXX", "Unable to checkout the reservation.\rPlease remove the remaining table reservations "
                                  "(cancel table reservations if not needed)."),             // 76 rcfTableCheck
    QT_TRANSLATE_NOOP("TFolioXX", "Transaction accounts on folio %d are not in balance."),   // 77 rcfBalanceReceipt
    QT_TRANSLATE_NOOP("TFolioXX", "You cannot Checkout. All folios need to be in balance."), // 78 rcfBalanceCheckout
    QT_TRANSLATE_NOOP("TFolioXX", "EInvoice totals not in balance. Possible cause: receipt layout. Contact your System "
                                  "Administrator"), // 79 rcfBalanceEInvoice
    QT_TRANSLATE_NOOP("TFolioXX", "The folio is closed and contains unprinted transactions. The folio need to be "
                                  "settled.\rDo you wish to print the bill now?"), // 80 rcfTransactionsOnOutOfHouse
    QT_TRANSLATE_NOOP("TFolioXX", "You can not perform the action because there are still unprinted transactions on "
                                  "the %s."), // 81 rcfTransactionsUnprinted
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Action cancelled because unprinted transactions are discovered.\r(Zero price transactions can "
                      "by enabling a basic setting be ignored)\r(Invoice printed required on OutOfHouse, NoShow and "
                      "Cancelled reservations)"), // 82 rcfTransactionIgnore0PriceUnprinted
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Selection consisting of items from several views or none, is invalid."), // 83 rcfTransactionInvalidSelection
    QT_TRANSLATE_NOOP("TFolioXX", "Unable to create transaction in database"),    // 84 rcfTransactionCreateSQL
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Unable to create transaction. Validation not passed"), // 85 rcfTransactionCreateValidation
    "",                                                                       // 86 rcfValidateInvoice
    "",                                                                       // 87 rcfXPMS
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Consumption not charged since %s. Proceed with checkout?"), // 88 rcfConsumptionMissing
    QT_TRANSLATE_NOOP("TFolioXX", "Recieved Deposit transaction changes require the reservation to be inhouse or "
                                  "outofhouse"),                               // 89 rcfRecievedDepositChange
    QT_TRANSLATE_NOOP("TFolioXX", "Attention person is required by eInvoice"), // 90 rcfeInvoiceRqAttentionPerson
    QT_TRANSLATE_NOOP("TFolioXX", "Invoice Number (identifier) is required by eInvoice"), // 91 rcfeInvoiceRqId
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Either Hotel.KID or Customer.Debitor No. are required by E-Invoice"), // 92 rcfUblNoKidOrCreditor
    QT_TRANSLATE_NOOP("TFolioXX", "Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is "
                                  "used for the purpose."),         // 93 rcfUblNoBankAccount
    QT_TRANSLATE_NOOP("TFolioXX", "Error Global Gift Certificate"), // 94 rcfGlobalGiftCertificate
    QT_TRANSLATE_NOOP("TFolioXX", "Unable to perform requested operation. Contact your System Administrator (Look in "
                                  "Logs for details)"), // 95 rcfXDevice
    QT_TRANSLATE_NOOP("TFolioXX",
                      "Payment not accessible from current department. Login to an department with access rigts to "
                      "(counter)post payment (setup in Managment.Ware.CD field)."), // 96 rcfPostItemOnSetupDepartment
    QT_TRANSLATE_NOOP(
        "TFolioXX",
        "Action is not possible while listed required sideorders are ongoing (%s)"), // 97 rcfSideorderOngoing
    "",                                                                              // 98 rcfBonusConfirmation
    "",                                                                              // 99 rcfBonusWarning
    QT_TRANSLATE_NOOP("TFolioXX", "Unable to retrieve data"),                        // 100 rcfDataRetrival
    "",                                                                              // 101 rcfGeneral
};
// clang-format on
static_assert(sizeof(kResultCodeTexts) / sizeof(kResultCodeTexts[0]) == int(rcfGeneral) + 1);

// Looks the text up at call time under the context "TFolioXX". The literal passed in must be
// marked with QT_TRANSLATE_NOOP under that same context, otherwise the translation tools do not
// collect it and the English source text is shown.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("TFolioXX", AText);
}

// The EAN lengths of the hotel's e-invoice country: 0 Denmark, 1 Norway, 2 Sweden.
int EanLength(int ACountry)
{
    // The number returned here is the exact length in the text of rcfAddressEanFormat and the
    // upper bound in the text of rcfAddressEanFormatPeriod.
    switch (ACountry) {
    case 0:
        return 13;
    case 1:
        return 9;
    case 2:
        return 18;
    // An unlisted country number yields 0 rather than an error, and that 0 is what the message
    // would show as the length.
    default:
        return 0;
    }
}

// Lower bound for the "from %d to %d" text, paired with EanLength as the upper one. For Denmark
// and Norway both functions give the same number, so only Sweden has a real range: 10 to 18. A
// country added to one switch needs its case in the other as well, or one end of the range becomes
// 0.
int EanMinimum(int ACountry)
{
    switch (ACountry) {
    case 0:
        return 13;
    case 1:
        return 9;
    case 2:
        return 10;
    default:
        return 0;
    }
}

// Fills the text's %s, %d, %f and %m in order with the values.
QString FormatText(const QString& AText, const QStringList& AValues)
{
    // Values are matched purely by position: the first placeholder takes the first value, whatever
    // its letter. The letter does no formatting either, so callers pass numbers and amounts
    // already turned into strings. A translation therefore has to keep the placeholders in the
    // order of the source text.
    QString result;
    // Index of the value the next placeholder takes. It moves only on a replacement, so surplus
    // values are simply ignored.
    int next = 0;
    for (int i = 0; i < AText.size(); ++i) {
        const QChar c = AText.at(i);
        // A percent sign is replaced only if one of the letters s, d, f or m follows and a value
        // is left. One at the very end of the text, before another character, or met after the
        // values run out is copied unchanged. The size check has to come before at(i + 1), which
        // must not be called past the end.
        if (c == QLatin1Char('%') && i + 1 < AText.size() && QStringLiteral("sdfm").contains(AText.at(i + 1))
            && next < AValues.size()) {
            // The value goes straight into the result and is not scanned again, so a "%s" inside
            // an error text or a name stays as it is and uses up no later value.
            result += AValues.at(next++);
            // Skips the placeholder's letter; the loop's own increment then passes on to the
            // character after it. With "Folio %d." and the value 12 the result is "Folio 12.",
            // where without this step it would be "Folio 12d.".
            ++i;
        } else
            result += c;
    }
    return result;
}

} // namespace

// Gives the bare table text in the current language, with its placeholders still unfilled.
// ResultCodeMessage and BuildResultCodeMsg put the values in.
QString TFolioXX::ResultCodeText(TResultCodeFolio ACode)
{
    // The code is the position in the table, so the order of the entries must follow the enum. The
    // static_assert checks only the number of entries: two swapped texts would still compile.
    const int index = int(ACode);
    // The range test comes first because the table is read in the last condition. rcfGeneral
    // itself is a valid index, being the last entry. An empty entry gives an empty string without
    // asking the translator, and the caller has to supply the wording, as BuildResultCodeMsg does
    // for rcfFcuNotReady.
    if (index < 0 || index > int(rcfGeneral) || !*kResultCodeTexts[index])
        return {};
    return Translated(kResultCodeTexts[index]);
}

// Fills in the two EAN texts, whose values depend only on the hotel setup and not on a folio, so
// this works without touching the folio manager. Other codes get their table text unchanged,
// including any placeholders in it.
QString TFolioXX::ResultCodeMessage(TResultCodeFolio ACode)
{
    const QString text = ResultCodeText(ACode);
    const int country = THotelSetupTX::GetEInvoiceCountry();
    // For country 1 the text reads "must contain 9 numeric characters".
    if (ACode == rcfAddressEanFormat)
        return FormatText(text, {QString::number(EanLength(country))});
    // The minimum must be listed before the length, since FormatText fills by position. Country 2
    // gives "from 10 to 18", country 0 gives "from 13 to 13".
    if (ACode == rcfAddressEanFormatPeriod)
        return FormatText(text, {QString::number(EanMinimum(country)), QString::number(EanLength(country))});
    return text;
}

// Builds the full message for one code from the table text, the current folio and ErrorMessage.
// The result and the message are separate answers: some codes return false with an empty AMsg,
// others return false with a text in it, so a caller must not read false as "no message". True
// does not promise a text either, because ErrorMessage or the table entry may be empty.
bool TFolioXX::BuildResultCodeMsg(QString& AMsg, TResultCodeFolio AResultCode)
{
    // Cleared first because the codes that return false without a message never assign AMsg; a
    // text from an earlier call would otherwise remain in it.
    AMsg.clear();
    const QString text = ResultCodeText(AResultCode);
    // The manager is dereferenced for every code, also for those that use nothing from it, so
    // FFolioMX must be set before this method is called.
    TFolioMX& manager = *FFolioMX;
    switch (AResultCode) {
    // These codes return false and leave AMsg empty, even where the table has a text, such as the
    // question of rcfNoChargeOnDayRoom. That text has to be fetched through ResultCodeText or
    // ResultCodeMessage.
    case rcfNone:
    case rcfReceiptTemplate:
    case rcfCCTCheckout:
    case rcfFiscalPaymentExist:
    case rcfFolioRollback:
    case rcfFunctionSupport:
    case rcfKitchen:
    case rcfKitchenPrinter:
    case rcfKitchenPrinterHandler:
    case rcfNoChargeOnDayRoom:
    case rcfReservationLinkedOpen:
    case rcfReservationMainOpen:
    case rcfSomeCCTOpen:
    case rcfTransactionsOnOutOfHouse:
    case rcfTransactionIgnore0PriceUnprinted:
    case rcfValidateInvoice:
    case rcfConsumptionMissing:
        return false;
    // The table texts of these two still hold placeholders, so the message comes from
    // ResultCodeMessage, which knows the lengths for the country.
    case rcfAddressEanFormat:
    case rcfAddressEanFormatPeriod:
        AMsg = ResultCodeMessage(AResultCode);
        return true;
    // The table entry for this code is empty, so the message is made here from two sentences. Each
    // is translated on its own, and the carriage return between them is not part of either lookup
    // key.
    case rcfFcuNotReady:
        AMsg = Translated(QT_TRANSLATE_NOOP(
                   "TFolioXX",
                   "FCU is not ready/attached. Cash register deactivated, following Tax authorities requirements."))
               + QLatin1Char('\r')
               + Translated(
                   QT_TRANSLATE_NOOP("TFolioXX", "(Change User or Restart Vendrix to reactivate Fiscal system)"));
        return true;
    // A specific ErrorMessage replaces the general "Payment not granted" altogether; the table
    // text is only the fallback when there is none.
    case rcfPaymentGeneral:
        AMsg = ErrorMessage.isEmpty() ? text : ErrorMessage;
        return true;
    // The conversion works on a set of statuses, so the folio's single status is wrapped in a set
    // of one and the %s receives just that status.
    case rcfPaymentOnResStatus:
        AMsg = FormatText(text, {ReservationStatusToCSV(TReservationStatusSet{manager.Status()})});
        return true;
    // The text has seven placeholders and the list has seven values in the same order: folio,
    // card, email, amount in, credit, result code, result text. Adding or moving a field means
    // changing both together, since FormatText cannot tell a wrong pairing. The payment entry is
    // the one the manager holds at the time of the call.
    case rcfPaymentLoyalty: {
        const TPaymentData& entry = manager.PaymentDataFolio();
        AMsg = FormatText(
            Translated(QT_TRANSLATE_NOOP(
                "TFolioXX", "Payment not granted by loyalty "
                            "founds\r(Folio=%d;Card=%s;Email=%s;AmountIn=%m;ACredit=%m)\r(RCode=%d;RText=%s)\r")),
            {QString::number(manager.FolioId()), entry.PaymentId, entry.Email, entry.Price().ToString(),
             entry.LoyaltyCardInfo.AAmountSaldo.ToString(), QString::number(entry.LoyaltyCardInfo.AResultCode),
             entry.LoyaltyCardInfo.AResultText});
        return true;
    }
    // The table entry is empty here, too. The %s receives a fixed phrase saying that the file name
    // is not available, translated separately from the sentence around it.
    case rcfPrintDevice:
        AMsg = FormatText(
            Translated(QT_TRANSLATE_NOOP(
                "TFolioXX",
                "The fiscal printer job result is missing. The bill is considered not written(call failed: %s)")),
            {Translated(QT_TRANSLATE_NOOP("TFolioXX", "Fiscal file name information not availible"))});
        return true;
    case rcfFiscalReprint:
        // The refusal names the rule that makes it.
        AMsg = text + QLatin1Char('\r')
               + Translated(QT_TRANSLATE_NOOP(
                   "TFolioXX", "The fiscal one-copy rule refuses it: a bill with a fiscal payment may be "
                               "printed once more only as its one copy (Bill Copy), never reprinted."));
        return true;
    // Returns false although a message may be set. The table has no text for this code, so AMsg is
    // empty when ErrorMessage is.
    case rcfPrintDeviceWindows:
        AMsg = ErrorMessage;
        return false;
    // The text is handed over, but the result is false, unlike the default case, which gives the
    // same kind of text with true. Merging this case into the default would change what callers
    // receive.
    case rcfReservationNotDeparture:
        AMsg = text;
        return false;
    // Like rcfPrintDeviceWindows, this relies wholly on ErrorMessage and returns false even when
    // it holds a text.
    case rcfReservationCheckoutError:
        AMsg = ErrorMessage;
        return false;
    case rcfTableCheck:
        AMsg = text;
        return false;
    case rcfBalanceCheckout:
        // The folios of a split that still owe money or hold lines on no bill.
        if (!manager.UnsettledFolios().isEmpty()) {
            // The checkout text has no placeholder of its own, so the list of folios is formatted
            // into a second sentence and added on a new line.
            AMsg = text + QLatin1Char('\r')
                   + FormatText(Translated(QT_TRANSLATE_NOOP("TFolioXX", "Folios not paid and billed: %s")),
                                {manager.UnsettledFoliosText()});
            return true;
        }
        // With no unsettled folio to list, the checkout refusal is explained by the balance
        // message of the current folio instead. This case must therefore stay directly above
        // rcfBalanceReceipt.
        [[fallthrough]];
    case rcfBalanceReceipt:
        // The text is fetched by name because the code may have fallen through from
        // rcfBalanceCheckout, where the local text is the checkout sentence and has no %d. For
        // folio 12 this gives "Transaction accounts on folio 12 are not in balance."
        AMsg = FormatText(ResultCodeText(rcfBalanceReceipt), {QString::number(manager.FolioId())});
        // The detail is added in brackets on a new line. Both strings go into a single arg call,
        // which replaces %1 and %2 in one pass, so a "%2" occurring inside the first message is
        // not taken for a placeholder.
        if (!ErrorMessage.isEmpty())
            AMsg = QStringLiteral("%1\r(%2)").arg(AMsg, ErrorMessage);
        return true;
    // A loaded reference number below 1 counts as no reservation, so 0 gives "on the folio" and 1
    // or more gives "on the reservation". The two nouns are translated separately from the
    // sentence.
    case rcfTransactionsUnprinted:
        AMsg = FormatText(text, {manager.LoadedReferenceNumber() < 1
                                     ? Translated(QT_TRANSLATE_NOOP("TFolioXX", "folio"))
                                     : Translated(QT_TRANSLATE_NOOP("TFolioXX", "reservation"))});
        return true;
    // The plus signs bind before the conditional, so the choice is between ErrorMessage alone and
    // the two-line fallback: the validation text followed by the text of rcfXDevice, which points
    // to the administrator and the logs.
    case rcfTransactionCreateValidation:
        AMsg = !ErrorMessage.isEmpty() ? ErrorMessage : text + QLatin1Char('\r') + ResultCodeText(rcfXDevice);
        return true;
    // The table entry is empty; the wording comes from the shared TXpmsSMX object and the error
    // state it holds, so it should be read before another operation on that object can change the
    // state.
    case rcfXPMS:
        AMsg = TXpmsSMX::Singleton().GetMsgByErrorCode();
        return true;
    // FWareML may be null, in which case the list is empty and the text ends in "()". The check is
    // needed because the member is called through the pointer.
    case rcfSideorderOngoing:
        AMsg = FormatText(text, {FWareML ? FWareML->RqSideorderCSV() : QString()});
        return true;
    // This code has no wording of its own, so whoever reports it must set ErrorMessage first, or
    // the message is empty.
    case rcfGeneral:
        AMsg = ErrorMessage;
        return true;
    // Codes without a case of their own give the table text as it stands and return true. A new
    // code whose text has placeholders needs its own case above to get them filled.
    default:
        AMsg = text;
        return true;
    }
}

// Joins the messages of all codes in the set into one text. They appear in ascending code order,
// not in the order they were added. The result is false in every case, so the outcome is to be
// read from AMsgAgg. Codes 6 and 8 give "Type a lastname.(Id: 6)", a carriage return, "The
// customer does not exist.(Id: 8)" and a final carriage return.
bool TFolioXX::BuildResultCodeSetMsg(QString& AMsgAgg, const TResultCodeFolioSet& AResultCodeSet)
{
    AMsgAgg.clear();
    QString separator = QStringLiteral("\r");
    // The end is inclusive because rcfGeneral is itself a code that can be in the set. An empty
    // set leaves AMsgAgg empty.
    for (int code = 0; code <= int(rcfGeneral); ++code) {
        const auto value = TResultCodeFolio(code);
        if (!AResultCodeSet.Contains(value))
            continue;
        QString msg;
        // The result is not used here: whether a code returns true or false, whatever text it
        // produced is taken. As each text is built from the same manager and ErrorMessage, several
        // codes that rely on ErrorMessage repeat it.
        BuildResultCodeMsg(msg, value);
        // The ledger's field names are listed on one line.
        if (code >= int(rcfPaymentLedgerAddress) && code <= int(rcfPaymentLedgerZipCode))
            separator = QStringLiteral(",");
        // The number is added even when the message is empty, so a code such as rcfFolioRollback
        // still shows up as "(Id: 36)". The separator follows every entry, the last one too. Codes
        // 56 and 59 together give "Address(Id: 56),Zipcode(Id: 59),".
        AMsgAgg += msg + QStringLiteral("(Id: ") + QString::number(code) + QLatin1Char(')') + separator;
    }
    return false;
}

// Writes one informational log entry on the outcome of an operation. The message is logged as
// passed in and not built here, so a caller who wants the full wording builds it beforehand.
// FFolioMX must be set.
void TFolioXX::LogStatusInfo(bool AResultPrc, const TResultCodeFolioSet& AResultCodeSet, const QString& AMsg)
{
    TFolioMX& manager = *FFolioMX;
    // The five names in the semicolon list and the five values in the array correspond by
    // position, so a new column has to be added at the same place in both. The source is the
    // StatusMethodName the manager holds at this moment, so it must be set before the call to name
    // the right operation.
    Log().Add(letInfo, ClassName(), QStringLiteral("LogStatusInfo"), QStringLiteral("Folio;Result;Src;CodeSet;Msg"),
              TConstArray{manager.FolioId(), AResultPrc, manager.StatusMethodName,
                          ResultCodeFolioSetToStr(AResultCodeSet), AMsg},
              ppsBasic);
}

} // namespace vendrix
