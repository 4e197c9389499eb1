#pragma once
// The arrangement list as a data export: the arrangement list (TArrangementQuery)
// set up from the filters a user saved in the arrangement report (the ini text of
// the user setting "ReportsArrangementArrTime"), its rows copied into the
// caller's dataset, and the 23 columns to export (FieldsListCSV). A user without
// that setting gets no rows. The setting is read in memory: no file is made.

#include "reports/SubReportTL.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TArrangementQuery;
class TIniText;
class TRowSet;

class TArrangementReportAsEMS {
public:
    TArrangementReportAsEMS();

    // Fills AExtQuery (made with the arrangement list's fields, so its fields have
    // the list's order) with the list of the user's saved filters; leaves it as it
    // is when the user has saved none. Errors of the list raise.
    void GetArrangementDataSet(TRowSet& AExtQuery, const QString& AHotelNumberCSV, const QDateTime& AFromDate,
                               const QDateTime& AToDate, int AUserIdNumber);
    // Sets up AList from saved settings: the period, the hotels and the filters
    // read from AIni (each with its default when missing).
    void ConfigureList(TArrangementQuery& AList, const TIniText& AIni, const QString& AHotelNumberCSV,
                       const QDateTime& AFromDate, const QDateTime& AToDate) const;
    // The statuses checked in AIni: "-1, " and their ordinals, or "-1" for none.
    static QString StatusList(const TIniText& AIni);

    const QString& FieldsListCSV() const { return FFieldsListCSV; }
    TSubReportType SubReportType = artArr_Time;

private:
    QString FFieldsListCSV;
};

} // namespace vendrix
