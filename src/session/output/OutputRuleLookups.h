#pragma once
// What the output rules read of the areas above them: the till's templates with
// their country variants and their bindings to printer types per hotel, and the
// countries with the country whose template variant serves each one. The area
// that owns the templates registers a maker at start; each rule manager makes one
// set of look-ups for itself and closes it with its own data.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TBasicClient;
class TDataSet;
class TDbState;

// A template as the rules use it.
struct TTemplateChoice {
    int Number = 0;
    QString Name;
};

class IOutputRuleLookups {
public:
    virtual ~IOutputRuleLookups() = default;

    virtual void SetState(TDbState* AState) = 0;
    // Closes everything; the next question reads again.
    virtual void Close() = 0;

    // The active countries by sort number (CountryNumber, CountryName), opened on
    // first use: the rules' country column shows them.
    virtual TDataSet& Countries() = 0;
    // The country whose template variant serves the country (its
    // FkCountryMasterTemplateAlt); none for an unknown country.
    virtual std::optional<int> TemplateCountry(int ACountryNumber) = 0;

    // The bindings of printer types to templates per hotel.
    virtual bool TemplateSetupOpen() const = 0;
    virtual void OpenTemplateSetup() = 0;
    // The template bound to the printer type (a PkPrinterType) for the hotel; 0 when none.
    virtual int TemplateBy(int APkPrinterType, int AHotelCustomerNumber) = 0;

    // The till's master templates by name (TemplateNumber, Name), opened on first
    // use: the rules' template column shows them.
    virtual TDataSet& Templates() = 0;
    virtual void OpenTemplates() = 0;
    // The name of a master template of the till; empty when it is not one.
    virtual QString TemplateName(int ATemplateNumber) = 0;
    // The master's variant for the country, failing that the master itself when
    // its own country is that one; none otherwise.
    virtual std::optional<TTemplateChoice> TemplateForCountry(int ATemplateMaster, int ACountryNumber) = 0;

    // The rows an editor of the rules may change, which the rule manager's save
    // writes: the bindings of printer types to templates, the master templates and
    // their variants; nullptr where they are not open as editable rows.
    virtual TBasicClient* TemplateSetupRows() { return nullptr; }
    virtual TBasicClient* TemplateRows() { return nullptr; }
    virtual TBasicClient* ChildTemplateRows() { return nullptr; }
};

namespace TOutputRuleLookups {
using TMaker = std::function<std::unique_ptr<IOutputRuleLookups>()>;
// Installs the maker (an empty one removes it).
void SetMaker(TMaker AMaker);
// A new set of look-ups; raises when no area registered a maker (the rules would
// silently find no template).
std::unique_ptr<IOutputRuleLookups> Make();
} // namespace TOutputRuleLookups

} // namespace vendrix
