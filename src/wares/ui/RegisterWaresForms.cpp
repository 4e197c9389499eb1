#include "wares/ui/RegisterWaresForms.h"

#include "core/ui/FormRegistry.h"
#include "wares/BigWareWindowXX.h"
#include "wares/ui/BigWareWindow.h"

void RegisterWaresForms()
{
    // The window as the main window makes it: buttons fit the given width, the
    // top-ware list filled when it is the login department's mode.
    TFormRegistry::Register(QStringLiteral("TBigWareWindow"), [](QWidget* parent) {
        auto* form = new TBigWareWindow(parent);
        form->ClientAreaMinWidth = 600;
        if (TBigWareWindow::GetWareListMode() == bwmTopWareList)
            form->FillTopWareList();
        return form;
    });
}
