#pragma once
// The output-rule dialog: the terminal's rules in a grid. In choice mode (narrow,
// read-only) a click on a rule chooses it and closes the dialog; with "Edit" down
// it is a small editor of the rules (printer, template, device, country and
// invoice layout columns, append, insert, delete, save). Dragging a rule onto
// another renumbers the rules of its kind.

#include "forms/FormChild.h"

#include <QList>
#include <memory>

class QTableView;
class QToolButton;

namespace vendrix {

class TOutputRuleBaseMX;
class TOutputRuleXX;
class TqxObserver;
class TRowSetModel;

class TOutputRuleClientForm : public TFormChild {
    Q_OBJECT
public:
    explicit TOutputRuleClientForm(QWidget* AOwner = nullptr);
    ~TOutputRuleClientForm() override;

    TOutputRuleXX* RuleXX() const;
    bool EditMode() const;
    void SetEditMode(bool AValue);

    // A click on a rule row: in choice mode the row becomes the current rule and
    // the form closes; in the set-up window the rule is chosen, for Edit to open.
    void RuleClicked(int ARow);
    // Edit pressed down in the set-up window: the chosen rule's row current and
    // its name's cell open for editing (the first rule when none was chosen).
    void OpenChosenRule();
    // The rule at ADragRow takes the sort number of the rule at ADropRow; the
    // other rules of its terminal and kind move up or down.
    void RuleDragDrop(int ADragRow, int ADropRow);
    // The rules (keys) to copy, and copying them to terminals (keys).
    QList<int> CopyList;
    void PasteToTerminals(const QList<int>& ATerminals);
    // Shows the manager's message (table and field) as an error box.
    void NotifyView();
    // New: a rule of the terminal after the rules shown, its name's cell open for
    // typing; the terminal without a row in Terminals is told why there is none.
    void NewRule();
    // Delete: the rule of the grid's current row.
    void DeleteRule();

    QTableView* tvOutputRule = nullptr;
    QToolButton* sbEdit = nullptr;

protected:
    void ScreenBinder() override;

private:
    void SetupColumns();
    void ApplyMode();
    // The form's size for its mode and the rules shown.
    void FitSize();
    // Whether the manager holds every kind's rules (the set-up), so the grid shows
    // each rule's kind.
    bool AllKinds() const;
    TOutputRuleBaseMX* MX() const;
    std::unique_ptr<TRowSetModel> FModel;
    // Reads the trays of the printer the manager's printer rows move to.
    std::unique_ptr<TqxObserver> FPrinterScroll;
    // A box is showing: what its loop reports meanwhile is logged, not stacked.
    bool FTelling = false;
};

} // namespace vendrix
