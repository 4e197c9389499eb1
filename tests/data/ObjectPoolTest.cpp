/*
 * Drives a pool of reusable items through the keys that describe them. Take asks the collection
 * for an item matching a key and creates one only when there is none; Return frees the item for a
 * later request. Whether an item in use is shared, refused or joined by a second one depends on
 * the kind of key. The last test covers the process-wide Nexus, which it takes down and must start
 * again for whatever runs after it.
 */
#include "data/Nexus.h"
#include "data/Pool.h"
#include "data/PoolMeta.h"
#include "data/PoolMetaFactory.h"
#include "data/PoolMetaSingleton.h"
#include "data/PoolableCollection.h"
#include "data/PoolableItem.h"
#include "data/RangeError.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The class name matters: it is quoted in the overflow message that a test below compares word for
// word.
class TTestCollection : public TPoolableCollection {
public:
    explicit TTestCollection(int ACapacity = 50) : TPoolableCollection(ACapacity) {}
    QString ClassName() const override { return QStringLiteral("TTestCollection"); }
};

// Hands out the item of a key, creating it when the collection has none.
TPoolableItem* Take(TPoolableCollection& AC, std::unique_ptr<TPoolMeta> AKey)
{
    // The key must still be whole when Get returns null, because it is then moved into Create.
    // When Get throws, nothing is created.
    if (TPoolableItem* item = AC.Get(AKey))
        return item;
    return &AC.Create(std::make_unique<TPoolableItem>(), std::move(AKey));
}

} // namespace

TEST(ObjectPool, ReservedSingletonServesOneUserAtATime)
{
    TTestCollection c;
    TPoolableItem* item = Take(c, TPoolMetaFactory::Singleton("R", false));
    try {
        // Get throws here instead of returning null; a null would make Take create a second item
        // under the reserved name.
        Take(c, TPoolMetaFactory::Singleton("R", false));
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_TRUE(e.Message().startsWith("TPoolableCollection.Get: TPoolMetaSingleton.Equals Reserved item is in use"))
            << e.what();
    }
    c.Return(item);
    EXPECT_EQ(Take(c, TPoolMetaFactory::Singleton("R", false)), item);
    EXPECT_EQ(c.Count(), 1);
}

TEST(ObjectPool, SharedSingletonServesEveryoneAndStaysInUse)
{
    TTestCollection c;
    TPoolableItem* item = Take(c, TPoolMetaFactory::Singleton("S", true));
    EXPECT_EQ(Take(c, TPoolMetaFactory::Singleton("S", true)), item);
    c.Return(item);
    // Unlike a reserved singleton, a shared one is not freed by Return, since other holders may
    // still be using it.
    EXPECT_TRUE(item->PoolMeta().InUse());
}

TEST(ObjectPool, FreeRangeItemsServeAnyNameAndShowWhenReturned)
{
    TTestCollection c;
    // The arguments after the name are the maximum count, the recyclable flag, and the keep and
    // expire periods.
    TPoolableItem* a = Take(c, TPoolMetaFactory::Range("A", 0, false, 0, 0));
    TPoolableItem* second = Take(c, TPoolMetaFactory::Range("A", 0, false, 0, 0));
    EXPECT_NE(a, second) << "a range item in use is not shared";
    c.Return(a);
    // The trailing slash marks a returned item.
    EXPECT_EQ(a->PoolMeta().InstanceName(), QStringLiteral("A/"));
    EXPECT_FALSE(a->PoolMeta().InUse());
    // The request for "B" gets the free item of "A", which is renamed; the name it had while free,
    // "A/", moves to InstanceNameOld.
    EXPECT_EQ(Take(c, TPoolMetaFactory::Range("B", 0, false, 0, 0)), a);
    EXPECT_EQ(a->PoolMeta().InstanceName(), QStringLiteral("B"));
    EXPECT_EQ(a->PoolMeta().InstanceNameOld(), QStringLiteral("A/"));
}

TEST(ObjectPool, KeysOfOtherParametersNeverMatch)
{
    TTestCollection c;
    auto k1 = TPoolMetaFactory::Range("A", 0, false, 0, 0);
    k1->Params = {"Database=one"};
    TPoolableItem* one = Take(c, std::move(k1));
    // Returned first, so that the item is free and the differing Params alone can keep it from
    // being handed out again.
    c.Return(one);
    auto k2 = TPoolMetaFactory::Range("A", 0, false, 0, 0);
    k2->Params = {"Database=two"};
    EXPECT_NE(Take(c, std::move(k2)), one);
}

TEST(ObjectPool, RangeAndSingletonKeysAreChecked)
{
    struct Case {
        int maxCount;
        bool recyclable;
        int keep;
        int expire;
        const char* error;
    };
    // A null error means the key is accepted. Equal periods of 30 and 30 are refused while 30 and
    // 60 pass, so a recyclable key with a keep period needs a longer expire period.
    const Case cases[] = {
        {1, false, 0, 0, "TPoolMetaFactory.Range: Range can be 0 or >1. For one instance use Singleton."},
        {-1, false, 0, 0, "TPoolMetaFactory.Range: Range can be 0 or >1. For one instance use Singleton."},
        {0, false, 30, 0, "TPoolMetaFactory.Range: Periods can only be used with Recyclable."},
        {0, true, 30, 30, "TPoolMetaFactory.Range: Expired items can not be defined with value less then minimum "
                          "period to keep value."},
        {0, false, 0, 0, nullptr},
        {2, true, 30, 60, nullptr},
    };
    for (const Case& k : cases) {
        if (k.error) {
            try {
                TPoolMetaFactory::Range("X", k.maxCount, k.recyclable, k.keep, k.expire);
                ADD_FAILURE() << "no error for " << k.maxCount;
            } catch (const EOrvantaException& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(k.error));
            }
        } else {
            EXPECT_NO_THROW(TPoolMetaFactory::Range("X", k.maxCount, k.recyclable, k.keep, k.expire));
        }
    }
    EXPECT_THROW(TPoolMetaFactory::Singleton("", false), EOrvantaException);
}

TEST(ObjectPool, AFullCollectionRefusesTheNextKeyListingEveryItem)
{
    TTestCollection c(50);
    EXPECT_EQ(c.CollectItemNamesAsCSV(), QString());
    QStringList names;
    // Distinct names and no Return: each key needs an item of its own, and S0 to S49 fill the
    // capacity of 50 exactly.
    for (int i = 0; i < 50; ++i) {
        names << QStringLiteral("S%1").arg(i);
        Take(c, TPoolMetaFactory::Singleton(names.last(), false));
    }
    try {
        Take(c, TPoolMetaFactory::Singleton("S50", false));
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TPoolableCollection.Get: TTestCollection.Get: Capacity range overflow: "
                                              "Capacity = 50. by PoolMetaClass = 'TPoolMetaSingleton' and item 'S50'."
                                              "\rItems in pool collection: ")
                                   + names.join(", ") + ".");
    }
}

TEST(ObjectPool, NexusOwnsComponentsUntilShutdownAndThenRefuses)
{
    // Starts from a fresh Nexus whatever an earlier test left behind.
    RestartNexusForTests();
    TPool& pool = GetPoolSingleton();
    EXPECT_EQ(&GetPoolSingleton(), &pool);
    EXPECT_EQ(GetNexus().FindComponent("TPool_Singleton"), &pool);
    // From here on the reference "pool" must not be used, since its owner is gone.
    DoneNexus();
    EXPECT_TRUE(NexusDestroyed());
    try {
        GetNexus();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Context.InitNexus_: Singleton Nexus is by design after destruction "
                                              "inaccessible. Use it before or postpone destruction."));
    }
    // Without this restart, later tests in the same process would meet the refusal checked above.
    RestartNexusForTests();
}

} // namespace vendrix
