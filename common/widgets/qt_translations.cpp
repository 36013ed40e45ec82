/*
 * Keeps at most one Qt translation catalogue installed, the one matching the program's language
 * index. The previous catalogue is removed before the new one is looked up.
 */
#include "common/widgets/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace mervik {

bool use_qt_translations(uint8_t language_index) {
  static std::unique_ptr<QTranslator> installed;
  // Removing first means that a switch to English, or a failed load, leaves Qt's built-in English
  // texts rather than the old language.
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  static constexpr const char* kCatalogues[] = {"qtbase_ru", nullptr, "qtbase_de", "qtbase_fr"};
  // Index 1 has no catalogue, and an index beyond the table counts as English too; both report
  // success.
  if (language_index >= std::size(kCatalogues) || kCatalogues[language_index] == nullptr) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLatin1String(kCatalogues[language_index]), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  // The static pointer owns the translator, so it stays alive while installed and can be removed
  // on the next call.
  installed = std::move(translator);
  return true;
}

}  // namespace mervik
