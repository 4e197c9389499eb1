#include "core/Dialog.h"

#include "core/Log.h"
#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QTime>

namespace vendrix {

namespace {
TServicePoint<TDialogPrompter*> CurrentPrompter("core: dialog prompter");
}

TDialogPrompter::~TDialogPrompter() = default;

int TDialogPrompter::MessageDLGDefButton(QObject* CenterOver, const QString& Msg, TMsgDlgType AType,
                                         TMsgDlgButtons AButtons, int, int HelpCtx)
{
    return MessageDLG(CenterOver, Msg, AType, AButtons, HelpCtx);
}

TModalResult TDialogPrompter::MessageDLGDefaultBtn(QObject* CenterOver, const QString& Msg, TMsgDlgType AType,
                                                   TMsgDlgButtons AButtons, int HelpCtx, TMsgDlgBtn)
{
    return TModalResult(MessageDLG(CenterOver, Msg, AType, AButtons, HelpCtx));
}

int TDialogPrompter::FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList&, int,
                                           int)
{
    return MessageDLG(nullptr, AMsg, ADlgType, {}, 0) - 1;
}

namespace {
void LogUnanswered(TMsgDlgType AType, const QString& Msg)
{
    Log().Add(AType == mtError ? letError : AType == mtWarning ? letWarning : letInfo,
              QStringLiteral("TDialog.MessageDLGCenter"), Msg);
}
} // namespace

namespace TDialog {

void SetPrompter(TDialogPrompter* APrompter)
{
    CurrentPrompter.Install(APrompter);
}

TDialogPrompter* Prompter()
{
    return CurrentPrompter.Get();
}

void MessageDLGCenter(const QString& Msg)
{
    MessageDLGCenter(nullptr, Msg, mtInformation, {mbOK});
}

int MessageDLGCenter(QObject* CenterOver, const QString& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int HelpCtx)
{
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->MessageDLG(CenterOver, Msg, AType, AButtons, HelpCtx);
    LogUnanswered(AType, Msg);
    return mrNone;
}

int MessageDLGCenter(QObject* CenterOver, const QString& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int DefButton, int HelpCtx)
{
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->MessageDLGDefButton(CenterOver, Msg, AType, AButtons, DefButton, HelpCtx);
    LogUnanswered(AType, Msg);
    return mrNone;
}

TModalResult MessageDLGCenter(QObject* CenterOver, const QString& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                              int HelpCtx, TMsgDlgBtn ADefaultBtn)
{
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->MessageDLGDefaultBtn(CenterOver, Msg, AType, AButtons, HelpCtx, ADefaultBtn);
    LogUnanswered(AType, Msg);
    return mrNone;
}

int FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList& AButtonCaptions,
                          int ADefaultIdx, int ACancelIdx)
{
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        return prompter->FeedBackMessageDialog(AMsg, ADlgType, AButtonCaptions, ADefaultIdx, ACancelIdx);
    LogUnanswered(ADlgType, AMsg);
    return mrNone - 1;
}

QString DeleteMessageText(const QString& AObjectName, const TDeleteInfo& ADeleteInfo)
{
    const QString spent = QTime(0, 0).addMSecs(int(ADeleteInfo.TimeSpentMSec)).toString(QStringLiteral("hh:mm:ss.zzz"));
    return QString::number(ADeleteInfo.Deleted) + QLatin1Char(' ') + AObjectName +
           QCoreApplication::translate("TDialog", " was deleted with a total of %s rows affected. Time spent ")
               .replace(QLatin1String("%s"), QString::number(ADeleteInfo.TotalRowsAffected)) +
           spent + QLatin1Char('.');
}

void ShowDeleteMessage(const QString& AObjectName, const TDeleteInfo& ADeleteInfo)
{
    MessageDLGCenter(DeleteMessageText(AObjectName, ADeleteInfo));
}

void SetLastDialogToBack()
{
    if (TDialogPrompter* prompter = CurrentPrompter.Get())
        prompter->SetLastDialogToBack();
}

} // namespace TDialog

} // namespace vendrix
