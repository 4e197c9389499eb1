/*
 * Moves a form's arrangement between the settings store and the form, with FIni as the text in
 * between. Loading fills FIni and calls Apply; saving captures the form into FIni and stores its
 * text. When there is nothing to load, the owner's OnSetFormComponents callback is run instead.
 */
#include "forms/UIsetting.h"

#include "controls/ui/CaptionButton.h"
#include "forms/FormStateSaver.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "uisettings/UISettingMX.h"
#include "uisettings/UISettingStore.h"

#include <QWidget>

namespace vendrix {

TUIsetting::TUIsetting(QObject* AOwner, const QString& AReportName, bool ALoadUserSettings, bool AForceSaveUISetting,
                       TEvents AEvents, bool AUseClassName)
    : TUISettingBase(AOwner, AReportName, uistRosiIniFile, ALoadUserSettings), ForceSaveUISetting(AForceSaveUISetting),
      FEvents(std::move(AEvents)), FUseClassName(AUseClassName)
{
    // Must come before AddCaptionButtons, which decides by this flag whether load and save exist.
    FAllowUISetting = TUISettingStore::AllowUISetting();
    std::optional<QString> loaded;
    if (ALoadUserSettings && GetLoginSMX()->SignedIn()) {
        if (FDefaultUISettingUserId == -1)
            LookUpDefaultUser();
        loaded = TUISettingStore::Load(FReportName, GetLoginSMX()->UserIDNumber(), FDefaultUISettingUserId);
    }
    auto* form = qobject_cast<QWidget*>(AOwner);
    if (form) {
        AddCaptionButtons(form);
        // The handlers keep this; the base destructor deletes the buttons, so none outlives the
        // object.
        if (FLoad)
            FLoad->OnClick = [this](TCaptionButton*) { LoadUserSetting(); };
        if (FSave)
            FSave->OnClick = [this](TCaptionButton*) { SaveUserSetting(); };
        FDefault->OnClick = [this](TCaptionButton*) { DefaultAction(); };
        FSaver = std::make_unique<TFormStateSaver>(form, FUseClassName);
        FSaver->ComponentFilter = FEvents.ComponentFilter;
    }
    // Applied last because Apply needs the saver made above. Without a widget owner only the read
    // callback gets the text.
    if (loaded) {
        FIni.SetText(*loaded);
        Apply();
    }
}

TUIsetting::~TUIsetting() = default;

void TUIsetting::SetUseClassName(bool AValue)
{
    FUseClassName = AValue;
    if (FSaver)
        FSaver->SetUseClassName(AValue);
}

QString TUIsetting::SaverKey() const
{
    return FSaver ? FSaver->Key() : FReportName;
}

QString TUIsetting::EventKey() const
{
    // UseCustomName makes the callbacks use the report name even when there is a saver; SaverKey
    // ignores it.
    return FSaver && !UseCustomName ? FSaver->Key() : FReportName;
}

void TUIsetting::Apply()
{
    // The saver goes first, so the callback finds the form already arranged.
    if (FSaver)
        FSaver->Apply(FIni);
    if (FEvents.OnPropSaveMain1ReadProperties)
        FEvents.OnPropSaveMain1ReadProperties(FIni, EventKey());
}

void TUIsetting::SetFormComponents()
{
    if (FEvents.OnSetFormComponents)
        FEvents.OnSetFormComponents();
}

void TUIsetting::LoadUserSetting()
{
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn()) {
        if (FDefaultUISettingUserId == -1)
            LookUpDefaultUser();
        // An empty stored text still counts as found; only a missing one leads to
        // SetFormComponents.
        if (const std::optional<QString> text =
                TUISettingStore::Load(FReportName, login->UserIDNumber(), FDefaultUISettingUserId)) {
            FIni.SetText(*text);
            Apply();
            return;
        }
    }
    SetFormComponents();
}

bool TUIsetting::SaveUserSetting()
{
    // Runs before the permission check, so FIni holds the form's present state even when false is
    // returned.
    if (FSaver)
        FSaver->Capture(FIni);
    if (!TUISettingStore::AllowUISetting() && !ForceSaveUISetting)
        return false;
    if (FEvents.OnPropSaveMain1SaveProperties)
        FEvents.OnPropSaveMain1SaveProperties(FIni, EventKey());
    return TUISettingStore::Save(QStringLiteral("TUIsetting.SaveUISetting"), FReportName, FIni.Text(),
                                 ForceSaveUISetting);
}

void TUIsetting::LoadDefaultSetting()
{
    // Goes through the user's own load, and does nothing when the flag is off.
    if (FAllowUISetting)
        LoadUserSetting();
}

int TUIsetting::CachedDefaultUser()
{
    TLoginSMX* login = GetLoginSMX();
    const int user = login->UserIDNumber();
    const int hotel = login->HotelNumber();
    // Asks again only when the user or hotel has changed; a default user reassigned in between is
    // not noticed.
    if (user != FLoginUser || hotel != FLoginHotel) {
        FLoginUser = user;
        FLoginHotel = hotel;
        FCachedDefaultUser = TPersonnelFX::GetDefaultUISettingUserId(user, hotel);
    }
    return FCachedDefaultUser;
}

void TUIsetting::DefaultAction()
{
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn() && login->UserType() != utHotel) {
        QString text;
        const int user = CachedDefaultUser();
        // Reads the default user's arrangement alone, never the user's own. An id of 0 or less
        // means there is none.
        if (user > 0 && TUISettingMX::LoadIniFile(FReportName, user, text, uistRosiIniFile)) {
            FIni.SetText(text);
            Apply();
            return;
        }
    }
    SetFormComponents();
}

} // namespace vendrix
