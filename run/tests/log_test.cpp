// The simulation log: the row and header column by column, the counter, the elapsed text and
// the summary, and log.txt as a run writes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/port_log.h"
#include "engine/z80_step.h"
#include "foundation/date_time_text.h"
#include "foundation/tests/full_disk.h"
#include "foundation/tests/odd_files.h"
#include "foundation/tests/thread_clock.h"
#include "run/log_texts.h"
#include "run/settings_catalogue.h"
#include "run/simulation_log.h"
#include "run_fixture.h"

namespace corvanta {
namespace {

Machine distinct_registers() {
  Machine m;
  m.instruction_count = 12;
  m.reg_a = 0x1A;
  m.reg_f = 0b10100101;
  m.reg_b = 0x2B;
  m.reg_c = 0x3C;
  m.reg_d = 0x4D;
  m.reg_e = 0x5E;
  m.reg_h = 0x6F;
  m.reg_l = 0x70;
  m.reg_ix = 0x1234;
  m.reg_iy = 0x5678;
  m.reg_sp = 0x9ABC;
  m.reg_a_alt = 0x81;
  m.reg_f_alt = 0b01011010;
  m.reg_b_alt = 0x92;
  m.reg_c_alt = 0xA3;
  m.reg_d_alt = 0xB4;
  m.reg_e_alt = 0xC5;
  m.reg_h_alt = 0xD6;
  m.reg_l_alt = 0xE7;
  return m;
}

TEST(LogRow, ColumnsOfARow) {
  const std::string row = log_row(distinct_registers(), 0x0ABC, "LD A,(IX+05H)");
  ASSERT_EQ(row.size(), 105u);
  struct Column {
    size_t first, width;  // counted from 1
    const char* text;
  };
  const Column columns[] = {{1, 7, "12     "},
                            {8, 4, "0ABC"},
                            {12, 2, "  "},
                            {14, 16, "LD A,(IX+05H)   "},
                            {30, 2, "1A"},
                            {32, 1, " "},
                            {33, 8, "10100101"},
                            {41, 2, "  "},
                            {43, 18, "2B 3C 4D 5E 6F 70 "},
                            {61, 15, "1234 5678 9ABC "},
                            {76, 2, "81"},
                            {78, 1, " "},
                            {79, 8, "01011010"},
                            {87, 2, "  "},
                            {89, 17, "92 A3 B4 C5 D6 E7"}};
  for (const Column& c : columns) EXPECT_EQ(row.substr(c.first - 1, c.width), c.text) << "column " << c.first;
}

TEST(LogRow, HeaderHas105CharactersOverTheRowColumns) {
  const std::string header = log_column_header;
  EXPECT_EQ(header.size(), 105u);
  EXPECT_EQ(header.substr(7, 2), "PC");
  EXPECT_EQ(header.substr(13, 11), "Instruction");
  EXPECT_EQ(header.substr(32, 8), "SZYHXPNC");
  EXPECT_EQ(header.substr(78, 9), "SZYHXPNC'");
}

TEST(LogRow, LongInstructionTextShiftsTheRestOfTheRow) {
  const std::string text = "SET 7,(IX+05H),A";  // 16 characters, and one more
  EXPECT_EQ(log_row(distinct_registers(), 0, text).size(), 105u);
  EXPECT_EQ(log_row(distinct_registers(), 0, text + "X").size(), 106u);
}

TEST(LogRow, CounterText) {
  const std::pair<int64_t, const char*> cases[] = {{1, "1      "},       {12, "12     "},      {999999, "999999 "},
                                                   {1000000, "000000 "}, {1234567, "234567 "}, {1000042, "000042 "}};
  for (const auto& [count, text] : cases) EXPECT_EQ(counter_text(count), text) << count;
}

TEST(LogTexts, ElapsedText) {
  const std::pair<double, const char*> cases[] = {{2.05, "2.05"}, {12.5, "12.50"},   {0.5, "0.50"},
                                                  {0.0, "0.00"},  {61.999, "62.00"}, {3.004, "3.00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(elapsed_text(seconds), text) << seconds;
}

TEST(LogTexts, StopSummary) {
  EXPECT_EQ(stop_summary(3, 2.05, 12, 4.0f),
            QStringLiteral("Total number of executed instructions is 3.\r\n2.05 seconds elapsed.\r\n"
                           "Real-time duration of the simulation is 12 clock cycles or 3.00µs at 4.0MHz."));
}

QStringList file_lines(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(file.readAll());
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  text.chop(2);
  return text.split(QStringLiteral("\r\n"));
}

TEST(LogFile, ARunWritesHeaderRowsResetAndTrailer) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.load(0, {0x3E, 0x05, 0x00, 0x76});
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.step_instruction();
  f.run.press_reset();
  f.run.release_reset();
  RunFixture::settle();
  for (int i = 0; i < 3; ++i) f.run.step_instruction();
  ASSERT_FALSE(f.s().sim_running);
  const QStringList lines = file_lines(f.dir.filePath(QStringLiteral("log.txt")));
  ASSERT_EQ(lines.size(), 11);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Simulation started at ")));
  EXPECT_EQ(lines[1].toStdString(), log_column_header);
  EXPECT_EQ(lines[2], QString());
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("1      0000  LD A,05H        05 ")));
  EXPECT_EQ(lines[4], QStringLiteral("RESET"));
  EXPECT_TRUE(lines[5].startsWith(QStringLiteral("1      0000  LD A,05H")));
  EXPECT_TRUE(lines[7].startsWith(QStringLiteral("3      0003  HALT")));
  EXPECT_TRUE(lines[8].startsWith(QStringLiteral("Simulation stopped at ")));
  EXPECT_TRUE(lines[9].endsWith(QStringLiteral(" seconds elapsed.")));
  EXPECT_TRUE(lines[10].startsWith(QStringLiteral("Real-time duration of the simulation is 15 clock cycles")));
}

TEST(LogFile, UltimateRowsStillCarryTheInstructionText) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.load(0, {0x00, 0x76});
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  f.ticks_until_loop_ends();
  const QStringList lines = file_lines(f.dir.filePath(QStringLiteral("log.txt")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("1      0000  NOP ")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("2      0001  HALT ")));
}

TEST(LogFile, NmiRowCarriesTheHandlerAddress) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.raise_nmi();
  f.run.stop_run();
  const QStringList lines = file_lines(f.dir.filePath(QStringLiteral("log.txt")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("1      0066  NMI             ")));
}

TEST(LogFile, ASecondRunReplacesTheFirst) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.load(0, {0x00, 0x00, 0x76});
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.ticks_until_loop_ends();
  f.load(0, {0x76});
  f.run.start_run();
  f.ticks_until_loop_ends();
  const QStringList lines = file_lines(f.dir.filePath(QStringLiteral("log.txt")));
  EXPECT_EQ(lines.size(), 7);
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("1      0000  HALT")));
}

TEST(LogFile, RowsStopAtTheLimitWithALineSayingSoAndTheStopTellsTheUser) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.store.save_setting_num(QStringLiteral("Simulation Log Limit MB"), 0);  // repaired to the least, 1 MB
  f.load(0, {0x00, 0x18, 0xFD});                                           // NOP; JR back to it
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  EXPECT_EQ(f.store.get_setting_num(run_settings::log_limit_mb, 0), 1);
  while (f.m().instruction_count < 15000) f.run.tick();
  f.run.stop_run();
  f.ticks_until_loop_ends();
  ASSERT_FALSE(f.s().sim_running);

  const QString path = f.dir.filePath(QStringLiteral("log.txt"));
  EXPECT_LE(QFileInfo(path).size(), 1024 * 1024 + 200);
  const QStringList lines = file_lines(path);
  ASSERT_GT(lines.size(), 9000);
  EXPECT_EQ(lines[lines.size() - 4], QStringLiteral("The log was cut here: it reached its limit of 1 MB."));
  EXPECT_EQ(lines[lines.size() - 5].size(), 105);  // the last row that fitted
  EXPECT_TRUE(lines[lines.size() - 3].startsWith(QStringLiteral("Simulation stopped at ")));
  ASSERT_EQ(f.host.summaries.size(), 1u);
  EXPECT_TRUE(f.host.summaries[0].endsWith(log_cut_notice(1024 * 1024))) << f.host.summaries[0].toStdString();
  EXPECT_TRUE(f.host.notices.empty());

  f.run.start_run();  // a new run starts a whole log again
  f.run.stop_run();
  f.ticks_until_loop_ends();
  EXPECT_LT(QFileInfo(path).size(), 100000);
  EXPECT_FALSE(f.host.summaries.back().contains(QStringLiteral("limit")));
}

TEST(LogFile, WithLoggingOffTheViewerGetsTheRowsAndNoFileIsWritten) {
  RunFixture f;
  LogViewerWindows windows;
  windows.viewer_open = true;
  f.run.set_tool_windows(&windows);
  f.load(0, {0x00, 0x76});
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.ticks_until_loop_ends();
  EXPECT_EQ(windows.viewer_rows.size(), 2u);
  EXPECT_FALSE(QFile::exists(f.dir.filePath(QStringLiteral("log.txt"))));
}

// A viewer that keeps no more rows (450,000 held, or a log file shown) is given none, neither
// the instructions' nor the accepted NMI's.
TEST(LogFile, AViewerThatTakesNoRowsGetsNoneAndTheNmiRowNeither) {
  for (const int32_t rate : {rate_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    LogViewerWindows windows;
    windows.viewer_open = windows.viewer_full = true;
    f.run.set_tool_windows(&windows);
    f.load(0, {0x00, 0x00, 0x76});
    f.load(0x66, {0x76});
    f.run.select_rate(rate);
    f.run.start_run();
    f.run.raise_nmi();
    f.ticks_until_loop_ends();
    EXPECT_FALSE(f.s().sim_running);
    EXPECT_TRUE(windows.viewer_rows.empty());
  }
}

TEST(PortLog, ResetAndStopMarkIoTxtOnlyAfterPortsWereLogged) {
  for (bool out_first : {false, true}) {
    SCOPED_TRACE(out_first);
    RunFixture f;
    f.m().devices.log_in_out = true;
    f.load(0, {static_cast<uint8_t>(out_first ? 0xD3 : 0x00), 0xFE, 0x00, 0x76});  // OUT (0FEH),A or NOPs
    f.run.select_rate(rate_step_by_step);
    f.run.start_run();
    f.run.step_instruction();
    f.run.clickreset();
    RunFixture::settle();
    f.run.stop_run();
    QFile io(f.dir.filePath(QStringLiteral("io.txt")));
    if (!out_first) {
      EXPECT_FALSE(io.exists());
      continue;
    }
    ASSERT_TRUE(io.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(io.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("sent to port FEH")));
    EXPECT_EQ(lines[1], QStringLiteral("RESET"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QString());
  }
}

// The date and time as one form: every digit a 9, so that two stamps of one run compare.
QString stamp_form(QString stamp) {
  return stamp.replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("9"));
}

TEST(LogFile, LogAndPortLogStampTheirLinesWithOneDateAndTimeForm) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.m().devices.log_in_out = true;
  f.load(0, {0xD3, 0xFE, 0x76});  // OUT (0FEH),A
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.step_instruction();
  f.run.stop_run();
  const QString started = file_lines(f.dir.filePath(QStringLiteral("log.txt"))).value(0);
  const QString prefix = QStringLiteral("Simulation started at ");
  ASSERT_TRUE(started.startsWith(prefix) && started.endsWith(u'.')) << started.toStdString();
  const QString port_line = file_lines(f.dir.filePath(QStringLiteral("io.txt"))).value(0);
  const QString expected = stamp_form(QString::fromStdString(date_time_text_now()));
  EXPECT_EQ(stamp_form(started.mid(prefix.size()).chopped(1)), expected);
  EXPECT_EQ(stamp_form(port_line.section(u'\t', 0, 0)), expected);
}

TEST(LogFile, AnUnwritableFolderGivesAMessageAndTheRunGoesOnWithoutLog) {
  RunFixture f;
  f.context.options.logging_enabled = 1;
  f.context.last_path = f.dir.filePath(QStringLiteral("missing/folder/"));
  f.load(0, {0x00, 0x76});
  f.run.select_rate(rate_fast);
  f.run.start_run();
  ASSERT_EQ(f.host.notices.size(), 1u);
  EXPECT_TRUE(f.host.notices[0].contains(QStringLiteral("log.txt")));
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().instruction_count, 2);
  EXPECT_EQ(f.host.summaries.size(), 1u);
}

// What the cases below make and hold while a case runs.
struct MadeForALog {
  OddFiles odd;
  std::optional<SmallDisk> disk;
};

// What may lie at the name of log.txt or io.txt, or below it, and the reason both logs give
// for it.
struct UnwritableLogCase {
  const char* what;
  // Makes it for the file `name` in `folder` (which ends in "/") and returns the folder the log
  // is asked to go to.
  std::function<QString(MadeForALog&, const QString& folder, const QString& name)> make;
  const char* reason;
  bool needs_permissions = false;
  bool log_made_anew = false;  // log.txt takes the name for a file of its own; io.txt refuses it
  bool needs_a_disk = false;   // a disk of the test's own, which only some processes may mount
};

std::filesystem::path file_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

const UnwritableLogCase unwritable_log_cases[] = {
    {"a named pipe",
     [](MadeForALog& made, const QString& folder, const QString& name) {
       made.odd.make(OddKind::pipe, file_path(folder + name));
       return folder;
     },
     "Is a named pipe"},
    {"a folder",
     [](MadeForALog& made, const QString& folder, const QString& name) {
       made.odd.make(OddKind::folder, file_path(folder + name));
       return folder;
     },
     "Is a folder"},
    {"a read-only file",
     [](MadeForALog&, const QString& folder, const QString& name) {
       QFile file(folder + name);
       if (file.open(QIODevice::WriteOnly)) file.write("kept\r\n");
       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
       return folder;
     },
     "Permission denied"},
    {"a read-only folder",
     [](MadeForALog&, const QString& folder, const QString&) {
       QDir(folder).mkdir(QStringLiteral("locked"));
       QFile::setPermissions(folder + QStringLiteral("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
       return folder + QStringLiteral("locked/");
     },
     "Permission denied", true},
    {"a dangling link into a missing folder",
     [](MadeForALog&, const QString& folder, const QString& name) {
       QFile::link(folder + QStringLiteral("missing/") + name, folder + name);
       return folder;
     },
     "No such file or directory", false, true},
    {"a link loop",
     [](MadeForALog&, const QString& folder, const QString& name) {
       QFile::link(folder + name + QStringLiteral(".b"), folder + name);
       QFile::link(folder + name, folder + name + QStringLiteral(".b"));
       return folder;
     },
     "Too many levels of symbolic links", false, true},
    {"no space left",
     [](MadeForALog& made, const QString& folder, const QString&) {
       const QString full = folder + QStringLiteral("full");
       if (!made.disk) {
         QDir().mkpath(full);
         made.disk.emplace(file_path(full).string(), "nr_inodes=1,size=16k");  // not one file more
       }
       return full + QStringLiteral("/");
     },
     "No space left on device", false, false, true},
};

// Each log, asked to open at such a name, answers within a second with the message that names
// the file and the reason; a pipe would have held the program until a reader came.
TEST(LogFile, EachLogRefusesWhatCannotBeWrittenAtOnceWithItsReason) {
  for (const UnwritableLogCase& c : unwritable_log_cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_permissions && ::geteuid() == 0) continue;  // root writes there anyway
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/");
    MadeForALog made;
    QString error;
    const QString log_folder = c.make(made, base, QStringLiteral("log.txt"));
    if (c.needs_a_disk && !made.disk->mounted()) continue;  // this process may not mount one
    const ThreadClock clock = ThreadClock::of_this_thread();
    EXPECT_TRUE(made.odd.returns_in_time([&] {
      SimulationLog log;
      if (!log.open(log_folder, 1 << 20)) error = log.error();
    }));
    EXPECT_LT(clock.elapsed(), std::chrono::seconds(1));
    if (c.log_made_anew) {
      EXPECT_EQ(error, QString());
      EXPECT_TRUE(QFileInfo(log_folder + QStringLiteral("log.txt")).isFile());
      EXPECT_FALSE(QFileInfo(log_folder + QStringLiteral("log.txt")).isSymLink());
    } else {
      EXPECT_EQ(error.toStdString(), "The simulation log file " + log_folder.toStdString() +
                                         "log.txt can not be written (" + c.reason +
                                         "). The simulation goes on without logging.");
    }

    const QString io_folder = c.make(made, base, QStringLiteral("io.txt"));
    PeripheralState io;
    io.last_path = io_folder.toStdString();
    EXPECT_TRUE(made.odd.returns_in_time([&] { log_port_line(io, "RESET"); }));
    EXPECT_LT(clock.elapsed(), std::chrono::seconds(2));
    EXPECT_EQ(io.io_log_error, "The port log file " + io_folder.toStdString() + "io.txt can not be written (" +
                                   c.reason + "). The simulation goes on without logging IN and OUT instructions.");
    QFile::setPermissions(base + QStringLiteral("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

// io.txt that cannot be written says so once per run, as log.txt does, and the run goes on.
TEST(PortLog, AnUnwritableFileIsReportedOncePerRun) {
  for (const int32_t rate : {rate_step_by_step, rate_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    f.m().devices.log_in_out = true;
    QDir(f.dir.path()).mkdir(QStringLiteral("io.txt"));
    f.load(0, {0xD3, 0xFE, 0xDB, 0xFE, 0xD3, 0xFE, 0x76});  // OUT (0FEH),A; IN A,(0FEH); OUT (0FEH),A; HALT
    f.run.select_rate(rate);
    for (size_t run = 1; run <= 2; ++run) {
      f.m().reg_pc = 0;
      f.run.start_run();
      if (rate == rate_step_by_step) {
        f.run.step_instruction();
        f.run.clickreset();  // marks io.txt after the logged OUT
        RunFixture::settle();
        for (int i = 0; i < 4; ++i) f.run.step_instruction();
      } else {
        f.ticks_until_loop_ends();
      }
      ASSERT_FALSE(f.s().sim_running);
      EXPECT_EQ(f.host.summaries.size(), run);
      ASSERT_EQ(f.host.notices.size(), run);
      EXPECT_EQ(f.host.notices.back().toStdString(),
                "The port log file " + f.dir.path().toStdString() +
                    "/io.txt can not be written (Is a folder). The simulation goes on without logging IN and OUT "
                    "instructions.");
    }
  }
}

QByteArray file_bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each logged Start makes log.txt anew: a link at its name, symbolic (log.txt -> ../notes.txt)
// or hard, had the run empty and overwrite the user's notes. A log the user marked read-only
// is still refused and kept, with the message at Start and in Stop's summary.
TEST(LogFile, AStartMakesTheLogAnewAndLeavesTheUsersFilesAlone) {
  struct AtTheName {
    const char* what;
    std::function<void(const QString& log, const QString& notes)> make;
    const char* refusal;  // nullptr: the run writes its log
  };
  const AtTheName cases[] = {
      {"a link to a user's file",
       [](const QString& log, const QString&) { QFile::link(QStringLiteral("../notes.txt"), log); }, nullptr},
      {"a hard link to a user's file",
       [](const QString& log, const QString& notes) {
         std::filesystem::create_hard_link(file_path(notes), file_path(log));
       },
       nullptr},
      {"a read-only log",
       [](const QString& log, const QString&) {
         QFile file(log);
         if (file.open(QIODevice::WriteOnly)) file.write("kept\r\n");
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
       },
       "Permission denied"},
  };
  for (const AtTheName& c : cases) {
    SCOPED_TRACE(c.what);
    RunFixture f;
    QDir(f.dir.path()).mkdir(QStringLiteral("program"));
    f.context.last_path = f.dir.filePath(QStringLiteral("program/"));
    const QString notes = f.dir.filePath(QStringLiteral("notes.txt"));
    const QString log = f.context.last_path + QStringLiteral("log.txt");
    {
      QFile file(notes);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("the user's notes\r\n");
    }
    c.make(log, notes);
    f.context.options.logging_enabled = 1;
    f.load(0, {0x00, 0x76});
    f.run.select_rate(rate_fast);
    f.run.start_run();
    f.ticks_until_loop_ends();
    ASSERT_FALSE(f.s().sim_running);
    EXPECT_EQ(file_bytes(notes), QByteArray("the user's notes\r\n"));
    ASSERT_EQ(f.host.summaries.size(), 1u);
    if (!c.refusal) {
      EXPECT_TRUE(f.host.notices.empty());
      EXPECT_FALSE(QFileInfo(log).isSymLink());
      const QStringList lines = file_lines(log);
      ASSERT_EQ(lines.size(), 8);
      EXPECT_TRUE(lines[3].startsWith(QStringLiteral("1      0000  NOP")));
      EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Simulation stopped at ")));
      EXPECT_FALSE(f.host.summaries[0].contains(QStringLiteral("log.txt")));
    } else {
      const QString failure = QStringLiteral("The simulation log file ") + log +
                              QStringLiteral(" can not be written (") + QLatin1String(c.refusal) + QStringLiteral(").");
      ASSERT_EQ(f.host.notices.size(), 1u);
      EXPECT_EQ(f.host.notices[0], failure + QStringLiteral(" The simulation goes on without logging."));
      EXPECT_EQ(file_bytes(log), QByteArray("kept\r\n"));
      EXPECT_TRUE(f.host.summaries[0].endsWith(QStringLiteral("\r\n") + failure)) << f.host.summaries[0].toStdString();
    }
  }
}

// A disk that fills during a logged run at Ultimate: log.txt said "Unknown error" in a notice
// that the run's own updates replaced within a quarter of a second, Stop's summary said nothing,
// and the file ended inside a row. Now each log gives the system's reason, the summary repeats
// both failures, and each file ends after its last whole line. On a small disk of the test's own
// where it may mount one; elsewhere every file's writes fail past the same size.
TEST(LogFile, ADiskThatFillsDuringARunIsToldAndEachLogEndsAfterAWholeLine) {
  RunFixture f;
  const QString folder = f.dir.filePath(QStringLiteral("disk/"));
  ASSERT_TRUE(QDir().mkpath(folder));
  constexpr int room = 256 * 1024;
  SmallDisk disk(file_path(folder).string(), "size=256k");
  std::optional<FullDisk> limited;
  if (!disk.mounted()) limited.emplace(room);
  const QString reason = QString::fromLocal8Bit(std::strerror(disk.mounted() ? ENOSPC : EFBIG));
  f.context.last_path = folder;
  f.context.options.logging_enabled = 1;
  f.m().devices.log_in_out = true;
  f.load(0, {0xD3, 0xFE, 0x3C, 0x18, 0xFB});  // OUT (0FEH),A; INC A; JR back to the OUT
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  for (int tick = 0; tick < 20000 && f.host.notices.size() < 2; ++tick) f.run.tick();
  f.run.stop_run();
  f.ticks_until_loop_ends();
  limited.reset();
  ASSERT_FALSE(f.s().sim_running);

  const QString log_failure = QStringLiteral("The simulation log file ") + folder +
                              QStringLiteral("log.txt can not be written (") + reason + QStringLiteral(").");
  const QString io_failure = QStringLiteral("The port log file ") + folder +
                             QStringLiteral("io.txt can not be written (") + reason + QStringLiteral(").");
  ASSERT_EQ(f.host.notices.size(), 2u);
  EXPECT_TRUE(std::find(f.host.notices.begin(), f.host.notices.end(),
                        log_failure + QStringLiteral(" The simulation goes on without logging.")) !=
              f.host.notices.end());
  EXPECT_TRUE(
      std::find(f.host.notices.begin(), f.host.notices.end(),
                io_failure + QStringLiteral(" The simulation goes on without logging IN and OUT instructions.")) !=
      f.host.notices.end());
  ASSERT_EQ(f.host.summaries.size(), 1u);
  EXPECT_TRUE(f.host.summaries[0].endsWith(QStringLiteral("\r\n") + log_failure + QStringLiteral("\r\n") + io_failure))
      << f.host.summaries[0].toStdString();

  const QStringList log = file_lines(folder + QStringLiteral("log.txt"));
  ASSERT_GT(log.size(), 1000);
  EXPECT_EQ(log.back().size(), 105);
  EXPECT_TRUE(log.back().contains(QRegularExpression(QStringLiteral("^\\d{1,6} +000[0-4]  (OUT|INC|JR) "))))
      << log.back().toStdString();
  const QStringList io = file_lines(folder + QStringLiteral("io.txt"));
  ASSERT_GT(io.size(), 100);
  EXPECT_TRUE(io.back().endsWith(QStringLiteral("H sent to port FEH"))) << io.back().toStdString();
  EXPECT_GT(f.m().instruction_count, log.size());  // the run went on
}

// A Stop within the RESET hold (F1, a RESET from outside, F3 a quarter of a second later) lost
// the "RESET" that the hold's end writes to both logs; the Stop now ends the hold first.
TEST(LogFile, AStopWithinTheResetHoldKeepsTheResetInBothLogs) {
  for (const int32_t rate : {rate_step_by_step, rate_normal, rate_fast, rate_extremely_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    f.run.reset_hold_ms = 60'000;  // the Stop comes well within it
    f.context.options.logging_enabled = 1;
    f.m().devices.log_in_out = true;
    f.load(0, {0xD3, 0xFE, 0x18, 0xFC});  // OUT (0FEH),A; JR back to it
    f.run.select_rate(rate);
    f.run.start_run();
    if (rate == rate_step_by_step) {
      f.run.step_instruction();
      f.run.clickreset();
    } else {
      f.run.tick();
      f.run.clickreset();
      f.ticks_until_loop_ends();
    }
    ASSERT_TRUE(f.s().reset_held);  // the hold runs
    f.run.stop_run();
    ASSERT_FALSE(f.s().sim_running);
    const QStringList log = file_lines(f.dir.filePath(QStringLiteral("log.txt")));
    ASSERT_GE(log.size(), 8);
    EXPECT_EQ(log[log.size() - 4], QStringLiteral("RESET"));
    EXPECT_TRUE(log[log.size() - 3].startsWith(QStringLiteral("Simulation stopped at ")));
    const QStringList io = file_lines(f.dir.filePath(QStringLiteral("io.txt")));
    ASSERT_GE(io.size(), 4);
    EXPECT_EQ(io.mid(io.size() - 3), QStringList({QStringLiteral("RESET"), QString(), QString()}));
  }
}

}  // namespace
}  // namespace corvanta
