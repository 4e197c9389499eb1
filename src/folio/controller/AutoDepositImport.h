#pragma once
// The automatic deposit import: a bank's file of deposit payments
// (BankDepositFile.h) is read and each payment is booked on its reservation
// guest. A payment nobody asked for gets a deposit follow-up first; then the
// wanted deposit is posted (unless a follow-up asked for it already), the
// received deposit and the guest is made guaranteed. A day log tells what
// happened to every line.
//
// Everything that asks or tells a person happens outside the unit of work: the
// choice of the file (the caller's), the rerun question and the reading of the
// file before it; the messages after its commit or roll-back. All postings,
// follow-ups and status changes of a run are one unit of work on one state: one
// refused posting undoes the run and leaves the file as it was. After a commit the
// file is renamed to the system date ("yyyymmdd.DEP", then "yyyymmdd1.DEP", ...).
// The received deposits keep the file's SHA-256 as an outside identifier, so the
// same content is refused later, also under another name, naming the day it was
// imported.

#include "core/Currency.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

class IModuleProgress;
class TDbState;
struct TBankDepositLine;
class TBankDepositFile;

class TAutoDepositImport {
public:
    static constexpr const char* kStateName = "TMainForm.aliActionAutoDepositExecute";

    // The open-file dialog's title and filter (Qt's form).
    static QString DialogTitle();
    static QString DialogFilter();
    // The folder the file dialog starts in (hsDepositFileLocation).
    static QString FileFolder();

    // The hotel's system date and the time of day; tests set their own.
    std::function<QDateTime()> Now;
    // The window messages are centred over; the progress window shown, none when null.
    QObject* CenterOver = nullptr;
    IModuleProgress* Progress = nullptr;

    // The whole run over the files chosen (exactly one is imported). The day's log
    // file, to be opened by the caller; empty when it could not be written.
    QString Run(const QStringList& AChosenFiles);

    // What the last run did.
    bool Committed() const { return FCommitted; }
    int NotFound() const { return FNotFound; }
    const QStringList& LogLines() const { return FLog; }
    // The new name of the imported file; empty when not renamed.
    const QString& RenamedTo() const { return FRenamedTo; }
    // The folder the day's log goes to (made when missing).
    QString LogFolder() const;

private:
    QString LongStamp() const;
    QString ShortStamp() const;
    void AddLog(const QString& ALine) { FLog.append(ALine); }
    // The unit of work over the payments; false when it was rolled back (AMessage
    // then says why, for after the roll-back).
    bool Import(const TBankDepositFile& AFile, const QString& AHash, QString& AMessage);
    // One payment on the run's state; false stops the run (AMessage says why).
    bool ImportLine(TDbState* AState, const TBankDepositLine& ALine, bool AConverted, const QString& AHash,
                    QString& AMessage);
    void ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    void RenameFile(const QString& AFileName);
    QString SaveLog();

    QStringList FLog;
    QList<int> FStaff;
    int FNotFound = 0;
    bool FCommitted = false;
    QString FRenamedTo;
};

} // namespace vendrix
