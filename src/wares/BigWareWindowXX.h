#pragma once

namespace vendrix {

// What the big ware window shows, worked out once per login: mode 0 the till's
// ware buttons, 1 the big ware list (the chosen group's wares as large buttons),
// 2 the login department's top-ware list. Kept for the process (with the nexus)
// until RefreshGrid; the main window may hide the ware buttons and
// ResetGridMode puts the flag back.

class TTopWareListFX;

enum TBigWareListMode { bwmWareButtons = 0, bwmBigWareList = 1, bwmTopWareList = 2 };

class TBigWareWindowXX {
public:
    static int GetWareListMode();
    // Forgets the mode and works it out again.
    static void RefreshGrid();
    static void ResetGridMode();
    // Opens the login department's top-ware list when the department changed;
    // true when it has rows.
    static bool LoadTopWareList();
    // The login department's top-ware list; null before LoadTopWareList.
    static TTopWareListFX* TopWareList();
    // A department row count above ARows is dropped (0: the default limit holds).
    static void LimitRowCount(int ARows);

    static bool ShowWareButtons();
    static void SetShowWareButtons(bool AValue);
    // Departments.BigWareListRowCount of the login department, read with the mode.
    static int DepartmentRowCount();
    // Reads the login department's row count again (0 when empty or nobody is in).
    static void ReadDepartmentRowCount();
    static void SetDepartmentRowCount(int AValue);
    static int DefaultRowLimit();
    static void SetDefaultRowLimit(int AValue);

    // The rows ACount buttons take in a client area that wide: the ceiling of
    // ACount x (AButtonWidth + 4) / AClientAreaMinWidth, at most the department's
    // row count (when 1 or more) or else the default limit. One row while the
    // width is not set.
    static int RowsForButtons(int ACount, int AButtonWidth, int AClientAreaMinWidth);
};

} // namespace vendrix
