#pragma once
// A medium without permissions (a FAT stick through FUSE): fchmod() and chmod() fail
// with a chosen errno, as such a medium answers them. Linked into a test program it
// stands in for the C library's calls in that process; preloaded
// (MERVIK_REFUSE_CHMOD=errno) it does the same in a program the test starts.

extern "C" {
// From now on every chmod and fchmod fails with `error`; 0 lets them through again.
void mervik_refuse_chmod(int error);
}
