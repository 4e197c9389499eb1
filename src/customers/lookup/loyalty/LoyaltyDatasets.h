#pragma once
// The rows the loyalty manager makes of the loyalty services' answers, as the
// loyalty windows show them and copy them into customers and reservations: the
// members a lookup found, one member's details, corporate accounts and special
// offers. Each dataset is open from its construction; a getter answers the empty
// value (empty text, 0, false, the zero date) when there is no current row, a
// setter writes only while a row is being edited or inserted.

#include "customers/services/LoyaltyRows.h"
#include "data/sets/DataSet.h"

#include <QDateTime>
#include <memory>

namespace vendrix {
namespace loyalty {

// A date text of the services ("MM/dd/yyyy", single digits allowed), read the same
// on every workstation; anything else is the zero date (a null QDateTime).
QDateTime LoyaltyDate(const QString& AText);
// A loyalty level as the system keeps it: "GCCI" in any case is "BASE".
QString LoyaltyLevel(const QString& ALevel);
// A service's integer text; AOtherwise when it is not one.
int LoyaltyInt(const QString& AText, int AOtherwise = 0);
// A service's decimal text read with "." whatever the workstation's language;
// 0 when it is not one.
double LoyaltyDecimal(const QString& AText);

class TbwrBaseDataset : public TRowSet {
public:
    QVariant Value(const QString& AField) const;
    QString Str(const QString& AField) const { return Value(AField).toString(); }
    int Int(const QString& AField) const { return Value(AField).toInt(); }
    bool Bool(const QString& AField) const { return Value(AField).toBool(); }
    QDateTime Date(const QString& AField) const;
    void Put(const QString& AField, const QVariant& AValue);

    QString AddressLine1() const { return Str(QStringLiteral("AddressLine1")); }
    QString AddressLine2() const { return Str(QStringLiteral("AddressLine2")); }
    QString PostalCode() const { return Str(QStringLiteral("PostalCode")); }
    QString CityName() const { return Str(QStringLiteral("CityName")); }
    QString CountryState() const { return Str(QStringLiteral("State")); }
    QString Country() const { return Str(QStringLiteral("Country")); }
    int PKBestWesternId() const { return Int(QStringLiteral("PKBestWesternId")); }
    void SetPKBestWesternId(int AValue) { Put(QStringLiteral("PKBestWesternId"), AValue); }
    int CustomerLink() const { return Int(QStringLiteral("CustomerLink")); }
    void SetCustomerLink(int AValue) { Put(QStringLiteral("CustomerLink"), AValue); }

    // Replaces the rows by those of ASource (same fields), on ASource's row.
    void CloneFrom(TbwrBaseDataset& ASource);
    // What a row handed to the customer register calls when saved: the customer
    // it was saved into goes into "CustomerLink" of the current row. ARow must
    // outlive the save.
    std::function<void()> PostBack(TbwrBaseRow& ARow);

protected:
    explicit TbwrBaseDataset(const QList<TFieldDef>& AFields) : TRowSet(AFields) {}
    static QList<TFieldDef> BaseFields();
    void FillBase(TbwrBaseRow& ARow) const;
};

class TbwrBaseCustomerDataset : public TbwrBaseDataset {
public:
    QString MemberShipID() const { return Str(QStringLiteral("MemberShipID")); }
    QString LoyalLevel() const { return Str(QStringLiteral("LoyalLevel")); }
    QString GivenName() const { return Str(QStringLiteral("GivenName")); }
    QString MiddleName() const { return Str(QStringLiteral("MiddleName")); }
    QString Surname() const { return Str(QStringLiteral("Surname")); }
    QString NameSuffix() const { return Str(QStringLiteral("NameSuffix")); }
    QString EmailAddress() const { return Str(QStringLiteral("EmailAddress")); }
    QString AddressLine3() const { return Str(QStringLiteral("AddressLine3")); }
    QString PhoneNumber() const { return Str(QStringLiteral("PhoneNumber")); }
    // The current row as the customer register saves it; saving writes the
    // customer's number back into "CustomerLink".
    TbwrMemberRow MemberRow();

protected:
    using TbwrBaseDataset::TbwrBaseDataset;
    static QList<TFieldDef> CustomerFields();
};

class TbwrSearchResultDataset : public TbwrBaseCustomerDataset {
public:
    TbwrSearchResultDataset();
};

class TbwrDetailDataset : public TbwrBaseCustomerDataset {
public:
    TbwrDetailDataset();
    int StatusCode() const { return Int(QStringLiteral("StatusCode")); }
    QDateTime BirthDate() const { return Date(QStringLiteral("BirthDate")); }
    QString Gender() const { return Str(QStringLiteral("Gender")); }
    QString ProgramCode() const { return Str(QStringLiteral("ProgramCode")); }
    int PointBalance() const { return Int(QStringLiteral("PointBalance")); }
    int NightsToNextTier() const { return Int(QStringLiteral("NightsToNextTier")); }
    int NightsToMaintainStatus() const { return Int(QStringLiteral("NightsToMaintainStatus")); }
    QDateTime PointsExpiryDate() const { return Date(QStringLiteral("PointsExpiryDate")); }
    QString NextLoyalLevel() const { return Str(QStringLiteral("NextLoyalLevel")); }
};

class TbwrCorporateDataset : public TbwrBaseDataset {
public:
    TbwrCorporateDataset();
    QString CorpNumber() const { return Str(QStringLiteral("CorpNumber")); }
    QString CorpName() const { return Str(QStringLiteral("CorpName")); }
    QString CRSRateCode() const { return Str(QStringLiteral("CRSRateCode")); }
    double Discount() const { return Value(QStringLiteral("Discount")).toDouble(); }
    QDateTime DiscountEndDate() const { return Date(QStringLiteral("DiscountEndDate")); }
    // The current row as the customer register saves it (the discount as the
    // service gave it).
    TbwrCorporateRow CorporateRow();
};

// The special offers' fields ("Selected" first, then the offer's own).
QList<TFieldDef> PromotionFields();
// "PromoID" of every ticked row in the rows' order, joined by ",".
QString SelectedPromotionIds(TRowSet& APromotions);

} // namespace loyalty
} // namespace vendrix
