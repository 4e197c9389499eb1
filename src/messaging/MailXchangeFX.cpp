/*
 * Reads and writes the three hand-off tables, each through its own class, on the state the caller
 * passes in; nothing here commits. A mail and its files meet only in the link table: the
 * attachment select joins through it, so an attachment is found for a mail only while its link row
 * exists. Storing therefore needs the mail row and the attachment row first, since the link is
 * made of their two ids. Removing attachments by mail needs their ids collected before the links
 * go.
 */
#include "messaging/MailXchangeFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vendrix {

namespace {

// The columns, tables and condition after the SELECT of the attachment selects.
const QString kAttachmentsOfMail = QStringLiteral(
    "MailXchangeAttachments.ID, MailXchangeAttachments.Filename, MailXchangeAttachments.AttachmentBinary"
    " FROM MailXchangeAttachments"
    " INNER JOIN MailXchangeXtab ON MailXchangeXtab.MailXchangeAttachmentID = MailXchangeAttachments.ID"
    " INNER JOIN MailXchange ON MailXchange.ID = MailXchangeXtab.MailXchangeID"
    " WHERE MailXchange.ID = :MailXchangeID");
// Appended directly to the select above, which already has its WHERE; the leading blank keeps the
// two texts apart.
const QString kWithFilename = QStringLiteral(" AND MailXchangeAttachments.Filename = :Filename");

// Runs one parameterised statement on the caller's state. The query object lives only for that
// statement, and the caller's unit of work decides whether the change stays.
void RunWrite(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

TSqlParams MakeParams(std::initializer_list<std::pair<QString, QVariant>> AValues)
{
    TSqlParams params;
    for (const auto& [name, value] : AValues)
        params.Set(name, value);
    return params;
}

} // namespace

TMailXchangeFX::TMailXchangeFX(TDbState* AState) : TBaseMailXchangeFX(AState, QStringLiteral("TMailXchangeFX")) {}

// Writes the length prefix from the byte count, not the character count, as a non-ASCII letter
// takes several bytes in UTF-8. For 300 bytes the first pass gives 300 & 0x7F = 44 with 2 left
// over, so 44 | 0x80 = 0xAC; the second gives 0x02 and ends. The prefix is AC 02. The loop tests
// at its end so that an empty body still gets one zero byte.
QByteArray TMailXchangeFX::BodyBinary(const QString& ABody)
{
    const QByteArray text = ABody.toUtf8();
    QByteArray out;
    quint64 length = static_cast<quint64>(text.size());
    do {
        char group = static_cast<char>(length & 0x7F);
        length >>= 7;
        if (length != 0)
            group = static_cast<char>(group | 0x80);
        out.append(group);
    } while (length != 0);
    return out + text;
}

// One set of assignments serves both new and existing rows, so a rewrite replaces every field set
// here and not just the changed ones. MailType goes through a number: " 07 " is stored as "7", and
// a text that is no number as "0".
int TMailXchangeFX::Add(TDbState* AState, const TOrvantaMailParams& AMailParams)
{
    TMailXchangeFX mail(AState);
    const bool isNew = AMailParams.MailXChangeID < 1;
    if (isNew) {
        mail.Insert();
    } else {
        mail.Properties().SetID(AMailParams.MailXChangeID);
        mail.Edit();
    }
    TMailXchangeAccess& p = mail.Properties();
    p.SetFromAddress(AMailParams.FromAddress);
    p.SetFromName(AMailParams.FromName);
    p.SetToAddress(AMailParams.ToAddress);
    p.SetCCAddress(AMailParams.CCAddress);
    p.SetBCCAddress(AMailParams.BCCAddress);
    p.SetSubject(AMailParams.Subject);
    // A body of nothing but white space is stored as NULL, without a length prefix. The explicit
    // NULL matters when a row is rewritten, as it also takes away the body stored before.
    if (!AMailParams.Body.trimmed().isEmpty())
        // A closed object takes a blob as a plain value (the typed setter fills an open row only).
        mail.SetValues(QStringLiteral("BodyBinary"), BodyBinary(AMailParams.Body));
    else
        mail.SetAsNullValue(QStringLiteral("BodyBinary"));
    // The caller's number of the mail type, written as the decimal text it is.
    p.SetMailType(QString::number(AMailParams.MailType.trimmed().toInt()));
    p.SetErrorMessage(AMailParams.ErrorMessage);
    p.SetExeFilename(AMailParams.ExeFilename);
    p.SetLoginHotelCustomerNumber(AMailParams.LoginHotelCustomerNumber);
    p.SetLoginUserIDNumber(AMailParams.LoginUserIDNumber);
    mail.ExecSQL();
    if (!isNew)
        return AMailParams.MailXChangeID;
    // Only an inserted row asks for its id, from the same object that ran the insert. Raising here
    // keeps an unusable id from reaching the link rows.
    qint64 id = 0;
    if (!mail.GetIdentity(id) || id < 1)
        throw EOrvantaException(QStringLiteral("TMailXchangeFX"), QStringLiteral("Add"),
                                QStringLiteral("The new mail row got no id"));
    return static_cast<int>(id);
}

// Deletes the mail row alone; its attachments and links are removed by the other two classes.
void TMailXchangeFX::Remove(TDbState* AState, int AId)
{
    RunWrite(AState, QStringLiteral("/*TMailXchangeFX.Remove*/DELETE FROM MailXchange WHERE ID = :Id"),
             MakeParams({{QStringLiteral("Id"), AId}}));
}

TMailXchangeAttachmentsFX::TMailXchangeAttachmentsFX(TDbState* AState)
    : TBaseMailXchangeAttachmentsFX(AState, QStringLiteral("TMailXchangeAttachmentsFX"))
{
}

// Quotes are taken out because the name may come straight from a quoted list. The isFile test
// turns away folders as well as missing files. The whole content is held in memory before it goes
// to the row.
int TMailXchangeAttachmentsFX::Add(TDbState* AState, const QString& AFilename)
{
    QString name = AFilename.trimmed();
    name.remove(QLatin1Char('"'));
    QFile file(name);
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly))
        throw EOrvantaException(QStringLiteral("TMailXchangeAttachmentsFX"), QStringLiteral("Add"),
                                QStringLiteral("The attachment file \"%1\" cannot be read").arg(name));
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own and may return just the part it got, so the file's
    // error state is what tells a broken read from a short file.
    if (file.error() != QFileDevice::NoError)
        throw EOrvantaException(
            QStringLiteral("TMailXchangeAttachmentsFX"), QStringLiteral("Add"),
            QStringLiteral("The attachment file \"%1\" cannot be read: %2").arg(name, file.errorString()));
    TMailXchangeAttachmentsFX row(AState);
    row.Insert();
    row.Properties().SetFilename(QFileInfo(name).fileName());
    row.SetValues(QStringLiteral("AttachmentBinary"), bytes);
    row.ExecSQL();
    qint64 id = 0;
    if (!row.GetIdentity(id) || id < 1)
        throw EOrvantaException(QStringLiteral("TMailXchangeAttachmentsFX"), QStringLiteral("Add"),
                                QStringLiteral("The new attachment row got no id"));
    return static_cast<int>(id);
}

// Null and empty names differ here: a null AFilename selects all attachments of the mail, any
// other value, even an empty one, adds the name condition. Callers read the columns by position: 0
// the id, 1 the file name, 2 the bytes.
void TMailXchangeAttachmentsFX::SelectForAttachments(TBaseQuery& AQuery, int AMailXChangeID, const QString& AFilename)
{
    if (AFilename.isNull()) {
        AQuery.SetCommand(QStringLiteral("/*TMailXchangeAttachmentsFX.SelectForAttachments*/SELECT ")
                          + kAttachmentsOfMail);
    } else {
        AQuery.SetCommand(QStringLiteral("/*TMailXchangeAttachmentsFX.SelectForAttachmentsFilename*/SELECT ")
                          + kAttachmentsOfMail + kWithFilename);
        AQuery.CommandParams().Set(QStringLiteral("Filename"), AFilename);
    }
    AQuery.CommandParams().Set(QStringLiteral("MailXchangeID"), AMailXChangeID);
}

QList<int> TMailXchangeAttachmentsFX::AttachmentIDs(TDbState* AState, int AMailXChangeID, const QString& AFilename)
{
    TBaseQuery q(AState);
    SelectForAttachments(q, AMailXChangeID, AFilename);
    q.Open();
    QList<int> ids;
    for (; !q.Eof(); q.Next())
        ids << q.FieldValue(0).toInt();
    return ids;
}

bool TMailXchangeAttachmentsFX::Exists(TDbState* AState, int AId, const QString& AFilename)
{
    // A null name would drop the name condition and match any attachment of the mail, so it is
    // replaced by a string that is not null.
    return !AttachmentIDs(AState, AId, AFilename.isNull() ? QStringLiteral("") : AFilename).isEmpty();
}

bool TMailXchangeAttachmentsFX::SaveAttachmentFile(TDbState* AState, int AId, const QString& APath,
                                                   const QString& AFilename)
{
    QDir().mkpath(APath);
    TBaseQuery q(AState);
    SelectForAttachments(q, AId, AFilename);
    q.Open();
    // Tested before the target is opened, because opening for writing would create or empty the
    // file even when there is nothing to save.
    if (q.Eof())
        return false;
    // Only the file-name part: a stored name never leads out of the folder.
    QFile out(QDir(APath).filePath(QFileInfo(AFilename).fileName()));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // If several attachments share the name, the first row returned is the one written. Fewer
    // bytes accepted than the row holds counts as a failure.
    const QByteArray bytes = q.FieldValue(2).toByteArray();
    return out.write(bytes) == bytes.size();
}

void TMailXchangeAttachmentsFX::Remove(TDbState* AState, int AAttachmentID)
{
    RunWrite(AState,
             QStringLiteral("/*TMailXchangeAttachmentsFX.Remove*/DELETE FROM MailXchangeAttachments WHERE ID = :Id"),
             MakeParams({{QStringLiteral("Id"), AAttachmentID}}));
}

TMailXchangeXtabFX::TMailXchangeXtabFX(TDbState* AState)
    : TBaseMailXchangeXtabFX(AState, QStringLiteral("TMailXchangeXtabFX"))
{
}

void TMailXchangeXtabFX::Add(TDbState* AState, int AMailXchangeID, int AMailXchangeAttachID)
{
    TMailXchangeXtabFX link(AState);
    link.Insert();
    link.Properties().SetMailXchangeID(AMailXchangeID);
    link.Properties().SetMailXchangeAttachmentID(AMailXchangeAttachID);
    link.ExecSQL();
}

void TMailXchangeXtabFX::DeleteFileID(TDbState* AState, int AAttachmentID)
{
    RunWrite(AState,
             QStringLiteral("/*TMailXchangeXtabFX.DeleteFileID*/DELETE FROM MailXchangeXtab"
                            " WHERE MailXchangeAttachmentID = :Id"),
             MakeParams({{QStringLiteral("Id"), AAttachmentID}}));
}

void TMailXchangeXtabFX::DeleteMailID(TDbState* AState, int AMailXchangeID)
{
    RunWrite(AState,
             QStringLiteral("/*TMailXchangeXtabFX.DeleteMailID*/DELETE FROM MailXchangeXtab WHERE MailXchangeID = :Id"),
             MakeParams({{QStringLiteral("Id"), AMailXchangeID}}));
}

} // namespace vendrix
