#pragma once
// The cash box X/Z report of one hotel for one day, without widgets. A report of
// the hotel's running day is an X report, numbered anew at every output; a past
// day's first output (printer, file, mail or sheet) is that day's Z report and
// draws its number once; later outputs of that day are numbered reprints, asked
// for first. A preview never numbers anything.
//
// A numbered output is one unit of work: the number, the archived pages and,
// under Norwegian rules, each cash box's eventReport for the cash register file
// are written together, and the report is sent after the commit. When any of it
// fails the unit rolls back and no number is used. The report is drawn once:
// the output sends the very pages the archive keeps.

#include "cashbox/fiscal/CashBoxComponent.h"
#include "reports/CashBoxReportFX.h"
#include "reports/CashBoxReportLayout.h"
#include "numbers/IdentityType.h"
#include "reports/ReportFormXX.h"

#include <memory>

namespace vendrix {

class TDbState;

class TCashBoxReportXX : public TReportFormXX {
public:
    explicit TCashBoxReportXX(const QString& AReportName = QStringLiteral("CashBoxReportForm"));
    ~TCashBoxReportXX() override;

    QString ClassName() const override { return QStringLiteral("TCashBoxReportForm"); }

    // ------------------------------------------------------------ the filters
    // The report's hotels as a hotel list gives them; the report runs for exactly
    // one (the window keeps it in step with its list, automation sets the CSV).
    TReportHotelList HotelList;
    bool IncludeDeleted = false;
    bool PagePerCashBox = false;
    // Norway stores the eventReports of a numbered output.
    bool Norway = false;
    bool Sweden = false;
    // The two toggles as the hotel's settings preset them.
    void PresetCountry();

    // ------------------------------------------------------------ what a run decided
    int HotelNumber() const { return FHotelNumber; }
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    TCashBoxReportType ReportPrintType() const { return FReportPrintType; }
    // The number the output printed; -1 for none (a preview).
    int PrintIden() const { return FPrintIden; }
    // The audit changes of the day's first Z print and of the reprint's number.
    int OriginalKey() const { return FOriginalKey; }
    int NewKey() const { return FNewKey; }
    TCashBoxComponent& CashBoxComponent() const { return *FCashBoxComponent; }
    // "X daily report for %s" on and after the hotel's system date, else "Z daily
    // report for %s", with the report date.
    QString Subject() const;
    // The hotel's country (ISO 3166 alpha-2): its customer row's country, else
    // the country of its tills' fiscal rules (Norway, Sweden), else that of its
    // e-invoices.
    QString HotelCountry() const;
    // The caption the heading puts before the organisation number, in the
    // user's language: "CVR: " in Denmark, "Org. no.: " elsewhere.
    static QString OrganisationNumberCaption(const QString& ACountry);

    // ------------------------------------------------------------ grand totals
    // The day the grand totals are brought up to when the window opens: the
    // earlier of the system date and the later of the fiscal unit's install date
    // and the last day already calculated.
    static QDate GrandTotalsDate();
    static void UpdateGrandTotals();

    // Automation names the hotels this way: they are checked in the list.
    void SetHotelNumberCSV(const QString& AValue) override;
    std::optional<TReportJob> PrepareNew() override;

    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    // The figures of the checked hotel's day; false when there is nothing to report.
    bool BuildData();
    // The report bound to the figures and the run's texts.
    std::shared_ptr<TReport> MakeReport() const;
    // A past day already printed is a reprint when the user says so: false when
    // not (nothing is output).
    bool AskReprint();
    int Draw(TIdentityType ASeries, TDbState* AState) const;

    std::shared_ptr<TCashBoxComponent> FCashBoxComponent;
    int FHotelNumber = -1;
    int FHotelCustomerNumber = -1;
    TCashBoxReportType FReportPrintType = cbrtXReport;
    int FPrintIden = -1;
    int FOriginalKey = 0;
    int FNewKey = 0;
};

} // namespace vendrix
