// What the two file readers make of every fixture file and every real file, pinned by
// hashes: the record read, every question asked (kind, English text, line) with its
// answer, and the result. A reader change that alters any of it, for any file or for
// thousands of damaged copies of them, changes a hash. A change that is meant to alter
// what is read states so, and updates the hashes with its reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audit/audit_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

// FNV-1a, 64-bit: the same value on every platform and build.
class Hash {
 public:
  void add(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
  }
  void add(std::string_view s) {
    add_number(s.size());
    add(s.data(), s.size());
  }
  void add_number(uint64_t n) { add(&n, sizeof n); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

// How the user answers. Continue prompts are answered Yes, except the question
// number `stop_at` (1 for the first question of a load), which is answered No
// (Cancel for a once-only warning): the load ends there.
struct Answers {
  Answer once_only = Answer::Yes;
  unsigned stop_at = 0;  // 0: never
};

// Answers as told and adds every question to the hash.
class HashingPrompter : public Prompter {
 public:
  HashingPrompter(Hash& hash, Answers answers) : hash_(hash), answers_(answers) {}

  Answer ask_continue(const Message& text, MessageArgs args) override {
    return note(PromptKind::Continue, text, args, Answer::Yes, Answer::No);
  }
  Answer ask_once_only(const Message& text, MessageArgs args) override {
    return note(PromptKind::OnceOnly, text, args, answers_.once_only, Answer::Cancel);
  }

 private:
  Answer note(PromptKind kind, const Message& text, MessageArgs args, Answer usual, Answer stop) {
    const Answer answer = ++asked_ == answers_.stop_at ? stop : usual;
    hash_.add_number(static_cast<uint64_t>(kind));
    hash_.add(format_message(text, kEnglish, args));
    hash_.add_number(line);
    hash_.add_number(static_cast<uint64_t>(answer));
    return answer;
  }

  Hash& hash_;
  Answers answers_;
  unsigned asked_ = 0;
};

enum class Reader { Audit, Configuration };

// One load of `bytes` by one reader, from memory or through a file, into the hash.
void hash_load(Hash& hash, Reader which, std::string_view bytes, Answers answers, bool through_file = false,
               ScanLevel level = best_scan_level()) {
  HashingPrompter prompter(hash, answers);
  std::unique_ptr<DtsReader> reader;
  int fd = -1;
  if (through_file) {
    char path[] = "/tmp/mervik-reader-results-XXXXXX";
    fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    unlink(path);
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    reader = std::make_unique<DtsReader>(fd);
  } else {
    reader = std::make_unique<DtsReader>(bytes.data(), bytes.size());
  }
  reader->set_scan_level(level);
  if (which == Reader::Audit) {
    auto data = std::make_unique<AuditData>();
    const bool loaded = load_audit(*reader, prompter, *data);
    hash.add_number(loaded);
    hash.add(data.get(), sizeof *data);
  } else {
    auto record = std::make_unique<SettingsRecord>();
    const bool loaded = load_configuration(reader.get(), prompter, *record, true);
    hash.add_number(loaded);
    hash.add(record.get(), sizeof *record);
  }
  if (fd >= 0) close(fd);
}

// A small, fixed pseudo-random sequence (xorshift64): the damaged copies are the same
// on every run and every platform.
class Sequence {
 public:
  explicit Sequence(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(next() % n); }

 private:
  uint64_t state_;
};

// A copy of `text` with one to four small faults of the kinds hand edits and broken
// media make: bytes replaced, inserted or lost, a piece of a line doubled, the end cut
// off. The bytes put in are mostly those the readers treat specially.
std::string damaged(const std::string& text, uint64_t seed) {
  static constexpr std::string_view kBytes = "*\r\n^0123456789ABCDEFabcdefNTtBbCcDd- .\"";
  Sequence s(seed);
  std::string out = text;
  const size_t faults = 1 + s.below(4);
  for (size_t f = 0; f < faults && !out.empty(); ++f) {
    const size_t at = s.below(out.size());
    const char byte = s.below(8) == 0 ? static_cast<char>(s.below(256)) : kBytes[s.below(kBytes.size())];
    switch (s.below(6)) {
      case 0:
      case 1: out[at] = byte; break;
      case 2: out.insert(at, 1, byte); break;
      case 3: out.erase(at, 1 + s.below(3)); break;
      case 4: out.insert(at, out.substr(at, 1 + s.below(40))); break;
      case 5: out.resize(at + (out.size() - at) * 7 / 8); break;
    }
  }
  return out;
}

constexpr Answers kAllYes{};
constexpr Answers kSilenceWarnings{.once_only = Answer::No};

struct FileCase {
  const char* path;  // below the test data folder
  uint64_t audit, configuration;  // the file as it is, every question answered Yes
  uint64_t damaged_audit, damaged_configuration;  // its damaged copies, three ways of answering
};

constexpr FileCase kFiles[] = {
    {"audit/every_record.DTS", 0x3E9BC9122B49CE69ull, 0x851D7689505F9CFEull, 0xD5AF2F77B25FBF1Eull, 0x849B97A302AADC66ull},
    {"audit_viewer/page_rules.DTS", 0x722FB084014C4AD0ull, 0xDAC94D22F97F4C7Dull, 0xCC3C0093D2FFF9FEull, 0x7465ABB424895EA2ull},
    {"configurator/every_record.DTS", 0x7CC4C32244EE1FF2ull, 0xE8AD689B01EE1E93ull, 0x5F0BC3DC1FEDE646ull, 0x904CE8BE1C08962Full},
    {"configurator/section_records.DTS", 0x3DCFF0D50173434Cull, 0x46C16B5DE13073DAull, 0xBDAD3DA5C3E52FDCull, 0x07C9EA68F9D31BA0ull},
    {"realworld/animo.DTS", 0x9E4F0CC160F850F9ull, 0x7B9EF65047B6645Bull, 0xE083D2F75983630Bull, 0x314816D7B65BB854ull},
    {"realworld/animo2.DTS", 0x905567AA2A63F050ull, 0xC1F7C1889F2D034Aull, 0x07B2E6F7737C6278ull, 0x7E7DF3853DDC0B0Cull},
    {"realworld/rhevendors.DTS", 0xD87EEAA8761C4452ull, 0x70EF223C31A5BC5Aull, 0x6399224FBC9F550Aull, 0xF176951ECBF6CA5Eull},
    {"realworld/sielaff.DTS", 0x9A11362B2433F225ull, 0x96534641D9D9A390ull, 0x2B3EAFE677C54C8Dull, 0x88A71DE8D0E2CE88ull},
    {"../../examples/C0000001.DTS", 0x93CFB35F7152807Full, 0x8CCB032FA784162Eull, 0x559A7ADC1CBE8FFAull, 0xE5D5DE4A92C1CBC1ull},
};

constexpr unsigned kDamagedCopies = 400;

std::string file_text(const char* path) {
  const std::string text = test::read_file(test::data_path(path));
  EXPECT_FALSE(text.empty()) << path;
  return text;
}

uint64_t whole_file_hash(const std::string& text, Reader which, ScanLevel level = best_scan_level()) {
  Hash hash;
  hash_load(hash, which, text, kAllYes, false, level);
  return hash.value();
}

uint64_t damaged_copies_hash(const std::string& text, Reader which, ScanLevel level = best_scan_level()) {
  Hash hash;
  for (unsigned i = 0; i < kDamagedCopies; ++i) {
    const std::string copy = damaged(text, i);
    const Answers answers = i % 3 == 0 ? kAllYes : i % 3 == 1 ? kSilenceWarnings : Answers{.stop_at = 1 + i % 7};
    hash_load(hash, which, copy, answers, false, level);
  }
  return hash.value();
}

// The scan levels this processor has other than its best, which the tests above read with.
std::vector<ScanLevel> other_scan_levels() {
  std::vector<ScanLevel> levels;
  for (ScanLevel level : {ScanLevel::Bytes, ScanLevel::Sse2, ScanLevel::Avx2})
    if (level != best_scan_level() && scan_level_available(level)) levels.push_back(level);
  return levels;
}

TEST(ReaderResults, EveryFileReadsAsPinned) {
  const bool print = std::getenv("MERVIK_PRINT_READER_HASHES") != nullptr;
  for (const FileCase& c : kFiles) {
    const std::string text = file_text(c.path);
    const uint64_t audit = whole_file_hash(text, Reader::Audit);
    const uint64_t configuration = whole_file_hash(text, Reader::Configuration);
    const uint64_t damaged_audit = damaged_copies_hash(text, Reader::Audit);
    const uint64_t damaged_configuration = damaged_copies_hash(text, Reader::Configuration);
    if (print)
      std::printf("    {\"%s\", 0x%016llXull, 0x%016llXull, 0x%016llXull, 0x%016llXull},\n", c.path,
                  static_cast<unsigned long long>(audit), static_cast<unsigned long long>(configuration),
                  static_cast<unsigned long long>(damaged_audit),
                  static_cast<unsigned long long>(damaged_configuration));
    EXPECT_EQ(audit, c.audit) << c.path << " read as an audit file";
    EXPECT_EQ(configuration, c.configuration) << c.path << " read as a configuration file";
    EXPECT_EQ(damaged_audit, c.damaged_audit) << c.path << ", damaged copies read as audit files";
    EXPECT_EQ(damaged_configuration, c.damaged_configuration)
        << c.path << ", damaged copies read as configuration files";
  }
}

// The structural index changes how the elements of a line are found, never what is
// read: byte by byte and with every vector scan, every file and its damaged copies
// read as pinned.
TEST(ReaderResults, EveryScanLevelReadsAsPinned) {
  for (const FileCase& c : kFiles) {
    const std::string text = file_text(c.path);
    for (ScanLevel level : other_scan_levels()) {
      const int l = static_cast<int>(level);
      EXPECT_EQ(whole_file_hash(text, Reader::Audit, level), c.audit) << c.path << " level " << l;
      EXPECT_EQ(whole_file_hash(text, Reader::Configuration, level), c.configuration) << c.path << " level " << l;
      EXPECT_EQ(damaged_copies_hash(text, Reader::Audit, level), c.damaged_audit) << c.path << " level " << l;
      EXPECT_EQ(damaged_copies_hash(text, Reader::Configuration, level), c.damaged_configuration)
          << c.path << " level " << l;
    }
  }
}

// All files one after another, many times over: lines cross the blocks in which a
// file is read, and reading through a file gives what reading from memory gives.
TEST(ReaderResults, LongInputReadsAsPinnedThroughAFileToo) {
  std::string all;
  for (int round = 0; round < 6; ++round)
    for (const FileCase& c : kFiles) all += file_text(c.path);
  for (Reader which : {Reader::Audit, Reader::Configuration}) {
    Hash from_memory, through_file;
    hash_load(from_memory, which, all, kAllYes);
    hash_load(through_file, which, all, kAllYes, true);
    EXPECT_EQ(from_memory.value(), through_file.value());
    for (ScanLevel level : other_scan_levels()) {
      Hash other_memory, other_file;
      hash_load(other_memory, which, all, kAllYes, false, level);
      hash_load(other_file, which, all, kAllYes, true, level);
      EXPECT_EQ(other_memory.value(), from_memory.value()) << static_cast<int>(level);
      EXPECT_EQ(other_file.value(), from_memory.value()) << static_cast<int>(level);
    }
    if (std::getenv("MERVIK_PRINT_READER_HASHES"))
      std::printf("    long input: 0x%016llXull\n", static_cast<unsigned long long>(from_memory.value()));
    const uint64_t expected = which == Reader::Audit ? 0xC7B280A37A6D6A8Bull : 0xC2AC25A91E30E84Full;
    EXPECT_EQ(from_memory.value(), expected) << (which == Reader::Audit ? "audit" : "configuration");
  }
}

}  // namespace
}  // namespace mervik
