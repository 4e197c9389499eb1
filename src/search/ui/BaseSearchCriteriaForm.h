#pragma once
// The document window in which a person states what to search for: My Search (one
// search text looked for in every field whose slide toggle is on, the toggles
// switched in named groups ABC, 123, M1, M2 kept per user) or the classic search
// (the concrete form's edits, all of which must match), the recently used objects
// of the kind as tiles, and the run of a search. A concrete form puts its toggles
// and edits on the panels and copies them into the manager's criteria.
//
// A search runs on the search controller's own read state: it opens no unit of
// work, and recording an opened object as recently used is the opener's business.

#include "forms/UIsettingMDIForm.h"
#include "search/framework/BaseSearchXX.h"
#include "search/framework/SearchEvents.h"
#include "search/framework/SearchTL.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vendrix {

class TCheckedComboBox;
class TRowSet;
class TSlideToggle;

class TformBaseSearchCriteria : public TUIsettingMDIForm {
    Q_OBJECT
public:
    TformBaseSearchCriteria(QWidget* AOwner, const QString& AReportName);
    ~TformBaseSearchCriteria() override;

    TBaseSearchXX* XX() const { return FXX; }
    // Binds the controller (kept by the caller) and shows its recent objects.
    void SetXX(TBaseSearchXX* AValue);
    TSearchMode SearchMode() const { return FSearchMode; }
    bool PropertiesLoaded() const { return FPropertiesLoaded; }

    TCriteriaExistEvent CriteriaExistEvent;
    TSearchEvent SearchEvent;
    TOpenObjectEvent OpenObjectEvent;
    TNewObjectEvent NewObjectEvent;
    // Shows or hides New by whether a new-object event is set.
    void UpdateNewButton();

    // 0 simple My Search, 1 with more options, 2 classic.
    int GetCriteriaMode() const;
    void SetCriteriaMode(int AMode);
    // Whether the search button of the classic (or My Search) mode may run.
    bool CanSearch(bool AClassic) const;
    // SearchMode smSearch, then the search when a search event is set.
    void actSearchExecute();
    void actNewExecute();
    // Every visible toggle of the panel on (never one tagged -1) or off.
    void CheckPanelToggles(QWidget* APanel, bool AChecked);
    void SelectSlideGroup(TSlideGroup AGroup);
    TSlideGroup SelectedSlideGroup() const { return FSelectedGroup; }
    // Adds the selected group to each checked toggle's set, takes it from the others.
    void StoreSelectedGroup();
    TSlideGroups ToggleGroups(const TSlideToggle* AToggle) const;
    // Reads the recent objects again and redraws the tiles.
    void ShowRecentObjects();
    // The tiles shown (one per recent object that fits).
    QList<QFrame*> RecentTiles() const;
    // As a double click on the tile: the object opens.
    void OpenRecentTile(int AIndex);
    void ShowNameSearchHint();
    const QString& NameSeparator() const { return FNameSeparator; }
    // The help over the My Search block: what My Search does (AWhatItDoes) or how
    // to get started with it. While it or the video panel shows, nothing searches,
    // Escape hides them and other keys are swallowed.
    void ShowMySearchHelp(bool AWhatItDoes);
    // Copies the address of the My Search video for the hotel's country to the
    // clipboard and shows the panel that says so.
    void ShowInstructionalVideo();
    // Hides the help and the video panel.
    void HideHelpPanels();
    bool HelpOrVideoShown() const;
    // Some toggle has a group tag: the quick target buttons are offered.
    bool FieldGrouping() const;
    QWidget* pnlMySearchHelp() const { return FHelpPanel; }
    QWidget* pnlInstructionalVideo() const { return FVideoPanel; }
    // The HTML shown in the help and the video panel.
    QString HelpHtml() const;
    QString VideoHtml() const;
    // The link labels: get started, what it does, the video.
    QList<QPushButton*> HelpLinks() const { return FHelpLinks; }

    QLineEdit* edSearchValue() const { return FSearchValue; }
    QPushButton* sbMySearch() const { return FMySearch; }
    QPushButton* sbSearch() const { return FSearch; }
    QPushButton* sbNew() const { return FNew; }
    QPushButton* GroupButton(TSlideGroup AGroup) const;
    QWidget* CriteriaSimplePanel() const { return FSimplePanel; }
    QWidget* CriteriaMorePanel() const { return FMorePanel; }
    QWidget* CriteriaClassicPanel() const { return FClassicPanel; }
    QWidget* FilterPanel() const { return FFilterPanel; }
    QWidget* ButtonPanel() const { return FButtonPanel; }
    // The hotel box: the signed-in user's hotels, shown when there are several,
    // ticked as the hotel boxes were last left (at first the login hotel).
    TCheckedComboBox* HotelBox() const { return FHotelBox; }
    // The box is offered (the user has several hotels).
    bool HotelBoxShown() const;
    // The ticked hotels, "1,12" in the box's order; empty while none is ticked.
    QString HotelNumbersSelected() const;
    // Ticks exactly the hotels of a comma list.
    void SelectHotels(const QString& AHotelNumbers);
    void CheckAllHotels();

    // Sets a widget's caption (or, with AProperty "toolTip", its hint) from a source
    // text of AContext, and again at each change of language.
    static void KeepText(QObject* AObject, const char* AContext, const char* ASource, const char* AProperty = nullptr);

protected:
    // The object kind's name for "Search %s", "Recent %s".
    virtual QString ObjectName() const = 0;
    // With CompactCriteria, closes the gaps of APanel's hidden controls and hides
    // the labels whose control is missing or hidden.
    virtual void CompactCriteriaPanel(QWidget* APanel);
    virtual bool CompactCriteria() const { return false; }
    virtual void ClearCriteria() = 0;
    virtual void FillCriteria(TBaseCriteria* ACriteria) = 0;
    virtual void AfterClassicSearch() {}
    virtual void AfterSearch() {}
    virtual int DefaultCriteriaMode() const { return 0; }
    virtual TSlideGroups DefaultSlideGroups(const QString& /*AToggleName*/) const { return {}; }
    virtual bool SearchWithoutCriteria() const { return false; }
    // A tile's label by its tag (2 and 3 the object's texts here).
    virtual QString RecentLabelText(int ATag) const;
    virtual void RecentObjectSelected() {}
    virtual void RecentObjectOpened() { OpenRecentObject(); }
    void OpenRecentObject();
    // The captions again in the language in use; the concrete form adds its own.
    virtual void RetranslateTexts();
    bool CriteriaExists();
    void RunSearch();

    // A toggle on APanel, named for the saved settings.
    TSlideToggle* AddToggle(QWidget* APanel, const QString& AName, const QString& ACaption, int ATag = 0);
    // The toggles of the two criteria panels and the others (filters), in order.
    QList<TSlideToggle*> CriteriaToggles() const;
    QList<TSlideToggle*> FilterToggles() const;
    // Checked and visible, by the form's state (not the screen's).
    static bool IsOn(const TSlideToggle* AToggle);
    void AddRecentLabel(int ATag);

    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void BeforeButton(TCaptionButton* AButton) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    // The user changed the ticks of the hotel box.
    virtual void HotelBoxChanged() {}

    bool FInitialised = false;
    bool FDefaultsLoaded = false;

private:
    static void ApplyText(QObject* AObject);
    void FillHotelBox();
    void HotelTicksChanged();
    void InitSlideGroupDefaults();
    void GroupButtonClicked(TSlideGroup AGroup);
    void UpdateActions();
    bool OnCriteriaPanels(const TSlideToggle* AToggle) const;
    QFrame* MakeTile();
    void SelectTile(QObject* APart, bool AOpen);

    QWidget* FLeftColumn = nullptr;
    QWidget* FRightColumn = nullptr;
    QWidget* FMySearchLabel = nullptr;
    QList<QPushButton*> FHelpLinks;
    QWidget* FHelpPanel = nullptr;
    QLabel* FHelpText = nullptr;
    QWidget* FVideoPanel = nullptr;
    QLabel* FVideoText = nullptr;
    QObject* FPanelKeys = nullptr;
    QString FVideoAddress;

    TBaseSearchXX* FXX = nullptr;
    TSearchMode FSearchMode = smSearch;
    bool FPropertiesLoaded = false;
    QMap<QString, QString> FSlideToggleMap;
    TSlideGroup FSelectedGroup = sgNone;
    QString FNameSeparator;
    QList<int> FRecentTags;

    QLabel* FSearchLabel;
    QLabel* FRecentLabel;
    QLineEdit* FSearchValue;
    QPushButton* FMySearch;
    QPushButton* FClear;
    QList<QPushButton*> FGroupButtons;
    QLabel* FNameHint;
    QWidget* FRecentPanel;
    QVBoxLayout* FRecentLayout;
    QList<QFrame*> FTiles;
    QWidget* FButtonPanel;
    QPushButton* FNew;
    QWidget* FFilterPanel;
    QWidget* FSimplePanel;
    QWidget* FMorePanel;
    QWidget* FClassicPanel;
    TCheckedComboBox* FHotelBox = nullptr;
    // HotelNumber, Name, Checked: the box's hotels in its order.
    std::unique_ptr<TRowSet> FHotels;
    bool FHotelsFilling = false;
    QWidget* FBasicButtons;
    QWidget* FClassicButtons;
    QPushButton* FMoreOptions;
    QPushButton* FLessOptions;
    QPushButton* FClassicSearch;
    QPushButton* FSearch;
};

} // namespace vendrix
