#pragma once
// The OTA log: one OTALogBase row per logged message exchange with numbered
// OTALog entries beneath it (from 0), and the questions support and the channel
// link ask of it.

#include "schema/fx/BaseOTALogBaseFX.h"
#include "schema/fx/BaseOTALogFX.h"
#include "types/YesNo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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
    // The outbox messages to reconcile with the other side's books, oldest first:
    // those whose outcome is unknown (a loyalty redemption whose every try lost
    // its answer), with their echo token, tries, last failure and, for a
    // redemption, card number, mail address and amount; of one hotel code, or of
    // all when empty.
    static void SelectToReconcile(TBaseQuery& AQuery, const QString& AOTAHotelCode);
    // The support log (OTASupportLog) of a time window; AStatuses and ARootTypeCSV
    // empty for all, AReferenceNumber and AGuestNumber 0 and AEchoToken empty for
    // any.
    static void SelectForSupportLog(TBaseQuery& AQuery, const QDateTime& AFromDate, const QDateTime& AToDate,
                                    const QString& AOTAHotelCode, const QList<TOTACommunicationStatus>& AStatuses,
                                    const QString& ARootTypeCSV, int AReferenceNumber, int AGuestNumber,
                                    const QString& AEchoToken);
    // The error-log report: the log bases of the statuses with an entry from the
    // start of AFromDate to the end of AToDate, of the hotel codes when any are
    // given, with the reservation they name, their first entry's time, their first
    // error text and their first document. With AOnlyWithXML only those with a
    // document whose root type is below kSummaryRootType.
    static void SelectForErrorLogReport(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                        const QStringList& AOTAHotelCodes,
                                        const QList<TOTACommunicationStatus>& AStatuses, bool AOnlyWithXML);
    // The activity report: the reservations of the outbound exchanges of the
    // activity types and hotel codes with an entry in the window, with the main
    // guest's name and the balance of the advance wares (a comma-separated list of
    // ware numbers) on the person's folio lines.
    static void SelectForActivityReport(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                        const QList<int>& AActivityTypes, const QStringList& AOTAHotelCodes,
                                        const QString& AAdvanceWareNumberCSV);
    // The root types from this one on (pings, errors, tests, portals) carry no
    // reservation document.
    static constexpr int kSummaryRootType = 72;
};

class TOTALogBaseFX : public TBaseOTALogBaseFX {
public:
    explicit TOTALogBaseFX(TDbState* AState = nullptr);

    // The log base of the echo token; -1 when none.
    static int GetPKFromEchoToken(const QString& AEchoToken);
    // Whether the log base exists.
    static bool Exists(int AOTALogId);
    // In AState's unit of work: at most ARows log bases without an entry at or
    // after ABefore, in key order.
    static QList<int> OldBases(TDbState* AState, const QDateTime& ABefore, int ARows);
    // In AState's unit of work: the log base with its entries.
    static void DeleteWithEntries(TDbState* AState, int AOTALogId);
};

} // namespace vendrix
