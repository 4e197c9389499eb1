#pragma once
// The running main window of the tables overview's window tests, on the test's
// private folders and the program's gui module: shown at a laptop's size, without
// the night-audit watcher or the end of the program, its calendar reachable.

#include "folio/screens/VendrixGuiModule.h"
#include "restaurant/ui/TablesForm.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QApplication>
#include <memory>

namespace vendrix {

// What the main window needs before it is made.
struct TTablesMainWindowSurroundings {
    TPrivateFolders Folders;
    std::unique_ptr<TVendrixGuiModule> Gui = std::make_unique<TVendrixGuiModule>();
};

class TTablesMainWindow : private TTablesMainWindowSurroundings, public TMainForm {
public:
    using TMainForm::pnlCalendar;

    TTablesMainWindow()
    {
        resize(1366, 768);
        show();
        QApplication::processEvents();
    }
    // The Tables button pressed: the overview it opened or brought forward.
    TTablesForm* PressTables()
    {
        auto* tables = findChild<QAction*>(QStringLiteral("ActionTables"));
        if (!tables)
            return nullptr;
        tables->trigger();
        QApplication::processEvents();
        return TablesForm();
    }

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

} // namespace vendrix
