#pragma once
// The state of one configuration load that every record parser shares: the byte
// input, the prompter, the target record and the switches of the load.
#include <cstdint>
#include <string_view>

#include "common/dts_reader.hpp"
#include "common/element_readers.hpp"
#include "common/prompter.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik::config {

struct LoadContext {
  LoadContext(DtsReader& r, Prompter& p, SettingsRecord& rec) : reader(r), prompter(p), record(rec) {}

  // Continue prompt: true when the user goes on (Yes). After a read error nothing is
  // asked: what the reader saw last is a cut, not the file, and the load has failed.
  bool ask(const Message& m, MessageArgs args = {}) {
    prompter.line = reader.current_line();
    return !reader.failed() && prompter.ask_continue(m, args) == Answer::Yes;
  }

  // Once-only warning under `enabled`: Yes goes on, No goes on and turns it off,
  // Cancel ends the load (false).
  bool warn_once(bool& enabled, const Message& m, MessageArgs args = {}) {
    if (reader.failed()) return false;
    if (!enabled) return true;
    prompter.line = reader.current_line();
    switch (prompter.ask_once_only(m, args)) {
      case Answer::Yes: return true;
      case Answer::No: enabled = false; return true;
      case Answer::Cancel: return false;
    }
    return false;
  }

  // The line carries more elements than this version knows: skips them and warns,
  // naming the first unknown element ("MC507") and the record ("POWER", "LAN-0"),
  // in the record's own wording when it has one (same arguments).
  bool beyond_version(unsigned element_number, std::string_view label, const Message* wording = nullptr);

  // Records a section named by the file: section 0 sets its nibble to 1 when it is 0,
  // section 1 sets it to 2.
  void see_snack_section(unsigned section) { see_section(section, 0); }
  void see_hot_section(unsigned section) { see_section(section, 4); }

  DtsReader& reader;
  Prompter& prompter;
  SettingsRecord& record;
  // The first EVA MC503 of the file (-1 before one is read): 1 takes the VM number
  // from IC101, anything else from IC106.
  int32_t first_eva_vm_exchange = -1;

 private:
  void see_section(unsigned section, unsigned shift) {
    uint8_t& seen = record.machine.sections_seen;
    unsigned nibble = (seen >> shift) & 0xF;
    if (section == 0 && nibble == 0) nibble = 1;
    if (section == 1) nibble = 2;
    seen = static_cast<uint8_t>((seen & ~(0xF << shift)) | (nibble << shift));
  }
};

}  // namespace mervik::config
