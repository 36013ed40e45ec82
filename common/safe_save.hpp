#pragma once
// Saving a user's file so that a failure never costs the file that was there. Every
// writer of a user's file goes through save_file: the configuration save, the
// command-line tool's outputs and the workbook export.
//
// The content goes to a hidden temporary file in the target's folder, is synced to
// the medium and only then renamed over the target (and the folder synced). A link
// is followed and the file it names is replaced; the old file's permissions are kept
// where the medium has them. A target that is not a regular file, that may not be
// written, or that is one of the files being read is refused before anything is
// written. On every failure, and on SIGINT, SIGTERM or SIGHUP during the save, the
// temporary file is removed. SIGXFSZ is ignored during the save, so a file-size
// limit is an ordinary write error.
#include <sys/types.h>

#include <functional>
#include <span>
#include <string>

namespace mervik {

// A file as the system knows it, whatever name, link or hard link leads to it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of an open file; false when it cannot be told.
bool identity_of(int fd, FileIdentity& identity);

enum class SaveOutcome {
  Saved,
  NotRegularFile,  // the target is a folder, device, pipe or socket: nothing was written
  ReadOnly,        // the target may not be written: nothing was written
  TargetIsInput,   // the target is one of the files being read: nothing was written
  CannotCreate,    // the temporary file could not be made beside the target (see error)
  WriteFailed,     // writing, syncing or putting the file in place failed (see error)
};

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Saved;
  int error = 0;  // the errno of CannotCreate and WriteFailed; never 0 for them
  bool ok() const { return outcome == SaveOutcome::Saved; }
};

// Writes the content to the descriptor it is given; returns 0, or the errno of the
// failure (a short write without one is ENOSPC).
using ContentWriter = std::function<int(int fd)>;

// Saves `path` with the content `write` produces; `inputs` are the files the content
// is read from, which are never replaced.
SaveResult save_file(const std::string& path, const ContentWriter& write, std::span<const FileIdentity> inputs = {});

}  // namespace mervik
