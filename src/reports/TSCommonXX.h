#pragma once
// The settlement, turnover and transaction report, without widgets: one report in
// three kinds. Settlement: the payments of a period per payment ware, with the
// open restaurant tables of the day; turnover: the sales per ware, with or without
// VAT; transactions: every printed line in date order. The filters and toggles
// become the arguments of the report's selection; the lines print with the
// settlement layout (settlement, turnover) or the transaction layout.

#include "core/Currency.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"
#include "reports/TransactionReportFX.h"

#include <functional>

namespace vendrix {

class TDataSet;
class TReport;

// The sort of the report's lines, which is also what they are grouped by.
enum TTSCommonSort {
    tssWare,
    tssStaff,
    tssDepartment,
    tssDate,
    tssDateAndTime,
    tssTable,
    tssOwnerHouseNumber,
    tssOwnerHouseType
};

// The open restaurant tables of a day: how many have a balance, and its total.
struct TOpenTableTotals {
    int Count = 0;
    TCurrency Total;
};

// What the report prints beside its lines.
struct TTSCommonTexts {
    QString Title;
    QString PreviewWord;
    QString SysInfo;
    QString HotelNames;
    QString TypesCriteria;
    QString Users, WareGroups, Wares, Departments, HallTypes;
    QString GroupField = QStringLiteral("WareNr");
    QString ShownGroupField = QStringLiteral("WareName");
    bool TotalsOnly = false;
    bool ShowWareGroupHeader = true;
    bool ShowGroupSubtotals = false;
    bool ShowWareNumbers = false;
    bool ShowKeyCard = false;
    bool ShowDeleteNote = false;
    bool OwnerCaptions = false;
    // -1: not computed, the region is not printed.
    int OpenTableCount = -1;
    TCurrency OpenTableTotal;
    // "<system date> hr. <time>" of the count.
    QString OpenTableStamp;
};

class TTSCommonXX : public TReportFormXX {
public:
    TTSCommonXX(const QString& AReportName, TChosenChildFormType AKind);
    ~TTSCommonXX() override;

    QString ClassName() const override { return QStringLiteral("TTSCommonChildForm"); }
    TChosenChildFormType Kind() const { return FKind; }

    // The settings key of a kind ("VendrixSettlement", "VendrixTurnover",
    // "VendrixTransactions").
    static QString SettingsName(TChosenChildFormType AKind);
    static QString LayoutName(TChosenChildFormType AKind);

    // ------------------------------------------------------------ the filters
    TReportHotelList HotelList;
    TReportCheckList Departments, WareGroups, Wares, Users, ProjectCodes, HallTypes;
    bool SortWareGroupsByName = false;
    bool SortWaresByName = false;
    bool IncludeDeletedWares = false;
    bool IncludeDeletedUsers = false;
    QString TableNumbers;

    // ------------------------------------------------------------ the toggles
    bool TotalsOnly = false;
    bool TransferAsWare = false;
    // "Moved" and "Deleted": checking one "only" greys the other.
    TYesNo Moved() const { return FMoved; }
    TYesNo Deleted() const { return FDeleted; }
    void SetMoved(TYesNo AValue);
    void SetDeleted(TYesNo AValue);
    bool OriginalTransOnly = false;
    // Transactions: the payment lines and the sale lines.
    bool Payment = true;
    bool Turnover = true;
    bool TableTransOnly = false;
    bool OnlyChargedByCard = false;
    bool ShowTableTotals = false;
    bool ShowWareNumbers = false;
    bool ShowDeleteNote = false;
    bool OpenStatus = false;
    bool ShowGroupSubtotals = false;
    bool ShowOwnerRoomInfo = false;
    bool InclVAT = true;
    TTSCommonSort Sort = tssWare;
    QString FromTime = QStringLiteral("00:00");
    QString ToTime = QStringLiteral("00:00");
    bool ForAllDays = true;

    // ------------------------------------------------------------ the lists
    void LoadDepartments();
    void LoadWareGroups();
    void LoadWares();
    void LoadUsers();
    void LoadProjectCodes();
    void LoadHallTypes();
    // Every list as the hotels now stand.
    void LoadAll();

    // The selection's arguments as the filters and toggles stand.
    TTransactionReportArgs Args() const;
    // "None" or the chosen types: "Moved", "Deleted", "Account specified",
    // "Payment", "Turnover".
    QString TypesCriteria() const;
    QString Title() const;
    QString Subject() const;
    QString PreviewWord() const;
    // The report's texts and groups as the toggles stand.
    TTSCommonTexts Texts() const;

    // The open tables of the checked hotels and hall types on the system date;
    // nothing without a provider (a run without the restaurant).
    using TOpenTables =
        std::function<std::optional<TOpenTableTotals>(const QString& AHotelNumberCSV, const QString& AHallTypeCSV)>;
    static void SetOpenTables(TOpenTables AProvider);
    static std::optional<TOpenTableTotals> OpenTables(const QString& AHotelNumberCSV, const QString& AHallTypeCSV);

    // The selection as the last PrepareNew ran it.
    TDataSet* Lines() const;

    // Binds the kind's layout to report lines with the texts.
    static void Bind(TReport& AReport, TChosenChildFormType AKind, TDataSet& ALines, const TTSCommonTexts& ATexts);

    std::optional<TReportJob> PrepareNew() override;
    void SetFromDate(const QDate& AValue) override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    QString CheckedHotels() const;

    TChosenChildFormType FKind;
    TYesNo FMoved = ynUndefined;
    TYesNo FDeleted = ynUndefined;
    std::shared_ptr<TTransactionReportFX> FLines;
    std::shared_ptr<TDataSet> FPrinted;
};

} // namespace vendrix
