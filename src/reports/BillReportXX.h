#pragma once
// The bill journal, without widgets: the bills and receipts made in a period, one
// line per bill with its payments, or ("Specified") each bill with its wares and
// payments, or the bills in the column layout of an online travel agency's
// billing statement ("Expedia format").

#include "receipts/ReceiptFX.h"
#include "reports/BillReportFilter.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"
#include "types/YesNo.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

// The three layouts.
enum TBillReportLayout { brlJournal, brlLines, brlExpedia };

// What the layouts print beside their rows.
struct TBillReportTexts {
    // The title in the user's date form (the document's name) and as the page
    // header prints it.
    QString Title;
    TDatedText DatedTitle;
    QString TypesLine;
    QString DetailLine;
    QString HotelNames;
    QString SysInfo;
    QString ExternalEntityId;
    // "Hotel name", "Type", "Due date" or nothing: the line layout's extra column.
    QString ExtraCaption;
    QString ExtraField;
    bool TodayPaymentsNote = false;
    bool InvoiceNumbers = false;
    bool AltResNo = false;
    // The Swedish cash register's marking, serial number and date
    // (hsFiscalPrinterSweden), on a taller bill header and line.
    bool CashRegister = false;
    // Excel output keeps its footers and later page headers only with
    // hsShowHeaderFooterInExcelExport.
    bool ShowFooter = true;
    bool HideLaterHeaders = false;
};

class TBillReportXX : public TReportFormXX {
public:
    explicit TBillReportXX(const QString& AReportName = QString());
    ~TBillReportXX() override;

    QString ClassName() const override { return QStringLiteral("TBillReportForm"); }
    static QString SettingsName() { return QStringLiteral("VendrixBillReport"); }
    static QString LayoutName(TBillReportLayout ALayout);

    // ------------------------------------------------------------ the filters
    TReportHotelList HotelList;
    TReportCheckList Users;
    // "No payment" (key 0) first, then the payment wares.
    TReportCheckList Payments;
    bool IncludeDeletedUsers = true;
    bool IncludeDeletedPayments = false;
    // One customer number, or blank for every customer.
    QString CustomerNumber;

    // ------------------------------------------------------------ the toggles
    // "Specified" turns "Out of house" on, "Cancelled" off, the bill number sort on
    // and "Expedia format" off; "Expedia format" turns "Specified" off.
    bool Specified() const { return FSpecified; }
    void SetSpecified(bool AValue);
    bool Expedia() const { return FExpedia; }
    void SetExpedia(bool AValue);
    // Never both off: turning one off turns the other on.
    bool Aproved() const { return FAproved; }
    bool Cancelled() const { return FCancelled; }
    void SetAproved(bool AValue);
    void SetCancelled(bool AValue);
    // "Reference Number" turns "Out of house" on; "Main" and "Guests" never both off.
    bool Reference() const { return FReferences.On; }
    bool ReferenceMain() const { return FReferences.Main; }
    bool ReferenceGuests() const { return FReferences.Guests; }
    void SetReference(bool AValue);
    void SetReferenceMain(bool AValue) { FReferences.SetMain(AValue); }
    void SetReferenceGuests(bool AValue) { FReferences.SetGuests(AValue); }
    // The types' "All" and "None": "Out of house" on, "Cancelled" (unless
    // "Specified" holds it), "Reference Number" and "Invoice Number" as asked,
    // "Settled" grey.
    void SetAllTypes(bool AOn);
    bool TodayPayments = false;
    // ynYes: corrections only; ynNo: no corrections; ynUndefined: included.
    TYesNo Corrections = ynUndefined;
    // "Invoice Number" and, shown with it, "Settled" (ynUndefined: grey).
    bool InvoiceNumber = false;
    TYesNo Settled = ynUndefined;
    bool ShowHotelName = false;
    bool ShowDueDate = false;
    bool ShowOwnerRoomInfo = false;
    bool ShowAltResNo = false;
    bool UseContactName = false;
    QString ExternalEntityId;
    TBillReportOrderBy Order = brobBill;

    void LoadUsers(bool ASelectLoginUser);
    void LoadPayments();

    // The selection's record as the filters and toggles stand; nothing, with a
    // message naming the field, when the customer number is not one whole number.
    std::optional<TBillReportRec> Record() const;
    TBillReportLayout Layout() const;
    QString TypesLine() const;
    QString DetailLine() const;
    // "Bill Journal on %s to %s" with the period; Title in the user's date form.
    TDatedText DatedTitle() const;
    QString Title() const;
    TBillReportTexts Texts() const;

    // The bills, their payments and their wares as the last PrepareNew selected them.
    TDataSet* Bills() const;
    TDataSet* PaymentLines() const;
    TDataSet* WareLines() const;

    static void Bind(TReport& AReport, TBillReportLayout ALayout, TDataSet& ABills, TDataSet* APayments,
                     TDataSet* AWares, const TBillReportTexts& ATexts);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    bool FSpecified = false;
    bool FExpedia = false;
    bool FAproved = true;
    bool FCancelled = true;
    TBillReferenceChoice FReferences;
    struct TData;
    std::shared_ptr<TData> FData;
};

} // namespace vendrix
