// The byte input as every real load uses it: from a file descriptor, in blocks, with
// the running CRC brought up to date across refills. The same bytes read from a file
// and from memory must give the same result to every reader: the launcher's scan,
// the configuration reader and the audit reader (same answer, same questions, same
// record).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "audit/audit_reader.hpp"
#include "common/file_classification.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"

namespace {

// Answers Yes and keeps the questions' texts.
class RecordingPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message& m, mervik::MessageArgs args) override { return note(m, args); }
  mervik::Answer ask_once_only(const mervik::Message& m, mervik::MessageArgs args) override { return note(m, args); }
  std::vector<std::string> asked;

 private:
  mervik::Answer note(const mervik::Message& m, mervik::MessageArgs args) {
    asked.push_back(mervik::format_message(m, mervik::kEnglish, args));
    return mervik::Answer::Yes;
  }
};

// A file holding the bytes, read from its start.
int file_of(const uint8_t* data, size_t size) {
  static int fd = memfd_create("dts", 0);
  if (fd < 0 || ftruncate(fd, 0) != 0) __builtin_trap();
  for (size_t done = 0; done < size;) {
    ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (n <= 0) __builtin_trap();
    done += static_cast<size_t>(n);
  }
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = file_of(data, size);

  {
    auto from_file = std::make_unique<mervik::DtsReader>(fd);
    mervik::DtsReader from_memory(data, size);
    if (lseek(fd, 0, SEEK_SET) != 0) __builtin_trap();
    if (mervik::classify_dts(*from_file) != mervik::classify_dts(from_memory) || from_file->failed()) __builtin_trap();
  }

  static auto file_record = std::make_unique<mervik::SettingsRecord>();
  static auto memory_record = std::make_unique<mervik::SettingsRecord>();
  {
    if (lseek(fd, 0, SEEK_SET) != 0) __builtin_trap();
    RecordingPrompter file_questions, memory_questions;
    int error = -1;
    bool a = mervik::load_configuration_file(fd, file_questions, *file_record, true, &error);
    mervik::DtsReader reader(data, size);
    bool b = mervik::load_configuration(&reader, memory_questions, *memory_record, true);
    if (a != b || error != 0 || file_questions.asked != memory_questions.asked) __builtin_trap();
    // The records compared byte for byte, and where the bytes differ (padding may) as
    // the writer puts them out: writing both every time was most of this target's time.
    if (std::memcmp(static_cast<const void*>(file_record.get()), static_cast<const void*>(memory_record.get()),
                    sizeof(mervik::SettingsRecord)) != 0) {
      mervik::config::StringSink file_text, memory_text;
      mervik::config::write_configuration(file_text, *file_record);
      mervik::config::write_configuration(memory_text, *memory_record);
      if (file_text.text != memory_text.text) __builtin_trap();
    }
  }

  static auto file_audit = std::make_unique<mervik::AuditData>();
  static auto memory_audit = std::make_unique<mervik::AuditData>();
  {
    if (lseek(fd, 0, SEEK_SET) != 0) __builtin_trap();
    RecordingPrompter file_questions, memory_questions;
    int error = -1;
    bool a = mervik::load_audit(fd, file_questions, *file_audit, &error);
    mervik::DtsReader reader(data, size);
    bool b = mervik::load_audit(reader, memory_questions, *memory_audit);
    if (a != b || error != 0 || file_questions.asked != memory_questions.asked ||
        std::memcmp(file_audit.get(), memory_audit.get(), sizeof(mervik::AuditData)) != 0)
      __builtin_trap();
  }
  return 0;
}
