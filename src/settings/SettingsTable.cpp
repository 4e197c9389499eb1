/*
 * Turns the generated SettingData array into records that can be looked up by ordinal or by name.
 * The first lookup through Table checks the array, fills the records and the name index and keeps
 * them for the rest of the run. The page, per-hotel and masking functions reach an entry through
 * Record; Name and Check read the generated array without building the table.
 */
#include "settings/SettingList.h"
#include "settings/SettingsTable.h"

#include "core/OrvantaException.h"

#include <QHash>
#include <vector>

namespace vendrix {

namespace {

// Indexed by TTabPageName, so the order must follow that enumeration; the array size catches a
// surplus name, not a missing or swapped one. The text may differ from the member, as "Course" for
// tpnEvents.
const char* const kPageNames[TabPageCount] = {"Allotment",
                                              "Arrangement",
                                              "Automization",
                                              "Bill",
                                              "Bonus Points",
                                              "Booking",
                                              "Vendrix",
                                              "Channel",
                                              "Check In",
                                              "Cleaning",
                                              "Commissions",
                                              "Customer File",
                                              "Course",
                                              "DatabaseClean",
                                              "Distributor",
                                              "Rozude",
                                              "Economy",
                                              "EMail",
                                              "Email server",
                                              "File Locations",
                                              "GDPR",
                                              "Halls",
                                              "Hall Scheduler",
                                              "Header Names",
                                              "InterFace",
                                              "Key Systems",
                                              "Letters",
                                              "Licences",
                                              "Maintenance",
                                              "Misc",
                                              "Vesk",
                                              "Name & Address",
                                              "Name List",
                                              "Night Audit",
                                              "Online",
                                              "Orderbo. & Budget",
                                              "Owner",
                                              "Pictures",
                                              "Packets",
                                              "Plans",
                                              "Products",
                                              "Rates",
                                              "Report & List Design",
                                              "Reservation Status",
                                              "Room Assignment",
                                              "Room Booking",
                                              "SMS",
                                              "Statistic",
                                              "Stock",
                                              "Table booking",
                                              "Terminal",
                                              "ToDo Rules",
                                              "ToDo Setup",
                                              "NotShown"};

// Indexed by TSettingKind, under the same rule.
const char* const kKindNames[SettingKindCount] = {"Unknown", "String", "Boolean",  "Integer",        "Time",
                                                  "Color",   "Float",  "DateTime", "DateTimeYYYMMDD"};

// An ordinal outside the table comes back as its number, so Check can still name a bad entry in
// its message.
QString EntryName(int AOrdinal)
{
    if (AOrdinal < 0 || AOrdinal >= SettingCount)
        return QString::number(AOrdinal);
    return QString::fromLatin1(SettingData[AOrdinal].Name);
}

struct TTable {
    std::vector<TSettingRecord> Records;
    QHash<QString, TSetting> ByName; // lower-case enumeration name

    TTable()
    {
        // Has to come first: the loop stores records by position but takes SettingType from the
        // entry, so in a table out of order ByName would lead to another setting's record.
        TSettingsTable::Check(SettingData, SettingCount);
        Records.resize(SettingCount);
        for (int i = 0; i < SettingCount; ++i) {
            const TSettingData& d = SettingData[i];
            TSettingRecord& r = Records[static_cast<size_t>(i)];
            r.Tab = d.Tab;
            // Without a key of its own, a setting uses its name after the first two characters:
            // "hsArrDisabling" would give "ArrDisabling".
            r.SearchKey = d.SearchKey ? QString::fromUtf8(d.SearchKey) : QString::fromLatin1(d.Name).mid(2);
            r.Default = QString::fromUtf8(d.Default);
            r.SettingType = static_cast<TSetting>(d.SettingType);
            r.Kind = d.Kind;
            // Each flag is one bit and several may be set: 18 is 16 + 2 and gives SetUpRight and
            // Secret.
            r.PH = d.Flags & sfPerHotel;
            r.Secret = d.Flags & sfSecret;
            r.Port = d.Flags & sfPort;
            r.Unused = d.Flags & sfUnused;
            r.SetUpRight = d.Flags & sfSetUpRight;
            // FromName lowers its argument too; both sides have to be folded the same way.
            ByName.insert(QString::fromLatin1(d.Name).toLower(), r.SettingType);
        }
        // Interface defaults that depend on the machine.
        const QString programFiles = TSettingsTable::ProgramFilesFolder();
        // Set after the loop, which would otherwise overwrite them. With the folder "/opt" the
        // first reads "/opt/FirstSpot/DataSource".
        Records[hsInterface_ISP_DB_LocalFolder].Default = programFiles + QStringLiteral("/FirstSpot/DataSource");
        Records[hsInterface_ISP_DB_PWD_EncryptorPath].Default = programFiles + QStringLiteral("/FirstSpot/Dispatcher");
    }
};

const TTable& Table()
{
    // Built once, even when several threads call at the same time. If Check throws, the table
    // stays unbuilt and the next call tries again.
    static const TTable table;
    return table;
}

} // namespace

namespace TSettingsTable {

void Check(const TSettingData* AData, int ACount)
{
    // If position 5 holds SettingType 7, the message names member 7 and then member 5, both taken
    // from SettingData even when AData is another array.
    for (int i = 0; i < ACount; ++i)
        if (AData[i].SettingType != i)
            throw Exception(QStringLiteral("HotelSetupKL (%1) <> HotelSetupTL (%2)")
                                .arg(EntryName(AData[i].SettingType), EntryName(i)));
}

const TSettingRecord& Record(TSetting ASetting)
{
    const TTable& t = Table();
    // Stops a value cast from an integer before it indexes past the vector. The reference returned
    // stays valid for the rest of the run.
    if (ASetting < 0 || ASetting >= SettingCount)
        throw EOrvantaException(QStringLiteral("TSettingsTable"), QStringLiteral("Record"),
                                QStringLiteral("No setting has the ordinal %1").arg(int(ASetting)));
    return t.Records[static_cast<size_t>(ASetting)];
}

QString Name(TSetting ASetting)
{
    return EntryName(ASetting);
}

std::optional<TSetting> FromName(const QString& AName)
{
    const TTable& t = Table();
    const auto it = t.ByName.constFind(AName.toLower());
    if (it == t.ByName.constEnd())
        return std::nullopt;
    return *it;
}

TTabPageName PageOfSearchKey(const QString& ASearchKey)
{
    const auto setting = FromName(QStringLiteral("hs") + ASearchKey);
    return setting ? Record(*setting).Tab : tpnNotShown;
}

bool PerHotelOfSearchKey(const QString& ASearchKey)
{
    const auto setting = FromName(QStringLiteral("hs") + ASearchKey);
    return setting && Record(*setting).PH;
}

QString PageDisplayName(TTabPageName APage)
{
    // APage has to be a member of the enumeration, as it indexes the array directly.
    return QString::fromUtf8(kPageNames[APage]);
}

QString KindDisplayName(TSettingKind AKind)
{
    return QString::fromLatin1(kKindNames[AKind]);
}

QString MaskedValue(TSetting ASetting, const QString& AValue)
{
    // An empty secret stays empty, so a screen can show that nothing is set.
    if (AValue.isEmpty() || !Record(ASetting).Secret)
        return AValue;
    return MaskText;
}

QString ProgramFilesFolder()
{
    return QStringLiteral("/opt");
}

} // namespace TSettingsTable

} // namespace vendrix
