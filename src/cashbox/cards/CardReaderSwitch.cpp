/*
 * Holds the one card reader switch of the process and hands out copies; installing a switch with
 * neither function set passes null, so that the default without functions is back in force.
 */
#include "cashbox/cards/CardReaderSwitch.h"

#include "core/ServicePoint.h"

#include <memory>

namespace vendrix {

namespace {

TServicePoint<std::shared_ptr<const TCardReaderSwitch>> cardReader("cashbox: card reader", "devices",
                                                                   std::make_shared<const TCardReaderSwitch>());

} // namespace

TCardReaderSwitch CardReaderSwitch()
{
    return *cardReader.Get();
}

void InstallCardReaderSwitch(TCardReaderSwitch AReader)
{
    const bool any = AReader.Enabled || AReader.SetEnabled;
    cardReader.Install(any ? std::make_shared<const TCardReaderSwitch>(std::move(AReader)) : nullptr);
}

} // namespace vendrix
