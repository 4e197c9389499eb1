#pragma once
// A list manager: business queries (and other datasets) addressed by name, all
// applied in list order in one transaction; a failure names the item.

#include "data/framework/BaseMX.h"

#include <any>

namespace vendrix {

// A list of named items, owned. An item is a business query, a client dataset or
// any other object; names may repeat (lookups find the first, without case).
class TNamedComponentList {
public:
    struct Item {
        QString Name;
        std::unique_ptr<TExtQuery> FX;
        std::unique_ptr<TRowSet> DataSet;
        std::any Other;
    };
    int ItemIndex = -1;

    int Add(const QString& AName, std::unique_ptr<TExtQuery> AFx);
    int Add(const QString& AName, std::unique_ptr<TRowSet> ADataSet);
    int Add(const QString& AName, std::any AOther);
    int Count() const { return static_cast<int>(FItems.size()); }
    Item& Items(int AIndex) { return FItems.at(static_cast<size_t>(AIndex)); }
    // The first item of that name, or none.
    Item* GetItem(const QString& AName);
    QString GetItemName(int AIndex) const;
    // Visits the items in order until a visit answers true; gives the last answer.
    bool Map(const std::function<bool(Item&)>& ATraverse);

private:
    std::vector<Item> FItems;
};

class TBaseML : public TBaseMX {
public:
    explicit TBaseML(TDbState* AState = nullptr) : TBaseMX(AState) {}
    QString ClassName() const override { return QStringLiteral("TBaseML"); }

    bool Editable() const { return FEditable; }
    virtual void SetEditable(bool AValue) { FEditable = AValue; }
    TNamedComponentList& List() { return FList; }

    TExtQuery* AddFXClass(const QString& AName, const TExtQueryClass& AFXClass, TDbState* AState = nullptr);
    TExtQuery* GetItemFX(const QString& AName);
    TRowSet* GetClientDatasetItem(const QString& AName);

    void SetState(TDbState* AValue) override;
    void DiscardData() override;
    // Applies every changed item in list order inside one transaction; an error is
    // raised as "by item <name>" with every item's changes kept in memory.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    bool GetModified() override;
    std::vector<TBasicClient*> Clients() override;

private:
    TBasicClient* DatasetAt(int AIndex);
    TNamedComponentList FList;
    bool FEditable = true;
};

} // namespace vendrix
