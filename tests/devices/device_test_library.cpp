// A shared library with the entries of the small outside libraries, loaded by
// the library driver in the tests: an external PMS that knows room 101 and
// reservation 4711, a key card reader that reads room 214, and a not-posted
// viewer, and a key encoder with the plain key entry. It keeps the last posting
// and the last key for the test to read. It also plays a card system that is not
// terminal based for the card calls of a reservation guest: a card added answers
// the code the test set (1 unless set), a check-in and a card check answer what
// the test set (true unless set), and the last card call is kept for the test.

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

struct TGuest {
    const char* Number;
    bool IsRefNo;
    const char* Name;
    std::int32_t GuestNumber;
};

const TGuest kGuests[] = {{"101", false, "Hansen, Ida", 5501}, {"4711", true, "Berg, Ola", 5502}};

struct TPost {
    char Number[32] = {};
    std::int64_t Amount = 0;
    std::int32_t GuestNumber = 0;
    std::int32_t Folio = 0;
    int Count = 0;
} lastPost;

int views = 0;

struct TKey {
    char Room[32] = {};
    std::int32_t Persons = 0;
    double Expires = 0;
    int Count = 0;
} lastKey;

struct TCardCall {
    char Entry[32] = {};
    char Ref[64] = {};
    char Card[64] = {};
    char Year[8] = {};
    char Month[8] = {};
    std::int64_t Amount = 0;
    std::uintptr_t Handle = 0;
    int Count = 0;
} lastCard;

std::int32_t addCardCode = 1;
bool cardAnswer = true;

// A length-prefixed 8-bit string into a zero-terminated buffer of ASize bytes.
void TakeShortString(char* ATarget, std::size_t ASize, const unsigned char* AText)
{
    const std::size_t length = AText[0] < ASize - 1 ? AText[0] : ASize - 1;
    std::memcpy(ATarget, AText + 1, length);
    ATarget[length] = 0;
}

void KeepCardCall(const char* AEntry, std::uintptr_t AHandle, const unsigned char* ARef)
{
    lastCard = TCardCall();
    std::strncpy(lastCard.Entry, AEntry, sizeof(lastCard.Entry) - 1);
    lastCard.Handle = AHandle;
    TakeShortString(lastCard.Ref, sizeof(lastCard.Ref), ARef);
}

const TGuest* Find(const char* ANumber, bool AIsRefNo)
{
    for (const TGuest& guest : kGuests)
        if (guest.IsRefNo == AIsRefNo && std::strcmp(guest.Number, ANumber) == 0)
            return &guest;
    return nullptr;
}

void PutShortString(unsigned char* ABuffer, const char* AText)
{
    const std::size_t length = std::strlen(AText);
    ABuffer[0] = static_cast<unsigned char>(length);
    std::memcpy(ABuffer + 1, AText, length);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool ExtPMSConnectionExists(std::uintptr_t, std::uint8_t* ARefNoSupported,
                                                                   unsigned char* AName, std::int32_t,
                                                                   std::int32_t AHotel)
{
    *ARefNoSupported = 1;
    PutShortString(AName, "Library PMS");
    return AHotel == 1;
}

__attribute__((visibility("default"))) bool ExtPMS_GetGuest(std::uintptr_t, const char* ANumber, std::int64_t,
                                                            std::int32_t* AErrorCode, unsigned char* AGuestName,
                                                            std::int32_t, std::int32_t* AGuestNumber, std::int32_t,
                                                            std::int32_t, std::int32_t, bool AIsRefNo, std::int32_t)
{
    const TGuest* guest = Find(ANumber, AIsRefNo);
    *AErrorCode = guest ? 0 : 1;
    if (!guest)
        return false;
    PutShortString(AGuestName, guest->Name);
    *AGuestNumber = guest->GuestNumber;
    return true;
}

__attribute__((visibility("default"))) bool ExtPMS_Post(std::uintptr_t, const char* ANumber, std::int64_t AAmount,
                                                        std::int32_t* AErrorCode, unsigned char*,
                                                        std::int32_t AGuestNumber, std::int32_t AFolio, std::int32_t,
                                                        std::int32_t, std::int32_t, bool AIsRefNo, std::int32_t)
{
    if (!Find(ANumber, AIsRefNo)) {
        *AErrorCode = 1;
        return false;
    }
    *AErrorCode = 0;
    std::strncpy(lastPost.Number, ANumber, sizeof(lastPost.Number) - 1);
    lastPost.Amount = AAmount;
    lastPost.GuestNumber = AGuestNumber;
    lastPost.Folio = AFolio;
    ++lastPost.Count;
    return true;
}

__attribute__((visibility("default"))) std::int32_t ReadRoomKey(std::uintptr_t, std::int32_t)
{
    return 214;
}

__attribute__((visibility("default"))) bool ViewNotPosted(std::uintptr_t)
{
    ++views;
    return true;
}

// For the test: the last posting and how many there were.
__attribute__((visibility("default"))) int TestLibraryLastPost(char* ANumber, std::int64_t* AAmount,
                                                               std::int32_t* AGuestNumber, std::int32_t* AFolio)
{
    std::strcpy(ANumber, lastPost.Number);
    *AAmount = lastPost.Amount;
    *AGuestNumber = lastPost.GuestNumber;
    *AFolio = lastPost.Folio;
    return lastPost.Count;
}

__attribute__((visibility("default"))) int TestLibraryViews()
{
    return views;
}

__attribute__((visibility("default"))) bool MakeKeyRN(std::uintptr_t, std::int32_t, std::int32_t, const char* ARoom,
                                                      const char*, const char*, double, double AExpires, std::int32_t,
                                                      std::int32_t APersons, std::int32_t, std::int32_t, std::int32_t)
{
    std::strncpy(lastKey.Room, ARoom, sizeof(lastKey.Room) - 1);
    lastKey.Persons = APersons;
    lastKey.Expires = AExpires;
    ++lastKey.Count;
    return true;
}

// For the test: the last key and how many were made.
__attribute__((visibility("default"))) int TestLibraryLastKey(char* ARoom, std::int32_t* APersons, double* AExpires)
{
    std::strcpy(ARoom, lastKey.Room);
    *APersons = lastKey.Persons;
    *AExpires = lastKey.Expires;
    return lastKey.Count;
}

// The card system: present, not terminal based.
__attribute__((visibility("default"))) bool CreditCardSystemPresent(std::uintptr_t, std::uint8_t* ATerminalBased,
                                                                    std::uint8_t* AConnected, std::int32_t*,
                                                                    std::int32_t, std::int32_t)
{
    *ATerminalBased = 0;
    *AConnected = 0;
    return true;
}

__attribute__((visibility("default"))) std::int32_t
AddXternalCardData(std::uintptr_t AHandle, const unsigned char* ARef, const unsigned char* ACard,
                   const unsigned char* AYear, const unsigned char* AMonth, std::int32_t, std::int32_t)
{
    const int count = lastCard.Count;
    KeepCardCall("AddXternalCardData", AHandle, ARef);
    TakeShortString(lastCard.Card, sizeof(lastCard.Card), ACard);
    TakeShortString(lastCard.Year, sizeof(lastCard.Year), AYear);
    TakeShortString(lastCard.Month, sizeof(lastCard.Month), AMonth);
    lastCard.Count = count + 1;
    return addCardCode;
}

__attribute__((visibility("default"))) bool CheckInCard(std::uintptr_t AHandle, const unsigned char* ARef,
                                                        const unsigned char*, std::int64_t AAmount, std::int32_t,
                                                        std::int32_t, std::uintptr_t)
{
    const int count = lastCard.Count;
    KeepCardCall("CheckInCard", AHandle, ARef);
    lastCard.Amount = AAmount;
    lastCard.Count = count + 1;
    return cardAnswer;
}

__attribute__((visibility("default"))) bool ValidateCard(std::uintptr_t AHandle, const unsigned char* ARef,
                                                         const unsigned char*, std::int32_t, std::int32_t, std::int32_t,
                                                         std::uintptr_t)
{
    const int count = lastCard.Count;
    KeepCardCall("ValidateCard", AHandle, ARef);
    lastCard.Count = count + 1;
    return cardAnswer;
}

// For the test: the answers of the card calls.
__attribute__((visibility("default"))) void TestLibrarySetCardAnswers(std::int32_t AAddCardCode, bool AAnswer)
{
    addCardCode = AAddCardCode;
    cardAnswer = AAnswer;
}

// For the test: the last card call ("entry ref card year month") and how many there were.
__attribute__((visibility("default"))) int TestLibraryLastCardCall(char* AText, std::int64_t* AAmount,
                                                                   std::uintptr_t* AHandle)
{
    std::strcpy(AText, lastCard.Entry);
    for (const char* part : {lastCard.Ref, lastCard.Card, lastCard.Year, lastCard.Month}) {
        std::strcat(AText, " ");
        std::strcat(AText, part);
    }
    *AAmount = lastCard.Amount;
    *AHandle = lastCard.Handle;
    return lastCard.Count;
}
}
