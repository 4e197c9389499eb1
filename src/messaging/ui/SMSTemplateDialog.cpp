/*
 * Lets a user edit message templates beside a live preview and send the current text to a group of
 * receivers. Prepare loads the templates once into FList and fills the pick lists and the grid,
 * where FLines maps each grid line to its row in FList. An edit goes through StoreCurrent into
 * FList, a newly chosen line comes back through LoadCurrent, and FUpdate keeps the program's own
 * changes to the widgets from being taken for edits. Save checks the rows marked for validation
 * before the list is written. Sending uses the text as it stands in the memo, saved or not, and
 * waits for the job in a local event loop.
 */
#include "messaging/ui/SMSTemplateDialog.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Dialog.h"
#include "messaging/SMSCL.h"
#include "messaging/SMSTagResolver.h"
#include "messaging/SMSTags.h"
#include "messaging/ui/SMSTemplateSendStateDialog.h"
#include "messaging/ui/TagInsidePopupWindow.h"
#include "session/LoginSMX.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vendrix {

namespace {

// The order is shared with the texts array in ShowLine and the header labels in Retranslate, so a
// new column goes into all three. gcCount stays last because it serves as the number of columns.
enum TGridColumn { gcName, gcType, gcLanguage, gcActive, gcHotel, gcKeySystem, gcCount };

// The template kind whose templates nobody edits here.
constexpr int kLockedKind = 10;

// Paired by index with kManualKinds: entry 1, "Arrival", names stArrival. A new kind goes into
// both arrays at the same place. The macro only marks a text for translation; Tr looks it up when
// it is needed.
const char* const kKindNames[] = {
    QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Informational"), QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Arrival"),
    QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Departure"),     QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Check-out"),
    QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Table booking"),
};
constexpr TSMSType kManualKinds[] = {stInformational, stArrival, stDeparture, stCheckout, stTableBooking};

// Gives the free functions and marked constants the dialog's translation context. The context name
// must equal the one in the QT_TRANSLATE_NOOP marks, or the text stays untranslated.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("TSMSTemplateDialog", AText);
}

// A value the list does not hold selects the first entry.
void SelectValue(QComboBox* ACombo, int AValue)
{
    const int index = ACombo->findData(AValue);
    ACombo->setCurrentIndex(index >= 0 ? index : 0);
}

// Unlike SelectValue, leaves the text empty for a value the list does not hold.
QString ComboText(const QComboBox* ACombo, int AValue)
{
    const int index = ACombo->findData(AValue);
    return index >= 0 ? ACombo->itemText(index) : QString();
}

// "%d. %s [%s]" of the tag at its 1-based position.
QString TagLine(int APosition, const TSMSTagItem& AItem)
{
    // Description and tag go into one arg call, so a "%2" inside a description is not taken for a
    // place to fill. Position 3 with "Guest name" and NAME gives "3. Guest name [NAME]".
    return QStringLiteral("%1. %2 [%3]").arg(APosition).arg(AItem.Description, AItem.Tag);
}

} // namespace

// Builds the widgets, then the layouts, then the connections, and leaves the visible texts to
// Retranslate at the end. No templates are read here: the grid and the combo boxes stay empty
// until Prepare.
TSMSTemplateDialog::TSMSTemplateDialog(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("SMSTemplateDialog"));
    setWindowFlag(Qt::Dialog);

    HeaderLabel = new QLabel(this);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    QFont bold = HeaderLabel->font();
    bold.setBold(true);
    HeaderLabel->setFont(bold);
    HeaderInfoLabel = new QLabel(this);
    HeaderInfoLabel->setObjectName(QStringLiteral("HeaderInfoLabel"));
    HeaderInfoLabel->setWordWrap(true);

    TemplateGrid = new QTableWidget(0, gcCount, this);
    TemplateGrid->setObjectName(QStringLiteral("TemplateGrid"));
    TemplateGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TemplateGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers hold for the whole grid, but only cells that ShowLine flags as editable, the
    // names, open an editor.
    TemplateGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    TemplateGrid->verticalHeader()->hide();
    TemplateGrid->horizontalHeader()->setSectionResizeMode(gcName, QHeaderView::Stretch);
    TemplateGrid->setMinimumHeight(150);

    TypeCombo = new QComboBox(this);
    TypeCombo->setObjectName(QStringLiteral("TypeCombo"));
    LanguageCombo = new QComboBox(this);
    LanguageCombo->setObjectName(QStringLiteral("LanguageCombo"));
    HotelCombo = new QComboBox(this);
    HotelCombo->setObjectName(QStringLiteral("HotelCombo"));
    KeySystemCombo = new QComboBox(this);
    KeySystemCombo->setObjectName(QStringLiteral("KeySystemCombo"));

    auto button = [this](const char* AName) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(AName));
        return b;
    };
    ViewButton = button("ViewButton");
    InsertButton = button("InsertButton");
    OKButton = button("OKButton");
    OKButton->setDefault(true);
    ApplyButton = button("ApplyButton");
    SendButton = button("SendButton");
    CancelButton = button("CancelButton");
    AddTagButton = button("AddTagButton");

    TemplateMemo = new QPlainTextEdit(this);
    TemplateMemo->setObjectName(QStringLiteral("TemplateMemo"));
    // The standard menu is switched off because a right click opens the tag pop-up through
    // eventFilter.
    TemplateMemo->setContextMenuPolicy(Qt::NoContextMenu);
    TemplateMemo->installEventFilter(this);
    // Keys arrive at the edit itself, mouse and drag events at its viewport, so the filter is
    // needed on both.
    TemplateMemo->viewport()->installEventFilter(this);
    TemplateMemo->viewport()->setAcceptDrops(true);
    PreviewText = new QPlainTextEdit(this);
    PreviewText->setObjectName(QStringLiteral("PreviewText"));
    PreviewText->setReadOnly(true);
    LengthLabel = new QLabel(this);
    LengthLabel->setObjectName(QStringLiteral("LengthLabel"));
    LengthLabel->setWordWrap(true);
    TagList = new QListWidget(this);
    TagList->setObjectName(QStringLiteral("TagList"));
    TagList->setDragEnabled(true);
    // Through the filter, Enter inserts the current tag, as a double click does.
    TagList->installEventFilter(this);
    SendProgress = new QProgressBar(this);
    SendProgress->setObjectName(QStringLiteral("SendProgress"));
    SendProgress->hide();

    auto* labels = new QGridLayout;
    // The labels get no text here. Retranslate finds them by these names, so a name changed in one
    // place only leaves its label empty.
    const auto label = [this](const char* AName) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(AName));
        return l;
    };
    const struct {
        const char* Name;
        QWidget* Buddy;
    } edits[] = {{"TypeLabel", TypeCombo},
                 {"LanguageLabel", LanguageCombo},
                 {"HotelLabel", HotelCombo},
                 {"KeySystemLabel", KeySystemCombo}};
    // The bound is the number of entries in edits. Entry i takes column i, with its caption in row
    // 0 and the editor below it.
    for (int i = 0; i < 4; ++i) {
        QLabel* l = label(edits[i].Name);
        l->setBuddy(edits[i].Buddy);
        labels->addWidget(l, 0, i);
        labels->addWidget(edits[i].Buddy, 1, i);
    }

    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(label("TemplatesLabel"));
    gridButtons->addStretch();
    gridButtons->addWidget(ViewButton);
    gridButtons->addWidget(InsertButton);

    auto* textColumn = new QVBoxLayout;
    // The captions above the text and the preview name them for a screen reader.
    QLabel* textLabel = label("TextLabel");
    textLabel->setBuddy(TemplateMemo);
    textColumn->addWidget(textLabel);
    textColumn->addWidget(TemplateMemo, 2);
    textColumn->addWidget(LengthLabel);
    QLabel* previewLabel = label("PreviewLabel");
    previewLabel->setBuddy(PreviewText);
    textColumn->addWidget(previewLabel);
    textColumn->addWidget(PreviewText, 1);
    auto* tagColumn = new QVBoxLayout;
    tagColumn->addWidget(label("TagsLabel"));
    tagColumn->addWidget(TagList, 1);
    tagColumn->addWidget(AddTagButton, 0, Qt::AlignLeft);
    auto* editors = new QHBoxLayout;
    editors->addLayout(textColumn, 3);
    editors->addLayout(tagColumn, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SendButton);
    buttons->addWidget(SendProgress, 1);
    buttons->addStretch();
    buttons->addWidget(ApplyButton);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HeaderLabel);
    layout->addWidget(HeaderInfoLabel);
    layout->addLayout(gridButtons);
    layout->addWidget(TemplateGrid, 2);
    layout->addLayout(labels);
    layout->addLayout(editors, 3);
    layout->addLayout(buttons);

    connect(ViewButton, &QPushButton::clicked, this, &TSMSTemplateDialog::ViewButtonClick);
    connect(InsertButton, &QPushButton::clicked, this, &TSMSTemplateDialog::InsertButtonClick);
    // The result is not needed here: Save tells the user about a problem itself, and the dialog
    // stays open either way.
    connect(ApplyButton, &QPushButton::clicked, this, [this] {
        Save();
        UpdateControls();
    });
    // Closes only after Save has succeeded; a refused template or a failed write leaves the dialog
    // open.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (!Save())
            return;
        SetModalResult(mrOk);
        close();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    connect(SendButton, &QPushButton::clicked, this, &TSMSTemplateDialog::SendButtonClick);
    connect(AddTagButton, &QPushButton::clicked, this, [this] { InsertTagOfLine(TagList->currentRow()); });
    connect(TagList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* AItem) { InsertTagOfLine(TagList->row(AItem)); });
    connect(TagList, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
    connect(TemplateMemo, &QPlainTextEdit::textChanged, this, [this] {
        // LoadCurrent changes the text too. Without this test, merely choosing a template would
        // mark it as modified and store it again.
        if (!FUpdate.IsUpdating()) {
            FMemoModified = true;
            StoreCurrent();
        }
        UpdateControls();
    });
    // Only a change of line loads. Moving along the columns of one line would otherwise reset
    // FMemoModified.
    connect(TemplateGrid, &QTableWidget::currentCellChanged, this, [this](int ARow, int, int APrevious) {
        if (ARow != APrevious)
            LoadCurrent();
    });
    connect(TemplateGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        if (FUpdate.IsUpdating())
            return;
        // A check box of another line turned over: that line becomes the current one.
        if (AItem->row() != TemplateGrid->currentRow())
            TemplateGrid->setCurrentCell(AItem->row(), AItem->column());
        // By now the change of line has loaded the clicked template into the editors, so its own
        // text is stored with the new check mark and not the text of the line just left.
        StoreCurrent();
    });
    for (QComboBox* combo : {TypeCombo, LanguageCombo, HotelCombo, KeySystemCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            // Filling the boxes and choosing a template's values change the index as well, and
            // those changes are not edits.
            if (!FUpdate.IsUpdating())
                StoreCurrent();
        });

    resize(760, 640);
    Retranslate();
}

TSMSTemplateDialog::~TSMSTemplateDialog() = default;

// The dialog's own kind comes first, the others follow in ascending order without repeats: kind 5
// with the others 7, 5 and 2 gives 5, 2, 7.
QList<int> TSMSTemplateDialog::ListedKinds() const
{
    QList<int> kinds{TemplateKind()};
    QList<int> others = TemplateKinds();
    std::sort(others.begin(), others.end());
    for (int kind : others)
        if (!kinds.contains(kind))
            kinds << kind;
    return kinds;
}

// Each entry carries its TSMSType number as data; templates are matched and stored by that number,
// not by the translated text.
void TSMSTemplateDialog::FillTypeItems(QComboBox* ACombo) const
{
    for (int i = 0; i < int(std::size(kManualKinds)); ++i)
        ACombo->addItem(Tr(kKindNames[i]), int(kManualKinds[i]));
}

// SendButtonClick asks for a new container at each send and owns it until the outcome has been
// shown.
std::unique_ptr<TCustomSMSTagResolverResults> TSMSTemplateDialog::CreateResolverResults() const
{
    return std::make_unique<TCustomSMSTagResolverResults>();
}

// Without a signed-in user nobody may edit. Two user groups pass at once; any other user needs
// read and write access to the group sending function, as reading alone is not enough.
bool TSMSTemplateDialog::HasEditRights() const
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return false;
    const TUserGroup group = login->UserGroup();
    return group == ugLumivert || group == ugSupervisor
           || login->GrantedAccess(ppReception, TSMSGroupSend::kAccessFunction) == alReadWrite;
}

// Templates of the locked kind are closed to every user group. With no line chosen the answer
// depends on the rights alone, so callers that need a template also test for one.
bool TSMSTemplateDialog::CanEditTemplate() const
{
    const int row = CurrentRow();
    return HasEditRights() && (row < 0 || FList->Row(row).TemplateType != kLockedKind);
}

// May be called again with other tags or another resolver: templates and grid are loaded the first
// time only, while the tag list and preview are made anew. Both pointers are kept as given, so the
// objects must live as long as the dialog uses them. Without tags the tag list is empty; without a
// resolver there is no preview and no sending.
void TSMSTemplateDialog::Prepare(const TCustomSMSTags* ATags, TCustomSMSTagResolver* ATagResolver)
{
    FTags = ATags;
    FTagResolver = ATagResolver;
    // Set whatever the caller chose before, because UpdatePreview recognises an invalid tag by the
    // exception.
    if (FTagResolver)
        FTagResolver->RaiseError = true;
    if (!FPrepared) {
        FPrepared = true;
        FList = std::make_unique<TSMSTemplateListMX>(ListedKinds());
        FList->Load();
        // Comes before FillGrid, since ShowLine takes the names of type, language, hotel and key
        // system from the combo boxes.
        FillPickLists();
        FillGrid();
    }
    TagList->clear();
    if (FTags && FTags->Count() > 0) {
        // A heading before each section but the first one's.
        QString section = FTags->Items(0).Section;
        for (int i = 0; i < FTags->Count(); ++i) {
            const TSMSTagItem& item = FTags->Items(i);
            if (item.Section != section) {
                section = item.Section;
                auto* heading = new QListWidgetItem(section, TagList);
                // Marks the line as a heading: InsertTagById ignores a negative id, so choosing a
                // heading inserts nothing.
                heading->setData(Qt::UserRole, -1);
                QFont font = heading->font();
                font.setBold(true);
                heading->setFont(font);
            }
            // The number is the tag's place in the catalogue, and headings are not counted. It is
            // the same number MemoKeyRelease accepts from the keyboard.
            auto* line = new QListWidgetItem(TagLine(i + 1, item), TagList);
            line->setData(Qt::UserRole, item.UniqueID);
        }
        // UpdateControls disables the list while it has no current line, and a disabled list takes
        // no click, so a first line has to be chosen here.
        TagList->setCurrentRow(0);
    }
    UpdatePreview();
    UpdateControls();
}

int TSMSTemplateDialog::Execute(const TCustomSMSTags* ATags, TCustomSMSTagResolver* ATagResolver)
{
    Prepare(ATags, ATagResolver);
    return ShowModal();
}

void TSMSTemplateDialog::FillPickLists()
{
    // Clearing and adding entries moves the index, which would otherwise call StoreCurrent while
    // the lists are half filled.
    FUpdate.BeginUpdate();
    TypeCombo->clear();
    FillTypeItems(TypeCombo);
    LanguageCombo->clear();
    for (const TSMSPickItem& item : TSMSTemplateListMX::Languages())
        LanguageCombo->addItem(item.Text, item.Value);
    HotelCombo->clear();
    for (const TSMSPickItem& item : TSMSTemplateListMX::Hotels())
        HotelCombo->addItem(item.Text, item.Value);
    KeySystemCombo->clear();
    for (const TSMSPickItem& item : TSMSTemplateListMX::KeySystems())
        KeySystemCombo->addItem(item.Text, item.Value);
    TypeCombo->setCurrentIndex(0);
    LanguageCombo->setCurrentIndex(0);
    FUpdate.EndUpdate();
}

int TSMSTemplateDialog::CurrentRow() const
{
    const int line = TemplateGrid->currentRow();
    return line >= 0 && line < FLines.size() ? FLines.at(line) : -1;
}

int TSMSTemplateDialog::GridLines() const
{
    return TemplateGrid->rowCount();
}

// Rebuilds the lines for the present filter and keeps the same template current if it is still
// listed.
void TSMSTemplateDialog::FillGrid()
{
    if (!FList)
        return;
    // Must be read before FLines is cleared, because it goes through the old mapping.
    const int current = CurrentRow();
    FUpdate.BeginUpdate();
    FLines.clear();
    for (int i = 0; i < FList->Count(); ++i)
        if (!FOnlyActive || FList->Row(i).Active)
            FLines << i;
    // FLines is complete before the number of lines changes, as removing lines can move the
    // current cell and so run LoadCurrent.
    TemplateGrid->setRowCount(int(FLines.size()));
    for (int line = 0; line < FLines.size(); ++line)
        ShowLine(line);
    const int keep = int(FLines.indexOf(current));
    // A template that the filter now hides has no line, so the first line is chosen instead, or
    // none when the grid is empty.
    TemplateGrid->setCurrentCell(keep >= 0 ? keep : (FLines.isEmpty() ? -1 : 0), gcName);
    FUpdate.EndUpdate();
    // The same line number may now stand for another template without the grid reporting a change
    // of line, so the editors are loaded in any case.
    LoadCurrent();
}

// Replaces the items of one line with new ones made from its row in FList. Callers hold FUpdate
// meanwhile, since new items can be reported as changed.
void TSMSTemplateDialog::ShowLine(int ALine)
{
    const TSMSTemplateRow& row = FList->Row(FLines.at(ALine));
    const bool editable = HasEditRights() && row.TemplateType != kLockedKind;
    // One text per TGridColumn in its order. The entry for gcActive is empty because that column
    // shows a check box.
    const QString texts[] = {
        row.Name,  ComboText(TypeCombo, row.Type_),        ComboText(LanguageCombo, row.CountryNumber),
        QString(), ComboText(HotelCombo, row.HotelNumber), ComboText(KeySystemCombo, row.KeySystemID)};
    for (int column = 0; column < gcCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (column == gcName && editable)
            flags |= Qt::ItemIsEditable;
        // The check mark is shown to everybody, but only with the checkable flag can the user turn
        // it over.
        if (column == gcActive) {
            flags |= editable ? Qt::ItemIsUserCheckable : Qt::ItemFlags();
            item->setCheckState(row.Active ? Qt::Checked : Qt::Unchecked);
        }
        item->setFlags(flags);
        TemplateGrid->setItem(ALine, column, item);
    }
}

void TSMSTemplateDialog::LoadCurrent()
{
    const int row = CurrentRow();
    FUpdate.BeginUpdate();
    if (row < 0) {
        TemplateMemo->clear();
    } else {
        const TSMSTemplateRow& t = FList->Row(row);
        // Setting the text again would move the cursor to the start and empty the undo history, so
        // an equal text is left alone.
        if (TemplateMemo->toPlainText() != t.Text)
            TemplateMemo->setPlainText(t.Text);
        SelectValue(TypeCombo, t.Type_);
        SelectValue(LanguageCombo, t.CountryNumber);
        SelectValue(HotelCombo, t.HotelNumber);
        SelectValue(KeySystemCombo, t.KeySystemID);
    }
    // The memo matches its row again. Changes to other templates still count through the list's
    // own Modified.
    FMemoModified = false;
    FUpdate.EndUpdate();
    UpdatePreview();
    UpdateControls();
}

// Writes the editors and the grid line into the current row of FList, after each keystroke as
// well. It changes a copy of the row and puts that back whole, so values the dialog does not show
// are kept.
void TSMSTemplateDialog::StoreCurrent()
{
    const int row = CurrentRow();
    const int line = TemplateGrid->currentRow();
    if (row < 0 || !CanEditTemplate())
        return;
    TSMSTemplateRow t = FList->Row(row);
    t.Text = TemplateMemo->toPlainText();
    if (QTableWidgetItem* name = TemplateGrid->item(line, gcName))
        t.Name = name->text();
    if (QTableWidgetItem* active = TemplateGrid->item(line, gcActive))
        t.Active = active->checkState() == Qt::Checked;
    // Without a current entry the type falls back to the first kind, the language to 0, and the
    // hotel and key system to -1.
    t.Type_ = TypeCombo->currentIndex() >= 0 ? TypeCombo->currentData().toInt() : TypeCombo->itemData(0).toInt();
    t.CountryNumber = LanguageCombo->currentIndex() >= 0 ? LanguageCombo->currentData().toInt() : 0;
    t.HotelNumber = HotelCombo->currentIndex() >= 0 ? HotelCombo->currentData().toInt() : -1;
    t.KeySystemID = KeySystemCombo->currentIndex() >= 0 ? KeySystemCombo->currentData().toInt() : -1;
    FList->SetRow(row, t);
    // Without the guard the new items would be taken for an edit and lead straight back into
    // StoreCurrent.
    FUpdate.BeginUpdate();
    ShowLine(line);
    FUpdate.EndUpdate();
    UpdatePreview();
    UpdateControls();
}

void TSMSTemplateDialog::UpdatePreview()
{
    QPalette palette = PreviewText->palette();
    // Starts from the normal colour each time, so the red of an earlier invalid text does not
    // stay.
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    // Turns true only when the resolver has parsed the text. UpdateControls keeps the send button
    // off otherwise, so it has to run after this method.
    FPreviewValid = false;
    const QString text = TemplateMemo->toPlainText();
    if (!FTagResolver) {
        PreviewText->clear();
    } else {
        try {
            PreviewText->setPlainText(FTagResolver->Parse(text, nullptr));
            FPreviewValid = true;
        } catch (const ESMSTagResolverError&) {
            palette.setColor(QPalette::Text, Qt::red);
            PreviewText->setPlainText(Tr(QT_TRANSLATE_NOOP("TSMSTemplateDialog", "<Invalid tag>")));
        }
    }
    PreviewText->setPalette(palette);
    // The length is that of the template with its tags as typed, not of the preview: "[NAME]"
    // counts as 6 characters, whatever the guest's name is.
    QString length = TSMSCL::SMSLengthText(text);
    // Position 0 is a find as well, namely the first character; a negative result means there is
    // none.
    if (const int first = FirstNonStandardSMSChar(text); first >= 0)
        length += QLatin1Char('\n')
                  + Tr(QT_TRANSLATE_NOOP("TSMSTemplateDialog",
                                         "\"%1\" is not in the standard SMS alphabet: the text is sent as Unicode."))
                        .arg(text.at(first));
    LengthLabel->setText(length);
}

// Decides from the present state what can be used, so code that changes the text, the current line
// or FSending calls it afterwards. Before Prepare there is no list to ask and nothing is done.
void TSMSTemplateDialog::UpdateControls()
{
    if (!FList)
        return;
    const bool canEdit = CanEditTemplate() && CurrentRow() >= 0;
    InsertButton->setEnabled(HasEditRights() && !FSending);
    ApplyButton->setEnabled(FList->Modified() || FMemoModified);
    OKButton->setEnabled(ApplyButton->isEnabled());
    TemplateMemo->setReadOnly(!canEdit);
    for (QComboBox* combo : {TypeCombo, LanguageCombo, HotelCombo, KeySystemCombo})
        combo->setEnabled(canEdit);
    // Needs a current tag as well as a template open for writing; the Add button follows the list.
    TagList->setEnabled(canEdit && TagList->currentRow() >= 0);
    AddTagButton->setEnabled(TagList->isEnabled());
    // Sending needs a resolver that makes messages for receivers and has at least one to make. A
    // null resolver, or one of another class, gives null here and leaves the button off, while
    // editing still works.
    auto* universal = dynamic_cast<TUniversalSMSTagResolver*>(FTagResolver);
    SendButton->setEnabled(!FSending && CurrentRow() >= 0 && FPreviewValid && !TemplateMemo->toPlainText().isEmpty()
                           && universal && universal->GenerateCount() > 0);
}

// Switches between all templates and the active ones. Retranslate runs because the button's
// caption names the view that the next click brings.
void TSMSTemplateDialog::ViewButtonClick()
{
    FOnlyActive = !FOnlyActive;
    Retranslate();
    FillGrid();
    TemplateGrid->setFocus();
}

void TSMSTemplateDialog::InsertButtonClick()
{
    if (!HasEditRights())
        return;
    FList->Append();
    // A new template shows even while only active ones are listed: it is active.
    FillGrid();
    FUpdate.BeginUpdate();
    // The appended template is the last row of FList and therefore the last line.
    TemplateGrid->setCurrentCell(TemplateGrid->rowCount() - 1, gcName);
    FUpdate.EndUpdate();
    // In a list that was empty FillGrid has already made the new line current, so no change of
    // line is reported and the editors are loaded explicitly.
    LoadCurrent();
    // Stores the values shown in the editors at once, so the new row and the combo boxes agree
    // even where the row held a value without an entry.
    StoreCurrent();
    TemplateGrid->setFocus();
}

// Checks the template of the current line. Save makes each candidate current first, so the
// question, the selected text and the focus all concern that template.
bool TSMSTemplateDialog::ValidateTemplate()
{
    const int row = CurrentRow();
    if (row < 0)
        return true;
    const TSMSTemplateRow& t = FList->Row(row);
    if (t.Name.trimmed().isEmpty()) {
        TDialog::MessageDLGCenter(this, Tr(QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Template name is missing")),
                                  mtWarning, {mbOK});
        TemplateGrid->setCurrentCell(TemplateGrid->currentRow(), gcName);
        TemplateGrid->setFocus();
        return false;
    }
    if (const int first = FirstNonStandardSMSChar(t.Text); first >= 0) {
        // Selects the first character outside the alphabet, so the user sees what the question is
        // about: at position 12 the selection runs from 12 to 13.
        QTextCursor cursor = TemplateMemo->textCursor();
        cursor.setPosition(first);
        cursor.setPosition(first + 1, QTextCursor::KeepAnchor);
        TemplateMemo->setTextCursor(cursor);
        const int answer = TDialog::MessageDLGCenter(
            this,
            Tr(QT_TRANSLATE_NOOP("TSMSTemplateDialog",
                                 "A template contains non-standard SMS characters!\r\n\r\nThis will likely increase "
                                 "the cost of sending a SMS.\r\n\r\nDo you wish to save the template anyway?")),
            mtConfirmation, {mbYes, mbNo});
        // Only Yes accepts the text; any other answer stops the whole save and returns to the
        // memo.
        if (answer != mrYes) {
            TemplateMemo->setFocus();
            return false;
        }
    }
    return true;
}

bool TSMSTemplateDialog::Save()
{
    if (!FList)
        return false;
    // The rows to check, last first; the first invalid one stays current.
    const int remembered = CurrentRow();
    for (int i = FList->Count() - 1; i >= 0; --i) {
        if (!FList->Row(i).NeedsValidation)
            continue;
        int line = int(FLines.indexOf(i));
        if (line < 0) {
            FOnlyActive = false;
            Retranslate();
            FillGrid();
            line = int(FLines.indexOf(i));
        }
        TemplateGrid->setCurrentCell(line, gcName);
        if (!ValidateTemplate())
            return false;
    }
    // Returns to the template the user was on. It is looked up by row, as its line number may have
    // changed when the filter was lifted.
    if (const int line = int(FLines.indexOf(remembered)); line >= 0)
        TemplateGrid->setCurrentCell(line, gcName);
    // A failed write is shown and answered with false, so the Save/Close button does not close the
    // dialog over it.
    try {
        FList->Save();
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, {mbOK});
        return false;
    }
    FMemoModified = false;
    UpdateControls();
    return true;
}

void TSMSTemplateDialog::SendButtonClick()
{
    auto* resolver = dynamic_cast<TUniversalSMSTagResolver*>(FTagResolver);
    // The event loop below goes on delivering clicks, so FSending has to refuse a second send
    // while one is running.
    if (!resolver || FSending)
        return;
    QString reason;
    if (!TSMSGroupSend::MaySend(reason)) {
        TDialog::MessageDLGCenter(this, reason, mtWarning, {mbOK});
        return;
    }
    if (TDialog::MessageDLGCenter(this,
                                  Tr(QT_TRANSLATE_NOOP("TSMSTemplateDialog", "Are you sure you want to send %1 SMS's?"))
                                      .arg(resolver->GenerateCount()),
                                  mtWarning, {mbYes, mbNo})
        != mrYes)
        return;
    std::unique_ptr<TCustomSMSTagResolverResults> results = CreateResolverResults();
    // Takes the text from the memo, so changes that were not saved are sent too.
    resolver->GenerateSMS(TemplateMemo->toPlainText(), *results);
    // The gateway answers on a worker; the dialog shows how far it got meanwhile.
    FSending = true;
    UpdateControls();
    // A range from 0 to 0 would turn the bar into a busy indicator, so the end is at least 1.
    SendProgress->setRange(0, qMax(1, results->Count()));
    SendProgress->setValue(0);
    SendProgress->show();
    // Holds until the job reports its own outcome.
    int state = smssAllBad;
    {
        TLoginSMX* login = GetLoginSMX();
        // Lives only in this block, so the job is destroyed while the messages it was given still
        // exist. Without a login the customer number is 0.
        TSMSSendJob job(login ? login->HotelCustomerNumber() : 0, *results);
        QEventLoop wait;
        connect(&job, &TSMSSendJob::Progress, SendProgress, [this](int ADone, int) { SendProgress->setValue(ADone); });
        // The lambda refers to local variables, which works because the function stays in this
        // block until the loop has ended.
        connect(&job, &TSMSSendJob::Finished, &wait, [&](int AState, const QString&) {
            state = AState;
            wait.quit();
        });
        // Started only after both signals are connected.
        job.Start();
        wait.exec();
    }
    SendProgress->hide();
    FSending = false;
    // Making the messages read every receiver; the preview is the first one's again.
    resolver->LoadData(0);
    UpdateControls();
    ShowSendState(TSMSMultipleSendState(state), results.get(), this);
}

// The common way for the Add button, a double click, Enter and a drop. With no current line the
// index is -1 and nothing happens.
void TSMSTemplateDialog::InsertTagOfLine(int ALine)
{
    if (ALine < 0 || ALine >= TagList->count())
        return;
    InsertTagById(TagList->item(ALine)->data(Qt::UserRole).toInt());
}

// Puts the tag in brackets at the cursor, replacing any selected text; the change of text then
// stores the template and renews the preview. The read-only test covers the case of no chosen
// template, for which CanEditTemplate alone can be true.
void TSMSTemplateDialog::InsertTagById(int AUniqueID)
{
    if (!FTags || AUniqueID < 0 || !CanEditTemplate() || TemplateMemo->isReadOnly())
        return;
    for (int i = 0; i < FTags->Count(); ++i)
        if (FTags->Items(i).UniqueID == AUniqueID) {
            TemplateMemo->insertPlainText(QStringLiteral("[%1]").arg(FTags->Items(i).Tag));
            return;
        }
}

// The cursor's rectangle is relative to the viewport, not to the edit with its frame, so the
// viewport does the mapping.
QRect TSMSTemplateDialog::CursorRectOnScreen() const
{
    const QRect rect = TemplateMemo->cursorRect();
    return QRect(TemplateMemo->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

void TSMSTemplateDialog::PopupTags()
{
    // As the keys: no tags into a text that is not open for writing (no template
    // chosen, or one the user may not edit).
    if (!FTags || !CanEditTemplate() || TemplateMemo->isReadOnly())
        return;
    // Made at the first use and then kept as a child of the dialog, which destroys it.
    if (!FPopup)
        FPopup = new TTagInsidePopupWindow(this);
    // Opens 15 pixels below the top of the text cursor: a top at 400 puts the pop-up at 415.
    FPopup->Popup(this, CursorRectOnScreen().topLeft() + QPoint(0, 15));
}

// True means the key is used up and the memo does not see it. With a read-only memo every key is
// left to it, so moving and copying still work.
bool TSMSTemplateDialog::MemoKey(QKeyEvent* AEvent)
{
    if (TemplateMemo->isReadOnly())
        return false;
    const bool ctrl = AEvent->modifiers().testFlag(Qt::ControlModifier);
    if (ctrl && AEvent->key() == Qt::Key_Space) {
        PopupTags();
        return true;
    }
    // Digits pressed while Ctrl is down are collected until MemoKeyRelease sees Ctrl go up: Ctrl
    // with 1 and then 2 means tag 12, not tags 1 and 2.
    if (ctrl && AEvent->key() >= Qt::Key_0 && AEvent->key() <= Qt::Key_9) {
        FHotKeys += QChar(u'0' + (AEvent->key() - Qt::Key_0));
        return true;
    }
    if (AEvent->key() == Qt::Key_Menu) {
        PopupTags();
        return true;
    }
    // Either bracket writes the pair and puts the cursor between them, so a tag typed by hand is
    // already closed. The typed character is compared rather than the key, as brackets sit on
    // different keys in different keyboard layouts.
    if (AEvent->text() == QLatin1String("[") || AEvent->text() == QLatin1String("]")) {
        TemplateMemo->insertPlainText(QStringLiteral("[]"));
        TemplateMemo->moveCursor(QTextCursor::PreviousCharacter);
        return true;
    }
    return false;
}

void TSMSTemplateDialog::MemoKeyRelease(QKeyEvent* AEvent)
{
    if (AEvent->key() != Qt::Key_Control || FHotKeys.isEmpty())
        return;
    // A number too large for an int gives 0, which the range test below turns away like any other
    // number without a tag.
    const int number = FHotKeys.toInt();
    // Emptied whether or not a tag is found, so the next number starts afresh.
    FHotKeys.clear();
    // The n-th tag of the catalogue, as its line in the list numbers it.
    if (FTags && number >= 1 && number <= FTags->Count())
        InsertTagById(FTags->Items(number - 1).UniqueID);
}

// Serves drag enter, drag move and drop alike: the first two must be accepted too, or Qt does not
// deliver the drop. Their event classes derive from QDropEvent, so the cast holds for all three.
bool TSMSTemplateDialog::DropOnMemo(QEvent* AEvent)
{
    auto* drop = static_cast<QDropEvent*>(AEvent);
    // A drag from anywhere else than the tag list is left to the memo's own handling.
    if (drop->source() != TagList || TemplateMemo->isReadOnly())
        return false;
    if (AEvent->type() == QEvent::Drop) {
        // The tag goes in at the text cursor, so the cursor is moved to the point of the drop
        // first.
        TemplateMemo->setTextCursor(TemplateMemo->cursorForPosition(drop->position().toPoint()));
        InsertTagOfLine(TagList->currentRow());
        TemplateMemo->setFocus();
    }
    drop->acceptProposedAction();
    return true;
}

// Sends the events of the memo, its viewport and the tag list to their handlers. True ends an
// event here; all others go on to the base class.
bool TSMSTemplateDialog::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == TemplateMemo) {
        if (AEvent->type() == QEvent::KeyPress && MemoKey(static_cast<QKeyEvent*>(AEvent)))
            return true;
        // The release is only watched and still reaches the memo.
        if (AEvent->type() == QEvent::KeyRelease)
            MemoKeyRelease(static_cast<QKeyEvent*>(AEvent));
    } else if (AWatched == TemplateMemo->viewport()) {
        if (AEvent->type() == QEvent::DragEnter || AEvent->type() == QEvent::DragMove || AEvent->type() == QEvent::Drop)
            return DropOnMemo(AEvent);
        if (AEvent->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(AEvent)->button() == Qt::RightButton) {
            // Moves the cursor to the click first, so the pop-up opens there and a chosen tag is
            // inserted there.
            TemplateMemo->setTextCursor(
                TemplateMemo->cursorForPosition(static_cast<QMouseEvent*>(AEvent)->position().toPoint()));
            PopupTags();
            return true;
        }
    } else if (AWatched == TagList && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            InsertTagOfLine(TagList->currentRow());
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

bool TSMSTemplateDialog::event(QEvent* AEvent)
{
    // A card swipe typed into the text would be read as a card: the reader rests
    // while the dialog has the keyboard.
    if (AEvent->type() == QEvent::WindowActivate || AEvent->type() == QEvent::WindowDeactivate)
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(AEvent->type() == QEvent::WindowDeactivate,
                               AEvent->type() == QEvent::WindowActivate
                                   ? QStringLiteral("TSMSTemplateDialog.FormActivate")
                                   : QStringLiteral("TSMSTemplateDialog.FormDeactivate"));
    return TFormOrvanta::event(AEvent);
}

// Runs at construction, after a change of language and whenever FOnlyActive changes, so it must be
// repeatable and set nothing but texts.
void TSMSTemplateDialog::Retranslate()
{
    setWindowTitle(tr("SMS Templates"));
    HeaderLabel->setText(tr("Send a Text message to the multiple guests"));
    HeaderInfoLabel->setText(tr("Please use one of the template(s) below or make your own. You can use the tags to "
                                "refer to information stored in Orvanta."));
    TemplateGrid->setHorizontalHeaderLabels(
        {tr("Name"), tr("Type"), tr("Language"), tr("Active"), tr("Hotel"), tr("Key system")});
    const struct {
        const char* Name;
        QString Text;
    } labels[] = {{"TemplatesLabel", tr("Templates")},
                  {"TypeLabel", tr("Type")},
                  {"LanguageLabel", tr("Language")},
                  {"HotelLabel", tr("Hotel")},
                  {"KeySystemLabel", tr("Key system")},
                  {"TextLabel", tr("Text")},
                  {"TagsLabel", tr("Tags")},
                  {"PreviewLabel", tr("Preview")}};
    for (const auto& l : labels)
        if (auto* label = findChild<QLabel*>(QLatin1String(l.Name)))
            label->setText(l.Text);
    // A screen reader names a grid by this alone.
    TemplateGrid->setAccessibleName(tr("Templates"));
    ViewButton->setText(FOnlyActive ? tr("View all") : tr("View only active"));
    InsertButton->setText(tr("&Insert"));
    OKButton->setText(tr("Save/Close"));
    OKButton->setToolTip(tr("Save any changes to the templates and close this dialog."));
    ApplyButton->setText(tr("S&ave"));
    ApplyButton->setToolTip(tr("Save any changes to the templates without exiting this dialog."));
    SendButton->setText(tr("&Send Text Message"));
    SendButton->setToolTip(tr("Sends the choosen template text to the selected guest(s)."));
    CancelButton->setText(tr("&Close"));
    CancelButton->setToolTip(tr("Discard any changes and close this dialog."));
    TemplateMemo->setToolTip(tr("This is where you type the text to send to the guests."));
    TagList->setToolTip(tr("Double click on a tag, use the Add button or drag'n drop the tag to where you want it in "
                           "the text."));
    AddTagButton->setText(tr("< &Add"));
    AddTagButton->setToolTip(tr("Add a tag to where the cursor is located."));
}

void TSMSTemplateDialog::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // Texts set with tr do not follow a new translator by themselves; Qt announces the change with
    // this event.
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

// Replaces the object name set by the base constructor, so this window can be told apart from the
// dialogs it derives from.
TCardManageSMSTemplateDialog::TCardManageSMSTemplateDialog(QWidget* AOwner) : TBookingSMSTemplateDialog(AOwner)
{
    setObjectName(QStringLiteral("CardManageSMSTemplateDialog"));
}

} // namespace vendrix
