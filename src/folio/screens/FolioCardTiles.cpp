/*
 * Shows what the reservation guest of a folio window has authorised or paid online, and turns a
 * click on an online payment into a posted folio payment. Build asks the card system first, falls
 * back to the list of online payment ids and adds the tile pairs through AddPair. A click leads to
 * Capture, which finds its tile by position in FTiles. Build and Capture both use the manager's
 * payment entry to talk to handlers: they fill it, call the handler and read the answer from the
 * same entry.
 */
#include "folio/screens/FolioCardTiles.h"

#include "cashbox/cards/CreditCardMX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "types/CreditCardVO.h"
#include "wares/PaymentData.h"

#include <QGridLayout>
#include <algorithm>
#include <memory>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace vendrix {

TFolioCardTiles::TFolioCardTiles(TMDIfolio* AWindow, QWidget* AParent) : QFrame(AParent), FWindow(AWindow)
{
    setObjectName(QStringLiteral("tcCreditCard"));
    FLayout = new QGridLayout(this);
    FLayout->setContentsMargins(1, 1, 1, 1);
    FLayout->setSpacing(1);
    setVisible(false);
}

// Deleting a tile widget also takes it out of the layout and ends its click connection, so the
// columns are free for the next Build.
void TFolioCardTiles::Clear()
{
    for (TTile& tile : FTiles) {
        delete tile.PictureTile;
        delete tile.AmountTile;
    }
    FTiles.clear();
}

void TFolioCardTiles::AddPair(int APicture, const TCurrency& AAmount, const QString& APaymentId)
{
    TTile tile;
    tile.Picture = APicture;
    tile.Amount = AAmount;
    tile.PaymentId = APaymentId;
    // Kind 0 and numbers outside the table get the online text, which also keeps the index into
    // CreditCardKinds in range.
    const bool card = APicture > 0 && APicture < CreditCardKindCount;
    tile.PictureTile = new QLabel(card ? QString::fromLatin1(CreditCardKinds[APicture].Text) : tr("Online"), this);
    tile.PictureTile->setFixedSize(ItemWidth, ItemHeight);
    tile.PictureTile->setAlignment(Qt::AlignCenter);
    tile.PictureTile->setFrameShape(QFrame::Box);
    tile.AmountTile = new QPushButton(QLocale().toCurrencyString(AAmount.ToDouble()), this);
    tile.AmountTile->setFixedHeight(ItemHeight);
    tile.AmountTile->setMinimumWidth(ItemWidth);
    tile.AmountTile->setFlat(true);
    tile.AmountTile->setEnabled(tile.Clickable());
    if (tile.Clickable()) {
        QPalette green = tile.AmountTile->palette();
        green.setColor(QPalette::ButtonText, QColor(0, 128, 0));
        tile.AmountTile->setPalette(green);
        // The tile is appended at the end of this method, so the present size is its index: 2 for
        // the third pair. The click carries the index and not a reference, because a later
        // push_back may move the elements.
        const int index = int(FTiles.size());
        connect(tile.AmountTile, &QPushButton::clicked, this, [this, index] { Capture(index); });
    }
    // A pair takes two columns of row 0: with two pairs already in FTiles, the third goes to
    // columns 4 and 5.
    const int column = int(FTiles.size()) * 2;
    FLayout->addWidget(tile.PictureTile, 0, column);
    FLayout->addWidget(tile.AmountTile, 0, column + 1);
    FTiles.push_back(tile);
}

void TFolioCardTiles::Build()
{
    // Hidden first, so that the early returns below leave no strip on the window.
    setVisible(false);
    Clear();
    TFolioXX* controller = FWindow ? FWindow->FolioXX() : nullptr;
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    const int reference = manager.Reservation().Exists ? manager.Reservation().ReferenceNumber : 0;
    const int guest = manager.Reservation().GuestNumber;
    if (reference < 1)
        return;
    // Online payments are read without a card system as well.
    TCreditCardMX* cards = controller->CreditCardOnFolio();
    // Keeps a reader made here alive until Build ends; the controller's own reader is only
    // borrowed.
    std::unique_ptr<TCreditCardMX> reader;
    if (!cards) {
        reader = std::make_unique<TCreditCardMX>();
        cards = reader.get();
    }
    struct TCard {
        int Kind;
        TCurrency Amount;
    };
    std::vector<TCard> authorised;
    QStringList ids;
    int kind = -1;
    TCurrency amount;
    // The call with reference and guest gives the first card, the shorter one in the loop the
    // next, until it returns false. Online ids are read only when there is no card system or no
    // first card.
    if (TCreditCardMX::SystemExists(manager.HotelCustomerNumber())
        && cards->GetAuthorizedCard(kind, amount, reference, guest)) {
        do {
            // An amount of an unknown kind of card shows the last picture.
            if (kind < 0 && amount != TCurrency())
                kind = CreditCardKindCount - 1;
            authorised.push_back({kind, amount});
        } while (cards->GetAuthorizedCard(kind, amount));
    } else {
        cards->GetOnlinePaymentIdList(reference, guest, ids);
    }
    // A card with neither kind nor amount keeps kind -1. If the list holds nothing better and
    // there are no online ids, the strip stays hidden.
    const bool known = std::any_of(authorised.begin(), authorised.end(), [](const TCard& c) { return c.Kind >= 0; });
    if (!known && ids.isEmpty())
        return;
    for (const TCard& card : authorised)
        AddPair(qMax(0, card.Kind), card.Amount, QString());
    // The gateway tells through the controller's payment handler how much of each
    // online payment is still to capture.
    TPaymentData& entry = manager.PaymentDataFolio();
    for (const QString& id : ids) {
        entry.PaymentId = id;
        if (FWindow->OnPayment)
            FWindow->OnPayment(FWindow);
        // An online payment with nothing left to capture gets no tile.
        if (entry.PaymentDataResult && entry.Price() > TCurrency())
            AddPair(0, entry.Price(), id);
        // Cleared after each id, so that one payment's answer is not taken for the next one's.
        entry.Clear();
    }
    if (FTiles.empty())
        return;
    setVisible(true);
    TTileMetrics metrics;
    // Both widgets of a pair count as tiles: three pairs give 6.
    metrics.Tiles = int(FTiles.size()) * 2;
    metrics.Groups = 1;
    metrics.ItemWidth = ItemWidth;
    metrics.ItemHeight = ItemHeight;
    metrics.ItemIndent = 1;
    metrics.IndentHorz = 1;
    metrics.IndentVert = 1;
    setFixedHeight(FWindow->TileControlHeight(metrics) + 1);
}

bool TFolioCardTiles::Capture(int ATile)
{
    TFolioXX* controller = FWindow ? FWindow->FolioXX() : nullptr;
    // The button state guards only the click; a direct call for an authorised card's tile is
    // turned away here.
    if (!controller || ATile < 0 || ATile >= int(FTiles.size()) || !FTiles.at(ATile).Clickable())
        return false;
    TFolioMX& manager = controller->FolioMX();
    // Asked at the moment of capture, since the lock may have changed after the tiles were built.
    if (manager.ReservationLocked()) {
        const QString text = tr("Reservation is locked by another user");
        if (ShowMessage)
            ShowMessage(text);
        else
            QMessageBox::information(this, FWindow->windowTitle(), text);
        return false;
    }
    TTile& tile = FTiles[ATile];
    TPaymentData& entry = manager.PaymentDataFolio();
    entry.Clear();
    entry.FolioNumberSource = manager.FolioId();
    entry.NumberPadOn = true;
    entry.Ware.Text = tr("Online Payment");
    entry.Ware.PaymentType = ptOther;
    entry.Ware.AllowZeroPrice = false;
    entry.Total = tile.Amount;
    entry.Credit = entry.Total;
    entry.PaymentId = tile.PaymentId;
    if (entry.Total <= TCurrency() || entry.PaymentId.isEmpty() || !entry.OnNumberPad)
        return false;
    // The pad takes the payment ware and confirms the amount; the payment is
    // then posted as entered.
    entry.OnNumberPad(&entry);
    // Tested again after the pad, which works on the entry itself and may have changed the amount.
    if (!entry.PaymentDataResult || entry.Price() <= TCurrency())
        return false;
    if (!controller->CreatePaymentXX(false))
        return false;
    // The payment is posted by now, so the handler's answer decides only whether the pair
    // disappears, not the return value.
    if (FWindow->OnOnlinePaymentAuth) {
        bool authorised = false;
        FWindow->OnOnlinePaymentAuth(FWindow, authorised);
        if (authorised) {
            // Hidden but kept in FTiles: erasing the element would shift the indexes the other
            // buttons carry, and deleting the button would destroy it inside its own clicked
            // signal.
            tile.AmountTile->setVisible(false);
            tile.PictureTile->setVisible(false);
        }
    }
    return true;
}

} // namespace vendrix
