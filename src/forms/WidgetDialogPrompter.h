#pragma once
// The message boxes of the running program behind TDialog::MessageDLGCenter:
// standard Qt message boxes centred over the asking form (or the main window) with
// that form's caption, shown modally. A box is shown only on the GUI thread of a
// widget application; asked from anywhere else it is logged and answers mrNone.

#include "core/Dialog.h"

class QMessageBox;
class QWidget;

namespace vendrix {

class TWidgetDialogPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                   int AHelpCtx) override;
    int MessageDLGDefButton(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                            int ADefButton, int AHelpCtx) override;
    TModalResult MessageDLGDefaultBtn(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                      TMsgDlgButtons AButtons, int AHelpCtx, TMsgDlgBtn ADefaultBtn) override;
    int FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType, const QStringList& AButtonCaptions,
                              int ADefaultIdx, int ACancelIdx) override;
    void SetLastDialogToBack() override;

    // The standard title of a box of that type.
    static QString TypeCaption(TMsgDlgType AType);
    // The property of each button that holds its modal result.
    static constexpr const char* ModalResultProperty = "ModalResult";
};

} // namespace vendrix
