/*
 * Plugs the front desk's windows into hooks that other modules call: the pre-charge form factory,
 * the early check-out dialog, the allocation options dialog, the checked-out refresh and the form
 * registry. RegisterFrontdeskForms makes the connections; the classes and functions before it are
 * what the hooks then run. The pre-charge adapter collects its settings first and makes the real
 * dialog in InitSearch, so a caller sets the use and numbers, calls InitSearch, and only then
 * works with the options, the callback and the modal run. The refresh is a chain: each handler
 * keeps the one installed before it and passes the folio on.
 */
#include "frontdesk/ui/RegisterFrontdeskForms.h"

#include "folio/client/FolioCX.h"
#include <QApplication>

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "folio/controller/PreChargeForm.h"
#include "forms/TForm.h"
#include "frontdesk/commands/AllocateRoomGUI.h"
#include "frontdesk/commands/CheckOutGUI.h"
#include "frontdesk/ui/AllocationOptionsUnit_LW10.h"
#include "frontdesk/ui/CheckOutForm.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "frontdesk/ui/ResStatusFilterSelectForm.h"
#include "settings/HotelSetupTX.h"
#include "session/CurrentModuleCL.h"

#include <memory>

namespace vendrix {

namespace {

// The pre-charge's form: the check-out dialog for the folio's early check-out, its
// twin for a pre-charge, made once the use is known.
class TCheckOutPreChargeForm : public IPreChargeForm {
public:
    explicit TCheckOutPreChargeForm(TDbState* AState) : FState(AState) {}

    // These four setters only store values; InitSearch hands them over once, when it makes the
    // form, so a value set later does not reach the dialog.
    void SetReferenceNumber(int AValue) override { FReferenceNumber = AValue; }
    void SetGuestNumber(int AValue) override { FGuestNumber = AValue; }
    void SetUseFormAs(TUseCheckoutFormAs AValue) override { FUse = AValue; }
    void SetUsedBy(TProgramPart AValue) override { FUsedBy = AValue; }
    // The first call makes the form, since the class to make depends on FUse; later calls keep
    // that form and only repeat its search.
    bool InitSearch() override
    {
        if (!FForm) {
            QWidget* owner = TTForm::MainWindow();
            if (FUse == ufaCheckout)
                FForm = std::make_unique<TfrmCheckOut>(owner, FState);
            else
                FForm = std::make_unique<TfrmCheckOutDBX>(owner, FState);
            // The main window is the parent, and a child widget without a window flag would be
            // drawn inside it; Qt::Dialog gives it a window of its own.
            FForm->setWindowFlag(Qt::Dialog);
            FForm->SetUseFormAs(FUse);
            FForm->SetUsedBy(FUsedBy);
            FForm->SetReferenceNumber(FReferenceNumber);
            FForm->SetGuestNumber(FGuestNumber);
        }
        return FForm->InitSearch();
    }
    // Before InitSearch there is no form to ask, so the getters answer with neutral values
    // (coNotDefined, or 0 for Pax) and the setters do nothing.
    TCheckoutOptions GuestLeave() override { return FForm ? FForm->XX().GuestLeave : coNotDefined; }
    void SetGuestLeave(TCheckoutOptions AValue) override
    {
        if (FForm)
            FForm->XX().GuestLeave = AValue;
    }
    TCheckoutOptions GuestPay() override { return FForm ? FForm->XX().GuestPay : coNotDefined; }
    void SetGuestPay(TCheckoutOptions AValue) override
    {
        if (FForm)
            FForm->XX().GuestPay = AValue;
    }
    int Pax() override { return FForm ? FForm->XX().Pax() : 0; }
    void CenterOverMDIArea(QObject* AForm) override
    {
        // An object that is not a widget gives a null cast and is left where it is.
        if (auto* over = qobject_cast<QWidget*>(AForm); over && FForm)
            TTForm::CenterOverMDIArea(over, FForm.get());
    }
    // False also when InitSearch has not made a form yet. The result is returned only and does not
    // touch FOk.
    bool ShowModal() override { return FForm && FForm->Execute(); }
    void InitPreChargeData() override
    {
        if (FForm)
            FForm->InitPreChargeData();
    }
    void Continue() override
    {
        // Continue is what decides ModalResultOk: FOk holds the result of the latest call and
        // stays false until there is one.
        if (FForm)
            FOk = FForm->Continue();
    }
    bool ModalResultOk() override { return FOk; }
    void SetOnWritten(std::function<bool(TDbState*)> AOnWritten) override
    {
        // The callback goes straight into the form and is not kept here, so it has to be set after
        // InitSearch.
        if (FForm)
            FForm->XX().OnWritten = std::move(AOnWritten);
    }

private:
    TDbState* FState;
    // Owned here although the main window is its Qt parent: deleting the form takes it off the
    // parent's children, so this object has to go before the main window does.
    std::unique_ptr<TCheckOutFormBase> FForm;
    int FReferenceNumber = 0;
    int FGuestNumber = 0;
    TUseCheckoutFormAs FUse = ufaCheckout;
    TProgramPart FUsedBy = ppReception;
    bool FOk = false;
};

class TCheckOutPreChargeForms : public IPreChargeForms {
public:
    std::unique_ptr<IPreChargeForm> Create(TDbState* AState) override
    {
        return std::make_unique<TCheckOutPreChargeForm>(AState);
    }
    QObject* MainForm() override { return TTForm::MainWindow(); }
};

// The native check-out's early check-out: the check-out dialog over the main
// window; false when the stay cannot be read or the user cancelled.
bool ShowEarlyCheckout(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Lives on the stack for this one call, so the dialog and what it holds are gone once the
    // result is returned.
    TfrmCheckOut form(TTForm::MainWindow(), AState);
    form.setWindowFlag(Qt::Dialog);
    form.SetUsedBy(TCurrentModuleCL::ProgramPart());
    form.SetReferenceNumber(AReferenceNumber);
    form.SetGuestNumber(AGuestNumber);
    if (!form.InitSearch())
        return false;
    // Sized first and centred afterwards, because centring depends on the final size; without a
    // main window the dialog keeps its own size and place.
    if (QWidget* main = TTForm::MainWindow()) {
        TTForm::Maximize(main, &form);
        TTForm::CenterOverMDIArea(main, &form);
    }
    return form.Execute();
}

// A closed folio's row in the rooms lists: a guest now out of house leaves the
// list, any other shows the new balance; then the lists installed before.
struct TRoomsListRefresh {
    TFolioCX::TCheckedOutRefresh Next;
    void operator()(const TCheckedOutFolio& AFolio) const
    {
        // Folios of another type or without a reservation number have no row to change, but still
        // go on to Next below.
        if (AFolio.FolioType == ftRoom && AFolio.ReferenceNumber > 0)
            for (QWidget* top : QApplication::topLevelWidgets())
                for (auto* list : top->findChildren<TformMultiPurposeVendrix*>()) {
                    if (AFolio.Status == rsOutOfHouse)
                        list->DeleteReservationFromDataSet(AFolio.ReferenceNumber, AFolio.GuestNumber);
                    else
                        list->UpdateSaldo(AFolio.ReferenceNumber, AFolio.GuestNumber, true);
                }
        // Outside the condition above, so the earlier handler hears of every folio, whatever was
        // done with the lists.
        if (Next)
            Next(AFolio);
    }
};

} // namespace

void RegisterFrontdeskForms()
{
    {
        // Installing an empty refresh hands back the current one, which is then wrapped. Example:
        // with A installed, the first registration gives list then A; a second finds the list
        // outermost, unwraps it to A and installs list then A again, so a folio is not handled
        // twice. Assigning own->Next to before works although own points into before, as
        // std::function copies the source before it drops the old target.
        TFolioCX::TCheckedOutRefresh before = TFolioCX::InstallCheckedOutRefresh({});
        // Registered again, the list calls on to what came before it the first time.
        if (const auto* own = before.target<TRoomsListRefresh>())
            before = own->Next;
        TFolioCX::InstallCheckedOutRefresh(TRoomsListRefresh{std::move(before)});
    }
    TFormRegistry::Register(
        QStringLiteral("TAllocationOptions_LW10"),
        {TFormRegistry::NoRoad("the options of a room allocation, which no command of the till asks for: the rooms "
                               "list's Out Room and deallocation take a room back and ask nothing")},
        [](QWidget* AParent) { return new TAllocationOptions_LW10(AParent); });
    AllocationOptionsDialog().Install(
        [](QObject* ACallingForm, TAllocationOptionRecord& AOptions, const QString& ATypes) {
            // The form is given the address of the caller's record, which outlives it: the form
            // ends with this call. A calling object that is not a widget leaves it without an
            // owner.
            TAllocationOptions_LW10 form(qobject_cast<QWidget*>(ACallingForm));
            form.SetAllocationOptions(&AOptions);
            form.ShowHideBookedTypes(ATypes);
            return form.ShowModal() == mrOk;
        });
    TPreChargeForms::Install(std::make_shared<TCheckOutPreChargeForms>());
    TCheckOutGUI::EarlyCheckoutDialog().Install(&ShowEarlyCheckout);
    TFormRegistry::Register(
        QStringLiteral("TfrmCheckOut"),
        {{"TMDIfolio", "aliEarlyPay", false, "the folio of a guest leaving before the departure day"}},
        [](QWidget* AParent) { return new TfrmCheckOut(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmCheckOutDBX"), {{"TformMultiPurposeVendrix", "ActionPreCharge", true}},
                            [](QWidget* AParent) { return new TfrmCheckOutDBX(AParent); });
    // The till's rooms list as the main window opens it: the guests leaving today.
    TFormRegistry::Register(QStringLiteral("TformMultiPurposeVendrix"), {{TFormRegistry::kMainWindow, "ActionRooms"}},
                            [](QWidget* AParent) {
                                auto* form = new TformMultiPurposeVendrix(AParent, MultiPurposeVendrixReportName());
                                form->SetFunctionMode(mpfmCheckOut);
                                form->SetPlanText(TformMultiPurposeVendrix::RoomsText());
                                form->SetShowDate(THotelSetupTX::SystemDateGet());
                                form->SetMultiSelect(true);
                                return form;
                            });
    // The customer card's order book filter; the Rooms list's status button opens
    // the plain status picker instead.
    TFormRegistry::Register(QStringLiteral("TResStatusFilterSelectForm"), {{"TKunde", "cxBtnOrdrebookFilter"}},
                            [](QWidget* AParent) { return new TResStatusFilterSelectForm(AParent); });
}

// Built from the title of the mode the registered rooms list is opened in. Changing that title
// changes the name, and an arrangement kept under the old name is then no longer found.
QString MultiPurposeVendrixReportName()
{
    return QStringLiteral("vendrix.") + TMultiPurposeXX::Title(mpfmCheckOut);
}

} // namespace vendrix
