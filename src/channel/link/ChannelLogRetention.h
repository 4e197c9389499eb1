#pragma once
// The retention of the channel logs: OTA log bases whose entries are all older
// than the kept days (the setting hsChannelLogKeepDays, counted from today's
// start) are removed with their entries, and so are the submit log's older rows.
// The work is done in short units of work of a few hundred rows each, so that the
// writers of the logs never wait long for it. The client of the central channel
// service runs it once a day, when it first writes the submit log.

#include <QDateTime>

namespace vendrix {

class TChannelLogRetention {
public:
    // The rows a unit of work removes at most.
    static constexpr int kBatchRows = 200;

    // Removes the rows older than ABefore; the number of OTA log bases and submit
    // log rows removed.
    static int Purge(const QDateTime& ABefore);
    // Purge with the kept days of the setting, once a day per process; a failure
    // is logged and never raised.
    static void PurgeOnceADay();
};

} // namespace vendrix
