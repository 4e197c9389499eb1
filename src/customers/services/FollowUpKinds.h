#pragma once

namespace vendrix {

// The values of the follow-up (FollowUp) and attachment (Attachment) tables that
// the customer register writes through their generated business objects.

enum TFollowUpType { futReservation = 1 };
enum TFollowUpState { fusDone = 3 };
enum TFollowUpPriority { fupNone = 17 };
// Attachment.FileGroup of a customer's signature.
enum TFileGroup { fgSignatureFile = 7 };

} // namespace vendrix
