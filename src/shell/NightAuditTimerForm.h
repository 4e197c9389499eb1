#pragma once
// The count-down shown while night audit (or a web update) runs: the user has
// Seconds to save work; the button closes the form early and says how many
// warnings are left; when the time is up the program ends, its log written out
// first. The main window shows it at each night-audit notice and counts the
// warnings down. Shown with ShowModal; the button ends it with mrOk.

#include "core/SystemCL.h"
#include "forms/FormOrvanta.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace vendrix {

class TNightAuditTimerForm : public TFormOrvanta {
    Q_OBJECT
public:
    // Seconds starts at 30; the form counts once shown.
    explicit TNightAuditTimerForm(QWidget* AParent = nullptr);

    int Seconds() const { return FSeconds; }
    // Writes the seconds into the button and, the first time (or at the show),
    // into the message.
    void SetSeconds(int AValue);
    // The module that shows the form: its caption colours.
    TProgramPart UsedBy() const { return FUsedBy; }
    void SetUsedBy(TProgramPart AValue);
    QString TheCaption() const;
    void SetTheCaption(const QString& AValue);
    QString MessageText() const;
    void SetMessageText(const QString& AValue);
    bool IconVisible() const;
    void SetIconVisible(bool AValue);

    // The warnings the user has left, process-wide; 3 at the start.
    static int WarningsLeft();
    static void SetWarningsLeft(int AValue);

    QPushButton* OkButton() const { return FOk; }
    QTimer* Timer() const { return FTimer; }

    // One second gone; at 0 the program ends.
    void TimerTimer();

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void ShowCount();
    void ApplySeconds();

    int FSeconds = 0;
    TProgramPart FUsedBy = ppAll;
    QFrame* FCaptionPanel = nullptr;
    QLabel* FCaption = nullptr;
    QLabel* FIcon = nullptr;
    QLabel* FMessage = nullptr;
    QPushButton* FOk = nullptr;
    QTimer* FTimer = nullptr;
};

} // namespace vendrix
