#pragma once
// The gift tests' till for the windows, with the area's forms registered as the
// program registers them: a prompter that records every box and
// answers the questions from a list (OK for the rest), and pictures of a window for
// a person to look at.

#include "GiftFixture.h"

#include "core/Dialog.h"
#include "gift/ui/RegisterGiftForms.h"

#include <QDir>
#include <QWidget>

namespace vendrix {

class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int) override
    {
        Messages << AMsg;
        Types << AType;
        if ((AButtons.Contains(mbYes) || AButtons.Contains(mbCancel)) && !Answers.isEmpty())
            return Answers.takeFirst();
        return mrOk;
    }
    QStringList Messages;
    QList<TMsgDlgType> Types;
    // The answers to the questions, in turn.
    QList<int> Answers;
};

class TGiftUiTest : public TGiftTest {
protected:
    void SetUp() override
    {
        TGiftTest::SetUp();
        RegisterGiftForms();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TGiftTest::TearDown();
    }

    static void Keep(QWidget& AForm, const QString& AName)
    {
        const QString folder = QStringLiteral(GIFT_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }

    TAnsweringPrompter prompter;
};

} // namespace vendrix
