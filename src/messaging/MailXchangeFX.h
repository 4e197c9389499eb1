#pragma once
// The hand-off tables of the suite's mail program: MailXchange (one row per mail),
// MailXchangeAttachments (the bytes of one attached file) and MailXchangeXtab (the
// links between them). Every write runs on the caller's state, inside its unit of
// work; the mail program reads the rows only after that unit commits.

#include "core/platform/ModuleComCL.h"
#include "schema/fx/BaseMailXchangeAttachmentsFX.h"
#include "schema/fx/BaseMailXchangeFX.h"
#include "schema/fx/BaseMailXchangeXtabFX.h"

#include <QByteArray>
#include <QString>

namespace vendrix {

class TBaseQuery;
class TDbState;

class TMailXchangeFX : public TBaseMailXchangeFX {
public:
    explicit TMailXchangeFX(TDbState* AState = nullptr);

    // Writes a new mail row (AMailParams.MailXChangeID below 1) or rewrites that
    // row; the mail's id.
    static int Add(TDbState* AState, const TOrvantaMailParams& AMailParams);
    // The body as the mail program reads it: the number of UTF-8 bytes as a
    // variable-length integer (7-bit groups, least significant first, every byte
    // but the last with its high bit set), then the UTF-8 bytes.
    static QByteArray BodyBinary(const QString& ABody);
    // Removes the mail row.
    static void Remove(TDbState* AState, int AId);
};

class TMailXchangeAttachmentsFX : public TBaseMailXchangeAttachmentsFX {
public:
    explicit TMailXchangeAttachmentsFX(TDbState* AState = nullptr);

    // Stores the file's bytes (read while other processes may keep writing it)
    // under its file-name part; the new row's id. Raises EOrvantaException when
    // the file does not exist or cannot be read: a mail goes whole or not at all.
    static int Add(TDbState* AState, const QString& AFilename);
    // Whether the mail has an attachment of that file name.
    static bool Exists(TDbState* AState, int AId, const QString& AFilename);
    // The ids of the mail's attachments; with AFilename only those of that name.
    static QList<int> AttachmentIDs(TDbState* AState, int AMailXChangeID, const QString& AFilename = QString());
    // Writes the bytes of the mail's attachment AFilename into APath + AFilename;
    // false when the mail has no such attachment or the file cannot be written.
    static bool SaveAttachmentFile(TDbState* AState, int AId, const QString& APath, const QString& AFilename);
    static void Remove(TDbState* AState, int AAttachmentID);

    // Sets AQuery to the id, file name and bytes of the mail's attachments; with
    // AFilename only those of that name (passed as a parameter).
    static void SelectForAttachments(TBaseQuery& AQuery, int AMailXChangeID, const QString& AFilename = QString());
};

class TMailXchangeXtabFX : public TBaseMailXchangeXtabFX {
public:
    explicit TMailXchangeXtabFX(TDbState* AState = nullptr);

    static void Add(TDbState* AState, int AMailXchangeID, int AMailXchangeAttachID);
    // Deletes every link of that attachment.
    static void DeleteFileID(TDbState* AState, int AAttachmentID);
    // Deletes every link of that mail.
    static void DeleteMailID(TDbState* AState, int AMailXchangeID);
};

} // namespace vendrix
