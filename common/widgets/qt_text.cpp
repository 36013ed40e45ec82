/*
 * Turns a widget label into the name a screen reader should say. Mnemonic ampersands are dropped
 * and a doubled one is kept as one, then surrounding spaces and any closing colons are stripped.
 */
#include "common/widgets/qt_text.hpp"

namespace mervik {

QString spoken(const QString& label) {
  QString name;
  name.reserve(label.size());
  for (qsizetype i = 0; i < label.size(); ++i) {
    if (label[i] == u'&') {
      if (i + 1 < label.size() && label[i + 1] == u'&') name += u'&', ++i;  // "&&" is a plain "&"
      continue;
    }
    name += label[i];
  }
  // Trimming first lets a colon followed by spaces be found; "&Set min: " becomes "Set min", and
  // "Offset : :" becomes "Offset".
  name = name.trimmed();
  while (name.endsWith(u':')) name = name.chopped(1).trimmed();
  return name;
}

}  // namespace mervik
