/*
 * Gives a form its per-user arrangement: the text is read from TUISettingStore into FIni, handed
 * to the form-state saver and then to the form's own ReadProperties; saving takes the same route
 * backwards. The caption buttons and the report-automation menu lead to LoadAndApply or
 * CaptureAndStore, with SetFormComponents as the fallback when their load finds nothing. The
 * constructor only prepares the saver and the buttons; the first load waits until the form is
 * polished. FormClose drops the saver, after which nothing is captured.
 */
#include "forms/UIsettingForm.h"

#include "controls/ui/CaptionButton.h"
#include "forms/FormStateSaver.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/UISettingMX.h"
#include "uisettings/UISettingStore.h"

#include <QEvent>
#include <QMenu>

namespace vendrix {

TUIsettingForm::TUIsettingForm(QWidget* AOwner, const QString& AReportName) : TFormOrvanta(AOwner)
{
    FDefaultUISettingUserId = TUISettingStore::DefaultUserId();
    // Inside this constructor the call resolves to this class's own empty Creating, so a derived
    // class with an override has to call it from its own constructor.
    Creating();
    FReportName = AReportName;
    FAllowUISetting = TUISettingStore::AllowUISetting();
    FSaver = std::make_unique<TFormStateSaver>(this, true);
    FSaver->ExtendedControls = true;
    FSaver->ComponentFilter = [this](QWidget* w) { return ComponentFilter(w); };

    auto make = [this](QChar sign, const QString& hint, int separator, std::function<void()> action) {
        auto* button = new TCaptionButton(this);
        button->SetSign(sign);
        button->SetHint(hint);
        button->SetSeparatorWidth(separator);
        if (action)
            button->OnClick = [this, action](TCaptionButton* b) {
                BeforeButton(b);
                action();
                AfterButton(b);
            };
        return button;
    };
    FCaptionButtonLoad = make(QLatin1Char('L'), tr("Load your settings"), 8, [this] { LoadSettings(); });
    FCaptionButtonLoad->SetButtonVisible(FAllowUISetting);
    if (FAllowUISetting)
        FCaptionButtonSave = make(QLatin1Char('S'), tr("Save your settings"), 0, [this] { SaveSettings(); });
    // The wide separator goes with the first visible button of the group: Load when arrangements
    // may be kept (8, 0, 0), otherwise this one, as Load is hidden and Save was not made.
    FCaptionButtonDefault = make(QLatin1Char('D'), tr("Load default settings"), FAllowUISetting ? 0 : 8,
                                 [this] { RestoreSettings(); });
    FCaptionButtonReportAutomation = make(QLatin1Char('A'), tr("Digital Reports"), 8, nullptr);
    FPopupMenuReportAutomation = new QMenu(this);
    FLoad1 = FPopupMenuReportAutomation->addMenu(tr("Load"));
    FSave1 = FPopupMenuReportAutomation->addMenu(tr("Save"));
    FCaptionButtonReportAutomation->SetPopupMenu(FPopupMenuReportAutomation);
    FCaptionButtonReportAutomation->SetButtonVisible(false);
}

TUIsettingForm::~TUIsettingForm() = default;

bool TUIsettingForm::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Polish)
        EnsureCreated();
    return TFormOrvanta::event(AEvent);
}

void TUIsettingForm::EnsureCreated()
{
    if (FCreated)
        return;
    // Set before loading, so a call that comes back here while the arrangement is being applied
    // returns at once. It also stays set when nobody is signed in.
    FCreated = true;
    if (GetLoginSMX()->SignedIn())
        LoadAndApply(GetLoginSMX()->UserIDNumber(), FDefaultUISettingUserId);
}

// Answers false, with FIni and the controls untouched, when the store gives no text. The button
// and menu callers then fall back on SetFormComponents, while EnsureCreated leaves the form as
// built.
bool TUIsettingForm::LoadAndApply(int AUserId, int ADefaultUser)
{
    const std::optional<QString> text = TUISettingStore::Load(FReportName, AUserId, ADefaultUser);
    if (!text)
        return false;
    FIni.SetText(*text);
    if (FSaver)
        FSaver->Apply(FIni);
    ReadProperties(FIni, FSaver ? FSaver->Key() : FReportName);
    return true;
}

bool TUIsettingForm::CaptureAndStore(int AUserId)
{
    if (!FSaver || !FSaver->Enabled)
        return false;
    // The saver writes into FIni first and the form adds its own sections under the same key, so
    // both parts go to the store as one text.
    FSaver->Capture(FIni);
    SaveProperties(FIni, FSaver->Key());
    return TUISettingStore::Save(QStringLiteral("TUIsettingForm.SaveUISetting"), FReportName, FIni.Text(), false,
                                 AUserId);
}

void TUIsettingForm::LoadSettings()
{
    if (!GetLoginSMX()->SignedIn() || !LoadAndApply(GetLoginSMX()->UserIDNumber(), FDefaultUISettingUserId))
        SetFormComponents();
}

bool TUIsettingForm::SaveSettings()
{
    return GetLoginSMX()->SignedIn() && CaptureAndStore(GetLoginSMX()->UserIDNumber());
}

void TUIsettingForm::RestoreSettings()
{
    if (FDefaultUISettingUserId <= 0 || !LoadAndApply(FDefaultUISettingUserId, -1))
        SetFormComponents();
    // Told in either case, whether a stored arrangement or the built-in defaults were applied.
    if (OnDefaultLoaded)
        OnDefaultLoaded(this);
}

void TUIsettingForm::SetupReportAutomation(TAccessLevel AAccessLevel)
{
    FLoad1->clear();
    FSave1->clear();
    if (AAccessLevel == alNoAccess)
        return;
    const int hotel = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelCustomerNumber() : 0;
    const QString name1 = THotelSetupTX::Setting(hsReportAutomationUserName1, hotel);
    const QString name2 = THotelSetupTX::Setting(hsReportAutomationUserName2, hotel);
    // Day users take the second name and the rest the first: with day user 7 and night user 9, the
    // entry for 7 shows name2 and that for 9 shows name1.
    const QList<int> dayUsers = TPersonnelFX::SelectByPersonelTypeSet({utAutoDay});
    for (int user : TPersonnelFX::SelectByPersonelTypeSet({utAutoDay, utAutoNight})) {
        const QString caption = dayUsers.contains(user) ? name2 : name1;
        QAction* load = FLoad1->addAction(caption);
        load->setData(user);
        connect(load, &QAction::triggered, this, [this, user] {
            if (!LoadAndApply(user, -1))
                SetFormComponents();
        });
        if (AAccessLevel == alReadWrite || AAccessLevel == alReadOnly) {
            QAction* save = FSave1->addAction(caption);
            save->setData(user);
            save->setEnabled(AAccessLevel == alReadWrite);
            connect(save, &QAction::triggered, this, [this, user] { CaptureAndStore(user); });
        }
    }
    FSave1->setEnabled(AAccessLevel == alReadWrite);
}

void TUIsettingForm::InvalidateCaptionButtons()
{
    for (TCaptionButton* button : {FCaptionButtonLoad.data(), FCaptionButtonSave.data(), FCaptionButtonDefault.data(),
                                   FCaptionButtonReportAutomation.data()})
        if (button)
            button->RefreshButton();
}

void TUIsettingForm::UpdateCaptionColor()
{
    TFormOrvanta::UpdateCaptionColor();
    InvalidateCaptionButtons();
}

void TUIsettingForm::FormClose()
{
    if (FSaver)
        FSaver->Enabled = false;
    FSaver.reset();
    // The menu belongs to the form and outlives its button. The QPointers turn null as the buttons
    // go, so a second call finds nothing left to delete.
    for (TCaptionButton* button : {FCaptionButtonLoad.data(), FCaptionButtonSave.data(), FCaptionButtonDefault.data(),
                                   FCaptionButtonReportAutomation.data()})
        delete button;
}

} // namespace vendrix
