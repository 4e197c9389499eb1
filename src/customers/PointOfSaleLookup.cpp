#include "customers/PointOfSaleLookup.h"

#include <mutex>

namespace {
std::mutex lock;
TPointOfSaleLookup::TNumberFromText& Provider()
{
    static TPointOfSaleLookup::TNumberFromText provider;
    return provider;
}
} // namespace

void TPointOfSaleLookup::SetProvider(TNumberFromText AProvider)
{
    std::lock_guard guard(lock);
    Provider() = std::move(AProvider);
}

int TPointOfSaleLookup::GetNumberFromText(const QString& AText)
{
    TNumberFromText provider;
    {
        std::lock_guard guard(lock);
        provider = Provider();
    }
    return provider ? provider(AText) : -1;
}
