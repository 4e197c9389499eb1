#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioPreDlg.h"
#include "folio/screens/OverrideDepositDialog.h"

#include <QDateTime>

namespace vendrix {

void RegisterScreensForms()
{
    // The till's small dialogs: deposit override, guest count, deletion note.
    TFormRegistry::Register(QStringLiteral("TOverrideDepositDialogForm"), [](QWidget* parent) {
        auto* form = new TOverrideDepositDialogForm(parent);
        // As the deposit rules of a stay fill it.
        const QDateTime day = QDate::currentDate().startOfDay();
        form->AddRow(1, QStringLiteral("Deposit"), TCurrency::FromInt(500), day.addDays(7), TCurrency::FromInt(400),
                     day.addDays(3));
        form->AddRow(2, QStringLiteral("Balance"), TCurrency::FromInt(1250), day.addDays(30));
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TFolioPreDlg"), [](QWidget* parent) {
        auto* form = new TFolioPreDlg(parent);
        form->setWindowTitle(QStringLiteral("Table 12"));
        form->SetGuestCount(2);
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TDeleteTransactionNoteForm"), [](QWidget* parent) {
        auto* form = new TDeleteTransactionNoteForm(parent);
        form->SetDate(QDateTime::currentDateTime());
        return form;
    });
}

} // namespace vendrix
