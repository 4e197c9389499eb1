#pragma once
// The archived report outputs: a printed cash box report kept as the pages it
// printed, by its kind (ArchiveType 0: the cash box X/Z report), its number and
// its hotel, which the electronic journal reads back for a day.

#include "schema/fx/BaseReportArchiveFX.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

namespace vendrix {

class TReportArchiveFX : public TBaseReportArchiveFX {
public:
    explicit TReportArchiveFX(TDbState* AState = nullptr,
                              const QString& AClassName = QStringLiteral("TReportArchiveFX"));

    // The hotel's archived reports stored on the day, from its first moment up to
    // (not including) the next day's, in the order they were stored; the caller
    // opens the query.
    void SelectForReport(const QDate& ADay, int AHotelCustomerNumber);
    // Stores an output on AState, inside its unit of work.
    static void Insert(TDbState* AState, const QDateTime& AStamp, int AArchiveType, int AArchiveId,
                       const QByteArray& AArchive, int AHotelCustomerNumber);
};

} // namespace vendrix
