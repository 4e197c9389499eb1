#pragma once
// The unit maker's libraries that misbehave on every receipt but those of the
// connection "good" (fcu_misbehaving_library.cpp), with what the till's refusal
// says of each.

namespace vendrix {

struct TMisbehavingFcuLibrary {
    const char* Name;
    const char* Library;
    const char* Message;
};

inline constexpr TMisbehavingFcuLibrary kMisbehavingFcuLibraries[] = {
    {"a crash", FCU_CRASH_LIBRARY, "ended unexpectedly; the registration is refused"},
    {"a hang", FCU_HANG_LIBRARY, "did not answer within"},
    {"a garbage answer", FCU_GARBAGE_LIBRARY, "gave an answer that cannot be read"},
};

} // namespace vendrix
