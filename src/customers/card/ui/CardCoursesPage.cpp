/*
 * Builds the hall row on the card's courses sheet and registers three callbacks with the card's
 * controller: a tab loader, a save writer and a copier for cards of several customers. The loader
 * shows the bound hall and embeds the registered course form over a controller the page owns.
 * Until that has happened FXX is null, and the writer and the copier leave courses alone. Both
 * work by lending the controller the save's customer number and state, then taking the state back.
 */
#include "customers/card/ui/CardCoursesPage.h"

#include "core/ui/FormRegistry.h"
#include "customers/card/CardInstructorHalls.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "forms/FormChildBase.h"
#include "forms/FormOrvanta.h"
#include "settings/HotelSetupTX.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

TCardCoursesPage::TCardCoursesPage(TKunde& ACard) : QObject(&ACard), FCard(ACard)
{
    QWidget* sheet = ACard.pcCustomer->widget(ctbEvents);
    pnlEventsInstructorHall = new QWidget(sheet);
    pnlEventsInstructorHall->setObjectName(QStringLiteral("pnlEventsInstructorHall"));
    lblEventsInstructorHall = new QLabel(
        QCoreApplication::translate("vendrix::TCardCoursesPage",
                                    "Select related hall for instructor (used for availability): "),
        pnlEventsInstructorHall);
    lblEventsInstructorHall->setObjectName(QStringLiteral("lblEventsInstructorHall"));
    cbeEventsInstructorHall = new QLineEdit(pnlEventsInstructorHall);
    cbeEventsInstructorHall->setObjectName(QStringLiteral("cbeEventsInstructorHall"));
    // Emptied, the field unbinds the hall at the save; the button chooses one.
    cbeEventsInstructorHall->setClearButtonEnabled(true);
    btnEventsInstructorHall = new QToolButton(pnlEventsInstructorHall);
    btnEventsInstructorHall->setObjectName(QStringLiteral("btnEventsInstructorHall"));
    btnEventsInstructorHall->setText(QStringLiteral("..."));
    lblEventsInstructorHall->setBuddy(cbeEventsInstructorHall);
    auto* row = new QHBoxLayout(pnlEventsInstructorHall);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(lblEventsInstructorHall);
    row->addWidget(cbeEventsInstructorHall, 1);
    row->addWidget(btnEventsInstructorHall);
    // Kept as a member so that Load can add the course form below the hall row later.
    FLayout = new QVBoxLayout(sheet);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->addWidget(pnlEventsInstructorHall);
    connect(btnEventsInstructorHall, &QToolButton::clicked, this, [this] { ChooseInstructorHall(); });
    pnlEventsInstructorHall->setVisible(TCardInstructorHalls::Get()->Available());
    // FHallShown is set only after the field holds the bound hall's name. The save writer relies
    // on it: an empty field on a page that was not loaded means "not read", not "unbind".
    ACard.XX().SetTabLoader(ctbEvents, [this](TCustomerCardXX&) {
        ShowInstructorHall();
        FHallShown = true;
        Load();
    });
    ACard.XX().SetSaveWriter(cwsCourses, [this](TCardSaveContext& AContext) {
        if (FCard.XX().ReadOnly())
            return;
        // Only a field that showed the binding can have been emptied.
        if (FHallShown && !AContext.NewCustomer && cbeEventsInstructorHall->text().trimmed().isEmpty()
            && TCardInstructorHalls::Get()->Available())
            TCardInstructorHalls::Get()->Remove(AContext.State, AContext.CustomerNumber);
        // The hall is handled above without the course controller, so it can be unbound even when
        // no course form could be created.
        if (!FXX)
            return;
        // A new customer gets its number in the save.
        FXX->MX().SetCustomerNumber(AContext.CustomerNumber);
        FXX->SetMyState(AContext.State);
        // Clears the state on every way out, including an exception from ApplyData, so the
        // controller does not keep a pointer to a finished save.
        struct TBack {
            TCustomerEventsXX* XX;
            ~TBack() { XX->SetMyState(nullptr); }
        } back{FXX.get()};
        FXX->ApplyData();
    });
    // A card of several customers: the prices changed on the base customer's page
    // go to every selected customer (the base customer with its passes, the others
    // without), in the multi save's unit.
    ACard.XX().SetMultiCopier(cwsCourses, [this](TCardSaveContext& AContext, bool) {
        if (!FXX || FCard.XX().ReadOnly() || !THotelSetupTX::SettingBool(hsEventsShowProductsCategoriesOnCustomer, 0))
            return;
        TCustomerEventsMX& courses = FXX->MX();
        // Remembered because the controller is pointed at another customer below; the guard puts
        // this number back for the page's later work.
        const int own = courses.CustomerNumber();
        struct TBack {
            TCustomerEventsXX* XX;
            int Customer;
            ~TBack()
            {
                XX->MX().SetCustomerNumber(Customer);
                XX->MX().SetCopyMode(false);
                XX->SetMyState(nullptr);
            }
        } back{FXX.get(), own};
        courses.SetCustomerNumber(AContext.CustomerNumber);
        // With base customer 100 and 205 also selected, the run for 100 has copy mode off and the
        // run for 205 has it on. After each run the guard restores number 100 and switches copy
        // mode off.
        courses.SetCopyMode(AContext.CustomerNumber != FCard.CustomerNumber());
        FXX->SetMyState(AContext.State);
        FXX->ApplyData();
    });
}

TCardCoursesPage::~TCardCoursesPage() = default;

void TCardCoursesPage::ShowInstructorHall()
{
    cbeEventsInstructorHall->setText(TCardInstructorHalls::Get()->HallName(FCard.CustomerNumber()));
}

void TCardCoursesPage::ChooseInstructorHall()
{
    // ShowModal keeps events running, so a second click could arrive while the dialog is open; the
    // flag drops it.
    if (FChoosing)
        return;
    FChoosing = true;
    // The pointer turns null if the dialog is destroyed while it is open, so the delete below
    // cannot free it twice. A form of another type gives null as well, and no dialog is shown.
    QPointer<TFormOrvanta> halls = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TCustomerInstructorHallsForm"), &FCard));
    if (halls) {
        halls->setWindowFlag(Qt::Dialog);
        halls->setProperty("CustomerNumber", FCard.CustomerNumber());
        halls->ShowModal();
        delete halls.data();
    }
    FChoosing = false;
    // Reads the binding again, since the dialog may have changed it.
    ShowInstructorHall();
}

void TCardCoursesPage::Load()
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbEvents);
    auto* form = qobject_cast<TFormChildBase*>(TFormRegistry::Create(QStringLiteral("TCustomerEventsForm"), sheet));
    if (!form) {
        // Without a course form the stretch holds the hall row at the top.
        FLayout->addStretch(1);
        return;
    }
    FXX = std::make_unique<TCustomerEventsXX>();
    FXX->Keep = true;
    // Customer and edit right are set before LoadData, and the form receives the controller only
    // once it is loaded. The form gets a plain pointer; FXX keeps the ownership.
    FXX->SetCustomerNumber(FCard.CustomerNumber());
    FXX->SetEditable(!FCard.XX().ReadOnly());
    FXX->LoadData();
    // Drops the window flags so that the form sits in the sheet's layout instead of opening as its
    // own window.
    form->setWindowFlags(Qt::Widget);
    form->SetXX(FXX.get());
    FLayout->addWidget(form, 1);
    form->show();
    // The edit signals below are connected after loading, so filling the rows does not mark the
    // card as changed.
    FForm = form;
    // An edit in the course rows is a change of the card's.
    for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>())
        if (view->model())
            connect(view->model(), &QAbstractItemModel::dataChanged, this,
                    [this] { FCard.XX().SetSomethingChange(true); });
}

} // namespace vendrix
