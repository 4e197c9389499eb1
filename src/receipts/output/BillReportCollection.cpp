// The pool of bill report items, its key and the committed-receipt observer.
#include "receipts/output/BillReportCollection.h"

#include "core/ServicePoint.h"
#include "core/platform/PrintSpooler.h"

namespace vendrix {

namespace {

// Set by the main window's receipt controller while it lives.
TServicePoint<TBillLinkEvent> onLink("receipts/output: payment link of a mailed bill", "receipts/output, at login");

bool SameText(const QString& ALeft, const QString& ARight)
{
    return ALeft.compare(ARight, Qt::CaseInsensitive) == 0;
}

} // namespace

// --- TBaseReportMeta ----------------------------------------------------------

TBaseReportMeta::TBaseReportMeta(const QString& ARangeName) : TPoolMetaRange(ARangeName, 0, false, 0, 0) {}

// The range part of the base class stays as it is, so Equals can still fail on
// TPoolMetaRange::Matches after a copy.
void TBaseReportMeta::Assign(const TBaseReportMeta& ASource)
{
    HotelId = ASource.HotelId;
    TemplateName = ASource.TemplateName;
    ServerName = ASource.ServerName;
    DatabaseName = ASource.DatabaseName;
}

bool TBaseReportMeta::Equals(const TPoolMeta& ASource) const
{
    // A key of another class gives null here and compares unequal instead of being read as this
    // type.
    const auto* other = dynamic_cast<const TBaseReportMeta*>(&ASource);
    return other && TPoolMetaRange::Matches(ASource) && HotelId == other->HotelId
           && SameText(TemplateName, other->TemplateName) && SameText(ServerName, other->ServerName)
           && SameText(DatabaseName, other->DatabaseName);
}

// --- TReceiptReportObserver ------------------------------------------------------

bool TReceiptReportObserver::PrintItems(int ACount, const std::function<bool(int AIndex)>& APrint)
{
    if (ACount <= 0)
        return true;
    if (!APrint(0))
        return false;
    // With four items the order is 0, 3, 2, 1. Item 0 has to lead, since PrepareCopy of an annex
    // reads the first item's CopyCount.
    for (int i = ACount - 1; i >= 1; --i)
        if (!APrint(i))
            return false;
    return true;
}

void TReceiptReportObserver::Update(int AMsg, void* AData)
{
    TOrvantaObserver::Update(AMsg, AData);
    if (AMsg != bmReceiptCommitted || !AData)
        return;
    // The void pointer carries no type: whoever sends bmReceiptCommitted must pass a TReceiptMX
    // pointer, anything else would be misread here.
    auto* manager = static_cast<TReceiptMX*>(AData);
    // The list of the notice: an item printing may not change what is printed.
    const QList<TReportItemEntry> entries = manager->ReportItemList;
    PrintItems(int(entries.size()), [&entries](int AIndex) {
        // An entry that is no TBillReportItem counts as a failed print and ends the run.
        auto* item = dynamic_cast<TBillReportItem*>(entries.at(AIndex).Item);
        return item && item->PrintReport();
    });
}

// --- TBillReportCollection -------------------------------------------------------

TBillReportCollection::TBillReportCollection()
    : TPoolableCollection(50), FObserver(std::make_unique<TReceiptReportObserver>())
{
}

TBillReportCollection::~TBillReportCollection() = default;

std::unique_ptr<TBaseReportMeta> TBillReportCollection::GetMeta(const QString& ATemplateName, int AHotelId)
{
    return GetMeta(ATemplateName, AHotelId, QString(), QString());
}

std::unique_ptr<TBaseReportMeta> TBillReportCollection::GetMeta(const QString& ATemplateName, int AHotelId,
                                                                const QString& AServerName,
                                                                const QString& ADatabaseName)
{
    auto meta = std::make_unique<TBaseReportMeta>(ATemplateName);
    meta->TemplateName = ATemplateName;
    meta->HotelId = AHotelId;
    meta->ServerName = AServerName;
    meta->DatabaseName = ADatabaseName;
    return meta;
}

TBillReportItem* TBillReportCollection::GetReportItem(std::unique_ptr<TBaseReportMeta> AItemMeta)
{
    std::unique_ptr<TPoolMeta> key = std::move(AItemMeta);
    // The static_casts hold as long as the pool contains nothing but TBillReportItem objects, the
    // one kind created here. On a miss the key moves on into Create.
    if (TPoolableItem* found = Get(key))
        return static_cast<TBillReportItem*>(found);
    return static_cast<TBillReportItem*>(
        &Create(std::unique_ptr<TBillReportItem>(new TBillReportItem()), std::move(key)));
}

TBillReportItem* TBillReportCollection::GetReportItem(const TReceiptMX& AManager) const
{
    for (int i = 0; i < Count(); ++i) {
        auto& item = static_cast<TBillReportItem&>(Items(i));
        // A receipt is recognised by its address, and the InUse test keeps a free item from
        // answering for it. AfterGenerate also sets FManager to null before it returns an item.
        if (item.PoolMeta().InUse() && item.FManager == &AManager)
            return &item;
    }
    return nullptr;
}

void TBillReportCollection::Return(TPoolableItem* AItem)
{
    // Both names go before the item becomes free, so the next taker does not start with the last
    // receipt's printer. EndDirtyJobs then passes over the free item, as its device id is empty.
    if (auto* item = dynamic_cast<TBillReportItem*>(AItem)) {
        item->FDeviceId.clear();
        item->FPrinterName.clear();
    }
    TPoolableCollection::Return(AItem);
}

void TBillReportCollection::EndDirtyJobs()
{
    TPrintSpooler& spooler = GetPrintSpooler();
    for (int i = 0; i < Count(); ++i) {
        const auto& item = static_cast<const TBillReportItem&>(Items(i));
        // Jobs of document kinds outside this list go on printing.
        switch (item.DocumentType) {
        case dtNone:
        case dtGiftCard:
        case dtCreditCard:
        case dtKitchen:
        case dtSale:
        case dtTable:
            if (!item.GetDeviceId().isEmpty() && spooler.Printing(item.GetDeviceId()))
                spooler.AbortPrinting(item.GetDeviceId());
            break;
        default:
            break;
        }
    }
}

int TBillReportCollection::InUseCount() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        count += Items(i).PoolMeta().InUse() ? 1 : 0;
    return count;
}

TBillLinkEvent TBillReportCollection::OnLink() const
{
    // The event sits in a file-level service point, not in the collection object, so there is one
    // for the whole program.
    return onLink.Get();
}

void TBillReportCollection::SetOnLink(TBillLinkEvent AOnLink)
{
    onLink.Install(std::move(AOnLink));
}

TBillReportCollection& GetBillReportCollection()
{
    // Built by the first caller, shared by the later ones and destroyed at program exit; item
    // pointers must not be used after that.
    static TBillReportCollection collection;
    return collection;
}

// The event stays reachable from the item, where the mail asks for it.
void TBillReportItem::SetOnLink(TBillLinkEvent AOnLink)
{
    GetBillReportCollection().SetOnLink(std::move(AOnLink));
}

TBillLinkEvent TBillReportItem::OnLink()
{
    return GetBillReportCollection().OnLink();
}

} // namespace vendrix
