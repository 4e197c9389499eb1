/*
 * Keeps the one installed source of discount categories and passes each List call on to it,
 * storing no categories here.
 */
#include "wares/DiscountCategories.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<std::shared_ptr<IDiscountCategories>> source("wares: discount categories", "customers");
} // namespace

std::shared_ptr<IDiscountCategories> TDiscountCategories::SetSource(std::shared_ptr<IDiscountCategories> ASource)
{
    return source.Install(std::move(ASource));
}

QList<TDiscountCategory> TDiscountCategories::List()
{
    // The local shared pointer keeps the source alive until the call ends, even if SetSource
    // replaces it meanwhile.
    const std::shared_ptr<IDiscountCategories> installed = source.Get();
    if (!installed)
        throw EOrvantaException(QStringLiteral("TDiscountCategories"), QStringLiteral("List"),
                                QStringLiteral("No source of discount categories is installed"));
    return installed->DiscountCategories();
}

} // namespace vendrix
