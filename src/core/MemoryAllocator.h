#pragma once
// How the C library's allocator keeps freed memory.

namespace vendrix {

// Keeps up to 64 MB of freed memory for the next use instead of handing it back
// to the system at once. Opening a business object copies its table's definition
// and every read builds and drops row sets; by default the allocator gives the
// top of the heap back after each of them and the next one faults it in again,
// which costs more than the reads themselves. Called once at start-up, before
// any thread.
void KeepFreedMemoryForReuse();

} // namespace vendrix
