#pragma once
// The binding of one display of a number-pad dialog: the control that shows the
// number, optional bounds and the value. A bound of 0 means no bound on that side.
// A value outside the bounds is refused (OnOutOfBounds is told); an accepted value
// marks the binding modified only when it replaces a value other than 0, so the
// start value set over the initial 0 is no change.

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vendrix {

class TKeyGenCollection;

class TKeyGenProperty {
public:
    explicit TKeyGenProperty(TKeyGenCollection* ACollection);
    QString ClassName() const { return QStringLiteral("TKeyGenProperty"); }

    // Setting a bound or the value raises EOrvantaException while no control is bound.
    const QVariant& Max() const { return FMax; }
    void SetMax(const QVariant& AValue);
    const QVariant& Min() const { return FMin; }
    void SetMin(const QVariant& AValue);
    QWidget* WinControl() const { return FWinControl; }
    void SetWinControl(QWidget* AValue) { FWinControl = AValue; }
    const QVariant& Value() const { return FValue; }
    void SetValue(const QVariant& AValue);
    // Sender: the bound control.
    std::function<void(QWidget*)> OnOutOfBounds;
    bool Modified() const { return FModified; }
    // Sender: the binding; raised when an accepted value differs from the last.
    std::function<void(TKeyGenProperty*)> OnChange;

    // The position in its collection.
    int Index() const;
    TKeyGenCollection* Collection() const { return FCollection; }
    // The first binding of this binding's collection bound to the control; none when
    // no binding is.
    TKeyGenProperty* FindByWinControl(const QWidget* AControl) const;
    // Whether the value lies within the bounds.
    bool InBounds(const QVariant& AValue) const;

private:
    void RequireControl(const char* AMethod) const;
    TKeyGenCollection* FCollection;
    QVariant FMax{0};
    QVariant FMin{0};
    QWidget* FWinControl = nullptr;
    QVariant FValue{0};
    bool FModified = false;
};

// The bindings of one dialog, in the order they were added.
class TKeyGenCollection {
public:
    TKeyGenProperty* Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    TKeyGenProperty* Items(int AIndex) const;
    int IndexOf(const TKeyGenProperty* AItem) const;

private:
    std::vector<std::unique_ptr<TKeyGenProperty>> FItems;
};

} // namespace vendrix
