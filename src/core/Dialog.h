#pragma once
// Message boxes for code that has no widgets of its own. Logic asks its question
// through TDialog; the shell installs a prompter that shows a real box centred over
// the main window, and tests install one that answers. Without a prompter the message
// goes to the log and nobody answers (mrNone).

#include "core/EnumSet.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = TEnumSet<TMsgDlgBtn>;

// The button a user pressed.
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrTryAgain = 10,
    mrContinue = 11,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

class TDialogPrompter {
public:
    virtual ~TDialogPrompter();
    // Shows Msg of that type with those buttons, centred over CenterOver (the main
    // window when none), and returns the modal result of the button pressed.
    virtual int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                           int AHelpCtx) = 0;
    // The box whose default (and focused) button is the one whose modal result is
    // DefButton; by default the general box.
    virtual int MessageDLGDefButton(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                    TMsgDlgButtons AButtons, int ADefButton, int AHelpCtx);
    // The box whose default button is ADefaultBtn; by default the general box.
    virtual TModalResult MessageDLGDefaultBtn(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                              TMsgDlgButtons AButtons, int AHelpCtx, TMsgDlgBtn ADefaultBtn);
    // A box with free button captions; the index of the button pressed, -1 when
    // nobody answers.
    virtual int FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList& AButtonCaptions,
                                      int ADefaultIdx, int ACancelIdx);
    // Puts the last pop-up window of the program behind the others.
    virtual void SetLastDialogToBack() {}
};

// What a deletion removed: the objects asked for and every row that went with them.
struct TDeleteInfo {
    int Deleted = 0;
    int TotalRowsAffected = 0;
    qint64 TimeSpentMSec = 0;
};

namespace TDialog {
// The prompter stays the caller's; pass nullptr to remove it.
void SetPrompter(TDialogPrompter* APrompter);
TDialogPrompter* Prompter();

// An information message with an OK button.
void MessageDLGCenter(const QString& AMsg);
int MessageDLGCenter(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int AHelpCtx = 0);
// The button whose modal result is DefButton is the default and has the focus;
// when none has that result, no button is default.
int MessageDLGCenter(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int ADefButton, int AHelpCtx);
TModalResult MessageDLGCenter(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                              int AHelpCtx, TMsgDlgBtn ADefaultBtn);
// One button per caption from left to right; the result is the index of the button
// pressed (ACancelIdx for Escape).
int FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList& AButtonCaptions,
                          int ADefaultIdx, int ACancelIdx);
// "3 bookings was deleted with a total of 17 rows affected. Time spent 00:00:01.500."
QString DeleteMessageText(const QString& AObjectName, const TDeleteInfo& ADeleteInfo);
// Shows DeleteMessageText as an information box over the main window.
void ShowDeleteMessage(const QString& AObjectName, const TDeleteInfo& ADeleteInfo);
void SetLastDialogToBack();
// AMsg as a person reads it: where in the program a text came from ("TFoo.Bar: ",
// "vendrix::TFoo.Bar") is for the log, not for the box. Every box above shows
// this text; a text that lost such a name is logged whole.
QString UserText(const QString& AMsg);

// --- Nobody answers inside a unit of work
// A transaction never waits for a person: every way the program shows a modal
// dialog or box (the boxes above, the form base's ShowModal, the number and entry
// pads) calls CheckOutsideUnit with the dialog's title before it shows it. When the
// calling thread holds a unit of work open, the fault is reported with both
// names; the dialog is shown all the same.
void CheckOutsideUnit(const QString& ATitle);
// The name of the unit of work the calling thread holds open, empty when none;
// the data layer installs it.
using TOpenUnitOfWork = std::function<QString()>;
void SetOpenUnitOfWork(TOpenUnitOfWork AOpenUnit);
// What a dialog inside a unit of work does: by default an error in the log; the
// test programs make it fail the running test. Empty brings the default back.
using TDialogInsideUnit = std::function<void(const QString& AUnit, const QString& ATitle)>;
void SetDialogInsideUnit(TDialogInsideUnit AReport);
} // namespace TDialog

} // namespace vendrix
