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

#include "audit/reading/audit_reader.hpp"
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
void hash_load(Hash& hash, Reader which, std::string_view bytes, Answers answers, bool through_file = false) {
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

// The audit hashes last changed when the audit reader began to keep a price list's
// count and value together (rhevendors.DTS), to keep ID101 against a CB101 of zeros and
// to show each changer tube once (sielaff.DTS), and to refuse input without a single
// audit record (damaged copies).
constexpr FileCase kFiles[] = {
    {"audit/every_record.DTS", 0x3E9BC9122B49CE69ull, 0xF058A20B1E27567Dull, 0x3781E1DF291ADDACull, 0x7BAE8474EFC3DFE0ull},
    {"audit_viewer/page_rules.DTS", 0x722FB084014C4AD0ull, 0x298F5BCA26895E46ull, 0x91ECC70A176E9D82ull, 0x7CAFF2ABE2711FF9ull},
    {"configurator/every_record.DTS", 0x7CC4C32244EE1FF2ull, 0xE8AD689B01EE1E93ull, 0x5F0BC3DC1FEDE646ull, 0xEE379BDA31F2B3F0ull},
    {"configurator/section_records.DTS", 0x3DCFF0D50173434Cull, 0x46C16B5DE13073DAull, 0xBDAD3DA5C3E52FDCull, 0x444500C0E61217E1ull},
    {"realworld/animo.DTS", 0x9E4F0CC160F850F9ull, 0x4588DCF4CB4850F1ull, 0xE083D2F75983630Bull, 0x30DCABB2D5A8AFA9ull},
    {"realworld/animo2.DTS", 0x905567AA2A63F050ull, 0x94F2808BB5A0E039ull, 0x07B2E6F7737C6278ull, 0x1C7419267BC4A9C9ull},
    {"realworld/rhevendors.DTS", 0x1D2DD16B81FF0EDBull, 0x96BF6493AAD00F94ull, 0x8BDD2554E943363Cull, 0x4E09669FA243E40Full},
    {"realworld/sielaff.DTS", 0x9D9708D57ABCD236ull, 0x293931E22E049CB1ull, 0x6E95627BD2B4DC03ull, 0xB0456F48F2AF0721ull},
    {"../../examples/C0000001.DTS", 0x93CFB35F7152807Full, 0x8CCB032FA784162Eull, 0x559A7ADC1CBE8FFAull, 0x54930EAD9765447Eull},
};

constexpr unsigned kDamagedCopies = 400;

std::string file_text(const char* path) {
  const std::string text = test::read_file(test::data_path(path));
  EXPECT_FALSE(text.empty()) << path;
  return text;
}

uint64_t whole_file_hash(const std::string& text, Reader which) {
  Hash hash;
  hash_load(hash, which, text, kAllYes);
  return hash.value();
}

uint64_t damaged_copies_hash(const std::string& text, Reader which) {
  Hash hash;
  for (unsigned i = 0; i < kDamagedCopies; ++i) {
    const std::string copy = damaged(text, i);
    const Answers answers = i % 3 == 0 ? kAllYes : i % 3 == 1 ? kSilenceWarnings : Answers{.stop_at = 1 + i % 7};
    hash_load(hash, which, copy, answers);
  }
  return hash.value();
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
    if (std::getenv("MERVIK_PRINT_READER_HASHES"))
      std::printf("    long input: 0x%016llXull\n", static_cast<unsigned long long>(from_memory.value()));
    const uint64_t expected = which == Reader::Audit ? 0xB35FDA85F8B3C699ull : 0x3B2F4976162F4774ull;
    EXPECT_EQ(from_memory.value(), expected) << (which == Reader::Audit ? "audit" : "configuration");
  }
}

}  // namespace
}  // namespace mervik
