#pragma once
// Captures a form's arrangement as ini text and applies it back: the values of
// its named memos, check boxes, radio buttons, radio groups (a group box of
// radio buttons: the index of the checked one) and line edits (and, when asked,
// slide toggles and checkable tool buttons), and the positions of its named
// controls that no layout places (never below 30 x 30) and of its splitters.
//
// Everything goes into one section named by the key: the owner's class name
// (UseClassName) or its object name. Entries are "<control>.<property>"; applying
// reads only this saver's own entries and leaves controls without one as they
// are.

#include "uisettings/IniText.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace vendrix {

class TFormStateSaver {
public:
    explicit TFormStateSaver(QWidget* AOwner, bool AUseClassName = false);

    QString Key() const;
    bool UseClassName() const { return FUseClassName; }
    void SetUseClassName(bool AValue) { FUseClassName = AValue; }
    // Also slide toggles, checkable tool buttons (the form bases).
    bool ExtendedControls = false;
    // Asked for each candidate control; false leaves it out.
    std::function<bool(QWidget*)> ComponentFilter;
    // When off, Capture writes nothing (a closed form saves no more).
    bool Enabled = true;

    // The names of the controls whose values are kept, depth first.
    QStringList Components() const;
    void Capture(TIniText& AIni) const;
    void Apply(const TIniText& AIni) const;

    static constexpr int MinimumExtent = 30;

private:
    bool IsValueControl(QWidget* AWidget) const;
    QPointer<QWidget> FOwner;
    bool FUseClassName;
};

} // namespace vendrix
