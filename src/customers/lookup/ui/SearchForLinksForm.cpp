/*
 * Turns typed criteria into a customer search and the search's outcome into a modal result. The
 * constructor wires the controls and fills the type list; each typed text then goes to FXX, which
 * decides which other fields are emptied and whether a search is possible. A search hands FXX a
 * callback that shows the hits in a modal window, and the answer closes this window with OK or Yes
 * or leaves it open. closeEvent finally drops a choice that was not confirmed, so the selection is
 * to be read after the window has closed.
 */
#include "customers/lookup/ui/SearchForLinksForm.h"

#include "core/Dialog.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "customers/lookup/ui/CustomerSearchResultForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TSearchForLinksForm::TSearchForLinksForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("SearchForLinksForm"));
    setWindowTitle(tr("Searching for link"));
    auto* form = new QFormLayout;
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("cbSearchType"));
    form->addRow(tr("Search type:"), FType);
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    // The rows must stand in the order of TLinkSearchField, because the loop below casts the row
    // index to the field: row 0 serves lfLastName, row 1 lfFirstName.
    const std::pair<const char*, const char*> kFields[kLinkSearchFieldCount] = {
        {"edtLastName", QT_TR_NOOP("Last name:")},  {"edtFirstName", QT_TR_NOOP("First name:")},
        {"edtPhone", QT_TR_NOOP("Telephone no.:")}, {"edtCustNo", QT_TR_NOOP("Customer no.:")},
        {"edtIATA", QT_TR_NOOP("IATA no.:")},       {"edtCompNo", QT_TR_NOOP("Se no. / Org. no.:")},
        {"edtMail", QT_TR_NOOP("Mail address:")}};
    for (int i = 0; i < kLinkSearchFieldCount; ++i) {
        const auto field = static_cast<TLinkSearchField>(i);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(kFields[i].first));
        auto* label = new QLabel(tr(kFields[i].second), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, [this, field] { Changed(field); });
        // Return bypasses the button's own disabled state, so the handler has to ask for it before
        // searching.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (FSearch->isEnabled())
                btnSearchClick();
        });
        FFields[field] = edit;
        FLabels[field] = label;
    }
    FSearch = new QPushButton(tr("&Search"), this);
    FSearch->setObjectName(QStringLiteral("btnSearch"));
    connect(FSearch, &QPushButton::clicked, this, [this] { btnSearchClick(); });
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    FNew = new QPushButton(tr("&New"), this);
    FNew->setObjectName(QStringLiteral("btnNew"));
    // The result is set before close(), because closeEvent turns a modal window's mrNone into
    // mrCancel.
    connect(FNew, &QPushButton::clicked, this, [this] {
        SetModalResult(mrYes);
        close();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FNew);
    buttons->addStretch();
    buttons->addWidget(FSearch);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, 320);
    ApplyModuleColors();
    UpdateGUI();
}

// The setters for the kind and the search only store their values in FXX, so this must run after
// them for the list to follow. Refilling the list runs TypeChanged through the combo box's signal;
// the name labels set at the end last only until Showing runs it again.
void TSearchForLinksForm::UpdateGUI()
{
    FFilling = true;
    FType->clear();
    for (const TLinkSearchEntry& entry : FXX.Entries())
        FType->addItem(entry.Header, int(entry.Type));
    FFilling = false;
    setWindowTitle(FXX.Caption());
    for (int i = 0; i < kLinkSearchFieldCount; ++i) {
        FFields[i]->setVisible(true);
        FLabels[i]->setVisible(true);
    }
    FLabels[lfFirstName]->setText(tr("First Name"));
    FLabels[lfLastName]->setText(tr("Last Name"));
}

// Each item carries its type as its data, so the answer does not depend on the item's position. An
// empty list has no data and gives the type with value 0.
TChosenType TSearchForLinksForm::SelectedType() const
{
    return static_cast<TChosenType>(FType->currentData().toInt());
}

void TSearchForLinksForm::showEvent(QShowEvent* AEvent)
{
    Showing();
    TFormOrvanta::showEvent(AEvent);
}

void TSearchForLinksForm::Showing()
{
    UpdateButtons();
    FFields[lfLastName]->setFocus();
    setWindowTitle(FXX.Caption());
    // An index past the end falls back to the first entry: with 3 entries, 2 is kept and 5 becomes
    // 0.
    FType->setCurrentIndex(SelectedItemIndex < FType->count() ? SelectedItemIndex : 0);
    // Called directly as well, because the combo box sends no signal when the index stays the
    // same.
    TypeChanged();
}

void TSearchForLinksForm::TypeChanged()
{
    const bool person = TSearchForLinksXX::PersonEntry(SelectedType());
    for (TLinkSearchField field : {lfIATA, lfCompNo}) {
        FFields[field]->setEnabled(!person);
        FLabels[field]->setEnabled(!person);
    }
    FLabels[lfLastName]->setText(person ? tr("Last Name") : tr("Name"));
    FFields[lfFirstName]->setEnabled(person);
}

// Passes the typed text to FXX and empties the fields it names in return. FFilling is set
// meanwhile, since each clear() fires textChanged and would come back in here as if the user had
// typed.
void TSearchForLinksForm::Changed(TLinkSearchField AField)
{
    if (FFilling)
        return;
    FFilling = true;
    for (TLinkSearchField emptied : FXX.SetText(AField, FFields[AField]->text()))
        FFields[emptied]->clear();
    FFilling = false;
    // The list is only ever switched off here; emptying the fields does not enable it again.
    if (FXX.TypeListDisabled())
        FType->setEnabled(false);
    UpdateButtons();
}

void TSearchForLinksForm::UpdateButtons()
{
    FSearch->setEnabled(FXX.SearchEnabled());
    FSearch->setDefault(FSearch->isEnabled());
    FNew->setEnabled(TCustomerSearchXX::MayWrite(29) && TCustomerSearchXX::MayWrite(1));
}

void TSearchForLinksForm::btnSearchClick()
{
    const TLinkSearchAnswer answer = FXX.Search(
        SelectedType(),
        [this](TCustomerSearchResultXX& AResult) {
            // The result window lives on the stack inside the callback, so AResult is used only
            // while FXX.Search is still running. Its modal result goes back to FXX, which works it
            // into the answer.
            TBaseCustomerSearchResultForm form(this, QStringLiteral("CustomerSearchResultForm"), AResult);
            form.setWindowFlag(Qt::Dialog);
            form.setWindowTitle(tr("Searchresult for Customer links"));
            form.Fill();
            return form.ShowModal();
        },
        this);
    if (answer.ModalResult == mrOk) {
        FXX.SelectedCustomerNumber = answer.CustomerNumber;
        FSelectedName = answer.CustomerName;
        FSelectedType = answer.CustomerType;
        SetModalResult(mrOk);
        close();
    } else if (answer.ModalResult == mrYes) {
        SetModalResult(mrYes);
        close();
    } else if (answer.NotFound) {
        // Nothing was found: the window stays open with the focus back in the last name and the
        // type list back on SelectedItemIndex.
        Showing();
    }
}

void TSearchForLinksForm::closeEvent(QCloseEvent* AEvent)
{
    // Closing by the window frame leaves no result, which counts as Cancel in a modal window.
    if (IsModal() && ModalResult() == mrNone)
        SetModalResult(mrCancel);
    if (ModalResult() != mrOk) {
        // Yes keeps the number FXX holds, while every other result except OK resets it to 0. Name
        // and type are dropped in both cases.
        FXX.SelectedCustomerNumber = ModalResult() == mrYes ? FXX.SelectedCustomerNumber : 0;
        FSelectedName.clear();
        FSelectedType = ctNotDefined;
    }
    TFormOrvanta::closeEvent(AEvent);
}

} // namespace vendrix
