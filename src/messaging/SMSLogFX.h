#pragma once
// The SMS log: one SMSLog row per step of a gateway provider (connected, each
// message tried, disconnected), keyed from the number series idtTextMessage. The
// report lists the messages sent in a period by user, hotel and reservation; the
// procedure SMSLogCleanup removes old rows.

#include "schema/fx/BaseSMSLogFX.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;
class TSMSServiceResult;

// Scoped: other lists have their own smDate.
enum class TSortModeSMS { smDate, smUser, smPhone, smCountry };

class TSMSLogFX : public TBaseSMSLogFX {
public:
    explicit TSMSLogFX(TDbState* AState = nullptr);

    // Inserts the result's row in AState (its texts masked, the message cut to
    // 2,000 characters); the caller commits.
    static void InsertResult(TDbState* AState, const TSMSServiceResult& AResult);
    // The sent messages of the days AFromDate to AToDate; the lists are
    // comma-separated integers (anything else in them is left out), empty for all.
    void SelectForSMSReport(const QDateTime& AFromDate, const QDateTime& AToDate, const QString& AHotelNumberCSV,
                            const QString& AUserIdNumberCSV, TSortModeSMS ASortMode, const QString& ARefNoCSV);
    // The state of the latest try to send AText to the reservation guest (sent,
    // failed, not known); slsNothing when it was never tried.
    static int LastSendState(int AReferenceNumber, int AGuestNumber, const QString& AText);
    // Runs SMSLogCleanup on AState; true (nothing without a state).
    static bool Cleanup(TDbState* AState);
};

} // namespace vendrix
