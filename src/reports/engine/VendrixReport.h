#pragma once
// The process-wide data module of the till's built-in reports: the itemised
// bill (layout "pprBillSpec", copied into bills as a sub-report) and
// the payment-card slip (layout "pprCCSlip").

#include "reports/engine/Report.h"

namespace vendrix {

class TdmVendrixReport {
public:
    TdmVendrixReport();

    // The itemised bill over the pipeline "dbplBillSpec": the bill's variables
    // Bill, Now and Title fill its heading; lines of Content 1 or 2 have their
    // prices 5 mm further right, lines of Content 3 print no VAT percent and stay
    // out of the totals.
    TReport& BillSpec() { return FBillSpec; }
    // The price placing of the itemised bill, for a report that prints a copy of it.
    static TReport::TBeforePrintHook BillSpecPricePlace();
    // A one-band report whose memo prints the slip's text.
    TReport& CCSlip() { return FCCSlip; }
    void SetCCText(const QString& AText) { FCCSlip.SetVariable(QStringLiteral("ccText"), AText); }
    // Reads both layouts again, their texts in the language now in use; the
    // reports keep their hooks, variables and datasets. Runs after a language
    // switch (RegisterReportsEngine adds it to the text-reload handlers).
    void ReloadTexts();

private:
    TReport FBillSpec;
    TReport FCCSlip;
};

// Made on first use, kept to the program's end.
TdmVendrixReport& GetVendrixReportModule();

} // namespace vendrix
