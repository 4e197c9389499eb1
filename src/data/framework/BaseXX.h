#pragma once
// Form controllers: the non-visual half of one screen. A controller holds its own
// writable connection state for its life, but no transaction waits on the user: a
// save writes the collected changes and commits at once, in one short unit of
// work. When a save fails, nothing stays written and the screen's data keeps
// every change for the user to correct and save again; discarding drops them.

#include "data/framework/BaseMX.h"

namespace vendrix {

class TBaseXX {
public:
    // AStartTransaction is accepted for callers of the original protocol; the
    // transaction is begun by the save that needs it. The state is named after the
    // concrete controller (AClassName + ".Create"), which a constructor cannot ask
    // its own virtual ClassName for.
    explicit TBaseXX(bool AStartTransaction = false, const QString& AClassName = QStringLiteral("TBaseXX"));
    virtual ~TBaseXX();
    TBaseXX(const TBaseXX&) = delete;
    TBaseXX& operator=(const TBaseXX&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TBaseXX"); }
    TDbState* State() const { return FState; }

    virtual void SetHandleInvalidData(THandleInvalidData AValue) { FHandleInvalidData = std::move(AValue); }
    const THandleInvalidData& HandleInvalidData() const { return FHandleInvalidData; }
    virtual bool ApplyData() { return false; }
    virtual bool GetEditable() { return FEditable; }
    bool Editable() { return GetEditable(); }
    void SetEditable(bool AValue) { FEditable = AValue; }
    virtual bool GetModified() { return false; }
    bool Modified() { return GetModified(); }
    virtual bool RefreshData() { return true; }
    virtual void DiscardData() {}
    virtual bool ValidateData() { return false; }
    // Why the controller refused to load (a right the user lacks), for the window
    // that opened it to tell; empty when it did not refuse.
    const QString& Refusal() const { return FRefusal; }

    // Writes the changes and commits; false (nothing written) when validation or
    // the apply refuses. Raises the apply's error after rolling back.
    virtual bool SaveData(bool AIsDeleting = false);
    virtual bool SaveAndKeepData(bool ADoRefresh, bool AIsDeleting = false);
    bool Validation();
    bool ApplyUpdates(const QString& ACallerName);
    bool ReloadData();
    void StartTransaction(const QString& AName);

    bool Keep = false;
    bool OverrideCommit = false;
    bool LockHandled = false;
    bool Locked() const { return FLocked; }
    std::function<void(TBaseXX*)> AfterApplyData;
    std::function<void(TBaseXX*)> AfterRefreshData;
    std::function<void(TBaseXX*)> BeforeApplyData;

protected:
    // The client datasets a failed save must restore.
    virtual std::vector<TBasicClient*> Clients() { return {}; }

    TDbState* FState = nullptr;
    bool FEditable = true;
    bool FLocked = true;
    QString FRefusal;

private:
    THandleInvalidData FHandleInvalidData;
};

class TImplementedBaseXX : public TBaseXX {
public:
    using TBaseXX::TBaseXX;
    QString ClassName() const override { return QStringLiteral("TImplementedBaseXX"); }

    TImplementedBaseMX* MX() const { return FMX.get(); }
    // Takes the manager (created by the descendant on this controller's state).
    void SetMX(std::unique_ptr<TImplementedBaseMX> AValue) { FMX = std::move(AValue); }

    void SetHandleInvalidData(THandleInvalidData AValue) override;
    bool ApplyData() override;
    bool GetEditable() override;
    bool GetModified() override;
    bool RefreshData() override;
    void DiscardData() override;
    bool ValidateData() override;

protected:
    std::vector<TBasicClient*> Clients() override;
    std::unique_ptr<TImplementedBaseMX> FMX;
};

class TImplementedFilterBaseXX : public TImplementedBaseXX {
public:
    using TImplementedBaseXX::TImplementedBaseXX;
    QString ClassName() const override { return QStringLiteral("TImplementedFilterBaseXX"); }
    // The manager as a filtering manager; raises when it is another kind.
    TImplementedFilterBaseMX* FilterMX() const;
};

} // namespace vendrix
