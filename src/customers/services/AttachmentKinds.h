#pragma once

namespace vendrix {

// Attachment.FileGroup: the kind of a stored document. The customer register
// writes a customer's signature through the generated Attachment business
// object; the documents area owns the table and gives the kinds their texts.
enum TFileGroup {
    fgNone,
    fgConfirmation, // no content: made again when asked for
    fgFile,
    fgFax,
    fgEmail,
    fgPrinted,
    fgFileLink, // no content: Name is the path of the linked file
    fgSignatureFile,
    fgMailBodyFile,
};

constexpr int FileGroupLast = fgMailBodyFile;

} // namespace vendrix
