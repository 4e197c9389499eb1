#pragma once
// The in-house debtors report, without widgets: per folio the debtor and the
// in-house amount the database computes, and, when asked, the day before the
// system date's movement of the due deposits, the wanted deposits and the
// in-house debtors (balance at the start, the movement and the balance at the end).
// Only the master login may list the folios whose two amounts differ.

#include "reports/ReportFormXX.h"

#include "core/Currency.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;
class TTransactionFX;

// One balance of the movement block.
struct TEconomyBalanceMovement {
    TCurrency Primo;
    TCurrency Ultimo;
    TCurrency Movement() const { return Ultimo - Primo; }
};

struct TEconomyMovementBlock {
    TEconomyBalanceMovement DueDeposit;
    TEconomyBalanceMovement WantedDeposit;
    TEconomyBalanceMovement Debtor;
};

class TEconomyInBalanceReportXX : public TReportFormXX {
public:
    explicit TEconomyInBalanceReportXX(const QString& AReportName = QString());
    ~TEconomyInBalanceReportXX() override;

    QString ClassName() const override { return QStringLiteral("TEconomyInBalanceReportForm"); }
    static QString SettingsName() { return QStringLiteral("EconomyInBalanceReportForm"); }

    TReportHotelList HotelList;
    // "Folios with diff" instead of "Inhouse debtors"; kept only for the master login.
    bool FoliosWithDiff = false;
    bool ShowDueDeposit = false;
    bool ShowWantedDeposit = false;
    bool ShowDebtor = false;
    // "Folio" instead of "Last name".
    bool SortByFolio = false;

    // Whether the "Folios with diff" choice is offered: the master login only.
    static bool DiffAllowed();
    // Ticking one hotel clears the others; "All" ticks every hotel; "None" only the
    // login's hotel.
    void CheckHotel(int AIndex);
    void CheckAllHotels();
    void CheckLoginHotel();
    // The ticked hotel's customer number; -1 when none or several are ticked.
    int HotelCustomerNumber() const;
    // 1 for the folios with a difference (master login only), else 0.
    int ReportKind() const;

    // Runs the selection; false when it found nothing.
    bool OpenReportData();
    TDataSet* Rows() const;
    bool MovementShown() const { return ShowDueDeposit || ShowWantedDeposit || ShowDebtor; }
    // The balances of the last run's hotel at the system date less two days and
    // less one day.
    TEconomyMovementBlock Movement() const { return Movement(FHotelCustomerNumber); }
    static TEconomyMovementBlock Movement(int AHotelCustomerNumber);

    void Bind(TReport& AReport);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;

protected:
    QString SplashCaption() const override;

private:
    std::shared_ptr<TTransactionFX> FQuery;
    int FHotelCustomerNumber = -1;
};

} // namespace vendrix
