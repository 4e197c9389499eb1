#pragma once
// A message-box prompter for tests that answers questions from a script: every
// box is recorded; a question (a box offering Yes, or Ignore when IgnoreAsks)
// takes the next scripted answer, and when none is left, Unscripted if it
// offers Yes, else OK. Other boxes are answered OK.

#include "core/Dialog.h"

#include <QList>
#include <QStringList>

namespace vendrix {

class TScriptedPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons AButtons, int) override
    {
        Messages << AMsg;
        const bool question = AButtons.Contains(mbYes) || (IgnoreAsks && AButtons.Contains(mbIgnore));
        if (!question)
            return mrOk;
        if (!Answers.isEmpty())
            return Answers.takeFirst();
        return AButtons.Contains(mbYes) ? Unscripted : int(mrOk);
    }
    QStringList Messages;
    QList<int> Answers;
    int Unscripted = mrYes;
    bool IgnoreAsks = false;
};

} // namespace vendrix
