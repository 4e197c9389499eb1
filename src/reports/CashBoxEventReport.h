#pragma once
// The SAF-T eventReport of one cash box's X or Z report, built from the cash box
// report's figures while they are filtered to that box, in the cash register
// schema's namespace, so that the text parsed alone is the element the day's
// cash register file embeds. Children come in the schema's order, the required
// containers are always there (a "NONE" line when the day has none), every
// amount has two decimals with a point, and a value the schema refuses (a
// negative count, a text too long) makes no element: the report is then not
// output, so no number is used for a report the tax office cannot read.
//
// The returns (reportReturnNum, reportReturnAmnt) are every refund receipt of
// the day: each return receipt with what it paid back and each credit note with
// the sale it took back. So on a day that starts from zero they equal the grand
// total's returns (reportGrandTotalReturn), which count the same refunds.

#include "reports/CashBoxReportFX.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TCashBoxComponent;
class TDbState;

class TCashBoxEventReport {
public:
    // The company of the report: the organisation number's digits and the name,
    // as the cash register file's company has them.
    struct TCompany {
        QString Ident;
        QString Name;
    };
    static TCompany Company(int AHotelCustomerNumber);

    // The element of the box the figures are filtered to, with its register's
    // marking; empty with AError when a value does not fit the schema.
    static QString Build(TCashBoxComponent& AFigures, const QString& ARegisterId, int AReportId, const QDateTime& ATime,
                         TCashBoxReportType AType, const TCompany& ACompany, QString& AError);

    // Stores the element of every box of the report on AState, inside its unit of
    // work, unless the box's report of that number is stored already; a reprint
    // stores nothing. False with AError when an element could not be built: the
    // caller then rolls the unit back.
    static bool Store(TCashBoxComponent& AFigures, TDbState* AState, int AReportId, const QDateTime& ATime,
                      TCashBoxReportType AType, QString& AError);
};

} // namespace vendrix
