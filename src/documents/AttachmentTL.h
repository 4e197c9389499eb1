#pragma once
// The kinds of stored documents (TFileGroup, declared beside the customer
// register that writes signatures) with their display texts, and the small
// enumerations of the attachment forms.

#include "customers/services/AttachmentKinds.h"

#include <QString>
#include <QStringList>

namespace vendrix {

enum TGenerateLetterType { gtPrint, gtPreview, gtEmail, gtOpen };
enum TAutoConfirmed { acNotConfirmed, acConfirmed, acConfirmationError };
enum TAutoMailMode { ammNone, ammMain, ammSub };

namespace TAttachmentTL {

// "None", "Confirmation", "File", ... in the user's language; "" outside the kinds.
QString FileGroupText(int AFileGroup);
// Every kind's text, by ordinal.
QStringList FileGroupTexts();
// Whether a row of the kind keeps the document's content in its blob (a
// confirmation is made again when asked for, a file link names its file).
bool FileGroupHasContent(int AFileGroup);

} // namespace TAttachmentTL

} // namespace vendrix
