/*
 * Builds the criteria window of a search and runs the search behind it. The left column holds My
 * Search and the recent tiles, the middle the filters and the right the criteria in three modes.
 * FSlideToggleMap keeps, by toggle name, the slide groups a criteria toggle belongs to; choosing a
 * group ticks the toggles from that map. A search goes through RunSearch, which fills the
 * manager's criteria, reloads, and raises SearchEvent when rows were found. UpdateActions enables
 * the two search buttons and has to follow changes that CanSearch looks at.
 */
#include "search/ui/BaseSearchCriteriaForm.h"

#include "controls/ui/CheckedComboBox.h"
#include "controls/ui/SlideToggle.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "core/Dialog.h"
#include "forms/ScreenCursor.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "search/ReservationSearchCL.h"
#include "search/SearchCriteriaCL.h"
#include "session/LoginSMX.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace vendrix {

namespace {

// Together with kRecentHeight this sets how many recent tiles fit: 360 / 58 gives 6.
constexpr int kTileHeight = 58;
// The source text of a widget's caption and its translation context, kept so that
// a change of language translates it again.
const char* const kTextContext = "vendrixTextContext";
const char* const kTextSource = "vendrixTextSource";
// Names the property that takes the text; ApplyText knows "toolTip" and "accessibleName", and an
// empty value stands for the caption.
const char* const kTextProperty = "vendrixTextProperty";
constexpr int kRecentHeight = 360;
// Holds the row of a tile counted from 1. Its mere presence is how SelectTile tells a tile from
// the labels inside it.
const char* const kTileRow = "vendrixTileRow";

// Must equal the context used in the QT_TRANSLATE_NOOP marks below, otherwise the lookup finds no
// translation and the English text stays.
constexpr const char* kContext = "vendrix::TformBaseSearchCriteria";

// ASource is the untranslated text, because KeepText stores it to translate it again later.
QPushButton* Button(QWidget* AParent, const char* ASource, QLayout* ALayout)
{
    auto* button = new QPushButton(AParent);
    TformBaseSearchCriteria::KeepText(button, kContext, ASource);
    ALayout->addWidget(button);
    return button;
}

QLabel* Label(QWidget* AParent, const char* ASource)
{
    auto* label = new QLabel(AParent);
    TformBaseSearchCriteria::KeepText(label, kContext, ASource);
    return label;
}

// The layout comes back as a plain QLayout. A caller that adds a stretch casts it to QVBoxLayout,
// which is right only for a panel made without AHorizontal.
QWidget* Panel(QWidget* AParent, QLayout*& ALayout, bool AHorizontal = false)
{
    auto* panel = new QWidget(AParent);
    ALayout = AHorizontal ? static_cast<QLayout*>(new QHBoxLayout(panel)) : new QVBoxLayout(panel);
    ALayout->setContentsMargins(0, 0, 0, 0);
    ALayout->setSpacing(4);
    return panel;
}

// The help fragments by name, shown in the order the help asks for them.
const struct {
    // The object name of the hidden label that holds the fragment. ShowMySearchHelp looks it up
    // with the names it gets from MySearchHelpFragments, so both must be spelled alike.
    const char* Name;
    const char* Text;
} kHelpFragments[] = {
    {"HtPanel2",
     QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria",
                       "<b>What does My Search do?</b><br>My Search looks for the text you type in all the fields you "
                       "have turned on, all at once, and it does not matter whether you type capital or small "
                       "letters.<br><br>")},
    {"HtPanel2x", QT_TRANSLATE_NOOP(
                      "vendrix::TformBaseSearchCriteria",
                      "The quick target buttons turn on a set of fields at once: <b>ABC</b> the text fields, "
                      "<b>123</b> the number fields, <b>M1</b> and <b>M2</b> fields you choose yourself. The buttons "
                      "<b>D</b> (default), <b>S</b> (save) and <b>L</b> (load) in the window's caption reset, save and "
                      "load your settings.<br><br>")},
    {"HtPanel3",
     QT_TRANSLATE_NOOP(
         "vendrix::TformBaseSearchCriteria",
         "Special characters in the search text:<br><b>%</b> or <b>*</b> any characters<br><b>_</b> or "
         "<b>?</b> one character<br><b>[]</b> one of the characters in the brackets, as in [ab]<br><b>^</b> "
         "none of them, as in [^ab]<br><b>-</b> a range, as in [a-f]")},
    {"HtPanel4",
     QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria",
                       "<b>Get started with My Search</b><br>Type what you are looking for in the search field, turn "
                       "on the fields to look in and press Search or Enter. Every field you turned on is searched at "
                       "once, regardless of case.<br><br>")},
    {"HtPanel5",
     QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria",
                       "The quick target buttons <b>ABC</b>, <b>123</b>, <b>M1</b> and <b>M2</b> each remember the "
                       "fields you turn on while the button is down. When the system is set up to, a search with "
                       "<b>ABC</b> down and a number as its text runs with <b>123</b>, and a search with <b>123</b> "
                       "down and a word runs with <b>ABC</b>. Save your choice with the caption button <b>S</b>, load "
                       "it with <b>L</b> and go back to the default with <b>D</b>.")},
    {"HtPanel6",
     QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria",
                       "Save the fields you turned on with the caption button <b>S</b>, load them with <b>L</b> and go "
                       "back to the default with <b>D</b>.")},
};

QPushButton* LinkLabel(QWidget* AParent, const char* AName, const char* ASource, const char* AHint, QLayout* ALayout)
{
    QPushButton* link = Button(AParent, ASource, ALayout);
    link->setObjectName(QString::fromLatin1(AName));
    TformBaseSearchCriteria::KeepText(link, kContext, AHint, "toolTip");
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: #0066CC; text-align: left; border: none; }"
                                       " QPushButton:disabled { color: gray; }"));
    return link;
}

// A boxed white panel over the window, hidden, with a rich text and its layout.
QFrame* OverlayPanel(QWidget* AParent, const char* AName, const char* ATextName, QLabel*& AText, QVBoxLayout*& ALayout)
{
    auto* panel = new QFrame(AParent);
    panel->setObjectName(QString::fromLatin1(AName));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    // The selector with the panel's name confines the white background to the panel; a rule
    // without one would reach its children too, the Close button among them.
    panel->setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(QString::fromLatin1(AName)));
    ALayout = new QVBoxLayout(panel);
    AText = new QLabel(panel);
    AText->setObjectName(QString::fromLatin1(ATextName));
    AText->setTextFormat(Qt::RichText);
    AText->setWordWrap(true);
    ALayout->addWidget(AText);
    panel->hide();
    return panel;
}

QPushButton* CloseButton(QWidget* APanel, const char* AName, QVBoxLayout* ALayout)
{
    QPushButton* close = Button(APanel, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Close"), ALayout);
    close->setObjectName(QString::fromLatin1(AName));
    ALayout->setAlignment(close, Qt::AlignRight);
    return close;
}

// While the help or the video panel shows, the form's keys go here first: Escape
// hides the panels, every other key (and its shortcut) is swallowed.
class TPanelKeys : public QObject {
public:
    // The form is also the QObject parent, so the filter is destroyed with it.
    explicit TPanelKeys(TformBaseSearchCriteria* AForm) : QObject(AForm), FForm(AForm) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // ShortcutOverride has to be taken as well: accepting it keeps Qt from firing a shortcut,
        // and the key then arrives as a KeyPress that is swallowed here.
        if (AEvent->type() != QEvent::KeyPress && AEvent->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(AWatched);
        // The filter is installed on the application and sees the events of other windows too, so
        // keys that are not for this form or a widget in it must pass.
        if (!widget || (widget != FForm && !FForm->isAncestorOf(widget)))
            return false;
        AEvent->accept();
        if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape)
            FForm->HideHelpPanels();
        return true;
    }

private:
    TformBaseSearchCriteria* FForm;
};

} // namespace

// Only lays the window out. The criteria mode, the slide groups and the ticks get their values
// later, from SetFormComponents or ReadProperties, once the concrete form has added its toggles.
TformBaseSearchCriteria::TformBaseSearchCriteria(QWidget* AOwner, const QString& AReportName)
    : TUIsettingMDIForm(AOwner, AReportName)
{
    setObjectName(QStringLiteral("TformBaseSearchCriteria"));
    setFixedSize(1020, 640);
    const int searchOrder = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0);
    FNameSeparator = TReservationSearchCL::NameSeparator(THotelSetupTX::Setting(hsMySearchNameSeparator, 0),
                                                         searchOrder);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 0);
    main->setSpacing(16);

    // The left column: My Search, the recent tiles and the window's buttons.
    QLayout* leftLayout = nullptr;
    QWidget* left = Panel(this, leftLayout);
    FLeftColumn = left;
    left->setFixedWidth(300);
    main->addWidget(left);
    // This title and the one over the recent tiles stay empty until RetranslateTexts runs at the
    // first show, because they contain ObjectName().
    FSearchLabel = new QLabel(left);
    FSearchLabel->setObjectName(QStringLiteral("sLabel2"));
    FSearchLabel->setStyleSheet(QStringLiteral("font-size: 16pt;"));
    leftLayout->addWidget(FSearchLabel);
    auto* mySearchLabel = Label(left, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "My Search"));
    mySearchLabel->setObjectName(QStringLiteral("sLabel4"));
    FMySearchLabel = mySearchLabel;
    leftLayout->addWidget(mySearchLabel);
    QLayout* linkLayout = nullptr;
    QWidget* links = Panel(left, linkLayout);
    linkLayout->setSpacing(0);
    leftLayout->addWidget(links);
    const char* const readMore = QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Click to read more");
    FHelpLinks << LinkLabel(links, "sImgLabel1",
                            QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Get started with My Search"),
                            readMore, linkLayout)
               << LinkLabel(links, "sImgLabel2",
                            QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "What does My Search do?"), readMore,
                            linkLayout)
               << LinkLabel(links, "sImgLabel3",
                            QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Watch instructional video"),
                            QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Click to watch video"), linkLayout);
    // False asks for the help on getting started, true for the one on what My Search does.
    connect(FHelpLinks[0], &QPushButton::clicked, this, [this] { ShowMySearchHelp(false); });
    connect(FHelpLinks[1], &QPushButton::clicked, this, [this] { ShowMySearchHelp(true); });
    connect(FHelpLinks[2], &QPushButton::clicked, this, [this] { ShowInstructionalVideo(); });
    QLayout* groupLayout = nullptr;
    QWidget* groups = Panel(left, groupLayout, true);
    leftLayout->addWidget(groups);
    const struct {
        const char* Name;
        const char* Caption;
        const char* Hint;
    } groupButtons[] = {
        {"sbCharacterFields", "ABC", QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Character fields")},
        {"sbNumericFields", "123", QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Numeric fields")},
        {"sbMySearch1Fields", "M1", QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "User defined fields")},
        {"sbMySearch2Fields", "M2", QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "User defined fields")}};
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = Button(groups, groupButtons[i].Caption, groupLayout);
        button->setObjectName(QString::fromLatin1(groupButtons[i].Name));
        KeepText(button, kContext, groupButtons[i].Hint, "toolTip");
        button->setCheckable(true);
        // Button 0 stands for sgCharacter (ABC) and button 3 for sgMySearch2 (M2).
        // SelectSlideGroup and GroupButton count on this order.
        const auto group = TSlideGroup(sgCharacter + i);
        connect(button, &QPushButton::clicked, this, [this, group] { GroupButtonClicked(group); });
        FGroupButtons << button;
    }
    FClear = Button(groups, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Clear"), groupLayout);
    FClear->setObjectName(QStringLiteral("wlClear"));
    FClear->setFlat(true);
    connect(FClear, &QPushButton::clicked, this, [this] {
        // The ticks are stored under the group still selected before sgNone replaces them; the
        // other way round they would be lost.
        StoreSelectedGroup();
        SelectSlideGroup(sgNone);
        FSearchValue->clear();
        FSearchValue->setFocus();
    });
    FSearchValue = new QLineEdit(left);
    FSearchValue->setObjectName(QStringLiteral("edSearchValue"));
    FSearchValue->setClearButtonEnabled(true);
    // A screen reader names the field by the caption above it, and its clear
    // button as the Clear beside it.
    mySearchLabel->setBuddy(FSearchValue);
    // The clear button is a child the line edit makes for itself, and it exists only after
    // setClearButtonEnabled.
    for (QToolButton* clear : FSearchValue->findChildren<QToolButton*>())
        KeepText(clear, kContext, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Clear"), "accessibleName");
    leftLayout->addWidget(FSearchValue);
    connect(FSearchValue, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FMySearch = Button(left, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "&Search"), leftLayout);
    FMySearch->setObjectName(QStringLiteral("sbMySearch"));
    connect(FMySearch, &QPushButton::clicked, this, [this] { actSearchExecute(); });
    FNameHint = new QLabel(left);
    FNameHint->setObjectName(QStringLiteral("HtPanelSearchHint"));
    FNameHint->setWordWrap(true);
    leftLayout->addWidget(FNameHint);

    FRecentLabel = new QLabel(left);
    FRecentLabel->setObjectName(QStringLiteral("sLabel3"));
    FRecentLabel->setStyleSheet(QStringLiteral("font-size: 14pt;"));
    leftLayout->addWidget(FRecentLabel);
    FRecentPanel = new QWidget(left);
    FRecentPanel->setObjectName(QStringLiteral("GridPanel1"));
    FRecentPanel->setFixedHeight(kRecentHeight);
    FRecentPanel->setAutoFillBackground(true);
    FRecentPanel->setStyleSheet(QStringLiteral("#GridPanel1 { background: white; }"));
    FRecentLayout = new QVBoxLayout(FRecentPanel);
    FRecentLayout->setContentsMargins(0, 0, 0, 0);
    FRecentLayout->setSpacing(0);
    // This stretch stays the last item of the layout; MakeTile inserts each tile in front of it.
    FRecentLayout->addStretch();
    leftLayout->addWidget(FRecentPanel);
    QLayout* buttonLayout = nullptr;
    FButtonPanel = Panel(left, buttonLayout, true);
    FButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    leftLayout->addWidget(FButtonPanel);
    QPushButton* close = Button(FButtonPanel, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "&Close"),
                                buttonLayout);
    close->setObjectName(QStringLiteral("sbClose"));
    // Written with this-> because the local button has the same name as the form's close().
    connect(close, &QPushButton::clicked, this, [this] { this->close(); });
    FNew = Button(FButtonPanel, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "&New"), buttonLayout);
    FNew->setObjectName(QStringLiteral("sbNew"));
    // Hidden until UpdateNewButton finds a NewObjectEvent.
    FNew->setVisible(false);
    connect(FNew, &QPushButton::clicked, this, [this] { actNewExecute(); });
    static_cast<QVBoxLayout*>(leftLayout)->addStretch();

    // The middle column: the concrete form's filters.
    QLayout* middleLayout = nullptr;
    QWidget* middle = Panel(this, middleLayout);
    middle->setFixedWidth(260);
    main->addWidget(middle);
    middleLayout->addWidget(Label(middle, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Filters")));
    QLayout* filterLayout = nullptr;
    FFilterPanel = Panel(middle, filterLayout);
    FFilterPanel->setObjectName(QStringLiteral("FilterPanel"));
    middleLayout->addWidget(FFilterPanel);
    static_cast<QVBoxLayout*>(middleLayout)->addStretch();

    // The right column: the criteria of both modes and their buttons.
    QLayout* rightLayout = nullptr;
    QWidget* right = Panel(this, rightLayout);
    FRightColumn = right;
    main->addWidget(right, 1);
    rightLayout->addWidget(Label(right, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Criteria")));
    QLayout* basicLayout = nullptr;
    QWidget* basic = Panel(right, basicLayout, true);
    rightLayout->addWidget(basic);
    QLayout* simpleLayout = nullptr;
    FSimplePanel = Panel(basic, simpleLayout);
    FSimplePanel->setObjectName(QStringLiteral("CriteriaSimplePanel"));
    basicLayout->addWidget(FSimplePanel);
    QLayout* moreLayout = nullptr;
    FMorePanel = Panel(basic, moreLayout);
    FMorePanel->setObjectName(QStringLiteral("CriteriaMorePanel"));
    FMorePanel->setVisible(false);
    basicLayout->addWidget(FMorePanel);
    FHotelBox = new TCheckedComboBox(right);
    FHotelBox->setObjectName(QStringLiteral("HotelBox"));
    FHotelBox->SetEmptyValue(QStringLiteral("<ALL>"));
    FHotelBox->OnChange = [this](TCheckedComboBox*) { HotelTicksChanged(); };
    FHotelBox->setFixedSize(220, 24);
    FHotelBox->setVisible(false);
    rightLayout->addWidget(FHotelBox);
    rightLayout->setAlignment(FHotelBox, Qt::AlignRight);
    FillHotelBox();
    QLayout* classicLayout = nullptr;
    FClassicPanel = Panel(right, classicLayout);
    FClassicPanel->setObjectName(QStringLiteral("CriteriaClassicPanel"));
    FClassicPanel->setVisible(false);
    rightLayout->addWidget(FClassicPanel);
    QLayout* basicButtonLayout = nullptr;
    FBasicButtons = Panel(right, basicButtonLayout, true);
    FBasicButtons->setObjectName(QStringLiteral("CriteriaBasicButtonPanel"));
    rightLayout->addWidget(FBasicButtons);
    FClassicSearch = Button(FBasicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Classic search"),
                            basicButtonLayout);
    FClassicSearch->setObjectName(QStringLiteral("sbClassicSearch"));
    connect(FClassicSearch, &QPushButton::clicked, this, [this] {
        // The mode is switched first, so AfterClassicSearch finds the classic panel already shown.
        SetCriteriaMode(2);
        AfterClassicSearch();
    });
    FMoreOptions = Button(FBasicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "More options"),
                          basicButtonLayout);
    FMoreOptions->setObjectName(QStringLiteral("sbMoreOptions"));
    connect(FMoreOptions, &QPushButton::clicked, this, [this] { SetCriteriaMode(1); });
    FLessOptions = Button(FBasicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Less options"),
                          basicButtonLayout);
    FLessOptions->setObjectName(QStringLiteral("sbLessOptions"));
    connect(FLessOptions, &QPushButton::clicked, this, [this] { SetCriteriaMode(0); });
    QPushButton* selectAll = Button(FBasicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "Select &All"),
                                    basicButtonLayout);
    selectAll->setObjectName(QStringLiteral("sbSelectAllSimple"));
    connect(selectAll, &QPushButton::clicked, this, [this] {
        CheckPanelToggles(FSimplePanel, true);
        // CheckPanelToggles looks only at the toggle's own state, so without this test Select All
        // would also tick criteria on a panel the user does not see.
        if (!FMorePanel->isHidden())
            CheckPanelToggles(FMorePanel, true);
    });
    QPushButton* clearAll = Button(FBasicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "C&lear All"),
                                   basicButtonLayout);
    clearAll->setObjectName(QStringLiteral("sbClearSimpleCriteria"));
    connect(clearAll, &QPushButton::clicked, this, [this] {
        // Unlike Select All, this clears the toggles of both panels, so no criterion stays ticked
        // on a hidden one.
        ClearCriteria();
        CheckPanelToggles(FSimplePanel, false);
        CheckPanelToggles(FMorePanel, false);
        FSearchValue->clear();
        FSearchValue->setFocus();
    });
    QLayout* classicButtonLayout = nullptr;
    FClassicButtons = Panel(right, classicButtonLayout, true);
    FClassicButtons->setObjectName(QStringLiteral("CriteriaClassicButtonPanel"));
    FClassicButtons->setVisible(false);
    rightLayout->addWidget(FClassicButtons);
    QPushButton* basicSearch = Button(
        FClassicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "My search"), classicButtonLayout);
    basicSearch->setObjectName(QStringLiteral("sbBasicSearch"));
    connect(basicSearch, &QPushButton::clicked, this, [this] { SetCriteriaMode(0); });
    FSearch = Button(FClassicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "&Search"),
                     classicButtonLayout);
    FSearch->setObjectName(QStringLiteral("sbSearch"));
    connect(FSearch, &QPushButton::clicked, this, [this] { actSearchExecute(); });
    QPushButton* clearClassic = Button(
        FClassicButtons, QT_TRANSLATE_NOOP("vendrix::TformBaseSearchCriteria", "C&lear All"), classicButtonLayout);
    clearClassic->setObjectName(QStringLiteral("sbClearClassicCriteria"));
    connect(clearClassic, &QPushButton::clicked, this, [this] { ClearCriteria(); });
    static_cast<QVBoxLayout*>(rightLayout)->addStretch();

    // The help over the My Search block and the video panel, both hidden; the
    // help's fragments are hidden labels combined when it is shown.
    QVBoxLayout* helpLayout = nullptr;
    FHelpPanel = OverlayPanel(this, "pnlMySearchHelp", "HtPanel1", FHelpText, helpLayout);
    helpLayout->setContentsMargins(16, 16, 16, 16);
    helpLayout->setSpacing(10);
    FHelpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Item 0 is the help text; it takes the spare height and so keeps Close at the bottom.
    helpLayout->setStretch(0, 1);
    for (const auto& fragment : kHelpFragments) {
        // Made with Label so that the source text is kept: a change of language translates the
        // hidden fragment, and the help is put together from it again.
        QLabel* source = Label(FHelpPanel, fragment.Text);
        source->setObjectName(QString::fromLatin1(fragment.Name));
        source->hide();
    }
    connect(CloseButton(FHelpPanel, "btnCloseHelp", helpLayout), &QPushButton::clicked, this,
            [this] { HideHelpPanels(); });
    QVBoxLayout* videoLayout = nullptr;
    FVideoPanel = OverlayPanel(this, "pnlInstructionalVideo", "HtPanelYoutube", FVideoText, videoLayout);
    FVideoText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(CloseButton(FVideoPanel, "btnCloseVideoLink", videoLayout), &QPushButton::clicked, this,
            [this] { HideHelpPanels(); });
    // Made once here, but installed on the application only while the help or the video panel
    // shows.
    FPanelKeys = new TPanelKeys(this);

    // Tag 0 shows the date, 1 the time, 2 the field ObjectString and 3 the field ObjectString2. A
    // form that adds other tags must supply their text itself.
    AddRecentLabel(0);
    AddRecentLabel(1);
    AddRecentLabel(2);
    AddRecentLabel(3);
}

TformBaseSearchCriteria::~TformBaseSearchCriteria() = default;

// Has to be called before the first tile is made: MakeTile builds the labels from FRecentTags
// once, and the tiles are then reused. A tag given twice is taken once.
void TformBaseSearchCriteria::AddRecentLabel(int ATag)
{
    if (!FRecentTags.contains(ATag))
        FRecentTags << ATag;
}

// AName is the key of the toggle in FSlideToggleMap and in the saved settings, so it must be
// unique in the form and not change, or saved choices are no longer found. A toggle with the tag
// -1 is left out by Select All, and a tag other than 0 makes FieldGrouping true.
TSlideToggle* TformBaseSearchCriteria::AddToggle(QWidget* APanel, const QString& AName, const QString& ACaption,
                                                 int ATag)
{
    auto* toggle = new TSlideToggle(APanel);
    toggle->setObjectName(AName);
    toggle->SetCaption(ACaption);
    toggle->setProperty("Tag", ATag);
    toggle->CheckedColor = 0xC00079; // the system's purple
    toggle->setFixedHeight(23);
    // Room for the longest setting captions ("Other product name 1") on two lines.
    toggle->SetCaptionXSpace(125);
    APanel->layout()->addWidget(toggle);
    // Whoever replaces this handler must call UpdateActions as well, or the search buttons no
    // longer follow the toggle.
    toggle->OnChange = [this](TSlideToggle*) { UpdateActions(); };
    return toggle;
}

// Null counts as off. A toggle on a hidden panel can still be on, since isHidden tells only
// whether the toggle itself was hidden.
bool TformBaseSearchCriteria::IsOn(const TSlideToggle* AToggle)
{
    return AToggle && AToggle->Checked() && AToggle->Visible() && !AToggle->isHidden();
}

// Hidden toggles are included, so their slide groups are kept, stored and selected like those of
// the others. Toggles nested deeper than the panels themselves are not found.
QList<TSlideToggle*> TformBaseSearchCriteria::CriteriaToggles() const
{
    QList<TSlideToggle*> toggles = FSimplePanel->findChildren<TSlideToggle*>(Qt::FindDirectChildrenOnly);
    toggles << FMorePanel->findChildren<TSlideToggle*>(Qt::FindDirectChildrenOnly);
    return toggles;
}

QList<TSlideToggle*> TformBaseSearchCriteria::FilterToggles() const
{
    return FFilterPanel->findChildren<TSlideToggle*>();
}

bool TformBaseSearchCriteria::OnCriteriaPanels(const TSlideToggle* AToggle) const
{
    return AToggle->parentWidget() == FSimplePanel || AToggle->parentWidget() == FMorePanel;
}

void TformBaseSearchCriteria::FillHotelBox()
{
    if (!GetLoginSMX()->SignedIn())
        return;
    // The hotels last chosen in a hotel box; the first box after a login starts
    // with the login hotel.
    if (TSystemConstants::SelectedHotels().isEmpty())
        TSystemConstants::SetSelectedHotels(QString::number(GetLoginSMX()->HotelNumber()));
    FHotels = TCustomerFX::CreateCheckedHotelDataset(TSystemConstants::SelectedHotels(), false);
    QStringList names;
    for (FHotels->First(); !FHotels->Eof(); FHotels->Next())
        names << FHotels->FieldByName(QStringLiteral("Name")).toString();
    // While this is set HotelTicksChanged returns at once; otherwise ticks put in by code could be
    // taken for the user's and written back half filled. The old value returns on any way out.
    const QScopedValueRollback<bool> filling(FHotelsFilling, true);
    FHotelBox->SetItems(names);
    // Item numbers run in step with the rows of FHotels. The methods that walk both count on that
    // order, so the dataset must not be sorted differently from the box.
    int item = 0;
    for (FHotels->First(); !FHotels->Eof(); FHotels->Next(), ++item)
        FHotelBox->SetChecked(item, FHotels->FieldByName(QStringLiteral("Checked")).toInt() == 1);
    // With a single hotel there is nothing to choose, so the box stays hidden.
    FHotelBox->setVisible(names.size() > 1);
}

// Copies the ticks of the box into FHotels. That must come before HotelNumbersSelected, which
// reads the dataset and not the box. When no hotel is ticked the stored choice stays as it was,
// but HotelBoxChanged is called all the same.
void TformBaseSearchCriteria::HotelTicksChanged()
{
    if (FHotelsFilling || !FHotels)
        return;
    int item = 0;
    for (FHotels->First(); !FHotels->Eof(); FHotels->Next(), ++item) {
        FHotels->Edit();
        FHotels->SetFieldByName(QStringLiteral("Checked"), FHotelBox->IsChecked(item) ? 1 : 0);
        FHotels->Post();
    }
    // The next hotel box starts with these.
    if (const QString chosen = HotelNumbersSelected(); !chosen.isEmpty())
        TSystemConstants::SetSelectedHotels(chosen);
    HotelBoxChanged();
}

bool TformBaseSearchCriteria::HotelBoxShown() const
{
    return !FHotelBox->isHidden();
}

// Goes through AllRows instead of moving the cursor, so the current row of FHotels stays where it
// is. With the hotels 1 and 3 ticked the result is "1,3"; with none ticked, or before FillHotelBox
// made the dataset, it is empty.
QString TformBaseSearchCriteria::HotelNumbersSelected() const
{
    QStringList numbers;
    if (FHotels)
        for (const TRowSetRow& row : FHotels->AllRows())
            if (row.Current.at(FHotels->FieldIndex(QStringLiteral("Checked"))).toInt() == 1)
                numbers << row.Current.at(FHotels->FieldIndex(QStringLiteral("HotelNumber"))).toString();
    return numbers.join(QLatin1Char(','));
}

// Ticks exactly the hotels of a comma list: "1,3" ticks 1 and 3 and unticks the rest, and an empty
// text unticks all. The numbers are compared as text, so " 3" with a blank does not match. This
// neither calls HotelBoxChanged nor changes the choice the next hotel box starts with.
void TformBaseSearchCriteria::SelectHotels(const QString& AHotelNumbers)
{
    if (!FHotels)
        return;
    const QStringList chosen = AHotelNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QScopedValueRollback<bool> filling(FHotelsFilling, true);
    int item = 0;
    for (FHotels->First(); !FHotels->Eof(); FHotels->Next(), ++item) {
        const bool on = chosen.contains(FHotels->FieldByName(QStringLiteral("HotelNumber")).toString());
        FHotels->Edit();
        FHotels->SetFieldByName(QStringLiteral("Checked"), on ? 1 : 0);
        FHotels->Post();
        FHotelBox->SetChecked(item, on);
    }
}

// The numbers are collected before SelectHotels is called, because both walk the same dataset with
// its one cursor.
void TformBaseSearchCriteria::CheckAllHotels()
{
    QStringList all;
    if (FHotels)
        for (FHotels->First(); !FHotels->Eof(); FHotels->Next())
            all << FHotels->FieldByName(QStringLiteral("HotelNumber")).toString();
    SelectHotels(all.join(QLatin1Char(',')));
}

// Null is allowed: the methods that use FXX test it first. Tiles already shown then stay, but a
// click on them does nothing.
void TformBaseSearchCriteria::SetXX(TBaseSearchXX* AValue)
{
    FXX = AValue;
    if (FXX)
        ShowRecentObjects();
}

void TformBaseSearchCriteria::UpdateNewButton()
{
    FNew->setVisible(bool(NewObjectEvent));
}

// The mode is not stored but read off the panels: 2 is classic, 1 simple with more options, 0
// simple. isHidden is used because it is right before the window is first shown too, when
// isVisible would still be false.
int TformBaseSearchCriteria::GetCriteriaMode() const
{
    if (!FClassicPanel->isHidden())
        return 2;
    return FMorePanel->isHidden() ? 0 : 1;
}

void TformBaseSearchCriteria::SetCriteriaMode(int AMode)
{
    const bool classic = AMode == 2;
    // More options is offered only if the concrete form has put toggles on that panel.
    const bool hasMore = !FMorePanel->findChildren<TSlideToggle*>().isEmpty();
    FClassicPanel->setVisible(classic);
    FClassicButtons->setVisible(classic);
    // This is the common parent of the simple and the more panel, so the classic mode takes both
    // away at once.
    FSimplePanel->parentWidget()->setVisible(!classic);
    FBasicButtons->setVisible(!classic);
    FMorePanel->setVisible(AMode == 1);
    FMoreOptions->setVisible(AMode == 0 && hasMore);
    FLessOptions->setVisible(AMode == 1);
    // My Search is offered only outside the classic mode.
    for (QWidget* w : std::initializer_list<QWidget*>{FSearchValue, FClear, FMySearchLabel})
        w->setEnabled(!classic);
    for (QPushButton* link : FHelpLinks)
        link->setEnabled(!classic);
    for (QPushButton* b : FGroupButtons)
        b->setEnabled(!classic);
    // Comes last, since CanSearch reads the mode from the panels switched above.
    UpdateActions();
}

// Collects the state of the form and leaves the decision to TReservationSearchCL::CanSearch.
// AClassic says which button is asked about: false for FMySearch, true for FSearch.
bool TformBaseSearchCriteria::CanSearch(bool AClassic) const
{
    TCanSearchInput in;
    in.ClassicMode = !FClassicPanel->isHidden();
    in.AClassic = AClassic;
    in.HelpOrVideoShown = HelpOrVideoShown();
    in.CriteriaExistSet = bool(CriteriaExistEvent);
    // The event is asked only for the classic button in the classic mode. It is tested before the
    // call because calling an empty std::function throws.
    in.CriteriaExist = in.ClassicMode && AClassic && CriteriaExistEvent && CriteriaExistEvent();
    in.MoreShown = !FMorePanel->isHidden();
    in.TextEmpty = FSearchValue->text().trimmed().isEmpty();
    for (const TSlideToggle* toggle : FSimplePanel->findChildren<TSlideToggle*>())
        in.SimpleToggleChecked = in.SimpleToggleChecked || IsOn(toggle);
    for (const TSlideToggle* toggle : FMorePanel->findChildren<TSlideToggle*>())
        in.MoreToggleChecked = in.MoreToggleChecked || IsOn(toggle);
    in.SearchWithoutCriteria = SearchWithoutCriteria();
    return TReservationSearchCL::CanSearch(in);
}

void TformBaseSearchCriteria::UpdateActions()
{
    FMySearch->setEnabled(CanSearch(false));
    FSearch->setEnabled(CanSearch(true));
}

// Fills the manager's criteria from the form as a side effect, so afterwards they hold what is
// entered now and not what was last searched for.
bool TformBaseSearchCriteria::CriteriaExists()
{
    if (!FXX)
        return false;
    TBaseCriteria* criteria = FXX->MX()->Criteria();
    FillCriteria(criteria);
    return criteria->Exist();
}

void TformBaseSearchCriteria::actSearchExecute()
{
    // Set before the search starts, so code that reads the mode while it runs finds the right one.
    FSearchMode = smSearch;
    if (SearchEvent)
        RunSearch();
}

void TformBaseSearchCriteria::actNewExecute()
{
    FSearchMode = smNew;
    // The criteria are filled but no query runs, so a new object can be started whether or not
    // anything matches.
    if (NewObjectEvent && FXX) {
        FillCriteria(FXX->MX()->Criteria());
        NewObjectEvent(FXX->MX()->Criteria());
    }
}

// Reloads the manager with the criteria of the form and raises SearchEvent only if rows were
// found. Without rows the user gets a message, and neither SearchEvent nor AfterSearch is called.
void TformBaseSearchCriteria::RunSearch()
{
    if (!SearchEvent || !FXX)
        return;
    const int autoGroup = THotelSetupTX::SettingInt(hsMySearchAutoGroupSelection, 0);
    // The group can change with the text typed and the hotel's setting. The switch must come
    // before FillCriteria, so that the criteria are taken from the toggles of the new group.
    const TSlideGroup group = TSearchCriteriaCL::AutoSwitchedGroup(FSelectedGroup, FSearchValue->text(), autoGroup);
    if (group != FSelectedGroup)
        SelectSlideGroup(group);
    const QDateTime start = QDateTime::currentDateTime();
    bool found = false;
    {
        // The inner block ends the wait cursor before a message or the result is shown.
        TScreenCursor cursor;
        cursor.Show(Qt::WaitCursor);
        FillCriteria(FXX->MX()->Criteria());
        found = FXX->ReloadData();
    }
    if (!found) {
        TDialog::MessageDLGCenter(this, tr("Nothing was found matching specified criteria!"), mtInformation,
                                  TMsgDlgButtons{mbOK});
        return;
    }
    // Taken before SearchEvent, so the time to show the result is not counted. The span travels as
    // a date counted from the epoch: 1500 ms becomes 1970-01-01 00:00:01.500, and UTC keeps a
    // local offset out of its time part.
    const qint64 spent = start.msecsTo(QDateTime::currentDateTime());
    SearchEvent(this, QDateTime::fromMSecsSinceEpoch(spent, QTimeZone::utc()));
    AfterSearch();
}

// Toggles that are hidden themselves keep their state. One tagged -1 is not only skipped by a tick
// of all but switched off, since the value passed is then false. FSlideToggleMap is not touched;
// it takes the ticks over with the next StoreSelectedGroup.
void TformBaseSearchCriteria::CheckPanelToggles(QWidget* APanel, bool AChecked)
{
    for (TSlideToggle* toggle : APanel->findChildren<TSlideToggle*>())
        if (toggle->Visible() && !toggle->isHidden())
            toggle->SetChecked(AChecked && toggle->property("Tag").toInt() != -1);
    UpdateActions();
}

TSlideGroups TformBaseSearchCriteria::ToggleGroups(const TSlideToggle* AToggle) const
{
    return TSearchCriteriaCL::TextToSlideGroups(FSlideToggleMap.value(AToggle->objectName()));
}

// Overwrites the groups of all criteria toggles, those the user chose included. It reaches only
// toggles that exist already, so it must run after the concrete form has added them.
void TformBaseSearchCriteria::InitSlideGroupDefaults()
{
    for (const TSlideToggle* toggle : CriteriaToggles())
        FSlideToggleMap[toggle->objectName()] = TSearchCriteriaCL::SlideGroupsToText(
            DefaultSlideGroups(toggle->objectName()));
}

// Writes the present ticks into the map under FSelectedGroup, so it must run before
// SelectSlideGroup changes that group. With ABC down, a ticked toggle gains sgCharacter and an
// unticked one loses it, while its other groups stay. Ticks made with no button down are kept
// under sgNone in the same way.
void TformBaseSearchCriteria::StoreSelectedGroup()
{
    for (const TSlideToggle* toggle : CriteriaToggles()) {
        TSlideGroups groups = ToggleGroups(toggle);
        if (toggle->Checked())
            groups.Include(FSelectedGroup);
        else
            groups.Exclude(FSelectedGroup);
        FSlideToggleMap[toggle->objectName()] = TSearchCriteriaCL::SlideGroupsToText(groups);
    }
}

// Replaces the ticks with those the map has for the group, so a caller that wants to keep the
// present ones calls StoreSelectedGroup first. For sgNone no button is down, but toggles whose
// groups contain sgNone are still ticked.
void TformBaseSearchCriteria::SelectSlideGroup(TSlideGroup AGroup)
{
    FSelectedGroup = AGroup;
    for (int i = 0; i < FGroupButtons.size(); ++i)
        FGroupButtons[i]->setChecked(AGroup == TSlideGroup(sgCharacter + i));
    for (TSlideToggle* toggle : CriteriaToggles())
        toggle->SetChecked(ToggleGroups(toggle).Contains(AGroup));
    UpdateActions();
}

QPushButton* TformBaseSearchCriteria::GroupButton(TSlideGroup AGroup) const
{
    // sgNone is 0 and sgCharacter 1, so sgNone gives -1 and with it no button.
    const int i = int(AGroup) - sgCharacter;
    return i >= 0 && i < FGroupButtons.size() ? FGroupButtons[i] : nullptr;
}

void TformBaseSearchCriteria::GroupButtonClicked(TSlideGroup AGroup)
{
    StoreSelectedGroup();
    // A checkable button has already changed its state when clicked arrives. A second click on ABC
    // therefore finds it up and leads to sgNone.
    SelectSlideGroup(GroupButton(AGroup)->isChecked() ? AGroup : sgNone);
    FSearchValue->setFocus();
}

// Puts the form into its default state. The group defaults must be in the map before
// SelectSlideGroup, which takes the ticks from there.
void TformBaseSearchCriteria::SetFormComponents()
{
    SetCriteriaMode(DefaultCriteriaMode());
    InitSlideGroupDefaults();
    int group = THotelSetupTX::SettingInt(hsMySearchDefaultGroup, 0);
    // A setting outside 0 to 4 is treated as no group.
    SelectSlideGroup(group >= sgNone && group <= sgMySearch2 ? TSlideGroup(group) : sgNone);
    // The criteria toggles have just been ticked by their group; the others, such as the filters,
    // start switched off.
    for (TSlideToggle* toggle : findChildren<TSlideToggle*>())
        if (!OnCriteriaPanels(toggle))
            toggle->SetChecked(false);
    // Before the first show the focus is left to showEvent, which sets it itself.
    if (FInitialised)
        FSearchValue->setFocus();
    FDefaultsLoaded = true;
}

void TformBaseSearchCriteria::BeforeButton(TCaptionButton* AButton)
{
    // SaveProperties writes the map and not the ticks, so ticks changed since the group was chosen
    // must be stored first or they would not be saved.
    if (AButton == CaptionButtonSave()) {
        FSearchValue->clear();
        StoreSelectedGroup();
    }
}

// Two kinds of value are written under a toggle's name: the text of its slide groups for a
// criteria toggle, and on or off for another one. ReadProperties splits them by the same test, so
// both must change together. A filter that is hidden is saved as off.
void TformBaseSearchCriteria::SaveProperties(TIniText& APSFile, const QString& AKey)
{
    for (const TSlideToggle* toggle : findChildren<TSlideToggle*>()) {
        if (OnCriteriaPanels(toggle))
            APSFile.WriteString(AKey, toggle->objectName(), FSlideToggleMap.value(toggle->objectName()));
        else
            APSFile.WriteBool(AKey, toggle->objectName(), IsOn(toggle));
    }
    APSFile.WriteInteger(AKey, QStringLiteral("SelectedCriteria"), GetCriteriaMode());
    APSFile.WriteInteger(AKey, QStringLiteral("SelectedGroup"), int(FSelectedGroup));
}

void TformBaseSearchCriteria::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    // Without a saved section the form and both loaded flags stay as they are.
    if (!APSFile.SectionExists(AKey))
        return;
    FSearchValue->clear();
    // Settings with no SelectedGroup hold a plain on or off for the criteria toggles too. The
    // default groups are then put in first, as the base for those values.
    const bool withGroups = APSFile.ValueExists(AKey, QStringLiteral("SelectedGroup"));
    if (!withGroups)
        InitSlideGroupDefaults();
    int group = APSFile.ReadInteger(AKey, QStringLiteral("SelectedGroup"),
                                    THotelSetupTX::SettingInt(hsMySearchDefaultGroup, 0));
    // A number outside the enum would match no button and no toggle, so it becomes sgNone.
    if (group < sgNone || group > sgMySearch2)
        group = sgNone;
    for (TSlideToggle* toggle : findChildren<TSlideToggle*>()) {
        const QString name = toggle->objectName();
        if (!OnCriteriaPanels(toggle)) {
            toggle->SetChecked(APSFile.ReadBool(AKey, name, false));
        } else if (withGroups) {
            // The present text is the fallback, so a toggle the settings do not know keeps the
            // groups it has.
            FSlideToggleMap[name] = APSFile.ReadString(AKey, name, FSlideToggleMap.value(name));
        } else if (APSFile.ReadBool(AKey, name, false)) {
            // The toggle keeps its default groups and gains sgNone, so it is ticked again when no
            // group button is down.
            TSlideGroups groups = ToggleGroups(toggle);
            groups.Include(sgNone);
            FSlideToggleMap[name] = TSearchCriteriaCL::SlideGroupsToText(groups);
        }
    }
    SetCriteriaMode(APSFile.ReadInteger(AKey, QStringLiteral("SelectedCriteria"), DefaultCriteriaMode()));
    // The map must be complete here, because the ticks of the criteria toggles are now taken from
    // it.
    SelectSlideGroup(TSlideGroup(group));
    FPropertiesLoaded = true;
    FDefaultsLoaded = true;
}

// With the setting at 0 the hint asks for "First name Last name", with another value for the
// reverse. RetranslateTexts calls this again only when the hint already has a text, so a form that
// does not use it stays without one.
void TformBaseSearchCriteria::ShowNameSearchHint()
{
    const bool lastFirst = THotelSetupTX::SettingInt(hsSearchOrderOnCustomer, 0) != 0;
    const QString last = tr("Last name");
    const QString first = tr("First name");
    FNameHint->setText(tr("Note: When searching for names, use format: <b>%1 %2</b>")
                           .arg(lastFirst ? last : first, lastFirst ? first : last));
}

// Reads the current row of the recent list, so the caller has to set RecNo before. Tags other than
// 2 and 3 give an empty text.
QString TformBaseSearchCriteria::RecentLabelText(int ATag) const
{
    TRecentlyUsedObjectFX* recent = FXX ? FXX->MX()->RecentObject() : nullptr;
    if (!recent)
        return {};
    if (ATag == 2)
        return recent->FieldByName(QStringLiteral("ObjectString")).toString();
    if (ATag == 3)
        return recent->FieldByName(QStringLiteral("ObjectString2")).toString();
    return {};
}

QFrame* TformBaseSearchCriteria::MakeTile()
{
    auto* tile = new QFrame(FRecentPanel);
    tile->setObjectName(QStringLiteral("RecentObjectPanel"));
    tile->setFixedHeight(kTileHeight);
    tile->setCursor(Qt::PointingHandCursor);
    auto* grid = new QVBoxLayout(tile);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setSpacing(0);
    auto* top = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    grid->addLayout(top);
    grid->addLayout(bottom);
    // The tags 0, 1, 2 and 10 go into the top line of the tile, the others into the bottom line,
    // each in the order the tags were added.
    for (int tag : FRecentTags) {
        auto* label = new QLabel(tile);
        label->setProperty("Tag", tag);
        (tag == 0 || tag == 1 || tag == 2 || tag == 10 ? top : bottom)->addWidget(label);
        // A click lands on the label under the mouse and not on the tile, so the labels need the
        // filter too.
        label->installEventFilter(this);
    }
    tile->installEventFilter(this);
    // Count minus one is the place just before the closing stretch, so the tiles stand from the
    // top in the order they were made.
    FRecentLayout->insertWidget(FRecentLayout->count() - 1, tile);
    return tile;
}

// Fills the tiles from the recent list. Tiles are made only when there are too few, reused on
// later calls and hidden when there are fewer rows. The loop moves the cursor of the list, so a
// row chosen before is no longer the current one afterwards.
void TformBaseSearchCriteria::ShowRecentObjects()
{
    // The recent objects are the signed-in user's; nobody signed in has none.
    if (!FXX || !GetLoginSMX()->SignedIn())
        return;
    TRecentlyUsedObjectFX* recent = FXX->MX()->RecentObject();
    const int fits = kRecentHeight / kTileHeight;
    // With 10 recent objects 6 tiles are filled, with 4 only 4.
    const int rows = std::min(fits, recent->RecordCount());
    for (int i = 0; i < rows; ++i) {
        if (i >= FTiles.size())
            FTiles << MakeTile();
        QFrame* tile = FTiles[i];
        // Must come before the fields are read, since they and RecentLabelText answer for the
        // current row.
        recent->SetRecNo(i);
        const QDateTime stamp = recent->FieldByName(QStringLiteral("DateTimeStamp")).toDateTime();
        for (QLabel* label : tile->findChildren<QLabel*>()) {
            const int tag = label->property("Tag").toInt();
            if (tag == 0)
                label->setText(QLocale().toString(stamp.date(), QLocale::ShortFormat));
            else if (tag == 1)
                label->setText(QLocale().toString(stamp.time(), QLocale::ShortFormat));
            else
                label->setText(RecentLabelText(tag));
        }
        tile->setStyleSheet(i % 2 == 0 ? QStringLiteral("#RecentObjectPanel { background: #F2F2F2; }") : QString());
        // Counted from 1; SelectTile takes the 1 off again.
        tile->setProperty(kTileRow, i + 1);
        tile->setVisible(true);
    }
    for (int i = rows; i < FTiles.size(); ++i)
        FTiles[i]->setVisible(false);
    // Back to the first row, which is the one Enter opens and the arrow keys start from.
    if (recent->RecordCount() > 0)
        recent->SetRecNo(0);
}

QList<QFrame*> TformBaseSearchCriteria::RecentTiles() const
{
    QList<QFrame*> shown;
    // A tile's own state is asked, so the answer is also right while the window is not on the
    // screen.
    for (QFrame* tile : FTiles)
        if (!tile->isHidden())
            shown << tile;
    return shown;
}

// APart is a tile or something inside it. The loop climbs the parents until one carries the row
// number; if none does, tile ends as null and nothing happens.
void TformBaseSearchCriteria::SelectTile(QObject* APart, bool AOpen)
{
    QObject* tile = APart;
    while (tile && !tile->property(kTileRow).isValid())
        tile = tile->parent();
    if (!tile || !FXX || !GetLoginSMX()->SignedIn())
        return;
    // The number was given when the tiles were filled, so the list must not be read again without
    // ShowRecentObjects, or a tile would point at another row.
    FXX->MX()->RecentObject()->SetRecNo(tile->property(kTileRow).toInt() - 1);
    RecentObjectSelected();
    if (AOpen)
        RecentObjectOpened();
}

// Qt sends a press before the double click, so the first event selects the row and the second
// selects it again and opens it. The mouse event is eaten, so this filter belongs only on tiles
// and their labels.
bool TformBaseSearchCriteria::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonPress || AEvent->type() == QEvent::MouseButtonDblClick) {
        SelectTile(AWatched, AEvent->type() == QEvent::MouseButtonDblClick);
        return true;
    }
    return TUIsettingMDIForm::eventFilter(AWatched, AEvent);
}

// Does what a double click on the tile does; an index out of range does nothing.
void TformBaseSearchCriteria::OpenRecentTile(int AIndex)
{
    if (AIndex >= 0 && AIndex < FTiles.size())
        SelectTile(FTiles[AIndex], true);
}

// Opens the current row of the recent list, as left by a click on a tile, the arrow keys or
// ShowRecentObjects. An empty list has no row to read, so it is left out first.
void TformBaseSearchCriteria::OpenRecentObject()
{
    if (!FXX || !OpenObjectEvent || !GetLoginSMX()->SignedIn())
        return;
    TRecentlyUsedObjectFX* recent = FXX->MX()->RecentObject();
    if (recent->RecordCount() == 0)
        return;
    OpenObjectEvent(recent->FieldByName(QStringLiteral("ObjectNumber")).toInt(),
                    recent->FieldByName(QStringLiteral("ObjectNumber2")).toInt());
}

void TformBaseSearchCriteria::keyPressEvent(QKeyEvent* AEvent)
{
    // RecentObject reads the list for the signed-in user on its first call, so it is not asked for
    // before a login.
    TRecentlyUsedObjectFX* recent = FXX && GetLoginSMX()->SignedIn() ? FXX->MX()->RecentObject() : nullptr;
    switch (AEvent->key()) {
    // Up and Down are taken even when there is no list, so they do not reach the base form.
    case Qt::Key_Up:
        if (recent && recent->RecNo() > 0)
            recent->SetRecNo(recent->RecNo() - 1);
        return;
    case Qt::Key_Down:
        // RecNo counts from 0: with 6 rows the last is 5, and 5 + 1 < 6 no longer holds, so Down
        // stops there.
        if (recent && recent->RecNo() + 1 < recent->RecordCount())
            recent->SetRecNo(recent->RecNo() + 1);
        return;
    case Qt::Key_F1:
        ShowMySearchHelp(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter searches with the mode's own button, else opens the current recent
        // object; the search field's Enter reaches here too, once.
        if (!FClassicPanel->isHidden() ? FSearch->isEnabled() : FSearchValue->hasFocus() && FMySearch->isEnabled())
            actSearchExecute();
        else
            OpenRecentObject();
        return;
    default:
        TUIsettingMDIForm::keyPressEvent(AEvent);
    }
}

void TformBaseSearchCriteria::showEvent(QShowEvent* AEvent)
{
    TUIsettingMDIForm::showEvent(AEvent);
    // Done once, at the first show, because the concrete form's constructor has run by then: its
    // controls exist, and calls reach the methods it overrides.
    if (!FInitialised) {
        // Must stay in the part that runs once, since compacting a second time would move the
        // controls up again.
        if (CompactCriteria()) {
            CompactCriteriaPanel(FSimplePanel);
            CompactCriteriaPanel(FClassicPanel);
        }
        RetranslateTexts();
        FSearchValue->setFocus();
        FInitialised = true;
    }
    // Done at each show, as the state that CanSearch reads may have changed while the window was
    // closed.
    UpdateActions();
}

// Stores the untranslated text and its context on the object and sets the translation at once.
// ASource must be marked for translation under AContext. A null AProperty stands for the caption.
void TformBaseSearchCriteria::KeepText(QObject* AObject, const char* AContext, const char* ASource,
                                       const char* AProperty)
{
    AObject->setProperty(kTextContext, QByteArray(AContext));
    AObject->setProperty(kTextSource, QByteArray(ASource));
    AObject->setProperty(kTextProperty, QByteArray(AProperty ? AProperty : ""));
    ApplyText(AObject);
}

void TformBaseSearchCriteria::ApplyText(QObject* AObject)
{
    const QByteArray context = AObject->property(kTextContext).toByteArray();
    const QByteArray source = AObject->property(kTextSource).toByteArray();
    const QString text = QCoreApplication::translate(context.constData(), source.constData());
    const QByteArray property = AObject->property(kTextProperty).toByteArray();
    // The property is tested before the kind of widget; otherwise the tool tip of a button would
    // be set as its caption.
    if (property == "toolTip") {
        if (auto* widget = qobject_cast<QWidget*>(AObject))
            widget->setToolTip(text);
    } else if (property == "accessibleName") {
        if (auto* widget = qobject_cast<QWidget*>(AObject))
            widget->setAccessibleName(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(AObject)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(AObject)) {
        label->setText(text);
    } else if (auto* toggle = qobject_cast<TSlideToggle*>(AObject)) {
        toggle->SetCaption(text);
    }
}

void TformBaseSearchCriteria::RetranslateTexts()
{
    // Only objects that went through KeepText carry a source text; the others are left alone.
    for (QObject* child : findChildren<QObject*>())
        if (child->property(kTextSource).isValid())
            ApplyText(child);
    // These two contain ObjectName(), so they are put together here and not kept as a source text.
    FSearchLabel->setText(tr("Search %1").arg(ObjectName()));
    FRecentLabel->setText(tr("Recent %1").arg(ObjectName()));
    if (!FNameHint->text().isEmpty())
        ShowNameSearchHint();
    // The loop above has translated the hidden fragments, so a help panel that is open is built
    // again from them, with the same choice of help as before.
    if (!FHelpPanel->isHidden())
        ShowMySearchHelp(FHelpPanel->property("WhatItDoes").toBool());
    if (!FVideoPanel->isHidden())
        FVideoText->setText(VideoHtml());
}

void TformBaseSearchCriteria::changeEvent(QEvent* AEvent)
{
    TUIsettingMDIForm::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        RetranslateTexts();
    // ActivationChange comes when the window becomes active and also when it stops being so; the
    // test keeps the reload to the first case. The list is read before the tiles are filled from
    // it.
    if (AEvent->type() == QEvent::ActivationChange && isActiveWindow() && FXX && GetLoginSMX()->SignedIn()) {
        FXX->MX()->RefreshRecent();
        ShowRecentObjects();
    }
}

// True as soon as one toggle of the form has a tag other than 0, which includes -1. A toggle
// without a tag reads as 0.
bool TformBaseSearchCriteria::FieldGrouping() const
{
    for (const TSlideToggle* toggle : findChildren<TSlideToggle*>())
        if (toggle->property("Tag").toInt() != 0)
            return true;
    return false;
}

bool TformBaseSearchCriteria::HelpOrVideoShown() const
{
    return !FHelpPanel->isHidden() || !FVideoPanel->isHidden();
}

QString TformBaseSearchCriteria::HelpHtml() const
{
    return FHelpText->text();
}

QString TformBaseSearchCriteria::VideoHtml() const
{
    if (FVideoAddress.isEmpty())
        return tr("No address of the My Search video is set up for this installation.");
    // The address is escaped because the label shows rich text, where an & or < in it would be
    // read as markup.
    return tr("The address of the My Search video was copied to the clipboard. Paste it into your web browser to "
              "watch the video:")
           + QStringLiteral("<br><b>%1</b>").arg(FVideoAddress.toHtmlEscaped());
}

// Joins the hidden fragments that fit the question and the kind of form into one text and lays the
// panel over the window. Calling it while the panel is open just replaces the text and the
// position.
void TformBaseSearchCriteria::ShowMySearchHelp(bool AWhatItDoes)
{
    QString html = QStringLiteral("<font face=\"Segoe UI\" size=\"2\">");
    // The order of the names is the order of the text. A name without a label in the panel is
    // skipped.
    for (const QString& name : TSearchCriteriaCL::MySearchHelpFragments(AWhatItDoes, FieldGrouping()))
        if (const auto* fragment = FHelpPanel->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
            html += fragment->text();
    html += QStringLiteral("</font>");
    FHelpText->setText(html);
    // Remembered so that RetranslateTexts can build the same help again.
    FHelpPanel->setProperty("WhatItDoes", AWhatItDoes);
    // Over the My Search block: from its top left down to the window's buttons and
    // across to the right edge of the criteria column.
    layout()->activate();
    // The positions are read after the layout has been activated, since a pending layout would
    // still give old ones.
    const QPoint topLeft(FLeftColumn->x(), FMySearchLabel->mapTo(this, QPoint(0, 0)).y());
    const int bottom = FButtonPanel->mapTo(this, QPoint(0, FButtonPanel->height())).y();
    const int right = FRightColumn->x() + FRightColumn->width();
    // A rectangle made from two points includes both, hence the 1 taken off: a right edge of 1000
    // means the last pixel is 999.
    FHelpPanel->setGeometry(QRect(topLeft, QPoint(right - 1, bottom - 1)));
    FHelpPanel->show();
    FHelpPanel->raise();
    // Installing the same filter again only moves it to the front in Qt. Help and video opened one
    // after the other thus leave one filter, which HideHelpPanels removes with one call.
    qApp->installEventFilter(FPanelKeys);
    UpdateActions();
}

// Puts the address of the video for the hotel's country on the clipboard and shows it in a panel;
// no browser is started.
void TformBaseSearchCriteria::ShowInstructionalVideo()
{
    const TSetting setting = TSearchCriteriaCL::MySearchVideoSetting(TCountryFX::HotelCountryCode());
    // Must be set before VideoHtml, which reads it. It is also kept so that a change of language
    // can build the text again.
    FVideoAddress = TSearchCriteriaCL::WebAddress(THotelSetupTX::Setting(setting, 0));
    // Without an address the clipboard keeps what the user had in it.
    if (!FVideoAddress.isEmpty())
        QGuiApplication::clipboard()->setText(FVideoAddress);
    FVideoText->setText(VideoHtml());
    // At the top of the search column.
    layout()->activate();
    const int width = FLeftColumn->width();
    // The text wraps, so its height depends on the width of the column. The size hint serves when
    // the panel gives no height for a width.
    const int height = FVideoPanel->heightForWidth(width);
    FVideoPanel->setGeometry(FLeftColumn->x(), FSearchLabel->mapTo(this, QPoint(0, 0)).y(), width,
                             height > 0 ? height : FVideoPanel->sizeHint().height());
    FVideoPanel->show();
    FVideoPanel->raise();
    qApp->installEventFilter(FPanelKeys);
    UpdateActions();
}

// Hides both panels whichever is open, because they share the key filter: with one of them still
// shown, its Escape key would no longer work. The search buttons are worked out again because
// CanSearch takes an open panel into account.
void TformBaseSearchCriteria::HideHelpPanels()
{
    FHelpPanel->hide();
    FVideoPanel->hide();
    qApp->removeEventFilter(FPanelKeys);
    UpdateActions();
}

// Closes the gaps that hidden controls leave on a panel with fixed positions and makes the panel
// lower by as much. The moves add up, so it must run only once on such a panel.
void TformBaseSearchCriteria::CompactCriteriaPanel(QWidget* APanel)
{
    if (!CompactCriteria() || !APanel)
        return;
    // The children come in the order they were made, not by position. The moves below are right
    // only if the controls were made from top to bottom, one to a row.
    const QList<QWidget*> children = APanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QLabel*> labels;
    for (QWidget* child : children)
        if (auto* label = qobject_cast<QLabel*>(child)) {
            labels << label;
            // A label stands or falls with its buddy; one without a buddy is hidden as well.
            if (!label->buddy() || label->buddy()->isHidden())
                label->hide();
        }
    // A laid-out panel closes the gaps of hidden controls itself.
    if (APanel->layout())
        return;
    const int kRowHeight = 23;
    // With controls at y 0, 23 and 46 and the second one hidden, moved becomes 23, the third goes
    // up to 23 and the panel loses 23 in height.
    int moved = 0;
    for (QWidget* child : children) {
        if (qobject_cast<QLabel*>(child))
            continue;
        if (child->isHidden())
            moved += kRowHeight;
        else if (moved > 0)
            child->move(child->x(), child->y() - moved);
    }
    // Labels are placed only after all controls have moved, because they take their height from
    // the buddy: level with a check box, 3 pixels lower beside another control. A label still
    // shown has a buddy, as the first loop hid the rest.
    for (QLabel* label : labels)
        if (!label->isHidden())
            label->move(label->x(), label->buddy()->y() + (qobject_cast<QCheckBox*>(label->buddy()) ? 0 : 3));
    const int height = std::max(0, APanel->height() - moved);
    // Equal limits mean a fixed height, which resize cannot change, so the limits themselves are
    // set anew.
    if (APanel->minimumHeight() == APanel->maximumHeight())
        APanel->setFixedHeight(height);
    else
        APanel->resize(APanel->width(), height);
}

} // namespace vendrix
