#pragma once
// The payment link and the text message of a mailed unpaid invoice, which the
// messaging area sends; until it is installed no link is made and no message sent.

#include "core/ServicePoint.h"

#include <QString>

namespace vendrix {

class IPaymentLinks {
public:
    virtual ~IPaymentLinks() = default;
    // The link to pay the folio's invoice online in the language; empty for none.
    virtual QString LedgerNotPaidLink(int AFolioNumber, int APkInvoice, int AHotelCustomerNumber,
                                      const QString& ALanguage) = 0;
    // The text message of an invoice not paid, to the bill's guest.
    virtual void SendInvoiceNotPaid(int AReferenceNumber, int AGuestNumber, int AAddressType, bool AForceSend,
                                    int APkInvoice, int AFolioNumber) = 0;
};

class TNoPaymentLinks : public IPaymentLinks {
public:
    static constexpr const char* kServiceName = "receipts/output: payment links and text messages";
    static constexpr const char* kServiceOwner = "messaging";
    QString LedgerNotPaidLink(int, int, int, const QString&) override { return {}; }
    void SendInvoiceNotPaid(int, int, int, bool, int, int) override {}
};

using TPaymentLinks = TServiceInterface<IPaymentLinks, TNoPaymentLinks>;

} // namespace vendrix
