/*
 * Decides whether an EVA-DTS stream holds an audit or a configuration file from the record ids at
 * its start. Each known id carries a class. classify_dts reads ids in turn and checks that the
 * envelope records come in order and at most once. It stops at the first audit or configuration
 * record, while neutral and envelope records let it read on. A break in that order, an unknown id
 * before ST, or the end of the input gives Configuration; classify_dts_file does the same for a
 * path and opens and closes the descriptor itself.
 */
#include "common/file_classification.hpp"

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <string_view>
#include <unistd.h>

#include "common/element_readers.hpp"
#include "common/segment_id.hpp"

namespace mervik {

namespace {

// Envelope ids are checked for order, and Neutral ids decide nothing, so the scan goes on past
// them.
enum class IdClass { Envelope, Audit, Neutral, Configuration };

struct ClassifiedId {
  std::string_view id;
  IdClass cls;
};

constexpr std::string_view kDXS = "DXS", kST = "ST", kG85 = "G85", kSE = "SE", kDXE = "DXE";

constexpr ClassifiedId kClasses[] = {
    {kDXS, IdClass::Envelope}, {kST, IdClass::Envelope}, {kG85, IdClass::Envelope},
    {kSE, IdClass::Envelope}, {kDXE, IdClass::Envelope},
    {"ID1", IdClass::Audit}, {"ID4", IdClass::Audit}, {"VA1", IdClass::Audit}, {"VA2", IdClass::Audit},
    {"VA3", IdClass::Audit}, {"CA1", IdClass::Audit}, {"CA2", IdClass::Audit}, {"CA3", IdClass::Audit},
    {"CA4", IdClass::Audit}, {"CA7", IdClass::Audit}, {"CA8", IdClass::Audit}, {"CA10", IdClass::Audit},
    {"CA11", IdClass::Audit}, {"CA12", IdClass::Audit}, {"CA13", IdClass::Audit}, {"CA14", IdClass::Audit},
    {"CA15", IdClass::Audit}, {"CA16", IdClass::Audit}, {"CA17", IdClass::Audit}, {"CA18", IdClass::Audit},
    {"CA19", IdClass::Audit}, {"CA20", IdClass::Audit}, {"CA21", IdClass::Audit}, {"CA22", IdClass::Audit},
    {"CA23", IdClass::Audit}, {"CA24", IdClass::Audit}, {"BA1", IdClass::Audit}, {"DA1", IdClass::Audit},
    {"DA2", IdClass::Audit}, {"DA3", IdClass::Audit}, {"DA4", IdClass::Audit}, {"DA5", IdClass::Audit},
    {"DA6", IdClass::Audit}, {"DA7", IdClass::Audit}, {"DA9", IdClass::Audit}, {"DA10", IdClass::Audit},
    {"DB1", IdClass::Audit}, {"DB2", IdClass::Audit}, {"DB3", IdClass::Audit}, {"DB4", IdClass::Audit},
    {"DB5", IdClass::Audit}, {"DB6", IdClass::Audit}, {"DB7", IdClass::Audit}, {"DB9", IdClass::Audit},
    {"DB10", IdClass::Audit}, {"PA1", IdClass::Audit}, {"PA2", IdClass::Audit}, {"PA3", IdClass::Audit},
    {"PA4", IdClass::Audit}, {"PA5", IdClass::Audit}, {"PA8", IdClass::Audit}, {"LA1", IdClass::Audit},
    {"EA1", IdClass::Audit}, {"EA2", IdClass::Audit}, {"EA3", IdClass::Audit}, {"EA4", IdClass::Audit},
    {"EA5", IdClass::Audit}, {"EA6", IdClass::Audit}, {"EA7", IdClass::Audit}, {"MA5", IdClass::Audit},
    {"PA7", IdClass::Neutral},
    {"IC1", IdClass::Configuration}, {"IC4", IdClass::Configuration}, {"MC5", IdClass::Configuration},
    {"PC1", IdClass::Configuration}, {"PC7", IdClass::Configuration}, {"LC1", IdClass::Configuration},
};

// The ids alone, in the order of kClasses, so the index of a known id picks its entry in kClasses.
constexpr auto kIds = [] {
  std::array<std::string_view, std::size(kClasses)> ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = kClasses[i].id;
  return ids;
}();

}  // namespace

DtsFileKind classify_dts(DtsReader& r) {
  bool dxs = false, st = false, g85 = false, se = false, dxe = false;
  for (;;) {
    SegmentId seg = read_segment_id(r, kIds);
    if (seg.result == SegmentResult::Unknown) {
      if (!st) return DtsFileKind::Configuration;
      continue;
    }
    if (seg.result != SegmentResult::Known) return DtsFileKind::Configuration;  // bare id or end
    const ClassifiedId& id = kClasses[seg.index];
    // Before ST only DXS or ST may come: a data record there, or G85, SE or DXE, gives
    // Configuration.
    if (!st && id.id != kDXS && id.id != kST) return DtsFileKind::Configuration;
    // After G85 only the rest of the envelope may follow, so an audit record there no longer makes
    // the file Audit.
    if (g85 && id.cls != IdClass::Envelope) return DtsFileKind::Configuration;
    switch (id.cls) {
      case IdClass::Audit:
        return DtsFileKind::Audit;
      case IdClass::Configuration:
        return DtsFileKind::Configuration;
      case IdClass::Neutral:
        break;
      case IdClass::Envelope: {
        bool ok;
        // Each flag is set only when its checks pass, by the assignment at the end of the &&,
        // which yields true; a repeat, ST before DXS, SE before G85 or DXE before SE fails. For
        // example DXS, ST, PA7, ID1 gives Audit.
        if (id.id == kDXS) ok = !dxs && (dxs = true);
        else if (id.id == kST) ok = !st && dxs && (st = true);
        else if (id.id == kG85) ok = !g85 && (g85 = true);
        else if (id.id == kSE) ok = !se && g85 && (se = true);
        else ok = !dxe && se && (dxe = true);
        if (!ok) return DtsFileKind::Configuration;
        break;
      }
    }
    skip_line(r);
  }
}

DtsFileKind classify_dts_file(const std::string& path) {
  // Non-blocking, so that a FIFO given by mistake cannot hang the scan.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return DtsFileKind::Configuration;
  // Only a regular file is read; a directory or device gives Configuration.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return DtsFileKind::Configuration;
  }
  DtsReader reader(fd);
  // The reader does not own the descriptor, so it is closed here after the scan.
  DtsFileKind kind = classify_dts(reader);
  ::close(fd);
  return kind;
}

}  // namespace mervik
