#include "forms/FormOrvanta_LW10.h"

#include "controls/ui/SlideToggle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vendrix {

TFormOrvanta_LW10::TFormOrvanta_LW10(QWidget* AOwner) : TFormOrvanta_W10(AOwner)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* navigation = new QWidget(this);
    navigation->setObjectName(QStringLiteral("lcNavigation"));
    navigation->setFixedWidth(140);
    FNavigation = new QVBoxLayout(navigation);
    FNavigation->addStretch(1);
    layout->addWidget(navigation);

    FContentArea = new QScrollArea(this);
    FContentArea->setObjectName(QStringLiteral("lcMain"));
    FContentArea->setWidgetResizable(true);
    auto* content = new QWidget(FContentArea);
    FContent = new QVBoxLayout(content);
    FContent->addStretch(1);
    FContentArea->setWidget(content);
    layout->addWidget(FContentArea, 1);

    FInfo = new QLabel(this);
    FInfo->setObjectName(QStringLiteral("lblInfo"));
    FInfo->setWordWrap(true);
    FInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FInfo->setMargin(8);
    FInfo->setFixedWidth(320);
    FInfo->setVisible(false);
    layout->addWidget(FInfo);

    // The toggle the pages clone; never shown itself.
    FTemplateToggle = new TSlideToggle(this);
    FTemplateToggle->setObjectName(QStringLiteral("SlideToggleTemplate"));
    FTemplateToggle->resize(270, 34);
    FTemplateToggle->hide();
}

QPushButton* TFormOrvanta_LW10::AddNavigationButton(const QString& ACaption, int ATag)
{
    auto* button = new QPushButton(ACaption, FNavigation->parentWidget());
    button->setObjectName(QStringLiteral("btnNavigation%1").arg(ATag));
    button->setProperty("Tag", ATag);
    button->setMinimumHeight(40);
    FNavigation->insertWidget(FNavigation->count() - 1, button);
    FNavigationButtons << button;
    connect(button, &QPushButton::clicked, this, [this, ATag] { PageOperation(ATag); });
    return button;
}

QGroupBox* TFormOrvanta_LW10::AddGroup(const QString& AName, const QString& ATitle, QGroupBox* AParent)
{
    auto* group = new QGroupBox(ATitle);
    group->setObjectName(AName);
    auto* layout = new QVBoxLayout(group);
    // The toggles stand in columns at the top of the group.
    auto* toggles = new QWidget(group);
    toggles->setObjectName(AName + QStringLiteral("Toggles"));
    auto* grid = new QGridLayout(toggles);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toggles->hide();
    layout->addWidget(toggles);
    if (AParent) {
        AParent->layout()->addWidget(group);
    } else {
        FContent->insertWidget(FContent->count() - 1, group);
    }
    return group;
}

namespace {

constexpr int kToggleColumns = 3;

QGridLayout* ToggleGrid(QGroupBox* AGroup)
{
    auto* toggles = AGroup->findChild<QWidget*>(AGroup->objectName() + QStringLiteral("Toggles"),
                                                Qt::FindDirectChildrenOnly);
    return toggles ? static_cast<QGridLayout*>(toggles->layout()) : nullptr;
}

} // namespace

TSlideToggle* TFormOrvanta_LW10::AddSlideToggle(QGroupBox* AGroup, const QString& ACaption, bool AChecked, int ATag,
                                                bool AInsertFirst)
{
    QGridLayout* grid = ToggleGrid(AGroup);
    QList<TSlideToggle*> toggles = SlideToggles(AGroup);
    auto* toggle = new TSlideToggle(grid->parentWidget());
    toggle->Assign(*FTemplateToggle);
    toggle->setParent(grid->parentWidget());
    toggle->SetCaption(ACaption);
    toggle->SetChecked(AChecked);
    toggle->setProperty("Tag", ATag);
    toggle->setFixedSize(FTemplateToggle->size());
    toggle->show();
    if (AInsertFirst)
        toggles.prepend(toggle);
    else
        toggles.append(toggle);
    for (TSlideToggle* t : toggles)
        grid->removeWidget(t);
    for (int i = 0; i < toggles.size(); ++i)
        grid->addWidget(toggles.at(i), i / kToggleColumns, i % kToggleColumns);
    // Nested groups would squeeze the toggles below their height.
    const int rows = (int(toggles.size()) + kToggleColumns - 1) / kToggleColumns;
    const int spacing = qMax(0, grid->verticalSpacing());
    grid->parentWidget()->setMinimumHeight(rows * (FTemplateToggle->height() + spacing));
    grid->parentWidget()->show();
    return toggle;
}

QList<TSlideToggle*> TFormOrvanta_LW10::SlideToggles(QGroupBox* AGroup)
{
    QList<TSlideToggle*> toggles;
    QGridLayout* grid = ToggleGrid(AGroup);
    if (!grid)
        return toggles;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (QLayoutItem* item = grid->itemAtPosition(row, column))
                if (auto* toggle = qobject_cast<TSlideToggle*>(item->widget()))
                    toggles << toggle;
    return toggles;
}

void TFormOrvanta_LW10::SetInfo(const QString& AText, int AWidth)
{
    FInfo->setText(AText);
    FInfo->setFixedWidth(AWidth);
    FInfo->setVisible(!AText.isEmpty());
}

void TFormOrvanta_LW10::PageOperation(int APage)
{
    FPage = APage;
}

} // namespace vendrix
