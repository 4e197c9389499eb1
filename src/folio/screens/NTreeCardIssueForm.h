#pragma once
// "Issue N-Tree Card": the card or wristband a ticket ware of a folio is loaded
// on. The folio's window host fills the folio, the ware and the article, shows
// the form modally and reads back the card id: the card string the card reader
// (or a clipboard reader) delivered while a user is signed in, empty when the
// user cancelled. A read closes the form with OK a second later.

#include "forms/FormChild.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

class QLabel;
class QTimer;

namespace vendrix {

class TNTreeCardIssueForm : public TFormChild, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TNTreeCardIssueForm(QWidget* AOwner = nullptr);
    ~TNTreeCardIssueForm() override;
    QString ClassName() const override { return QStringLiteral("TNTreeCardIssueForm"); }

    int FolioNumber() const { return FFolioNumber; }
    void SetFolioNumber(int AValue);
    QString WareText() const;
    void SetWareText(const QString& AValue);
    QString ArticleId() const;
    void SetArticleId(const QString& AValue);
    QString CardId() const;

    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    QLabel* lblFolioNumber;
    QLabel* lblWare;
    QLabel* lblArticleId;
    QLabel* lblCardId;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    void Subscribe(bool AValue);

    int FFolioNumber = 0;
    bool FSubscribed = false;
    bool FClipboardWasActive = false;
    QTimer* FCloseTimer;
    TCardReadCursor FCursor;
};

} // namespace vendrix
