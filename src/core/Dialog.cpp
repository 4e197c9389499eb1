#include "core/Dialog.h"

#include "core/Log.h"

#include <atomic>

namespace {
std::atomic<TDialogPrompter*> CurrentPrompter{nullptr};
}

TDialogPrompter::~TDialogPrompter() = default;

namespace TDialog {

void SetPrompter(TDialogPrompter* APrompter)
{
    CurrentPrompter.store(APrompter);
}

TDialogPrompter* Prompter()
{
    return CurrentPrompter.load();
}

void MessageDLGCenter(const QString& Msg)
{
    MessageDLGCenter(nullptr, Msg, mtInformation, {mbOK});
}

int MessageDLGCenter(QObject* CenterOver, const QString& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                     int HelpCtx)
{
    if (TDialogPrompter* prompter = CurrentPrompter.load())
        return prompter->MessageDLG(CenterOver, Msg, AType, AButtons, HelpCtx);
    Log().Add(AType == mtError ? letError : AType == mtWarning ? letWarning : letInfo,
              QStringLiteral("TDialog.MessageDLGCenter"), Msg);
    return mrNone;
}

} // namespace TDialog
