#pragma once
// The queries of the program execution log: the table the database log writes one
// row per log entry into (level, class, method, user, text, session, module, time),
// the selection of whole days for the viewer, and the retention clean-up.

#include "core/Log.h"
#include "data/sets/ExtQuery.h"

#include <QDate>
#include <vector>

namespace vendrix {

// One entry on its way to the table.
struct TOrvantaExecuterLogFieldsRec {
    TLogEntryType LogType = letNone;
    QString ClassName;
    QString ProcedureName;
    int UserIDNumber = 0;
    QString LogText;
    QString Guid; // the session identifier
    QString ModuleName;
    // When the entry was made; rows are written later than that, in batches. An
    // invalid time writes the time of writing.
    QDateTime DateStamp;

    // Empties the entry's own values; Guid, ModuleName and DateStamp stay.
    void Clear();
};

class TOrvantaExecuterLogFX : public TExtQuery {
public:
    explicit TOrvantaExecuterLogFX(TDbState* AState = nullptr);
    static const TTableDef& Def();

    // Writes one row on AState; true when a row was written. Texts longer than their
    // columns are cut. Failures pass to the caller.
    static bool WriteToLog(TDbState* AState, const TOrvantaExecuterLogFieldsRec& AData);
    // Writes the rows in a few multi-row statements on AState (inside the caller's
    // transaction when it has one); gives the number written.
    static int WriteToLog(TDbState* AState, const std::vector<TOrvantaExecuterLogFieldsRec>& AData);

    // The rows of the whole days from AFromDate to AToDate, newest first.
    void SelectByDate(const QDate& AFromDate, const QDate& AToDate);

    // Runs the clean-up procedure OrvantaExecuterLogCleanup on AState, which removes
    // the rows older than the days the settings keep. Without a state nothing
    // happens. True in every case.
    static bool Cleanup(TDbState* AState);
    // The index on the time stamp that the day selection and the clean-up read
    // through; made when it is missing.
    static void CreateDateIndex(TDbState* AState);
    static QString DateIndexName() { return QStringLiteral("IX_OrvantaExecuterLog_DateStamp"); }

    // The viewer's text of a stored level: "Info", "Debug", "Warning", "Error"; empty
    // for 0, any other number and a text that is no number.
    static QString LogTypeGetText(const QVariant& AValue);
};

} // namespace vendrix
