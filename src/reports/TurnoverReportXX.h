#pragma once
// The turnover grids of the till, without widgets: the wares of a period (lines)
// against the clock hours or the time intervals of each day (TTurnoverPerHourXX),
// or against the days of a period or the months of a year (TTurnoverPerDayXX).
// Both share one filter panel (hotels, departments, ware groups, wares, staff,
// "Transfer as ware") with the same saved keys, and one selection.

#include "data/sets/DataSet.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"
#include "reports/TransactionReportFX.h"
#include "reports/SubReportTL.h"

#include <functional>

namespace vendrix {

class TReport;
struct TReportBand;
struct TReportLayout;
enum class TBandKind;

// A run-time column of a grid: the dataset field it shows, its heading and where
// it stands on the report (millimetres).
struct TTurnoverColumn {
    QString Field;
    QString Heading;
    double Left = 0;
    double Width = 0;
    // 0 on the first row of columns, 1 on the second.
    int Row = 0;
};

class TTurnoverReportXX : public TReportFormXX {
public:
    explicit TTurnoverReportXX(const QString& AReportName);
    ~TTurnoverReportXX() override;

    // ------------------------------------------------------------ the filters
    TReportHotelList HotelList;
    TReportCheckList Departments, WareGroups, Wares, Users;
    // "Abc" of the ware groups and of the wares ("No." otherwise).
    bool SortWareGroupsByName = false;
    bool SortWaresByName = false;
    // "Del" of the wares (cancelled wares and groups too) and of the staff.
    bool IncludeDeletedWares = false;
    bool IncludeDeletedUsers = false;
    bool TransferAsWare = true;
    bool PagePerDay = false;

    // Departments: with hsSeparateEconomyByStaffDep the user's (every one for the
    // master login), else those of the checked hotels; all checked.
    void LoadDepartments();
    // The non-payment ware groups of the checked hotels (active ones unless
    // "Del"), by sort number or by name; a group keeps its check.
    void LoadWareGroups();
    // The turnover wares of the checked ware groups, transfer wares with "Transfer
    // as ware", cancelled ones with "Del"; all checked.
    void LoadWares();
    // The staff (active ones unless "Del"), with hsSeparateEconomyByStaffDep those
    // of the user's departments; all checked.
    void LoadUsers();
    // Staff, ware groups (by sort number) and wares.
    void LoadFilterLists();

    // The selection's arguments as the lists stand (hours 0 to 23).
    TTurnoverHourArgs Args() const;
    // "Turnover on %s to %s".
    QString Title() const;

    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;
    // The header's texts, the page number and the report's document name.
    void BindHeader(TReport& AReport) const;
    // "No items meet selected criteria".
    void TellNoItems() const;
    // Pieces added up; raises rather than wrap around.
    static int AddPieces(int ASum, int APieces, const QString& AClassName);
    // The layout's first band of the kind (of the group, when given); raises when
    // there is none.
    static TReportBand& FindBand(TReportLayout& ALayout, TBandKind AKind, const QString& AGroup = QString());

    // The departments of the signed-in user, when the economy is kept by staff
    // department.
    QString FDebCSV;
};

class TTurnoverPerHourXX : public TTurnoverReportXX {
public:
    TTurnoverPerHourXX(const QString& AReportName, TSubReportType AReportType);
    ~TTurnoverPerHourXX() override;

    QString ClassName() const override { return QStringLiteral("TTurnoverPerHourFrm"); }
    TSubReportType ReportType() const { return FReportType; }
    void SetReportType(TSubReportType AValue) { FReportType = AValue; }

    // "From Hour" and "To Hour" of the hour kind (0 to 23).
    int FromHour = 0;
    int ToHour = 23;

    // Empties (or makes, on the first run, with the kind's fields) and fills the
    // turnover dataset: one row per date and ware. False when the time intervals
    // overlap (told to the user), and nothing is filled.
    bool BuildReportData();
    // The dataset of the last run; null before the first.
    TRowSet* Turnover() const { return FTurnover.get(); }
    // The run's columns on paper AWidth mm wide: 12 a row by hour, 10 by interval.
    QList<TTurnoverColumn> HourColumns(double APaperWidth) const;
    // Adds the run's columns to the layout (the previous run's are gone with it).
    void BuildHourColumns(TReport& AReport) const;

    std::optional<TReportJob> PrepareNew() override;

private:
    TSubReportType FReportType;
    std::shared_ptr<TRowSet> FTurnover;
    // The column pairs the dataset was made with.
    QList<int> FPairs;
};

// What the cells of the per-day report show.
enum TTurnoverDayShow { tdsPieces, tdsTurnover, tdsTurnover1000 };

class TTurnoverPerDayXX : public TTurnoverReportXX {
public:
    explicit TTurnoverPerDayXX(const QString& AReportName);
    ~TTurnoverPerDayXX() override;

    QString ClassName() const override { return QStringLiteral("TTurnoverPerDay"); }

    // The columns are the months of a year: set on, the period becomes the year of
    // the hotel's system date; off, its month.
    bool PerMonth() const { return FPerMonth; }
    void SetPerMonth(bool AValue);

    // "Empty waregr and ware": every checked ware gets a line.
    bool IncludeEmpty = false;
    TTurnoverDayShow Show = tdsPieces;
    // "Ware / Point Of Sale": a line per ware and point of sale.
    bool GroupByPos = false;

    // The column keys of the period: per month year * 100 + month, per day the
    // day's serial number (days since 30 December 1899).
    QList<int> ColumnKeys() const;
    static int SerialDay(const QDate& ADate);

    // Makes and fills the turnover dataset in the lines' order.
    void BuildReportData();
    TRowSet* Turnover() const { return FTurnover.get(); }
    // The run's columns on paper AWidth mm wide, one row.
    QList<TTurnoverColumn> DayColumns(double APaperWidth) const;
    void BuildDayColumns(TReport& AReport) const;

    // An amount's text (as a display format wrote it with those separators) in
    // whole thousands, ties to even; empty for 0 and for a text that is no amount.
    static QString FormatThousands(const QString& AText, QChar AThousandSeparator = QLatin1Char(','),
                                   QChar ADecimalSeparator = QLatin1Char('.'));

    // The text file's lines: the header, then one line a dataset line.
    QString CsvHeaderLine() const;
    QString CsvDataLine() const;
    QStringList CsvLines();
    // "TO<yyyy-mm-dd>-<hotel names>.csv".
    QString ProposedCsvName() const;
    // Writes the lines; when the file cannot be written, to a new temporary
    // ".csv" file. The file written, empty when none could be.
    static QString WriteCsvFile(const QString& AFileName, const QStringList& ALines);
    // Asks where the text file goes (the proposed name and folder); empty cancels.
    // The window asks the user; unset, nothing is written.
    std::function<QString(const QString& AProposedName, const QString& AFolder)> ChooseCsvFile;
    // Asks "Do you want to generate text file?"; unset: no.
    std::function<bool()> AskForTextFile;
    // The file the last text-file run wrote.
    QString WrittenFile;

    std::optional<TReportJob> PrepareNew() override;
    void SetFormComponents() override;

private:
    QString FieldPrefix() const;
    bool FPerMonth = false;
    std::shared_ptr<TRowSet> FTurnover;
};

} // namespace vendrix
