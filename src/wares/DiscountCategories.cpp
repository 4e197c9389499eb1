#include "wares/DiscountCategories.h"

#include "core/OrvantaException.h"

#include <mutex>

namespace {
std::mutex sourceLock;
std::shared_ptr<IDiscountCategories>& Source()
{
    static std::shared_ptr<IDiscountCategories> source;
    return source;
}
} // namespace

std::shared_ptr<IDiscountCategories> TDiscountCategories::SetSource(std::shared_ptr<IDiscountCategories> ASource)
{
    std::lock_guard lock(sourceLock);
    std::swap(Source(), ASource);
    return ASource;
}

QList<TDiscountCategory> TDiscountCategories::List()
{
    std::shared_ptr<IDiscountCategories> source;
    {
        std::lock_guard lock(sourceLock);
        source = Source();
    }
    if (!source)
        throw EOrvantaException(QStringLiteral("TDiscountCategories"), QStringLiteral("List"),
                                QStringLiteral("No source of discount categories is installed"));
    return source->DiscountCategories();
}
