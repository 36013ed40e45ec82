#include "configurator/shell/ui_language.hpp"

namespace mervik {

// A function-local static, built on first call and shared by every caller.
UiLanguage& ui_language() {
  static UiLanguage language;
  return language;
}

}  // namespace mervik
