#pragma once
// The recalculation of the prices of every stay still to arrive, from the
// product search: the procedure RecalculateResPrices for all products (-1), run
// in one unit of work of its own, and its log "RecalcProducts.LOG" beside the
// program's log files. Every section of a run ends with the run's stamp;
// "LogEntry <stamp>" holds the run (Date, Time, ProductNumber, Entries), each
// changed line "Entry <i> <stamp>" and a failure "EXCEPTION: <stamp>" (Errortext),
// after which the unit is rolled back. Starting it needs the booking area's right
// to change prices in bulk.

#include <QDateTime>
#include <QString>

namespace vendrix {

class TRecalcProducts {
public:
    // The booking area's function of price changes in bulk.
    static constexpr int kMassPriceChangeFunction = 46;

    struct TResult {
        bool Done = false;
        int Entries = 0;
        QString Error;
    };

    // Whether the signed-in user may start a recalculation (read and write).
    static bool Allowed();
    // The log's full file name.
    static QString LogFileName();
    // The stamp's text that ends the run's section names.
    static QString StampText(const QDateTime& AStamp);
    // One run: refused (Done false, nothing written) without the right; else the
    // procedure in its own unit and the log, the file read and written again.
    static TResult Run(const QDateTime& AStamp, const QString& ALogFileName = LogFileName());
};

} // namespace vendrix
