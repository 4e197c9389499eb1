/*
 * Shows the program's message boxes and turns the button clicked into a result. The dialog methods
 * share one path: CanShow refuses where no box can appear, Build makes the box, exec blocks in a
 * nested event loop, and the answer is read from a property on the clicked button. The MessageDLG
 * variants also centre the box through its Place callback as it is shown; they differ in how the
 * default button is chosen and when the mouse is released.
 */
#include "forms/WidgetDialogPrompter.h"

#include "core/Log.h"
#include "forms/TForm.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <functional>
#include <memory>

namespace vendrix {

namespace {

// A message box that places itself once its size is known.
class TMessageDialog : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    std::function<void(TMessageDialog*)> Place;

protected:
    void showEvent(QShowEvent* AEvent) override
    {
        QMessageBox::showEvent(AEvent);
        if (Place)
            Place(this);
    }
};

// The cast gives null for a console application or before any application exists; the text then
// goes to the log instead of being lost, and callers return before building a box.
bool CanShow(TMsgDlgType AType, const QString& AMsg)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread())
        return true;
    Log().Add(AType == mtError ? letError : AType == mtWarning ? letWarning : letInfo,
              QStringLiteral("TDialog.MessageDLGCenter"),
              QStringLiteral("Not shown (no window on this thread): ") + AMsg);
    return false;
}

QMessageBox::Icon IconOf(TMsgDlgType AType)
{
    switch (AType) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

struct TButtonKind {
    TMsgDlgBtn Btn;
    QMessageBox::StandardButton Standard;
    TModalResult Result;
};

// The order here is the order in which Build adds the buttons. mbAll has no counterpart among Qt's
// standard buttons, so NoButton marks it and Build gives it a caption of its own.
constexpr TButtonKind ButtonKinds[] = {
    {mbYes, QMessageBox::Yes, mrYes},         {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},            {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},   {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbAll, QMessageBox::NoButton, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll}, {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbHelp, QMessageBox::Help, mrHelp},      {mbClose, QMessageBox::Close, mrClose},
};

// The default argument -1 matches no entry of the table, so callers that leave it out get no
// default button from here.
std::unique_ptr<TMessageDialog> Build(const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int AHelpCtx,
                                      TMsgDlgBtn ADefaultBtn = TMsgDlgBtn(-1))
{
    auto box = std::make_unique<TMessageDialog>(IconOf(AType), TWidgetDialogPrompter::TypeCaption(AType), AMsg,
                                                QMessageBox::NoButton);
    box->setProperty("HelpContext", AHelpCtx);
    for (const TButtonKind& kind : ButtonKinds) {
        if (!AButtons.Contains(kind.Btn))
            continue;
        QPushButton* button = kind.Standard != QMessageBox::NoButton
                                  ? box->addButton(kind.Standard)
                                  : box->addButton(QCoreApplication::translate("TDialog", "&All"),
                                                   QMessageBox::AcceptRole);
        button->setProperty(TWidgetDialogPrompter::ModalResultProperty, int(kind.Result));
        if (kind.Btn == ADefaultBtn)
            box->setDefaultButton(button);
    }
    return box;
}

// When Escape or the title bar closes a box that has an escape button, Qt reports that button as
// clicked, so its own result is returned and the mrCancel fallback is not used.
int ResultOf(const QMessageBox& ABox)
{
    // Closed without a button (title bar, Escape without a cancel button).
    const QAbstractButton* clicked = ABox.clickedButton();
    return clicked ? clicked->property(TWidgetDialogPrompter::ModalResultProperty).toInt() : int(mrCancel);
}

QWidget* Reference(QObject* ACenterOver)
{
    if (auto* form = qobject_cast<QWidget*>(ACenterOver))
        return form;
    return TTForm::MainWindow();
}

// Releases a mouse press that opened the box, so it does not stay pending there.
void ReleaseMouse(QObject* ATarget)
{
    QWidget* widget = qobject_cast<QWidget*>(ATarget);
    if (!widget)
        return;
    // Position (0, 0) is the widget's own corner, given in both local and global terms. sendEvent
    // delivers at once, so the event may live on the stack.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), widget->mapToGlobal(QPointF(0, 0)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

bool IsPlacedInside(QObject* ACenterOver)
{
    auto* form = qobject_cast<QWidget*>(ACenterOver);
    return form && (TTForm::IsMDIForm(form) || !form->isWindow());
}

} // namespace

QString TWidgetDialogPrompter::TypeCaption(TMsgDlgType AType)
{
    switch (AType) {
    case mtWarning: return QCoreApplication::translate("TDialog", "Warning");
    case mtError: return QCoreApplication::translate("TDialog", "Error");
    case mtInformation: return QCoreApplication::translate("TDialog", "Information");
    case mtConfirmation: return QCoreApplication::translate("TDialog", "Confirm");
    case mtCustom: break;
    }
    return QGuiApplication::applicationDisplayName();
}

// Wears the asking form's caption instead of the type's. The inner block destroys the box before
// the mouse release is sent, and that release goes only to document windows and embedded widgets.
int TWidgetDialogPrompter::MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                      TMsgDlgButtons AButtons, int AHelpCtx)
{
    if (!CanShow(AType, AMsg))
        return mrNone;
    int result = mrNone;
    {
        auto box = Build(AMsg, AType, AButtons, AHelpCtx);
        if (QWidget* reference = Reference(ACenterOver)) {
            box->setWindowTitle(reference->windowTitle());
            // exec runs an event loop in which the form may be deleted; the QPointer then turns
            // null instead of dangling.
            box->Place = [reference = QPointer<QWidget>(reference)](TMessageDialog* dialog) {
                TTForm::CenterOverParent(reference, dialog);
            };
        }
        box->exec();
        result = ResultOf(*box);
    }
    if (IsPlacedInside(ACenterOver))
        ReleaseMouse(ACenterOver);
    return result;
}

int TWidgetDialogPrompter::MessageDLGDefButton(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                               TMsgDlgButtons AButtons, int ADefButton, int AHelpCtx)
{
    if (!CanShow(AType, AMsg))
        return mrNone;
    // An override cursor set by the caller, such as a wait cursor, would otherwise stay over the
    // box. Override cursors stack, so this one is taken off once on the normal path or once when
    // an exception passes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    int result = mrNone;
    try {
        auto box = Build(AMsg, AType, AButtons, AHelpCtx);
        for (QAbstractButton* b : box->buttons()) {
            auto* button = qobject_cast<QPushButton*>(b);
            if (!button)
                continue;
            // ADefButton is a modal result, not a TMsgDlgBtn: passing mrNo with Yes and No buttons
            // makes No the default.
            const bool isDefault = button->property(ModalResultProperty).toInt() == ADefButton;
            // Without a matching button no button is default at all.
            button->setAutoDefault(false);
            button->setDefault(isDefault);
            if (isDefault)
                box->setDefaultButton(button);
        }
        if (QWidget* reference = Reference(ACenterOver))
            box->Place = [reference = QPointer<QWidget>(reference)](TMessageDialog* dialog) {
                TTForm::CenterOverParent(reference, dialog);
                if (QPushButton* button = dialog->defaultButton())
                    button->setFocus();
            };
        box->exec();
        result = ResultOf(*box);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    if (ACenterOver)
        ReleaseMouse(ACenterOver);
    QApplication::restoreOverrideCursor();
    return result;
}

// Here the default is named by its button kind and set inside Build, not by modal result.
TModalResult TWidgetDialogPrompter::MessageDLGDefaultBtn(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType,
                                                         TMsgDlgButtons AButtons, int AHelpCtx, TMsgDlgBtn ADefaultBtn)
{
    if (!CanShow(AType, AMsg))
        return mrNone;
    int result = mrNone;
    {
        auto box = Build(AMsg, AType, AButtons, AHelpCtx, ADefaultBtn);
        if (QWidget* reference = Reference(ACenterOver))
            box->Place = [reference = QPointer<QWidget>(reference)](TMessageDialog* dialog) {
                TTForm::CenterOverParent(reference, dialog);
            };
        box->exec();
        result = ResultOf(*box);
    }
    if (ACenterOver)
        ReleaseMouse(ACenterOver);
    return TModalResult(result);
}

// Answers with the index of the caption clicked. The buttons hold index + 1, so the third caption
// stores 3 and returns 2, while a close without a button gives mrNone - 1.
int TWidgetDialogPrompter::FeedBackMessageDialog(const QString& AMsg, TMsgDlgType ADlgType,
                                                 const QStringList& AButtonCaptions, int ADefaultIdx, int ACancelIdx)
{
    if (!CanShow(ADlgType, AMsg))
        return mrNone - 1;
    auto box = Build(AMsg, ADlgType, {}, 0);
    QPushButton* cancel = nullptr;
    for (int i = 0; i < AButtonCaptions.size(); ++i) {
        auto* button = new QPushButton(AButtonCaptions[i]);
        button->setMinimumWidth(TTForm::GetTextWidth(QStringLiteral("X1") + AButtonCaptions[i] + QStringLiteral("X1"),
                                                     box->font()));
        button->setProperty(ModalResultProperty, i + 1);
        button->setAutoDefault(false);
        // ActionRole tells Qt nothing about which button rejects, so the escape button is set
        // explicitly below. The box takes ownership of the button.
        box->addButton(button, QMessageBox::ActionRole);
        if (i == ADefaultIdx)
            box->setDefaultButton(button);
        if (i == ACancelIdx)
            cancel = button;
    }
    // Escape and the title bar's close both answer with the cancel button.
    if (cancel)
        box->setEscapeButton(cancel);
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    return clicked ? clicked->property(ModalResultProperty).toInt() - 1 : mrNone - 1;
}

// Considers the active modal widget first, then the active window. The main window and windows
// without the stay-on-top flag are left alone.
void TWidgetDialogPrompter::SetLastDialogToBack()
{
    QWidget* popup = QApplication::activeModalWidget();
    if (!popup)
        popup = QApplication::activeWindow();
    if (!popup || popup == TTForm::MainWindow() || !(popup->windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    // Changing a window flag hides the window in Qt, so its visibility is read beforehand and
    // restored afterwards; a hidden dialog stays hidden.
    const bool shown = popup->isVisible();
    popup->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (shown)
        popup->show();
}

} // namespace vendrix
