// The byte input tells the end of a file from a read that failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/dts_reader.hpp"

namespace mervik {
namespace {

TEST(ByteInput, TheEndOfTheFileIsNoError) {
  char name[] = "/tmp/mervik-input-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "DXS*1", 5), 5);
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  DtsReader reader(fd);
  std::string bytes;
  for (int c; (c = reader.next_byte()) >= 0;) bytes += static_cast<char>(c);
  EXPECT_EQ(bytes, "DXS*1");
  EXPECT_FALSE(reader.failed());
  EXPECT_EQ(reader.read_error(), 0);
  close(fd);
  unlink(name);
}

// A descriptor that cannot be read (a folder) ends the input with its error kept.
TEST(ByteInput, AFailedReadEndsTheInputWithItsError) {
  int fd = open("/tmp", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  DtsReader reader(fd);
  EXPECT_EQ(reader.next_byte(), -1);
  EXPECT_TRUE(reader.failed());
  EXPECT_EQ(reader.read_error(), EISDIR);
  EXPECT_EQ(reader.next_byte(), -1);  // and stays ended
  close(fd);
}

}  // namespace
}  // namespace mervik
