#pragma once
// Tells an audit file from a configuration file by the record ids at its start.
// The launcher starts the program by it; the command-line tool picks its reader by it.
#include <string>

#include "common/dts_reader.hpp"

namespace mervik {

enum class DtsFileKind { Configuration, Audit };

// Scans record ids: the first audit or configuration record of a well-formed file
// decides; anything irregular before it leaves the default, Configuration.
DtsFileKind classify_dts(DtsReader& r);

// Opens and scans the file; a file that cannot be opened is a Configuration.
DtsFileKind classify_dts_file(const std::string& path);

}  // namespace mervik
