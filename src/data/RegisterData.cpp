#include "data/RegisterData.h"

#include "core/Dialog.h"
#include "data/DbState.h"
#include "data/PoolMeta.h"
#include "data/StatePool.h"

namespace vendrix {

namespace {

// The name the unit of work was taken under (TXState::Get), empty when the
// calling thread holds none open.
QString OpenUnitOfWorkOfThread()
{
    TStateCollection* pool = GetStateCollection();
    const TDbState* state = pool ? pool->ThreadWriterInTransaction() : nullptr;
    if (!state)
        return QString();
    const QString name = state->PoolStateItem ? state->PoolStateItem->PoolMeta().InstanceName() : QString();
    return name.isEmpty() ? QStringLiteral("(unnamed)") : name;
}

} // namespace

void RegisterData()
{
    TDialog::SetOpenUnitOfWork(&OpenUnitOfWorkOfThread);
}

} // namespace vendrix
