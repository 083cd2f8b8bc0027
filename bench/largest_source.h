// The largest source the editors and the tools accept, for the benchmarks of the start with a
// remembered source: 250,000 empty lines, 250,000 lines of 64 MB in all, 64 MB in 1,024 lines
// of 64 KB, or one line as long as a line may be; and that start.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/input_file.h"
#include "foundation/settings_store.h"

// Its shapes, the benchmarks' range.
enum class LargestSource { empty_lines, full_lines, long_lines, longest_line };

inline constexpr const char* largest_source_labels[] = {"empty lines", "64 MB", "64 KB lines", "one longest line"};

// The number of lines of the shape.
inline qsizetype largest_source_lines(LargestSource shape) {
  if (shape == LargestSource::longest_line) return 1;
  return shape == LargestSource::long_lines ? 1024 : static_cast<qsizetype>(corvanta::source_line_limit);
}

// `comment` opens each line that is not empty ("' " for BASIC, ";" for assembly).
inline void write_largest_accepted_source(const QString& path, LargestSource shape, const QByteArray& comment) {
  const qsizetype lines = largest_source_lines(shape);
  const auto line = [&]() -> QByteArray {
    if (shape == LargestSource::empty_lines) return "\r\n";
    if (shape == LargestSource::longest_line)
      return comment + QByteArray(static_cast<qsizetype>(corvanta::line_length_limit) - comment.size(), '-');
    return comment + QByteArray(static_cast<qsizetype>(corvanta::source_file_limit) / lines - comment.size() - 2, '-') +
           "\r\n";
  }();
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  for (qsizetype i = 0; i < lines; ++i) file.write(line);
}

// What differs between the source windows' starts.
struct RememberedSource {
  const char* file_name;        // "largest.bas"
  const char* comment;          // opens each long line
  const char* auto_save;        // the window's auto save setting, switched off
  const char* remembered_file;  // the setting that names the source to reopen
};

// A source window made, loaded and shown as the start opens it with the largest source it
// accepts (the range: a LargestSource), until it answers: the time it takes.
template <typename Window, typename Context>
void start_with_the_largest_accepted_source(benchmark::State& state, const RememberedSource& source) {
  const auto shape = static_cast<LargestSource>(state.range(0));
  state.SetLabel(largest_source_labels[state.range(0)]);
  QTemporaryDir folder;
  const QString path = folder.filePath(QString::fromLatin1(source.file_name));
  write_largest_accepted_source(path, shape, source.comment);
  corvanta::ProgramFolders folders;
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting_num(source.auto_save, 0);
  store.save_setting(source.remembered_file, path);
  Context context(store, folders);
  const auto lines = static_cast<int>(largest_source_lines(shape));
  for (auto _ : state) {
    Window window(context);
    window.Form_Load();
    window.show();
    QCoreApplication::processEvents();  // the window answers
    if (window.QuillmoorSci1->line_count() < lines) state.SkipWithError("the source was not opened");
    state.PauseTiming();
    window.QuillmoorSci1->clear();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}
