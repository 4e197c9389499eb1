#pragma once
// The program's one mouse cursor over all its windows (the top of Qt's override
// cursors; the arrow when there is none), and a keeper that remembers it when a
// window is made, shows its own while the window is shown and puts the remembered
// one back when the window closes or goes, whatever the caller set meanwhile.

#include <Qt>

namespace vendrix {

class TScreenCursor {
public:
    static Qt::CursorShape Get();
    // Changes the cursor in place; the arrow without an override stays without one.
    static void Set(Qt::CursorShape AShape);

    // Remembers the cursor of now.
    TScreenCursor();
    ~TScreenCursor();
    TScreenCursor(const TScreenCursor&) = delete;
    TScreenCursor& operator=(const TScreenCursor&) = delete;

    Qt::CursorShape Remembered() const { return FRemembered; }
    // Shows AShape over the program until Restore.
    void Show(Qt::CursorShape AShape);
    // Back to the remembered cursor.
    void Restore();

private:
    Qt::CursorShape FRemembered;
    bool FPushed = false;
};

} // namespace vendrix
