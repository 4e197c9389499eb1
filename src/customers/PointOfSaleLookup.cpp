/*
 * Turns a text into a point of sale number through a function installed from elsewhere; without
 * one the answer is -1.
 */
#include "customers/PointOfSaleLookup.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<TPointOfSaleLookup::TNumberFromText> provider("customers: point of sale from a text", "products");
} // namespace

void TPointOfSaleLookup::SetProvider(TNumberFromText AProvider)
{
    provider.Install(std::move(AProvider));
}

int TPointOfSaleLookup::GetNumberFromText(const QString& AText)
{
    const TNumberFromText lookup = provider.Get();
    return lookup ? lookup(AText) : -1;
}

} // namespace vendrix
