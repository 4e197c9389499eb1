#pragma once
// The gift certificate report, without widgets: the certificates of a period with
// their issue and redeem postings, or their prolongations, for the checked hotels,
// staff and types and the chosen states; the rules by which the state toggles
// switch one another; each certificate's issue amount counted once in the totals.

#include "gift/GiftTokenFX.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"

#include <array>
#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

// The display toggles, in the order of the window.
enum TGiftReportToggle {
    grtIssued,
    grtAll,
    grtRedeemed,
    grtPartlyRedeemed,
    grtExpired,
    grtCanceled,
    grtGlobalRedeemed,
    grtProlonged
};
constexpr int kGiftReportToggleCount = 8;

// The sort toggles, in the order of the window.
enum TGiftReportSort {
    grsStaff,
    grsIssueDate,
    grsRedeemDate,
    grsExpireDate,
    grsTypeIssue,
    grsTypeRedeem,
    grsNumber,
    grsProlongDate
};
constexpr int kGiftReportSortCount = 8;

struct TGiftCertificateReportTexts {
    // The title in the user's date form (the document's name) and as the page
    // header prints it.
    QString Title;
    TDatedText DatedTitle;
    QString Showing;
    QString StatusLegend;
    QString HotelNames;
    QString SysInfo;
    bool ShowFooter = true;
};

class TGiftCertificateReportXX : public TReportFormXX {
public:
    explicit TGiftCertificateReportXX(const QString& AReportName = QString());
    ~TGiftCertificateReportXX() override;

    QString ClassName() const override { return QStringLiteral("TGiftCertificateReportForm"); }
    static QString SettingsName() { return QStringLiteral("GiftCertificateReportForm"); }

    TReportHotelList HotelList;
    TReportCheckList Staff;
    TReportCheckList Types;
    // "Del" down: deactivated and deleted staff are listed too.
    bool IncludeDeletedStaff = true;
    QString GiftTokenNumber;
    bool OnlyOtherHotel = false;
    bool OnlyWithBalance = false;
    std::array<bool, kGiftReportToggleCount> Toggles{};
    std::array<bool, kGiftReportSortCount> Sorts{};
    // "Prolong date" can be chosen only for prolongations.
    bool ProlongDateEnabled = false;

    // The toggle AToggle switched to AOn, and the others following it.
    void SetToggle(TGiftReportToggle AToggle, bool AOn);

    // The staff (only active ones unless IncludeDeletedStaff) by first name, all
    // checked; the types with "None" for a certificate without one, all checked.
    void LoadStaff();
    void LoadTypes();

    TGiftCertificateStatusSet StatusSet() const;
    TGiftCertificateSortOrder SortOrder() const;
    // The checked hotels' customer numbers joined by ",".
    QString HotelCustomerNumbers() const;

    // Runs the selection; false when it found nothing.
    bool RunData();
    // The rows of the last run, issue amounts counted once and, with
    // OnlyWithBalance, only the certificates with a balance.
    TDataSet* Rows() const;

    QString Subject() const;
    TGiftCertificateReportTexts Texts() const;
    static void Bind(TReport& AReport, TDataSet& ARows, const TGiftCertificateReportTexts& ATexts, bool AProlonged);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    std::shared_ptr<TGiftTokenFX> FQuery;
};

} // namespace vendrix
