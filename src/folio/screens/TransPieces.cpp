/*
 * Draws the entry pad and turns clicks, pad buttons and keyboard keys into calls on one
 * TTransPcsRules object, which holds the entry itself. A change in the rules comes back through
 * OnChange to Refresh, which copies rows, texts, displays and enabled buttons from the rules to
 * the widgets. Build makes the widgets Refresh touches, so it has to run first. Field switches by
 * click or focus meet in SwitchTo, and the FRefreshing flag keeps a refresh from starting another.
 * ShowForm lets the rules decide whether the window opens at all; OnClose ends the modal loop.
 */
#include "folio/screens/TransPieces.h"

#include "controls/ui/FrameNoPad.h"
#include "cashbox/cards/KeyboardReader.h"
#include "controls/ui/RCADigital.h"
#include "folio/screens/FormWareXP.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "core/FormatSettings.h"
#include "folio/screens/VendrixGuiModule.h"
#include "wares/WareRecord.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vendrix {

namespace {

constexpr int kRowHeight = 54;

// The lowest byte is red, the next green, the third blue. The ware row's 7013797 is 107 * 65536 +
// 5 * 256 + 165 and gives rgb(165,5,107).
QString Rgb(TColor AColor)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(AColor & 0xFF).arg((AColor >> 8) & 0xFF).arg((AColor >> 16) & 0xFF);
}

TRCADigital* Display(QWidget* AParent, const char* AName, TDecimals ADecimals)
{
    auto* display = new TRCADigital(AParent);
    display->setObjectName(QLatin1String(AName));
    display->SetNumbers(TRCADigital::DefaultNumbers(34));
    display->SetFormatWidth(99);
    display->SetDecimals(ADecimals);
    return display;
}

// Money as the user reads it: its decimals and the user's separator.
QString Money(TCurrency AValue, int ADecimals = 2)
{
    // QString::number writes a point whatever the locale, so the one point in the text is
    // exchanged for the user's separator: 12.5 becomes "12,50" where that is a comma. No thousands
    // separator is added. The result is for labels only; calculations stay in TCurrency.
    return QString::number(AValue.ToDouble(), 'f', ADecimals)
        .replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator);
}

} // namespace

// Loads the settings itself and hands over to the constructor below, which does all the work; a
// caller that already has settings uses that one directly.
TfTransPcs::TfTransPcs(QWidget* AOwner, std::shared_ptr<ITransPcsLookups> ALookups)
    : TfTransPcs(AOwner, std::move(ALookups), TTransPcsSettings::Load())
{
}

TfTransPcs::TfTransPcs(QWidget* AOwner, std::shared_ptr<ITransPcsLookups> ALookups, const TTransPcsSettings& ASettings)
    : TFormOrvanta(AOwner), FRules(std::make_unique<TTransPcsRules>(std::move(ALookups), ASettings))
{
    setObjectName(QStringLiteral("fTransPcs"));
    setWindowTitle(tr("Ware search dialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFocusPolicy(Qt::StrongFocus);
    FRules->SenderForm = this;
    // From here on a change in the rules calls Refresh, which uses the row and display pointers
    // without checking them. Nothing may report a change before Build has filled them.
    FRules->OnChange = [this] { Refresh(); };
    FRules->OnClose = [this] {
        // ShowForm can run Enter without opening the window; then there is no modal loop to end
        // and no result is set. Otherwise the result is 2 after Escape and 1 after a completed
        // entry.
        if (IsModal())
            SetModalResult(FRules->ESCPressed() ? 2 : 1);
    };
    // The ware search window stays with the main window once made.
    FRules->ChooseWare = [this](const QList<TTransPcsWare>& AWares) {
        // The search window is parented to the main window, not to the pad, so destroying the pad
        // does not destroy it with its children.
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        if (!FWarePlan) {
            FWarePlan = new TFormWareXP(main);
            FWarePlan->setWindowFlag(Qt::Window);
        }
        // Copied before every pick, because the window is kept while the department may have
        // changed since the last one.
        FWarePlan->SelectWareByDepartment = FRules->SelectWareByDepartment;
        return FWarePlan->Pick(AWares);
    };
    Build();
    // The signal comes from the application and reports focus changes in every window, so
    // FocusMoved has to sort out those inside the pad. With this object as context, Qt drops the
    // connection when the pad is destroyed.
    connect(qApp, &QApplication::focusChanged, this, &TfTransPcs::FocusMoved);
    pnlChangeProject->setVisible(ASettings.ProjectSystemAdvancedEnabled);
    Refresh();
    ApplyModuleColors();
}

TfTransPcs::~TfTransPcs() = default;

// Builds one line of the pad: coloured caption, entry field, and an arrow that marks the active
// field. The field is moved into the row's panel, whatever parent it had, and the panel owns it
// from then on. The returned TRow only points at the widgets.
TfTransPcs::TRow TfTransPcs::AddRow(const char* AName, const QString& ACaption, TColor AColor, QWidget* AField)
{
    TRow row;
    row.Panel = new QWidget(this);
    row.Panel->setObjectName(QStringLiteral("pnl%1").arg(QLatin1String(AName)));
    row.Panel->setFixedHeight(kRowHeight);
    auto* layout = new QHBoxLayout(row.Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    row.Header = new QLabel(ACaption, row.Panel);
    // The caption names its field for a screen reader.
    row.Header->setBuddy(AField);
    row.Header->setObjectName(QStringLiteral("HeaderPanel%1").arg(QLatin1String(AName)));
    row.Header->setFixedWidth(110);
    row.Header->setStyleSheet(
        QStringLiteral("background-color: %1; color: white; font-weight: bold; padding-left: 4px;").arg(Rgb(AColor)));
    // Caption and field both report their events to eventFilter, so a click on either makes this
    // row the active one.
    row.Header->installEventFilter(this);
    layout->addWidget(row.Header);
    AField->setParent(row.Panel);
    AField->installEventFilter(this);
    layout->addWidget(AField, 1);
    row.Select = new QLabel(QStringLiteral("\u25C0"), row.Panel);
    row.Select->setObjectName(QStringLiteral("Image%1Select").arg(QLatin1String(AName)));
    row.Select->setFixedWidth(24);
    // The rows keep their width whichever one is selected.
    QSizePolicy keep = row.Select->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    row.Select->setSizePolicy(keep);
    layout->addWidget(row.Select);
    row.Field = AField;
    return row;
}

void TfTransPcs::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    // The edits are made without a parent; each gets its owner when it is put into a row or, for
    // EditRoom, into the room field's layout.
    const auto edit = [](const char* AName) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(AName));
        QFont font = e->font();
        font.setPointSize(16);
        e->setFont(font);
        return e;
    };
    EditRoom = edit("EditRoom");
    EditSearch = edit("EditSearch");
    EditWareText = edit("EditWareText");
    EditPLUNumber = edit("EditPLUNumber");
    // The room and PLU fields are filled through the pad's buffer only.
    EditRoom->setReadOnly(true);
    EditPLUNumber->setReadOnly(true);
    RCADigitalPieces = Display(this, "RCADigitalPieces", dNone);
    RCADigitalAmount = Display(this, "RCADigitalAmount", dTwo);

    // The room row's field is a container with the owner button, the edit and the key card button.
    // TRow::Field is therefore not EditRoom, which is why several places below name EditRoom
    // separately.
    auto* roomField = new QWidget;
    auto* roomLayout = new QHBoxLayout(roomField);
    roomLayout->setContentsMargins(0, 0, 0, 0);
    sbRoomOwner = new QPushButton(tr("Room"), roomField);
    sbRoomOwner->setObjectName(QStringLiteral("sbRoomOwner"));
    sbRoomOwner->setCheckable(true);
    // Without focus of its own the button leaves the focus where it was when clicked. Taking it
    // would send EditRoom a FocusOut and switch the card reader back on in the middle of a room
    // entry.
    sbRoomOwner->setFocusPolicy(Qt::NoFocus);
    sbKeyCard = new QPushButton(tr("Key card"), roomField);
    sbKeyCard->setObjectName(QStringLiteral("sbKeyCard"));
    sbKeyCard->setFocusPolicy(Qt::NoFocus);
    roomLayout->addWidget(sbRoomOwner);
    roomLayout->addWidget(EditRoom, 1);
    roomLayout->addWidget(sbKeyCard);
    // AddRow filters only the container, and an event filter does not see the events of child
    // widgets. The edit needs its own, both for field switching and for pausing the card reader.
    EditRoom->installEventFilter(this);
    connect(sbRoomOwner, &QPushButton::clicked, this, [this] { FRules->ToggleRoomOwner(); });
    connect(sbKeyCard, &QPushButton::clicked, this, [this] { FRules->KeyCard(); });

    FRoom = AddRow("Room", tr(" Room"), RGBColor(0x80, 0x80, 0x00), roomField);
    FSearch = AddRow("Search", tr(" Search"), RGBColor(0x00, 0x80, 0x80), EditSearch);
    FWareText = AddRow("WareText", tr(" Ware"), 7013797, EditWareText);
    FPLU = AddRow("PLUNumber", tr(" PLU"), RGBColor(0x00, 0x80, 0x00), EditPLUNumber);
    FPieces = AddRow("Pieces", tr(" Pieces"), RGBColor(0x00, 0x00, 0xFF), RCADigitalPieces);
    FAmount = AddRow("Amount", tr(" Amount"), RGBColor(0xFF, 0x00, 0x00), RCADigitalAmount);
    // This order is the order of the rows from top to bottom; Refresh later hides those the
    // caller's use does not need.
    for (const TRow* row : {&FRoom, &FSearch, &FWareText, &FPLU, &FPieces, &FAmount})
        layout->addWidget(row->Panel);
    // textEdited fires for the user's typing only, not for setText, so the texts Refresh writes do
    // not come back here as input.
    connect(EditSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!FRefreshing)
            FRules->SetSearchText(text);
        Refresh();
    });
    // No Refresh here, unlike for the search. The rules keep the ware text trimmed and Refresh
    // compares it untrimmed, so after typing "Cola " the edit would be set back to "Cola" and a
    // second word could not be typed with its blank.
    connect(EditWareText, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!FRefreshing)
            FRules->SetWareText(text);
    });

    lbChangeOnPad = new QLabel(this);
    lbChangeOnPad->setObjectName(QStringLiteral("lbChangeOnPad"));
    // Plain text keeps Qt from reading any part of the label as markup; the line break in the
    // change text still works.
    lbChangeOnPad->setTextFormat(Qt::PlainText);
    {
        QFont font = lbChangeOnPad->font();
        font.setPixelSize(26);
        font.setBold(true);
        lbChangeOnPad->setFont(font);
        lbChangeOnPad->setStyleSheet(QStringLiteral("color: rgb(192,0,0); background-color: rgb(255,255,224);"
                                                    " padding: 4px;"));
    }
    lbChangeOnPad->setVisible(false);
    layout->addWidget(lbChangeOnPad);

    lbForeignOnPad = new QLabel(this);
    lbForeignOnPad->setObjectName(QStringLiteral("lbForeignOnPad"));
    lbForeignOnPad->setTextFormat(Qt::PlainText);
    {
        QFont font = lbForeignOnPad->font();
        font.setPixelSize(26);
        font.setBold(true);
        lbForeignOnPad->setFont(font);
        lbForeignOnPad->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background-color: rgb(255,255,224);"
                                                     " padding: 4px;"));
    }
    lbForeignOnPad->setVisible(false);
    layout->addWidget(lbForeignOnPad);

    pnlChangeProject = new QPushButton(tr("Change Project"), this);
    pnlChangeProject->setObjectName(QStringLiteral("pnlChangeProject"));
    pnlChangeProject->setVisible(false);
    layout->addWidget(pnlChangeProject);

    frmNoPad = new TFrameNoPad(this);
    frmNoPad->setObjectName(QStringLiteral("frmNoPad"));
    // The button shows the separator the rules type, so label and typed character cannot differ.
    frmNoPad->sbDecSep()->setText(FRules->DecimalSeparator());
    frmNoPad->OnKeyDown = [this](QObject*, int& AKey, Qt::KeyboardModifiers) { PadKey(AKey); };
    // The frame does not report its separator: the pad types its own.
    connect(frmNoPad->sbDecSep(), &QPushButton::clicked, this, [this] { FRules->Separator(); });
    layout->addWidget(frmNoPad, 1);
    resize(420, 760);
}

// Sets what is to be paid, against which Refresh works out the change. Zero or less turns the
// change line off.
void TfTransPcs::SetDue(TCurrency ADue)
{
    FDue = ADue;
    Refresh();
}

// Sets the currency in which the typed amount is also shown. An empty code or a rate of zero or
// less turns that line off.
void TfTransPcs::SetForeignCurrency(const QString& ACode, TCurrency ARate)
{
    FForeignCode = ACode;
    FForeignRate = ARate;
    Refresh();
}

// Takes the key codes of TTransPcsRules::TKey. Whether the rules used the key is not passed on.
void TfTransPcs::PadKey(int AKey)
{
    FRules->Key(AKey);
}

void TfTransPcs::SetupForWare(TFunctionModeSet AFunctionModeSet, int AFolioNumber, TWareType AWareType,
                              const TWareRecord& AWare, TEnterType AEnterType)
{
    FRules->SetupForWare(AFunctionModeSet, AFolioNumber, AWareType, AWare, AEnterType);
    Refresh();
}

double TfTransPcs::ShowForm(double ADefaultVal, double AGreater, double AMax, bool AShowForm, double APresetDiscount)
{
    // The limits are the pad's own; the three values stay for the callers' sake.
    Q_UNUSED(ADefaultVal)
    Q_UNUSED(AGreater)
    Q_UNUSED(AMax)
    return FRules->ShowForm(AShowForm, APresetDiscount, [this] {
        // Caption, ShowSearch and the other plain fields of the rules can be written without
        // OnChange being called, so the widgets are brought up to date just before the window
        // opens.
        Refresh();
        ShowModal();
    });
}

void TfTransPcs::Refresh()
{
    // Setting texts and focus below can lead back here through signals and focus events. A nested
    // call returns at once, so the flag has to be cleared on every way out; an early return added
    // further down would stop all later refreshes.
    if (FRefreshing)
        return;
    FRefreshing = true;
    TTransPcsRules& r = *FRules;
    // An empty caption means "leave the title as it is". The ware caption and the amount header
    // below follow the same rule.
    if (!r.Caption.isEmpty())
        setWindowTitle(r.Caption);
    FRoom.Panel->setVisible(r.ShowRoomNumber);
    FSearch.Panel->setVisible(r.ShowSearch);
    FPLU.Panel->setVisible(r.ShowPLUNumber);
    sbRoomOwner->setVisible(r.ShowRoomOwner());
    // The room caption and the owner button share the place at the left of the row, so just one of
    // them is visible.
    FRoom.Header->setVisible(!r.ShowRoomOwner());
    sbRoomOwner->setChecked(r.RoomOwnerDown);
    sbRoomOwner->setText(r.RoomOwnerDown ? tr("O.House") : tr("Room"));
    // The row's caption stands beside the field's container, not beside the
    // field: a screen reader is told what the field takes, a room or a house.
    EditRoom->setAccessibleName(sbRoomOwner->text());
    sbKeyCard->setVisible(r.ShowKeyCard());
    if (const QString caption = TTransPcsRules::WareTypeCaption(r.WareType()); !caption.isEmpty())
        FWareText.Header->setText(caption);
    if (!r.AmountHeader.isEmpty())
        FAmount.Header->setText(r.AmountHeader);
    // setText moves the cursor to the end and clears selection and undo history, so an edit is
    // written only when its text differs.
    if (EditRoom->text() != r.RoomText())
        EditRoom->setText(r.RoomText());
    // SearchText() comes back trimmed. Comparing the edit trimmed as well leaves "red " alone
    // while the user is on the way to "red wine"; an exact comparison would remove the blank at
    // each keystroke.
    if (EditSearch->text().trimmed() != r.SearchText())
        EditSearch->setText(r.SearchText());
    if (EditWareText->text() != r.WareText())
        EditWareText->setText(r.WareText());
    if (EditPLUNumber->text() != r.PLUNumber())
        EditPLUNumber->setText(r.PLUNumber());
    // The rules give a plain number; it is limited to 0 to 4 before the cast to TDecimals.
    RCADigitalAmount->SetDecimals(TDecimals(qBound(0, r.AmountDecimals(), 4)));
    RCADigitalAmount->SetFloatValue(r.AmountDisplay().ToDouble());
    const TCurrency given = r.AmountDisplay();
    // Change appears only when a due amount is set and the typed amount is above it. Due 37.50 and
    // given 50.00 show change 12.50; given 37.50 exactly shows no line.
    const bool change = FDue > TCurrency() && given > FDue;
    if (change)
        lbChangeOnPad->setText(tr("Given %1  Due %2\nChange %3").arg(Money(given), Money(FDue), Money(given - FDue)));
    lbChangeOnPad->setVisible(change);
    const bool foreign = !FForeignCode.isEmpty() && FForeignRate > TCurrency();
    if (foreign) {
        // The typed amount, not the due one, is converted and shown with the foreign currency's
        // own number of decimals. The rate is printed with two, but the conversion gets
        // FForeignRate as stored.
        const int decimals = TExchangeCalculatorCL::CurrencyDecimals(FForeignCode);
        lbForeignOnPad->setText(
            tr("%1 %2  (rate %3)")
                .arg(FForeignCode, Money(TExchangeCalculatorCL::ToForeign(given, FForeignRate, decimals), decimals),
                     Money(FForeignRate)));
    }
    lbForeignOnPad->setVisible(foreign);
    RCADigitalPieces->SetDecimals(r.PiecesDecimals() == 2 ? dTwo : dNone);
    RCADigitalPieces->SetFloatValue(r.PiecesDisplay());
    const TEnterType field = r.EnterType();
    // Each arrow compares with the same value, so at most one shows, and none while the field is
    // etNotDefined.
    FRoom.Select->setVisible(field == TTransPcsRules::etRoom);
    FSearch.Select->setVisible(field == TTransPcsRules::etSearch);
    FWareText.Select->setVisible(field == TTransPcsRules::etWareText);
    FPLU.Select->setVisible(field == TTransPcsRules::etPLUNumber);
    FPieces.Select->setVisible(field == TTransPcsRules::etPieces);
    FAmount.Select->setVisible(field == TTransPcsRules::etAmount);
    for (int digit = 0; digit <= 9; ++digit)
        frmNoPad->Digit(digit)->setEnabled(r.DigitsEnabled());
    frmNoPad->sb00()->setEnabled(r.DigitsEnabled());
    frmNoPad->sbBack()->setEnabled(r.DigitsEnabled());
    frmNoPad->sbClear()->setEnabled(r.DigitsEnabled());
    // The sign key has its own switch because it can be off while digits are allowed.
    frmNoPad->sbSign()->setEnabled(r.SignEnabled());
    // Only the two free-text fields take the focus here, as their characters are typed straight
    // into the edit. The other fields are fed through the rules and leave the focus alone.
    if (field == TTransPcsRules::etWareText)
        EditWareText->setFocus();
    else if (field == TTransPcsRules::etSearch)
        EditSearch->setFocus();
    // Cleared only after setFocus, so that focus events it sends out still find the flag set.
    FRefreshing = false;
}

void TfTransPcs::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    if (const TVendrixGuiModule* gui = TVendrixGuiModule::Instance(); gui && gui->BtnFontVendrix())
        setFont(gui->BtnFontVendrix()->Font);
    // Along the main window's right edge, below its bars.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        // For a main window of 1920 by 1080 at 0,0 and a pad 420 wide this gives left 1494, top
        // 140 and height 890. Without an owner the pad keeps its geometry until the screen check
        // below.
        const QRect frame = main->geometry();
        const int top = frame.top() + 140;
        setGeometry(frame.left() + frame.width() - width() - 6, top, width(),
                    qMax(minimumHeight(), frame.top() + frame.height() - top - 50));
    }
    // Whatever its owner, the pad stays on its screen with its title bar and
    // its CANCEL row: a 768-pixel screen has no room for its full height.
    if (const QScreen* shown = screen()) {
        const QRect area = shown->availableGeometry();
        // The margins are the window frame around the pad's content. Until the window system has
        // reported a frame, frameGeometry() equals geometry(), and 30 pixels for a title bar are
        // assumed instead.
        const QMargins frame = frameGeometry().isValid() && frameGeometry() != geometry()
                                   ? QMargins(geometry().left() - frameGeometry().left(),
                                              geometry().top() - frameGeometry().top(),
                                              frameGeometry().right() - geometry().right(),
                                              frameGeometry().bottom() - geometry().bottom())
                                   : QMargins(0, 30, 0, 0);
        const QRect room = area.marginsRemoved(frame);
        QRect place = geometry();
        // The size is cut before the position is bounded. A pad larger than the room would make
        // the upper limit of qBound smaller than its lower one.
        place.setHeight(qMin(place.height(), room.height()));
        place.setWidth(qMin(place.width(), room.width()));
        // QRect::bottom() is top + height - 1, hence the + 1. On a 768-pixel area with a 30-pixel
        // title bar the room runs from 30 to 767; a pad 738 high gets 767 - 738 + 1 = 30 as its
        // lowest allowed top.
        place.moveTop(qBound(room.top(), place.top(), room.bottom() - place.height() + 1));
        place.moveLeft(qBound(room.left(), place.left(), room.right() - place.width() + 1));
        setGeometry(place);
    }
    // The keys go to the pad, not to an edit, unless a text or the room is typed.
    const TEnterType field = FRules->EnterType();
    if (field != TTransPcsRules::etRoom && field != TTransPcsRules::etWareText && field != TTransPcsRules::etSearch)
        setFocus();
}

bool TfTransPcs::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // While the room is typed the keyboard's card reader keeps still.
    if (AWatched == EditRoom && (AEvent->type() == QEvent::FocusIn || AEvent->type() == QEvent::FocusOut))
        if (TKeyboardReader* reader = TKeyboardReader::Instance()) {
            // The reader's state is saved on entry and put back on exit, rather than simply
            // switched on, so a reader that was already off stays off after the room entry.
            if (AEvent->type() == QEvent::FocusIn) {
                FReaderEnabled = reader->Enabled();
                reader->SetEnabled(false, QStringLiteral("TfTransPcs.EditRoomClick"));
            } else {
                reader->SetEnabled(FReaderEnabled, QStringLiteral("TfTransPcs.EditRoomExit"));
            }
        }
    // A click switches the field; the room field also switches whenever it gets the focus.
    if (AEvent->type() == QEvent::MouseButtonRelease || (AEvent->type() == QEvent::FocusIn && AWatched == EditRoom))
        SwitchTo(AWatched);
    // The event goes on to the base class even when it switched the field, so a click in an edit
    // can still place the cursor.
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Makes the row that owns the given caption or field the active one. Pieces can be chosen only
// once a ware type is set, and the ware text only while the pad is visible; with no match nothing
// happens.
void TfTransPcs::SwitchTo(QObject* AField)
{
    TTransPcsRules& r = *FRules;
    const auto is = [AField](const TRow& ARow) { return AField == ARow.Header || AField == ARow.Field; };
    std::optional<TEnterType> to;
    if (is(FAmount))
        to = TTransPcsRules::etAmount;
    else if (is(FPieces) && r.WareType() != TTransPcsRules::wtNotDefined)
        to = TTransPcsRules::etPieces;
    else if (is(FPLU))
        to = TTransPcsRules::etPLUNumber;
    else if (is(FWareText) && isVisible())
        to = TTransPcsRules::etWareText;
    else if (is(FSearch))
        to = TTransPcsRules::etSearch;
    else if (is(FRoom) || AField == EditRoom)
        to = TTransPcsRules::etRoom;
    // Clicking into EditRoom brings both a FocusIn and a button release. Once the first has
    // switched the field, the second finds it active and does not start the switch again.
    if (to && *to != r.EnterType())
        r.SetEnterType(*to);
}

void TfTransPcs::FocusMoved(QWidget* AFrom, QWidget* ATo)
{
    // A field the keyboard moves to from another of the pad's (Tab, Shift+Tab)
    // becomes the pad's field, as a click makes it. The focus the pad takes as it
    // opens or comes back to the front comes from another window, and a field
    // hidden under the focus hands it on: neither switches the field.
    if (!AFrom || !ATo || AFrom->window() != this || ATo->window() != this || !AFrom->isVisible())
        return;
    // EditRoom is not in this list because its FocusIn already switches the field in eventFilter.
    if (ATo == EditSearch || ATo == EditWareText || ATo == EditPLUNumber)
        SwitchTo(ATo);
}

// Translates Qt keys into the key codes of the rules. An edit with the focus sees a key first, and
// Qt passes on to the pad what the edit ignores; a read-only edit ignores digits, so those pressed
// in EditRoom arrive here.
void TfTransPcs::keyPressEvent(QKeyEvent* AEvent)
{
    const TEnterType field = FRules->EnterType();
    // Zero stands for a key the pad has no use for; it goes to the base class below.
    int key = 0;
    switch (AEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = TTransPcsRules::kEnter;
        break;
    case Qt::Key_Escape:
        key = TTransPcsRules::kEscape;
        break;
    case Qt::Key_Up:
        key = TTransPcsRules::kUp;
        break;
    case Qt::Key_Down:
        key = TTransPcsRules::kDown;
        break;
    case Qt::Key_Backspace:
        key = TTransPcsRules::kBack;
        break;
    case Qt::Key_Delete:
        key = TTransPcsRules::kClear;
        break;
    case Qt::Key_Plus:
        key = TTransPcsRules::kPlus;
        break;
    case Qt::Key_Minus:
        key = TTransPcsRules::kMinus;
        break;
    case Qt::Key_Comma:
    case Qt::Key_Period:
        // Comma and period give the same code, so the rules cannot tell which of the two was
        // pressed.
        key = TTransPcsRules::kDecimal;
        break;
    default:
        // Key_7, for example, gives 96 + 7 = 103.
        if (AEvent->key() >= Qt::Key_0 && AEvent->key() <= Qt::Key_9)
            key = TTransPcsRules::kNumPad0 + (AEvent->key() - Qt::Key_0);
        break;
    }
    // The text fields type their own characters.
    const bool textField = field == TTransPcsRules::etWareText || field == TTransPcsRules::etSearch;
    // In a text field only Enter, Escape, Up and Down are still pad keys. Without this, a
    // Backspace or Delete that the edit passed on would act on the rules as well.
    if (key == 0
        || (textField && key != TTransPcsRules::kEnter && key != TTransPcsRules::kEscape && key != TTransPcsRules::kUp
            && key != TTransPcsRules::kDown)) {
        TFormOrvanta::keyPressEvent(AEvent);
        return;
    }
    FRules->Key(key);
}

} // namespace vendrix
