/*
 * Runs the card's "Links" and "Contacts" pages: their grids, buttons, searches and the copying of
 * profiles to linked customers. The link data lives in FLinks, and the grids are only a picture of
 * it: handlers change FLinks by row number and then call ShowLinks or ShowContactPersons to draw
 * it again. LoadLinkGrid and FillContactPersonGrid have FLinks fill its list before drawing. Where
 * an action needs a stored card, the card's own save runs first and a failed save ends the action.
 * Other cards and dialogs are opened modally, and the grids are brought up to date when they
 * close.
 */
#include "customers/card/ui/CardLinksPage.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/card/ui/CopyProfileForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "data/XState.h"
#include "customers/card/ui/CustomerLinkForm.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Texts marked for TCardLinksPage only. btnProfileClick asks for "Downlink" under another context
// because it compares with a text of TCardLinks.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardLinksPage", AText);
}

// The registered link search, set to the card's type, the search and the card's
// customer; Yes asks for a new customer of the kind the search was set to.
TCardLinkSearchAnswer SearchForLinks(QWidget* AOver, int ASearchType, TChosenType ACardType, int ACustomer)
{
    // Returned as it is when the registry has no such form, so the callers see an answer without a
    // choice.
    TCardLinkSearchAnswer answer;
    // The guarded pointer turns null if the form is destroyed while it is shown; the answer is
    // then read only as far as the modal result, and deleting null does nothing.
    QPointer<TFormOrvanta> search = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TSearchForLinksForm"), AOver));
    if (!search)
        return answer;
    search->setWindowFlag(Qt::Dialog);
    // The form is known here only by its registered name, so values pass through properties in
    // both directions. Their names must match those of the form, since setProperty does not fail
    // at compile time.
    search->setProperty("CustomerType", int(ACardType));
    search->setProperty("SearchType", ASearchType);
    search->setProperty("SelectedCustomerNumber", ACustomer);
    answer.ModalResult = search->ShowModal();
    if (search) {
        answer.CustomerNumber = search->property("SelectedCustomerNumber").toInt();
        answer.Name = search->property("SelectedCustomerName").toString();
        answer.Type = TChosenType(search->property("SelectedCustomerType").toInt());
        // Takes the first combo box found in the form as the kind of customer searched for;
        // btnAddLinkClick turns its text into the type of a new card.
        if (auto* kind = search->findChild<QComboBox*>())
            answer.SearchTypeText = kind->currentText();
    }
    delete search.data();
    return answer;
}

// The page reaches the search through this service point and not by a direct call, so the function
// it holds can be exchanged without touching the page.
TServicePoint<TCardLinkSearch> linkSearch("customers card: link search", TServicePoints::kStandInAnswers,
                                          [](QWidget* AOver, int ASearchType, TChosenType ACardType, int ACustomer) {
                                              return SearchForLinks(AOver, ASearchType, ACardType, ACustomer);
                                          });

// The headers fix the number of columns and the widths follow them by position. Cells cannot be
// edited in place: changes go through FLinks, and a redraw would discard anything typed.
QTableWidget* Grid(QWidget* AParent, const char* AName, const QStringList& AHeaders, const QList<int>& AWidths)
{
    auto* grid = new QTableWidget(0, int(AHeaders.size()), AParent);
    grid->setObjectName(QString::fromLatin1(AName));
    grid->setHorizontalHeaderLabels(AHeaders);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this the header would send no sectionClicked, which the sorting of both grids
    // depends on.
    grid->horizontalHeader()->setSectionsClickable(true);
    for (int column = 0; column < AWidths.size(); ++column)
        grid->setColumnWidth(column, AWidths[column]);
    return grid;
}

// Spreads the selected ranges into single rows: ranges 1 to 2 and 5 give 1, 2, 5. With nothing
// selected the current row stands in. The blank row of an empty grid can be returned as row 0,
// though no link belongs to it.
QList<int> SelectedRows(QTableWidget* AGrid)
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : AGrid->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows << row;
    if (rows.isEmpty() && AGrid->currentRow() >= 0)
        rows << AGrid->currentRow();
    return rows;
}

} // namespace

// Gives access to the service point, which is otherwise local to this source file.
TServicePoint<TCardLinkSearch>& TCardLinksPage::LinkSearch()
{
    return linkSearch;
}

// The two grids are built first, then FLinks gets its callbacks, and only after that are the
// loaders and buttons connected that may use them.
TCardLinksPage::TCardLinksPage(TKunde& ACard)
    : QObject(&ACard), FCard(ACard), FLinks(std::make_unique<TCardLinks>(ACard.XX()))
{
    QWidget* links = FCard.pcCustomer->widget(ctbLinks);
    // Seven columns, the same number that ShowLinks draws; the last one, column 6, holds the
    // reception mark.
    StringGridLink = Grid(links, "StringGridLink", TCardLinks::LinkHeaders(), {60, 134, 86, 62, 104, 104, 80});
    btnAddLink = new QPushButton(Tr("New link"), links);
    btnAddLink->setObjectName(QStringLiteral("btnAddLink"));
    btnRemoveLink = new QPushButton(Tr("Remove link"), links);
    btnRemoveLink->setObjectName(QStringLiteral("btnRemoveLink"));
    btnProfile = new QPushButton(Tr("Profile"), links);
    btnProfile->setObjectName(QStringLiteral("btnProfile"));
    btnProfileAll = new QPushButton(Tr("Profile All"), links);
    btnProfileAll->setObjectName(QStringLiteral("btnProfileAll"));
    auto* linkButtons = new QHBoxLayout;
    linkButtons->addWidget(btnAddLink);
    linkButtons->addWidget(btnRemoveLink);
    linkButtons->addWidget(btnProfile);
    linkButtons->addWidget(btnProfileAll);
    linkButtons->addStretch();
    auto* linkLayout = new QVBoxLayout(links);
    linkLayout->addWidget(StringGridLink, 1);
    linkLayout->addLayout(linkButtons);

    QWidget* contacts = FCard.pcCustomer->widget(ctbContacts);
    StringGridContactPerson = Grid(contacts, "StringGridContactPerson", TCardLinks::ContactPersonHeaders(),
                                   {60, 160, 96, 96, 96, 122});
    btnAddContactPerson = new QPushButton(Tr("New link"), contacts);
    btnAddContactPerson->setObjectName(QStringLiteral("btnAddContactPerson"));
    btnRemoveContactPerson = new QPushButton(Tr("Remove link"), contacts);
    btnRemoveContactPerson->setObjectName(QStringLiteral("btnRemoveContactPerson"));
    auto* contactButtons = new QHBoxLayout;
    contactButtons->addWidget(btnAddContactPerson);
    contactButtons->addWidget(btnRemoveContactPerson);
    contactButtons->addStretch();
    auto* contactLayout = new QVBoxLayout(contacts);
    contactLayout->addWidget(StringGridContactPerson, 1);
    contactLayout->addLayout(contactButtons);

    // The dialog's modal result is not used: the action is read from the dialog itself after it
    // closes.
    FLinks->ChooseLinkAction = [this](TChosenType AFrom, TChosenType ATo) {
        TFormCustomerLink dialog(&FCard);
        dialog.SetFromCustomerType(AFrom);
        dialog.SetToCustomerType(ATo);
        dialog.ShowModal();
        return TLinkAction(dialog.LinkAction());
    };
    // Fills this card's address from the firm's. The values are entered as edits of the card, so
    // they are stored with its next save and not here.
    FLinks->CopyAddressFrom = [this](int AFirm) {
        TCustomer firm(nullptr);
        firm.SetCustomerNumber(AFirm);
        firm.Open();
        // Field and card data are changed together. Setting the text alone would show the address
        // without entering it as an edit.
        const auto put = [this](QLineEdit* AEdit, const QString& AText) {
            AEdit->setText(AText);
            FCard.XX().Edit(AEdit->objectName(), AText);
        };
        // With a third address line all three are copied as they are. Without one the lines move
        // down to make room for the name: name N with lines A and B becomes N, A, B. trimmed
        // removes the joining blank when one half of the name is empty.
        if (!firm.Address3().isEmpty()) {
            put(FCard.EditAddress1, firm.Address1());
            put(FCard.EditAddress2, firm.Address2());
            put(FCard.EditAddress3, firm.Address3());
        } else {
            put(FCard.EditAddress1, (firm.FirstName() + QLatin1Char(' ') + firm.LastName()).trimmed());
            put(FCard.EditAddress2, firm.Address1());
            put(FCard.EditAddress3, firm.Address2());
        }
        put(FCard.EditCity, firm.CityOverwrite());
        put(FCard.EditZipCode, firm.ZipCodeOverwrite());
        put(FCard.edtPhone, firm.PhoneNumber());
        put(FCard.edtMobile, firm.CellPhoneNumber());
        put(FCard.edtFax, firm.FaxNumber());
        // The list is searched by country number; if it is not there, the card keeps its country.
        const int country = FCard.cbxCountry->findData(firm.CountryNumber());
        if (country >= 0) {
            FCard.cbxCountry->setCurrentIndex(country);
            FCard.XX().Edit(FCard.cbxCountry->objectName(), firm.CountryNumber());
        }
    };

    FCard.XX().SetTabLoader(ctbLinks, [this](TCustomerCardXX&) { LoadLinkGrid(); });
    // Only a stored customer of a type from ctCompany to ctSalesChannel is loaded, a range that
    // depends on the order of the enum. For the others the page is drawn from what FLinks already
    // holds.
    FCard.XX().SetTabLoader(ctbContacts, [this](TCustomerCardXX& ACard) {
        if (!ACard.NewCustomer && ACard.CustomerType >= ctCompany && ACard.CustomerType <= ctSalesChannel)
            FillContactPersonGrid();
        else
            ShowContactPersons();
    });
    connect(btnAddLink, &QPushButton::clicked, this, [this] { btnAddLinkClick(); });
    connect(btnProfile, &QPushButton::clicked, this, [this] { btnProfileClick(false); });
    connect(btnProfileAll, &QPushButton::clicked, this, [this] { btnProfileClick(true); });
    // The row numbers are collected before anything is removed and are passed in one call, since
    // they refer to the list as the grid shows it now.
    connect(btnRemoveLink, &QPushButton::clicked, this, [this] {
        FLinks->RemoveLinks(SelectedRows(StringGridLink));
        ShowLinks();
    });
    connect(btnAddContactPerson, &QPushButton::clicked, this, [this] { btnAddContactPersonClick(); });
    connect(btnRemoveContactPerson, &QPushButton::clicked, this, [this] {
        FLinks->RemoveContactPersons(SelectedRows(StringGridContactPerson));
        ShowContactPersons();
    });
    // The list is sorted, not the grid, so that row numbers keep meaning the same link in both.
    connect(StringGridLink->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int AColumn) {
        FLinks->SortByColumn(AColumn);
        ShowLinks();
    });
    connect(StringGridContactPerson->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int AColumn) {
        FLinks->SortContactPersons(AColumn);
        ShowContactPersons();
    });
    connect(StringGridLink, &QTableWidget::cellClicked, this, [this](int ARow, int AColumn) {
        // A single click on the reception column switches the mark of an eligible row; in the
        // other columns a click only selects.
        if (AColumn == 6 && FLinks->ReceptionEligible(ARow)) {
            FLinks->ToggleReceptionLink(ARow);
            ShowLinks();
        }
    });
    connect(StringGridLink, &QTableWidget::cellDoubleClicked, this,
            [this](int ARow, int) { OpenLinked(StringGridLink, ARow); });
    connect(StringGridContactPerson, &QTableWidget::cellDoubleClicked, this,
            [this](int ARow, int) { OpenLinked(StringGridContactPerson, ARow); });
    // Gives both grids their blank row and the buttons their first state before anything is
    // loaded.
    ShowLinks();
    ShowContactPersons();
}

TCardLinksPage::~TCardLinksPage() = default;

// The automatic link is applied before the drawing so that it appears at once.
// btnAddContactPersonClick uses this by setting the firm's number on the new card before showing
// it.
void TCardLinksPage::CardShown()
{
    FLinks->ApplyAutomaticLink();
    ShowLinks();
}

void TCardLinksPage::LoadLinkGrid()
{
    FLinks->LoadLinkGrid();
    ShowLinks();
}

void TCardLinksPage::FillContactPersonGrid()
{
    FLinks->FillContactPersonGrid();
    ShowContactPersons();
}

// Draws the whole grid anew, row for row in the order of FLinks->Rows(). The selection, double
// click and reception handlers use the grid's row number as an index into that list.
void TCardLinksPage::ShowLinks()
{
    const QList<TCardLinkRow>& rows = FLinks->Rows();
    const TChosenType card = FCard.XX().CustomerType;
    // An empty grid keeps one empty row.
    StringGridLink->setRowCount(std::max<int>(1, int(rows.size())));
    const QPalette palette = StringGridLink->palette();
    for (int row = 0; row < StringGridLink->rowCount(); ++row)
        for (int column = 0; column < 7; ++column) {
            // Rows beyond the list get empty texts. setItem hands the item to the grid, which
            // deletes the one it replaces.
            auto* item = new QTableWidgetItem(row < rows.size() ? TCardLinks::CellText(rows[row], column, card)
                                                                : QString());
            if (column == 6) {
                // Also asked for the blank row of an empty grid. The mark is read only after a
                // true answer, so the answer has to be false for a row without a link. Cells that
                // cannot be marked get the tooltip colour as background.
                const bool eligible = FLinks->ReceptionEligible(row);
                item->setText(eligible && rows[row].Mark ? QStringLiteral("\u2714") : QString());
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
                item->setBackground(eligible ? palette.base() : palette.toolTipBase());
            }
            StringGridLink->setItem(row, column, item);
        }
    UpdateLinkButtons();
}

void TCardLinksPage::UpdateLinkButtons()
{
    const TCardLinks::TButtons buttons = FLinks->Buttons();
    btnAddLink->setEnabled(buttons.NewLink);
    btnRemoveLink->setEnabled(buttons.RemoveLink);
    // Copying needs at least one link, a writable card and no multiple selection. This also
    // switches "Profile All" on again after btnProfileClick has disabled it.
    const bool copies = !FCard.XX().ReadOnly() && !FCard.XX().MultiSelect && !FLinks->Rows().isEmpty();
    btnProfile->setEnabled(copies);
    btnProfileAll->setEnabled(copies);
}

// Copies the card's profile to one linked customer, or with AAll to all of them. An uplink stops
// after the dialog; a downlink saves the card and then writes to the linked customers.
void TCardLinksPage::btnProfileClick(bool AAll)
{
    const QList<TCardLinkRow>& rows = FLinks->Rows();
    if (rows.isEmpty() || FCard.XX().ReadOnly())
        return;
    const TChosenType cardType = FCard.XX().CustomerType;
    // The direction is recognized by its translated text, so context and source text must be those
    // used by LinkTypeText. A difference would make every link count as an uplink.
    const QString downlink = QCoreApplication::translate("vendrix::TCardLinks", "Downlink");
    const auto isDownlink = [&](const TCardLinkRow& ARow) {
        return TCardLinks::LinkTypeText(cardType, ARow.Type) == downlink;
    };
    int current = StringGridLink->currentRow();
    // Copying to all is refused as a whole as soon as one link is not a downlink; nothing is
    // copied to the rest. The button stays off until the buttons are updated again.
    if (AAll) {
        for (const TCardLinkRow& row : rows)
            if (!isDownlink(row)) {
                TDialog::MessageDLGCenter(TCardProfileCopy::NotAllDownlinksText());
                btnProfileAll->setEnabled(false);
                return;
            }
    } else {
        // The selection is reduced to its last row.
        const QList<int> selected = SelectedRows(StringGridLink);
        if (!selected.isEmpty())
            current = selected.last();
        if (current >= 0 && current < StringGridLink->rowCount())
            StringGridLink->selectRow(current);
    }
    // Falls back to the first link when no usable row is current. With AAll this row still
    // matters: its link type goes into the dialog and into every copy.
    if (current < 0 || current >= rows.size())
        current = 0;
    const TCardLinkRow& row = rows.at(current);
    const bool uplink = !isDownlink(row);
    TCopyProfileForm dialog(&FCard);
    // The dialog is given the linked customer's name for an uplink and this card's name for a
    // downlink.
    dialog.SetUp(uplink, cardType, row.Type, uplink ? row.Name : FCard.XX().FullName());
    if (dialog.ShowModal() != mrOk)
        return;
    // Marked for both directions, but for an uplink it is the last step: no linked customer is
    // written to.
    FCard.XX().SetSomethingChange(true);
    if (uplink)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The card is stored first; a failed check has said why.
    if (!FCard.ButtonSaveAndFinishClick(cscSave)) {
        // The override cursor is a stack in Qt, so each way out after setting it has to restore it
        // exactly once.
        QApplication::restoreOverrideCursor();
        return;
    }
    const TCopyProfileXX& chosen = dialog.XX();
    const TCardUser user = TCardUser::SignedIn();
    // Read after the save, so that a card stored just now is copied under the number it holds
    // afterwards.
    const int source = FCard.XX().CustomerNumber;
    const int hotel = FCard.XX().SelectedHotelNumber();
    QString message;
    try {
        // One guard covers all the copies, and Commit comes only after the last of them: an
        // exception at the third of five links skips the Commit for the first two as well.
        TXStateGuard work(QStringLiteral("TKunde.btnProfileClick"));
        if (AAll) {
            // Adds up the locks reported by the single copies. Five links of which two report one
            // lock each give a message for 5 links and 2 locks.
            int locks = 0;
            for (const TCardLinkRow& target : rows)
                locks += TCardProfileCopy::CopyProfileToLink(work.State(), target.CustomerNumber, source,
                                                             TCopyProfileXX::TargetTypeMask(true, row.Type),
                                                             chosen.ProfileText(), row.Type, hotel, user.UserName,
                                                             FCard.XX().FullName())
                             .Locks;
            message = TCardProfileCopy::ProfileAllMessage(int(rows.size()), locks);
        } else {
            message = TCardProfileCopy::ProfileOneMessage(TCardProfileCopy::CopyProfileToLink(
                work.State(), row.CustomerNumber, source, TCopyProfileXX::TargetTypeMask(false, row.Type),
                chosen.ProfileText(), row.Type, hotel, user.UserName, FCard.XX().FullName()));
        }
        work.Commit();
    } catch (const std::exception& AError) {
        // Restored before the message, which would otherwise be shown under the wait cursor.
        QApplication::restoreOverrideCursor();
        TDialog::MessageDLGCenter(&FCard, QString::fromUtf8(AError.what()), mtError, {mbOK});
        return;
    }
    QApplication::restoreOverrideCursor();
    TDialog::MessageDLGCenter(message);
}

void TCardLinksPage::UpdateContactPersonButtons()
{
    btnAddContactPerson->setEnabled(!FCard.XX().ReadOnly());
    btnRemoveContactPerson->setEnabled(FLinks->ContactRemoveEnabled());
}

// Same scheme as ShowLinks with six columns: one blank row for an empty list, and grid rows in the
// order of ContactPersons().
void TCardLinksPage::ShowContactPersons()
{
    const QList<TCardLinkRow>& rows = FLinks->ContactPersons();
    StringGridContactPerson->setRowCount(std::max<int>(1, int(rows.size())));
    for (int row = 0; row < StringGridContactPerson->rowCount(); ++row)
        for (int column = 0; column < 6; ++column)
            StringGridContactPerson->setItem(
                row, column,
                new QTableWidgetItem(row < rows.size() ? TCardLinks::ContactCellText(rows[row], column) : QString()));
    UpdateContactPersonButtons();
}

// True means the card is stored and can be linked to. A stored card passes without a question; a
// new one needs both a Yes and a successful save.
bool TCardLinksPage::SavedForNewLink()
{
    if (!FCard.XX().NewCustomer)
        return true;
    if (TDialog::MessageDLGCenter(&FCard, TCardLinks::SaveFirstText(), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return false;
    return FCard.ButtonSaveAndFinishClick(cscOkSave);
}

void TCardLinksPage::btnAddLinkClick()
{
    TCustomerCardXX& xx = FCard.XX();
    // OK brings an existing customer to link, Yes asks for a new one. Any other result, or OK
    // without a customer number, changes nothing.
    const TCardLinkSearchAnswer answer = LinkSearch().Get()(&FCard, 12, xx.CustomerType, xx.CustomerNumber);
    if (answer.ModalResult == mrOk && answer.CustomerNumber > 0) {
        FLinks->LinkChosen(answer.CustomerNumber, answer.Name, answer.Type);
    } else if (answer.ModalResult == mrYes && SavedForNewLink()) {
        const TChosenType type = TCardLinks::NewLinkType(answer.SearchTypeText);
        // The new card is a child of this one and could be destroyed with it during ShowModal. The
        // guarded pointer is therefore tested before its number and name are read.
        QPointer<TKunde> card = new TKunde(&FCard);
        card->setWindowFlag(Qt::Dialog);
        card->SetNewCustomer(true);
        card->SetCustomerType(type);
        card->SetAccessLevel(FCard.AccessLevel());
        // Set before the card is shown, from this card's current input, so the new customer starts
        // with values that suit the link.
        card->XX().Presets = FLinks->NewLinkPresets(type, FCard.Input());
        // Here mrYes is the result that leads to a link; after any other the new card is dropped
        // without one.
        if (card->ShowModal() == mrYes && card)
            FLinks->LinkChosen(card->CustomerNumber(), card->XX().FullName(), type);
        delete card.data();
    }
    // Only draws again, as the chosen link is already in FLinks; the contact persons below are
    // filled anew instead.
    ShowLinks();
}

void TCardLinksPage::btnAddContactPersonClick()
{
    TCustomerCardXX& xx = FCard.XX();
    const TCardLinkSearchAnswer answer = LinkSearch().Get()(&FCard, 14, xx.CustomerType, xx.CustomerNumber);
    if (answer.ModalResult == mrOk && answer.CustomerNumber > 0) {
        FLinks->AddContactPersonLink(answer.CustomerNumber, answer.Name);
    } else if (answer.ModalResult == mrYes) {
        // Without a stored firm there is no number to link to, so the method ends before a card is
        // made.
        if (!SavedForNewLink())
            return;
        // The new contact person's card links itself to this firm when shown.
        QPointer<TKunde> card = new TKunde(&FCard);
        card->setWindowFlag(Qt::Dialog);
        card->SetNewCustomer(true);
        card->SetCustomerType(ctContactPerson);
        card->SetAccessLevel(FCard.AccessLevel());
        // Both values must be set before ShowModal, because the new card applies the link in its
        // own CardShown. The number is read through the reference after the save and is thus the
        // current one.
        card->LinksPage().Links().AutomaticLinkNumber = xx.CustomerNumber;
        card->LinksPage().Links().ForceAutomaticLink = true;
        card->ShowModal();
        delete card.data();
    }
    // Runs whatever the modal result was: the link was made by the other card, so this page learns
    // of it only by filling the list again.
    FillContactPersonGrid();
}

void TCardLinksPage::OpenLinked(QTableWidget* AGrid, int ARow)
{
    // The grid decides which list the row number belongs to. The bounds check also catches a
    // double click on the blank row: row 0 of an empty list returns at once.
    const QList<TCardLinkRow>& rows = AGrid == StringGridLink ? FLinks->Rows() : FLinks->ContactPersons();
    if (ARow < 0 || ARow >= rows.size())
        return;
    // Kept as a value, so the save below may change the list without affecting which customer is
    // opened.
    const int customer = rows[ARow].CustomerNumber;
    switch (FLinks->CanOpenLinked(customer)) {
    case TCardLinks::olNothing:
        return;
    case TCardLinks::olCyclic:
        TDialog::MessageDLGCenter(&FCard, TCardLinks::CyclicEditText(), mtInformation, {mbOK});
        return;
    case TCardLinks::olOpen:
        break;
    }
    // Unsaved changes have to be stored before the linked card opens. Answering No gives up the
    // opening and keeps the changes on this card.
    if (FCard.XX().SomethingChange()) {
        if (TDialog::MessageDLGCenter(&FCard, Tr("Save changes made so far?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
        if (!FCard.ButtonSaveAndFinishClick(cscOkSave))
            return;
    }
    // Made without a parent, unlike the cards for new links, so nothing else would delete it: the
    // delete after ShowModal is required.
    QPointer<TKunde> card = new TKunde(nullptr);
    card->setWindowFlag(Qt::Dialog);
    card->SetCustomerNumber(customer);
    card->SetAccessLevel(FCard.AccessLevel());
    // Tells the opened card which customer it was opened from; it has to be set before the card is
    // shown.
    card->XX().OpenFrom = FCard.CustomerNumber();
    card->ShowModal();
    delete card.data();
    // The linked customer may have been changed in its card, so the list behind the clicked grid
    // is filled again; the other one is left alone.
    if (AGrid == StringGridLink)
        LoadLinkGrid();
    else
        FillContactPersonGrid();
}

} // namespace vendrix
