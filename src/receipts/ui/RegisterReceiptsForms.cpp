/*
 * Registers the receipts' windows under their names, each with a factory that builds the window
 * for a given parent and fills it with what it needs to show, and installs the three objects
 * through which other code opens receipt or reservation windows. The approval object builds a new
 * form for each question and hands the answer back through a callback. Whatever concerns invoice
 * search goes through the shared TInvoiceCX, so the registered search window and the one opened
 * from a folio rest on the same controller.
 */
#include "receipts/ui/RegisterReceiptsForms.h"

#include "core/Format.h"
#include "core/platform/ModuleComCL.h"
#include "core/ui/FormRegistry.h"
#include "receipts/BillApproval.h"
#include "receipts/ui/BillAprovalForm.h"
#include "receipts/ui/FrameVeskLongstayInvoiceAutoSettings.h"
#include "receipts/ui/InvoiceCX.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "receipts/ui/SearchCriteriaInvoiceForm.h"
#include "receipts/ui/SearchInvoiceXX.h"
#include "receipts/ui/SearchResultInvoiceForm.h"
#include "settings/HotelSetupMX.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vendrix {

namespace {

// The window over the form in front (the folio's window, else the main window's
// active child); it takes that form's caption.
class TBillApprovalWindow : public IBillApproval {
public:
    // The call does not wait for an answer: it shows the form and returns, and the choice arrives
    // later through OnChoice. The function it returns lets the asker take the question down again.
    std::function<void()> Ask(TBillApprovalRequest ARequest) override
    {
        QWidget* owner = QApplication::activeWindow();
        auto* form = new TBillAprovalForm(owner);
        // An owner without a caption, or no active window at all, leaves the form the title it was
        // built with.
        if (owner && !owner->windowTitle().isEmpty())
            form->setWindowTitle(owner->windowTitle());
        if (ARequest.Message)
            form->SetMessage(std::move(ARequest.Message));
        form->BtnNo()->setVisible(ARequest.NoVisible);
        // The form can be gone before a button handler or the returned function runs, so both hold
        // this guarded pointer, which turns null when the form is deleted.
        QPointer<TBillAprovalForm> guard(form);
        // The choice is found by comparing the sender with the form's buttons: BtnNo gives bacNo,
        // BtnExtra gives bacExtra and any other sender counts as bacYes. A button added to the
        // form would therefore answer yes until it gets its own case here.
        form->ButtonClick = [guard, onChoice = std::move(ARequest.OnChoice)](QObject* sender) {
            if (!onChoice || !guard)
                return;
            onChoice(sender == guard->BtnNo() ? bacNo : sender == guard->BtnExtra() ? bacExtra : bacYes);
        };
        form->show();
        // May be called late or more than once: with the form deleted it does nothing. Tag is set
        // to 0 before close, as the registered factory does for a form that must close normally.
        return [guard] {
            if (!guard)
                return;
            guard->Tag = 0;
            guard->close();
        };
    }
};

// The invoice search the folio client opens from a reservation search.
class TSharedInvoiceSearchWindow : public IInvoiceSearchWindow {
public:
    void Show(TFolioMX* ATransferSource) override { TInvoiceCX::Shared().Show(ATransferSource); }
};

// A row's reservation of the open-invoices list opens in the reception module.
class TReceptionReservationOpen : public IInvoiceViewReservationOpen {
public:
    bool Open(QObject* AOwner, int AReferenceNumber, int AGuestNumber) override
    {
        // An owner that is null or no widget casts to null, and the reservation is then opened
        // without a parent window.
        auto* form = qobject_cast<QWidget*>(AOwner);
        return TModuleComCL::OpenOtherModule(caOpenReservation, AReferenceNumber, AGuestNumber, 0, QString(), QString(),
                                             QDateTime(), ppReception, QCoreApplication::applicationFilePath(), AOwner,
                                             form ? form->window() : nullptr, QDateTime());
    }
};

} // namespace

void RegisterReceiptsForms()
{
    TFormRegistry::Register(
        QStringLiteral("TBillAprovalForm"), {TFormRegistry::NoRoad("a bill that needs approval before it is printed")},
        [](QWidget* parent) {
            auto* form = new TBillAprovalForm(parent);
            // As a bill asks for its approval.
            form->SetMessage([] {
                return FormatText(QCoreApplication::translate("vendrix::TReceiptWCX", "Presented %s number is %s."),
                                  {QCoreApplication::translate("vendrix::TReceiptWCX", "Bill"), QStringLiteral("1042")})
                       + QLatin1Char('\n')
                       + QCoreApplication::translate("vendrix::TReceiptWCX", "Please confirm and Approve...");
            });
            // Opened by name the window closes like any other.
            form->Tag = 0;
            return form;
        });
    TBillApproval::Install(std::make_shared<TBillApprovalWindow>());
    // The open-invoices list and the long-stay terms page.
    TFormRegistry::Register(
        QStringLiteral("TInvoiceViewForm"), {{TFormRegistry::kMainWindow, "ActionInvoices"}}, [](QWidget* parent) {
            auto* form = new TInvoiceViewForm(parent);
            form->OnNewInvoice = [] { TInvoiceCX::Shared().NewInvoiceAndOpen(); };
            // The hotel's day, which the night audit moves on.
            form->XX().ShowStartDate = form->XX().ShowEndDate = THotelSetupMX::SystemDate().startOfDay();
            form->LoadData();
            return form;
        });
    TInvoiceViewReservationOpen::Install(std::make_shared<TReceptionReservationOpen>());
    TFormRegistry::Register(QStringLiteral("TFrameVeskLongstayInvoiceAutoSettings"),
                            {TFormRegistry::NoRoad("a page of the long-stay invoice terms, embedded")},
                            [](QWidget* parent) {
                                auto* frame = new TFrameVeskLongstayInvoiceAutoSettings(parent);
                                frame->Load(nullptr, 0, 0, true);
                                return frame;
                            });
    // The invoice search and its result, the customer search of a new invoice and
    // its new customer.
    TFormRegistry::Register({QStringLiteral("TfrmSearchCriteriaInvoiceOld"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Invoice search..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Action"),
                             {},
                             [](QWidget* parent) { return TInvoiceCX::Shared().MakeSearchWindow(parent); }});
    TFormRegistry::Register(QStringLiteral("TformSearchResultInvoice"),
                            {{"TfrmSearchCriteriaInvoiceOld", "btnSearch", false, "a name typed"}},
                            [](QWidget* parent) {
                                // Over the rows of a search for one name.
                                auto* search = TInvoiceCX::Shared().MakeSearchWindow(parent);
                                // Setting the text runs the same change handling as typing, so the
                                // key fields are emptied and greyed as they would be for a user.
                                search->eName()->setText(QStringLiteral("Hansen"));
                                search->GetCriteria(search->GetXX()->Criteria());
                                qint64 spent = 0;
                                // The search is run on the XX object and not through the window's
                                // own Search, so no OnSearch handler is called and the result form
                                // is built here instead.
                                search->GetXX()->Search(spent);
                                auto* form = new TformSearchResultInvoice(search, parent);
                                // The result form becomes the parent of the search window it was
                                // built on, so the two are deleted together. Reparenting makes the
                                // search window a child widget, and the explicit hide keeps Qt
                                // from showing it inside the form when that is shown.
                                search->setParent(form);
                                search->hide();
                                form->ShowResults();
                                form->SetTimeSpent(spent);
                                return form;
                            });
    TInvoiceSearchWindow::Install(std::make_shared<TSharedInvoiceSearchWindow>());
}

} // namespace vendrix
