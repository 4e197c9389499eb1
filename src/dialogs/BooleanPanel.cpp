#include "dialogs/BooleanPanel.h"

#include "core/ClassNameKey.h"
#include "core/OrvantaException.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"

#include <QButtonGroup>
#include <QToolButton>

namespace vendrix {

TBooleanPanel::TBooleanPanel(QWidget* AParent) : QFrame(AParent)
{
    setFrameShape(QFrame::NoFrame);
    resize(131, 21);
    auto* group = new QButtonGroup(this);
    auto make = [&](const char* name, const QString& text, int left) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setCheckable(true);
        button->setGeometry(left, 0, 45, 22);
        group->addButton(button);
        return button;
    };
    sbAnd = make("sbAnd", QStringLiteral("AND"), 0);
    sbOr = make("sbOr", QStringLiteral("OR"), 44);
    sbNot = make("sbNot", QStringLiteral("NOT"), 88);
    sbOr->setChecked(true);
    for (QToolButton* button : {sbAnd, sbOr, sbNot})
        connect(button, &QToolButton::clicked, this, [this] {
            if (FOnChange)
                FOnChange(this);
        });
}

TBooleanFunction TBooleanPanel::BooleanFunction() const
{
    if (isHidden())
        return bfOR;
    if (sbAnd->isChecked())
        return bfAND;
    if (sbOr->isChecked())
        return bfOR;
    if (sbNot->isChecked())
        return bfNOT;
    throw EOrvantaException(ClassNameKey(metaObject()), QStringLiteral("GetBooleanFunction"),
                            QStringLiteral("No button down!?"));
}

void TBooleanPanel::SetBooleanFunction(TBooleanFunction AValue)
{
    switch (AValue) {
    case bfAND: sbAnd->setChecked(true); return;
    case bfOR: sbOr->setChecked(true); return;
    case bfNOT: sbNot->setChecked(true); return;
    }
    throw EOrvantaException(ClassNameKey(metaObject()), QStringLiteral("SetBooleanFunction"),
                            QStringLiteral("Specified boolean function value not supported!"));
}

bool TBooleanPanel::ShownFor(TUserGroup AGroup, int AHotelCount)
{
    return (AGroup == ugLumivert || AGroup == ugSupervisor || AGroup == ugPowerUser) && AHotelCount > 1;
}

void TBooleanPanel::SetOnChange(std::function<void(TBooleanPanel*)> AValue)
{
    if (GetLoginSMX()->SignedIn())
        setVisible(ShownFor(GetLoginSMX()->UserGroup(), int(THotelSMX::Hotels().size())));
    FOnChange = std::move(AValue);
}

} // namespace vendrix
