#pragma once
// A message-box prompter for tests: records each message and its type and answers OK.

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
        return mrOk;
    }
    QStringList Messages;
    QList<TMsgDlgType> Types;
};

} // namespace vendrix
