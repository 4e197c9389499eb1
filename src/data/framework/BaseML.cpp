/*
 * Keeps an ordered list of named, owned items and runs state changes, discard, the modified check
 * and apply over those that hold a business query. Positions 0 and 1 double as master and detail
 * dataset, so the order of adding decides both these roles and the order of writing. ApplyData
 * starts a transaction when none is running and leaves its end to the owner. Most walks go through
 * Map, where a visitor returns false to go on and true to stop.
 */
#include "data/framework/BaseML.h"

#include "data/DbState.h"

namespace vendrix {

int TNamedComponentList::Add(const QString& AName, std::unique_ptr<TExtQuery> AFx)
{
    FItems.push_back(Item{AName, std::move(AFx), nullptr, {}});
    return Count() - 1;
}

int TNamedComponentList::Add(const QString& AName, std::unique_ptr<TRowSet> ADataSet)
{
    FItems.push_back(Item{AName, nullptr, std::move(ADataSet), {}});
    return Count() - 1;
}

int TNamedComponentList::Add(const QString& AName, std::any AOther)
{
    FItems.push_back(Item{AName, nullptr, nullptr, std::move(AOther)});
    return Count() - 1;
}

TNamedComponentList::Item* TNamedComponentList::GetItem(const QString& AName)
{
    for (Item& item : FItems)
        if (item.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

QString TNamedComponentList::GetItemName(int AIndex) const
{
    return FItems.at(static_cast<size_t>(AIndex)).Name;
}

bool TNamedComponentList::Map(const std::function<bool(Item&)>& ATraverse)
{
    bool result = false;
    for (Item& item : FItems) {
        result = ATraverse(item);
        if (result)
            break;
    }
    return result;
}

TExtQuery* TBaseML::AddFXClass(const QString& AName, const TExtQueryClass& AFXClass, TDbState* AState)
{
    if (!AFXClass)
        return nullptr;
    std::unique_ptr<TExtQuery> fx = AFXClass(AState ? AState : FState);
    // Taken before the move, which leaves fx empty; the list owns the query, so the pointer is
    // good as long as the item is.
    TExtQuery* raw = fx.get();
    FList.Add(AName, std::move(fx));
    return raw;
}

TExtQuery* TBaseML::GetItemFX(const QString& AName)
{
    TNamedComponentList::Item* item = FList.GetItem(AName);
    return item ? item->FX.get() : nullptr;
}

TRowSet* TBaseML::GetClientDatasetItem(const QString& AName)
{
    TNamedComponentList::Item* item = FList.GetItem(AName);
    if (!item)
        return nullptr;
    // A query goes before a plain dataset; an item holding neither gives null through the empty
    // DataSet pointer.
    if (item->FX)
        return &item->FX->Client();
    return item->DataSet.get();
}

void TBaseML::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    FList.Map([AValue](TNamedComponentList::Item& item) {
        if (item.FX)
            item.FX->SetState(AValue);
        return false;
    });
}

void TBaseML::DiscardData()
{
    FList.Map([](TNamedComponentList::Item& item) {
        if (item.FX) {
            if (item.FX->HasClient() && item.FX->Client().Active())
                item.FX->Client().CancelUpdates();
            // Outside the client test, because GetModified also counts this flag on a query
            // without a client.
            item.FX->SetModified(false);
        }
        return false;
    });
}

bool TBaseML::GetModified()
{
    return FList.Map([](TNamedComponentList::Item& item) {
        return item.FX && ((item.FX->HasClient() && item.FX->Client().UpdatesPending()) || item.FX->Modified());
    });
}

std::vector<TBasicClient*> TBaseML::Clients()
{
    std::vector<TBasicClient*> clients;
    FList.Map([&clients](TNamedComponentList::Item& item) {
        if (item.FX && item.FX->HasClient())
            clients.push_back(&item.FX->Client());
        return false;
    });
    return clients;
}

bool TBaseML::ApplyData()
{
    if (!Modified())
        return true;
    if (!FState->InTransaction())
        FState->StartTransaction(ClassName() + QStringLiteral(".ApplyData"));
    // Taken before the first write, so that a failure at item 2 also brings back items 0 and 1,
    // which were applied before it.
    std::vector<std::pair<TBasicClient*, TRowSet::TSnapshot>> kept;
    for (TBasicClient* client : Clients())
        if (client->Active())
            kept.emplace_back(client, client->Snapshot());
    bool result = true;
    try {
        // A false answer ends the loop: later items stay unwritten and the caller gets false.
        for (int i = 0; i < FList.Count() && result; ++i) {
            TNamedComponentList::Item& item = FList.Items(i);
            if (!item.FX)
                continue;
            // Kept on the list because the loop variable is out of scope in the handler below,
            // which needs the item's name.
            FList.ItemIndex = i;
            if (item.FX->HasClient() && item.FX->Client().Active() && item.FX->Client().UpdatesPending())
                result = item.FX->Client().ExtApplyUpdates();
        }
    } catch (const Exception& e) {
        // The owner rolls the transaction back; every item keeps its changes.
        for (auto& [client, snapshot] : kept)
            client->Restore(snapshot);
        throw EOrvantaException::CreateFmt(ClassName(), QStringLiteral("ApplyData"), QStringLiteral("by item %s\r%s"),
                                           {FList.GetItemName(FList.ItemIndex), e.Message()});
    }
    return result;
}

TBasicClient* TBaseML::DatasetAt(int AIndex)
{
    if (FList.Count() == 0)
        return nullptr;
    // An index past the end falls back to the first item: with one item, DatasetAt(1) gives item
    // 0, so master and detail are the same dataset.
    if (AIndex >= FList.Count())
        AIndex = 0;
    TNamedComponentList::Item& item = FList.Items(AIndex);
    if (item.FX)
        return &item.FX->Client();
    // Gives null when the item has no dataset or one of another class.
    return dynamic_cast<TBasicClient*>(item.DataSet.get());
}

TBasicClient* TBaseML::GetMasterDataset()
{
    return DatasetAt(0);
}

TBasicClient* TBaseML::GetDetailDataset()
{
    return DatasetAt(1);
}

} // namespace vendrix
