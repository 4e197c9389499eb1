#pragma once
// Answers the questions of TDialog in a test: each message is kept, and the answers
// given in order (mrNone once they run out).

#include "core/Dialog.h"

#include <QStringList>
#include <deque>

namespace vendrix {

class TScriptedPrompter : public TDialogPrompter {
public:
    TScriptedPrompter() { TDialog::SetPrompter(this); }
    ~TScriptedPrompter() override { TDialog::SetPrompter(nullptr); }

    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        Types.push_back(AType);
        if (Answers.empty())
            return mrNone;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<int> Answers;
    QStringList Messages;
    std::vector<TMsgDlgType> Types;
};

} // namespace vendrix
