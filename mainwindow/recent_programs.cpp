#include "recent_programs.h"

#include <algorithm>

#include "file_helpers.h"
#include "settings_store.h"

namespace corvanta {
namespace {

QString entry_setting(int32_t n) { return QStringLiteral("Recent Files - Simulator - %1").arg(n); }
const QString show_setting = QStringLiteral("Show Recent Files - Simulator");

}  // namespace

void RecentPrograms::init() {
  show_recent_ = store_.get_setting_num(show_setting, 1);
  load();
  if (show_recent_ == 0) clear();
}

void RecentPrograms::load() {
  const bool drop_missing = store_.get_setting_num(QStringLiteral("Show Recent Files - Remove Deleted Files"), 1) == 1;
  for (int32_t n = 1; n <= count; ++n) {
    QString path = store_.get_setting(entry_setting(n), QString());
    if (drop_missing && !path.isEmpty() && safe_dir(path).isEmpty()) path.clear();
    entries_[n - 1] = path;
  }
  std::ranges::stable_partition(entries_, [](const QString& e) { return !e.isEmpty(); });
  save();
}

void RecentPrograms::save() {
  for (int32_t n = 1; n <= count; ++n) store_.save_setting(entry_setting(n), entries_[n - 1]);
}

void RecentPrograms::clear() {
  for (QString& e : entries_) e.clear();
  save();
}

void RecentPrograms::add(const QString& folder, const QString& name) {
  if (show_recent_ == 0) return;
  const QString path = folder + name;
  const auto last_match = std::find(entries_.rbegin(), entries_.rend(), path);
  const auto position = last_match == entries_.rend() ? entries_.end() - 1 : std::prev(last_match.base());
  std::move_backward(entries_.begin(), position, position + 1);
  entries_.front() = path;
  save();
}

void RecentPrograms::toggle_shown() {
  store_.save_setting_num(show_setting, 1 - show_recent_);
  init();
}

QString RecentPrograms::menu_caption(int32_t n) const {
  const QString key = n < count ? QStringLiteral("&%1").arg(n) : QStringLiteral("1&0");
  return key + QStringLiteral(": ") + caption(entry(n));
}

QString RecentPrograms::caption(const QString& path) const {
  const qsizetype split = path.lastIndexOf(QLatin1Char('/')) + 1;
  QString folder = path.left(split);
  if (store_.get_setting_num(QStringLiteral("Show Recent Files - Shorten Long Paths"), 1) == 1 && folder.size() > 45)
    folder = folder.left(20) + QStringLiteral(" \u2026 ") + folder.right(20);
  return folder + path.mid(split);
}

}  // namespace corvanta
