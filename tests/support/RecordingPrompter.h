#pragma once
// A message-box prompter for tests: records each message and its type and answers
// with the next of Answers, OK when none is left.

#include "core/Dialog.h"

#include <QList>
#include <QStringList>

namespace vendrix {

class TRecordingPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        Types << AType;
        return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
    }
    QStringList Messages;
    QList<TMsgDlgType> Types;
    QList<int> Answers;
};

} // namespace vendrix
