// The messages of the grid window's database cases, answered with OK. Kept in a
// file of its own: the dialogs' header and the customer queries' header (which
// the folio fixture reads) both name a clean-up report.

#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {
TRecordingPrompter& GridWindowPrompter()
{
    static TRecordingPrompter prompter;
    return prompter;
}
} // namespace

void AnswerGridWindowMessages(bool AValue)
{
    GridWindowPrompter().Messages.clear();
    TDialog::SetPrompter(AValue ? &GridWindowPrompter() : nullptr);
}

QStringList GridWindowMessages()
{
    return GridWindowPrompter().Messages;
}

} // namespace vendrix
