#pragma once
// The logic every report window shares, without widgets: the period, the chosen
// hotels, the output of the current run, the per-user saved settings (UISetting
// rows under the window's settings name) and the five outputs (preview, print,
// file, Excel, mail). A report adds its filters and builds its report in
// PrepareNew, which returns the report to output or nothing (no data, or it
// printed by itself). Report automation runs a report through this class alone:
// LoadDefaultSetting, the period, the hotels, PrepareNew.

#include "core/Dialog.h"
#include "reports/ReportFormTL.h"
#include "uisettings/IniText.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TReport;

// What PrepareNew hands to the output: the report and what its pipelines read.
struct TReportJob {
    std::shared_ptr<TReport> Report;
    std::shared_ptr<void> Data;
};

// A text with dates in it ("Bill Journal on %s to %s", "... %0:s to %1:s"), filled
// in a date form when it is shown.
struct TDatedText {
    QString Pattern;
    QList<QDate> Dates;
    // Each date in AFormat (a Qt pattern) in place of "%<index>:s", or else of the
    // next "%s".
    QString Text(const QString& AFormat) const;
};

// A hotel check list as a report reads it.
struct THotelListEntry {
    int HotelNumber = 0;
    QString Text;
    bool Checked = false;
};
struct TReportHotelList {
    THotelListKind Kind = hlkPlain;
    bool Visible = true;
    QList<THotelListEntry> Entries;
};

class TReportFormXX {
public:
    explicit TReportFormXX(const QString& AReportName);
    virtual ~TReportFormXX();
    TReportFormXX(const TReportFormXX&) = delete;
    TReportFormXX& operator=(const TReportFormXX&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TReportFormXX"); }
    // The name the per-user settings are kept under.
    const QString& ReportName() const { return FReportName; }

    // ------------------------------------------------------------ the run's values
    virtual QDate GetFromDate() const { return FFromDate; }
    virtual QDate GetToDate() const { return FToDate; }
    // Both fire OnChangeDate.
    virtual void SetFromDate(const QDate& AValue);
    virtual void SetToDate(const QDate& AValue);
    std::function<void()> OnChangeDate;

    const QString& HotelNumberCSV() const { return FHotelNumberCSV; }
    // Stores the hotels; a report with a hotel list checks them there too.
    virtual void SetHotelNumberCSV(const QString& AValue);

    TReportOutputType ReportOutputType = rotNone;
    // A run without a person at the report (report automation): a report with
    // nothing to show then says so to nobody (TellNothingToShow).
    bool Unattended = false;
    // The box that the report has nothing to show (AText, of the kind AType),
    // unless the run is unattended.
    void TellNothingToShow(const QString& AText, TMsgDlgType AType) const;
    // The text file of an automation run.
    QString TxtFileName;
    // Amounts in thousands (hsShowPricesInThousands, read at creation).
    bool AmountIn1000() const { return FAmountIn1000; }
    // hsVATFactor / 100; 1 when the setting is 0.
    double VATFactor() const;

    // The Excel format choice: "Excel format 2" exports the data instead of the layout.
    bool ExcelFormatVisible = true;
    bool ExcelFormatNew = false;
    // Excel output, or a file run whose device is the Excel data one.
    bool IsExcelFormat() const;

    // ------------------------------------------------------------ texts of the layouts
    // The text a layout prints for the hotel selection; the login hotel's name for
    // no list or a hidden one.
    static QString GetHotelNameString(const TReportHotelList* AHotelList);
    // The system line of a report's header: the user's name (the automation's
    // user names for its day and night users), the system date and the time.
    static QString GetSystemInfoText();
    // Empty when not checked; else "Prices corrected with the following VAT factor: %s".
    static QString GetReportVATFactorString(bool AChecked, double AVATFactor);
    static QString GetVatFactorcbString(double AVATFactor);
    // A factor as "0.####".
    static QString FormatVATFactor(double AVATFactor);
    // The layout's hook AHookName prints AFormat with the page number for "%0:s"
    // and the page count for "%1:s".
    static void SetPageOfPagesHook(TReport& AReport, const QString& AHookName, const QString& AFormat);
    // The label AComponent of AReport's page header prints AText with its dates in
    // the report's short date form as it prints, so that a header reads like the
    // rows below it.
    static void SetDatedTextHook(TReport& AReport, const QString& AComponent, const TDatedText& AText);

    // The hotels the signed-in user may use, in hsSortHotelList's order, the login
    // hotel checked; empty when nobody is signed in.
    static TReportHotelList SelectHotelList(THotelListKind AKind);
    // Checks exactly the hotels of ACSV (automation names them this way) in
    // AList, which is the user's list when empty; a hotel not on it is added.
    static void CheckHotels(TReportHotelList& AList, const QString& ACSV);
    // Whether the "Digital reports" button is enabled: the master login or read
    // and write to the report automation function, and hsReportAutomationEnable on.
    static bool ReportAutomationAllowed();

    // ------------------------------------------------------------ building
    // The report of the run, or nothing. The base switches an Excel run with
    // "Excel format 2" to rotExcelData and builds nothing: reports call it first.
    virtual std::optional<TReportJob> PrepareNew();

    // ------------------------------------------------------------ the outputs
    // Each sets ReportOutputType, shows the progress window while it runs and asks
    // PrepareNew; nothing happens when that gives nothing. True when the output went.
    bool Preview();
    bool Print();
    bool Save2File();
    bool Excel();
    bool Email();
    // The outputs of a prepared report; reports may do them their own way.
    virtual bool Save2File(TReport& AReport);
    virtual bool Excel(TReport& AReport);
    virtual bool Email(TReport& AReport);
    // The printer a report prints on: the one of the report output rule when the
    // spooler knows it (case-insensitive), else the one chosen in the printer
    // dialog; false when cancelled. Without any printer the user is asked whether
    // the report goes to a PDF file instead: then true with APrinter empty.
    static bool ReportPrinter(const QString& ADocument, QString& APrinter, int& ACopies);
    // Called before every output.
    std::function<void()> BeforeOutput;

    // ------------------------------------------------------------ per-user settings
    // The default state of the filters.
    virtual void SetFormComponents();
    // The report's own values in the settings, in the section AKey.
    virtual void SaveProperties(TIniText& APSFile, const QString& AKey) const;
    virtual void ReadProperties(const TIniText& APSFile, const QString& AKey);
    // AUserId's settings, else ADefaultUserId's; SetFormComponents when neither has any.
    bool LoadSettings(int AUserId, int ADefaultUserId);
    // The settings of the signed-in user (automation: the automation's user).
    void LoadDefaultSetting();
    // Stores the settings as AUserId's; refused for a user who may keep none
    // unless AForce.
    bool SaveSettings(int AUserId, bool AForce = false);

protected:
    // The window's own caption while the report is prepared.
    virtual QString SplashCaption() const;
    // Asks now for the printer (print) or the file (file output) that the run's
    // output would ask for afterwards; false when the user cancelled. A report
    // that writes something for its output asks first, so that a cancel writes
    // nothing.
    bool ChooseOutputTarget(const QString& ADocument);

private:
    // The file dialog of a file output; false when cancelled.
    bool ChooseFile(const QString& ADocument);
    // The printed report as a PDF file chosen in the file dialog.
    bool SaveAsPdf(TReport& AReport);
    template <typename TOutput>
    bool Run(TReportOutputType AType, TOutput AOutput);

    // The destination chosen while the report was prepared.
    struct TOutputTarget {
        bool Chosen = false;
        QString Printer;
        int Copies = 1;
    };
    TOutputTarget FTarget;
    QString FReportName;
    QDate FFromDate, FToDate;
    QString FHotelNumberCSV;
    bool FAmountIn1000 = false;
};

} // namespace vendrix
