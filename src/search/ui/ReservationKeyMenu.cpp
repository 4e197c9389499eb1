/*
 * Builds a popup menu of key and pay TV actions, passes each pick to the handlers given at
 * construction and shows or hides the entries by key system. The owner widget owns both this
 * object and the menu.
 */
#include "search/ui/ReservationKeyMenu.h"

#include "data/framework/BaseNativeComponent.h"
#include "data/framework/RoomInterfaces.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>

namespace vendrix {

// ARemoveCaption is kept as a pointer and read again by each Retranslate, so the text must outlive
// the menu, as a literal does.
TReservationKeyMenu::TReservationKeyMenu(QWidget* AOwner, const char* ARemoveCaption, THandlers AHandlers)
    : QObject(AOwner), FRemoveCaption(ARemoveCaption), FMenu(new QMenu(AOwner))
{
    FMenu->setObjectName(QStringLiteral("pmKeyPTV"));
    FNewKey = FMenu->addAction(QString());
    FNewKey->setObjectName(QStringLiteral("Newkey1"));
    FCopyKey = FMenu->addAction(QString());
    FCopyKey->setObjectName(QStringLiteral("Copyofkey1"));
    FPayTV = FMenu->addAction(QString());
    FPayTV->setObjectName(QStringLiteral("NewPayTVmessage1"));
    FRemoveKey = FMenu->addAction(QString());
    FRemoveKey->setObjectName(QStringLiteral("RemoveKey1"));
    // The actions were added without text and get their captions here.
    Retranslate();
    FPayTV->setVisible(RoomInterfaces().PayTVMessagePossible());
    connect(FNewKey, &QAction::triggered, this, [make = AHandlers.MakeKey] { make(0); });
    connect(FCopyKey, &QAction::triggered, this, [make = AHandlers.MakeKey] { make(1); });
    connect(FPayTV, &QAction::triggered, this, AHandlers.PayTVMessage);
    connect(FRemoveKey, &QAction::triggered, this, AHandlers.RemoveKey);
}

void TReservationKeyMenu::AttachTo(QAbstractItemView* AView)
{
    AView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is in the viewport's coordinates; mapping it from the view itself would
    // shift the menu by the headers.
    connect(AView, &QWidget::customContextMenuRequested, this,
            [this, AView](const QPoint& APoint) { FMenu->popup(AView->viewport()->mapToGlobal(APoint)); });
}

void TReservationKeyMenu::ShowFor(int AKeySystem)
{
    // Key system 1 makes its keys elsewhere: its Roger cards can only be removed.
    FNewKey->setVisible(KeyCardLibraryInstalled() && AKeySystem != 1);
    // An action's isVisible is its own flag, true even while the menu is closed, so the copy entry
    // follows the new key entry.
    FCopyKey->setVisible(FNewKey->isVisible());
    FPayTV->setVisible(RoomInterfaces().PayTVMessagePossible());
    FRemoveKey->setVisible(AKeySystem == 1);
}

void TReservationKeyMenu::Retranslate()
{
    FNewKey->setText(tr("&New key"));
    FCopyKey->setText(tr("&Copy of current key"));
    FPayTV->setText(tr("&PayTV messages"));
    FRemoveKey->setText(tr(FRemoveCaption));
}

} // namespace vendrix
