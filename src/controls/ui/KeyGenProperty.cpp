/*
 * Keeps number bindings in an owning list and guards what is stored in them. A write first needs a
 * bound control; a new value must then pass the bounds check before it replaces the old one and
 * may raise OnChange. Each binding holds a plain pointer to its collection and goes through it to
 * find its position and its siblings.
 */
#include "controls/ui/KeyGenProperty.h"

#include "core/OrvantaException.h"

namespace vendrix {

namespace {
// An empty variant or text that is not a number also converts to 0, so as a bound it counts as
// none.
bool IsZero(const QVariant& AValue)
{
    return AValue.toDouble() == 0;
}
} // namespace

TKeyGenProperty::TKeyGenProperty(TKeyGenCollection* ACollection) : FCollection(ACollection) {}

void TKeyGenProperty::RequireControl(const char* AMethod) const
{
    if (!FWinControl)
        throw EOrvantaException(ClassName(), QLatin1String(AMethod),
                                QStringLiteral("Assigned WinContol property required."));
}

void TKeyGenProperty::SetMax(const QVariant& AValue)
{
    RequireControl("SetMax");
    FMax = AValue;
}

void TKeyGenProperty::SetMin(const QVariant& AValue)
{
    RequireControl("SetMin");
    FMin = AValue;
}

// Both ends are inclusive. With Min 0 and Max 10, -5 passes, because only the upper side is
// tested.
bool TKeyGenProperty::InBounds(const QVariant& AValue) const
{
    const double v = AValue.toDouble();
    const bool noMin = IsZero(FMin);
    const bool noMax = IsZero(FMax);
    if (noMin && noMax)
        return true;
    if (!noMin && !noMax)
        return FMin.toDouble() <= v && v <= FMax.toDouble();
    if (!noMax)
        return v <= FMax.toDouble();
    return v >= FMin.toDouble();
}

void TKeyGenProperty::SetValue(const QVariant& AValue)
{
    RequireControl("SetValue");
    if (!InBounds(AValue)) {
        if (OnOutOfBounds)
            OnOutOfBounds(FWinControl);
        return;
    }
    // Looks at the old value, so it must run before FValue is overwritten. Setting 5 over 5 marks
    // the binding modified, yet raises no OnChange.
    if (!IsZero(FValue))
        FModified = true;
    const bool changed = AValue.toDouble() != FValue.toDouble();
    FValue = AValue;
    if (changed && OnChange)
        OnChange(this);
}

int TKeyGenProperty::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

TKeyGenProperty* TKeyGenProperty::FindByWinControl(const QWidget* AControl) const
{
    if (!FCollection)
        return nullptr;
    for (int i = 0; i < FCollection->Count(); ++i)
        if (FCollection->Items(i)->WinControl() == AControl)
            return FCollection->Items(i);
    return nullptr;
}

TKeyGenProperty* TKeyGenCollection::Add()
{
    // Held by pointer, so bindings handed out earlier stay valid when the vector grows.
    FItems.push_back(std::make_unique<TKeyGenProperty>(this));
    return FItems.back().get();
}

TKeyGenProperty* TKeyGenCollection::Items(int AIndex) const
{
    return AIndex >= 0 && AIndex < Count() ? FItems[static_cast<size_t>(AIndex)].get() : nullptr;
}

int TKeyGenCollection::IndexOf(const TKeyGenProperty* AItem) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].get() == AItem)
            return i;
    return -1;
}

} // namespace vendrix
