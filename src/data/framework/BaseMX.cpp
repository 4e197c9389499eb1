/*
 * Runs the operations of one workflow over a list of owned queries whose clients hold the rows.
 * Queries enter through AddFX, which also attaches the observer that can stop a deletion; LinkFX
 * then pairs masters with details. Refresh opens the queries that are nobody's detail and goes
 * down the links from there, so links must be made before the first refresh. FOperationalStates
 * shows the running operation for the length of a call. The filter class sets its row test again
 * after a refresh.
 */
#include "data/framework/BaseMX.h"

namespace vendrix {

namespace {
bool ClientActive(TExtQuery* AFx)
{
    return AFx && AFx->HasClient() && AFx->Client().Active();
}
} // namespace

// ------------------------------------------------------------------------ TBaseMX

bool TBaseMX::GetModified()
{
    TBasicClient* master = GetMasterDataset();
    TBasicClient* detail = GetDetailDataset();
    return (master && master->UpdatesPending()) || (detail && detail->UpdatesPending());
}

bool TBaseMX::ReloadData()
{
    if (BeforeRefreshData)
        BeforeRefreshData(this);
    // The destructor calls the After handler even when RefreshData throws. It is declared below
    // the Before call, so a Before handler that throws gets no After. The After handler itself
    // must not throw: an exception leaving a destructor ends the program.
    struct After {
        TBaseMX* self;
        ~After()
        {
            if (self->AfterRefreshData)
                self->AfterRefreshData(self);
        }
    } after{this};
    return RefreshData();
}

bool TBaseMX::ApplyUpdates(const QString& ACallerName)
{
    Q_UNUSED(ACallerName)
    if (BeforeApplyData)
        BeforeApplyData(this);
    // Same pairing as in ReloadData: AfterApplyData follows success, a false result and an
    // exception alike, so the handler can't take its call as proof of success.
    struct After {
        TBaseMX* self;
        ~After()
        {
            if (self->AfterApplyData)
                self->AfterApplyData(self);
        }
    } after{this};
    return ApplyData();
}

void TBaseMX::SetApplyMode(TApplyMode AValue)
{
    if (AValue == FApplyMode)
        return;
    if (ApplyData())
        FApplyMode = AValue;
}

TValidateDataSet& TBaseMX::ValidateDataSet()
{
    // Made on first use and kept for the manager's life, so the reference stays good that long.
    if (!FValidateDataSet)
        FValidateDataSet = std::make_unique<TValidateDataSet>();
    return *FValidateDataSet;
}

// -------------------------------------------------------------- TImplementedBaseMX

struct TImplementedBaseMX::OperationGuard {
    TImplementedBaseMX* self;
    TMXOperationalState state;
    // The states are a set, not a count: of two nested guards with the same state, the inner one
    // already clears it.
    OperationGuard(TImplementedBaseMX* AS, TMXOperationalState ASt) : self(AS), state(ASt) { self->FOperationalStates.Include(state); }
    ~OperationGuard() { self->FOperationalStates.Exclude(state); }
};

// The reverse order puts details first as long as masters were added before their details, as
// CreateFXs does.
TImplementedBaseMX::~TImplementedBaseMX()
{
    try {
        CloseData();
    } catch (...) {
    }
    FObservers.clear();
    // Details go before their masters: a client unlinks itself from its master.
    for (auto it = FFXs.rbegin(); it != FFXs.rend(); ++it)
        it->reset();
}

// A hook that gives an empty function leaves its pointer null, and the dataset getters then give
// null too. The two queries are not linked here; that takes a LinkFX call.
void TImplementedBaseMX::CreateFXs()
{
    if (TExtQueryClass master = GetMasterFXClass())
        FMasterFX = CreateFX(master);
    if (TExtQueryClass detail = GetDetailFXClass())
        FDetailFX = CreateFX(detail);
}

void TImplementedBaseMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    for (auto& fx : FFXs)
        fx->SetState(AValue);
}

TExtQuery* TImplementedBaseMX::CreateFX(const TExtQueryClass& AFXClass, TDbState* AState)
{
    if (!AFXClass)
        return nullptr;
    return AddFX(AFXClass(AState ? AState : FState), AState);
}

TExtQuery* TImplementedBaseMX::AddFX(std::unique_ptr<TExtQuery> AFX, TDbState* AState)
{
    TExtQuery* fx = AFX.get();
    // A state passed in goes before the manager's own; with neither, the query keeps the one it
    // was made with.
    if (AState)
        fx->SetState(AState);
    else if (FState)
        fx->SetState(FState);
    FFXs.push_back(std::move(AFX));
    auto observer = std::make_unique<TqxObserver>();
    // Catches this, which holds because managers can't be copied and the observer is owned by the
    // same object.
    observer->OnUpdate = [this](TqxObserver* sender, int msg, void* data) { ClientUpdate(sender, msg, data); };
    fx->Client().EventSubject().Attach(observer.get());
    FObservers.push_back(std::move(observer));
    return fx;
}

void TImplementedBaseMX::ClientUpdate(TqxObserver* ASender, int AMsg, void* AData)
{
    Q_UNUSED(ASender)
    if (AMsg != reBeforeDelete)
        return;
    // The text goes no further than this method; the exception is what stops the deletion.
    QString error;
    if (!CheckDeletion(static_cast<TDataSet*>(AData), error))
        throw EAbort();
}

void TImplementedBaseMX::LinkFX(TExtQuery* AMasterFX, TExtQuery* ADetailFX, const QString& AMasterFieldNames,
                                const QString& ADetailFieldNames)
{
    // Empty parts are dropped, so "A;B;" counts as two fields. "A;B" against "C" is refused, and
    // so are two empty lists. Blanks around a name are not trimmed.
    const QStringList master = AMasterFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList detail = ADetailFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (master.size() != detail.size() || master.isEmpty())
        throw EOrvantaException(ClassName(), QStringLiteral("LinkFX"),
                                QStringLiteral("Master fields %1 and detail fields %2 do not pair")
                                    .arg(AMasterFieldNames, ADetailFieldNames));
    FLinks.push_back(Link{AMasterFX, ADetailFX, master, detail});
    AMasterFX->Client().AddDetail(&ADetailFX->Client(), master, detail);
    for (TExtQuery* fx : {AMasterFX, ADetailFX}) {
        // The modes are read, extended and written back, so those already chosen stay set.
        TSelectModeSet mode = fx->SelectMode();
        mode.Include(smParam);
        mode.Include(smAuto);
        fx->SetSelectMode(mode);
    }
}

// Refresh and apply use this to leave details out of their own loops, since these are reached
// through their masters.
bool TImplementedBaseMX::IsDetail(TExtQuery* AFx) const
{
    for (const Link& l : FLinks)
        if (l.Detail == AFx)
            return true;
    return false;
}

void TImplementedBaseMX::OpenDetailOf(const Link& ALink)
{
    // The detail holds the rows of every master row, so that unwritten details of
    // other master rows stay; it shows those of the master's current row.
    TBasicClient& master = ALink.Master->Client();
    // Every field pair gets its own list of key values, read from all master rows; the master must
    // therefore be open by now.
    for (int i = 0; i < ALink.MasterFields.size(); ++i) {
        TValueList keys;
        for (const TRowSetRow& row : master.AllRows()) {
            const QVariant v = row.Current.at(master.FieldIndex(ALink.MasterFields[i]));
            // Null, zero and negative keys are left out: master keys 12, null and -3 give the list
            // 12. A key found in two rows is listed twice.
            if (v.isValid() && !v.isNull() && v.toLongLong() > 0)
                keys.push_back({v.toString(), v.toLongLong()});
        }
        if (keys.empty())
            keys.push_back({QStringLiteral("none"), 0}); // selects nothing: no master row is stored yet
        ALink.Detail->TableDef()->Add(ALink.DetailFields[i], keys);
    }
    // Set before Open, because the key values may differ from those of the last opening.
    ALink.Detail->SetSqlChanged(true);
    ALink.Detail->Client().Open();
    ALink.Detail->Client().FollowMaster();
}

// Goes depth first, opening a detail before its own details, since OpenDetailOf reads the master's
// rows. The links must not form a circle, or the recursion would not end.
void TImplementedBaseMX::OpenDetailsOf(TExtQuery* AMaster)
{
    for (const Link& l : FLinks) {
        if (l.Master != AMaster)
            continue;
        OpenDetailOf(l);
        OpenDetailsOf(l.Detail);
    }
}

void TImplementedBaseMX::DiscardData()
{
    OperationGuard guard(this, mxDiscard);
    for (auto& fx : FFXs)
        if (ClientActive(fx.get()))
            fx->Client().CancelUpdates();
}

bool TImplementedBaseMX::ApplyData()
{
    OperationGuard guard(this, mxApply);
    // A detail is written with its master (deletions first, new masters before
    // their new details).
    for (auto& fx : FFXs)
        if (ClientActive(fx.get()) && !IsDetail(fx.get()))
            fx->Client().ApplyUpdates(0);
    return true;
}

TBasicClient* TImplementedBaseMX::GetMasterDataset()
{
    return FMasterFX ? &FMasterFX->Client() : nullptr;
}

TBasicClient* TImplementedBaseMX::GetDetailDataset()
{
    return FDetailFX ? &FDetailFX->Client() : nullptr;
}

bool TImplementedBaseMX::GetModified()
{
    // A closed client counts as modified, as the original did.
    for (auto& fx : FFXs) {
        TBasicClient& client = fx->Client();
        // ChangeCount covers changes already posted, State a row still being edited. A manager
        // that was not refreshed yet thus counts as modified, while one without queries does not.
        if (!client.Active() || client.ChangeCount() > 0 || client.State() != dsBrowse)
            return true;
    }
    return false;
}

bool TImplementedBaseMX::RefreshData()
{
    OperationGuard guard(this, mxRefresh);
    for (auto& fx : FFXs) {
        if (IsDetail(fx.get()))
            continue;
        try {
            fx->Client().Open();
            OpenDetailsOf(fx.get());
        } catch (Exception& e) {
            // The message is changed in place and the same exception goes on, so its type is kept.
            // When a detail fails to open, the statement shown is still that of fx, the query at
            // the top of its links.
            e.SetMessage(e.Message() + QLatin1Char('(') + fx->SQLText() + QLatin1Char(')'));
            throw;
        }
    }
    return FXCount() > 0;
}

bool TImplementedBaseMX::ValidateData()
{
    ValidateDataSet().ErrorDeleteAll(QString(), 0);
    // Errors are removed by dataset and record, so the loop clears the group of the first one left
    // until none remain. Errors of an earlier run would otherwise make the count below reject
    // valid data.
    while (ValidateDataSet().Count() > 0)
        ValidateDataSet().ErrorDeleteAll(ValidateDataSet().Items(0).DataSetName, ValidateDataSet().Items(0).RecordNo);
    // Without a master query this returns at once and the data counts as valid.
    ValidateFX(FMasterFX);
    return ValidateDataSet().Count() == 0;
}

void TImplementedBaseMX::ValidateFX(TExtQuery* AFX)
{
    OperationGuard guard(this, mxValidate);
    if (!AFX || !ClientActive(AFX) || AFX->Client().ChangeCount() == 0)
        return;
    TBasicClient& client = AFX->Client();
    const int keep = client.RecNo();
    // Puts the current row back even when ValidateRowData throws; a negative position is left
    // alone.
    struct Restore {
        TBasicClient& c;
        int n;
        ~Restore()
        {
            if (n >= 0)
                c.SetRecNo(n);
        }
    } restore{client, keep};
    // Positions count from 0: three rows are visited as 2, 1, 0. Going backwards, a row removed
    // during its check does not shift those still to come.
    for (int i = client.RecordCount() - 1; i >= 0; --i) {
        client.SetRecNo(i);
        ValidateRowData(&client);
    }
}

void TImplementedBaseMX::PostData()
{
    OperationGuard guard(this, mxPost);
    for (auto& fx : FFXs)
        if (ClientActive(fx.get()) && fx->Client().State() != dsBrowse)
            fx->Client().Post();
}

void TImplementedBaseMX::CancelData()
{
    OperationGuard guard(this, mxCancel);
    for (auto& fx : FFXs)
        if (ClientActive(fx.get()) && fx->Client().State() != dsBrowse)
            fx->Client().Cancel();
}

void TImplementedBaseMX::DeleteAll()
{
    TBasicClient* master = GetMasterDataset();
    // Tested before the details are touched: without a current master row nothing is deleted at
    // all.
    if (!master || !master->Active() || master->IsEmpty())
        return;
    // The current master row's details go first, then the row itself.
    for (const Link& l : FLinks)
        if (l.Master == FMasterFX && l.Detail->HasClient())
            l.Detail->Client().DeleteAll();
    master->Delete();
}

void TImplementedBaseMX::CloseData()
{
    OperationGuard guard(this, mxClose);
    // Last added goes first, so details close before masters under the same order of adding that
    // the destructor relies on.
    for (auto it = FFXs.rbegin(); it != FFXs.rend(); ++it) {
        try {
            if (ClientActive(it->get()))
                (*it)->Client().Close();
        } catch (...) {
            // Closing goes on with the other datasets.
        }
    }
}

std::vector<TBasicClient*> TImplementedBaseMX::Clients()
{
    std::vector<TBasicClient*> clients;
    for (auto& fx : FFXs)
        if (fx->HasClient())
            clients.push_back(&fx->Client());
    return clients;
}

void TImplementedFilterBaseMX::SetFilterActive(bool AValue)
{
    FFilterActive = AValue;
    InvokeFilter(fmtDefault);
}

void TImplementedFilterBaseMX::InvokeFilter(TFilterMXType AFilterType)
{
    TBasicClient* master = GetMasterDataset();
    if (!master)
        return;
    master->SetFilter([this](const QVariantList& values) { return CheckFiltration(values); });
    // The two explicit types overrule FFilterActive without changing it. With the flag off,
    // fmtFiltered filters until the next refresh, which passes fmtDefault and turns the filter off
    // again.
    master->SetFiltered(AFilterType == fmtFiltered || (AFilterType == fmtDefault && FFilterActive));
}

bool TImplementedFilterBaseMX::RefreshData()
{
    const bool result = TImplementedBaseMX::RefreshData();
    InvokeFilter(fmtDefault);
    return result;
}

} // namespace vendrix
