#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/NTreeCardIssueForm.h"
#include "folio/screens/SalesNoteForm.h"
#include "session/output/OutputRuleXX.h"
#include "forms/FormChildBase.h"
#include "forms/FormOrvanta.h"
#include "forms/TForm.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>

namespace vendrix {

namespace {
const char* const kOutputRuleForm = "vendrix::TOutputRuleClientForm";
const char* const kCustomerSearchForm = "vendrix::TCustomerSearchForm";
const char* const kCustomerCard = "vendrix::TKunde";
const char* const kEANForm = "vendrix::TfrmEANs";
} // namespace

bool TFolioClientHost::ShowAddressType(QObject* ASender, TFolioXX& AController, std::unique_ptr<TFolioXX>& AOwned)
{
    QWidget* owner = qobject_cast<QWidget*>(ASender);
    if (!owner)
        owner = qobject_cast<QWidget*>(MainWindow());
    if (!owner)
        return false;
    // A window of its own over its owner, freed when it closes.
    auto* form = new TAddressTypeForm(owner);
    form->setWindowFlag(Qt::Dialog);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetFolio(&AController);
    // Bound, the dialog frees a controller made for it (one kept by its window it
    // leaves alone).
    if (AOwned.get() == &AController)
        (void)AOwned.release();
    form->show();
    return true;
}

void TFolioClientHost::ShowSalesNote(TFolioNotes& ANotes, QObject* AOver)
{
    auto* main = qobject_cast<QWidget*>(MainWindow());
    auto* over = qobject_cast<QWidget*>(AOver);
    TfrmSalesNote dialog(main);
    dialog.SetNote(&ANotes);
    if (over || main)
        TTForm::CenterOverParent(over ? over : main, &dialog);
    dialog.ShowModal();
}

QString TFolioClientHost::IssueNTreeCard(int AFolioNumber, const QString& AWareText, int AArticleNumber)
{
    auto* main = qobject_cast<QWidget*>(MainWindow());
    TNTreeCardIssueForm form(main);
    form.setWindowFlag(Qt::Dialog);
    form.SetFolioNumber(AFolioNumber);
    form.SetWareText(AWareText);
    form.SetArticleId(QString::number(AArticleNumber));
    if (main)
        TTForm::CenterOverParent(main, &form);
    return form.ShowModal() == mrOk ? form.CardId() : QString();
}

bool TFolioClientHost::SearchCustomer(const QString& AFirstField,
                                      const std::function<void(const TNewCustomerRequest&)>& AOnNewCustomer,
                                      int& ACustomerNumber, QString& AEmail)
{
    // The search makes a new customer with its own registered sequence.
    Q_UNUSED(AFirstField)
    Q_UNUSED(AOnNewCustomer)
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main)
        return false;
    // The search is the customer searches' window: made by its registered name.
    QPointer<TFormOrvanta> form = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(ClassNameKey(kCustomerSearchForm), main));
    if (!form)
        return false;
    form->setWindowFlag(Qt::Dialog);
    form->setProperty("UsedByFolieForm", true);
    form->setProperty("ShowReservationStatus", false);
    form->ShowModal();
    ACustomerNumber = form ? form->property("SelectedCustomerNumber").toInt() : 0;
    const auto* email = form ? form->findChild<QLineEdit*>(QStringLiteral("EditEmail")) : nullptr;
    AEmail = email ? email->text() : QString();
    delete form.data();
    return true;
}

bool TFolioClientHost::ShowCustomerCard(QObject* AOwner, int ACustomerNumber, int AAccessLevel,
                                        const std::function<void(QObject* ACard, quint8 AModalResult)>& AOnClose)
{
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main)
        return false;
    // The card is the customer register's window, made by its registered name
    // without an owner: the caller gives it its customer.
    QPointer<TFormOrvanta> card = qobject_cast<TFormOrvanta*>(TFormRegistry::Create(ClassNameKey(kCustomerCard)));
    if (!card)
        return false;
    card->setProperty("NewCustomer", false);
    card->setProperty("CustomerNumber", ACustomerNumber);
    card->setProperty("AccessLevel", AAccessLevel);
    // The folio reads cards from the clipboard; its customer's card may too.
    card->setProperty("AllowClipBoard", true);
    card->setParent(main, Qt::Dialog);
    auto* over = qobject_cast<QWidget*>(AOwner);
    TTForm::CenterOverParent(over ? over : main, card);
    const int result = card->ShowModal();
    if (AOnClose)
        AOnClose(card, static_cast<quint8>(result));
    delete card.data();
    return true;
}

bool TFolioClientHost::ChooseEan(int ACustomerNumber, QString& AChosen)
{
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main)
        return false;
    // The picker is the customer card's EAN dialog, made by its registered name.
    QPointer<TFormOrvanta> dialog = qobject_cast<TFormOrvanta*>(TFormRegistry::Create(ClassNameKey(kEANForm), main));
    if (!dialog)
        return false;
    dialog->setWindowFlag(Qt::Dialog);
    dialog->setProperty("PickCustomer", ACustomerNumber);
    TTForm::CenterOverParent(main, dialog);
    const bool chosen = dialog->ShowModal() == mrOk && dialog;
    AChosen = chosen ? dialog->property("ChosenEAN").toString() : QString();
    delete dialog.data();
    return chosen;
}

bool TFolioClientHost::BringOutputRuleClientToFront()
{
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main)
        return false;
    for (QWidget* child : main->findChildren<QWidget*>())
        if (child->inherits(kOutputRuleForm)) {
            child->raise();
            child->activateWindow();
            return true;
        }
    return false;
}

bool TFolioClientHost::ShowOutputRuleClient(std::unique_ptr<TOutputRuleXX>& AController)
{
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main || !AController)
        return false;
    // The dialog is the output area's: made by its registered name.
    QPointer<TFormChildBase> form = qobject_cast<TFormChildBase*>(
        TFormRegistry::Create(ClassNameKey(kOutputRuleForm), main));
    if (!form)
        return false;
    form->SetXX(AController.release());
    form->ShowModal();
    // The dialog closes itself on its way out; one still there goes now.
    delete form.data();
    return true;
}

} // namespace vendrix
