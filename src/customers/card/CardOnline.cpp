/*
 * Keeps the ticked locations of a sales channel, turns the mode buttons into one number and reads
 * a loyalty row into display texts. Load fills the location list, SetChosen changes a tick and
 * marks list and card as changed, and Save, which the card calls through the writer set in the
 * constructor, stores the ticks. FLocationsChanged links these steps: without a changed tick Save
 * writes nothing.
 */
#include "customers/card/CardOnline.h"

#include "core/FormatSettings.h"
#include "customers/geography/LocationCustomerXTabFX.h"
#include "customers/geography/LocationFX.h"
#include "customers/card/CustomerCardXX.h"
#include "schema/fx/BaseBestWesternFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString ShortDate(const QDateTime& AValue)
{
    // A date of 0 or below (the day before 1899-12-31 and earlier) is no date.
    if (!AValue.isValid() || AValue.date() <= QDate(1899, 12, 30))
        return QString();
    return AValue.date().toString(TFormatSettings::Current().ShortDateFormat);
}

} // namespace

int OnlineModeOfButtons(bool ADefault, int ACheckedButton)
{
    // The default tick wins over the buttons: (true, 2) gives -1, (false, 2) gives 2 and (false,
    // 4) gives 0.
    if (ADefault)
        return -1;
    return ACheckedButton >= 1 && ACheckedButton <= 3 ? ACheckedButton : 0;
}

TCardLocationsXX::TCardLocationsXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsLocations, [this](TCardSaveContext& AContext) { Save(AContext); });
}

void TCardLocationsXX::Load(TDbState* AState)
{
    TLocationFX q(AState);
    q.SelectCustomerLocations(FCard.NewCustomer ? 0 : FCard.CustomerNumber);
    q.Open();
    FLocations.clear();
    // The columns are read by position, so their order in the query must stay id, name,
    // description, external id, linked mark.
    for (q.First(); !q.Eof(); q.Next())
        FLocations.push_back({q.FieldValue(0).toInt(), q.FieldValue(1).toString(), q.FieldValue(2).toString(),
                              q.FieldValue(3).toInt(), q.FieldValue(4).toInt() != 0});
    FLoaded = true;
    // Loading again replaces the list, so ticks not yet saved are dropped along with their mark.
    FLocationsChanged = false;
}

void TCardLocationsXX::SetChosen(int ARow, bool AValue)
{
    // Setting a tick to the value it already has must not mark the card as changed.
    if (ARow < 0 || ARow >= FLocations.size() || FCard.ReadOnly() || FLocations[ARow].Chosen == AValue)
        return;
    FLocations[ARow].Chosen = AValue;
    FLocationsChanged = true;
    FCard.SetSomethingChange(true);
}

void TCardLocationsXX::Save(TCardSaveContext& AContext)
{
    if (FCard.CustomerType != ctSalesChannel || !FLocationsChanged)
        return;
    // The whole set of ticked ids is passed on, not the difference; it is empty when every tick
    // was removed.
    QList<int> chosen;
    for (const TCardLocation& location : FLocations)
        if (location.Chosen)
            chosen << location.Id;
    TLocationCustomerXTabFX::SaveHotelLocations(AContext.State, AContext.CustomerNumber, chosen);
    FLocationsChanged = false;
}

QList<QPair<int, QString>> LoyaltyStatusItems()
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("vendrix::TKunde", "<None>"),   QT_TRANSLATE_NOOP("vendrix::TKunde", "Active"),
        QT_TRANSLATE_NOOP("vendrix::TKunde", "Inactive"), QT_TRANSLATE_NOOP("vendrix::TKunde", "Pending"),
        QT_TRANSLATE_NOOP("vendrix::TKunde", "Merged"),   QT_TRANSLATE_NOOP("vendrix::TKunde", "Restricted"),
        QT_TRANSLATE_NOOP("vendrix::TKunde", "Temporary")};
    QList<QPair<int, QString>> items;
    // The position gives the status number, index 0 being 3 and index 6 being 9, so reordering the
    // texts would change their numbers.
    for (int i = 0; i < 7; ++i)
        items.push_back({i + 3, QCoreApplication::translate("vendrix::TKunde", texts[i])});
    return items;
}

std::optional<TCardLoyalty> ReadCardLoyalty(TDbState* AState, int ABestWesternId)
{
    TBaseBestWesternFX q(AState);
    q.Properties().SetBWR_ID(ABestWesternId);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const TBestWesternAccess& row = q.Properties();
    TCardLoyalty loyalty;
    loyalty.CustomerId = row.BWR_CustomerID();
    loyalty.Created = ShortDate(row.BWR_CreationDate());
    loyalty.Updated = ShortDate(row.BWR_UpdateDate());
    loyalty.BirthDate = ShortDate(row.BWR_BirthDate());
    loyalty.PointsExpiry = ShortDate(row.BWR_PointsExpiryDate());
    loyalty.Status = row.BWR_Status();
    loyalty.Tier = row.BWR_Tier();
    loyalty.Program = row.BWR_Program();
    // Numbers have no empty form as the dates do: zero points show as "0".
    loyalty.Points = QString::number(row.BWR_Points());
    loyalty.NightsToNext = QString::number(row.BWR_NightsToNextTier());
    loyalty.NightsToMaintain = QString::number(row.BWR_NightsToMaintainTier());
    return loyalty;
}

} // namespace vendrix
