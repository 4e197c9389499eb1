/*
 * Refuses each online payment and capture call by returning a filled-in error result instead of
 * raising, with one shared translated text.
 */
#include "folio/client/PaymentEntryServices.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString NotAvailable()
{
    return QCoreApplication::translate("vendrix::TFolioCX", "Online payments are not available");
}

} // namespace

TOnlinePaymentInfo TNoOnlinePaymentModule::Refund(const QString&, TCurrency)
{
    TOnlinePaymentInfo info;
    // Must be nonzero, because the struct's default ResultCode of 0 means done.
    info.ResultCode = -1;
    info.ResultText = NotAvailable();
    return info;
}

TOnlinePaymentInfo TNoOnlinePaymentModule::PaymentInformation(const QString&)
{
    return Refund({}, {});
}

TOnlinePaymentInfo TNoOnlinePaymentModule::Capture(const QString&, TCurrency)
{
    return Refund({}, {});
}

TCaptureResult TNoCheckinSendCapture::Execute(const TCaptureRequest&)
{
    // Captured keeps its default false, which marks the refusal.
    TCaptureResult result;
    result.ErrorMessage = NotAvailable();
    result.ErrorCode = QStringLiteral("ecNotAvailable");
    return result;
}

} // namespace vendrix
