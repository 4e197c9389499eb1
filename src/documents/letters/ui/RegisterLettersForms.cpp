#include "documents/letters/ui/RegisterLettersForms.h"

#include "core/ui/FormRegistry.h"
#include "customers/card/CardJournal.h"
#include "documents/letters/ui/AttachmentsForm.h"

namespace vendrix {

void RegisterLettersForms()
{
    TFormRegistry::Register(QStringLiteral("TfrmAttachments"),
                            [](QWidget* parent) { return new TfrmAttachments(parent, false, false, 0, 0); });
    CardJournalMaker().Install([](QWidget* AParent, int ACustomerNumber, bool AReadOnly) {
        auto* list = new TfrmAttachments(AParent, false, AReadOnly, ACustomerNumber, 0);
        return TCardJournal{list, [list] { list->RefreshData(); }, [list] { list->SaveSpreadSheets(); }};
    });
}

} // namespace vendrix
