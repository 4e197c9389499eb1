/*
 * Saves, reloads and validates one screen's data through a manager and a database state held for
 * the controller's lifetime. SaveData drives the sequence: snapshot the active clients, begin a
 * transaction, validate, apply, commit. The base class fixes that order, while the derived classes
 * forward the single steps to FMX. A failed save rolls back first and then restores the snapshots,
 * so database and screen agree again.
 */
#include "data/framework/BaseXX.h"

#include "data/DbState.h"
#include "data/XState.h"

namespace vendrix {

TBaseXX::TBaseXX(bool AStartTransaction, const QString& AClassName)
{
    Q_UNUSED(AStartTransaction)
    FState = TXState::Get(AClassName + QStringLiteral(".Create"), nullptr, false);
}

TBaseXX::~TBaseXX()
{
    // An exception leaving a destructor would end the program, so a failing Drop is swallowed.
    try {
        TXState::Drop(FState, false);
    } catch (...) {
    }
}

void TBaseXX::StartTransaction(const QString& AName)
{
    // A transaction already open on the state is joined, so the commit or rollback in SaveData
    // then ends that one too.
    if (!FState->InTransaction())
        FState->StartTransaction(AName);
}

bool TBaseXX::Validation()
{
    const bool valid = ValidateData();
    // The handler's answer replaces the failed verdict: if it returns true, SaveData goes on to
    // apply.
    if (!valid && FHandleInvalidData)
        return FHandleInvalidData(nullptr, nullptr);
    return valid;
}

bool TBaseXX::SaveData(bool AIsDeleting)
{
    if (!Modified())
        return true;
    std::vector<std::pair<TBasicClient*, TRowSet::TSnapshot>> kept;
    for (TBasicClient* client : Clients())
        if (client->Active())
            kept.emplace_back(client, client->Snapshot());
    auto undo = [&] {
        // A failing rollback must neither skip the restore below nor replace the error SaveData is
        // about to rethrow.
        try {
            FState->RollBack();
        } catch (...) {
        }
        // Nothing of the save stays in the database, so nothing of it may look
        // saved on the screen.
        for (auto& [client, snapshot] : kept)
            client->Restore(snapshot);
    };
    StartTransaction(ClassName() + QStringLiteral(".SaveData"));
    try {
        // Deleting skips validation, and a refused validation means ApplyData never runs.
        if ((!AIsDeleting && !Validation()) || !ApplyData()) {
            undo();
            return false;
        }
        // Commit stays inside the try so that its failure also restores the snapshots.
        FState->Commit();
    } catch (...) {
        undo();
        throw;
    }
    return true;
}

bool TBaseXX::SaveAndKeepData(bool ADoRefresh, bool AIsDeleting)
{
    if (!SaveData(AIsDeleting))
        return false;
    return ADoRefresh ? RefreshData() : true;
}

bool TBaseXX::ApplyUpdates(const QString& ACallerName)
{
    Q_UNUSED(ACallerName)
    if (BeforeApplyData)
        BeforeApplyData(this);
    // Destructor of a local, so the callback runs after ApplyData even when that returns false or
    // throws.
    struct After {
        TBaseXX* self;
        ~After()
        {
            if (self->AfterApplyData)
                self->AfterApplyData(self);
        }
    } after{this};
    return ApplyData();
}

bool TBaseXX::ReloadData()
{
    struct After {
        TBaseXX* self;
        ~After()
        {
            if (self->AfterRefreshData)
                self->AfterRefreshData(self);
        }
    } after{this};
    return RefreshData();
}

void TImplementedBaseXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    if (FMX)
        FMX->HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData(std::move(AValue));
}

bool TImplementedBaseXX::ApplyData()
{
    if (Editable() && FMX->ApplyData())
        return true;
    // Under SaveData the snapshots bring the discarded changes back; ApplyUpdates takes none.
    DiscardData();
    return false;
}

bool TImplementedBaseXX::GetEditable()
{
    // Testing FMX first lets the other methods dereference it after Editable() alone.
    return FMX && FMX->IsEditable() && FEditable;
}

bool TImplementedBaseXX::GetModified()
{
    return Editable() && FMX->Modified();
}

bool TImplementedBaseXX::RefreshData()
{
    if (!FMX)
        return false;
    const bool result = FMX->RefreshData();
    // Editing stays off until SetEditable(true); a later successful refresh does not lift it.
    if (!result)
        FEditable = false;
    return result;
}

void TImplementedBaseXX::DiscardData()
{
    if (FMX)
        FMX->DiscardData();
}

bool TImplementedBaseXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

std::vector<TBasicClient*> TImplementedBaseXX::Clients()
{
    return FMX ? FMX->Clients() : std::vector<TBasicClient*>{};
}

TImplementedFilterBaseMX* TImplementedFilterBaseXX::FilterMX() const
{
    auto* mx = dynamic_cast<TImplementedFilterBaseMX*>(FMX.get());
    // Having no manager yields null; only one of another kind raises.
    if (FMX && !mx)
        throw EOrvantaException(ClassName(), QStringLiteral("MX"),
                                QStringLiteral("The manager is no TImplementedFilterBaseMX"));
    return mx;
}

} // namespace vendrix
