/*
 * Puts a prompter behind TDialog that records each question in a TScriptedPrompts and answers from
 * its list, so that no message box waits for a user. The script's constructor installs the
 * prompter and its destructor removes it. One file-wide pointer holds it, so two scripts must not
 * be alive at once.
 */
#include "ScriptedPrompter.h"

#include "core/Dialog.h"
#include "data/StatePool.h"

namespace vendrix {

namespace {

// The header repeats the modal results as plain numbers; the build stops here if the two sets
// drift apart.
static_assert(int(TScriptedPrompts::saOk) == int(mrOk) && int(TScriptedPrompts::saCancel) == int(mrCancel)
              && int(TScriptedPrompts::saYes) == int(mrYes) && int(TScriptedPrompts::saNo) == int(mrNo));

class TScriptedPrompter : public TDialogPrompter {
public:
    explicit TScriptedPrompter(TScriptedPrompts& AScript) : FScript(AScript) {}
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                   int AHelpCtx) override
    {
        // Takes the same path with mrNone, so Messages and Defaults stay in step.
        return MessageDLGDefButton(ACenterOver, AMsg, AType, AButtons, mrNone, AHelpCtx);
    }
    int MessageDLGDefButton(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int ADefButton, int) override
    {
        FScript.Messages << AMsg;
        FScript.Defaults << ADefButton;
        if (TStateCollection* states = GetStateCollection(); states && states->ThreadWriterInTransaction())
            ++FScript.InsideTransaction;
        return FScript.Answers.isEmpty() ? mrOk : FScript.Answers.takeFirst();
    }

private:
    TScriptedPrompts& FScript;
};

TScriptedPrompter* Installed = nullptr;

} // namespace

TScriptedPrompts::TScriptedPrompts()
{
    Installed = new TScriptedPrompter(*this);
    TDialog::SetPrompter(Installed);
}

TScriptedPrompts::~TScriptedPrompts()
{
    // Unhooked before the delete, so TDialog never holds a dead pointer.
    TDialog::SetPrompter(nullptr);
    delete Installed;
    Installed = nullptr;
}

} // namespace vendrix
