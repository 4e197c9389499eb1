// A card swiped while the reservation search window is open: a Roger key card
// opens the reservation that holds it, one held by nobody opens nothing and says
// so, and nothing is read while another window is active.

#include "core/Dialog.h"
#include "data/framework/RoomInterfaces.h"
#include "search/SearchCriteriaCardRead.h"
#include "wares/CardTemplates.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

const QString kHeld = QStringLiteral(";R4571234567890123=2812?");
const QString kLoose = QStringLiteral(";R4579999999999999=2812?");
const QString kBonus = QStringLiteral(";B100200300?");

// A Roger card is one whose second character is R.
class TRogerTemplates : public ICardTemplates {
public:
    TCardTypeSet SuggestCardType(const QString& ACard, int) override
    {
        return ACard.size() > 1 && ACard.at(1) == QLatin1Char('R') ? TCardTypeSet{ctRoger} : TCardTypeSet{ctBonus};
    }
    int SuggestPK_CardTemplate(const QString&, int, TCardType) override { return 0; }
    int GetTemplate(const QString&, int, TCardType, bool, TCardTypeSet& AKinds, QHash<QString, QString>& ATags) override
    {
        AKinds = {};
        ATags.clear();
        return 0;
    }
};

// The card manager: one card held by reservation 1234/2.
class THeldCards : public TNoRoomInterfaces {
public:
    bool RogerCardAssigned(const QString& ACardCode, int& AReferenceNumber, int& AGuestNumber,
                           QString& ACardKey) override
    {
        if (ACardCode != kHeld)
            return false;
        AReferenceNumber = 1234;
        AGuestNumber = 2;
        ACardKey = QStringLiteral("K1");
        return true;
    }
};

class TKeepingPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return mrOk;
    }
    QStringList Messages;
};

} // namespace

TEST(SearchCriteriaBaseCardRead, ARogerCardOpensOnlyTheReservationHoldingItAndOnlyInTheActiveWindow)
{
    const TServiceInstall<TCardTemplates, ICardTemplates> templates(std::make_shared<TRogerTemplates>());
    THeldCards cards;
    SetRoomInterfaces(&cards);
    TKeepingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    using R = TSearchCriteriaCardRead;
    const struct {
        const char* Name;
        QString Card;
        bool Active;
        R::TOutcome Outcome;
        bool Stop;
        QString Opened;
        QStringList Messages;
    } cases[] = {
        {"a held card", kHeld, true, R::crOpened, true, "1234/2", {}},
        {"a card nobody holds", kLoose, true, R::crNotAssigned, true, "", {"Key not assigned to any reservation"}},
        {"another kind of card", kBonus, true, R::crNotRoger, true, "", {}},
        {"a held card, another window active", kHeld, false, R::crNone, false, "", {}},
    };
    for (const auto& c : cases) {
        prompter.Messages.clear();
        QStringList opened;
        QList<bool> cursor;
        R read;
        read.IsActiveWindow = [&c] { return c.Active; };
        read.SetWaitCursor = [&cursor](bool AWait) { cursor << AWait; };
        read.OpenReservation = [&opened](int AReference, int AGuest) {
            opened << QStringLiteral("%1/%2").arg(AReference).arg(AGuest);
        };
        bool stop = false;
        read.NotifyHandler(ntCardReadStart, nullptr, stop);
        QString card = c.Card;
        read.NotifyHandler(ntCardReadDone, &card, stop);
        EXPECT_EQ(read.LastOutcome(), c.Outcome) << c.Name;
        EXPECT_EQ(stop, c.Stop) << c.Name;
        EXPECT_EQ(opened, c.Opened.isEmpty() ? QStringList() : QStringList{c.Opened}) << c.Name;
        EXPECT_EQ(prompter.Messages, c.Messages) << c.Name;
        EXPECT_EQ(cursor, (QList<bool>{true, false})) << c.Name;
    }
    TDialog::SetPrompter(nullptr);
    SetRoomInterfaces(nullptr);
}

} // namespace vendrix
