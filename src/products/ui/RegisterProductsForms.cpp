#include "products/ui/RegisterProductsForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/SalesNoteForm.h"
#include "products/ProductFX.h"
#include "products/ui/PostProductForm.h"
#include "products/ui/ProductOnlinePriorityForm.h"
#include "products/ui/ProductColourFrames.h"
#include "products/ui/ProductPickerForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The single colour frame as the sales note shows it: a chosen colour can be
// cleared again by a second click.
class TSalesNoteColours : public TSalesNoteColourFrame {
public:
    explicit TSalesNoteColours(QWidget* AParent) : FFrame(new TframeSingleProductColor(AParent))
    {
        FFrame->AllowAllUp = true;
    }
    QWidget* Widget() override { return FFrame; }
    int ProductDayColor() const override { return FFrame->ProductDayColor(); }
    void SetProductDayColor(int AValue) override { FFrame->SetProductDayColor(AValue); }
    int ProductDayColorID() const override { return FFrame->ProductDayColorID(); }
    void SetProductDayColorID(int AValue) override { FFrame->SetProductDayColorID(AValue); }
    void SetColorHotelNumber(int AValue) override { FFrame->SetColorHotelNumber(AValue); }
    int UpdateFrameHeight() override
    {
        FFrame->SetFrameHeight();
        return FFrame->FrameHeight();
    }

private:
    // Owned by the dialog it was made in.
    TframeSingleProductColor* FFrame;
};

} // namespace

void RegisterProductsForms()
{
    TSalesNotePoints::ColourFrame.Install([](QWidget* AParent) -> std::unique_ptr<TSalesNoteColourFrame> {
        return std::make_unique<TSalesNoteColours>(AParent);
    });
    // The sales note's product buttons: the products shown on it for the hotels.
    TSalesNotePoints::Products.Install([](const QString& AHotelNumberList) {
        TProductFX products;
        products.SelectProductsToViewOnSalesnote(AHotelNumberList);
        products.Open();
        QList<TSalesNoteProduct> out;
        for (products.First(); !products.Eof(); products.Next())
            out << TSalesNoteProduct{products.Properties().ProductNumber(), products.Properties().ProductName()};
        return out;
    });
    // The products of the login hotel for its business date.
    TFormRegistry::Register(QStringLiteral("TformSelectProduct"), {{"TPostProductForm", "SpeedButtonProduct"}},
                            [](QWidget* parent) {
                                auto* form = new TformSelectProduct(parent);
                                TLoginSMX* login = GetLoginSMX();
                                form->SetHotelNumber(login && login->SignedIn() ? login->HotelNumber() : -1);
                                form->SetStartDate(THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd")));
                                return form;
                            });
    // Filled by its caller with the folio it charges.
    TFormRegistry::Register(QStringLiteral("TPostProductForm"), {{"TFolioSaleTableForm", "aliFolioChargeProduct"}},
                            [](QWidget* parent) {
                                auto* form = new TPostProductForm(parent);
                                TLoginSMX* login = GetLoginSMX();
                                if (login && login->SignedIn()) {
                                    form->Controller().SetHotelCustomerNumber(login->HotelCustomerNumber());
                                    form->Controller().UserIDNumber = login->UserIDNumber();
                                }
                                form->Controller().SetDefaultDate(THotelSetupTX::SystemDateGet());
                                form->Controller().ResetForShowing();
                                form->Refresh();
                                return form;
                            });
    // The online priority of the products: anyone with the management's
    // "Products" sees it, read-write moves and saves.
    TFormRegistry::Register({QStringLiteral("TformProductOnlinePriority"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Product online priority..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Setup"),
                             {afExecManagement, 4},
                             [](QWidget* AParent) -> QWidget* {
                                 auto* form = new TformProductOnlinePriority(AParent);
                                 form->Controller().CanEdit = TProductOnlinePriorityXX::UserMayEdit();
                                 form->Load();
                                 return form;
                             }});
    // The colour frame, opened by the windows that embed it.
    TFormRegistry::Register(QStringLiteral("TframeSingleProductColor"),
                            {TFormRegistry::NoRoad("a frame embedded in the product windows")},
                            [](QWidget* AParent) -> QWidget* { return new TframeSingleProductColor(AParent); });
}

} // namespace vendrix
