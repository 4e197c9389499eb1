#include "folio/screens/FolioSwipeCards.h"

#include "core/ServicePoint.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The key-card area's reader of the cards linked to the owners; without it an
// owner has no cards.
TServicePoint<TSwipeCardXX::TCardReader> cardReader("folio/screens: swipe card reader", "devices",
                                                    [](const TSwipeCardXX&) { return QStringList(); });

} // namespace

TSwipeCardXX::TSwipeCardXX(TSwipeCardMember AMember) : FMember(AMember) {}

bool TSwipeCardXX::SupportedFolio(TFolioType AFolioType)
{
    return AFolioType == ftInvoice || AFolioType == ftRoom || AFolioType == ftHall;
}

std::unique_ptr<TSwipeCardXX> TSwipeCardXX::ForFolio(TFolioType AFolioType, int AFolioNumber, int AReferenceNumber,
                                                     int AGuestNumber, int AHotelCustomerNumber)
{
    if (!SupportedFolio(AFolioType))
        return nullptr;
    if (AFolioType == ftInvoice) {
        auto controller = std::make_unique<TSwipeCardXX>(scmFolio);
        if (AFolioNumber > 0)
            controller->AddKey({AFolioNumber, -1, AHotelCustomerNumber});
        return controller;
    }
    auto controller = std::make_unique<TSwipeCardXX>(scmReservation);
    if (AReferenceNumber > 0)
        controller->AddKey({AReferenceNumber, AGuestNumber, AHotelCustomerNumber});
    return controller;
}

QString TSwipeCardXX::ManagerClassName() const
{
    return FMember == scmFolio ? QStringLiteral("TSwipeCardFolioMX") : QStringLiteral("TSwipeCardReservationMX");
}

void TSwipeCardXX::ReloadData()
{
    FCards = HasKeys() ? cardReader.Get()(*this) : QStringList();
}

void TSwipeCardXX::InstallCardReader(TCardReader AReader)
{
    cardReader.Install(std::move(AReader));
}

TSwipeCardManagerForm::TSwipeCardManagerForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("SwipeCardManagerForm"));
    setWindowTitle(tr("Swipe Card(s)"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Cards of the folio's owner:"), this));
    lvCards = new QListWidget(this);
    lvCards->setObjectName(QStringLiteral("lvCards"));
    layout->addWidget(lvCards, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(320, 240);
}

void TSwipeCardManagerForm::Bind(TSwipeCardXX* AController)
{
    FController = AController;
    lvCards->clear();
    if (AController)
        lvCards->addItems(AController->Cards());
}

} // namespace vendrix
