/*
 * Manages the queries of the ware model, with FLogicState choosing between side orders and the
 * discount grid. The accessors build a query on first call and hand out the same one afterwards,
 * so criteria set on it later stay in force. For side orders, Setup4Sideorder binds groups and
 * items to a main ware, RefreshData opens them, FillSideorder adds items and ValidateGroups checks
 * the picks. The main ware's number is kept as a criterion of the group query, from which
 * WareMainPk reads it back.
 */
#include "wares/WareML.h"

#include "data/sets/BasicClient.h"
#include "data/Component.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "schema/TypeNoNameFX.h"
#include "wares/SharedList.h"
#include "wares/WareDiscountGrid.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"
#include "wares/WareXTabFX.h"

namespace vendrix {

namespace {

// TypeNoName list of the side-order groups.
constexpr int kSideorderList = 3;

} // namespace

TWareML::TWareML(TDbState* AState) : TBaseML(AState) {}

// Defined here because the header only forward-declares TWareDiscountGrid, and destroying FGrid
// needs the complete type.
TWareML::~TWareML() = default;

// The name is the only key, so the cast of a found item holds only while each name is used with
// one T. AMake runs only for a new item, after it is registered.
template <typename T>
T* TWareML::Item(const QString& AName, const std::function<void(T&)>& AMake)
{
    if (TExtQuery* existing = GetItemFX(AName))
        return static_cast<T*>(existing);
    T* item = static_cast<T*>(AddFXClass(AName, [](TDbState* AState) { return std::make_unique<T>(AState); }));
    AMake(*item);
    return item;
}

TWareGroupFX* TWareML::Waregroup()
{
    return Item<TWareGroupFX>(QStringLiteral("TWareGroupFX"), [](TWareGroupFX& q) {
        q.SelectOnlyActive();
        q.Properties().SetPayment(wgtware);
        q.Client().Open();
    });
}

TWareFX* TWareML::WareDep()
{
    // Tested before the lookup, so a list that was already built is also withheld once the mode
    // changes.
    if (FLogicState != lsSideorder)
        return nullptr;
    return Item<TWareFX>(QStringLiteral("TWareFX"), [](TWareFX& q) {
        q.SelectSharedActive();
        q.SearchByPaymentTypes(TSetOfPaymentTypes{ptNotDefined});
        q.Client().Open();
    });
}

TTypeNoNameFX* TWareML::Sideorder()
{
    return Item<TTypeNoNameFX>(QStringLiteral("TTypeNoNameFX"), [this](TTypeNoNameFX& q) {
        q.SelectWareXTabRelated();
        q.TableDef()->GetItem(QStringLiteral("Number")).SortNumber = 1;
        TBasicClient& groups = q.Client();
        groups.SortNumberFieldName = QStringLiteral("Number");
        // The model owns the observer, so it outlives this set-up callback and can act on later
        // posts.
        FSideorderObserver = std::make_unique<TqxObserver>();
        FSideorderObserver->OnUpdate = [&groups](TqxObserver*, int AMsg, void*) {
            if (AMsg == reBeforePost && groups.IsNull(QStringLiteral("Type_FK")))
                groups.SetFieldByName(QStringLiteral("Type_FK"), kSideorderList);
        };
        FSideorderObserver->SetSubject(&groups.EventSubject());
        // The database's key of a new group reaches the group's items.
        groups.OnNewKey = [this](qint64 ATempKey, qint64 ANewKey) { WareXTab()->UpdateSideorderFk(ATempKey, ANewKey); };
    });
}

TWareXTabFX* TWareML::WareXTab()
{
    return Item<TWareXTabFX>(QStringLiteral("TWareXTabFX"), [](TWareXTabFX& q) {
        // The group key sorts first so that the items of one group are adjacent; ValidateGroups
        // depends on that.
        q.TableDef()->GetItem(QStringLiteral("FkWareRelation")).SortNumber = 1;
        q.TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 2;
        q.Client().SortNumberFieldName = QStringLiteral("SortNumber");
    });
}

// Reading this builds the group query when there is none yet; a criterion without a value gives 0.
int TWareML::WareMainPk()
{
    const TAttribute& main = Sideorder()->TableDef()->GetItem(QStringLiteral("FkWareMain"));
    return main.HasValue() ? main.FieldValue.toInt() : 0;
}

void TWareML::SetWareMainPk(int AValue)
{
    // The main ware is the groups' criterion, not a field of their rows: the side
    // order shown ends with it.
    TTypeNoNameFX* groups = Sideorder();
    groups->Client().Close();
    groups->Close();
    WareXTab()->Client().Close();
    groups->SetAsInteger(QStringLiteral("FkWareMain"), AValue);
}

bool TWareML::ApplyData()
{
    // The grid exists only after a RefreshData in this mode; until then saving returns false.
    if (FLogicState == lsDiscount)
        return FGrid && FGrid->Apply(FState);
    return TBaseML::ApplyData();
}

TBasicClient* TWareML::GetDetailDataset()
{
    if (FLogicState == lsDiscount)
        return FGrid ? &FGrid->Grid() : nullptr;
    return TBaseML::GetDetailDataset();
}

bool TWareML::RefreshData()
{
    if (FLogicState == lsDiscount) {
        TWareGroupFX* master = Waregroup();
        if (!FGrid)
            FGrid = std::make_unique<TWareDiscountGrid>();
        return FGrid->Refresh(master, FState);
    }
    if (FLogicState != lsSideorder)
        return TBaseML::RefreshData();
    TTypeNoNameFX* groups = Sideorder();
    TWareXTabFX* items = WareXTab();
    // Items close before their groups and open after them, so here they are never open without the
    // groups they refer to.
    items->Client().Close();
    groups->Client().Close();
    groups->CreateSQL();
    items->CreateSQL();
    groups->Client().Open();
    items->Client().Open();
    return true;
}

// Opens nothing itself. Each select is rebuilt before its criteria are set, and the ware is set
// twice because SetWareMainPk puts it on the groups only, while the items carry their own
// FkWareMain.
void TWareML::Setup4Sideorder(int AWareNumber)
{
    FLogicState = lsSideorder;
    TTypeNoNameFX* groups = Sideorder();
    groups->Client().Close();
    groups->Close();
    groups->CreateSQL();
    groups->Properties().SetType_FK(kSideorderList);
    SetWareMainPk(AWareNumber);
    TWareXTabFX* items = WareXTab();
    items->Client().Close();
    items->Close();
    items->Select4Setup();
    items->Properties().SetFkWareMain(AWareNumber);
}

QString TWareML::GetWareCaption(const QString& ATemplate)
{
    TWareFX* wares = WareDep();
    // Outside lsSideorder WareDep returns null, and the caption is then empty.
    return wares ? wares->GetWareCaption(WareMainPk(), ATemplate) : QString();
}

// The insert position is located again for every ware, because the duplicate check and the post
// can move the cursor. Adding wares 5 and 6 before item 9 therefore gives 5, 6, 9. If that item is
// not in the group, the ware is appended.
void TWareML::FillSideorder(QStringList& AWareListOfPk, int ASideorderPk, int AItemPk)
{
    const int main = WareMainPk();
    if (main <= 0 || ASideorderPk <= 0 || AWareListOfPk.isEmpty())
        return;
    TBasicClient& items = WareXTab()->Client();
    const QString key = QStringLiteral("FkWareItem;FkWareMain;FkWareRelation");
    // The loop runs over a copy because posted wares are removed from the caller's list on the
    // way.
    const QStringList wares = AWareListOfPk;
    for (const QString& entry : wares) {
        bool ok = false;
        const int ware = entry.trimmed().toInt(&ok);
        // An entry that is not a whole number is skipped and stays in the caller's list.
        if (!ok)
            continue;
        if (items.Locate(key, {ware, main, ASideorderPk}))
            continue; // already an item of the group
        // New items go before the given item, in the list's order.
        if (AItemPk > 0 && items.Locate(key, {AItemPk, main, ASideorderPk}))
            items.Insert();
        else
            items.Append();
        items.SetFieldByName(QStringLiteral("FkWareItem"), ware);
        items.SetFieldByName(QStringLiteral("FkWareMain"), main);
        items.SetFieldByName(QStringLiteral("FkWareRelation"), ASideorderPk);
        items.Post();
        AWareListOfPk.removeOne(entry);
    }
}

// One pass over the sorted items; open means that the current group is required and has shown no
// checked item so far. With required groups 4 and 7, where only an item of 7 is checked, the name
// of 4 is added when the first item of 7 is reached, and the result is false.
bool TWareML::ValidateGroups()
{
    FRqSideorderCSV.clear();
    TBasicClient& items = WareXTab()->Client();
    // Items that are not open count as valid, with the list of names left empty.
    if (!items.Active())
        return true;
    TBasicClient& groups = Sideorder()->Client();
    const auto append = [this](const QString& AName) {
        FRqSideorderCSV = FRqSideorderCSV.isEmpty() ? AName : QStringLiteral("%1, %2").arg(FRqSideorderCSV, AName);
    };
    const int relationField = items.FieldIndex(QStringLiteral("FkWareRelation"));
    const int checkedField = items.FieldIndex(QStringLiteral("Checked"));
    int current = 0;
    bool open = false;
    QString name;
    for (items.First(); !items.Eof(); items.Next()) {
        const int relation = items.FieldValue(relationField).toInt();
        if (relation != current) {
            if (open)
                append(name);
            current = relation;
            // A relation without a matching group row is treated as not required.
            const bool found = groups.Active() && groups.Locate(QStringLiteral("Type_PK"), {relation});
            name = found ? groups.FieldByName(QStringLiteral("Name")).toString() : QString();
            open = found && groups.FieldByName(QStringLiteral("FK_NoName")).toInt() != 0;
        }
        if (open && items.FieldValue(checkedField).toBool())
            open = false;
    }
    // The last group has no following group to trigger its check, so it is settled here.
    if (open)
        append(name);
    return FRqSideorderCSV.isEmpty();
}

// The answer is stored in the nexus under this name, and the query runs only when no entry is
// found there.
bool TWareML::WareXTabHasPieces()
{
    using TShared = TObjectComponent<bool>;
    const QString name = QStringLiteral("TWareML_WareXTabHasPieces");
    return *GetNexus()
                .FindOrCreate<TShared>(
                    name,
                    [&] {
                        TBaseQuery q;
                        q.SetCommand(q.State()->Dialect().FieldExistSQL());
                        q.CommandParams().Set(QStringLiteral("pTableName"), QStringLiteral("WareXTab"));
                        q.CommandParams().Set(QStringLiteral("pFieldName"), QStringLiteral("Pieces"));
                        q.Open();
                        // A row whose first column is null counts as a missing field, just as an
                        // empty result does.
                        const bool exists = !q.IsEmpty() && !q.IsNull(q.FieldDefs(0).Name);
                        return std::make_unique<TShared>(name, std::make_unique<bool>(exists));
                    })
                .Item;
}

TWareML& TWareML::SharedWare()
{
    return SharedWaresList<TWareML>(QStringLiteral("TWareML_SharedWare"), [](TWareML&) {});
}

} // namespace vendrix
