#pragma once

namespace vendrix {

// Attachment.FileGroup of a customer's signature, which the customer register
// writes through the generated Attachment business object.
enum TFileGroup { fgSignatureFile = 7 };

} // namespace vendrix
