/*
 * Keeps two replaceable functions, one from a text to a number and one for the live list, and
 * answers with -1 or an empty list while none is installed.
 */
#include "customers/hotels/PointOfSaleLookup.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<TPointOfSaleLookup::TNumberFromText> provider("customers: point of sale from a text", "products");
TServicePoint<TPointOfSaleLookup::TLivePoints> livePoints("customers: live points of sale", "products");
} // namespace

void TPointOfSaleLookup::SetProvider(TNumberFromText AProvider)
{
    provider.Install(std::move(AProvider));
}

int TPointOfSaleLookup::GetNumberFromText(const QString& AText)
{
    // The function is held in a local, so the test and the call use the same one.
    const TNumberFromText lookup = provider.Get();
    return lookup ? lookup(AText) : -1;
}

void TPointOfSaleLookup::SetLivePointsProvider(TLivePoints AProvider)
{
    livePoints.Install(std::move(AProvider));
}

QList<QPair<int, QString>> TPointOfSaleLookup::LivePoints()
{
    const TLivePoints list = livePoints.Get();
    return list ? list() : QList<QPair<int, QString>>();
}

} // namespace vendrix
