/*
 * Runs each operation on the hand-off tables as one unit of work: a TXStateGuard supplies the
 * state, the FX classes do the statements on it, and Commit comes last. An exception on the way
 * leaves the function before Commit, so no step stands alone. Adding and deleting a mail are also
 * framed by log entries.
 */
#include "messaging/MailXchangeMX.h"

#include "core/Log.h"
#include "core/StringTokens.h"
#include "data/XState.h"
#include "messaging/MailXchangeFX.h"

namespace vendrix {

namespace {

// "begin" and, however the operation ends, "end" in the log.
class TLogBracket {
public:
    explicit TLogBracket(QString AMethod) : FMethod(std::move(AMethod))
    {
        Log().Add(letInfo, FMethod, QStringLiteral("begin"));
    }
    ~TLogBracket() { Log().Add(letInfo, FMethod, QStringLiteral("end")); }
    // A copy would write a second "end" when it is destroyed.
    TLogBracket(const TLogBracket&) = delete;
    TLogBracket& operator=(const TLogBracket&) = delete;

private:
    QString FMethod;
};

// Trims twice, since removing the quotes can bare blanks that stood inside them: '" a.pdf "'
// becomes 'a.pdf'.
QString Unquoted(const QString& AName)
{
    QString name = AName.trimmed();
    name.remove(QLatin1Char('"'));
    return name.trimmed();
}

// The file goes first because the link needs the id its row receives.
void StoreAttachment(TDbState* AState, int AId, const QString& AFilename)
{
    const int attachment = TMailXchangeAttachmentsFX::Add(AState, AFilename);
    TMailXchangeXtabFX::Add(AState, AId, attachment);
}

} // namespace

namespace TMailXchangeMX {

int Add(const TOrvantaMailParams& AMailParams)
{
    const QString method = QStringLiteral("TMailXchangeMX.Add");
    // Declared before the guard and so destroyed after it: "end" is logged once the unit of work
    // is over.
    TLogBracket bracket(method);
    TXStateGuard work(method);
    const int id = TMailXchangeFX::Add(work.State(), AMailParams);
    if (!AMailParams.AttachmentFilenames.trimmed().isEmpty()) {
        for (const QString& name : TString::NameListItems(AMailParams.AttachmentFilenames)) {
            if (!TMailXchangeAttachmentsFX::Exists(work.State(), id, name)) {
                StoreAttachment(work.State(), id, name);
                Log().Add(letInfo, method, QStringLiteral("Added attachment filename \"%1\"").arg(name));
            } else {
                Log().Add(letInfo, method,
                          QStringLiteral("Attachment filename \"%1\" already existed in db").arg(name));
            }
        }
    }
    work.Commit();
    return id;
}

// Does not look for an attachment of the same name first, as Add does; two calls with one file
// store two rows.
int AddAttachmentFile(int AId, const QString& AAttachmentFilename)
{
    TXStateGuard work(QStringLiteral("TMailXchangeMX.AddAttachmentFile"));
    StoreAttachment(work.State(), AId, Unquoted(AAttachmentFilename));
    work.Commit();
    return 0;
}

void Delete(int AId)
{
    const QString method = QStringLiteral("TMailXchangeMX.Delete");
    TLogBracket bracket(method);
    TXStateGuard work(method);
    Log().Add(letInfo, method, QStringLiteral("Deleting MailXchangeID: ") + QString::number(AId));
    // The ids are read before anything is deleted, as the select finds attachments through the
    // link rows removed below.
    const QList<int> attachments = TMailXchangeAttachmentsFX::AttachmentIDs(work.State(), AId);
    for (int attachment : attachments)
        TMailXchangeAttachmentsFX::Remove(work.State(), attachment);
    TMailXchangeXtabFX::DeleteMailID(work.State(), AId);
    TMailXchangeFX::Remove(work.State(), AId);
    work.Commit();
    // Logged after the commit, so this entry appears only when the deletion has really taken
    // place.
    Log().Add(letInfo, method, QStringLiteral("Deleted MailXchangeID: ") + QString::number(AId));
}

bool DeleteAttachmentFile(int AId, const QString& AAttachmentFilename)
{
    TXStateGuard work(QStringLiteral("TMailXchangeMX.DeleteAttachmentFile"));
    // When no attachment has the name, the list is empty, nothing is deleted and the result is
    // still true.
    const QList<int> attachments = TMailXchangeAttachmentsFX::AttachmentIDs(work.State(), AId,
                                                                            Unquoted(AAttachmentFilename));
    for (int attachment : attachments) {
        TMailXchangeAttachmentsFX::Remove(work.State(), attachment);
        TMailXchangeXtabFX::DeleteFileID(work.State(), attachment);
    }
    work.Commit();
    return true;
}

bool SaveAttachmentFile(int AId, const QString& APath, const QString& AFilename)
{
    // Nothing is written to the database: the state is given back without a commit.
    TXStateGuard work(QStringLiteral("TMailXchangeMX.SaveAttachmentFile"));
    return TMailXchangeAttachmentsFX::SaveAttachmentFile(work.State(), AId, APath, AFilename);
}

} // namespace TMailXchangeMX

} // namespace vendrix
