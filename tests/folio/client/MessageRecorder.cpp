/*
 * Routes TDialog message boxes into a list of texts with scripted answers, through a nested
 * prompter installed for the recorder's lifetime.
 */
#include "MessageRecorder.h"

#include "core/Dialog.h"

namespace vendrix {

class TMessageRecorder::TPrompter : public TDialogPrompter {
public:
    explicit TPrompter(TMessageRecorder& AOwner) : FOwner(AOwner) {}
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        FOwner.Messages << AMsg;
        return FOwner.Answers.isEmpty() ? FOwner.Answer : FOwner.Answers.takeFirst();
    }

private:
    TMessageRecorder& FOwner;
};

TMessageRecorder::TMessageRecorder() : FPrompter(std::make_unique<TPrompter>(*this))
{
    TDialog::SetPrompter(FPrompter.get());
}

TMessageRecorder::~TMessageRecorder()
{
    // Runs before FPrompter is destroyed, so TDialog is not left holding a dead pointer.
    TDialog::SetPrompter(nullptr);
}

} // namespace vendrix
