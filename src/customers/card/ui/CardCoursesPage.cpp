#include "customers/card/ui/CardCoursesPage.h"

#include "core/ui/FormRegistry.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "forms/FormChildBase.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace vendrix {

TCardCoursesPage::TCardCoursesPage(TKunde& ACard) : QObject(&ACard), FCard(ACard)
{
    FCard.XX().SetTabLoader(ctbEvents, [this](TCustomerCardXX&) { Load(); });
    FCard.XX().SetSaveWriter(cwsCourses, [this](TCardSaveContext& AContext) {
        if (!FXX || FCard.XX().ReadOnly())
            return;
        // A new customer gets its number in the save.
        FXX->MX().SetCustomerNumber(AContext.CustomerNumber);
        FXX->SetMyState(AContext.State);
        struct TBack {
            TCustomerEventsXX* XX;
            ~TBack() { XX->SetMyState(nullptr); }
        } back{FXX.get()};
        FXX->ApplyData();
    });
}

TCardCoursesPage::~TCardCoursesPage() = default;

void TCardCoursesPage::Load()
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbEvents);
    auto* form = qobject_cast<TFormChildBase*>(TFormRegistry::Create(QStringLiteral("TCustomerEventsForm"), sheet));
    if (!form)
        return;
    FXX = std::make_unique<TCustomerEventsXX>();
    FXX->Keep = true;
    FXX->SetCustomerNumber(FCard.CustomerNumber());
    FXX->SetEditable(!FCard.XX().ReadOnly());
    FXX->LoadData();
    form->setWindowFlags(Qt::Widget);
    form->SetXX(FXX.get());
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    form->show();
    FForm = form;
}

} // namespace vendrix
