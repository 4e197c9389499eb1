#include "data/framework/BaseML.h"

#include "data/DbState.h"

namespace vendrix {

int TNamedComponentList::Add(const QString& AName, std::unique_ptr<TExtQuery> fx)
{
    FItems.push_back(Item{AName, std::move(fx), nullptr, {}});
    return Count() - 1;
}

int TNamedComponentList::Add(const QString& AName, std::unique_ptr<TRowSet> dataSet)
{
    FItems.push_back(Item{AName, nullptr, std::move(dataSet), {}});
    return Count() - 1;
}

int TNamedComponentList::Add(const QString& AName, std::any other)
{
    FItems.push_back(Item{AName, nullptr, nullptr, std::move(other)});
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

bool TNamedComponentList::Map(const std::function<bool(Item&)>& Traverse)
{
    bool result = false;
    for (Item& item : FItems) {
        result = Traverse(item);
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
    if (item->FX)
        return &item->FX->Client();
    return item->DataSet.get();
}

void TBaseML::SetState(TDbState* Value)
{
    TBaseMX::SetState(Value);
    FList.Map([Value](TNamedComponentList::Item& item) {
        if (item.FX)
            item.FX->SetState(Value);
        return false;
    });
}

void TBaseML::DiscardData()
{
    FList.Map([](TNamedComponentList::Item& item) {
        if (item.FX) {
            if (item.FX->HasClient() && item.FX->Client().Active())
                item.FX->Client().CancelUpdates();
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
    std::vector<std::pair<TBasicClient*, TRowSet::TSnapshot>> kept;
    for (TBasicClient* client : Clients())
        if (client->Active())
            kept.emplace_back(client, client->Snapshot());
    bool result = true;
    try {
        for (int i = 0; i < FList.Count() && result; ++i) {
            TNamedComponentList::Item& item = FList.Items(i);
            if (!item.FX)
                continue;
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

TBasicClient* TBaseML::DatasetAt(int index)
{
    if (FList.Count() == 0)
        return nullptr;
    if (index >= FList.Count())
        index = 0;
    TNamedComponentList::Item& item = FList.Items(index);
    if (item.FX)
        return &item.FX->Client();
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
