#pragma once
// The queries of the error-log table: one row per stored error report with its date,
// state (pending until mailed to support), report text, screenshot and exception
// message.

#include "core/EnumSet.h"
#include "data/sets/ExtQuery.h"

#include <QDate>

namespace vendrix {

// Ordinals are stored.
enum TErrorLogState { eltNone = 0, eltPending = 1, eltSendt = 2 };
using TErrorLogStateSet = TEnumSet<TErrorLogState>;

class TErrorLogFX : public TExtQuery {
public:
    explicit TErrorLogFX(TDbState* AState = nullptr);
    static const TTableDef& Def();

    QDateTime Date() const { return GetAsDateTime(QStringLiteral("Date")); }
    int ErrorLogNumber() const { return GetAsInteger(QStringLiteral("ErrorLogNumber")); }
    void SetErrorLogNumber(int AValue) { SetAsInteger(QStringLiteral("ErrorLogNumber"), AValue); }
    QByteArray LogFile() const { return GetAsBlob(QStringLiteral("LogFile")); }
    QString Note() const { return GetAsString(QStringLiteral("Note")); }
    QByteArray ScreenDump() const { return GetAsBlob(QStringLiteral("ScreenDump")); }
    // The report's TErrorLogState (the column State).
    int LogState() const { return GetAsInteger(QStringLiteral("State")); }

    // Every report whose state is in the set (which must not be empty).
    void SelectErrorLogs(TErrorLogStateSet AErrorLogState);
    // The pending reports, oldest first; at most AMaxCount when it is 1 or more.
    void SelectNotMailedErrorLogs(int AMaxCount);
    int GetNotMailedErrorLogCount();
    // The number of reports of one day (by the stored date), or of all days when
    // ADay is invalid.
    int GetErrorLogCount(const QDate& ADay);
    // Deletes the reports whose numbers the comma-separated list holds; items that
    // are no number are left out. Nothing happens for an empty list.
    void DeleteCsv(const QString& ACsv);

    // Writes one pending report and gives its number.
    static qint64 Add(TDbState* AState, const QDateTime& ADate, const QString& ANote, const QByteArray& AScreenDump,
                      const QByteArray& ALogFile);
};

} // namespace vendrix
