#pragma once
// The cash box X/Z report's layout ("ppCashBoxReport", built in): a group per
// cash box with its sales, discounts, other registrations, payments, other figures
// and grand totals, bound to the figures of the cash box report and to the texts
// of one print.

#include <QString>

namespace vendrix {

class TCashBoxComponent;
class TReport;

struct TCashBoxReportTexts {
    QString Subject;    // "X daily report for …" or "Z daily report for …"
    QString HotelName;  // the hotels of the report
    QString CVR;        // the hotel's company registration number
    QString CVRCaption; // what the heading puts before it ("CVR: ", "Org. no.: ")
    QString SysInfo;    // the program's system information line
    QString Criteria;   // "Print serial number: …", empty without a number
    bool Norway = false;
    bool PagePerCashBox = false;
};

class TCashBoxReportLayout {
public:
    static QString LayoutName() { return QStringLiteral("ppCashBoxReport"); }
    // The caption of a VAT column: the setting's rate written as a plain number
    // ("25", "12.5"); empty (the column hidden) when the rate is empty or 0.
    static QString VatCaption(const QString& ARate);
    // Loads the layout into AReport and binds it to the figures and the texts;
    // the VAT columns take the rates of the figures' hotel.
    static void Bind(TReport& AReport, TCashBoxComponent& AFigures, const TCashBoxReportTexts& ATexts);
};

} // namespace vendrix
