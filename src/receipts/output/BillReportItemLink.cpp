#include "receipts/output/BillReportItem.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {

// Set by the main window's receipt controller while it lives.
TServicePoint<TBillLinkEvent> onLink("receipts/output: payment link of a mailed bill", "receipts/output, at login");

} // namespace

void TBillReportItem::SetOnLink(TBillLinkEvent AOnLink)
{
    onLink.Install(std::move(AOnLink));
}

TBillLinkEvent TBillReportItem::OnLink()
{
    return onLink.Get();
}

} // namespace vendrix
