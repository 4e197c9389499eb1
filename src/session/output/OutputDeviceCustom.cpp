/*
 * Builds a form's device pick list and gives the position to preselect. Both list methods only
 * choose the devices; Fill replaces the caller's list and finds the index.
 */
#include "session/output/OutputDeviceCustom.h"

namespace vendrix {

namespace {

int Fill(TOutputDeviceList& AList, std::initializer_list<TOutputDevice> ADevices, int AOutputDevice)
{
    AList.clear();
    for (TOutputDevice device : ADevices)
        AList.append({OutputDeviceNames[size_t(device)], device});
    // A stored 42 or -1 searches for pdPrinter. A real device the list lacks, such as pdFax (5),
    // is searched as it is and gives -1.
    const int wanted = AOutputDevice < pdNone || AOutputDevice > pdPinpad ? int(pdPrinter) : AOutputDevice;
    for (qsizetype i = 0; i < AList.size(); ++i)
        if (int(AList[i].Device) == wanted)
            return int(i);
    return -1;
}

} // namespace

int TOutputDeviceCustom::FillCustomerOutputList(TOutputDeviceList& AList, bool AEInvoiceExist, int AOutputDevice)
{
    if (AEInvoiceExist)
        return Fill(AList, {pdNone, pdPrinter, pdEmail, pdEInvoice, pdIgnore}, AOutputDevice);
    return Fill(AList, {pdNone, pdPrinter, pdEmail, pdIgnore}, AOutputDevice);
}

int TOutputDeviceCustom::FillDefaultOutputList(TOutputDeviceList& AList, bool AFcuSystemExist, int AOutputDevice)
{
    if (AFcuSystemExist)
        return Fill(AList, {pdPrinter, pdEmail, pdFiscalPrinter, pdIgnore}, AOutputDevice);
    return Fill(AList, {pdPrinter, pdEmail, pdIgnore}, AOutputDevice);
}

} // namespace vendrix
