#pragma once
// The folio content: the lines one folio window shows, read by one statement
// over the folio view (one row per shown line with ready-made display columns,
// the 38 columns of TFolioKL::FolioContentColumns), and its companions opened
// and closed with it: Split (the split groups), Menu (the parts of posted
// menus), Product (the product lines with net and VAT), Info (moved-from and
// moved-to folios, kitchen statement and bill date per line) and Transfer (the
// transfer itemisation in the bill itemisation layout, filled on demand).
// After a posting the folio manager appends the posted line itself
// (AppendData); a reload reads everything again.

#include "folio/store/TransactionFX.h"

#include "data/sets/BasicClient.h"

#include <functional>
#include <memory>

namespace vendrix {

class TFolioTransactionFX;

// The client dataset of the folio content: opening it opens the companions,
// closing it closes them.
class TClientTransaction : public TBasicClient {
public:
    explicit TClientTransaction(TFolioTransactionFX* AContent);
    QString DataSetClassName() const override { return QStringLiteral("TClientTransaction"); }

protected:
    void DoEvent(TRowSetEvent AEvent) override;

private:
    TFolioTransactionFX* FContent;
};

class TFolioTransactionFX : public TTransactionFX {
public:
    explicit TFolioTransactionFX(TDbState* AState = nullptr,
                                 const QString& AClassName = QStringLiteral("TFolioTransactionFX"));
    ~TFolioTransactionFX() override;

    // The content statement: the folio's shown lines in the 38 columns, deleted
    // lines (State 1) only with the parameter "ShowDeleted", moved ones (State 2)
    // only with "ShowMoved"; split parts are State 3. Parameters "FolioNumber",
    // "ShowDeleted", "ShowMoved" (SetContentFolio sets them). SingleHotel is not
    // read.
    void SelectFolio(bool ASingleHotel) override;
    // Sets the folio of the content and its companions, and the two switches
    // from MovedDeletedSet; the caller opens the client.
    void SetContentFolio(int AFolioNumber);

    // Adds a just posted line in the content layout (not written to the
    // database); AState 0 leaves "State" empty. With OrderDesc the row goes
    // first. AWareDS is positioned on the line's ware (columns WareNumber,
    // WaregroupPayment, WaregroupSortNumber, SortNumber, PrintZeroPrice).
    void AppendData(int AState, const TPostedLine& ALine, TDataSet& AWareDS);
    using TTransactionFX::AppendData;
    // The content's lines, then, when any was collected and Split is open, the
    // split lines.
    void CollectForRollback(QStringList& ASlTransaction, TRollbackMode ARollbackMode, const QDate& ASystemDate) override;

    TPaymentType FolioPaymentType() const override;
    int FolioPieces() const override;
    TCurrency FolioPrice() const override;
    QString FolioText() const override;

    TTransactionFX& Split() { return *FSplit; }
    TTransactionFX& Menu() { return *FMenu; }
    TTransactionFX& Product() { return *FProduct; }
    TTransactionFX& Info() { return *FInfo; }
    // The transfer itemisation in the bill itemisation layout: empty until
    // OpenTransfer fills it, emptied when the content closes.
    TRowSet& Transfer() { return FTransfer; }
    // Fills Transfer anew with the transfer itemisation of every line of the
    // content's folio: each transfer line and the wares behind it; with
    // AAddAnnexInfo the rows carry the note of the bill or folio it came from.
    void OpenTransfer(bool AAddAnnexInfo);
    // Called after the content opened, with the content as sender.
    std::function<void(TDataSet* ASender)> AfterTransactionOpen;

    // Moved texts of an info row: "Folio 12" without address, "F 12-First Last"
    // for an address without reservation, "1234/1-First Last" with one.
    static QString MovedText(int AAddress, int AReference, int AGuest, const QString& AFirstName,
                             const QString& ALastName, int AFolio);

protected:
    std::unique_ptr<TBasicClient> CreateClient() override;
    void TotalAddRow(TCurrency& ATotal, TWareGroupTypeSet ASetOfWareGroupTypes, bool AIncludeMovedDeleted,
                     bool ALookAtDebitFlag, const TDataSet& ADataSet) override;

private:
    friend class TClientTransaction;
    void ContentOpened();
    void ContentClosed();
    void FitInfo();

    std::unique_ptr<TTransactionFX> FSplit;
    std::unique_ptr<TTransactionFX> FMenu;
    std::unique_ptr<TTransactionFX> FProduct;
    std::unique_ptr<TTransactionFX> FInfo;
    TRowSet FTransfer;
};

} // namespace vendrix
