#pragma once
// Stores error reports as rows of the error-log table, each in a unit of work of its
// own ("JclDebugHandler_SaveToDb"), apart from any transaction of the code that
// failed. The row's date is the hotel's business date with the server's time of day.

#include "core/ErrorReport.h"

namespace vendrix {

class TErrorLogStore : public IErrorReportStore {
public:
    bool SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& ALogFile) override;

    // Makes a new store the error reports' store.
    static void Install();
};

} // namespace vendrix
