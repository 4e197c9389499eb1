/*
 * Adds one TSearchRAH to the shared handler list, once per process however often it is called.
 */
#include "search/framework/RegisterSearchFramework.h"

#include "search/framework/SearchKL.h"

#include <memory>

namespace vendrix {

void RegisterSearchFramework()
{
    static const bool handlersAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TSearchRAH>());
        return true;
    }();
    Q_UNUSED(handlersAdded);
}

} // namespace vendrix
