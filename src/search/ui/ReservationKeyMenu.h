#pragma once
// The key menu of a reservation grid's row: a new key, a copy of the current
// key, the PayTV messages and the removal of the Roger keys. Which entries show
// follows the key system of the row's hotel.

#include <QObject>
#include <functional>

class QAbstractItemView;
class QAction;
class QMenu;
class QWidget;

namespace vendrix {

class TReservationKeyMenu : public QObject {
    Q_OBJECT
public:
    struct THandlers {
        // A new key (0) or a copy of the current key (1).
        std::function<void(int)> MakeKey;
        std::function<void()> PayTVMessage;
        std::function<void()> RemoveKey;
    };

    // ARemoveCaption is the removal's text, marked with QT_TRANSLATE_NOOP in this
    // class's context.
    TReservationKeyMenu(QWidget* AOwner, const char* ARemoveCaption, THandlers AHandlers);

    // The menu pops up over AView's rows on a right-click.
    void AttachTo(QAbstractItemView* AView);
    // The entries of the hotel's key system.
    void ShowFor(int AKeySystem);
    // The captions in the current language.
    void Retranslate();

    QMenu* Menu() const { return FMenu; }
    QAction* NewKey() const { return FNewKey; }
    QAction* CopyKey() const { return FCopyKey; }
    QAction* PayTV() const { return FPayTV; }
    QAction* RemoveKey() const { return FRemoveKey; }

private:
    const char* FRemoveCaption;
    QMenu* FMenu;
    QAction* FNewKey;
    QAction* FCopyKey;
    QAction* FPayTV;
    QAction* FRemoveKey;
};

} // namespace vendrix
