// watch.dat and watch-list files written and read back, and the lines they refuse.
#include "debugging/watch_files.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(WatchDat, RoundTripAndRefusals) {
  const WatchList user = {{"count", 12, 65279, 0}, {"name (main)", 6, 4096, 17}};
  const std::string text = watch_dat_text("/Work/Prog.obj", user);
  EXPECT_EQ(text, "file1|/work/prog.obj|count,12,65279,0,name (main),6,4096,17,\r\n");
  EXPECT_EQ(parse_watch_dat(first_text_line(text), "/work/PROG.obj"), user);

  struct Case {
    const char* what;
    const char* line;
  };
  const Case refused[] = {
      {"empty", ""},
      {"no tag", "file2|/work/prog.obj|a,1,2,3,"},
      {"no second bar", "file1|/work/prog.obj"},
      {"another program", "file1|/work/other.obj|a,1,2,3,"},
      {"no entries", "file1|/work/prog.obj|"},
      {"damaged entries only", "file1|/work/prog.obj|x,6,0,-3,y,6,1,70000,"},
      {"comma count", "file1|/work/prog.obj|a,b,1,2,3,"},
  };
  for (const Case& c : refused) EXPECT_FALSE(parse_watch_dat(c.line, "/work/prog.obj")) << c.what;
  EXPECT_EQ(parse_watch_dat("file1|/work/prog.obj|x,abc,2.5,3.5,", "/work/prog.obj"), (WatchList{{"x", 0, 2, 4}}));
  EXPECT_FALSE(watch_name_storable("a,b"));
  EXPECT_TRUE(watch_name_storable("a (main)"));
}

// The path is written as it is, so a "|" in it must not end it; a "|" in a name was never a bar.
TEST(WatchDat, PathsHoldingBarsRoundTrip) {
  const WatchList user = {{"keep", 3, 5, 0}, {"a|b", 12, 7, 0}};
  for (const std::string program : {"/work/pp|q/p.obj", "/w/|/x|y|.obj", "/w/p.obj|"}) {
    const auto read = parse_watch_dat(first_text_line(watch_dat_text(program, user)), program);
    EXPECT_EQ(read, user) << program;
  }
  // Another program whose path begins the same way up to a bar.
  EXPECT_FALSE(parse_watch_dat("file1|/work/pp|q/p.obj|keep,3,5,0,", "/work/pp|q/p"));
}

TEST(WatchListFile, RoundTripStopsAtBadLine) {
  const WatchList entries = {{"a(0)", 3, 20224, 0}, {"s", 6, 65253, 17}};
  const std::string text = watch_list_file_text("/Work/Prog.obj", entries);
  EXPECT_EQ(text, "/Work/Prog.obj\r\na(0),3,20224,0\r\ns,6,65253,17\r\n");
  EXPECT_EQ(parse_watch_list_file(text), entries);
  EXPECT_EQ(parse_watch_list_file("p\r\na,1,2,3\r\nb,1,2\r\nc,1,2,3\r\n"), (WatchList{{"a", 1, 2, 3}}));
  EXPECT_EQ(parse_watch_list_file("p\r\na,1,2,3\r\n\r\nc,1,2,3\r\n"), (WatchList{{"a", 1, 2, 3}}));
}

// A String whose size cannot fit in the 64K memory is a damaged entry: it is left out (and
// counted) and the rest of the list is kept.
TEST(WatchListFile, StringSizesBeyondTheMemoryAreLeftOut) {
  int32_t damaged = -1;
  EXPECT_EQ(
      parse_watch_list_file("p\r\na,6,100,2000000000\r\nb,6,100,65536\r\nc,6,100,-1\r\nd,3,100,99999\r\n", &damaged),
      (WatchList{{"b", 6, 100, 65536}, {"d", 3, 100, 99999}}));
  EXPECT_EQ(damaged, 2);
  EXPECT_EQ(parse_watch_dat("file1|/p.obj|a,6,1,2000000000,b,6,1,17,", "/p.obj"), (WatchList{{"b", 6, 1, 17}}));
}

// A variable at an address the 64K memory does not have is as damaged.
TEST(WatchListFile, AddressesBeyondTheMemoryAreLeftOut) {
  int32_t damaged = -1;
  EXPECT_EQ(parse_watch_list_file("p\r\na,3,65536,0\r\nb,3,65535,0\r\nc,12,-1,0\r\nd,4,99999999999,0\r\ne,3,0,0\r\n",
                                  &damaged),
            (WatchList{{"b", 3, 65535, 0}, {"e", 3, 0, 0}}));
  EXPECT_EQ(damaged, 3);
  EXPECT_EQ(parse_watch_dat("file1|/p.obj|a,3,70000,0,b,3,7,0,", "/p.obj"), (WatchList{{"b", 3, 7, 0}}));
}

}  // namespace
}  // namespace corvanta
