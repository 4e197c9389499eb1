#pragma once
// The base of entity editors that look like a dataset but wrap one or more
// queries (customer editor, reservation address, in-memory reservation): the
// navigation and editing protocol every such entity offers, and its apply mode.

#include "data/framework/BaseMX.h"
#include "data/sets/ExtQuery.h"

namespace vendrix {

class TOrvantaDatasetPITE {
public:
    virtual ~TOrvantaDatasetPITE() = default;

    TApplyMode ApplyMode() const { return FApplyMode; }
    // A new mode applies pending changes first; the same mode does nothing.
    void SetApplyMode(TApplyMode AValue)
    {
        if (AValue == FApplyMode)
            return;
        ApplyUpdates();
        FApplyMode = AValue;
    }

    virtual TDbState* XState() const = 0;
    virtual void SetXState(TDbState* AValue) = 0;
    virtual bool Modified() const = 0;
    virtual bool IsBOF() const = 0; // BOF and EOF are macro names in C++
    virtual bool IsEOF() const = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool AValue) = 0;
    virtual int Count() const = 0;
    virtual void First() = 0;
    virtual void Prior() = 0;
    virtual void Next() = 0;
    virtual void Last() = 0;
    virtual void Open() { SetActive(true); }
    virtual void Close() { SetActive(false); }
    virtual void Insert() = 0;
    // An entity appends where it inserts.
    virtual void Append() { Insert(); }
    virtual void Edit() = 0;
    virtual void Browse() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    virtual void Delete() = 0;
    virtual void ApplyUpdates() = 0;
    virtual void CommitUpdates() = 0;
    virtual void CancelUpdates() = 0;

private:
    TApplyMode FApplyMode = amInsert;
};

// A business query whose SELECT an entity writes itself.
class TPublicExtQuery : public TExtQuery {
public:
    TPublicExtQuery(const TTableDef* ATableDef, TDbState* AState = nullptr)
        : TExtQuery(AState, QStringLiteral("TPublicExtQuery"), ATableDef)
    {
    }
    QStringList SQL() const { return const_cast<TPublicExtQuery*>(this)->SelectSQL().Lines(); }
    void SetSQL(const QStringList& ALines) { SelectSQL().SetLines(ALines); }
};

} // namespace vendrix
