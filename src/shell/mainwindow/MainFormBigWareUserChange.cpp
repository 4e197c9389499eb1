// The big ware window at a user change: the mode worked out for the previous
// user (and the grid he toggled) must not stay for the next one.

#include "shell/mainwindow/MainForm.h"
#include "wares/BigWareWindowXX.h"
#include "wares/ui/BigWareWindow.h"

namespace vendrix {

void TMainForm::BigWareWindowUserChange()
{
    TBigWareWindowXX::RefreshGrid();
    if (!FBigWareWindow)
        return;
    if (TBigWareWindowXX::GetWareListMode() == bwmTopWareList)
        FBigWareWindow->FillTopWareList();
    // Read before the toggle, which makes the grid follow the user from then on.
    ToggleWareGrid(!TBigWareWindowXX::ShowWareButtons());
}

} // namespace vendrix
