#pragma once
// Every file the program saves for the user (the SAF-T file, the journal, reports,
// bills, spreadsheets) is saved through here: the content goes into a temporary
// file in the folder of the file named, which is flushed to the disk and then
// renamed to that name. The named file is therefore either the whole new content
// or what it was before; a failure removes the temporary file and says why in the
// user's language (a full disk as "the disk is full").

#include <QIODevice>
#include <QString>

namespace vendrix {

// One file being saved: open it, write to it (it is a QIODevice, so a QPdfWriter
// or a stream can write to it), then Commit(). Destroyed without a commit, or
// after a failed one, it leaves nothing behind.
class TAtomicFile : public QIODevice {
public:
    // The file gets APermissions (as chmod takes them); -1 for those of the file it
    // replaces, or the usual ones (0666 less the umask) for a new one.
    explicit TAtomicFile(const QString& AFileName, int APermissions = -1);
    ~TAtomicFile() override;
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Makes the temporary file beside the named one; false with Cause() when none
    // can be made there.
    bool Open();
    // The temporary file's name, for writers that write by name (the workbook);
    // empty before Open().
    QString TemporaryName() const { return FTemporary; }
    // Flushes the content to the disk and gives it the file's name; false with
    // Cause() when any write, the flush or the rename failed (then the
    // temporary file is gone and the named file is as it was).
    bool Commit();
    // Gives up: the temporary file is removed. ACause, when given, is kept as the
    // reason (for a writer that failed in its own way).
    void Cancel(const QString& ACause = QString());

    QString FileName() const { return FFileName; }
    // Why the file was not saved, in the user's language; empty while nothing failed.
    QString Cause() const { return FCause; }
    // The system's error number of the failure; 0 when none gave one.
    int ErrorNumber() const { return FErrno; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* AData, qint64 AMaxSize) override;
    qint64 writeData(const char* AData, qint64 ASize) override;

private:
    void Failed(int AErrno);
    void Remove();

    QString FFileName;
    QString FTemporary;
    QString FCause;
    int FErrno = 0;
    int FFd = -1;
    int FPermissions = -1;
};

// Saves AData as AFileName through a TAtomicFile; false with the reason in ACause.
bool SaveAtomically(const QString& AFileName, const QByteArray& AData, QString* ACause = nullptr);

// The reason for the system's error number AErrno in the user's language.
QString SaveFailureCause(int AErrno);

} // namespace vendrix
