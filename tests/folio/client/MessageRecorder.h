#pragma once
// Records the messages shown through TDialog and answers them. Kept apart from
// core/Dialog.h, whose TDeleteInfo the folio tests' customer headers also name.

#include <QStringList>
#include <memory>

namespace vendrix {

class TMessageRecorder {
public:
    // Installs itself as the prompter until it goes.
    TMessageRecorder();
    ~TMessageRecorder();
    QStringList Messages;
    // The modal result every box answers with (mrOk).
    int Answer = 1;
    // Answers taken one per box, in order, before Answer is used.
    QList<int> Answers;

private:
    class TPrompter;
    std::unique_ptr<TPrompter> FPrompter;
};

} // namespace vendrix
