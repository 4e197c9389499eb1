/*
 * Makes the customer windows reachable in two ways: widget factories go into the form registry
 * under a name, and three handlers go into call slots for code that needs a dialog's answer. A
 * factory builds the widget for the given parent, hands it a presenter through SetXX where it has
 * one, and returns it without showing it. A handler builds its dialog on the stack, runs it
 * modally and returns whether the user confirmed; edited texts go back into the call record only
 * then. Presenters are made with new and given away by SetXX, and nothing here deletes them.
 */
#include "customers/ui/RegisterCustomersForms.h"

#include "customers/notes/NoteWindow.h"
#include "customers/ui/FormNotes.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/categories/CategoryDialogs.h"
#include "customers/categories/CategoryLinksFX.h"
#include "customers/ui/CalenderNoteFormNew.h"
#include "customers/ui/CategoryForms.h"
#include "customers/ui/CustomerEventsForms.h"
#include "customers/ui/ExChangeConverter.h"
#include "customers/ui/FrameOrdreBook.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

namespace vendrix {

namespace {

// The category tree is edited by whoever may change the guests' customer card.
bool MayChangeCategories()
{
    // With no login object or nobody signed in the answer is false, and no rights are loaded.
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return false;
    // The rights object is shared, so the signed-in user's rights are loaded into it right before
    // the question; the check itself names no user.
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    rights.LoadAccessForUser(login->UserIDNumber());
    // Only alReadWrite lets the user edit; any other level for ctGuest gives false.
    return rights.CheckAccessCustomerForm(ctGuest) == alReadWrite;
}

} // namespace

void RegisterCustomersForms()
{
    TFormRegistry::Register(QStringLiteral("TFormNotes"), {{"TNewTableBookForm", "BitBtnIncreaseNote1"}},
                            [](QWidget* parent) { return new TFormNotes(parent); });
    TNoteWindows::Window.Install([](TNoteWindowCall& ACall) {
        TFormNotes notes(ACall.Owner);
        // The form has a parent, and a plain child widget would be drawn inside it. Qt::Dialog
        // makes it a window of its own that still belongs to the owner.
        notes.setWindowFlag(Qt::Dialog);
        notes.SetCaption(ACall.Caption);
        notes.SetText(ACall.Text);
        // With Store the form is told which note page the text belongs to. Without it the save
        // button is hidden, and the text can only go back to the caller through ACall.Text.
        if (ACall.Store)
            notes.SetNotePage(ACall.ReferenceNumber, ACall.GuestNumber, ACall.NotePage, ACall.HotelCustomerNumber);
        else
            notes.SetSaveButtonVisible(false);
        // A cancelled window returns before the assignment below, so the caller's text stays as it
        // was.
        if (!notes.Execute())
            return false;
        ACall.Text = notes.Text();
        return true;
    });
    // Opened by the main window's calendar for the chosen day; the calendar column
    // stands beside a report window.
    TFormRegistry::Register(QStringLiteral("TFormCalenderNoteNew"),
                            {{TFormRegistry::kMainWindow, "AddNote1", false, "a report open"}},
                            [](QWidget* parent) { return new TFormCalenderNoteNew(parent); });
    TFormRegistry::Register(QStringLiteral("TFormExchangeConverter"), {{TFormRegistry::kMainWindow, "ActionExchange"}},
                            [](QWidget* parent) { return new TFormExchangeConverter(parent); });
    // The one registration here that carries menu texts. QT_TRANSLATE_NOOP only marks them for
    // translation in the context TFormMenu, so the registry receives the untranslated source text.
    TFormRegistry::Register({QStringLiteral("TfrmCategorySetup"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Categories..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Setup"),
                             {},
                             [](QWidget* parent) -> QWidget* {
                                 auto* form = new TfrmCategorySetup(parent);
                                 // The right is asked each time the factory runs, not when the
                                 // forms are registered, because at registration there may be no
                                 // signed-in user yet.
                                 form->SetXX(new TCategorySetupXX({}, false, MayChangeCategories()));
                                 return form;
                             }});
    // Opened by code, which gives them their item: the dialog of a new group, and
    // the members dialog read only, as the customer card opens it.
    TFormRegistry::Register(QStringLiteral("TfrmCategoryMaintenance"), {{"TfrmCategorySetup", "btnNewGroup"}},
                            [](QWidget* parent) {
                                auto* form = new TfrmCategoryMaintenance(parent);
                                // A form opened from the registry has no caller to name an item,
                                // so it starts as a new sales group at level 1. The Entry handler
                                // below passes the caller's level and mode instead.
                                form->SetXX(new TCategoryMaintenanceXX(1, cdmNewCategoryGroup, cgtSales));
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TfrmCategoryLinks"), {{"TfrmCategorySetup", "lvGroups", true}},
                            [](QWidget* parent) {
                                auto* form = new TfrmCategoryLinks(parent);
                                form->SetXX(new TCategoryLinksXX(false, 1, kCommonCategoryCustomer));
                                return form;
                            });
    TCategoryDialogs::Entry.Install([](TCategoryEntryCall& ACall) {
        // The presenter is filled with the caller's values before SetXX, so that the dialog has
        // them when it receives it. After mrOk the edited values are read back from the dialog's
        // presenter; any other result leaves ACall untouched.
        auto* xx = new TCategoryMaintenanceXX(ACall.Level, ACall.Mode, cgtSales);
        xx->Text = ACall.Text;
        xx->Description = ACall.Description;
        xx->DisplayType = ACall.Type;
        TfrmCategoryMaintenance dialog(ACall.Owner);
        dialog.SetXX(xx);
        if (dialog.ShowModal() != mrOk)
            return false;
        ACall.Text = dialog.XX()->Text;
        ACall.Description = dialog.XX()->Description;
        ACall.Type = dialog.XX()->DisplayType;
        return true;
    });
    TCategoryDialogs::GroupLinks.Install([](TCategoryGroupLinksCall& ACall) {
        // Without a group there is nothing to link: the caller gets the same false as for a
        // cancelled dialog, and no window appears.
        if (!ACall.Group)
            return false;
        // Differs from the registered form in two arguments: true in place of false, and the
        // caller's customer number in place of kCommonCategoryCustomer. The group is set before
        // the dialog receives the presenter.
        auto* xx = new TCategoryLinksXX(true, 1, ACall.CustomerNumber);
        xx->SetGroup(ACall.Group);
        TfrmCategoryLinks dialog(ACall.Owner);
        dialog.setWindowTitle(ACall.Caption);
        dialog.SetXX(xx);
        return dialog.ShowModal() == mrOk;
    });
    // The courses of a customer: the card's "Courses" page gives the course form
    // its controller; the two dialogs are opened from a course row, by the buttons
    // in its cells "Instructor role(s)" and "Certificates".
    TFormRegistry::Register(QStringLiteral("TCustomerEventsForm"),
                            {{"TKunde", "tsEvents", false, "with the courses on the customer card"}},
                            [](QWidget* parent) {
                                auto* form = new TCustomerEventsForm(parent);
                                auto* xx = new TCustomerEventsXX;
                                // The data is loaded before SetXX, so the form receives a
                                // presenter that is already filled. The instructor role and
                                // certificate forms below keep the same order.
                                xx->LoadData();
                                form->SetXX(xx);
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TCustomerInstructorRoleForm"),
                            {{"TCustomerEventsForm", "grdCustomerEvents", true, "a course row"}}, [](QWidget* parent) {
                                auto* form = new TCustomerInstructorRoleForm(parent);
                                auto* xx = new TCustomerInstructorRoleXX;
                                xx->LoadData();
                                form->SetXX(xx);
                                return form;
                            });
    // A customer's order book rows of one year; the card's order book page fills it
    // and shows it when its view selector is set to the detail view.
    TFormRegistry::Register(QStringLiteral("TFrameOrdreBook"),
                            {{"TKunde", "ComboBoxOrderBookView", false, "Detail view chosen"}}, [](QWidget* parent) {
                                auto* frame = new TFrameOrdreBook(parent);
                                // No rows are read here, since customer, year and filter are not
                                // known yet. They come with the later call of GetOrdreBookData or
                                // ShowOrderBook, and the frame owns the presenter from here on.
                                frame->SetXX(new TOrdreBookRows);
                                return frame;
                            });
    TFormRegistry::Register(QStringLiteral("TCustomerPrintedCertificatesForm"),
                            {{"TCustomerEventsForm", "grdCustomerEvents", true, "a course row"}}, [](QWidget* parent) {
                                auto* form = new TCustomerPrintedCertificatesForm(parent);
                                auto* xx = new TCustomerPrintedCertificatesXX;
                                xx->RefreshData();
                                form->SetXX(xx);
                                return form;
                            });
}

} // namespace vendrix
