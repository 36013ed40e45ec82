#pragma once
// The widgets of the audit pages: thin skins over the page texts of audit/pages/page_texts.hpp.
#include <QAbstractTableModel>
#include <QWidget>

#include "audit/pages/page_texts.hpp"

class QCheckBox;
class QTableView;

namespace mervik {

// A list page's rows as a read-only table model.
class PageListModel : public QAbstractTableModel {
 public:
  explicit PageListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void set_list(PageList list);
  const PageList& list() const { return list_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  PageList list_;
};

// A list view with grid lines and full-row selection, its columns sized to fit.
class ListPage : public QWidget {
 public:
  explicit ListPage(PageList list, QWidget* parent = nullptr);
  QTableView* view() const { return view_; }
  const PageList& list() const { return model_->list(); }

 protected:
  void fill(PageList list);
  void fit_columns();
  QTableView* view_;
  PageListModel* model_;
};

// A product page: the "Blocked" and "Unnamed" filters over the section's list.
class ProductsPage : public ListPage {
 public:
  ProductsPage(const AuditData& data, AuditPage page, uint8_t language_index, QWidget* parent = nullptr);
  QCheckBox* blocked_box() const { return blocked_; }
  QCheckBox* unnamed_box() const { return unnamed_; }

 private:
  void refill();
  const AuditData& data_;
  AuditPage page_;
  uint8_t language_index_;
  QCheckBox* blocked_;
  QCheckBox* unnamed_;
};

// Groups of labelled read-only fields.
class FormPage : public QWidget {
 public:
  explicit FormPage(const PageForm& form, QWidget* parent = nullptr);
  const PageForm& form() const { return form_; }

 private:
  PageForm form_;
};

// The page of a kind, filled from the data in the language.
QWidget* make_audit_page(AuditPage page, const AuditData& data, uint8_t language_index, QWidget* parent);

}  // namespace mervik
