/*
 * Turns a mouse click or a key press into one call of BtnClick, which passes the choice on through
 * ButtonClick and closes the window. Tag links the methods: it starts at 1, BtnClick sets it to 0,
 * and closeEvent lets the window go only at 0. The message is held as a function, so that
 * changeEvent can make its text again.
 */
#include "receipts/ui/BillAprovalForm.h"

#include "core/Dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vendrix {

TBillAprovalForm::TBillAprovalForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("BillAprovalForm"));
    // A dialog border without the title bar's buttons: only a choice closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing deletes the form, so it has to be made with new, and no pointer to it may be used
    // after the choice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Confirm"));

    auto* layout = new QVBoxLayout(this);
    // The layout sets the window's size, so it follows the length of the message and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* messageRow = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
    image->setAlignment(Qt::AlignTop);
    messageRow->addWidget(image);
    FLabelMessage = new QLabel(tr("Message"), this);
    FLabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    FLabelMessage->setWordWrap(true);
    FLabelMessage->setMinimumWidth(280);
    messageRow->addWidget(FLabelMessage, 1);
    layout->addLayout(messageRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto button = [this, buttons](const QString& AName, const QString& ACaption) {
        auto* b = new QPushButton(ACaption, this);
        b->setObjectName(AName);
        connect(b, &QPushButton::clicked, this, [this, b] { BtnClick(b); });
        buttons->addWidget(b);
        return b;
    };
    FBtnYes = button(QStringLiteral("btnYes"), tr("&Yes"));
    FBtnNo = button(QStringLiteral("btnNo"), tr("&No"));
    FBtnExtra = button(QStringLiteral("btnExtra"), tr("&Extra"));
    FBtnYes->setDefault(true);
    layout->addLayout(buttons);
    FBtnYes->setFocus();
    if (AOwner) {
        // Centred over the form it asks for.
        adjustSize();
        const QWidget* over = AOwner->window();
        // adjustSize has to come first, because the size of a window not yet shown is not that of
        // its contents. With the owner's centre at (500, 400) and a form of 300 x 120, whose own
        // centre is (149, 59), the form goes to (351, 341).
        move(over->mapToGlobal(over->rect().center()) - rect().center());
    }
}

void TBillAprovalForm::SetMessage(std::function<QString()> AMessage)
{
    // An empty function leaves the text on the label as it was.
    FMessage = std::move(AMessage);
    if (FMessage)
        FLabelMessage->setText(FMessage());
}

void TBillAprovalForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange && FMessage)
        FLabelMessage->setText(FMessage());
}

void TBillAprovalForm::BtnClick(QPushButton* ASender)
{
    if (Tag == 0)
        return;
    // Cleared before the callback and close(): a second click while ButtonClick still runs ends at
    // the check above, and closeEvent would refuse the close if Tag were still 1.
    Tag = 0;
    if (ButtonClick)
        ButtonClick(ASender);
    close();
}

void TBillAprovalForm::closeEvent(QCloseEvent* AEvent)
{
    if (Tag != 0) {
        AEvent->ignore();
        TDialog::MessageDLGCenter(this, tr("Please make the choice first."), mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    TFormOrvanta::closeEvent(AEvent);
}

void TBillAprovalForm::keyPressEvent(QKeyEvent* AEvent)
{
    // Escape means closing the window, which waits for a choice.
    if (AEvent->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Enter presses the button that has the keyboard, else Yes, the window's
    // default: a window that is no dialog gets no default button from Qt.
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        QWidget* focused = focusWidget();
        BtnClick(focused == FBtnNo || focused == FBtnExtra ? static_cast<QPushButton*>(focused) : FBtnYes);
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

} // namespace vendrix
