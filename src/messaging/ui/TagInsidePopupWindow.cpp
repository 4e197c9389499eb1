/*
 * Lists the tags of an SMS template dialog and hands the picked one back by its unique ID. Popup
 * notes the dialog and the window active before it, then fills and shows the list; a double click
 * or a filtered key press ends it through Choose or CloseUp. The window is only hidden, so it can
 * be popped up again.
 */
#include "messaging/ui/TagInsidePopupWindow.h"

#include "messaging/SMSTags.h"
#include "messaging/ui/SMSTemplateDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vendrix {

TTagInsidePopupWindow::TTagInsidePopupWindow(QWidget* AOwner)
    : QWidget(AOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TagInsidePopupWindow"));
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(List);
    connect(List, &QListWidget::itemDoubleClicked, this, &TTagInsidePopupWindow::Choose);
    resize(200, 240);
    Retranslate();
}

void TTagInsidePopupWindow::Retranslate()
{
    // Not shown on the borderless window, but what the window is called.
    setWindowTitle(QCoreApplication::translate("vendrix::TSMSTemplateDialog", "Tags"));
}

void TTagInsidePopupWindow::Popup(TSMSTemplateDialog* ATemplateDialog, const QPoint& AScreenPos)
{
    FDialog = ATemplateDialog;
    // Read before this window is activated, or CloseUp would return to the pop-up itself.
    FPreviousActive = QApplication::activeWindow();
    move(AScreenPos);
    Fill(ATemplateDialog ? ATemplateDialog->Tags() : nullptr);
    show();
    activateWindow();
    List->setFocus();
}

void TTagInsidePopupWindow::Fill(const TCustomSMSTags* ATags)
{
    List->clear();
    int widest = 50;
    const QFontMetrics metrics(List->font());
    for (int i = 0; ATags && i < ATags->Count(); ++i) {
        const TSMSTagItem& item = ATags->Items(i);
        // Description and tag go in with one arg call, so a %3 inside a description is not taken
        // for a place marker.
        const QString text = QStringLiteral("%1. %2 [%3]").arg(i + 1).arg(item.Description, item.Tag);
        auto* line = new QListWidgetItem(text, List);
        line->setData(Qt::UserRole, item.UniqueID);
        widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    List->setCurrentRow(0);
    // A widest line of 180 and a scroll bar of 16 give a width of 206; the text width counts as at
    // least 50.
    resize(widest + 10 + List->verticalScrollBar()->sizeHint().width(), height());
}

void TTagInsidePopupWindow::CloseUp()
{
    hide();
    if (FPreviousActive)
        FPreviousActive->activateWindow();
}

void TTagInsidePopupWindow::Choose()
{
    QListWidgetItem* item = List->currentItem();
    TSMSTemplateDialog* dialog = FDialog;
    // Closing first gives activation back to the earlier window. An empty list has no current
    // item, so it closes without inserting.
    CloseUp();
    if (item && dialog)
        dialog->InsertTagById(item->data(Qt::UserRole).toInt());
}

bool TTagInsidePopupWindow::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == List && AEvent->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(AEvent)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose();
            return true;
        case Qt::Key_Escape:
            CloseUp();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

bool TTagInsidePopupWindow::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
    // Here the user went elsewhere, so the earlier window is not activated as in CloseUp; after
    // CloseUp the window is already hidden and this does nothing.
    if (AEvent->type() == QEvent::WindowDeactivate && isVisible())
        hide();
    return QWidget::event(AEvent);
}

} // namespace vendrix
