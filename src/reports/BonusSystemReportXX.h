#pragma once
// The bonus points report, without widgets: per customer the sale lines that earned
// or spent bonus points and the manual bonus points, for a period or all time, the
// checked hotels and, when cards are listed, the customers behind those bonus
// cards. Rows dated on or before the bonus expiry day print in red.

#include "gift/BonusPointsManualFX.h"
#include "reports/ReportFormXX.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

// The sort toggles, in the order of the window.
enum TBonusReportSort { bsoCustomerNumber, bsoDate, bsoBonusPoints };

// A listed card: the number shown, the card's string and its customer.
struct TBonusReportCard {
    QString Number;
    QString CardString;
    int CustomerNumber = 0;
};

struct TBonusSystemReportTexts {
    QString Title;
    QString HotelNames;
    QString SysInfo;
    QString Criteria;
};

class TBonusSystemReportXX : public TReportFormXX {
public:
    explicit TBonusSystemReportXX(const QString& AReportName = QString());
    ~TBonusSystemReportXX() override;

    QString ClassName() const override { return QStringLiteral("TBonusSystemReportForm"); }
    static QString SettingsName() { return QStringLiteral("VendrixBonusSystem"); }
    // The caption of the card number's label, named in the criteria line.
    static QString CardNumberCaption();

    TReportHotelList HotelList;
    QList<TBonusReportCard> Cards;
    // "Include all trans.": the period is ignored.
    bool IncludeAll = false;
    // "Incl. expired points" (offered with hsUseBonusPointsExpired).
    bool IncludeExpired = false;
    // "Turnover manuel wares": only wares with points of their own.
    bool ManualWaresOnly = false;
    TBonusReportSort Sort = bsoDate;

    // A typed card number: listed with its customer when the bonus card system
    // knows the card as a customer's, else the warning "Card not assigned to any
    // customer". A number already listed changes nothing. False when nothing was
    // added.
    bool AddCard(const QString& ANumber);
    // A swiped card: true when it was a bonus card (then listed when it is a
    // customer's, else the warning); false when no bonus card template matched.
    bool CardRead(const QString& ACardString);

    QString OrderField() const;
    // The listed cards' customers joined by ",", in list order.
    QString CustomerNumbers() const;
    // The checked hotels' customer numbers joined by ",".
    QString HotelCustomerNumbers() const;
    // The bonus expiry day of the last run (hsBonusPointsExpiredDate); invalid
    // when none is set.
    QDate ExpireDate() const { return FExpireDate; }

    // Runs the selection; false when it found nothing.
    bool RunData();
    TDataSet* Rows() const;

    QString Subject() const;
    TBonusSystemReportTexts Texts() const;
    // Binds the layout to the rows; rows dated on or before AExpireDate in red.
    static void Bind(TReport& AReport, TDataSet& ARows, const TBonusSystemReportTexts& ATexts,
                     const QDate& AExpireDate);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;

protected:
    QString SplashCaption() const override;

private:
    std::shared_ptr<TBonusPointsManualFX> FQuery;
    QDate FExpireDate;
};

} // namespace vendrix
