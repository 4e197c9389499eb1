/*
 * Names the kinds of location and builds the location queries. The Select methods only prepare SQL
 * and parameters, so the caller opens the query afterwards. The shared list is the exception, as
 * it is handed out with its order already set.
 */
#include "customers/geography/LocationFX.h"

#include "data/sets/SharedQuery.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Indexed by TLocationType, so the order here must follow the enum: 0 is Place and 5 is Camping.
// The texts are only marked for translation here.
const char* const kLocationTypeCaptions[] = {
    QT_TRANSLATE_NOOP("TLocationFX", "Place"),  QT_TRANSLATE_NOOP("TLocationFX", "Bed & Breakfast"),
    QT_TRANSLATE_NOOP("TLocationFX", "Hotel"),  QT_TRANSLATE_NOOP("TLocationFX", "Summer house/Cottage"),
    QT_TRANSLATE_NOOP("TLocationFX", "Region"), QT_TRANSLATE_NOOP("TLocationFX", "Camping"),
};

} // namespace

TLocationFX::TLocationFX(TDbState* AState) : TBaseLocationFX(AState, QStringLiteral("TLocationFX")) {}

QString TLocationFX::LocationTypeCaption(int ALocationType)
{
    if (ALocationType < ltPlace || ALocationType > ltCamping)
        return QString();
    return QCoreApplication::translate("TLocationFX", kLocationTypeCaptions[ALocationType]);
}

void TLocationFX::SelectAllomentLocations()
{
    // By the enum, 1, 2, 3 and 5 are bed and breakfast, hotel, summer house and camping; places
    // (0) and regions (4) stay out.
    WhereSQL().Add(QStringLiteral("AND LocationType IN (1, 2, 3, 5)"));
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber"));
}

void TLocationFX::SelectCustomerLocations(int ACustomerNumber)
{
    SelectSQL().Clear();
    // EXISTS rather than a join keeps each location at one row, even with several link rows. L.Id
    // settles the order between equal sort numbers.
    SelectSQL().Add(
        QStringLiteral("/*TLocationFX.SelectCustomerLocations*/SELECT L.Id AS ID, L.LocationName AS LOCATIONNAME,"
                       " L.LocationDescription AS LOCATIONDESCRIPTION, L.ExternalId AS EXTERNALID,"
                       " CASE WHEN EXISTS (SELECT 1 FROM LocationCustomerXTab X WHERE X.FKLocationID = L.Id"
                       " AND X.FKCustomerNumber = :pCustomerNumber) THEN 1 ELSE 0 END AS CHOSEN"
                       " FROM Location L ORDER BY L.SortNumber, L.Id"));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
}

TLocationFX& TLocationFX::Shared()
{
    return SharedOpenQuery<TLocationFX>(QStringLiteral("TLocationFX_Shared"),
                                        [](TLocationFX& q) { q.SetOrderBySQL(QStringLiteral("ORDER BY SortNumber")); });
}

} // namespace vendrix
