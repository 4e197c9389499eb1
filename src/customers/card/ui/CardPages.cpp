/*
 * Builds the card's preferences page, with a priority list in every grid row, and its consents
 * page, with a tick in every row. Both forms work through FXX, which points at the model object
 * handed in or, without one, at an object the form makes over a card of its own. Grid rows are
 * filled in the order of the model's rows, so a grid row number serves as the index given back to
 * the model. A user's edit goes to the model at once. FFilling is raised during a fill so that
 * filling a grid is not taken for an edit.
 */
#include "customers/card/ui/CardPages.h"

#include "customers/card/CustomerCardXX.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Takes away the editable flag alone, so the cell can still be selected. The item has no owner
// until setItem gives it to a table.
QTableWidgetItem* ReadOnlyItem(const QString& AText)
{
    auto* item = new QTableWidgetItem(AText);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// An invalid date gives an empty text, which leaves the cell blank. Without an AM/PM mark "hh"
// counts 24 hours, so five past two in the afternoon ends in "14:05".
QString Stamp(const QDateTime& AWhen)
{
    return AWhen.isValid() ? AWhen.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString();
}

// The priority's words beside its number.
QString PriorityText(int APriority)
{
    // A free function has no tr(), so the class context is written out to match the one tr() uses
    // inside TfrmPreferences.
    switch (APriority) {
    case 103:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "103 - first choice");
    case 102:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "102 - preferred");
    case 101:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "101 - rather");
    case 100:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "100 - no preference");
    case 99:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "99 - rather not");
    case 98:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "98 - not wanted");
    // Takes every number outside 98 to 103, not just 97. A priority added to the model needs its
    // own case here, or it would read as "97 - never".
    default:
        return QCoreApplication::translate("vendrix::TfrmPreferences", "97 - never");
    }
}

} // namespace

// ---------------------------------------------------------------- preferences

TfrmPreferences::TfrmPreferences(QWidget* AParent, TCardPreferencesXX* APreferences) : TFormOrvanta(AParent)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));
    // The card must exist before the preferences built over it. The members are declared in the
    // same order, so the preferences are destroyed before their card.
    if (!APreferences) {
        FOwnCard = std::make_unique<TCustomerCardXX>();
        FOwn = std::make_unique<TCardPreferencesXX>(*FOwnCard);
    }
    // Does not own the object: one passed in must outlive this form.
    FXX = APreferences ? APreferences : FOwn.get();
    grdPreferences = new QTableWidget(0, 2, this);
    grdPreferences->setObjectName(QStringLiteral("grdPreferences"));
    grdPreferences->verticalHeader()->hide();
    grdPreferences->verticalHeader()->setDefaultSectionSize(22);
    grdPreferences->horizontalHeader()->setStretchLastSection(true);
    grdPreferences->setColumnWidth(0, 220);
    lblPreferenceTypes = new QLabel(tr("Preference type") + QLatin1Char(':'), this);
    cbxPreferenceTypes = new QComboBox(this);
    cbxPreferenceTypes->setObjectName(QStringLiteral("cbxPreferenceTypes"));
    // The type travels as the entry's data and is read back from there, so the entries can change
    // places without a change in PreferenceTypeChosen.
    cbxPreferenceTypes->addItem(tr("Rooms"), int(ptRoom));
    cbxPreferenceTypes->addItem(tr("Room Types"), int(ptRoomType));
    cbxPreferenceTypes->addItem(tr("Wares"), int(ptWare));
    lblWareGroups = new QLabel(tr("Ware group") + QLatin1Char(':'), this);
    cbxWareGroups = new QComboBox(this);
    cbxWareGroups->setObjectName(QStringLiteral("cbxWareGroups"));
    cbxWareGroups->setMinimumWidth(160);
    lblKeyCode = new QLabel(tr("Key code"), this);
    edKeyCode = new QLineEdit(this);
    edKeyCode->setObjectName(QStringLiteral("edKeyCode"));
    auto* header = new QLabel(tr("Values"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    auto* values = new QVBoxLayout;
    values->addWidget(header);
    values->addWidget(lblKeyCode);
    values->addWidget(edKeyCode);
    values->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblPreferenceTypes);
    bottom->addWidget(cbxPreferenceTypes);
    bottom->addSpacing(12);
    bottom->addWidget(lblWareGroups);
    bottom->addWidget(cbxWareGroups);
    bottom->addStretch();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(grdPreferences, 0, 0);
    grid->addLayout(values, 0, 1);
    grid->addLayout(bottom, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // Must run before PreferenceTypeChosen(0) below, which reads the current ware group; the first
    // entry added to an empty list becomes the current one.
    for (const auto& [number, text] : FXX->WareGroups())
        cbxWareGroups->addItem(text, number);
    edKeyCode->setText(FXX->KeyCode());
    edKeyCode->setReadOnly(FXX->ViewOnly());
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the
    // handlers can set the index without calling themselves again.
    connect(cbxPreferenceTypes, &QComboBox::activated, this, [this](int AIndex) { PreferenceTypeChosen(AIndex); });
    connect(cbxWareGroups, &QComboBox::activated, this, [this](int AIndex) { WareGroupChosen(AIndex); });
    // textEdited is not sent by setText, so showing the stored key code does not count as typing.
    connect(edKeyCode, &QLineEdit::textEdited, this, [this](const QString& AText) { FXX->KeyCodeTyped(AText); });
    // Does by hand what a choice of the first type would do: it hides the ware group, tells the
    // model and fills the grid.
    PreferenceTypeChosen(0);
    ApplyModuleColors();
}

TfrmPreferences::~TfrmPreferences() = default;

void TfrmPreferences::PreferenceTypeChosen(int AIndex)
{
    // Changes nothing after a user's choice, but a call from code has not moved the list yet.
    // Rebuild takes the first column's title from the current entry.
    cbxPreferenceTypes->setCurrentIndex(AIndex);
    const auto type = TPreferenceType(cbxPreferenceTypes->itemData(AIndex).toInt());
    lblWareGroups->setVisible(type == ptWare);
    cbxWareGroups->setVisible(type == ptWare);
    // With an empty group list currentData() would turn into 0, so the model's own group number is
    // handed back to it instead.
    FXX->Choose(type, cbxWareGroups->count() > 0 ? cbxWareGroups->currentData().toInt() : FXX->WareGroupNumber());
    Rebuild();
}

void TfrmPreferences::WareGroupChosen(int AIndex)
{
    cbxWareGroups->setCurrentIndex(AIndex);
    // The type stays as the model has it; just the group changes.
    FXX->Choose(FXX->PreferenceType(), cbxWareGroups->itemData(AIndex).toInt());
    Rebuild();
}

void TfrmPreferences::Reset(int AHotelNumber)
{
    // The model must take the new hotel first, because Rebuild reads its rows.
    FXX->Reset(AHotelNumber);
    Rebuild();
}

void TfrmPreferences::Rebuild()
{
    FFilling = true;
    // clear() removes the header labels together with the cells, so they are set again below, with
    // the chosen type as the first title.
    grdPreferences->clear();
    grdPreferences->setHorizontalHeaderLabels({cbxPreferenceTypes->currentText(), tr("Priority")});
    const QVector<TCardPreferenceRow>& rows = FXX->Rows();
    grdPreferences->setRowCount(int(rows.size()));
    const QVector<int> priorities = TCardPreferencesXX::Priorities();
    for (int row = 0; row < rows.size(); ++row) {
        grdPreferences->setItem(row, 0, ReadOnlyItem(rows[row].ObjectText));
        auto* priority = new QComboBox(grdPreferences);
        for (const int value : priorities)
            priority->addItem(PriorityText(value), value);
        // findData gives -1 for a priority that is not in the list, and the box then shows no
        // choice.
        priority->setCurrentIndex(priority->findData(rows[row].ObjectPriority));
        priority->setEnabled(!FXX->ViewOnly());
        // The row is captured by value and stays right because the next Rebuild puts new boxes in
        // the cells. The new priority goes straight to the model without a rebuild.
        connect(priority, &QComboBox::activated, this, [this, row, priority](int AIndex) {
            if (!FFilling)
                FXX->SetPriority(row, priority->itemData(AIndex).toInt());
        });
        grdPreferences->setCellWidget(row, 1, priority);
    }
    FFilling = false;
}

// ---------------------------------------------------------------- consents

TfrmConsents::TfrmConsents(QWidget* AParent, TCardConsentsXX* AConsents) : TFormOrvanta(AParent)
{
    setObjectName(QStringLiteral("frmConsents"));
    setWindowTitle(tr("Consents"));
    if (!AConsents) {
        FOwnCard = std::make_unique<TCustomerCardXX>();
        FOwn = std::make_unique<TCardConsentsXX>(*FOwnCard);
    }
    FXX = AConsents ? AConsents : FOwn.get();
    // The column order is shared with Refresh, which fills columns 0 to 6 by number, and with the
    // change handler below, which expects the tick in column 2.
    grdGDPR = new QTableWidget(0, 7, this);
    grdGDPR->setObjectName(QStringLiteral("grdGDPR"));
    grdGDPR->setHorizontalHeaderLabels({tr("Type"), tr("Description"), tr("Consent"), tr("Consented by"),
                                        tr("Rejected by"), tr("Date of consent"), tr("Date of rejection")});
    grdGDPR->verticalHeader()->hide();
    grdGDPR->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdGDPR->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grdGDPR);
    connect(grdGDPR, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        // itemChanged is also sent when Refresh puts items into the table. Without the flag a fill
        // would write back to the model and start another fill.
        if (FFilling || AItem->column() != 2)
            return;
        FXX->SetConsent(AItem->row(), AItem->checkState() == Qt::Checked);
        // Brings the names and dates the model now holds into the grid. Refresh replaces the
        // items, which deletes AItem, so nothing may use it after this call.
        Refresh();
    });
    Refresh();
    ApplyModuleColors();
}

TfrmConsents::~TfrmConsents() = default;

void TfrmConsents::YesToAll()
{
    FXX->YesToAll();
    Refresh();
}

void TfrmConsents::Refresh()
{
    FFilling = true;
    const QVector<TCardConsentRow>& rows = FXX->Rows();
    grdGDPR->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const TCardConsentRow& r = rows[row];
        grdGDPR->setItem(row, 0, ReadOnlyItem(r.Name));
        grdGDPR->setItem(row, 1, ReadOnlyItem(r.DescriptionShort));
        auto* consent = new QTableWidgetItem;
        // On a view-only card the cell loses just its tickability; it stays enabled, so it is not
        // greyed.
        consent->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable
                          | (FXX->ViewOnly() ? Qt::NoItemFlags : Qt::ItemIsUserCheckable));
        consent->setCheckState(r.Consent ? Qt::Checked : Qt::Unchecked);
        grdGDPR->setItem(row, 2, consent);
        grdGDPR->setItem(row, 3, ReadOnlyItem(r.ConsentedBy));
        grdGDPR->setItem(row, 4, ReadOnlyItem(r.RejectedBy));
        grdGDPR->setItem(row, 5, ReadOnlyItem(Stamp(r.DateApprove)));
        grdGDPR->setItem(row, 6, ReadOnlyItem(Stamp(r.DateReject)));
    }
    FFilling = false;
}

} // namespace vendrix
