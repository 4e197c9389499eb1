#pragma once
// The payment identification line (giro OCR line) of a bill paid by bank
// transfer: a string of digits the payer copies into the transfer, laid out by
// the hotel's bank agreement (one of 34 kinds, chosen in a setting) and always
// ending with a check character. Pure computation: no state between calls.

#include <QString>
#include <QStringList>

namespace vendrix {

// Input and output of one call.
struct TOcrInfo {
    int BillNumber = 0;
    int InvoiceNumber = 0;   // when above 0 the document number, else BillNumber is
    int ReferenceNumber = 0;
    int GuestNumber = 0;     // 0 head; for kind 6 a negative value means no guest
    int HotelNumber = 0;
    QString CustomerNumber;
    QString PhoneNumber;
    QString HotelCreditorNumber;
    QString DebitorNumber;
    QString DebtorAccount;
    QString IdentificationNumber; // output: the built line
};

// Stored as its number in the hotel settings.
enum TPaymentIdentificationType {
    pitNone,
    pitCustomerBillL21,
    pitCustomerInvoiceL21,
    pitCustomerReferenceL21,
    pitCustomerBillL1516,
    pitCustomerPhoneBillL1516,
    pitHotel2ReferenceL1516,
    pitBillCustomerL21,
    pitInvoiceCustomerL21,
    pitReferenceCustomerL21,
    pitCustomerInvoiceCompanyL19,
    pitCustomerInvoiceNoCreditorL21,
    pitCustomerInvoiceNoCreditorL1516,
    pitCreditorInvoiceL16,
    pitBillNumber0ControlL1516,
    pitCustomerBillL1516I,
    pitReferenceBillL1516,
    pitBillReferenceL1516,
    pitDebtorInvoiceL1516,
    pitInvoiceCustomerL1516,
    pitCustomerInvoiceL1516,
    pitInvoiceL0708,
    pitInvoiceL1516,
    pitDebtorAccountInvoiceL1516,
    pitInvoiceL7,
    pitInvoiceL10,
    pitInvoiceL13,
    pit000CustomerInvoiceL14,
    pit00CustomerInvoiceL14,
    pitCustomer8InvoiceL1516,
    pitDebtorAccountInvoiceMod11L16,
    pitHotel3ReferenceL1516,
    pitReferenceL1516,
    pitInvoiceNumber11L12,
    pitCustomer5Invoice5,
};
constexpr int PaymentIdentificationTypeCount = pitCustomer5Invoice5 + 1;

class TOcrId {
public:
    // Builds the line of the kind into AOcrInfo.IdentificationNumber; whether it
    // could. AEInvoice selects the short form. pitNone and an unknown kind keep
    // the previous line and answer false; kinds that need a positive number keep
    // it and answer true without one. A creditor number longer than 8 characters
    // still builds the 21-digit kinds' line but answers false.
    static bool PaymentIdByType(TOcrInfo& AOcrInfo, TPaymentIdentificationType APaymentIdentificationType,
                                bool AEInvoice);
    // The settings' labels, indexed by kind: every kind, and the kinds that need
    // neither a bill nor an invoice number (the others empty); "<None>" in the
    // user's language.
    static QStringList PaymentIdentificationLabels();
    static QStringList ReferencePaymentIdentificationLabels();
};

} // namespace vendrix
