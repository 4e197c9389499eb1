#pragma once
// Managers: the business logic of one workflow over the business queries it owns.
// A manager works on the connection state its owner gives it and never takes,
// commits or drops one itself. TImplementedBaseMX keeps a list of business
// queries (optionally a master and a detail made from class hooks), links master
// and detail, and runs post, cancel, delete, discard, refresh, validate and apply
// over all of them.

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/ExtQuery.h"
#include "data/Observer.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

enum TApplyMode { amInsert, amDelete };

// Asked when validation finds errors: true accepts the data, false rejects it.
using THandleInvalidData = std::function<bool(TDataSet* DataSet, TValidateDataSet* ErrorDataSet)>;
using TExtQueryClass = std::function<std::unique_ptr<TExtQuery>(TDbState* state)>;

class TBaseMX {
public:
    explicit TBaseMX(TDbState* AState = nullptr) : FState(AState) {}
    virtual ~TBaseMX() = default;
    TBaseMX(const TBaseMX&) = delete;
    TBaseMX& operator=(const TBaseMX&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TBaseMX"); }
    TDbState* State() const { return FState; }
    virtual void SetState(TDbState* AValue) { FState = AValue; }

    virtual void DiscardData() = 0;
    virtual bool ApplyData() = 0;
    virtual TBasicClient* GetMasterDataset() = 0;
    virtual TBasicClient* GetDetailDataset() { return nullptr; }
    // Pending changes in the master or detail dataset.
    virtual bool GetModified();
    bool Modified() { return GetModified(); }
    virtual bool RefreshData() { return false; }
    virtual void ValidateRowData(TDataSet* ADataSet) { Q_UNUSED(ADataSet) }
    virtual bool ValidateData() { return true; }
    virtual void ValidateDeleteRow() {}

    bool ReloadData();
    bool ApplyUpdates(const QString& ACallerName);
    TApplyMode ApplyMode() const { return FApplyMode; }
    // Applies pending data before switching; keeps the mode when that fails.
    void SetApplyMode(TApplyMode AValue);
    TValidateDataSet& ValidateDataSet();

    // The client datasets the manager's data lives in (for the controller that
    // must restore them when a save fails).
    virtual std::vector<TBasicClient*> Clients() { return {}; }

    std::function<void(TBaseMX*)> AfterRefreshData;
    std::function<void(TBaseMX*)> BeforeRefreshData;
    std::function<void(TBaseMX*)> AfterApplyData;
    std::function<void(TBaseMX*)> BeforeApplyData;
    QString StatusMsg;
    THandleInvalidData HandleInvalidData;

protected:
    TDbState* FState;

private:
    TApplyMode FApplyMode = amInsert;
    std::unique_ptr<TValidateDataSet> FValidateDataSet;
};

enum TMXOperationalState { mxApply, mxPost, mxCancel, mxClose, mxRefresh, mxValidate, mxDiscard };
using TMXOperationalStates = TEnumSet<TMXOperationalState>;

class TImplementedBaseMX : public TBaseMX {
public:
    explicit TImplementedBaseMX(TDbState* AState = nullptr) : TBaseMX(AState) {}
    ~TImplementedBaseMX() override;
    QString ClassName() const override { return QStringLiteral("TImplementedBaseMX"); }

    // Creates the master and detail business queries from the class hooks. Call
    // once after construction (the hooks are virtual).
    void CreateFXs();

    void SetState(TDbState* AValue) override;
    TExtQuery* CreateFX(const TExtQueryClass& AFXClass, TDbState* AState = nullptr);
    // Registers (and takes) a business query created elsewhere.
    TExtQuery* AddFX(std::unique_ptr<TExtQuery> AFX, TDbState* AState = nullptr);
    // The detail follows the master's current row: detail field i holds master field i.
    void LinkFX(TExtQuery* AMasterFX, TExtQuery* ADetailFX, const QString& AMasterFieldNames,
                const QString& ADetailFieldNames);

    int FXCount() const { return static_cast<int>(FFXs.size()); }
    TExtQuery* FXs(int AIndex) const { return FFXs.at(static_cast<size_t>(AIndex)).get(); }
    TExtQuery* MasterFX() const { return FMasterFX; }
    TExtQuery* DetailFX() const { return FDetailFX; }
    TMXOperationalStates OperationalStates() const { return FOperationalStates; }
    bool HasOperationalStates(TMXOperationalStates AStates) const { return (FOperationalStates.Bits() & AStates.Bits()) != 0; }

    void DiscardData() override;
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    bool GetModified() override;
    bool RefreshData() override;
    bool ValidateData() override;
    void ValidateFX(TExtQuery* AFX);
    void PostData();
    void CancelData();
    void DeleteAll();
    void CloseData();
    std::vector<TBasicClient*> Clients() override;

    virtual bool GetIsEditable() { return true; }
    bool IsEditable() { return GetIsEditable(); }
    // Whether a row may be deleted; a refusal ends the deletion silently.
    virtual bool CheckDeletion(TDataSet* ADataSet, QString& AErrorMessage)
    {
        Q_UNUSED(ADataSet)
        AErrorMessage.clear();
        return true;
    }

protected:
    virtual TExtQueryClass GetMasterFXClass() { return nullptr; }
    virtual TExtQueryClass GetDetailFXClass() { return nullptr; }
    virtual void ClientUpdate(TqxObserver* ASender, int AMsg, void* AData);

private:
    struct Link {
        TExtQuery* Master;
        TExtQuery* Detail;
        QStringList MasterFields;
        QStringList DetailFields;
    };
    struct OperationGuard;
    void OpenDetailOf(const Link& ALink);
    void OpenDetailsOf(TExtQuery* AMaster);
    bool IsDetail(TExtQuery* AFx) const;

    std::vector<std::unique_ptr<TExtQuery>> FFXs;
    std::vector<std::unique_ptr<TqxObserver>> FObservers;
    std::vector<Link> FLinks;
    TExtQuery* FMasterFX = nullptr;
    TExtQuery* FDetailFX = nullptr;
    TMXOperationalStates FOperationalStates;
};

enum TFilterMXType { fmtDefault, fmtFiltered, fmtUnfiltered };

class TImplementedFilterBaseMX : public TImplementedBaseMX {
public:
    using TImplementedBaseMX::TImplementedBaseMX;
    QString ClassName() const override { return QStringLiteral("TImplementedFilterBaseMX"); }
    bool FilterActive() const { return FFilterActive; }
    void SetFilterActive(bool AValue);
    void InvokeFilter(TFilterMXType AFilterType);
    bool RefreshData() override;

protected:
    // The filter test of the master client's row (its current values).
    virtual bool CheckFiltration(const QVariantList& AValues) { Q_UNUSED(AValues) return true; }

private:
    bool FFilterActive = true;
};

} // namespace vendrix
