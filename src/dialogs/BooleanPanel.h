#pragma once
// Three push buttons "AND", "OR", "NOT" choosing how several selected search
// criteria combine. Only supervisors and power users of a chain with more than
// one hotel get to see it.

#include "session/LoginInfo.h"

#include <QFrame>
#include <functional>

class QToolButton;

namespace vendrix {

enum TBooleanFunction { bfAND, bfOR, bfNOT };

class TBooleanPanel : public QFrame {
    Q_OBJECT
public:
    explicit TBooleanPanel(QWidget* AParent = nullptr);

    // bfOR while the panel is hidden, else the button that is down; raises when
    // none is down.
    TBooleanFunction BooleanFunction() const;
    // Puts that button down; raises for any other value.
    void SetBooleanFunction(TBooleanFunction AValue);
    // With a user signed in, first shows the panel only to the groups that may
    // combine criteria in a chain; then every button's click raises the handler.
    void SetOnChange(std::function<void(TBooleanPanel*)> AValue);
    // Whether a user of that group sees the panel among that many hotels.
    static bool ShownFor(TUserGroup AGroup, int AHotelCount);

    QToolButton* sbAnd;
    QToolButton* sbOr;
    QToolButton* sbNot;

private:
    std::function<void(TBooleanPanel*)> FOnChange;
};

} // namespace vendrix
