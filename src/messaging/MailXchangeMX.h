#pragma once
// Hands a mail to the suite's mail program: the mail row, the bytes of every
// attached file and their links are written in one short unit of work, so the
// mail program, which reads them from another process once it has the mail's id,
// never sees half a mail. A failure rolls the whole mail back and reaches the
// caller.

#include "core/platform/ModuleComCL.h"

#include <QString>

namespace vendrix {

namespace TMailXchangeMX {

// Stores the mail and its attachments (the ","-separated AttachmentFilenames, read
// as CSV: a name in double quotes may hold commas; a name listed twice is stored
// once); the mail's id.
int Add(const TOrvantaMailParams& AMailParams);
// Stores one more file for the mail; always 0.
int AddAttachmentFile(int AId, const QString& AAttachmentFilename);
// Removes the mail, its attachments and their links.
void Delete(int AId);
// Removes the mail's attachments of that file name with their links; true.
bool DeleteAttachmentFile(int AId, const QString& AAttachmentFilename);
// Writes the mail's attachment AFilename into the folder APath (made when
// missing); true when a file was written.
bool SaveAttachmentFile(int AId, const QString& APath, const QString& AFilename);

} // namespace TMailXchangeMX

} // namespace vendrix
