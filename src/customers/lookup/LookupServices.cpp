#include "customers/lookup/LookupServices.h"

#include "core/Dialog.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLookupServices", AText);
}

} // namespace

int TNoLoyaltyLookup::LookupMember(QObject* AOwner, const QString&, const QString&, const QString&, int)
{
    TLookupServices::ReportNotAvailable(AOwner, Tr("The loyalty programme"));
    // Zero is the interface's answer for leaving without a customer, so callers need no special
    // case.
    return 0;
}

int TNoLoyaltyLookup::LookupCorporate(QObject* AOwner, const QString&, int)
{
    TLookupServices::ReportNotAvailable(AOwner, Tr("The loyalty programme"));
    return 0;
}

int TNoLoyaltyLookup::Enroll(QObject* AOwner, int)
{
    TLookupServices::ReportNotAvailable(AOwner, Tr("The loyalty programme"));
    return 0;
}

TOutsideSearch TLookupServices::NotAvailable(const char* AWhat)
{
    // The lambda keeps the bare pointer, so AWhat must outlive it, as a string literal does.
    // Translation waits until the search is called.
    return [AWhat](const TOutsideSearchRequest& ARequest) {
        ReportNotAvailable(ARequest.Owner, Tr(AWhat));
        return TOutsideSearchAnswer{};
    };
}

void TLookupServices::ReportNotAvailable(QObject* AOwner, const QString& AWhat)
{
    TDialog::MessageDLGCenter(AOwner, Tr("%1 is not available.").arg(AWhat), mtInformation, {mbOK});
}

} // namespace vendrix
