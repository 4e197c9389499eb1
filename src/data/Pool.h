#pragma once
// The process-wide object pool.

#include "data/Component.h"
#include "data/PoolableCollection.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vendrix {

// The process-wide pool: one collection per collection class, owned by the nexus
// as "TPool_Singleton".
class TPool : public TComponent {
public:
    TPool() : TComponent(QStringLiteral("TPool_Singleton")) {}
    ~TPool() override;

    template <typename C>
    C& GetCollection()
    {
        std::lock_guard lock(FLock);
        for (auto& c : FList)
            if (auto* found = dynamic_cast<C*>(c.get()))
                return *found;
        FList.push_back(std::make_unique<C>());
        return static_cast<C&>(*FList.back());
    }
    void Return(TPoolableItem* AItem);

private:
    std::mutex FLock;
    std::vector<std::unique_ptr<TPoolableCollection>> FList;
};

TPool& GetPoolSingleton();

} // namespace vendrix
