#pragma once
// The common base of the small code tables whose rows are retired rather than
// deleted (guest types, purpose codes): every instance starts with the condition
// that leaves the retired rows out, and IncludeMarkAsDeleted(true) drops it.

#include <QString>

namespace vendrix {

class TDbState;

template <typename TBase>
class TCodeTableFX : public TBase {
public:
    // Replaces the whole WHERE list: empty with AValue, the retired rows'
    // condition without.
    void IncludeMarkAsDeleted(bool AValue)
    {
        this->WhereSQL().Clear();
        if (!AValue)
            this->WhereSQL().Add(FActiveCondition);
    }

protected:
    TCodeTableFX(TDbState* AState, const QString& AClassName, const QString& AActiveCondition)
        : TBase(AState, AClassName), FActiveCondition(AActiveCondition)
    {
        this->TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
        IncludeMarkAsDeleted(false);
    }

    const QString& ActiveCondition() const { return FActiveCondition; }

private:
    QString FActiveCondition;
};

} // namespace vendrix
