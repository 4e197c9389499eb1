#pragma once
// Message boxes for code that has no widgets of its own. Logic asks its question
// through TDialog; the shell installs a prompter that shows a real box centred over
// the main window, and tests install one that answers. Without a prompter the message
// goes to the log and nobody answers (mrNone).

#include "core/EnumSet.h"

#include <QObject>
#include <QString>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose
};
using TMsgDlgButtons = TEnumSet<TMsgDlgBtn>;

// The button a user pressed.
enum TModalResult {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8,
    mrHelp = 9, mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14
};

class TDialogPrompter {
public:
    virtual ~TDialogPrompter();
    // Shows Msg of that type with those buttons, centred over CenterOver (the main
    // window when none), and returns the modal result of the button pressed.
    virtual int MessageDLG(QObject* CenterOver, const QString& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                           int HelpCtx) = 0;
};

namespace TDialog {
// The prompter stays the caller's; pass nullptr to remove it.
void SetPrompter(TDialogPrompter* APrompter);
TDialogPrompter* Prompter();

// An information message with an OK button.
void MessageDLGCenter(const QString& Msg);
int MessageDLGCenter(QObject* CenterOver, const QString& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int HelpCtx = 0);
} // namespace TDialog
