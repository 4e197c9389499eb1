// The side-order tiles of the grid folio window: after a ware with side orders
// is posted, one tile per side-order ware, grouped by relation, and "OK" that ends
// the choice once every required group has a pick.

#include "folio/screens/FolioBaseForm.h"

#include "data/sets/BasicClient.h"
#include "folio/manager/FolioMX.h"
#include "schema/TypeNoNameFX.h"
#include "wares/WareFX.h"
#include "wares/WareML.h"
#include "wares/WareXTabFX.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Turns the side-order links of a posted ware into groups of tiles, shows them as buttons and
// books the ware of each clicked tile. PopulateSideorder builds the plan with SideorderPlan, keeps
// it in FSideorderGroups and has LayOutSideorderTiles draw it. A tile is tied to its link row only
// by record number, which SideorderTileClick uses to find the row again, so the row order must not
// change while the tiles are shown. SideorderOkClick hides the panel once the controller agrees to
// close the choice.
QColor GroupColour(int AKind, const QColor& ADefault)
{
    switch (AKind) {
    case 0:
        return QColor(192, 220, 192);
    case 1:
        return QColor(255, 0, 255);
    default:
        return ADefault;
    }
}

// A price of the link or the ware as money: two decimals, half away from zero.
TCurrency PriceOf(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, {}).Round(2);
}
} // namespace

QSize TFolioBaseForm::SideorderTileSize(const TFolioGuiMetrics& AMetrics)
{
    const int height = AMetrics.WareButtonWidth < 40 ? 40 : AMetrics.WareButtonHeight;
    return QSize(AMetrics.WareButtonWidth, height);
}

QList<TSideorderGroup> TFolioBaseForm::SideorderPlan(TDataSet& ALinks, TDataSet& AGroups, TDataSet* AWares)
{
    QList<TSideorderGroup> plan;
    if (!ALinks.Active())
        return plan;
    // The loop moves the link cursor, so its position is kept and put back at the end; the cursors
    // of the groups and wares stay where Locate left them.
    const int keep = ALinks.RecNo();
    for (int i = 0; i < ALinks.RecordCount(); ++i) {
        ALinks.SetRecNo(i);
        const int relation = ALinks.FieldByName(QStringLiteral("FkWareRelation")).toInt();
        // Only the last group is compared, so the rows must come sorted by relation: 5, 5, 7 gives
        // two groups, but 5, 7, 5 would give three.
        if (plan.isEmpty() || plan.last().Relation != relation) {
            TSideorderGroup group;
            group.Relation = relation;
            if (AGroups.Active() && AGroups.Locate(QStringLiteral("Type_PK"), {relation})) {
                group.Caption = AGroups.FieldByName(QStringLiteral("Name")).toString();
                group.Kind = AGroups.FieldByName(QStringLiteral("FK_NoName")).toInt();
            }
            plan << group;
        }
        TSideorderTile tile;
        tile.Tag = i;
        tile.WareNumber = ALinks.FieldByName(QStringLiteral("FkWareItem")).toInt();
        tile.Access = AWares && AWares->Active() && AWares->Locate(QStringLiteral("WareNumber"), {tile.WareNumber});
        if (tile.Access) {
            tile.Text = AWares->FieldByName(QStringLiteral("WareName")).toString();
            tile.Price = PriceOf(ALinks.FieldByName(QStringLiteral("Price")));
            // A link price of zero means the ware's own price applies: link 0.00 and ware 1.50
            // show "Price: 1.50". SideorderTileClick repeats this rule when it books, so change
            // both together.
            if (tile.Price == TCurrency())
                tile.Price = PriceOf(AWares->FieldByName(QStringLiteral("Price")));
            // The placeholder is replaced as plain text, so a translation must keep "%0.2f"
            // exactly or the price is not shown.
            tile.PriceText = tr("Price: %0.2f")
                                 .replace(QStringLiteral("%0.2f"), QString::number(tile.Price.ToDouble(), 'f', 2));
        } else {
            // A ware not found in the department still gets a tile, showing its number, with the
            // price left at zero.
            tile.Text = QString::number(tile.WareNumber);
            tile.PriceText = tr("No Access in department");
        }
        plan.last().Tiles << tile;
    }
    if (keep >= 0)
        ALinks.SetRecNo(keep);
    return plan;
}

void TFolioBaseForm::PopulateSideorder()
{
    TFolioCommonForm::PopulateSideorder();
    TFolioMX* manager = Manager();
    if (!manager)
        return;
    manager->SetFolioActionOngoing(faSideorder);
    TWareML& wares = FolioXX()->WareML();
    TileCtrlSideorderTitle->setText(wares.GetWareCaption(tr("Ware %d %s of Waregroup %d %s sideorders")));
    FSideorderGroups = SideorderPlan(wares.WareXTab()->ActiveDataset(), wares.Sideorder()->ActiveDataset(),
                                     wares.WareDep() ? &wares.WareDep()->ActiveDataset() : nullptr);
    LayOutSideorderTiles();
    PanelSideorders->setVisible(true);
    const QSize tile = SideorderTileSize(GuiMetrics());
    TTileMetrics metrics;
    // The extra group and the extra tile stand for the "Action" caption and its OK button, which
    // are not in the plan. Two groups with five tiles in total count as 3 groups and 6 tiles.
    metrics.Groups = int(FSideorderGroups.size()) + 1;
    metrics.Tiles = 1;
    for (const TSideorderGroup& group : FSideorderGroups)
        metrics.Tiles += int(group.Tiles.size());
    metrics.ItemWidth = tile.width();
    metrics.ItemHeight = tile.height();
    metrics.ItemIndent = 4;
    metrics.IndentVert = 4;
    FTileControlHeight = TileControlHeight(metrics);
    ApplyBigWareGridHeight();
}

void TFolioBaseForm::LayOutSideorderTiles()
{
    QLayout* old = TileCtrlSideorderList->layout();
    if (old) {
        // takeAt hands over the item but not its widget, so both are deleted. The old layout must
        // go too, as a widget accepts a new layout only when it has none.
        while (QLayoutItem* item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        delete old;
    }
    for (QObject* child : TileCtrlSideorderList->children())
        if (child->isWidgetType())
            delete child;
    auto* grid = new QGridLayout(TileCtrlSideorderList);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const TFolioGuiMetrics metrics = GuiMetrics();
    const QSize size = SideorderTileSize(metrics);
    // Each column takes the tile width plus the spacing of 4: a window 800 wide with tiles of 80
    // gives 800 / 84 = 9 columns. The minimum of 1 keeps the divisions below valid in a window
    // narrower than one tile.
    const int columns = std::max(1, (width() > 0 ? width() : 800) / (size.width() + 4));
    int row = 0;
    auto addGroup = [&](const QString& ACaption, int AKind) {
        auto* caption = new QLabel(ACaption, TileCtrlSideorderList);
        QFont font = caption->font();
        font.setPointSize(10);
        caption->setFont(font);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, GroupColour(AKind, palette.color(QPalette::WindowText)));
        caption->setPalette(palette);
        grid->addWidget(caption, row++, 0, 1, columns);
    };
    auto addTile = [&](QPushButton* AButton, int AIndex) {
        AButton->setFixedSize(size);
        // Fills row by row from the current row: with 9 columns, index 10 lands one row down in
        // column 1.
        grid->addWidget(AButton, row + AIndex / columns, AIndex % columns);
    };
    for (const TSideorderGroup& group : FSideorderGroups) {
        addGroup(group.Caption, group.Kind);
        int index = 0;
        for (const TSideorderTile& tile : group.Tiles) {
            auto* button = new QPushButton(tile.Text + QLatin1Char('\n') + tile.PriceText, TileCtrlSideorderList);
            button->setObjectName(QStringLiteral("Sideorder%1").arg(tile.Tag));
            button->setProperty("Tag", tile.Tag);
            button->setCheckable(true);
            button->setFont(metrics.WareButtonFont);
            button->setStyleSheet(
                QStringLiteral("QPushButton { color: black; background: qlineargradient(x1:0, y1:0, "
                               "x2:0, y2:1, stop:0 palette(midlight), stop:1 palette(highlight)); }"));
            // A tile without access is drawn but gets no click handler, so it books nothing.
            if (tile.Access) {
                // The number is copied because the handler outlives the loop's reference to the
                // tile.
                const int tag = tile.Tag;
                connect(button, &QPushButton::clicked, this, [this, tag] { SideorderTileClick(tag); });
            }
            addTile(button, index++);
        }
        // Rounds up to whole rows: 10 tiles in 9 columns take 18 / 9 = 2 rows, and a group without
        // tiles takes none.
        row += (index + columns - 1) / columns;
    }
    // Kind 2 has no colour of its own, so this caption keeps the default text colour.
    addGroup(tr("Action"), 2);
    auto* ok = new QPushButton(tr("OK"), TileCtrlSideorderList);
    ok->setObjectName(QStringLiteral("SideorderOk"));
    connect(ok, &QPushButton::clicked, this, [this] { SideorderOkClick(); });
    addTile(ok, 0);
}

void TFolioBaseForm::SideorderTileClick(int ATag)
{
    TFolioMX* manager = Manager();
    if (!manager)
        return;
    // A click toggles a checkable button, so a second click would release it; setting it again
    // keeps a picked tile pressed.
    if (auto* button = TileCtrlSideorderList->findChild<QPushButton*>(QStringLiteral("Sideorder%1").arg(ATag)))
        button->setChecked(true);
    TWareML& wares = FolioXX()->WareML();
    TBasicClient& links = wares.WareXTab()->Client();
    links.SetRecNo(ATag);
    // The row is marked only once, but each click still goes on to create the ware.
    if (!links.FieldByName(QStringLiteral("Checked")).toBool()) {
        links.Edit();
        links.SetFieldByName(QStringLiteral("Checked"), true);
        links.Post();
    }
    const int ware = links.FieldByName(QStringLiteral("FkWareItem")).toInt();
    const int pieces = links.FieldByName(QStringLiteral("Pieces")).toInt();
    TCurrency amount = PriceOf(links.FieldByName(QStringLiteral("Price")));
    // Without a link price the department's price is looked up afresh, not taken from the tile; if
    // the ware is not found there, the amount stays zero.
    if (amount == TCurrency() && wares.WareDep()) {
        TDataSet& department = wares.WareDep()->ActiveDataset();
        if (department.Active() && department.Locate(QStringLiteral("WareNumber"), {ware}))
            amount = PriceOf(department.FieldByName(QStringLiteral("Price")));
    }
    manager->CreateWare(ware, pieces, amount);
    manager->SetFolioActionOngoing(faNone);
}

bool TFolioBaseForm::SideorderOkClick()
{
    TFolioXX* controller = FolioXX();
    // When the controller refuses to close, nothing changes and the tiles stay up for further
    // picks.
    if (!controller || !controller->CloseSideOrder())
        return false;
    FTileControlHeight = 0;
    PanelSideorders->setVisible(false);
    ApplyBigWareGridHeight();
    return true;
}

} // namespace vendrix
