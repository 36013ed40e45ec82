/*
 * Writes a message box as one line on standard error. The line holds the application name, the
 * caption when there is one, the text with its newlines turned into spaces and, for a question,
 * the answer in the chosen language. It is flushed at once.
 */
#include "common/widgets/unattended_box.hpp"

#include <QCoreApplication>
#include <cstdio>

namespace mervik {

void print_unattended_box(const QString& caption, const QString& text, const Message* answer,
                          uint8_t language_index) {
  QString line = QCoreApplication::applicationName() + QStringLiteral(": ");
  if (!caption.isEmpty()) line += caption + QStringLiteral(": ");
  line += QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (answer) {
    const std::string_view word = message_text(*answer, language_index);
    line += QStringLiteral(" — ") + QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
  }
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

}  // namespace mervik
