// The pooled bill report items of the generation runs: the report step that
// sends a receipt to the fiscal control unit before it is printed.
#include "receipts/output/BillReportItem.h"

#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "core/Log.h"

#include <memory>
#include <vector>

namespace vendrix {

namespace {

// Items live to the end of the process: a manager's OnPrintReport points at its
// item, so an item is never freed, only given back.
std::vector<std::unique_ptr<TBillReportItem>>& Pool()
{
    static std::vector<std::unique_ptr<TBillReportItem>> pool;
    return pool;
}

// A receipt with a fiscal payment in a hotel whose control unit is in use.
bool IsFiscalReceipt(TReceiptMX& AManager)
{
    TBasicClient& bill = AManager.BillCD();
    if (!bill.Active() || bill.IsEmpty() || bill.FieldByName(QStringLiteral("CashPayment")).toInt() <= 0)
        return false;
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AManager.HotelCustomerNumber());
    return unit && unit->SystemExists();
}

} // namespace

TBillReportItem* TBillReportItem::Pooled(const TReceiptMX& AManager)
{
    for (const std::unique_ptr<TBillReportItem>& item : Pool())
        if (item->FManager == &AManager)
            return item.get();
    return nullptr;
}

void TBillReportItem::Release(TReceiptMX& AManager)
{
    if (TBillReportItem* item = Pooled(AManager)) {
        item->FManager = nullptr;
        AManager.OnPrintReport = nullptr;
    }
}

int TBillReportItem::PoolSize()
{
    return static_cast<int>(Pool().size());
}

bool TBillReportItem::AssignReceipt(TReceiptMX* AManager, const std::optional<TReceiptPrinterSetup>& APrinterSetup)
{
    if (!AManager)
        return false;
    TBillReportItem* item = Pooled(*AManager);
    if (!item)
        for (const std::unique_ptr<TBillReportItem>& free : Pool())
            if (!free->FManager) {
                item = free.get();
                break;
            }
    if (!item) {
        Pool().push_back(std::unique_ptr<TBillReportItem>(new TBillReportItem()));
        item = Pool().back().get();
    }
    TReceiptMX& manager = *AManager;
    item->FManager = AManager;
    item->PrinterSetup = APrinterSetup;
    item->FFileName.clear();
    item->FDrawerKick = false;
    item->FMarkCopy = false;
    item->FGiftCertificate = manager.GiftCertificateRun();
    manager.OnPrintReport = [item](TReceiptMX*) { return item->PrintAssigned(); };
    if (item->FGiftCertificate)
        return true;

    const TBillPrintType printType = manager.OutputReceipt().PrintType();
    const bool fiscal = IsFiscalReceipt(manager);
    if (fiscal && (printType == bptCopy || printType == bptReprint)) {
        TBasicClient& bill = manager.BillCD();
        // Decided before the unit hears of the copy: a refused one is neither
        // registered nor printed.
        if (!TCashBoxMX::CanPrintCopy(bill.FieldByName(QStringLiteral("CopyPrinted")).toBool(), true, printType)) {
            manager.ResultCode = rcfFiscalLock;
            return false;
        }
    }
    if (!(manager.OutputDevice() == pdScreen && printType != bptBill) && !manager.SendFiscalReceipt())
        return false;
    // A manager with a drawer handler has the drawer opened by it (the printer's
    // own code, counted first); the kick in the bill as well opened it twice.
    item->FDrawerKick = !manager.OnSendEscape && manager.OpenCashBoxNeeded();
    item->FMarkCopy = fiscal && printType == bptCopy;
    return true;
}

bool TBillReportItem::PrintAssigned()
{
    if (!FManager)
        return false;
    if (FGiftCertificate) {
        Log().Add(letInfo, QStringLiteral("TBillReportItem.PrintAssigned"),
                  QStringLiteral("gift certificate %1: no layout, nothing printed")
                      .arg(FManager->WareCD().FieldByName(QStringLiteral("GiftTokenNumber")).toString()));
        return true;
    }
    const bool printed = DoPrintReport(FDrawerKick);
    if (printed && FMarkCopy)
        FManager->DoMarkCopyPrinted();
    return printed;
}

} // namespace vendrix
