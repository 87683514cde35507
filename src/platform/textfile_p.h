#pragma once

// Inside the platform layer and its tests only.

namespace platform::detail {

// The call through which writeTextFile flushes the written file, and then its folder, to the
// disk (fsync). A test puts in one that fails, which no real disk does on request.
using SyncCall = int (*)(int fd);

// Installs pCall (nullptr: the system's fsync again) and answers the call it replaces.
SyncCall replaceSyncCall(SyncCall pCall);

} // namespace platform::detail
