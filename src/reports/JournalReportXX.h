#pragma once
// The electronic journal of the tills, without widgets: for a period, hotels,
// departments, staff, ware groups and wares, every journal line of the cash boxes
// with each receipt's content, written into one PDF followed by the archived X/Z
// reports of the first day, or, with "Just Save to XML file", the same datasets as
// the SAF-T cash register file of each hotel. The journal outputs by itself: every
// output writes the PDF (or the files) and opens it.

#include "cashbox/CashBoxFX.h"
#include "reports/JournalDatasets.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"

#include <functional>

namespace vendrix {

class TJournalReportXX : public TReportFormXX {
public:
    explicit TJournalReportXX(const QString& AReportName = QStringLiteral("JournalReport"));
    ~TJournalReportXX() override;

    QString ClassName() const override { return QStringLiteral("TJournalReportFrm"); }

    // ------------------------------------------------------------ the filters
    TReportHotelList HotelList;
    TReportCheckList Departments, WareGroups, Wares, Users;
    bool SortWareGroupsByName = false;
    bool SortWaresByName = false;
    // "Del" of the wares and of the staff.
    bool IncludeDeletedWares = true;
    bool IncludeDeletedUsers = true;
    TReportGroupType GroupType = rgtNone;
    // "Just Save to XML file", preset from hsFiscalPrinterNorway.
    bool JustSaveToXml = false;

    // The departments related to the user (every department for the master login).
    void LoadDepartments();
    // Checks the departments of the checked hotels (a department without a hotel
    // stays as it is).
    void CheckDepartmentsOfHotels();
    // The ware groups of the checked hotels, by number or by name.
    void LoadWareGroups();
    // The wares of the checked ware groups (all when none is checked), cancelled
    // ones too with "Del"; all checked.
    void LoadWares();
    // The staff of the checked departments, inactive ones too with "Del"; all checked.
    void LoadUsers();
    static QString CheckedCSV(const TReportCheckList& AList);
    static QString UncheckedCSV(const TReportCheckList& AList);

    // The journal's filter as the lists stand.
    TJournalFilter Filter() const;
    // "Electronic journal on %s", or "… on %0:s to %1:s" for a period.
    QString Subject() const;

    // Where the SAF-T files go: asked with the proposed folder; an empty answer
    // cancels. The window asks the user; unset, the proposed folder is taken.
    std::function<QString(const QString& AProposedFolder)> ChooseFolder;
    // The files the last XML run saved.
    QStringList SavedFiles;

    // Writes and opens the journal (or the files); always nothing to output.
    std::optional<TReportJob> PrepareNew() override;

    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    void SaveXml(TJournalDatasets& AData);
    void WritePdf(TJournalDatasets& AData);
};

} // namespace vendrix
