/*
 * Keeps one process-wide maker behind a mutex and builds a folio's card payment hooks from it on
 * request.
 */
#include "folio/manager/CreditCardHooks.h"

#include <mutex>

namespace vendrix {

namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

TFolioCardPayments::TMaker& Maker()
{
    static TFolioCardPayments::TMaker maker;
    return maker;
}

} // namespace

void TFolioCardPayments::SetMaker(TMaker AMaker)
{
    std::lock_guard guard(Lock());
    Maker() = std::move(AMaker);
}

TFolioCardHooks TFolioCardPayments::Make(int AFolioNumber)
{
    TMaker maker;
    {
        // The maker is copied under the lock and run after it is released, so it may call SetMaker
        // itself.
        std::lock_guard guard(Lock());
        maker = Maker();
    }
    return maker ? maker(AFolioNumber) : TFolioCardHooks();
}

} // namespace vendrix
