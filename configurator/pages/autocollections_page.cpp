/*
 * Builds the autocollections page on the shared row machinery, adding one step of its own for the
 * hook id kCollectionDaysHook: a "Don't change" box and seven weekday boxes, in the order and with
 * the bits of collection_days_shown(). show_hook fills the boxes from the document's
 * collection_days byte. store_hook writes either 0xFF or the OR of the checked days' bits back
 * into that byte. Toggling any box marks the document changed, and toggling "Don't change" also
 * greys the day boxes.
 */
#include "configurator/pages/autocollections_page.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include "configurator/pages/autocollections_page_messages.hpp"
#include "configurator/pages/autocollections_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::autocollections_page;

AutocollectionsPage::AutocollectionsPage(PageContext& context)
    : RowPage(kAutocollectionsPage, context, autocollections_page_form()) {
  build();
}

QWidget* AutocollectionsPage::build_hook(int id) {
  if (id != kCollectionDaysHook) return nullptr;
  auto* group = new QGroupBox(qtext(m::collection_days));
  auto* line = new QHBoxLayout(group);
  line->setContentsMargins(8, 4, 8, 4);
  dont_change_ = new QCheckBox(qtext(msg::shell::dont_change));
  dont_change_->setObjectName("collection_days.dont_change");
  line->addWidget(dont_change_);
  line->addSpacing(12);
  for (size_t i = 0; i < 7; ++i) {
    days_[i] = new QCheckBox(qtext(*collection_days_shown()[i].label));
    days_[i]->setObjectName(collection_days_shown()[i].name);
    line->addWidget(days_[i]);
    connect(days_[i], &QCheckBox::toggled, this, [this] { context().changed(); });
  }
  line->addStretch();
  connect(dont_change_, &QCheckBox::toggled, this, [this] {
    update_days_enabled();
    context().changed();
  });
  return group;
}

void AutocollectionsPage::update_days_enabled() {
  for (QCheckBox* day : days_) day->setEnabled(!dont_change_->isChecked());
}

void AutocollectionsPage::show_hook(int id) {
  if (id != kCollectionDaysHook) return;
  const uint8_t days = context().document.time.collection_days;
  // Any byte above 127 counts as unset, 0xFF for example, and then every day box is shown
  // unchecked.
  const bool unset = !collection_days_set(days);
  dont_change_->setChecked(unset);
  for (size_t i = 0; i < 7; ++i) days_[i]->setChecked(!unset && (days & collection_days_shown()[i].bit) != 0);
  update_days_enabled();
}

bool AutocollectionsPage::store_hook(int id) {
  if (id != kCollectionDaysHook) return true;
  uint8_t days = 0;
  for (size_t i = 0; i < 7; ++i)
    if (days_[i]->isChecked()) days = static_cast<uint8_t>(days | collection_days_shown()[i].bit);
  context().document.time.collection_days = dont_change_->isChecked() ? 0xFF : days;
  return true;
}

}  // namespace mervik
