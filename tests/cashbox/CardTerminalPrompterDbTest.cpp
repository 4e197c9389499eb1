// The answering prompter of the card terminal tests (see AnsweringPrompter.h).

#include "AnsweringPrompter.h"
#include "core/Dialog.h"

namespace vendrix {

namespace {

class TPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString&, TMsgDlgType, TMsgDlgButtons, int) override
    {
        ++Questions;
        return Answer;
    }
    int Questions = 0;
    int Answer = mrYes;
};

// One instance serves the whole process, so the pointer given to TDialog stays valid after Install
// returns.
TPrompter& Prompter()
{
    static TPrompter prompter;
    return prompter;
}

} // namespace

void TAnsweringPrompter::Install(int AModalResult)
{
    // The count restarts with each Install, so a test sees only its own questions. Remove leaves
    // the count as it is.
    Prompter().Questions = 0;
    Prompter().Answer = AModalResult;
    TDialog::SetPrompter(&Prompter());
}

void TAnsweringPrompter::Remove()
{
    TDialog::SetPrompter(nullptr);
}

int TAnsweringPrompter::Questions()
{
    return Prompter().Questions;
}

} // namespace vendrix
