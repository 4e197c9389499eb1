#include "receipts/ui/RegisterReceiptsForms.h"

#include "core/Format.h"
#include "core/ui/FormRegistry.h"
#include "receipts/BillApproval.h"
#include "receipts/ui/BillAprovalForm.h"
#include "receipts/ui/FrameVeskLongstayInvoiceAutoSettings.h"
#include "receipts/ui/InvoiceViewForm.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace vendrix {

namespace {

// The window over the form in front (the folio's window, else the main window's
// active child); it takes that form's caption.
class TBillApprovalWindow : public IBillApproval {
public:
    void Ask(TBillApprovalRequest ARequest) override
    {
        QWidget* owner = QApplication::activeWindow();
        auto* form = new TBillAprovalForm(owner);
        if (owner && !owner->windowTitle().isEmpty())
            form->setWindowTitle(owner->windowTitle());
        if (!ARequest.Message.isEmpty())
            form->LabelMessage()->setText(ARequest.Message);
        form->BtnNo()->setVisible(ARequest.NoVisible);
        QPointer<TBillAprovalForm> guard(form);
        form->ButtonClick = [guard, onChoice = std::move(ARequest.OnChoice)](QObject* sender) {
            if (!onChoice || !guard)
                return;
            onChoice(sender == guard->BtnNo() ? bacNo : sender == guard->BtnExtra() ? bacExtra : bacYes);
        };
        form->show();
    }
};

} // namespace

void RegisterReceiptsForms()
{
    TFormRegistry::Register(QStringLiteral("TBillAprovalForm"), [](QWidget* parent) {
        auto* form = new TBillAprovalForm(parent);
        // As a bill asks for its approval.
        form->LabelMessage()->setText(
            FormatText(QCoreApplication::translate("vendrix::TReceiptWCX", "Presented %s number is %s."),
                       {QCoreApplication::translate("vendrix::TReceiptWCX", "Bill"), QStringLiteral("1042")})
            + QLatin1Char('\n') + QCoreApplication::translate("vendrix::TReceiptWCX", "Please confirm and Aprove..."));
        // Opened by name the window closes like any other.
        form->Tag = 0;
        return form;
    });
    TBillApproval::Install(std::make_shared<TBillApprovalWindow>());
    // The open-invoices list and the long-stay terms page.
    TFormRegistry::Register(QStringLiteral("TInvoiceViewForm"), [](QWidget* parent) {
        auto* form = new TInvoiceViewForm(parent);
        form->XX().ShowStartDate = form->XX().ShowEndDate = QDate::currentDate().startOfDay();
        form->LoadData();
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TFrameVeskLongstayInvoiceAutoSettings"), [](QWidget* parent) {
        auto* frame = new TFrameVeskLongstayInvoiceAutoSettings(parent);
        frame->Load(nullptr, 0, 0, true);
        return frame;
    });
}

} // namespace vendrix
