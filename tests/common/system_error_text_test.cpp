// The reasons of failed file operations in the user's language.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "common/system_error_text.hpp"

namespace mervik {
namespace {

TEST(SystemErrorText, SpeaksTheUsersLanguage) {
  std::setlocale(LC_MESSAGES, "C");
  EXPECT_EQ(system_error_text(EIO, kRussian), "Ошибка ввода/вывода");
  EXPECT_EQ(system_error_text(ENOSPC, kGerman), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
  EXPECT_EQ(system_error_text(EFBIG, kFrench), "Fichier trop volumineux");
  // English is the C library's wording, so the tool's English output stays as it was.
  for (int error : {EIO, ENOSPC, EFBIG, EACCES, EROFS, ENOENT, EISDIR, ENAMETOOLONG, ELOOP})
    EXPECT_EQ(system_error_text(error, kEnglish), std::strerror(error)) << error;
  // Any other error is the system's own text.
  EXPECT_EQ(system_error_text(EPIPE, kGerman), std::strerror(EPIPE));
}

}  // namespace
}  // namespace mervik
