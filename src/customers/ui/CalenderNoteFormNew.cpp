/*
 * Edits the note of one day as formatted text and stores it as RTF through TCalendarNoteFX.
 * SetDate fetches the stored text and only remembers it, together with any read error. LoadNote,
 * run by the first show after that, puts the text into the editor, or a holiday heading when there
 * is no note. SaveNote writes the editor's document back for the day in FDate. The ribbon's font
 * settings reach the text through MergeFormat, and the editor's format signal sets the checked
 * state of the style buttons in return.
 */
#include "customers/ui/CalenderNoteFormNew.h"

#include "controls/ui/FlowLayout.h"
#include "controls/ui/HolidayCalendar.h"
#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/RtfBridge.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "forms/TForm.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The action carries the caption, the checked state and the handler, so the button only mirrors
// it. Adding it to the layout also gives the button its parent, which then deletes it.
QToolButton* RibbonButton(QLayout* AGroup, QAction* AAction)
{
    auto* button = new QToolButton;
    button->setDefaultAction(AAction);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AGroup->addWidget(button);
    return button;
}

// The groups, and the buttons of a group, go on in another row where the window
// is too narrow for one.
QLayout* RibbonGroup(QLayout* ATab, const QString& ACaption)
{
    auto* group = new QGroupBox(ACaption);
    auto* layout = new TFlowLayout(group, 2, 2);
    layout->setContentsMargins(4, 2, 4, 2);
    ATab->addWidget(group);
    return layout;
}

} // namespace

TFormCalenderNoteNew::TFormCalenderNoteNew(QWidget* AOwner) : TFormChild_W10(AOwner)
{
    setObjectName(QStringLiteral("FormCalenderNoteNew"));
    setWindowTitle(tr("Calendar note"));
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(4, 4, 4, 4);
    FRibbon = new QTabWidget(PanelMain);
    FRibbon->setObjectName(QStringLiteral("Ribbon"));
    layout->addWidget(FRibbon);
    FEditor = new QTextEdit(PanelMain);
    FEditor->setObjectName(QStringLiteral("RichEdit"));
    FEditor->setAcceptRichText(true);
    layout->addWidget(FEditor, 1);
    // Comes after the editor is made, because the ribbon connects to the editor's signals.
    BuildRibbon();

    PanelBasicFunctions->hide();
    PanelZoom->hide();
    // The note is stored by this window itself, not by a controller.
    disconnect(bbSave, &QPushButton::clicked, this, nullptr);
    disconnect(bbSaveClose, &QPushButton::clicked, this, nullptr);
    connect(bbSave, &QPushButton::clicked, this, [this] { SaveClick(false); });
    connect(bbSaveClose, &QPushButton::clicked, this, [this] { SaveClick(true); });
    resize(820, 560);
}

void TFormCalenderNoteNew::BuildRibbon()
{
    auto* home = new QWidget(FRibbon);
    auto* tab = new TFlowLayout(home, 6, 2);
    tab->setContentsMargins(2, 2, 2, 2);
    FRibbon->addTab(home, tr("Home"));

    auto action = [this](const QString& ACaption, const char* AName, std::function<void()> ARun) {
        auto* a = new QAction(ACaption, this);
        a->setObjectName(QString::fromLatin1(AName));
        connect(a, &QAction::triggered, this, std::move(ARun));
        return a;
    };
    auto toggle = [this, &action](const QString& ACaption, const char* AName,
                                  std::function<void(QTextCharFormat&, bool)> ASet) {
        QAction* a = action(ACaption, AName, {});
        a->setCheckable(true);
        connect(a, &QAction::toggled, this,
                [this, ASet](bool AOn) { MergeFormat([&](QTextCharFormat& AFormat) { ASet(AFormat, AOn); }); });
        return a;
    };

    QLayout* clipboard = RibbonGroup(tab, tr("Clipboard"));
    RibbonButton(clipboard, action(tr("Paste"), "actPaste", [this] { FEditor->paste(); }));
    RibbonButton(clipboard, action(tr("Cut"), "actCut", [this] { FEditor->cut(); }));
    RibbonButton(clipboard, action(tr("Copy"), "actCopy", [this] { FEditor->copy(); }));

    QLayout* font = RibbonGroup(tab, tr("Font"));
    FFontName = new QFontComboBox;
    FFontName->setObjectName(QStringLiteral("cbFontName"));
    font->addWidget(FFontName);
    // Only the family is taken from the chosen font, so the text keeps its size, weight and slant.
    connect(FFontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& AFont) {
        MergeFormat([&](QTextCharFormat& AFormat) { AFormat.setFontFamilies(QStringList{AFont.family()}); });
    });
    FFontSize = new QComboBox;
    FFontSize->setObjectName(QStringLiteral("cbFontSize"));
    FFontSize->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        FFontSize->addItem(QString::number(size));
    font->addWidget(FFontSize);
    // The box is editable, so any text can arrive here. Text that is no number turns into 0 and
    // changes nothing.
    connect(FFontSize, &QComboBox::textActivated, this, [this](const QString& AText) {
        const double size = AText.toDouble();
        if (size > 0)
            MergeFormat([&](QTextCharFormat& AFormat) { AFormat.setFontPointSize(size); });
    });
    RibbonButton(font, action(tr("Grow Font"), "actGrowFont", [this] { GrowFont(1); }));
    RibbonButton(font, action(tr("Shrink Font"), "actShrinkFont", [this] { GrowFont(-1); }));
    RibbonButton(font, action(tr("Change Case"), "actChangeCase", [this] { ChangeCase(); }));
    FBold = toggle(tr("Bold"), "actBold", [](QTextCharFormat& AFormat, bool AOn) {
        AFormat.setFontWeight(AOn ? QFont::Bold : QFont::Normal);
    });
    FItalic = toggle(tr("Italic"), "actItalic", [](QTextCharFormat& AFormat, bool AOn) { AFormat.setFontItalic(AOn); });
    // Removes the double mark as well, so a doubly underlined text becomes singly underlined. If
    // the mark stayed, the caret handler below would go on showing Double Underline as pressed.
    FUnderline = toggle(tr("Underline"), "actUnderline", [](QTextCharFormat& AFormat, bool AOn) {
        AFormat.setFontUnderline(AOn);
        AFormat.clearProperty(TRtfBridge::DoubleUnderlineProperty);
    });
    // Qt's underline flag knows no double line, so a double underline is the plain flag plus a
    // property of TRtfBridge. Both are set and dropped together.
    FDoubleUnderline = toggle(tr("Double Underline"), "actDoubleUnderline", [](QTextCharFormat& AFormat, bool AOn) {
        AFormat.setFontUnderline(AOn);
        if (AOn)
            AFormat.setProperty(TRtfBridge::DoubleUnderlineProperty, true);
        else
            AFormat.clearProperty(TRtfBridge::DoubleUnderlineProperty);
    });
    FStrike = toggle(tr("Strikethrough"), "actStrike",
                     [](QTextCharFormat& AFormat, bool AOn) { AFormat.setFontStrikeOut(AOn); });
    for (QAction* a : {FBold, FItalic, FUnderline, FDoubleUnderline, FStrike})
        RibbonButton(font, a);

    QLayout* paragraph = RibbonGroup(tab, tr("Paragraph"));
    const struct {
        const char* Name;
        QString Caption;
        Qt::Alignment Align;
    } aligns[] = {{"actAlignLeft", tr("Align Left"), Qt::AlignLeft},
                  {"actCenter", tr("Center"), Qt::AlignHCenter},
                  {"actAlignRight", tr("Align Right"), Qt::AlignRight},
                  {"actJustify", tr("Justify"), Qt::AlignJustify}};
    // Alignment belongs to the paragraph and not to the character, so it goes to the editor
    // directly instead of through MergeFormat.
    for (const auto& a : aligns)
        RibbonButton(paragraph, action(a.Caption, a.Name, [this, align = a.Align] { FEditor->setAlignment(align); }));

    QLayout* editing = RibbonGroup(tab, tr("Editing"));
    RibbonButton(editing, action(tr("Select All"), "actSelectAll", [this] { FEditor->selectAll(); }));

    // The buttons follow the format at the caret.
    connect(FEditor, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& AFormat) {
        // setChecked emits toggled, and toggled changes the text. Without the blockers, merely
        // moving the caret or selecting mixed text would write the format of one place over the
        // whole selection.
        const QSignalBlocker b1(FBold), b2(FItalic), b3(FUnderline), b4(FDoubleUnderline), b5(FStrike);
        const bool doubled = AFormat.boolProperty(TRtfBridge::DoubleUnderlineProperty);
        FBold->setChecked(AFormat.fontWeight() >= QFont::Bold);
        FItalic->setChecked(AFormat.fontItalic());
        // Doubly underlined text has the plain underline flag too, so the mark decides which
        // button is down and the two are not shown pressed together.
        FUnderline->setChecked(AFormat.fontUnderline() && !doubled);
        FDoubleUnderline->setChecked(doubled);
        FStrike->setChecked(AFormat.fontStrikeOut());
    });
}

// Without a selection the change goes into the caret's format and applies to what is typed next.
// With one, it is applied to each character's own format in turn, so a relative change works on
// mixed text: growing a selection with 10 and 14 point letters gives 12 and 16.
void TFormCalenderNoteNew::MergeFormat(const std::function<void(QTextCharFormat&)>& AChange)
{
    QTextCursor cursor = FEditor->textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat format = FEditor->currentCharFormat();
        AChange(format);
        FEditor->setCurrentCharFormat(format);
        return;
    }
    // Each fragment of the selection keeps what the change does not touch.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The step selects one character, and charFormat reads the character before the cursor, which
    // within a paragraph is that same one. The next position is taken from the cursor and not
    // counted up by one, because some characters take two positions.
    for (int pos = start; pos < end;) {
        QTextCursor piece(FEditor->document());
        piece.setPosition(pos);
        piece.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QTextCharFormat format = piece.charFormat();
        AChange(format);
        piece.setCharFormat(format);
        pos = piece.position();
    }
}

// One step is two points and the result never falls below 1: 12 becomes 14 or 10, and 2 shrinks to
// 1 instead of 0.
void TFormCalenderNoteNew::GrowFont(int ASteps)
{
    MergeFormat([&](QTextCharFormat& AFormat) {
        // Text without a size of its own reports 0 and is measured from the editor's font.
        const double size = AFormat.fontPointSize() > 0 ? AFormat.fontPointSize() : FEditor->font().pointSizeF();
        AFormat.setFontPointSize(std::max(1.0, size + 2 * ASteps));
    });
}

// Switches the selection, or the word at the caret, between capitals and small letters. Text that
// is all capitals goes to small letters and anything else to capitals, so "Hall" becomes "HALL"
// and then "hall". An empty text leaves the loop without a pass.
void TFormCalenderNoteNew::ChangeCase()
{
    QTextCursor cursor = FEditor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // A paragraph break counts as one character here and one position in the document, so index
    // and position stay in step.
    const QString text = cursor.selectedText();
    const bool upper = text == text.toUpper();
    const int start = cursor.selectionStart();
    // Letter by letter, so that each keeps its own format.
    for (int i = 0; i < text.size(); ++i) {
        QTextCursor letter(FEditor->document());
        letter.setPosition(start + i);
        letter.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const QString c = letter.selectedText();
        const QString changed = upper ? c.toLower() : c.toUpper();
        if (c != changed)
            letter.insertText(changed, letter.charFormat());
    }
}

// An invalid value and 30 December 1899 both count as no date. A failed read is only recorded, and
// LoadNote reports it. Clearing FLoaded makes the next show event load the note; in a window
// already on screen the editor keeps its text until LoadNote is called.
void TFormCalenderNoteNew::SetDate(const QDateTime& AValue)
{
    FDate = AValue.isValid() && AValue.date() != QDate(1899, 12, 30) ? AValue
                                                                     : THotelSetupTX::SystemDateGet().startOfDay();
    FReadFailed = false;
    FReadError.clear();
    try {
        FNote = TCalendarNoteFX::GetNote(0, FDate);
    } catch (const std::exception& e) {
        FNote.clear();
        FReadFailed = true;
        FReadError = QString::fromUtf8(e.what());
    }
    FLoaded = false;
    ShowTitle();
}

void TFormCalenderNoteNew::ShowTitle()
{
    const QString day = QLocale().toString(FDate.date(), QLocale::LongFormat);
    lblTitle->SetTitleCaption(day);
    setWindowTitle(tr("Calendar note") + QStringLiteral(" - ") + day);
}

// A language change can arrive before a day is set, and then there is no title to rewrite.
void TFormCalenderNoteNew::changeEvent(QEvent* AEvent)
{
    TFormChild_W10::changeEvent(AEvent);
    // The day is written in the language's own words.
    if (AEvent->type() == QEvent::LanguageChange && FDate.isValid())
        ShowTitle();
}

// An object that is not a THolidayCalendar, or none at all, leaves the window without a calendar.
void TFormCalenderNoteNew::SetCalendarWidget(QObject* ACalendar)
{
    SetCalendar(qobject_cast<THolidayCalendar*>(ACalendar));
}

// A name set from outside wins over the calendar's. An empty result means that the note opens
// without a heading.
QString TFormCalenderNoteNew::HolidayOfDate() const
{
    if (!FHolidayName.isEmpty())
        return FHolidayName;
    if (!FCalendar)
        return {};
    try {
        const QString name = FCalendar->GetHelligDagName(FDate.date());
        // A day the calendar names only as a Sunday is no holiday and gets no heading.
        if (name == FCalendar->SundayStr())
            return {};
        return name;
    } catch (const std::exception&) {
        // A calendar without its holiday list names no holiday.
        return {};
    }
}

// Sets FLoaded first, so that a show event arriving while the message box is open does not load a
// second time.
void TFormCalenderNoteNew::LoadNote()
{
    FLoaded = true;
    FUnreadable = false;
    FEditor->clear();
    QString problem = FReadError;
    if (!FReadFailed && !FNote.isEmpty()) {
        const TRtfReadResult read = TRtfBridge::Read(FNote, *FEditor->document());
        if (!read.Ok)
            problem = read.Error;
    } else if (!FReadFailed) {
        const QString holiday = HolidayOfDate();
        if (!holiday.isEmpty())
            TRtfBridge::Read(TCalendarNoteFX::HolidayNote(holiday), *FEditor->document());
    }
    // Text put in by the program, such as the holiday heading, does not count as a change by the
    // user.
    FEditor->document()->setModified(false);
    // The flag is tested besides the text, because an exception may come with an empty message.
    if (FReadFailed || !problem.isEmpty()) {
        FUnreadable = true;
        // Drops whatever a broken read has already put into the document.
        FEditor->clear();
        TDialog::MessageDLGCenter(this,
                                  tr("The day's note cannot be read (%1). It opens empty, and the stored note is "
                                     "kept unless you save.")
                                      .arg(problem),
                                  mtWarning, TMsgDlgButtons{mbOK});
    }
}

bool TFormCalenderNoteNew::SaveNote()
{
    try {
        // Replaces the stored note even when that one could not be read. The first argument and
        // the day must match those given to GetNote, or the note would not be found again.
        TCalendarNoteFX::SetNote(0, FDate, TRtfBridge::Write(*FEditor->document()));
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(this, tr("The note was not stored: %1").arg(QString::fromUtf8(e.what())), mtError,
                                  TMsgDlgButtons{mbOK});
        return false;
    }
    FEditor->document()->setModified(false);
    FUnreadable = false;
    return true;
}

// A failed save keeps the window open with its text, so that the user can try again.
void TFormCalenderNoteNew::SaveClick(bool AClose)
{
    if (!SaveNote() || !AClose)
        return;
    if (IsModal())
        SetModalResult(mrOk);
    else
        TTForm::FrameOf(this)->close();
}

// The date must be set before LoadNote, which works on what SetDate fetched. A later show keeps
// the text being edited, since FLoaded stays set until the next SetDate.
void TFormCalenderNoteNew::showEvent(QShowEvent* AEvent)
{
    TFormChild_W10::showEvent(AEvent);
    if (!FDate.isValid())
        SetDate(QDateTime());
    if (!FLoaded)
        LoadNote();
}

} // namespace vendrix
