/*
 * Keeps a map from country number to builder factory behind a service point. Installing swaps in a
 * changed map, and creating runs the factory found for the country, so a country without one gives
 * nullptr.
 */
#include "receipts/output/EInvoiceBuilders.h"

#include "core/ServicePoint.h"

#include <map>

namespace vendrix {

namespace {

using TBuilderMap = std::map<int, TEInvoiceBuilderFactory>;

TServicePoint<std::shared_ptr<const TBuilderMap>> builders{"receipts/output: e-invoice builders", "einvoice",
                                                           std::make_shared<const TBuilderMap>()};

} // namespace

void TEInvoiceBuilders::Install(int ACountry, TEInvoiceBuilderFactory AFactory)
{
    // The installed map is const and may still be held by a running Create, so the change goes
    // into a copy.
    auto changed = std::make_shared<TBuilderMap>(*builders.Get());
    if (AFactory)
        (*changed)[ACountry] = std::move(AFactory);
    else
        changed->erase(ACountry);
    builders.Install(std::move(changed));
}

std::unique_ptr<IEInvoiceBuilder> TEInvoiceBuilders::Create(int ACountry)
{
    const std::shared_ptr<const TBuilderMap> map = builders.Get();
    const auto found = map->find(ACountry);
    return found != map->end() && found->second ? found->second() : nullptr;
}

} // namespace vendrix
