#pragma once
// The sale screen's rules that need no widgets: the column widths, which ware group
// a login selects, and which side panels each environment shows.

#include "shell/ChosenChildFormType.h"

#include <optional>

namespace vendrix {

class TSaleScreenWareRules {
public:
    // ------------------------------------------------------------ widths
    // The width of the ware group and ware columns for a department's bar width
    // choice: 100, 150 or 200 pixels for 0, 1 and 2; any other choice (or nobody
    // signed in) 100.
    static int ColumnWidth(bool ASignedIn, int AChoice);
    // The payment column: as wide as the ware columns, except on a tablet, where
    // the department's payment bar width choice decides by the same rule.
    static int PaymentColumnWidth(bool ASignedIn, bool ATablet, int AWareChoice, int APaymentChoice);
    // A column's width in a main window AWindowWidth wide: as chosen from 1366
    // pixels on, the least width (100) at 1024 and below, and in between in
    // proportion, so that a folio on a small screen keeps room for its lines.
    static int FittedColumnWidth(int AWidth, int AWindowWidth);
    // Where the start screen's master text begins: right of both columns.
    static int MasterTextLeft(int AColumnWidth) { return 2 * AColumnWidth + 30; }

    // ------------------------------------------------------------ ware group choice
    // The group a login selects when none is asked for: the first group when
    // hsSelectFirstWareGroupInVendrix is set, else the user's last one (0: none).
    static int DefaultWareGroup(bool ASelectFirst, int AFirstGroup, int ALastGroup);
    // The group to select for the one asked for: kept when it is above 0 and the
    // department is the one last applied; otherwise the first group (when
    // hsSelectFirstWareGroupInVendrix is set and there is one), else as asked.
    static int RequestedWareGroup(int AGroup, bool ASameDepartment, bool ASelectFirst, int AFirstGroup);

    // ------------------------------------------------------------ panels
    // The side panels an environment sets; a member without a value is left as
    // it is. FolioEnvironment: the folio environment decides the action and
    // payment panels.
    struct TSidePanels {
        std::optional<bool> Payments;
        std::optional<bool> ActionPanel;
        std::optional<bool> WareColumns;
        std::optional<bool> Calendar;
        std::optional<bool> Left;
        bool FolioEnvironment = false;
    };
    // ATerminalCalendar: the terminal shows the calendar with the table window.
    static TSidePanels SidePanels(TChosenChildFormType AValue, bool ATerminalCalendar);

    // How the left panel's columns are laid out.
    enum TLeftLayout { llUnchanged, llBothColumns, llCalendarOnly, llGroupsOnly };
    struct TLeftState {
        bool BigWareGridShown = false;
        // The big ware window lists the group's wares (not the top list).
        bool BigWareListMode = false;
        bool ActiveIsFolio = false;
        bool ActiveIsKitchen = false;
        bool BothColumnsShown = false;
        TChosenChildFormType Enviroment = ccftNone;
    };
    static TLeftLayout LeftLayout(const TLeftState& AState);
};

} // namespace vendrix
