/*
 * Builds the letter editor's window around the base class's rich text control. The constructor
 * fills a panel of tool bars whose tools act on the control directly or through the private
 * methods below; a table toolbar takes the panel's place while wpWorkonTable is checked, and
 * ResetTableToolbar() brings the panel back. FSpell is set at most once, during construction, and
 * stays null when the hotel does not check spelling. FReaderOff remembers that this window
 * switched the card reader off: showEvent() sets it, and an accepted close or the destructor
 * switches the reader on again.
 */
#include "documents/letters/ui/LetterEditorForm.h"

#include "cashbox/cards/KeyboardReader.h"
#include "controls/ui/FlowLayout.h"
#include "core/Dialog.h"
#include "customers/geography/CountryFX.h"
#include "documents/letters/ui/LetterFindDialog.h"
#include "documents/letters/ui/LetterHyperlinkDialog.h"
#include "documents/letters/ui/LetterSpellCheck.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// InsertGraphic() fetches the chooser with Get() at each use; this default asks with the desktop's
// file dialog, which gives an empty string when the user cancels.
TServicePoint<TLetterEditorForm::TPictureChooser>
    pictureChooser("documents/letters: letter editor picture chooser", TServicePoints::kStandInAnswers,
                   [](QWidget* AParent, const QString& AFilter) {
                       return QFileDialog::getOpenFileName(AParent, QString(), QString(), AFilter);
                   });

// The page widths a zoom of 100 % lays the text out on (A4 less its margins, at 96 dpi).
constexpr int kPageWidthPixels = 642;

// ApplyZoom() finds a choice here by its exact text and cuts off the last character to get the
// number, so each entry must be digits followed by a single percent sign. The texts are not
// translated.
const QStringList kZooms = {QStringLiteral("300%"), QStringLiteral("200%"), QStringLiteral("150%"),
                            QStringLiteral("100%"), QStringLiteral("75%"),  QStringLiteral("50%"),
                            QStringLiteral("25%"),  QStringLiteral("12%")};

// The colours the colour boxes offer after their first item.
struct TNamedColor {
    const char* Name;
    QRgb Rgb;
};
// The values are 0xRRGGBB. A colour's item in a box stands one place after its index here, as the
// first item means no colour: Red is kColors[2] and item 3. The names are only marked for
// translation; ColorBox() translates them when it fills a box.
const TNamedColor kColors[] = {
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Orange"), 0xFFA500},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("vendrix::TLetterEditorForm", "White"), 0xFFFFFF},
};

} // namespace

TServicePoint<TLetterEditorForm::TPictureChooser>& TLetterEditorForm::PictureChooser()
{
    return pictureChooser;
}

// The list is put together at each call, so the three page choices come in the language in use at
// that time. ApplyZoom() compares against the same translated texts.
QStringList TLetterEditorForm::ZoomChoices()
{
    return kZooms + QStringList{tr("Page Width"), tr("Full Page"), tr("Dual View")};
}

// The order of the steps matters: the panel and its flow layout must exist before the first
// NewToolGroup(), and each tool goes into the group that FToolGroup points to at that moment.
// Moving a NewToolGroup() call therefore moves the tools after it into another bar.
TLetterEditorForm::TLetterEditorForm(QObject* AOwner, bool ANewDocument, const QDateTime& AArrival,
                                     const QDateTime& ADeparture, int AAddressNumber, TDocumentType ADocumentType,
                                     const QString& AMailAddress, const QString& ASubjectLine)
    : TLetterEditBase(AOwner, ANewDocument, AArrival, ADeparture, AAddressNumber, 0, ADocumentType, AMailAddress,
                      ASubjectLine, false, QString())
{
    setObjectName(QStringLiteral("LetterEditorForm"));
    setWindowTitle(tr("Confirmation letter"));
    QTextEdit* edit = dxRichEditControl1;
    // The tools stand in groups that go on in another row where the window is
    // too narrow for one: none is hidden behind the bar's end.
    wpTemplatePanel = new QWidget(this);
    wpTemplatePanel->setObjectName(QStringLiteral("wpTemplatePanel"));
    new TFlowLayout(wpTemplatePanel, 0, 0);
    NewToolGroup();
    // The object name is fixed while the text is translated, so a tool can be found by its name in
    // any language.
    const auto add = [this](QToolBar* ABar, const char* AName, const QString& AText) {
        QAction* action = ABar->addAction(AText);
        action->setObjectName(QLatin1String(AName));
        return action;
    };
    // New, open and save are the letter's own: saved when the window closes.
    wpNew = add(FToolGroup, "wpNew", tr("New"));
    wpOpen = add(FToolGroup, "wpOpen", tr("Open"));
    wpSave = add(FToolGroup, "wpSave", tr("Save"));
    for (QAction* off : {wpNew, wpOpen, wpSave})
        off->setEnabled(false);
    wpSpell = add(FToolGroup, "wpSpell", tr("Spell check"));
    connect(wpSpell, &QAction::triggered, this, [this] { SpellClick(); });
    NewToolGroup();
    connect(add(FToolGroup, "wpCut", tr("Cut")), &QAction::triggered, edit, &QTextEdit::cut);
    connect(add(FToolGroup, "wpCopy", tr("Copy")), &QAction::triggered, edit, &QTextEdit::copy);
    connect(add(FToolGroup, "wpPaste", tr("Paste")), &QAction::triggered, edit, &QTextEdit::paste);
    connect(add(FToolGroup, "wpUndo", tr("Undo")), &QAction::triggered, edit, &QTextEdit::undo);
    connect(add(FToolGroup, "wpRedo", tr("Redo")), &QAction::triggered, edit, &QTextEdit::redo);
    NewToolGroup();
    // Any weight above normal counts as bold: demi-bold text (600) goes back to normal (400) at
    // the first click.
    connect(add(FToolGroup, "wpBold", tr("Bold")), &QAction::triggered, edit,
            [edit] { edit->setFontWeight(edit->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold); });
    connect(add(FToolGroup, "wpItalic", tr("Italic")), &QAction::triggered, edit,
            [edit] { edit->setFontItalic(!edit->fontItalic()); });
    connect(add(FToolGroup, "wpUnder", tr("Underline")), &QAction::triggered, edit,
            [edit] { edit->setFontUnderline(!edit->fontUnderline()); });
    // aligns and alignTexts are matched by index, so both must keep the same order: entry 1 is
    // wpCenter with the text "Center".
    const std::pair<const char*, Qt::Alignment> aligns[] = {{"wpLeft", Qt::AlignLeft},
                                                            {"wpCenter", Qt::AlignHCenter},
                                                            {"wpRight", Qt::AlignRight},
                                                            {"wpJustify", Qt::AlignJustify}};
    const QString alignTexts[] = {tr("Left"), tr("Center"), tr("Right"), tr("Justified")};
    for (int i = 0; i < 4; ++i)
        connect(add(FToolGroup, aligns[i].first, alignTexts[i]), &QAction::triggered, edit,
                [edit, align = aligns[i].second] { edit->setAlignment(align); });
    // Moves the paragraph by whole indent steps and stops at the margin: a step of -1 at indent 0
    // gives max(0, -1) = 0. The cursor is a copy, but its format change goes straight into the
    // document, so it need not be set back.
    const auto indent = [edit](int AStep) {
        QTextCursor cursor = edit->textCursor();
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(std::max(0, format.indent() + AStep));
        cursor.setBlockFormat(format);
    };
    connect(add(FToolGroup, "wpLeftIndent", tr("Inc Indent")), &QAction::triggered, edit, [indent] { indent(1); });
    connect(add(FToolGroup, "wpRightIndent", tr("Dec Indent")), &QAction::triggered, edit, [indent] { indent(-1); });
    NewToolGroup();
    auto* fonts = new QFontComboBox(wpTemplatePanel);
    fonts->setObjectName(QStringLiteral("cbxFontName"));
    FToolGroup->addWidget(fonts);
    connect(fonts, &QFontComboBox::currentFontChanged, edit,
            [edit](const QFont& AFont) { edit->setFontFamily(AFont.family()); });
    auto* sizes = new QComboBox(wpTemplatePanel);
    sizes->setObjectName(QStringLiteral("cbxFontSize"));
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        sizes->addItem(QString::number(size));
    sizes->setCurrentText(QStringLiteral("11"));
    FToolGroup->addWidget(sizes);
    // textActivated comes only from a choice by the user, so the preset "11" above leaves the
    // letter's text alone.
    connect(sizes, &QComboBox::textActivated, edit,
            [edit](const QString& ASize) { edit->setFontPointSize(ASize.toDouble()); });
    NewToolGroup();
    wpTable = add(FToolGroup, "wpTable", tr("Create Table"));
    connect(wpTable, &QAction::triggered, edit, [edit] {
        // The cursor goes into the new table's first cell.
        QTextCursor cursor = edit->textCursor();
        cursor.insertTable(2, 2);
        // textCursor() returned a copy; without setting it back, the visible cursor would not
        // follow into the table.
        edit->setTextCursor(cursor);
    });
    wpWorkonTable = add(FToolGroup, "wpWorkonTable", tr("Table Toolbar"));
    wpWorkonTable->setCheckable(true);
    wpShowExtras = add(FToolGroup, "wpShowExtras", tr("Show Paragraphs"));
    wpShowExtras->setCheckable(true);
    connect(wpShowExtras, &QAction::toggled, this, [this](bool AOn) { ShowParagraphMarks(AOn); });
    NewToolGroup();
    wpGraphic = add(FToolGroup, "wpGraphic", tr("Insert Graphic"));
    connect(wpGraphic, &QAction::triggered, this, [this] { InsertGraphic(); });
    wpHyper = add(FToolGroup, "wpHyper", tr("Hyperlink"));
    connect(wpHyper, &QAction::triggered, this, [this] { HyperlinkClick(); });
    wpFind = add(FToolGroup, "wpFind", tr("Find"));
    connect(wpFind, &QAction::triggered, this, [this] { FindClick(false); });
    wpReplace = add(FToolGroup, "wpReplace", tr("Replace"));
    connect(wpReplace, &QAction::triggered, this, [this] { FindClick(true); });
    NewToolGroup();
    cbxTextColor = ColorBox("cbxTextColor", tr("Automatic"), tr("Text color"));
    cbxHighlightColor = ColorBox("cbxHighlightColor", tr("None"), tr("Highlight color"));
    cbxParagraphColor = ColorBox("cbxParagraphColor", tr("None"), tr("Paragraph color"));
    cbxZoom = new QComboBox(wpTemplatePanel);
    cbxZoom->setObjectName(QStringLiteral("cbxZoom"));
    cbxZoom->addItems(ZoomChoices());
    cbxZoom->setCurrentText(tr("Page Width"));
    FToolGroup->addWidget(cbxZoom);
    // A choice in a box triggers no action, so the loop over the groups' actions further down does
    // not cover it and the handler ends the table work itself.
    connect(cbxZoom, &QComboBox::textActivated, this, [this](const QString& AChoice) {
        ResetTableToolbar();
        ApplyZoom(AChoice);
    });

    // The table toolbar takes the panel's place while a table is worked on.
    wpTableToolBar = new QToolBar(this);
    wpTableToolBar->setObjectName(QStringLiteral("wpTableToolBar"));
    // Runs a change on the table and cell at the cursor, and does nothing when the cursor is
    // outside a table. New rows and columns go after the current cell: in row 0, insertRows(1, 1)
    // puts the new row at index 1.
    const auto onTable = [edit](auto AChange) {
        if (QTextTable* table = edit->textCursor().currentTable())
            AChange(*table, table->cellAt(edit->textCursor()));
    };
    connect(add(wpTableToolBar, "wpInsertRow", tr("Insert Row")), &QAction::triggered, edit, [onTable] {
        onTable([](QTextTable& ATable, const QTextTableCell& ACell) { ATable.insertRows(ACell.row() + 1, 1); });
    });
    connect(add(wpTableToolBar, "wpInsertColumn", tr("Insert Column")), &QAction::triggered, edit, [onTable] {
        onTable([](QTextTable& ATable, const QTextTableCell& ACell) { ATable.insertColumns(ACell.column() + 1, 1); });
    });
    connect(add(wpTableToolBar, "wpDeleteRow", tr("Delete Row")), &QAction::triggered, edit, [onTable] {
        onTable([](QTextTable& ATable, const QTextTableCell& ACell) { ATable.removeRows(ACell.row(), 1); });
    });
    connect(add(wpTableToolBar, "wpDeleteColumn", tr("Delete Column")), &QAction::triggered, edit, [onTable] {
        onTable([](QTextTable& ATable, const QTextTableCell& ACell) { ATable.removeColumns(ACell.column(), 1); });
    });
    wpTableToolBar->hide();
    // The panel and the table toolbar are swapped here, so just one of them is shown. Unchecking
    // by the user goes through ResetTableToolbar() as well, which keeps the way back in one place.
    connect(wpWorkonTable, &QAction::toggled, this, [this](bool AOn) {
        if (!AOn)
            return ResetTableToolbar();
        wpTemplatePanel->hide();
        wpTableToolBar->show();
    });
    // The table toolbar ends when another tool is taken.
    for (const QToolBar* group : wpTemplatePanel->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        for (QAction* action : group->actions())
            if (action != wpWorkonTable)
                connect(action, &QAction::triggered, this, [this] { ResetTableToolbar(); });

    // Both take neighbouring places in the base window's layout, so the swap leaves the letter
    // below them where it belongs.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
        box->insertWidget(1, wpTemplatePanel);
        box->insertWidget(2, wpTableToolBar);
    }
    InitSpellCheck();
}

// Covers a window destroyed without an accepted close. After a close that switched the reader on,
// FReaderOff is false and nothing happens here.
TLetterEditorForm::~TLetterEditorForm()
{
    if (FReaderOff)
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetOnOff(true, QStringLiteral("TLetterEditorForm.Destroy"));
}

// Reads the setting and the country only while the window is built. With the setting off, FSpell
// stays null, which SpellcheckInitialized() and SpellClick() both allow for.
void TLetterEditorForm::InitSpellCheck()
{
    if (!THotelSetupTX::SettingBool(hsSpellCheck, 0))
        return;
    const QString country = TCountryFX::CountryCode(THotelSetupTX::SettingInt(hsCountryCode, 0));
    FSpell = new TLetterSpellCheck(dxRichEditControl1->document(), TLetterSpellCheck::LanguageOfCountry(country));
}

bool TLetterEditorForm::SpellcheckInitialized() const
{
    return FSpell && FSpell->Available();
}

// Reads the hotel's setting afresh, so the two messages tell a switched-off check from a missing
// dictionary. If the setting was turned on after the window was built, FSpell is still null and
// the second message names no language.
void TLetterEditorForm::SpellClick()
{
    if (!THotelSetupTX::SettingBool(hsSpellCheck, 0)) {
        TDialog::MessageDLGCenter(this, tr("SpellCheck not initialized in HotelSetup"), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return;
    }
    if (!SpellcheckInitialized()) {
        TDialog::MessageDLGCenter(this,
                                  tr("SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1")
                                      .arg(FSpell ? FSpell->Language() : QString()),
                                  mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    // Runs the check over the whole document again, not just the selection.
    FSpell->rehighlight();
}

// A percentage must match an entry of kZooms exactly, while the page choices match in any letter
// case. Text that is neither, such as "80%", changes nothing and returns the zoom already set.
// Spaces around the choice are ignored.
int TLetterEditorForm::ApplyZoom(const QString& AChoice)
{
    QTextEdit* edit = dxRichEditControl1;
    const qsizetype at = kZooms.indexOf(AChoice.trimmed());
    if (at >= 0) {
        FZoom = AChoice.trimmed().chopped(1).toInt();
        edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // Multiplying before dividing keeps the integer result useful: "75%" gives 642 * 75 / 100
        // = 481 pixels, whereas 75 / 100 alone would be 0.
        edit->setLineWrapColumnOrWidth(kPageWidthPixels * FZoom / 100);
    } else if (ZoomChoices().contains(AChoice.trimmed(), Qt::CaseInsensitive)) {
        // 0 stands for a width that follows the window; all three page choices end up here with
        // the same wrapping.
        FZoom = 0;
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        return FZoom;
    }
    edit->setToolTip(FZoom > 0 ? tr("Zooming %1%").arg(FZoom) : AChoice);
    edit->viewport()->update();
    return FZoom;
}

// Testing one of the three flags is enough, because ShowParagraphMarks() sets and clears them
// together.
bool TLetterEditorForm::ParagraphMarksShown() const
{
    return dxRichEditControl1->document()->defaultTextOption().flags().testFlag(
        QTextOption::ShowLineAndParagraphSeparators);
}

void TLetterEditorForm::ShowParagraphMarks(bool AShow)
{
    QTextDocument* document = dxRichEditControl1->document();
    // Must be read before the option is set, so that the state put back at the end is the one from
    // before.
    const bool modified = document->isModified();
    QTextOption option = document->defaultTextOption();
    const QTextOption::Flags marks = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                                     | QTextOption::ShowDocumentTerminator;
    // Only the three mark flags are touched; other flags of the document's option are carried
    // over.
    option.setFlags(AShow ? option.flags() | marks : option.flags() & ~marks);
    document->setDefaultTextOption(option);
    // The marks are the view's: the letter did not change.
    document->setModified(modified);
}

void TLetterEditorForm::InsertGraphic()
{
    const QString file = pictureChooser.Get()(
        this, tr("All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files "
                 "(*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)"));
    // An empty name means the user cancelled, so it ends without a message, unlike a file that
    // cannot be read.
    if (file.isEmpty())
        return;
    const QImage picture(file);
    if (picture.isNull()) {
        TDialog::MessageDLGCenter(this, tr("The picture could not be read: %1").arg(file), mtError,
                                  TMsgDlgButtons{mbOK});
        return;
    }
    // The name is derived from the path, so inserting the same file again uses the same resource
    // name and replaces the stored picture.
    const QUrl name(QStringLiteral("picture:") + QString::number(qHash(file)));
    // The image format carries only a name, so the picture has to be in the document under that
    // name before the image is inserted.
    dxRichEditControl1->document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    dxRichEditControl1->textCursor().insertImage(format);
}

QToolBar* TLetterEditorForm::NewToolGroup()
{
    FToolGroup = new QToolBar(wpTemplatePanel);
    wpTemplatePanel->layout()->addWidget(FToolGroup);
    return FToolGroup;
}

// Adds the box to the current group, so FToolGroup must be set first. Each colour is kept as its
// item's data, where ColorOf() reads it back; the first item has none.
QComboBox* TLetterEditorForm::ColorBox(const char* AName, const QString& AFirst, const QString& AToolTip)
{
    auto* box = new QComboBox(wpTemplatePanel);
    box->setObjectName(QLatin1String(AName));
    box->setToolTip(AToolTip);
    box->addItem(AFirst);
    for (const TNamedColor& color : kColors) {
        QPixmap swatch(12, 12);
        // fromRgb() ignores the alpha part, which is 0 in the table, and makes the colour opaque.
        swatch.fill(QColor::fromRgb(color.Rgb));
        box->addItem(QIcon(swatch), tr(color.Name), QColor::fromRgb(color.Rgb));
    }
    FToolGroup->addWidget(box);
    // activated is also sent when the user picks the item already shown, so the same colour can be
    // put on one selection after another.
    connect(box, &QComboBox::activated, this, [this, box](int AIndex) {
        ResetTableToolbar();
        ApplyColor(box, AIndex);
    });
    return box;
}

QColor TLetterEditorForm::ColorOf(const QComboBox* ABox, int AIndex)
{
    return AIndex > 0 ? ABox->itemData(AIndex).value<QColor>() : QColor();
}

// Shared by the three boxes, which are told apart by their pointer: the paragraph box changes
// whole blocks, the other two change characters.
void TLetterEditorForm::ApplyColor(QComboBox* ABox, int AIndex)
{
    QTextEdit* edit = dxRichEditControl1;
    // The first item takes the colour off: a brush of no colour.
    const QColor color = ColorOf(ABox, AIndex);
    // Even the empty brush is set as a property of the format. A merge changes only the properties
    // it is given, so leaving the brush out would keep the old colour.
    const QBrush brush = color.isValid() ? QBrush(color) : QBrush();
    QTextCursor cursor = edit->textCursor();
    if (ABox == cbxParagraphColor) {
        QTextBlockFormat format;
        format.setBackground(brush);
        cursor.mergeBlockFormat(format);
    } else {
        // Only the colour changes: the selection's other formats stay as they are.
        QTextCharFormat format;
        if (ABox == cbxTextColor)
            format.setForeground(brush);
        else
            format.setBackground(brush);
        // Without a selection, merging into the copied cursor would not reach the editor;
        // mergeCurrentCharFormat() sets the colour for the text typed next.
        if (cursor.hasSelection())
            cursor.mergeCharFormat(format);
        else
            edit->mergeCurrentCharFormat(format);
    }
    // The box took the focus when it was used; this lets the user go on typing.
    edit->setFocus();
}

void TLetterEditorForm::HyperlinkClick()
{
    TLetterHyperlinkDialog dialog(this, dxRichEditControl1);
    dialog.ShowModal();
}

void TLetterEditorForm::FindClick(bool AReplace)
{
    TLetterFindDialog dialog(this, dxRichEditControl1, AReplace);
    dialog.ShowModal();
}

// The signals are blocked so that unchecking does not run the toggled handler, which would call
// this method again. Calling it when no table is worked on is harmless.
void TLetterEditorForm::ResetTableToolbar()
{
    const QSignalBlocker block(wpWorkonTable);
    wpWorkonTable->setChecked(false);
    wpTableToolBar->hide();
    wpTemplatePanel->show();
}

// Can run more than once, as a window may be hidden and shown again. FReaderOff limits the
// switching to the first time a reader exists; without a reader it stays false and the next show
// tries again.
void TLetterEditorForm::showEvent(QShowEvent* AEvent)
{
    TLetterEditBase::showEvent(AEvent);
    if (!FReaderOff)
        if (TKeyboardReader* reader = TKeyboardReader::Instance()) {
            // A card swipe typed into the letter would be taken for a card.
            reader->SetOnOff(false, QStringLiteral("TLetterEditorForm.FormShow"));
            FReaderOff = true;
        }
    // Presetting the box in the constructor sends no textActivated, so the first zoom is applied
    // here. A later show applies the box's choice again.
    ApplyZoom(cbxZoom->currentText());
    wpSpell->setEnabled(true);
    dxRichEditControl1->setFocus();
}

// The base class goes first because it may refuse the close. The window then stays open, and the
// reader must stay off.
void TLetterEditorForm::closeEvent(QCloseEvent* AEvent)
{
    TLetterEditBase::closeEvent(AEvent);
    if (AEvent->isAccepted() && FReaderOff)
        if (TKeyboardReader* reader = TKeyboardReader::Instance()) {
            reader->SetOnOff(true, QStringLiteral("TLetterEditorForm.FormClose"));
            // Keeps the destructor from switching the reader on a second time.
            FReaderOff = false;
        }
}

} // namespace vendrix
