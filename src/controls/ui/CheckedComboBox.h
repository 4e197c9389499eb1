#pragma once
// A combo box whose drop-down is a check list: the user ticks several items and
// the edit part shows the ticked items joined by "," in the order they were
// ticked (or in item order with SortDisplay). The filters of the table screens
// and the hotel filters of the search forms use it.

#include "core/SystemCL.h"

#include <QFrame>
#include <QStringList>
#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;

namespace vendrix {

// How Text quotes the ticked items.
enum TCHBQuoteStyle { qsNone, qsSingle, qsDouble };

class TCheckedComboBox : public QFrame {
    Q_OBJECT
public:
    explicit TCheckedComboBox(QWidget* AParent = nullptr);
    ~TCheckedComboBox() override;

    // The result text stops short of this many characters.
    static constexpr int MaxResultLength = 65535;
    static constexpr int DropButtonWidth = 15;

    const QStringList& Items() const { return FItems; }
    // Copies the choices; every tick and the result are gone.
    void SetItems(const QStringList& AValue);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool AValue);
    int Columns() const { return FColumns; }
    void SetColumns(int AValue);
    int DropDownLines() const { return FDropDownLines; }
    // Only 6 to 10 are taken.
    void SetDropDownLines(int AValue);
    bool DropLeft = false;
    int DropWidthOverride = 0;
    QString EmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(const QString& AValue);
    QString CapSelectAll;
    QString CapDeSelectAll;
    TColor NotFocusColor = RGBColor(255, 255, 255);
    TCHBQuoteStyle QuoteStyle = qsNone;
    bool SortDisplay() const { return FSortDisplay; }
    void SetSortDisplay(bool AValue);
    bool DontAllowUncheck = false;
    static QString Version() { return QStringLiteral("1.9"); }

    QListWidget* CheckListBox() const { return FList; }
    QLineEdit* Edit() const { return FEdit; }
    QToolButton* DropButton() const { return FButton; }
    QWidget* DropDownForm() const { return FDropDown; }
    QMenu* PopupMenu() const { return FMenu; }
    // The ticks in the list.
    int CheckedCount() const;

    void SetChecked(int AIndex, bool AChecked);
    // False for an index beyond the items.
    bool GetChecked(int AIndex) const;
    bool IsChecked(int AIndex) const;
    void SetCheckedAll();
    void SetUnCheckedAll();
    // The result becomes the ticked items in item order.
    void UpdateHeaderText();
    // Empties the result, the display, the items and the list.
    void Clear();
    // The result text, each entry quoted by QuoteStyle.
    QString Text() const;
    QString GetText() const { return Text(); }
    // The ticked items in tick order, as the result holds them.
    const QString& Result() const { return FStrResult; }

    // Opens the drop-down below the control (above it near the screen's bottom);
    // a click on the drop button that just closed it does nothing.
    void DropDown();
    void CloseUp();
    bool IsDroppedDown() const;
    // Where the drop-down opens on AScreen (available area) for the current lines.
    QRect DropDownGeometry(const QRect& AScreen) const;

    std::function<void(TCheckedComboBox*)> OnChange;
    std::function<void(TCheckedComboBox*)> OnEnter;
    std::function<void(TCheckedComboBox*)> OnExit;
    std::function<void(TCheckedComboBox*)> OnCloseUp;
    std::function<void(TCheckedComboBox*)> OnClick;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    bool AddToResult(const QString& AItem);
    bool RemoveFromResult(const QString& AItem);
    void ListItemChanged(QListWidgetItem* AItem);
    void ShowDisplay();
    void Changed();
    void Rebuild();
    void PlaceChildren();
    void DropButtonPressed();
    void DropButtonClicked();
    void DropDownClosed();
    void SetTick(int AIndex, bool AChecked);

    QLineEdit* FEdit;
    QToolButton* FButton;
    QWidget* FDropDown;
    QListWidget* FList;
    QMenu* FMenu;
    QStringList FItems;
    QString FStrResult;
    QString FEmptyValue;
    int FCheckedCount = 0;
    int FColumns = 0;
    int FDropDownLines = 6;
    bool FSorted = false;
    bool FSortDisplay = false;
    bool FUpdating = false;
    // Set when the drop-down closed under a press on the drop button; that press's
    // click then does not open it again.
    bool FClosedOnButton = false;
    bool FSwallowClick = false;
};

} // namespace vendrix
