/*
 * Offers a list of named choices as radio buttons and reports the id of the one picked. The caller
 * adds the choices with AddItem, shows the window, and reads SelectedId once the modal result is
 * mrOk. The ids live in the button group alone, so the window keeps no list of its own.
 */
#include "reports/automation/ui/ReportAutomationSelectFrm.h"

#include "controls/ui/TitleLabel.h"
#include "reports/automation/ui/FormParts.h"
#include "core/Dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vendrix {

TReportAutomationSelectFrm::TReportAutomationSelectFrm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setWindowFlags(Qt::Dialog);
    setObjectName(QStringLiteral("ReportAutomationSelectFrm"));
    setWindowTitle(tr("Select Digital Report"));
    auto* layout = new QVBoxLayout(this);
    FTitle = TReportAutomationFormParts::AddTitle(this, layout, QLatin1Char(' ') + tr("Select Digital Report"));
    rgReportAutomation = new QGroupBox(tr("Digital Report"), this);
    rgReportAutomation->setObjectName(QStringLiteral("rgReportAutomation"));
    FItems = new QVBoxLayout(rgReportAutomation);
    FGroup = new QButtonGroup(this);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 4);
    body->addWidget(rgReportAutomation);
    layout->addLayout(body);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The result is set before the window closes. OK also closes with nothing picked, so the
    // caller must be ready for -2 from SelectedId.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    ApplyModuleColors();
}

void TReportAutomationSelectFrm::AddItem(const QString& AName, int AValue)
{
    auto* item = new QRadioButton(AName, rgReportAutomation);
    item->setObjectName(QStringLiteral("rbAutomation%1").arg(AValue));
    // The group makes the buttons exclusive and keeps the value as the button's id: the value 7
    // gives rbAutomation7, and picking it makes SelectedId return 7.
    FGroup->addButton(item, AValue);
    FItems->addWidget(item);
}

int TReportAutomationSelectFrm::SelectedId() const
{
    // QButtonGroup answers -1 when no button is checked; callers get -2 for that case instead.
    return FGroup->checkedId() == -1 ? -2 : FGroup->checkedId();
}

} // namespace vendrix
