/*
 * Answers the output rules' questions about countries, templates and printer-type bindings from
 * four queries kept as members and opened on first need. Countries, master templates and child
 * templates are read into client datasets, while the template setup is opened as a plain query.
 * The country and template look-ups move the cursors of the same rows that callers can get from
 * here, so a look-up can change the current row a caller sees. After Close the next look-up reads
 * the rows again.
 */
#include "documents/OutputRuleLookups.h"

#include "customers/geography/CountryFX.h"
#include "data/sets/BasicClient.h"
#include "documents/PrinterTypeTemplateXtabFX.h"
#include "documents/TemplateFX.h"

#include <array>

namespace vendrix {

namespace {

class TDocumentsOutputRuleLookups final : public IOutputRuleLookups {
public:
    void SetState(TDbState* AState) override
    {
        for (TExtQuery* q : Queries())
            q->SetState(AState);
    }

    void Close() override
    {
        for (TExtQuery* q : Queries()) {
            if (q->HasClient())
                q->Client().Close();
            q->Close();
        }
    }

    TDataSet& Countries() override
    {
        if (!FCountry.Client().Active()) {
            // The members outlive a Close, so the SQL of an earlier opening is cleared before its
            // parts are added again.
            FCountry.ClearSQL(true);
            FCountry.SelectActive();
            FCountry.SelectOrderBySortNumber();
            FCountry.Client().Open();
        }
        return FCountry.Client();
    }

    std::optional<int> TemplateCountry(int ACountryNumber) override
    {
        // Opens the list if need be, so that Locate has rows; the property is then read from the
        // country it stops on.
        Countries();
        if (ACountryNumber < 1 || !FCountry.Client().Locate(QStringLiteral("CountryNumber"), {ACountryNumber}))
            return std::nullopt;
        return FCountry.Properties().FkCountryMasterTemplateAlt();
    }

    bool TemplateSetupOpen() const override { return FTemplateSetup.Active(); }

    TBasicClient* TemplateSetupRows() override { return Editable(FTemplateSetup); }
    TBasicClient* TemplateRows() override { return Editable(FTemplate); }
    TBasicClient* ChildTemplateRows() override { return Editable(FTemplateChild); }

    void OpenTemplateSetup() override
    {
        if (FTemplateSetup.Active())
            return;
        FTemplateSetup.ClearSQL(true);
        FTemplateSetup.SelectSetup();
        FTemplateSetup.Open();
    }

    int TemplateBy(int APkPrinterType, int AHotelCustomerNumber) override
    {
        OpenTemplateSetup();
        return FTemplateSetup.GetTemplateBy(APkPrinterType, AHotelCustomerNumber);
    }

    TDataSet& Templates() override
    {
        OpenTemplates();
        return FTemplate.Client();
    }

    void OpenTemplates() override
    {
        if (!FTemplate.Client().Active()) {
            FTemplate.ClearSQL(true);
            FTemplate.SelectTemplateType(sttVendrix, true);
            FTemplate.SelectMaster();
            FTemplate.Client().Open();
        }
        if (!FTemplateChild.Client().Active()) {
            FTemplateChild.ClearSQL(true);
            FTemplateChild.SelectTemplateType(sttAll, true);
            // This call clears the conditions gathered so far, so SelectChild has to follow it.
            // OrderByMasterAndName likewise has to follow SelectTemplateType, which sets an order
            // by name.
            FTemplateChild.SelectTemplateByGroup({tg4OutputRule, tgGiftCertificate});
            FTemplateChild.SelectChild();
            FTemplateChild.OrderByMasterAndName();
            FTemplateChild.Client().Open();
        }
    }

    QString TemplateName(int ATemplateNumber) override
    {
        OpenTemplates();
        // FTemplate holds master templates only, so the number of a child gives an empty name.
        return ATemplateNumber > 0 && FTemplate.Find(ATemplateNumber) ? FTemplate.Properties().Name() : QString();
    }

    std::optional<TTemplateChoice> TemplateForCountry(int ATemplateMaster, int ACountryNumber) override
    {
        OpenTemplates();
        // Without a country the master itself is the answer, found by its number alone.
        if (ACountryNumber < 1)
            return FTemplate.LocateByCountry(ATemplateMaster, ACountryNumber)
                       ? std::optional(TTemplateChoice{ATemplateMaster, FTemplate.Properties().Name()})
                       : std::nullopt;
        // A child made for the country goes before the master. For master 10 and country 5, a row
        // with FkTemplateMaster 10 and CountryNumber 5 wins; failing that, master 10 if its own
        // country is 5; failing that, nothing.
        if (FTemplateChild.LocateByCountry(ATemplateMaster, ACountryNumber))
            return TTemplateChoice{FTemplateChild.Properties().TemplateNumber(), FTemplateChild.Properties().Name()};
        if (FTemplate.Find(ATemplateMaster) && FTemplate.Properties().CountryNumber() == ACountryNumber)
            return TTemplateChoice{FTemplate.Properties().TemplateNumber(), FTemplate.Properties().Name()};
        return std::nullopt;
    }

private:
    static TBasicClient* Editable(TExtQuery& AQuery)
    {
        // Null means that the rows are not open; nothing is opened here.
        return AQuery.HasClient() && AQuery.Client().Active() ? &AQuery.Client() : nullptr;
    }
    std::array<TExtQuery*, 4> Queries() { return {&FCountry, &FTemplate, &FTemplateChild, &FTemplateSetup}; }

    TCountryFX FCountry;
    TTemplateFX FTemplate;
    TTemplateFX FTemplateChild;
    TPrinterTypeTemplateXtabFX FTemplateSetup;
};

} // namespace

std::unique_ptr<IOutputRuleLookups> MakeDocumentsOutputRuleLookups()
{
    return std::make_unique<TDocumentsOutputRuleLookups>();
}

} // namespace vendrix
