/*
 * Keeps one installable function in a service point and passes sender lookups on to it.
 */
#include "reports/automation/ReportAutomationHooks.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {

TServicePoint<TReportAutomationHooks::TMailFrom> mailFrom("reports/automation: the mail sender of a hotel",
                                                          "messaging");

} // namespace

namespace TReportAutomationHooks {

void SetMailFrom(TMailFrom AMailFrom)
{
    mailFrom.Install(std::move(AMailFrom));
}

void MailFrom(int AHotelCustomerNumber, QString& AFromName, QString& AFromAddress)
{
    // Cleared first, so that without an installed function the caller gets empty texts and not its
    // own earlier values.
    AFromName.clear();
    AFromAddress.clear();
    if (const TMailFrom get = mailFrom.Get())
        get(AHotelCustomerNumber, AFromName, AFromAddress);
}

} // namespace TReportAutomationHooks

} // namespace vendrix
