#include "forms/FormChildBase.h"

#include "core/Dialog.h"
#include "data/framework/BaseXX.h"
#include "forms/TForm.h"
#include "session/Hotels.h"
#include "settings/SettingNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace vendrix {

namespace {
QFrame* Panel(QWidget* AParent)
{
    auto* panel = new QFrame(AParent);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    return panel;
}

// The button known by its name, as the windows built on this base and their
// settings refer to it.
QPushButton* Button(QFrame* APanel, const QString& ACaption, const char* AName)
{
    auto* button = new QPushButton(ACaption, APanel);
    if (AName)
        button->setObjectName(QLatin1String(AName));
    APanel->layout()->addWidget(button);
    return button;
}

// A cursor that stays busy until the guard goes.
struct TBusyCursor {
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TFormChildBase::TFormChildBase(QWidget* AOwner) : TFormChildBase(AOwner, false) {}

TFormChildBase::TFormChildBase(QWidget* AOwner, bool ASkinned) : TFormOrvanta(AOwner), FSkinned(ASkinned)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PanelMain = new QFrame(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    layout->addWidget(PanelMain, 1);
    PanelBottom = new QFrame(this);
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setFrameShape(QFrame::StyledPanel);
    auto* bottom = new QHBoxLayout(PanelBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    layout->addWidget(PanelBottom);

    PanelZoom = Panel(PanelBottom);
    bbZoom = Button(PanelZoom, QString(), "bbZoom");
    bbZoom->setFocusPolicy(Qt::NoFocus);
    bbZoom->setFixedWidth(28);
    PanelBasicFunctions = Panel(PanelBottom);
    bbDelete = Button(PanelBasicFunctions, tr("&Delete"), "bbDelete");
    bbInsert = Button(PanelBasicFunctions, tr("&New"), "bbInsert");
    bbInsert->setToolTip(tr("Insert record"));
    bbEdit = Button(PanelBasicFunctions, tr("&Edit"), "bbEdit");
    PanelSaveClose = Panel(PanelBottom);
    bbSave = Button(PanelSaveClose, tr("&Save"), "bbSave");
    bbSaveClose = Button(PanelSaveClose, tr("S&ave/Close"), "bbSaveClose");
    // Close goes without its name: the main window's system bar has the bbClose
    // that closes the window in front, and that name finds it.
    bbClose = Button(PanelSaveClose, tr("&Close"), nullptr);
    bottom->addWidget(PanelZoom);
    bottom->addWidget(PanelBasicFunctions);
    bottom->addStretch(1);
    bottom->addWidget(PanelSaveClose);

    connect(bbSave, &QPushButton::clicked, this, [this] { bbSaveClick(); });
    connect(bbSaveClose, &QPushButton::clicked, this, [this] { bbSaveCloseClick(); });
    connect(bbClose, &QPushButton::clicked, this, [this] { bbCloseClick(); });
    ApplyModuleColors();
}

TFormChildBase::~TFormChildBase()
{
    if (FXX && !FXX->Keep)
        delete FXX;
}

void TFormChildBase::ApplyModuleColors()
{
    TFormOrvanta::ApplyModuleColors();
    if (!FSkinned && !CaptionColorActive()) {
        SetCaptionColorActive(true);
        SetCaptionColor(HotelCaptionColor);
    }
}

void TFormChildBase::ScreenBinder()
{
    ApplyModuleColors();
}

void TFormChildBase::SetXX(TBaseXX* AValue)
{
    if (FXX && FXX != AValue && !FXX->Keep)
        delete FXX;
    FXX = AValue;
    if (!FXX)
        return;
    const bool editable = FXX->Editable();
    bbSave->setVisible(true);
    bbSaveClose->setVisible(true);
    bbSave->setEnabled(editable);
    bbSaveClose->setEnabled(FChildType == ctSaveClose ? editable : true);
    bbEdit->setEnabled(editable);
    if (FChildType != ctSearchResult) {
        bbInsert->setEnabled(editable);
        bbDelete->setEnabled(editable);
    }
    ApplyChildType();
    if (RunScreenBinder)
        ScreenBinder();
    if (FXX->Locked() && !FXX->Editable()) {
        FXX->LockHandled = false;
        TDialog::MessageDLGCenter(TTForm::MainWindow(), tr("You have limited access to this data."), mtInformation,
                                  {mbOK});
        FXX->LockHandled = true;
    }
}

void TFormChildBase::SetChildType(TChildType AValue)
{
    FChildType = AValue;
    ApplyChildType();
}

void TFormChildBase::ApplyChildType()
{
    if (FChildType == ctSaveClose) {
        bbSave->setVisible(true);
        bbSaveClose->setText(tr("Save/Close"));
        return;
    }
    bbSave->setVisible(false);
    bbSaveClose->setText(tr("OK"));
    if (!FXX)
        return;
    const bool editable = FXX->Editable();
    bbEdit->setVisible(editable && FChildType == ctEditSelection);
    if (FChildType != ctSearchResult) {
        bbInsert->setVisible(editable);
        bbDelete->setVisible(editable);
    }
}

bool TFormChildBase::LockHandled() const
{
    return !FXX || FXX->LockHandled;
}

void TFormChildBase::Maximize(QWidget* AForm, bool ARefresh)
{
    Maximize(AForm, this, ARefresh);
}

bool TFormChildBase::GuardedSave(const std::function<bool()>& ASave)
{
    bool saved = false;
    std::exception_ptr error;
    {
        TBusyCursor busy;
        if (OnBeforeSave)
            OnBeforeSave(this);
        try {
            saved = ASave();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (OnAfterSave)
        OnAfterSave(this);
    if (error)
        std::rethrow_exception(error);
    return saved;
}

void TFormChildBase::bbSaveClick()
{
    if (FXX)
        GuardedSave([this] { return FXX->SaveAndKeepData(true, false); });
    if (FSave)
        FSave();
    DoAfterSave();
}

void TFormChildBase::bbSaveCloseClick()
{
    bool saved = true;
    if (FXX && FChildType != ctSearchResult)
        saved = GuardedSave([this] { return FXX->SaveData(false); });
    FSaved = saved;
    if (saved) {
        if (FSave)
            FSave();
        DoAfterSave();
        if (FChildType != ctSearchResult || HotelSettingBool(hsCloseSearchResultOnDoubleClick)) {
            if (IsModal())
                SetModalResult(mrOk);
            else
                TTForm::FrameOf(this)->close();
        }
    }
    FSaved = false;
}

void TFormChildBase::bbCloseClick()
{
    if (IsModal())
        SetModalResult(mrCancel);
    else
        TTForm::FrameOf(this)->close();
    DoAfterClose();
}

void TFormChildBase::keyPressEvent(QKeyEvent* AEvent)
{
    if (IsModal() && (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter)) {
        SetModalResult(mrOk);
        return;
    }
    if (IsModal() && AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

QString TFormChildBase::SaveBeforeClosingText() const
{
    return FSkinned ? tr("Save changes before closing?") : tr("Do you wish to save data before closing?");
}

QWidget* TFormChildBase::SaveBeforeClosingOver()
{
    return FSkinned ? TTForm::MainWindow() : this;
}

void TFormChildBase::closeEvent(QCloseEvent* AEvent)
{
    if (IsModal()) {
        if (ModalResult() == mrNone)
            SetModalResult(mrCancel);
        AEvent->accept();
        return;
    }
    auto freeForm = [this, AEvent] {
        AEvent->accept();
        TTForm::FrameOf(this)->setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_DeleteOnClose);
    };
    if (!FXX) {
        freeForm();
        return;
    }
    try {
        if (FXX->Editable() && FXX->Modified() && !FSaved) {
            switch (TDialog::MessageDLGCenter(SaveBeforeClosingOver(), SaveBeforeClosingText(), mtConfirmation,
                                              {mbYes, mbNo, mbCancel})) {
            case mrYes: {
                bool saved = false;
                try {
                    TBusyCursor busy;
                    saved = FXX->SaveData(false);
                } catch (const std::exception& e) {
                    // The edits stay on the open form for the user to correct.
                    AEvent->ignore();
                    TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, {mbOK});
                    return;
                }
                if (saved)
                    freeForm();
                else
                    AEvent->ignore();
                break;
            }
            case mrNo:
                FXX->OverrideCommit = false;
                FXX->DiscardData();
                freeForm();
                break;
            default:
                AEvent->ignore();
                break;
            }
            return;
        }
        FXX->OverrideCommit = true;
        FXX->DiscardData();
        freeForm();
    } catch (...) {
        FXX->DiscardData();
        throw;
    }
}

void TFormChildBase::SetHotel(int AHotelNumber)
{
    FHotelNumber = AHotelNumber;
    FHotelCustomerNumber = AHotelNumber > 0 ? THotelSMX::CustomerNumberFromHotelNumber(AHotelNumber) : -1;
}

} // namespace vendrix
