// The main window's folio client controller: its keys and its idle step.

#include "cashbox/cards/KeyboardReader.h"
#include "core/ClassNameKey.h"
#include "folio/client/FolioCX.h"
#include "folio/client/FolioClientHost.h"
#include "folio/controller/FolioXX.h"
#include "shell/mainwindow/MainForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace vendrix {

namespace {

// Often enough that a closed folio window's follow-up seems immediate.
constexpr int kFolioIdleIntervalMs = 250;

// Hands every key typed in the window to the folio client controller's barcode
// buffer, also the keys a control inside a folio window takes (a scanner types
// into whatever has the focus): the folio window a key is typed in is its
// sender, else the main window. The keys that move the focus or press a button
// are no part of a code and are not handed on. The key goes on as before, except
// the Enter that completes a code. A key a control ignored travels on to its
// parents as the same event; it is counted once.
bool IsTextField(const QWidget* AWidget)
{
    if (qobject_cast<const QLineEdit*>(AWidget) || qobject_cast<const QTextEdit*>(AWidget)
        || qobject_cast<const QPlainTextEdit*>(AWidget) || qobject_cast<const QAbstractSpinBox*>(AWidget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(AWidget);
    return combo && combo->isEditable();
}

class TFolioKeyFilter : public QObject {
public:
    TFolioKeyFilter(std::weak_ptr<TFolioCX> AClient, TMainForm* AForm)
        : QObject(AForm), FClient(std::move(AClient)), FForm(AForm)
    {
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::KeyRelease)
            FLastEvent = nullptr;
        if (AEvent->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(AWatched);
        if (!widget || widget->window() != FForm || (widget != FForm && !FForm->isAncestorOf(widget)))
            return false;
        if (AEvent == FLastEvent && FLastWatched && widget->isAncestorOf(FLastWatched))
            return false;
        FLastEvent = AEvent;
        FLastWatched = widget;
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        const QChar typed = TBarcodeReader::CodeChar(*key, qobject_cast<QAbstractButton*>(widget) != nullptr);
        const std::shared_ptr<TFolioCX> client = FClient.lock();
        if (!client || typed.isNull())
            return false;
        QObject* sender = FForm;
        for (QMdiSubWindow* sub : FForm->MdiArea()->subWindowList())
            if (sub->widget() && (sub->widget() == widget || sub->widget()->isAncestorOf(widget)))
                sender = sub->widget();
        // What a person types into a text field of another window (a name in the
        // reservation search over a sale) is that field's, never a code.
        if (IsTextField(widget) && !client->Host().FolioXXOf(sender))
            return false;
        // The Enter that ends a scanned code is the scanner's: it presses no button.
        const bool enter = typed == QChar(u'\r');
        return client->FolioFormKeyPress(sender, typed) && enter;
    }

private:
    std::weak_ptr<TFolioCX> FClient;
    TMainForm* FForm;
    const QEvent* FLastEvent = nullptr;
    QPointer<QWidget> FLastWatched;
};

} // namespace

std::shared_ptr<TFolioCX> TMainForm::MakeFolioClient()
{
    auto client = std::make_shared<TFolioCX>(this);
    // A complete code from the scanner posts the ware it names; one scanned
    // before any folio window is open starts the sale it belongs to.
    client->OnBarCodeRead = [this, folios = std::weak_ptr<TFolioCX>(client)](QObject* window, const QString& code) {
        QObject* target = window == this ? FolioForScan() : window;
        if (!target)
            return;
        if (TFolioXX* controller = FolioCX().Host().FolioXXOf(target))
            controller->Multiple = aliFolioMultiply->isChecked();
        if (const std::shared_ptr<TFolioCX> folio = folios.lock())
            folio->DoBarcodeRead(target, code);
        GiveScannerTheFolio(target);
    };
    auto* idle = new QTimer(this);
    idle->setInterval(kFolioIdleIntervalMs);
    connect(idle, &QTimer::timeout, this, &TMainForm::FolioClientIdleUpdate);
    idle->start();
    return client;
}

void TMainForm::ListenForScanner()
{
    // The application's filters run last installed first: this one sees a key
    // before the sale screen's keys press a focused button with it.
    qApp->installEventFilter(new TFolioKeyFilter(FFolioCX, this));
}

void TMainForm::FolioClientIdleUpdate()
{
    if (FFolioCX)
        FFolioCX->MainWindowIdleUpdate(ClassNameKey(metaObject()));
}

} // namespace vendrix
