#pragma once
// The settings-page form: a navigation column of page buttons on the left, the
// content in the middle (groups of controls in a scroll area) and an info column
// on the right that explains the page shown. A page button calls PageOperation
// with its tag; settings pages add their groups and clone slide toggles from the
// form's template toggle.

#include "forms/FormOrvanta_W10.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vendrix {

class TSlideToggle;

class TFormOrvanta_LW10 : public TFormOrvanta_W10 {
    Q_OBJECT
public:
    explicit TFormOrvanta_LW10(QWidget* AOwner = nullptr);

    // A page button of the navigation column; its tag is the page.
    QPushButton* AddNavigationButton(const QString& ACaption, int ATag);
    QList<QPushButton*> NavigationButtons() const { return FNavigationButtons; }
    // A group of the content (inside AParent's group when given), titled.
    QGroupBox* AddGroup(const QString& AName, const QString& ATitle, QGroupBox* AParent = nullptr);
    // A clone of the template toggle in AGroup: caption, state and tag.
    TSlideToggle* AddSlideToggle(QGroupBox* AGroup, const QString& ACaption, bool AChecked, int ATag,
                                 bool AInsertFirst = false);
    // The toggles of a group (not of its inner groups), in order.
    static QList<TSlideToggle*> SlideToggles(QGroupBox* AGroup);
    TSlideToggle* TemplateToggle() const { return FTemplateToggle; }
    // The info column's text and width.
    void SetInfo(const QString& AText, int AWidth);
    QLabel* InfoLabel() const { return FInfo; }
    QScrollArea* ContentArea() const { return FContentArea; }
    // Shows the page; the base shows every group.
    virtual void PageOperation(int APage);
    int Page() const { return FPage; }

private:
    QVBoxLayout* FNavigation = nullptr;
    QVBoxLayout* FContent = nullptr;
    QScrollArea* FContentArea = nullptr;
    QLabel* FInfo = nullptr;
    TSlideToggle* FTemplateToggle = nullptr;
    QList<QPushButton*> FNavigationButtons;
    int FPage = 0;
};

} // namespace vendrix
