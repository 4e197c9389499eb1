#pragma once
// The export of departed guests to the relation manager: one worker thread per
// process serves the exports in the order they were queued, so a burst of
// check-outs never starts a thread each and the front desk never waits. Every
// input is copied in when an export is queued (with the signed-in user and the
// hotel); the worker reads on a database state of its own, writes only to the
// log and the submit log, and reports nothing back but its signal. An exception
// of one export is logged (and anything else raised is stored by the crash
// handler without a dialog); the next export goes on.

#include "customers/lookup/export/RelationManagerTypes.h"
#include "folio/client/CheckoutServices.h"

#include <QObject>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace vendrix {

class TDbState;

// One queued export.
struct TRelationManagerJob {
    TRelationManagerRequest Request;
    TRelationManagerOrigin Origin;
};

class TRelationManagerThread : public QThread {
    Q_OBJECT
public:
    TRelationManagerThread();
    ~TRelationManagerThread() override;

    // The process's worker, started on first use.
    static TRelationManagerThread& Instance();
    // Stops the process's worker once the exports queued so far are done (at the
    // end of the program; tests).
    static void Shutdown();

    // Queues the export and returns at once.
    void Enqueue(const TRelationManagerJob& AJob);
    // Ends the worker after the queued exports.
    void Finish();

    // One export on the calling thread's AState (the worker's loop calls it).
    static void Export(const TRelationManagerJob& AJob, TDbState* AState);

signals:
    // An export is over (whatever its outcome), on the worker thread.
    void ExportDone(int AReferenceNumber, int AGuestNumber);

protected:
    void run() override;

private:
    std::mutex FLock;
    std::condition_variable FWake;
    std::deque<TRelationManagerJob> FQueue;
    bool FFinish = false;
};

// The folio client's relation manager export, served by the worker.
class TRelationManagerExportService : public IRelationManagerExport {
public:
    void StartRelationManager(const TRelationManagerRequest& ARequest) override;
};

} // namespace vendrix
