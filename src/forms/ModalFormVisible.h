#pragma once
// A stack of the styles in which modal forms are kept visible (on top of the
// program's windows or of all windows). One instance lives for the whole run,
// inactive unless switched on; while inactive nothing is pushed or popped.

#include <QList>
#include <memory>

namespace vendrix {

enum TModalFormVisibleStyle { mfvsInactive, mfvsTOP, mfvsTOPMOST };

class TModalFormVisible {
public:
    static TModalFormVisible& Instance();

    TModalFormVisibleStyle Style = mfvsTOPMOST;
    bool Active = false;

    // Pushes the current style and takes AStyle.
    void BeginStyle(TModalFormVisibleStyle AStyle);
    // Takes back the last pushed style; raises when none was pushed.
    void EndStyle();
    int Depth() const { return FHistory ? int(FHistory->size()) : 0; }

private:
    std::unique_ptr<QList<TModalFormVisibleStyle>> FHistory;
};

} // namespace vendrix
