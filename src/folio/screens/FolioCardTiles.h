#pragma once
// The classic folio window's card tiles: the authorised cards and the online
// payments of the loaded reservation guest, each as a pair of a picture tile and
// an amount tile. An online payment's amount tile captures the payment; the
// capture takes the amount the tile was built with (never its shown text, which
// is formatted for the locale) and tells the online gateway only after the
// payment was posted.

#include "core/Currency.h"

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace vendrix {

class TMDIfolio;

class TFolioCardTiles : public QFrame {
    Q_OBJECT
public:
    explicit TFolioCardTiles(TMDIfolio* AWindow, QWidget* AParent);

    // The tile measures.
    static constexpr int ItemHeight = 22;
    static constexpr int ItemWidth = 45;

    struct TTile {
        int Picture = 0; // the card kind; 0 for an online payment
        TCurrency Amount;
        QString PaymentId; // empty for an authorised card
        QLabel* PictureTile = nullptr;
        QPushButton* AmountTile = nullptr;
        bool Clickable() const { return !PaymentId.isEmpty(); }
    };

    // Builds the tiles for the bound controller's reservation guest; hidden when
    // there is none to show.
    void Build();
    const std::vector<TTile>& Tiles() const { return FTiles; }
    // Captures the online payment of the tile: entered through the payment
    // entry's number pad and posted; the gateway is told only of a posted
    // payment. True when it was posted.
    bool Capture(int ATile);

    std::function<void(const QString& AText)> ShowMessage;

private:
    void Clear();
    void AddPair(int APicture, const TCurrency& AAmount, const QString& APaymentId);

    TMDIfolio* FWindow;
    QGridLayout* FLayout;
    std::vector<TTile> FTiles;
};

} // namespace vendrix
