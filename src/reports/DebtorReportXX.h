#pragma once
// The debtor and the owner balance report, without widgets: who owes the hotel
// money now or at last night's close. The window's toggles (statuses, folio
// kinds, the three payment toggles, "Night" and "Deposit") and the presets by
// which they switch one another, turned into the choices of TDebtorReport; the
// run with its texts, and both layouts (portrait and landscape).

#include "reports/DebtorReportFX.h"
#include "reports/ReportFormXX.h"

#include <array>
#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

enum TDebtorReportType { drtDebtor, drtOwnerBalance };

// The status toggles, in the order of the window.
enum TDebtorStatusToggle {
    dstTentative,
    dstProvisional,
    dstConfirmed,
    dstGuaranteed,
    dstInhouse,
    dstOutOfHouse,
    dstCancelled,
    dstNoShow,
    dstWaitingList
};
constexpr int kDebtorStatusCount = 9;

// The folio kind toggles, in the order of the window.
enum TDebtorKindToggle { dktMain, dktSales, dktHalls, dktInvoices, dktRooms, dktTables };
constexpr int kDebtorKindCount = 6;

// The three payment toggles and their states.
enum TDebtorPaymentToggle { dptTurnover, dptDeposit, dptPayments };
enum TDebtorToggleState { dtsUnticked, dtsTicked, dtsGreyed };

struct TDebtorReportTexts {
    QString Title;
    QString HotelNames;
    QString Criteria;
    QString Statuses;
    QString SysInfo;
    QString Future;
    bool ShowFooter = true;
    bool HideLaterHeaders = false;
};

class TDebtorReportXX : public TReportFormXX {
public:
    explicit TDebtorReportXX(TDebtorReportType AType, const QString& AReportName = QString());
    ~TDebtorReportXX() override;

    QString ClassName() const override { return QStringLiteral("TDebtorReportForm"); }
    static QString SettingsName(TDebtorReportType AType);
    TDebtorReportType ReportType() const { return FType; }

    TReportHotelList HotelList;
    std::array<bool, kDebtorStatusCount> Statuses{};
    std::array<bool, kDebtorKindCount> Kinds{};
    std::array<bool, kDebtorKindCount> KindVisible{};
    TDebtorSort Sort = dsoName;
    std::array<TDebtorToggleState, 3> Payments{};
    std::array<bool, 3> PaymentEnabled{};
    bool PaymentsVisible = true;
    bool NoZero = true;
    bool IncludeFuture = true;
    bool IncludeToday = false;
    bool IncludeTodayEnabled = false;
    bool IncludeTodayVisible = true;
    bool ShowOnlyRecDep = false;
    bool ShowOnlyOwnerFolio = false;
    bool OwnerFolioVisible = false;
    bool NightDown = false;
    bool DepositDown = false;
    bool DepositButtonVisible = true;
    bool Landscape = false;

    // ------------------------------------------------------------ the window's rules
    // What the window does when it is shown: every kind ticked, and the controls
    // of the report's type.
    void Show();
    // The status buttons. "All" asks whether out-of-house guests are wanted.
    void StatusAll();
    void StatusDefault();
    void StatusNone();
    void KindsAll(bool AOn);
    // A toggle clicked, after its new state is set.
    void PaymentClicked(TDebtorPaymentToggle AToggle);
    void OwnerFolioClicked();
    void ShowOnlyRecDepClicked();
    void IncludeFutureClicked();
    // "Night" or "Deposit" pressed or released (NightDown and DepositDown set).
    void NightOrDepositClicked();

    // ------------------------------------------------------------ the query's choices
    TSetOfPaymentTypes PaymentTypeSet() const;
    TReservationStatusSet StatusSet() const;
    TFolioTypeSet FolioTypeSet() const;
    QString OrderByStr() const;
    // The checked hotels' customer numbers joined by ","; "-1," in front when the
    // local hotel is among them.
    QString HotelCSV() const;
    // 1 "Night", 2 "Deposit", else 0.
    int NightAuditType() const;

    // Copies the choices into the query and opens it; false when it found nothing.
    bool OpenDebtorQuery();
    TDataSet* Rows() const;

    TDebtorReportTexts Texts() const;
    static void Bind(TReport& AReport, TDataSet& ARows, const TDebtorReportTexts& ATexts, bool ALandscape);
    // The status letter a layout prints for a reservation status.
    static QString StatusLetter(int AStatus);
    // The toggles' captions, which the criteria lines print too.
    static QString StatusCaption(TDebtorStatusToggle AToggle);
    static QString KindCaption(TDebtorKindToggle AToggle);
    // "Excl. turnover", "Incl. deposit", "Only payments" and the like.
    static QString PaymentCaption(TDebtorPaymentToggle AToggle, TDebtorToggleState AState);
    static QString PaymentHint(TDebtorPaymentToggle AToggle, TDebtorToggleState AState);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;

protected:
    QString SplashCaption() const override;

private:
    void OwnerPreset();
    // The five statuses of guests not arrived yet on, the other four off.
    void NotArrivedPreset();
    void SalesInvoicesTables(bool AOn);
    bool TurnoverOrPaymentsOn() const;
    void EnableByGreyed();

    TDebtorReportType FType;
    std::shared_ptr<TDebtorReport> FQuery;
};

} // namespace vendrix
