#pragma once

namespace vendrix {

// MailLogCleanup, the report engine's mail sender and mail log.
void RegisterMessaging();

} // namespace vendrix
