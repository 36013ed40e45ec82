#pragma once
// A medium that fails while it is read: read() as the programs call it, with reads of
// one chosen file cut into short pieces and the n-th of them failing with EIO, as a
// failing USB stick does. Linked into a test program it stands in for the C library's
// read() in that process; as a preloaded library (MERVIK_FAIL_READ_FILE,
// MERVIK_FAIL_READ_AT, MERVIK_FAIL_READ_CHUNK) it does the same in a program the test
// starts.
#include <cstddef>

extern "C" {
// From now on, reads of the file `path` (whatever name leads to it) return at most
// `chunk` bytes, and the `fail_at`-th read fails with EIO (1 = the first read).
// A null path turns the failure off.
void mervik_fail_reads(const char* path, int fail_at, size_t chunk);
// The reads of the chosen file so far.
int mervik_reads_of_failing_file();
}
