#pragma once
// The stored cash box reports: per printed X or Z report and cash box one row with
// the report's SAF-T eventReport element, which the cash register file of the
// day embeds for the report's event. A row is unique per box and report number.

#include "schema/fx/BaseCashBoxReportFX.h"

#include <QDateTime>

namespace vendrix {

// What a cash box report was printed as; reprints are never stored.
enum TCashBoxReportType { cbrtZReport = 0, cbrtXReport = 1, cbrtZReportReprint = 2 };

class TCashBoxReportFX : public TBaseCashBoxReportFX {
public:
    explicit TCashBoxReportFX(TDbState* AState = nullptr,
                              const QString& AClassName = QStringLiteral("TCashBoxReportFX"));

    // The version every stored row carries.
    static QString VersionNumber() { return QStringLiteral("V1.0 07.07.2016"); }
    // Whether the box's report of that kind and number is stored (read on AState,
    // or on a state of its own); X and Z reports are numbered apart.
    static bool Exists(int ACashBoxId, int AReportId, TCashBoxReportType AType, TDbState* AState = nullptr);
    // Stores the report's element for the box on AState, inside its unit of work.
    static void Insert(TDbState* AState, int ACashBoxId, int AReportId, TCashBoxReportType AType,
                       const QDateTime& AStamp, const QString& AXml);
};

} // namespace vendrix
