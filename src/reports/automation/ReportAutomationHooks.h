#pragma once
// What a report automation needs from the areas above it: the sender name and
// address of a hotel's mails, which the messaging area knows (its registration
// fills the point; until then a mail goes without a sender and is refused).

#include <QString>
#include <functional>

namespace vendrix {

namespace TReportAutomationHooks {
using TMailFrom = std::function<void(int AHotelCustomerNumber, QString& AFromName, QString& AFromAddress)>;
void SetMailFrom(TMailFrom AMailFrom);
void MailFrom(int AHotelCustomerNumber, QString& AFromName, QString& AFromAddress);
} // namespace TReportAutomationHooks

} // namespace vendrix
