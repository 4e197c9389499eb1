#pragma once
// A message-box prompter for the folio window tests that answers from a script
// and records what it was asked, and whether a unit of work of this thread was
// open while it waited. It lives apart from the tests: the dialog header cannot
// be read beside the folio till's fixture.

#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

class TScriptedPrompts {
public:
    // The answers a user gives (the modal results of the dialog header).
    enum TAnswer { saNone = 0, saOk = 1, saCancel = 2, saYes = 6, saNo = 7 };
    TScriptedPrompts();
    ~TScriptedPrompts();
    // The next answers, in order; when none is left the prompt is answered OK.
    QList<int> Answers;
    QStringList Messages;
    // The default button the prompt named (a modal result).
    QList<int> Defaults;
    // Prompts shown while this thread had a transaction open.
    int InsideTransaction = 0;
};

} // namespace vendrix
