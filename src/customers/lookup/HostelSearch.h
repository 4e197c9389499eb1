#pragma once
// The hostel-member search: the criteria of a search among the members the
// channel service keeps (customers/services/ChannelProfiles.h), the rows made of
// the profiles found, and, when none is found and the search allows it, the
// telephone directories with the search's names and numbers.

#include "customers/lookup/DirectoryResult.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

namespace vendrix {

class THostelSearch {
public:
    THostelSearch() = default;
    THostelSearch(TChosenType ASearchType, int ASegment, const QString& AFirstName, const QString& ALastName,
                  const QString& AName, const QString& APostalCode, const QString& ALandline, const QString& AMobile,
                  const QString& AMail, const QString& ACard, const QString& ASwipeCard, TCardType ACardType,
                  int AGroup, bool ACheckEniro, TCardTypeSet ACardTypeSet);

    // hsIsRidIzavud of the login hotel.
    static bool IsEnabled();

    TChosenType SearchType = ctGuest;
    int Segment = -1;
    QString FirstName;
    QString LastName;
    QString Name;
    QString PostalCode;
    QString Landline;
    QString Mobile;
    QString Mail;
    QString Card;
    QString SwipeCard;
    TCardType CardType = ctUnknown;
    int Group = 0;
    // The directories are asked when no member is found.
    bool CheckEniro = false;
    TCardTypeSet CardTypeSet;

    // What a load found: the rows, whether they came from the directories, and
    // whether a directory hit's kind does not fit the search.
    struct TLoad {
        QList<TLookupRow> Rows;
        bool FromDirectories = false;
        bool TypeUndefined = false;
    };
    // The members the channel finds; a failure is reported to the user unless the
    // service found no data, and so is a register that cannot be read at all (no
    // rows then: the result window opens with what it has).
    TLoad LoadHostelItems() const;
};

} // namespace vendrix
