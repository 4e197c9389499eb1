/*
 * Builds the title and the button row that the automation dialogs have in common. Both are
 * appended to the layout they are given, so a dialog adds the title first and the buttons last;
 * TranslateButtons later renews the captions on the buttons that AddButtons handed back.
 */
#include "reports/automation/ui/FormParts.h"

#include "controls/ui/TitleLabel.h"
#include "core/SystemCL.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {
namespace TReportAutomationFormParts {

TTitleLabel* AddTitle(QWidget* AForm, QVBoxLayout* ALayout, const QString& ACaption)
{
    // No side margins here, so the title reaches both edges; AddButtons therefore brings its own 8
    // pixels left and right.
    ALayout->setContentsMargins(0, 0, 0, 6);
    auto* title = new TTitleLabel(AForm);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->SetTitleCaption(ACaption);
    TColor background = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    title->SetBackGroundColor(background);
    title->SetTextColor(text);
    ALayout->addWidget(title);
    return title;
}

void TranslateButtons(QPushButton* ASaveClose, QPushButton* AClose)
{
    // The context and source texts must equal those in AddButtons, or a language change would look
    // up other entries. The mnemonics differ, O and C, so the two keys do not clash.
    ASaveClose->setText(QCoreApplication::translate("vendrix::TReportAutomationSetupFrm", "Save/Cl&ose"));
    AClose->setText(QCoreApplication::translate("vendrix::TReportAutomationSetupFrm", "&Close"));
}

void AddButtons(QWidget* AForm, QVBoxLayout* ALayout, QPushButton*& ASaveClose, QPushButton*& AClose)
{
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    ASaveClose = new QPushButton(QCoreApplication::translate("vendrix::TReportAutomationSetupFrm", "Save/Cl&ose"),
                                 AForm);
    ASaveClose->setObjectName(QStringLiteral("btnSaveClose"));
    AClose = new QPushButton(QCoreApplication::translate("vendrix::TReportAutomationSetupFrm", "&Close"), AForm);
    AClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(ASaveClose);
    buttons->addSpacing(10);
    buttons->addWidget(AClose);
    ALayout->addLayout(buttons);
}

} // namespace TReportAutomationFormParts
} // namespace vendrix
