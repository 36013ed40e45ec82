#pragma once
// Reads an EVA-DTS configuration file into a SettingsRecord, asking the user about
// every problem through a Prompter; only the user's No or Cancel ends a load early.
#include "common/dts_reader.hpp"
#include "common/prompter.hpp"
#include "configurator/dts/load_context.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik {

// Open (reset: the record is first made empty), Merge (no reset: the file is laid
// over the record) or, with fd < 0, no file: only the reset and the normalisation.
// True when the load completed; false when the user ended it or a read failed
// (`read_error` gets its errno, else 0; nothing is asked after it). On false the
// record holds what was read before the stop and the caller discards it.
bool load_configuration_file(int fd, Prompter& prompter, SettingsRecord& record, bool reset,
                             int* read_error = nullptr);

// The same from a reader (memory or file); reader == nullptr is the no-file case.
bool load_configuration(DtsReader* reader, Prompter& prompter, SettingsRecord& record, bool reset);

// Merge: lays a file over the document. The working copy starts as the document with
// its layout moved aside, so the reader rebuilds the layout from the document's and
// the sections the file names; a document whose layout was set keeps it set. On
// false `working` is to be discarded and the document is unchanged.
bool merge_configuration(DtsReader& reader, Prompter& prompter, const SettingsRecord& document,
                         SettingsRecord& working);

// Reads MC502 and hands the line to the record's parser; false when the user ended
// the load.
bool dispatch_mc5_record(config::LoadContext& ctx);

}  // namespace mervik
