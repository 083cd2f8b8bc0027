// The watch lists of the loaded program: the full list the window shows, the entries the user
// added (kept in watch.dat beside the program) and the listing's constants (found list).
// Discovery rebuilds them after every program load; Clear Memory resets them.
#pragma once

#include <cstdint>
#include <string>

#include "watch_entry.h"
#include "watch_host.h"

namespace corvanta {

// Values of "Watch Variables Sort".
enum WatchSortOrder : int32_t {
  watch_sort_location_up = 0,
  watch_sort_name_up = 1,
  watch_sort_name_down = 2,
  watch_sort_address_up = 3,
  watch_sort_address_down = 4,
  watch_sort_type_up = 5,
  watch_sort_type_down = 6,
  watch_sort_location_down = 7,
};

// Orders the list by one of the eight orders; equal keys keep their relative order. The
// location orders leave it unchanged (the caller rebuilds the discovery order).
void sort_watch_entries(WatchList& list, int32_t order);

class WatchLists {
 public:
  explicit WatchLists(WatchHost& host) : host_(host) {}

  WatchList watch_all;    // display order
  WatchList watch_user;   // added by hand for the loaded program
  WatchList watch_found;  // listing constants, "... (system)"
  bool watch_temps_added = false;
  bool watch_list_file_loaded = false;

  void reset_watch_lists();
  void discard_user_watch_list();
  // rerun 0 from the program loader, 1 from a location sort.
  void discover_watch_variables(int32_t rerun);
  // Why the last discovery could not read the program's listing that is there; "" otherwise.
  std::string listing_refusal;
  void merge_found_watch_variables();
  void sort_watch_list(int32_t no_rediscover);
  // The caption of the current sort order; an out-of-range setting is mended to 0.
  std::string watch_sort_menu();
  void load_watch_dat();
  // "" when stored, else the message that names the file and the reason; the old file is kept.
  std::string save_watch_dat();
  // The file's first line and the number of damaged entries left out; nothing read when the
  // file cannot be opened.
  struct WatchFileRead {
    std::string first_line = {};
    int32_t damaged = 0;
    std::string refusal = {};  // why the file was not read; the lists are then as they were
  };
  WatchFileRead load_watch_file(const std::string& path);
  std::string save_watch_file(const std::string& path);
  // "" unless watch.dat had to be written and could not be: then why, as save_watch_dat says.
  std::string remove_watch_variable(const std::string& name);
  // Appends a user entry to both lists and stores watch.dat; "" or why it could not be stored.
  std::string add_user_watch_variable(const WatchEntry& entry);

  // watch.dat beside the loaded program; "" before any load.
  std::string watch_dat_path() const;

  // Grows with every change of the full list, so that what is built over it (the write
  // history's address index) knows when to be built again.
  uint64_t list_version() const { return list_version_; }

 private:
  void redraw();
  void changed() { ++list_version_; }
  // The variables and constants of a listing that carries this compiler version's header.
  void read_listing_variables(const std::string& listing_path);

  uint64_t list_version_ = 0;

  WatchHost& host_;
};

}  // namespace corvanta
