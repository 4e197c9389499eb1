/*
 * Passes message boxes from code without widgets to an installed prompter, or to the log when
 * there is none. A box call first runs CheckOutsideUnit, which reports an open unit of work, then
 * strips program names from the text with UserText and calls the prompter. The prompter, the
 * source of the unit's name and the report are held in service points shared by the whole program,
 * so they must be installed before they can have an effect.
 */
#include "core/Dialog.h"

#include "core/Log.h"
#include "core/OpenUnitOfWork.h"
#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTime>

namespace vendrix {

namespace {
TServicePoint<TDialogPrompter*> CurrentPrompter("core: dialog prompter", "forms");
TServicePoint<TDialog::TOpenUnitOfWork> OpenUnitOfWork("core: open unit of work of the calling thread", "data");
// The report receives the unit first, but the text names the title first. Giving both to one arg
// call fills them in a single pass, so a "%2" within a title stays as it is.
TServicePoint<TDialog::TDialogInsideUnit>
    DialogInsideUnit("core: dialog inside a unit of work", TServicePoints::kStandInAnswers,
                     [](const QString& AUnit, const QString& ATitle) {
                         Log().Add(letError, QStringLiteral("TDialog.CheckOutsideUnit"),
                                   QStringLiteral("Dialog \"%1\" shown inside unit of work \"%2\"").arg(ATitle, AUnit));
                     });

// A box has no title of its own: its text names it.
QString BoxTitle(const QString& AMsg)
{
    // The text up to the first CR or LF; a message that starts with a line break has an empty
    // title.
    const QString firstLine = AMsg.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    // 77 characters and three dots keep a long title at 80.
    return firstLine.size() > 80 ? firstLine.left(77) + QStringLiteral("...") : firstLine;
}

// A class and method of this program as exception texts and log sources name
// them: "TFolioXX.Split", "vendrix::TMainForm.ActionBillExecute", with the ": "
// that follows when they lead a text. A class name has a lower-case letter, so
// that a word in capitals with a dot (a file name) is not taken for one.
const QRegularExpression& SourceName()
{
    // Static, so the pattern is compiled once. The word boundary keeps it from starting in the
    // middle of a longer word.
    static const QRegularExpression name(QStringLiteral("(?:vendrix::)?\\b[TE][A-Z][A-Za-z0-9_]*[a-z][A-Za-z0-9_]*(?:::"
                                                        "[A-Za-z_][A-Za-z0-9_]*)?\\.[A-Za-z_][A-Za-z0-9_]*"
                                                        "(?:\\(\\))?(?:: ?)?"));
    return name;
}
} // namespace

TDialogPrompter::~TDialogPrompter() = default;

int TDialogPrompter::MessageDLGDefButton(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                         TMsgDlgButtons AButtons, int, int AHelpCtx)
{
    // The wanted default button is dropped here; a prompter that can set one must override this.
    return MessageDLG(ACenterOver, AMsg, AType, AButtons, AHelpCtx);
}

TModalResult TDialogPrompter::MessageDLGDefaultBtn(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                                   TMsgDlgButtons AButtons, int AHelpCtx, TMsgDlgBtn)
{
    return TModalResult(MessageDLG(ACenterOver, AMsg, AType, AButtons, AHelpCtx));
}

int TDialogPrompter::FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList&, int, int)
{
    // Captions and indexes are dropped and the general box is used. Taking one off its modal
    // result makes mrNone (0) the -1 of "nobody answers" and turns 1 into index 0.
    return MessageDLG(nullptr, AMsg, ADlgType, {}, 0) - 1;
}

namespace {
void LogUnanswered(TMsgDlgType AType, const QString& AMsg)
{
    // Confirmations and custom boxes are logged as information too.
    Log().Add(AType == mtError     ? letError
              : AType == mtWarning ? letWarning
                                   : letInfo,
              QStringLiteral("TDialog.MessageDLGCenter"), AMsg);
}
} // namespace

namespace TDialog {

QString UserText(const QString& AMsg)
{
    QString shown = AMsg;
    shown.replace(SourceName(), QString());
    // Takes the prefix from names the pattern leaves alone: "vendrix::Load" becomes "Load".
    shown.replace(QStringLiteral("vendrix::"), QString());
    // A text without such names leaves here, unlogged and with its own indents and blanks
    // untouched.
    if (shown == AMsg)
        return AMsg;
    Log().Add(letInfo, QStringLiteral("TDialog.UserText"), AMsg);
    // A name that began or ended a line leaves the line's blanks behind.
    static const QRegularExpression trailing(QStringLiteral("[ \\t]+(?=\\r|\\n|$)"));
    // The line break is captured and put back through \1, so lines stay apart. This strips the
    // indents of all lines, not just those that lost a name.
    static const QRegularExpression leading(QStringLiteral("(^|\\r|\\n)[ \\t]+"));
    shown.replace(trailing, QString());
    shown.replace(leading, QStringLiteral("\\1"));
    return shown;
}

void SetPrompter(TDialogPrompter* APrompter)
{
    CurrentPrompter.Install(APrompter);
}

TDialogPrompter* Prompter()
{
    return CurrentPrompter.Get();
}

void MessageDLGCenter(const QString& AMsg)
{
    MessageDLGCenter(nullptr, AMsg, mtInformation, {mbOK});
}

int MessageDLGCenter(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int AHelpCtx)
{
    // Runs before the prompter is looked up, so the unit of work is reported even when no box can
    // be shown. The check and the log get the raw text, the prompter the cleaned one.
    CheckOutsideUnit(BoxTitle(AMsg));
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->MessageDLG(ACenterOver, UserText(AMsg), AType, AButtons, AHelpCtx);
    LogUnanswered(AType, AMsg);
    return mrNone;
}

// Chosen by six arguments ending in two integers, the default button's modal result (such as
// mrYes) before the help context. With five arguments the last one is the help context of the
// overload above.
int MessageDLGCenter(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int ADefButton, int AHelpCtx)
{
    CheckOutsideUnit(BoxTitle(AMsg));
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->MessageDLGDefButton(ACenterOver, UserText(AMsg), AType, AButtons, ADefButton, AHelpCtx);
    LogUnanswered(AType, AMsg);
    return mrNone;
}

// Here the help context comes first and the default is a TMsgDlgBtn. Passing mbYes last selects
// this overload, passing mrYes last the one above, so the order of arguments matters.
TModalResult MessageDLGCenter(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                              int AHelpCtx, TMsgDlgBtn ADefaultBtn)
{
    CheckOutsideUnit(BoxTitle(AMsg));
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->MessageDLGDefaultBtn(ACenterOver, UserText(AMsg), AType, AButtons, AHelpCtx, ADefaultBtn);
    LogUnanswered(AType, AMsg);
    return mrNone;
}

int FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList& AButtonCaptions,
                          int ADefaultIdx, int ACancelIdx)
{
    CheckOutsideUnit(BoxTitle(AMsg));
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->FeedBackMessageDialog(UserText(AMsg), ADlgType, AButtonCaptions, ADefaultIdx, ACancelIdx);
    LogUnanswered(ADlgType, AMsg);
    // Gives -1, since this method returns button indexes and 0 would mean the first button.
    return mrNone - 1;
}

QString DeleteMessageText(const QString& AObjectName, const TDeleteInfo& ADeleteInfo)
{
    // The duration is added to midnight to borrow the time format: 1500 ms reads "00:00:01.500".
    const QString spent = QTime(0, 0).addMSecs(int(ADeleteInfo.TimeSpentMSec)).toString(QStringLiteral("hh:mm:ss.zzz"));
    // The translated text carries a "%s", which QString's arg doesn't fill, so it is replaced by
    // hand.
    return QString::number(ADeleteInfo.Deleted) + QLatin1Char(' ') + AObjectName
           + QCoreApplication::translate("TDialog", " was deleted with a total of %s rows affected. Time spent ")
                 .replace(QLatin1String("%s"), QString::number(ADeleteInfo.TotalRowsAffected))
           + spent + QLatin1Char('.');
}

void ShowDeleteMessage(const QString& AObjectName, const TDeleteInfo& ADeleteInfo)
{
    MessageDLGCenter(DeleteMessageText(AObjectName, ADeleteInfo));
}

QString OpenUnitOfWorkName()
{
    const TOpenUnitOfWork openUnit = OpenUnitOfWork.Get();
    // With no function installed the name is empty, which callers take as no open unit.
    return openUnit ? openUnit() : QString();
}

void CheckOutsideUnit(const QString& ATitle)
{
    // An empty name counts as no unit, so a unit of work needs a name to be reported.
    const QString unit = OpenUnitOfWorkName();
    if (unit.isEmpty())
        return;
    if (const TDialogInsideUnit report = DialogInsideUnit.Get())
        report(unit, ATitle);
}

void SetOpenUnitOfWork(TOpenUnitOfWork AOpenUnit)
{
    OpenUnitOfWork.Install(std::move(AOpenUnit));
}

void SetDialogInsideUnit(TDialogInsideUnit AReport)
{
    DialogInsideUnit.Install(std::move(AReport));
}

void SetLastDialogToBack()
{
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        prompter->SetLastDialogToBack();
}

} // namespace TDialog

} // namespace vendrix
