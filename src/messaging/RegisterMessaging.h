#pragma once

namespace vendrix {

// MailLogCleanup, the report engine's mail sender, mail log and mail signatures,
// and the store of mails handed to the suite's mail program.
void RegisterMessaging();

} // namespace vendrix
