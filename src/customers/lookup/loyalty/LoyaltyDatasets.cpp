/*
 * Defines the in-memory row sets that hold loyalty answers, along with the parsers that turn the
 * services' text into dates, numbers and levels. The constructors put their field lists together
 * from shared lists, so the typed getters of the base classes work on the derived sets. Getters
 * read through Value and setters write through Put, and both tolerate a missing row or a wrong
 * state instead of failing. The row methods copy the current row into plain structures for the
 * customer register, and PostBack gives a way to write the resulting customer number back.
 */
#include "customers/lookup/loyalty/LoyaltyDatasets.h"

#include <QLocale>
#include <QRegularExpression>

namespace vendrix {
namespace loyalty {

namespace {

TFieldDef Text(const char* AName, int ASize)
{
    return TFieldDef{QString::fromLatin1(AName), ftString, ASize};
}
TFieldDef Number(const char* AName)
{
    return TFieldDef{QString::fromLatin1(AName), ftInteger};
}
TFieldDef Flag(const char* AName)
{
    return TFieldDef{QString::fromLatin1(AName), ftBoolean};
}
TFieldDef Moment(const char* AName)
{
    return TFieldDef{QString::fromLatin1(AName), ftDateTime};
}

} // namespace

QDateTime LoyaltyDate(const QString& AText)
{
    // The month comes first: "3/7/2024" gives 7 March 2024 at midnight. The pattern is anchored,
    // so a text with a time after the date is refused as a whole.
    static const QRegularExpression date(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto match = date.match(AText.trimmed());
    if (!match.hasMatch())
        return {};
    const QDate day(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    // The pattern lets "2/30/2024" through; QDate then finds no such day and the result is the
    // null date.
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

QString LoyaltyLevel(const QString& ALevel)
{
    // Only the comparison ignores case. Any other level comes back exactly as it was given, so
    // "Gold" is not turned into capitals.
    return ALevel.toUpper() == QLatin1String("GCCI") ? QStringLiteral("BASE") : ALevel;
}

int LoyaltyInt(const QString& AText, int AOtherwise)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    // toInt refuses the whole text on a stray character or on overflow, so "12a" gives AOtherwise,
    // not 12.
    return ok ? value : AOtherwise;
}

double LoyaltyDecimal(const QString& AText)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(AText.trimmed(), &ok);
    return ok ? value : 0;
}

QVariant TbwrBaseDataset::Value(const QString& AField) const
{
    // With no current row FieldByName is not called at all; the empty QVariant then converts to
    // empty text, 0 or false in the typed getters.
    if (!Active() || RecNo() < 0)
        return {};
    return FieldByName(AField);
}

QDateTime TbwrBaseDataset::Date(const QString& AField) const
{
    const QVariant value = Value(AField);
    return value.isNull() ? QDateTime() : value.toDateTime();
}

void TbwrBaseDataset::Put(const QString& AField, const QVariant& AValue)
{
    // Outside dsEdit and dsInsert the value is dropped without an error, so callers must call
    // Append or Edit first and Post afterwards.
    if (State() == dsEdit || State() == dsInsert)
        SetFieldByName(AField, AValue);
}

// Copies by field position, not by name, so both sets need the same fields in the same order. The
// walk moves ASource's own cursor, which is why its row is noted first and put back at the end;
// with no current row there (at below 0) neither cursor is set.
void TbwrBaseDataset::CloneFrom(TbwrBaseDataset& ASource)
{
    EmptyDataSet();
    const int at = ASource.RecNo();
    for (int row = 0; row < ASource.RecordCount(); ++row) {
        ASource.SetRecNo(row);
        QVariantList values;
        for (int field = 0; field < ASource.FieldCount(); ++field)
            values << ASource.FieldValue(field);
        LoadRow(values);
    }
    if (at >= 0) {
        ASource.SetRecNo(at);
        SetRecNo(at);
    }
}

QList<TFieldDef> TbwrBaseDataset::BaseFields()
{
    return {Text("AddressLine1", 50), Text("AddressLine2", 50), Text("PostalCode", 50),    Text("CityName", 50),
            Text("State", 50),        Text("Country", 3),       Number("PKBestWesternId"), Number("CustomerLink")};
}

void TbwrBaseDataset::FillBase(TbwrBaseRow& ARow) const
{
    ARow.PKBestWesternId = PKBestWesternId();
    ARow.AddressLine1 = AddressLine1();
    ARow.AddressLine2 = AddressLine2();
    ARow.PostalCode = PostalCode();
    ARow.CityName = CityName();
    ARow.Country = Country();
    ARow.CustomerLink = CustomerLink();
}

// The row number is taken now, so the customer link lands in the row that was current when the
// callback was made, even if the cursor has moved since. The callback keeps a pointer to this
// dataset as well as the reference to ARow, so the dataset must outlive the save too. It leaves
// the cursor on that row.
std::function<void()> TbwrBaseDataset::PostBack(TbwrBaseRow& ARow)
{
    const int row = RecNo();
    return [this, row, &ARow] {
        // The rows may have been emptied or replaced by fewer in the meantime; then nothing is
        // written.
        if (row < 0 || row >= RecordCount())
            return;
        SetRecNo(row);
        Edit();
        SetCustomerLink(ARow.CustomerLink);
        Post();
    };
}

QList<TFieldDef> TbwrBaseCustomerDataset::CustomerFields()
{
    return BaseFields() + QList<TFieldDef>{Text("MemberShipID", 50), Text("LoyalLevel", 50),   Text("NamePrefix", 10),
                                           Text("GivenName", 50),    Text("MiddleName", 50),   Text("Surname", 50),
                                           Text("NameSuffix", 10),   Text("EmailAddress", 50), Text("AddressLine3", 50),
                                           Text("AddressLine4", 50), Text("PhoneNumber", 50)};
}

TbwrMemberRow TbwrBaseCustomerDataset::MemberRow()
{
    TbwrMemberRow row;
    FillBase(row);
    row.GivenName = GivenName();
    row.MiddleName = MiddleName();
    row.Surname = Surname();
    row.AddressLine3 = AddressLine3();
    row.PhoneNumber = PhoneNumber();
    row.EmailAddress = EmailAddress();
    // Search results are built without a Gender field, while the detail set has one; asking for it
    // by name is therefore guarded.
    if (FieldExists(QStringLiteral("Gender")))
        row.Gender = Str(QStringLiteral("Gender"));
    return row;
}

TbwrSearchResultDataset::TbwrSearchResultDataset()
    : TbwrBaseCustomerDataset(CustomerFields() + QList<TFieldDef>{Text("CompanyName", 50), Text("ClubCode", 50)})
{
}

TbwrDetailDataset::TbwrDetailDataset()
    : TbwrBaseCustomerDataset(CustomerFields()
                              + QList<TFieldDef>{Number("StatusCode"),
                                                 Moment("BirthDate"),
                                                 Text("Gender", 240),
                                                 Moment("EnrollDate"),
                                                 Text("EnrollSource", 20),
                                                 Text("ClubCode", 50),
                                                 Flag("VIP_Indicator"),
                                                 Flag("TextAccountFlag"),
                                                 Number("ClubNextTierNightsReqd"),
                                                 Number("ClubNextTierPointsReqd"),
                                                 Number("ClubNextTierStaysReqd"),
                                                 Number("NightsToNextTier"),
                                                 Number("PointBalance"),
                                                 Text("ProgramCode", 20),
                                                 Moment("TierSinceDate"),
                                                 Moment("TierExpiryDate"),
                                                 Moment("PointsExpiryDate"),
                                                 Number("NightsToMaintainStatus"),
                                                 Number("NightsStayed_InYear"),
                                                 Number("PointsToMaintainStatus"),
                                                 Number("StaysToMaintainStatus"),
                                                 Text("NextLoyalLevel", 30),
                                                 Number("PointsToNextTier"),
                                                 Number("StaysToNextTier"),
                                                 Number("Type"),
                                                 Flag("DefaultInd"),
                                                 Number("AddressId"),
                                                 Flag("BadAddress"),
                                                 Text("BusinessTitle", 50),
                                                 Text("CompanyName", 50),
                                                 Number("EmailType"),
                                                 Flag("PrimaryEmail"),
                                                 Flag("BadEmail"),
                                                 Number("EmailId")})
{
}

// The two account fields stand before the shared address fields, which matters to code that goes
// by position, such as CloneFrom.
TbwrCorporateDataset::TbwrCorporateDataset()
    : TbwrBaseDataset(QList<TFieldDef>{Text("CorpNumber", 8), Text("CorpName", 40)} + BaseFields()
                      + QList<TFieldDef>{Text("CRSRateCode", 20), TFieldDef{QStringLiteral("Discount"), ftFloat},
                                         Moment("DiscountEndDate"), Text("LRAIndicator", 1), Number("RateCap1"),
                                         Number("RateCap2"), Text("SearchResults", 30)})
{
}

TbwrCorporateRow TbwrCorporateDataset::CorporateRow()
{
    TbwrCorporateRow row;
    FillBase(row);
    row.CorpName = CorpName();
    row.CRSRateCode = CRSRateCode();
    row.Discount = Discount();
    return row;
}

// ProcessThroughDate is kept as the service's text, while the other dates are stored as moments.
QList<TFieldDef> PromotionFields()
{
    return {Flag("Selected"),
            Number("PromoID"),
            Text("PromoTitle", 240),
            Text("PromoCode", 20),
            Text("PromoDesc", 4000),
            Moment("StartDate"),
            Moment("EndDate"),
            Text("ProcessThroughDate", 10),
            Flag("RegistrationRequired"),
            Moment("RegisterDate"),
            Text("RegisterCategory", 20),
            Text("EarnCategory", 20),
            Text("TermsConditions", 2000)};
}

// With offers 12 and 15 ticked the result is "12,15", and with none ticked it is empty. The walk
// uses the set's own cursor, so the row that was current is restored afterwards.
QString SelectedPromotionIds(TRowSet& APromotions)
{
    QStringList ids;
    const int at = APromotions.RecNo();
    for (int row = 0; row < APromotions.RecordCount(); ++row) {
        APromotions.SetRecNo(row);
        if (APromotions.FieldByName(QStringLiteral("Selected")).toBool())
            ids << APromotions.FieldByName(QStringLiteral("PromoID")).toString();
    }
    if (at >= 0)
        APromotions.SetRecNo(at);
    return ids.join(QLatin1Char(','));
}

} // namespace loyalty
} // namespace vendrix
