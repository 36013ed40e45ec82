#pragma once
// The readers' questions are kept and written a file at a time: over a fleet of files a
// write per question made the writing most of the run. They are written at the end of
// each file, before any other line of the tool, and at exit.
#include <cstdio>
#include <string>

namespace mervik::cli {

// The kept lines for `stream` (those for another stream are written first).
std::string& question_lines(std::FILE* stream);

// Writes the kept lines in one piece and flushes their stream.
void flush_questions();

// The errno of the first write of questions that failed, or 0.
int question_write_error();

}  // namespace mervik::cli
