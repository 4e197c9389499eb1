/*
 * Builds the titled check lists and the period controls of report windows, and copies check marks
 * between a list and the controller's entries. Add puts a section into a panel and records it,
 * ConnectAllAndNone later wires the recorded sections, and Show and Read carry the data each way.
 * The record key stored with each row links the two directions, so Read works on lists that Show
 * has filled.
 */
#include "reports/ui/ReportCheckSections.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "reports/ui/StandardReportForm.h"
#include "settings/HotelSetupTX.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

// The panel's content must have a QVBoxLayout that ends in a stretch; the cast does not check
// this.
void TReportCheckSections::AddToPanel(QScrollArea* APanel, QWidget* AWidget)
{
    auto* layout = static_cast<QVBoxLayout*>(TStandardReportModulForm_W10::PanelContent(APanel)->layout());
    // The last item is the stretch, so the widget goes just before it. With two widgets and the
    // stretch the count is 3, and the new one gets index 2, below the others.
    layout->insertWidget(layout->count() - 1, AWidget);
}

// Covers only the sections added so far, so it belongs after the last Add. The connections end
// when AContext is destroyed.
void TReportCheckSections::ConnectAllAndNone(QObject* AContext) const
{
    for (const TSection& section : FSections)
        for (auto [button, check] : {std::pair{section.All, true}, std::pair{section.None, false}})
            QObject::connect(button, &QPushButton::clicked, AContext, [list = section.List, check = check] {
                for (int i = 0; i < list->count(); ++i)
                    list->SetChecked(i, check);
            });
}

// The report is captured by reference and must outlive the button clicks. The labels and buttons
// come back without text, which the window sets itself.
TReportCheckSections::TPeriod TReportCheckSections::AddPeriod(QScrollArea* APanel, TReportFormXX& AReport)
{
    QWidget* content = TStandardReportModulForm_W10::PanelContent(APanel);
    TPeriod period{new QLabel(content), new QLabel(content), new QPushButton(content), new QPushButton(content)};
    period.From->setObjectName(QStringLiteral("lblFrom"));
    period.To->setObjectName(QStringLiteral("lblTo"));
    period.Today->setObjectName(QStringLiteral("bbtnToday"));
    period.Yesterday->setObjectName(QStringLiteral("bbtnYesterday"));
    for (QWidget* widget : std::initializer_list<QWidget*>{period.From, period.To, period.Today, period.Yesterday})
        AddToPanel(APanel, widget);
    for (auto [button, days] : {std::pair{period.Today, 0}, std::pair{period.Yesterday, -1}})
        QObject::connect(button, &QPushButton::clicked, button, [&AReport, days = days] {
            // The system date is read at each click, so a window left open follows a change of it.
            // Both ends get the same day: with the system date on the 1st, Yesterday gives the
            // last day of the previous month twice.
            const QDate day = THotelSetupTX::SystemDateGet().addDays(days);
            AReport.SetFromDate(day);
            AReport.SetToDate(day);
        });
    return period;
}

QToolButton* TReportCheckSections::ToggleButton(QWidget* AParent, const char* AName)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(QLatin1String(AName));
    button->setCheckable(true);
    return button;
}

// The object names derive from AName: "rzclHotel" gives lblrzclHotel, rzclHotel, pnlrzclHotel,
// rzclHotelAll and rzclHotelNone, so AName should be unique within a window.
TReportCheckSections::TSection TReportCheckSections::Add(QScrollArea* APanel, const char* AName,
                                                         const QList<QToolButton*>& AExtra)
{
    QWidget* content = TStandardReportModulForm_W10::PanelContent(APanel);
    TSection section;
    section.Title = new QLabel(content);
    section.Title->setObjectName(QStringLiteral("lbl") + QLatin1String(AName));
    AddToPanel(APanel, section.Title);
    section.List = new TOrvantaCheckListBox(content);
    section.List->setObjectName(QLatin1String(AName));
    section.List->setMinimumHeight(80);
    AddToPanel(APanel, section.List);
    auto* buttons = new QWidget(content);
    buttons->setObjectName(QStringLiteral("pnl") + QLatin1String(AName));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    section.All = new QPushButton(buttons);
    section.All->setObjectName(QLatin1String(AName) + QStringLiteral("All"));
    section.None = new QPushButton(buttons);
    section.None->setObjectName(QLatin1String(AName) + QStringLiteral("None"));
    // The buttons share the panel's width, however narrow it is.
    for (QPushButton* button : {section.All, section.None}) {
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(button);
    }
    AddToPanel(APanel, buttons);
    // The list's own switches on a row of their own.
    if (!AExtra.isEmpty()) {
        auto* switches = new QWidget(content);
        switches->setObjectName(QStringLiteral("pnl") + QLatin1String(AName) + QStringLiteral("Switches"));
        auto* line = new QHBoxLayout(switches);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        for (QToolButton* extra : AExtra) {
            // The switches were created with some other parent; from here on the row owns them and
            // deletes them with itself.
            extra->setParent(switches);
            // The panel is at least as wide as the switches' captions need.
            extra->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            line->addWidget(extra);
        }
        AddToPanel(APanel, switches);
    }
    // Recorded in the order of the calls, which windows rely on when they assign titles by index.
    FSections << section;
    return section;
}

// Replaces all rows, so checks not yet read back are lost. An empty list of entries leaves the
// control empty.
void TReportCheckSections::Show(TOrvantaCheckListBox* AList, const TReportCheckList& AEntries)
{
    // Raised before clear, since emptying the list can send change signals too.
    Filling = true;
    AList->clear();
    for (const TReportCheckItem& entry : AEntries) {
        QListWidgetItem* item = AList->AddItem(entry.Text);
        // The key goes with the row because Read finds its entry by it, not by position or text.
        item->setData(Qt::UserRole, entry.Id);
        // The new row is taken to be the last one, hence count minus one.
        AList->SetChecked(AList->count() - 1, entry.Checked);
    }
    Filling = false;
}

// Matches rows to entries by key, so their order may differ. An entry without a row keeps its
// former check: with entries 7 and 9 and only 9 listed, 7 stays as it was. If two rows share a
// key, the later one decides.
void TReportCheckSections::Read(const TOrvantaCheckListBox* AList, TReportCheckList& AEntries)
{
    for (TReportCheckItem& entry : AEntries)
        for (int i = 0; i < AList->count(); ++i)
            if (AList->item(i)->data(Qt::UserRole).toInt() == entry.Id)
                entry.Checked = AList->Checked(i);
}

} // namespace vendrix
