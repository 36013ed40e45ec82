/*
 * Checks the readers that take one element of a DTS line from a DtsReader: unsigned, signed and
 * 64-bit decimals with their "N" form, hexadecimal, eight-bit binary masks, text with ^HH^
 * escapes, selection codes, and the skipping of elements and lines. The run helper gives each
 * reader a fresh DtsReader over a string and then drains what is left with next_byte. Each case
 * can therefore check the returned count or code, the value, whether the line ended and exactly
 * which bytes the reader left unread. A reader that meets an overflowing or invalid element still
 * consumes it up to its end. The last test feeds a pipe-backed reader an element of more than
 * INT_MAX digits from a writer thread.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "common/element_readers.hpp"
#include "common/selection_code.hpp"

namespace mervik {
namespace {

// Runs one reader on `input`, then reports what the next element holds, so a test
// sees both the result and where the reader stopped.
struct Outcome {
  // The reader's own return: the element's character count (0 for an empty element) or an ELEMENT_
  // code.
  int result;
  bool line_ended;
  std::string rest;
};

template <typename Fn>
Outcome run(const std::string& input, Fn&& read) {
  DtsReader r(input.data(), input.size());
  int result = read(r);
  bool ended = r.line_ended;
  std::string rest;
  // next_byte gives a negative value once the input is spent; the bytes collected before that are
  // exactly what the reader left unread.
  for (int c = r.next_byte(); c >= 0; c = r.next_byte()) rest.push_back(static_cast<char>(c));
  return {result, ended, rest};
}

// Overflow is judged before a digit is added: a value of 429496729 or more takes no further digit,
// so 4294967290 overflows although it fits in 32 bits, while 4294967289 passes. A bad or
// overflowing element is still consumed through its "*" or "\r". After "\r" the line counts as
// ended and the "\n" stays unread, and the end of the input also ends the line.
TEST(ReadDecimal, BoundariesAndForms) {
  struct Case {
    const char* input;
    int result;
    uint32_t value;
    bool line_ended;
    const char* rest;
  };
  const Case cases[] = {
      {"123*9", 3, 123, false, "9"},
      {"*9", 0, 0, false, "9"},
      {"42\r\nX", 2, 42, true, "\nX"},
      {"42", 2, 42, true, ""},
      {"4294967289*", 10, 4294967289u, false, ""},
      {"4294967290*", ELEMENT_OVERFLOW, 0, false, ""},  // a digit after 429496729
      {"42949672890*x", ELEMENT_OVERFLOW, 0, false, "x"},
      {"12a4*x", ELEMENT_INVALID, 0, false, "x"},
      {"12a4\rx", ELEMENT_INVALID, 0, true, "x"},
      {"-1*", ELEMENT_INVALID, 0, false, ""},
  };
  for (const Case& c : cases) {
    uint32_t v = 0;
    Outcome o = run(c.input, [&](DtsReader& r) { return read_decimal(r, v); });
    EXPECT_EQ(o.result, c.result) << c.input;
    if (c.result >= 0) { EXPECT_EQ(v, c.value) << c.input; }
    EXPECT_EQ(o.line_ended, c.line_ended) << c.input;
    EXPECT_EQ(o.rest, c.rest) << c.input;
  }
}

TEST(ReadDecimal, InPlaceMatchesByteByByte) {
  // The same element read in place (a long tail behind it) and byte by byte gives the
  // same result, value, ending and bytes taken.
  const char* const elements[] = {"", "0", "7", "12", "99999999", "123456789", "4294967289", "4294967290",
                                  "1234567890123", "12a", "/", ":9", "00000001", "9\x80"};
  // The padding gives read_decimal a long buffered tail for its in-place path, while the short
  // input keeps the byte-by-byte path comparable. The padding starts with digits, so a reader that
  // ran past the terminator would show it in the value or the count.
  for (const char* element : elements)
    for (const char* end : {"*", "\r\n", "\n"}) {
      const std::string shortest = std::string(element) + end;
      const std::string padded = shortest + "0123456789*0123456789";
      uint32_t short_value = 0, padded_value = 0;
      DtsReader a(shortest.data(), shortest.size()), b(padded.data(), padded.size());
      const int short_result = detail::read_decimal_by_bytes(a, short_value);
      const int padded_result = read_decimal(b, padded_value);
      EXPECT_EQ(padded_result, short_result) << element;
      if (short_result >= 0) {
        EXPECT_EQ(padded_value, short_value) << element;
      }
      EXPECT_EQ(b.line_ended, a.line_ended) << element;
      // Bytes taken are the input size minus what is still buffered between buffered_begin and
      // buffered_end; both readers must have taken the same number.
      EXPECT_EQ(padded.size() - static_cast<size_t>(b.buffered_end() - b.buffered_begin()),
                shortest.size() - static_cast<size_t>(a.buffered_end() - a.buffered_begin()))
          << element;
    }
}

// A lone "N" is the none value with count 1. A digit after the "N" is an overflow, while a letter
// after it, or an "N" after a digit, is invalid.
TEST(ReadDecimalOrNone, NoneForm) {
  uint32_t v = 0;
  EXPECT_EQ(run("N*", [&](DtsReader& r) { return read_decimal_or_none(r, v); }).result, 1);
  EXPECT_EQ(v, kNone32);
  EXPECT_EQ(run("N5*", [&](DtsReader& r) { return read_decimal_or_none(r, v); }).result, ELEMENT_OVERFLOW);
  EXPECT_EQ(run("NX*", [&](DtsReader& r) { return read_decimal_or_none(r, v); }).result, ELEMENT_INVALID);
  EXPECT_EQ(run("5N*", [&](DtsReader& r) { return read_decimal_or_none(r, v); }).result, ELEMENT_INVALID);
  EXPECT_EQ(run("77", [&](DtsReader& r) { return read_decimal_or_none(r, v); }).result, 2);
  EXPECT_EQ(v, 77u);

  uint64_t w = 0;
  EXPECT_EQ(run("N", [&](DtsReader& r) { return read_decimal64_or_none(r, w); }).result, 1);
  EXPECT_EQ(w, kNone64);
  // The 64-bit form overflows when a digit arrives at 0x0CCCCCCCCCCCCCCC or more.
  EXPECT_EQ(run("922337203685477580*", [&](DtsReader& r) { return read_decimal64_or_none(r, w); }).result, 18);
  EXPECT_EQ(w, 922337203685477580ull);
  // Before its last digit this value already equals 0x0CCCCCCCCCCCCCCC (922337203685477580), so it
  // overflows although 9223372036854775809 fits in 64 bits.
  EXPECT_EQ(run("9223372036854775809*", [&](DtsReader& r) { return read_decimal64_or_none(r, w); }).result,
            ELEMENT_OVERFLOW);
}

// The positive limit works like the unsigned one: no digit may follow 214748364, so 2147483640
// overflows. The count includes the sign ("-17" is 3), and a "-" with no digits after it is
// invalid.
TEST(ReadSignedDecimal, SignAndBoundaries) {
  struct Case {
    const char* input;
    int result;
    int32_t value;
  };
  const Case cases[] = {
      {"-17*", 3, -17}, {"17*", 2, 17}, {"2147483639*", 10, 2147483639},
      {"2147483640*", ELEMENT_OVERFLOW, 0},  // a digit after 214748364
      {"-2147483649*", ELEMENT_OVERFLOW, 0}, {"-*", ELEMENT_INVALID, 0}, {"-\r\n", ELEMENT_INVALID, 0},
      {"21474836490*", ELEMENT_OVERFLOW, 0}, {"1-2*", ELEMENT_INVALID, 0}, {"*", 0, 0},
  };
  for (const Case& c : cases) {
    int32_t v = 0;
    Outcome o = run(c.input, [&](DtsReader& r) { return read_signed_decimal(r, v); });
    EXPECT_EQ(o.result, c.result) << c.input;
    if (c.result >= 0) { EXPECT_EQ(v, c.value) << c.input; }
  }
  int32_t v = 0;
  run("-214748364*", [&](DtsReader& r) { return read_signed_decimal(r, v); });
  EXPECT_EQ(v, -214748364);
  // A lone "-" has its "*" consumed; the line goes on.
  Outcome lone = run("-*5", [&](DtsReader& r) { return read_signed_decimal(r, v); });
  EXPECT_FALSE(lone.line_ended);
  EXPECT_EQ(lone.rest, "5");
}

// Hexadecimal takes either case, and only significant digits count toward the limit. Eleven digits
// with nine leading zeros still read, and the count of 11 includes those zeros. A ninth
// significant digit overflows, or a seventeenth one for read_hex64.
TEST(ReadHex, DigitsCaseAndOverflow) {
  uint32_t v = 0;
  EXPECT_EQ(run("b9Ae*", [&](DtsReader& r) { return read_hex(r, v); }).result, 4);
  EXPECT_EQ(v, 0xB9AEu);
  EXPECT_EQ(run("FFFFFFFF*", [&](DtsReader& r) { return read_hex(r, v); }).result, 8);
  EXPECT_EQ(run("FFFFFFFF0*", [&](DtsReader& r) { return read_hex(r, v); }).result, ELEMENT_OVERFLOW);
  EXPECT_EQ(run("000000000FF*", [&](DtsReader& r) { return read_hex(r, v); }).result, 11);  // leading zeros
  EXPECT_EQ(run("G1*", [&](DtsReader& r) { return read_hex(r, v); }).result, ELEMENT_INVALID);
  uint64_t w = 0;
  EXPECT_EQ(run("FFFFFFFFFFFFFFFF*", [&](DtsReader& r) { return read_hex64(r, w); }).result, 16);
  EXPECT_EQ(w, ~uint64_t{0});
  EXPECT_EQ(run("10000000000000000*", [&](DtsReader& r) { return read_hex64(r, w); }).result, ELEMENT_OVERFLOW);
}

// A mask takes at most eight significant binary digits, most significant first, so 10100001 is
// 0xA1. A leading zero still counts in the result (9), and a ninth significant digit overflows.
TEST(ReadBinaryMask, EightDigitsAndTheNinth) {
  uint8_t v = 0;
  EXPECT_EQ(run("10100001*", [&](DtsReader& r) { return read_binary_mask(r, v); }).result, 8);
  EXPECT_EQ(v, 0xA1);
  EXPECT_EQ(run("100000001*", [&](DtsReader& r) { return read_binary_mask(r, v); }).result, ELEMENT_OVERFLOW);
  EXPECT_EQ(run("011111111*", [&](DtsReader& r) { return read_binary_mask(r, v); }).result, 9);  // 8 significant
  EXPECT_EQ(v, 0xFF);
  EXPECT_EQ(run("102*", [&](DtsReader& r) { return read_binary_mask(r, v); }).result, ELEMENT_INVALID);
}

// A ^HH^ escape becomes one byte, with either case of hex digit. An escape that breaks off, at a
// non-hex digit, a missing closing "^" or the end of input, is kept literally as far as it went,
// and reading goes on from there. With upper set, decoded bytes are upper-cased too, so ^61^
// becomes "A".
TEST(ReadText, UnescapingAndBrokenEscapes) {
  struct Case {
    const char* input;
    bool upper;
    const char* text;
    bool line_ended;
    const char* rest;
  };
  const Case cases[] = {
      {"a^2A^b*x", false, "a*b", false, "x"},
      {"^0d^^0A^*", false, "\r\n", false, ""},
      {"^5e^^*", false, "^^", false, ""},           // "^*" is taken literally up to the "*"
      {"a^4*x", false, "a^4", false, "x"},          // broken escape ends at "*"
      {"a^4G^2A^", false, "a^4G*", true, ""},       // literal, then a good escape
      {"a^41x*", false, "a^41x", false, ""},        // fourth character is not "^"
      {"ab^", false, "ab^", true, ""},              // input ends inside an escape
      {"ab^4", false, "ab^4", true, ""},
      {"x^2a^y\r\n", false, "x*y", true, "\n"},
      {"power^61^*", true, "POWERA", false, ""},    // upper-casing covers escaped bytes
  };
  for (const Case& c : cases) {
    char buf[32] = {};
    Outcome o = run(c.input, [&](DtsReader& r) { return read_text(r, buf, sizeof buf, c.upper); });
    ASSERT_GE(o.result, 0) << c.input;
    EXPECT_EQ(std::string(buf, static_cast<size_t>(o.result)), c.text) << c.input;
    EXPECT_EQ(o.line_ended, c.line_ended) << c.input;
    EXPECT_EQ(o.rest, c.rest) << c.input;
  }
}

// The result counts every character of the element, so a caller can see that text was cut when the
// count exceeds the capacity.
TEST(ReadText, CountMayExceedTheCapacity) {
  char buf[4] = {'-', '-', '-', '-'};
  Outcome o = run("abcdefg*", [&](DtsReader& r) { return read_text(r, buf, 3); });
  EXPECT_EQ(o.result, 7);
  EXPECT_EQ(std::string(buf, 4), "abc-");  // nothing past the capacity, no terminator
}

// Lengths from 0 to 42 cross the capacity of 20. The '#' fill past each copy, including the four
// spare bytes, shows that nothing is written beyond min(length, 20).
TEST(ReadText, EveryLengthIsCopiedWholeAndNothingBeyond) {
  const std::string source = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdef";
  for (size_t length = 0; length <= source.size(); ++length) {
    char out[24];
    std::memset(out, '#', sizeof out);
    constexpr size_t kCapacity = 20;
    const std::string input = source.substr(0, length) + "*rest";
    Outcome o = run(input, [&](DtsReader& r) { return read_text(r, out, kCapacity); });
    EXPECT_EQ(o.result, static_cast<int>(length));
    EXPECT_EQ(o.rest, "rest") << length;
    const size_t kept = std::min(length, kCapacity);
    EXPECT_EQ(std::string(out, kept), source.substr(0, kept)) << length;
    EXPECT_EQ(std::string(out + kept, sizeof out - kept), std::string(sizeof out - kept, '#')) << length;
  }
}

// skip_elements returns true while the line goes on after the skipped elements, and false once the
// line ends. The "\r" is taken, so next_byte then gives the "\n", and skip_line on a line that has
// already ended takes nothing.
TEST(SkipElements, StopsAtTheLineEnd) {
  std::string input = "a*b*c\r\nNEXT";
  DtsReader r(input.data(), input.size());
  EXPECT_TRUE(skip_elements(r, 2));
  EXPECT_FALSE(r.line_ended);
  EXPECT_FALSE(skip_elements(r, 1));
  EXPECT_TRUE(r.line_ended);
  skip_line(r);  // the line is already over: the next one stays
  EXPECT_EQ(r.next_byte(), '\n');
  EXPECT_EQ(r.next_byte(), 'N');
}

// Snack codes are two hex digits stored as their value less 16 ("1A" is 10, "8B" is 123), with an
// optional leading digit that goes into the middle field ("11A"). Hot codes are C or D, giving 0
// or 1, followed by a number from 1 to 32 stored less one, so "D05" is {1, 4}. "B4" is a combo,
// and "T" or "T00" a token, only when the matching switch is on.
TEST(ReadSelectionCode, FormsAndSwitches) {
  struct Case {
    const char* input;
    bool combo, token;
    int result;
    SelectionCode code;
  };
  using K = SelectionKind;
  const Case cases[] = {
      {"1A", false, false, 2, {K::Snack, 0, 0x1A - 16}},
      {"11A", false, false, 3, {K::Snack, 1, 0x1A - 16}},
      {"8B", false, false, 2, {K::Snack, 0, 0x8B - 16}},
      {"1a", false, false, 2, {K::Snack, 0, 0x1A - 16}},
      {"100", false, false, ELEMENT_INVALID, {}},
      {"1C", false, false, ELEMENT_INVALID, {}},
      {"9A", false, false, ELEMENT_INVALID, {}},
      {"0A", false, false, ELEMENT_INVALID, {}},
      {"200", false, false, ELEMENT_INVALID, {}},
      {"C32", false, false, 3, {K::Hot, 0, 31}},
      {"c1", false, false, 2, {K::Hot, 0, 0}},
      {"D05", false, false, 3, {K::Hot, 1, 4}},
      {"C33", false, false, ELEMENT_INVALID, {}},
      {"C0", false, false, ELEMENT_INVALID, {}},
      {"C", false, false, ELEMENT_INVALID, {}},
      {"C1A", false, false, ELEMENT_INVALID, {}},
      {"B4", true, false, 2, {K::Combo, 0, 3}},
      {"B4", false, false, ELEMENT_INVALID, {}},  // read as hexadecimal B4: row 11
      {"B5", true, false, ELEMENT_INVALID, {}},
      {"B", true, false, ELEMENT_INVALID, {}},
      {"T", false, true, 1, {K::Token, 0, 0}},
      {"T00", false, true, 3, {K::Token, 0, 0}},
      {"t", false, true, 1, {K::Token, 0, 0}},
      {"T1", false, true, ELEMENT_INVALID, {}},
      {"T", true, false, ELEMENT_INVALID, {}},
      {"t", false, false, ELEMENT_INVALID, {}},
      {"", true, true, 0, {}},
  };
  for (const Case& c : cases) {
    SelectionCode code{};
    std::string input = std::string(c.input) + "*rest";
    Outcome o = run(input, [&](DtsReader& r) { return read_selection_code(r, code, c.combo, c.token); });
    EXPECT_EQ(o.result, c.result) << c.input << " combo=" << c.combo << " token=" << c.token;
    // Every case, valid or not, leaves the reader just after the "*".
    EXPECT_EQ(o.rest, "rest") << c.input;
    if (c.result > 0) {
      EXPECT_EQ(code, c.code) << c.input;
      // The writer's identifier reads back as the same cell.
      std::string id = selection_id(code);
      SelectionCode again{};
      DtsReader r(id.data(), id.size());
      // Both switches are on here because the identifier of a combo or a token reads back only
      // with them.
      EXPECT_EQ(read_selection_code(r, again, true, true), static_cast<int>(id.size())) << id;
      EXPECT_EQ(again, code) << id;
    }
  }
}

// No reader may return anything below ELEMENT_OVERFLOW. When an input has no "*", each reader must
// reach its end, with the line ended and next_byte negative.
TEST(ElementReaders, BadBytesNeverReadPastTheInput) {
  // NUL, high bytes and an input that ends inside an element or an escape.
  const std::string inputs[] = {std::string("\0\xff\x80*", 4), "12", "^", "^2", "^2A", "-", "N", "C", "\xfe\xfe"};
  for (const std::string& in : inputs) {
    uint32_t u;
    int32_t s;
    char t[4];
    SelectionCode code;
    for (int which = 0; which < 4; ++which) {
      DtsReader r(in.data(), in.size());
      int result = which == 0 ? read_decimal(r, u)
                   : which == 1 ? read_signed_decimal(r, s)
                   : which == 2 ? read_text(r, t, sizeof t)
                                : read_selection_code(r, code, true, true);
      EXPECT_GE(result, ELEMENT_OVERFLOW) << which;
      // None of these inputs has a second element: every reader consumed it all.
      if (in.find('*') == std::string::npos) {
        EXPECT_TRUE(r.line_ended) << which;
        EXPECT_LT(r.next_byte(), 0) << which;
      }
    }
  }
}

// An element far longer than any buffer, made as it is read: `zeros` zeros after
// `head`, then `tail`, written into a pipe by a thread while the reader takes them.
class LazyElement {
 public:
  // If pipe fails, both descriptors stay -1, so fd() is negative and no writer starts.
  LazyElement(std::string head, uint64_t zeros, std::string tail) {
    if (pipe(fds_) != 0) return;
    fcntl(fds_[1], F_SETPIPE_SZ, 1 << 20);  // fewer turns between the two threads
    // The writer sends head, then the zeros in 64 KiB blocks, then tail, and stops at the first
    // failed write. It then closes the write end so that the reader sees the end of input.
    writer_ = std::thread([this, head = std::move(head), zeros, tail = std::move(tail)] {
      const std::string block(1 << 16, '0');
      bool ok = write_all(head.data(), head.size());
      for (uint64_t left = zeros; ok && left > 0;) {
        const size_t n = left < block.size() ? static_cast<size_t>(left) : block.size();
        ok = write_all(block.data(), n);
        left -= n;
      }
      if (ok) write_all(tail.data(), tail.size());
      close(fds_[1]);
    });
  }
  // Closing the read end before the join lets a blocked writer fail instead of waiting forever.
  // That failure is an error return rather than a fatal signal only because the test ignores
  // SIGPIPE.
  ~LazyElement() {
    if (writer_.joinable()) {
      close(fds_[0]);  // a writer still writing gets EPIPE and ends
      writer_.join();
    }
  }
  int fd() const { return fds_[0]; }

 private:
  // Loops over partial writes; a zero or failed write returns false, which stops the writer.
  bool write_all(const char* p, size_t n) {
    while (n > 0) {
      const ssize_t done = write(fds_[1], p, n);
      if (done <= 0) return false;
      p += done;
      n -= static_cast<size_t>(done);
    }
    return true;
  }
  int fds_[2] = {-1, -1};
  std::thread writer_;
};

TEST(ElementReaders, CountsOfMoreThanIntMaxDigitsSaturate) {
  // 2^31 + 1 digits: counted in an int, the count would overflow and, wrapped, read
  // as a short element. Every reader counts such an element INT_MAX, keeps the value
  // its digits give and stands after its "*". (The 64-bit and "N" forms share the
  // decimal reader's loop.)
  signal(SIGPIPE, SIG_IGN);
  constexpr uint64_t kZeros = (uint64_t{1} << 31) - 1;  // with "0" and "1": 2^31 + 1
  uint32_t u = 0;
  int32_t s = 0;
  uint8_t mask = 0;
  char text[4] = {};
  SelectionCode code{};
  struct Case {
    const char* name;
    const char* tail;  // after the zeros
    std::function<int(DtsReader&)> read;
    std::function<bool()> value_is_right;
  };
  // Each tail supplies the element's last characters and then "*x", so reading "x" next shows the
  // reader stood just after the "*". The zeros keep every numeric value at 0 until the tail
  // arrives, and the text case keeps only the four zeros that fit its buffer.
  const Case cases[] = {
      {"decimal", "01*x", [&](DtsReader& r) { return read_decimal(r, u); }, [&] { return u == 1; }},
      {"signed", "01*x", [&](DtsReader& r) { return read_signed_decimal(r, s); }, [&] { return s == 1; }},
      {"hex", "0F*x", [&](DtsReader& r) { return read_hex(r, u); }, [&] { return u == 0xF; }},
      {"mask", "01*x", [&](DtsReader& r) { return read_binary_mask(r, mask); }, [&] { return mask == 1; }},
      {"selection", "1A*x", [&](DtsReader& r) { return read_selection_code(r, code, true, true); },
       [&] { return code == SelectionCode{SelectionKind::Snack, 0, 0x1A - 16}; }},
      {"text", "01*x", [&](DtsReader& r) { return read_text(r, text, sizeof text); },
       [&] { return std::string(text, 4) == "0000"; }},
  };
  for (const Case& c : cases) {
    LazyElement element("", kZeros, c.tail);
    ASSERT_GE(element.fd(), 0);
    // Built on the descriptor, the reader takes bytes as the writer sends them, so the element
    // never has to fit in memory.
    DtsReader r(element.fd());
    EXPECT_EQ(c.read(r), INT_MAX) << c.name;
    EXPECT_TRUE(c.value_is_right()) << c.name;
    EXPECT_FALSE(r.line_ended) << c.name;
    EXPECT_EQ(r.next_byte(), 'x') << c.name;
  }
}

}  // namespace
}  // namespace mervik
