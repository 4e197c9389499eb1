/*
 * Creates, refreshes and deletes the caption buttons, and looks up the default-settings user at
 * construction. A derived class sets FAllowUISetting first, then calls AddCaptionButtons, and
 * attaches the click handlers itself.
 */
#include "forms/UISettingBase.h"

#include "controls/ui/CaptionButton.h"
#include "uisettings/UISettingStore.h"

#include <QCoreApplication>

namespace vendrix {

TUISettingBase::TUISettingBase(QObject* AOwner, const QString& AReportName, TUISettingType AType, bool)
    : QObject(AOwner), FReportName(AReportName), FType(AType)
{
    LookUpDefaultUser();
}

TUISettingBase::~TUISettingBase()
{
    // The pointers are QPointers: a button already deleted with its form reads as null, and
    // deleting null does nothing.
    delete FLoad.data();
    delete FSave.data();
    delete FDefault.data();
}

void TUISettingBase::LookUpDefaultUser()
{
    FDefaultUISettingUserId = TUISettingStore::DefaultUserId();
}

void TUISettingBase::AddCaptionButtons(QWidget* AForm)
{
    auto make = [AForm](QChar sign, const QString& hint, int separator) {
        auto* button = new TCaptionButton(AForm);
        button->SetSign(sign);
        button->SetSignFont(QFont(QStringLiteral("Arial")));
        button->SetHint(hint);
        button->SetShowHint(true);
        button->SetSeparatorWidth(separator);
        return button;
    };
    // The flag is read only now, so setting it later adds no buttons.
    if (FAllowUISetting) {
        FLoad = make(QLatin1Char('L'), QCoreApplication::translate("TUIsetting", "Load your settings"), 8);
        FSave = make(QLatin1Char('S'), QCoreApplication::translate("TUIsetting", "Save your settings"), 0);
    }
    // The gap of 8 belongs to the first button made: load when settings are allowed, otherwise
    // this one.
    FDefault = make(QLatin1Char('D'), QCoreApplication::translate("TUIsetting", "Load default settings"),
                    FAllowUISetting ? 0 : 8);
    for (TCaptionButton* button : {FLoad.data(), FSave.data(), FDefault.data()})
        if (button)
            button->FormRecreate();
}

void TUISettingBase::Invalidate()
{
    for (TCaptionButton* button : {FLoad.data(), FSave.data(), FDefault.data()})
        if (button)
            button->RefreshButton();
}

} // namespace vendrix
