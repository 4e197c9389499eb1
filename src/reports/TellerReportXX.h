#pragma once
// The card settlement report, without widgets: the card acquirer's settled
// transactions of a period next to the card payments the till recorded, so that
// staff see which settlement has its till payment and which has none; and the
// import of a settlement file, with its messages and the question whether a file
// imported before is to be imported again.

#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"
#include "reports/TellerFX.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

struct TTellerReportTexts {
    QString HotelNames;
    QString SysInfo;
    // The page footer (page n of m): hidden in an Excel sheet unless the hotel
    // wants it there.
    bool ShowFooter = true;
};

class TTellerReportXX : public TReportFormXX {
public:
    explicit TTellerReportXX(const QString& AReportName = QString());
    ~TTellerReportXX() override;

    QString ClassName() const override { return QStringLiteral("TTellerReport"); }
    static QString SettingsName() { return QStringLiteral("TellerReport"); }

    TReportHotelList HotelList;
    // The terminals the card records know, all checked at first.
    TReportCheckList Terminals;
    TTellerSortOrder SortOrder = tsoOrvantaDate;

    // The distinct numeric terminal numbers of the card records, each checked.
    void LoadTerminals();
    // The terminals the selection is limited to: none when every terminal or none
    // is checked.
    QStringList TerminalFilter() const;
    QString Subject() const;
    TTellerReportTexts Texts() const;

    // The rows of the last PrepareNew.
    TDataSet* Rows() const;
    static void Bind(TReport& AReport, TDataSet& ARows, const TTellerReportTexts& ATexts);

    // Imports the settlement file AFileName and tells the user how it went; asks
    // before a file imported before is imported again. True when rows were
    // stored (or the file held no transaction record). Faults other than those of
    // an import refused pass on.
    bool Import(const QString& AFileName);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    struct TData;
    std::shared_ptr<TData> FData;
};

} // namespace vendrix
