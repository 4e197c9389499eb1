#pragma once
// The tag pop-up of the SMS template dialog: a borderless list of the tags below
// the text cursor; a double click or Enter puts the chosen tag into the dialog's
// text, Escape or leaving it closes it.

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QListWidget;

namespace vendrix {

class TCustomSMSTags;
class TSMSTemplateDialog;

class TTagInsidePopupWindow : public QWidget {
    Q_OBJECT
public:
    explicit TTagInsidePopupWindow(QWidget* AOwner = nullptr);

    // Fills the list with the dialog's tags, the first chosen, and shows it at
    // AScreenPos.
    void Popup(TSMSTemplateDialog* ATemplateDialog, const QPoint& AScreenPos);
    void CloseUp();
    // The list's lines: "1. Description [Tag]" per tag, the first chosen.
    void Fill(const TCustomSMSTags* ATags);
    // The chosen tag into the dialog's text, and closes.
    void Choose();

    QListWidget* List = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void Retranslate();

    QPointer<TSMSTemplateDialog> FDialog;
    QPointer<QWidget> FPreviousActive;
};

} // namespace vendrix
