/*
 * Keeps one installed function for the whole program and forwards each choice to it.
 */
#include "dialogs/PersonnelChoice.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<TPersonnelChoice::TChoose> choose("dialogs: personnel choice", "login");
} // namespace

void TPersonnelChoice::Install(TChoose AChoose)
{
    choose.Install(std::move(AChoose));
}

bool TPersonnelChoice::Installed()
{
    return choose.Installed();
}

std::optional<QString> TPersonnelChoice::Choose(QWidget* AParent, const QString& ACheckedCSV)
{
    // The same local function is tested and called; calling an empty std::function would throw.
    const TChoose installed = choose.Get();
    return installed ? installed(AParent, ACheckedCSV) : std::nullopt;
}

} // namespace vendrix
