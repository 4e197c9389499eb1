#pragma once
// The broadcaster's messages that this process's database server went out of
// reach (a connection to it could not be made) and that it is reached again (the
// next connection made), each told once per change (data: the TDbState that
// found it). SQLite has no server and tells neither.

namespace vendrix {

inline constexpr int bmServerUnreachable = 43;
inline constexpr int bmServerReachable = 44;

} // namespace vendrix
