#pragma once
// A main window for tests: a work area of the test's choosing, no night-audit
// watcher thread (a poll interval when asked for), a count-down that only counts,
// a language form that answers at once, and an end of the program that is only
// noted.

#include "shell/FormMain.h"

namespace vendrix {

class TFormMainTestFrame : public TFormMain {
public:
    using TFormMain::TFormMain;

    QRect Work = QRect(0, 0, 1920, 1080);
    int WatcherInterval = 0;
    int CountDowns = 0;
    int LastCountDownSeconds = 0;
    int Ends = 0;
    // Where the module programs are looked for; this program's folder when empty.
    QString Folder;
    // The modules that run already for this session, and how often one was
    // brought forward.
    QList<TProgramPart> Running;
    int BroughtForward = 0;

protected:
    QRect WorkArea() const override { return Work; }
    int NightAuditWatcherInterval() const override { return WatcherInterval; }
    void StartNightAuditWatcher() override {}
    void ShowNightAuditCountDown(int ASeconds) override
    {
        ++CountDowns;
        LastCountDownSeconds = ASeconds;
    }
    void EndProgram() override { ++Ends; }
    QString ProgramFolder() const override { return Folder.isEmpty() ? TFormMain::ProgramFolder() : Folder; }
    bool BringModuleForward(TProgramPart APart) override
    {
        if (!Running.contains(APart))
            return false;
        ++BroughtForward;
        return true;
    }
};

} // namespace vendrix
