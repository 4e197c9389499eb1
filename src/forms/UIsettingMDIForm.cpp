/*
 * Dresses a settings form as a document window: it sets the caption colour, then recolours push
 * buttons and tables from the style repository. Both steps run from the constructor, and
 * ApplyModuleColors reaches only the children that exist at the moment it runs.
 */
#include "forms/UIsettingMDIForm.h"

#include "controls/ui/ColorCL.h"
#include "forms/DMStyleRepository.h"
#include "settings/SettingsTable.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace vendrix {

TUIsettingMDIForm::TUIsettingMDIForm(QWidget* AOwner, const QString& AReportName)
    : TUIsettingForm(AOwner, AReportName)
{
    // The base constructor's call to Creating did not reach this override, as virtual calls stop
    // at the class under construction, so it is made here.
    Creating();
    ApplyModuleColors();
}

void TUIsettingMDIForm::Creating()
{
    if (!HotelSettingBool(hsEnableHotelColor)) {
        SetCaptionColorActive(true);
        SetCaptionColor(HotelCaptionColor);
    }
}

void TUIsettingMDIForm::ApplyModuleColors()
{
    TUIsettingForm::ApplyModuleColors();
    TDMStyleRepository& styles = DMStyleRepository();
    const TOrvantaStyle normal = styles.Style(QStringLiteral("cxStyleButtonDefault"));
    const TOrvantaStyle pressed = styles.Style(QStringLiteral("cxStyleButtonPressed"));
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // Buttons given colours of their own keep them.
        if (button->testAttribute(Qt::WA_SetPalette))
            continue;
        QPalette p = button->palette();
        p.setColor(QPalette::Button, TColorCL::ToQColor(normal.Color));
        p.setColor(QPalette::ButtonText, TColorCL::ToQColor(normal.TextColor));
        // The pressed look is kept in the highlight roles, and for the active group only, so an
        // inactive window keeps its former highlight.
        p.setColor(QPalette::Active, QPalette::Highlight, TColorCL::ToQColor(pressed.Color));
        p.setColor(QPalette::Active, QPalette::HighlightedText, TColorCL::ToQColor(pressed.TextColor));
        button->setPalette(p);
        // A flat button normally leaves its background unpainted, which would hide the colour just
        // set.
        button->setFlat(false);
        button->setAutoFillBackground(true);
    }
    for (QTableView* view : findChildren<QTableView*>())
        ApplyStylesToTableView(view);
}

void TUIsettingMDIForm::ApplyStylesToTableView(QTableView* AView)
{
    TDMStyleRepository& styles = DMStyleRepository();
    const TOrvantaStyle header = styles.Style(QStringLiteral("cxHeaderStyle"));
    const TOrvantaStyle even = styles.Style(QStringLiteral("cxStyleEven"));
    const TOrvantaStyle odd = styles.Style(QStringLiteral("cxStyleOdd"));
    AView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AView->setAlternatingRowColors(true);
    QPalette p = AView->palette();
    p.setColor(QPalette::Base, TColorCL::ToQColor(even.Color));
    p.setColor(QPalette::AlternateBase, TColorCL::ToQColor(odd.Color));
    AView->setPalette(p);
    // The grid colour is the palette's Button role, which the two changes above leave alone; they
    // replace only the even and odd row colours.
    AView->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }"
                                        " QHeaderView::section { background-color: %2; padding: 2px; }")
                             .arg(AView->palette().color(QPalette::Button).name(),
                                  TColorCL::ToQColor(header.Color).name()));
}

} // namespace vendrix
