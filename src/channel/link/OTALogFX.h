#pragma once
// The OTA log: one OTALogBase row per logged message exchange with numbered
// OTALog entries beneath it (from 0), and the questions support and the channel
// link ask of it.

#include "schema/fx/BaseOTALogBaseFX.h"
#include "schema/fx/BaseOTALogFX.h"
#include "types/YesNo.h"

#include <QString>

namespace vendrix {

class TBaseQuery;
class TDbState;

// How a logged exchange ended (OTALogBase.Status).
enum TOTACommunicationStatus { ocsNone, ocsSuccess, ocsWarning, ocsError };

class TOTALogFX : public TBaseOTALogFX {
public:
    // The kind of the entry that carries the program's revision.
    static constexpr int kRevisionKind = 80;

    explicit TOTALogFX(TDbState* AState = nullptr);

    // The highest entry number of the log base; 0 without entries.
    static int GetMaxSK(int APK);
    // The documents of the entries that name their root, in entry order, joined by
    // line feed, carriage return, line feed, carriage return.
    static QString GetXML(int APK);
    // ynYes when the newest exchange of the hotel code succeeded or warned, else
    // ynNo (also without any).
    static TYesNo GetOTAInterfaceRunning(const QString& AOTAHotelCode);
    // The revision the newest exchange of the hotel code wrote; empty without one.
    static QString GetSubVersionRevision(const QString& AHotelCode);
    // The entries of one log base for support, newest entry first.
    static void SelectForSupport(TBaseQuery& AQuery, int APK);
};

class TOTALogBaseFX : public TBaseOTALogBaseFX {
public:
    explicit TOTALogBaseFX(TDbState* AState = nullptr);

    // The log base of the echo token; -1 when none.
    static int GetPKFromEchoToken(const QString& AEchoToken);
};

} // namespace vendrix
