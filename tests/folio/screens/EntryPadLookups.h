#pragma once
// The entry pad's look-ups on a few wares and nothing else: wares by PLU and by a
// part of their name; no rooms, no cards, no external system.

#include "folio/screens/TransPcsRules.h"

#include <map>

namespace vendrix {

class TEntryPadLookups : public ITransPcsLookups {
public:
    std::map<QString, TTransPcsWare> Plus;
    std::optional<TTransPcsWare> FindPlu(const QString& APlu) override
    {
        const auto it = Plus.find(APlu.toUpper());
        return it == Plus.end() ? std::nullopt : std::optional<TTransPcsWare>(it->second);
    }
    QList<TTransPcsWare> SearchWares(int, const QString&, const QString& AName) override
    {
        QList<TTransPcsWare> found;
        for (const auto& [plu, ware] : Plus)
            if (ware.WareName.contains(AName, Qt::CaseInsensitive))
                found << ware;
        return found;
    }
    QList<TTransferTarget> InhouseRoom(int, int) override { return {}; }
    int RoomId(int, int) override { return 0; }
    int OwnerFolio(int) override { return 0; }
    int GuestRoomNumber(int, int) override { return 0; }
    int ReadRoomKey(int) override { return 0; }
    bool ExternalPms(int) override { return false; }
    bool DepartmentHasTransferWare() override { return false; }
};

} // namespace vendrix
