#include "wares/ui/RegisterWaresForms.h"

#include "core/ui/FormRegistry.h"
#include "wares/BigWareWindowXX.h"
#include "wares/DepartmentMX.h"
#include "wares/ui/BigWareWindow.h"
#include "wares/ui/ChangeProjectForm.h"
#include "wares/ui/DepartmentListForm.h"
#include "wares/ui/FormSelectWare.h"
#include "wares/ui/FormSelectWaregr.h"

void RegisterWaresForms()
{
    TFormRegistry::Register(QStringLiteral("TChangeProjectForm"),
                            [](QWidget* parent) { return new TChangeProjectForm(parent, true); });
    // The departments of every hotel the user may see, none ticked.
    TFormRegistry::Register(QStringLiteral("TDepartmentListForm"), [](QWidget* parent) {
        auto* form = new TDepartmentListForm(parent);
        form->DepartmentMX()->SetupForHotel(QString());
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TFormSelectWaregr"),
                            [](QWidget* parent) { return new TFormSelectWaregr(parent); });
    TFormRegistry::Register(QStringLiteral("TformSelectWare"), [](QWidget* parent) {
        return new TformSelectWare(parent, 0, QString(), false, TCurrency());
    });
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
