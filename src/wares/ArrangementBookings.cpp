#include "wares/ArrangementBookings.h"

namespace {
TArrangementBookings::TFactory& Factory()
{
    static TArrangementBookings::TFactory factory;
    return factory;
}
} // namespace

TArrangementBookings::TFactory TArrangementBookings::SetFactory(TFactory AFactory)
{
    TFactory previous = std::move(Factory());
    Factory() = std::move(AFactory);
    return previous;
}

std::unique_ptr<IArrangementBookings> TArrangementBookings::Create()
{
    return Factory() ? Factory()() : nullptr;
}
