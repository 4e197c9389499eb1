#pragma once
// Copying profile values of the card's customer to linked customers: the choice
// of values and of the types to copy down to (TCopyProfileXX, behind the dialog
// "Copy profile"), the texts handed to the procedure CopyCustomerProfile, the run
// itself and the messages that report it.

#include "types/ChosenType.h"

#include <QString>
#include <array>

namespace vendrix {

class TDbState;

class TCopyProfileXX {
public:
    // The values by their position in the profile text (1..18); 10 is the notes.
    enum TProfileValue : int {
        pvAllotments = 1,
        pvProducts,
        pvNextProducts,
        pvPaymentTerm,
        pvProvision,
        pvMarketSegment,
        pvPOS,
        pvPurposeCode,
        pvGuestType,
        pvNotes,
        pvIATANumber,
        pvCategories,
        pvDebitorNumber,
        pvEmail,
        pvCompanyNumber,
        pvAttachment,
        pvFlags,
        pvSplitBill
    };
    static constexpr int kValueCount = 18;
    enum TNotesChoice : int { ncNone = 0, ncAppend = 1, ncReplace = 2 };
    // The types of the group " Copy profile to ", in the order of TChosenType.
    static constexpr int kTargetTypes = 6;
    struct TCopyTo {
        bool Checked = false;
        bool Enabled = true;
    };

    TCopyProfileXX();

    // True hides the group " Copy profile to ".
    bool Uplink = true;
    // A sales channel copies neither allotments, products, terms, provisions nor the split bill.
    void SetCustomerTypeFrom(TChosenType AType);
    // Presets the group " Copy profile to " for the target's type.
    void SetCustomerTypeTo(TChosenType AType);
    TChosenType CustomerTypeFrom() const { return FFrom; }
    TChosenType CustomerTypeTo() const { return FTo; }

    bool Value(int APosition) const;
    void SetValue(int APosition, bool AValue);
    bool Enabled(int APosition) const;
    // "Categories" is hidden.
    static bool Shown(int APosition) { return APosition != pvCategories; }
    int Notes() const { return FNotes; }
    // "append" and "replace" exclude each other.
    void SetAppend(bool AValue);
    void SetReplace(bool AValue);
    const TCopyTo& CopyTo(TChosenType AType) const { return FCopyTo.at(AType - ctGuest); }
    void SetCopyTo(TChosenType AType, bool AValue);

    void SelectAll();
    void ClearAll();
    // OK: empty when something is chosen, else the refusal (the dialog stays open).
    QString Accept() const;
    // One character per value: "1" chosen, "0" not; the notes "0", "1" or "2".
    QString ProfileText() const;
    // The copy-down mask: "111111" for all links, else "1" at the target's type.
    static QString TargetTypeMask(bool AAll, TChosenType ATarget);

    static QString NothingChosenText();

private:
    TChosenType FFrom = ctNotDefined;
    TChosenType FTo = ctNotDefined;
    std::array<bool, kValueCount + 1> FValues{};
    std::array<bool, kValueCount + 1> FDisabled{};
    int FNotes = ncNone;
    std::array<TCopyTo, kTargetTypes> FCopyTo{};
};

// What one run of CopyCustomerProfile reports.
struct TProfileCopyCount {
    int Locks = 0;
    int Links = 0;
};

namespace TCardProfileCopy {
// Runs CopyCustomerProfile once on AState for the target. AHotelNumber: the
// card's chosen hotel (0, or -1 for every hotel).
TProfileCopyCount CopyProfileToLink(TDbState* AState, int ATarget, int ASource, const QString& ATargetTypes,
                                    const QString& AProfile, TChosenType ATargetType, int AHotelNumber,
                                    const QString& AUserName, const QString& AFullName);
// The message after "Profile All" over ARows links of which ALocks were held.
QString ProfileAllMessage(int ARows, int ALocks);
// The message after "Profile" with the procedure's counts.
QString ProfileOneMessage(const TProfileCopyCount& ACount);
// "You cannot multi-profile these links\r\nNot all of them are DownLinks".
QString NotAllDownlinksText();
} // namespace TCardProfileCopy

} // namespace vendrix
